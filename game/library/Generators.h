#pragma once
// Small random generators (names handed out without repeats, bodies by index, adult
// ages) and the list of navigation surfaces the level's agents walk on.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Sprite;
class NavMeshSurface;

struct NamesList {
    static void Reflect(TypeBuilder<NamesList>& t);
    std::vector<std::string> namesList;
};

// Hands out the names of namesList in random order, each once before any repeats; with
// SaveNames the names still to hand out survive restarts (setting "BossNames").
class NameGenerator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<NameGenerator>& t);
    static SessionStatic<Ref<NameGenerator>> instance;
    static constexpr const char* kKey = "BossNames";

    bool SaveNames = false;
    std::string stringToParse;  // not used
    std::vector<std::string> namesList;
    NamesList savedNames;  // the names not yet handed out

    // A name; "" (with an error) when there is no generator or no name at all.
    static std::string GetANewName();
    std::string TakeName();
    void Awake() override;

private:
    void Store();
};

struct BodyPair {
    static void Reflect(TypeBuilder<BodyPair>& t);
    int BodyIndex = 0;
    Ref<GameObject> Body;
    AssetRef<Sprite> Icon;
};

class BodyGenerator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<BodyGenerator>& t);
    static SessionStatic<Ref<BodyGenerator>> instance;
    std::vector<BodyPair> Bodies;

    // The pair at index; null for an index outside the list or without a generator.
    static const BodyPair* GetBody(int index);
    // A random index into Bodies; -1 without a generator or bodies.
    static int GetRandomBody();
    void Awake() override;
};

class AgeGenerator {
public:
    static int GetAdultAge();  // 18 to 39
};

class AgentManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AgentManager>& t);
    static SessionStatic<Ref<AgentManager>> instance;
    std::vector<Ref<NavMeshSurface>> Surfaces;
    void Awake() override;
};

// Adds its surface to the AgentManager's list on its first frame.
class SurfaceSubscriber final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SurfaceSubscriber>& t);
    Ref<NavMeshSurface> surface;
    void Start() override;
};

}  // namespace heft

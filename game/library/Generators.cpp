/*
 * Gives callers names, body entries and ages through static functions, and gathers navigation
 * surfaces in one shared list. The name generator, body generator and agent manager each put
 * themselves in a static instance in Awake, so lookups made earlier find nothing, and a later
 * Awake of the same type takes over from the earlier one. Names are drawn from a shrinking pool,
 * savedNames, which Awake fills and TakeName empties and refills.
 */
#include "game/library/Generators.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace heft {

SessionStatic<Ref<NameGenerator>> NameGenerator::instance;
SessionStatic<Ref<BodyGenerator>> BodyGenerator::instance;
SessionStatic<Ref<AgentManager>> AgentManager::instance;

void NamesList::Reflect(TypeBuilder<NamesList>& t) { t.Field("namesList", &NamesList::namesList); }

void NameGenerator::Reflect(TypeBuilder<NameGenerator>& t) {
    t.Base<Behaviour>()
        .Field("SaveNames", &NameGenerator::SaveNames)
        .Field("stringToParse", &NameGenerator::stringToParse)
        .Field("namesList", &NameGenerator::namesList)
        .Field("savedNames", &NameGenerator::savedNames);
}

void NameGenerator::Awake() {
    instance = this;
    if (!SaveNames) return;
    const std::string stored = PlayerPrefs::GetString(kKey, "");
    if (!stored.empty()) {
        // A damaged setting is reported and replaced by the full list; nothing else is lost.
        const nlohmann::json j = nlohmann::json::parse(stored, nullptr, false);
        std::string reason;
        // Parsing runs with exceptions off, so bad text arrives here as a discarded value. The
        // checks go from outside in, because the key may be looked up only once the value is known
        // to be an object.
        if (j.is_discarded()) reason = "not JSON";
        else if (!j.is_object() || !j.contains("namesList") || !j["namesList"].is_array()) reason = "no namesList list";
        if (reason.empty()) {
            // Entries that are not strings are skipped. A stored list that ends up empty is
            // accepted too: the next TakeName refills the pool.
            savedNames.namesList.clear();
            for (const auto& n : j["namesList"]) {
                if (n.is_string()) savedNames.namesList.push_back(n.get<std::string>());
            }
            return;
        }
        Debug::LogError(std::string("NameGenerator: setting \"") + kKey + "\": field namesList: " + reason +
                        "; starting again from every name");
    }
    savedNames.namesList = namesList;
    Store();
}

// Writes the same shape Awake reads back: a pool of A and B becomes {"namesList":["A","B"]}.
void NameGenerator::Store() {
    nlohmann::json j = {{"namesList", savedNames.namesList}};
    PlayerPrefs::SetString(kKey, j.dump());
}

std::string NameGenerator::TakeName() {
    // An empty pool starts a new round with every name, so the last name of one round can also be
    // the first of the next.
    if (savedNames.namesList.empty()) savedNames.namesList = namesList;
    if (savedNames.namesList.empty()) {
        Debug::LogError("NameGenerator: namesList is empty");
        return "";
    }
    // The integer range leaves out its upper bound: with 3 names, i is 0, 1 or 2.
    const int i = Random::Range(0, static_cast<int>(savedNames.namesList.size()));
    std::string name = savedNames.namesList[static_cast<size_t>(i)];
    savedNames.namesList.erase(savedNames.namesList.begin() + i);
    // Stored after the erase, so a restart does not bring back the name just taken.
    if (SaveNames) Store();
    return name;
}

std::string NameGenerator::GetANewName() {
    NameGenerator* g = instance.Get();
    if (!g) {
        Debug::Log("Name Generator isnt initialized");
        return "";
    }
    return g->TakeName();
}

void BodyPair::Reflect(TypeBuilder<BodyPair>& t) {
    t.Field("BodyIndex", &BodyPair::BodyIndex).Field("Body", &BodyPair::Body).Field("Icon", &BodyPair::Icon);
}

void BodyGenerator::Reflect(TypeBuilder<BodyGenerator>& t) {
    t.Base<Behaviour>().Field("Bodies", &BodyGenerator::Bodies);
}

void BodyGenerator::Awake() { instance = this; }

// The index is a place in the list, not a BodyIndex value. The result points into Bodies, so do
// not keep it across a change to that list.
const BodyPair* BodyGenerator::GetBody(int index) {
    BodyGenerator* g = instance.Get();
    if (!g) {
        Debug::Log("BodyGenerator Not Initialized");
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(g->Bodies.size())) return nullptr;
    return &g->Bodies[static_cast<size_t>(index)];
}

// The -1 can go straight into GetBody, which answers it with null.
int BodyGenerator::GetRandomBody() {
    BodyGenerator* g = instance.Get();
    if (!g) {
        Debug::Log("BodyGenerator Not Initialized");
        return -1;
    }
    if (g->Bodies.empty()) return -1;
    return Random::Range(0, static_cast<int>(g->Bodies.size()));
}

int AgeGenerator::GetAdultAge() { return Random::Range(18, 40); }

void AgentManager::Reflect(TypeBuilder<AgentManager>& t) {
    t.Base<Behaviour>().Field("Surfaces", &AgentManager::Surfaces);
}
void AgentManager::Awake() { instance = this; }

void SurfaceSubscriber::Reflect(TypeBuilder<SurfaceSubscriber>& t) {
    t.Base<Behaviour>().Field("surface", &SurfaceSubscriber::surface);
}
void SurfaceSubscriber::Start() {
    // If no manager has set its instance by now, the surface is left out and not tried again.
    if (AgentManager* m = AgentManager::instance.Get()) m->Surfaces.push_back(surface);
}

}  // namespace heft

#pragma once
// Small components that start sequences: on enable, on the first frame, on a key, on a
// bus message, on a tagged collider entering a trigger.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace heft {

template <class T>
class TypeBuilder;
class Manipulator;
class Message;

class PlayManipulatorOnEnable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayManipulatorOnEnable>& t);
    Ref<Manipulator> manipulator;
    void OnEnable() override;
};

class PlayManipulatorOnStart final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayManipulatorOnStart>& t);
    Ref<Manipulator> manipulator;
    void Start() override;
};

class PlayManipulatorOnKeyDown final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayManipulatorOnKeyDown>& t);
    KeyCode key = KeyCode::None;
    std::vector<Ref<Manipulator>> manipulators;
    void Update() override;
};

// Each press plays the next entry, wrapping after the last; the first press plays 0.
class PlayNextManipulatorOnKeyDown final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayNextManipulatorOnKeyDown>& t);
    KeyCode keyCode = KeyCode::None;
    std::vector<Ref<Manipulator>> manipulators;
    int currentIndex() const { return CurrentIndex_; }
    void Update() override;
    void PlayNext();

private:
    int CurrentIndex_ = -1;
};

// Registers for MessageName on its first frame; the handler stays for the object's life.
class PlayManipulatorOnMessage final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayManipulatorOnMessage>& t);
    Ref<Manipulator> manipulator;
    std::string MessageName;
    void Start() override;
    void OnMessage(Message& message);
};

class PlayManipulatorOnTrigger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayManipulatorOnTrigger>& t);
    std::vector<Ref<Manipulator>> manipulator;
    std::string Tag;
    bool InvokeOneTime = false;
    bool finished() const { return finished_; }
    void OnTriggerEnter(Collider& other) override;
    void ReEnable() { finished_ = false; }

private:
    bool finished_ = false;
};

}  // namespace heft

#pragma once
// Pointers that bloom one after another, Delay seconds apart, round and round from the
// list's first frame until the scene ends.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Pointer;
struct Game_GameStarted;

class PointerList final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PointerList>& t);

    std::vector<Ref<Pointer>> pointers;
    float Delay = 0.5f;

    // Starts the cycle if it is not running yet (the first frame starts it anyway).
    void OnGameStarted(Game_GameStarted& message);
    int currentIndex() const { return currentIndex_; }

    void Start() override;

private:
    Coroutine StartBlooming();

    int currentIndex_ = 0;
    bool blooming_ = false;
};

}  // namespace heft

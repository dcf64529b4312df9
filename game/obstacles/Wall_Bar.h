#pragma once
// A barred wall: opens or closes all its bars together.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Bar;

class Wall_Bar final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Wall_Bar>& t);

    std::vector<Ref<Bar>> bars;

    void Open();
    void Close();
};

}  // namespace heft

#pragma once
// The content panel of a tab, shown while its tab is open.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class TabMenu final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TabMenu>& t);
    bool IsOpen = false;
    void Open();
    void Close();
};

}  // namespace heft

#pragma once
// The standard button under its own name, so screens can tell their buttons apart.
#include "engine/ui/Button.h"

namespace heft {

template <class T>
class TypeBuilder;

class ModifiedButton final : public Button {
public:
    static void Reflect(TypeBuilder<ModifiedButton>& t);
};

}  // namespace heft

#pragma once
// Registration of the combat types (enemies and their behaviours, weapons, the bonus mode, their messages).
namespace heft {

class TypeRegistry;
void RegisterCombatTypes(TypeRegistry& r);

}  // namespace heft

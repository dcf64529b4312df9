#pragma once
// Registration of the combat types (enemies and their behaviours, weapons, their messages).
namespace heft {

class TypeRegistry;
void RegisterCombatTypes(TypeRegistry& r);

}  // namespace heft

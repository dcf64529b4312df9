#pragma once
// Registration of the combat types (enemies and their behaviours, their messages).
namespace heft {

class TypeRegistry;
void RegisterCombatTypes(TypeRegistry& r);

}  // namespace heft

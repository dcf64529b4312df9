#pragma once

namespace heft {

class TypeRegistry;
void RegisterLevelProgressTypes(TypeRegistry& r);  // level progress, level label and end screen

}  // namespace heft

#pragma once

namespace heft {

class TypeRegistry;

// The set pieces and the player utilities that ride them.
void RegisterSetPiecesTypes(TypeRegistry& r);

}  // namespace heft

#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"

namespace heft {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Base<Component>().Field("mesh", &MeshFilter::mesh_); }

}  // namespace heft

/*
 * Keeps the list of enabled renderers and gives each renderer private material copies on demand.
 * OnEnable and OnDisable maintain the list, and every renderer stores its own index in it, -1 when
 * absent. The material list holds plain pointers, to shared assets or to clones that the renderer
 * owns until it is destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace heft {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
}  // namespace

Renderer::~Renderer() {
    // A virtual call in a destructor runs this class's OnDisable, so the list never keeps a
    // pointer to a destroyed renderer.
    if (registryIndex_ >= 0) OnDisable();
}

void Renderer::SetSharedMaterial(Material* m) {
    if (materials_.empty()) materials_.push_back(m);
    else materials_[0] = m;
}

void Renderer::SetSharedMaterials(std::span<Material* const> m) {
    // Assigning a vector from its own elements is undefined, so a span over this same list is left
    // alone.
    if (m.data() != materials_.data()) materials_.assign(m.begin(), m.end());
}

Material* Renderer::OwnCopy(size_t i) {
    Material* m = materials_[i];
    if (!m) return nullptr;
    // A material already cloned by this renderer is returned as it is; otherwise each call would
    // clone the clone.
    for (const auto& o : owned_)
        if (o.get() == m) return m;
    owned_.push_back(m->Clone());
    materials_[i] = owned_.back().get();
    return materials_[i];
}

Material* Renderer::material() {
    if (materials_.empty()) return nullptr;
    return OwnCopy(0);
}

const RendererMaterials& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

bool Renderer::GetGeometry(const Camera&, Mesh*&, Matrix4x4&) { return false; }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void Renderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int32_t>(Registry().size());
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& r = Registry();
    // Keep enable order: the renderer sorts by material anyway, but determinism helps tests.
    r.erase(r.begin() + registryIndex_);
    // Everything behind the gap moves down one: with A, B, C and B removed, C's index goes from 2
    // to 1.
    for (size_t i = static_cast<size_t>(registryIndex_); i < r.size(); ++i) r[i]->registryIndex_ = static_cast<int32_t>(i);
    registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Base<Behaviour>()
        .Field("materials", &Renderer::materials_)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castShadows", &Renderer::castShadows);
}

}  // namespace heft

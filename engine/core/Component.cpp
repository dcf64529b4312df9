/*
 * Answers a component's transform and tag queries from its game object; the tag queries need one,
 * transform() returns null without.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace heft {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

}  // namespace heft

/*
 * Stores each pose relative to its parent and derives the world pose on demand. The local setters
 * mark the transform and its descendants dirty; the next world read recomputes the chain from the
 * topmost dirty ancestor down. World setters convert their value into the parent's space and end
 * in the local setters. Hierarchy changes must keep three things in step: the parent pointer, the
 * parent's child list and, for objects without a parent, the scene's root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace heft {

void Transform::MarkDirty() {
    ++changeCount_;
    hasChanged = true;
    if (dirty_) return;  // a dirty transform's descendants are dirty already
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

// Reading the parent's matrix first brings the ancestors up to date, so a clean transform has
// clean ancestors. That is what lets MarkDirty stop early.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        // Normalized at each level, so rounding errors do not build up down a deep hierarchy.
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
    // After MarkDirty, so an override that reads position() gets the new value.
    if (hearsLocalPosition_) OnLocalPositionWritten();
}
void Transform::SetLocalRotation(Quaternion r) {
    localRotation_ = r.normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    // Scale as seen in world space, with the rotation taken out (exact without skew).
    Matrix4x4 m = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    return {m.m[0][0], m.m[1][1], m.m[2][2]};
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
    // World rotation is parent * local, so the parent's part is taken off on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

// The recursion reaches the root first, then each level undoes its own pose. Without rotation,
// world x = 7 under a parent at 1 gives 6; a child at 2 with scale 2 turns that into (6 - 2) / 2 =
// 2.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Avoids a full matrix inverse: undo translation, rotation, then scale.
    Vector3 local = p;
    if (parent_) local = parent_->InverseTransformPoint(p);
    local = Quaternion::Inverse(localRotation_) * (local - localPosition_);
    // An axis scaled to 0 has no inverse; it gives 0 instead of infinity or NaN, which would
    // spread into positions.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(local.x, localScale_.x), safeDiv(local.y, localScale_.y), safeDiv(local.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, Space space) {
    // Only the rotation is applied, so the distance moved does not depend on scale.
    if (space == Space::Self) delta = TransformDirection(delta);
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point: with point x = 2, position x = 3 and 180 degrees about y,
    // the offset 1 becomes -1 and the new x is 1.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = gameObject()->scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::find(v.begin(), v.end(), this));
        // Clamped after the erase, so the index is the final place: moving A to 1 in [A, B, C]
        // leaves [B, C], then gives [B, A, C]. A huge index means last.
        index = std::clamp(index, 0, static_cast<int>(v.size()));
        v.insert(v.begin() + index, this);
        parent_->OnTransformChildrenChanged();
    } else if (Scene* s = gameObject()->scene()) {
        s->RemoveRoot(gameObject());
        s->AddRoot(gameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, so SetParent also refuses to make one its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Changes only the links and fires the children-changed hooks. Cached world values are left stale,
// so the caller must call MarkDirty afterwards. A negative or too large index appends when there
// is a new parent.
void Transform::AttachTo(Transform* newParent, int index) {
    GameObject* go = gameObject();
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::find(v.begin(), v.end(), this));
        parent_->OnTransformChildrenChanged();
    } else if (go->scene()) {
        go->scene()->RemoveRoot(go);
    }
    parent_ = newParent;
    if (newParent) {
        auto& v = newParent->children_;
        if (index < 0 || index > static_cast<int>(v.size())) v.push_back(this);
        else v.insert(v.begin() + index, this);
        newParent->OnTransformChildrenChanged();
    } else if (go->scene()) {
        go->scene()->AddRoot(go, index);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    // The world pose must be read before any link changes. Reading it also leaves this transform
    // clean, so a later MarkDirty reaches the descendants.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    // Crossing into another scene moves the whole subtree's ownership.
    if (newParent && newParent->gameObject()->scene() != go->scene()) {
        // The list grows while it is walked, parents before children, and is complete before any
        // ownership moves.
        std::vector<GameObject*> subtree{go};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* c : subtree[i]->transform()->children()) subtree.push_back(c->gameObject());
        if (parent_) {
            auto& v = parent_->children_;
            v.erase(std::find(v.begin(), v.end(), this));
            parent_->OnTransformChildrenChanged();
            parent_ = nullptr;
        } else if (go->scene()) {
            go->scene()->RemoveRoot(go);
        }
        Scene* to = newParent->gameObject()->scene();
        for (GameObject* o : subtree) {
            auto owned = o->scene()->Release(o);
            to->Adopt(std::move(owned));
        }
        parent_ = newParent;
        newParent->children_.push_back(this);
        newParent->OnTransformChildrenChanged();
    } else {
        AttachTo(newParent, -1);
    }

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        if (newParent) {
            Vector3 ps = newParent->lossyScale();
            auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            // Local scale is world scale over the parent's: 4 under a parent of 2 gives 2.
            SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
        } else {
            SetLocalScale(ws);
        }
    }
    // Needed when the local values stay: no setter has run then, and the cache still holds the
    // pose under the old parent.
    MarkDirty();
    go->RefreshActiveInHierarchy();
    OnTransformParentChanged();
}

// Ends because each SetParent(nullptr) removes the child from this list. Going from the back
// avoids shifting the others, but children leave in reverse order.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

// An empty path gives this transform. At each level the first child with the name is taken and
// there is no going back, so a same-named later sibling is not searched.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

}  // namespace heft

#pragma once
// Base of everything the engine tracks: game objects, components and assets.
#include <cstddef>
#include <new>
#include <string>

#include "engine/core/ObjectStorage.h"
#include "engine/core/ObjectTable.h"

namespace heft {

class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects live in ObjectStorage: a reload reuses the memory of the scene before it.
    static void* operator new(std::size_t size) { return ObjectStorage::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectStorage::Free(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    // Unsized global deletes: clang builds without sized deallocation unless asked.
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    ObjectId GetObjectId() const { return id_; }
    uint64_t GetInstanceID() const { return id_.Packed(); }
    // Destroy was called: the object goes away at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Removes a game object (with its children) or a component at the end of the frame,
    // after OnDisable and OnDestroy; with a delay in seconds of scaled time.
    static void Destroy(Object* object, float seconds = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's root) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    std::string name_;

private:
    friend class Engine;
    ObjectId id_;
    bool destroying_ = false;
};

}  // namespace heft

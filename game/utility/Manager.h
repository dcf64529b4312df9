#pragma once
// Base of self-creating service components: `instance()` finds or makes the scene
// object "Managers", gives it a child named after T (T::ManagerName when given, else
// the class name) and adds the T there.
#include <string>

#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

namespace detail {
std::string ManagerTypeName(const char* mangled);
}

template <class T>
class Manager : public Behaviour {
public:
    static T* instance() {
        if (T* existing = _instance.Get()) return existing;
        GameObject* managers = GameObject::Find("Managers");
        if (!managers) managers = GameObject::Create("Managers");
        GameObject* holder = GameObject::Create(TypeName(), managers->transform());
        _instance = holder->AddComponent<T>();
        return _instance.Get();
    }
    // Adopts `component` unless an instance exists already.
    static void SetInstance(T* component) {
        if (!_instance) _instance = component;
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

private:
    static std::string TypeName() {
        if constexpr (requires { T::ManagerName; }) return std::string(T::ManagerName);
        else return detail::ManagerTypeName(typeid(T).name());
    }
    static inline SessionStatic<Ref<T>> _instance;
};

}  // namespace heft

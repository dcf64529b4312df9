#pragma once
// A field naming an asset by content path: "assets/materials/ground.json". Resolved when
// the file loads; copies share the asset (assets are shared by design).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Asset.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(T* asset) : asset_(asset) {}  // NOLINT: implicit, like assigning the asset

    T* Get() const { return asset_; }
    T* operator->() const { return asset_; }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }
    const std::string& path() const {
        static const std::string none;
        return asset_ ? static_cast<const Asset*>(asset_)->path() : none;
    }

    bool ReadJson(const nlohmann::json& j, ReadContext& c) {
        static const std::string wantName = detail::TypeNameOf(typeid(T));
        bool ok = true;
        Object* o = detail::ReadAsset(j, c, typeid(T), wantName.c_str(), ok);
        if (!ok) return false;
        asset_ = dynamic_cast<T*>(o);
        if (o && !asset_) {
            c.Error("asset '" + j.get<std::string>() + "' is not a " + wantName);
            return false;
        }
        return true;
    }
    void WriteJson(nlohmann::json& out) const {
        if (asset_) out = path();
        else out = nullptr;
    }
    void CloneFrom(const AssetRef& o, const CloneContext&) { asset_ = o.asset_; }

private:
    T* asset_ = nullptr;
};

}  // namespace heft

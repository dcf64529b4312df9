#pragma once
// Registration of the ad vocabulary and ad managers.
namespace heft {
class TypeRegistry;
void RegisterAdsTypes(TypeRegistry& r);
}  // namespace heft

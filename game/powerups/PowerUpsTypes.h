#pragma once

namespace heft {

class TypeRegistry;
// The magnet power-up and the stay-in-zone pickups on the track.
void RegisterPowerUpsTypes(TypeRegistry& r);

}  // namespace heft

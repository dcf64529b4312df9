#pragma once

namespace heft {

class TypeRegistry;

// The player folder's registrations, one function per family of classes.
void RegisterPlayerTypes(TypeRegistry& r);
void RegisterPlayerMovementTypes(TypeRegistry& r);  // assembly, movement states
void RegisterPlayerSizeTypes(TypeRegistry& r);      // body size, zones and switches
void RegisterPlayerCameraTypes(TypeRegistry& r);    // camera host, states, zones
void RegisterPlayerInputTypes(TypeRegistry& r);     // joystick, swipes, tutorials
void RegisterPlayerLooksTypes(TypeRegistry& r);     // animator, ragdoll, colours

}  // namespace heft

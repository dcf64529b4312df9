#pragma once
// Registration of the game core's types, called once at start-up (app/AllTypes.cpp).
namespace heft {
void RegisterGameCoreTypes();
}

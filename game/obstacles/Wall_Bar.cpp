/*
 * Passes each open or close call to the bars in list order, skipping empty references; it keeps no
 * open state of its own.
 */
#include "game/obstacles/Wall_Bar.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/Bar.h"

namespace heft {

void Wall_Bar::Reflect(TypeBuilder<Wall_Bar>& t) {
    t.Base<Behaviour>().Field("bars", &Wall_Bar::bars).Method("Open", &Wall_Bar::Open).Method("Close", &Wall_Bar::Close);
}

void Wall_Bar::Open() {
    for (const Ref<Bar>& b : bars)
        if (Bar* bar = b.Get()) bar->Open();
}

void Wall_Bar::Close() {
    for (const Ref<Bar>& b : bars)
        if (Bar* bar = b.Get()) bar->Close();
}

}  // namespace heft

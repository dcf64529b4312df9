/*
 * Paints a whole list of images in one colour picked by index from a palette, callable by name
 * through reflection.
 */
#include "game/ui/ImagesRecolor.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace heft {

void ImagesRecolor::Reflect(TypeBuilder<ImagesRecolor>& t) {
    t.Base<Behaviour>()
        .Field("images", &ImagesRecolor::images)
        .Field("Colors", &ImagesRecolor::Colors)
        .Method("SetColor", &ImagesRecolor::SetColor);
}

void ImagesRecolor::SetColor(int index) {
    // Valid indices run from 0 to Colors.size() - 1, so an empty palette rejects them all and the
    // lookup below stays in range.
    if (index < 0 || index >= static_cast<int>(Colors.size())) {
        Debug::LogError("ImagesRecolor on '" + gameObject()->name() + "': colour index " + std::to_string(index) +
                        " outside Colors (" + std::to_string(Colors.size()) + " entries)");
        return;
    }
    for (const Ref<Image>& ref : images)
        if (Image* image = ref.Get()) image->SetColor(Colors[static_cast<size_t>(index)]);
}

}  // namespace heft

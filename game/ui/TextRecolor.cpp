/*
 * Paints a group of texts in one colour, picked by its position in a list.
 */
#include "game/ui/TextRecolor.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace heft {

void TextRecolor::Reflect(TypeBuilder<TextRecolor>& t) {
    t.Base<Behaviour>()
        .Field("textObjects", &TextRecolor::textObjects)
        .Field("colors", &TextRecolor::colors)
        .Method("SetColor", &TextRecolor::SetColor);
}

void TextRecolor::SetColor(int index) {
    // Checked before the loop, so a bad index leaves the texts as they were. Three colours allow 0
    // to 2; an empty list allows none.
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        Debug::LogError("TextRecolor on '" + gameObject()->name() + "': colour index " + std::to_string(index) +
                        " outside colors (" + std::to_string(colors.size()) + " entries)");
        return;
    }
    for (const Ref<Text>& ref : textObjects)
        if (Text* text = ref.Get()) text->SetColor(colors[static_cast<size_t>(index)]);
}

}  // namespace heft

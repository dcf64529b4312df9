#pragma once
// Editable text: a click selects the field, then typed text goes into it (through the
// EventSystem's keyboard entry) until Return, Escape or a press elsewhere. The
// placeholder shows while the text is empty; a caret shows while editing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;


class Graphic;
class Text;

enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit (in code points)
    ContentType contentType = ContentType::Standard;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { Set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
    bool isFocused() const { return focused_; }

    static void Reflect(TypeBuilder<InputField>& t);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UIKey key) override;

private:
    void Set(std::string t, bool notify);
    bool Accepts(char32_t c, size_t at) const;
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace heft

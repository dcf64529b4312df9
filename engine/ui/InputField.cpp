/*
 * Filters typed or assigned text into a value and shows it through a Text and a placeholder.
 * Typing, deleting and both setters go through Set, which rebuilds text_ one character at a time
 * and then refreshes the display, so the same rules cover them. Focus follows selection: a click
 * selects, OnSelect starts editing, and OnDeselect ends it and reports onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace heft {

namespace {
// Counts the bytes that start a code point and skips continuation bytes (10xxxxxx): the two bytes
// C3 A9 count as one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
// Markup typed by the player is shown as typed, never interpreted.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "<\xE2\x80\x8B";  // a zero-width space breaks any tag
        else out.push_back(c);
    }
    return out;
}
}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(Escaped(text_) + (focused_ ? "|" : ""));
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

// Set calls this while it rebuilds text_, so the position and the search for '.' concern only the
// characters kept so far: as a DecimalNumber, "1.2.3" becomes "1.23".
bool InputField::Accepts(char32_t c, size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && at == 0);
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && at == 0) || (c == '.' && text_.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Set(std::string t, bool notify) {
    // Code setting the text obeys the same limit and content type as typing.
    std::string old = std::move(text_);
    // The limit check and Accepts both read text_ as it grows, so it has to start empty.
    text_.clear();
    size_t i = 0;
    while (i < t.size()) {
        size_t start = i;
        unsigned char c = static_cast<unsigned char>(t[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // A sequence cut short by the end of the input is dropped whole.
        if (i + len > t.size()) break;
        i += len;
        char32_t cp = c < 0x80 ? c : 0x100;  // any non-ASCII letter is a Standard character
        // Only kept characters count, so rejected ones use up no room: with a limit of 3, the
        // IntegerNumber input "12a34" becomes "123".
        if (characterLimit > 0 && CodePoints(text_) >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(cp, CodePoints(text_))) continue;
        text_.append(t, start, len);
    }
    const bool changed = text_ != old;
    // Refreshed before the event, so listeners find the display matching the value. Input that was
    // rejected whole leaves text_ equal to old and raises no event.
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    if (!IsInteractable()) return;
    focused_ = true;
    Refresh();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    if (!focused_) return;
    // Cleared before the event, so isFocused() is already false and the caret gone when onEndEdit
    // runs.
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    SetText(text_ + std::string(utf8));
}

void InputField::OnKey(UIKey key) {
    if (!focused_) return;
    switch (key) {
        case UIKey::Backspace:
        case UIKey::Delete: {
            if (text_.empty()) return;
            std::string t = text_;
            // There is no caret position, so both keys remove the last code point.
            PopCodePoint(t);
            SetText(std::move(t));
            break;
        }
        case UIKey::Return:
        case UIKey::Escape:
            // focused_ is left to OnDeselect; neither key restores an earlier text.
            if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
                es->SetSelectedGameObject(nullptr);
            break;
    }
}

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText);
}

}  // namespace heft

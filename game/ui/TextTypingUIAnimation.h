#pragma once
// Types a text letter by letter with real-time waits of Delay seconds (unaffected by
// the time scale), and clears it the same way. Letter rule: "(" and ")" switch
// colouring on and off, "|" is a line break, any other letter is appended, wrapped in
// colour markup while colouring is on. Letters are whole UTF-8 characters.
// A close does not stop a typing that is still running, nor the reverse.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Color.h"
#include "game/ui/TextHolder.h"
#include "game/ui/UIAnimation.h"

namespace heft {

class Text;

class TextTypingUIAnimation final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<TextTypingUIAnimation>& t);
    Ref<Text> text;
    AssetRef<TextHolder> textAsset;
    float Delay = 0.05f;
    Color textColor = Color::white();

    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;

    // Appends one letter (a whole UTF-8 character) by the letter rule.
    void AddLetter(std::string_view letter);

private:
    Coroutine Typing(std::string letters);
    Coroutine Clearing();
    const std::string& Source() const;
    bool isColoring_ = false;
};

}  // namespace heft

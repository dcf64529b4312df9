/*
 * Turns one scripted entry into a call on the input system, the message bus or the current
 * EventSystem, chosen by its kind. It keeps no state between calls, so the caller decides when and
 * in what order entries arrive. An entry that cannot be resolved logs a warning with its frame
 * number and is dropped, and the run goes on.
 */
#include "app/ScriptInputFeeder.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Msg.h"

namespace heft::app {

void FeedScriptInput(const ScriptInput& in, InputSystem& input) {
    switch (in.kind) {
        case ScriptInput::Kind::Pointer:
            // Any pointer word other than down or move counts as a release, which carries no
            // position, so x and y are ignored there.
            if (in.pointer == "down") input.InjectPointerDown(in.x, in.y);
            else if (in.pointer == "move") input.InjectPointerMove(in.x, in.y);
            else input.InjectPointerUp();
            break;
        case ScriptInput::Kind::Key: {
            KeyCode k = KeyCodeFromName(in.key);
            if (k == KeyCode::None) {
                Debug::LogWarning(Str("script: unknown key '", in.key, "' at frame ", in.frame));
                break;
            }
            input.InjectKeyPress(k, in.ctrl, in.shift, in.alt);
            break;
        }
        case ScriptInput::Kind::Message: {
            MessagePtr m = Msg::GetMessage(in.message);
            if (!m) {
                Debug::LogWarning(Str("script: unknown message type '", in.message, "' at frame ", in.frame));
                break;
            }
            // The message is queued here rather than handled by this function, so its effects
            // belong to whoever drains the queue.
            Msg::QueueMsg(m);
            break;
        }
        case ScriptInput::Kind::Text: {
            // Typed into the field that has the focus, as a keyboard would.
            EventSystem* es = EventSystem::current();
            if (!es) Debug::LogWarning(Str("script: no EventSystem in the scene for the text at frame ", in.frame));
            else es->SendTextInput(in.text);
            break;
        }
        case ScriptInput::Kind::Tap:
        case ScriptInput::Kind::Slider: {
            // Real widgets pressed and dragged through the event system.
            EventSystem* es = EventSystem::current();
            if (!es) Debug::LogWarning(Str("script: no EventSystem in the scene for the UI input at frame ", in.frame));
            else if (in.kind == ScriptInput::Kind::Tap) es->SimulateTap(in.tap);
            else es->SimulateSliderDrag(in.slider);
            break;
        }
        default:
            Debug::LogWarning(Str("script: input at frame ", in.frame, " is not supported by this build yet"));
            break;
    }
}

}  // namespace heft::app

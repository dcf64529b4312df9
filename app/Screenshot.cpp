/*
 * Renders a number of frames and saves the last picture as a PNG. Options and an optional script
 * are checked before the graphics session opens; after that each frame runs the bot, then the
 * input entries that are due, then the session's own frame. Bad arguments, a session that cannot
 * open and a failed write return 2, while a render with no pixels to read returns 1.
 */
#include <stb/stb_image_write.h>

#include <iostream>
#include <memory>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameBotWorld.h"
#include "app/GameSession.h"
#include "app/Play.h"
#include "app/RunScript.h"
#include "app/ScriptInputFeeder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace heft::app {

int ScreenshotMain(const Options& o) {
    const std::string out = o.positional.empty() ? std::string() : o.positional[0];
    if (out.empty()) {
        std::cerr << "heft screenshot: name the image: heft screenshot OUT.png\n";
        return 2;
    }
    RunScript script;
    std::string error;
    if (!o.script.empty() && !LoadRunScript(o.script, script, error)) {
        std::cerr << "heft screenshot: " << error << "\n";
        return 2;
    }
    GraphicsSession s;
    if (!OpenGraphicsSession(o, true, s, error, script.prefs)) {
        std::cerr << "heft screenshot: " << error << "\n";
        return 2;
    }
    s.render->SetMsaaSamples(4);
    // Enough frames for particles and trails to show; a script runs to its end.
    int frames = o.frames ? *o.frames : (o.script.empty() ? 90 : script.frames);
    if (frames < 1) frames = 1;
    const float dt = o.script.empty() ? 1.0f / 60.0f : script.dt;
    // A script with "bot": true plays as in heft run, so a picture can show a level mid-run.
    std::unique_ptr<BotWorld> botWorld;
    std::unique_ptr<AutoplayBot> bot;
    if (script.bot) {
        botWorld = MakeGameBotWorld(*s.input);
        bot = std::make_unique<AutoplayBot>(*botWorld);
    }
    size_t next = 0;
    for (int f = 0; f < frames; ++f) {
        if (bot) bot->Frame(dt);
        // Using <= also delivers entries whose frame has already passed, and several entries for
        // one frame go in together in list order.
        while (next < script.input.size() && script.input[next].frame <= f) {
            FeedScriptInput(script.input[next++], *s.input);
        }
        s.Frame(dt);
        if (s.engine->quitRequested()) break;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!s.render->ReadPixels(rgba, w, h)) {
        std::cerr << "heft screenshot: nothing was rendered\n";
        return 1;
    }
    // Rows are tightly packed with 4 bytes per pixel, so a width of 1080 gives a stride of 4320
    // bytes.
    if (!stbi_write_png(out.c_str(), w, h, 4, rgba.data(), w * 4)) {
        std::cerr << "heft screenshot: cannot write " << out << "\n";
        return 2;
    }
    Debug::Log(Str("screenshot ", out, " (", w, "x", h, ", ", s.render->glRenderer(), ")"));
    return 0;
}

}  // namespace heft::app

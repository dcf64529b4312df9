// A scene whose ResolutionSetter asks for half the window renders at half size through the
// one frame path that play and screenshots share, and the screenshot has the render size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/Play.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SessionState.h"
#include "game/core/GameCoreRuntime.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;

Options WindowOf(int w, int h, const std::string& scene) {
    Options o;
    o.command = "screenshot";
    o.content = std::string(HEFT_SOURCE_DIR) + "/content";
    o.scene = scene;
    o.width = w;
    o.height = h;
    o.frames = 3;
    return o;
}

// Width and height from a PNG's header (the IHDR chunk follows the 8-byte signature).
bool PngSize(const fs::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    auto be = [&](int at) {
        return static_cast<int>(static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
                                static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3]);
    };
    w = be(16);
    h = be(20);
    return b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}

class ReducedResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        SessionState::Reset();
    }
    void TearDown() override { SessionState::Reset(); }
};

TEST_F(ReducedResolutionTest, HalfResolutionSceneRendersAtHalfTheWindowWhichKeepsItsSize) {
    GraphicsSession s;
    std::string error;
    if (!OpenGraphicsSession(WindowOf(1080, 1920, "scenes/render_demo_half_resolution.json"), true, s, error)) {
        if (error.rfind("renderer:", 0) == 0) FAIL() << error;
        GTEST_SKIP() << "no GL context here: " << error;
    }
    s.Frame(1.0f / 60.0f);
    EXPECT_EQ(s.render->renderWidth(), 540);
    EXPECT_EQ(s.render->renderHeight(), 960);
    EXPECT_EQ(s.window->drawableWidth(), 1080);
    EXPECT_EQ(s.window->drawableHeight(), 1920);
    // The scene's FrameRateSetter: the pacer's rate, vsync off.
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

TEST_F(ReducedResolutionTest, ScreenshotHasTheRenderSize) {
    struct Case {
        const char* scene;
        int w, h;
    } cases[] = {
        {"scenes/render_demo_half_resolution.json", 540, 960},
        {"scenes/render_demo.json", 1080, 1920},  // no setter: the window's size
    };
    const fs::path out = fs::temp_directory_path() / ("heft-shot-" + std::to_string(::getpid()) + ".png");
    for (const Case& c : cases) {
        fs::remove(out);
        Options o = WindowOf(1080, 1920, c.scene);
        o.positional = {out.string()};
        const int rc = ScreenshotMain(o);
        if (rc == 2 && !fs::exists(out)) GTEST_SKIP() << "no GL context here";
        ASSERT_EQ(rc, 0) << c.scene;
        int w = 0, h = 0;
        ASSERT_TRUE(PngSize(out, w, h)) << c.scene;
        EXPECT_EQ(w, c.w) << c.scene;
        EXPECT_EQ(h, c.h) << c.scene;
        SessionState::Reset();  // a new program run for the next case
    }
    fs::remove(out);
}

}  // namespace
}  // namespace heft::app

// A process killed at any moment leaves a store that opens and holds exactly one whole
// committed frame.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Engine.h"
#include "tests/engine/platform/PrefsFixture.h"

namespace heft::test {
namespace {

constexpr int kFrames = 1000;
constexpr int kSlots = 7;

// Frame f writes several keys at once; any mix of two frames breaks one of the checks.
[[noreturn]] void WriteFrames(const std::string& dir, int reportFd) {
    Debug::SetEchoToStderr(false);
    PlayerPrefs::Reset();
    if (!PlayerPrefs::Open(dir)) _exit(3);
    Engine engine;
    engine.CreateEmptyScene();
    engine.AddSystem<PlayerPrefsSystem>(100);
    int64_t sum = 0;
    for (int f = 1; f <= kFrames; ++f) {
        sum += f;
        PlayerPrefs::SetInt("frame", f);
        PlayerPrefs::SetString("sum", std::to_string(sum));
        PlayerPrefs::SetInt("slot" + std::to_string(f % kSlots), f);
        PlayerPrefs::SetFloat("half", f * 0.5f);
        if (f % 2) PlayerPrefs::SetInt("odd", f);
        else PlayerPrefs::DeleteKey("odd");
        engine.Step(1.0f / 60);  // commits in FrameEnd
        if (write(reportFd, &f, sizeof f) != sizeof f) _exit(4);
    }
    for (;;) pause();  // the kill always finds it alive
}

TEST_F(PrefsTest, KilledWriterLeavesExactlyTheLastCommittedFrame) {
    std::mt19937 rng(20240611);
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int killAfter = std::uniform_int_distribution<int>(1, kFrames - 50)(rng);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFrames(dir, fds[1]);
        }
        close(fds[1]);
        int reported = 0, f = 0;
        while (reported < killAfter && read(fds[0], &f, sizeof f) == sizeof f) reported = f;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &f, sizeof f) == sizeof f) reported = f;  // what it managed to report before dying
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed with " << WEXITSTATUS(status);

        PlayerPrefs::Reset();
        ASSERT_TRUE(PlayerPrefs::Open(dir));
        ASSERT_TRUE(errors.empty()) << errors[0];
        const int stored = PlayerPrefs::GetInt("frame", -1);
        // Committed and reported, or committed just before the kill and not yet reported.
        ASSERT_GE(stored, reported);
        ASSERT_LE(stored, reported + 1);
        int64_t sum = int64_t(stored) * (stored + 1) / 2;
        EXPECT_EQ(PlayerPrefs::GetString("sum"), std::to_string(sum));
        EXPECT_EQ(PlayerPrefs::GetFloat("half"), stored * 0.5f);
        EXPECT_EQ(PlayerPrefs::HasKey("odd"), stored % 2 == 1);
        for (int g = std::max(1, stored - kSlots + 1); g <= stored; ++g)
            EXPECT_EQ(PlayerPrefs::GetInt("slot" + std::to_string(g % kSlots)), g);
        PlayerPrefs::Reset();
    }
}

}  // namespace
}  // namespace heft::test

// Fuzzes the analytics queue on disk: the input is the queue file (and the session file)
// as a kill or a bad disk may have left it. The queue opens, takes new events, sends
// some, and what it leaves on disk opens again with every line a queued event.
#include <sstream>

#include "sdk/analytics/LocalAnalytics.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    fuzz::LogCapture::Get().Clear();
    const auto dir = fuzz::Scratch() / "data";
    fuzz::WriteFile(dir / "analytics/events.jsonl", fuzz::Bytes(data, size));
    fuzz::WriteFile(dir / "analytics/session.json", fuzz::Bytes(data, size));
    AnalyticsOptions o;
    o.dataDir = dir.string();
    o.maxQueued = 64;
    o.seed = 1;
    o.clock = [] { return int64_t{1000}; };
    size_t kept = 0;
    {
        LocalAnalytics a(o);
        a.Initialize();
        a.NewDesignEvent("Fuzz:One");
        a.NewProgressionEvent(ProgressionStatus::Start, "1");
        a.Flush(1);
        kept = a.queued().size();
    }
    {
        fuzz::LogCapture::Get().Clear();
        LocalAnalytics again(o);
        // Everything kept was written whole: nothing is dropped on the second open.
        if (again.queued().size() != kept || !fuzz::LogCapture::Get().lines().empty()) {
            std::fprintf(stderr, "the queue did not reopen as it was left: %zu of %zu events\n", again.queued().size(), kept);
            for (const auto& l : fuzz::LogCapture::Get().lines()) std::fprintf(stderr, "  %s\n", l.c_str());
            std::abort();
        }
    }
    return 0;
}

#pragma once
// The record of every call into the SDK stand-ins and every callback out of them, plus
// device events (vibration). The scripted run's listener writes each row to events.jsonl
// with the frame number. Rows may come from SDK threads: Append is thread-safe and
// listeners are called one row at a time, in append order, under the log's lock: a
// listener must not append or call into the SDKs.
//
//   {"sdk":"ads","kind":"LoadInterstitial","unit":"...","result":"..."}
//   {"sdk":"analytics","kind":"design","name":"Level:Win:3-Level_A"}
//   {"sdk":"device","kind":"vibrate","ms":30}
#include <functional>
#include <nlohmann/json.hpp>

namespace heft {

class SdkEventLog {
public:
    // frame: the main thread's frame at the time of the row (see SetFrame).
    using Listener = std::function<void(int frame, const nlohmann::json& row)>;

    static void Append(nlohmann::json row);
    // For rows on per-frame paths (a vibration per coin): counts the row, and builds it
    // only when someone listens, so play without a listener allocates nothing for it.
    template <class Make>
    static void AppendLazy(Make&& make) {
        if (!CountIfUnheard()) Append(make());
    }
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);
    // The frame loop reports its frame here, so rows appended on other threads carry it.
    static void SetFrame(int frame);
    static int frame();
    static long long rowCount();

private:
    // Counts the row and answers true when there is no listener.
    static bool CountIfUnheard();
};

}  // namespace heft

#include "game/ads/AdsMessages.h"

#include <deque>
#include <mutex>

namespace heft {

const std::string& Ads_EventMsg::Kept(std::string_view text) {
    static const std::string kEmpty;
    if (text.empty()) return kEmpty;
    // Plain memory, not session state (like the message pool's blocks): a message may hold
    // a text across a session reset, and a kept text says nothing a later session could
    // see — a look-up by value answers the same text. A deque: kept texts never move.
    static std::mutex mutex;
    static std::deque<std::string> kept;
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& k : kept)
        if (k == text) return k;
    return kept.emplace_back(text);
}

}  // namespace heft

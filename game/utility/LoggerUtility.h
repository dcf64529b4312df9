#pragma once
// Log lines for vectors and dictionaries of queues.
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"

namespace heft {

struct LoggerUtility {
    static std::string Format(Vector3 v);
    static void Log(Vector3 v) { Debug::Log(Format(v)); }
    static void Log(std::string_view text, Vector3 v) { Debug::Log(std::string(text) + " " + Format(v)); }
    // Each key and its queued entries, every item between " { " and " } ".
    template <class K, class V>
    static std::string Format(const std::map<K, std::deque<V>>& dictionary) {
        std::ostringstream s;
        for (const auto& [key, queue] : dictionary) {
            s << " { " << key << " } ";
            for (const V& v : queue) s << " { " << v << " } ";
        }
        return s.str();
    }
    template <class K, class V>
    static void Log(const std::map<K, std::deque<V>>& dictionary) {
        Debug::Log(Format(dictionary));
    }
};

}  // namespace heft

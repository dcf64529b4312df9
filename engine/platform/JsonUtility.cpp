/*
 * Reports JSON problems as a single warning per read, whether the text fails to parse or its
 * values have the wrong type.
 */
#include "engine/platform/JsonUtility.h"

#include "engine/core/Debug.h"

namespace heft {

void JsonUtility::Reader::Error(std::string_view reason) {
    // Only the first error keeps its path and reason; later ones are just counted, so three errors
    // print the first "(and 2 more)".
    if (errors_++ == 0) first_ = Path() + ": " + std::string(reason);
}

bool JsonUtility::Reader::Finish() {
    if (errors_ == 0) return true;
    Debug::LogWarning(Str("JsonUtility: ", what_, ": ", first_, errors_ > 1 ? Str(" (and ", errors_ - 1, " more)") : "",
                          "; using the default"));
    return false;
}

bool JsonUtility::Parse(std::string_view text, nlohmann::json& out, std::string_view what) {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    Debug::LogWarning(Str("JsonUtility: ", what, ": malformed JSON; using the default"));
    return false;
}

void JsonUtility::NotAnObject(ReadContext& c, const nlohmann::json& got) { detail::ExpectedError(c, "an object", got); }

}  // namespace heft

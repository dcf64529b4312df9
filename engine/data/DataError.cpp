/*
 * Formats content problems as text and collects them, using that text as the key by which a
 * repeated problem is stored and logged once.
 */
#include "engine/data/DataError.h"

#include "engine/core/Debug.h"


namespace heft {

std::string DataError::ToString() const {
    if (path.empty() || path == "$") return file + ": " + reason;
    return file + ": " + path + ": " + reason;
}

void DataErrors::Add(std::string file, std::string path, std::string reason) {
    DataError e{std::move(file), std::move(path), std::move(reason)};
    std::string text = e.ToString();
    if (!seen_.insert(std::move(text)).second) return;
    list_.push_back(std::move(e));
    // The local error has been moved from by now, so the stored one is formatted.
    if (!quiet) Debug::LogError(list_.back().ToString());
}

}  // namespace heft

#pragma once
// Problems found in content files: file, JSON path and reason. Loading collects all of
// them (not just the first), logs each one, and skips the offending object or field.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace heft {

struct DataError {
    std::string file;  // content-relative
    std::string path;  // JSON path, "$[0].components[1].Speed"; empty for whole-file problems
    std::string reason;
    // "scenes/level.json: $[0].components[1].Speed: wrong value type: expected a number, got string"
    std::string ToString() const;
};

class DataErrors {
public:
    // Logs the error too unless quiet (the validator prints its own list).
    void Add(std::string file, std::string path, std::string reason);
    const std::vector<DataError>& list() const { return list_; }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    void Clear() {
        list_.clear();
        seen_.clear();
    }
    bool quiet = false;

private:
    std::vector<DataError> list_;
    std::unordered_set<std::string> seen_;  // a prefab's own errors are reported once, not per use
};

}  // namespace heft

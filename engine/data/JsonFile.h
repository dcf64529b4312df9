#pragma once
// Reading content files: safe content-relative paths and JSON with line and column on
// syntax errors.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace heft {

// Normalises a content-relative path ("a/./b.json" -> "a/b.json"). Refuses absolute
// paths, "..", backslashes and empty segments, so content cannot name files outside
// the content folder. False with `reason` set.
bool NormalizeContentPath(std::string_view path, std::string& out, std::string& reason);
// True when `path` is already in the form NormalizeContentPath gives (and is safe), so a
// lookup can use it as it stands without building a copy.
bool IsNormalContentPath(std::string_view path);

// Parses `text`; on a syntax error `reason` is "invalid JSON at line L, column C: ...".
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& reason);

// Reads and parses a file (full path); `reason` names what went wrong.
bool ReadJsonFile(const std::string& fullPath, nlohmann::json& out, std::string& reason);
bool ReadTextFile(const std::string& fullPath, std::string& out, std::string& reason);

}  // namespace heft

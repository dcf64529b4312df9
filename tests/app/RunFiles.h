#pragma once
// Reading what a scripted run wrote: whole files and JSON-lines files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace heft::app::test {

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One JSON value per line; a line that does not parse becomes a discarded value.
inline std::vector<nlohmann::json> ReadLines(const std::filesystem::path& p) {
    std::vector<nlohmann::json> rows;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) rows.push_back(nlohmann::json::parse(line, nullptr, false));
    return rows;
}

}  // namespace heft::app::test

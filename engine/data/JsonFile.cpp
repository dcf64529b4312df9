#include "engine/data/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace heft {

bool NormalizeContentPath(std::string_view path, std::string& out, std::string& reason) {
    out.clear();
    if (path.empty()) return reason = "empty path", false;
    if (path[0] == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return reason = "path must be relative to content/", false;
    if (path.find('\0') != std::string_view::npos) return reason = "path contains a NUL byte", false;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        std::string_view seg = path.substr(i, j - i);
        if (seg == "..") return reason = "path may not leave content/ ('..')", false;
        if (seg.empty() && j != path.size()) return reason = "path has an empty segment", false;
        if (!seg.empty() && seg != ".") {
            if (!out.empty()) out += '/';
            out.append(seg);
        }
        i = j + 1;
    }
    if (out.empty()) return reason = "empty path", false;
    return true;
}

bool IsNormalContentPath(std::string_view path) {
    if (path.empty() || path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view seg = path.substr(i, j - i);
        if (seg.empty() || seg == "." || seg == "..") return false;
        i = j + 1;
    }
    return true;
}

namespace {
// Records where the parser stopped; the DOM parser does not say.
struct ErrorSax : nlohmann::json_sax<nlohmann::json> {
    size_t position = 0;
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        position = pos;
        message = ex.what();
        return false;
    }
};
}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& reason) {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    ErrorSax sax;
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, false);
    // Byte position (1-based, one past the offending character) to line and column.
    size_t line = 1, col = 1;
    const size_t end = sax.position > 0 ? std::min(sax.position - 1, text.size()) : 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> the part after ": "
    std::string detail = sax.message;
    if (const size_t p = detail.find(": "); p != std::string::npos) detail = detail.substr(p + 2);
    reason = "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + detail;
    out = nullptr;
    return false;
}

bool ReadTextFile(const std::string& fullPath, std::string& out, std::string& reason) {
    std::ifstream f(fullPath, std::ios::binary);
    if (!f) {
        reason = std::string("unreadable file (") + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return reason = "unreadable file (read error)", false;
    out = s.str();
    return true;
}

bool ReadJsonFile(const std::string& fullPath, nlohmann::json& out, std::string& reason) {
    std::string text;
    if (!ReadTextFile(fullPath, text, reason)) return false;
    return ParseJsonText(text, out, reason);
}

}  // namespace heft

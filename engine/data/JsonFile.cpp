/*
 * Checks content-relative paths and turns content files into JSON values. JSON text goes first to
 * a small fast reader, which either produces the whole value or gives up without a message. On
 * giving up, the full nlohmann parser starts over from the beginning of the text, so the fast
 * reader can refuse whatever it is unsure of at no cost but time. When the full parser fails as
 * well, a further pass collects the position and message that become the line and column in the
 * reason.
 */
#include "engine/data/JsonFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace heft {

// Splits at '/' and rebuilds the path from the segments it keeps, so `path` must not be a view of
// `out`, which is cleared first. After a refusal `out` may hold the segments accepted so far:
// "a/../b" fails with "a" in it.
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
        // An empty segment is let through only at the very end, so "a/b/" becomes "a/b" while
        // "a//b" is refused. A path of "." alone passes the loop but adds nothing, and is refused
        // below as empty.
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
    // The explicit length 3 keeps the NUL in the searched set; without it the literal would end
    // before that byte.
    if (path.empty() || path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view seg = path.substr(i, j - i);
        // The empty-segment test also catches a leading and a trailing slash: "a/b/" can be
        // normalised, but is not in normal form.
        if (seg.empty() || seg == "." || seg == "..") return false;
        i = j + 1;
    }
    return true;
}

namespace {
// Records where the parser stopped; the DOM parser does not say.
struct ErrorSax : nlohmann::json_sax<nlohmann::json> {
    // Stays 0 when no error is reported, which the line and column count below treats as the start
    // of the text.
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
// The content's own JSON (plain ASCII keys and strings, numbers, nesting) read straight
// into the same values nlohmann's parser makes, several times faster. Anything it does not
// take on (a unicode escape, a byte past ASCII, an error of any kind) makes it give up, and
// the full parser reads the text, with its checks and error messages.
class QuickJsonReader {
public:
    explicit QuickJsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // The value must use up the whole text, so "1 2" stops at the 2 and fails. After a false
    // return `out` may be half filled; ParseJsonText overwrites it.
    bool Read(nlohmann::json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    // Bounds the recursion of Value, Object and Array. The outermost value has depth 0, so one at
    // depth 256 is still read and one at 257 makes the reader give up.
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Does not look at what follows the word: in "truex" the word matches, and the caller then
    // fails on the x.
    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }
    bool Value(nlohmann::json& out, int depth) {
        if (p_ == end_ || depth > kMaxDepth) return false;
        switch (*p_) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': return Literal("true") && (out = true, true);
            case 'f': return Literal("false") && (out = false, true);
            case 'n': return Literal("null") && (out = nullptr, true);
            default: return Number(out);
        }
    }
    bool Object(nlohmann::json& out, int depth) {
        ++p_;  // {
        out = nlohmann::json::object();
        auto& object = out.get_ref<nlohmann::json::object_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') return ++p_, true;
        std::string key;
        for (;;) {
            SkipSpace();
            if (p_ == end_ || *p_ != '"' || !String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            nlohmann::json& slot = object[key];  // a repeated key: the last one stands, as in the full parser
            if (!Value(slot, depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') return ++p_, true;
            // After a comma the loop expects another member, so a trailing comma as in {"a":1,}
            // fails at the quote test.
            if (*p_++ != ',') return false;
        }
    }
    bool Array(nlohmann::json& out, int depth) {
        ++p_;  // [
        out = nlohmann::json::array();
        auto& array = out.get_ref<nlohmann::json::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') return ++p_, true;
        for (;;) {
            SkipSpace();
            // The new element is filled in place. The reference stays valid because nothing more
            // is added to this array until Value returns.
            if (!Value(array.emplace_back(), depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') return ++p_, true;
            if (*p_++ != ',') return false;
        }
    }
    // Copies runs of plain characters in one append and stops at a quote, a backslash or a byte it
    // does not take. With a\tb in the text, "a" is appended, then a tab, then "b".
    bool String(std::string& out) {
        ++p_;  // "
        out.clear();
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(run, p_);
            if (p_ == end_) return false;
            if (*p_ == '"') return ++p_, true;
            if (*p_ != '\\') return false;  // a control character or a byte past ASCII
            if (++p_ == end_) return false;
            switch (*p_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // unicode escapes and anything else
            }
        }
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    bool Number(nlohmann::json& out) {
        // The grammar first, then the value the full parser would give: a whole number
        // without a sign as unsigned, with one as signed, else a double.
        const char* start = p_;
        const char* q = p_;
        const bool negative = q != end_ && *q == '-';
        if (negative) ++q;
        if (q == end_ || !Digit(*q)) return false;
        // A leading zero stands alone: for "012" the number ends after the 0, and the caller fails
        // on the 1 that follows.
        if (*q == '0') ++q;
        else
            while (q != end_ && Digit(*q)) ++q;
        bool whole = true;
        if (q != end_ && *q == '.') {
            whole = false;
            if (++q == end_ || !Digit(*q)) return false;
            while (q != end_ && Digit(*q)) ++q;
        }
        if (q != end_ && (*q == 'e' || *q == 'E')) {
            whole = false;
            if (++q != end_ && (*q == '+' || *q == '-')) ++q;
            if (q == end_ || !Digit(*q)) return false;
            while (q != end_ && Digit(*q)) ++q;
        }
        p_ = q;
        if (whole) {
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, q, v);
                if (r.ec != std::errc() || r.ptr != q) return false;  // out of range: the full parser decides
                out = static_cast<nlohmann::json::number_integer_t>(v);
            } else {
                // Holds up to 18446744073709551615. One more makes from_chars report out of range,
                // and the whole text goes to the full parser.
                uint64_t v = 0;
                auto r = std::from_chars(start, q, v);
                if (r.ec != std::errc() || r.ptr != q) return false;
                out = static_cast<nlohmann::json::number_unsigned_t>(v);
            }
            return true;
        }
        double v = 0;
        auto r = std::from_chars(start, q, v);
        // An exponent too large for a double, as in 1e400, also ends up here and is left to the
        // full parser.
        if (r.ec != std::errc() || r.ptr != q || !std::isfinite(v)) return false;
        out = static_cast<nlohmann::json::number_float_t>(v);
        return true;
    }

    const char* p_;
    const char* end_;
};
}  // namespace

// The fast reader's failure says nothing about the text being wrong, so no reason is set until the
// full parser has refused it too. The final false argument makes parse return a discarded value
// instead of throwing.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& reason) {
    if (QuickJsonReader(text).Read(out)) return true;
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
    // Opening at the end lets tellg give the size directly.
    std::ifstream f(fullPath, std::ios::binary | std::ios::ate);
    if (!f) {
        reason = std::string("unreadable file (") + std::strerror(errno) + ")";
        return false;
    }
    // A regular file in one read of its size (loading the content reads megabytes); anything
    // else, or a file that changed under us, through the stream copy below.
    if (const std::streamoff size = f.tellg(); size > 0) {
        out.resize(static_cast<size_t>(size));
        f.seekg(0);
        // The peek checks that nothing follows the bytes just read. A short read or a file that
        // has grown falls through, and the stream is cleared and rewound for the copy below.
        if (f.read(out.data(), size) && f.peek() == std::char_traits<char>::eof()) return true;
        f.clear();
        f.seekg(0);
    } else {
        f.clear();
        f.seekg(0);
    }
    // Also the way for a size of zero or an unknown one. An empty file succeeds here with an empty
    // `out`, and it is the JSON parser that refuses it.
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

/*
 * Owns the message type table and turns messages into JSON text. MessageRegistry::Add builds an
 * entry and hands it to Insert, which indexes it by qualified and plain name; entries are never
 * removed. WriteFields calls each field's stored writer, which ends in one of the AppendJson
 * overloads.
 */
#include "game/core/MessageRegistry.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace heft {

namespace {
struct Tables {
    // Each entry has its own allocation, so the maps' pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<MessageType>> types;
    std::unordered_map<std::string, const MessageType*> byQualified;
    // The keys are views of the class's static TypeName, so they need no storage here.
    std::unordered_map<std::string_view, const MessageType*> byPlain;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void AppendJson(std::string& out, bool v) { out += v ? "true" : "false"; }
void AppendJson(std::string& out, int64_t v) { out += std::to_string(v); }
void AppendJson(std::string& out, double v) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Nine significant digits are enough to restore any float: 0.1f is written as 0.100000001. A
    // double may lose digits.
    std::snprintf(buf, sizeof buf, "%.9g", v);  // locale-free enough: "C" locale at start-up
    out += buf;
}
void AppendJson(std::string& out, std::string_view v) {
    out += '"';
    for (char c : v) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would count
                // as negative and be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void MessageType::WriteFields(const Message& m, std::string& json) const {
    json += '{';
    bool first = true;
    for (const auto& f : fields) {
        if (!first) json += ',';
        first = false;
        AppendJson(json, std::string_view(f.name));
        json += ':';
        // The writer casts m to the registered class without a check, so m must really be of that
        // class.
        f.write(m, json);
    }
    json += '}';
}

const MessageType* MessageRegistry::Find(std::string_view qualifiedName) {
    auto& t = tables();
    auto it = t.byQualified.find(std::string(qualifiedName));
    return it == t.byQualified.end() ? nullptr : it->second;
}

const MessageType* MessageRegistry::FindByTypeName(std::string_view plainName) {
    auto& t = tables();
    auto it = t.byPlain.find(plainName);
    return it == t.byPlain.end() ? nullptr : it->second;
}

size_t MessageRegistry::count() { return tables().types.size(); }

const MessageType& MessageRegistry::Insert(std::unique_ptr<MessageType> type) {
    auto& t = tables();
    // Taken before the move, which leaves type null.
    const MessageType* raw = type.get();
    t.types.push_back(std::move(type));
    t.byQualified.emplace(raw->qualifiedName, raw);
    // emplace keeps the first entry, so when two qualified names share a plain name,
    // FindByTypeName returns the one registered first.
    t.byPlain.emplace(raw->name, raw);
    return *raw;
}

}  // namespace heft

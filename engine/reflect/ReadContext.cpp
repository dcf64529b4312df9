/*
 * Tracks where a reader is in a JSON document as a stack of keys and indices, and turns it into a
 * path for error messages. Each Push needs a matching Pop, which PathScope provides. The base
 * versions of Reference and LoadAsset only report an error.
 */
#include "engine/reflect/ReadContext.h"

namespace heft {

void ReadContext::Reference(std::string_view text, const RefSlot&) {
    Error(std::string("object reference '") + std::string(text) + "' cannot be resolved here");
}

Object* ReadContext::LoadAsset(std::string_view path, const std::type_info&, const char*) {
    Error(std::string("asset '") + std::string(path) + "' cannot be loaded here");
    return nullptr;
}

void ReadContext::Push(std::string_view key) {
    // Segments past depth_ are left from earlier pushes and reused with their string memory, so
    // the vector grows only at a new greatest depth.
    if (depth_ == path_.size()) path_.emplace_back();
    Segment& s = path_[depth_++];
    s.key.assign(key);
    s.isIndex = false;
}

void ReadContext::Push(size_t index) {
    if (depth_ == path_.size()) path_.emplace_back();
    Segment& s = path_[depth_++];
    s.index = index;
    s.isIndex = true;
}

void ReadContext::Pop() {
    if (depth_ > 0) --depth_;
}

std::string ReadContext::Path() const {
    std::string out;
    AppendPath(out);
    return out;
}

void ReadContext::AppendPath(std::string& out) const {
    out += '$';
    for (size_t i = 0; i < depth_; ++i) {
        const Segment& s = path_[i];
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else {
            out += '.';
            out += s.key;
        }
    }
}

}  // namespace heft

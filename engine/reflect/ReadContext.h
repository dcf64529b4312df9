#pragma once
// What field readers need from whoever is loading: where they are in the file (for error
// messages), how object references and asset paths resolve, and where errors go.
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace heft {

class Object;
class GameObject;

// A reference field waiting for its object: the loader calls Set once every object of
// the file exists. `Pick` chooses the component on "@id" without a type (the field's type).
struct RefSlot {
    void* target = nullptr;
    // False when the object does not fit; `error` says why (empty: "not a <wantName>").
    bool (*set)(void* target, Object* object, std::string& error) = nullptr;
    Object* (*pick)(GameObject* object) = nullptr;
    const char* wantName = "";  // for error messages
};

class ReadContext {
public:
    virtual ~ReadContext() = default;

    // A data error at the current JSON path; the reader skips the value.
    virtual void Error(std::string_view reason) = 0;
    // "@id" or "@id/Type". Resolved now or after the whole file is read.
    virtual void Reference(std::string_view text, const RefSlot& slot);
    // An asset by content-relative path; null (with an error reported) when it cannot load
    // or is not of the wanted type.
    virtual Object* LoadAsset(std::string_view path, const std::type_info& want, const char* wantName);

    // JSON path of the value being read: $[0].components[1].Speed
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop();
    std::string Path() const;
    void AppendPath(std::string& out) const;

protected:
    // Back at the top of a file (a reader reused for the next one).
    void ResetPath() { depth_ = 0; }

private:
    struct Segment {
        std::string key;
        size_t index = 0;
        bool isIndex = false;
    };
    std::vector<Segment> path_;
    size_t depth_ = 0;  // segments in use (kept allocated between files)
};

// Scoped path segment.
class PathScope {
public:
    PathScope(ReadContext& c, std::string_view key) : c_(c) { c_.Push(key); }
    PathScope(ReadContext& c, size_t index) : c_(c) { c_.Push(index); }
    ~PathScope() { c_.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& c_;
};

// Instantiate's view of the copy: objects inside the copied hierarchy map to their copies.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Object* Remap(Object* original) const = 0;
};

}  // namespace heft

/*
 * Wraps a vector behind int-based access in two forms: one adds removal by position, iteration and
 * random choice, the other equality and hashing by contents. The string and material lists derive
 * from the first and add only their reflection. The std::hash specialisation at the end forwards
 * to the second form's own hash, so such a list can be a key in unordered containers.
 */
#pragma once
// Storable list wrappers (the scene data holds the inner `list`).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/utility/ListUtility.h"

namespace heft {

class Material;

template <class T>
class SerializableList {
public:
    std::vector<T> list;

    SerializableList() = default;
    explicit SerializableList(std::vector<T> l) : list(std::move(l)) {}

    int Count() const { return static_cast<int>(list.size()); }
    void Add(const T& v) { list.push_back(v); }
    // Erases the first match only; later duplicates stay and move down one place. False means that
    // nothing matched.
    bool Remove(const T& v) {
        auto it = std::find(list.begin(), list.end(), v);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    // An index outside the list is ignored, unlike in operator[].
    void RemoveAt(int i) {
        if (i >= 0 && i < Count()) list.erase(list.begin() + i);
    }
    // Unchecked: i must lie in [0, Count()), and a negative one turns into a huge size_t.
    T& operator[](int i) { return list[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return list[static_cast<size_t>(i)]; }
    // First to last, re-reading the count each step.
    template <class F>
    void ForEach(F&& action) {
        // The index stays usable when the action adds items, but the reference handed to the
        // action dies if the vector reallocates.
        for (int i = 0; i < Count(); ++i) action(list[static_cast<size_t>(i)]);
    }
    T GetRandom() const { return ListUtility::GetRandom(list); }
};

// The same wrapper, equal and hashed by its contents.
template <class T>
class SerializableListBase {
public:
    std::vector<T> list;

    T& operator[](int i) { return list[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return list[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(list.size()); }
    void Add(const T& v) { list.push_back(v); }
    bool Remove(const T& v) {
        auto it = std::find(list.begin(), list.end(), v);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    bool Contains(const T& v) const { return std::find(list.begin(), list.end(), v) != list.end(); }
    bool operator==(const SerializableListBase& o) const { return list == o.list; }
    // Order counts: two items with hashes 2 and 3 give 2 * 31 + 3 = 65, and swapped they give 95.
    // An empty list hashes to 0. Changing a list while it serves as a key breaks its lookup.
    size_t HashCode() const {
        size_t h = 0;
        for (const T& v : list) h = h * 31 + std::hash<T>()(v);
        return h;
    }
};

template <class T>
class TypeBuilder;

class StringList : public SerializableList<std::string> {
public:
    using SerializableList<std::string>::SerializableList;
    static void Reflect(TypeBuilder<StringList>& t);
};

// Materials are shared assets owned by the asset database.
class MaterialList : public SerializableList<Material*> {
public:
    using SerializableList<Material*>::SerializableList;
    static void Reflect(TypeBuilder<MaterialList>& t);
};

}  // namespace heft

template <class T>
struct std::hash<heft::SerializableListBase<T>> {
    size_t operator()(const heft::SerializableListBase<T>& l) const noexcept { return l.HashCode(); }
};

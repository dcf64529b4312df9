#pragma once
// A list that may be edited while it is walked: ForEach and RemoveAll go from the last
// entry to the first, so removing the current entry or adding new ones is safe (added
// entries are not visited in that walk).
#include <algorithm>
#include <vector>

#include "game/utility/ListUtility.h"

namespace heft {

template <class T>
class ModifiableList {
public:
    std::vector<T> list;

    ModifiableList() = default;
    explicit ModifiableList(const std::vector<T>& from) : list(from) {}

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
    T GetRandom() const { return ListUtility::GetRandom(list); }
    T GetRandomAndRemove() { return ListUtility::GetRandomAndRemove(list); }
    T GetRandomExclude(const std::vector<T>& values) const { return ListUtility::GetRandomExclude(list, values); }

    template <class F>
    void ForEach(F&& action) {
        for (int i = Count() - 1; i >= 0; --i) {
            // Entries removed by the action shorten the list under the walk.
            if (i >= Count()) continue;
            T value = list[static_cast<size_t>(i)];
            action(value);
        }
    }
    template <class P>
    std::vector<T> Select(P&& predicate) const {
        std::vector<T> out;
        for (const T& v : list) {
            if (predicate(v)) out.push_back(v);
        }
        return out;
    }
    template <class P>
    void RemoveAll(P&& predicate) {
        for (int i = Count() - 1; i >= 0; --i) {
            if (i < Count() && predicate(list[static_cast<size_t>(i)])) list.erase(list.begin() + i);
        }
    }
    std::vector<T> ToList() const { return list; }
};

}  // namespace heft

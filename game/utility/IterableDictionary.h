#pragma once
// A map that can also be addressed by position: newKeys keeps the keys in insertion
// order (built from the map's keys on first use when the map was filled directly).
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/utility/ListUtility.h"

namespace heft {

template <class T, class K>
class IterableDictionary {
public:
    std::map<T, K> map;

    void Add(const T& key, const K& value) {
        Keys();
        if (map.emplace(key, value).second) newKeys.push_back(key);
    }
    bool Remove(const T& key) {
        Keys();
        auto it = std::find(newKeys.begin(), newKeys.end(), key);
        if (it != newKeys.end()) newKeys.erase(it);
        return map.erase(key) > 0;
    }
    void Clear() {
        map.clear();
        newKeys.clear();
        built = true;
    }
    int Count() const { return static_cast<int>(map.size()); }
    bool ContainsKey(const T& key) const { return map.count(key) > 0; }
    // The value under a key, null when absent.
    K* Find(const T& key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    // The entry at a position of newKeys.
    std::pair<const T, K>& At(int index) {
        return *map.find(Keys()[static_cast<size_t>(index)]);
    }
    const std::vector<T>& Keys() {
        if (!built) {
            newKeys.clear();
            for (const auto& kv : map) newKeys.push_back(kv.first);
            built = true;
        }
        return newKeys;
    }
    K GetFirst() {
        if (Keys().empty()) return Empty("GetFirst");
        return map.at(newKeys.front());
    }
    K GetRandom() {
        if (Keys().empty()) return Empty("GetRandom");
        return map.at(ListUtility::GetRandom(newKeys));
    }
    K GetRandomAndRemove() {
        if (Keys().empty()) return Empty("GetRandomAndRemove");
        T key = ListUtility::GetRandomAndRemove(newKeys);
        K value = map.at(key);
        map.erase(key);
        return value;
    }
    // Walks the entries in newKeys order.
    template <class F>
    void ForEach(F&& action) {
        for (const T& key : Keys()) action(key, map.at(key));
    }

private:
    K Empty(const char* op) {
        Debug::LogError(std::string("IterableDictionary.") + op + ": the dictionary is empty");
        return K{};
    }
    std::vector<T> newKeys;
    bool built = false;
};

}  // namespace heft

#pragma once
// A storable dictionary (keys: strings, enums or object references; file order kept)
// that can also be addressed by position: newKeys lists the keys in order, built from
// the dictionary on first use and kept in step by Add, Remove and Clear.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Dictionary.h"
#include "game/utility/ListUtility.h"

namespace heft {

template <class T, class K>
class IterableDictionary {
public:
    Dictionary<T, K> map;

    void Add(const T& key, const K& value) {
        Keys();
        if (map.ContainsKey(key)) return;
        map.Set(key, value);
        newKeys.push_back(key);
    }
    bool Remove(const T& key) {
        Keys();
        auto it = std::find(newKeys.begin(), newKeys.end(), key);
        if (it != newKeys.end()) newKeys.erase(it);
        return map.Remove(key);
    }
    void Clear() {
        map.Clear();
        newKeys.clear();
        built = true;
    }
    int Count() const { return static_cast<int>(map.size()); }
    bool ContainsKey(const T& key) const { return map.ContainsKey(key); }
    // The value under a key, null when absent.
    K* Find(const T& key) { return map.Find(key); }
    // The key at a position of newKeys and its value.
    std::pair<T, K*> At(int index) {
        const T& key = Keys()[static_cast<size_t>(index)];
        return {key, map.Find(key)};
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
        return *map.Find(newKeys.front());
    }
    K GetRandom() {
        if (Keys().empty()) return Empty("GetRandom");
        return *map.Find(ListUtility::GetRandom(newKeys));
    }
    K GetRandomAndRemove() {
        if (Keys().empty()) return Empty("GetRandomAndRemove");
        T key = ListUtility::GetRandomAndRemove(newKeys);
        K value = *map.Find(key);
        map.Remove(key);
        return value;
    }
    // Walks the entries in newKeys order.
    template <class F>
    void ForEach(F&& action) {
        for (const T& key : Keys()) action(key, *map.Find(key));
    }

    // Stored as the dictionary alone; newKeys is rebuilt from it.
    bool ReadJson(const nlohmann::json& j, ReadContext& c) {
        built = false;
        return map.ReadJson(j, c);
    }
    void WriteJson(nlohmann::json& out) const { map.WriteJson(out); }
    void CloneFrom(const IterableDictionary& o, const CloneContext& c) {
        map.CloneFrom(o.map, c);
        built = false;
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

/*
 * Stores key and value pairs in one vector and builds its look-up, insert and replace calls on a
 * single linear Find. Reading from JSON checks the keys first, sizes the vector once and then
 * fills it, because references still waiting to be resolved hold addresses inside it. For the same
 * reason nothing may add or remove items between reading a file and resolving its references.
 */
#pragma once
// An ordered dictionary field keyed by string, enum or object reference, kept in file
// order. JSON: [{"key": "Gold", "value": 10}, {"key": "Gems", "value": 2}]
// Look-ups are linear: these hold a handful of designer entries.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

template <class K, class V>
class Dictionary {
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K> || IsRef<K>::value,
                  "dictionary keys are strings, enums or object references");

public:
    using Item = std::pair<K, V>;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    // The pointer leads into the vector, so it holds until an item is added or removed or the
    // dictionary is read again.
    V* Find(const K& key) {
        for (auto& [k, v] : items_)
            if (k == key) return &v;
        return nullptr;
    }
    // Casting const away is fine here because the other Find changes nothing, and the result is
    // const again.
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    // When the key is missing, out keeps the value it had.
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // Adds at the end, or replaces the value in place.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) *v = std::move(value);
        else items_.emplace_back(key, std::move(value));
    }
    // A missing key is added with a value-initialized V, so reading an absent key of an int
    // dictionary adds it with 0. Use Find to look without adding.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    // Later items move down one place, which keeps the order of the rest.
    bool Remove(const K& key) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) {
                items_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { items_.clear(); }

    bool ReadJson(const nlohmann::json& j, ReadContext& c) {
        items_.clear();
        if (!j.is_array()) {
            c.Error(std::string("wrong value type: expected a list of {\"key\", \"value\"}, got ") + detail::JsonKind(j));
            return false;
        }
        // First the keys decide which items stay, then the kept items are read in place
        // (reference keys and values resolve into those addresses after the file is read).
        bool ok = true;
        // Holds positions in the file, not in items_. If entry 1 of three is a duplicate, kept is
        // {0, 2}: items_[1] is read from j[2], and its errors still name index 2.
        std::vector<size_t> kept;
        std::vector<K> keys;
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope ps(c, i);
            const nlohmann::json& e = j[i];
            // The size check turns away entries with extra fields, such as a misspelled third one.
            if (!e.is_object() || !e.contains("key") || !e.contains("value") || e.size() != 2) {
                c.Error("expected {\"key\": ..., \"value\": ...}");
                ok = false;
                continue;
            }
            // Reference keys have no object to compare until the file is resolved, so the
            // duplicate check covers strings and enums.
            if constexpr (!IsRef<K>::value) {
                PathScope ks(c, "key");
                K k{};
                if (!ReadValue(k, e["key"], c)) {
                    ok = false;
                    continue;
                }
                bool dup = false;
                for (const K& other : keys) dup |= other == k;
                if (dup) {
                    c.Error("duplicate key " + e["key"].dump());
                    ok = false;
                    continue;
                }
                keys.push_back(k);
            }
            kept.push_back(i);
        }
        items_.resize(kept.size());
        for (size_t n = 0; n < kept.size(); ++n) {
            PathScope ps(c, kept[n]);
            const nlohmann::json& e = j[kept[n]];
            if constexpr (IsRef<K>::value) {
                PathScope ks(c, "key");
                // The &= form evaluates the read even after an earlier failure, so one pass
                // reports the problems of all kept items. An item whose value fails stays in the
                // list.
                ok &= ReadValue(items_[n].first, e["key"], c);
            } else {
                items_[n].first = keys[n];
            }
            PathScope vs(c, "value");
            ok &= ReadValue(items_[n].second, e["value"], c);
        }
        return ok;
    }
    void WriteJson(nlohmann::json& out) const {
        out = nlohmann::json::array();
        for (const auto& [k, v] : items_) {
            nlohmann::json e;
            WriteValue(k, e["key"]);
            WriteValue(v, e["value"]);
            out.push_back(std::move(e));
        }
    }
    void CloneFrom(const Dictionary& o, const CloneContext& c) {
        items_.clear();
        // Sized before copying, so items do not move while CopyValue fills them. The context goes
        // to keys as well as values, since either may be a reference.
        items_.resize(o.items_.size());
        for (size_t i = 0; i < o.items_.size(); ++i) {
            CopyValue(items_[i].first, o.items_[i].first, c);
            CopyValue(items_[i].second, o.items_[i].second, c);
        }
    }

private:
    std::vector<Item> items_;
};

}  // namespace heft

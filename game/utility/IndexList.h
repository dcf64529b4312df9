#pragma once
// Integer pairs stored as two parallel lists (a storable list of grid indices).
#include <algorithm>
#include <utility>
#include <vector>

namespace heft {

template <class T>
class TypeBuilder;

class IndexList {
public:
    using Pair = std::pair<int, int>;

    std::vector<int> xIndexes;
    std::vector<int> yIndexes;
    bool initialized = true;

    static void Reflect(TypeBuilder<IndexList>& t);

    void Add(int x, int y) {
        xIndexes.push_back(x);
        yIndexes.push_back(y);
    }
    void Add(Pair p) { Add(p.first, p.second); }
    Pair GetIndex(int i) const { return {xIndexes[static_cast<size_t>(i)], yIndexes[static_cast<size_t>(i)]}; }
    int IndexOf(int x, int y) const;
    bool Contains(int x, int y) const { return IndexOf(x, y) >= 0; }
    bool Remove(int x, int y);
    void Clear() {
        xIndexes.clear();
        yIndexes.clear();
    }
    void AddRange(const IndexList& other);
    // Pairs beyond the shorter of the two lists (damaged data) are not counted.
    int Count() const { return static_cast<int>(std::min(xIndexes.size(), yIndexes.size())); }

    struct Iterator {
        const IndexList* list;
        int i;
        Pair operator*() const { return list->GetIndex(i); }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i != o.i; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }
};

}  // namespace heft

/*
 * Searches and edits pairs split across two parallel lists. A removal must hit the same index in
 * both, or later pairs would mix their coordinates.
 */
#include "game/utility/IndexList.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void IndexList::Reflect(TypeBuilder<IndexList>& t) {
    t.Field("xIndexes", &IndexList::xIndexes).Field("yIndexes", &IndexList::yIndexes);
}

int IndexList::IndexOf(int x, int y) const {
    for (int i = 0; i < Count(); ++i) {
        if (xIndexes[static_cast<size_t>(i)] == x && yIndexes[static_cast<size_t>(i)] == y) return i;
    }
    return -1;
}

// Drops only the first match; duplicates stay.
bool IndexList::Remove(int x, int y) {
    int i = IndexOf(x, y);
    if (i < 0) return false;
    xIndexes.erase(xIndexes.begin() + i);
    yIndexes.erase(yIndexes.begin() + i);
    return true;
}

void IndexList::AddRange(const IndexList& other) {
    for (Pair p : other) Add(p);
}

}  // namespace heft

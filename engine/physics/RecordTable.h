#pragma once
// Slots of records addressed by PhysicsHandle. Records live in fixed chunks, so a
// record's address stays put while others are added (the world keeps lists of record
// pointers and callbacks may register new components mid-step). Acquire reuses freed
// slots; Release resets the record and bumps the slot's generation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsHandle.h"

namespace heft {

template <class T>
class RecordTable {
public:
    PhysicsHandle Acquire() {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = used_++;
            if (slot / kChunk >= chunks_.size()) chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        }
        Slot& s = At(slot);
        s.live = true;
        ++live_;
        return PhysicsHandle{slot + 1, s.generation};
    }

    // Resets the record (its destructor runs now) and frees the slot for reuse.
    void Release(PhysicsHandle h) {
        Slot* s = Find(h);
        if (!s) return;
        s->record = T{};
        s->live = false;
        ++s->generation;
        --live_;
        free_.push_back(h.index - 1);
    }

    T* Get(PhysicsHandle h) {
        Slot* s = Find(h);
        return s ? &s->record : nullptr;
    }
    const T* Get(PhysicsHandle h) const { return const_cast<RecordTable*>(this)->Get(h); }

    // Every live record, in slot order.
    template <class F>
    void ForEach(F&& f) {
        for (uint32_t i = 0; i < used_; ++i)
            if (At(i).live) f(At(i).record);
    }

    size_t size() const { return live_; }

    // At least `spare` more records in chunks (`ahead`: as many as are used and four times
    // `spare`), and room to free every slot, so that many records acquired and released at
    // once (a pane's shards woken) take no heap. Grown well ahead, so it seldom grows again.
    void KeepRoom(size_t spare, bool ahead = false) {
        const size_t want = 2 * static_cast<size_t>(used_) + 4 * spare;
        if (chunks_.size() * kChunk >= (ahead ? want : used_ + spare)) return;
        chunks_.reserve(want / kChunk + 1);
        while (chunks_.size() * kChunk < want) chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        free_.reserve(chunks_.size() * kChunk);
    }

    // Drops every record; handed-out handles stay stale (generations are kept).
    void Clear() {
        for (uint32_t i = 0; i < used_; ++i)
            if (At(i).live) Release(PhysicsHandle{i + 1, At(i).generation});
    }

private:
    static constexpr uint32_t kChunk = 64;
    struct Slot {
        T record{};
        uint32_t generation = 1;
        bool live = false;
    };
    Slot& At(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
    Slot* Find(PhysicsHandle h) {
        if (h.index == 0 || h.index > used_) return nullptr;
        Slot& s = At(h.index - 1);
        return s.live && s.generation == h.generation ? &s : nullptr;
    }

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<uint32_t> free_;
    uint32_t used_ = 0;  // slots ever handed out
    size_t live_ = 0;
};

}  // namespace heft

#pragma once
// Listener list of a widget (Button::onClick, Slider::onValueChanged, ...). Listeners are
// in-place delegates; adding or removing during Invoke affects the next Invoke only.
#include <vector>

#include "engine/core/Delegate.h"

namespace heft {

template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int handle) {
        for (auto& e : entries_)
            if (e.id == handle) e.id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.id = 0;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_) n += e.id != 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].id == 0) continue;
            Listener l = entries_[i].fn;  // the list may grow during the call
            l(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace heft

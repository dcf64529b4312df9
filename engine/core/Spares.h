#pragma once
// Spares<T>: finished objects of one kind kept for the next user (a scene load's file
// scopes, a copy's maps), so repeated loads and copies reuse their memory. Users may nest:
// each takes its own and gives it back when done. Moved, never copied.
#include <memory>
#include <vector>

namespace heft {

template <class T>
class Spares {
public:
    Spares() = default;
    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;
    Spares(Spares&&) = default;
    Spares& operator=(Spares&&) = default;

    // A kept one, or null when none is left (the caller makes a new one).
    std::unique_ptr<T> Take() {
        if (list_.empty()) return nullptr;
        std::unique_ptr<T> t = std::move(list_.back());
        list_.pop_back();
        return t;
    }
    void Give(std::unique_ptr<T> t) {
        if (t) list_.push_back(std::move(t));
    }
    size_t size() const { return list_.size(); }

private:
    std::vector<std::unique_ptr<T>> list_;
};

}  // namespace heft

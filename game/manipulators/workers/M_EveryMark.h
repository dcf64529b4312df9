#pragma once
// A mark on a clock (relative life time or seconds) that moves on by a fixed spacing
// each time it is passed: at most one pass per check, so marks skipped in one long
// step are caught up one per tick.
namespace heft {

struct M_EveryMark {
    float next = 0.0f;
    void Arm(float every) { next = every; }
    // inclusive: the mark counts as passed when the clock is on it.
    bool Pass(float now, float every, bool inclusive) {
        if (inclusive ? now < next : now <= next) return false;
        next += every;
        return true;
    }
};

}  // namespace heft

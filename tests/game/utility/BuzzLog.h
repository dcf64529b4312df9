#pragma once
// A vibration motor that writes down each buzz, so a test can read what the phone would feel.
#include <cstdint>
#include <vector>

#include "game/utility/IVibrate.h"

namespace heft::test {

class BuzzLog final : public IVibrate {
public:
    explicit BuzzLog(std::vector<int64_t>* log) : log_(log) {}
    void Vibrate(int64_t ms) override { log_->push_back(ms); }

private:
    std::vector<int64_t>* log_;
};

}  // namespace heft::test

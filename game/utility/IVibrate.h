#pragma once
// Haptics: one operation, vibrate for a number of milliseconds.
#include <cstdint>

namespace heft {

class IVibrate {
public:
    virtual ~IVibrate() = default;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

// The device's vibration service.
class AndroidVibrate final : public IVibrate {
public:
    void Vibrate(int64_t milliseconds) override;
};

// The heavy impact haptic; the duration is ignored.
class IOSVibrate final : public IVibrate {
public:
    void Vibrate(int64_t milliseconds) override;
};

class EmptyVibrator final : public IVibrate {
public:
    void Vibrate(int64_t) override {}
};

}  // namespace heft

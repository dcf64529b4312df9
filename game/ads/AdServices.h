#pragma once
// The ad SDK and its settings as one component family uses them: the run's own, unless a
// test handed the family its own pair. One object per family, at file scope.
#include "engine/core/SessionState.h"

namespace heft {

class AdNetwork;
struct AdSettings;

class AdServices {
public:
    // Null puts the run's SDK back.
    void Override(AdNetwork* network, const AdSettings* settings);
    bool overridden() const { return network_.value() != nullptr; }
    // The override, else the run's SDK, else null (no SDK in this run).
    AdNetwork* network() const;
    const AdSettings* settings() const;

private:
    SessionStatic<AdNetwork*> network_{nullptr};
    SessionStatic<const AdSettings*> settings_{nullptr};
};

}  // namespace heft

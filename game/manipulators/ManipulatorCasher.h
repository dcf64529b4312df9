#pragma once
// The transform state at a sequence's most recent Play, for OnReset.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace heft {

class Transform;

class ManipulatorCasher {
public:
    Vector3 InitialPosition;
    Quaternion InitialRotation;
    Vector3 InitialScale{1, 1, 1};
    bool dataCashed = false;

    // World position, world rotation, local scale. A missing transform caches nothing.
    void CashData(const Transform* t);
    void ResetData(Transform* t) const;
};

}  // namespace heft

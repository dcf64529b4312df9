#pragma once
// A plain section: the track passes through it and nothing more happens.
#include "game/runner/PathSection.h"

namespace heft {

class NormalSection final : public PathSection {
public:
    static void Reflect(TypeBuilder<NormalSection>& t);

protected:
    void OnIntialize() override {}
    void OnPlayerEnter(Collider&) override {}
    void OnPlayerFinsihedEntering(Collider&) override {}
    void OnPlayerWillLeave(Collider&) override {}
    void OnPlayerLeft(Collider&) override {}
};

}  // namespace heft

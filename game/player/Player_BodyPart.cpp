#include "game/player/Player_BodyPart.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Player_BodyPart::Reflect(TypeBuilder<Player_BodyPart>& t) {
    t.Base<Behaviour>().Field("joint", &Player_BodyPart::joint);
}

void Player_BodyPart::Start() {
    CharacterJoint* j = joint.Get();
    if (!j) return;
    // Reconnecting with a zeroed anchor and automatic configuration makes the joint
    // take its anchor from the pose the ragdoll is in now.
    Rigidbody* connected = j->connectedBody();
    j->SetConnectedBody(nullptr);
    j->SetAutoConfigureConnectedAnchor(false);
    j->SetConnectedAnchor({});
    j->SetConnectedBody(connected);
    j->SetAutoConfigureConnectedAnchor(true);
    j->SetEnableProjection(true);
}

}  // namespace heft

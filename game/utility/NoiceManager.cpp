/*
 * Queues a Noice_Msg on the message bus when code reports a sound.
 */
#include "game/utility/NoiceManager.h"

#include "game/core/Msg.h"
#include "game/utility/Noice_Msg.h"

namespace heft {

SessionStatic<Ref<NoiceManager>> NoiceManager::instance;

void NoiceManager::NoiceMade() { Msg::Queue<Noice_Msg>(); }

}  // namespace heft

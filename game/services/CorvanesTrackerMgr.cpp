/*
 * Creates the tracker broadcast on first use, registers its one addon in the same step so that it
 * cannot be added twice, and starts it once through Init.
 */
#include "game/services/CorvanesTrackerMgr.h"

#include "engine/core/GameObject.h"
#include "game/services/CorvanesTrackerTD.h"

namespace game {

void CorvanesTrackerMgr::Init() {
    if (isInit) return;
    isInit = true;
    gameObject()->SetName(OBJECT_NAME);
    GetPlugin()->Init();
}

AddonBroadcast* CorvanesTrackerMgr::GetPlugin() {
    if (!m_AddonBroadcast) {
        m_AddonBroadcast = std::make_unique<AddonBroadcast>();
        m_AddonBroadcast->RegisterAddon<CorvanesTrackerTD>();
    }
    return m_AddonBroadcast.get();
}

}  // namespace game

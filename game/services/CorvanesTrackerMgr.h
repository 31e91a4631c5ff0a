#pragma once
#include <memory>
#include <string>

#include "game/framework/SingletonMono.h"
#include "game/services/AddonBroadcast.h"

namespace game {

// Owns the tracker fan-out; every sender reaches the trackers through GetPlugin().
class CorvanesTrackerMgr : public SingletonMono<CorvanesTrackerMgr> {
public:
    static constexpr const char* OBJECT_NAME = "CorvanesTrackerMgr";

    bool isInit = false;

    // Only the first call acts.
    void Init();
    // Made on first use, with the analytics-service tracker registered.
    AddonBroadcast* GetPlugin();
    std::string GetChannelID() { return GetPlugin()->GetChannelID(); }

private:
    std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace game

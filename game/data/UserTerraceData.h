#pragma once
#include <cstdint>
#include <vector>

#include "game/data/RewardData.h"

namespace game {

// The terrace trolley, written under "Save_Terrace_Trolley". Nothing in the game creates it yet;
// it keeps its record format so that a saved trolley reads back.
class UserTerraceData {
public:
    static constexpr const char* kSaveKey = "Save_Terrace_Trolley";
    static constexpr int kTrolleySeconds = 10;

    class UserTrolleyData {
    public:
        int cardIdx = 0;
        RewardData rewardData;
        bool isReward = false;
    };

    int trolleyCount = 1;
    int64_t trolleyTime = 0;  // UTC seconds of the trolley's start
    std::vector<UserTrolleyData> trolleyData;

    // Seconds until the trolley arrives: start + 10 - now (negative once it has).
    int64_t GetTrolleyRemainTime() const;

    void Save_TerraceData() const;
    void Load_TerraceData();
};

}  // namespace game

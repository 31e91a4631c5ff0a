#pragma once
#include "engine/platform/BigInteger.h"

namespace game {

// The gold the line of the mode being played makes while the game is away, estimated from the
// line as it stands, and the check that offers it when the player comes back.
class OfflineEarnings {
public:
    // Queues the offline pop-up when the absence since the leave time is long enough.
    static void setOfflineReward();
    // The estimate for timeSec seconds, with the booster's time after the leave time counted
    // twice; never below the time-warp minimum. leaveSec 0 reads the saved leave time.
    static engine::BigInteger GetOfflineGold(int timeSec, bool autoPenalty, int64_t leaveSec = 0);
    // Walks the line for t seconds; the end floor is not part of it.
    static engine::BigInteger checkOfflineGold(int t, bool autoPenalty, bool isBasicGold);
    // Whole UTC seconds of a tick count, truncated toward zero.
    static int64_t TicksToSeconds(int64_t ticks) { return ticks / 10'000'000; }
};

}  // namespace game

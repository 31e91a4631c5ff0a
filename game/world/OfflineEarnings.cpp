#include "game/world/OfflineEarnings.h"

#include "game/world/StandInLog.h"

namespace game {

void OfflineEarnings::setOfflineReward() { StandInLog::Call("UserData.setOfflineReward"); }

}  // namespace game

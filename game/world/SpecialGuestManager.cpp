#include "game/world/SpecialGuestManager.h"

#include "game/world/StandInLog.h"

namespace game {

void SpecialGuestManager::InitSpecialGuest() { StandInLog::Call("SpecialGuestManager.InitSpecialGuest"); }
void SpecialGuestManager::RedrawPosAll() { StandInLog::Call("SpecialGuestManager.RedrawPosAll"); }
void SpecialGuestManager::RedrawSpecialGuest(int) {
    StandInLog::Call("SpecialGuestManager.RedrawSpecialGuest");
}

}  // namespace game

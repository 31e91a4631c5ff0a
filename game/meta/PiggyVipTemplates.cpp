/*
 * Gathers the RegisterTemplate calls of four pop-up classes behind one function that keeps no
 * state of its own.
 */
#include "game/meta/PiggyVipTemplates.h"

#include "game/meta/Popup_DailyABC.h"
#include "game/meta/Popup_PiggyBank.h"
#include "game/meta/Popup_VIP.h"

namespace game {

void RegisterPiggyVipTemplates() {
    Popup_PiggyBank::RegisterTemplate();
    Popup_VIP::RegisterTemplate();
    Popup_VIPPurchased::RegisterTemplate();
    Popup_DailyABC::RegisterTemplate();
}

}  // namespace game

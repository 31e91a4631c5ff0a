/*
 * Groups the card pop-ups' template registrations into two calls, so the upgrade pop-up can be
 * registered apart from the others.
 */
#include "game/meta/CardUpgradeTemplates.h"

#include "game/meta/Popup_CardUpAni.h"
#include "game/meta/Popup_CardUpgrade.h"
#include "game/meta/Popup_NewCard.h"

namespace game {

void RegisterCardUpgradeTemplates() { Popup_CardUpgrade::RegisterTemplate(); }

void RegisterCardShowTemplates() {
    Popup_NewCard::RegisterTemplate();
    Popup_CardUpAni::RegisterTemplate();
}

}  // namespace game

/*
 * Registers the three offer pop-ups by calling each class's own RegisterTemplate; a new offer
 * pop-up needs its call here.
 */
#include "game/meta/AdOfferTemplates.h"

#include "game/meta/Popup_AdBooster.h"
#include "game/meta/Popup_AdPombleCookie.h"
#include "game/meta/Popup_Adballoon.h"

namespace game {

void RegisterAdOfferTemplates() {
    Popup_Adballoon::RegisterTemplate();
    Popup_AdBooster::RegisterTemplate();
    Popup_AdPombleCookie::RegisterTemplate();
}

}  // namespace game

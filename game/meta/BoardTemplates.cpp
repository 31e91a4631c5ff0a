/*
 * Registers the fortune, roulette and landmark pop-ups through their own RegisterTemplate methods;
 * Popup_LandmarkInfo has a separate call beside Popup_Landmark.
 */
#include "game/meta/BoardTemplates.h"

#include "game/meta/Popup_Fortune.h"
#include "game/meta/Popup_Landmark.h"
#include "game/meta/Popup_LandmarkAni.h"
#include "game/meta/Popup_Roulette.h"

namespace game {

void RegisterBoardTemplates() {
    Popup_Fortune::RegisterTemplate();
    Popup_Roulette::RegisterTemplate();
    Popup_Landmark::RegisterTemplate();
    Popup_LandmarkInfo::RegisterTemplate();
    Popup_LandmarkAni::RegisterTemplate();
}

}  // namespace game

/*
 * Gathers the RegisterTemplate calls of five pop-up classes, so that a caller needs one call for
 * them all.
 */
#include "game/meta/EventTemplates.h"

#include "game/meta/Popup_DoggyPass.h"
#include "game/meta/Popup_Event.h"
#include "game/meta/Popup_EventInfo.h"

namespace game {

void RegisterEventTemplates() {
    Popup_Event::RegisterTemplate();
    Popup_EventInfo::RegisterTemplate();
    Popup_ExitEvent::RegisterTemplate();
    Popup_DoggyPass::RegisterTemplate();
    Popup_DoggyPassAni::RegisterTemplate();
}

}  // namespace game

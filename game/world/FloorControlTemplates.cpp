/*
 * Gathers the RegisterTemplate calls of the floor controls behind one function, so a caller needs
 * none of their headers. A control added to this group needs its own call here to be registered
 * with the rest.
 */
#include "game/world/FloorControlTemplates.h"

#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_LayerAutoAni.h"
#include "game/world/Popup_LayerInfo.h"
#include "game/world/Popup_LayerOpen.h"
#include "game/world/Popup_NonAuto.h"
#include "game/world/Popup_Shortage.h"
#include "game/world/Shortage_Item.h"

namespace game {

void RegisterFloorControlTemplates() {
    Popup_NonAuto::RegisterTemplate();
    Popup_LayerAuto::RegisterTemplate();
    Popup_LayerAutoAni::RegisterTemplate();
    Popup_LayerOpen::RegisterTemplate();
    Popup_LayerInfo::RegisterTemplate();
    Popup_Shortage::RegisterTemplate();
    Shortage_Item::RegisterTemplate();
}

}  // namespace game

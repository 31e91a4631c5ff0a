#include "game/services/standins/PluginStandIns.h"

#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/PortalPluginStandIns.h"
#include "game/services/standins/StorePluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/services/standins/UtilityPluginStandIn.h"

namespace game {

void RegisterPluginStandIns() {
    AdPluginStandIn::Register();
    UtilityPluginStandIn::Register();
    TrackerPluginStandIn::Register();
    PortalPluginStandIns::Register();
    StorePluginStandIn::Register();
}

}  // namespace game

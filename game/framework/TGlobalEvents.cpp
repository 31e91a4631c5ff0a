/*
 * Turns event keys into text, which the bus uses in its warnings about rejected or duplicate
 * subscriptions and out-of-range sends.
 */
#include "game/framework/TGlobalEvents.h"

namespace game {

std::string EventKeyName(TGlobalEvents key) {
    switch (key) {
        case TGlobalEvents::PAUSE_GAME:
            return "PAUSE_GAME";
        case TGlobalEvents::LIVE_GAME:
            return "LIVE_GAME";
        case TGlobalEvents::APP_ISBACKGROUND:
            return "APP_ISBACKGROUND";
        case TGlobalEvents::APP_ISFOCUS:
            return "APP_ISFOCUS";
        case TGlobalEvents::UI_LOCALIZE:
            return "UI_LOCALIZE";
        case TGlobalEvents::RECORD_PURCHASE_REQUEST:
            return "RECORD_PURCHASE_REQUEST";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS:
            return "RECORD_PURCHASE_PURCHASE_SUCCESS";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_FAIL:
            return "RECORD_PURCHASE_PURCHASE_FAIL";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESSONLY:
            return "RECORD_PURCHASE_PURCHASE_SUCCESSONLY";
    }
    // An enumeration can hold a value without a case here, for example after a cast from int; its
    // number is returned instead. Leaving out a default label lets compilers warn about an
    // unhandled enumerator.
    return std::to_string(static_cast<int>(key));
}

}  // namespace game

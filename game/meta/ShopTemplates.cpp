/*
 * Registers the shop's templates by handing the whole job to Popup_Shop.
 */
#include "game/meta/ShopTemplates.h"

#include "game/meta/Popup_Shop.h"

namespace game {

void RegisterShopTemplates() { Popup_Shop::RegisterTemplate(); }

}  // namespace game

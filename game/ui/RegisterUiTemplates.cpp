#include "game/ui/RegisterUiTemplates.h"

#include "engine/core/Templates.h"
#include "engine/sprites/Sprite.h"
#include "game/data/GameResources.h"
#include "game/data/SpriteAtlas.h"
#include "game/ui/Effect_Item.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/Popup_Notice.h"
#include "game/ui/SettingsPopups.h"
#include "game/world/QuestManager.h"

namespace game {

namespace {
// No art ships: the HUD's pictures get their design sizes, so a native-size image keeps its place.
void RegisterSpriteSizes() {
    const std::string atlas = SpriteAtlas(GameResources::Atlas_GameUI).Folder();
    for (const char* name :
         {"icon_gem", "icon_coin", "icon_coin_seasonal", "icon_cookie", "icon_cookie_seasonal"})
        engine::Sprites::RegisterSize(atlas, name, {52, 52});
    for (const char* name : {"icon_gem_popup", "icon_coin_popup", "icon_coin_popup_seasonal",
                             "icon_cookie_popup", "icon_cookie_popup_seasonal", "icon_fortuneticket_popup"})
        engine::Sprites::RegisterSize(atlas, name, {60, 60});
}
}  // namespace

void RegisterUiTemplates() {
    // Sizes are forgotten with the process state, so they are given on every boot.
    RegisterSpriteSizes();
    // Before the early return: a show operation unbound since the last boot is bound again.
    RegisterSettingsPopups();
    // The registry outlives a reboot of the game; a missing name means a fresh process.
    if (engine::Templates::Has(GameUI::kTemplate) && engine::Templates::Has(GamePopup::kTemplate) &&
        engine::Templates::Has(InGameUI::kTemplate) && engine::Templates::Has(Popup_Notice::kTemplate) &&
        engine::Templates::Has(Effect_Item::kTemplate) && engine::Templates::Has(Effect_Touch::kTemplate) &&
        engine::Templates::Has(QuestManager::kTemplate))
        return;
    GameUI::RegisterTemplate();
    GamePopup::RegisterTemplate();
    InGameUI::RegisterTemplate();
    Popup_Notice::RegisterTemplate();
    Effect_Item::RegisterTemplate();
    Effect_Touch::RegisterTemplate();
    QuestManager::RegisterTemplates();
}

}  // namespace game

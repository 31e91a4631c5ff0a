/*
 * Prepares three pop-ups in one pass: picture sizes first, then templates, then show operations.
 * The sizes are set on each call, while the other two steps fill only what is absent, so repeated
 * calls are harmless to existing registrations.
 */
#include "game/ui/SettingsPopups.h"

#include "engine/core/Templates.h"
#include "engine/sprites/Sprite.h"
#include "game/data/GameResources.h"
#include "game/data/SpriteAtlas.h"
#include "game/ui/PopupShows.h"
#include "game/ui/Popup_Option.h"
#include "game/ui/Popup_RateUs.h"
#include "game/ui/Popup_Setting.h"

namespace game {

void RegisterSettingsPopups() {
    const std::string atlas = SpriteAtlas(GameResources::Atlas_GameUI).Folder();
    for (const char* name : {"icon_bgm_on", "icon_bgm_off", "icon_sfx_on", "icon_sfx_off"})
        engine::Sprites::RegisterSize(atlas, name, {80, 80});
    engine::Sprites::RegisterSize(atlas, "icon_check", {48, 48});

    if (!engine::Templates::Has(Popup_Setting::kTemplate)) Popup_Setting::RegisterTemplate();
    if (!engine::Templates::Has(Popup_Option::kTemplate)) Popup_Option::RegisterTemplate();
    if (!engine::Templates::Has(Popup_RateUs::kTemplate)) Popup_RateUs::RegisterTemplate();
    // Tested apart from the templates, because a show operation can be unbound while its template
    // is still registered; one shared test would then leave the pop-up without a way to open.
    if (!PopupShows::Popup_Setting_ShowPopup_Setting) Popup_Setting::BindShow();
    if (!PopupShows::Popup_Option_ShowPopup_Option) Popup_Option::BindShow();
    if (!PopupShows::Popup_RateUs_ShowPopup_RateUs) Popup_RateUs::BindShow();
}

}  // namespace game

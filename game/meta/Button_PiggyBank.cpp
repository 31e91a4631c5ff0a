/*
 * Runs the piggy bank button: its gem count, its icon for the fill state, and an overlay that
 * fades in and out above it. Build attaches the component to an existing button and sets the
 * references the other methods use, so it must come first. RedrawInfo then picks the icon from the
 * saved value, and ActiveEffectIcon copies whatever sprite that icon has at the time.
 */
#include "game/meta/Button_PiggyBank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
int Define(const char* key) { return TableManager::GetDefineValueInt(key); }

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}
}  // namespace

// Returns nullptr when there is no GameUI, no piggy bank icon, or no component on it yet, so
// callers must test the result.
Button_PiggyBank* Button_PiggyBank::Current() {
    GameUI* ui = GameUI::Instance();
    engine::GameObject* icon = ui ? ui->piggyBankIcon.get() : nullptr;
    return icon ? icon->GetComponent<Button_PiggyBank>() : nullptr;
}

// Below the start stage the whole button is hidden; a later call shows it again once the stage is
// reached.
void Button_PiggyBank::RedrawInfo() {
    UserData& root = UserData::Instance();
    if (root.StageData().stage < Define("piggybank_start_stage")) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const int value = root.GetPiggyValue();
    if (auto* l = lbGem.get()) l->text = std::to_string(value);
    if (auto* s = shiny.get()) s->SetActive(false);
    auto* icon = spIcon.get();
    if (!icon) return;
    const int min = Define("piggybank_gem_min_cnt");
    const int max = Define("piggybank_gem_max_cnt");
    // The lower bound counts as filled and the upper as full: with bounds of 100 and 500, 99 is
    // empty, 100 to 499 is the normal icon and 500 is full.
    if (value < min) {
        icon->SetSprite(GameResources::Atlas_GameUI, "icon_piggy_empty");
    } else {
        icon->SetSprite(GameResources::Atlas_GameUI, value < max ? "icon_piggy" : "icon_piggy_full");
        if (auto* s = shiny.get()) s->SetActive(true);
    }
    // Resized after the sprite is chosen, since the size comes from the sprite.
    icon->SetNativeSize();
}

// Shows or hides the overlay, at once or with a fade. Sprite, size and position are copied from
// the icon on each call, so the overlay matches the latest RedrawInfo.
void Button_PiggyBank::ActiveEffectIcon(bool active, bool ani) {
    auto* overlay = objEffectIcon.get();
    if (!overlay) return;
    if (auto* icon = spIcon.get()) {
        overlay->SetSprite(GameResources::Atlas_GameUI, icon->spriteName());
        overlay->SetNativeSize();
        overlay->transform()->SetPosition(icon->transform()->position());
    }
    engine::GameObject* obj = overlay->gameObject();
    // Read before anything changes the object; the fades below start only on a real change between
    // hidden and shown.
    const bool wasShown = obj->activeSelf();
    if (!ani) {
        obj->SetActive(active);
        return;
    }
    // The tween callbacks hold a Ref and test it, because the overlay may be destroyed while a
    // fade is running.
    engine::Ref<engine::Image> ref(overlay);
    auto getter = [ref] { return ref ? ref->color : engine::Color::clear(); };
    auto setter = [ref](engine::Color c) {
        if (ref) ref->color = c;
    };
    if (active) {
        obj->SetActive(true);
        if (!wasShown) {
            engine::Tweens::Kill(kTweenId);
            SetAlpha(overlay, 0);
            engine::Tweens::Fade(obj, getter, setter, 1, kFadeSeconds).SetId(kTweenId);
        }
        return;
    }
    if (!wasShown) return;
    // The earlier fade is stopped before alpha is set, or it would go on writing its own alpha
    // over the new one.
    engine::Tweens::Kill(kTweenId);
    SetAlpha(overlay, 1);
    engine::Tweens::Fade(obj, getter, setter, 0, kFadeSeconds)
        .SetDelay(kFadeOutDelay)
        .SetId(kTweenId)
        .OnComplete([ref] {
            // The object stays active through the delay and the fade and is switched off only at
            // the end.
            if (ref) ref->gameObject()->SetActive(false);
        });
}

void Button_PiggyBank::OnClick_PiggyBank() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_PiggyBank();
}

// Each call adds another component and click listener, so it is meant to run once per button.
Button_PiggyBank* Button_PiggyBank::Build(engine::GameObject* button) {
    if (!button) return nullptr;
    auto* piggy = button->AddComponent<Button_PiggyBank>();
    if (auto* caption = button->Find("Text")) caption->SetActive(false);
    auto* shine = UiFactory::Panel("Shiny", button, {0, 0}, {90, 80}, engine::Color{1, 1, 0.7f, 0.5f});
    // The decorations take no raycasts, which leaves the taps to the button beneath them.
    shine->raycastTarget = false;
    shine->gameObject()->SetActive(false);
    auto* icon = UiFactory::Icon("Sp_Icon", button, {0, 8}, {56, 56}, "icon_piggy_empty");
    icon->raycastTarget = false;
    auto* overlay = UiFactory::Icon("Sp_EffectIcon", button, {0, 8}, {56, 56}, "icon_piggy_empty");
    overlay->raycastTarget = false;
    overlay->gameObject()->SetActive(false);
    auto* gems = UiFactory::Label("Lb_Gem", button, {0, -28}, {90, 22}, 16);
    gems->raycastTarget = false;
    piggy->spIcon = icon;
    piggy->lbGem = gems;
    piggy->shiny = shine->gameObject();
    piggy->objEffectIcon = overlay;
    if (auto* b = button->GetComponent<engine::Button>()) {
        engine::Ref<Button_PiggyBank> ref(piggy);
        b->onClick.AddListener([ref] {
            if (ref) ref->OnClick_PiggyBank();
        });
    }
    return piggy;
}

}  // namespace game

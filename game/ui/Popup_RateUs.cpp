/*
 * Builds the review request and handles its two buttons: accept opens the review and closes the
 * window, the cross just closes it. BindShow installs the hook that leads to ShowPopup_RateUs,
 * which activates the window and logs that it was opened.
 */
#include "game/ui/Popup_RateUs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/services/Kes_Log.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

void Popup_RateUs::ShowPopup_RateUs() {
    gameObject()->SetActive(true);
    // Logged on every show, so the same pop-up shown twice counts as two openings.
    Kes_Log::LogEvent(Kes_Log::key_Review_Open);
}

void Popup_RateUs::onClick_Sure() {
    ISettingsServices::Get().ShowReview();
    // Closes at once, without waiting for any result from the review page.
    hidePopup();
}

void Popup_RateUs::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 440}, UiFactory::kWindowColor)->gameObject();
        // Stores just the key; the text itself is left to LocalizationComponent, so no wording is
        // fixed in the template.
        auto localised = [](engine::Text* label, const char* key) {
            label->gameObject()->AddComponent<LocalizationComponent>()->key = key;
        };
        localised(UiFactory::Label("Label_Title", window, {0, 150}, {460, 60}, 32,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor),
                  "str_popup_rate_title");
        localised(UiFactory::Label("Label_Desc", window, {0, 40}, {460, 120}, 24,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor),
                  "str_popup_rate_desc");
        auto* popup = root->AddComponent<Popup_RateUs>();
        // Both listeners keep this Ref and test it, so a click after the pop-up is gone has no
        // effect.
        engine::Ref<Popup_RateUs> ref(popup);
        auto* sure =
            UiFactory::TextButton("Btn_Sure", window, {0, -130}, {260, 80}, UiFactory::kGreenColor, 26);
        localised(sure->gameObject()->Find("Text")->GetComponent<engine::Text>(), "str_popup_rate_btn");
        sure->onClick.AddListener([ref] {
            if (ref) ref->onClick_Sure();
        });
        auto* close = UiFactory::CloseButton(window, {220, 180}, {56, 56});
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
}

void Popup_RateUs::BindShow() {
    PopupShows::Popup_RateUs_ShowPopup_RateUs = [](PopupBase& p) {
        // A pop-up of another type fails the cast and is left alone.
        if (auto* popup = dynamic_cast<Popup_RateUs*>(&p)) popup->ShowPopup_RateUs();
    };
}

}  // namespace game

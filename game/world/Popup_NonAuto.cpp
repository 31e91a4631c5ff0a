/*
 * Builds a confirmation window that compares one level with two totals and runs a stored callback
 * when the player agrees. RegisterTemplate puts the window's factory under its Popup/ name and
 * fills a PopupShows hook, through which ShowPopup_NonAuto is reached with a plain PopupBase. The
 * callback waits in yesCB from showing until OnClick_Upgrade takes it; the close button goes
 * straight to hidePopup.
 */
#include "game/world/Popup_NonAuto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// Both lines show the same current level; only the total differs. Levels 5, 5 and 8 give a green
// 5/5 and a red 5/8, while 3 of 5 turns the first line's 3 grey.
void Popup_NonAuto::ShowPopup_NonAuto(int nowCardLevel, int nowCardTotalLevel, int nextCardTotalLevel,
                                      std::function<void()> yescb) {
    yesCB = std::move(yescb);
    const std::string now = std::to_string(nowCardLevel);
    if (auto* l = lbLevel_Now.get())
        l->text = GameUtil::Format(nowCardLevel < nowCardTotalLevel ? "<color=grey>{0}</color>/{1}"
                                                                    : "<color=#21B334>{0}</color>/{1}",
                                   {now, std::to_string(nowCardTotalLevel)});
    if (auto* l = lbLevel_Next.get())
        l->text = GameUtil::Format("<color=red>{0}</color>/{1}", {now, std::to_string(nextCardTotalLevel)});
    gameObject()->SetActive(true);
}

void Popup_NonAuto::OnClick_Upgrade() {
    // Taken first: the level-up may redraw screens that close this one.
    auto cb = std::move(yesCB);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a second
    // tap then finds nothing to run.
    yesCB = nullptr;
    if (cb) cb();
    hidePopup();
}

void Popup_NonAuto::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 420}, UiFactory::kWindowColor)->gameObject();
        auto* now = UiFactory::Label("Label_Level_Now", window, {0, 60}, {460, 50}, 28,
                                     engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* next = UiFactory::Label("Label_Level_Next", window, {0, 0}, {460, 50}, 28,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* yes =
            UiFactory::TextButton("Btn_Upgrade", window, {0, -140}, {240, 80}, UiFactory::kGreenColor, 26);
        auto* close = UiFactory::CloseButton(window, {230, 180}, {60, 60});
        auto* popup = root->AddComponent<Popup_NonAuto>();
        popup->lbLevel_Now = now;
        popup->lbLevel_Next = next;
        engine::Ref<Popup_NonAuto> ref(popup);
        // The listener holds a Ref and tests it, so a click after the component is gone does
        // nothing.
        yes->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Upgrade();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_NonAuto_ShowPopup_NonAuto = [](PopupBase& p, int now, int nowTotal, int nextTotal,
                                                     std::function<void()> yes) {
        if (auto* popup = dynamic_cast<Popup_NonAuto*>(&p))
            popup->ShowPopup_NonAuto(now, nowTotal, nextTotal, std::move(yes));
    };
}

}  // namespace game

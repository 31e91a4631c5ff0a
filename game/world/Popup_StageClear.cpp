/*
 * Builds the stage-clear window, fills it from the stage the field holds and handles the tap that
 * moves the game on. RegisterTemplate has to run before the pop-up can be shown: it registers the
 * window's builder and installs the hook through which ShowPopup_StageClear is reached. From there
 * the OK button leads to OnClick_Clear, which starts the next stage, and the X button only hides
 * the window.
 */
#include "game/world/Popup_StageClear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/QuestManager.h"

namespace game {

void Popup_StageClear::ShowPopup_StageClear() {
    const int stage = GameField::CurrentStage();
    const bool tables = TableManager::Exists();
    // A next stage must exist to move to: on stage 12 the table needs a record for 13, otherwise
    // the pop-up hides itself again.
    if (!tables || !TableManager::Instance()._dataStage.GetInfo(stage + 1)) {
        hidePopup();
        return;
    }
    GameScene* scene = GameScene::Instance();
    const StageInfo* info = scene && scene->gameField ? scene->gameField->stageInfo : nullptr;
    // Without a stage record the window still opens, keeping the title and box sprite it already
    // had.
    if (info) {
        if (auto* box = spRewardBox.get())
            box->SetSprite(GameResources::GetAtlasSprite(
                GameResources::Atlas_StoreIcon,
                TableManager::Instance()._dataRewardBox.GetIconPath(info->rewardData.rIdx)));
        if (auto* label = lbStage.get())
            label->text =
                GameUtil::Format(LocalizationManager::Instance().GetLocal("str_popup_stageclear1_title"),
                                 {std::to_string(info->idx)});
    }
    gameObject()->SetActive(true);
}

void Popup_StageClear::OnClick_Clear() {
    // A tap that arrives after closing must not advance a second time, and the clear condition is
    // tested again at the moment of the tap.
    if (IsClosed()) return;
    QuestManager* quests = QuestManager::Current();
    if (!quests || !quests->IsStageClear()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_stage_clear", 0.3f);
    // Recorded before SetNextStage, so that the number is read while the cleared stage is still
    // the current one.
    if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
        trackers->GetPlugin()->OnRecordEvent("StageClear" + std::to_string(GameField::CurrentStage()));
    // SetNextStage may close or destroy this pop-up, so the reference is taken beforehand and
    // tested afterwards.
    engine::Ref<Popup_StageClear> self(this);
    if (GameScene* scene = GameScene::Instance()) scene->SetNextStage();
    // The stage build closes every pop-up: this one is closed once, whoever does it.
    if (self && !self->IsClosed()) self->hidePopup();
}

void Popup_StageClear::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 460}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Label_Stage", window, {0, 170}, {480, 60}, 30,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* box = UiFactory::Icon("Sprite_RewardBox", window, {0, 20}, {180, 180},
                                    GameResources::Atlas_StoreIcon, "");
        auto* ok = UiFactory::TextButton("Btn_OK", window, {0, -160}, {240, 80}, UiFactory::kGreenColor, 28);
        if (auto* t = ok->gameObject()->Find("Text"))
            if (auto* text = t->GetComponent<engine::Text>()) text->text = "OK";
        auto* cancel =
            UiFactory::TextButton("Btn_Cancel", window, {220, 190}, {60, 60}, UiFactory::kGreyColor, 28);
        if (auto* t = cancel->gameObject()->Find("Text"))
            if (auto* text = t->GetComponent<engine::Text>()) text->text.assign(1, 'X');
        auto* popup = root->AddComponent<Popup_StageClear>();
        popup->lbStage = title;
        popup->spRewardBox = box;
        popup->btn_OK = ok;
        popup->btn_Cancel = cancel;
        // The listeners hold a Ref, not the raw pointer, so a click after the pop-up is gone does
        // nothing.
        engine::Ref<Popup_StageClear> ref(popup);
        ok->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Clear();
        });
        cancel->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // The hook receives the base type; for any other kind of pop-up the cast gives null and
    // nothing happens.
    PopupShows::Popup_StageClear_ShowPopup_StageClear = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_StageClear*>(&p)) popup->ShowPopup_StageClear();
    };
}

}  // namespace game

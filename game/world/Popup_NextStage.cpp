/*
 * Presents a new stage and holds the game's music back until the player moves on.
 * ShowPopup_NextStage looks up the stage's row, stops the music, fills in the labels and icon and
 * plays the show state, which passes into a looping idle state. The open button only starts the
 * hide state; its "End" event restarts the music, closes the pop-up and then triggers the
 * follow-ups that depend on the stage number.
 */
#include "game/world/Popup_NextStage.h"

#include "engine/anim/Animator.h"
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
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/services/GameAdManager.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"

namespace game {

void Popup_NextStage::ShowPopup_NextStage(int newStage) {
    stage = newStage;
    const StageInfo* row =
        TableManager::Exists() ? TableManager::Instance()._dataStage.GetInfo(stage) : nullptr;
    // Without the stage's row nothing else happens: the music plays on.
    if (!row) {
        hidePopup();
        return;
    }
    if (SoundManager* s = SoundManager::Instance()) {
        s->StopBGM();
        s->PlaySFXSound("sfx_stage_open_sound", 0.3f);
    }
    isDontBackButton = true;
    if (auto* anim = animator.get())
        if (auto* listener = anim->GetComponent<AnimationListener>()) {
            engine::Ref<Popup_NextStage> self(this);
            listener->eventListener = [self](const std::string& key) {
                if (self) self->AnimationEvent(key);
            };
        }
    // Instance() needs no Exists() test here, because a row can only have been found when the
    // table manager exists.
    TableManager& tables = TableManager::Instance();
    const Stage_ItemGroupInfo* items = tables._dataStageItemGroup.GetInfo(row->layer_item_Group);
    const Stage_LayerGroupInfo* floors = tables._dataStageLayerGroup.GetInfo(row->layer_obj_Group);
    if (auto* icon = spIcon.get()) {
        // The floor count serves as the item index: a stage with 5 floors shows item 5, the index
        // Popup_LayerOpen uses for what a floor of order 5 passes on. A missing floor group gives
        // index 0.
        const int n = floors ? floors->GetLayerCount() : 0;
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_RailsItem,
                                                      items ? items->GetSpriteName(n) : ""));
        // Has to follow SetSprite, because the size is taken from the sprite just set.
        icon->SetNativeSize();
    }
    if (auto* label = lbName.get()) label->text = items ? items->GetName() : "";
    if (auto* label = lbStage.get())
        label->text = GameUtil::Format(LocalizationManager::Instance().GetLocal("str_main_stage_num"),
                                       {std::to_string(stage)});
    gameObject()->SetActive(true);
    if (auto* anim = animator.get()) anim->Play("NextStageShow", -1, 0);
}

// Does not close the pop-up itself; that waits for the "End" event of the hide state.
void Popup_NextStage::OnClick_Next() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_stage_open", 0.3f);
    if (auto* anim = animator.get()) anim->Play("NextStageHide", -1, 0);
}

// "WaitAni" comes near the end of the show state and opens a tutorial for stage 2 only. "End"
// comes when the hide state is over and does the closing work.
void Popup_NextStage::AnimationEvent(const std::string& eventKey) {
    if (eventKey == "WaitAni") {
        if (stage == 2) IUiTutorial::Get().ShowTutorial(6, 1);
    } else if (eventKey == "End") {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM("bgm_01");
        // The number is copied first, so the checks after hidePopup don't read a member of a
        // pop-up that has closed.
        const int shown = stage;
        hidePopup();
        // The comparison is strict: if the table value were 3, stage 3 would show no advertisement
        // and stage 4 would.
        if (shown > TableManager::GetDefineValueInt("ad_clear_stage"))
            if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowInterstitial();
        // This check is separate from the one above and includes stage 5 itself, so a single
        // closing can trigger both.
        if (shown >= 5)
            if (GameScene* scene = GameScene::Instance()) scene->CheckEventPopup(false);
    }
}

void Popup_NextStage::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 520}, UiFactory::kWindowColor)->gameObject();
        auto* stageLabel = UiFactory::Label("Label_Stage", window, {0, 200}, {480, 60}, 32,
                                            engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = UiFactory::Icon("Sprite_Icon", window, {0, 40}, {160, 160}, "item");
        auto* name = UiFactory::Label("Label_Name", window, {0, -90}, {480, 50}, 26,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* open =
            UiFactory::TextButton("Btn_Open", window, {0, -190}, {260, 80}, UiFactory::kGreenColor, 28);
        // The caption is found by its child's name, and a button without such a child simply keeps
        // its own look.
        if (auto* t = open->gameObject()->Find("Text"))
            if (auto* text = t->GetComponent<engine::Text>()) text->text = "OPEN";
        auto* anim = root->AddComponent<engine::Animator>();
        anim->AddState("NextStageShow", 1.0f, false);
        anim->AddState("NextStageIdle", 1.0f, true);
        anim->AddState("NextStageHide", 0.5f, false);
        // The idle state loops with no transition out, so only the open button leads on to the
        // hide state.
        anim->AddTransition("NextStageShow", "NextStageIdle", engine::AnimatorCondition::ExitTime(1));
        // At 0.8 s of a 1 s state, the event fires shortly before the idle state begins.
        anim->AddEvent("NextStageShow", 0.8f, "WaitAni");
        // Set at the full 0.5 s of the hide state, so music and follow-ups wait until the
        // animation has finished.
        anim->AddEvent("NextStageHide", 0.5f, "End");
        // ShowPopup_NextStage asks the animator's object for this listener; without it no event
        // would arrive and the pop-up would not close.
        root->AddComponent<AnimationListener>();
        auto* popup = root->AddComponent<Popup_NextStage>();
        popup->spIcon = icon;
        popup->lbStage = stageLabel;
        popup->lbName = name;
        popup->btnOpen = open;
        popup->animator = anim;
        engine::Ref<Popup_NextStage> ref(popup);
        open->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Next();
        });
        return root;
    });
    // Lets other code show the pop-up through the base type; a pop-up of a different type is
    // ignored.
    PopupShows::Popup_NextStage_ShowPopup_NextStage = [](PopupBase& p, int stage) {
        if (auto* popup = dynamic_cast<Popup_NextStage*>(&p)) popup->ShowPopup_NextStage(stage);
    };
}

}  // namespace game

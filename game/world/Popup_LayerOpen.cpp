/*
 * Shows a newly opened floor and lets the animator drive the pop-up's life. ShowPopup_LayerOpen
 * places the room preview, connects the listener, has RedrawValue fill in name and sprites, and
 * starts the show state, which passes into a looping idle state. The OK button sends "END", which
 * starts the hide state, and that state's "HIDE" event finally closes the pop-up.
 */
#include "game/world/Popup_LayerOpen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailObject.h"

namespace game {

void Popup_LayerOpen::ShowPopup_LayerOpen(RailObject* floor) {
    isDontBackButton = true;
    gameObject()->SetActive(true);
    railObject = floor;
    // An atlas name set beforehand is kept; the rails atlas is only the default.
    if (atlas_Drink.empty()) atlas_Drink = GameResources::Atlas_RailsItem;
    // The preview is optional: without a floor, its info, a preview for its idx or a parent, the
    // area is left as it is and the rest of the show goes on.
    if (floor && floor->layerObjInfo)
        if (auto preview = GameResources::GetLayerObjectUI(floor->layerObjInfo->idx))
            if (auto* parent = parent_Layout.get()) preview->Instantiate(parent->gameObject());
    if (auto* anim = animator.get())
        if (auto* listener = anim->GetComponent<AnimationListener>()) {
            engine::Ref<Popup_LayerOpen> self(this);
            listener->eventListener = [self](const std::string& key) {
                if (self) self->AnimationEvent(key);
            };
        }
    RedrawValue();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("ui_layer_open", 0.3f);
    // Started last, when the listener is connected and the content is filled in.
    if (auto* anim = animator.get()) anim->Play("NewLayerOpenShowRenew", -1, 0);
}

// Without a floor or its info it returns early and the template's own content stays.
void Popup_LayerOpen::RedrawValue() {
    RailObject* floor = railObject.get();
    if (!floor || !floor->layerObjInfo) return;
    GameScene* scene = GameScene::Instance();
    GameField* field = scene ? scene->gameField.get() : nullptr;
    // The item group comes from the event stage when gameType is not 0, otherwise from the normal
    // stage. If neither is available, the lookup below runs with group 0.
    int groupIdx = 0;
    if (scene && scene->gameType != 0) {
        if (field && field->eventStageInfo) groupIdx = field->eventStageInfo->layer_item_Group;
    } else if (field && field->stageInfo) {
        groupIdx = field->stageInfo->layer_item_Group;
    }
    const Stage_ItemGroupInfo* group =
        TableManager::Exists() ? TableManager::Instance()._dataStageItemGroup.GetInfo(groupIdx) : nullptr;
    if (auto* l = lbDrinkName.get()) l->text = floor->layerObjInfo->GetName();
    if (auto* i = spLayerIcon.get())
        i->SetSprite(
            GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, floor->layerObjInfo->GetIconPath()));
    // Name and icon are already set by now, since they depend only on the floor; the two item
    // sprites need the group.
    if (!group) return;
    // The item a floor receives has index layerOrder - 1 and the one it passes on has index
    // layerOrder. A floor of order 3 therefore shows items 2 and 3.
    if (auto* i = spDrink.get())
        i->SetSprite(GameResources::GetAtlasSprite(atlas_Drink, group->GetSpriteName(floor->layerOrder - 1)));
    if (auto* i = spNextDrink.get())
        i->SetSprite(GameResources::GetAtlasSprite(atlas_Drink, group->GetSpriteName(floor->layerOrder)));
}

// "END" comes from the button and only starts the hide animation; "HIDE" comes from the animator
// when that animation is over. Closing directly on "END" would skip the animation.
void Popup_LayerOpen::AnimationEvent(const std::string& eventKey) {
    if (eventKey == "END") {
        if (auto* anim = animator.get()) anim->Play("NewLayerOpenHideRenew", -1, 0);
    } else if (eventKey == "HIDE") {
        hidePopup();
    }
}

void Popup_LayerOpen::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* dim = UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 640}, UiFactory::kWindowColor)->gameObject();
        auto* layout = UiFactory::Rect("Parent_Layout", window, {0, 120}, {500, 300});
        auto* name = UiFactory::Label("Label_Name", window, {0, -80}, {500, 50}, 30,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = UiFactory::Icon("Icon_Layer", window, {-200, -80}, {60, 60}, "LayerIconBg_1");
        auto* drink = UiFactory::Icon("Icon_Drink", window, {-100, -190}, {90, 90}, "item");
        auto* next = UiFactory::Icon("Icon_NextDrink", window, {100, -190}, {90, 90}, "item");
        // A tap anywhere ends the idle part of the show.
        auto* ok = UiFactory::TextButton("Btn_OK", window, {0, -280}, {220, 60}, UiFactory::kGreenColor, 24);
        // The text key is attached to the button's first child, so that child must exist and be
        // the one holding the text.
        ok->gameObject()->GetChild(0)->AddComponent<LocalizationComponent>()->key = "str_popup_reward_ok";
        auto* anim = root->AddComponent<engine::Animator>();
        anim->AddState("NewLayerOpenShowRenew", 0.8f, false);
        anim->AddState("NewLayerOpenIdleRenew", 1.0f, true);
        anim->AddState("NewLayerOpenHideRenew", 0.4f, false);
        // After one full pass of the show state, 0.8 s, the idle state takes over. It loops and
        // has no transition out, so the pop-up waits for the button.
        anim->AddTransition("NewLayerOpenShowRenew", "NewLayerOpenIdleRenew",
                            engine::AnimatorCondition::ExitTime(1));
        // Placed at 0.4 s, the end of the hide state, so the pop-up closes once that has played
        // out.
        anim->AddEvent("NewLayerOpenHideRenew", 0.4f, "HIDE");
        // Must sit on the same object as the animator, where ShowPopup_LayerOpen looks for it.
        root->AddComponent<AnimationListener>();
        auto* popup = root->AddComponent<Popup_LayerOpen>();
        popup->lbDrinkName = name;
        popup->objDim = dim->gameObject();
        popup->spLayerIcon = icon;
        popup->spDrink = drink;
        popup->spNextDrink = next;
        popup->animator = anim;
        popup->parent_Layout = layout->transform();
        engine::Ref<Popup_LayerOpen> ref(popup);
        // The button calls the same handler as the animator events, which keeps the closing steps
        // in one place.
        ok->onClick.AddListener([ref] {
            if (ref) ref->AnimationEvent("END");
        });
        return root;
    });
    PopupShows::Popup_LayerOpen_ShowPopup_LayerOpen = [](PopupBase& p, RailObject* floor) {
        if (auto* popup = dynamic_cast<Popup_LayerOpen*>(&p)) popup->ShowPopup_LayerOpen(floor);
    };
}

}  // namespace game

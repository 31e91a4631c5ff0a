/*
 * Builds the widget layer as a template and gives access to it through Instance while it lives.
 * The template names its objects and Awake finds them by the same paths, so a rename has to be
 * made in both places. Widgets are added later with CreateUIObject, which picks one of the named
 * parents, while the slot price and the rail icon are passed on to IUiScene. The redraw methods
 * skip a label or icon that was not found.
 */
#include "game/ui/InGameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/IUiScene.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
// Holds the live layer for Instance: filled by Awake, emptied by OnDestroy or a process reset.
engine::Ref<InGameUI>& Live() {
    static engine::Ref<InGameUI> live;
    static const bool registered = [] {
        engine::ProcessState::Register("game.InGameUI", [] { Live().reset(); });
        return true;
    }();
    (void)registered;
    return live;
}
}  // namespace

InGameUI* InGameUI::Instance() { return Live().get(); }

void InGameUI::Awake() {
    Live() = this;
    auto* g = gameObject();
    // A reference that is already set is kept; only empty ones are looked up. A slash steps down
    // one level, so "UI_Parent/EndGold/Icon" is the Icon under EndGold under UI_Parent.
    if (!uiParent) uiParent = g->Find("UI_Parent");
    if (!parent_LayerInfo) parent_LayerInfo = g->Find("Parent_LayerInfo");
    if (!parent_LayerLvUpBtn) parent_LayerLvUpBtn = g->Find("Parent_LayerLvUpBtn");
    if (!parent_SlotProgress) parent_SlotProgress = g->Find("Parent_SlotProgress");
    if (!parent_Effect) parent_Effect = g->Find("Parent_Effect");
    if (!railOpenButton) railOpenButton = g->Find("UI_Parent/RailOpenButton");
    if (!spEndGoldIcon)
        if (auto* o = g->Find("UI_Parent/EndGold/Icon")) spEndGoldIcon = o->GetComponent<engine::Image>();
    if (!lbEndGold)
        if (auto* o = g->Find("UI_Parent/EndGold/Text")) lbEndGold = o->GetComponent<engine::Text>();
    if (!layerSlotOpenPriceInfo) layerSlotOpenPriceInfo = g->Find("UI_Parent/LayerSlotOpenPriceInfo");
}

void InGameUI::Start() {
    // The template leaves the price bubble active, so it is hidden here, once Awake has found it.
    if (auto* bubble = layerSlotOpenPriceInfo.get()) bubble->SetActive(false);
}

void InGameUI::OnDestroy() {
    // When a new layer wakes before the old one is destroyed, Live already points to the new one
    // and must stay.
    if (Live().get() == this) Live().reset();
}

void InGameUI::InitIngameUI() {
    IUiScene::Get().RedrawRailOpenGoldIcon();
    // Takes the gold icon from GameManager, in place of the sprite named in the template.
    if (auto* icon = spEndGoldIcon.get())
        icon->SetSprite(
            GameManager::GetRewardIconSprite(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD), false));
}

engine::GameObject* InGameUI::CreateUIObject(const std::string& templateName, engine::Vec3 pos,
                                             bool localPos) {
    return CreateUIObject(templateName, E_INGAME_UI_PARENT::NORMAL, pos, localPos);
}

engine::GameObject* InGameUI::CreateUIObject(const std::string& templateName, E_INGAME_UI_PARENT parentType,
                                             engine::Vec3 pos, bool localPos) {
    // NORMAL, and any value without a case of its own, stays on uiParent.
    engine::GameObject* parent = uiParent.get();
    switch (parentType) {
        case E_INGAME_UI_PARENT::LAYER_INFO:
            parent = parent_LayerInfo.get();
            break;
        case E_INGAME_UI_PARENT::LAYER_LEVELUP:
            parent = parent_LayerLvUpBtn.get();
            break;
        case E_INGAME_UI_PARENT::SLOT_PROGRESS:
            parent = parent_SlotProgress.get();
            break;
        default:
            break;
    }
    if (!engine::Templates::Has(templateName)) {
        engine::Log::Error("InGameUI: no widget template '" + templateName + "'");
        return nullptr;
    }
    engine::GameObject* obj = engine::Templates::Instantiate(templateName, parent);
    if (!obj) return nullptr;
    // A local position is measured under the layer's 0.01 scale, so a local x of 100 is one world
    // unit from the parent's origin; a world position is used as it is in the field.
    if (localPos)
        obj->transform()->SetLocalPosition(pos);
    else
        obj->transform()->SetPosition(pos);
    return obj;
}

void InGameUI::RedrawEndGold(const engine::BigInteger& gold) {
    if (auto* label = lbEndGold.get()) label->text = GameUtil::ConvertNumberToShort(gold);
}

// Uses the stored gold_end, for callers with no amount at hand.
void InGameUI::RedrawEndGold() { RedrawEndGold(UserData::Instance().StageData().gold_end); }

void InGameUI::ShowSlotOpenPriceInfo(const engine::BigInteger& price, engine::Vec3 worldPos,
                                     std::function<void()> cb) {
    IUiScene::Get().ShowSlotPrice(price, worldPos, std::move(cb));
}

void InGameUI::HideSlotOpenPriceInfo() { IUiScene::Get().HideSlotPrice(); }

void InGameUI::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        // A world-space layer over the field: one canvas unit is one design pixel, 1/100 of a
        // world unit, so a widget's world position is the field's.
        auto* root = UiFactory::Rect("InGameUI", parent, {0, 0}, UiFactory::kDesignSize);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        // Read inside the builder, so each layer gets the camera that is main when it is built,
        // not when the template is registered.
        canvas->worldCamera = engine::Camera::main();
        canvas->sortingLayerName = "Middle";
        // At this scale the 240 by 70 RailOpenButton below covers 2.4 by 0.7 world units.
        root->transform()->SetLocalScale({0.01f, 0.01f, 1});
        auto* ui = UiFactory::Stretch("UI_Parent", root);
        UiFactory::Stretch("Parent_LayerInfo", root);
        UiFactory::Stretch("Parent_LayerLvUpBtn", root);
        UiFactory::Stretch("Parent_SlotProgress", root);
        UiFactory::Stretch("Parent_Effect", root);
        auto* endGold = UiFactory::Rect("EndGold", ui, {0, -480}, {220, 50});
        UiFactory::Icon("Icon", endGold, {-80, 0}, {44, 44}, "icon_coin_popup");
        // Reads 0 until the first RedrawEndGold.
        UiFactory::Label("Text", endGold, {20, 0}, {160, 50}, 26, engine::TextAnchor::MiddleLeft)->text = "0";
        auto* open =
            UiFactory::TextButton("RailOpenButton", ui, {0, -400}, {240, 70}, UiFactory::kGreenColor, 24);
        open->gameObject()->SetActive(false);
        auto* bubble =
            UiFactory::Panel("LayerSlotOpenPriceInfo", ui, {0, 0}, {200, 90}, UiFactory::kWindowColor);
        UiFactory::Label("Title", bubble->gameObject(), {0, 20}, {190, 36}, 20,
                         engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        UiFactory::TextButton("Btn_Confirm", bubble->gameObject(), {0, -20}, {160, 40},
                              UiFactory::kGreenColor, 20);
        // Added after the children, so that they exist whenever Awake looks them up.
        root->AddComponent<InGameUI>();
        return root;
    });
}

}  // namespace game

/*
 * Builds the terrace view from a template and connects its parts. The template creates the
 * background, the bars and the exit button; Awake then finds these parts by object name, and
 * InitTerrace fills them with the current data. Names given while building must therefore match
 * the names searched for. The exit button leads to OnClick_Back, which hands the switch of view to
 * GameUI.
 */
#include "game/world/Terrace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/StageInfo.h"
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/UiFactory.h"

namespace game {

void Terrace::Awake() {
    auto* g = gameObject();
    // References that are already set are kept; the search fills in just the empty ones.
    if (!parent_Top) parent_Top = g->Find("Parent_Top");
    if (!parent_Bottom) parent_Bottom = g->Find("Parent_Bottom");
    if (!topUI && parent_Top) topUI = parent_Top->GetComponentInChildren<HUDTopUI>(true);
    if (!bottomUI && parent_Bottom) bottomUI = parent_Bottom->GetComponentInChildren<BottomUI>(true);
    if (!btnExit)
        if (auto* o = g->Find("Parent_Top/Btn_Exit")) btnExit = o->GetComponent<engine::Button>();
    if (auto* b = btnExit.get()) {
        // The listener holds a Ref and tests it, so a click after this component is gone does
        // nothing.
        engine::Ref<Terrace> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClick_Back();
        });
    }
}

std::string Terrace::ExitIconName() {
    if (!TableManager::Exists()) return "";
    const TableManager& tables = TableManager::Instance();
    const StageInfo* stage = tables._dataStage.GetInfo(UserData::Instance().GetMainStageData().GetStage());
    if (!stage) return "";
    const Stage_ItemGroupInfo* items = tables._dataStageItemGroup.GetInfo(stage->layer_item_Group);
    const Stage_LayerGroupInfo* floors = tables._dataStageLayerGroup.GetInfo(stage->layer_obj_Group);
    // The number of layers in the stage's floor group picks the sprite: a group of five asks for
    // GetSpriteName(5).
    return items && floors ? items->GetSpriteName(floors->GetLayerCount()) : "";
}

void Terrace::InitTerrace() {
    if (auto* top = topUI.get()) {
        top->InitTopUI();
        top->RedrawGoods();
    }
    if (auto* bottom = bottomUI.get()) {
        bottom->Init(true);
        bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::CARD, false);
        bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::STORE, false);
    }
    if (auto* b = btnExit.get())
        if (auto* o = b->gameObject()->Find("Image_Icon"))
            if (auto* icon = o->GetComponent<engine::Image>()) {
                // The native size comes from the sprite, so the sprite has to be set first.
                icon->SetSprite(
                    GameResources::GetAtlasSprite(GameResources::Atlas_RailsItem, ExitIconName()));
                icon->SetNativeSize();
            }
}

void Terrace::OnClick_Back() {
    // The top bar drops its listener while this view is still the current one.
    if (auto* top = topUI.get()) top->RemoveListener();
    if (GameUI* ui = GameUI::Instance()) ui->ChangeTerrace(false);
}

void Terrace::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch("Terrace", parent);
        // The view covers the hidden field and takes the taps that would reach it.
        root->AddComponent<engine::Image>()->SetSprite(GameResources::Atlas_GameUI, "bg_terrace");

        auto* top = GameUI::BuildTopBar(root);
        auto* exit =
            UiFactory::Button("Btn_Exit", top, {260, -40}, {80, 70}, engine::Color{0.6f, 0.45f, 0.3f, 1});
        // InitTerrace looks the icon up by this name and gives it its sprite.
        UiFactory::Icon("Image_Icon", exit->gameObject(), {0, 0}, {60, 60}, "");

        auto* bar = GameUI::BuildBottomBar(root, 0);
        bar->AddComponent<BottomUI>();
        // Added last, because Awake searches the children for the bars and the exit button.
        root->AddComponent<Terrace>();
        return root;
    });
}

}  // namespace game

/*
 * Shows whether the cards tied to a layer have enough combined levels to automate it, and
 * automates it on confirm. RegisterTemplate builds the window and binds the opener that other code
 * calls through PopupShows. ShowPopup_LayerAuto stores the layer and draws it through RedrawInfo,
 * which relies on CheckAutoCardList for the numbers. OnClick_Auto runs the same check again before
 * it changes the rail line, then starts the follow-up animation pop-up and closes this one. The
 * totals and card cells are shared state, written by the check and read by the drawing code and
 * the cell listeners.
 */
#include "game/world/Popup_LayerAuto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/LayerValueAddInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/SpriteCardProgress.h"

namespace game {

void Popup_LayerAuto::ShowPopup_LayerAuto(int order, int layerIdx, LayerLevelUpButton* button) {
    layerOrder = order;
    layerLevelUpButton = button;
    // Without the tables or a matching row this is null, and RedrawInfo closes the pop-up instead
    // of drawing it.
    layerInfo =
        TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(layerIdx) : nullptr;
    LocalizationManager& local = LocalizationManager::Instance();
    if (auto* l = lbTitle.get()) l->text = local.GetLocal("str_popup_auto_btn");
    if (auto* l = lbDemandTitle.get()) l->text = local.GetLocal("str_popup_auto_demand");
    gameObject()->SetActive(true);
    RedrawInfo();
}

// Works out the required level, sums the levels of the layer's cards and returns whether the sum
// reaches it. It is more than a query: it also refills the card cells, stores totalLevel and
// needAutoLv, and clears the cards' new marks, on a redraw as well as on a confirm tap.
bool Popup_LayerAuto::CheckAutoCardList() {
    GameScene* scene = GameScene::Instance();
    const int gameType = scene ? scene->gameType : 0;
    GameField* field = scene ? scene->gameField.get() : nullptr;
    UserStageData& record = UserData::Instance().StageData();
    // Stays 0 when no row supplies a requirement, and a total of 0 already meets that.
    int need = 0;
    if (gameType != 0) {
        const int level = record.GetLayerLevel(layerOrder, false);
        LayerLevelUpButton* button = layerLevelUpButton.get();
        // The button's layer type decides when there is a button. Otherwise the row's idx does:
        // 1000 is the start layer, 9999 the end layer, and other values count as side floors.
        const bool side = button ? button->GetLayerType() == E_LAYER_TYPE::SIDE
                                 : layerInfo && layerInfo->idx != 1000 && layerInfo->idx != 9999;
        if (side) {
            if (TableManager::Exists())
                if (const LayerValueAddInfo* add =
                        TableManager::Instance()._dataLayerValueAdd.GetInfo(gameType, layerOrder))
                    need = add->GetAutoLevel(level);
        } else if (field && field->eventStageInfo) {
            const bool start =
                button ? button->GetLayerType() == E_LAYER_TYPE::START : layerInfo && layerInfo->idx == 1000;
            // Start and end layers share the event stage's row, and the flag tells which of the
            // two is asked for. Side floors have rows of their own, looked up by game type and
            // layer order.
            need = field->eventStageInfo->GetAutoLevel(level, start);
        }
    } else if (field && field->stageInfo) {
        need = field->stageInfo->GetAutoLv(layerOrder);
    }
    totalLevel = 0;
    needAutoLv = need;
    cardList = layerInfo ? layerInfo->cardIdx : std::vector<int>{};
    UserCardData& cards = record.CardData();
    for (int i = 0; i < kCards; ++i) {
        CardCell& cell = card_Items[i];
        // A list shorter than the cells is padded with -1. Such a cell is hidden, adds nothing to
        // the total, and its click listener ignores it.
        const int idx = i < static_cast<int>(cardList.size()) ? cardList[i] : -1;
        cell.cardIdx = idx;
        if (idx == -1) {
            if (auto* o = cell.obj.get()) o->SetActive(false);
            continue;
        }
        if (auto* o = cell.obj.get()) o->SetActive(true);
        const CardInfo* row =
            TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
        if (auto* l = cell.lbName.get()) l->text = row ? row->GetName() : "";
        const int level = cards.GetLevel(idx);
        if (auto* l = cell.lbLevel.get()) l->text = "Lv." + std::to_string(level);
        if (auto* p = cell.progress.get()) {
            p->gameObject()->SetActive(true);
            p->SetLevelInfo(idx);
        }
        totalLevel += level;
        // Being listed here counts as seen, so the card loses its new mark even if the player
        // never opens it.
        cards.SetIsNewCard(idx, false);
    }
    // Cards at levels 3 and 4 total 7: a requirement of 7 passes, while 10 fails and leaves 3 to
    // be shown as missing.
    return totalLevel >= needAutoLv;
}

void Popup_LayerAuto::RedrawInfo() {
    if (!layerInfo) {
        hidePopup();
        return;
    }
    LocalizationManager& local = LocalizationManager::Instance();
    const std::string total = std::to_string(totalLevel);
    // The call has to come before the labels are written, because it sets the totalLevel and
    // needAutoLv they print.
    if (CheckAutoCardList()) {
        isAutoBtn = true;
        if (auto* l = lbLevelLack.get()) l->gameObject()->SetActive(false);
        if (auto* l = lbAutoValue.get())
            l->text = GameUtil::Format("<color=#21B334>{0}</color>/{1}",
                                       {std::to_string(totalLevel), std::to_string(needAutoLv)});
        if (auto* l = lbTotal.get()) l->gameObject()->SetActive(false);
        if (auto* i = spTitleIcon.get())
            i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_automate_popup"));
        if (auto* o = objStarIcon.get()) {
            engine::Vec3 p = o->transform()->localPosition();
            // Only y changes, and it is set to a fixed value rather than shifted, so repeated
            // redraws do not move the star further. The other branch uses -25, and the template
            // builds it at -5.
            o->transform()->SetLocalPosition({p.x, -5, p.z});
        }
    } else {
        isAutoBtn = false;
        if (auto* l = lbLevelLack.get()) {
            l->gameObject()->SetActive(true);
            // Always above zero here, since this branch runs only when the total is below the
            // requirement.
            l->text = GameUtil::Format(local.GetLocal("str_popup_auto_desc1"),
                                       {std::to_string(needAutoLv - totalLevel)});
        }
        if (auto* l = lbAutoValue.get())
            l->text = GameUtil::Format("<color=red>{0}</color>/{1}",
                                       {std::to_string(totalLevel), std::to_string(needAutoLv)});
        if (auto* l = lbTotal.get()) {
            l->gameObject()->SetActive(true);
            l->text = local.GetLocal("str_popup_auto_total");
        }
        if (auto* i = spTitleIcon.get())
            i->SetSprite(
                GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_automate_popup_deactive"));
        if (auto* o = objStarIcon.get()) {
            engine::Vec3 p = o->transform()->localPosition();
            o->transform()->SetLocalPosition({p.x, -25, p.z});
        }
    }
    if (auto* l = lbAutoInfo.get())
        l->text = GameUtil::Format(local.GetLocal("str_popup_auto_desc2"), {std::to_string(needAutoLv)});
    if (auto* b = btnAuto.get()) {
        b->gameObject()->SetActive(isAutoBtn);
        b->SetInteractable(isAutoBtn);
    }
}

void Popup_LayerAuto::OnClick_Auto() {
    if (!layerInfo) return;
    // The check is repeated at the tap, so the decision rests on the current card levels and not
    // on those of the last redraw. A layer that already has its auto manager is left alone.
    if (UserData::Instance().StageData().GetLayerAutoManager(layerOrder) || !CheckAutoCardList()) return;
    RailManager* rails = RailManager::Current();
    // The same two idx values as in CheckAutoCardList pick the start and end layers; anything else
    // is a floor of the rail list.
    if (layerInfo->idx == 1000) {
        if (auto* s = rails ? rails->GetLayerStart() : nullptr) s->SetLayerAuto(true);
    } else if (layerInfo->idx == 9999) {
        if (auto* e = rails ? rails->GetLayerEnd() : nullptr) e->SetLayerAuto(true);
    } else {
        // Only an open floor works, so only an open floor is automated (and counts for quests).
        RailObject* floor = rails ? rails->GetRailObjectOrder(layerOrder - 1) : nullptr;
        // Returns before the animation, the log event and the close, so the pop-up stays open when
        // the floor cannot be automated.
        if (!floor || !floor->IsOpenRail()) return;
        floor->SetLayerAuto(true);
    }
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_LayerAutoAni(layerOrder, layerLevelUpButton.get());
    // Logged up to and including stage 10; from stage 11 on nothing is sent.
    if (GameField::CurrentStage() <= 10) {
        Kes_Log::ParamList params = Kes_Log::GetDefaultParam();
        params.push_back({"layer", std::to_string(layerOrder)});
        Kes_Log::LogEvent(Kes_Log::key_LayerAuto, params);
    }
    hidePopup();
}

void Popup_LayerAuto::OnClick_Info() {
    if (auto* o = objInfo.get()) o->SetActive(!o->activeSelf());
}

// Has to run before the pop-up is first requested: it stores the builder under the template name
// and sets the PopupShows hook. The window itself is built later, each time the template is
// instantiated.
void Popup_LayerAuto::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {580, 760}, UiFactory::kWindowColor)->gameObject();
        const engine::Color text = UiFactory::kTextColor;
        auto* titleIcon = UiFactory::Icon("Icon_Title", window, {0, 310}, {90, 90}, "icon_automate_popup");
        auto* star = UiFactory::Icon("Icon_Star", titleIcon->gameObject(), {0, -5}, {30, 30}, "icon_star");
        auto* title = UiFactory::Label("Label_Title", window, {0, 240}, {520, 50}, 30,
                                       engine::TextAnchor::MiddleCenter, text);
        auto* popup = root->AddComponent<Popup_LayerAuto>();
        // The listeners hold this Ref and test it before use, so a click that comes after the
        // pop-up is gone does nothing.
        engine::Ref<Popup_LayerAuto> ref(popup);
        for (int i = 0; i < kCards; ++i) {
            // Cells are centred 180 apart: i = 0, 1, 2 gives x = -180, 0, 180. At a width of 160
            // that leaves a gap of 20.
            auto* cell = UiFactory::Button("Card_Item_" + std::to_string(i), window, {-180.f + 180.f * i, 90},
                                           {160, 200}, UiFactory::kGreyColor);
            auto* name = UiFactory::Label("Label_Name", cell->gameObject(), {0, 70}, {150, 30}, 18);
            auto* level = UiFactory::Label("Label_Level", cell->gameObject(), {0, 0}, {150, 40}, 24);
            auto* progress = SpriteCardProgress::Create(cell->gameObject(), "SpriteCardProgress");
            progress->transform()->SetLocalPosition({0, -70, 0});
            // The card index starts at -1, so a click does nothing until CheckAutoCardList has
            // filled the cell.
            popup->card_Items[i] = {cell->gameObject(), name, level, progress, -1};
            // Captures the cell's position and not its card, so a tap opens whichever card the
            // last refill put there.
            cell->onClick.AddListener([ref, i] {
                if (!ref || ref->card_Items[i].cardIdx == -1) return;
                if (GamePopup* p = GamePopup::Instance())
                    p->ShowPopup_CardUpGrade(ref->card_Items[i].cardIdx, "");
            });
        }
        popup->spTitleIcon = titleIcon;
        popup->objStarIcon = star->gameObject();
        popup->lbTitle = title;
        popup->lbDemandTitle = UiFactory::Label("Label_DemandTitle", window, {0, -40}, {520, 40}, 24,
                                                engine::TextAnchor::MiddleCenter, text);
        popup->lbAutoValue = UiFactory::Label("Label_AutoValue", window, {0, -90}, {520, 50}, 30,
                                              engine::TextAnchor::MiddleCenter, text);
        popup->lbTotal = UiFactory::Label("Label_Total", window, {-160, -90}, {180, 40}, 22,
                                          engine::TextAnchor::MiddleCenter, text);
        popup->lbLevelLack = UiFactory::Label("Label_LevelLack", window, {0, -140}, {520, 40}, 22,
                                              engine::TextAnchor::MiddleCenter, text);
        auto* info =
            UiFactory::Panel("Info", window, {0, -200}, {520, 100}, UiFactory::kBarColor)->gameObject();
        popup->lbAutoInfo = UiFactory::Label("Label_AutoInfo", info, {0, 0}, {500, 90}, 20);
        // The help panel starts closed; each press of the info button flips it through
        // OnClick_Info.
        info->SetActive(false);
        popup->objInfo = info;
        auto* btnInfo = UiFactory::InfoButton("Btn_Info", window, {240, 240}, {50, 50});
        auto* btnAuto =
            UiFactory::TextButton("Btn_Auto", window, {0, -310}, {260, 80}, UiFactory::kGreenColor, 26);
        auto* close = UiFactory::CloseButton(window, {250, 340}, {60, 60});
        popup->btnAuto = btnAuto;
        btnInfo->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Info();
        });
        btnAuto->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Auto();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // Lets callers open the pop-up while knowing only PopupBase. The cast turns a pop-up of
    // another type into a no-op.
    PopupShows::Popup_LayerAuto_ShowPopup_LayerAuto = [](PopupBase& p, int order, int layerIdx,
                                                         LayerLevelUpButton* b) {
        if (auto* popup = dynamic_cast<Popup_LayerAuto*>(&p)) popup->ShowPopup_LayerAuto(order, layerIdx, b);
    };
}

}  // namespace game

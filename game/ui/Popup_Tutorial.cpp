/*
 * Plays one tutorial as a list of table rows, one row per step. ShowTutorial loads the rows and
 * SetTutorial clears the overlay, aims nowInfo at the row and dispatches on its type; taps, timers
 * and camera callbacks then come back to SetTutorial with the next number. Stepping past the last
 * row lands in EndTutorial, which may chain straight into another tutorial. FindFocus turns a row
 * into an object to frame, and SetTouchSettings walks the same target types to perform the tap on
 * it, so the two have to stay in step. Steps count from 1, nowInfo points into listTuto, and
 * delayed callbacks compare the step they were made for with the current one.
 */
#include "game/ui/Popup_Tutorial.h"

#include <cmath>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/EventButtonIcon.h"
#include "game/meta/Popup_AdBooster.h"
#include "game/meta/Popup_Card.h"
#include "game/meta/Popup_CardUpgrade.h"
#include "game/meta/Popup_NewCard.h"
#include "game/meta/Popup_QuestInfo.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Popup_RewardGiftBox.h"
#include "game/meta/Popup_Shop.h"
#include "game/meta/QuestItem.h"
#include "game/meta/ShopItem_List.h"
#include "game/meta/ShopItem_List_Box.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"
#include "game/world/LayerInfoCard.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_LayerInfo.h"
#include "game/world/Popup_NextStage.h"
#include "game/world/Popup_Offline.h"
#include "game/world/Popup_StageClear.h"
#include "game/world/QuestManager.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/RailOpenButton.h"

namespace game {
namespace {

// Counts UTF-8 characters by skipping continuation bytes, the ones of the form 10xxxxxx. A Korean
// syllable takes three bytes but counts as 1, so SetText can time its typing by characters rather
// than bytes.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// An object with a plain Transform has no rect to measure and yields 1x1. Grown adds its margin to
// that, so such an object with a 70 margin would get a 71x71 window. The object itself must not be
// null.
engine::Vec2 RectSize(engine::GameObject* obj) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform())) return rt->sizeDelta();
    return {1, 1};
}

// Floor idx as the rows name it: 0 start, 99 end, n the floor of layer order n.
LayerLevelUpButton* FloorWidget(int idx) {
    // Both ends are tested before the ordinary floors, whose numbers start at 1 while the rail
    // manager's orders start at 0: idx 3 asks for order 2. Null comes back for a missing manager,
    // end or floor, and callers test for it.
    RailManager* rails = RailManager::Current();
    if (!rails) return nullptr;
    if (idx == 0) return rails->GetLayerStart() ? rails->GetLayerStart()->GetLayerLevelUpButton() : nullptr;
    if (idx == 99) return rails->GetLayerEnd() ? rails->GetLayerEnd()->GetLayerLevelUpButton() : nullptr;
    RailObject* floor = rails->GetRailObjectOrder(idx - 1);
    return floor ? floor->GetLayerLevelUpButton() : nullptr;
}

RailObject* FirstFloor() {
    RailManager* rails = RailManager::Current();
    return rails ? rails->GetRailObjectOrder(0) : nullptr;
}

// Accepts null so that ShowTutorial can pass a FloorWidget result straight in.
void ShowAutoButton(LayerLevelUpButton* w) {
    if (w && w->btnAuto) w->btnAuto->gameObject()->SetActive(true);
}

template <class T>
T* Open() {
    // Null means there is no pop-up manager or it found no such pop-up. FindFocus then reports no
    // target and the touch code does nothing.
    GamePopup* popups = GamePopup::Instance();
    return popups ? popups->FindPopup<T>() : nullptr;
}

// Passes null through, so a missing button turns into a Focus without a target instead of a crash.
engine::GameObject* ObjOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A shown row of the quest bar.
QuestItem* QuestRow(int order) {
    // The order comes from a table row, so it is range checked before indexing. A row that exists
    // but is hidden also counts as absent, which keeps the window off something the player cannot
    // see.
    QuestManager* quests = QuestManager::Current();
    if (!quests || order < 0 || order >= static_cast<int>(quests->questItems.size())) return nullptr;
    QuestItem* row = quests->questItems[order].get();
    return row && row->gameObject()->activeInHierarchy() ? row : nullptr;
}

LayerInfoCard* FirstInfoCard() {
    auto* info = Open<Popup_LayerInfo>();
    return info && !info->layerInfoCards.empty() ? info->layerInfoCards.front().get() : nullptr;
}

ShopItem_List_Box* ShopBox(int order) {
    auto* shop = Open<Popup_Shop>();
    return shop ? shop->GetShopBoxItem(order) : nullptr;
}

// Where an object sits in a rect's local space. Field figures are seen through the main camera,
// controls through the camera of their own canvas, so one window can cover either.
std::optional<engine::Vec2> LocalPointOf(engine::GameObject* target, engine::RectTransform* area) {
    // Layout is brought up to date before the position is read; a pop-up opened a moment ago could
    // otherwise be measured at a stale place.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vec3 world = target->transform()->position();
    engine::Vec2 screen;
    // The object goes to screen space first and from there into the area's space. Only an object
    // with a RectTransform is looked up for a canvas; one without, or one under no canvas, is
    // projected through the main camera.
    engine::Canvas* canvas = target->rectTransform() ? engine::FindCanvas(target) : nullptr;
    if (canvas) {
        engine::Camera* cam = canvas->eventCamera();
        // A missing camera is acceptable only for an overlay canvas, where null is passed on to
        // the conversion. In any other mode the point cannot be computed, and PlaceFocus then
        // leaves the window hidden.
        if (!cam && canvas->effectiveRenderMode() != engine::RenderMode::ScreenSpaceOverlay) return std::nullopt;
        screen = engine::RectTransformUtility::WorldToScreenPoint(cam, world);
    } else {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return std::nullopt;
        screen = cam->WorldToScreenPoint(world).xy();
    }
    // The way back uses the camera of the area's own canvas, which need not be the one the target
    // was seen through.
    engine::Canvas* own = engine::FindCanvas(area->gameObject());
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen,
                                                                         own ? own->eventCamera() : nullptr, local))
        return std::nullopt;
    return local;
}

// What PlaceFocus needs to cut a window. A null target means the element is absent, and the other
// fields then carry no meaning, so some cases set a size or delay without checking the target
// first. The offset is added in the local space of the mask's parent.
struct Focus {
    engine::GameObject* target = nullptr;
    engine::Vec2 size{1, 1};
    engine::Vec2 offset{0, 0};
    float delay = 0;

    // The margins are totals, not per side: a 200x80 button grown by 70 and 70 gets a 270x150
    // window. A null object leaves the size as it was and the target null.
    void Grown(engine::GameObject* obj, float dx, float dy) {
        target = obj;
        if (obj) {
            const engine::Vec2 s = RectSize(obj);
            size = {s.x + dx, s.y + dy};
        }
    }
    // For targets whose own rect is missing or not the wanted shape; RectSize is not consulted.
    void Fixed(engine::GameObject* obj, engine::Vec2 s) {
        target = obj;
        size = s;
    }
};

// Targets of CUSTOM rows, chosen by tutorial and step number instead of the row's index and value.
// Inserting or removing a table row shifts these numbers, so the steps here, in CustomTouch and in
// SetFocus must be changed together. A pair that is not listed returns an empty Focus.
Focus CustomFocus(int tuto, int step) {
    Focus f;
    constexpr float kPopupDelay = 0.5f;
    switch (tuto) {
        case 4:
            // The count check guards GetChild(4), the fifth child. SetScrollSetting moves the
            // camera to that same child for this tutorial, so both indices belong together.
            if (RailManager* rails = RailManager::Current())
                if (RailLayerEnd* end = rails->GetLayerEnd(); end && end->parent_Guest && end->parent_Guest->childCount() > 4)
                    f.Fixed(end->parent_Guest->GetChild(4), {550, 400});
            break;
        case 5:
            if (step == 4) {
                if (auto* box = Open<Popup_RewardGiftBox>()) f.Grown(ObjOf(box->btnComplete.get()), 70, 70);
            } else if (step == 6 || step == 8) {
                if (auto* card = Open<Popup_NewCard>()) f.Grown(ObjOf(card->btnOK.get()), 70, 70);
            }
            break;
        case 6:
            // No step is tested here, so every CUSTOM row of tutorial 6 frames this button.
            if (auto* next = Open<Popup_NextStage>()) f.Grown(ObjOf(next->btnOpen.get()), 70, 70);
            break;
        case 9:
            if (auto* autoPopup = Open<Popup_LayerAuto>()) f.Grown(ObjOf(autoPopup->btnAuto.get()), 70, 70);
            f.delay = kPopupDelay;
            break;
        case 10:
            if (step == 4) f.Grown(ObjOf(ShopBox(1)), 70, 70);
            break;
        case 11:
            if (step == 4 || step == 7) f.Grown(ObjOf(ShopBox(0)), 70, 70);
            if (step == 4) f.delay = kPopupDelay;
            break;
        case 13: {
            auto* autoPopup = Open<Popup_LayerAuto>();
            auto* upgrade = Open<Popup_CardUpgrade>();
            // Fetched once because two steps use it: step 4 frames the label itself, step 10 the
            // object two levels above it.
            engine::GameObject* total = autoPopup ? ObjOf(autoPopup->lbTotal.get()) : nullptr;
            if (step == 4 && total) {
                f.Fixed(total, {150, 150});
                f.delay = kPopupDelay;
            } else if ((step == 5 || step == 6) && autoPopup) {
                // Steps 5 and 6 frame the same first card, but only a touch at step 6 opens its
                // upgrade pop-up in CustomTouch.
                f.Grown(autoPopup->card_Items[0].obj.get(), 50, 50);
            } else if (step == 7 && upgrade) {
                f.Grown(ObjOf(upgrade->btnUpgrade.get()), 50, 50);
                f.delay = kPopupDelay;
            } else if (step == 9 && upgrade) {
                f.Grown(ObjOf(upgrade->btnClose.get()), 70, 70);
                f.delay = kPopupDelay;
            } else if (step == 10 && total && total->parent()) {
                f.Grown(total->parent()->parent(), 50, 50);
            } else if (step == 11 && autoPopup) {
                f.Grown(ObjOf(autoPopup->btnAuto.get()), 50, 50);
            }
            break;
        }
        case 14:
            if (auto* booster = Open<Popup_AdBooster>()) f.Grown(ObjOf(booster->btnYes.get()), 70, 70);
            break;
        case 15:
            if (step == 7) {
                if (auto* offline = Open<Popup_Offline>()) f.Grown(ObjOf(offline->btnBuy.get()), 50, 50);
                f.offset = {0, 45.5f};
                f.delay = kPopupDelay;
            } else if (step == 8) {
                if (auto* reward = Open<Popup_RewardDim>()) f.Grown(reward->obj_OK.get(), 50, 50);
                f.delay = kPopupDelay;
            }
            break;
        case 16:
            // The price bubble must be on screen, not merely exist. CustomTouch makes the same
            // test before it presses the bubble's button.
            if (step == 4)
                if (LayerSlotOpenPriceInfo* bubble = LayerSlotOpenPriceInfo::Get(); bubble && bubble->IsShown())
                    f.Grown(ObjOf(bubble->button.get()), 70, 70);
            f.delay = kPopupDelay;
            break;
        case 17:
            if (LayerInfoCard* row = FirstInfoCard()) {
                if (step == 5) {
                    f.Fixed(row->gameObject(), {580, 160});
                    f.delay = kPopupDelay;
                } else if (step == 7) {
                    f.Grown(ObjOf(row->btnUpgrade.get()), 50, 50);
                }
            }
            break;
        case 19:
            if (EventButtonIcon* icon = EventButtonIcon::Find()) f.Fixed(icon->objEnter.get(), {190, 190});
            break;
        default:
            break;
    }
    return f;
}

// The window of a step: its target, size, offset and delay; no target when the element is absent.
Focus FindFocus(const TutorialInfo& info, int step) {
    // Each target type reads target_Idx and target_Value in its own way, and the cases below
    // define that reading. Every lookup tolerates a missing manager, pop-up or floor by leaving
    // the target null, which SetFocus then handles.
    Focus f;
    const int idx = info.target_Idx;
    // The fraction is dropped because the value serves as an index or selector here. DELAY rows
    // use the same column as a waiting time and POPUP rows as a page count.
    const int value = static_cast<int>(info.target_Value);
    RailManager* rails = RailManager::Current();
    GameUI* ui = GameUI::Instance();
    switch (info.GetTarget_Type()) {
        case E_TUTORIAL_TARGET::HUDTOP:
            if (idx >= 0 && idx < 3 && ui && ui->hudTopUI && ui->hudTopUI->lbGoods[idx])
                f.Grown(ui->hudTopUI->lbGoods[idx]->gameObject()->parent(), 100, 50);
            break;
        case E_TUTORIAL_TARGET::QUEST_UI:
            if (idx == 0) {
                // The row widget is framed at a fixed size; hidden rows were already turned into
                // null by QuestRow.
                if (QuestItem* row = QuestRow(value)) f.Fixed(row->gameObject(), {304, 200});
            } else if (idx == 1) {
                QuestManager* quests = QuestManager::Current();
                if (quests && quests->btnNextStage && quests->btnNextStage->gameObject()->activeInHierarchy())
                    f.Grown(quests->btnNextStage->gameObject(), 70, 70);
            } else if (idx == 2) {
                if (auto* info = Open<Popup_QuestInfo>()) f.Grown(ObjOf(info->btnClear.get()), 70, 70);
                f.delay = 0.5f;
            } else if (idx == 3) {
                if (auto* clear = Open<Popup_StageClear>()) f.Grown(ObjOf(clear->btn_OK.get()), 70, 70);
                f.delay = 0.5f;
            }
            break;
        case E_TUTORIAL_TARGET::BOTTOM_UI:
            // A value of -1 means the menu button with number idx. Any other value is used only
            // with idx 3 and names a card in the open card pop-up: idx 3 with value 7 frames what
            // FindCardItem(7) returns.
            if (value == -1 && idx >= 0 && idx < BottomUI::kMenuCount) {
                if (ui && ui->bottomUI && ui->bottomUI->btnMenu[idx]) {
                    f.Grown(ui->bottomUI->btnMenu[idx]->gameObject(), 50, 50);
                    f.offset = {0, -80};
                }
            } else if (idx == 3) {
                if (auto* cards = Open<Popup_Card>()) f.Grown(ObjOf(cards->FindCardItem(value)), 50, 50);
            }
            break;
        case E_TUTORIAL_TARGET::LAYER:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart()) {
                f.target = rails->GetLayerStart()->gameObject();
            } else if (idx == 99 && rails->GetLayerEnd()) {
                f.target = rails->GetLayerEnd()->gameObject();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                if (floor->pos_Unit_Center) f.target = floor->pos_Unit_Center->gameObject();
            }
            // One fixed window serves all floors. It is set even when no target was found, since
            // callers look at the target first.
            f.size = {800, 550};
            break;
        case E_TUTORIAL_TARGET::LAYER_SLOT:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart() && rails->GetLayerStart()->figure_Unit) {
                f.target = rails->GetLayerStart()->figure_Unit->gameObject();
            } else if (idx == 99 && rails->GetLayerEnd() && rails->GetLayerEnd()->figure_Unit) {
                f.target = rails->GetLayerEnd()->figure_Unit->gameObject();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                // Stations are numbered from 1 in the rows, so value 2 reads figure_Unit[1]. The
                // range check keeps a bad row from indexing outside the array.
                if (value >= 1 && value <= RailObject::kStationCount && floor->figure_Unit[value - 1])
                    f.target = floor->figure_Unit[value - 1]->gameObject();
            }
            f.size = {200, 350};
            f.offset = {0, 70};
            break;
        case E_TUTORIAL_TARGET::LAYER_UI: {
            LayerLevelUpButton* w = FloorWidget(idx);
            if (!w) break;
            // The value picks the control on the floor's widget: 1 level up, 2 the floor icon, 3
            // the auto button, 4 the slot opening button. The last is asked of an ordinary floor,
            // hence the exclusion of 0 and 99. An unknown value leaves the target null.
            engine::GameObject* target = nullptr;
            if (value == 1 && w->btnLevelUp) target = w->btnLevelUp->gameObject();
            if (value == 2 && w->objlayerIcon) target = w->objlayerIcon.get();
            if (value == 3 && w->btnAuto) target = w->btnAuto->gameObject();
            if (value == 4 && idx > 0 && idx != 99 && rails)
                if (RailObject* floor = rails->GetRailObjectOrder(idx - 1)) target = floor->GetSlotOpenBtn(false);
            f.Grown(target, 70, 70);
            break;
        }
        case E_TUTORIAL_TARGET::LAYER_OPEN_BTN:
            // The button is framed when it is set, otherwise the whole object. An inactive object
            // counts as no target.
            if (RailOpenButton* open = RailOpenButton::Get(); open && open->gameObject()->activeInHierarchy())
                f.Grown(open->btn_RailOpen ? open->btn_RailOpen->gameObject() : open->gameObject(), 70, 70);
            break;
        case E_TUTORIAL_TARGET::INGAME_SIDE:
            if (idx == 0 && ui && ui->bottomUI && ui->bottomUI->btnMaxUp)
                f.Grown(ui->bottomUI->btnMaxUp->gameObject(), 70, 70);
            break;
        case E_TUTORIAL_TARGET::SHOP_ITEM:
            if (info.tutoIdx == 15)
                if (auto* shop = Open<Popup_Shop>())
                    if (ShopItem_List* row = shop->GetShopTimewarpItem(value)) f.Grown(ObjOf(row->spBG.get()), 70, 70);
            break;
        case E_TUTORIAL_TARGET::CUSTOM:
            return CustomFocus(info.tutoIdx, step);
        default:
            break;
    }
    return f;
}

}  // namespace

// Starts a tutorial at the given step, both from outside and when EndTutorial chains to a
// follow-up. A tutorial without rows, or a call before the tables exist, just hides the overlay,
// so no start event is logged for it.
void Popup_Tutorial::ShowTutorial(int tutoIdx, int startStep) {
    listTuto = TableManager::Exists() ? TableManager::Instance()._dataTutorial.GetInfoList(tutoIdx)
                                      : std::vector<TutorialInfo>{};
    if (listTuto.empty()) {
        nowInfo = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    // The assignment to listTuto replaced the rows the old pointer referred to, so nowInfo has to
    // be aimed again. The first row stands in until SetTutorial picks the requested one.
    nowInfo = &listTuto.front();
    switch (tutoIdx) {
        case 1:
            IUiScene::Get().MoveCamera(1.0f, true, nullptr);
            break;
        case 2:
        case 3:
            if (GamePopup* p = GamePopup::Instance()) p->HideAllPopup(nullptr);
            break;
        case 9:
            // Makes the auto button visible on the start floor, the end floor and the ordinary
            // floors up to the first order that returns null, so the steps have something to
            // frame. EndTutorial has the rail manager redraw these buttons afterwards.
            if (RailManager* rails = RailManager::Current()) {
                ShowAutoButton(FloorWidget(0));
                ShowAutoButton(FloorWidget(99));
                for (int i = 0; RailObject* floor = rails->GetRailObjectOrder(i); ++i)
                    ShowAutoButton(floor->GetLayerLevelUpButton());
            }
            break;
        case 14:
            if (GameUI* ui = GameUI::Instance(); ui && ui->bottomUI) ui->bottomUI->SetActiveBottomUI(true);
            break;
        default:
            break;
    }
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_Start + "_" + std::to_string(tutoIdx));
    // Comes last because it can run far: ACTION rows advance within the same call, so several
    // steps, or even the end of the tutorial, may have passed when it returns.
    SetTutorial(startStep);
}

// Takes the overlay back to nothing shown and cancels the focus timer and the DELAY tween, so a
// callback of the step being left cannot open a window over the next one. The info page object is
// only hidden along with its panel; CreateInfoPopup destroys it when it builds the next.
void Popup_Tutorial::InitTutorial() {
    for (auto* obj : {block.get(), dim.get(), mask.get(), focusBG.get(), objInfoPopup.get(), objArrow.get(),
                      nodeText.get()})
        if (obj) obj->SetActive(false);
    focusTimer.Kill();
    engine::Tweens::Kill(kDelayId);
}

// The single way to change step. Numbers below 1 become 1, and a number past the last row ends the
// tutorial: with 5 rows, step 5 reads listTuto[4] and step 6 calls EndTutorial. It is re-entrant,
// since a handler called below may itself call SetTutorial.
void Popup_Tutorial::SetTutorial(int newStep) {
    InitTutorial();
    gameObject()->SetActive(true);
    step = newStep < 1 ? 1 : newStep;
    if (step > static_cast<int>(listTuto.size())) {
        EndTutorial();
        return;
    }
    nowInfo = &listTuto[step - 1];
    // The handlers below can advance the step or end the tutorial before they return, so the
    // pop-up and nowInfo are tested again after the switch.
    engine::Ref<Popup_Tutorial> self(this);
    switch (nowInfo->GetTutorialType_E()) {
        case E_TUTORIAL_TYPE::FOCUS_TOUCH:
            SetFocus(true);
            break;
        case E_TUTORIAL_TYPE::FOCUS:
            SetFocus(false);
            break;
        case E_TUTORIAL_TYPE::FOCUS_TEXT:
            if (dim) dim->SetActive(true);
            SetText();
            if (dim) dim->SetActive(false);
            SetFocus(false);
            break;
        case E_TUTORIAL_TYPE::POPUP:
            if (dim) dim->SetActive(true);
            if (objInfoPopup) objInfoPopup->SetActive(true);
            CreateInfoPopup(1);
            break;
        case E_TUTORIAL_TYPE::TEXT:
            if (dim) dim->SetActive(true);
            SetText();
            break;
        case E_TUTORIAL_TYPE::ACTION:
            SetActionSetting();
            break;
        case E_TUTORIAL_TYPE::DELAY: {
            if (block) block->SetActive(true);
            // The callback advances only if this step is still current. Without the captured
            // number, a late timer could skip a step the player has only just reached. A zero or
            // negative value waits for a timer of length 0.
            const int at = step;
            engine::Tween::Timer(nowInfo->target_Value > 0 ? nowInfo->target_Value : 0.f)
                .SetId(kDelayId)
                .OnComplete([self, at] {
                    if (self && self->step == at) self->SetTutorial(at + 1);
                });
            break;
        }
        case E_TUTORIAL_TYPE::SCROLL:
            SetScrollSetting();
            break;
        default:
            break;
    }
    // If a handler already moved on, step and nowInfo describe the newest step here, not the one
    // this call was made for. A tutorial that ended without a successor has left nowInfo null.
    if (!self || !nowInfo) return;
    // Tutorial 8 is reported to the manager from step 5 on, while its remaining rows still play.
    // This is the manager's EndTutorial, not the method of this class, so the overlay stays open.
    if (step > 4 && nowInfo->tutoIdx == 8) TutorialManager::Instance().EndTutorial(8, step);
    // Takes down the level-up arrow that SetActionSetting put up for tutorial 18, once step 3 or
    // later is reached.
    if (step > 2 && nowInfo->tutoIdx == 18)
        if (RailObject* first = FirstFloor())
            if (auto* w = first->GetLayerLevelUpButton()) w->ShowArrow_LevelUp(false);
}

// Types the row's text into the bubble. fullText keeps the whole string so that a tap during the
// typing can show the rest at once.
void Popup_Tutorial::SetText() {
    if (!nodeText) return;
    nodeText->SetActive(true);
    nodeText->transform()->SetLocalPosition({0, IUiScene::Get().GetStage() <= 1 ? 80.f : 0.f, 0});
    fullText = nowInfo->GetText();
    engine::Text* label = lbText.get();
    if (!label) return;
    label->text = "";
    // Set before the tween is created, so that a completion, however early, is what clears it.
    // While it is true, OnClick_Tutorial treats a tap as a request to finish the text.
    isTextAni = true;
    // The label and the pop-up are held by separate references because the tween can outlive
    // either; each callback tests its own before use.
    engine::Ref<Popup_Tutorial> self(this);
    engine::Ref<engine::Text> ref(label);
    // The duration grows with the number of characters, so long and short texts type at the same
    // pace: 3 times kCharsPerSecond characters take 3 seconds.
    textTween = engine::Tween::Typing(
                    label, [ref](const std::string& s) { if (ref) ref->text = s; }, fullText,
                    static_cast<float>(CodePoints(fullText)) / kCharsPerSecond)
                    .OnComplete([self] {
                        if (self) self->isTextAni = false;
                    });
}

void Popup_Tutorial::EndTutorial() {
    // Read first, because nowInfo is cleared below while the log entry and the chain still need
    // the number.
    const int tuto = TutorialIdx();
    // The step already points past the last row when SetTutorial gets here: after 5 rows it is 6,
    // and 5 is reported.
    TutorialManager::Instance().EndTutorial(tuto, step - 1);
    gameObject()->SetActive(false);
    nowInfo = nullptr;
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_End + "_" + std::to_string(tuto));
    RailManager* rails = RailManager::Current();
    // The opening tutorials run in the order 1, 2, 3, 4, 18, 5. The first two links are
    // conditional: 2 needs the first floor's slot to be ready, 3 needs the end floor's alarm to be
    // showing; otherwise the chain stops there. This runs after nowInfo is cleared, because
    // ShowTutorial sets it again.
    switch (tuto) {
        case 1:
            if (RailObject* first = FirstFloor(); first && first->IsRailSlotReady()) ShowTutorial(2, 1);
            break;
        case 2:
            if (rails && rails->GetLayerEnd() && rails->GetLayerEnd()->objAlarm &&
                rails->GetLayerEnd()->objAlarm->IsShown())
                ShowTutorial(3, 1);
            break;
        case 3:
            ShowTutorial(4, 1);
            break;
        case 4:
            ShowTutorial(18, 1);
            break;
        case 18:
            ShowTutorial(5, 1);
            break;
        case 9:
            if (rails) rails->RedrawAllAutoButton();
            break;
        default:
            break;
    }
}

// Handles taps on the window and on the text bubble. The first tap during typing only completes
// the text; it takes another one to move on.
void Popup_Tutorial::OnClick_Tutorial() {
    if (!nowInfo) return;
    if (isTextAni) {
        // The flag is cleared by hand along with the kill, so nothing depends on a killed tween
        // still reporting completion.
        textTween.Kill();
        if (lbText) lbText->text = fullText;
        isTextAni = false;
        return;
    }
    switch (nowInfo->GetTutorialType_E()) {
        case E_TUTORIAL_TYPE::FOCUS_TOUCH: {
            // The real game handler runs inside SetTouchSettings and may change the tutorial step
            // itself. Advancing only when the step is unchanged avoids skipping one.
            const int at = step;
            engine::Ref<Popup_Tutorial> self(this);
            SetTouchSettings();
            if (self && step == at) SetTutorial(at + 1);
            break;
        }
        case E_TUTORIAL_TYPE::POPUP:
        // These two ignore taps here: info pages advance through their own button, a delay through
        // its timer.
        case E_TUTORIAL_TYPE::DELAY:
            break;
        default:
            SetTutorial(step + 1);
            break;
    }
}

// Taps on the dimmed area outside the window. They count only for plain focus steps; a FOCUS_TOUCH
// step needs the window itself to be hit, and a TEXT step the bubble.
void Popup_Tutorial::OnClick_FocusBG() {
    if (!nowInfo) return;
    const auto type = nowInfo->GetTutorialType_E();
    if (type == E_TUTORIAL_TYPE::FOCUS || type == E_TUTORIAL_TYPE::FOCUS_TEXT) OnClick_Tutorial();
}

// Shows one page, counted from 1, in place of the previous one. The row's value is the page count,
// and it decides the template name: tutorial 7 uses "tutorial_7" for a single page, but
// "tutorial_7_2" for the second of several.
void Popup_Tutorial::CreateInfoPopup(int page) {
    if (infoPopup) engine::GameObject::Destroy(infoPopup.get());
    infoPopup = nullptr;
    popupPage = page;
    const int pages = static_cast<int>(nowInfo->target_Value);
    std::string name = "tutorial_" + std::to_string(nowInfo->tutoIdx);
    if (pages >= 2) name += "_" + std::to_string(page);
    const std::string path = "Popup_Item/Tutorial/" + name;
    // Without a template the panel stays empty, yet its button still works, so the step can be
    // left.
    if (!engine::Templates::Has(path)) return;
    infoPopup = engine::Templates::Instantiate(path, parent_InfoPopup.get());
    if (!infoPopup) return;
    // The caption is expected on the button's first child. Its text differs between the last page
    // and the pages before it.
    if (btnPopup && btnPopup->gameObject()->childCount() > 0)
        if (auto* t = btnPopup->gameObject()->GetChild(0)->GetComponent<engine::Text>())
            t->text = LocalizationManager::Instance().GetLocal(page < pages ? "str_popup_tutorial_btn2"
                                                                            : "str_popup_tutorial_btn1");
}

void Popup_Tutorial::OnClick_InfoPopup() {
    if (!nowInfo) return;
    // With 3 pages, the button turns pages 1 and 2 and leaves the step on page 3.
    if (popupPage < static_cast<int>(nowInfo->target_Value))
        CreateInfoPopup(popupPage + 1);
    else
        SetTutorial(step + 1);
}

// Runs the game-side effect of an ACTION row. Usually the next step follows within the same call;
// the early returns below are the steps that wait.
void Popup_Tutorial::SetActionSetting() {
    const int tuto = nowInfo->tutoIdx;
    // These tutorials stay on the step, and nothing in this method moves them on. InitTutorial has
    // already hidden the overlay pieces, so the game can be played meanwhile.
    if (tuto == 11 || tuto == 13 || tuto == 15 || tuto == 16 || tuto == 17) return;
    if (tuto == 18) {
        RailObject* first = FirstFloor();
        LayerLevelUpButton* w = first ? first->GetLayerLevelUpButton() : nullptr;
        // With a floor widget the arrow goes up and the step waits. Without one there is nothing
        // to point at, so the step is passed over.
        if (w) {
            w->ShowArrow_LevelUp(true);
            return;
        }
        SetTutorial(step + 1);
        return;
    }
    if (tuto == 1) {
        RailManager* rails = RailManager::Current();
        const std::string& key = nowInfo->GetActionKey();
        RailItem* firstItem = nullptr;
        if (rails) {
            auto items = rails->GetRailItemList();
            if (!items.empty()) firstItem = items.front();
        }
        if (key == "action_complete") {
            if (rails && rails->GetLayerStart()) rails->GetLayerStart()->ResetCoolTime(10);
        } else if (key == "action_stop") {
            // The stop action halts two things, the first rail item and the start floor's timer.
            // The restart action releases the same pair, so a row with one needs a later row with
            // the other. A key that matches none of the three simply advances.
            if (firstItem) firstItem->WaitRailMove(true);
            engine::Tweens::Pause(RailLayerStart::kTimerId);
        } else if (key == "action_restart") {
            if (firstItem) firstItem->WaitRailMove(false);
            engine::Tweens::Play(RailLayerStart::kTimerId);
        }
    }
    SetTutorial(step + 1);
}

void Popup_Tutorial::SetScrollSetting() {
    // Absorbs taps while the view is moving. The next SetTutorial hides it again through
    // InitTutorial.
    if (block) block->SetActive(true);
    engine::Ref<Popup_Tutorial> self(this);
    const int at = step;
    // Handed to the camera as its completion callback, or called directly at the bottom when there
    // is nothing to wait for. The step check makes a late or repeated call harmless.
    auto next = [self, at] {
        if (self && self->step == at) self->SetTutorial(at + 1);
    };
    const auto kind = nowInfo->GetTarget_Type();
    if (kind == E_TUTORIAL_TARGET::LAYER) {
        if (GameScene* scene = GameScene::Instance()) {
            // Returns at once, since the camera calls next on arrival; falling through would
            // advance a second time ahead of the movement.
            scene->MoveCamera_TargetLayer(nowInfo->target_Idx, true, next);
            return;
        }
    } else if (kind == E_TUTORIAL_TARGET::CUSTOM && nowInfo->tutoIdx == 4) {
        RailManager* rails = RailManager::Current();
        RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
        engine::GameObject* guests = end ? end->parent_Guest.get() : nullptr;
        if (guests && guests->childCount() > 4)
            if (GameScene* scene = GameScene::Instance()) {
                scene->MoveCamera(guests->GetChild(4)->transform()->position().y, true, next);
                return;
            }
    } else if (kind == E_TUTORIAL_TARGET::CUSTOM &&
               (nowInfo->tutoIdx == 10 || nowInfo->tutoIdx == 11 || nowInfo->tutoIdx == 15)) {
        // The shop's own focus call takes no callback, so this branch falls through and the step
        // advances right away.
        if (auto* shop = Open<Popup_Shop>())
            shop->SetFocus(nowInfo->tutoIdx == 15 ? E_SHOP_TYPE::TIMEWARP : E_SHOP_TYPE::BOX);
    }
    // Reached for the shop and also when the scene, floor or guest is missing, so a scroll that
    // cannot happen does not leave the blocker up.
    next();
}

// Looks up the row's target and opens a window over it. The arrow flag is true for steps that need
// a touch on the target, and it also decides whether a missing target is looked for again.
void Popup_Tutorial::SetFocus(bool arrow) {
    if (nowInfo->target_Type == -1) return;
    const int tuto = TutorialIdx();
    const Focus f = FindFocus(*nowInfo, step);
    if (!f.target) {
        // The upgrade pop-up closes itself after a successful upgrade, so its close button may
        // be gone: the step is over rather than waiting for a tap that cannot come.
        if (nowInfo->GetTarget_Type() == E_TUTORIAL_TARGET::CUSTOM && tuto == 13 && step == 9) {
            engine::Ref<Popup_Tutorial> self(this);
            const int at = step;
            // A timer of length 0 instead of a direct call, kept in focusTimer so that
            // InitTutorial can cancel it like any other pending focus.
            focusTimer = engine::Tween::Timer(0.f).OnComplete([self, at] {
                if (self && self->step == at) self->SetTutorial(at + 1);
            });
        } else if (arrow) {
            // A touch step whose target never came (no new card to reveal, say) would wait behind
            // the overlay for ever: once a queued pop-up has had time to show, it is skipped.
            engine::Ref<Popup_Tutorial> self(this);
            const int at = step;
            focusTimer = engine::Tween::Timer(kAbsentTargetWait).OnComplete([self, at] {
                if (!self || self->step != at || !self->nowInfo) return;
                // The lookup is repeated from scratch, because the pop-up that holds the target
                // may have been created since the first try. If found, the window opens without
                // restarting the step.
                const Focus late = FindFocus(*self->nowInfo, at);
                if (late.target)
                    self->PlaceFocus(late.target, late.size, late.offset, late.delay, true);
                else
                    self->SetTutorial(at + 1);
            });
        }
        return;
    }
    if (nowInfo->GetTarget_Type() == E_TUTORIAL_TARGET::CUSTOM && tuto == 16 && step == 4) {
        // The first slot purchase must go through whatever the player spent meanwhile.
        if (LayerSlotOpenPriceInfo* bubble = LayerSlotOpenPriceInfo::Get(); bubble && UserData::Exists()) {
            UserStageData& stage = UserData::Instance().StageData();
            // Only ever raises the balance: with 30 gold and a price of 100 it becomes 100, while
            // 150 stays 150.
            if (stage.GetGold() < bubble->GetPrice()) stage.SetGold(bubble->GetPrice());
        }
        // Recorded as soon as the target is found, with step 3, before the purchase is made.
        // CustomTouch returns false for this tutorial so that the touch does not record it again.
        TutorialManager::Instance().EndTutorial(16, step - 1);
    }
    PlaceFocus(f.target, f.size, f.offset, f.delay, arrow);
}

// Opens the window after the delay, giving a pop-up time to settle before it is measured. The
// blocker takes the taps until then.
void Popup_Tutorial::PlaceFocus(engine::GameObject* target, engine::Vec2 size, engine::Vec2 offset, float delay,
                                bool arrow) {
    if (block) block->SetActive(true);
    engine::Ref<Popup_Tutorial> self(this);
    // The target can be destroyed during the delay, so it is held by reference and tested again
    // when the timer fires.
    engine::Ref<engine::GameObject> ref(target);
    focusTimer = engine::Tween::Timer(delay).OnComplete([self, ref, size, offset, arrow] {
        if (!self) return;
        // Lifted before the checks below, so that an early return does not leave the screen
        // blocked.
        if (self->block) self->block->SetActive(false);
        engine::GameObject* m = self->mask.get();
        if (!m || !ref || ref->IsDestroying()) return;
        // The mask's local position is relative to its parent, so the target is converted into
        // that parent's space and not into the mask's own.
        auto* area = m->parent() ? m->parent()->rectTransform() : nullptr;
        const auto local = area ? LocalPointOf(ref.get(), area) : std::nullopt;
        if (!local) return;
        m->transform()->SetLocalPosition({local->x + offset.x, local->y + offset.y, 0});
        if (auto* rt = m->rectTransform()) rt->SetSizeDelta(size);
        if (self->focusBG) self->focusBG->SetActive(true);
        m->SetActive(true);
        if (arrow && self->objArrow) {
            // Half the window's height above its position: a window at y 100 with a height of 160
            // puts the arrow at y 180.
            self->objArrow->transform()->SetLocalPosition(m->transform()->localPosition() +
                                                          engine::Vec3{0, size.y / 2, 0});
            self->objArrow->SetActive(true);
        }
    });
}

// Performs the tap the player made on the window, which covers the real control, by calling that
// control's handler. The index and value of the row are read as in FindFocus, so a new target type
// needs a case in both.
void Popup_Tutorial::SetTouchSettings() {
    const int tuto = TutorialIdx();
    // Kept in a local because the handlers called below may change the current step.
    const int at = step;
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_Touch + "_" + std::to_string(tuto) + "_" + std::to_string(at));
    const int idx = nowInfo->target_Idx;
    const int value = static_cast<int>(nowInfo->target_Value);
    RailManager* rails = RailManager::Current();
    GameUI* ui = GameUI::Instance();
    bool record = false;
    switch (nowInfo->GetTarget_Type()) {
        case E_TUTORIAL_TARGET::HUDTOP: {
            // The order has to match the counters in lbGoods that FindFocus frames by the same
            // index: 0 gems, 1 gold, 2 card upgrade.
            const E_GOODS kinds[3] = {E_GOODS::GEM, E_GOODS::GOLD, E_GOODS::CARD_UPGRADE};
            if (idx >= 0 && idx < 3 && ui && ui->hudTopUI) ui->hudTopUI->OnClick_Goods(kinds[idx]);
            break;
        }
        case E_TUTORIAL_TARGET::QUEST_UI:
            if (idx == 0) {
                if (QuestItem* row = QuestRow(value)) row->OnClick_Quest();
            } else if (idx == 1) {
                if (QuestManager* quests = QuestManager::Current()) quests->OnClick_NextStage();
            } else if (idx == 2) {
                if (auto* info = Open<Popup_QuestInfo>()) info->OnClick_QuestClear(false);
            } else if (idx == 3) {
                if (auto* clear = Open<Popup_StageClear>()) clear->OnClick_Clear();
            }
            break;
        case E_TUTORIAL_TARGET::BOTTOM_UI:
            if (value == -1 && idx >= 0 && idx < BottomUI::kMenuCount) {
                if (ui && ui->bottomUI) ui->bottomUI->OnClick_Menu(idx);
            } else if (idx == 3) {
                if (auto* cards = Open<Popup_Card>())
                    if (Card_Item* cell = cards->FindCardItem(value)) cell->OnClick_Card();
            }
            break;
        case E_TUTORIAL_TARGET::LAYER_SLOT:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart()) {
                rails->GetLayerStart()->SetRailItem();
            } else if (idx == 99 && rails->GetLayerEnd()) {
                rails->GetLayerEnd()->SetRewardGold();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                // Slots count from 1 in the rows and from 0 here, so value 2 completes slot 1.
                if (value >= 1) floor->SetCompleteSlot(value - 1);
            }
            break;
        case E_TUTORIAL_TARGET::LAYER_UI: {
            LayerLevelUpButton* w = FloorWidget(idx);
            if (!w) break;
            if (value == 1) w->OnClick_LevelUp(true);
            if (value == 2) w->OnClick_LayerInfo();
            if (value == 3) w->OnClick_Automate();
            if (value == 4 && idx > 0 && idx != 99 && rails)
                if (RailObject* floor = rails->GetRailObjectOrder(idx - 1)) floor->onClick_SlotOpen();
            break;
        }
        case E_TUTORIAL_TARGET::LAYER_OPEN_BTN:
            if (RailOpenButton* open = RailOpenButton::Get()) open->OnClick_RailOpenButton();
            break;
        case E_TUTORIAL_TARGET::INGAME_SIDE:
            if (idx == 0 && ui && ui->bottomUI) ui->bottomUI->OnClick_MaxUp();
            break;
        case E_TUTORIAL_TARGET::SHOP_ITEM:
            if (tuto == 15)
                if (auto* shop = Open<Popup_Shop>())
                    if (ShopItem_List* row = shop->GetShopTimewarpItem(value)) row->OnClick_Buy();
            break;
        case E_TUTORIAL_TARGET::CUSTOM:
            record = CustomTouch(tuto, at);
            break;
        default:
            break;
    }
    // Reports the step before the one touched, so a touch at step 7 records 6. Only the manager is
    // told; the remaining rows continue.
    if (record) TutorialManager::Instance().EndTutorial(tuto, at - 1);
}

// The touch side of CustomFocus, with the same tutorial and step numbers. The result says whether
// the caller should report the tutorial to the manager now: true for 9 and 11, and for 15 and 17
// at step 7. Those cases return true even if the pop-up was not found.
bool Popup_Tutorial::CustomTouch(int tuto, int at) {
    switch (tuto) {
        case 5:
            if (at == 4) {
                if (auto* box = Open<Popup_RewardGiftBox>()) box->OnComplete();
            } else if (at == 6 || at == 8) {
                if (auto* card = Open<Popup_NewCard>()) card->OnClick_NewCard();
            }
            return false;
        case 6:
            if (auto* next = Open<Popup_NextStage>()) next->OnClick_Next();
            return false;
        case 9:
            if (auto* autoPopup = Open<Popup_LayerAuto>()) autoPopup->OnClick_Auto();
            return true;
        case 10:
            if (at == 4)
                if (auto* shop = Open<Popup_Shop>())
                    if (ShopItem_List_Box* row = shop->GetShopBoxItem(1)) row->OnClick_Buy();
            return false;
        case 11:
            if (auto* shop = Open<Popup_Shop>())
                if (ShopItem_List_Box* row = shop->GetShopBoxItem(0)) row->OnClick_Buy();
            return true;
        case 13: {
            auto* autoPopup = Open<Popup_LayerAuto>();
            // A negative card index would name no card, so the upgrade pop-up is opened only for
            // zero and above.
            if (at == 6 && autoPopup && autoPopup->card_Items[0].cardIdx >= 0) {
                if (GamePopup* popups = GamePopup::Instance())
                    popups->ShowPopup_CardUpGrade(autoPopup->card_Items[0].cardIdx, "auto");
            } else if (at == 7) {
                if (auto* upgrade = Open<Popup_CardUpgrade>()) upgrade->OnClick_Upgrade();
            } else if (at == 9) {
                if (auto* upgrade = Open<Popup_CardUpgrade>()) upgrade->hidePopup();
            } else if (at == 11 && autoPopup) {
                autoPopup->OnClick_Auto();
            }
            return false;
        }
        case 14:
            if (auto* booster = Open<Popup_AdBooster>()) booster->OnClick_AdBooster(true);
            return false;
        case 15:
            if (at == 7) {
                if (auto* offline = Open<Popup_Offline>()) offline->Tutorial_Buy();
                return true;
            }
            if (at == 8)
                if (auto* reward = Open<Popup_RewardDim>()) reward->hidePopup();
            return false;
        case 16:
            if (at == 4)
                if (LayerSlotOpenPriceInfo* bubble = LayerSlotOpenPriceInfo::Get(); bubble && bubble->IsShown())
                    bubble->OnClick_SlotOpen();
            return false;
        case 17:
            if (at == 7) {
                if (LayerInfoCard* row = FirstInfoCard()) row->OnClick_Buy();
                return true;
            }
            return false;
        case 19:
            // The event pop-up needs a running event; when the table reports none, the touch does
            // nothing and the step still advances.
            if (TableManager::Exists())
                if (const EventPeriodInfo* running = TableManager::Instance()._dataEventPeriod.GetNowEventInfo(false))
                    if (GamePopup* popups = GamePopup::Instance())
                        popups->ShowPopup_Event(E_EVENT_TYPE::ENTER, running, true);
            return false;
        default:
            return false;
    }
}

void Popup_Tutorial::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        // Builds the overlay in sibling order, dim and background first, then the window, the
        // arrow, the info panel and the bubble.
        auto* root = UiFactory::Stretch(kName, parent);
        auto* dimBtn = UiFactory::Button("Tuto_Dim", root, {0, 0}, UiFactory::kDesignSize, UiFactory::kDimColor);
        auto* bgBtn =
            UiFactory::Button("Tuto_FocusBG", root, {0, 0}, UiFactory::kDesignSize, engine::Color{0, 0, 0, 0.5f});
        auto* maskBtn = UiFactory::Button("Tuto_Mask", root, {0, 0}, {100, 100}, engine::Color{1, 1, 1, 0.1f});
        auto* arrow = UiFactory::Icon("Tuto_Arrow", root, {0, 0}, {60, 80}, "tutorial_arrow");
        auto* info = UiFactory::Panel("InfoPopup", root, {0, 0}, {560, 760}, UiFactory::kWindowColor)->gameObject();
        auto* pages = UiFactory::Rect("Parent_InfoPopup", info, {0, 60}, {520, 600});
        auto* pageBtn = UiFactory::TextButton("Tuto_BtnPopup", info, {0, -320}, {240, 80}, UiFactory::kGreenColor, 28);
        auto* bubble = UiFactory::Button("Tuto_Text", root, {0, 0}, {560, 220}, UiFactory::kWindowColor);
        UiFactory::Icon("Character", bubble->gameObject(), {-220, 140}, {120, 120}, "tutorial_character");
        auto* label = UiFactory::Label("Label_Text", bubble->gameObject(), {0, 0}, {520, 190}, 26,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        // Added last so that it lies over its siblings. It is fully transparent and gets no
        // listener, so a tap on it is absorbed without effect.
        auto* blocker =
            UiFactory::Button("Tuto_Block", root, {0, 0}, UiFactory::kDesignSize, engine::Color{0, 0, 0, 0});
        auto* popup = root->AddComponent<Popup_Tutorial>();
        popup->dim = dimBtn->gameObject();
        popup->focusBG = bgBtn->gameObject();
        popup->mask = maskBtn->gameObject();
        popup->objArrow = arrow->gameObject();
        popup->objInfoPopup = info;
        popup->parent_InfoPopup = pages;
        popup->btnPopup = pageBtn;
        popup->nodeText = bubble->gameObject();
        popup->lbText = label;
        popup->block = blocker->gameObject();
        // The listeners belong to the buttons, so each one tests this reference before it calls
        // the pop-up.
        engine::Ref<Popup_Tutorial> ref(popup);
        maskBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_Tutorial(); });
        bubble->onClick.AddListener([ref] { if (ref) ref->OnClick_Tutorial(); });
        // The dim and the focus background share the handler that filters by step type, while the
        // window and bubble above go directly to OnClick_Tutorial.
        dimBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_FocusBG(); });
        bgBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_FocusBG(); });
        pageBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_InfoPopup(); });
        return root;
    });
}

}  // namespace game

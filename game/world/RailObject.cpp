/*
 * Runs one segment of the line, which SetRail, SetStartRail or SetEndRail turns into a side floor,
 * the start rail or the end rail. On a side floor StartSlotAni sets a worker going with a timer
 * tween, the end of the tween calls SetReadySlot, and SetCompleteSlot hands the gold to the finish
 * callback, at once if the floor is automated. Level, open slots and automation are kept in the
 * user's stage record under layerOrder, which must therefore be set before any of them is read.
 * Callbacks hold engine::Ref handles and test them, because a rebuild can destroy the floor while
 * they are pending. The templates at the end build the objects these methods expect.
 */
#include "game/world/RailObject.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayer.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

UserStageData& Record() { return UserData::Instance().StageData(); }

// 0 is the main game, and also the answer while there is no scene.
int GameType() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameType : 0;
}

GameField* Field() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameField.get() : nullptr;
}

void PlaySfx(const std::string& key) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound(key, 0.3f);
}

// Uses track 1, the same track that SlotOpenAniRoutine watches.
void PlayLoop(engine::SkeletonAnimation* figure, const std::string& animation, bool loop = true) {
    GameUtil::StartSkeletalAnimation(figure, 1, animation, loop);
}

}  // namespace

// Floor 3, slot 1 gives "3_SlotTimer_1". The id has to differ for every slot of the line, because
// StartSlotTimer kills by id.
std::string RailObject::SlotTimerId(int slotOrder) const {
    return std::to_string(layerOrder) + "_SlotTimer_" + std::to_string(slotOrder);
}

int RailObject::GetLevel() const { return Record().GetLayerLevel(layerOrder, false); }

// Despite the name this is the length of one round of work in seconds. Without a level row it is
// 0.
float RailObject::GetSlotSpeed() const { return layerLevelInfo ? layerLevelInfo->GetSpeed() : 0.f; }

// The row is cleared first, so a failed lookup leaves null and not the row of the previous level;
// GetSlotSpeed and GetLayerGold then give 0. An event stage searches by layerBalanceType, which
// has to be set beforehand.
void RailObject::ReadLevelRow(int level) {
    layerLevelInfo = nullptr;
    if (GameType() != 0) {
        RailManager* m = RailManager::Current();
        if (const Table_LayerValue* table = m ? m->GetTable_Balance_Layer(layerBalanceType) : nullptr)
            layerLevelInfo = table->GetInfo(level);
    } else if (TableManager::Exists()) {
        layerLevelInfo = TableManager::Instance()._dataLayerValue.GetInfo(level);
    }
}

void RailObject::SetRailSkin() {
    const int gameType = GameType();
    // The main game formats the text "base" into the number pattern, which leaves it as it is.
    railSkin = gameType != 0 ? "rail_season_" + GameUtil::Format00(gameType) : "rail_season_base";
    if (auto* rail = figure_rail.get()) rail->skeleton()->SetSkin(railSkin);
}

void RailObject::InitFigureRail(const std::string& railName) {
    if (auto* rail = figure_rail.get()) {
        rail->Initialize(true);
        rail->state()->ClearTracks();
        PlayLoop(rail, railName);
    }
    for (int i = 0; i < kStationCount; ++i) {
        auto* unit = figure_Unit[i].get();
        if (!unit) continue;
        unit->Initialize(true);
        unit->gameObject()->SetActive(false);
        engine::Vec3 p = unit->transform()->localPosition();
        // Remembers the unmirrored place of each worker. SetRailFlip derives the mirrored places
        // from it, so this has to run before the first flip.
        unitPos[i] = {p.x, p.y};
    }
}

// ---- building ----

void RailObject::SetRail(int order, int idx, const std::string& railName, bool flip) {
    InGameUI* ui = InGameUI::Instance();
    for (int i = 0; i < kStationCount; ++i) {
        engine::GameObject* widget =
            ui ? ui->CreateUIObject(pfSlotProgress, InGameUI::E_INGAME_UI_PARENT::SLOT_PROGRESS, {0, 0, 0},
                                    false)
               : nullptr;
        slotProgress_[i] = widget;
        if (!widget) continue;
        // The fill and the label are found by child name, so these names must match the ones in
        // the slot progress template.
        if (auto* fill = widget->Find("Sprite_Progress"))
            spSlotProgress[i] = fill->GetComponent<engine::Image>();
        objSlotAuto[i] = widget->Find("Label_Price");
        widget->SetActive(false);
    }
    if (ui && !pfLayerLevelUpBtn.empty())
        if (engine::GameObject* btn = ui->CreateUIObject(
                pfLayerLevelUpBtn, InGameUI::E_INGAME_UI_PARENT::LAYER_LEVELUP, {0, 0, 0}, false))
            ui_btnLevelUp = btn->GetComponent<LayerLevelUpButton>();

    layerOrder = order;
    const int gameType = GameType();
    const int level = Record().GetLayerLevel(order, false);
    if (gameType != 0 && TableManager::Exists()) {
        if (const LayerValueAddInfo* add =
                TableManager::Instance()._dataLayerValueAdd.GetInfo(gameType, order))
            layerBalanceType = add->balanceType;
    }
    ReadLevelRow(level);
    layerObjInfo = TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(idx) : nullptr;
    layerType = E_LAYER_TYPE::SIDE;
    InitFigureRail(railName);
    // Lower rails draw over higher ones. The order is added to the current value, so calling this
    // twice on one object would count it twice.
    if (auto* rail = figure_rail.get())
        if (auto* body = FieldFactory::Body(rail)) body->sortingOrder += order;
    SetRailSkin();
    if (layerObjInfo) figure_ani_Work = layerObjInfo->ani_Slot;
    for (int i = 0; i < kStationCount; ++i) {
        isSlotReady[i] = false;
        if (auto* alarm = slotAlarms[i].get()) alarm->HideAlarm();
        if (auto* s = slot[i].get()) s->SetActive(false);
        if (auto* unit = figure_Unit[i].get()) {
            if (auto* col = unit->GetComponent<engine::BoxCollider2D>()) col->SetEnabled(true);
            if (layerObjInfo) FieldFactory::SetSkin(unit, layerObjInfo->ani_Slot_Skin);
        }
    }
    // Later changes to this count go through SetOpenSlot and FinishSlotOpen, which keep it in step
    // with the record.
    slotOpenCnt = Record().GetLayerSlotOpenCount(order, false);

    if (auto parent = parent_LayerPos.get()) {
        if (auto tmpl = GameResources::GetLayerObject(idx))
            if (engine::GameObject* art = tmpl->Instantiate(parent))
                railLayer = art->GetComponent<RailLayer>();
        // The floor is not open yet at this point: its placeholder stands in for the room.
        layerEmpty = engine::Templates::Has(RailLayer::kTemplateEmpty)
                         ? engine::Templates::Instantiate(RailLayer::kTemplateEmpty, parent)
                         : nullptr;
        if (auto* art = railLayer.get()) art->gameObject()->SetActive(false);
    }

    // With 2 floors open, orders 1 and 2 are open and 3 is closed. The false marks this as
    // restoring a saved state, so no slot is given, the level is kept and no quest is counted.
    SetOpenRail(Record().layerOpenCount >= order, false);
    // Has to come before the slot redraw and PlaceLevelUpButton, since both take positions or
    // signs from the flipped floor.
    SetRailFlip(flip);
    RedrawSlot();
    RedrawRailSlot();
    engine::Ref<RailObject> self(this);
    if (auto* btn = ui_btnLevelUp.get()) {
        // The button may report a level after the floor is gone, so the callback goes through a
        // ref.
        btn->SetLayerData(this, [self](int lv) {
            if (self) self->SetLevel(lv);
        });
    }
    PlaceLevelUpButton();
    RefreshLayerCardBonusValue();
    RedrawCardNpc();
}

// Places the control over the floor's centre and turns its parts towards the floor's side. The
// parts are mirrored from their current local positions, so this is meant to run once for each new
// button.
void RailObject::PlaceLevelUpButton() {
    auto* btn = ui_btnLevelUp.get();
    if (!btn || !pos_Unit_Center) return;
    auto* t = btn->transform();
    t->SetPosition(pos_Unit_Center->position());
    engine::Vec3 p = t->localPosition();
    // The anchor gives a world point; the 235 is added afterwards in the button's local units.
    t->SetLocalPosition({p.x, p.y + 235, 0});
    const float s = isFlip ? 1.f : -1.f;
    if (auto* a = btn->btnAuto.get()) {
        engine::Vec3 q = a->transform()->localPosition();
        a->transform()->SetLocalPosition({s * q.x, q.y, q.z});
    }
    if (auto* tail = btn->spAutoTail.get()) {
        if (isFlip) {
            tail->transform()->SetLocalPosition({24.5f, 8, 0});
            tail->transform()->SetLocalScale({1, 1, 1});
        } else {
            tail->transform()->SetLocalPosition({-25, 8, 0});
            tail->transform()->SetLocalScale({1, -1, 1});
        }
    }
    if (auto* up = btn->btnLevelUp.get()) {
        engine::Vec3 q = up->transform()->localPosition();
        // The shift comes before the mirroring: a part at x 60 goes to 40 on a flipped floor and
        // to -40 on the other.
        up->transform()->SetLocalPosition({s * (q.x - 20), q.y, q.z});
    }
    if (auto* bg = btn->spBG.get()) {
        engine::Vec3 q = bg->transform()->localPosition();
        bg->transform()->SetLocalPosition({s * q.x, q.y, q.z});
    }
}

// Sets up the rail at the head of the line. It reads no level row and makes no widgets, so
// layerLevelInfo stays null here. Table row 1000 is the idx that cards of the start floor refer
// to.
void RailObject::SetStartRail(int order, const std::string& railName, bool flip) {
    InitFigureRail(railName);
    SetRailFlip(flip);
    layerType = E_LAYER_TYPE::START;
    layerOrder = order;
    layerObjInfo = TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(1000) : nullptr;
    if (auto* rail = figure_rail.get())
        if (auto* body = FieldFactory::Body(rail)) body->sortingOrder += order;
    SetRailSkin();
}

// Does not go through InitFigureRail, as the end template has no workers to place. The flip given
// here is provisional: RedrawEndRailPos sets the final one once the position is known.
void RailObject::SetEndRail(int order, const std::string& railName, bool flip) {
    if (auto* rail = figure_rail.get()) {
        rail->Initialize(true);
        rail->state()->ClearTracks();
        PlayLoop(rail, railName);
    }
    SetRailFlip(flip);
    layerType = E_LAYER_TYPE::END;
    layerOrder = order;
    layerObjInfo = TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(9999) : nullptr;
    if (auto* rail = figure_rail.get())
        if (auto* body = FieldFactory::Body(rail)) body->sortingOrder += order;
    SetRailSkin();
}

// Safe to repeat, which RedrawEndRailPos relies on: every value is set outright or derived from
// unitPos, not from the current state.
void RailObject::SetRailFlip(bool flip) {
    isFlip = flip;
    if (auto* f = flipObj.get()) f->transform()->SetLocalScale({flip ? -1.f : 1.f, 1, 1});
    // A half turn about the vertical axis is a mirror in x on a flat field.
    if (auto* p = parent_Layer.get()) p->transform()->SetLocalScale({flip ? -1.f : 1.f, 1, 1});
    FieldFactory::SetFigureScaleX(figure_rail.get(), flip ? -1.f : 1.f);
    for (int i = 0; i < kStationCount; ++i) {
        auto* unit = figure_Unit[i].get();
        if (!unit) continue;
        // Workers are not under parent_Layer, so they are mirrored by hand. A worker at x -1.28
        // stands at 1.28 on a flipped floor, and its figure is scaled with the opposite sign to
        // the rail.
        FieldFactory::SetFigureScaleX(unit, flip ? 1.f : -1.f);
        unit->transform()->SetLocalPosition({isFlip ? -unitPos[i].x : unitPos[i].x, unitPos[i].y, 0});
    }
}

// Shows the floor as open or closed. slotOpen is true only for a floor that has just been opened:
// it then also gets its first slot free, starts at level 1 and counts for the quest.
void RailObject::SetOpenRail(bool open, bool slotOpen) {
    // Set before SetOpenSlot, whose redraws read it and would hide the slots of a floor that still
    // counted as closed.
    isOpenRail = open;
    if (slotOpen) {
        SetOpenSlot();
        SetLevel(1);
        QuestManager::Add(E_QUEST_TYPE::LAYER_OPEN_TARGET, 1, layerOrder);
    }
    if (open) {
        // Destroyed, not hidden, so there is no placeholder left to show if the floor were closed
        // again.
        if (auto* empty = layerEmpty.get()) engine::GameObject::Destroy(empty);
        layerEmpty.reset();
        if (auto* art = railLayer.get()) art->gameObject()->SetActive(true);
    } else if (auto* art = railLayer.get()) {
        art->gameObject()->SetActive(false);
    }
    if (auto* btn = ui_btnLevelUp.get()) {
        btn->gameObject()->SetActive(open);
        if (open) {
            btn->RedrawLayerButton();
            RedrawRailSlot();
        }
    }
}

// ---- worker slots ----

void RailObject::StartSlotTimer(int slotOrder, float from, float seconds) {
    const std::string id = SlotTimerId(slotOrder);
    engine::Tweens::Kill(id);
    engine::Ref<RailObject> self(this);
    // The getter of the tween reads this field, so the starting fraction has to be in place before
    // the tween is created.
    slotAniTimer[slotOrder] = from;
    engine::Tween::To(
        gameObject(), [self, slotOrder] { return self ? self->slotAniTimer[slotOrder] : 0.f; },
        [self, slotOrder](float v) {
            if (self) self->slotAniTimer[slotOrder] = v;
        },
        1.f, std::max(0.f, seconds))
        .SetEase(engine::Ease::Linear)
        .SetId(id)
        .OnUpdate([self, slotOrder] {
            if (!self) return;
            if (auto* fill = self->spSlotProgress[slotOrder].get())
                fill->SetFillAmount(self->slotAniTimer[slotOrder]);
        })
        .OnComplete([self, slotOrder] {
            if (self) self->SetReadySlot(slotOrder);
        });
}

// Begins one round of work. The ready callback runs when the timer ends, and the finish callback
// receives the gold when the round is completed.
void RailObject::StartSlotAni(int slotOrder, FinishAction finish, ReadyAction ready) {
    if (slotOrder < 0 || slotOrder >= kStationCount) return;
    slotEndCB[slotOrder] = std::move(finish);
    slotSpriteCB[slotOrder] = std::move(ready);
    // Flags and callbacks are stored before the timer starts, because SetReadySlot and
    // SetCompleteSlot read them when it ends.
    isSlotReady[slotOrder] = false;
    isSlotAni[slotOrder] = true;
    auto* unit = figure_Unit[slotOrder].get();
    if (auto* widget = slotProgress_[slotOrder].get()) {
        if (unit) widget->transform()->SetPosition(unit->transform()->position());
        engine::Vec3 p = widget->transform()->localPosition();
        // The bar is first put on the worker in world space and then raised by 180 in its own
        // local units.
        widget->transform()->SetLocalPosition({p.x, p.y + 180, p.z});
        if (auto* fill = spSlotProgress[slotOrder].get()) fill->SetFillAmount(0);
        widget->SetActive(true);
    }
    PlayLoop(unit, figure_ani_Work);
    SetAutoText();
    StartSlotTimer(slotOrder, 0.f, GetSlotSpeed());
}

void RailObject::SetReadySlot(int slotOrder) {
    if (slotOrder < 0 || slotOrder >= kStationCount) return;
    if (auto* widget = slotProgress_[slotOrder].get()) widget->SetActive(false);
    // Has to be set before SetCompleteSlot, which ignores a slot that is not ready.
    isSlotReady[slotOrder] = true;
    // Called through a copy, so the function being run stays intact even if it causes the stored
    // one to be replaced.
    if (auto ready = slotSpriteCB[slotOrder]) ready();
    // On an automated floor the round completes at once, with no alarm and no waiting pose.
    if (Record().GetLayerAutoManager(layerOrder)) {
        SetCompleteSlot(slotOrder);
        return;
    }
    if (auto* alarm = slotAlarms[slotOrder].get()) alarm->ShowAlarm();
    if (GameUI* gameUI = GameUI::Instance()) gameUI->CheckArrowFocus();
    PlayLoop(figure_Unit[slotOrder].get(), "worker_waiting");
    IUiTutorial& tutorial = IUiTutorial::Get();
    GameField* field = Field();
    if (tutorial.IsTutorial(1) && !tutorial.IsTutorial(2) && !tutorial.IsPalyingTutorial(2) && field &&
        field->GetStage() == 1 && Record().QuestData().GetQuestTotalClearCount() <= 1)
        tutorial.ShowTutorial(2, 1);
}

// Collects a finished round. The ready flag guards it: a second tap, or the sweep over all slots
// in SetLayerAuto, does nothing on a slot that is still working or already collected.
void RailObject::SetCompleteSlot(int slotOrder) {
    if (slotOrder < 0 || slotOrder >= kStationCount || !isSlotReady[slotOrder]) return;
    // The finished dish and its quest counts land in one commit.
    engine::SettingsStore::ActionScope save;
    const engine::BigInteger g = GetLayerGold(false);
    // Runs before the flags are cleared, so the slot still counts as ready and busy during the
    // callback.
    if (auto finish = slotEndCB[slotOrder]) finish(g);
    isSlotAni[slotOrder] = false;
    isSlotReady[slotOrder] = false;
    if (auto* alarm = slotAlarms[slotOrder].get()) alarm->HideAlarm();
    PlayLoop(figure_Unit[slotOrder].get(), "worker_idle");
    // The click sound is for rounds collected by hand; an automated floor completes silently.
    if (IsCanAuto(false) != E_LAYER_AUTO::ACTIVATE)
        PlaySfx(engine::Random::Range(0, 2) == 0 ? "ui_slot_click1" : "ui_slot_click2");
    QuestManager::Add(E_QUEST_TYPE::GOLD_GET_LAYER_TARGET, g, layerOrder);
    QuestManager::Add(E_QUEST_TYPE::GOLD_GET_LAYER_TARGET_ACC, g, layerOrder);
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 1, layerOrder);
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET_ACC, 1, layerOrder);
}

// Multiplies the level's profit by the factors of the position, the stage and the cards, and then
// by the boost if one is active. With profit 100, position 3, stage 2 and cards 4 a round earns
// 2400. Passing true leaves the boost out.
engine::BigInteger RailObject::GetLayerGold(bool isOffLineBuff) const {
    if (!layerLevelInfo || !TableManager::Exists()) return {};
    engine::BigInteger gold = layerLevelInfo->profit;
    const LayerValueAddInfo* add =
        TableManager::Instance()._dataLayerValueAdd.GetInfo(GameType(), layerOrder);
    // A floor without its position row earns nothing rather than an unscaled amount.
    if (!add) return {};
    gold *= engine::BigInteger(add->profit_add);
    // Event stages price their income from the main stage's numbers.
    GameField* field = Field();
    const StageInfo* stage = field ? field->stageInfo : nullptr;
    // Without stage info the factor is 0, and so is the result.
    gold *= engine::BigInteger(stage ? stage->profit_add : 0);
    // A bonus of 0 is skipped, because multiplying by it would wipe out the income.
    if (totalBonusValue > 0) gold *= engine::BigInteger(totalBonusValue);
    if (!isOffLineBuff && Record().GetBuffIsActive(0))
        gold = gold.MulDouble(TableManager::GetDefineValue("ad_boost_profit_value"));
    return gold;
}

// Answers ACTIVATE when automation is switched on, DEACTIVATE when the cards allow it but it is
// off, and CANNOT when their levels fall short. Passing true ignores the switch and judges by the
// cards alone. With card levels 3 and 4 the sum is 7: a need of 8 gives CANNOT, a need of 7 gives
// DEACTIVATE.
E_LAYER_AUTO RailObject::IsCanAuto(bool isCheck) const {
    if (!isCheck && Record().GetLayerAutoManager(layerOrder)) return E_LAYER_AUTO::ACTIVATE;
    int sum = 0;
    if (layerObjInfo) {
        const UserCardData& cards = Record().CardData();
        for (int card : layerObjInfo->cardIdx)
            if (card != -1) sum += cards.GetLevel(card);
    }
    // Stays 0 when no row is found below, and then no card level is required.
    int need = 0;
    const int gameType = GameType();
    GameField* field = Field();
    if (gameType == 0) {
        if (field && field->stageInfo) need = field->stageInfo->GetAutoLv(layerOrder);
    } else if (layerType == E_LAYER_TYPE::SIDE) {
        if (TableManager::Exists())
            if (const LayerValueAddInfo* add =
                    TableManager::Instance()._dataLayerValueAdd.GetInfo(gameType, layerOrder))
                need = add->GetAutoLevel(GetLevel());
    } else if (field && field->eventStageInfo) {
        // Reached by the start and end rails of an event stage, whose needs are kept with the
        // stage and not in a row for each position.
        need = field->eventStageInfo->GetAutoLevel(GetLevel(), layerType == E_LAYER_TYPE::START);
    }
    return sum < need ? E_LAYER_AUTO::CANNOT : E_LAYER_AUTO::DEACTIVATE;
}

// Switching off just writes the record, and rounds already running go on. Switching on also
// updates the display and counts for the quests.
void RailObject::SetLayerAuto(bool autoOn) {
    // Written first, because the button redraw and SetAutoText look the setting up in the record.
    Record().SetLayerAutoManager(layerOrder, autoOn);
    if (!autoOn) return;
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawAutoButton();
    SetAutoText();
    // Collects the rounds that were waiting for a tap; their timers have ended and would not
    // trigger them again.
    for (int i = 0; i < kStationCount; ++i) SetCompleteSlot(i);
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_TARGET, 1, layerOrder);
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_ALL, 1, -1);
    RedrawCardNpc();
}

// The record and the row are updated before the timers, since ResetCoolTime takes the new duration
// from the row.
void RailObject::SetLevel(int level) {
    Record().SetLayerLevel(layerOrder, level);
    ReadLevelRow(level);
    for (int i = 0; i < kStationCount; ++i) ResetCoolTime(i);
}

// Adapts a running round to a new duration without losing progress. At progress 0.4 and a new
// duration of 5 seconds, the timer continues from 0.4 with 5 - 5 * 0.4 = 3 seconds left. Idle
// slots and slots waiting for collection are left alone.
void RailObject::ResetCoolTime(int slotOrder) {
    if (slotOrder < 0 || slotOrder >= kStationCount) return;
    if (!isSlotAni[slotOrder] || isSlotReady[slotOrder]) return;
    const float speed = GetSlotSpeed();
    const float p = slotAniTimer[slotOrder];
    StartSlotTimer(slotOrder, p, std::max(0.f, speed - speed * p));
}

// ---- slot purchase ----

bool RailObject::IsSlotBuyEnabled() const {
    return GameType() != 0 ||
           GameField::CurrentStage() >= TableManager::GetDefineValueInt("slot_start_stage");
}

// The first slot comes with the floor, so prices start at the second: with 1 slot open the index
// is 0. A result of -1 means no price, and callers test the sign before using it.
engine::BigInteger RailObject::GetSlotOpenPrice() const {
    if (!TableManager::Exists()) return -1;
    const LayerValueAddInfo* add =
        TableManager::Instance()._dataLayerValueAdd.GetInfo(GameType(), layerOrder);
    return add ? add->GetSlotOpenPrice(slotOpenCnt - 1) : engine::BigInteger(-1);
}

// Shows the price bubble; nothing is paid until its confirm callback runs. The price is captured
// here, so the amount charged is the amount shown.
void RailObject::onClick_SlotOpen() {
    if (isSlotOpening_) return;
    const engine::BigInteger price = GetSlotOpenPrice();
    PlaySfx("ui_button_click");
    engine::GameObject* btn = GetSlotOpenBtn(false);
    InGameUI* ui = InGameUI::Instance();
    if (!ui || !btn) return;
    engine::Ref<RailObject> self(this);
    // The confirm belongs to this floor of this line: a rebuild drops it with the bubble.
    ui->ShowSlotOpenPriceInfo(price, btn->transform()->position(), [self, price] {
        RailObject* floor = self.get();
        // Tested again because time has passed since the bubble opened: the floor may be gone,
        // another purchase may be in progress or the last slot may be taken.
        if (!floor || floor->isSlotOpening_ || !floor->isOpenRail || floor->slotOpenCnt >= kMaxSlots) return;
        if (price.Sign() < 0) return;
        UserStageData& record = Record();
        // If the payment is refused, nothing is recorded and the bubble stays open.
        if (!record.AddGold(-price, "")) return;
        // The purchase is saved with the payment; the animation only presents it.
        record.AddLayerSlotOpenCount(floor->layerOrder, 1);
        if (auto* b = floor->GetSlotOpenBtn(false)) b->SetActive(false);
        floor->SlotOpenAni();
        if (InGameUI* layer = InGameUI::Instance()) layer->HideSlotOpenPriceInfo();
        QuestManager::Add(E_QUEST_TYPE::SLOT_OPEN_ALL, 1, -1);
        QuestManager::Add(E_QUEST_TYPE::SLOT_OPEN_TARGET, 1, floor->layerOrder);
        PlaySfx("ui_button_click");
    });
}

// The record already counts the new slot here, but slotOpenCnt still holds the old number, which
// is also the index of the worker to show: with 2 open, worker 2 is the third. FinishSlotOpen
// brings the field level with the record.
void RailObject::SlotOpenAni() {
    const int unit = slotOpenCnt;
    if (unit >= kStationCount) return;
    // Blocks another purchase and keeps the button hidden until FinishSlotOpen clears it.
    isSlotOpening_ = true;
    // Made on the first purchase and kept for later ones.
    if (!objEffect && engine::Templates::Has(pfAddEffect)) {
        objEffect = engine::Templates::Instantiate(pfAddEffect, gameObject());
        if (objEffect) objEffect->SetActive(false);
    }
    auto* figure = figure_Unit[unit].get();
    if (auto* effect = objEffect.get()) {
        engine::Vec3 p = figure ? figure->transform()->position() : transform()->position();
        effect->transform()->SetPosition({p.x, p.y + 0.3f, p.z});
        GamePopup* popup = GamePopup::Instance();
        if (popup && popup->popup_Front) effect->SetParent(popup->popup_Front.get(), true);
        effect->SetActive(true);
    }
    if (figure) {
        figure->gameObject()->SetActive(true);
        aniState = GameUtil::StartSkeletalAnimation(figure, 1, "card_show", false);
    }
    StartRoutine(SlotOpenAniRoutine(unit));
}

// Checks the reveal animation every 0.05 seconds and finishes when it has ended. A missing figure,
// an empty track or another animation on the track also counts as the end, so the floor does not
// stay blocked with isSlotOpening_ set.
engine::Routine RailObject::SlotOpenAniRoutine(int unit) {
    engine::Ref<engine::SkeletonAnimation> figure = figure_Unit[unit];
    for (;;) {
        engine::TrackEntry* entry = figure ? figure->state()->GetCurrent(1) : nullptr;
        if (!entry || entry->animationName != "card_show" || entry->trackTime >= entry->animationEnd) break;
        co_await engine::WaitForSeconds(0.05);
    }
    FinishSlotOpen();
}

void RailObject::FinishSlotOpen() {
    if (auto* effect = objEffect.get()) {
        // Takes the effect back from the pop-up layer, so it is ready for the next purchase.
        effect->SetParent(gameObject(), true);
        effect->SetActive(false);
    }
    aniState = nullptr;
    // Cleared before the redraws, because RedrawRailSlot does not show the button while a slot is
    // opening.
    isSlotOpening_ = false;
    // Already saved with the payment: only the floor catches up.
    if (slotOpenCnt < kMaxSlots) {
        if (auto* unit = figure_Unit[slotOpenCnt].get()) {
            unit->gameObject()->SetActive(true);
            PlayLoop(unit, "worker_idle");
        }
        ++slotOpenCnt;
    }
    // The order matters: this call creates the button if needed and moves it to the next worker,
    // then RedrawRailSlot decides whether it may be seen at all.
    RedrawSlotOpenButton();
    RedrawRailSlot();
}

// Gives the next slot without payment, as for a newly opened floor. Unlike FinishSlotOpen it
// writes the record itself, since no purchase has done so.
void RailObject::SetOpenSlot() {
    if (slotOpenCnt >= kMaxSlots) {
        if (auto* b = GetSlotOpenBtn(false)) b->SetActive(false);
        return;
    }
    if (auto* unit = figure_Unit[slotOpenCnt].get()) {
        if (!unit->gameObject()->activeSelf()) unit->Initialize(true);
        unit->gameObject()->SetActive(true);
        PlayLoop(unit, "worker_idle");
    }
    Record().AddLayerSlotOpenCount(layerOrder, 1);
    ++slotOpenCnt;
    RedrawSlotOpenButton();
    RedrawRailSlot();
}

// With 2 slots open, workers 0 and 1 show and the rest are hidden. On a closed floor all are
// hidden.
void RailObject::RedrawSlot() {
    for (int i = 0; i < kStationCount; ++i) {
        auto* unit = figure_Unit[i].get();
        if (!unit) continue;
        const bool shown = isOpenRail && i < slotOpenCnt;
        unit->gameObject()->SetActive(shown);
        if (shown) PlayLoop(unit, "worker_idle");
    }
    if (isOpenRail) RedrawSlotOpenButton();
}

void RailObject::RedrawSlotOpenButton() {
    // The button stands over the next worker to be bought: with 1 slot open that is worker 1, the
    // second. The limit also keeps slotOpenCnt a valid index into figure_Unit here.
    if (isOpenRail && slotOpenCnt <= 2) {
        engine::GameObject* btn = GetSlotOpenBtn(true);
        if (!btn) return;
        auto* next = figure_Unit[slotOpenCnt].get();
        engine::Vec3 p = next ? next->transform()->position() : transform()->position();
        btn->transform()->SetPosition({p.x, p.y + 0.35f, p.z});
        engine::Vec3 local = btn->transform()->localPosition();
        btn->transform()->SetLocalPosition({local.x, local.y, 0});
        btn->transform()->SetLocalScale({isFlip ? 1.f : -1.f, 1, 1});
        btn->SetActive(true);
    } else if (auto* btn = GetSlotOpenBtn(false)) {
        btn->SetActive(false);
    }
}

// Sets which slot plates are visible. While slots are for sale one extra plate marks the next
// purchase: with 2 open, plates 0 to 2 show, otherwise only 0 and 1. The button is hidden first
// and comes back only if a slot can be bought now.
void RailObject::RedrawRailSlot() {
    engine::GameObject* btn = GetSlotOpenBtn(false);
    if (btn) btn->SetActive(false);
    if (!isOpenRail) {
        for (int i = 0; i < kMaxSlots; ++i)
            if (auto* s = slot[i].get()) s->SetActive(false);
        return;
    }
    const bool buying = IsSlotBuyEnabled();
    if (buying && btn && slotOpenCnt < kMaxSlots && !isSlotOpening_) btn->SetActive(true);
    for (int i = 0; i < kMaxSlots; ++i)
        if (auto* s = slot[i].get()) s->SetActive(buying ? i <= slotOpenCnt : i < slotOpenCnt);
    // The last station's plate stays hidden whatever the count.
    if (auto* s = slot[kStationCount - 1].get()) s->SetActive(false);
}

// Creates the button on the first request with true; with false it just reports what exists,
// possibly null. The listener is added only at creation, so a click is handled once.
engine::GameObject* RailObject::GetSlotOpenBtn(bool isCreate) {
    if (ui_btnSlotOpen || !isCreate) return ui_btnSlotOpen.get();
    InGameUI* ui = InGameUI::Instance();
    engine::GameObject* btn = ui ? ui->CreateUIObject(pfSlotOpenBtn, {0, 0, 0}, false) : nullptr;
    if (!btn) return nullptr;
    ui_btnSlotOpen = btn;
    if (btn->childCount() > 0)
        if (auto* button = btn->GetChild(0)->GetComponent<engine::Button>()) {
            engine::Ref<RailObject> self(this);
            button->onClick.AddListener([self] {
                if (self) self->onClick_SlotOpen();
            });
        }
    return btn;
}

// ---- cards ----

void RailObject::RefreshLayerCardBonusValue() {
    totalBonusValue = RailLayer::CardBonus(layerObjInfo, Record().CardData());
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawLayerButton();
}

void RailObject::RedrawCardNpc() {
    if (auto* art = railLayer.get()) art->RedrawCardNpc(layerObjInfo);
}

void RailObject::SetAutoText() {
    const bool on = Record().GetLayerAutoManager(layerOrder);
    for (auto& label : objSlotAuto)
        if (auto* l = label.get()) l->SetActive(on);
}

// ---- queries ----

bool RailObject::IsRailSlotReady() const {
    for (int i = 0; i < slotOpenCnt && i < kStationCount; ++i)
        if (isSlotReady[i]) return true;
    return false;
}

bool RailObject::IsRailSlotCheck(int slotOrder) const {
    return slotOrder >= 0 && slotOrder < kStationCount && isSlotCheck[slotOrder];
}

// This mark is independent of the timer: starting, readying or completing a slot does not touch
// it. An index out of range is ignored.
void RailObject::SetRailSlotCheck(int slotOrder, bool check) {
    if (slotOrder >= 0 && slotOrder < kStationCount) isSlotCheck[slotOrder] = check;
}

void RailObject::EndSlotCheck(int slotOrder) { SetRailSlotCheck(slotOrder, false); }

// The buttons and progress bars hang under the in-game UI and not under the floor, so destroying
// the floor would leave them behind.
void RailObject::OnDestroy() {
    if (auto* b = ui_btnSlotOpen.get()) engine::GameObject::Destroy(b);
    if (auto* b = ui_btnLevelUp.get()) engine::GameObject::Destroy(b->gameObject());
    for (auto& w : slotProgress_)
        if (auto* obj = w.get()) engine::GameObject::Destroy(obj);
    // An effect lent to the pop-up layer goes with the floor too.
    if (auto* effect = objEffect.get())
        if (!effect->IsChildOf(gameObject())) engine::GameObject::Destroy(effect);
}

}  // namespace game

// ---- templates ----

namespace game {
namespace {

// The line's geometry, in a floor's own units before mirroring: the rail runs from the entry
// leftwards to the exit past four stations, so a floor on the other side, mirrored, continues
// straight below the exit of the one above.
constexpr float kEntryX = -0.28f;
// The four stations stand at x -1.28, -2.28, -3.28 and -4.28.
constexpr float kStationX0 = -1.28f;
constexpr float kStationStep = 1.0f;
// Fits the two rail positions in RailManager. A mirrored floor at -2.94 has its exit at -2.94 +
// 5.5 = 2.56, and the next floor at 2.84 has its entry at 2.84 - 0.28 = 2.56. That floor's exit,
// at -2.66, meets the following mirrored entry in the same way.
constexpr float kExitX = -5.5f;
// Halfway between entry and exit: (-0.28 - 5.5) / 2.
constexpr float kCenterX = -2.89f;
constexpr float kSlotY = 0.35f;
constexpr float kUnitY = 0.05f;
constexpr float kRoomY = 1.45f;
constexpr float kGoalX = -1.78f;

// Centres the rail between its two ends and makes it 0.3 longer than the distance: from entry to
// exit, 5.22 becomes 5.52. The ends can be given in either order.
engine::SkeletonAnimation* RailFigure(engine::GameObject* parent, float fromX, float toX,
                                      const std::string& sprite) {
    auto* node = FieldFactory::Node("Rail", parent, {(fromX + toX) / 2, 0, 0});
    FieldFactory::Box("Body", node, {0, -0.06f, 0}, {std::fabs(toX - fromX) + 0.3f, 0.12f},
                      FieldFactory::kAtlasRoom, sprite, engine::Color{0.35f, 0.3f, 0.28f, 1}, 20);
    auto* figure = node->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataName = "rail_SkeletonData";
    return figure;
}

engine::Transform* Point(const std::string& name, engine::GameObject* parent, float x, float y = 0) {
    return FieldFactory::Node(name, parent, {x, y, 0})->transform();
}

}  // namespace

// Registers a builder for each template name. The builders run when a template is instantiated,
// and the child names they give are the ones the methods above look up.
void RailObject::RegisterTemplates() {
    engine::Templates::Register(kTemplateFloor, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Rail_Obj", parent);
        auto* rail = root->AddComponent<RailObject>();
        rail->pfLayerLevelUpBtn = LayerLevelUpButton::kTemplate;
        auto* flip = FieldFactory::Node("FlipObj", root);
        FieldFactory::Box("Rail_Cap", flip, {kEntryX + 0.1f, -0.06f, 0}, {0.2f, 0.3f},
                          FieldFactory::kAtlasRoom, "rail_cap", engine::Color{0.25f, 0.2f, 0.2f, 1}, 21);
        rail->flipObj = flip;
        // What hangs under this node is mirrored as a whole by SetRailFlip, so its points are
        // given for the unflipped floor.
        auto* layer = FieldFactory::Node("Parent_Layer", root);
        rail->parent_Layer = layer;
        rail->figure_rail = RailFigure(layer, kEntryX, kExitX, "rail_run");
        rail->pos_Start = Point("Pos_Start", layer, kEntryX);
        for (int i = 0; i < kStationCount; ++i) {
            const float x = kStationX0 - kStationStep * static_cast<float>(i);
            rail->pos_Slot[i] = Point("Pos_Slot_" + std::to_string(i), layer, x);
            auto* s = FieldFactory::Node("Slot_" + std::to_string(i), layer, {x, kSlotY, 0});
            FieldFactory::Box("Plate", s, {0, 0.1f, 0}, {0.6f, 0.12f}, FieldFactory::kAtlasRoom, "slot_plate",
                              engine::Color{0.5f, 0.45f, 0.4f, 1}, 30);
            rail->slot[i] = s;
        }
        rail->pos_End = Point("Pos_End", layer, kExitX);
        rail->pos_End_Layer = Point("Pos_End_Layer", layer, kCenterX);
        // The floor's control floats 235 units above this point: in the middle of the room.
        rail->pos_Unit_Center = Point("Pos_Unit_Center", layer, kCenterX, -0.95f);
        rail->parent_LayerPos = FieldFactory::Node("Parent_LayerPos", layer, {kCenterX, kRoomY, 0});
        // Kept outside Parent_Layer because SetRailFlip mirrors the workers one by one; under it
        // they would be mirrored twice.
        auto* units = FieldFactory::Node("Units", root);
        for (int i = 0; i < kStationCount; ++i) {
            const float x = kStationX0 - kStationStep * static_cast<float>(i);
            auto* unit = FieldFactory::Figure("Figure_Slot_Unit", units, {x, kUnitY, 0}, {0.6f, 0.8f},
                                              "worker", engine::Color{0.95f, 0.8f, 0.6f, 1}, 40);
            unit->skeletonDataName = "worker_SkeletonData";
            FieldFactory::Collider(unit->gameObject(), {0, 0.4f, 0}, {0.7f, 0.8f, 0});
            rail->figure_Unit[i] = unit;
            auto* alarm = FieldFactory::Box("Alarm", unit->gameObject(), {0, 1.05f, 0}, {0.4f, 0.4f},
                                            GameResources::Atlas_GameUI, "icon_alarm",
                                            engine::Color{1, 0.35f, 0.3f, 1}, 60);
            auto* a = alarm->gameObject()->AddComponent<LayerSlotAlarm>();
            a->spriteRenderer = alarm;
            alarm->gameObject()->SetActive(false);
            rail->slotAlarms[i] = a;
        }
        return root;
    });

    engine::Templates::Register(kTemplateStart, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Rail_Start", parent);
        auto* rail = root->AddComponent<RailObject>();
        auto* layer = FieldFactory::Node("Parent_Layer", root);
        rail->parent_Layer = layer;
        // From the start floor (at x 0.1) to straight above the first floor's entry: that floor
        // stands mirrored at x -2.94.
        const float exitX = -2.94f - kEntryX - 0.1f;
        // exitX comes to -2.76. From the start rail's x of 0.1 that is -2.66, the entry of the
        // first floor at -2.94 + 0.28.
        rail->figure_rail = RailFigure(layer, 0, exitX, "rail_start");
        rail->pos_Start = Point("Pos_Start", layer, 0);
        rail->pos_End = Point("Pos_End", layer, exitX);
        return root;
    });

    engine::Templates::Register(kTemplateEnd, [](engine::GameObject* parent) {
        // Has no workers, slots or alarms; the loops over stations skip the empty refs. Its
        // pos_End is the goal, well short of a normal floor's exit.
        auto* root = FieldFactory::Node("Rail_End", parent);
        auto* rail = root->AddComponent<RailObject>();
        auto* flip = FieldFactory::Node("FlipObj", root);
        rail->flipObj = flip;
        auto* layer = FieldFactory::Node("Parent_Layer", root);
        rail->parent_Layer = layer;
        rail->figure_rail = RailFigure(layer, kEntryX, kGoalX, "rail_end");
        rail->pos_Start = Point("Pos_Start", layer, kEntryX);
        rail->pos_End = Point("Pos_End", layer, kGoalX);
        rail->pos_End_Layer = Point("Pos_End_Layer", layer, kCenterX);
        FieldFactory::Box("Goal", layer, {kGoalX, 0.1f, 0}, {0.5f, 0.3f}, FieldFactory::kAtlasRoom,
                          "rail_goal", engine::Color{0.85f, 0.65f, 0.2f, 1}, 21);
        return root;
    });

    engine::Templates::Register(kTemplateSlotProgress, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Slot_Progress", parent, {0, 0}, {110, 22});
        UiFactory::Panel("BG", root, {0, 0}, {110, 22}, engine::Color{0.15f, 0.12f, 0.1f, 0.85f})
            ->raycastTarget = false;
        auto* fill = UiFactory::Panel("Sprite_Progress", root, {0, 0}, {104, 16}, UiFactory::kGreenColor);
        fill->raycastTarget = false;
        // Filled horizontally, so the timer tween can drive the bar through SetFillAmount.
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Horizontal;
        fill->SetFillAmount(0);
        // Holds the AUTO sign in spite of its name, and starts hidden. SetRail finds it by that
        // name and SetAutoText switches it.
        auto* label = UiFactory::Label("Label_Price", root, {0, 24}, {110, 24}, 18);
        label->text = "AUTO";
        label->raycastTarget = false;
        label->gameObject()->SetActive(false);
        return root;
    });

    engine::Templates::Register(kTemplateSlotOpenBtn, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Slot_OpenBtn", parent, {0, 0}, {64, 64});
        auto* button = UiFactory::TextButton("Btn_Open", root, {0, 0}, {64, 64}, UiFactory::kGreyColor, 36);
        auto* mark =
            UiFactory::Panel("Mark", button->gameObject(), {24, 24}, {18, 18}, UiFactory::kGreenColor);
        mark->raycastTarget = false;
        // The mark is the button's first child: the affordable sign.
        mark->gameObject()->SetAsFirstSibling();
        // Hidden until RailManager::RedrawAllSlotBtn finds enough gold for the slot.
        mark->gameObject()->SetActive(false);
        if (auto* text = button->gameObject()->Find("Text"))
            if (auto* t = text->GetComponent<engine::Text>()) t->text = "+";
        return root;
    });

    engine::Templates::Register(kTemplateAddEffect, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Effect_SlotOpen", parent);
        FieldFactory::Box("Sprite", root, {0, 0, 0}, {1.0f, 1.0f}, GameResources::Atlas_GameUI,
                          "eff_slot_open", engine::Color{1, 0.95f, 0.5f, 0.8f}, 0, "Effect");
        return root;
    });
}

}  // namespace game

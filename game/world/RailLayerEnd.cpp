/*
 * Runs the goal floor, where gold waiting in the record's gold_end is paid into the wallet in
 * timed rounds. CheckAnimation starts a round, StartTimer fills the bar, and EndCoolTime marks the
 * round as ready and asks CheckAnimation again, which collects at once on an automatic floor or
 * shows the alarm. SetRewardGold pays, clears the flags and opens the next round. isCoolTimeAni
 * means a round is running, isCoolTime that it is finished and waits for collection. SetData has
 * to come before SetLayerPos, since SetFlip works from the rest positions stored there.
 */
#include "game/world/RailLayerEnd.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/InGameUI.h"
#include "game/world/Customer_Progress.h"
#include "game/world/FieldFactory.h"
#include "game/world/FortuneCookie.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayer.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"

namespace game {
namespace {

// The target under which this floor reports to the quests; the start of the line reports the same
// kinds under 0.
constexpr int kEndTarget = 99;

UserStageData& Record() { return UserData::Instance().StageData(); }

// Without a scene the answer is 0, so callers take the main stage path.
int GameType() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameType : 0;
}

GameField* Field() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameField.get() : nullptr;
}

// An event stage does not fall back to the main table: without a rail manager the result is null,
// and SetLevel then leaves the floor without a level row.
const Table_LayerEndValue* EndTable() {
    if (GameType() != 0) {
        RailManager* m = RailManager::Current();
        return m ? m->GetTable_Balance_End() : nullptr;
    }
    return TableManager::Exists() ? &TableManager::Instance()._dataLayerEndValue : nullptr;
}

void PlayLoop(engine::SkeletonAnimation* figure, const std::string& animation) {
    GameUtil::StartSkeletalAnimation(figure, 1, animation, true);
}

}  // namespace

// Binds the floor to its widgets, table row and saved level. The bar and the level-up button are
// created under the in-game UI, not under this floor, so OnDestroy has to remove them.
void RailLayerEnd::SetData(int order) {
    InGameUI* ui = InGameUI::Instance();
    if (ui && !pfSlotProgress.empty()) {
        bar_ =
            ui->CreateUIObject(pfSlotProgress, InGameUI::E_INGAME_UI_PARENT::SLOT_PROGRESS, {0, 0, 0}, false);
        if (auto* bar = bar_.get()) {
            if (auto* fill = bar->Find("Sprite_Progress")) {
                spSlotProgress = fill->GetComponent<engine::Image>();
                // The label sits beside the fill image under the same parent; SetAutoText shows it
                // while the floor collects by itself.
                if (auto* p = fill->parent()) objSlotAuto = p->Find("Label_Price");
            }
            bar->SetActive(false);
        }
    }
    if (ui && !pfLayerLevelUpBtn.empty())
        if (auto* btn = ui->CreateUIObject(pfLayerLevelUpBtn, InGameUI::E_INGAME_UI_PARENT::LAYER_LEVELUP,
                                           {0, 0, 0}, false))
            ui_btnLevelUp = btn->GetComponent<LayerLevelUpButton>();
    if (auto* guests = specialGuestManager.get()) guests->InitSpecialGuest();
    if (auto* cookie = fortuneCookie.get()) cookie->SetFortuneCookie();

    layerObjInfo = TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(9999) : nullptr;
    endOrder = order;
    if (layerObjInfo) aniWork = layerObjInfo->ani_Slot;

    for (int i = 0; i < kCards; ++i) {
        auto* figure = figure_Card[i].get();
        if (!figure) continue;
        figure->Initialize(false);
        // As in RailLayer::Awake, the mirror moves from the transform to the skeleton. Scale and
        // position are also stored as rest values, because SetFlip multiplies these and not the
        // current ones; repeated flips therefore do not add up.
        cardScaleX[i] = figure->transform()->localScale().x;
        figure->transform()->SetLocalScale({1, 1, 1});
        FieldFactory::SetFigureScaleX(figure, cardScaleX[i]);
        cardPos[i] = figure->transform()->localPosition();
        figure->gameObject()->SetActive(false);
    }
    // standingGuests and standingFacings run in parallel: entry i of one belongs to entry i of the
    // other, so a child without a figure must be skipped for both. A guest scaled to -1 is stored
    // with facing -1, gets a positive transform scale and carries the mirror on its skeleton.
    standingGuests.clear();
    standingFacings.clear();
    for (auto* parent : {parent_Guest.get(), parent_SpecialGuest.get()}) {
        if (!parent) continue;
        for (auto* child : parent->Children()) {
            auto* figure = child->GetComponent<engine::SkeletonAnimation>();
            if (!figure) continue;
            engine::Vec3 s = child->transform()->localScale();
            standingGuests.emplace_back(figure);
            standingFacings.push_back(s.x < 0 ? -1 : 1);
            if (s.x < 0) {
                child->transform()->SetLocalScale({-s.x, s.y, s.z});
                FieldFactory::SetFigureScaleX(figure, -1);
            }
        }
    }
    if (auto* worker = figure_Unit.get()) workerPos = worker->transform()->localPosition();
    // The level was just read from the record, so it is not saved again. If gold is already
    // waiting, this call also starts the timer through ResetCoolTime.
    SetLevel(Record().GetLayerLevel(endOrder, false), false);
    if (auto* alarm = objAlarm.get()) alarm->HideAlarm();
    if (layerObjInfo) FieldFactory::SetSkin(figure_Unit.get(), layerObjInfo->ani_Slot_Skin);
    engine::Ref<RailLayerEnd> self(this);
    // Later level changes arrive through this callback, which does save them. The reference is
    // tested because the button is a separate object and may call after the floor is gone.
    if (auto* btn = ui_btnLevelUp.get())
        btn->SetLayerData(this, [self](int level) {
            if (self) self->SetLevel(level, true);
        });
    if (auto* bg = spBG.get()) {
        GameField* field = Field();
        std::string name;
        if (GameType() != 0 && field && field->eventStageInfo)
            name = field->eventStageInfo->bg_start;
        else if (field && field->stageInfo)
            name = field->stageInfo->bg_start;
        bg->sprite = GameResources::GetAtlasSprite(GameResources::Atlas_Room_BackGround, name);
    }
}

// Event stages alone change their art. The goal's sprites lie outside Deco/Season, so they need a
// loop of their own before the shared method handles the rest: goal_counter on game type 2 becomes
// goal_counter_season_2.
void RailLayerEnd::Start() {
    const int n = GameType();
    if (n == 0) return;
    engine::GameObject* art = objFlip ? objFlip.get() : gameObject();
    if (auto* goal = art->Find("Sprite_Goal_B")) {
        const std::string atlas = GameResources::Atlas_Room_Season + std::to_string(n);
        for (auto* r : goal->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->sprite.valid())
                r->sprite =
                    GameResources::GetAtlasSprite(atlas, r->sprite.name + "_season_" + std::to_string(n));
    }
    RailLayer::ApplySeasonArt(art, n, true);
}

// The position has to be set before the flip, because SetFlip places the bar and the level-up
// button from world positions of this floor. The special guests follow last, when both are final.
void RailLayerEnd::SetLayerPos(engine::Vec3 worldPos, bool flip) {
    transform()->SetPosition(worldPos);
    SetFlip(flip);
    if (auto* guests = specialGuestManager.get()) guests->RedrawPosAll();
}

// The bar is first put on the alarm's world position and then raised by 50 in its parent's own
// units. Starting again from the world position keeps repeated calls from lifting it further.
void RailLayerEnd::PlaceBar() {
    auto* bar = bar_.get();
    if (!bar) return;
    engine::Vec3 p = objAlarm ? objAlarm->transform()->position() : transform()->position();
    bar->transform()->SetPosition(p);
    engine::Vec3 local = bar->transform()->localPosition();
    bar->transform()->SetLocalPosition({local.x, local.y + 50, local.z});
}

// Mirrors the floor with the line: s is 1 when flipped and -1 when not. The room art is scaled as
// a whole, while worker and cards stand outside it and get a mirrored skeleton and a mirrored x.
// With the template's worker at -1.11, a flipped floor keeps -1.11 and an unflipped one uses 1.11.
void RailLayerEnd::SetFlip(bool flip) {
    const float s = flip ? 1.f : -1.f;
    isFlip = flip;
    if (auto* art = objFlip.get()) {
        engine::Vec3 sc = art->transform()->localScale();
        art->transform()->SetLocalScale({s, sc.y, 1});
    }
    if (auto* worker = figure_Unit.get()) {
        FieldFactory::SetFigureScaleX(worker, s);
        worker->transform()->SetLocalPosition({s * workerPos.x, workerPos.y, 0});
    }
    for (int i = 0; i < kCards; ++i) {
        auto* figure = figure_Card[i].get();
        if (!figure) continue;
        FieldFactory::SetFigureScaleX(figure, s * cardScaleX[i]);
        figure->transform()->SetLocalPosition({s * cardPos[i].x, cardPos[i].y, cardPos[i].z});
        if (auto* none = cardNone_[i].get())
            if (auto* col = none->GetComponent<engine::BoxCollider2D>())
                col->size = {std::fabs(initCardNoneSize.x * s * cardScaleX[i]), initCardNoneSize.y, 0};
    }
    // Must follow the loop above, because the silhouettes copy the position and skeleton scale
    // that the figures have at this moment.
    RedrawCardNpc();
    // The parent's mirror moves the guests to the other side, and the same sign on each guest
    // cancels it for the body, leaving the facing to the skeleton. A guest stored with facing -1
    // on an unflipped floor gets -1 times -1 on its transform and a skeleton scale of 1. The fabs
    // keeps a second call from turning it back.
    if (auto* art = parent_GuestArt.get()) art->transform()->SetLocalScale({s, 1, 1});
    for (size_t i = 0; i < standingGuests.size(); ++i) {
        auto* guest = standingGuests[i].get();
        if (!guest) continue;
        engine::Vec3 sc = guest->transform()->localScale();
        guest->transform()->SetLocalScale({std::fabs(sc.x) * s, sc.y, sc.z});
        FieldFactory::SetFigureScaleX(guest, s * static_cast<float>(standingFacings[i]));
    }
    PlaceBar();
    if (auto* btn = ui_btnLevelUp.get()) {
        auto* t = btn->transform();
        // As with the bar, the world position comes first and the offset is added in local units,
        // so the offset is applied once per call.
        t->SetPosition(pos_UI ? pos_UI->position() : transform()->position());
        engine::Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x + 30, p.y + 100, p.z});
        // Beside the level-up button, toward the middle of the screen: the far sides of the
        // widget lie off screen.
        if (auto* a = btn->btnAuto.get()) {
            engine::Vec3 q = a->transform()->localPosition();
            a->transform()->SetLocalPosition({flip ? -125.f : 25.f, -380.f, q.z});
        }
        if (auto* tail = btn->spAutoTail.get()) {
            tail->transform()->SetLocalPosition(flip ? engine::Vec3{24.5f, 8, 0} : engine::Vec3{-25, 8, 0});
            tail->transform()->SetLocalScale(flip ? engine::Vec3{1, 1, 1} : engine::Vec3{1, -1, 1});
        }
        if (auto* bg = btn->spBG.get()) bg->transform()->SetLocalPosition({-20, -70, 0});
        if (auto* up = btn->btnLevelUp.get())
            up->transform()->SetLocalPosition(flip ? engine::Vec3{0, -380, 0} : engine::Vec3{-100, -380, 0});
    }
    if (auto* cookie = fortuneCookie.get()) cookie->RedrawUIPos();
    // This also gives totalBonusValue its value when the floor is placed, which GetEndGoldReward
    // needs for the card bonus.
    RefreshLayerCardBonusValue();
}

int RailLayerEnd::GetLevel() const { return Record().GetLayerLevel(endOrder, false); }

// A level missing from the table leaves layerEndValueInfo null, and GetEndGoldReward then returns
// zero. The last call applies the new row's speed to the part of the round that is still left.
void RailLayerEnd::SetLevel(int level, bool userSave) {
    if (userSave) Record().SetLayerLevel(endOrder, level);
    const Table_LayerEndValue* table = EndTable();
    layerEndValueInfo = table ? table->GetInfo(level) : nullptr;
    ResetCoolTime(0);
}

// The most one round can pay, before SetRewardGold limits it to the gold waiting. The factors
// multiply: profit 10, profit_add 2, card bonus 3 and a boost of 2 give 120. Without stage data
// the factor is 0 and so is the result, while a card bonus of 0 or less is left out.
engine::BigInteger RailLayerEnd::GetEndGoldReward() const {
    if (!layerEndValueInfo) return {};
    GameField* field = Field();
    const StageInfo* stage = field ? field->stageInfo : nullptr;
    engine::BigInteger gold = layerEndValueInfo->profit * engine::BigInteger(stage ? stage->profit_add : 0);
    if (totalBonusValue > 0) gold *= engine::BigInteger(totalBonusValue);
    if (Record().GetBuffIsActive(0))
        gold *= engine::BigInteger(TableManager::GetDefineValueInt("ad_boost_profit_value"));
    return gold;
}

bool RailLayerEnd::IsAlarmShown() const { return objAlarm && objAlarm->IsShown(); }

// Drives coolTimeTimer, a fraction of the round and not a time in seconds, from the given value to
// 1. The old timer is killed first, or two tweens would write the same field and end the round
// twice. The start value must be stored before the tween is made, as the getter reads it from
// there. Linear easing matters because ResetCoolTime takes the fraction as the share of time
// already spent.
void RailLayerEnd::StartTimer(float from, float seconds) {
    engine::Tweens::Kill(kTimerId);
    engine::Ref<RailLayerEnd> self(this);
    coolTimeTimer = from;
    engine::Tween::To(
        gameObject(), [self] { return self ? self->coolTimeTimer : 0.f; },
        [self](float v) {
            if (self) self->coolTimeTimer = v;
        },
        1.f, std::max(0.f, seconds))
        .SetEase(engine::Ease::Linear)
        .SetId(kTimerId)
        .OnUpdate([self] {
            if (self && self->spSlotProgress) self->spSlotProgress->SetFillAmount(self->coolTimeTimer);
        })
        .OnComplete([self] {
            if (self) self->EndCoolTime();
        });
}

// The one place that decides what the floor does next, and it may be called at any moment.
// Finished round with gold: collect or show the alarm. Running round, or a finished one with an
// empty pool: change nothing. Otherwise a new round starts if gold is waiting.
void RailLayerEnd::CheckAnimation() {
    const engine::BigInteger& pool = Record().gold_end;
    if (pool.Sign() > 0 && isCoolTime) {
        if (Record().GetLayerAutoManager(endOrder))
            SetRewardGold();
        else
            ReadyRewardGold();
        return;
    }
    if (isCoolTimeAni || isCoolTime) return;
    if (auto* alarm = objAlarm.get()) alarm->HideAlarm();
    if (pool.Sign() <= 0) return;
    if (auto* fill = spSlotProgress.get()) fill->SetFillAmount(0);
    if (auto* bar = bar_.get()) bar->SetActive(true);
    PlaceBar();
    // Set before the timer starts, so that further calls during the round leave it alone instead
    // of restarting the bar from 0.
    isCoolTimeAni = true;
    const float duration = layerEndValueInfo ? layerEndValueInfo->speed : 1.f;
    PlayLoop(figure_Unit.get(), aniWork);
    SetAutoText();
    StartTimer(0, duration);
}

// Both flags change before CheckAnimation, which chooses by them. The idle animation also comes
// first, since that call may replace it with the waiting or working one.
void RailLayerEnd::EndCoolTime() {
    isCoolTime = true;
    isCoolTimeAni = false;
    if (auto* bar = bar_.get()) bar->SetActive(false);
    PlayLoop(figure_Unit.get(), "worker_idle");
    CheckAnimation();
}

void RailLayerEnd::ReadyRewardGold() {
    // CheckAnimation comes here again whenever it is called during the wait; a shown alarm stops
    // the animation and the tutorial check from being repeated.
    if (IsAlarmShown()) return;
    if (auto* alarm = objAlarm.get()) alarm->ShowAlarm();
    PlayLoop(figure_Unit.get(), "worker_waiting");
    if (GameUI* gameUI = GameUI::Instance()) gameUI->CheckArrowFocus();
    IUiTutorial& tutorial = IUiTutorial::Get();
    GameField* field = Field();
    if (tutorial.IsTutorial(2) && !tutorial.IsTutorial(3) && !tutorial.IsPalyingTutorial(3) && field &&
        field->GetStage() == 1)
        tutorial.ShowTutorial(3, 1);
}

// Collects one finished round; without a finished round or waiting gold it does nothing. With a
// reward of 120 and 300 waiting, 120 is paid and 180 stay for the next round; with 50 waiting, 50
// are paid and the pool is empty.
void RailLayerEnd::SetRewardGold() {
    UserStageData& record = Record();
    if (!isCoolTime || record.gold_end.Sign() <= 0) return;
    engine::BigInteger amount = GetEndGoldReward();
    if (record.gold_end < amount) amount = record.gold_end;
    // Without a level row the floor pays nothing, and a collection of nothing is none at all.
    if (amount.Sign() <= 0) return;
    // Taken from the counter and paid into the wallet in one commit: a kill between the two
    // would lose the collection.
    engine::SettingsStore::ActionScope save;
    record.AddEndGold(-amount);
    record.AddGold(amount, "");
    std::string text = GameUtil::ConvertNumberToShort(amount);
    text.insert(0, 1, '+');
    PlayLoop(figure_Unit.get(), "worker_idle");
    if (GameUI* gameUI = GameUI::Instance()) gameUI->RedrawGoods();
    if (InGameUI* ui = InGameUI::Instance()) ui->RedrawEndGold();
    StartAnimation(text);
    // Both flags must be cleared before CheckAnimation. With isCoolTime still set, an automatic
    // floor with gold left would come straight back here and pay again without a timer.
    isCoolTime = false;
    isCoolTimeAni = false;
    CheckAnimation();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("ui_layer_collect_gold", 0.3f);
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 1, kEndTarget);
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET_ACC, 1, kEndTarget);
}

// Sends one guest off with the paid amount floating above. Guests are reused: the loop drops pool
// entries whose figure no longer exists until it finds a live one, and a new guest is made when
// the pool has none.
void RailLayerEnd::StartAnimation(const std::string& text) {
    engine::Ref<engine::SkeletonAnimation> guest;
    while (!guestPool.empty() && !guest) {
        guest = guestPool.front();
        guestPool.erase(guestPool.begin());
    }
    if (!guest) {
        engine::GameObject* parent = parent_WalkGuest ? parent_WalkGuest.get() : gameObject();
        if (engine::Templates::Has(pfGuestWalk))
            if (auto* obj = engine::Templates::Instantiate(pfGuestWalk, parent))
                guest = obj->GetComponent<engine::SkeletonAnimation>();
    }
    auto* figure = guest.get();
    if (!figure) return;
    figure->gameObject()->SetActive(true);
    guestWalking.push_back(guest);
    const float s = isFlip ? 1.f : -1.f;
    auto* t = figure->transform();
    // A reused guest still stands where its last walk ended, so the position is reset. Scale and
    // skeleton take the same sign to cancel the mirror of the guests' parent, as SetFlip does for
    // the standing ones.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({s, 1, 1});
    FieldFactory::SetFigureScaleX(figure, s);
    FieldFactory::SetSkin(figure, "guest_" + std::to_string(kGuestIdxs[static_cast<size_t>(guestOrder)]));
    PlayLoop(figure, "guest_move");
    // The remainder brings the order back to 0 after the last entry, so the skins come round in
    // turn and the index stays inside kGuestIdxs.
    guestOrder = (guestOrder + 1) % static_cast<int>(kGuestIdxs.size());
    if (EffectManager* effects = EffectManager::Instance()) {
        engine::Vec3 p = t->position();
        effects->ShowMoveUpIconEffect(EffectManager::E_EFFECT_ORDER::INGAME, E_GOODS::GOLD, text,
                                      engine::Vec2{p.x, p.y + 1}, 1.3f);
    }
    engine::Ref<RailLayerEnd> self(this);
    // The target is local, so the walk goes to the mirrored side together with its parent. On
    // arrival the guest moves from guestWalking back to guestPool, ready for a later collection.
    engine::Tweens::MoveLocal(t, engine::Vec3{-6, -3, 0}, 3.5f).OnComplete([self, guest] {
        if (!self || !guest) return;
        guest->gameObject()->SetActive(false);
        auto& walking = self->guestWalking;
        walking.erase(std::remove(walking.begin(), walking.end(), guest), walking.end());
        self->guestPool.push_back(guest);
    });
}

// Stops the guests on their way and does by hand what the arrival callback would have done. The
// list is emptied after the loop, because removing entries inside it would disturb the iteration.
void RailLayerEnd::RemoveFigureMoveAni() {
    for (auto& guest : guestWalking) {
        auto* figure = guest.get();
        if (!figure) continue;
        engine::Tweens::Kill(figure->gameObject());
        figure->gameObject()->SetActive(false);
        guestPool.push_back(guest);
    }
    guestWalking.clear();
}

void RailLayerEnd::ResetCoolTime(float addTime) {
    if (isCoolTime || Record().gold_end.Sign() <= 0) return;
    if (addTime > 0) coolTimeTimer += addTime;
    const float v = layerEndValueInfo ? layerEndValueInfo->speed : 3.f;
    StartTimer(coolTimeTimer, v - v * coolTimeTimer);
}

// The setting is saved first, because CheckAnimation and SetAutoText read it from the record.
// Switching it on collects a waiting round at once; switching it off ends after the save.
void RailLayerEnd::SetLayerAuto(bool autoOn) {
    Record().SetLayerAutoManager(endOrder, autoOn);
    if (!autoOn) return;
    CheckAnimation();
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawAutoButton();
    SetAutoText();
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_TARGET, 1, kEndTarget);
    // The second report goes out under target -1, apart from the one for this floor.
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_ALL, 1, -1);
    RedrawCardNpc(true);
}

void RailLayerEnd::SetAutoText() {
    if (auto* label = objSlotAuto.get()) label->SetActive(Record().GetLayerAutoManager(endOrder));
}

engine::GameObject* RailLayerEnd::GetCardNone(int order, bool isCreate) {
    return RailLayer::GetCardNone(figure_Card, cardNone_, sprite_CardNone, order, isCreate, initCardNoneSize);
}

// The argument is ignored: the staff is redrawn in full from the record's cards either way.
void RailLayerEnd::RedrawCardNpc(bool) {
    RailLayer::RedrawCardStaff(figure_Card, cardNone_, sprite_CardNone, layerObjInfo, Record().CardData(),
                               initCardNoneSize);
}

// Has to run after a change of the cards or their levels, as the reward uses the stored product
// and does not work it out again.
void RailLayerEnd::RefreshLayerCardBonusValue() {
    totalBonusValue = RailLayer::CardBonus(layerObjInfo, Record().CardData());
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawLayerButton();
}

// Both objects hang under the in-game UI and would outlive the floor otherwise.
void RailLayerEnd::OnDestroy() {
    if (auto* bar = bar_.get()) engine::GameObject::Destroy(bar);
    if (auto* btn = ui_btnLevelUp.get()) engine::GameObject::Destroy(btn->gameObject());
}

// Registers the guest and the floor, along with the progress template that the special guests
// refer to by name.
void RailLayerEnd::RegisterTemplate() {
    Customer_Progress::RegisterTemplate();
    engine::Templates::Register(kTemplateGuest, [](engine::GameObject* parent) {
        auto* figure = FieldFactory::Figure("Guest_Walk", parent, {0, 0, 0}, {0.5f, 0.8f}, "",
                                            engine::Color{0.7f, 0.9f, 0.7f, 1}, 45);
        return figure->gameObject();
    });
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Rail_Layer_End", parent);
        auto* floor = root->AddComponent<RailLayerEnd>();
        floor->pfSlotProgress = RailObject::kTemplateSlotProgress;
        floor->pfLayerLevelUpBtn = LayerLevelUpButton::kTemplate;
        auto* art = FieldFactory::Node("Room", root);
        floor->objFlip = art;
        floor->spBG =
            FieldFactory::Box("BG", art, {0, 1.45f, 0}, {6.3f, 3.1f}, GameResources::Atlas_Room_BackGround,
                              "bg_end", engine::Color{0.82f, 0.78f, 0.7f, 1}, 0);
        // Start looks this node up by name directly under the art root, so neither its name nor
        // its place may change.
        auto* goal = FieldFactory::Node("Sprite_Goal_B", art);
        FieldFactory::Box("Counter", goal, {-1.1f, 0.35f, 0}, {1.2f, 0.5f}, FieldFactory::kAtlasRoom,
                          "goal_counter", engine::Color{0.6f, 0.45f, 0.3f, 1}, 2);
        auto* deco = FieldFactory::Node("Deco", art);
        auto* season = FieldFactory::Node("Season", deco);
        FieldFactory::Box("Sign", season, {1.2f, 2.7f, 0}, {1.6f, 0.4f}, FieldFactory::kAtlasRoom, "sign_end",
                          engine::Color{0.55f, 0.35f, 0.2f, 1}, 1);
        // Near the goal on the unmirrored side; the floor mirrors it with the line.
        auto* worker = FieldFactory::Figure("Figure_Layer_End", root, {-1.11f, 0.05f, 0}, {0.6f, 0.8f},
                                            "worker", engine::Color{0.95f, 0.8f, 0.6f, 1}, 40);
        worker->skeletonDataName = "worker_SkeletonData";
        FieldFactory::Collider(worker->gameObject(), {0, 0.4f, 0}, {0.8f, 0.9f, 0});
        floor->figure_Unit = worker;
        auto* alarm = FieldFactory::Box("Alarm", worker->gameObject(), {0, 1.1f, 0}, {0.4f, 0.4f},
                                        GameResources::Atlas_GameUI, "icon_alarm",
                                        engine::Color{1, 0.35f, 0.3f, 1}, 60);
        auto* a = alarm->gameObject()->AddComponent<LayerSlotAlarm>();
        a->spriteRenderer = alarm;
        alarm->gameObject()->SetActive(false);
        floor->objAlarm = a;
        floor->pos_UI = FieldFactory::Node("Pos_UI", root, {0.3f, 2.6f, 0})->transform();
        floor->pos_EndGold = FieldFactory::Node("Pos_EndGold", root, {-1.4f, 0.9f, 0})->transform();
        floor->pos_Landmark = FieldFactory::Node("Pos_Landmark", root, {2.2f, 0.05f, 0})->transform();
        auto* cards = FieldFactory::Node("Cards", root);
        const float xs[kCards] = {0.3f, 1.05f, 1.8f};
        for (int i = 0; i < kCards; ++i)
            floor->figure_Card[i] =
                FieldFactory::Figure("Figure_Card_" + std::to_string(i), cards, {xs[i], 1.1f, 0},
                                     {0.5f, 0.8f}, "", engine::Color{0.6f, 0.75f, 0.95f, 1}, 10 + i);
        auto* guestArt = FieldFactory::Node("GuestArt", root);
        floor->parent_GuestArt = guestArt;
        floor->parent_Guest = FieldFactory::Node("Guests", guestArt);
        auto* standing =
            FieldFactory::Figure("Guest_Stand", floor->parent_Guest.get(), {-2.2f, 0.05f, 0}, {0.5f, 0.8f},
                                 "guest_stand", engine::Color{0.7f, 0.9f, 0.7f, 1}, 35);
        // SetData reads this -1 as the guest's facing and moves it to the skeleton.
        standing->transform()->SetLocalScale({-1, 1, 1});
        floor->parent_SpecialGuest = FieldFactory::Node("SpecialGuests", guestArt);
        floor->parent_WalkGuest = FieldFactory::Node("WalkGuests", guestArt, {-1.1f, 0.05f, 0});
        floor->specialGuestManager = floor->parent_SpecialGuest->AddComponent<SpecialGuestManager>();
        // The special guests stand along the back wall, one per special card.
        for (int card = 1; card <= kSpecialGuests; ++card) {
            // The places are 0.7 apart from -2.75 on: card 1 stands at -2.75, card 3 at -1.35. As
            // children of parent_SpecialGuest with a figure, these guests are also taken into
            // standingGuests by SetData and turn with the floor.
            auto* figure = FieldFactory::Figure(
                "SpecialGuest_" + std::to_string(card), floor->parent_SpecialGuest.get(),
                {-2.75f + 0.7f * static_cast<float>(card - 1), 1.95f, 0}, {0.45f, 0.6f},
                "special_guest_" + std::to_string(card), engine::Color{0.95f, 0.7f, 0.85f, 1}, 36);
            auto* guest = figure->gameObject()->AddComponent<SpecialGuest>();
            guest->idx = card;
            guest->figure = figure;
            guest->pfAbilityUI = Customer_Progress::kTemplate;
            auto* none = FieldFactory::Box("CardNone", figure->gameObject(), {0, 0.3f, 0}, {0.45f, 0.6f},
                                           GameResources::Atlas_GameUI, "icon_manager_silhouette",
                                           engine::Color{0.25f, 0.22f, 0.2f, 0.8f}, 36);
            FieldFactory::Collider(none->gameObject(), {0, 0, 0}, {0.45f, 0.6f, 0});
            guest->cardNone = none;
        }
        floor->fortuneCookie = FortuneCookie::Create(root);
        return root;
    });
}

}  // namespace game

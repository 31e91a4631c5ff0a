/*
 * Passes requests from the records, quests, HUD, pop-ups and platform services on to the game
 * scene's live objects. Install puts one object behind four interfaces and sets three data
 * sources; Uninstall clears them again if that object is still the installed one. The object holds
 * no scene pointers: methods that need the scene, the line or the quest manager look it up on
 * every call. When it is gone they do nothing or return a neutral answer such as 0, false, an
 * empty list or nullopt, so callers need no check of their own.
 */
#include "game/world/GameSceneHooks.h"

#include "engine/core/GameObject.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LineFloorProvider.h"
#include "game/data/StageProvider.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/FortuneCookie.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/Landmark_Progress.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/OfflineEarnings.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/RailOpenButton.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"
#include "game/world/StandInLog.h"
#include "game/world/Terrace.h"

namespace game {
namespace {

RailManager* Rails() { return RailManager::Current(); }

// Returns a reference to the one shared record of which set is installed, so that Install can
// replace it and Uninstall can compare and empty it. Empty means nothing is installed.
std::shared_ptr<GameSceneHooks>& Installed() {
    static std::shared_ptr<GameSceneHooks> installed;
    return installed;
}

}  // namespace

// The caller has to keep the returned pointer, since Uninstall acts only when given this same
// object. A second Install simply takes over every slot and the record.
std::shared_ptr<GameSceneHooks> GameSceneHooks::Install() {
    auto hooks = std::make_shared<GameSceneHooks>();
    IFieldHooks::Set(hooks);
    IQuestHooks::Set(hooks);
    IUiScene::Set(hooks);
    IServicesGame::Set(hooks);
    // The sources capture nothing and find their object when asked, so they follow a scene change
    // and never hold a destroyed scene. Without a scene the game type reads as 0.
    GameTypeProvider::SetSource([] {
        GameScene* scene = GameScene::Instance();
        return scene ? scene->gameType : 0;
    });
    StageProvider::SetCurrentStageSource([] { return GameField::CurrentStage(); });
    // -1 stands for no floor index, given when there is no line or it has no layer group yet.
    LineFloorProvider::SetSource([](int position) {
        RailManager* rails = Rails();
        const Stage_LayerGroupInfo* group = rails ? rails->LayerGroupInfo() : nullptr;
        return group ? group->GetLayerIdx(position) : -1;
    });
    Installed() = hooks;
    return hooks;
}

// The identity check covers overlapping scenes: if scene B installs before scene A is torn down, A
// passes its older set, the record holds B's, and B's hooks stay in place. Null is refused
// separately because it would equal an empty record and clear the slots.
void GameSceneHooks::Uninstall(const std::shared_ptr<GameSceneHooks>& hooks) {
    if (!hooks || Installed() != hooks) return;
    IFieldHooks::Set(nullptr);
    IQuestHooks::Set(nullptr);
    IUiScene::Set(nullptr);
    IServicesGame::Set(nullptr);
    GameTypeProvider::ClearSource();
    LineFloorProvider::ClearSource();
    StageProvider::SetCurrentStageSource(nullptr);
    Installed().reset();
}

// ---- records ----

void GameSceneHooks::RedrawRailOpenButton() { RailOpenButton::RedrawRailOpenButton(); }

void GameSceneHooks::RedrawSlotPrice() {
    if (auto* bubble = LayerSlotOpenPriceInfo::Get()) bubble->RedrawSlotPrice();
}

void GameSceneHooks::RedrawAllSlotBtn() {
    if (auto* rails = Rails()) rails->RedrawAllSlotBtn();
}

void GameSceneHooks::RefreshLayerGold(int cardIdx, bool drawBtn) {
    if (auto* rails = Rails()) rails->RefreshLayerGold(cardIdx, drawBtn);
}

int GameSceneHooks::GetLayerCardTotalBonusValue(int layerIdx) {
    auto* rails = Rails();
    return rails ? rails->GetLayerCardTotalBonusValue(layerIdx) : 0;
}

void GameSceneHooks::RedrawCardNpc(int cardIdx) {
    if (auto* rails = Rails()) rails->RedrawCardNpc(cardIdx);
}

// The guests hang off the end floor, so each link (line, end floor, manager) is tested before the
// next is followed.
void GameSceneHooks::RedrawSpecialGuest(int cardIdx) {
    RailLayerEnd* end = Rails() ? Rails()->GetLayerEnd() : nullptr;
    if (SpecialGuestManager* guests = end ? end->specialGuestManager.get() : nullptr)
        guests->RedrawSpecialGuest(cardIdx);
}

void GameSceneHooks::RedrawLandmarkProgress() {
    Landmark* landmark = Rails() ? Rails()->GetLandmark() : nullptr;
    if (Landmark_Progress* progress = landmark ? landmark->GetProgress() : nullptr) progress->SetLandmark();
}

std::vector<int> GameSceneHooks::GetNotAutoRailCardIdx() {
    auto* rails = Rails();
    return rails ? rails->GetNotAutoRailCardIdx() : std::vector<int>{};
}

std::vector<int> GameSceneHooks::GetAllRailCardIdx() {
    auto* rails = Rails();
    return rails ? rails->GetAllRailCardIdx() : std::vector<int>{};
}

int GameSceneHooks::GetEndRailLayerOrder() {
    auto* rails = Rails();
    // The end floor comes right after the middle ones: 5 middle floors give 6. Without a line the
    // answer is 1, the same as for a line with no middle floors.
    return rails ? rails->GetTotalRailCount() + 1 : 1;
}

engine::BigInteger GameSceneHooks::GetOfflineGold(int timeSec, bool autoPenalty) {
    return OfflineEarnings::GetOfflineGold(timeSec, autoPenalty);
}

// ---- quests ----

void GameSceneHooks::AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    // Goes straight to the static Add, unlike the two redraws below, which need a current manager.
    QuestManager::Add(type, value, target);
}

void GameSceneHooks::StartEventValueAni() {
    if (QuestManager* q = QuestManager::Current()) q->StartEventValueAni();
}

void GameSceneHooks::RedrawEventValue(bool isAniCheck) {
    if (QuestManager* q = QuestManager::Current()) q->RedrawEventValue(isAniCheck);
}

// ---- HUD and pop-ups ----

bool GameSceneHooks::IsLoadComplete() {
    GameScene* scene = GameScene::Instance();
    return scene && scene->isLoadComplete;
}

int GameSceneHooks::GetStage() { return GameField::CurrentStage(); }

void GameSceneHooks::MoveCamera(float posY, bool ani, std::function<void()> cb) {
    // Without a scene there is no camera move to wait for, so the callback runs at once and the
    // caller's sequence still continues. The move into the scene happens only in the first branch,
    // which leaves cb intact for the other.
    if (GameScene* scene = GameScene::Instance())
        scene->MoveCamera(posY, ani, std::move(cb));
    else if (cb)
        cb();
}

void GameSceneHooks::FieldTouchDown(bool isUI) {
    if (GameScene* scene = GameScene::Instance())
        if (auto* camera = scene->FieldCameraControll()) camera->onTouch_Down(isUI);
}

void GameSceneHooks::FieldTouchUp() {
    if (GameScene* scene = GameScene::Instance())
        if (auto* camera = scene->FieldCameraControll()) camera->onTouch_Up();
}

void GameSceneHooks::SetActiveField(bool show) {
    GameScene* scene = GameScene::Instance();
    if (scene && scene->gameField) scene->gameField->gameObject()->SetActive(show);
}

std::optional<float> GameSceneHooks::StartFloorReadyY() {
    auto* rails = Rails();
    RailLayerStart* start = rails ? rails->GetLayerStart() : nullptr;
    // nullopt means nothing is ready there; a plain 0 could not say so, because 0 is also a valid
    // world height.
    if (!start || !start->IsRailReady()) return std::nullopt;
    return start->transform()->position().y;
}

std::vector<float> GameSceneHooks::ReadySlotFloorYs() {
    std::vector<float> out;
    // Heights come out in the order of the line's floor list, with floors that have no ready slot
    // left out, so an index here is not a floor order.
    if (auto* rails = Rails())
        for (RailObject* floor : rails->GetRailObjectList())
            if (floor->IsRailSlotReady()) out.push_back(floor->transform()->position().y);
    return out;
}

std::optional<float> GameSceneHooks::EndFloorAlarmY() {
    auto* rails = Rails();
    RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
    if (!end || !end->IsAlarmShown()) return std::nullopt;
    // The height is that of the alarm object, not of the floor it belongs to, and it is read only
    // once the alarm is known to be shown.
    return end->objAlarm->transform()->position().y;
}

std::optional<float> GameSceneHooks::LandmarkY() {
    Landmark* landmark = Rails() ? Rails()->GetLandmark() : nullptr;
    if (!landmark) return std::nullopt;
    return landmark->transform()->position().y;
}

std::optional<float> GameSceneHooks::SpecialGuestCompleteY() {
    RailLayerEnd* end = Rails() ? Rails()->GetLayerEnd() : nullptr;
    SpecialGuestManager* guests = end ? end->specialGuestManager.get() : nullptr;
    // A null guest means none is complete, which the caller sees as nullopt.
    SpecialGuest* ready = guests ? guests->GetSpecialGuest_Complete() : nullptr;
    if (!ready) return std::nullopt;
    return ready->transform()->position().y;
}

void GameSceneHooks::InitTerrace(engine::GameObject* terraceView) {
    if (Terrace* view = terraceView ? terraceView->GetComponent<Terrace>() : nullptr) view->InitTerrace();
}

std::optional<float> GameSceneHooks::FortuneCookieAlarmY() {
    RailLayerEnd* end = Rails() ? Rails()->GetLayerEnd() : nullptr;
    FortuneCookie* cookie = end ? end->fortuneCookie.get() : nullptr;
    if (!cookie || !cookie->IsAlarm()) return std::nullopt;
    return cookie->transform()->position().y;
}

bool GameSceneHooks::StartFloorCanAutomate() {
    auto* rails = Rails();
    RailObject* rail = rails ? rails->GetRailStart() : nullptr;
    // DEACTIVATE is the one result that counts as yes here; every other state, and a missing
    // floor, gives false. The end and middle floors use the same test.
    return rail && rail->IsCanAuto(false) == E_LAYER_AUTO::DEACTIVATE;
}

bool GameSceneHooks::EndFloorCanAutomate() {
    auto* rails = Rails();
    RailObject* rail = rails ? rails->GetRailEnd() : nullptr;
    return rail && rail->IsCanAuto(false) == E_LAYER_AUTO::DEACTIVATE;
}

int GameSceneHooks::MiddleFloorCount() {
    auto* rails = Rails();
    return rails ? rails->GetTotalRailCount() : 0;
}

bool GameSceneHooks::IsMiddleFloorOpen(int order) {
    auto* rails = Rails();
    // An order without a floor yields null and so reads as not open, which lets a caller probe
    // positions without checking the count first.
    RailObject* floor = rails ? rails->GetRailObjectOrder(order) : nullptr;
    return floor && floor->IsOpenRail();
}

bool GameSceneHooks::MiddleFloorCanAutomate(int order) {
    auto* rails = Rails();
    RailObject* floor = rails ? rails->GetRailObjectOrder(order) : nullptr;
    return floor && floor->IsCanAuto(false) == E_LAYER_AUTO::DEACTIVATE;
}

void GameSceneHooks::RedrawRailOpenGoldIcon() { RailOpenButton::RedrawGoldIcon(); }

void GameSceneHooks::ShowSlotPrice(const engine::BigInteger& price, engine::Vec3 worldPos,
                                   std::function<void()> cb) {
    // The callback goes to the bubble along with the price; with no bubble nothing is shown and cb
    // is not run, unlike in MoveCamera.
    if (auto* bubble = LayerSlotOpenPriceInfo::Get()) bubble->ShowSlotPrice(price, worldPos, std::move(cb));
}

void GameSceneHooks::HideSlotPrice() {
    if (auto* bubble = LayerSlotOpenPriceInfo::Get()) bubble->HideSlotPrice();
}

// ---- platform services ----

void GameSceneHooks::AddQuestValue(E_QUEST_TYPE type, int value, int target) {
    // Widens the int so that both overloads end in the same QuestManager::Add.
    QuestManager::Add(type, engine::BigInteger(value), target);
}

std::string GameSceneHooks::BundleId() { return kDefaultBundleId; }

}  // namespace game

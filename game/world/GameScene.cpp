/*
 * Runs the game scene from load to quit. Start loads the data and InitGameStage enters the main
 * stage; SetGameStage is the one path by which start, stage clear and event switches rebuild
 * field, UI, ads and packages. It closes the pop-ups as it goes, so callers open theirs after it
 * returns. gameType, 0 for the main line and else the event, steers the whole flow and must be set
 * before that call. Update drives a one-second tick once isLoadComplete is set, and quitting
 * schedules the local notifications.
 */
#include "game/world/GameScene.h"

#include <limits>
#include <climits>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/sprites/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "game/data/EventPeriodInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameConsts.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalPushInfo.h"
#include "game/data/PopupRewardData.h"
#include "game/data/RewardBoxInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/services/GameAdManager.h"
#include "game/services/Kes_Firebase.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/InGameUI.h"
#include "game/ui/Popup_Loading.h"
#include "game/ui/UiEnums.h"
#include "game/ui/UiFactory.h"
#include "game/world/AdManager.h"
#include "game/world/CameraAspectComponents.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/FieldFactory.h"
#include "game/world/FieldTouchArea.h"
#include "game/world/GameField.h"
#include "game/world/GameSceneHooks.h"
#include "game/world/Kes_LocalPush.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/OfflineEarnings.h"
#include "game/world/PackageManager.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

// The initialiser of the second static registers the reset hook once, on first use. cached is
// declared before it, so the reference exists by the time the hook can clear it.
engine::Ref<GameScene>& Cached() {
    static engine::Ref<GameScene> cached;
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameScene", [] { Cached().reset(); });
        return true;
    }();
    (void)registered;
    return cached;
}

void PlayBgm(const std::string& name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(name);
}

// The smaller of two waits that are still ahead; nothing when neither is.
std::optional<int64_t> SmallerPositive(int64_t a, int64_t b) {
    // Zero and negative waits count as absent, so callers can pass 0 for "no event": (300, 120)
    // gives 120, (300, 0) gives 300, (-5, 0) gives nothing.
    if (a > 0 && b > 0) return std::min(a, b);
    if (a > 0) return a;
    if (b > 0) return b;
    return std::nullopt;
}

// Splits at the dots: "1.12.3" becomes {1, 12, 3}. A part that is empty, too large or holds a
// non-digit becomes 0 but keeps its place, so "1.2b.3" gives {1, 0, 3} and later parts still line
// up.
std::vector<long long> VersionNumbers(const std::string& text) {
    std::vector<long long> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '.')) {
        long long n = 0;
        bool ok = !part.empty();
        for (char c : part) {
            // The bound is checked before multiplying, so n * 10 + 9 still fits in a long long.
            if (c < '0' || c > '9' || n > (LLONG_MAX - 9) / 10) {
                ok = false;
                break;
            }
            n = n * 10 + (c - '0');
        }
        out.push_back(ok ? n : 0);
    }
    return out;
}

}  // namespace

// ---- access ----

GameScene* GameScene::Instance() {
    // A cached scene that is gone or being destroyed is dropped and looked up again through the
    // camera object, which carries the GameScene component. The result is null if there is no such
    // object.
    auto& cached = Cached();
    if (!cached || cached->IsDestroying()) {
        cached.reset();
        if (engine::GameObject* cam = engine::GameObject::FindGlobal(kCameraName))
            cached = cam->GetComponent<GameScene>();
    }
    return cached.get();
}

// Returns just the cached reference, with no lookup and no check for a scene being destroyed; use
// Instance when the scene may not be cached yet.
GameScene* GameScene::GetInstance() { return Cached().get(); }

engine::Vec2 GameScene::MainScreenSize() const {
    auto* canvas = mainCanvas.get();
    return canvas && canvas->rectTransform() ? canvas->rectTransform()->size() : UiFactory::kDesignSize;
}

// BuildScene normally fills the reference; the lookup on the in-game UI covers a scene where it
// did not. Inside the class the bare name means this method, so the type needs its game:: prefix.
game::FieldCameraControll* GameScene::FieldCameraControll() {
    if (!_fieldCameraControll)
        if (auto* ui = ingameUI.get()) _fieldCameraControll = ui->GetComponent<game::FieldCameraControll>();
    return _fieldCameraControll.get();
}

// ---- lifecycle ----

void GameScene::Awake() {
    Cached() = this;
    hooks_ = GameSceneHooks::Install();
}

void GameScene::OnDestroy() {
    GameSceneHooks::Uninstall(hooks_);
    hooks_.reset();
    // If a newer scene has already taken the slot in its Awake, the old one must not clear it.
    if (Cached().get() == this) Cached().reset();
}

void GameScene::Start() {
    // Numbers are formatted the invariant way throughout (the C++ defaults).
    engine::Screen::SetSleepTimeout(-1);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Time::SetTargetFrameRate(60);
    // The update notice stays off until CheckGameVersion turns it on, and the loading dim goes up
    // before the load is requested.
    if (auto* popup = gamePopup.get()) {
        if (auto* update = popup->popup_Update.get()) update->SetActive(false);
        popup->ShowLoading_Dim(true, 0);
    }
    Kes_LocalPush::Init();
    // Notifications are scheduled on quit, so those from the last session are dropped once the
    // player is back.
    Kes_LocalPush::RemoveAllNotification();
    if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowBanner();
    TableManager::Instance().StartLoadTableData();
    // The load may finish after the scene is gone, so the callback holds a Ref and tests it.
    engine::Ref<GameScene> self(this);
    GameManager::LoadDataAll([self] {
        if (!self) return;
        // This order matters. InitGameStage sets the stage that CheckEventPopup compares with its
        // minimum, starts any tutorial that its gate must notice, and closes pop-ups, which would
        // take an event pop-up opened earlier with it.
        self->InitGameStage();
        OfflineEarnings::setOfflineReward();
        self->CheckEventPopup(true);
        self->CheckGameVersion();
    });
}

void GameScene::Update() {
    if (!isLoadComplete) return;
    // While the terrace is shown the timer stands still, so the one-second work pauses too.
    if (GameUI* ui = gameUI.get(); ui && ui->IsTerrace()) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= 1) {
        _timer -= 1;
        TimeSecondScheduler();
    }
}

// Pausing stamps the game time and resuming works out the offline reward. Before the load
// completes both are skipped, since the user's data is not ready.
void GameScene::OnApplicationPause(bool paused) {
    if (!isLoadComplete) return;
    if (paused)
        UserData::Instance().setGameTimeTick();
    else
        OfflineEarnings::setOfflineReward();
}

void GameScene::OnApplicationQuit() {
    if (!isLoadComplete) return;
    UserData::Instance().setGameTimeTick();
    engine::Tweens::KillAll(false);
    SendLocalPushList();
}

// ---- stage flow ----

void GameScene::InitGameStage() {
    // The game always starts on the main line, even if an event was being played. Event data
    // marked for deletion is reset before the stage is built, and isLoadComplete is set after it,
    // so Update and the pause handlers never act on a half-built stage.
    gameType = 0;
    UserData& user = UserData::Instance();
    if (user.GetEventStageData().IsDeleteData()) user.InitEventStageData();
    SetGameStage(user.GetMainStageData().stage, false, false);
    isLoadComplete = true;
    PlayBgm("bgm_01");
    StartTutorialCheck();
}

// Starts at most one tutorial per call, chosen by stage; a later one waits for another call.
// Without a field the stage number comes from the user's record.
void GameScene::StartTutorialCheck() {
    IUiTutorial& tutorial = IUiTutorial::Get();
    UserStageData& record = UserData::Instance().StageData();
    const int stage = gameField ? gameField->GetStage() : record.stage;
    switch (stage) {
        case 1:
            // Tutorial 1 starts at 12 instead of 1 when a layer has already been opened. Tutorial
            // 5 has its turn only after tutorial 1 is done and the stage's quests are all clear.
            if (!tutorial.IsTutorial(1))
                tutorial.ShowTutorial(1, record.layerOpenCount > 0 ? 12 : 1);
            else if (!tutorial.IsTutorial(5) && gameField && gameField->questManager &&
                     gameField->questManager->IsQuestAllClear())
                tutorial.ShowTutorial(5, 1);
            break;
        case 2:
            // Offered only while no quest of the stage has been cleared.
            if (!tutorial.IsTutorial(14) && record.QuestData().GetQuestTotalClearCount() == 0)
                tutorial.ShowTutorial(14, 1);
            break;
        case 3:
            if (!tutorial.IsTutorial(10))
                tutorial.ShowTutorial(10, 1);
            else if (!tutorial.IsTutorial(19))
                tutorial.ShowTutorial(19, 1);
            break;
        case 4:
            if (!tutorial.IsTutorial(11) && record.ShopData().IsShopAdBoxOpen()) tutorial.ShowTutorial(11, 1);
            break;
        default:
            break;
    }
}

void GameScene::SetGameStage(int stage, bool initData, bool killAni) {
    if (killAni)
        engine::Tweens::KillAll(false,
                                {"Tutorial_Delay", "Effect_MoveUp", "Effect_Move", "piggyIcon", "cardIcon"});
    UserStageData& record = UserData::Instance().StageData();
    // The wipe comes before SetStage, so the new number is written into the cleared record.
    // Clearing a stage passes true; starting the game or switching modes passes false and keeps
    // the progress.
    if (initData) {
        record.InitStageData();
        record.QuestData().RemoveAllQuestData();
        record.ShopData().InitIngamePackageData();
    }
    if (auto* ads = adManager.get()) ads->Init();
    record.SetStage(stage);
    if (auto* field = gameField.get()) field->setStage(gameType, stage);
    if (auto* ui = gameUI.get()) ui->InitUI(gameType, stage);
    if (auto* ui = ingameUI.get()) {
        ui->InitIngameUI();
        ui->RedrawEndGold(record.gold_end);
    }
    if (gameField && gameField->railManager) gameField->railManager->CheckLayerEndAni();
    if (auto* packs = packageManager.get()) packs->InitPackage();
    // Hidden last among the UI steps, so the loading cover stays up until the field and panels
    // show the new stage.
    if (auto* popup = gamePopup.get()) {
        popup->HideAllPopup(nullptr);
        if (auto* loading = popup->popup_Loading.get()) loading->HidePopup_Loading();
    }
    if (auto* ads = adManager.get()) {
        ads->CreateAdCookie(1, nullptr, nullptr);
        ads->CheckAdStartStage();
    }
    // The field opens at its top, the quest panel whole under the top bar and what hangs from it.
    MoveCamera(std::numeric_limits<float>::max(), false, nullptr);
}

// Enters an event, or returns to the main line with 0.
void GameScene::SetGameChange(int newGameType) {
    if (auto* popup = gamePopup.get()) popup->ShowLoading_Dim(true, newGameType);
    UserData& user = UserData::Instance();
    // The mode being left keeps its own leave time.
    user.setGameTimeTick();
    gameType = newGameType;
    // Marks the player as having joined this event; SendLocalPushList later compares this index
    // with the running event.
    if (gameType != 0) user.GetEventStageData().SetEventIdx(gameType);
    SetGameStage(user.StageData().stage, false, true);
    if (gameType != 0) {
        const bool tables = TableManager::Exists();
        // Without a row for the event the music is left as it was.
        if (const EventStageInfo* row =
                tables ? TableManager::Instance()._dataEventStage.GetInfo(gameType) : nullptr)
            PlayBgm(row->bgmName);
        if (auto* popup = gamePopup.get()) {
            // Pass owners see the pass information, others the pop-up for the pass itself.
            if (user.GetEventStageData().IsBuyPass())
                popup->ShowPopup_Event(
                    E_EVENT_TYPE::PASSINFO,
                    tables ? TableManager::Instance()._dataEventPeriod.GetNowEventInfo(false) : nullptr,
                    true);
            else
                popup->ShowPopup_DoggyPass();
        }
        Kes_Log::LogEvent(Kes_Log::key_EventStage_Start, "season", Kes_Log::D3(gameType));
    } else {
        PlayBgm("bgm_01");
    }
    // Runs after the switch, so the reward is worked out for the mode being entered.
    OfflineEarnings::setOfflineReward();
}

void GameScene::LoadDataStartGame(bool isVip) {
    engine::Ref<GameScene> self(this);
    GameManager::LoadDataAll([self, isVip] {
        if (!self) return;
        // Set after the load, so the loaded data cannot overwrite it, and before the stage is
        // built from it. Unlike Start, this path checks neither events nor the version.
        if (isVip) UserData::Instance().SetVIP(true, false);
        self->InitGameStage();
        OfflineEarnings::setOfflineReward();
    });
}

void GameScene::SetNextStage() {
    if (!TableManager::Exists() || !gameField) return;
    TableManager& tables = TableManager::Instance();
    // The reward is read from the stage being left, so it must be gathered before SetGameStage
    // replaces the field's row.
    const StageInfo* info = tables._dataStage.GetInfo(gameField->GetStage());
    std::vector<PopupRewardData> popupRewards;
    if (info) {
        std::vector<RewardData> rewards;
        // Each row of the box is sorted by itself and appended, so rows keep their table order.
        // All of them go into one PopupRewardData; a box without rows yields an empty one.
        if (const auto* rows = tables._dataRewardBox.GetInfo(info->rewardData.rIdx))
            for (const RewardBoxInfo& row : *rows) {
                auto sorted = GameManager::GetRewardSort(row.GetRewardData());
                rewards.insert(rewards.end(), sorted.begin(), sorted.end());
            }
        popupRewards.emplace_back(info->rewardData.rIdx, std::move(rewards));
    }
    UserStageData& record = UserData::Instance().StageData();
    // Stage and quest count are copied and logged first, because SetGameStage with initData clears
    // the record: leaving stage 4 logs its count, then builds stage 5.
    const int stage = record.stage;
    const int count = record.QuestData().GetQuestTotalClearCount();
    Kes_Log::LogEvent(Kes_Log::key_StageClear, Kes_Log::GetDefaultParam("count", std::to_string(count)));
    SetGameStage(stage + 1, true, true);
    if (auto* popup = gamePopup.get()) popup->ShowPopup_RewardGiftBox(popupRewards, nullptr, false);
    // Granted after the new stage is built, so its gold lands in the new stage.
    for (const auto& box : popupRewards) UserData::Instance().setReward(box.GetRewardDatas());
    if (auto* popup = gamePopup.get()) popup->ShowPopup_NextStage(stage + 1);
}

void GameScene::CheckEventPopup(bool gates) {
    if (!TableManager::Exists() || !gamePopup) return;
    TableManager& tables = TableManager::Instance();
    // With gates false both conditions are skipped. Without a field the stage counts as 0, which
    // falls below any positive minimum.
    if (gates) {
        if (IUiTutorial::Get().IsPalyingTutorial(-1)) return;
        const int stage = gameField ? gameField->GetStage() : 0;
        if (stage < TableManager::GetDefineValueInt("event_start_stage")) return;
    }
    const EventPeriodInfo* running = tables._dataEventPeriod.GetNowEventInfo(false);
    if (!running) return;
    UserEventStageData& event = UserData::Instance().GetEventStageData();
    // Something left to exchange takes priority over the invitation, and the pop-up is given the
    // player's own event, which may differ from the running one. If that event has no row, nothing
    // opens. With no running event this point is not reached.
    if (event.IsExchangePossible()) {
        if (const EventPeriodInfo* own = tables._dataEventPeriod.GetInfo(event.eventIdx))
            gamePopup->ShowPopup_Event(E_EVENT_TYPE::REWARD, own, true);
    } else {
        gamePopup->ShowPopup_Event(E_EVENT_TYPE::ENTER, running, true);
    }
}

// ---- scheduler ----

void GameScene::TimeSecondScheduler() {
    UserData::Instance().CheckNextDay();
    if (GameUI* ui = gameUI.get())
        if (BottomUI* bar = ui->bottomUI.get()) {
            bar->RedrawShopReddot();
            bar->RedrawHomeReddot();
            bar->RedrawAdBoost();
        }
    // The rest concerns events only.
    if (gameType == 0 || !TableManager::Exists()) return;
    const EventPeriodInfo* period = TableManager::Instance()._dataEventPeriod.GetInfo(gameType);
    // A closed event is left only when no pop-up is up; otherwise the test simply repeats on the
    // next tick until the player has closed it.
    if (period && period->IsCloseEvent() && gamePopup && !gamePopup->IsPopup()) SetGameChange(0);
}

// ---- camera ----

void GameScene::MoveCamera(float posY, bool ani, std::function<void()> cb) {
    // Without a camera controller the callback runs at once, so a flow waiting for the move still
    // goes on.
    if (auto* camera = FieldCameraControll())
        camera->MoveCamera(posY, ani, std::move(cb));
    else if (cb)
        cb();
}

// Layer 0 is the start rail, 99 the alarm at the end layer, and other numbers are floors counted
// from 1, while the rails count from 0: layer 3 asks for floor 2.
void GameScene::MoveCamera_TargetLayer(int layerOrder, bool ani, std::function<void()> cb) {
    RailManager* rails = gameField ? gameField->railManager.get() : nullptr;
    const engine::Transform* target = nullptr;
    if (rails) {
        if (layerOrder == 99) {
            if (RailLayerEnd* end = rails->GetLayerEnd(); end && end->objAlarm)
                target = end->objAlarm->transform();
        } else if (layerOrder == 0) {
            if (RailObject* start = rails->GetRailStart()) target = start->transform();
        } else if (RailObject* floor = rails->GetRailObjectOrder(layerOrder - 1)) {
            target = floor->transform();
        }
    }
    // A missing target leaves the camera where it is but still runs the callback.
    if (!target) {
        if (cb) cb();
        return;
    }
    MoveCamera(target->position().y, ani, std::move(cb));
}

// ---- quit ----

void GameScene::SendLocalPushList() {
    if (!TableManager::Exists()) return;
    TableManager& tables = TableManager::Instance();
    UserData& user = UserData::Instance();
    UserStageData& main = user.GetMainStageData();
    UserEventStageData& event = user.GetEventStageData();
    const int64_t now = GameUtil::GetNowTimeSec();
    const EventPeriodInfo* running = tables._dataEventPeriod.GetNowEventInfo(false);
    // Event timers matter only if the player's event is the one running now; otherwise eventLeft
    // is 0 and the event's values are left out below.
    const bool joined = running && event.eventIdx == running->idx;
    const int64_t eventLeft = joined ? tables._dataEventPeriod.GetEventRemainTime(running->idx, false) : 0;
    // Event start and end are stored in ticks, while now and the delays are in seconds.
    auto seconds = [](int64_t ticks) { return ticks / GameUtil::kTicksPerSecond; };

    // Sends nothing when there is no delay, the kind is switched off or its row is missing. The
    // range test protects the cast to int, which could otherwise turn a huge wait into a wrong
    // one.
    auto send = [&tables](E_LOCALPUSH kind, std::optional<int64_t> delay) {
        if (!delay || !tables._dataLocalPush.IsLocalPush(kind)) return;
        const LocalPushInfo* row = tables._dataLocalPush.GetInfo(static_cast<int>(kind));
        if (!row) return;
        if (*delay > INT_MAX || *delay < INT_MIN) {
            engine::Log::Warning("Local push " + std::to_string(static_cast<int>(kind)) + ": delay " +
                                 std::to_string(*delay) + " s does not fit, not scheduled");
            return;
        }
        Kes_LocalPush::SendNotification(row->type, kind, row->GetTitle(), row->GetDesc(),
                                        static_cast<int>(*delay), "");
    };
    auto rowTime = [&tables](E_LOCALPUSH kind) -> int64_t {
        const LocalPushInfo* row = tables._dataLocalPush.GetInfo(static_cast<int>(kind));
        return row ? row->time : 0;
    };
    // The event's value counts only when the player is in it and it outlasts the event.
    auto withEvent = [&](int64_t mainValue, int64_t eventValue) {
        // With 3600 s of event left, an event wait of 5400 is dropped and a main wait of 7200 is
        // used; an event wait of 1800 counts and wins.
        const bool counts = joined && eventLeft >= eventValue;
        return SmallerPositive(mainValue, counts ? eventValue : 0);
    };

    send(E_LOCALPUSH::COME_BACK, rowTime(E_LOCALPUSH::COME_BACK));

    {
        const int64_t a = std::max<int64_t>(0, main.ShopData().GetShopAdRemainTime());
        const int64_t b = joined ? std::max<int64_t>(0, event.ShopData().GetShopAdRemainTime()) : 0;
        auto delay = SmallerPositive(a, b);
        // A wait still ahead is raised to at least 30 s, so 10 becomes 30. An absent wait stays
        // absent, because the floor applies only to a delay that exists.
        if (delay && *delay <= 30) delay = 30;
        send(E_LOCALPUSH::ADS_BOX, delay);
    }
    if (const EventPeriodInfo* next = tables._dataEventPeriod.GetNextEventInfo()) {
        // Sent 60 s ahead of the start: an event 300 s away gives 240, one 45 s away gives -15 and
        // is skipped.
        const int64_t delay = seconds(next->eStart) - now - 60;
        if (delay > 0) send(E_LOCALPUSH::EVENT_START, delay);
    }
    if (running) {
        const int64_t end = seconds(running->eEnd);
        // One notice a day before the end and one 20 minutes before. With 7200 s left the first
        // would be negative and is skipped, and the second goes out after 6000 s.
        if (end - now - 86400 > 0) send(E_LOCALPUSH::EVENT_END_DAY, end - now - 86400);
        if (end - now - 1200 > 0) send(E_LOCALPUSH::EVENT_END_MINUTE, end - now - 1200);
    }
    send(E_LOCALPUSH::SPECIAL_GUEST, SmallerPositive(main.CardData().GetAbilityRemainTime(),
                                                     joined ? event.CardData().GetAbilityRemainTime() : 0));
    send(E_LOCALPUSH::FORTUNE_COOKIE,
         withEvent(main.GetLandmark_RemainTime(), event.GetLandmark_RemainTime()));
    send(E_LOCALPUSH::FORTUNE_COOKIE_REFRESH,
         withEvent(main.GetFortuneRefreshRemainTime(), event.GetFortuneRefreshRemainTime()));
    for (E_LOCALPUSH kind : {E_LOCALPUSH::EVENT_OFFLINE_2, E_LOCALPUSH::EVENT_OFFLINE_6}) {
        // The delay is the row's own time, and it must fall before the event ends.
        const int64_t t = rowTime(kind);
        if (joined && t < eventLeft) send(kind, t);
    }
}

// ---- version ----

bool GameScene::IsVersionAtOrBelow(const std::string& local, const std::string& remote) {
    // Parts are compared as numbers, so "1.9" is below "1.10", which a text comparison would get
    // wrong.
    std::vector<long long> a = VersionNumbers(local), b = VersionNumbers(remote);
    const size_t n = std::max(a.size(), b.size());
    // Padding the shorter list with zeros makes "1.2" and "1.2.0" equal, and equal versions return
    // true.
    a.resize(n, 0);
    b.resize(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return true;
}

void GameScene::CheckGameVersion() {
    const std::string local = engine::Application::version();
    const std::string remote = Kes_Firebase::getRemoteValueStr("Game_Version_Update");
    // No remote value means no notice.
    if (remote.empty()) {
        engine::Log::Info("checkVersion");
        return;
    }
    // An equal version also gets the notice: with a remote "1.4.0", both 1.3.9 and 1.4.0 see it
    // and 1.4.1 does not.
    if (!IsVersionAtOrBelow(local, remote)) return;
    if (GamePopup* popup = gamePopup.get())
        if (auto* update = popup->popup_Update.get()) {
            update->SetActive(true);
            update->SetAsLastSibling();
        }
}

void GameScene::OnClick_GameVersion() {
    engine::Device::OpenURL(GameConsts::GAME_REVIEW_URL());
    if (GamePopup* popup = gamePopup.get())
        if (auto* update = popup->popup_Update.get()) update->SetActive(false);
}

// ---- the scene ----

void GameScene::BuildScene(engine::Scene&) {
    // Instance finds the scene by this object's name, so GameScene has to live on the camera
    // object.
    auto* camObj = engine::GameObject::Create(kCameraName);
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camObj->AddComponent<CameraAspectComponents>();
    auto* scene = camObj->AddComponent<GameScene>();
    scene->mainCamera = camera;

    // The field under every widget: a press that no widget takes is a press on the field.
    auto* touch = engine::GameObject::CreateUI("FieldTouch");
    UiFactory::CameraCanvas(touch, "Back", -100);
    auto* surface = UiFactory::Stretch("TouchArea", touch);
    auto* surfaceImage = surface->AddComponent<engine::Image>();
    // Fully transparent, so nothing is drawn while the surface still has a graphic for presses to
    // hit.
    surfaceImage->color = engine::Color{0, 0, 0, 0};
    auto* touchArea = surface->AddComponent<FieldTouchArea>();
    auto* touchBox = FieldFactory::Node("TouchBox", nullptr);

    auto* field = GameField::Build(nullptr);
    scene->gameField = field->GetComponent<GameField>();
    if (auto* quests = scene->gameField->questManager.get()) quests->AttachPanel();

    if (engine::GameObject* obj = engine::Templates::Instantiate(InGameUI::kTemplate)) {
        scene->ingameUI = obj->GetComponent<InGameUI>();
        // The controller goes on the in-game UI object, where FieldCameraControll() looks for it,
        // and is shared with the touch area so that presses on the field reach it.
        auto* control = obj->AddComponent<game::FieldCameraControll>();
        control->mainCamera = camera;
        control->touchBox = touchBox->transform();
        touchArea->camera = control;
        scene->_fieldCameraControll = control;
        if (auto* bubble = obj->Find("UI_Parent/LayerSlotOpenPriceInfo"))
            if (!bubble->GetComponent<LayerSlotOpenPriceInfo>())
                bubble->AddComponent<LayerSlotOpenPriceInfo>();
    }
    if (engine::GameObject* obj = engine::Templates::Instantiate(GameUI::kTemplate)) {
        scene->gameUI = obj->GetComponent<GameUI>();
        scene->mainCanvas = obj->GetComponent<engine::Canvas>();
        // Filled in here because the controller is created before the canvas whose rect it needs.
        if (auto* control = scene->_fieldCameraControll.get()) control->rectCanvas = obj->rectTransform();
    }
    if (engine::GameObject* obj = engine::Templates::Instantiate(GamePopup::kTemplate)) {
        scene->gamePopup = obj->GetComponent<GamePopup>();
        // The button keeps a Ref rather than a bare pointer, so a press after the scene is gone
        // does nothing.
        engine::Ref<GameScene> ref(scene);
        if (auto* btn = obj->FindDeep("Btn_Update"))
            if (auto* b = btn->GetComponent<engine::Button>())
                b->onClick.AddListener([ref] {
                    if (ref) ref->OnClick_GameVersion();
                });
    }
    scene->adManager = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    scene->packageManager = engine::GameObject::Create("PackageManager")->AddComponent<PackageManager>();
    auto* effects = engine::GameObject::CreateUI("EffectCanvas");
    UiFactory::CameraCanvas(effects, "Effect", 0);
    scene->effectCanvas = effects;
}

}  // namespace game

/*
 * Starts the portal side of the game from one scene component. Awake claims the single instance,
 * sets up the services and launches two routines. One refreshes the stored event calendar; the
 * other waits, then starts the age kit, and a successful login leads to the start counter and,
 * depending on the count, an advertisement or a rating prompt. The instance reference and the
 * start count are static, and a ProcessState hook resets both.
 */
#include "game/services/PellamRec.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/data/Table_EventPeriod.h"
#include "game/framework/CVAppState.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/services/CVCoreUtils.h"
#include "game/services/CorvanesAppRate.h"
#include "game/services/CorvanesSystem.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/services/IServicesGame.h"
#include "game/services/SimpleWebview.h"

namespace game {

using engine::Log;

namespace {

// The kit holds its callback for the whole run; quitting needs no live component.
struct KitCallback : agekit::AntiAddictionKit::IAntiAddictionCallback {
    void onAntiAddictionResult(int, const std::string&) override {}
    void onQuitGameProcess() override { CVCoreUtils::ExecApplicationQuit(); }
};

// Searches depth first, the object itself before its children. A component on an object being
// destroyed is passed over, but the search still goes on below it.
PellamRec* FindIn(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* rec = obj->GetComponent<PellamRec>())
        if (!obj->IsDestroying()) return rec;
    for (int i = 0; i < obj->childCount(); ++i)
        if (auto* rec = FindIn(obj->GetChild(i))) return rec;
    return nullptr;
}

}  // namespace

PellamRec* PellamRec::Instance() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.PellamRec", [] {
            _rec = {};
            app_start_times = 0;
        });
        return true;
    }();
    (void)registered;
    // Unlike a create-on-demand instance, this one must already be in a scene: with no cached
    // reference all roots are searched, and the result is null when none carries it.
    if (_rec) return _rec.get();
    for (auto* root : engine::SceneManager::AllRoots()) {
        if (auto* rec = FindIn(root)) {
            _rec = engine::Ref<PellamRec>(rec);
            return rec;
        }
    }
    Log::Error("PellamRecis nothing");
    return nullptr;
}

void PellamRec::Awake() {
    // A second copy, for example from loading the start scene again, finds the first one here and
    // removes itself before it can set up the services twice.
    if (Instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    CorvanesSystem::InitAllSystem();
    // Both routines started below lead to writes through XPlayerPrefs, so it is initialised before
    // either begins.
    XPlayerPrefs::Init();
    CorvanesAppRate::Init();
    CVAppState::Instance()->Initialize();
    engine::Ref<PellamRec> self(this);
    CVAppState::Instance()->BindEvent_OnGameIsFocused(
        [self] {
            if (self) self->OnGameRefocused();
        },
        "PellamRec->OnGameRefocused");
    GameAdManager::Instance()->Init();
    StartRoutine(DownloadEventPeriod());
    StartRoutine(DelayedFcm());
    // Comes last, so messages from the setup above still follow the earlier log setting.
    Log::SetEnabled(LogON);
}

// The only write is at the very end: a missing server, a failed download or a refused calendar
// leaves the stored copy as it was.
engine::Routine PellamRec::DownloadEventPeriod() {
    std::string base = engine::Http::Setting(kConfigServerSetting);
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) {
        Log::Warning("[PellamRec] no game-configuration server is set, the event calendar stays as stored");
        co_return;
    }
    engine::HttpOptions options;
    options.maxBodyBytes = Table_EventPeriod::kMaxCalendarBytes;
    const engine::HttpResponse r = co_await engine::Http::Get(base + kEventPeriodPath, {}, options);
    if (!r.ok) {
        Log::Error(r.error);
        co_return;
    }
    // The stored copy is read at every start: only a clean calendar may replace the last good one.
    if (!Table_EventPeriod::IsCleanCalendar(r.body)) {
        Log::Error("[PellamRec] the downloaded event calendar is refused; the stored one stays");
        co_return;
    }
    XPlayerPrefs::SetString(KEY_EVENT_PERIOD, r.body);
    XPlayerPrefs::Save();
}

engine::Routine PellamRec::DelayedFcm() {
    co_await engine::WaitForSeconds(kFcmDelaySeconds);
    fcm();
}

void PellamRec::fcm() {
    // With ShowFcm off the chain stops here, so the start counter and the prompts that follow a
    // login are not reached from this path either.
    if (!CVCoreUtils::GetGameConf().ShowFcm) return;
    agekit::AntiAddictionKit::init(IServicesGame::Get().BundleId(), std::make_shared<KitCallback>());
    Login();
}

void PellamRec::Login() {
    // The login's answer can arrive after the component is gone, so the listener tests a Ref
    // before it starts a routine on it.
    engine::Ref<PellamRec> self(this);
    agekit::AntiAddictionKit::login(std::make_shared<agekit::SrvLoginListener>(
        [self](const agekit::LoginResponseData&) {
            if (self) self->StartRoutine(self->TryRateStars());
        },
        [](const std::string&) { Log::Warning("登陆失败"); }));
}

engine::Routine PellamRec::TryRateStars() {
    // A start without a network connection is not counted.
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) co_return;
    co_await engine::WaitForSeconds(kRateDelaySeconds);
    int n = XPlayerPrefs::GetInt(KEY_APPSTART_TIMES, 0) + 1;
    app_start_times = n;
    // Starts 1 and 2 show nothing, 3 to 5 the advertisement, 6 and 7 the rating prompt, and 8
    // onwards the advertisement again.
    if (n >= 3) {
        if (n <= 5 || n >= 8)
            ShowPellamAd();
        else
            CorvanesAppRate::ShowRateApp();
    }
    // The limit must be at least 7 to keep the last stage in reach: a stored 7 gives n = 8 at the
    // next start, while a stored 6 would give 7 each time. app_start_times keeps the value from
    // before the cut.
    if (n > kMaxStartTimes) n = kMaxStartTimes;
    XPlayerPrefs::SetInt(KEY_APPSTART_TIMES, n);
    XPlayerPrefs::Save();
    Log::Info("app start times" + std::to_string(n));
}

void PellamRec::ShowPellamAd() {
    if (!CVCoreUtils::GetGameConf().ShowPellamAd) return;
    SimpleWebview::ShowWebviewInformation(IServicesGame::Get().BundleId(), CorvanesTrackerMgr::Instance()->GetChannelID(),
                                          engine::Device::platform(), [] {});
}

void PellamRec::OnGameRefocused() {
    ++count;
    // isShownAd closes this branch after its first pass.
    if (count > 1 && !isShownAd && !engine::Device::isEditor()) {
        Log::Info("OnGameRefocused");
        isShownAd = true;
    }
}

void PellamRec::ShowBanner() { GameAdManager::Instance()->ShowBanner(); }

// Needs no PellamRec, so it can be called before a scene holds one.
void RegisterPortalServices() {
    SimpleWebview::RegisterTemplates();
    PellamAdAdc::Install();
}

void PellamRec::DeleteAllRealName() { agekit::AntiAddictionKit::DeleteData(); }

}  // namespace game

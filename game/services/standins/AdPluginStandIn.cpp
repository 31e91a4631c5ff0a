/*
 * Imitates the ad plug-in on the Android bridge by registering a class whose instance methods act
 * on one shared State. A successful show sends its success message and starts a Play; Tick, hooked
 * into the Messages phase, later ends that play and sends the closing messages. Rewarded shows
 * take their outcome from the script queue, which ScriptNext and the host command fill. Register
 * must run first, since it installs both the hook and the class.
 */
#include "game/services/standins/AdPluginStandIn.h"

#include <deque>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/testing/Host.h"
#include "game/services/CVADSDK.h"

namespace game {

using engine::AndroidBridge;
using engine::BridgeArgs;
using engine::BridgeObject;
using engine::BridgeType;
using engine::BridgeValue;

namespace {

// Both clocks are stored at the start, because Tick ends the play when either one has run for the
// full duration.
struct Play {
    bool active = false;
    bool video = false;
    AdPluginStandIn::Answer answer = AdPluginStandIn::Answer::Fill;
    double startUnscaled = 0;
    int64_t startWallTicks = 0;
};

struct State {
    std::deque<AdPluginStandIn::Answer> script;
    double duration = AdPluginStandIn::kDefaultPlaySeconds;
    bool bannerShown = false;
    int gravity = 0;
    int initializeCalls = 0;
    Play play;
    engine::BridgeObjectRef instance;
};

State& S() {
    static State s;
    return s;
}

void Send(const char* method, const std::string& text) {
    AndroidBridge::SendMessage(CVADSDK::OBJECT_NAME, method, text);
}

void StartPlay(bool video, AdPluginStandIn::Answer answer) {
    auto& p = S().play;
    p.active = true;
    p.video = video;
    p.answer = answer;
    p.startUnscaled = engine::Time::unscaledTime();
    p.startWallTicks = engine::Clock::UtcNowTicks();
}

void ShowVideo() {
    auto& s = S();
    s.play.active = false;  // a new show takes the screen
    AdPluginStandIn::Answer answer = AdPluginStandIn::Answer::Fill;
    // An empty script means Fill; otherwise the oldest entry is taken, so a show uses up one
    // answer.
    if (!s.script.empty()) {
        answer = s.script.front();
        s.script.pop_front();
    }
    switch (answer) {
        case AdPluginStandIn::Answer::Fill:
        case AdPluginStandIn::Answer::Twice:
            // Twice starts like Fill; the difference shows only in Tick, which is why the answer
            // is stored with the play.
            Send("onShowSuccessCallback", "video");
            StartPlay(true, answer);
            break;
        case AdPluginStandIn::Answer::Fail:
            Send("onShowFailedCallback", "show failed");
            break;
        case AdPluginStandIn::Answer::NoFill:
            Send("onShowFailedCallback", "no fill");
            break;
        case AdPluginStandIn::Answer::Never:
            break;
    }
}

void ShowInterstitial() {
    S().play.active = false;
    // The script is left untouched, so an interstitial between two rewarded shows does not shift
    // their answers.
    Send("onShowSuccessCallback", "inst");
    StartPlay(false, AdPluginStandIn::Answer::Fill);
}

void Tick() {
    auto& p = S().play;
    if (!p.active) return;
    // Elapsed time is measured in game seconds and in wall seconds. With the default 2 s, a game
    // clock standing still ends the play after 2 s of wall time, and a fast one ends it at 2 game
    // seconds even if only 0.1 s of wall time has passed.
    double game = engine::Time::unscaledTime() - p.startUnscaled;
    double wall = static_cast<double>(engine::Clock::UtcNowTicks() - p.startWallTicks) /
                  static_cast<double>(engine::Clock::kTicksPerSecond);
    if (game < S().duration && wall < S().duration) return;
    // Cleared before the messages go out, so a show started in response to them is not switched
    // off again by this line.
    p.active = false;
    const char* what = p.video ? "video" : "inst";
    // Completion comes before the close and only for rewarded video; an interstitial sends just
    // the close.
    if (p.video) Send("onADCompleteCallback", what);
    Send("onADCloseCallback", what);
    if (p.answer == AdPluginStandIn::Answer::Twice) Send("onADCloseCallback", what);
}

engine::BridgeObjectRef MakeInstance() {
    auto obj = std::make_shared<BridgeObject>();
    obj->className = CVADSDK::MGR_CLASS_NAME;
    // Stores the signature and the handler under the same name, so the two stay in step. The
    // wrapper keeps only fn, not obj; holding obj there would make the object own itself and keep
    // it from being freed.
    auto method = [&](const std::string& name, engine::BridgeSignature sig,
                      std::function<void(const BridgeArgs&)> fn) {
        obj->signatures[name] = std::move(sig);
        obj->methods[name] = [fn = std::move(fn)](BridgeObject&, const BridgeArgs& args) -> BridgeValue {
            fn(args);
            return {};
        };
    };
    method("initialize", {}, [](const BridgeArgs&) { ++S().initializeCalls; });
    method("enableDebugOutput", {}, [](const BridgeArgs&) {});
    method("showTestPanel", {}, [](const BridgeArgs&) {});
    method("reportCustomEvent", {BridgeType::String, BridgeType::String}, [](const BridgeArgs&) {});
    method("showInterstitialAd", {}, [](const BridgeArgs&) { ShowInterstitial(); });
    method("showInterstitialAdWithTimeInterval", {}, [](const BridgeArgs&) { ShowInterstitial(); });
    method("showVideoAd", {}, [](const BridgeArgs&) { ShowVideo(); });
    method("setBannerLayoutGravity", {BridgeType::Int},
           [](const BridgeArgs& a) { S().gravity = engine::BridgeArg<int>(a, 0); });
    method("showBannerAd", {}, [](const BridgeArgs&) { S().bannerShown = true; });
    method("hideBannerAd", {}, [](const BridgeArgs&) { S().bannerShown = false; });
    return obj;
}

bool Command(const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 2 && args[0] == "next") {
        AdPluginStandIn::Answer answer;
        if (!AdPluginStandIn::ParseAnswer(args[1], answer)) {
            error = "next wants fill, fail, nofill, never or twice";
            return false;
        }
        AdPluginStandIn::ScriptNext(answer);
        return true;
    }
    if (args.size() == 2 && args[0] == "duration") {
        char* end = nullptr;
        double d = std::strtod(args[1].c_str(), &end);
        // The whole text must be a number: "2s" stops at the s, and an empty text would pass the
        // end test, hence its own check. Writing !(d >= 0) turns away "nan" as well as negatives.
        if (args[1].empty() || *end != '\0' || !(d >= 0)) {
            error = "duration wants SECONDS";
            return false;
        }
        AdPluginStandIn::SetPlayDuration(d);
        return true;
    }
    error = "commands: next fill|fail|nofill|never|twice, duration SECONDS";
    return false;
}

}  // namespace

void AdPluginStandIn::Register() {
    // The hook, the run reset and the host command are added once per process, whereas the class
    // check below is repeated on each call.
    static const bool once = [] {
        engine::Engine::AddPhaseHook(engine::FramePhase::Messages, Tick);
        // What was on screen goes with the run; the script and the records are the device's.
        engine::ProcessState::Register("game.AdPluginStandIn", [] {
            S().play.active = false;
            S().bannerShown = false;
        });
        engine::testing::Host::RegisterPluginCommand("ads", Command);
        return true;
    }();
    (void)once;
    if (AndroidBridge::Has(CVADSDK::MGR_CLASS_NAME)) return;
    engine::BridgeClass cls;
    cls.constructorChecked = true;
    // An object made through the constructor carries the class name but no methods; the working
    // one comes from GetInstance.
    cls.constructor = [](const BridgeArgs&) {
        auto obj = std::make_shared<BridgeObject>();
        obj->className = CVADSDK::MGR_CLASS_NAME;
        return obj;
    };
    cls.signatures["GetInstance"] = {};
    cls.statics["GetInstance"] = [](const BridgeArgs&) -> BridgeValue {
        if (!S().instance) S().instance = MakeInstance();
        return S().instance;
    };
    AndroidBridge::RegisterClass(CVADSDK::MGR_CLASS_NAME, std::move(cls));
}

void AdPluginStandIn::ScriptNext(Answer answer) { S().script.push_back(answer); }

bool AdPluginStandIn::ParseAnswer(const std::string& text, Answer& out) {
    if (text == "fill")
        out = Answer::Fill;
    else if (text == "fail")
        out = Answer::Fail;
    else if (text == "nofill")
        out = Answer::NoFill;
    else if (text == "never")
        out = Answer::Never;
    else if (text == "twice")
        out = Answer::Twice;
    else
        return false;
    return true;
}

// A negative time becomes 0, which ends a play at the next Tick.
void AdPluginStandIn::SetPlayDuration(double seconds) { S().duration = seconds < 0 ? 0 : seconds; }
bool AdPluginStandIn::BannerShown() { return S().bannerShown; }
int AdPluginStandIn::BannerGravity() { return S().gravity; }
int AdPluginStandIn::InitializeCalls() { return S().initializeCalls; }
bool AdPluginStandIn::Playing() { return S().play.active; }
int AdPluginStandIn::ScriptedLeft() { return static_cast<int>(S().script.size()); }

void AdPluginStandIn::Reset() {
    // Saved around the wipe so that the object already handed out stays the one GetInstance
    // returns.
    auto instance = S().instance;
    S() = State{};
    S().instance = instance;
}

}  // namespace game

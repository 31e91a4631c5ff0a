/*
 * Checks how events travel from a sender to its listeners, and how the app's pause and focus
 * notices become such events. A listener is registered under a key and a layer, and a send runs
 * the list of that pair in order of subscription. Probes write their calls into one shared list,
 * so comparing it checks who ran, how often and in which order. The middle tests change the lists
 * while a send is running; the last group drives CVAppState, which turns notices into bus events
 * and runs callbacks bound by name.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/CVAppState.h"
#include "game/framework/GameEventMgr.h"

namespace framework_test {
namespace {

using engine::Application;
using engine::LogCapture;
using game::CVAppState;
using game::EventParams;
using game::GameEventMgr;
using game::OnEvent;
using game::TGlobalEvents;
using Layer = game::TEventLayer::LayerEnum;

// Records each call as "<name>:<key>"; can run a scripted action inside its call.
struct Probe {
    std::string name;
    std::vector<std::string>* calls;
    // Runs after the call is recorded, so the list shows the listener even if the action removes
    // it.
    std::function<void()> during;
    void Hear(int key, const EventParams&) {
        calls->push_back(name + ":" + std::to_string(key));
        // A copy: the action may replace itself while it runs.
        if (auto action = during) action();
    }
    void Other(int key, const EventParams&) { calls->push_back(name + "/other:" + std::to_string(key)); }
    // Builds a new OnEvent each time. Unsubscribing with a fresh one still works, because
    // listeners are compared by object and method.
    OnEvent Listener() { return OnEvent(this, &Probe::Hear); }
};

class EventBusTest : public FrameworkFixture {
protected:
    // Looked up on each use rather than kept, so that after a Relaunch the test talks to the new
    // bus.
    GameEventMgr& Bus() { return *GameEventMgr::Instance(); }
    std::vector<std::string> calls;
    Probe a{"a", &calls, {}}, b{"b", &calls, {}}, c{"c", &calls, {}}, d{"d", &calls, {}};
};

TEST_F(EventBusTest, SendRunsTheListenersOfKeyAndLayerInOrderWithTheBareKey) {
    // b is subscribed before a, so the expected order can only come from the order of
    // subscription. c differs in key and d in layer, and neither may run.
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::PAUSE_GAME, b.Listener(), Layer::AUDIO_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::PAUSE_GAME, a.Listener(), Layer::AUDIO_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::LIVE_GAME, c.Listener(), Layer::AUDIO_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::PAUSE_GAME, d.Listener(), Layer::KERNEL_EVT));

    EXPECT_TRUE(Bus().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT));
    // The listener gets 1000, the key as it was sent, without any trace of the layer.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1000", "a:1000"}));
}

TEST_F(EventBusTest, ParametersReachTheListener) {
    std::vector<std::any> got;
    struct Keeper {
        std::vector<std::any>* out;
        void Take(int, const EventParams& p) { *out = p; }
    } keeper{&got};
    Bus().Subscribe(7, OnEvent(&keeper, &Keeper::Take), Layer::GAMEPLAY_EVT);
    // The string is built explicitly: a bare literal would be stored in the std::any as a const
    // char*, and the cast to std::string below would throw.
    Bus().Send(7, Layer::GAMEPLAY_EVT, {std::string("gem"), 3});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(got[0]), "gem");
    EXPECT_EQ(std::any_cast<int>(got[1]), 3);
}

TEST_F(EventBusTest, SecondSubscriptionOfTheSameMethodAndObjectIsRefused) {
    LogCapture log;
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, a.Listener(), Layer::KERNEL_EVT));
    EXPECT_FALSE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, a.Listener(), Layer::KERNEL_EVT));
    EXPECT_TRUE(log.Contains("Already Register Same Event:APP_ISFOCUS"));
    // Another method of the same object, and the same method of another object, are others.
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, OnEvent(&a, &Probe::Other), Layer::KERNEL_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, b.Listener(), Layer::KERNEL_EVT));

    Bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT);
    // The refused second subscription left no double entry: a runs once through Hear and once
    // through Other.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1003", "a/other:1003", "b:1003"}));
}

TEST_F(EventBusTest, SameMethodOnTwoKeysRunsOnlyForTheKeySent) {
    Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, a.Listener(), Layer::KERNEL_EVT);
    Bus().Subscribe(TGlobalEvents::APP_ISBACKGROUND, a.Listener(), Layer::KERNEL_EVT);
    Bus().Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1002"}));
}

TEST_F(EventBusTest, KeysOutsideTheLayerBlockAreRefused) {
    struct Case {
        int key;
        bool accepted;
    };
    // A layer owns the keys 0 to 65535. Larger or negative keys would fall into the block of
    // another layer, so both ends are tried with their nearest neighbours.
    for (Case k : {Case{0, true}, Case{65535, true}, Case{65536, false}, Case{65537, false}, Case{-1, false},
                   Case{-65536, false}}) {
        SCOPED_TRACE(k.key);
        calls.clear();
        LogCapture log;
        EXPECT_EQ(Bus().Subscribe(k.key, a.Listener(), Layer::UI_EVT), k.accepted);
        EXPECT_EQ(Bus().Send(k.key, Layer::UI_EVT), k.accepted);
        // A refused key is reported twice, once by Subscribe and once by Send. The capture is
        // created anew for each key, so the count starts from 0.
        EXPECT_EQ(log.Count("键值超出TEventLayer的极限范围:" + std::to_string(k.key)), k.accepted ? 0 : 2);
        EXPECT_EQ(calls.size(), k.accepted ? 1u : 0u);
    }
}

TEST_F(EventBusTest, TopKeyOfALayerNeverReachesKeyZeroOfTheNext) {
    Bus().Subscribe(0, b.Listener(), Layer::AUDIO_EVT);
    Bus().Subscribe(65535, a.Listener(), Layer::UI_EVT);
    Bus().Unsubscribe(65536, b.Listener(), Layer::UI_EVT);  // would be AUDIO_EVT's key 0
    Bus().Send(65535, Layer::UI_EVT);
    Bus().Send(0, Layer::AUDIO_EVT);
    // b still hears key 0 of AUDIO_EVT: the unsubscribe with 65536 was refused instead of reaching
    // into the next layer's block.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:65535", "b:0"}));
}

TEST_F(EventBusTest, SendWithoutAListIsFalseAndAnEmptiedListIsTrue) {
    LogCapture log;
    // No list for the key is an ordinary answer, false without a log line, unlike a key out of
    // range.
    EXPECT_FALSE(Bus().Send(TGlobalEvents::UI_LOCALIZE, Layer::UI_EVT));
    EXPECT_TRUE(log.Lines().empty());

    Bus().Subscribe(TGlobalEvents::UI_LOCALIZE, a.Listener(), Layer::UI_EVT);
    Bus().Unsubscribe(TGlobalEvents::UI_LOCALIZE, a.Listener(), Layer::UI_EVT);
    Bus().Unsubscribe(TGlobalEvents::UI_LOCALIZE, a.Listener(), Layer::UI_EVT);  // absent: nothing
    // True means that a list exists for the key, not that someone heard the event. Removing the
    // last listener leaves the empty list in place.
    EXPECT_TRUE(Bus().Send(TGlobalEvents::UI_LOCALIZE, Layer::UI_EVT));
    EXPECT_TRUE(calls.empty());
}

// ---- changes while a send runs ----

TEST_F(EventBusTest, ListenerRemovingItselfDoesNotStopTheOthers) {
    // The removal happens inside a's own call. If the loop simply moved to the next index after
    // the list had shrunk, b would be passed over in the first send.
    a.during = [&] { Bus().Unsubscribe(5, a.Listener(), Layer::UI_EVT); };
    for (Probe* p : {&a, &b, &c}) Bus().Subscribe(5, p->Listener(), Layer::UI_EVT);
    Bus().Send(5, Layer::UI_EVT);
    Bus().Send(5, Layer::UI_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5", "c:5", "b:5", "c:5"}));
}

TEST_F(EventBusTest, ListenerRemovingItsSuccessorSkipsIt) {
    // b is removed before its turn, so it must not run in this send either; a loop over a copy of
    // the list taken at the start would still call it.
    a.during = [&] { Bus().Unsubscribe(5, b.Listener(), Layer::UI_EVT); };
    for (Probe* p : {&a, &b, &c}) Bus().Subscribe(5, p->Listener(), Layer::UI_EVT);
    Bus().Send(5, Layer::UI_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "c:5"}));
}

TEST_F(EventBusTest, ListenerRemovingOneAlreadyRunAndAddingOneRunsTheNewOneNow) {
    b.during = [&] {
        // Removing an entry before the current one shifts the rest down, so the loop has to follow
        // the shift or it would skip c. d is appended during the send and gets its turn at the end
        // of the same one.
        Bus().Unsubscribe(5, a.Listener(), Layer::UI_EVT);
        Bus().Subscribe(5, d.Listener(), Layer::UI_EVT);
        // The action clears itself so that the second send only listens; it can do so because Hear
        // runs a copy.
        b.during = nullptr;
    };
    for (Probe* p : {&a, &b, &c}) Bus().Subscribe(5, p->Listener(), Layer::UI_EVT);
    Bus().Send(5, Layer::UI_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5", "c:5", "d:5"}));
    calls.clear();
    Bus().Send(5, Layer::UI_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:5", "c:5", "d:5"}));
}

TEST_F(EventBusTest, ListenerCleaningUpItsLayerStopsTheRestOfTheSend) {
    a.during = [&] { Bus().CleanUp(Layer::UI_EVT); };
    for (Probe* p : {&a, &b}) Bus().Subscribe(5, p->Listener(), Layer::UI_EVT);
    Bus().Subscribe(5, c.Listener(), Layer::AUDIO_EVT);
    // True, as the list was there when the send began, although it is gone before b's turn. The
    // next send finds no list and returns false, while the same key in AUDIO_EVT is untouched.
    EXPECT_TRUE(Bus().Send(5, Layer::UI_EVT));
    EXPECT_FALSE(Bus().Send(5, Layer::UI_EVT));
    EXPECT_TRUE(Bus().Send(5, Layer::AUDIO_EVT));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "c:5"}));
}

TEST_F(EventBusTest, ListenerCleaningUpEverythingInANestedSend) {
    // b sends again from inside a send; the inner send wipes the table.
    b.during = [&] {
        // Cleared before the inner send, so the action can't start a second time.
        b.during = nullptr;
        Bus().Send(6, Layer::KERNEL_EVT);
    };
    c.during = [&] { Bus().CleanUpAll(); };
    for (Probe* p : {&a, &b, &d}) Bus().Subscribe(5, p->Listener(), Layer::KERNEL_EVT);
    Bus().Subscribe(6, c.Listener(), Layer::KERNEL_EVT);
    Bus().Send(5, Layer::KERNEL_EVT);
    // After the inner send has wiped the table, the outer one must stop as well: d was waiting for
    // its turn and is not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5", "c:6"}));
    EXPECT_FALSE(Bus().Send(5, Layer::KERNEL_EVT));
}

TEST_F(EventBusTest, CleanUpRemovesExactlyOneLayer) {
    Bus().Subscribe(TGlobalEvents::PAUSE_GAME, a.Listener(), Layer::AUDIO_EVT);
    Bus().Subscribe(TGlobalEvents::LIVE_GAME, a.Listener(), Layer::AUDIO_EVT);
    // The highest key of the layer, to show that the clean-up covers the block up to its end.
    Bus().Subscribe(65535, a.Listener(), Layer::AUDIO_EVT);
    Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, b.Listener(), Layer::KERNEL_EVT);
    Bus().Subscribe(0, c.Listener(), Layer::GAMEPLAY_EVT);
    Bus().CleanUp(Layer::AUDIO_EVT);

    EXPECT_FALSE(Bus().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT));
    EXPECT_FALSE(Bus().Send(TGlobalEvents::LIVE_GAME, Layer::AUDIO_EVT));
    EXPECT_FALSE(Bus().Send(65535, Layer::AUDIO_EVT));
    EXPECT_TRUE(Bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT));
    EXPECT_TRUE(Bus().Send(0, Layer::GAMEPLAY_EVT));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1003", "c:0"}));
}

TEST_F(EventBusTest, RestartGivesAFreshBus) {
    Bus().Subscribe(5, a.Listener(), Layer::UI_EVT);
    Relaunch();
    EXPECT_FALSE(Bus().Send(5, Layer::UI_EVT));
}

// ---- CVAppState ----

class AppStateTest : public EventBusTest {
protected:
    CVAppState& State() { return *CVAppState::Instance(); }
    void Background() {
        // The order matters: the background event goes out on the loss of focus and only if the
        // pause was already noted.
        Application::NotifyPause(true);
        Application::NotifyFocus(false);
    }
    void Foreground() {
        // Focus returns while the pause is still set, which marks it as a return from the
        // background. With the pause lifted first, the focus notice would be an ordinary one and
        // send nothing.
        Application::NotifyFocus(true);
        Application::NotifyPause(false);
    }
};

TEST_F(AppStateTest, BackgroundAndBackRunTheirOwnCallbacks) {
    // Creates the state's game object, which is found by its name in the next line.
    State().Initialize();
    EXPECT_NE(engine::GameObject::FindGlobal("[Singleton]CVAppState"), nullptr);
    State().BindEvent_OnGameIsFocused([&] { calls.push_back("refocused"); }, "PellamRec->OnGameRefocused");
    State().BindEvent_OnGameInBackgroud([&] { calls.push_back("background"); }, "Saver");

    LogCapture log;
    Background();
    EXPECT_EQ(calls, (std::vector<std::string>{"background"}));
    EXPECT_TRUE(log.Contains("[CVAppState]应用切入到了后台"));
    EXPECT_TRUE(log.Contains("[OnApplicationFocus] isPause True isFocus False"));
    Foreground();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "refocused"}));
    EXPECT_TRUE(log.Contains("[CVAppState]应用回到了前台"));
    // The focus notice alone would leave isPause set; the pause notice that follows clears it.
    EXPECT_FALSE(State().isPause);
    EXPECT_TRUE(State().isFocus);
}

TEST_F(AppStateTest, FocusNoticesWithoutPauseSendNothing) {
    Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, a.Listener(), Layer::KERNEL_EVT);
    Bus().Subscribe(TGlobalEvents::APP_ISBACKGROUND, b.Listener(), Layer::KERNEL_EVT);
    State().Initialize();
    // Focus lost and regained without a pause is not treated as going to the background.
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    EXPECT_TRUE(calls.empty());

    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);
    // Repeated notices are not merged: each loss of focus during a pause sends the event again, so
    // listeners have to cope with hearing it twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1002", "b:1002"}));
}

TEST_F(AppStateTest, RebindingReplacesInPlaceAndUnbindRemovesFromBoth) {
    State().BindEvent_OnGameIsFocused([&] { calls.push_back("first"); }, "PellamRec->OnGameRefocused");
    State().BindEvent_OnGameIsFocused([&] { calls.push_back("tracker"); }, "Tenjin->OnGameRefocused");
    // Binding a known name swaps the callback but keeps its place, so "again" still runs before
    // "tracker".
    State().BindEvent_OnGameIsFocused([&] { calls.push_back("again"); }, "PellamRec->OnGameRefocused");
    // A null callback can be bound without the run over the callbacks calling it.
    State().BindEvent_OnGameIsFocused(nullptr, "Unset");
    State().BindEvent_OnGameInBackgroud([&] { calls.push_back("bg"); }, "Tenjin->OnGameRefocused");
    State().OnGameIsFocused(0, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"again", "tracker"}));

    calls.clear();
    // The name is bound in both the focus and the background list, and one call removes it from
    // both.
    State().UnBindEvent("Tenjin->OnGameRefocused");
    State().OnGameIsFocused(0, {});
    State().OnGameInBackgroud(0, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(AppStateTest, CallbackUnbindingAnotherDuringTheRunSkipsIt) {
    State().BindEvent_OnGameIsFocused(
        [&] {
            calls.push_back("one");
            // The second callback is unbound before its turn and must be left out of the run
            // already under way.
            State().UnBindEvent("two");
        },
        "one");
    State().BindEvent_OnGameIsFocused([&] { calls.push_back("two"); }, "two");
    State().OnGameIsFocused(0, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
}

TEST_F(AppStateTest, DestroyedStateLetsGoOfTheBusAndItsCallbacks) {
    CVAppState* first = CVAppState::Instance();
    first->BindEvent_OnGameInBackgroud([&] { calls.push_back("old"); }, "x");
    engine::GameObject::Destroy(first->gameObject());
    // Destroy only marks the object; the removal takes place here, and with it the state has to
    // unsubscribe. Otherwise the bus would call into a deleted object on the next send.
    engine::Engine::ProcessDestroys();

    EXPECT_TRUE(Bus().Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT));  // list kept, empty
    EXPECT_TRUE(calls.empty());

    // Instance gives a new state after the destruction. The callback bound under the same name on
    // the old one must not come back, so only "new" is heard.
    CVAppState* second = CVAppState::Instance();
    second->BindEvent_OnGameInBackgroud([&] { calls.push_back("new"); }, "x");
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

}  // namespace
}  // namespace framework_test

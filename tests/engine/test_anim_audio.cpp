/*
 * Drives the engine's animators, skeleton tracks, particle systems and audio sources by hand-fed
 * frames and checks their state, events and logs after each step. No real time passes: a test
 * builds objects, calls Frames with a count and a frame length, and the expected times follow from
 * the two. Frame lengths are mostly 0.25 or 0.5, which floats hold exactly, so ends and event
 * marks fall right on a frame. Skeletons, clips, audio history and the audio backend are
 * process-wide, so the fixture clears them around each test and a test registers the names and
 * lengths it needs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

struct AnimTest : ::testing::Test {
    void SetUp() override {
        Engine::Shutdown(false);
        SkeletonData::Clear();
        AudioClips::Clear();
        Audio::ClearHistory();
        Audio::SetBackend(nullptr);
    }
    void TearDown() override {
        // Scenes go first, while the engine and the registries their components use are still
        // there.
        SceneManager::UnloadAll(false);
        Engine::Shutdown(false);
        SkeletonData::Clear();
        AudioClips::Clear();
        Audio::SetBackend(nullptr);
    }
    // Advances n x dt seconds before any time scale: Frames(3, 0.25f) is 0.75 s in three updates,
    // not one long step.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Engine::Frame(dt);
    }
};

// Takes messages by name and keeps them in order.
struct Recorder : Behaviour {
    std::vector<std::string> got;
    void Listen(const std::string& method) {
        // The method name is captured by value because the handler outlives this call. A message
        // without an argument is kept as "MID()".
        OnMessage(method,
                  [this, method](const std::string& arg) { got.push_back(method + "(" + arg + ")"); });
    }
};

// The first state added is the one the animator starts in, so the order of the AddState calls
// matters. Exit time is normalised: 1 means the end of Show, 0.5 s after it began.
Animator* MakePopupAnimator(GameObject* go) {
    auto* a = go->AddComponent<Animator>();
    a->AddState("Idle", 1.f, true);
    a->AddState("Show", 0.5f, false);
    a->AddState("Hide", 0.5f, false);
    a->AddTransition("Idle", "Show", AnimatorCondition::Trigger("Open"));
    a->AddTransition("Show", "Idle", AnimatorCondition::ExitTime(1.f));
    a->AddTransition(Animator::kAnyState, "Hide", AnimatorCondition::Bool("hide", true));
    return a;
}

}  // namespace

// ---- Animator ----

TEST_F(AnimTest, AnimatorTriggerExitTimeAndAnyStateTransitions) {
    auto* a = MakePopupAnimator(GameObject::Create("Popup"));
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");

    a->SetTrigger("Open");
    EXPECT_TRUE(a->IsInState("Idle"));  // nothing moves before the animator's update
    Frames(1, 0.25f);
    EXPECT_TRUE(a->IsInState("Show"));
    EXPECT_FALSE(a->GetTrigger("Open"));  // consumed by the transition

    Frames(1, 0.25f);
    EXPECT_TRUE(a->IsInState("Show"));
    // The frame that made the switch added no time to Show, so only the second one counts: 0.25 s
    // of 0.5 s.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    Frames(2, 0.25f);  // normalised time reaches 1: back to Idle
    EXPECT_TRUE(a->IsInState("Idle"));

    // A trigger no transition listens to stays set until reset.
    a->SetTrigger("Nobody");
    Frames(3, 0.25f);
    EXPECT_TRUE(a->GetTrigger("Nobody"));
    a->ResetTrigger("Nobody");
    EXPECT_FALSE(a->GetTrigger("Nobody"));

    // From any state, but never into itself again while the bool holds.
    a->SetBool("hide", true);
    Frames(1, 0.25f);
    EXPECT_TRUE(a->IsInState("Hide"));
    Frames(2, 0.25f);
    EXPECT_TRUE(a->IsInState("Hide"));
    // Two frames after the switch the time is 0.5 s. Had the any-state transition entered Hide
    // again while the bool held, it would have started over.
    EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);

    // The history holds the two SetTrigger calls only; SetBool and ResetTrigger leave no entry.
    EXPECT_EQ(a->History(),
              (std::vector<AnimatorCall>{{"SetTrigger", "Open", 0, 0}, {"SetTrigger", "Nobody", 0, 0}}));
}

TEST_F(AnimTest, AnimatorPlayKeepsOrRestartsAndRejectsUnknownStates) {
    auto* a = MakePopupAnimator(GameObject::Create("Popup"));
    // Play switches at once, without waiting for an update as a trigger does, so the next frame
    // already counts 0.25 s for Hide.
    a->Play("Hide");
    Frames(1, 0.25f);
    a->Play("Hide");  // default time: already playing, goes on
    EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);
    a->Play("Hide", -1, 0);  // explicit start
    EXPECT_FLOAT_EQ(a->stateTime(), 0.f);
    // The start is given in normalised time: half of Show's 0.5 s is 0.25 s.
    a->Play("Show", 0, 0.5f);
    EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);

    LogCapture log;
    // An unknown state leaves the current one playing and is logged, but the call still enters the
    // history as its fifth entry.
    a->Play("Missing");
    EXPECT_TRUE(a->IsInState("Show"));
    EXPECT_TRUE(log.Contains("Missing"));
    ASSERT_EQ(a->History().size(), 5u);
    EXPECT_EQ(a->History()[2], (AnimatorCall{"Play", "Hide", -1, 0}));
    EXPECT_EQ(a->History()[4].name, "Missing");

    // Switched off, the animator goes back to its default state and parameters.
    a->SetBool("flag", true);
    a->SetEnabled(false);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_FALSE(a->GetBool("flag"));
}

TEST_F(AnimTest, AnimatorSpeedAndUnscaledTime) {
    auto* go = GameObject::Create("A");
    auto* scaled = go->AddComponent<Animator>();
    auto* unscaled = go->AddComponent<Animator>();
    for (auto* a : {scaled, unscaled}) a->AddState("Run", 10.f, true);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    scaled->speed = 2;
    Time::SetTimeScale(0.5f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(scaled->stateTime(), 1.f);  // 2 x 0.5 x 0.5 x 2
    EXPECT_FLOAT_EQ(unscaled->stateTime(), 1.f);
    // Up to here both animators read 1 s, the speed of 2 making up for the half time scale.
    // Stopping game time tells them apart: only the unscaled one goes on.
    Time::SetTimeScale(0);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(scaled->stateTime(), 1.f);
    EXPECT_FLOAT_EQ(unscaled->stateTime(), 1.5f);
}

TEST_F(AnimTest, AnimatorEventsFireOncePerPass) {
    auto* go = GameObject::Create("Fx");
    auto* rec = go->AddComponent<Recorder>();
    rec->Listen("MID");
    rec->Listen("SetAnimationEventKey");
    auto* a = go->AddComponent<Animator>();
    a->AddState("Loop", 1.f, true);
    a->AddState("Once", 1.f, false);
    // Without a function name the event's own key is the message sent, with no argument. With one,
    // as for the Once events, that function gets the key as its argument. OnAnimationEvent hears
    // the key either way.
    a->AddEvent("Loop", 0.5f, "MID");
    a->AddEvent("Once", 0.f, "BEGIN", "SetAnimationEventKey");
    a->AddEvent("Once", 1.f, "END", "SetAnimationEventKey");
    std::vector<std::string> keys;
    a->OnAnimationEvent([&](const std::string& k) { keys.push_back(k); });

    Frames(8, 0.25f);  // two passes of the loop
    EXPECT_EQ(keys, (std::vector<std::string>{"MID", "MID"}));
    EXPECT_EQ(rec->got, (std::vector<std::string>{"MID()", "MID()"}));

    // The frame runs from 2.0 s to 4.5 s and passes the marks at 2.5 and 3.5. The mark at 4.5 is
    // only just reached and is left for the next frame, so the total is 4 and not 5.
    Frames(1, 2.5f);  // one long frame spans two more passes
    EXPECT_EQ(keys.size(), 4u);

    keys.clear();
    rec->got.clear();
    a->Play("Once", 0, 0);
    // The marks at the very start and very end are the ones easily missed or repeated. Three
    // seconds on a one-second state that doesn't loop show that holding the last frame doesn't
    // send END again.
    Frames(12, 0.25f);  // well past the end: each event exactly once
    EXPECT_EQ(keys, (std::vector<std::string>{"BEGIN", "END"}));
    EXPECT_EQ(rec->got,
              (std::vector<std::string>{"SetAnimationEventKey(BEGIN)", "SetAnimationEventKey(END)"}));
}

TEST_F(AnimTest, AnimatorEventHandlerThatPlaysAnotherStateStopsTheOldStatesEvents) {
    auto* go = GameObject::Create("Fx");
    auto* a = go->AddComponent<Animator>();
    a->AddState("Upgrade", 1.f, false);
    a->AddState("Speed", 1.f, false);
    a->AddEvent("Upgrade", 0.2f, "END_NORMAL");
    a->AddEvent("Upgrade", 0.4f, "LATE");
    a->AddEvent("Speed", 0.f, "SPEED_BEGIN");
    std::vector<std::string> keys;
    a->OnAnimationEvent([&](const std::string& k) {
        keys.push_back(k);
        if (k == "END_NORMAL") a->Play("Speed");
    });
    // This one frame covers the marks at 0.2 and 0.4. The handler leaves Upgrade at the first, so
    // LATE must not come, and the new state's event at 0 waits for the next frame.
    Frames(1, 0.5f);
    EXPECT_EQ(keys, (std::vector<std::string>{"END_NORMAL"}));
    EXPECT_TRUE(a->IsInState("Speed"));
    Frames(1, 0.25f);
    EXPECT_EQ(keys, (std::vector<std::string>{"END_NORMAL", "SPEED_BEGIN"}));

    // A handler that switches the object off ends the step too.
    auto* b = GameObject::Create("Smoke")->AddComponent<Animator>();
    b->AddState("Puff", 1.f, false);
    b->AddEvent("Puff", 0.1f, "END");
    b->AddEvent("Puff", 0.2f, "AFTER");
    int after = 0;
    b->OnAnimationEvent([&](const std::string& k) {
        // Both of Puff's marks lie within the coming 0.5 s frame, so AFTER would be heard if the
        // animator went on after its object was switched off.
        if (k == "END") b->gameObject()->SetActive(false);
        if (k == "AFTER") ++after;
    });
    Frames(1, 0.5f);
    EXPECT_EQ(after, 0);
}

TEST_F(AnimTest, AnimatorEventWithoutReceiverIsLogged) {
    auto* a = GameObject::Create("Lonely")->AddComponent<Animator>();
    a->AddState("S", 1.f, false);
    a->AddEvent("S", 0.f, "PING");
    LogCapture log;
    Frames(1, 0.1f);
    EXPECT_TRUE(log.Contains("AnimationEvent 'PING' on state 'S' has no receiver!"));
}

// ---- Skeleton ----

TEST_F(AnimTest, TrackCompletesOnceAndEndsWhenReplaced) {
    // The first list holds animation names with their lengths in seconds, the second the skin
    // names.
    SkeletonData::Register("worker", {{{"work", 1.f}, {"idle", 0.5f}}, {}});
    auto* go = GameObject::Create("Worker");
    auto* sk = go->AddComponent<SkeletonAnimation>();
    sk->skeletonDataName = "worker";
    std::vector<std::string> events;
    sk->state()->Complete += [&](TrackEntry* e) { events.push_back("state.complete " + e->animationName); };
    sk->state()->End += [&](TrackEntry* e) { events.push_back("state.end " + e->animationName); };

    TrackEntry* work = sk->state()->SetAnimation(1, "work", false);
    ASSERT_NE(work, nullptr);
    EXPECT_FLOAT_EQ(work->animationEnd, 1.f);
    // The state's listeners were added first, yet the entry's own are expected first, for Complete
    // and for End alike.
    work->Complete += [&](TrackEntry* e) { events.push_back("entry.complete " + e->animationName); };
    work->End += [&](TrackEntry*) { events.push_back("entry.end work"); };

    Frames(3, 0.25f);
    EXPECT_FALSE(work->IsComplete());
    EXPECT_TRUE(events.empty());
    Frames(1, 0.25f);
    EXPECT_TRUE(work->IsComplete());
    Frames(4, 0.25f);  // holds its last frame, no more events
    EXPECT_EQ(events, (std::vector<std::string>{"entry.complete work", "state.complete work"}));
    EXPECT_EQ(sk->state()->GetCurrent(1), work);
    // trackTime keeps counting, 8 frames x 0.25 s = 2 s, while AnimationTime stops at the
    // animation's length of 1 s.
    EXPECT_FLOAT_EQ(work->trackTime, 2.f);
    EXPECT_FLOAT_EQ(work->AnimationTime(), 1.f);

    events.clear();
    TrackEntry* idle = sk->state()->SetAnimation(1, "idle", true);
    // No frame has run since the call: End is raised inside SetAnimation, before it returns.
    EXPECT_EQ(events, (std::vector<std::string>{"entry.end work", "state.end work"}));
    EXPECT_TRUE(work->ended);
    EXPECT_EQ(sk->state()->GetCurrent(1), idle);

    events.clear();
    // One second of a 0.5 s loop gives two completions, and no End as nothing replaces it.
    Frames(4, 0.25f);  // a looping entry completes every pass
    EXPECT_EQ(events, (std::vector<std::string>{"state.complete idle", "state.complete idle"}));
    EXPECT_EQ(sk->state()->AnimationsOn(1), (std::vector<std::string>{"work", "idle"}));
}

TEST_F(AnimTest, QueuedAnimationsStartAfterTheEndOrTheirDelay) {
    SkeletonData::Register("card", {{{"show", 1.f}, {"idle", 1.f}, {"dance", 2.f}}, {}});
    auto* sk = GameObject::Create("Card")->AddComponent<SkeletonAnimation>();
    sk->skeletonDataName = "card";
    AnimationState* st = sk->state();

    TrackEntry* show = st->SetAnimation(0, "show", false);
    // A delay of 0 means "when the entry before it ends", not "at once".
    TrackEntry* idle = st->AddAnimation(0, "idle", true, 0);
    std::vector<std::string> starts;
    idle->Start += [&](TrackEntry* e) { starts.push_back(e->animationName); };
    Frames(3, 0.25f);
    EXPECT_EQ(st->GetCurrent(0), show);
    Frames(2, 0.25f);  // show ends at 1.0; idle takes over with the rest of the frame
    EXPECT_EQ(st->GetCurrent(0), idle);
    EXPECT_TRUE(show->ended);
    // Five frames make 1.25 s; show used 1 s of them and idle gets the other 0.25 s.
    EXPECT_FLOAT_EQ(idle->trackTime, 0.25f);
    EXPECT_EQ(starts, (std::vector<std::string>{"idle"}));

    // A positive delay counts from the previous entry's start; a loop is cut there.
    TrackEntry* dance = st->AddAnimation(0, "dance", false, 0.5f);
    EXPECT_FLOAT_EQ(dance->delay, 0.5f);
    // idle stands at 0.25 s, so this frame brings it to exactly 0.5 s, the delay. dance takes over
    // with nothing left of the frame, and its own time is 0.
    Frames(1, 0.25f);
    EXPECT_EQ(st->GetCurrent(0), dance);
    EXPECT_FLOAT_EQ(dance->trackTime, 0.f);

    // On an empty track the entry is current at once and waits out its delay.
    TrackEntry* late = st->AddAnimation(2, "idle", false, 0.5f);
    EXPECT_EQ(st->GetCurrent(2), late);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(late->trackTime, 0.f);
    // Three frames are 0.75 s since the entry was added. The delay takes 0.5 s and 0.25 s are
    // played.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(late->trackTime, 0.25f);
}

TEST_F(AnimTest, ClearingTracksEndsCurrentEntriesAndDropsQueuedOnes) {
    auto* sk = GameObject::Create("Rail")->AddComponent<SkeletonAnimation>();
    AnimationState* st = sk->state();
    int ends = 0;
    st->End += [&](TrackEntry*) { ++ends; };
    st->SetAnimation(0, "a", true);
    TrackEntry* queued = st->AddAnimation(0, "b", true, 0);
    st->SetAnimation(1, "c", true);
    st->ClearTrack(0);
    // Only the current entry raises End. The queued one never started, so it's marked as ended
    // without an event.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(st->GetCurrent(0), nullptr);
    EXPECT_TRUE(queued->ended);
    st->ClearTracks();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(st->GetCurrent(1), nullptr);
    Frames(2, 0.5f);  // the dropped entry never starts
    EXPECT_EQ(st->GetCurrent(0), nullptr);
}

TEST_F(AnimTest, CompleteHandlerMayStartTheNextAnimation) {
    SkeletonData::Register("fig", {{{"card_show", 0.5f}, {"worker_idle", 1.f}}, {}});
    auto* sk = GameObject::Create("Figure")->AddComponent<SkeletonGraphic>();
    sk->skeletonDataName = "fig";
    TrackEntry* show = sk->state()->SetAnimation(1, "card_show", false);
    // The handler replaces the very entry whose Complete is being raised, in the middle of the
    // track's update.
    show->Complete += [sk](TrackEntry*) { sk->state()->SetAnimation(1, "worker_idle", true); };
    Frames(3, 0.25f);
    ASSERT_NE(sk->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(sk->state()->GetCurrent(1)->animationName, "worker_idle");
    // card_show completes on the second frame and the third gives worker_idle its 0.25 s. A value
    // of 0.5 would mean that the new entry was also advanced in the frame that started it.
    EXPECT_FLOAT_EQ(sk->state()->GetCurrent(1)->trackTime, 0.25f);
}

TEST_F(AnimTest, UnknownSkeletonNamesUseOneSecondAndLogOnce) {
    SkeletonData::Register("known", {{{"walk", 2.f}}, {"guest_1"}});
    LogCapture log;
    auto* sk = GameObject::Create("Guest")->AddComponent<SkeletonAnimation>();
    sk->skeletonDataName = "missing_SkeletonData";
    // A missing skeleton still yields a usable entry with a length of 1 s, so code that waits for
    // Complete goes on working.
    EXPECT_FLOAT_EQ(sk->state()->SetAnimation(0, "walk", true)->animationEnd, 1.f);
    sk->state()->SetAnimation(0, "walk", true);
    EXPECT_EQ(log.Count("missing_SkeletonData"), 1);

    sk->skeletonDataName = "known";
    // The name is changed on a live component, and the next SetAnimation already takes its length
    // from the new data.
    EXPECT_FLOAT_EQ(sk->state()->SetAnimation(0, "walk", true)->animationEnd, 2.f);
    // The same fallback holds for an unknown animation in a known skeleton, again with one log
    // line for repeated calls.
    EXPECT_FLOAT_EQ(sk->state()->SetAnimation(0, "run", true)->animationEnd, 1.f);
    sk->state()->SetAnimation(0, "run", true);
    EXPECT_EQ(log.Count("'run'"), 1);
    sk->skeleton()->SetSkin("guest_9");
    sk->skeleton()->SetSkin("guest_9");
    EXPECT_EQ(log.Count("guest_9"), 1);
    EXPECT_EQ(sk->skeleton()->skinName(), "guest_9");  // still taken
}

TEST_F(AnimTest, SkeletonInitializeSkinsPoseAndTimeScale) {
    SkeletonData::Register("dog", {{{"idle", 1.f}}, {"card_101", "card_102"}});
    GameObject* go;
    SkeletonGraphic* sk;
    {
        LifecycleBatch batch;  // fields set before Awake, as a template does
        go = GameObject::CreateUI("Figure");
        sk = go->AddComponent<SkeletonGraphic>();
        sk->skeletonDataName = "dog";
        sk->initialSkinName = "card_101";
        sk->startingAnimation = "idle";
        sk->startingLoop = true;
    }
    // The batch has closed, so Awake has run with the fields in place and applied the skin and the
    // looping start animation.
    EXPECT_TRUE(sk->initialized());
    EXPECT_EQ(sk->skeleton()->skinName(), "card_101");
    ASSERT_NE(sk->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(sk->state()->GetCurrent(0)->animationName, "idle");

    sk->skeleton()->SetFlipX(true);
    EXPECT_FLOAT_EQ(sk->skeleton()->scaleX, -1.f);
    sk->initialSkinName = "card_102";
    // Passing true initialises again although it's done already. The flip is lost, while the skin
    // history and the count of setup poses carry on, which is why both show two rounds.
    sk->Initialize(true);
    EXPECT_EQ(sk->skeleton()->skinHistory(), (std::vector<std::string>{"card_101", "card_102"}));
    EXPECT_FALSE(sk->skeleton()->flipX());
    EXPECT_EQ(sk->skeleton()->slotsSetupPoseCount(), 2);

    // Taken after the second Initialize, which starts the animation anew, so this is the entry the
    // frames below move.
    TrackEntry* e = sk->state()->GetCurrent(0);
    sk->timeScale = 0;  // a frozen figure
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(e->trackTime, 0.f);
    sk->timeScale = 1;
    sk->state()->timeScale = 2;
    e->timeScale = 0.5f;
    // The three scales multiply: 0.25 s x 1 (component) x 2 (state) x 0.5 (entry) = 0.25 s.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(e->trackTime, 0.25f);
}

// ---- Particles ----

TEST_F(AnimTest, ParticlePlaysForItsDurationOfGameTime) {
    auto* go = GameObject::Create("FxTouch");
    // Switched off before the component is added, so that duration and loop are set by the time
    // play-on-awake starts it.
    go->SetActive(false);
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->duration = 0.5f;
    auto* child = GameObject::Create("Sparks", go)->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    child->loop = true;
    EXPECT_FALSE(burst->isPlaying());

    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    Frames(1, 0.25f);
    EXPECT_TRUE(burst->isPlaying());
    Time::SetTimeScale(0);  // game time stands still
    Frames(3, 0.25f);
    EXPECT_TRUE(burst->isPlaying());
    Time::SetTimeScale(1);
    // The burst had 0.25 s before the pause and none during it, so this frame completes its 0.5 s.
    Frames(1, 0.25f);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->isStopped());

    // Play and Stop reach the child systems too, even one with playOnAwake off. Running out is
    // different: the burst ends by itself below and the looping child plays on until Stop.
    burst->Play();  // with its children
    EXPECT_TRUE(child->isPlaying());
    Frames(4, 0.25f);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(child->isPlaying());  // looping
    burst->Stop();
    EXPECT_FALSE(child->isPlaying());

    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());  // again, on each activation
    // The three plays are the first activation, the call to Play and the second activation.
    EXPECT_EQ(burst->playCount(), 3);
}

// ---- Audio ----

namespace {
// Writes each backend call as one line of text, so a test can compare the whole order at once. A
// voice above 0 is written as a source's main sound, others as a one-shot; volume and start are in
// hundredths, and the pitch isn't written.
struct FakeBackend : AudioBackend {
    std::vector<std::string>* log;
    explicit FakeBackend(std::vector<std::string>* l) : log(l) {}
    void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop, float start) override {
        log->push_back("play " + std::string(voice > 0 ? "main " : "shot ") + clip.name + " v" +
                       std::to_string(static_cast<int>(volume * 100)) + (loop ? " loop" : "") + " @" +
                       std::to_string(static_cast<int>(start * 100)));
    }
    void Stop(int voice) override { log->push_back(std::string("stop ") + (voice > 0 ? "main" : "shot")); }
    void Pause(int, bool paused) override { log->push_back(paused ? "pause" : "unpause"); }
    void SetVolume(int, float volume) override {
        log->push_back("volume " + std::to_string(static_cast<int>(volume * 100)));
    }
};
}  // namespace

TEST_F(AnimTest, AudioSourceTimingFollowsClipLengthPitchAndLoop) {
    // No backend is set here, so playing and ending follow from the registered length and the
    // frames alone.
    AudioClips::Register("sfx_click", 1.f);
    AudioClips::Register("bgm_main", 2.f);
    auto* go = GameObject::Create("Sound");
    auto* sfx = go->AddComponent<AudioSource>();
    auto* bgm = go->AddComponent<AudioSource>();
    EXPECT_FALSE(sfx->isPlaying());

    sfx->clip = AudioClips::Get("sfx_click");
    sfx->volume = 0.3f;
    sfx->Play();
    EXPECT_TRUE(sfx->isPlaying());
    Time::SetTimeScale(0);  // sound runs on unscaled time
    Frames(3, 0.25f);
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_FLOAT_EQ(sfx->time, 0.75f);
    // The fourth frame reaches the clip's 1 s: the source stops by itself and its time goes back
    // to 0.
    Frames(1, 0.25f);
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_FLOAT_EQ(sfx->time, 0.f);
    Time::SetTimeScale(1);

    sfx->pitch = 2;  // twice as fast
    sfx->Play();
    // Two frames of 0.25 s at pitch 2 cover the whole 1 s clip.
    Frames(2, 0.25f);
    EXPECT_FALSE(sfx->isPlaying());
    sfx->pitch = 0;  // held, as the pause component does
    sfx->Play();
    Frames(8, 0.25f);
    EXPECT_TRUE(sfx->isPlaying());
    sfx->Stop();

    bgm->clip = AudioClips::Get("bgm_main");
    bgm->loop = true;
    bgm->time = 1.5f;  // start position
    bgm->Play();
    // 1.5 s + 0.75 s = 2.25 s, which wraps in the 2 s clip to 0.25 s.
    Frames(3, 0.25f);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_FLOAT_EQ(bgm->time, 0.25f);
    bgm->Pause();
    EXPECT_FALSE(bgm->isPlaying());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(bgm->time, 0.25f);
    bgm->UnPause();
    // bgm has been unpaused by now, so it's the listener's global pause alone that holds its time.
    AudioListener::SetPause(true);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(bgm->time, 0.25f);
    AudioListener::SetPause(false);

    // One-shots leave the clip alone and count as playing while they sound.
    sfx->pitch = 1;
    sfx->PlayOneShot(AudioClips::Get("bgm_main"), 0.5f);
    EXPECT_EQ(sfx->clip->name, "sfx_click");
    EXPECT_TRUE(sfx->isPlaying());
    Frames(8, 0.25f);
    EXPECT_FALSE(sfx->isPlaying());

    // No clip: nothing is heard or recorded.
    go->AddComponent<AudioSource>()->Play();

    auto& h = Audio::History();
    // The entries are the three plays of sfx, at pitch 1, 2 and 0, then bgm and the one-shot.
    // UnPause adds none, and neither does the source without a clip.
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[0].key, "sfx_click");
    EXPECT_FLOAT_EQ(h[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(h[1].pitch, 2.f);
    EXPECT_EQ(h[3].key, "bgm_main");
    EXPECT_TRUE(h[3].loop);
    EXPECT_FLOAT_EQ(h[3].startSeconds, 1.5f);
    EXPECT_TRUE(h[4].oneShot);
    // A one-shot's own volume is multiplied by the source's: 0.5 x 0.3 = 0.15.
    EXPECT_FLOAT_EQ(h[4].volume, 0.15f);
    EXPECT_EQ(h[4].objectName, "Sound");
}

TEST_F(AnimTest, AudioBackendHearsPlaysStopsAndVolumeChanges) {
    std::vector<std::string> log;
    Audio::SetBackend(std::make_unique<FakeBackend>(&log));
    AudioClips::Register("sfx", 0.5f);
    auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
    src->clip = AudioClips::Get("sfx");
    src->Play();
    // Muting isn't sent at once; the next frame passes it on as volume 0. A one-shot started while
    // muted has volume 0 from its start.
    src->mute = true;
    Frames(1, 0.25f);
    src->PlayOneShot(AudioClips::Get("sfx"), 1);
    Frames(2, 0.25f);
    src->mute = false;
    src->loop = true;
    src->Play();
    src->gameObject()->SetActive(false);  // a switched-off source stops
    EXPECT_FALSE(src->isPlaying());
    // Each Play first stops the main voice, hence the leading "stop main". With 0.5 s clips, the
    // main sound ends in the first of the two frames and the one-shot, begun a frame later, in the
    // second. After the unmute no volume line comes, as the new play carries v100 itself. The last
    // stop is from SetActive(false).
    EXPECT_EQ(log, (std::vector<std::string>{"stop main", "play main sfx v100 @0", "volume 0",
                                             "play shot sfx v0 @0", "stop main", "stop shot", "stop main",
                                             "play main sfx v100 loop @0", "stop main"}));
}

TEST_F(AnimTest, AudioClipsFindShippedSoundFiles) {
    char tmpl[] = "/tmp/mf_audio_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    std::filesystem::create_directories(dir + "/Sounds/ui");
    // 8 kHz, mono, 8-bit: 4000 bytes of sound are half a second.
    std::string wav = "RIFF";
    // WAV numbers are stored low byte first whatever the machine's order: 4000 becomes A0 0F 00
    // 00.
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto le16 = [&](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the sound.
    le32(36 + 4000);
    wav += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    // Bytes per second: 8000 samples x 1 channel x 1 byte. The 4000 bytes of data over this rate
    // give the 0.5 s expected below.
    le32(8000);
    le16(1);
    le16(8);
    wav += "data";
    le32(4000);
    // Samples of 8 bits are unsigned in WAV, so silence is 0x80 and not 0.
    wav += std::string(4000, '\x80');
    ASSERT_TRUE(Files::WriteAtomic(dir + "/Sounds/ui/sfx_beep.wav", wav));
    ASSERT_TRUE(Files::WriteAtomic(dir + "/Sounds/bgm_title.ogg", "not decoded"));
    Files::SetAssetsDirectory(dir);

    // The key is the file's name without folder or extension, and the file is found in a subfolder
    // of Sounds.
    auto beep = AudioClips::Get("sfx_beep");
    EXPECT_EQ(beep->file, dir + "/Sounds/ui/sfx_beep.wav");
    EXPECT_FLOAT_EQ(beep->length, 0.5f);
    EXPECT_EQ(AudioClips::Get("sfx_beep"), beep);  // one clip per key
    // The file's content is no real sound, so the length falls back to 1 s, but the clip still
    // counts as present.
    EXPECT_FLOAT_EQ(AudioClips::Get("bgm_title")->length, 1.f);
    EXPECT_TRUE(AudioClips::Has("bgm_title"));
    EXPECT_FALSE(AudioClips::Has("nothing"));
    // An unknown key gives a clip with no file and a length of 1 s instead of null. It stays out
    // of Keys, which is checked below.
    auto none = AudioClips::Get("nothing");
    EXPECT_EQ(none->file, "");
    EXPECT_FLOAT_EQ(none->length, 1.f);
    AudioClips::Register("sfx_beep", 3.f);  // a registered length wins over the file's
    EXPECT_FLOAT_EQ(AudioClips::Get("sfx_beep")->length, 3.f);
    // The order doesn't follow the requests, as sfx_beep was asked for first, and its registration
    // doesn't list it twice.
    EXPECT_EQ(AudioClips::Keys(), (std::vector<std::string>{"bgm_title", "sfx_beep"}));

    // The fixture doesn't touch the assets directory, so the test itself moves it off the
    // temporary folder before deleting that.
    Files::SetAssetsDirectory("");
    std::filesystem::remove_all(dir);
}

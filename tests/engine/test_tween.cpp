/*
 * Drives the tween engine by hand: tests build tweens and sequences on plain floats, scene objects
 * or text, advance the clock in chosen steps, then compare the written values, the handle state
 * and the callbacks that ran. The two ease tests need no clock and evaluate the curves directly.
 * Elsewhere time moves through the fixture's Step, which begins a frame with a given delta and
 * then updates the registry of tweens. The clock and that registry are shared by the whole
 * process, so the fixture resets both around a test. Callbacks and setters hold references to
 * locals of the test body, so no tween may be updated once the body has returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Resets the clock and the registry on both sides of a test: SetUp guards against what ran earlier
// in the process, TearDown against what this test leaves behind, such as a changed time scale or
// an endless tween.
struct TweenTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
    }
    // The locals of the test body are already gone here, while tweens left over still refer to
    // them through their callbacks. Reset drops tweens without calling back, so it comes before
    // the unload: destroying a target kills its tweens and would run their OnKill.
    void TearDown() override {
        Tweens::Reset();
        SceneManager::UnloadAll(false);
        Time::Reset();
    }
    // Runs equal frames. Update takes no delta and so depends on the clock, which therefore has to
    // be moved first. A dt of 0 is allowed and still counts as an update, which some tests use to
    // let a tween finish.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(dt);
            Tweens::Update();
        }
    }
};

// A float property that counts what the tween wrote.
struct Prop {
    // First member on purpose of the brace form: Prop p{1.1f} sets the start value and leaves the
    // count at 0.
    float value = 0;
    // Counts setter calls, not changes, so a test can tell "never written" from "written with the
    // same value".
    int sets = 0;
    // Both closures capture this, so a Prop must stay at its address and outlive the tweens that
    // use it.
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) {
            value = v;
            ++sets;
        };
    }
};

// A null target ties the tween to no object, so only its end, a kill or a reset removes it. With
// the linear ease, expected values can be worked out by hand: start + (end - start) * elapsed /
// seconds. The returned handle may be dropped; the tween runs on without it.
TweenPtr Linear(Prop& p, float end, float seconds) {
    return Tween::To(nullptr, p.Get(), p.Set(), end, seconds).SetEase(Ease::Linear);
}

}  // namespace

// ---- eases ----

TEST(TweenEase, EveryEaseIsExactAtTheEndsAndKnownByName) {
    // Relies on the ease values running from 0 to kEaseCount - 1 without gaps, so an ease added
    // inside that range is checked here with no further work.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        // Exact comparison, because a finished tween has to land on its end value without rounding
        // error. Input outside 0 to 1 is held at the nearer end, even for curves that overshoot in
        // between.
        EXPECT_EQ(EaseEval(e, 0.f), 0.f);
        EXPECT_EQ(EaseEval(e, 1.f), 1.f);
        EXPECT_EQ(EaseEval(e, -0.5f), 0.f);
        EXPECT_EQ(EaseEval(e, 1.5f), 1.f);
        // No jump right inside the ends.
        EXPECT_NEAR(EaseEval(e, 1e-5f), 0.f, 0.01f);
        // The tolerance leaves room for curves with a vertical slope at one end. InCirc at 1 -
        // 1e-5 is about 1 - sqrt(2e-5), which is 0.0045 short of 1 and still passes.
        EXPECT_NEAR(EaseEval(e, 1 - 1e-5f), 1.f, 0.01f);
        // Must be an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(EaseFromName(EaseName(e)).has_value());
        EXPECT_EQ(*EaseFromName(EaseName(e)), e);
    }
    // Lookup by name is case-sensitive, and an unknown name gives an empty optional rather than
    // some default ease.
    EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

TEST(TweenEase, KnownValuesAndSymmetry) {
    struct Case {
        Ease ease;
        float t, want;
    };
    // Worked by hand from the usual formulas, for example InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, and InBounce at 0.5 is 1 - 0.765625 = 0.234375. InBack and OutElastic are sampled
    // where they leave the range 0 to 1, so a clamp on the result would fail here.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseEval(c.ease, c.t), c.want, 1e-5f) << EaseName(c.ease);

    // In, Out and InOut of each family mirror each other.
    for (int f = static_cast<int>(Ease::InSine); f < kEaseCount; f += 3) {
        // Depends on the enum order: from InSine on, the eases come in threes as In, Out, InOut.
        // An ease inserted out of that pattern would pair up the wrong curves from there on.
        Ease in = static_cast<Ease>(f), out = static_cast<Ease>(f + 1), inOut = static_cast<Ease>(f + 2);
        SCOPED_TRACE(EaseName(in));
        EXPECT_NEAR(EaseEval(inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // Out is In turned by half a circle around the middle: for the quadratic family, Out
            // at 0.3 is 1 - 0.7 * 0.7 = 0.51. InOut has to map onto itself under the same turn,
            // which also forces it through 0.5 at the middle.
            EXPECT_NEAR(EaseEval(out, t), 1 - EaseEval(in, 1 - t), 1e-4f) << t;
            EXPECT_NEAR(EaseEval(inOut, t), 1 - EaseEval(inOut, 1 - t), 1e-4f) << t;
        }
    }
}

// ---- single tweens ----

TEST_F(TweenTest, LeftoverTimeCarriesOverFrames) {
    struct Case {
        float dt;
        int frames;
    };
    // The frame count is the number of frames needed to reach the tween's 1 s: 0.4 s takes three
    // and overshoots to 1.2 s. Steps such as 1/60 have no exact binary value, so their sum need
    // not be exactly 1, yet the tween must still end on the sixtieth frame.
    for (Case c : {Case{0.25f, 4}, Case{0.4f, 3}, Case{0.1f, 10}, Case{1 / 60.f, 60}, Case{1 / 30.f, 30}}) {
        SCOPED_TRACE(c.dt);
        // Neither 1.1 nor 7.3 is exact in binary, so start plus change could miss the end by a
        // rounding error. That makes the exact check of the final value meaningful.
        Prop p{1.1f};
        int completes = 0;
        auto t = Linear(p, 7.3f, 1).OnComplete([&] { ++completes; });
        Step(c.dt);
        EXPECT_NEAR(p.value, 1.1f + 6.2f * c.dt, 1e-4f);
        // One frame has run and one is kept back for the completion check, hence minus 2. With
        // four frames of 0.25 s this runs the second and third and stops at 0.75 s.
        Step(c.dt, c.frames - 2);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(t.IsActive());
        Step(c.dt);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(p.value, 7.3f);  // exactly the end value
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    Prop p{1};
    std::vector<std::string> log;
    // Building the tween writes nothing and calls nothing; start, update and complete then all
    // happen inside the first Update, in that order.
    Tween::To(nullptr, p.Get(), p.Set(), 5, 0)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    int steps = 0, looped = 0;
    // Three loops of no length must all finish within one update, with one OnStepComplete per loop
    // and a single OnComplete. The setter ignores its value because only the loop count matters
    // here.
    Tween::To(
        nullptr, p.Get(), [](float) {}, 5, 0)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++looped; });
    int emptyDone = 0;
    // A sequence without content has no duration and completes on its first update, just like a
    // tween of zero seconds.
    Sequence::Create().OnComplete([&] { ++emptyDone; });

    Step(0);  // even a frame of no time
    EXPECT_EQ(p.value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(looped, 1);
    EXPECT_EQ(emptyDone, 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    Prop p{0};
    bool started = false;
    auto t = Linear(p, 10, 1).SetDelay(0.5f).OnStart([&] { started = true; });
    Step(0.3f);
    EXPECT_FALSE(started);
    EXPECT_EQ(p.sets, 0);
    // Elapsed leaves the delay out: it stays 0 while waiting and starts counting when the delay is
    // over.
    EXPECT_EQ(t.Elapsed(), 0);
    p.value = 4;  // moved by someone else while the tween waits
    Step(0.3f);
    EXPECT_TRUE(started);
    EXPECT_NEAR(p.value, 4 + 6 * 0.1f, 1e-4f);  // the 0.1 s past the delay counts
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-5f);
    // 0.1 s had run past the delay, so 0.9 s more makes exactly the 1 s duration.
    Step(0.9f);
    EXPECT_EQ(p.value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    Prop rel{2};
    // With SetRelative the 3 is an offset, not a target. The start is read at the first update,
    // when the value is already 5, so the tween runs from 5 to 8 and passes 6.5 halfway.
    Linear(rel, 3, 1).SetRelative();
    rel.value = 5;  // the offset applies to the value at the start
    Step(0.5f);
    EXPECT_FLOAT_EQ(rel.value, 6.5f);
    Step(0.5f);
    EXPECT_EQ(rel.value, 8);

    Prop from{2};
    // From swaps the ends: the tween starts at 10 and runs to 2, the value the property had when
    // From was called.
    Linear(from, 10, 1).SetDelay(0.5f).From();
    EXPECT_EQ(from.value, 10);  // jumps at once, before the delay
    // Uses up the delay exactly, so the tween stands at its start. The next half second brings it
    // to 10 + (2 - 10) * 0.5 = 6.
    Step(0.5f);
    EXPECT_EQ(from.value, 10);
    Step(0.5f);
    EXPECT_FLOAT_EQ(from.value, 6);
    Step(0.5f);
    EXPECT_EQ(from.value, 2);

    Prop relFrom{2};
    // SetRelative has to come before From, which writes the start value at once: 2 + 3 = 5.
    // Without the relative flag set by then, it would jump to 3.
    Linear(relFrom, 3, 1).SetRelative().From();
    EXPECT_EQ(relFrom.value, 5);
    Step(1);
    EXPECT_EQ(relFrom.value, 2);
}

TEST_F(TweenTest, LoopsGiveTheRightValuesAtStepBoundaries) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values;  // after each half second of a 1 s tween 0 -> 10
    };
    // On a boundary the value belongs to the loop that begins there. Restart therefore shows 0
    // after 1 s, and 10 only at the very end. Yoyo turns around, so an even number of loops ends
    // back at 0, and Incremental adds 10 with each loop.
    const Case cases[] = {
        {LoopType::Restart, 2, {5, 0, 5, 10}},       {LoopType::Restart, 3, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, 2, {5, 10, 5, 0}},          {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, 2, {5, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops);
        Prop p;
        int steps = 0, completes = 0;
        auto t = Linear(p, 10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        for (size_t i = 0; i < c.values.size(); ++i) {
            Step(0.5f);
            EXPECT_FLOAT_EQ(p.value, c.values[i]) << "after " << (i + 1) * 0.5 << " s";
            // Integer division: half-second steps finish a loop at every second one, so after 1.5
            // s (i = 2) the count is 3 / 2 = 1.
            EXPECT_EQ(steps, static_cast<int>(i + 1) / 2);
            EXPECT_EQ(completes, i + 1 == c.values.size() ? 1 : 0);
        }
        EXPECT_FALSE(t.IsActive());
    }

    Prop endless;
    int steps = 0, completes = 0;
    auto t =
        Linear(endless, 10, 1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
    // 41 half seconds are 20.5 loops. The loop now running is the 21st, which goes forwards like
    // the first, so its middle is 5.
    Step(0.5f, 41);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(endless.value, 5);
    EXPECT_EQ(t.CompletedLoops(), 20);
    // The total length is infinite, so the percentage cannot be a share of it and is that of the
    // current loop instead.
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
    t.Complete();  // an endless tween has no end
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Prop scaled, unscaled;
    Linear(scaled, 10, 1);
    // SetUpdate(true) takes the tween off the scaled clock. At scale 0.5 a frame of 0.5 s is then
    // 0.25 s for the first tween and the full 0.5 s for this one.
    Linear(unscaled, 10, 1).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 5);
    // At scale 0 the scaled tween gets no time and stays where it was, while the other one reaches
    // its end.
    Time::SetTimeScale(0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 2.5f);
    EXPECT_EQ(unscaled.value, 10);
}

TEST_F(TweenTest, DiesWithItsTarget) {
    auto* go = GameObject::Create("Box");
    Prop p;
    int completes = 0, kills = 0;
    // The setter writes to a plain float, so the object passed as target is the one link between
    // this tween and the box.
    auto t = Tween::To(go, p.Get(), p.Set(), 10, 1).SetId("box").OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    // A paused tween is not advanced, so it would not notice a dead target by running. It still
    // has to go when the object does.
    auto paused = Tweens::Scale(go->transform(), 2.f, 1).Pause();
    Step(0.5f);
    const int sets = p.sets;
    EXPECT_TRUE(Tweens::IsTweening(go));

    // Destroy is deferred; ProcessDestroys carries it out without running a frame, so the kill is
    // seen to come from the destruction and not from a tween update.
    GameObject::Destroy(go);
    Engine::ProcessDestroys();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("box"));
    EXPECT_EQ(Tweens::Kill("box", true), 0);

    Step(0.6f);
    // The handle outlives the tween. Calls through it must neither write the property nor run
    // OnComplete, nor count a second kill.
    t.SetEase(Ease::OutBack).Goto(0.9f);
    t.Complete();
    t.Kill(true);
    EXPECT_EQ(p.sets, sets);  // never written again
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidUpdate) {
    // A tween killed by an earlier one's callback is not updated in the same frame.
    Prop a, b, c;
    bool killB = false;
    // Tweens update in the order they were made, so a's callback runs before b has its turn in the
    // same frame. That is why b stays at the one write from the first step, while c behind it is
    // still updated.
    Linear(a, 1, 1).SetId("a").OnUpdate([&] {
        if (killB) Tweens::Kill("b");
    });
    Linear(b, 1, 1).SetId("b");
    Linear(c, 1, 1).SetId("c");
    Step(0.1f);
    killB = true;
    Step(0.1f);
    EXPECT_EQ(a.sets, 2);
    EXPECT_EQ(b.sets, 1);
    EXPECT_EQ(c.sets, 2);
    EXPECT_FALSE(Tweens::IsTweening("b"));
    Tweens::KillAll();

    // The same id replaced from its own OnComplete; the new tween waits for the next update.
    Prop pulse, next;
    int made = 0;
    // Kill by id runs before the replacement exists, so it can only meet the tween that is just
    // completing. The new one takes over the id but gets none of the current frame: no write, and
    // an elapsed time of 0.
    Linear(pulse, 1, 0.5f).SetId("pulse").OnComplete([&] {
        Tweens::Kill("pulse");
        ++made;
        Linear(next, 1, 1).SetId("pulse");
    });
    Step(0.5f);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Tweens::IsTweening("pulse"));
    EXPECT_EQ(next.sets, 0);
    EXPECT_EQ(Tweens::ElapsedOf("pulse"), 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(next.value, 0.25f);

    // KillAll from inside an update stops the rest of the frame, this tween's own end included.
    Tweens::KillAll();
    Prop x, y;
    int xCompletes = 0, kills = 0;
    Linear(x, 1, 0.5f).OnUpdate([] { Tweens::KillAll(); }).OnComplete([&] { ++xCompletes; }).OnKill([&] {
        ++kills;
    });
    Linear(y, 1, 1).OnKill([&] { ++kills; });
    // Taken before the step. KillAll without completing must not push y to its end value, so its
    // write count has to stay as it is while both OnKill callbacks run.
    const int ySets = y.sets;
    Step(0.3f);
    EXPECT_EQ(xCompletes, 0);
    EXPECT_EQ(y.sets, ySets);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Tweens::TotalActive(), 0);

    // Reset from inside a callback drops everything silently.
    int resetKills = 0;
    Linear(x, 1, 1).OnUpdate([] { Tweens::Reset(); }).OnKill([&] { ++resetKills; });
    Linear(y, 1, 1).OnKill([&] { ++resetKills; });
    // The first step triggers the Reset from within the update; the second shows that updating
    // goes on normally afterwards. Unlike KillAll, Reset runs no OnKill.
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(resetKills, 0);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, GotoAndComplete) {
    Prop p;
    int completes = 0;
    auto t = Linear(p, 10, 2).OnComplete([&] { ++completes; });
    t.Goto(0.5f);  // starts it without an update, paused
    EXPECT_FLOAT_EQ(p.value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    // Goto leaves the tween paused unless told otherwise, so a whole second passes without effect
    // until Play.
    Step(1);
    EXPECT_FLOAT_EQ(p.value, 2.5f);
    t.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(p.value, 5);
    t.Complete();
    EXPECT_EQ(p.value, 10);
    // The tween ended with the first Complete, so these two calls meet a dead handle and must not
    // raise the completion count.
    t.Complete();
    t.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());

    // From its own callbacks: ending itself early, then replaying itself once from OnComplete.
    Prop q;
    int qCompletes = 0;
    // Declared ahead of the chain because the callbacks capture it by reference. They first run
    // during Step, when the finished handle has been assigned.
    TweenPtr self;
    self = Linear(q, 10, 1)
               .OnUpdate([&] {
                   if (q.value >= 5) self.Complete();
               })
               .OnComplete([&] {
                   if (++qCompletes == 1) self.Goto(0, true);
               });
    // At 0.6 s the value is 6, so OnUpdate completes the tween early. The first OnComplete rewinds
    // to 0 and, through the true argument, keeps it playing instead of letting it die. The second
    // pass takes the same route, but now nothing rewinds it.
    Step(0.6f);
    EXPECT_EQ(qCompletes, 1);
    EXPECT_EQ(q.value, 0);
    EXPECT_TRUE(self.IsPlaying());
    Step(0.6f);
    EXPECT_EQ(qCompletes, 2);
    EXPECT_EQ(q.value, 10);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, ChangeDurationKeepsTheShareOfProgress) {
    auto boost = Tween::Timer(10).SetId("boost");
    Step(2.5f);
    EXPECT_FLOAT_EQ(boost.ElapsedPercentage(), 0.25f);
    // 2.5 s of 10 is a quarter. Keeping that share over 20 s moves the elapsed time to 5 s, so 15
    // s remain, which the next two steps use up.
    boost.ChangeDuration(20);
    EXPECT_FLOAT_EQ(Tweens::ElapsedOf("boost"), 5);
    EXPECT_FLOAT_EQ(Tweens::DurationOf("boost"), 20);
    EXPECT_FLOAT_EQ(boost.ElapsedPercentage(), 0.25f);
    Step(14.9f);
    EXPECT_TRUE(boost.IsActive());
    Step(0.1f);
    EXPECT_FALSE(boost.IsActive());

    // Without keeping the share the elapsed seconds stay; a shorter time than elapsed ends it.
    auto t = Tween::Timer(10);
    Step(6);
    // Passing false keeps the 6 elapsed seconds instead, so the share becomes 6 / 8 = 0.75.
    t.ChangeDuration(8, false);
    EXPECT_FLOAT_EQ(t.Elapsed(), 6);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.75f);
    t.ChangeDuration(5, false);
    // Shortening the duration below the elapsed time does not have to end the tween by itself; the
    // next update does, even one of no time.
    Step(0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
    TweenPtr none;
    EXPECT_FALSE(none.IsActive());
    // A handle without a tween still returns a handle from its setters, so a whole chain can run
    // on it without a check in between.
    none.SetId("x").SetEase(Ease::InBack).SetLoops(3).From().ChangeDuration(3).Kill(true);
    none.Goto(1);
    EXPECT_EQ(none.Elapsed(), 0);
    EXPECT_EQ(Tweens::Move(nullptr, {1, 1}, 1).Duration(), 0);

    Prop p;
    auto t = Linear(p, 1, 0.1f).SetId("done");
    Step(0.2f);
    const int sets = p.sets;
    // A completed tween cannot be revived: Play and Goto write nothing, and the new id does not
    // show up in the registry.
    t.SetId("again").SetDelay(1).Play().Goto(0.05f, true);
    Step(0.2f);
    EXPECT_EQ(p.sets, sets);
    EXPECT_FALSE(Tweens::IsTweening("again"));
}

// ---- the registry ----

TEST_F(TweenTest, KillAllKeepsExactlyTheExceptedIds) {
    Prop p;
    for (const char* id : {"keep1", "keep2", "drop", "", "keep1", "Keep2"}) Linear(p, 1, 1).SetId(id);
    // Two tweens share the id keep1 and both stay, so three of the six are left. Ids are compared
    // exactly, so Keep2 is not covered by the exception for keep2.
    EXPECT_EQ(Tweens::KillAll(false, {"keep1", "keep2"}), 3);
    EXPECT_EQ(Tweens::TotalActive(), 3);
    EXPECT_TRUE(Tweens::IsTweening("keep1"));
    EXPECT_TRUE(Tweens::IsTweening("keep2"));
    EXPECT_FALSE(Tweens::IsTweening("drop"));
    EXPECT_FALSE(Tweens::IsTweening("Keep2"));
    EXPECT_FALSE(Tweens::IsTweening(""));
}

TEST_F(TweenTest, KillByIdWithCompleteJumpsToTheEndOnce) {
    Prop p;
    int completes = 0, kills = 0;
    Linear(p, 10, 1).SetId("x").OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.3f);
    // Kill returns how many tweens it hit. With true, a tween first goes to its end value and runs
    // OnComplete, and OnKill runs as well.
    EXPECT_EQ(Tweens::Kill("x", true), 1);
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::Kill("x", true), 0);
    Step(1);
    EXPECT_EQ(completes, 1);

    // Not started yet: it still starts and ends; an endless one just dies.
    Prop q{3};
    int qCompletes = 0, endlessCompletes = 0;
    Linear(q, 10, 1).SetId("late").SetDelay(5).SetRelative().OnComplete([&] { ++qCompletes; });
    Tween::Timer(1).SetId("late").SetLoops(-1).OnComplete([&] { ++endlessCompletes; });
    // The first tween is still in its delay, so its start is read now: 3 + 10 = 13. The endless
    // one has no end to jump to and is removed without OnComplete, but both count towards the
    // result.
    EXPECT_EQ(Tweens::Kill("late", true), 2);
    EXPECT_EQ(q.value, 13);
    EXPECT_EQ(qCompletes, 1);
    EXPECT_EQ(endlessCompletes, 0);
    EXPECT_EQ(Tweens::Kill("", true), 0);
}

TEST_F(TweenTest, PausePlayAndQueriesByIdAndTarget) {
    Prop p, other;
    Linear(p, 10, 1).SetId("p");
    Linear(other, 10, 1).SetId("other");
    Step(0.2f);
    EXPECT_EQ(Tweens::Pause("p"), 1);
    // The result counts tweens whose state changed, so pausing a paused tween gives 0.
    EXPECT_EQ(Tweens::Pause("p"), 0);
    Step(0.3f);
    EXPECT_FLOAT_EQ(p.value, 2);
    EXPECT_FLOAT_EQ(other.value, 5);
    EXPECT_TRUE(Tweens::IsTweening("p"));
    // The second argument asks for tweens that are playing, and a paused one does not qualify
    // although it is still active.
    EXPECT_FALSE(Tweens::IsTweening("p", true));
    EXPECT_EQ(Tweens::TotalPlaying(), 1);
    EXPECT_EQ(Tweens::TotalActive(), 2);
    EXPECT_FLOAT_EQ(Tweens::ElapsedOf("p"), 0.2f);
    EXPECT_FLOAT_EQ(Tweens::DurationOf("p"), 1);
    // -1 marks an id that no tween holds, which keeps it apart from a tween that has just begun at
    // 0.
    EXPECT_EQ(Tweens::ElapsedOf("none"), -1);
    EXPECT_EQ(Tweens::DurationOf("none"), -1);
    EXPECT_EQ(Tweens::Play("p"), 1);
    Step(0.3f);
    EXPECT_FLOAT_EQ(p.value, 5);

    // Shorthands target the component's object.
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    // Although called on a transform, the shorthand registers the GameObject as target. Queries
    // and kills therefore have to pass the object; asking with the transform finds nothing.
    Tweens::MoveX(a->transform(), 10, 1).SetEase(Ease::Linear);
    Tweens::Scale(a->transform(), 3.f, 1);
    Tweens::MoveX(b->transform(), 10, 1).SetEase(Ease::Linear);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::Pause(a), 2);
    Step(0.5f);
    EXPECT_EQ(a->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 5);
    EXPECT_EQ(Tweens::Play(a), 2);
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(a->transform()->position().x, 10);
    EXPECT_EQ(a->transform()->localScale(), Vec3(3, 3, 3));
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
}

TEST_F(TweenTest, ResetDropsEverythingWithoutCallbacks) {
    int calls = 0;
    Tween::Timer(1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // The nested timer belongs to the sequence, so this adds one entry to the registry and one
    // possible OnKill call.
    Sequence::Create().Append(Tween::Timer(1)).OnKill([&] { ++calls; });
    Step(0.5f);
    // Goes through the process-wide reset instead of calling Tweens::Reset, so the test fails if
    // the registration is lost.
    ProcessState::ResetAll();  // registered as "Tweens"
    EXPECT_EQ(Tweens::TotalActive(), 0);
    Step(1);
    EXPECT_EQ(calls, 0);
}

// ---- sequences ----

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertIntervalsAndCallbacks) {
    Prop a, b, c;
    std::vector<std::string> log;
    // Given its id before it is nested, so the checks below show that nesting takes it out of
    // lookup by id.
    auto inner = Linear(a, 10, 1).SetId("inner");
    auto s = Sequence::Create()
                 .SetId("seq")
                 .Append(inner)                                     // 0 .. 1
                 .Join(Linear(b, 10, 0.5f))                         // 0 .. 0.5
                 .AppendInterval(0.5f)                              // 1 .. 1.5
                 .AppendCallback([&] { log.push_back("cb@1.5"); })  // 1.5
                 .Append(Linear(c, 10, 1).SetDelay(0.25f))          // 1.75 .. 2.75
                 .InsertCallback(0.25f, [&] { log.push_back("cb@0.25"); })
                 .OnComplete([&] { log.push_back("done"); });
    // The last tween starts at 1.5, waits its own delay of 0.25 and runs for 1 s: 1.5 + 0.25 + 1 =
    // 2.75. The shorter joined tween does not pull the interval forward, which begins at 1 and not
    // at 0.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
    // The sequence drives its tweens: they are not running on their own.
    EXPECT_EQ(Tweens::TotalActive(), 1);
    EXPECT_FALSE(Tweens::IsTweening("inner"));
    EXPECT_EQ(Tweens::Kill("inner"), 0);
    // Pause and Kill on a nested tween are ignored, because only the sequence may move it or end
    // it.
    inner.Pause().Kill();
    EXPECT_TRUE(inner.IsActive());

    // Stops exactly on the inserted callback's time, which has to count as reached.
    Step(0.25f);
    EXPECT_FLOAT_EQ(a.value, 2.5f);
    EXPECT_FLOAT_EQ(b.value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0.25"}));
    Step(0.25f);
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_EQ(b.value, 10);
    Step(1);  // 1.5
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0.25", "cb@1.5"}));
    EXPECT_EQ(c.sets, 0);
    c.value = 3;  // its start value is read when the sequence reaches it
    Step(0.5f);   // 2.0
    // c began at 1.75 from the value 3, so at 2.0 it is a quarter through: 3 + 7 * 0.25 = 4.75.
    EXPECT_FLOAT_EQ(c.value, 4.75f);
    EXPECT_FLOAT_EQ(s.Elapsed(), 2);
    Step(0.75f);
    EXPECT_EQ(c.value, 10);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());

    Prop d;
    // PrependInterval shifts what is already in the sequence, so the tween now runs from 0.5 to
    // 1.5.
    Sequence::Create().Append(Linear(d, 10, 1)).PrependInterval(0.5f);
    Step(0.25f);
    EXPECT_EQ(d.sets, 0);
    Step(0.75f);
    EXPECT_FLOAT_EQ(d.value, 5);
}

TEST_F(TweenTest, SequenceOneBigStepReachesEveryEndInOrder) {
    Prop x;
    int calls = 0, completes = 0;
    Sequence::Create()
        .Append(Linear(x, 10, 1))
        .Append(Linear(x, 5, 1).SetRelative())  // starts from where the first one ended
        .AppendCallback([&] { ++calls; })
        .Append(Linear(x, 20, 1))
        .OnComplete([&] { ++completes; });
    // One step crosses from the first tween into the second. The first has to write its end value
    // before the second reads its start, giving 10 + 5 * 0.5 = 12.5.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x.value, 12.5f);
    // Far more time than is left. The relative tween's end, the callback and the last tween must
    // still all be passed once.
    Step(5);
    EXPECT_EQ(x.value, 20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);

    // Kill with complete runs whatever is left, callbacks included.
    Prop y;
    int yCalls = 0, yCompletes = 0;
    Sequence::Create()
        .SetId("skip")
        .Append(Linear(y, 10, 1))
        .AppendCallback([&] { ++yCalls; })
        .Append(Linear(y, 30, 1))
        .OnComplete([&] { ++yCompletes; });
    Step(0.5f);
    EXPECT_EQ(Tweens::Kill("skip", true), 1);
    EXPECT_EQ(y.value, 30);
    EXPECT_EQ(yCalls, 1);
    EXPECT_EQ(yCompletes, 1);
}

TEST_F(TweenTest, SequenceLoops) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(static_cast<int>(type));
        Prop a;
        int atZero = 0, steps = 0, completes = 0;
        Sequence::Create()
            .Append(Linear(a, 10, 1))
            .Append(Linear(a, 20, 1))  // the same property, picking up where the first left it
            .InsertCallback(0, [&] { ++atZero; })
            .SetLoops(2, type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Step(0.5f);
        EXPECT_FLOAT_EQ(a.value, 5);
        EXPECT_EQ(atZero, 1);
        Step(1);
        EXPECT_FLOAT_EQ(a.value, 15);
        // Now at 2.25 s in a sequence 2 s long, a quarter second into the second loop. Restart
        // gives 2.5 again, and yoyo runs back from 20 to 17.5.
        Step(0.75f);
        // Restart rewinds to the first start value; yoyo turns around at the end.
        EXPECT_FLOAT_EQ(a.value, type == LoopType::Restart ? 2.5f : 17.5f);
        EXPECT_EQ(steps, 1);
        // At 3.25 s the second loop stands at 1.25, which is 12.5 forwards. Run backwards that is
        // position 0.75, so 7.5.
        Step(1);
        EXPECT_FLOAT_EQ(a.value, type == LoopType::Restart ? 12.5f : 7.5f);
        Step(0.75f);
        EXPECT_FLOAT_EQ(a.value, type == LoopType::Restart ? 20 : 0);
        EXPECT_EQ(atZero, 2);  // once per loop either way
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, SequenceDiesWithANestedTarget) {
    auto* go = GameObject::Create("Walker");
    int calls = 0, kills = 0;
    // The sequence has no target of its own. Losing the target of one nested tween takes down the
    // whole sequence, without completing it, so the later callback never runs.
    auto s = Sequence::Create()
                 .Append(Tweens::MoveX(go->transform(), 10, 1))
                 .AppendCallback([&] { ++calls; })
                 .OnKill([&] { ++kills; });
    Step(0.5f);
    GameObject::Destroy(go);
    Engine::ProcessDestroys();
    EXPECT_FALSE(s.IsActive());
    Step(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, SequenceRefusesRunningTweensAndLateChanges) {
    // Collects log lines so that refusals can be counted: a rejected change reports a line with
    // "Sequence:" and leaves the sequence as it was.
    LogCapture log;
    Prop a, b;
    auto running = Linear(a, 1, 1);
    Step(0.1f);
    // The first tween has already run for 0.1 s and is refused, so the duration is 1 and not 2. A
    // refused Append still returns the sequence, and the chain goes on.
    auto s = Sequence::Create().Append(running).Append(Linear(b, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(running.IsPlaying());  // left alone, still on its own
    Step(0.1f);
    EXPECT_FLOAT_EQ(a.value, 0.2f);
    s.Append(Linear(b, 1, 1));  // too late: the sequence runs
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_EQ(log.Count("Sequence:"), 2);

    auto outer = Sequence::Create();
    auto inner = Sequence::Create();
    outer.Append(inner);
    inner.Append(outer);  // would hold itself
    EXPECT_EQ(log.Count("Sequence:"), 3);
}

// ---- shorthands ----

TEST_F(TweenTest, TransformShorthands) {
    auto* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({100, 0});
    auto* child = GameObject::Create("C", parent);
    // Move works in world space. The child starts at the parent's x of 100, so halfway to 110 it
    // is at 105, and its local x ends as 110 - 100 = 10.
    Tweens::Move(child->transform(), {110, 20, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 105);
    Step(0.5f);
    EXPECT_EQ(child->transform()->position(), Vec3(110, 20, 0));
    EXPECT_EQ(child->transform()->localPosition(), Vec3(10, 20, 0));

    // One axis each, side by side.
    Tweens::MoveLocalX(child->transform(), 50, 1);
    // Runs beside the local x tween on the same transform. Each of the two may write its own axis
    // alone, or the one updated later would undo the other.
    Tweens::MoveY(child->transform(), 0, 1);
    Tweens::Scale(child->transform(), 2.f, 1);
    Step(1);
    EXPECT_EQ(child->transform()->localPosition(), Vec3(50, 0, 0));
    EXPECT_EQ(child->transform()->localScale(), Vec3(2, 2, 2));

    // Rotate also aims at a world angle: under a parent turned by 30, a world rotation of 90 is a
    // local one of 60.
    parent->transform()->SetLocalRotation(30);
    Tweens::Rotate(child->transform(), 90, 1);
    Step(1);
    EXPECT_FLOAT_EQ(child->transform()->rotation(), 90);
    EXPECT_FLOAT_EQ(child->transform()->localRotation(), 60);

    auto* ui = GameObject::CreateUI("Panel");
    Tweens::AnchorPos(ui->rectTransform(), {30, -40}, 0.5f);
    Tweens::SizeDelta(ui->rectTransform(), {200, 50}, 0.5f);
    Step(0.5f);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(ui->rectTransform()->sizeDelta(), Vec2(200, 50));
}

TEST_F(TweenTest, PathRunsThroughItsPointsAtAnEvenSpeed) {
    auto* go = GameObject::Create("Walker");
    go->transform()->SetPosition({0, 0});
    // The current position is the implied first point, so the path leads from (0, 0) over (100, 0)
    // to (100, 100).
    Tweens::Path(go->transform(), {{100, 0}, {100, 100}}, 2).SetEase(Ease::Linear);
    std::vector<Vec3> at;
    for (int i = 0; i < 100; ++i) {
        Step(0.02f);
        at.push_back(go->transform()->position());
    }
    EXPECT_EQ(at.back(), Vec3(100, 100, 0));
    EXPECT_LT(Vec3::Distance(at.front(), {0, 0}), 5.f);
    float closest = 1e9f, total = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        closest = std::min(closest, Vec3::Distance(at[i], {100, 0}));
        if (i) total += Vec3::Distance(at[i - 1], at[i]);
    }
    // The path is at least 200 long and is sampled 100 times, so samples lie about 2 apart and one
    // falls close to the corner if the curve really passes through it.
    EXPECT_LT(closest, 1.5f);
    // 100 samples have 99 gaps between them. Holding each gap within 30 percent of the mean shows
    // that progress follows the length of the curve, also around the corner.
    const float mean = total / (at.size() - 1);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(Vec3::Distance(at[i - 1], at[i]), mean, mean * 0.3f) << i;
}

TEST_F(TweenTest, TypingRevealsWholeCodePoints) {
    std::vector<std::string> shown;
    int completes = 0;
    // The literals are split because a hex escape swallows all hex digits that follow, and the
    // letter b is one of them.
    Tweens::Typing([&](const std::string& s) { shown.push_back(s); },
                   "a\xed\x95\x9c"
                   "b\xf0\x9f\x98\x80",
                   1)
        .OnComplete([&] { ++completes; });
    // Ten updates give five calls: the setter runs when the visible text changes, beginning with
    // nothing shown, and not once per frame.
    Step(0.1f, 10);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "a\xed\x95\x9c",
                                               "a\xed\x95\x9c"
                                               "b",
                                               "a\xed\x95\x9c"
                                               "b\xf0\x9f\x98\x80"}));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, GenericPropertyHelpers) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    auto getC = [&] { return c; };
    auto setC = [&](Color v) { c = v; };
    // Fade reads the colour anew through the getter and changes its alpha alone. A snapshot of the
    // whole colour taken at the start would undo the new red value set halfway.
    Tweens::Fade(nullptr, getC, setC, 0, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    c.r = 0.9f;  // the rest of the colour stays whatever it is
    Step(0.5f);
    EXPECT_EQ(c, Color(0.9f, 0.4f, 0.6f, 0));

    Tweens::ColorTo(nullptr, getC, setC, Color(1, 0, 0, 0.5f), 1);
    Step(1);
    EXPECT_EQ(c, Color(1, 0, 0, 0.5f));

    // OutBack overshoots its end, so the largest value written is recorded to show that Fill keeps
    // it from going above 1.
    float fill = 0, most = 0;
    Tweens::Fill(
        nullptr, [&] { return fill; },
        [&](float v) {
            fill = v;
            most = std::max(most, v);
        },
        1, 1)
        .SetEase(Ease::OutBack);
    Step(0.05f, 20);
    EXPECT_EQ(fill, 1);
    EXPECT_LE(most, 1);

    double gold = 0;
    // Runs in double all the way: a float has 24 bits of precision and could not hold numbers of
    // this size exactly.
    Tweens::Number(nullptr, 0, 1e12, 1, [&](double v) { gold = v; }).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_DOUBLE_EQ(gold, 5e11);
    Step(0.5f);
    EXPECT_EQ(gold, 1e12);

    float f = 0;
    // From makes 4 the start and writes it at once, before any update; the tween then runs to 2.
    Tween::Float(2, 4, 1, [&](float v) { f = v; }).SetEase(Ease::Linear).From();
    EXPECT_EQ(f, 4);
    Step(1);
    EXPECT_EQ(f, 2);
}

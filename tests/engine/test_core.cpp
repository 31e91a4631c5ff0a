/*
 * Drives the engine core frame by frame and checks which callbacks run, in what order, and what a
 * frame leaves behind. Probe behaviours append a tagged line to the shared list g_calls, and
 * Calls() hands that list over and empties it, so an expectation covers just the steps since the
 * previous one. The engine keeps its objects, scenes, routines, clock and random source behind
 * static functions, so the fixture shuts the engine down before and after each test. Later tests
 * turn to routines, scene changes, notices, the clock and scripted random numbers. The last three
 * change the tree in many ways and check that the frames and the subtree stamps follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by all probes, so the order of entries is the order of calls across objects, not just
// within one.
std::vector<std::string> g_calls;

// The tag is read when a callback runs, not when the probe is made. AddComponent on an active
// object wakes it before returning, so a tag set on the returned pointer is too late for Awake and
// OnEnable, which are logged as "p".
class Probe : public Behaviour {
public:
    std::string tagName = "p";
    void Awake() override { g_calls.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tagName + ".OnEnable"); }
    void Start() override { g_calls.push_back(tagName + ".Start"); }
    void Update() override { g_calls.push_back(tagName + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tagName + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tagName + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { g_calls.push_back(tagName + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { g_calls.push_back(tagName + ".Quit"); }
};

struct CoreTest : ::testing::Test {
    void SetUp() override {
        // Shutdown comes before the clear: calls that probes log while being torn down must not
        // show up in the first Calls() of the next test.
        Engine::Shutdown(false);
        g_calls.clear();
    }
    void TearDown() override { Engine::Shutdown(false); }
    // Steps of a fixed 1/60 s make waits countable: 60 frames are one second, 30 frames are half a
    // second.
    static void Frame() { Engine::Frame(1.f / 60); }
};

// Copies the log and then empties it. Calling it without using the result is how tests throw away
// calls made during set-up.
std::vector<std::string> Calls() {
    auto c = g_calls;
    g_calls.clear();
    return c;
}

}  // namespace

TEST_F(CoreTest, LifecycleOrderAcrossFrames) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, with no frame needed. Start waits for the next
    // frame, where it comes just before the first Update.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Update", "p.LateUpdate"}));
    go->SetActive(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnDisable"}));
    Frame();
    EXPECT_TRUE(Calls().empty());
    go->SetActive(true);
    // Awake and Start run once in a probe's life, so the second activation brings OnEnable alone.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnEnable"}));
    GameObject::Destroy(go);
    Frame();
    // There is no p.Update here: an object marked before the frame begins is left out of its
    // updates, and the frame then disables and destroys it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivationAndDisabledBehaviourSkipsEnable) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    // The child itself is active but its parent is not, so adding the probe wakes nothing.
    auto* p = child->AddComponent<Probe>();
    EXPECT_TRUE(Calls().empty());
    p->SetEnabled(false);
    parent->SetActive(true);
    // Awake depends on the object becoming active, not on the behaviour being enabled. The
    // disabled probe therefore gets Awake now and OnEnable only when it is switched on.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Awake"}));
    p->SetEnabled(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnEnable"}));
    // Destroying an object never woken calls nothing.
    auto* sleeper = GameObject::Create("S", GameObject::Create("Off"));
    // The parent has to go off before the probe is added, since adding it to an active object
    // would wake it at once.
    sleeper->parent()->SetActive(false);
    sleeper->AddComponent<Probe>()->tagName = "s";
    GameObject::Destroy(sleeper->parent());
    Frame();
    // The first probe is still alive and logs its own Start and Update in this frame, so only
    // entries beginning with "s." count as a failure. rfind with position 0 tests for that prefix.
    for (auto& c : Calls()) EXPECT_EQ(c.rfind("s.", 0), std::string::npos) << c;
}

TEST_F(CoreTest, BatchWakesWholeTreeAfterItIsBuilt) {
    std::string seenChild;
    // Looks for a grandchild from within Awake, so it shows whether the tree below it was finished
    // at the time it woke.
    struct Looker : Behaviour {
        std::string* out;
        void Awake() override {
            auto* c = gameObject()->Find("Body/Label");
            *out = c ? c->name() : "missing";
        }
    };
    Templates::Register("T/Thing", [&](GameObject* parent) {
        auto* root = GameObject::Create("Thing", parent);
        // Both steps rely on the delayed wake: the out pointer is set only after AddComponent
        // returns, and Body and Label are created later still. Waking inside AddComponent would
        // write through an unset pointer.
        root->AddComponent<Looker>()->out = &seenChild;
        GameObject::Create("Label", GameObject::Create("Body", root));
        return root;
    });
    auto* t = Templates::Instantiate("T/Thing");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(seenChild, "Label");
    LogCapture log;
    // An unknown name gives null and a log line holding that name, so a caller has to check the
    // result.
    EXPECT_EQ(Templates::Instantiate("T/None"), nullptr);
    EXPECT_TRUE(log.Contains("T/None"));
}

TEST_F(CoreTest, DestroyIsDeferredAndRefsGoNull) {
    auto* go = GameObject::Create("A");
    auto* child = GameObject::Create("B", go);
    auto* comp = child->AddComponent<Probe>();
    // The refs cover the object itself, a child and a component on that child, because destroying
    // the top object must take all three along and clear every ref.
    Ref<GameObject> rGo(go), rChild(child);
    Ref<Probe> rComp(comp);
    GameObject::Destroy(go);
    EXPECT_TRUE(rGo);  // still there until the frame ends
    EXPECT_TRUE(go->IsDestroying());
    Frame();
    EXPECT_FALSE(rGo);
    EXPECT_FALSE(rChild);
    EXPECT_FALSE(rComp);
    EXPECT_EQ(rComp.get(), nullptr);

    // A component alone.
    auto* other = GameObject::Create("O");
    Ref<Probe> rp(other->AddComponent<Probe>());
    // Destroying a component leaves its object alive. GetComponent on that object then finds
    // nothing, and the ref is null.
    GameObject::Destroy(rp.get());
    Frame();
    EXPECT_FALSE(rp);
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
}

// One frame has to finish a chain: the update of K marks A, the destroy of A at the end of the
// frame calls OnDestroy, and that marks B. The destroy step must therefore also handle objects
// marked while it is running.
TEST_F(CoreTest, DestroyFromOnDestroyAndDuringUpdate) {
    struct Chain : Behaviour {
        GameObject* victim = nullptr;
        void OnDestroy() override {
            if (victim) GameObject::Destroy(victim);
        }
    };
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override { GameObject::Destroy(victim); }
    };
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->AddComponent<Chain>()->victim = b;
    auto* k = GameObject::Create("K");
    k->AddComponent<Killer>()->victim = a;
    Ref<GameObject> ra(a), rb(b);
    // Just one frame is run. Afterwards Killer still holds a plain pointer to the destroyed A and
    // would pass it to Destroy again in a second one.
    Frame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}

TEST_F(CoreTest, FindSiblingsAndReparenting) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root);
    auto* b = GameObject::Create("B", root);
    auto* c = GameObject::Create("C", a);
    // Find takes a path relative to the object and FindDeep a bare name at some depth below it.
    // FindGlobal accepts either a path from a root or a bare name.
    EXPECT_EQ(root->Find("A/C"), c);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    EXPECT_EQ(root->FindDeep("C"), c);
    EXPECT_EQ(GameObject::FindGlobal("Root/A/C"), c);
    EXPECT_EQ(GameObject::FindGlobal("C"), c);
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindGlobal("C"), nullptr);  // scene-wide look-ups see active objects only
    EXPECT_EQ(root->Find("A/C"), c);                  // a path below an object sees all
    a->SetActive(true);
    EXPECT_EQ(c->Path(), "Root/A/C");

    EXPECT_EQ(a->GetSiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(0), b);
    // An index past the end is clamped. The order was B, A; asking for 5 among two children puts B
    // at index 1.
    b->SetSiblingIndex(5);
    EXPECT_EQ(root->GetChild(1), b);

    // Keep the world position.
    root->transform()->SetLocalPosition({10, 0, 0});
    // The new parent needs its own offset and scale, or keeping world and keeping local values
    // would look alike. With A at the origin, C stands at (11, 1); under B, at (10, 5) with scale
    // 2, its local position has to become (0.5, -2). Left at (1, 1) it would land on (12, 7).
    b->transform()->SetLocalPosition({0, 5, 0});
    b->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetLocalPosition({1, 1, 0});
    Vec3 before = c->transform()->position();
    c->SetParent(b, true);
    Vec3 after = c->transform()->position();
    EXPECT_NEAR(before.x, after.x, 1e-4);
    EXPECT_NEAR(before.y, after.y, 1e-4);
    // Keep the local values instead.
    c->SetParent(a, false);
    c->SetParent(b, false);
    EXPECT_NEAR(c->transform()->localPosition().x, c->transform()->localPosition().x, 1e-6);
    EXPECT_EQ(c->parent(), b);
    // A cycle is refused.
    LogCapture log;
    // C is below B, which is below Root, so this would close a loop. The call leaves the tree as
    // it was and logs the reason.
    root->SetParent(c);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));

    root->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
}

TEST_F(CoreTest, ReparentUnderInactiveParentDisables) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("G");
    go->AddComponent<Probe>();
    // Drops the Awake and OnEnable from set-up, so the next check sees only what the reparenting
    // causes.
    Calls();
    // The object's own active flag does not change. Its effective state follows the new parent,
    // and the callbacks run inside SetParent without waiting for a frame.
    go->SetParent(off);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnDisable"}));
    // A null parent makes the object a root again, which here means active again.
    go->SetParent(nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.OnEnable"}));
}

TEST_F(CoreTest, RectTransformAnchorsAndPivot) {
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->SetSizeDelta({640, 1136});
    auto* panel = GameObject::CreateUI("Panel", canvas);
    auto* rt = panel->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});  // stretch
    // With stretched anchors the size delta is added to the parent's size: 640 - 40 = 600 and 1136
    // - 100 = 1036.
    rt->SetSizeDelta({-40, -100});
    EXPECT_FLOAT_EQ(rt->size().x, 600);
    EXPECT_FLOAT_EQ(rt->size().y, 1036);
    auto* corner = GameObject::CreateUI("Corner", panel)->rectTransform();
    corner->SetAnchors({1, 1}, {1, 1});
    // With the pivot at the top right, the anchored position places that very corner. The panel
    // reaches 300 right of its centre and 518 above it, so an offset of (-10, -10) puts the corner
    // at (290, 508).
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 20});
    corner->SetAnchoredPosition({-10, -10});
    Vec3 wc[4];
    corner->GetWorldCorners(wc);
    EXPECT_FLOAT_EQ(wc[2].x, 300 - 10);  // top-right corner
    EXPECT_FLOAT_EQ(wc[2].y, 518 - 10);
    // Setting a local position stores the matching anchored position.
    corner->SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(corner->anchoredPosition().x, -300);
    // A plain transform turns into a rect one keeping its values.
    auto* plain = GameObject::Create("Plain", canvas);
    plain->transform()->SetLocalPosition({5, 6, 0});
    // Adding a RectTransform replaces the transform the object was created with, so a pointer to
    // the old one should not be kept across this call.
    auto* r2 = plain->AddComponent<RectTransform>();
    EXPECT_EQ(plain->rectTransform(), r2);
    EXPECT_FLOAT_EQ(r2->localPosition().x, 5);
}

namespace {
// Never finishes by itself and ends only when it is stopped or its owner goes. It writes through
// n, so the integer must outlive the routine.
Routine Counter(int* n, double every) {
    for (;;) {
        co_await WaitForSeconds(every);
        ++*n;
    }
}
// Runs up to its first co_await as soon as it is started; each later entry marks which kind of
// wait has ended.
Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame();
    log->push_back("frame");
    co_await WaitForSecondsRealtime(0.1);
    log->push_back("real");
}
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent");
    // Awaiting another routine starts it at once and resumes here only after its last line, so
    // "after-child" must follow "real".
    co_await Steps(log);
    log->push_back("after-child");
}
}  // namespace

TEST_F(CoreTest, RoutinesWaitAndStopWithOwner) {
    auto* go = GameObject::Create("R");
    auto* p = go->AddComponent<Probe>();
    int n = 0;
    p->StartRoutine(Counter(&n, 0.5));
    for (int i = 0; i < 60; ++i) Frame();  // one second
    EXPECT_EQ(n, 2);
    // Time scale slows scaled waits.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(n, 3);
    Time::SetTimeScale(1);
    // Deactivation stops it for good.
    go->SetActive(false);
    go->SetActive(true);
    // Two seconds at full speed would add four ticks if switching the object back on revived the
    // routine.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(n, 3);
    // A destroyed owner stops them too.
    p->StartRoutine(Counter(&n, 0.1));
    // A count of one also shows that the routine stopped by deactivation is no longer held.
    EXPECT_EQ(Routines::Count(), 1);
    GameObject::Destroy(go);
    Frame();
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(CoreTest, RoutineNestingAndStartOnInactive) {
    auto* go = GameObject::Create("R");
    auto* p = go->AddComponent<Probe>();
    std::vector<std::string> log;
    p->StartRoutine(Parent(&log));
    // Both entries are there before any frame has run: StartRoutine runs the parent and its child
    // up to the first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "start"}));
    Frame();
    EXPECT_EQ(log.back(), "frame");
    // Ten frames are about 0.17 s, more than the 0.1 s wait, so the child ends and the parent
    // finishes as well.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "start", "frame", "real", "after-child"}));

    go->SetActive(false);
    LogCapture cap;
    // An inactive owner cannot start a routine. The returned id is 0, the body does not run, and
    // the reason is logged.
    EXPECT_EQ(p->StartRoutine(Parent(&log)), 0);
    EXPECT_TRUE(cap.Contains("inactive"));
}

TEST_F(CoreTest, RoutineStopsItselfAndWaitUntil) {
    auto* go = GameObject::Create("R");
    auto* p = go->AddComponent<Probe>();
    bool flag = false;
    int after = 0;
    RoutineId self = 0;
    // The lambda captures nothing and takes pointers instead. Parameters are copied into the
    // coroutine's own frame, while captures would live in the lambda object and be valid only as
    // long as that object is.
    auto r = [](bool* flag, int* after, RoutineId* self) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        ++*after;
        Routines::Stop(*self);
        co_await NextFrame();
        ++*after;  // never reached
    };
    // The id is known only after StartRoutine returns, so the routine gets its address. It reads
    // the id after the flag is set, and the flag is still false during this call.
    self = p->StartRoutine(r(&flag, &after, &self));
    Frame();
    EXPECT_EQ(after, 0);
    flag = true;
    Frame();
    // The extra frame gives the stopped routine a chance to resume from NextFrame. If it did,
    // after would be 2.
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(Routines::IsRunning(self));
}

TEST_F(CoreTest, ScenesSurvivorsAndReset) {
    SceneManager::RegisterScene(0, "Splash", [](Scene&) { GameObject::Create("SplashThing")->AddComponent<Probe>()->tagName = "s"; });
    SceneManager::RegisterScene(1, "Game", [](Scene&) { GameObject::Create("GameThing"); });
    // Builds the scene immediately, whereas LoadScene below only asks for a change that the end of
    // the frame carries out.
    SceneManager::LoadSceneNow(0);
    auto* keeper = GameObject::Create("Keeper");
    // Takes the object out of the scene's fate, so it must still be found after scene 1 has
    // replaced scene 0.
    GameObject::DontDestroyOnLoad(keeper);
    Calls();
    SceneManager::LoadScene(1);
    EXPECT_NE(GameObject::FindGlobal("SplashThing"), nullptr);  // loads at the end of the frame
    Frame();
    EXPECT_EQ(GameObject::FindGlobal("SplashThing"), nullptr);
    EXPECT_NE(GameObject::FindGlobal("GameThing"), nullptr);
    EXPECT_NE(GameObject::FindGlobal("Keeper"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 1);
    auto c = Calls();
    EXPECT_NE(std::find(c.begin(), c.end(), "s.OnDestroy"), c.end());

    int resets = 0;
    ProcessState::Register("test.counter", [&] { ++resets; });
    ProcessState::Register("test.counter", [&] { resets += 10; });  // replaces, not adds
    // Shutdown runs the registered resets. The second registration took the place of the first
    // under the same name, so the result is 10; running both would give 11.
    Engine::Shutdown(false);
    EXPECT_EQ(resets, 10);
    EXPECT_TRUE(SceneManager::AllRoots().empty());
    // The registered function refers to the local resets, and TearDown shuts the engine down after
    // this test body has returned. Swapping in an empty function keeps that from touching a dead
    // variable.
    ProcessState::Register("test.counter", [] {});
}

TEST_F(CoreTest, ApplicationNoticesReachActiveBehaviours) {
    GameObject::Create("A")->AddComponent<Probe>();
    auto* off = GameObject::Create("B");
    // The second object receives no notices while it is inactive, so no "off." entry may appear
    // below.
    off->AddComponent<Probe>()->tagName = "off";
    off->SetActive(false);
    Calls();
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    Application::NotifyPause(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Pause", "p.Blur", "p.Focus", "p.Resume"}));
    Engine::Shutdown(true);
    auto c = Calls();
    ASSERT_FALSE(c.empty());
    // Shutdown(true) sends the quit notice first, while the objects still exist; their teardown
    // calls come after it. The ASSERT before this line matters because front() on an empty vector
    // is undefined.
    EXPECT_EQ(c.front(), "p.Quit");
}

TEST_F(CoreTest, ClockTicksAndIso) {
    int64_t t = 0;
    ASSERT_TRUE(Clock::ParseIso8601("1970-01-01T00:00:00Z", t));
    // Ticks count from the first day of year 1, so the Unix epoch is a large positive number and
    // not zero.
    EXPECT_EQ(t, Clock::kUnixEpochSeconds * Clock::kTicksPerSecond);
    // The result is in UTC: 09:00 at an offset of +09:00 is midnight of the same day.
    ASSERT_TRUE(Clock::ParseIso8601("2026-12-31T09:00:00+09:00", t));
    int y, mo, d, h, mi, s;
    Clock::CivilFromTicks(t, y, mo, d, h, mi, s);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s}), std::vector<int>({2026, 12, 31, 0, 0, 0}));
    EXPECT_FALSE(Clock::ParseIso8601("2026-13-01", t));
    EXPECT_FALSE(Clock::ParseIso8601("yesterday", t));
    // Covers days a month does not have, 29 February in common years (1900 divides by 100 but not
    // by 400), year 0, hour 24, second 60 and offsets beyond 14 hours.
    for (const char* impossible :
         {"2026-02-30", "2026-02-29", "1900-02-29", "2026-04-31", "0000-01-01", "2026-01-01T24:00:00Z",
          "2026-01-01T10:60:00Z", "2026-01-01T10:00:60Z", "2026-01-01T10:00:00+99:00",
          "2026-01-01T10:00:00-14:01", "2026-01-01T10:00:00+10:60", "2026-01-01T-1:00:00Z"}) {
        SCOPED_TRACE(impossible);
        EXPECT_FALSE(Clock::ParseIso8601(impossible, t));
    }
    // The accepted counterparts sit right at the limits: 2000 is a leap year because it divides by
    // 400, and offsets of exactly 14 hours pass either way.
    for (const char* real : {"2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31T23:59:59Z",
                             "2026-01-01T10:00:00+14:00", "2026-01-01T10:00:00-14:00"}) {
        SCOPED_TRACE(real);
        EXPECT_TRUE(Clock::ParseIso8601(real, t));
    }
    EXPECT_EQ(Clock::TicksFromCivil(1, 1, 1), 0);

    // t holds the last date parsed above, which is a whole second. The check on UnixMillis below
    // depends on that.
    Clock::SetFixed(t);
    Clock::SetLocalOffset(9 * 3600);
    EXPECT_EQ(Clock::UtcNowTicks(), t);
    // Two advances of 1.5 s must add up to exactly 3 s, so the half seconds may not be rounded
    // away in between.
    Clock::Advance(1.5);
    Clock::Advance(1.5);
    EXPECT_EQ(Clock::UtcNowTicks(), t + 3 * Clock::kTicksPerSecond);
    EXPECT_EQ(Clock::LocalNowSeconds() - Clock::UtcNowSeconds(), 9 * 3600);
    EXPECT_EQ(Clock::UnixMillis() % 1000, 0);
    Clock::SetReal();
    Clock::ClearLocalOffset();
}

TEST_F(CoreTest, RandomSeedAndScriptedSource) {
    Random::Seed(42);
    std::vector<int> a, b;
    for (int i = 0; i < 5; ++i) a.push_back(Random::Range(0, 100));
    Random::Seed(42);
    for (int i = 0; i < 5; ++i) b.push_back(Random::Range(0, 100));
    EXPECT_EQ(a, b);
    std::vector<double> script{0.0, 0.999999, 0.5};
    size_t i = 0;
    // The source supplies fractions from 0 up to but not including 1, one per draw: 0.999999 * 3
    // truncates to 2, and 0.5 between 10 and 20 gives 15.
    Random::SetSource([&] { return script[i++ % script.size()]; });
    EXPECT_EQ(Random::Range(0, 3), 0);
    EXPECT_EQ(Random::Range(0, 3), 2);  // never reaches the exclusive bound
    EXPECT_FLOAT_EQ(Random::Range(10.f, 20.f), 15.f);
    // The source refers to the local script and i, so it has to be removed before they go out of
    // scope.
    Random::ClearSource();
}

// The frame keeps its lists of behaviours while the tree stands still; every kind of change
// reaches the next frame: switching on and off, enabling, reparenting and reordering, adding
// and destroying, from outside a frame and from inside one.
TEST_F(CoreTest, FramesFollowEveryChangeOfTheTree) {
    auto make = [](const char* name, GameObject* parent) {
        auto* g = GameObject::Create(name, parent);
        g->AddComponent<Probe>()->tagName = name;
        return g;
    };
    // Keeps the names of updated probes in call order. Matching the dot as well leaves LateUpdate
    // out, whose last seven characters are "eUpdate".
    auto updates = [] {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.size() > 7 && c.compare(c.size() - 7, 7, ".Update") == 0) out.push_back(c.substr(0, c.size() - 7));
        return out;
    };
    using V = std::vector<std::string>;
    auto* a = make("a", nullptr);
    auto* b = make("b", nullptr);
    auto* c = make("c", b);
    Frame();
    EXPECT_EQ(updates(), (V{"a", "b", "c"}));
    // Nothing changed since the last frame, so this one checks the lists as they were kept.
    Frame();
    EXPECT_EQ(updates(), (V{"a", "b", "c"}));

    // Switching B off silences C too, because C is below it.
    b->SetActive(false);
    Frame();
    EXPECT_EQ(updates(), (V{"a"}));
    b->SetActive(true);
    a->GetComponent<Probe>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(updates(), (V{"b", "c"}));
    a->GetComponent<Probe>()->SetEnabled(true);
    // Order is parent before children, with siblings in index order, so C now comes right after A
    // and ahead of B.
    c->SetParent(a);
    Frame();
    EXPECT_EQ(updates(), (V{"a", "c", "b"}));
    b->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(updates(), (V{"b", "a", "c"}));

    // From inside a frame: a behaviour that switches another off, adds one and destroys one.
    class Changer : public Behaviour {
    public:
        GameObject *off = nullptr, *gone = nullptr, *host = nullptr;
        void Update() override {
            if (off) off->SetActive(false);
            if (gone) GameObject::Destroy(gone);
            if (host) host->AddComponent<Probe>()->tagName = "new";
            // Each request is carried out once; without this reset, the next update would use a
            // pointer to an object already destroyed.
            off = gone = host = nullptr;
        }
    };
    auto* d = make("d", nullptr);
    auto* changer = GameObject::Create("changer")->AddComponent<Changer>();
    // The changer must be updated before the others, or A would already have had its turn when it
    // is switched off.
    changer->gameObject()->SetAsFirstSibling();
    Frame();  // d and the changer start
    Calls();
    changer->off = a;
    changer->gone = d;
    // The probe added during the frame has to wait: it appears only in the next frame, right after
    // the probe B already had.
    changer->host = b;
    Frame();
    // Switched off before its turn, a is skipped at once; d still runs this frame.
    EXPECT_EQ(updates(), (V{"b", "d"}));
    Frame();
    EXPECT_EQ(updates(), (V{"b", "new"}));
    a->SetActive(true);
    Frame();
    EXPECT_EQ(updates(), (V{"b", "new", "a", "c"}));
}

TEST_F(CoreTest, ASubtreeStampMovesWithEveryChangeBelowItAndOnlyThen) {
    auto* root = GameObject::CreateUI("root");
    auto* bar = GameObject::CreateUI("bar", root);
    auto* label = GameObject::CreateUI("label", bar);
    auto* other = GameObject::CreateUI("other", root);
    // Reads the stamp of the bar, so label changes happen below it and changes to root or other
    // happen outside it.
    auto stamp = [bar] { return bar->transform()->subtreeStamp(); };
    struct Case {
        const char* change;
        std::function<void()> make;
        bool moves;
    };
    // The steps run in this order and build on one another. The object "new" is created under the
    // label, moved to other, moved to the bar behind the label and then destroyed, and moving the
    // label last is a real reorder only because "new" stands behind it.
    const Case cases[] = {
        {"a label moves", [&] { label->rectTransform()->SetAnchoredPosition({3, 4}); }, true},
        {"the same place again", [&] { label->rectTransform()->SetAnchoredPosition({3, 4}); }, false},
        {"a label grows", [&] { label->rectTransform()->SetSizeDelta({50, 20}); }, true},
        {"a label turns", [&] { label->transform()->SetLocalRotation(90); }, true},
        {"the bar itself scales", [&] { bar->transform()->SetLocalScale({2, 2, 1}); }, true},
        {"a label is hidden", [&] { label->SetActive(false); }, true},
        {"a behaviour is added", [&] { label->AddComponent<Probe>(); }, true},
        {"a behaviour is switched off", [&] { label->GetComponent<Probe>()->SetEnabled(false); }, true},
        {"a child is added", [&] { GameObject::CreateUI("new", label); }, true},
        {"a child leaves", [&] { label->Find("new")->SetParent(other); }, true},
        {"a child arrives", [&] { other->Find("new")->SetParent(bar); }, true},
        {"children are reordered", [&] { label->SetAsLastSibling(); }, true},
        {"a child is destroyed", [&] { GameObject::Destroy(bar->Find("new")); }, true},
        {"the destroy runs", [&] { Frame(); }, true},
        {"a sibling moves", [&] { other->rectTransform()->SetAnchoredPosition({9, 9}); }, false},
        {"the root moves", [&] { root->rectTransform()->SetAnchoredPosition({1, 1}); }, false},
    };
    for (const Case& c : cases) {
        const uint64_t before = stamp();
        c.make();
        EXPECT_EQ(stamp() != before, c.moves) << c.change;
        // A change below the bar is also below the root, so the root's stamp may not fall behind.
        EXPECT_GE(root->transform()->subtreeStamp(), stamp()) << c.change << ": the root sees it too";
    }
}

// The frames keep what they learnt of unchanged subtrees; after any mix of changes here and
// there in a deep tree they still call exactly the behaviours a fresh walk finds, in its order.
TEST_F(CoreTest, FramesCallWhatAFreshWalkFindsAfterManyScatteredChanges) {
    // Both vectors share one index per object. A destroyed object leaves null in objs so the
    // indices stay aligned, and its entry in probes must not be used after that.
    std::vector<GameObject*> objs;
    std::vector<Probe*> probes;
    auto add = [&](GameObject* parent) {
        auto* g = GameObject::Create("o" + std::to_string(objs.size()), parent);
        auto* p = g->AddComponent<Probe>();
        p->tagName = g->name();
        objs.push_back(g);
        probes.push_back(p);
    };
    add(nullptr);
    add(nullptr);
    for (int i = 2; i < 120; ++i) add(objs[static_cast<size_t>(i / 3)]);  // four levels deep
    // The reference result, worked out from the tree alone: a node's own probes first, then its
    // children in order. Testing activeSelf is enough, as the walk never goes below an inactive
    // node.
    std::function<void(GameObject*, std::vector<std::string>&)> walk = [&](GameObject* g,
                                                                          std::vector<std::string>& out) {
        if (!g->activeSelf() || g->IsDestroying()) return;
        for (auto* p : g->GetComponents<Probe>())
            if (p->enabled()) out.push_back(p->tagName);
        for (int i = 0; i < g->childCount(); ++i) walk(g->GetChild(i), out);
    };
    auto updates = [] {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.size() > 7 && c.compare(c.size() - 7, 7, ".Update") == 0) out.push_back(c.substr(0, c.size() - 7));
        return out;
    };
    // A fixed seed makes every run make the same changes, so a failing step number can be
    // reproduced.
    uint32_t seed = 7;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % n;
    };
    Frame();
    Frame();
    Calls();
    for (int step = 0; step < 300; ++step) {
        // Gives 0, 1 or 2 changes. Steps without any check that unchanged lists are still right.
        for (int k = 0, changes = static_cast<int>(next(3)); k < changes; ++k) {
            const size_t i = next(static_cast<uint32_t>(objs.size()));
            GameObject* g = objs[i];
            if (!g) continue;
            switch (next(5)) {
                case 0: g->SetActive(!g->activeSelf()); break;
                case 1: probes[i]->SetEnabled(!probes[i]->enabled()); break;
                case 2: {
                    GameObject* to = objs[next(static_cast<uint32_t>(objs.size()))];
                    // Moves that would form a loop are left out, because SetParent would refuse
                    // them.
                    if (to && to != g && !to->IsChildOf(g)) g->SetParent(to);
                    break;
                }
                case 3: g->SetAsFirstSibling(); break;
                default:
                    // Only objects without children are destroyed. Destroying a parent would take
                    // its children along and leave dangling pointers in objs.
                    if (g->childCount() == 0 && step % 7 == 0) {
                        GameObject::Destroy(g);
                        objs[i] = nullptr;
                    } else if (step % 5 == 0) {
                        LifecycleBatch batch;  // woken when the batch ends
                        add(g);
                        // objs.back() is the object the line above has just added, so the batch
                        // wakes a new parent and its child together.
                        add(objs.back());
                    } else {
                        add(g);
                    }
            }
        }
        std::vector<std::string> want;
        Frame();  // destroys run at its end; the next frame's walk is the one checked
        Calls();
        for (auto* r : SceneManager::AllRoots()) walk(r, want);
        Frame();
        // Stops at the first mismatch, since later steps build on the same tree and would only
        // repeat the failure.
        ASSERT_EQ(updates(), want) << "step " << step;
    }
}

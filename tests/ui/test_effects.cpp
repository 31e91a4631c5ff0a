/*
 * Runs icon flights, touch bursts and smoke and checks where each effect is parented, how long it
 * lasts and that it ends up inactive. The tests move time with host->Advance, so most checks fall
 * just before or just after a computed moment. Icons and touch bursts come from pools held by the
 * shared EffectManager, where an inactive object counts as free, so activeSelf tells both that an
 * effect is over and that its object can be handed out again.
 */
#include "UiTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Item.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/Effect_smoke.h"
#include "game/ui/HUDTopUI.h"

namespace uitest {
namespace {

using Order = game::EffectManager::E_EFFECT_ORDER;

class EffectTest : public UiTest {
protected:
    void TearDown() override {
        // The random source is global, so a constant set by one test would carry over into the
        // next if it were not cleared here.
        engine::Random::ClearSource();
        UiTest::TearDown();
    }
    game::EffectManager& Effects() { return *game::EffectManager::Instance(); }
    // Reads the pool afresh at each call. An icon that has arrived stays in the pool but is
    // inactive, so a list taken before an Advance can hold icons that no longer fly.
    std::vector<game::Effect_Item*> Busy() {
        std::vector<game::Effect_Item*> out;
        for (auto* item : Effects().MoveIconPool())
            if (item->gameObject()->activeSelf()) out.push_back(item);
        return out;
    }
};

TEST_F(EffectTest, ScatterBurstWaitsPerIconAndCallsBackOnceWhenTheFirstArrives) {
    int arrived = 0;
    Effects().ShowRangeMoveIconEffect(Order::EFFECT, "icon_coin", {0, 0}, {1, 4}, 30, 10, 0.03f, 0.2f, 0.5f,
                                      [&] { ++arrived; });
    ASSERT_EQ(Busy().size(), 10u);
    for (auto* item : Busy()) EXPECT_EQ(item->gameObject()->parent(), Hud().parent_Effect.get());
    // Icon 9 waits 0.03 s, icon 0 waits 0.3 s; each then takes 0.2 + 0.5 s.
    host->Advance(0.70);
    EXPECT_EQ(arrived, 0);
    // 0.75 s lies between icon 9's arrival at 0.03 + 0.7 = 0.73 s and icon 8's at 0.06 + 0.7 =
    // 0.76 s, so exactly one icon is gone.
    host->Advance(0.05);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Busy().size(), 9u);
    // Now at 1.05 s, past the last arrival at 0.3 + 0.7 = 1.0 s; the nine later arrivals must not
    // run the callback again.
    host->Advance(0.3);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Busy().empty());
    // The pool keeps its icons and hands them out again.
    Effects().ShowRangeMoveIconEffect(Order::MIDDLE, "icon_coin", {0, 0}, {0, 0}, 10, 3, 0.1f, 0.1f, 0.1f,
                                      nullptr);
    EXPECT_EQ(Effects().MoveIconPool().size(), 10u);
    for (auto* item : Busy()) EXPECT_EQ(item->gameObject()->parent(), Hud().parent_Order_Middle.get());
}

TEST_F(EffectTest, CurveFlightTimesFollowTheDistance) {
    engine::Random::SetSource([] { return 0.5; });  // no start offset, middle of every range
    struct Case {
        float worldDistance;
        float duration;
    };
    // World units are 100 canvas units on the front layer: b = 0.1, 0.5 and 3.
    for (const Case& c : {Case{1, 0.4f}, Case{5, 0.5f}, Case{30, 3.f}}) {
        // The duration is looked up by tween id, so the previous case's flight is removed first.
        // The expected time equals b for 0.5 and 3, while b = 0.1 still takes 0.4 s.
        engine::Tweens::Kill("Effect_Move");
        Effects().ShowBezierMoveIconEffect(Order::EFFECT, "icon_gem", {0, 0}, {c.worldDistance, 0}, 1, 1);
        EXPECT_NEAR(engine::Tweens::DurationOf("Effect_Move"), c.duration, 1e-3) << c.worldDistance;
        for (auto* item : Busy()) EXPECT_EQ(item->gameObject()->parent(), Hud().parent_Order_Front.get());
    }
}

TEST_F(EffectTest, GoodsFlightsPulseTheirCounterAndGoodsWithoutOneAreNotFlown) {
    engine::Random::SetSource([] { return 0.5; });
    engine::Image* gold = Hud().hudTopUI->GetGoodsIcon(game::E_GOODS::GOLD);
    engine::Vec3 target = gold->transform()->position();
    Effects().ShowBezierMoveIconEffect(Order::FRONT, game::E_GOODS::GOLD, {0, 0}, {target.x, target.y}, 3, 1);
    EXPECT_EQ(Busy().size(), 3u);
    const float duration = engine::Tweens::DurationOf("Effect_Move");
    // One 60 Hz frame past the flight: late enough for the icons to have arrived, early enough to
    // catch the counter while it is still enlarged.
    host->Advance(duration + 1.f / 60);
    EXPECT_TRUE(Busy().empty());
    EXPECT_GT(gold->transform()->localScale().x, 1.1f);  // it popped to 1.3 on arrival
    host->Advance(0.2);
    EXPECT_FLOAT_EQ(gold->transform()->localScale().x, 1.f);

    Effects().ShowBezierMoveIconEffect(Order::FRONT, game::E_GOODS::FORTUNE_TICKET, {0, 0}, {1, 1}, 3, 1);
    EXPECT_TRUE(Busy().empty());
}

TEST_F(EffectTest, RiseAndFadeAndPopAndFly) {
    Effects().ShowMoveUpIconEffect(Order::EFFECT, game::E_GOODS::GOLD, "+1.5A", {0, 1}, 1.2f);
    ASSERT_EQ(Busy().size(), 1u);
    game::Effect_Item* item = Busy()[0];
    EXPECT_EQ(item->gameObject()->parent(), Hud().parent_Order_Front.get());  // EFFECT: the front layer here
    EXPECT_EQ(item->lbValue->text, "+1.5A");
    EXPECT_FLOAT_EQ(item->icon->transform()->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.2f);
    EXPECT_TRUE(engine::Tweens::IsTweening("Effect_MoveUp"));
    const float y0 = item->transform()->localPosition().y;
    host->Advance(0.5);
    EXPECT_FLOAT_EQ(item->icon->color.a, 1.f);  // the fades wait 0.5 s
    // 1.55 s in total, when the rise and the fades are over. The item pointer stays usable because
    // the icon is hidden, not destroyed.
    host->Advance(1.05);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(item->icon->color.a, 1.f);  // reset for its next use
    EXPECT_NEAR(item->transform()->localPosition().y, y0 + 150, 0.5f);

    int done = 0;
    Effects().ShowMoveIconEffect(Order::INGAME, "icon_box", {0, 0}, {2, 2}, [&] { ++done; });
    ASSERT_EQ(Busy().size(), 1u);
    EXPECT_EQ(Busy()[0]->gameObject()->parent(), game::InGameUI::Instance()->parent_Effect.get());
    host->Advance(0.95);
    EXPECT_EQ(done, 0);
    host->Advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Busy().empty());
}

TEST_F(EffectTest, TouchBurstHidesAfterItsParticleAndAStuckOneStays) {
    game::Effect_Touch* touch = Effects().GetTouchEffectObj();
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(touch->gameObject()->activeSelf());
    EXPECT_EQ(touch->gameObject()->parent(), Hud().parent_Effect.get());
    // ShowEffect is what activates the object and so takes it out of the free ones.
    touch->ShowEffect();
    host->Advance(0.3);
    EXPECT_TRUE(touch->gameObject()->activeSelf());
    host->Advance(0.2);
    EXPECT_FALSE(touch->gameObject()->activeSelf());
    EXPECT_EQ(Effects().GetTouchEffectObj(), touch);  // free again

    // A burst whose particle never plays waits; the next tap takes another one.
    touch->particle->playOnAwake = false;
    touch->ShowEffect();
    host->Advance(1);
    EXPECT_TRUE(touch->gameObject()->activeSelf());
    game::Effect_Touch* other = Effects().GetTouchEffectObj();
    EXPECT_NE(other, touch);
    EXPECT_EQ(Effects().TouchEffectPool().size(), 2u);
}

TEST_F(EffectTest, SmokeHidesAtItsEndEvent) {
    auto* smoke = engine::GameObject::Create("Smoke");
    engine::GameObject* obj = nullptr;
    {
        engine::LifecycleBatch batch;
        obj = smoke;
        auto* animator = obj->AddComponent<engine::Animator>();
        animator->AddState("Puff", 1.f, false);
        animator->AddEvent("Puff", 0.3f, "HALF");
        animator->AddEvent("Puff", 0.6f, "END");
        obj->AddComponent<game::AnimationListener>();
        obj->AddComponent<game::Effect_smoke>();
    }
    // 0.45 s is past HALF at 0.3 s but before END at 0.6 s. The next step reaches 0.7 s, still
    // short of the state's 1 s, so it is the END event that hides the object and not the animation
    // running out.
    host->Advance(0.45);
    EXPECT_TRUE(obj->activeSelf());  // other keys are ignored
    host->Advance(0.25);
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
}  // namespace uitest

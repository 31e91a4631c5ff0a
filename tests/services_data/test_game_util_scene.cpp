/*
 * Checks the helpers that act on live scene objects: starting skeleton animations, tweening an
 * image's fill, changing its alpha and mapping world points to a canvas. Each test builds its own
 * objects, and the engine is shut down before and after it so that none are left over. Time moves
 * only when a test steps frames itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sprites/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/data/GameUtil.h"

namespace {

using engine::GameObject;
using game::GameUtil;

class GameUtilSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Shutdown(false); }
    void TearDown() override { engine::Engine::Shutdown(false); }
    // Steps the engine by a fixed sixtieth of a second, so tween progress does not depend on how
    // fast the machine runs.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(1.f / 60);
    }
};

TEST_F(GameUtilSceneTest, WorldFormClearsTracksUiFormKeepsThem) {
    auto* world = GameObject::Create("Worker")->AddComponent<engine::SkeletonAnimation>();
    // Track 1 is filled first so that starting on track 0 shows whether the other tracks survive.
    world->state()->SetAnimation(1, "card_walk", true);
    engine::TrackEntry* entry = GameUtil::StartSkeletalAnimation(world, 0, "card_idle", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "card_idle");
    EXPECT_TRUE(entry->loop);
    EXPECT_EQ(world->state()->GetCurrent(1), nullptr);  // every other track emptied
    // The world form also puts bones and slots back to the setup pose, once each, so nothing of
    // the earlier pose shows through.
    EXPECT_EQ(world->skeleton()->bonesSetupPoseCount(), 1);
    EXPECT_EQ(world->skeleton()->slotsSetupPoseCount(), 1);

    auto* ui = GameObject::CreateUI("CardFigure")->AddComponent<engine::SkeletonGraphic>();
    ui->state()->SetAnimation(1, "card_walk", true);
    entry = GameUtil::StartSkeletonAnimation(ui, 0, "card_dance_2", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "card_dance_2");
    EXPECT_FALSE(entry->loop);
    ASSERT_NE(ui->state()->GetCurrent(1), nullptr);  // kept
    EXPECT_EQ(ui->skeleton()->bonesSetupPoseCount(), 1);

    // The cast gives the null pointer a type for the call. A missing skeleton must yield a null
    // entry and not crash.
    EXPECT_EQ(
        GameUtil::StartSkeletalAnimation(static_cast<engine::SkeletonAnimation*>(nullptr), 0, "x", true),
        nullptr);
}

TEST_F(GameUtilSceneTest, FillTweenClampsAndDiesWithTheImage) {
    auto* image = GameObject::CreateUI("Gauge")->AddComponent<engine::Image>();
    image->SetFillAmount(0.2f);
    // The target 1.5 is held to 1. Half a second is 30 frames, so after 10 the fill lies between
    // start and end, and after 40 the tween has finished.
    auto tween = GameUtil::DOSlicedFillAmount(image, 1.5f, 0.5f);
    ASSERT_TRUE(tween);
    Frames(10);
    EXPECT_GT(image->fillAmount(), 0.2f);
    EXPECT_LT(image->fillAmount(), 1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    EXPECT_FALSE(tween.IsActive());

    // This tween lasts 60 frames and only two have run when the image goes, so it can be inactive
    // afterwards only because its image was destroyed.
    auto back = GameUtil::DOSlicedFillAmount(image, -1.f, 1.f);
    Frames(2);
    GameObject::Destroy(image->gameObject());
    // One more frame is stepped so that the destroy is carried out before the tween is checked.
    Frames(1);
    EXPECT_FALSE(back.IsActive());
}

TEST_F(GameUtilSceneTest, ChangeAlphaKeepsTheColour) {
    auto* image = GameObject::CreateUI("Icon")->AddComponent<engine::Image>();
    // Each channel has a different value, so a swapped or overwritten one would be noticed.
    image->color = engine::Color(0.1f, 0.2f, 0.3f, 1.f);
    GameUtil::ChangeAlpha(image, 0.25f);
    EXPECT_EQ(image->color, engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

TEST_F(GameUtilSceneTest, WorldPointToCanvasPositionFromTheCentre) {
    // Screen and canvas have the same size, so one canvas unit is one pixel. The cases expect 100
    // units per world unit, which puts the world point 3.2, 5.68 at the top right corner, 320,
    // 568. The camera keeps its default view, so a change to that default would break these
    // numbers.
    engine::Screen::SetSize(640, 1136);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    auto* canvas = GameObject::CreateUI("Canvas")->rectTransform();
    canvas->SetSizeDelta({640, 1136});

    const struct {
        engine::Vec3 world;
        engine::Vec2 canvas;
    } cases[] = {
        {{0, 0, 0}, {0, 0}},
        {{3.2f, 5.68f, 0}, {320, 568}},
        {{-3.2f, -5.68f, 0}, {-320, -568}},
        {{1.6f, 0, 0}, {160, 0}},
    };
    for (const auto& c : cases) {
        engine::Vec2 p = GameUtil::WorldToCanvasPosition(camera, c.world, canvas);
        // The projection runs in floating point, so a small tolerance is allowed.
        EXPECT_NEAR(p.x, c.canvas.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.canvas.y, 1e-3) << c.world.x << "," << c.world.y;
    }
}

}  // namespace

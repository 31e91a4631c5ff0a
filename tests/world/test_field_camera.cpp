// The field camera: drags within the line's bounds, the glide after release, taps resolved on
// the field, code moves, and the screen-fit components.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/CameraAspectComponents.h"
#include "game/world/CameraAspectComponents2.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/FieldFactory.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/MainCameraScaler.h"
#include "game/world/RailObject.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using game::FieldCameraControll;

namespace {

class FieldCamera : public ::testing::Test {
protected:
    FieldCamera() { WriteFixtureLine(assets); }

    static FieldCameraControll* Control(Game& g) { return g.scene()->FieldCameraControll(); }
    static float CamY(Game& g) { return g.scene()->mainCamera->transform()->position().y; }

    // A press and a release at two screen points with no move between them.
    static void PressRelease(Game& g, engine::Vec2 down, engine::Vec2 up) {
        engine::Input::QueuePointer({engine::PointerPhase::Down, down});
        g.Frames(1);
        engine::Input::QueuePointer({engine::PointerPhase::Up, up});
        g.Frames(1);
    }

    Assets assets;
};

// The world y of a drawn field object's lower and upper edge.
static std::pair<float, float> SpanOf(engine::GameObject* obj) {
    auto* r = obj->GetComponent<engine::SpriteRenderer>();
    const float h = r->DrawSize().y * obj->transform()->lossyScale().y / 2;
    return {obj->transform()->position().y - h, obj->transform()->position().y + h};
}

TEST_F(FieldCamera, DragsStopWithTheBuildingsTopUnderTheTopBarAndItsFootOverTheBottomBar) {
    Game g;
    g.OpenFloors(3);
    g.WaitLoading();
    FieldCameraControll* c = Control(g);
    ASSERT_LT(c->MinY(), c->MaxY() - 5) << "three floors are taller than the screen";
    // The pointer going down lifts the camera, up to the bound.
    g.host().Drag({320, 850}, {320, 400}, 0.3);
    g.Frames(120);
    EXPECT_FLOAT_EQ(CamY(g), c->MaxY());
    EXPECT_FLOAT_EQ(c->inertiaY, 0);
    float bottom = 0, top = 0;
    c->ClearBand(CamY(g), bottom, top);
    const auto* panel = g.host().Find("QuestPanel")->rectTransform();
    engine::Vec3 corners[4];
    panel->GetWorldCorners(corners);
    // The quest panel is the roof: its stage label just under the top bar.
    engine::Vec3 label[4];
    g.host().Find("GameField/QuestManager/QuestPanel/Obj_Main/Lb_Stage")->rectTransform()->GetWorldCorners(label);
    EXPECT_LE(label[1].y, top + 1e-3) << "the top bar covers the quest panel";
    EXPECT_LT(top - corners[1].y, 0.5f) << "empty field above the building";
    for (int i = 0; i < 6; ++i) g.host().Drag({320, 400}, {320, 850}, 0.2);
    g.Frames(120);
    EXPECT_FLOAT_EQ(CamY(g), c->MinY());
    // The touch box follows the camera.
    EXPECT_FLOAT_EQ(c->touchBox->position().y, c->MinY());
    c->ClearBand(CamY(g), bottom, top);
    const auto [foot, roof] = SpanOf(g.end()->gameObject()->FindDeep("BG"));
    EXPECT_GE(foot, bottom - 1e-3) << "the end floor stands in view";
    // Only the end floor's level-up button hangs below its room.
    EXPECT_LT(foot - bottom, 2.5f) << "empty field below the counter";
    (void)roof;
}

TEST_F(FieldCamera, AGlideStopsAtABoundOrBelowOneUnitASecond) {
    Game g;
    g.OpenFloors(3);
    FieldCameraControll* c = Control(g);
    c->MoveCamera(c->MaxY() - 0.5f, false, nullptr);
    c->inertiaY = 40;
    g.Frames(1);
    EXPECT_FLOAT_EQ(CamY(g), c->MaxY());
    EXPECT_FLOAT_EQ(c->inertiaY, 0);

    const float mid = (c->MinY() + c->MaxY()) / 2;
    c->MoveCamera(mid, false, nullptr);
    c->inertiaY = -3;
    g.Frames(1);
    EXPECT_LT(CamY(g), mid);
    EXPECT_LT(c->inertiaY, 0);
    // Decaying to 1/8 a second, it stops once below 1 unit a second.
    const int frames = g.FramesUntil([&] { return c->inertiaY == 0; }, 120);
    EXPECT_GT(frames, 20);
    const float y = CamY(g);
    g.Frames(10);
    EXPECT_FLOAT_EQ(CamY(g), y);

    c->inertiaY = 1.01f;
    g.Frames(1);
    EXPECT_FLOAT_EQ(c->inertiaY, 0);
    EXPECT_FLOAT_EQ(CamY(g), y);
}

TEST_F(FieldCamera, MoveCameraClampsTweensAndRunsItsCallbackAtOnceWhenAlreadyThere) {
    Game g;
    g.OpenFloors(3);
    FieldCameraControll* c = Control(g);
    c->MoveCamera(0, false, nullptr);
    int called = 0;
    c->MoveCamera(0, true, [&] { ++called; });
    EXPECT_EQ(called, 1);
    c->inertiaY = 5;
    c->MoveCamera(-100, true, [&] { ++called; });
    EXPECT_FLOAT_EQ(c->inertiaY, 0);
    EXPECT_EQ(called, 1);
    g.Advance(0.2);
    EXPECT_GT(CamY(g), c->MinY());
    EXPECT_LT(CamY(g), 0);
    g.Advance(0.25);
    EXPECT_FLOAT_EQ(CamY(g), c->MinY());
    EXPECT_FLOAT_EQ(c->touchBox->position().y, c->MinY());
    EXPECT_EQ(called, 2);
    c->MoveCamera(50, false, [&] { ++called; });
    EXPECT_FLOAT_EQ(CamY(g), c->MaxY());
    EXPECT_EQ(called, 3);
}

// Two shows that fly the camera at once (a card's level-up and a floor's automation): the later
// move cuts the earlier one short, and the earlier show still goes on.
TEST_F(FieldCamera, AMoveCutShortByAnotherStillRunsItsCallback) {
    Game g;
    g.OpenFloors(3);
    FieldCameraControll* c = Control(g);
    c->MoveCamera(0, false, nullptr);
    std::vector<int> arrived;
    c->MoveCamera(-100, true, [&] { arrived.push_back(1); });
    g.Advance(0.1);
    c->MoveCamera(-1, true, [&] { arrived.push_back(2); });
    EXPECT_EQ(arrived, std::vector<int>{1});
    c->MoveCamera(-1.5f, false, [&] { arrived.push_back(3); });
    EXPECT_EQ(arrived, (std::vector<int>{1, 2, 3}));
    g.Advance(0.5);
    EXPECT_EQ(arrived.size(), 3u);
    EXPECT_FLOAT_EQ(CamY(g), -1.5f);
}

// A staff place on the field, in front of everything, and the card upgrade pop-up recorded.
class StaffPlaceTap : public FieldCamera {
protected:
    void SetUp() override {
        saved_ = game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx;
        if (!engine::Templates::Has("Popup/Popup_CardUpgrade"))
            engine::Templates::Register("Popup/Popup_CardUpgrade", [](engine::GameObject* parent) {
                auto* root = game::UiFactory::Stretch("Popup_CardUpgrade", parent);
                root->AddComponent<game::PopupBase>();
                return root;
            });
        auto opened = opened_;
        game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = [opened](game::PopupBase& p, int idx,
                                                                                 const std::string&) {
            opened->push_back(idx);
            p.hidePopup();
        };
    }
    void TearDown() override { game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = saved_; }

    engine::Vec2 Place(Game& g, const std::string& name) {
        g.WaitLoading();
        // Below the end floor the field is empty.
        Control(g)->MoveCamera(Control(g)->MinY(), false, nullptr);
        if (!place_) {
            auto* obj = engine::GameObject::Create(name);
            obj->SetTag("CARDNONE");
            game::FieldFactory::Collider(obj, {0, 0, 0}, {1, 1, 0});
            place_ = obj;
        }
        place_->SetName(name);
        place_->transform()->SetPosition({0, CamY(g), -5});
        return *g.host().ScreenPointOf(place_.get());
    }

    std::shared_ptr<std::vector<int>> opened_ = std::make_shared<std::vector<int>>();
    engine::Ref<engine::GameObject> place_;

private:
    game::PopupShows::Op<int, const std::string&> saved_;
};

TEST_F(StaffPlaceTap, ATapOpensTheCardOfAStaffPlaceNamedByANumber) {
    Game g;
    const engine::Vec2 at = Place(g, "12");
    PressRelease(g, at, at + engine::Vec2{0, 19});
    EXPECT_EQ(*opened_, std::vector<int>{12});
    // 20 pixels apart is a drag, even with the camera unmoved.
    PressRelease(g, at, at + engine::Vec2{0, 20});
    EXPECT_EQ(*opened_, std::vector<int>{12});
    for (const char* name : {"0", "12a", "card", ""}) {
        SCOPED_TRACE(name);
        Place(g, name);
        PressRelease(g, at, at);
        EXPECT_EQ(*opened_, std::vector<int>{12});
    }
}

TEST_F(StaffPlaceTap, AFastGlideOpensNothing) {
    Game g;
    const engine::Vec2 at = Place(g, "7");
    g.host().TapScreen(at);
    ASSERT_EQ(*opened_, std::vector<int>{7});
    FieldCameraControll* c = Control(g);
    // (A press that starts on a field button is driven for real in the level-up drag test.)
    c->onTouch_Down(false);
    c->inertiaY = 0.5f;
    c->onTouch_Up();
    EXPECT_EQ(opened_->size(), 1u);
    c->inertiaY = 0;
    c->onTouch_Down(false);
    c->onTouch_Up();
    EXPECT_EQ(opened_->size(), 2u);
    // Before the scene has loaded a press is not even taken.
    g.scene()->isLoadComplete = false;
    c->onTouch_Down(false);
    EXPECT_FALSE(c->isDrag);
    c->onTouch_Up();
    EXPECT_EQ(opened_->size(), 2u);
    g.scene()->isLoadComplete = true;
}

// The level-up buttons lie over the field: a finger that starts on one and moves scrolls the
// field, and lifting it there is no level-up.
TEST_F(FieldCamera, ADragThatStartsOnAFloorsLevelUpButtonScrollsTheField) {
    Game g;
    g.WaitLoading();
    g.OpenFloors(2);
    g.Frames(2);
    game::RailObject* floor = g.floor(1);
    engine::GameObject* button = floor->ui_btnLevelUp->btnLevelUp->gameObject();
    g.scene()->MoveCamera(floor->transform()->position().y, false, nullptr);
    g.Frames(2);
    const auto at = g.host().ScreenPointOf(button);
    ASSERT_TRUE(at);
    const float before = CamY(g);
    const int level = floor->GetLevel();
    g.record().SetGold(engine::BigInteger(1000000000));
    g.host().Drag(*at, *at + engine::Vec2{0, 300}, 0.3);
    g.Frames(60);
    EXPECT_LT(CamY(g), before - 1.f) << "the field followed the finger";
    EXPECT_EQ(floor->GetLevel(), level) << "lifting after a drag is no click";
    // A still tap on the same button is a level-up as before.
    g.scene()->MoveCamera(floor->transform()->position().y, false, nullptr);
    g.Frames(2);
    const auto still = g.host().ScreenPointOf(button);
    ASSERT_TRUE(still);
    g.host().TapScreen(*still);
    g.Frames(2);
    EXPECT_GT(floor->GetLevel(), level);
}

TEST_F(FieldCamera, AStillTapShowsTheTouchEffectWhereTheFingerWas) {
    Game g;
    g.WaitLoading();
    Control(g)->MoveCamera(Control(g)->MinY(), false, nullptr);
    const engine::Vec2 at{200, 400};
    PressRelease(g, at, at);
    game::Effect_Touch* shown = nullptr;
    for (auto* e :
         game::EffectManager::Instance()->parent_Effect->GetComponentsInChildren<game::Effect_Touch>(true))
        if (e->gameObject()->activeSelf()) shown = e;
    ASSERT_TRUE(shown);
    const engine::Vec2 s = *g.host().ScreenPointOf(shown->gameObject());
    EXPECT_NEAR(s.x, at.x, 1);
    EXPECT_NEAR(s.y, at.y, 1);
}

TEST(ScreenFit, TheLetterboxKeepsTheDesignShape) {
    const float r = 1136.f / 640.f;
    struct Case {
        float w, h;
        engine::Rect rect;
    } cases[] = {
        {640, 1136, {0, 0, 1, 1}},
        {1536, 2048, {0.12f, 0, 0.75f, 1}},  // a tablet: bars left and right
        {1080, 2400, {0, 0.1f, 1, 0.8f}},    // a tall phone: bars top and bottom
        {1000, 1000, {0.22f, 0, 0.56f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::Rect got = game::CameraAspectComponents::FitRect(r, c.w, c.h);
        EXPECT_FLOAT_EQ(got.x, c.rect.x);
        EXPECT_FLOAT_EQ(got.y, c.rect.y);
        EXPECT_FLOAT_EQ(got.width, c.rect.width);
        EXPECT_FLOAT_EQ(got.height, c.rect.height);
    }
    // A tie goes to the even hundredth: a bar of 0.125 is 0.12.
    EXPECT_FLOAT_EQ(game::CameraAspectComponents::FitRect(2, 1, 1.5f).x, 0.12f);
}

TEST(ScreenFit, TheSceneCameraIsLetterboxedOnAWideScreenAndTheComponentGoes) {
    Assets assets;
    WriteFixtureLine(assets);
    GameOptions o;
    o.beforeBoot = [] { engine::Screen::SetSize(1536, 2048); };
    Game g(o);
    engine::Camera* cam = g.scene()->mainCamera.get();
    EXPECT_FLOAT_EQ(cam->rect.x, 0.12f);
    EXPECT_FLOAT_EQ(cam->rect.width, 0.75f);
    EXPECT_FALSE(cam->GetComponent<game::CameraAspectComponents>());
}

TEST(ScreenFit, TheOtherCamerasSizeForTheDesignWidthAndTheReferenceScreen) {
    engine::testing::HostOptions options;
    options.screenWidth = 1080;
    options.screenHeight = 2400;
    options.boot = [] {
        engine::SceneManager::RegisterScene(0, "Fit", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow(0);
    };
    engine::testing::Host host(options);
    host.Boot();
    auto* obj = engine::GameObject::Create("UICamera");
    auto* cam = obj->AddComponent<engine::Camera>();
    obj->AddComponent<game::CameraAspectComponents2>();
    // 1080 x 2400 is narrower than 9:16: half the screen height in design pixels, on faint black.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2400.f / 1080.f * 640 * 0.5f);
    EXPECT_FLOAT_EQ(cam->backgroundColor.a, 0.1f);

    game::MainCameraScaler scaler;
    scaler.m_MatchWidthOrHeight = 1;  // the height decides
    EXPECT_FLOAT_EQ(scaler.OrthographicSize(1080, 2400), 1334 * 0.5f / 100 + 1);
    scaler.m_MatchWidthOrHeight = 0;  // the width decides
    EXPECT_NEAR(scaler.OrthographicSize(1080, 2400), 2400 / (1080.f / 750) * 0.5f / 100 + 1, 1e-4);
}

}  // namespace

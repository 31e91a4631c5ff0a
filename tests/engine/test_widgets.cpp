/*
 * Exercises the widget system as a whole on a simulated screen: rect placement, hit testing,
 * pointer routing, scrolling, layout, controls and the list of items to draw. The fixture builds a
 * camera and a canvas; tests hang objects on it with small builders, queue pointer events in
 * screen pixels and pump them through input and the event system. Results are read back from
 * component state, from logs filled by recording handlers, or from a freshly built render list.
 * Screen size, input and event system state belong to the process, so the fixture sets them up
 * anew for each test. Whatever depends on time, such as scroll inertia, or on deferred destruction
 * needs an explicit engine frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Shadow.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/RenderList.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Signal.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

using namespace engine;

namespace {

// The default tolerance is a hundredth of a pixel. Corners pass through world units at a scale of
// 0.01 and back through the camera, which costs some float precision.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Records what reaches it, as "name:event".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Must be set before the first event arrives, since Note dereferences it unchecked. Several
    // recorders can share one log, which is what makes the order of events across objects visible.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// The drag counterpart, kept as its own type because the mere presence of a handler decides where
// events go: an object with drag handlers takes drags away from its parents.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Overwritten by each OnDrag, so it holds the movement of the latest one and not the sum.
    Vec2 lastDelta;
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData& e) override {
        lastDelta = e.delta;
        log->push_back(name() + ":drag");
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":end"); }
};

// A camera at z = -10 and a camera-space canvas scaled to the 640 x 1136 reference on a
// 640 x 1136 screen: one canvas unit is one pixel, the canvas centre is the screen centre.
class WidgetTest : public ::testing::Test {
public:
    // The screen size comes first because the scaler derives the canvas scale from it. The closing
    // UpdateLayout places the canvas, so objects added by a test have a valid parent rect from the
    // start.
    void SetUp() override {
        Screen::SetSize(640, 1136);
        Input::Reset();
        EventSystem::Reset();
        camGo = GameObject::Create("Main Camera");
        // The tag is how a canvas without a camera of its own finds this one, as the world-space
        // test relies on.
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        canvasGo = GameObject::CreateUI("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        canvasGo->AddComponent<CanvasScaler>();
        canvas->UpdateLayout();
    }
    // The event system is reset first, while the objects a pointer may still hover or press exist.
    // ProcessDestroys then carries out destructions that are still pending, so nothing reaches the
    // next test.
    void TearDown() override {
        EventSystem::Reset();
        SceneManager::UnloadAll(false);
        Engine::ProcessDestroys();
        Input::Reset();
    }

    // A UI object at an anchored position (from the parent's centre) with a size.
    GameObject* Ui(const char* name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
        // A null parent means the fixture's canvas, not the scene root. The new rect keeps its
        // default centre anchors, so position counts from the parent's centre and the size delta
        // is the size itself.
        auto* g = GameObject::CreateUI(name, parent ? parent : canvasGo);
        g->rectTransform()->SetAnchoredPosition(pos);
        g->rectTransform()->SetSizeDelta(size);
        return g;
    }
    Image* Img(const char* name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
        // The Image makes the rect visible to hit tests and the render list; a bare Ui object
        // shows up in neither.
        return Ui(name, parent, pos, size)->AddComponent<Image>();
    }
    Button* Btn(const char* name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
        auto* img = Img(name, parent, pos, size);
        // The image added before gives the button its clickable area and is the graphic that gets
        // tinted when pressed or disabled.
        auto* b = img->gameObject()->AddComponent<Button>();
        return b;
    }
    // A further root canvas on the same camera with the same scaling, so the sorting order alone
    // decides whether it lies over or under the fixture's canvas, which has order 0.
    Canvas* MakeCanvas(const char* name, int order) {
        auto* g = GameObject::CreateUI(name);
        auto* c = g->AddComponent<Canvas>();
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = cam;
        c->sortingOrder = order;
        g->AddComponent<CanvasScaler>();
        return c;
    }

    // 320 and 568 are half of 640 and 1136. The result is right only at that screen size and a
    // scale of 1; tests that resize the screen give their pixels directly.
    static Vec2 Px(float x, float y) { return {320 + x, 568 + y}; }  // canvas units to pixels here
    // Input begins its frame before the event system processes it, so an event queued just before
    // is handled within the same call. No engine frame runs here: time stands still for scrolling
    // and the like.
    static void Pump() {
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    }
    // Each of these helpers queues one event and handles it at once, so a press, its moves and its
    // release fall into separate frames.
    static void Down(Vec2 p) {
        Input::QueuePointer({PointerPhase::Down, p});
        Pump();
    }
    static void Move(Vec2 p) {
        Input::QueuePointer({PointerPhase::Move, p});
        Pump();
    }
    static void Up(Vec2 p) {
        Input::QueuePointer({PointerPhase::Up, p});
        Pump();
    }
    static void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }

    // Plain pointers into the scene, which owns the objects. TearDown makes them invalid and SetUp
    // fills them again, so copies must not be kept across the two.
    GameObject* camGo = nullptr;
    Camera* cam = nullptr;
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
};

// Counts clicks of a button.
struct ClickCounter {
    int count = 0;
    // The listener captures this, so the counter has to live as long as the button can be clicked
    // and must not be copied or moved.
    explicit ClickCounter(Button* b) {
        b->onClick.AddListener([this] { ++count; });
    }
};

using WidgetRectTest = WidgetTest;
using WidgetHitTest = WidgetTest;
using WidgetPointerTest = WidgetTest;
using WidgetScrollTest = WidgetTest;
using WidgetLayoutTest = WidgetTest;
using WidgetControlTest = WidgetTest;
using WidgetRenderListTest = WidgetTest;

}  // namespace

// ---- Rect math, canvas placement and the screen bridges ----

TEST_F(WidgetRectTest, AnchorsPivotAndStretchGiveScreenRects) {
    // On a stretched rect the size delta is added to the parent's size: 640 - 20 = 620 wide and
    // 1136 - 40 = 1096 high.
    auto* stretch = Ui("Stretch", nullptr, {5, -10}, {-20, -40});
    stretch->rectTransform()->SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(stretch->rectTransform()->size(), (Vec2{620, 1096}));

    // Anchors and pivot both sit at the upper right, so that corner lies 10 inside the screen at
    // (630, 1126) and the rect extends 100 to the left and 50 down. Corner 0 is the lower left,
    // corner 2 the upper right.
    auto* corner = Ui("Corner", nullptr, {-10, -10}, {100, 50});
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetPivot({1, 1});
    Vec2 c[4];
    RectTransformUtility::GetScreenCorners(corner->rectTransform(), cam, c);
    ExpectNear(c[0], {530, 1076});
    ExpectNear(c[2], {630, 1126});

    // A child stretched to the right half of the corner rect, pivot at its lower left.
    auto* half = Ui("Half", corner, {0, 0}, {0, 0});
    // Anchors from 0.5 to 1 with no size delta cover the right half of the 100 wide parent: from
    // 580 to 630.
    half->rectTransform()->SetAnchors({0.5f, 0}, {1, 1});
    half->rectTransform()->SetPivot({0, 0});
    RectTransformUtility::GetScreenCorners(half->rectTransform(), cam, c);
    ExpectNear(c[0], {580, 1076});
    ExpectNear(c[2], {630, 1126});
}

// Moving a stretched bar between two holders of other sizes keeps it where and as big as it was.
TEST_F(WidgetRectTest, ReparentingAStretchedRectKeepingItsPlaceKeepsItsCorners) {
    auto* big = Ui("Big", nullptr, {0, -200}, {600, 400});
    auto* small = Ui("Small", nullptr, {100, 100}, {50, 50});
    // Stretched over the 600 x 400 holder with 300 taken off the height, the bar is 600 x 100.
    auto* bar = Ui("Bar", big, {0, 0}, {0, -300});
    bar->rectTransform()->SetAnchors({0, 0}, {1, 1});
    Vec2 before[4], after[4];
    RectTransformUtility::GetScreenCorners(bar->rectTransform(), cam, before);
    bar->SetParent(small, true);
    RectTransformUtility::GetScreenCorners(bar->rectTransform(), cam, after);
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    EXPECT_EQ(bar->rectTransform()->size(), (Vec2{600, 100}));
    // Not keeping its place, it stretches over its new holder with the offsets it has.
    bar->SetParent(big, false);
    EXPECT_EQ(bar->rectTransform()->anchorMin(), (Vec2{0, 0}));
    // To stay 600 x 100 inside a 50 x 50 holder the size delta had become 550 x 50. It is kept on
    // the way back, so it now adds to 600 x 400.
    EXPECT_EQ(bar->rectTransform()->size(), (Vec2{600 + 550, 400 + 50}));
}

TEST_F(WidgetRectTest, CameraCanvasSitsInFrontOfTheCameraInWorldUnits) {
    camGo->transform()->SetPosition({2, 3, -10});
    // The canvas takes up a moved camera when its layout runs, so it has to be updated before its
    // position is read.
    canvas->UpdateLayout();
    auto* rt = canvasGo->rectTransform();
    EXPECT_NEAR(rt->position().x, 2, 1e-4f);
    EXPECT_NEAR(rt->position().y, 3, 1e-4f);
    EXPECT_NEAR(rt->position().z, 90, 1e-4f);  // planeDistance 100
    // One canvas unit is 0.01 world units, so 100 pixels make one world unit on this screen.
    EXPECT_NEAR(rt->lossyScale().x, 0.01f, 1e-6f);
    EXPECT_EQ(rt->size(), (Vec2{640, 1136}));

    // A HUD control and a field figure at the same world xy share a screen point.
    auto* icon = Ui("Icon", nullptr, {100, 200}, {10, 10});
    // In world units the offset of (100, 200) is (1, 2), added to the canvas centre at (2, 3).
    Vec3 world = icon->transform()->position();
    EXPECT_NEAR(world.x, 3, 1e-4f);
    EXPECT_NEAR(world.y, 5, 1e-4f);
    ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, world), {420, 768});
    // Same x and y but a depth of 0 instead of 90. Both give the same pixel because the projection
    // does not depend on depth.
    ExpectNear(cam->WorldToScreenPoint({3, 5, 0}).xy(), {420, 768});

    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(icon->rectTransform(), {423, 766},
                                                                         cam, local));
    // Local coordinates count from the icon's pivot at pixel (420, 768): 423 - 420 = 3 and 766 -
    // 768 = -2.
    ExpectNear(local, {3, -2});
    // The icon is 10 wide and high and so reaches 5 pixels from its centre: 4 off is inside, 6 off
    // is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(icon->rectTransform(), {424, 772}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(icon->rectTransform(), {426, 768}, cam));
}

TEST_F(WidgetRectTest, ScalerBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float scale;
    } cases[] = {
        {640, 1136, 1, 1},
        {1280, 2272, 1, 2},
        {1080, 1920, 1, 1920.f / 1136},
        {1080, 1920, 0, 1080.f / 640},
        {1280, 1136, 0.5f, std::sqrt(2.f)},
        {320, 1136, 1, 1},
    };
    auto* scaler = canvasGo->GetComponent<CanvasScaler>();
    // Match 1 follows the height, match 0 the width. At 0.5 the ratios 2 and 1 blend to their
    // geometric mean, sqrt(2), where a plain average would give 1.5. The last case halves the
    // width, which must not matter at match 1.
    for (auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        // The canvas size is the screen size in canvas units. For 1080 x 1920 matched by height
        // the width is 1080 * 1136 / 1920 = 639, not the reference width of 640.
        Vec2 size = canvasGo->rectTransform()->size();
        EXPECT_NEAR(size.x, c.w / c.scale, 1e-2f);
        EXPECT_NEAR(size.y, c.h / c.scale, 1e-2f);
    }
    // The canvas still covers the whole screen, whatever its scale.
    Screen::SetSize(1080, 1920);
    canvas->UpdateLayout();
    auto* full = Ui("Full", nullptr, {0, 0}, {0, 0});
    full->rectTransform()->SetAnchors({0, 0}, {1, 1});
    Vec2 c[4];
    RectTransformUtility::GetScreenCorners(full->rectTransform(), cam, c);
    ExpectNear(c[0], {0, 0});
    ExpectNear(c[2], {1080, 1920});
}

TEST_F(WidgetRectTest, OverlayCanvasUnitsArePixelsAndPositionsHoldRightAfterBuilding) {
    Screen::SetSize(1280, 2272);
    auto* ov = GameObject::CreateUI("Overlay");
    // The render mode is left at its default, which is the overlay, so no camera takes part.
    ov->AddComponent<Canvas>();
    ov->AddComponent<CanvasScaler>();
    auto* b = GameObject::CreateUI("B", ov);
    // The screen is twice the reference size, so (10, 20) becomes 20 and 40 pixels from the centre
    // at (640, 1136).
    b->rectTransform()->SetAnchoredPosition({10, 20});
    // Nothing ran but the build: the canvas placed itself when enabled.
    ExpectNear(b->transform()->position().xy(), {660, 1176});
    auto at = UI::ScreenCenterOf(b);
    ASSERT_TRUE(at.has_value());
    ExpectNear(*at, {660, 1176});

    // A field object through the main camera, by its collider's centre.
    auto* field = GameObject::Create("Field");
    field->transform()->SetPosition({1, 1, 0});
    // The collider's offset moves the measured point to world (1.5, 1). At this screen size a
    // world unit is 200 pixels.
    field->AddComponent<BoxCollider2D>()->center = {0.5f, 0, 0};
    at = UI::ScreenCenterOf(field);
    ASSERT_TRUE(at.has_value());
    ExpectNear(*at, {640 + 150 * 2, 1136 + 100 * 2});
    // No object gives an empty result and not some default point, so callers have to check before
    // they use it.
    EXPECT_FALSE(UI::ScreenCenterOf(nullptr).has_value());

    // Overlay canvases are hit-tested in pixels and lie over every camera canvas.
    b->rectTransform()->SetSizeDelta({20, 20});
    b->AddComponent<Image>();
    // An order of 100 would win among camera canvases, yet the overlay with its default order
    // still comes first in the hits.
    Img("Under", nullptr, {0, 0}, {640, 1136})->canvas()->sortingOrder = 100;
    canvas->UpdateLayout();
    auto hits = EventSystem::RaycastAll({660, 1176});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), b);
    // Overlay hits carry no camera, because their positions are already in pixels.
    EXPECT_EQ(hits[0].eventCamera.get(), nullptr);
    EXPECT_EQ(hits[1].gameObject->name(), "Under");
    EXPECT_EQ(EventSystem::RaycastAll({690, 1176}).size(), 1u);  // B is 40 px wide on this screen
}

TEST_F(WidgetRectTest, WorldSpaceCanvasLivesOnTheField) {
    auto* bar = GameObject::CreateUI("HpBar");
    auto* c = bar->AddComponent<Canvas>();
    c->renderMode = RenderMode::WorldSpace;
    bar->transform()->SetPosition({1, 2, 0});
    // A world-space canvas keeps the transform it is given and is not fitted to the screen. At
    // 0.01 its 100 x 20 units measure 1 x 0.2 in the world.
    bar->transform()->SetLocalScale({0.01f, 0.01f, 1});
    bar->rectTransform()->SetSizeDelta({100, 20});
    auto* fill = GameObject::CreateUI("Fill", bar)->AddComponent<Image>();
    fill->rectTransform()->SetAnchors({0, 0}, {1, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});

    EXPECT_EQ(c->eventCamera(), cam);  // none set: the main camera
    // World (1, 2) is pixel (420, 768), so the bar covers x from 370 to 470 and y from 758 to 778.
    // This point is inside; the one at y = 780 is just above it.
    auto hits = EventSystem::RaycastAll({460, 770});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject->name(), "Fill");
    EXPECT_TRUE(EventSystem::RaycastAll({460, 780}).empty());
    RenderList rl = BuildRenderList();
    ASSERT_EQ(rl.items.size(), 1u);
    // Index 0, the one camera of the scene, although the canvas was never given a camera.
    EXPECT_EQ(rl.items[0].camera, 0);
    ExpectNear(rl.items[0].corners[0], {370, 758});
    ExpectNear(rl.items[0].corners[2], {470, 778});
}

// ---- Hit tests ----

TEST_F(WidgetHitTest, WhatLiesOverAButtonDecidesWhetherItGetsTheClick) {
    // A row changes the blocker in one way and says whether the button beneath still gets its
    // click.
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; they get the fixture as an
        // argument to reach its builders.
        void (*setup)(WidgetTest&, Image* blocker);
        bool clicked;
    } cases[] = {
        {"opaque blocker", [](WidgetTest&, Image*) {}, false},
        {"invisible blocker still blocks", [](WidgetTest&, Image* b) { b->color.a = 0; }, false},
        {"raycastTarget off", [](WidgetTest&, Image* b) { b->raycastTarget = false; }, true},
        {"group not blocking",
         [](WidgetTest&, Image* b) { b->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         true},
        {"parent group not blocking",
         [](WidgetTest& t, Image* b) {
             auto* holder = t.Ui("Holder", nullptr);
             holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             b->gameObject()->SetParent(holder);
         },
         true},
        {"ignoring a non-blocking parent group",
         [](WidgetTest& t, Image* b) {
             auto* holder = t.Ui("Holder", nullptr);
             holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             b->gameObject()->SetParent(holder);
             // Cuts the inheritance: the holder's group would let pointers through, but the
             // blocker's own group ignores it and blocks as usual.
             b->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         false},
        {"blocker inactive", [](WidgetTest&, Image* b) { b->gameObject()->SetActive(false); }, true},
        {"blocker disabled", [](WidgetTest&, Image* b) { b->SetEnabled(false); }, true},
        {"blocker under the button", [](WidgetTest&, Image* b) { b->gameObject()->SetAsFirstSibling(); },
         true},
        {"blocker on a lower canvas",
         [](WidgetTest& t, Image* b) {
             b->gameObject()->SetParent(t.MakeCanvas("Low", -1)->gameObject(), false);
         },
         true},
        {"blocker on a higher canvas",
         [](WidgetTest& t, Image* b) {
             b->gameObject()->SetParent(t.MakeCanvas("High", 5)->gameObject(), false);
         },
         false},
        {"blocker on a higher sorting layer",
         [](WidgetTest& t, Image* b) {
             Canvas* c = t.MakeCanvas("Popup", -10);
             // The sorting layer is compared before the order, so this canvas lies on top although
             // its order of -10 is below the button's.
             c->sortingLayerName = "Popup";
             b->gameObject()->SetParent(c->gameObject(), false);
         },
         false},
        {"blocker clipped away by a mask",
         [](WidgetTest& t, Image* b) {
             auto* m = t.Ui("MaskBox", nullptr, {300, 0}, {50, 50});
             m->AddComponent<RectMask2D>();
             // Keeping its place, the blocker still spans the whole screen, but it is cut down to
             // the mask box at x from 275 to 325. The tap at x = 10 passes beside it.
             b->gameObject()->SetParent(m, true);
         },
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the blocker. Later siblings lie on top, so without any setup the blocker
        // covers the button.
        Button* button = Btn("Button", nullptr, {0, 0}, {200, 100});
        ClickCounter clicks(button);
        Image* blocker = Img("Blocker", nullptr, {0, 0}, {640, 1136});
        c.setup(*this, blocker);
        Tap(Px(10, 10));
        EXPECT_EQ(clicks.count, c.clicked ? 1 : 0);
        // Gives the next row a fresh scene, so no blocker or extra canvas carries over. The last
        // SetUp leaves a scene for the framework's own TearDown, which keeps the calls in pairs.
        TearDown();
        SetUp();
    }
}

TEST_F(WidgetHitTest, RaycastAllIsTopFirstAndMasksClipChildren) {
    auto* back = Img("Back", nullptr, {0, 0}, {400, 400});
    auto* viewport = Ui("Viewport", nullptr, {0, 0}, {100, 100});
    viewport->AddComponent<Image>();
    viewport->AddComponent<Mask>()->showMaskGraphic = false;
    Img("Inside", viewport, {0, 0}, {300, 300});
    auto hits = EventSystem::RaycastAll(Px(10, 10));
    // The front comes first: a child lies over its parent, and a later sibling over an earlier
    // one.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Inside");
    EXPECT_EQ(hits[1].gameObject->name(), "Viewport");  // a hidden mask graphic still takes hits
    EXPECT_EQ(hits[2].gameObject.get(), back->gameObject());
    // The point is 10 pixels right of the centre, which is 0.1 in world units.
    EXPECT_NEAR(hits[0].worldPosition.x, 0.1f, 1e-4f);

    // Inside is 300 wide and would reach x = 150, but the viewport cuts it off at 50.
    hits = EventSystem::RaycastAll(Px(120, 0));  // outside the mask: only the back
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Back");
    EXPECT_TRUE(EventSystem::RaycastAll(Px(300, 300)).empty());

    // A rotated control is hit by its turned rect, not its bounds.
    auto* turned = Img("Turned", nullptr, {-200, -300}, {200, 20});
    // Turned by 90 degrees the 200 x 20 rect stands upright, with x from -210 to -190 and y from
    // -400 to -200. The first point hits only the turned shape, the second lies only in the
    // unturned one.
    turned->transform()->SetLocalRotation(90);
    EXPECT_EQ(EventSystem::RaycastAll(Px(-200, -390)).at(0).gameObject->name(), "Turned");
    EXPECT_TRUE(EventSystem::RaycastAll(Px(-290, -300)).empty());
}

// ---- Pointer events ----

TEST_F(WidgetPointerTest, DownUpClickEnterExitInOrder) {
    std::vector<std::string> log;
    auto* a = Img("A", nullptr, {-100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    auto* b = Img("B", nullptr, {100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    a->log = b->log = &log;

    // The pointer has not been seen before, so the press first brings an enter. The release also
    // ends the hover, which is why the exit follows the click.
    Down(Px(-100, 0));
    Up(Px(-100, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

    // Down on A, up on B: A gets its up but nobody clicks.
    log.clear();
    Down(Px(-100, 0));
    // The hover moves on to B while A keeps the press. The release therefore goes to A, though the
    // pointer is over B.
    Move(Px(100, 0));
    Up(Px(100, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));

    // A hovering pointer (no press) enters and leaves.
    log.clear();
    // The earlier release ended the hover on B, so entering it again is reported anew.
    Move(Px(100, 0));
    Move(Px(0, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"B:enter", "B:exit"}));
}

TEST_F(WidgetPointerTest, HandlersAreFoundUpTheParentsAndEnterReachesTheChain) {
    std::vector<std::string> log;
    auto* panel = Ui("Panel", nullptr, {0, 0}, {300, 300});
    // The panel has no image of its own and cannot be hit itself; events reach it through its
    // children.
    auto* rec = panel->AddComponent<Recorder>();
    rec->log = &log;
    Img("Icon", panel, {0, 0}, {50, 50});
    auto* inner = Img("Inner", panel, {100, 0}, {50, 50})->gameObject()->AddComponent<Recorder>();
    inner->log = &log;

    Tap(Px(0, 0));  // hits Icon, which has no handler: its parent takes it
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:click",
                                             "Panel:exit"}));

    log.clear();
    // Down, up and click stop at the first handler on the way up, which is Inner. Enter and exit
    // go to the whole chain, from the inside out, so Panel gets those as well.
    Tap(Px(100, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:enter", "Panel:enter", "Inner:down", "Inner:up",
                                             "Inner:click", "Inner:exit", "Panel:exit"}));
    const PointerEventData* d = EventSystem::PointerData(0);
    // An ASSERT because the pointer is dereferenced next. The data of pointer 0 stays available
    // after the release.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lastPress.get(), inner->gameObject());
}

TEST_F(WidgetPointerTest, ADragPastTheThresholdCancelsTheClick) {
    Button* button = Btn("Button", nullptr, {0, 0}, {200, 200});
    ClickCounter clicks(button);
    struct Case {
        float dx;
        // The threshold of 10 pixels belongs to the drag: 9.5 still clicks, 10 no longer does. The
        // button reaches 100 pixels from its centre, so even the move by 40 stays on it and
        // leaving the button is not what cancels the click.
        bool clicked;
    } cases[] = {{0, true}, {5, true}, {9.5f, true}, {10, false}, {40, false}};
    for (auto& c : cases) {
        int before = clicks.count;
        Down(Px(0, 0));
        Move(Px(c.dx, 0));
        Up(Px(0, 0));  // back on the press point: a drag out and back still cancels
        EXPECT_EQ(clicks.count - before, c.clicked ? 1 : 0) << "moved " << c.dx;
    }
    // Down outside, up on the button: no click.
    Down(Px(250, 0));
    Up(Px(0, 0));
    // Three of the five moves stayed below the threshold, and the press from outside added
    // nothing.
    EXPECT_EQ(clicks.count, 3);
}

TEST_F(WidgetPointerTest, DragGoesToTheDragHandlerAndThePressGetsItsUp) {
    std::vector<std::string> log;
    auto* list = Img("List", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* drag = list->AddComponent<DragRecorder>();
    drag->log = &log;
    auto* item = Img("Item", list, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    item->log = &log;

    Down(Px(0, 0));
    // 4 pixels are below the threshold, so this move leaves no trace in the log.
    Move(Px(0, 4));
    // Crosses the threshold. The drag begins on the list, the nearest parent that handles drags;
    // the item then gets its up without a click, and the first drag event follows in the same
    // frame.
    Move(Px(0, 30));
    Move(Px(0, 50));
    Up(Px(0, 50));
    EXPECT_EQ(log, (std::vector<std::string>{"Item:enter", "Item:down", "List:begin", "Item:up", "List:drag",
                                             "List:drag", "List:end", "Item:exit"}));
    // The delta counts from the previous move, 50 - 30, and not from the press.
    ExpectNear(drag->lastDelta, {0, 20});
}

TEST_F(WidgetPointerTest, EventTriggerTakesOnlyWhatItListensTo) {
    auto* scrollGo = Img("Scroll", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* content = Ui("Content", scrollGo, {0, 0}, {400, 1000});
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // The trigger asks for clicks and downs but not for drags, so a drag that starts on the cell
    // has to pass on to the ScrollRect above it.
    auto* trigger = Img("Cell", content, {0, 0}, {100, 100})->gameObject()->AddComponent<EventTrigger>();
    int clicks = 0, downs = 0;
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    int id = trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    Tap(Px(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // Removal needs both the type and the id that AddListener returned. With its last listener
    // gone, Has no longer reports the type.
    trigger->RemoveListener(EventTriggerType::PointerDown, id);
    EXPECT_FALSE(trigger->Has(EventTriggerType::PointerDown));

    Down(Px(0, 0));
    Move(Px(0, 20));  // the drag starts here
    Move(Px(0, 60));
    Up(Px(0, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // The content follows from where the drag began and not from the press: 60 - 20 = 40. The
    // pixels spent on reaching the threshold are not made up.
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 40, 1e-3f);
}

TEST_F(WidgetPointerTest, DisabledEventSystemDropsEventsAndEndsAPress) {
    std::vector<std::string> log;
    auto* rec = Img("A", nullptr)->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    Down(Px(0, 0));
    // Switching off during a press closes it properly: the object gets its up and exit, but no
    // click.
    EventSystem::SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:exit"}));
    log.clear();
    // Events that arrive while it is off are dropped, not saved up: after enabling, one tap gives
    // the usual five events and nothing from this one.
    Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());
    EventSystem::SetEnabled(true);
    Tap(Px(0, 0));
    EXPECT_EQ(log.size(), 5u);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
}

TEST_F(WidgetPointerTest, InteractableAndCanvasGroupsGateButtons) {
    Button* button = Btn("Button", nullptr);
    ClickCounter clicks(button);
    button->SetInteractable(false);
    Tap(Px(0, 0));
    EXPECT_EQ(clicks.count, 0);
    button->SetInteractable(true);
    // A group on the canvas reaches everything below it. IsInteractable combines the button's own
    // flag with the groups above, so it is false here although the button itself is enabled.
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    Tap(Px(0, 0));
    EXPECT_EQ(clicks.count, 0);
    group->interactable = true;
    Tap(Px(0, 0));
    EXPECT_EQ(clicks.count, 1);
}

// ---- ScrollRect ----

TEST_F(WidgetScrollTest, DraggingMovesContentAndAButtonInsideLosesItsClick) {
    auto* scrollGo = Img("Scroll", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* content = Ui("Content", scrollGo, {0, 0}, {400, 1200});
    // Stretched along the top edge with the pivot at the top, so the anchored y is the distance
    // scrolled. The content is 1200 high in a 400 high view and can move by 800.
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    // Set again because the width now means an addition to the parent's width: the 400 given at
    // creation would make the content 800 wide.
    content->rectTransform()->SetSizeDelta({0, 1200});
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // Without inertia the content stays exactly where the drag leaves it, and the positions below
    // can be computed.
    scroll->inertia = false;
    std::vector<Vec2> changes;
    scroll->onValueChanged.AddListener([&](Vec2 v) { changes.push_back(v); });
    // 100 below the content's top edge, which lies at y = 200, puts the item's centre at (0, 100),
    // where the taps go.
    Button* item = Btn("Item", content, {0, -100}, {300, 80});
    item->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    ClickCounter clicks(item);

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    Tap(Px(0, 100));
    EXPECT_EQ(clicks.count, 1);

    Down(Px(0, 100));
    Move(Px(30, 120));  // begins the drag
    // 200 further than the point where the drag began, so the content has moved by 200 of 800. The
    // normalized position counts down from 1 at the top to 0.75.
    Move(Px(30, 320));
    Up(Px(30, 320));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().x, 0, 1e-3f);  // vertical only
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.f / 800, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.75f, 1e-4f);

    // 0 means the bottom end, which is the full scroll distance of 800.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 800, 1e-3f);
}

TEST_F(WidgetScrollTest, ElasticSpringsBackAndInertiaCarriesOn) {
    auto* scrollGo = Img("Scroll", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* content = Ui("Content", scrollGo, {0, 0}, {400, 2000});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // Zero at the top of the list, growing as the content is scrolled upwards; negative means
    // pulled down past the top.
    auto y = [&] { return content->rectTransform()->anchoredPosition().y; };
    // Inertia and spring run on time, which the pointer helpers do not move, so these checks need
    // real engine frames.
    auto frame = [] { Engine::Frame(1 / 60.f); };

    // Pulled down past the top: rubber-banded, then springs back.
    Down(Px(0, 0));
    Move(Px(0, -10));
    // 200 pixels beyond the start of the drag. The content follows some of the way but less than
    // the pointer, hence the open range between -200 and 0.
    Move(Px(0, -210));
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);
    Up(Px(0, -210));
    // Two seconds of frames, in which the spring has to bring the content back to within half a
    // unit of the top.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(y(), 0, 0.5f);

    // A quick flick upwards keeps going after the release, slower and slower.
    Down(Px(0, 0));
    frame();
    // Moves 30 pixels a frame, which is 1800 a second, and ends at 10 + 30 * 6 = 190, the point of
    // release. The velocity check asks for 500 and so leaves room for smoothing.
    for (int i = 1; i <= 6; ++i) {
        Move(Px(0, 10 + 30.f * i));
        frame();
    }
    Up(Px(0, 190));
    float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 500);
    frame();
    // The distance covered in the first frame after the release, compared with that of a single
    // frame ten frames later: both move on, the later one by less.
    float step1 = y() - atRelease;
    for (int i = 0; i < 10; ++i) frame();
    float before = y();
    frame();
    float step2 = y() - before;
    EXPECT_GT(step1, 0);
    EXPECT_GT(step2, 0);
    EXPECT_LT(step2, step1);
    // Must drop the remaining speed at once, so the next frame leaves the position exactly
    // unchanged.
    scroll->StopMovement();
    before = y();
    frame();
    EXPECT_EQ(y(), before);
}

// ---- Layout ----

TEST_F(WidgetLayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    auto* list = Ui("List", nullptr, {0, 0}, {300, 500});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The inner area is 300 - 10 - 20 = 270 wide and starts 30 below the
    // top edge.
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childAlignment = TextAnchor::UpperCenter;
    auto* a = Ui("A", list, {0, 0}, {100, 50});
    auto* hidden = Ui("Hidden", list, {0, 0}, {100, 50});
    // An inactive child takes neither room nor spacing, so B follows directly after A.
    hidden->SetActive(false);
    auto* b = Ui("B", list, {0, 0}, {200, 60});
    auto* ignored = Ui("Ignored", list, {7, 7}, {10, 10});
    // Keeps its own position and adds nothing to the preferred size, although it is an active
    // child.
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());

    // Local rect corners in the list's space (its centre at 0, top edge at 250).
    auto box = [&](GameObject* g) {
        Vec3 w[4];
        g->rectTransform()->GetWorldCorners(w);
        // The corners come in world space and are taken back into the list's space, which undoes
        // the canvas scale of 0.01. Corner 0 is the lower left and corner 2 the upper right.
        Vec3 ll = list->transform()->InverseTransformPoint(w[0]),
             ur = list->transform()->InverseTransformPoint(w[2]);
        return Rect{ll.x, ll.y, ur.x - ll.x, ur.y - ll.y};
    };
    // Inner width 270 from x = -140: A (100 wide) centred at -5.
    Rect ra = box(a), rb = box(b);
    EXPECT_NEAR(ra.center().x, -5, 1e-3f);
    EXPECT_NEAR(ra.yMax(), 250 - 30, 1e-3f);
    EXPECT_NEAR(ra.height, 50, 1e-3f);
    // B starts below the top padding, A's 50 and one spacing, at 165.
    EXPECT_NEAR(rb.yMax(), 250 - 30 - 50 - 5, 1e-3f);
    EXPECT_NEAR(rb.width, 200, 1e-3f);
    EXPECT_EQ(ignored->rectTransform()->anchoredPosition(), (Vec2{7, 7}));
    // Padding, both children and the one gap between them, 185 in all. The preferred width takes
    // the widest child plus the side padding, 230.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(list->rectTransform()), 30 + 50 + 5 + 60 + 40, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(list->rectTransform()), 200 + 30, 1e-3f);
}

// The canvas keeps its layout passes between frames; what changes in its tree still reaches
// the next frame's layout: a child switched on or off, a group enabled, a child added.
TEST_F(WidgetLayoutTest, TheCanvasLayoutFollowsItsTreeFromFrameToFrame) {
    auto* list = Ui("List", nullptr, {0, 0}, {300, 500});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    auto* a = Ui("A", list, {0, 0}, {100, 50});
    auto* b = Ui("B", list, {0, 0}, {100, 60});
    b->SetActive(false);
    // The upper edge of an object, measured from the list's upper edge with negative values going
    // down. The anchored position is that of the centre, so half the height is added.
    auto top = [&](GameObject* g) { return g->rectTransform()->anchoredPosition().y + g->rectTransform()->sizeDelta().y / 2; };
    auto frame = [] { Engine::Frame(1.f / 60); };
    frame();
    EXPECT_NEAR(top(a), 0, 1e-3f);
    a->SetActive(false);
    b->SetActive(true);
    frame();
    EXPECT_NEAR(top(b), 0, 1e-3f) << "B takes the first place once A is off";
    a->SetActive(true);
    // A is 50 high and back in front, so B begins at -50.
    frame();
    EXPECT_NEAR(top(b), -50, 1e-3f);
    auto* c = Ui("C", list, {0, 0}, {100, 10});
    // Reordering has to reach the layout as well: C is 10 high and now comes first, which pushes A
    // down to -10.
    c->SetAsFirstSibling();
    frame();
    EXPECT_NEAR(top(a), -10, 1e-3f);
    v->SetEnabled(false);
    a->rectTransform()->SetAnchoredPosition({0, 123});
    frame();
    EXPECT_EQ(a->rectTransform()->anchoredPosition().y, 123) << "a disabled group places nothing";
    // Once enabled again, the group takes its children back and overrides the position set by
    // hand.
    v->SetEnabled(true);
    frame();
    EXPECT_NEAR(top(a), -10, 1e-3f);
}

TEST_F(WidgetLayoutTest, HorizontalGroupControlsAndExpandsChildSizes) {
    auto* row = Ui("Row", nullptr, {0, 0}, {400, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    // Lets the group set the children's sizes from their layout elements; otherwise they would
    // keep the 100 x 100 given by Ui.
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = true;
    auto* a = Ui("A", row);
    // No flexible width is set here, but forced expansion makes it count as 1 when the surplus is
    // shared.
    a->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* b = Ui("B", row);
    auto* le = b->AddComponent<LayoutElement>();
    le->SetPreferredWidth(50);
    le->SetFlexibleWidth(3);
    Canvas::ForceUpdateCanvases();  // layouts also rebuild before hit tests and drawing

    // 390 to share: preferred 150, the 240 left split 1 : 3 between A (forced 1) and B.
    EXPECT_NEAR(a->rectTransform()->size().x, 160, 1e-3f);
    // 240 are left after the preferred widths. B gets three quarters of it, 50 + 180 = 230, and A
    // the rest, 100 + 60 = 160.
    EXPECT_NEAR(b->rectTransform()->size().x, 230, 1e-3f);
    EXPECT_NEAR(a->rectTransform()->size().y, 0, 1e-3f);  // no height asked for, none given
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().x, 80, 1e-3f);
    // Positions are those of the centres, measured from the row's left edge: A's width, the
    // spacing and half of B.
    EXPECT_NEAR(b->rectTransform()->anchoredPosition().x, 160 + 10 + 115, 1e-3f);
}

TEST_F(WidgetLayoutTest, GridFillsRowsAndFitterSizesTheContent) {
    auto* grid = Ui("Grid", nullptr, {0, 0}, {330, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->padding = {5, 5, 5, 5};
    // The fitter overrides the height of 10 given above with what the grid asks for.
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Ui(("C" + std::to_string(i)).c_str(), grid));
    Canvas::ForceUpdateCanvases();

    // 330 wide: (330 - 10 + 10) / 110 = 3 columns, 3 rows.
    EXPECT_NEAR(grid->rectTransform()->size().y, 5 + 3 * 50 + 2 * 5 + 5, 1e-3f);
    // Cell centres measured from the grid's upper left corner, so y is negative.
    auto at = [&](int i) { return cells[i]->rectTransform()->anchoredPosition(); };
    ExpectNear(at(0), {5 + 50, -5 - 25});
    ExpectNear(at(2), {5 + 220 + 50, -5 - 25});
    // The fourth cell opens the second row, one cell height plus spacing, 55, further down.
    ExpectNear(at(3), {5 + 50, -5 - 55 - 25});
    ExpectNear(at(6), {5 + 50, -5 - 110 - 25});
    EXPECT_EQ(cells[6]->rectTransform()->size(), (Vec2{100, 50}));

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns need four rows for seven cells, and the fitted height grows to 5 + 200 + 15 + 5
    // = 225.
    g->constraintCount = 2;
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(grid->rectTransform()->size().y, 5 + 4 * 50 + 3 * 5 + 5, 1e-3f);
    // The block of two columns still starts at the left padding; the corner only reverses the
    // order in which a row is filled.
    ExpectNear(at(0), {5 + 110 + 50, -30});  // columns counted from the right
    ExpectNear(at(1), {5 + 50, -30});
}

TEST_F(WidgetLayoutTest, FitterFollowsTextInAVerticalList) {
    auto* list = Ui("List", nullptr, {0, 0}, {200, 0});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // The group has to control the height, or the label would keep its 10 and the list would not
    // follow the text.
    v->childControlHeight = true;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* t = Ui("Label", list, {0, 0}, {200, 10})->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "one";
    Canvas::ForceUpdateCanvases();
    float oneLine = list->rectTransform()->size().y;
    // The expected height comes from the same metrics that the text uses, so the test does not
    // depend on the numbers of a certain font.
    EXPECT_NEAR(oneLine, Text::metrics().lineHeight(20), 1e-3f);
    t->text = "one\ntwo\nthree";
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(list->rectTransform()->size().y, 3 * oneLine, 1e-3f);
    // Long text wraps at the rect's width.
    t->text = std::string(60, 'x');
    Canvas::ForceUpdateCanvases();
    // The 60 letters contain no space, so the text has to break inside a word, into more than
    // three lines at this width.
    EXPECT_GT(list->rectTransform()->size().y, 3 * oneLine);
}

// ---- Text, fill, signals ----

TEST(WidgetTextTest, RichTextParsesIntoRuns) {
    // The style that text outside of tags gets; a tag changes one part of it and the closing tag
    // restores it.
    TextRun base;
    base.color = Color::white();
    base.size = 20;
    auto red = Color::FromBytes(255, 0, 0);
    // The eight-digit form carries alpha in its last two digits: 80 in hex is 128. With six digits
    // the colour is opaque.
    auto halfGreen = Color::FromBytes(0, 255, 0, 128);
    struct Case {
        const char* text;
        // A run lists its text, colour, bold, italic and size. Nested tags add up, so "big" is
        // both bold and 30 in size.
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", base.color, false, false, 20}}},
        {"<color=#FF0000>red</color> rest",
         {{"red", red, false, false, 20}, {" rest", base.color, false, false, 20}}},
        {"<color=#00FF0080>g</color>", {{"g", halfGreen, false, false, 20}}},
        {"<b>bold <size=30>big</size></b>!",
         {{"bold ", base.color, true, false, 20},
          {"big", base.color, true, false, 30},
          {"!", base.color, false, false, 20}}},
        {"<color=red><i>x</i></color>", {{"x", red, false, true, 20}}},
        {"<b>open to the end", {{"open to the end", base.color, true, false, 20}}},
        {"stray </b> and <color=#GG0000>bad</color>",
         {{"stray </b> and <color=#GG0000>bad</color>", base.color, false, false, 20}}},
        {"a < b > c", {{"a < b > c", base.color, false, false, 20}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", base.color, false, false, 20}}},
        {"", {}},
    };
    // Tags that are malformed or close nothing stay in the text as written and do not split the
    // run, while a tag left open holds until the end of the text.
    for (auto& c : cases) EXPECT_EQ(Text::ParseRichText(c.text, base), c.runs) << c.text;
}

TEST_F(WidgetControlTest, TextPlainTextAndRichTextSwitch) {
    auto* t = Ui("Label", nullptr)->AddComponent<Text>();
    t->text = "Gold <color=#FFD700>1,000</color>";
    EXPECT_EQ(t->PlainText(), "Gold 1,000");
    // One run in the base colour and one in gold. PlainText joins the runs without the tags.
    ASSERT_EQ(t->Runs().size(), 2u);
    // Switched off, the tags become ordinary characters, and the change takes effect on the next
    // query.
    t->supportRichText = false;
    EXPECT_EQ(t->PlainText(), "Gold <color=#FFD700>1,000</color>");
}

TEST_F(WidgetControlTest, FillAmountIsClamped) {
    auto* img = Img("Gauge", nullptr);
    // NaN fails every ordering comparison and would pass through a plain clamp unchanged, so it
    // needs its own handling and ends up as 0.
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {0.25f, 0.25f}, {-1, 0}, {2, 1}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }
}

TEST(WidgetSignalTest, ListenersMayRemoveThemselvesWhileInvoked) {
    Signal<int> s;
    std::vector<std::string> log;
    // Captured by reference, because the id is known only after AddListener has returned and the
    // listener reads it later, during Invoke.
    int self = 0;
    self = s.AddListener([&](int v) {
        log.push_back("once " + std::to_string(v));
        s.RemoveListener(self);
    });
    int second = s.AddListener([&](int v) { log.push_back("second " + std::to_string(v)); });
    // On each call this removes the second listener and adds one more, so it changes the list in
    // both directions while it is being walked.
    s.AddListener([&](int) {
        s.RemoveListener(second);
        s.AddListener([&](int v) { log.push_back("late " + std::to_string(v)); });
    });
    EXPECT_EQ(s.ListenerCount(), 3);
    s.Invoke(1);
    // The second listener had its turn before it was removed. The one added during the call has to
    // wait for the next Invoke.
    EXPECT_EQ(log, (std::vector<std::string>{"once 1", "second 1"}));
    // Of three listeners two removed themselves or were removed, and one was added: the third and
    // "late" remain.
    EXPECT_EQ(s.ListenerCount(), 2);
    log.clear();
    s.Invoke(2);
    // This call adds another "late" too, which again stays silent until a further Invoke.
    EXPECT_EQ(log, (std::vector<std::string>{"late 2"}));
    // Removing an id that is already gone reports false and changes nothing.
    EXPECT_FALSE(s.RemoveListener(self));
    s.RemoveAllListeners();
    EXPECT_EQ(s.ListenerCount(), 0);
    s.Invoke(3);
}

// ---- Controls ----

TEST_F(WidgetControlTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto* groupGo = Ui("Tabs", nullptr, {0, 0}, {600, 100});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at x = -200, 0 and 200 and are 100 wide, so a tap on one cannot touch
        // another.
        auto* t = Img(("Tab" + std::to_string(i)).c_str(), groupGo, {-200.f + 200 * i, 0})
                      ->gameObject()
                      ->AddComponent<Toggle>();
        auto* check = Img("Check", t->gameObject(), {0, 0}, {20, 20});
        t->graphic = check;
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    // With no toggle on and switching off not allowed, the group turns on the first one. This is
    // logged too, hence the clear further down.
    group->EnsureValidState();
    Canvas::ForceUpdateCanvases();  // checkmarks follow before hit tests and drawing
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_EQ(tabs[0]->graphic->rendererColor().a, 1);
    EXPECT_EQ(tabs[1]->graphic->rendererColor().a, 0);
    log.clear();

    Tap(Px(200, 0));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    // The old toggle goes off before the new one reports on, so a listener on the new tab already
    // finds the group in its final state.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    Tap(Px(200, 0));  // the one on can't switch itself off
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_EQ(log.size(), 2u);

    // Skips the listeners but not the group: the tab that was on is switched off as well, also
    // without a call.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));

    group->allowSwitchOff = true;
    // Tab 1 is the one on. With switching off allowed, a click turns it off and leaves the group
    // empty.
    Tap(Px(0, 0));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Without a group, a click just flips.
    auto* solo = Img("Solo", nullptr, {0, -300})->gameObject()->AddComponent<Toggle>();
    Tap(Px(0, -300));
    EXPECT_TRUE(solo->isOn());
    Tap(Px(0, -300));
    EXPECT_FALSE(solo->isOn());
}

TEST_F(WidgetControlTest, SliderClampsRoundsSizesItsFillAndFollowsThePointer) {
    auto* sliderGo = Img("Slider", nullptr, {0, 0}, {400, 40})->gameObject();
    auto* area = Ui("FillArea", sliderGo, {0, 0}, {0, 0});
    // Stretched over the slider, so the area is 400 wide and the fill's share can be read directly
    // as a width.
    area->rectTransform()->SetAnchors({0, 0}, {1, 1});
    auto* fill = Ui("Fill", area, {0, 0}, {0, 0});
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->SetFillRect(fill->rectTransform());
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    slider->SetValue(2.5f);
    // The value drives the fill through its anchor: 2.5 of 10 is 0.25, and a quarter of 400 is
    // 100.
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);
    EXPECT_NEAR(fill->rectTransform()->size().x, 100, 1e-3f);
    slider->SetValue(20);
    EXPECT_EQ(slider->value(), 10);
    slider->SetValue(10);  // no change, no call
    // 10 is already whole, so the switch changes no value and makes no call. The three recorded
    // values are thus the only real changes.
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 3}));

    // A press at three quarters of the width, then a drag to the start.
    Down(Px(100, 0));
    EXPECT_EQ(slider->value(), 8);  // 7.5 rounded
    // 100 pixels past the left end: the drag stays with the slider outside its rect, and the value
    // stops at the minimum.
    Move(Px(-300, 0));
    Up(Px(-300, 0));
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(WidgetControlTest, InputFieldFiltersLimitsAndReportsTheEdit) {
    auto* fieldGo = Img("Name", nullptr, {0, 0}, {300, 60})->gameObject();
    auto* label = Ui("Text", fieldGo)->AddComponent<Text>();
    auto* hint = Ui("Placeholder", fieldGo)->AddComponent<Text>();
    auto* field = fieldGo->AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->enabled());

    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    Tap(Px(0, 0));
    EXPECT_TRUE(field->isFocused());
    // Focus is held in one place for all fields, so the static query has to agree with the field's
    // own flag.
    EXPECT_EQ(InputField::Focused(), field);

    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    // The leading minus is kept, while the letter and the later minus are dropped. The limit of 4
    // counts the minus as well, which leaves -123.
    field->SubmitText("-12a3-45\n6");
    EXPECT_EQ(field->text(), "-123");
    EXPECT_EQ(label->text, "-123");
    EXPECT_FALSE(hint->enabled());
    EXPECT_FALSE(field->isFocused());
    // One call for the whole submitted text and not one per character. Submitting also ends the
    // edit and gives up the focus.
    EXPECT_EQ(changed, (std::vector<std::string>{"-123"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"-123"}));

    field->contentType = InputField::ContentType::Alphanumeric;
    field->characterLimit = 3;
    // Filtering comes before the limit: the dash, the underscore and the space go first, and the
    // three letters left just fit.
    field->SubmitText("a-b_c d");
    EXPECT_EQ(field->text(), "abc");
    field->contentType = InputField::ContentType::Standard;
    field->SubmitText("한글이름");  // the limit counts letters, not bytes
    EXPECT_EQ(field->text(), "한글이");
    field->contentType = InputField::ContentType::Password;
    field->SubmitText("pw");
    // The label shows one star per character.
    EXPECT_EQ(label->text, "**");
    // Four submits, four end-edit calls, although the field was focused by a tap only for the
    // first.
    EXPECT_EQ(ended.size(), 4u);
}

// ---- Render list of the canvases ----

TEST_F(WidgetRenderListTest, TreeOrderAlphaClipTextAndEffects) {
    Screen::SetSize(1280, 2272);  // two pixels a canvas unit
    canvas->UpdateLayout();
    auto* panel = Ui("Panel", nullptr, {0, 0}, {200, 200});
    panel->AddComponent<Image>()->SetSprite("UI", "panel");
    // The group's alpha covers the panel itself and everything below it.
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    // 300 wide inside a panel of 200, so the label sticks out and needs the clip.
    auto* label = Ui("Label", panel, {50, 0}, {300, 40})->AddComponent<Text>();
    label->text = "<b>Hi</b> there";
    label->fontSize = 20;
    label->color = {1, 1, 1, 0.8f};
    label->alignment = TextAnchor::MiddleCenter;
    auto* outline = label->gameObject()->AddComponent<Outline>();
    outline->effectColor = {0, 0, 0, 1};
    auto* gauge = Img("Gauge", panel, {0, 0}, {50, 50});
    gauge->type = ImageType::Filled;
    gauge->fillMethod = FillMethod::Horizontal;
    gauge->SetFillAmount(0.3f);
    auto* later = Img("Later", nullptr, {0, 0}, {10, 10});
    later->color = Color::black();
    Img("Off", nullptr)->gameObject()->SetActive(false);

    RenderList rl = BuildRenderList();
    std::vector<std::string> paths;
    for (auto& it : rl.items) paths.push_back(it.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/Label", "Canvas/Panel/Gauge",
                                               "Canvas/Later"}));

    const RenderItem& p = rl.items[0];
    EXPECT_EQ(p.sprite, "panel");
    EXPECT_EQ(p.color.a, 0.5f);
    EXPECT_FALSE(p.clipped);  // a mask clips its children, not itself
    // 200 units are 400 pixels here, centred on (640, 1136): from 640 - 200 = 440 to 840 across.
    ExpectNear(p.corners[0], {440, 936});
    ExpectNear(p.corners[2], {840, 1336});

    const RenderItem& t = rl.items[1];
    EXPECT_EQ(t.kind, RenderItemKind::Text);
    // The item's text has the tags removed; bold and colours are carried by the runs.
    EXPECT_EQ(t.text, "Hi there");
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[0].text, "Hi");
    EXPECT_TRUE(t.runs[0].bold);
    // The label's own alpha times the group's: 0.8 * 0.5.
    EXPECT_NEAR(t.runs[1].color.a, 0.4f, 1e-5f);
    // Items are given in pixels, so sizes grow with the canvas: 20 * 2 = 40.
    EXPECT_NEAR(t.fontSize, 40, 1e-3f);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    ASSERT_TRUE(t.clipped);
    // The clip is the panel's rect in pixels and not the label's larger one.
    EXPECT_NEAR(t.clip.x, 440, 1e-2f);
    EXPECT_NEAR(t.clip.width, 400, 1e-2f);
    EXPECT_TRUE(t.outline.enabled);
    EXPECT_FALSE(t.shadow.enabled);
    // The distance was never set, so the default of (1, -1) is doubled by the canvas scale.
    ExpectNear(t.outline.distance, {2, -2});
    // An effect fades along with its text: its own alpha of 1 is multiplied by the label's 0.8 and
    // the group's 0.5.
    EXPECT_NEAR(t.outline.color.a, 0.8f * 0.5f, 1e-5f);

    EXPECT_EQ(rl.items[2].fillMethod, FillMethod::Horizontal);
    EXPECT_NEAR(rl.items[2].fillAmount, 0.3f, 1e-6f);
    EXPECT_EQ(rl.items[3].color, Color::black());
    EXPECT_EQ(rl.items[3].camera, 0);
}

// Built again after each change, the list shows it: what it keeps between builds is dropped
// with the change.
TEST_F(WidgetRenderListTest, EachBuildSeesTheChangesSinceTheLast) {
    auto* panel = Ui("Panel", nullptr, {0, 0}, {200, 200});
    auto* image = panel->AddComponent<Image>();
    auto* label = Ui("Label", panel, {0, 0}, {100, 40})->AddComponent<Text>();
    label->text = "x";
    // Builds a new list on each call, so two calls in a row show whether a change made between
    // them got through.
    auto paths = [] {
        std::vector<std::string> out;
        for (auto& it : BuildRenderList().items) out.push_back(it.path);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(paths(), (V{"Canvas/Panel", "Canvas/Panel/Label"}));
    // Renaming the parent has to reach the path of the child too, although the child itself did
    // not change.
    panel->SetName("Board");
    EXPECT_EQ(paths(), (V{"Canvas/Board", "Canvas/Board/Label"}));
    image->SetEnabled(false);
    EXPECT_EQ(paths(), (V{"Canvas/Board/Label"}));
    image->SetEnabled(true);
    label->gameObject()->AddComponent<Shadow>();
    // Index 1 is the label; adding an effect alters its item but adds no item of its own.
    EXPECT_TRUE(BuildRenderList().items.at(1).shadow.enabled);
    // Hiding the mask graphic removes the panel's own item, while its children are still drawn.
    panel->AddComponent<Mask>()->showMaskGraphic = false;
    EXPECT_EQ(paths(), (V{"Canvas/Board/Label"}));
    GameObject::Destroy(panel->GetComponent<Mask>());
    // Destroying a component is deferred, so a frame has to pass before the panel shows again.
    Engine::Frame(1.f / 60);
    EXPECT_EQ(paths(), (V{"Canvas/Board", "Canvas/Board/Label"}));
    // Under the canvas the label becomes a sibling that comes after the panel, so the order stays
    // and only the path changes.
    label->gameObject()->SetParent(canvas->gameObject(), false);
    EXPECT_EQ(paths(), (V{"Canvas/Board", "Canvas/Label"}));
}

TEST_F(WidgetRenderListTest, PressedAndDisabledButtonsAreTintedNotRecoloured) {
    Button* b = Btn("Button", nullptr);
    auto* img = b->GetComponent<Image>();
    img->color = {1, 0, 0, 1};
    auto colorOf = [] { return BuildRenderList().items.at(0).color; };
    EXPECT_EQ(colorOf(), (Color{1, 0, 0, 1}));
    Down(Px(0, 0));
    // The tint multiplies the image's colour, and red is 1 here, so the result is the tint factor
    // itself.
    EXPECT_NEAR(colorOf().r, 0.784f, 1e-3f);
    Up(Px(0, 0));
    EXPECT_EQ(colorOf(), (Color{1, 0, 0, 1}));
    b->SetInteractable(false);
    EXPECT_NEAR(colorOf().a, 0.502f, 1e-3f);
    // The tint exists in the render list alone. Written into the image, it would multiply again
    // with each press and be lost to the game's own colour changes.
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
}

TEST_F(WidgetRenderListTest, AHeldButtonShowsItsPressedPictureUntilLetGo) {
    Button* b = Btn("Button", nullptr);
    auto* img = b->GetComponent<Image>();
    const Sprite face{"UI", "face", {40, 40}, ""}, pressed{"UI", "face_pressed", {40, 40}, ""};
    img->SetSprite(face);
    // The normal picture comes first, the pressed one second. The normal one is also what the
    // image's current sprite is compared with.
    b->pressedLook = {face, pressed};
    auto shown = [] { return BuildRenderList().items.at(0).sprite; };
    Down(Px(0, 0));
    EXPECT_EQ(shown(), "face_pressed");
    EXPECT_NEAR(BuildRenderList().items.at(0).color.r, 0.784f, 1e-3f) << "the tint stays too";
    Up(Px(0, 0));
    EXPECT_EQ(shown(), "face");

    // Disabled while held: the normal look; a picture the game swapped in is left alone.
    Down(Px(0, 0));
    // The button gets no release in this case, so disabling has to bring the normal picture back
    // by itself.
    b->SetEnabled(false);
    EXPECT_EQ(shown(), "face");
    b->SetEnabled(true);
    // The image now shows neither picture of the pair, so pressing must not replace it and
    // releasing must not put the old face back.
    img->SetSprite(Sprite{"UI", "grey", {40, 40}, ""});
    Down(Px(0, 0));
    EXPECT_EQ(shown(), "grey");
    Up(Px(0, 0));
    EXPECT_EQ(shown(), "grey");
}

TEST_F(WidgetRenderListTest, NestedCanvasWithItsOwnSortingDrawsAsItsOwnUnit) {
    auto* popupRoot = Ui("Popup", nullptr, {0, 0}, {300, 300});
    auto* nested = popupRoot->AddComponent<Canvas>();
    // With its own sorting the nested canvas leaves its place in the tree and is sorted among the
    // root canvases by its order of 10.
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    Img("Window", popupRoot, {0, 0}, {200, 200});
    Img("Inline", nullptr, {0, 0}, {400, 400});  // later sibling, lower sorting
    auto* other = MakeCanvas("Other", 5);
    Img("Middle", other->gameObject(), {0, 0}, {500, 500});

    std::vector<std::string> paths;
    for (auto& it : BuildRenderList().items) paths.push_back(it.path);
    // Drawn from back to front by order: 0, then 5, then 10. The popup's path still shows its
    // place in the tree.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Inline", "Other/Middle", "Canvas/Popup/Window"}));
    // Hit tests must agree with the drawing order: what is drawn last is hit first.
    EXPECT_EQ(EventSystem::RaycastAll(Px(0, 0)).at(0).gameObject->name(), "Window");
    nested->overrideSorting = false;
    // Without the override the window falls back to the order of its parent canvas, 0, and the
    // other canvas at 5 covers it.
    EXPECT_EQ(EventSystem::RaycastAll(Px(0, 0)).at(0).gameObject->name(), "Middle");
}

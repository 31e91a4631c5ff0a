/*
 * Builds small scenes and picture files and compares sprites, cameras, ray casts and render lists
 * with numbers worked out by hand. The scene tests share one fixture, a tagged camera over a 640 x
 * 1136 screen, so while that camera stands at x = y = 0 a world point (x, y) lands on pixel (320 +
 * 100x, 568 + 100y). The asset tests write tiny files into a temporary folder and point
 * MF_ASSETS_DIR at it. The scene, the sorting layers and the registered sprite sizes belong to the
 * whole process, so the tests clear them when they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/MeshRenderer.h"
#include "engine/sprites/Physics.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/RenderList.h"

using namespace engine;

namespace {

// Compares each axis on its own and does not stop the test, so one failing point can report up to
// three lines. The default tolerance of 0.001 is a tenth of a pixel in world units, but a
// thousandth of a pixel when screen points are compared.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A field camera at z = -10 showing the 640 x 1136 design screen at 100 px a unit.
class SpriteTest : public ::testing::Test {
protected:
    // The camera keeps its default size, which at this screen height reaches 5.68 units from the
    // centre to the top edge (568 px / 100). Changing the screen size here shifts the expected
    // pixels in the camera, physics and render list tests.
    void SetUp() override {
        Screen::SetSize(640, 1136);
        camGo = GameObject::Create("Main Camera");
        // Camera::main() looks for this tag, so without it the main camera test would find
        // nothing.
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
    }
    // Unloading comes first and ProcessDestroys() then carries out the pending destruction, so no
    // object is left for the next test's ray casts or render lists to pick up.
    void TearDown() override {
        SceneManager::UnloadAll(false);
        Engine::ProcessDestroys();
        SortingLayers::Reset();
        Sprites::Reset();
    }
    // The size is the full extent around the position, not half of it: a box at x = 0 with size 2
    // covers -1 to 1. A z size of 0 gives a flat box, which rays can still hit.
    GameObject* Box(const char* name, Vec3 pos, Vec3 size) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
    // Plain pointers into the scene; they are not deleted here and must not be used once
    // TearDown() has unloaded it.
    GameObject* camGo = nullptr;
    Camera* cam = nullptr;
};

using SpriteCameraTest = SpriteTest;
using SpritePhysicsTest = SpriteTest;
using SpriteRenderListTest = SpriteTest;

}  // namespace

// ---- Sprites and sorting layers ----

class SpriteAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the final name over the X characters, so the template has to be a
        // writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/mf_sprites_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        const char* old = std::getenv("MF_ASSETS_DIR");
        // Keeps "was not set" apart from "was set to an empty text", as TearDown() has to unset
        // the variable in the first case and write it back in the second.
        hadOld = old != nullptr;
        // The text is copied before setenv() below, since the pointer from getenv() may no longer
        // be valid once the variable changes.
        if (old) oldValue = old;
        setenv("MF_ASSETS_DIR", dir.c_str(), 1);
        Files::SetAssetsDirectory("");  // the env decides
        Sprites::Reset();
    }
    void TearDown() override {
        if (hadOld)
            setenv("MF_ASSETS_DIR", oldValue.c_str(), 1);
        else
            unsetenv("MF_ASSETS_DIR");
        Sprites::Reset();
        std::filesystem::remove_all(dir);
    }
    // Signature and IHDR chunk: all a reader of the native size needs.
    void WritePng(const std::string& rel, uint32_t w, uint32_t h, bool valid = true) {
        std::filesystem::path p = std::filesystem::path(dir) / rel;
        std::filesystem::create_directories(p.parent_path());
        // The 33 bytes are the 8-byte signature, the chunk length 13, the name IHDR, 13 bytes of
        // data and a 4-byte checksum. The checksum and the last three data bytes stay zero, so a
        // reader that verified the checksum would turn these files down.
        unsigned char b[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (int i = 0; i < 4; ++i) {
            // PNG stores numbers with the highest byte first. A height of 1021 is 0x3FD, so bytes
            // 20 to 23 become 0, 0, 3 and 253.
            b[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
            b[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        b[24] = 8;
        b[25] = 6;
        // Spoils one byte of the signature while the size fields stay readable, so a reader that
        // skips the signature check would report 50 x 50 for the broken file instead of the
        // default.
        if (!valid) b[1] = 'X';
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b), sizeof b);
    }
    std::string dir, oldValue;
    bool hadOld = false;
};

// Three sources are tried in turn: the picture's header, a registered size, then 100 x 100. The
// file path is filled in just for a picture whose header could be read, so an empty path with a
// valid sprite means there is no art to draw. An empty sprite name is the one case here that gives
// an invalid sprite.
TEST_F(SpriteAssetsTest, NativeSizeComesFromThePngHeaderElseRegisteredElseDefault) {
    WritePng("Icons/coin.png", 37, 1021);
    WritePng("Icons/broken.png", 50, 50, false);
    Sprites::RegisterSize("Icons", "gem", {64, 32});
    Sprites::RegisterSize("Icons", "coin", {1, 1});  // the file wins

    Sprite coin = Sprites::Get("Icons", "coin");
    EXPECT_EQ(coin.size, (Vec2{37, 1021}));
    EXPECT_EQ(coin.file, dir + "/Icons/coin.png");
    EXPECT_TRUE(coin.valid());

    Sprite gem = Sprites::Get("Icons", "gem");
    EXPECT_EQ(gem.size, (Vec2{64, 32}));
    EXPECT_TRUE(gem.file.empty());
    EXPECT_TRUE(gem.valid());  // no art: still a sprite, drawn as a box

    Sprite broken = Sprites::Get("Icons", "broken");
    EXPECT_EQ(broken.size, (Vec2{100, 100}));
    EXPECT_TRUE(broken.file.empty());

    EXPECT_FALSE(Sprites::Get("Icons", "").valid());
}

TEST_F(SpriteAssetsTest, SliceBordersComeFromTheSideFileAndADamagedOneGivesNone) {
    auto side = [&](const std::string& rel, const std::string& text) {
        // The "@2x" picture has twice the pixels of the sprite's native size, so 96 x 96 is
        // expected back as 48 x 48. The side file carries the plain name without "@2x", and its
        // borders are taken as written, not halved.
        WritePng(rel + "@2x.png", 96, 96);
        std::ofstream(std::filesystem::path(dir) / (rel + ".slice.json")) << text;
    };
    side("UI/frame", R"({"border": [10, 12, 14, 16]})");
    WritePng("UI/plain.png", 20, 20);
    struct Case {
        const char* name;
        const char* text;
    } damaged[] = {
        {"short", R"({"border": [10, 12, 14]})"},    {"negative", R"({"border": [10, -1, 14, 16]})"},
        {"words", R"({"border": ["a", 1, 1, 1]})"},  {"torn", R"({"border": [10, 12)"},
        {"huge", R"({"border": [1e300, 1, 1, 1]})"},
    };
    // Each damaged side file sits beside a good picture, so a missing border can be blamed on the
    // side file alone: too few numbers, a negative one, a text, cut-off JSON, and 1e300, which
    // does not fit in a float.
    for (auto& c : damaged) side(std::string("UI/") + c.name, c.text);

    Sprite frame = Sprites::Get("UI", "frame");
    EXPECT_EQ(frame.size, (Vec2{48, 48}));
    EXPECT_EQ(frame.border, (std::array<float, 4>{10, 12, 14, 16}));
    EXPECT_TRUE(frame.hasBorder());
    EXPECT_FALSE(Sprites::Get("UI", "plain").hasBorder());
    for (auto& c : damaged) {
        Sprite s = Sprites::Get("UI", c.name);
        EXPECT_FALSE(s.hasBorder()) << c.name;
        EXPECT_FALSE(s.file.empty()) << c.name << ": the picture still draws";
    }
}

// "Icons/../outside.png" would lead to the picture written here, so an empty path shows that the
// name was turned down and not merely that no file was found. The sprite then gets the default
// size, like one without art.
TEST_F(SpriteAssetsTest, NamesLeavingTheAssetsDirectoryAreNotOpened) {
    WritePng("outside.png", 10, 10);
    LogCapture log;
    Sprite s = Sprites::Get("Icons", "../outside");
    EXPECT_TRUE(s.file.empty());
    EXPECT_EQ(s.size, (Vec2{100, 100}));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_TRUE(Sprites::Get("", "outside").file.size() > 0);  // no atlas: straight under assets
}

// The size in the picture's header travels through the sprite into the rect: 300 x 120 pixels
// become a rect of 300 x 120 on a canvas that has no scaler.
TEST_F(SpriteAssetsTest, ImageSetNativeSizeTakesThePictureSize) {
    WritePng("UI/frame.png", 300, 120);
    Screen::SetSize(640, 1136);
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    auto* go = GameObject::CreateUI("Frame", root);
    auto* img = go->AddComponent<Image>();
    img->SetSprite("UI", "frame");
    img->SetNativeSize();
    EXPECT_EQ(go->rectTransform()->size(), (Vec2{300, 120}));
    EXPECT_EQ(img->spriteName(), "frame");
    EXPECT_EQ(img->atlasName(), "UI");
    // This fixture cleans up files and sprites but not the scene, so the test unloads its own
    // canvas.
    SceneManager::UnloadAll(false);
    Engine::ProcessDestroys();
}

// There is no fixture here, so the list is reset at both ends. A name that is not in the list gets
// index 0, the same as "Default".
TEST(SpriteSortingLayersTest, OrderUnknownNamesAndCustomLists) {
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Index("Default"), 0);
    EXPECT_LT(SortingLayers::Index("Field"), SortingLayers::Index("UI"));
    EXPECT_LT(SortingLayers::Index("Popup"), SortingLayers::Index("Top"));
    {
        LogCapture log;
        EXPECT_EQ(SortingLayers::Index("Nope"), 0);
        EXPECT_EQ(SortingLayers::Index("Nope"), 0);
        // Two lookups of the same unknown name leave one log line; a name asked for on each frame
        // would otherwise flood the log.
        EXPECT_EQ(log.Count("Nope"), 1);
    }
    SortingLayers::Set({"Default", "Ground", "Sky"});
    EXPECT_EQ(SortingLayers::Index("Sky"), 2);
    // "UI" is missing from the custom list, so it now falls back to 0 like an unknown name.
    EXPECT_EQ(SortingLayers::Index("UI"), 0);
    SortingLayers::Set({});
    // An empty list does not leave the game without layers: nine names come back.
    EXPECT_EQ(SortingLayers::Names().size(), 9u);
    SortingLayers::Reset();
}

// ---- Camera ----

TEST_F(SpriteCameraTest, WorldScreenAndViewportRoundTrips) {
    // 100 px a unit, the camera centre at the screen centre; z is the distance in front.
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {420, 768, 10});
    ExpectNear(cam->WorldToScreenPoint({-3.2f, -5.68f, 5}), {0, 0, 15});
    ExpectNear(cam->ScreenToWorldPoint({420, 768, 10}), {1, 2, 0});
    ExpectNear(cam->WorldToViewportPoint({3.2f, 5.68f, 0}), {1, 1, 10});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 100}), {0, 0, 90});

    // A moved, rotated camera on a smaller viewport still round-trips.
    camGo->transform()->SetPosition({4, -2, -10});
    camGo->transform()->SetLocalRotation(30);
    // The right half of the screen is 320 px wide and starts at x = 320, so the camera's centre
    // now shows at 320 + 160 = 480, while y stays at 568.
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(cam->aspect(), 320.f / 1136.f, 1e-5f);
    for (Vec3 w : {Vec3{4, -2, 0}, Vec3{5.5f, 1, 3}, Vec3{-1, 7, -2}})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
    ExpectNear(cam->WorldToScreenPoint({4, -2, 0}), {480, 568, 10});

    Ray r = cam->ScreenPointToRay({480, 568});
    // The ray starts on the near plane and not at the camera itself, so distances measured along
    // it are shorter by nearClipPlane.
    ExpectNear(r.origin, {4, -2, -10 + cam->nearClipPlane});
    ExpectNear(r.direction, {0, 0, 1});
}

// Both the component and its object have to be active, and a camera without the tag is not used as
// a substitute: with the tagged one disabled, main() is null although another camera is live.
TEST_F(SpriteCameraTest, MainIsTheFirstLiveTaggedCamera) {
    EXPECT_EQ(Camera::main(), cam);
    auto* other = GameObject::Create("UI Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    other->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

// ---- Physics ----

TEST_F(SpritePhysicsTest, NearestOfOverlappingBoxesIncludingAFlatOne) {
    Box("Flat", {0, 0, 0}, {2, 2, 0});
    Box("Thick", {0.5f, 0, 1}, {2, 2, 1});  // front face at z = 0.5
    Box("Near", {0, 0.8f, -1}, {1, 0.5f, 0});
    Ray down{{0, 0, -10}, {0, 0, 1}};

    // The ray runs at x = y = 0. "Near" covers y from 0.55 to 1.05 and is missed, so two hits
    // remain, sorted by distance: 0 - (-10) = 10 and 0.5 - (-10) = 10.5.
    auto all = Physics::RaycastAll(down);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "Flat");
    EXPECT_NEAR(all[0].distance, 10, 1e-4f);
    EXPECT_EQ(all[1].gameObject()->name(), "Thick");
    EXPECT_NEAR(all[1].distance, 10.5f, 1e-4f);
    ExpectNear(all[1].point, {0, 0, 0.5f});

    RaycastHit hit;
    // At y = 0.9 the ray crosses all three boxes, and "Near" wins at distance 9. That is also why
    // the next call, limited to 5, finds nothing.
    ASSERT_TRUE(Physics::Raycast({{0, 0.9f, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_FALSE(Physics::Raycast({{0, 0.9f, -10}, {0, 0, 1}}, hit, 5));  // beyond maxDistance
    EXPECT_FALSE(Physics::Raycast({{5, 5, -10}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 2}, {0, 0, 1}}, hit));  // everything is behind the ray
}

// Turned by 90 degrees the box is 0.2 wide and 2 tall, and the parent's scale makes that 0.4 by 4.
// Around x = 3 it covers x from 2.8 to 3.2 and y from -2 to 2, so y = 1.9 hits while y = 2.1 and x
// = 3.5 miss.
TEST_F(SpritePhysicsTest, WorldMatrixCarriesTheBoxAndOnlyLiveCollidersCount) {
    // A 2 x 0.2 box turned upright and doubled by its parent.
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetPosition({3, 0, 0});
    auto* bar = GameObject::Create("Bar", parent);
    bar->transform()->SetLocalRotation(90);
    bar->AddComponent<BoxCollider2D>()->size = {2, 0.2f, 0};
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({{3, 1.9f, -5}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::Raycast({{3, 2.1f, -5}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::Raycast({{3.5f, 0, -5}, {0, 0, 1}}, hit));

    auto* off = Box("Off", {10, 0, 0}, {1, 1, 0});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{10, 0, -5}, {0, 0, 1}}, hit));
    auto* hidden = Box("Hidden", {12, 0, 0}, {1, 1, 0});
    hidden->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({{12, 0, -5}, {0, 0, 1}}, hit));

    // Through the camera, as a tap on the field does.
    Box("Target", {-1, 2, 0}, {0.5f, 0.5f, 0});
    // The target's centre (-1, 2) shows at 320 - 100 = 220 and 568 + 200 = 768, the pixel tapped
    // here.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({220, 768}), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Target");
}

// A tap should reach what the player sees on top. Without renderers the later object in the tree
// wins; a renderer with a higher sorting order on the same object outranks that.
TEST_F(SpritePhysicsTest, EqualDistanceGoesToTheOneDrawnOnTop) {
    auto* a = Box("A", {0, 0, 0}, {1, 1, 0});
    auto* b = Box("B", {0, 0, 0}, {1, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject(), b);  // later in the tree
    a->AddComponent<SpriteRenderer>()->sortingOrder = 3;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject(), a);
}

// ---- Render list of the field ----

TEST_F(SpriteRenderListTest, RenderersSortByLayerOrderDepthThenTree) {
    auto add = [](const char* name, Vec3 pos, const char* layer, int order) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->SetSprite("Field", name);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    };
    add("Front", {0, 0, 0}, "Front", 0);
    add("FieldHigh", {0, 0, 0}, "Field", 5);
    add("FieldFar", {0, 0, 2}, "Field", 0);
    add("FieldNear", {0, 0, -2}, "Field", 0);
    add("FieldNearLater", {0, 0, -2}, "Field", 0);
    add("Back", {0, 0, -5}, "Back", 100);
    GameObject::Create("NoSprite")->AddComponent<SpriteRenderer>();
    // A disabled renderer yields no item, and neither does the one above that has no sprite; both
    // are missing from the expected list.
    add("Off", {0, 0, 0}, "Top", 0)->SetEnabled(false);

    RenderList rl = BuildRenderList();
    std::vector<std::string> order;
    for (auto& it : rl.items) order.push_back(it.path);
    // The list runs from back to front. "Back" comes first despite its order of 100, as the layer
    // is compared before the order; within a layer the order beats depth, and at equal order the
    // larger z, farther from the camera, is drawn earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "FieldFar", "FieldNear", "FieldNearLater", "FieldHigh",
                                               "Front"}));
    ASSERT_EQ(rl.cameras.size(), 1u);
    EXPECT_EQ(rl.items[0].camera, 0);
}

// Corner 0 is the lower left of the untransformed picture and corner 2 the one opposite. The
// mirroring scale shows up in the corners while flipX stays false; a drawer that also flipped for
// the scale would undo it.
TEST_F(SpriteRenderListTest, ItemsCarryScreenCornersFlipsAndBoxes) {
    auto* g = GameObject::Create("Hero");
    g->transform()->SetPosition({1, 2, 0});
    g->transform()->SetLocalScale({-1, 1, 1});  // mirrored by scale
    auto* sr = g->AddComponent<SpriteRenderer>();
    // There is no picture file, so this size is used: 200 x 100 px make 2 x 1 units at 100 px a
    // unit.
    Sprites::RegisterSize("Units", "hero", {200, 100});
    sr->SetSprite("Units", "hero");
    sr->flipY = true;
    sr->color = {1, 0, 0, 0.5f};
    auto* fig = GameObject::Create("Figure");
    fig->transform()->SetPosition({0, 0, 0});
    fig->transform()->SetLocalRotation(90);
    auto* mr = fig->AddComponent<MeshRenderer>();
    mr->size = {2, 1};
    mr->label = "boss";

    RenderList rl = BuildRenderList();
    ASSERT_EQ(rl.items.size(), 2u);
    const RenderItem& hero = rl.items[0];
    EXPECT_EQ(hero.kind, RenderItemKind::Sprite);
    EXPECT_EQ(hero.sprite, "hero");
    EXPECT_EQ(hero.atlas, "Units");
    EXPECT_TRUE(hero.file.empty());
    EXPECT_TRUE(hero.flipY);
    EXPECT_FALSE(hero.flipX);
    EXPECT_EQ(hero.color, (Color{1, 0, 0, 0.5f}));
    // 2 x 1 units around (420, 768); the scale mirrors the lower-left corner to the right.
    EXPECT_NEAR(hero.corners[0].x, 520, 1e-2f);
    EXPECT_NEAR(hero.corners[0].y, 718, 1e-2f);
    EXPECT_NEAR(hero.corners[2].x, 320, 1e-2f);
    EXPECT_NEAR(hero.corners[2].y, 818, 1e-2f);

    const RenderItem& box = rl.items[1];
    EXPECT_EQ(box.kind, RenderItemKind::Box);
    EXPECT_EQ(box.label, "boss");
    // The local corner (-1, -0.5) turned by 90 degrees becomes (0.5, -1), which is pixel (320 +
    // 50, 568 - 100).
    EXPECT_NEAR(box.corners[0].x, 370, 1e-2f);  // turned upright: 1 wide, 2 tall
    EXPECT_NEAR(box.corners[0].y, 468, 1e-2f);
    EXPECT_NEAR(box.corners[2].x, 270, 1e-2f);
    EXPECT_NEAR(box.corners[2].y, 668, 1e-2f);
}

// A canvas drawn through a camera is sorted together with the world renderers by layer name, so
// moving the figure to another layer is enough to lift it over the HUD or put it below.
TEST_F(SpriteRenderListTest, SortingLayersDecideBetweenFieldAndHud) {
    auto* canvasGo = GameObject::CreateUI("HUD");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->sortingLayerName = "UI";
    canvasGo->AddComponent<CanvasScaler>();
    GameObject::CreateUI("Bar", canvasGo)->AddComponent<Image>();
    auto* figure = GameObject::Create("Figure");
    auto* sr = figure->AddComponent<SpriteRenderer>();
    sr->SetSprite("Units", "hero");
    sr->sortingLayerName = "Field";

    auto paths = [] {
        std::vector<std::string> out;
        for (auto& it : BuildRenderList().items) out.push_back(it.path);
        return out;
    };
    EXPECT_EQ(paths(), (std::vector<std::string>{"Figure", "HUD/Bar"}));
    sr->sortingLayerName = "Top";  // lifted over the HUD
    EXPECT_EQ(paths(), (std::vector<std::string>{"HUD/Bar", "Figure"}));
    sr->sortingLayerName = "UI";  // same sorting: the canvas stays on top
    EXPECT_EQ(paths(), (std::vector<std::string>{"Figure", "HUD/Bar"}));

    // An overlay canvas draws after every camera.
    auto* over = GameObject::CreateUI("Overlay");
    over->AddComponent<Canvas>();
    GameObject::CreateUI("Dim", over)->AddComponent<Image>();
    sr->sortingLayerName = "Top";
    auto list = BuildRenderList();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items.back().path, "Overlay/Dim");
    // An overlay belongs to no camera, marked by the index -1, and so stays behind nothing, not
    // even the figure on "Top".
    EXPECT_EQ(list.items.back().camera, -1);
}

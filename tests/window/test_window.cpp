// The window front-end under a private X server: screenshots read back pixel by pixel, and
// real pointer and key events through the X server reaching the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "WindowTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/frontend/sdl/Painter.h"
#include "engine/frontend/sdl/Window.h"
#include "engine/platform/Json.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sprites/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RenderList.h"
#include "engine/widgets/Text.h"

// SDL keeps a D-Bus connection that its 2.26 release never shuts down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

using namespace engine;
using windowtest::Near;
using windowtest::Picture;
using windowtest::Rgb;

namespace {

// The same colour as floats and as bytes: 0.1 * 255 = 25.5 gives 26, 0.2 * 255 = 51 and 0.3 * 255
// = 76.5 gives 77. Change both together, as the pixel checks compare against the bytes.
const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Rgb kBackgroundRgb{26, 51, 77};

// What the scene's behaviours saw, read by the tests after the run.
struct Seen {
    int clicks = 0;
    int drags = 0;
    float dragged = 0;  // pixels, up positive
    bool dragEnded = false;
    int backKeys = 0;
    bool quitNotice = false;
    int quitAtFrame = 0;  // the game asks to quit on this frame (0: never)
    std::vector<std::string> submitted;
};
// The behaviours and listeners are created inside the run, so they report through this global,
// which can still be read when RunWindow has returned. SetUp resets it for each window test.
Seen g_seen;

// Sits on the camera object of every scene that SceneOf builds, so any window test can read back
// keys and the quit notice without adding it.
class Probe : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++g_seen.backKeys;
        // The count advances only when a quit frame is set, and the equality holds for a single
        // update, so Quit is asked for once.
        if (g_seen.quitAtFrame && ++frames_ == g_seen.quitAtFrame) Application::Quit();
    }
    void OnApplicationQuit() override { g_seen.quitNotice = true; }

private:
    int frames_ = 0;
};

// A surface that adds up the drags it gets.
class DragProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { ++g_seen.drags; }
    // The deltas keep their sign, so opposite drags cancel out: -120 followed by +40 leaves -80.
    void OnDrag(PointerEventData& d) override { g_seen.dragged += d.delta.y; }
    void OnEndDrag(PointerEventData&) override { g_seen.dragEnded = true; }
};

// The names matter, since tests find objects by their path, such as "Canvas/Red" for an object
// called Red directly under the canvas.
GameObject* Ui(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* g = GameObject::CreateUI(name, parent);
    g->rectTransform()->SetAnchoredPosition(pos);
    g->rectTransform()->SetSizeDelta(size);
    return g;
}

// The colour also applies to an image that gets a sprite later, which is why the pictures below
// are created white and keep their own colours.
Image* Img(const char* name, GameObject* parent, Vec2 pos, Vec2 size, Color c) {
    auto* img = Ui(name, parent, pos, size)->AddComponent<Image>();
    img->color = c;
    return img;
}

// Camera, a camera canvas scaled from 640 x 1136, and what `fill` puts on it.
std::function<void()> SceneOf(std::function<void(GameObject* canvas)> fill) {
    // The scene is built later, inside RunWindow, so fill is captured by value at both levels and
    // does not depend on the caller's copy.
    return [fill] {
        SceneManager::RegisterScene(0, "WindowTest", [fill](Scene&) {
            auto* camGo = GameObject::Create("Main Camera");
            camGo->SetTag("MainCamera");
            camGo->transform()->SetPosition({0, 0, -10});
            auto* cam = camGo->AddComponent<Camera>();
            cam->backgroundColor = kBackground;
            camGo->AddComponent<Probe>();
            auto* canvasGo = GameObject::CreateUI("Canvas");
            auto* canvas = canvasGo->AddComponent<Canvas>();
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cam;
            canvasGo->AddComponent<CanvasScaler>()->referenceResolution = {640, 1136};
            // Runs last, when the camera, canvas and scaler are already set up, so the widgets are
            // added to a finished canvas.
            fill(canvasGo);
        });
        // Registering only stores the builder under index 0; this call is what builds the scene,
        // before the boot function returns.
        SceneManager::LoadSceneNow(0);
    };
}

// A picture in four colours: blue top-left, yellow top-right, magenta bottom-left, cyan
// bottom-right.
std::string WriteQuadrantPng(const std::string& dir) {
    const int n = 32;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool top = y < n / 2, left = x < n / 2;
            // Blue is the default for the top-left quarter, and at most one of the three
            // conditions below holds. Rows run from the top: x = 20, y = 5 is top but not left, so
            // it becomes yellow.
            uint8_t px[3] = {0, 0, 255};
            if (top && !left) px[0] = 255, px[1] = 255, px[2] = 0;
            if (!top && left) px[0] = 255, px[1] = 0, px[2] = 255;
            if (!top && !left) px[0] = 0, px[1] = 255, px[2] = 255;
            rgb.insert(rgb.end(), px, px + 3);
        }
    auto png = ScreenCapture::EncodePng(n, n, rgb);
    std::string path = dir + "/quadrants.png";
    Files::WriteAtomic(path, std::string(png.begin(), png.end()));
    return path;
}

// A 60 x 60 frame in 20-pixel bands: red corners, green edges, a blue middle.
std::string WriteFramePng(const std::string& dir) {
    const int n = 60;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Counts in how many directions the pixel lies in an outer band. (5, 5) gives 2 and is
            // red, (5, 30) gives 1 and is green, (30, 30) gives 0 and is blue.
            const int edges = (x < 20 || x >= 40) + (y < 20 || y >= 40);
            const uint8_t px[3] = {uint8_t(edges == 2 ? 255 : 0), uint8_t(edges == 1 ? 255 : 0),
                                   uint8_t(edges == 0 ? 255 : 0)};
            rgb.insert(rgb.end(), px, px + 3);
        }
    auto png = ScreenCapture::EncodePng(n, n, rgb);
    std::string path = dir + "/frame.png";
    Files::WriteAtomic(path, std::string(png.begin(), png.end()));
    return path;
}

void Label(GameObject* canvas, const char* name, const char* text, Vec2 pos, Vec2 size, int fontSize) {
    auto* t = Ui(name, canvas, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = Color::white();
    t->alignment = TextAnchor::MiddleCenter;
}

// The widgets stand apart from each other, so that a sampled pixel belongs to one of them. The
// screenshot test looks them up by name and relies on the colours, fill amounts and sizes set
// here; the pointer test uses Red and Button.
void ShowcaseScene(GameObject* canvas, const std::string& picture, const std::string& frame = "") {
    Img("Red", canvas, {-200, 400}, {120, 80}, {1, 0, 0, 1});
    Label(canvas, "Label", "안녕하세요", {0, 250}, {400, 80}, 48);
    auto* button = Img("Button", canvas, {0, -400}, {240, 100}, {0, 0.6f, 0, 1});
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([] { ++g_seen.clicks; });

    Sprite quads{"Test", "Quadrants", {32, 32}, picture};
    Img("Picture", canvas, {150, 400}, {100, 100}, Color::white())->SetSprite(quads);
    auto* turned = Img("Turned", canvas, {150, 200}, {100, 100}, Color::white());
    // The same sprite as Picture, so a difference between the two on screen comes from the
    // rotation alone.
    turned->SetSprite(quads);
    turned->transform()->SetLocalRotation(90);

    Img("Box", canvas, {-200, 200}, {140, 120}, Color::white())
        ->SetSprite(Sprite{"Icons", "Icon_Gold", {}, ""});

    // Stretched wide and flat: the corners and edges keep their 20 units, the middle stretches.
    auto* sliced = Img("Sliced", canvas, {0, -510}, {400, 70}, Color::white());
    Sprite frameSprite{"Test", "Frame", {60, 60}, frame};
    // The border equals the 20-pixel bands that WriteFramePng draws, so each of the nine slices
    // holds a single colour and a misplaced cut shows up as a wrong one.
    frameSprite.border = {20, 20, 20, 20};
    sliced->SetSprite(frameSprite);
    sliced->type = ImageType::Sliced;

    auto* radial = Img("Radial", canvas, {-200, 0}, {120, 120}, {1, 1, 0, 1});
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillOrigin = 0;  // bottom
    radial->fillClockwise = true;
    radial->SetFillAmount(0.25f);

    auto* half = Img("Half", canvas, {0, 0}, {120, 60}, {0, 0, 1, 1});
    half->type = ImageType::Filled;
    half->fillMethod = FillMethod::Horizontal;
    half->SetFillAmount(0.5f);

    auto* window = Img("Window", canvas, {200, 0}, {100, 100}, {0.2f, 0.2f, 0.2f, 1});
    window->gameObject()->AddComponent<Mask>();
    // The child is three times as wide as its masked parent, so only the middle third of its quad,
    // u from 1/3 to 2/3, may show.
    Img("Wide", window->gameObject(), {0, 0}, {300, 40}, {1, 0, 1, 1});

    Label(canvas, "Tagged", "<color=#00FF00>초록</color>글자", {0, -80}, {300, 60}, 40);
    // Label returns nothing, so the object is fetched by name to add the effect.
    auto* outline = canvas->Find("Tagged")->AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {2, -2};
    Label(canvas, "Shaded", "그림자", {0, -300}, {300, 60}, 40);
    auto* shadow = canvas->Find("Shaded")->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 1, 1};
    // Moves the shadow to the right and down, so it shows beside the glyphs instead of hiding
    // behind them.
    shadow->effectDistance = {4, -4};

    auto* faded = Ui("Faded", canvas, {0, -200}, {100, 60});
    faded->AddComponent<Image>()->color = Color::white();
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
}

// The screen quads of the render list by object path.
using Quads = std::map<std::string, std::array<Vec2, 4>>;
// Has to be called while the scene is running, so the test calls it from a frame callback and
// keeps the result. If two items share a path, the later one replaces the earlier.
Quads QuadsNow() {
    Quads q;
    for (auto& it : BuildRenderList().items) q[it.path] = it.corners;
    return q;
}

// The pixel at (u, v) of a quad (0..1 from its lower-left corner, along its own edges).
std::pair<int, int> PixelIn(const std::array<Vec2, 4>& c, float u, float v) {
    // Corner 0 is the origin, corner 3 ends the u edge and corner 1 the v edge. With corners (100,
    // 200), (180, 200) and (100, 260), u = 0.25 and v = 0.5 give (120, 230). On a turned quad the
    // axes turn with it.
    Vec2 p = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

// The same in the quad's screen bounds (left to right, bottom to top on screen).
std::pair<int, int> PixelInBounds(const std::array<Vec2, 4>& c, float u, float v) {
    // Takes the smallest and largest coordinates of the four corners, so the result no longer
    // depends on which corner comes first. That is what lets a test name the top-left of the
    // screen for a turned picture.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(x0 + (x1 - x0) * u), static_cast<int>(y0 + (y1 - y0) * v)};
}

// One X server is shared by the whole suite, while the temporary directory is a member and
// therefore new for each test. Files from one test cannot be mistaken for those of another.
class WindowTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        std::string error;
        server_ = new windowtest::Xvfb();
        if (!server_->Start(error)) {
            // A server that does not start is not a failure: the reason is kept, and SetUp skips
            // each test with it. The environment is then left as it was.
            skip_ = error;
            return;
        }
        windowtest::UseServer(*server_);
    }
    static void TearDownTestSuite() {
        // Deleting the server runs its destructor, which terminates the process and waits for it.
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        g_seen = {};
    }

    // Sets what the scene-based tests share and leaves the run's length to them. Each test adds
    // its own end: a frame count, a callback that returns false, or a quit.
    frontend::WindowOptions Options(std::function<void(GameObject*)> fill) {
        frontend::WindowOptions w;
        w.host.dataDir = dir_.path();
        w.host.boot = SceneOf(std::move(fill));
        return w;
    }

    windowtest::TempDir dir_;
    static inline windowtest::Xvfb* server_ = nullptr;
    static inline std::string skip_;
};

TEST_F(WindowTest, ScreenshotShowsTheWidgetsWhereTheyAre) {
    std::string picture = WriteQuadrantPng(dir_.path()), frame = WriteFramePng(dir_.path());
    auto w = Options([picture, frame](GameObject* c) { ShowcaseScene(c, picture, frame); });
    w.screenshot = dir_ / "shot.png";
    w.frames = 3;
    Quads quads;
    w.onFrame = [&quads](const frontend::WindowFrame& f) {
        // The quads are taken during the run, since the render list describes the live scene. The
        // widgets do not move, so frame 1 also fits the picture saved at the end of the run.
        if (f.frame == 1) quads = QuadsNow();
        return true;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    auto shot = Picture::Load(w.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w(), 540);
    EXPECT_EQ(shot->h(), 960);
    ASSERT_EQ(quads.count("Canvas/Red"), 1u) << "the render list was not recorded";

    std::set<int> colours;
    // Looking at every fourth pixel both ways gives 135 * 240 = 32400 samples, enough to tell a
    // drawn scene from a single flat colour.
    for (int y = 0; y < shot->h(); y += 4)
        for (int x = 0; x < shot->w(); x += 4) {
            Rgb p = shot->At(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 10u) << "one flat picture";

    // The expected box colour is asked from the painter, so this checks that the tint reaches the
    // screen and not which tint a name gets.
    Color tint = frontend::Painter::TintOf("Icon_Gold");
    Rgb tintRgb{static_cast<int>(std::lround(tint.r * 255)), static_cast<int>(std::lround(tint.g * 255)),
                static_cast<int>(std::lround(tint.b * 255))};
    // White at half opacity over the background, rounded up at halves: (26 + 255 + 1) / 2 = 141,
    // then 153 and 166.
    Rgb halfWhite{(26 + 255 + 1) / 2, (51 + 255 + 1) / 2, (77 + 255 + 1) / 2};
    // u and v are fractions of the widget's quad. screenBounds chooses how they are read: along
    // the quad's own edges, or in its upright bounds on screen as the turned picture needs.
    struct Case {
        const char* path;
        float u, v;
        bool screenBounds;
        Rgb want;
    } cases[] = {
        {"Canvas/Red", 0.5f, 0.5f, false, {255, 0, 0}},
        {"Canvas/Button", 0.5f, 0.5f, false, {0, 153, 0}},
        {"Canvas/Picture", 0.25f, 0.75f, false, {0, 0, 255}},  // the picture's own top-left
        {"Canvas/Picture", 0.75f, 0.75f, false, {255, 255, 0}},
        {"Canvas/Picture", 0.25f, 0.25f, false, {255, 0, 255}},
        {"Canvas/Picture", 0.75f, 0.25f, false, {0, 255, 255}},
        // A quarter turn to the left: its top-right comes to the top-left of the screen.
        {"Canvas/Turned", 0.25f, 0.75f, true, {255, 255, 0}},
        {"Canvas/Turned", 0.75f, 0.75f, true, {0, 255, 255}},
        {"Canvas/Turned", 0.25f, 0.25f, true, {0, 0, 255}},
        {"Canvas/Turned", 0.75f, 0.25f, true, {255, 0, 255}},
        {"Canvas/Box", 0.1f, 0.1f, false, tintRgb},
        // From six o'clock clockwise to nine: the lower-left quarter only.
        {"Canvas/Radial", 0.25f, 0.25f, false, {255, 255, 0}},
        {"Canvas/Radial", 0.75f, 0.25f, false, kBackgroundRgb},
        {"Canvas/Radial", 0.25f, 0.75f, false, kBackgroundRgb},
        {"Canvas/Half", 0.25f, 0.5f, false, {0, 0, 255}},
        {"Canvas/Half", 0.75f, 0.5f, false, kBackgroundRgb},
        {"Canvas/Window/Wide", 0.5f, 0.5f, false, {255, 0, 255}},
        {"Canvas/Window/Wide", 0.95f, 0.5f, false, kBackgroundRgb},  // outside the mask
        {"Canvas/Faded", 0.5f, 0.5f, false, halfWhite},
        // Units along 400 x 70: corners and edges 20 deep; stretched whole, the left band
        // would reach 133 units in.
        {"Canvas/Sliced", 8 / 400.f, 8 / 70.f, false, {255, 0, 0}},
        {"Canvas/Sliced", 392 / 400.f, 62 / 70.f, false, {255, 0, 0}},
        {"Canvas/Sliced", 0.5f, 8 / 70.f, false, {0, 255, 0}},
        {"Canvas/Sliced", 8 / 400.f, 0.5f, false, {0, 255, 0}},
        {"Canvas/Sliced", 30 / 400.f, 0.5f, false, {0, 0, 255}},
        {"Canvas/Sliced", 0.5f, 0.5f, false, {0, 0, 255}},
    };
    for (auto& c : cases) {
        // Checked before the lookup below, because operator[] on a map would add a missing path
        // with all corners at zero and the test would then sample the wrong pixel.
        ASSERT_EQ(quads.count(c.path), 1u) << c.path;
        auto [x, y] =
            c.screenBounds ? PixelInBounds(quads[c.path], c.u, c.v) : PixelIn(quads[c.path], c.u, c.v);
        Rgb got = shot->At(x, y);
        EXPECT_TRUE(Near(got, c.want, 3))
            << c.path << " at (" << c.u << ", " << c.v << "): got " << got.r << "," << got.g << "," << got.b
            << " want " << c.want.r << "," << c.want.g << "," << c.want.b;
    }
    EXPECT_TRUE(Near(shot->At(3, 3), kBackgroundRgb, 1)) << "the camera's colour clears the view";

    // The Korean label: light pixels inside its rect, neither none nor a filled block.
    auto& label = quads["Canvas/Label"];
    // total goes up in the inner loop's step, so it counts the pixels looked at whether or not
    // they are lit. The upper limit can then be a share of the label's area.
    int lit = 0, total = 0;
    for (int y = static_cast<int>(label[0].y); y < static_cast<int>(label[1].y); ++y)
        for (int x = static_cast<int>(label[0].x); x < static_cast<int>(label[3].x); ++x, ++total)
            if (shot->At(x, y).r > 180 && shot->At(x, y).g > 180) ++lit;
    EXPECT_GT(lit, 300) << "the label drew nothing";
    EXPECT_LT(lit, total / 3) << "the label is a block, not glyphs";
    // A colour tag, an outline and a shadow, each in its own colour.
    auto count = [&](const char* path, Rgb want) {
        // The search reaches 6 pixels beyond the text's rectangle, because an outline or shadow
        // may fall outside it. The tolerance of 40 at the comparison lets in slightly blended
        // glyph edges.
        auto& q = quads[path];
        int n = 0;
        for (int y = static_cast<int>(q[0].y) - 6; y < static_cast<int>(q[1].y) + 6; ++y)
            for (int x = static_cast<int>(q[0].x) - 6; x < static_cast<int>(q[3].x) + 6; ++x)
                if (Near(shot->At(x, y), want, 40)) ++n;
        return n;
    };
    EXPECT_GT(count("Canvas/Tagged", {0, 255, 0}), 100) << "the tagged run is green";
    EXPECT_GT(count("Canvas/Tagged", {255, 255, 255}), 100) << "the rest keeps the label's colour";
    EXPECT_GT(count("Canvas/Tagged", {255, 0, 0}), 100) << "the outline is red";
    EXPECT_GT(count("Canvas/Shaded", {0, 0, 255}), 100) << "the shadow is blue";
    // The counterpart to the check above: a label without a shadow has no blue pixels, so the blue
    // around Shaded comes from its effect.
    EXPECT_EQ(count("Canvas/Label", {0, 0, 255}), 0);
    // The sprite without a picture carries its name in dark text across its middle.
    auto& box = quads["Canvas/Box"];
    // Looks at 13 rows, from 6 below the box's middle to 6 above it, and counts pixels whose three
    // channels add up to less than 200.
    int dark = 0;
    for (int x = static_cast<int>(box[0].x); x < static_cast<int>(box[3].x); ++x)
        for (int dy = -6; dy <= 6; ++dy) {
            Rgb p = shot->At(x, static_cast<int>((box[0].y + box[1].y) / 2) + dy);
            if (p.r + p.g + p.b < 200) ++dark;
        }
    EXPECT_GT(dark, 20) << "no name on the box";
}

TEST_F(WindowTest, ScreenCaptureOfTheEngineSavesWhatIsShown) {
    auto w = Options([](GameObject* c) { Img("Red", c, {0, 0}, {640, 1136}, {1, 0, 0, 1}); });
    w.realClock = false;
    // The second name ends in capitals, so the test also shows that the choice of format does not
    // depend on the extension's case.
    std::string png = dir_ / "captured.png", jpeg = dir_ / "captured.JPG";
    bool saved = false;
    w.frames = 2;  // then the run ends
    int last = 0;
    w.onFrame = [&](const frontend::WindowFrame& f) {
        // Both captures are taken inside the callback of the second and last frame, while the
        // window still exists. saved stays false if either one fails or the frame never comes.
        if (f.frame == 2) saved = ScreenCapture::CaptureToFile(png) && ScreenCapture::CaptureToFile(jpeg);
        last = f.frame;
        return true;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_EQ(last, 2);
    ASSERT_TRUE(saved);
    for (auto& path : {png, jpeg}) {
        auto shot = Picture::Load(path);
        ASSERT_TRUE(shot) << path;
        EXPECT_EQ(shot->w(), 540);
        // Samples the centre of the 540 x 960 picture, which the red image covers. JPEG is lossy,
        // so it gets a tolerance of 12 where the PNG gets 1.
        EXPECT_TRUE(Near(shot->At(270, 480), {255, 0, 0}, path == png ? 1 : 12)) << path;
    }
    auto head = Files::ReadBytes(jpeg);
    ASSERT_TRUE(head && head->size() > 2);
    EXPECT_EQ((*head)[0], 0xFF) << "a .jpg path gets a JPEG, as the engine's capture promises";
    EXPECT_EQ((*head)[1], 0xD8);
}

TEST_F(WindowTest, ScreenshotFailsWithExitCodeOneWhenItCannotBeWritten) {
    auto w = Options([](GameObject*) {});
    // The parent directory does not exist, so the scene runs normally and only the saving fails.
    w.screenshot = dir_ / "no-such-dir/shot.png";
    w.frames = 1;
    EXPECT_EQ(frontend::RunWindow(w), 1);
}

TEST_F(WindowTest, MissingFontIsAnErrorBeforeTheGameBoots) {
    const char* old = std::getenv("MF_FONT");
    // The value is copied before setenv, which may invalidate the pointer from getenv. After that,
    // old only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("MF_FONT", (dir_ / "none.ttc").c_str(), 1);
    bool booted = false;
    frontend::WindowOptions w;
    w.host.dataDir = dir_.path();
    w.host.boot = [&booted] { booted = true; };
    ::testing::internal::CaptureStderr();
    int rc = frontend::RunWindow(w);
    std::string err = ::testing::internal::GetCapturedStderr();
    if (old)
        setenv("MF_FONT", saved.c_str(), 1);
    else
        unsetenv("MF_FONT");
    // A start that fails gives 2, apart from the 1 for a screenshot that could not be written. The
    // boot function must not have run by then.
    EXPECT_EQ(rc, 2);
    EXPECT_FALSE(booted);
    EXPECT_NE(err.find("none.ttc"), std::string::npos) << err;
}

// The program itself, game and all, as `--screenshot FILE --frames N` runs it (N counted from
// the first frame the game scene shows). Two runs of different lengths give the game scene's
// own frame time, the start-up taken out.
TEST_F(WindowTest, TheProgramShootsTheGameSceneFromTheCommandLine) {
    if (!Files::Exists(MF_APP_PATH)) GTEST_SKIP() << "the program is not built: " << MF_APP_PATH;
    // SDL's D-Bus connection again, this time in the program under test.
    const std::string suppressions = dir_ / "lsan.supp";
    Files::WriteAtomic(suppressions, "leak:libdbus-1.so\n");
    // A returning player: every tutorial done, so no first-run overlay dims the top bar.
    ASSERT_TRUE(engine::SettingsStore::Open(dir_ / "settings.db"));
    engine::Json done = engine::Json::object();
    for (int n = 1; n <= 19; ++n) done[std::to_string(n)] = 1;
    // The record is encoded twice, as the tutorial manager stores it: the map of numbers 1 to 19
    // is dumped to text, and that text becomes a string in the outer object.
    engine::SettingsStore::SetString("Save_TutorialData", engine::Json{{"tutorialData", done.dump()}}.dump());
    // The program opens the same data directory in its own process, so the store is closed here
    // before the first run starts.
    engine::SettingsStore::Close();
    // Runs the program through the shell and returns its status with the elapsed wall time. The
    // paths are in single quotes, and a frame count of 0 leaves the --frames option out.
    auto run = [&](const std::string& name, int frames) {
        std::string cmd = "LSAN_OPTIONS=suppressions='" + suppressions + "' '" MF_APP_PATH "' --data-dir '" +
                          dir_.path() + "' --clock 2026-12-31T10:00:00Z --screenshot '" + (dir_ / name) +
                          "'" + (frames > 0 ? " --frames " + std::to_string(frames) : std::string()) + " >'" +
                          (dir_ / "out.txt") + "' 2>&1";
        auto start = std::chrono::steady_clock::now();
        int rc = std::system(cmd.c_str());
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return std::pair{rc, s};
    };
    // Without --frames the picture is taken on the first frame the game scene shows.
    auto [shortRc, shortSeconds] = run("short.png", 0);
    auto [rc, seconds] = run("game.png", 400);
    ASSERT_EQ(shortRc, 0) << Files::ReadText(dir_ / "out.txt").value_or("");
    ASSERT_EQ(rc, 0) << Files::ReadText(dir_ / "out.txt").value_or("");

    // The top bar's gem counter shows the gem picture itself: the picture's own colours fill
    // the bar's corner, and the box tinted from the sprite's name is gone.
    auto gemPng = Picture::Load(std::string(MF_ASSETS_DIR) + "/Atlas/Atlas_GameUI/icon_gem@2x.png");
    ASSERT_TRUE(gemPng) << "no gem picture ships";
    // Keeps the top three bits of each channel, so nearby shades share a key. (200, 90, 255)
    // becomes 6, 2 and 7, which pack into 6 * 64 + 2 * 8 + 7 = 407.
    auto key = [](Rgb p) { return (p.r >> 5) << 6 | (p.g >> 5) << 3 | (p.b >> 5); };  // scaling blends
    std::set<int> gemColours;
    for (int y = 0; y < gemPng->h(); ++y)
        for (int x = 0; x < gemPng->w(); ++x) {
            const uint8_t alpha = gemPng->data.rgba[(static_cast<size_t>(y) * gemPng->w() + x) * 4 + 3];
            // The alpha above is read by raw row, counted from the top, while At counts from the
            // bottom. Turning y round makes both refer to the same pixel.
            Rgb p = gemPng->At(x, gemPng->h() - 1 - y);
            // Only opaque and fairly bright pixels count, so see-through edges and dark shades,
            // which could match other things on screen, stay out of the set.
            if (alpha == 255 && p.r + p.g + p.b > 360) gemColours.insert(key(p));
        }
    Color tint = frontend::Painter::TintOf("icon_gem");
    Rgb box{static_cast<int>(std::lround(tint.r * 255)), static_cast<int>(std::lround(tint.g * 255)),
            static_cast<int>(std::lround(tint.b * 255))};
    for (const char* name : {"short.png", "game.png"}) {
        SCOPED_TRACE(name);
        auto shot = Picture::Load(dir_ / name);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w(), 540);
        EXPECT_EQ(shot->h(), 960);
        std::set<int> colours;
        for (int y = 0; y < shot->h(); y += 4)
            for (int x = 0; x < shot->w(); x += 4) {
                Rgb p = shot->At(x, y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        EXPECT_GT(colours.size(), 30u) << "one flat picture";
        int gemPixels = 0, boxPixels = 0;
        // With y counted upwards this is the top quarter and left third of the picture: rows 720
        // to 959 and columns 0 to 179 at 540 x 960.
        for (int y = shot->h() * 3 / 4; y < shot->h(); ++y)
            for (int x = 0; x < shot->w() / 3; ++x) {
                Rgb p = shot->At(x, y);
                if (p.r + p.g + p.b > 360 && gemColours.count(key(p))) ++gemPixels;
                if (Near(p, box, 3)) ++boxPixels;
            }
        RecordProperty(std::string("gem_pixels_") + name, gemPixels);
        EXPECT_GT(gemPixels, 300) << "the gem picture is not in the top bar's corner";
        EXPECT_LT(boxPixels, 50) << "the gem is drawn as a named box";
    }

    // The long run draws 399 frames more than the short one, so the difference in time belongs to
    // them: 7.98 s would be 50 frames/s. The lower limit keeps the divisor positive if the runs
    // take equally long. The figure is reported, not tested.
    double fps = 399 / std::max(1e-3, seconds - shortSeconds);
    RecordProperty("game_fps", std::to_string(fps));
    std::printf(
        "game scene (540x960, software renderer, frames as fast as they come): %.1f frames/s, "
        "%.2f ms a frame\n",
        fps, 1000 / fps);
}

// A display that does not answer is no reason to run unseen: the player is told to go headless.
TEST(WindowNoDisplay, SaysSoAndNamesHeadless) {
    // An optional keeps a variable that was unset apart from one that was set to nothing, so that
    // each can be put back exactly.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* k : {"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"})
        saved[k] = std::getenv(k) ? std::optional<std::string>(std::getenv(k)) : std::nullopt;
    setenv("DISPLAY", ":1999", 1);
    // Earlier tests in this process may have chosen the x11 driver through UseServer. Clearing it
    // and the Wayland display leaves SDL to choose for itself, with no Wayland session to fall
    // back on.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    windowtest::TempDir dir;
    bool booted = false;
    frontend::WindowOptions w;
    w.host.dataDir = dir.path();
    w.host.boot = [&booted] { booted = true; };
    ::testing::internal::CaptureStderr();
    int rc = frontend::RunWindow(w);
    std::string err = ::testing::internal::GetCapturedStderr();
    // The environment is restored before the checks, so a failing one cannot leave the dead
    // display to later tests.
    for (auto& [k, v] : saved)
        if (v)
            setenv(k.c_str(), v->c_str(), 1);
        else
            unsetenv(k.c_str());
    EXPECT_EQ(rc, 2);
    EXPECT_FALSE(booted);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

// Mouse and keys as a player uses them, through the X server into the running window.
TEST_F(WindowTest, RealPointerAndKeysReachTheGame) {
    windowtest::FakeInput input;
    if (!input.Open(server_->display())) GTEST_SKIP() << "no XTest (libxtst6) to fake input with";
    auto w = Options([](GameObject* c) { ShowcaseScene(c, ""); });
    w.maxSeconds = 20;
    struct Step {
        int frame;
        std::function<void()> act;
    };
    std::vector<Step> steps;
    // next is the first step not yet done. clicksAfterClick starts at -1, a value no real count
    // has, so a run that never reaches frame 13 fails the check.
    int next = 0, clicksAfterClick = -1;
    Vec2 redAt, buttonAt;
    int wx = 0, wy = 0, height = 0;
    auto to = [&](Vec2 p) {
        // Turns a window point with y up into a position on the X screen with y down. For a window
        // at (100, 50) and 960 high, (270, 142) becomes x = 370 and y = 50 + 960 - 1 - 142 = 867.
        input.MoveTo(wx + static_cast<int>(p.x), wy + height - 1 - static_cast<int>(p.y));
    };
    // The steps must be in frame order, as they are taken from the front. They lie at least two
    // frames apart, so a press and its release reach the game in different frames.
    steps = {
        // A press and release on a plain image is not a click of the button.
        {3, [&] { to(redAt), input.Button(true); }},
        {5, [&] { input.Button(false); }},
        {7, [&] { to(buttonAt), input.Button(true); }},
        {9, [&] { input.Button(false); }},
        // A press that drags away past the threshold is no click either.
        {13, [&] { clicksAfterClick = g_seen.clicks, to(buttonAt), input.Button(true); }},
        {15,
         [&] {
             // Moves 25 pixels up with the button held, which turns the press into a drag. Coming
             // back to within 5 pixels in the next step does not undo that.
             to(buttonAt + Vec2{0, 25});
         }},
        {17,
         [&] {
             to(buttonAt + Vec2{0, 5});
         }},  // back on the button for the release
        {19, [&] { input.Button(false); }},
        {21, [&] { input.Key(0xff1b); }},  // Escape
        {23, [&] { input.Key(0xff08); }},  // Backspace
        {25, [&] { input.Key(0xffc9); }},  // F12
        {29,
         [&] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             // SDL copies the event into its queue, so the local variable may go out of scope.
             // This quit is what normally ends the run.
             SDL_PushEvent(&e);  // as closing the window does
         }},
    };
    w.onFrame = [&](const frontend::WindowFrame& f) {
        // The window's position and the widgets' places are known once a frame has run. The first
        // step waits for frame 3, so they are filled in before it uses them.
        if (f.frame == 1) {
            wx = f.windowX, wy = f.windowY, height = f.height;
            redAt = *f.host->ScreenPointOf(f.host->Find("Canvas/Red"));
            buttonAt = *f.host->ScreenPointOf(f.host->Find("Canvas/Button"));
        }
        while (next < static_cast<int>(steps.size()) && steps[next].frame <= f.frame) steps[next++].act();
        return true;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_EQ(next, static_cast<int>(steps.size())) << "the run ended early";
    // Taken at frame 13, after the press on Red and the click on the button: one click, so Red
    // added none. The same total at the end shows that the dragged press added none either.
    EXPECT_EQ(clicksAfterClick, 1);
    EXPECT_EQ(g_seen.clicks, 1);
    // Probe counts nothing but KeyCode::Escape, so a total of two means that Backspace also
    // arrives as the back key when no text field has the focus.
    EXPECT_EQ(g_seen.backKeys, 2);
    EXPECT_TRUE(g_seen.quitNotice);
    int shots = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_.path()))
        if (e.path().filename().string().rfind("screenshot-", 0) == 0 && e.path().extension() == ".png")
            ++shots;
    EXPECT_EQ(shots, 1) << "F12 saves one screenshot into the data directory";
}

// The wheel scrolls as a finger would drag: turned away from the player it shows what is
// above, as a drag downwards does.
TEST_F(WindowTest, TheMouseWheelDragsWhatIsUnderThePointer) {
    windowtest::FakeInput input;
    if (!input.Open(server_->display())) GTEST_SKIP() << "no XTest (libxtst6) to fake input with";
    auto w = Options([](GameObject* c) {
        auto* surface = Img("Surface", c, {0, 0}, {640, 1136}, {0.3f, 0.3f, 0.3f, 1});
        // The probe's image fills the canvas, so the pointer in the middle of the window is over
        // it for every notch.
        surface->gameObject()->AddComponent<DragProbe>();
    });
    w.maxSeconds = 20;
    float afterAway = 0;
    w.onFrame = [&](const frontend::WindowFrame& f) {
        if (f.frame == 2) input.MoveTo(f.windowX + f.width / 2, f.windowY + f.height / 2);
        if (f.frame == 4)
            for (int i = 0; i < 3; ++i) input.Wheel(true);
        // By frame 30 the drag from the three notches has had time to finish, so this value holds
        // their movement alone. The notch at frame 32 then starts a second drag.
        if (f.frame == 30) afterAway = g_seen.dragged;
        if (f.frame == 32) input.Wheel(false);
        return f.frame < 60;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_EQ(g_seen.drags, 2) << "each turn of the wheel is one drag";
    EXPECT_TRUE(g_seen.dragEnded) << "the drag is let go once the wheel rests";
    // Up is positive, so a drag downwards gives a negative sum. The next check measures from this
    // value, because the total may still be negative after one notch back.
    EXPECT_LT(afterAway, -100) << "three notches away drag downwards";
    EXPECT_GT(g_seen.dragged, afterAway + 30) << "a notch towards drags back up";
    EXPECT_EQ(g_seen.clicks, 0);
}

TEST_F(WindowTest, ResizingTheWindowResizesTheScreen) {
    auto w = Options([](GameObject* c) { Img("Red", c, {0, 0}, {640, 1136}, {1, 0, 0, 1}); });
    int seenW = 0, seenH = 0, reported = 0;
    w.onFrame = [&](const frontend::WindowFrame& f) {
        if (f.frame == 2) SDL_SetWindowSize(f.window, 600, 800);
        // The window system may apply the new size some frames after the request, so the test
        // waits for it to show up. If it has not by frame 120 the run ends, and the zeros left in
        // the variables fail the checks.
        if (f.width == 600) {
            seenW = Screen::width(), seenH = Screen::height();
            reported = f.height;
            return false;
        }
        return f.frame < 120;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_EQ(seenW, 600);
    EXPECT_EQ(seenH, 800);
    EXPECT_EQ(reported, 800);
}

TEST_F(WindowTest, TheGameQuittingEndsTheRunWithNoticesAndADump) {
    auto w = Options([](GameObject* c) { Img("Red", c, {0, 0}, {100, 100}, {1, 0, 0, 1}); });
    w.dump = dir_ / "dump.json";
    // Set here because SetUp has just cleared g_seen. Probe then asks to quit on its 30th update,
    // and no frame limit is set that could end the run instead.
    g_seen.quitAtFrame = 30;
    bool realClock = false;
    int drawn = 0;
    w.onFrame = [&](const frontend::WindowFrame& f) {
        // Read inside the callback, since the question is which clock is in use while the window
        // runs.
        realClock = !Clock::IsFixed();
        drawn = f.frame;
        return true;
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_TRUE(g_seen.quitNotice);
    EXPECT_TRUE(realClock) << "the wall clock runs in the window";
    // Leaves a margin of two frames between the updates Probe counts and the frames the window
    // reports.
    EXPECT_GE(drawn, 28);
    auto dump = Files::ReadText(w.dump);
    ASSERT_TRUE(dump);
    EXPECT_NE(dump->find("\"Red\""), std::string::npos);
}

// A text field takes typed text; while it has the focus Backspace edits, and Escape closes
// the keyboard (ending the edit) instead of being the back key.
TEST_F(WindowTest, TypingGoesIntoTheFocusedTextField) {
    windowtest::FakeInput input;
    if (!input.Open(server_->display())) GTEST_SKIP() << "no XTest (libxtst6) to fake input with";
    auto w = Options([](GameObject* c) {
        auto* go = Ui("Name", c, {0, 0}, {400, 80});
        go->AddComponent<Image>();
        auto* label = Ui("Text", go, {0, 0}, {400, 80})->AddComponent<Text>();
        // The label covers the whole field. As it takes no pointer hits, the click lands on the
        // image of the object that carries the InputField.
        label->raycastTarget = false;
        auto* field = go->AddComponent<InputField>();
        field->textComponent = label;
        field->onEndEdit.AddListener([](std::string t) { g_seen.submitted.push_back(t); });
    });
    w.maxSeconds = 20;
    std::vector<std::pair<int, std::function<void()>>> steps;
    size_t next = 0;
    int wx = 0, wy = 0, height = 0;
    Vec2 at;
    // Works on references, so at and the window's position are read when the step runs and not
    // when the list is built. Press and release are sent together, within one frame.
    auto click = [&] {
        input.MoveTo(wx + static_cast<int>(at.x), wy + height - 1 - static_cast<int>(at.y));
        input.Button(true);
        input.Button(false);
    };
    bool focusedAfterClick = false;
    steps = {
        {3, click},
        {6,
         [&] {
             focusedAfterClick = InputField::Focused() != nullptr;
             // Types a and b, deletes the b and types c, which leaves "ac". The focus is noted
             // first, as without it Backspace would count as the back key.
             input.Key('a'), input.Key('b'), input.Key(0xff08), input.Key('c');
         }},
        {9, [&] { input.Key(0xff0d); }},  // Return
        {12, click},
        {15, [&] { input.Key('x'), input.Key(0xff1b); }},  // Escape
        {18, [] {}},
    };
    w.onFrame = [&](const frontend::WindowFrame& f) {
        if (f.frame == 1) {
            wx = f.windowX, wy = f.windowY, height = f.height;
            at = *f.host->ScreenPointOf(f.host->Find("Canvas/Name"));
        }
        while (next < steps.size() && steps[next].first <= f.frame) steps[next++].second();
        // The run goes on until the last step is taken. That step does nothing: waiting for frame
        // 18 gives the keys sent at frame 15 time to arrive.
        return next < steps.size();
    };
    ASSERT_EQ(frontend::RunWindow(w), 0);
    EXPECT_TRUE(focusedAfterClick);
    ASSERT_EQ(g_seen.submitted.size(), 2u);
    EXPECT_EQ(g_seen.submitted[0], "ac");
    // The second click goes on from the text already there, so x is added to "ac". Escape submits
    // the edit here and does not discard it.
    EXPECT_EQ(g_seen.submitted[1], "acx");
    EXPECT_EQ(g_seen.backKeys, 0) << "keys for the field are not the back key";
}

}  // namespace

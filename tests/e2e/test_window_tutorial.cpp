// A new player in the real window: the first tutorials played with the mouse through the X
// server, clicking at each step where the highlighted target is drawn, up to the gold collected
// at the register, in a phone-sized, a large and a landscape window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransformUtility.h"
#include "game/data/TutorialInfo.h"
#include "game/ui/Popup_Tutorial.h"
#include "game/ui/TutorialManager.h"
#include "window/WindowTestSupport.h"
#include "world/WorldTestSupport.h"

#if MF_HAVE_SDL
#include <SDL.h>

#include "engine/frontend/sdl/Window.h"

// SDL's D-Bus connection is left to the process's end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using engine::Rect;
using engine::Vec2;

struct WindowSize {
    int w, h;
};

// The suite shares one X server, started before the first size runs and deleted after the last. A
// failed start doesn't fail the suite: the reason stays in skip_, and SetUp skips each size with
// it.
class WindowTutorial : public ::testing::TestWithParam<WindowSize> {
protected:
    static void SetUpTestSuite() {
        server_ = new windowtest::Xvfb();
        // skip_ is cleared only once Start has returned true. The early return comes before that
        // and before UseServer, so the text stays set and SetUp skips.
        if (!server_->Start(skip_, "2000x2000x24")) return;
        skip_.clear();
        windowtest::UseServer(*server_);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
    }

    world_test::Assets assets;
    windowtest::TempDir dir;
    static inline windowtest::Xvfb* server_ = nullptr;
    static inline std::string skip_ = "no X server";
};

TEST_P(WindowTutorial, ANewPlayerClicksThroughToTheGoldAtTheRegister) {
    windowtest::FakeInput input;
    if (!input.Open(server_->display())) GTEST_SKIP() << "no XTest (libxtst6) to fake input with";
    const WindowSize size = GetParam();
    engine::frontend::WindowOptions w;
    w.width = size.w;
    w.height = size.h;
    w.realClock = false;  // the game clock moves a frame a step, however slow the drawing
    w.host.dataDir = dir.path();
    w.host.boot = [] {
        game::RegisterGame();
        engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
    };
    // Waits run the game on its own clock without drawing each frame; a click needs drawn
    // frames, for the window to hear the press and the release.
    int settle = 150;  // the loading overlay leaves first
    // release is the frame at which the held button goes up, windows counts the clicks on touch
    // targets, and lastKey with sameKey notices a tutorial step that doesn't move on.
    int release = -1, windows = 0, lastKey = -1, sameKey = 0;
    bool done = false;
    std::vector<std::string> faults;
    // Called for each window frame; returning false ends the run. A click spreads over several
    // calls: the press, two frames until the release, one more for the window to hear it, then the
    // settle wait, and only then is the next target chosen. A click at frame 10 sets release to
    // 12, frames 11 to 13 return early, frame 14 runs the settle frames and frame 15 decides
    // again.
    w.onFrame = [&](const engine::frontend::WindowFrame& f) {
        if (f.frame == release) input.Button(false);
        if (f.frame <= release + 1) return true;
        if (settle > 0) {
            f.host->Frames(settle);
            settle = 0;
            return true;
        }
        if (f.frame > 3000) return faults.push_back("out of frames"), false;
        // Tutorial 3 being reached or done is the success exit, so it's asked before anything on
        // the screen is clicked.
        if (game::TutorialManager::Instance().IsTutorial(3)) {
            done = true;
            return false;
        }
        const Rect window{0, 0, static_cast<float>(f.width), static_cast<float>(f.height)};
        auto click = [&](Vec2 p, int after = 20) {
            // Screen rects count y from the bottom and the X server counts from the top, hence the
            // flip. In a window 960 high, y 0 becomes row 959 and y 959 becomes row 0.
            input.MoveTo(f.windowX + static_cast<int>(p.x), f.windowY + f.height - 1 - static_cast<int>(p.y));
            input.Button(true);
            release = f.frame + 2;
            settle = after;
        };
        engine::testing::Host& host = *f.host;
        auto* overlay = host.Find("Popup_Tutorial") ? host.Find("Popup_Tutorial")->GetComponent<game::Popup_Tutorial>()
                                                    : nullptr;
        // Between tutorials there's no step to follow. An open popup's OK button goes first, then
        // the figure at the start of the rail; with neither there, the game gets 30 more frames.
        if (!overlay || !overlay->nowInfo) {
            engine::GameObject* popup = host.Find("Popup_New_Layer_renew");
            engine::GameObject* ok = popup ? popup->Find("Window/Btn_OK") : nullptr;
            if (ok && ok->activeInHierarchy()) return click(world_test::CentreOf(world_test::ScreenRectOf(ok))), true;
            if (auto* rails = game::RailManager::Current())
                if (auto* start = rails->GetLayerStart(); start && start->figure_Unit)
                    return click(world_test::CentreOf(world_test::ScreenRectOf(start->figure_Unit->gameObject())), 30), true;
            settle = 30;
            return true;
        }
        const game::TutorialInfo& info = *overlay->nowInfo;
        // One number for tutorial and step: tutorial 2 at step 3 gives 203. It stays unique while
        // steps are below 100.
        const int key = info.tutoIdx * 100 + overlay->step;
        sameKey = key == lastKey ? sameKey + 1 : 0;
        lastKey = key;
        // Counts decisions, not frames: the first sight of a step sets 0, so the 62nd in a row
        // gives up and names the step, long before the frame limit.
        if (sameKey > 60) {
            faults.push_back("tutorial " + std::to_string(info.tutoIdx) + " waits at step " +
                             std::to_string(overlay->step));
            return false;
        }
        const auto type = info.GetTutorialType_E();
        const bool focus = type == game::E_TUTORIAL_TYPE::FOCUS_TOUCH || type == game::E_TUTORIAL_TYPE::FOCUS ||
                           type == game::E_TUTORIAL_TYPE::FOCUS_TEXT;
        // Focus steps with target_Type -1 have nothing to point at and go on to the text and popup
        // clicks below.
        if (focus && info.target_Type != -1) {
            if (!overlay->mask->activeInHierarchy()) {
                settle = 5;  // the camera brings the target in first
                return true;
            }
            engine::GameObject* target = overlay->focusTarget.get();
            if (!target) return faults.push_back("a window with no target"), false;
            const Rect at = world_test::ScreenRectOf(target);
            const Vec2 c = world_test::CentreOf(at);
            // The centre must lie inside the window, and the edges may stick out by one pixel for
            // rounding. A miss is recorded without stopping, so one run reports each misplaced
            // target it meets.
            if (c.x < window.x || c.y < window.y || c.x >= window.width || c.y >= window.height ||
                at.x < -1 || at.y < -1 || at.x + at.width > window.width + 1 || at.y + at.height > window.height + 1)
                faults.push_back("tutorial " + std::to_string(info.tutoIdx) + " step " + std::to_string(overlay->step) +
                                 ": " + target->name() + " is drawn off the window");
            // Only FOCUS_TOUCH wants its target clicked. The other focus types have had their
            // place checked and are moved on by a click on the text or popup.
            if (type == game::E_TUTORIAL_TYPE::FOCUS_TOUCH) {
                ++windows;
                return click(c), true;
            }
        }
        if (overlay->nodeText->activeInHierarchy()) return click(world_test::CentreOf(world_test::ScreenRectOf(overlay->nodeText.get()))), true;
        if (overlay->objInfoPopup->activeInHierarchy())
            return click(world_test::CentreOf(world_test::ScreenRectOf(overlay->btnPopup->gameObject()))), true;
        // Nothing to click yet, as between two steps, so the game runs five frames and the screen
        // is looked at again.
        settle = 5;
        return true;
    };
    ASSERT_EQ(engine::frontend::RunWindow(w), 0);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(done) << "the register's gold was never collected";
    EXPECT_GE(windows, 4) << "touch steps clicked";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowTutorial,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{1080, 1920}, WindowSize{1280, 720}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the sizes are joined by a letter, as in 540x960.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace

#endif

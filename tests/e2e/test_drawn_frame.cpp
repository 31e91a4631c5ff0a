// The window's kept frame: only what changed is drawn again, and after every frame of a played
// game (items riding, a pop-up opening and closing, the field scrolled, the gold counting, the
// window's pixels lost) it is the same, pixel for pixel, as the whole frame drawn afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "world/WorldTestSupport.h"

#if MF_HAVE_SDL
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/frontend/sdl/FontSet.h"
#include "engine/frontend/sdl/Painter.h"
#include "engine/widgets/RenderList.h"

namespace {

using engine::frontend::FontSet;
using engine::frontend::Painter;

// A software renderer on a surface in the window's pixel format, and a painter drawing on it.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;

    // direct: the painter is told the surface, so it blends pictures into it itself.
    Target(int w, int h, FontSet& fonts, Painter::Keep keep = Painter::Keep::Best, bool direct = true) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) painter = std::make_unique<Painter>(renderer, fonts, keep, direct ? surface : nullptr);
    }
    ~Target() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xffffff;
    }
};

// The pixels two targets differ in: how many and the box around them, empty when none.
std::string Difference(const Target& a, const Target& b) {
    int count = 0, x0 = a.surface->w, y0 = a.surface->h, x1 = -1, y1 = -1;
    const size_t row = static_cast<size_t>(a.surface->w) * 4;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* pa =
            static_cast<const uint8_t*>(a.surface->pixels) + static_cast<size_t>(y) * a.surface->pitch;
        const auto* pb =
            static_cast<const uint8_t*>(b.surface->pixels) + static_cast<size_t>(y) * b.surface->pitch;
        if (std::memcmp(pa, pb, row) == 0) continue;
        for (int x = 0; x < a.surface->w; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                ++count;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    }
    if (count == 0) return {};
    std::ostringstream s;
    s << count << " pixels differ in x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1;
    return s.str();
}

// A window size, and where the painter keeps its frame: in the renderer's own surface, as the
// software renderer does, or in a texture, as for a GPU.
struct Case {
    int w, h;
    Painter::Keep keep;
};

world_test::GameOptions OptionsFor(const Case& size) {
    world_test::GameOptions o;
    o.screenWidth = size.w;
    o.screenHeight = size.h;
    return o;
}

class DrawnFrame : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string error;
        if (SDL_Init(0) != 0 || TTF_Init() != 0) GTEST_SKIP() << "no SDL";
        if (!fonts_.Open(error)) GTEST_SKIP() << error;
        // Layout measures text with the font that draws it, as in the window.
        engine::Text::SetMetrics(
            {[this](std::string_view s, float size, bool bold) { return fonts_.Width(s, size, bold); },
             [this](float size) { return fonts_.LineHeight(size); }});
    }
    void TearDown() override {
        engine::Text::SetMetrics({});
        fonts_.Close();
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }

    world_test::Assets assets;
    FontSet fonts_;
};

TEST_P(DrawnFrame, TheKeptFrameMatchesAWholeRedrawAfterEveryFrameOfPlay) {
    const Case size = GetParam();
    world_test::Game g(OptionsFor(size));
    Target kept(size.w, size.h, fonts_, size.keep), whole(size.w, size.h, fonts_, size.keep);
    ASSERT_TRUE(kept.painter && whole.painter) << SDL_GetError();

    int frames = 0, partial = 0, failures = 0;
    std::string step = "loading", reported;
    g.host().SetAfterFrame([&] {
        const engine::RenderList list = engine::BuildRenderList();
        kept.painter->Draw(list, size.w, size.h);
        whole.painter->Draw(list, size.w, size.h, Painter::Redraw::All);
        SDL_RenderFlush(kept.renderer);
        SDL_RenderFlush(whole.renderer);
        ++frames;
        if (kept.painter->redrawnShare() < 1) ++partial;
        const std::string d = Difference(kept, whole);
        if (d.empty()) return;
        ++failures;
        // One report a step is enough to find it; the rest would repeat it.
        if (step != reported) ADD_FAILURE() << step << ", frame " << frames << ": " << d;
        reported = step;
    });

    g.WaitLoading();
    step = "items riding";
    g.LaunchNow();
    g.Advance(2);
    step = "a pop-up opening and closing";
    g.host().Back();
    g.Advance(1);
    ASSERT_TRUE(game::GamePopup::Instance()->IsPopup());
    g.host().Back();
    g.Advance(1);
    EXPECT_FALSE(game::GamePopup::Instance()->IsPopup());
    step = "the field scrolled down and back";
    const engine::Vec2 mid{size.w / 2.f, size.h / 2.f};
    g.host().Drag(mid, mid + engine::Vec2{0, size.h / 4.f}, 0.3);
    g.Advance(0.5);
    g.host().Drag(mid, mid - engine::Vec2{0, size.h / 4.f}, 0.3);
    g.Advance(0.5);
    step = "the gold counting";
    for (int i = 0; i < 3; ++i) {
        g.record().AddGold(engine::BigInteger(1234 * (i + 1)));
        g.Advance(0.3);
    }
    step = "the frame lost and forgotten";
    SDL_SetClipRect(kept.surface, nullptr);  // the renderer's last clip is left on it
    SDL_FillRect(kept.surface, nullptr, SDL_MapRGB(kept.surface->format, 255, 0, 255));
    kept.painter->Forget();
    g.Frames(2);
    g.host().SetAfterFrame(nullptr);

    EXPECT_EQ(failures, 0);
    // Most frames change a little: the check is of partial redraws, not of whole ones.
    EXPECT_GT(partial, frames / 2) << partial << " of " << frames << " frames drawn in part";
}

// The largest difference in a colour channel between two targets.
int LargestChannelDifference(const Target& a, const Target& b) {
    int most = 0;
    for (int y = 0; y < a.surface->h; ++y)
        for (int x = 0; x < a.surface->w; ++x) {
            const uint32_t pa = a.At(x, y), pb = b.At(x, y);
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((pa >> shift) & 0xff) -
                                               static_cast<int>((pb >> shift) & 0xff)));
        }
    return most;
}

// The painter's own blend of pictures into the frame puts them where the renderer's does, in
// the same colours: its sums are those of SDL's blend on a window's surface, which on other
// surfaces rounds a few levels apart (more where blends lie one on another).
class DirectBlend : public DrawnFrame {};

TEST_P(DirectBlend, PicturesBlendedDirectlyMatchTheRenderersBlend) {
    const Case size = GetParam();
    world_test::Game g(OptionsFor(size));
    Target direct(size.w, size.h, fonts_), sdl(size.w, size.h, fonts_, Painter::Keep::Best, false);
    ASSERT_TRUE(direct.painter && sdl.painter) << SDL_GetError();
    int failures = 0;
    g.host().SetAfterFrame([&] {
        const engine::RenderList list = engine::BuildRenderList();
        direct.painter->Draw(list, size.w, size.h, Painter::Redraw::All);
        sdl.painter->Draw(list, size.w, size.h, Painter::Redraw::All);
        SDL_RenderFlush(direct.renderer);
        SDL_RenderFlush(sdl.renderer);
        const int most = LargestChannelDifference(direct, sdl);
        if (most > 8 && failures++ == 0)
            ADD_FAILURE() << most << " levels apart: " << Difference(direct, sdl);
    });
    g.WaitLoading();
    g.LaunchNow();
    g.Advance(1);
    g.host().Back();  // a pop-up over a dimmed field
    g.Advance(0.5);
    g.host().SetAfterFrame(nullptr);
    EXPECT_EQ(failures, 0);
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
           (info.param.keep == Painter::Keep::Texture ? "InATexture" : "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrawnFrame,
                         ::testing::Values(Case{540, 960, Painter::Keep::Best},
                                           Case{900, 1200, Painter::Keep::Best},
                                           Case{540, 960, Painter::Keep::Texture}),
                         NameOf);

// Only a frame kept in place is blended into directly.
INSTANTIATE_TEST_SUITE_P(Sizes, DirectBlend,
                         ::testing::Values(Case{540, 960, Painter::Keep::Best},
                                           Case{900, 1200, Painter::Keep::Best}),
                         NameOf);

}  // namespace
#endif

// Parts of the window front-end that need no display: fill shapes, the font, the mixer.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/frontend/sdl/FontSet.h"
#include "engine/frontend/sdl/Painter.h"
#include "engine/frontend/sdl/SdlAudio.h"

using namespace engine;
using engine::frontend::Painter;

namespace {

// Sums the cross product of each neighbouring pair of ring points, taken relative to the centre,
// which is twice the area of that triangle. With centre (0,0) and ring (0,1), (1,1) the sum is -1
// and the area 0.5. The ring is not closed here, so a full turn has to repeat its starting point
// to count whole. The sign is dropped only at the end, so either winding works, but triangles of
// mixed winding would cancel.
float Area(Vec2 centre, const std::vector<Vec2>& ring) {
    float a = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        Vec2 p = ring[i] - centre, q = ring[i + 1] - centre;
        a += p.x * q.y - p.y * q.x;
    }
    return std::fabs(a) / 2;
}

// Tests the same triangles as Area, one for each neighbouring pair of ring points. An empty ring,
// or one with a single point, contains nothing.
bool InFan(Vec2 centre, const std::vector<Vec2>& ring, Vec2 pt) {
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[i + 1];
        // Inside triangle (centre, a, b), either winding.
        auto side = [](Vec2 p, Vec2 q, Vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        float d1 = side(centre, a, pt), d2 = side(a, b, pt), d3 = side(b, centre, pt);
        // A point on an edge gives a zero, which is neither negative nor positive, so edges count
        // as inside. Sample points should therefore lie clear of the fill's boundary.
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Shapes live in a unit square with y pointing up: 12 to 3 o'clock covers (0.8, 0.8). What an
// origin number means depends on the method. Origin 1 is the right side for Radial360, while the
// anticlockwise Radial180 case fills the lower half first, which puts its pivot on the left edge.
TEST(RadialFill, ShapesStartAtTheOriginAndTurnTheRightWay) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        // A full fill leaves no uncovered point in the square, so those cases use (2, 2) as their
        // outside point.
        Vec2 inside, outside;
    } cases[] = {
        // Half a turn covers half the square, whatever the method.
        {FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},    // from 6 o'clock via 9
        {FillMethod::Radial360, 0, false, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},   // via 3
        {FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},  // from 12 to 3
        {FillMethod::Radial360, 1, true, 0.25f, 0.25f, {0.8f, 0.2f}, {0.8f, 0.8f}},  // from 3 to 6
        {FillMethod::Radial360, 3, true, 0.25f, 0.25f, {0.2f, 0.8f}, {0.2f, 0.2f}},  // from 9 to 12
        {FillMethod::Radial360, 0, true, 1.f, 1.f, {0.9f, 0.1f}, {2, 2}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},  // bottom edge: from the
                                                                                   // left
        {FillMethod::Radial180, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},  // top edge: from the right
        {FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {FillMethod::Radial180, 0, true, 1.f, 1.f, {0.9f, 0.9f}, {2, 2}},
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.6f}, {0.6f, 0.2f}},  // from the left edge down
        {FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.6f, 0.2f}, {0.2f, 0.6f}},
        {FillMethod::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.4f}, {0.4f, 0.8f}},
        {FillMethod::Radial90, 3, true, 1.f, 1.f, {0.1f, 0.9f}, {2, 2}},
    };
    for (auto& c : cases) {
        Vec2 centre;
        // RadialFill hands back the ring and writes the fan's pivot into centre; the helpers need
        // both.
        auto ring = Painter::RadialFill(c.method, c.origin, c.amount, c.clockwise, centre);
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << (c.clockwise ? " cw " : " ccw ") << c.amount);
        EXPECT_NEAR(Area(centre, ring), c.area, 1e-3f);
        EXPECT_TRUE(InFan(centre, ring, c.inside));
        EXPECT_FALSE(InFan(centre, ring, c.outside));
        // The bounds have no tolerance, so a ring point even slightly beyond the square fails.
        for (Vec2 p : ring) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 1);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 1);
        }
    }
    Vec2 centre;
    // Nothing filled means no ring at all, not a degenerate one.
    EXPECT_TRUE(Painter::RadialFill(FillMethod::Radial360, 0, 0, true, centre).empty());
}

// Twenty steps of 0.05 must each add area, so a stretch where the shape stands still or folds back
// fails, and the last step must reach the whole square.
TEST(RadialFill, AreaGrowsWithTheAmount) {
    for (FillMethod m : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        float last = 0;
        for (int i = 1; i <= 20; ++i) {
            Vec2 centre;
            float a = Area(centre, Painter::RadialFill(m, 1, i / 20.f, true, centre));
            EXPECT_GT(a, last) << static_cast<int>(m) << " at " << i;
            last = a;
        }
        EXPECT_NEAR(last, 1, 1e-3f);
    }
}

TEST(SpriteTint, SameNameSameColourOtherNamesDiffer) {
    Color a = Painter::TintOf("Icon_Gold"), b = Painter::TintOf("Icon_Gold"), c = Painter::TintOf("Icon_Gem");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.a, 1);
    // Light enough that the dark name on it reads.
    EXPECT_GT(std::max({a.r, a.g, a.b}), 0.7f);
}

// The fonts member outlives TearDown, so it is closed there by hand: SDL_ttf fonts must be
// released before TTF_Quit.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override {
        fonts.Close();
        TTF_Quit();
    }
    frontend::FontSet fonts;
};

TEST_F(FontTest, CoversKoreanAndJapaneseAndMeasuresLinearly) {
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    TTF_Font* f = fonts.Get(24, false);
    ASSERT_TRUE(f);
    for (uint32_t cp : {U'안', U'녕', U'하', U'세', U'요', U'あ', U'カ', U'漢', U'A'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << std::hex << cp;
    EXPECT_TRUE(fonts.Get(24, true));
    EXPECT_TRUE(fonts.Get(24, false, 2));
    float w20 = fonts.Width("안녕하세요", 20, false), w40 = fonts.Width("안녕하세요", 40, false);
    EXPECT_NEAR(w40, 2 * w20, 0.01f);
    // Five syllables at size 20 make 5 * 20 = 100, with 10 either way for the font's own spacing.
    EXPECT_NEAR(w20, 100, 10) << "a Hangul syllable is about one em wide";
    EXPECT_GT(fonts.Width("WWW", 20, true), fonts.Width("WWW", 20, false) * 0.99f);
    EXPECT_GT(fonts.LineHeight(20), 20);
    EXPECT_EQ(fonts.Width("", 20, false), 0);
}

TEST_F(FontTest, ANamedFontThatIsMissingIsAClearError) {
    windowtest::TempDir dir;
    const char* old = std::getenv("MF_FONT");
    // Copied before setenv, which may invalidate the pointer getenv returned. After that, old is
    // only tested for null.
    std::string saved = old ? old : "";
    setenv("MF_FONT", (dir / "gone.ttc").c_str(), 1);
    std::string error;
    EXPECT_FALSE(fonts.Open(error));
    // The environment is shared by the whole process, so it is put back before the remaining
    // checks to keep later tests on their usual font.
    if (old)
        setenv("MF_FONT", saved.c_str(), 1);
    else
        unsetenv("MF_FONT");
    EXPECT_NE(error.find("gone.ttc"), std::string::npos) << error;
    EXPECT_FALSE(fonts.isOpen());
}

// A second of a quiet tone, 16-bit mono.
void WriteWav(const std::string& path, int rate = 22050, float seconds = 1) {
    // The defaults give 22050 samples, or 44100 bytes of data. The stream closes on return, so the
    // file is complete before a caller plays it.
    int n = static_cast<int>(rate * seconds);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // Counts everything after this field: 36 bytes of remaining header plus the samples, 44136 by
    // default.
    u32(36 + n * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM, followed by one channel. With two bytes a sample, the byte rate below
    // is twice the sample rate and the block size is 2.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(n * 2);
    for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.05))));
}

// Members are destroyed in reverse order, so audio goes before the directory that holds its file.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so this must come before Open. The dummy
        // driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = frontend::SdlAudio::Open();
        ASSERT_TRUE(audio) << "the dummy audio driver did not open";
        WriteWav(dir / "Coin.wav");
        coin.name = "Coin";
        coin.file = dir / "Coin.wav";
    }
    windowtest::TempDir dir;
    std::unique_ptr<frontend::SdlAudio> audio;
    AudioClip coin;
};

TEST_F(AudioTest, AClipWithAFileSoundsAndStops) {
    audio->Play(1, coin, 1, 1, false, 0);
    EXPECT_TRUE(audio->IsSounding(1));
    audio->Pause(1, true);
    EXPECT_TRUE(audio->IsSounding(1)) << "a paused voice holds its channel";
    audio->Pause(1, false);
    audio->SetVolume(1, 0.2f);
    // Half of the one-second clip is left, so the voice still sounds at the next check.
    audio->Seek(1, 0.5f);
    EXPECT_TRUE(audio->IsSounding(1));
    audio->Stop(1);
    EXPECT_FALSE(audio->IsSounding(1));
    // Looped and started past its end, a clip comes round; once, it has nothing left to play.
    audio->Play(2, coin, 1, 1, true, 2.5f);
    EXPECT_TRUE(audio->IsSounding(2));
    audio->Play(3, coin, 1, 1, false, 2.5f);
    EXPECT_FALSE(audio->IsSounding(3));
    // One-shots on many voices at once, then everything stops.
    for (int v = -1; v >= -10; --v) audio->Play(v, coin, 0.5f, 1, false, 0);
    EXPECT_TRUE(audio->IsSounding(-10));
    audio->StopAll();
    EXPECT_FALSE(audio->IsSounding(2));
    EXPECT_FALSE(audio->IsSounding(-10));
    // Thirteen plays of one path, and a StopAll, still leave a single loaded file.
    EXPECT_EQ(audio->loadedFiles(), 1) << "the file is read once";
}

// Covers both a clip with no file name and one whose file does not exist. Pausing, changing volume
// and stopping must also be harmless on voices that never started.
TEST_F(AudioTest, AClipWithoutASoundFileIsSilentWithoutError) {
    LogCapture log;
    AudioClip none;
    none.name = "Bgm_Main";
    audio->Play(1, none, 1, 1, true, 0);
    AudioClip gone = coin;
    gone.file = dir / "Gone.wav";
    audio->Play(2, gone, 1, 1, false, 0);
    audio->Pause(1, true);
    audio->SetVolume(2, 0.5f);
    audio->Stop(1);
    EXPECT_FALSE(audio->IsSounding(1));
    EXPECT_FALSE(audio->IsSounding(2));
    EXPECT_TRUE(log.Lines().empty());
}

// A voice is paused if either its own pause or the master one is set, and lifting the master must
// not clear the voice's own. Voices 1 and 2 loop, so neither can run out during the checks.
TEST_F(AudioTest, MasterPauseKeepsAVoicePausedOnItsOwn) {
    audio->Play(1, coin, 1, 1, true, 0);
    audio->Play(2, coin, 1, 1, true, 0);
    audio->Pause(2, true);
    audio->SetMasterPause(true);
    EXPECT_TRUE(audio->IsPaused(1));
    audio->SetMasterPause(false);
    EXPECT_FALSE(audio->IsPaused(1));
    EXPECT_TRUE(audio->IsPaused(2)) << "paused on its own before the master pause";
    audio->SetMasterPause(true);
    audio->Play(3, coin, 1, 1, false, 0);
    EXPECT_TRUE(audio->IsPaused(3)) << "a voice started during the master pause waits";
    audio->SetMasterPause(false);
    EXPECT_FALSE(audio->IsPaused(3));
}

}  // namespace

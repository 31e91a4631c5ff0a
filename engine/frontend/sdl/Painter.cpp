/*
 * Draws a RenderList through SDL and repaints just the parts that differ from the last frame. Draw
 * turns items into byte keys, matches them against those kept from the last call and gathers the
 * boxes of new and vanished items into regions; each region is cleared, clipped and painted again
 * in list order. The last frame's pixels survive in the texture kept_ or in the software
 * renderer's own memory. Item coordinates count y upwards and SDL's downwards, so drawing converts
 * with height_. Pictures, glyphs and scaled parts sit in caches stamped with frame_, which Evict
 * thins.
 */
#include "engine/frontend/sdl/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/frontend/sdl/FontSet.h"
#include "engine/net/ImageDecode.h"
#include "engine/storage/Files.h"

namespace engine::frontend {
namespace {

// In pixels: a frame axis that strays less than this from the horizontal or vertical counts as
// straight and is drawn with blits.
constexpr float kAxisEpsilon = 1e-3f;
constexpr int kGlyphsKeptFrames = 300;
// Scaled parts kept, in pixels; past it the ones unused for kScaledKeptFrames go.
constexpr long long kScaledPixelBudget = 32ll << 20;
constexpr int kScaledKeptFrames = 120;
// Changes over more of the window than this, or in more places, redraw it all.
constexpr float kWholeShare = 0.6f;
constexpr size_t kMaxRegions = 12;
// Two triangles over four corners given in order round the quad; they share the diagonal from
// corner 0 to corner 2.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
// Turned pictures smaller than this are drawn as triangles.
constexpr long long kTurnedMinPixels = 64 * 64;

// Clamps first, so a colour above 1 stays at 255 instead of wrapping; 0.5 gives 127.5, rounded to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color FromHsv(float h, float s, float v) {
    // c is the strongest channel's share, x the middle one's, and m lifts all three to the wanted
    // brightness. Hue 90 with s and v at 1 gives x = 1 - |1.5 - 1| = 0.5, so red 0.5, green 1,
    // blue 0.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

Vec2 Normalized(Vec2 v, Vec2 fallback) {
    float l = v.Length();
    // A frame without width or height has no direction; the fallback avoids a division by zero.
    return l > 1e-6f ? v / l : fallback;
}

// Where a ray from c at `degrees` leaves the unit square.
Vec2 ToSquareEdge(Vec2 c, float degrees) {
    float a = degrees * kPi / 180.f;
    Vec2 d{std::cos(a), std::sin(a)};
    // The smallest distance to an edge the ray is heading for wins. From (0.5, 0.5) at 0 degrees
    // only the right edge counts: t = 0.5, which lands on (1, 0.5). A centre on the edge, pointing
    // outwards, gives 0 and stays put.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0;
    return {std::clamp(c.x + d.x * t, 0.f, 1.f), std::clamp(c.y + d.y * t, 0.f, 1.f)};
}

// The pixels of a texture w x h under a part given in texture fractions (flips applied by tu,
// tv); false when it is the whole texture.
template <typename Tex, typename Tu, typename Tv>
bool TexturePart(const Tex& tex, const Painter::Uv& uv, Tu tu, Tv tv, SDL_Rect& out) {
    // out is left unset in this case, so callers pass a null source rectangle when the result is
    // true.
    if (uv.u0 <= 0 && uv.v0 <= 0 && uv.u1 >= 1 && uv.v1 >= 1) return true;
    // A flip, and the turn from v up to rows down, swaps the ends, hence the min and max. In a
    // texture 64 wide, u from 0.25 to 0.5 gives x 16 and width 16; a thinner part still gets one
    // pixel.
    float sx0 = std::min(tu(uv.u0), tu(uv.u1)), sx1 = std::max(tu(uv.u0), tu(uv.u1));
    float sy0 = std::min(tv(uv.v0), tv(uv.v1)), sy1 = std::max(tv(uv.v0), tv(uv.v1));
    out = {static_cast<int>(std::lround(sx0 * tex.w)), static_cast<int>(std::lround(sy0 * tex.h)),
           std::max(1, static_cast<int>(std::lround((sx1 - sx0) * tex.w))),
           std::max(1, static_cast<int>(std::lround((sy1 - sy0) * tex.h)))};
    return false;
}

template <typename T>
void Put(std::string& k, const T& v) {
    // Copies the raw bytes, so it suits types without padding: padding bytes could differ between
    // equal values and make their keys differ. Colours, vectors and effects therefore have
    // overloads that go field by field.
    k.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void Put(std::string& k, const std::string& s) {
    // The length goes first, so that "ab" followed by "c" cannot give the same bytes as "a"
    // followed by "bc".
    Put(k, s.size());
    k += s;
}
void Put(std::string& k, Vec2 v) { Put(k, v.x), Put(k, v.y); }
void Put(std::string& k, Color c) { Put(k, c.r), Put(k, c.g), Put(k, c.b), Put(k, c.a); }
void Put(std::string& k, const RenderEffect& e) {
    Put(k, e.enabled);
    // A disabled effect shows nothing, so a change to its colour or distance must not cause a
    // redraw.
    if (e.enabled) Put(k, e.color), Put(k, e.distance);
}

// Everything about an item that shows: two items with the same key draw the same pixels.
std::string KeyOf(const RenderItem& it) {
    // Draw takes equal keys to mean that the old pixels still hold. A RenderItem field that
    // affects drawing has to be added here, otherwise a change to it alone leaves the old picture
    // on screen.
    std::string k;
    k.reserve(160);
    Put(k, it.kind);
    for (Vec2 c : it.corners) Put(k, c);
    Put(k, it.color);
    Put(k, it.sprite), Put(k, it.file), Put(k, it.nativeSize);
    Put(k, it.imageType), Put(k, it.fillMethod), Put(k, it.fillOrigin), Put(k, it.fillAmount);
    Put(k, it.fillClockwise), Put(k, it.flipX), Put(k, it.flipY);
    for (float b : it.border) Put(k, b);
    Put(k, it.borderScale);
    Put(k, it.runs.size());
    for (const RenderTextRun& r : it.runs)
        Put(k, r.text), Put(k, r.color), Put(k, r.bold), Put(k, r.italic), Put(k, r.size);
    Put(k, it.fontSize), Put(k, it.alignment), Put(k, it.lineSpacing), Put(k, it.wrap);
    Put(k, it.outline), Put(k, it.shadow);
    Put(k, it.label), Put(k, it.clipped);
    if (it.clipped) Put(k, it.clip.x), Put(k, it.clip.y), Put(k, it.clip.width), Put(k, it.clip.height);
    return k;
}

bool Clears(const RenderCamera& cam) {
    return cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
}

std::string KeyOf(const std::vector<RenderCamera>& cameras) {
    std::string k;
    for (const RenderCamera& c : cameras) {
        // A camera that does not clear leaves just this flag in the key, so moving it or changing
        // its colour redraws nothing by itself.
        Put(k, Clears(c));
        if (Clears(c))
            Put(k, c.backgroundColor), Put(k, c.pixelRect.x), Put(k, c.pixelRect.y),
                Put(k, c.pixelRect.width), Put(k, c.pixelRect.height);
    }
    return k;
}

// Turns the picture upside down and/or mirrors it, in place.
void Mirror(SDL_Surface* s, bool flipX, bool flipY) {
    auto* px = static_cast<uint32_t*>(s->pixels);
    // Rows may be padded, so a row is stepped by the pitch in 4-byte pixels, not by the width.
    const int stride = s->pitch / 4;
    if (flipX)
        for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
    // Swapping goes to half the height; with an odd number of rows the middle one stays where it
    // is.
    if (flipY)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

// The colour and alpha modulation a copy would apply, with the software renderer's own sums.
void Tint(SDL_Surface* s, Painter::Uint8Color c) {
    // Full white and full alpha would change nothing, so the walk over the pixels is skipped.
    // Otherwise each channel is multiplied and cut down: 200 tinted by 128 gives 25600 / 255 =
    // 100.
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) return;
    auto* px = static_cast<uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    for (int y = 0; y < s->h; ++y)
        for (uint32_t* p = px + y * stride; p < px + y * stride + s->w; ++p) {
            const uint32_t v = *p;
            const uint32_t a = (v >> 24) * c.a / 255, r = ((v >> 16) & 0xff) * c.r / 255,
                           g = ((v >> 8) & 0xff) * c.g / 255, b = (v & 0xff) * c.b / 255;
            *p = a << 24 | r << 16 | g << 8 | b;
        }
}

bool Opaque(const SDL_Surface* s) {
    // Expects 32-bit pixels with alpha in the top byte. One pixel below 255 is enough to make the
    // whole surface count as translucent.
    const auto* px = static_cast<const uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    for (int y = 0; y < s->h; ++y)
        for (const uint32_t* p = px + y * stride; p < px + y * stride + s->w; ++p)
            if ((*p >> 24) != 0xff) return false;
    return true;
}

}  // namespace

Painter::Box Painter::Box::Intersect(const Box& o) const {
    // Boxes that lie apart give an inverted result, such as x from 20 to 10 for 0..10 and 20..30.
    // Callers ask empty() of it before using it as an area.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Painter::Box Painter::Box::Union(const Box& o) const {
    // An empty box must not take part in the min and max, or its coordinates would stretch the
    // result; Measure starts from such a box.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Painter::Painter(SDL_Renderer* renderer, FontSet& fonts, Keep keep, SDL_Surface* frame)
    : renderer_(renderer), fonts_(fonts), givenFrame_(frame) {
    // The software renderer draws into memory of its own that nothing else writes: the frame
    // stays there between presents. A GPU's back buffer does not, so the frame is kept in a
    // texture and copied over.
    SDL_RendererInfo info;
    inPlace_ = keep == Keep::Best && SDL_GetRendererInfo(renderer_, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The next EnsureKept sees a size that does not match and discards the remembered keys with the
// frame.
void Painter::Forget() {
    keptW_ = keptH_ = 0;  // made anew, and drawn whole
}

Painter::~Painter() {
    // The renderer must still be alive here, because destroying an SDL renderer frees its textures
    // as well.
    for (auto* cache : {&cache_, &scaled_})
        for (auto& [key, c] : *cache) {
            if (c.texture) SDL_DestroyTexture(c.texture);
            if (c.pixels) SDL_FreeSurface(c.pixels);
        }
    if (kept_) SDL_DestroyTexture(kept_);
}

Color Painter::TintOf(const std::string& name) {
    // The colour depends on nothing but the bytes of the name, so a sprite without a picture keeps
    // its colour from frame to frame and run to run.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Mixed, so that names alike ("Btn_Start", "Btn_Stop") still get hues apart.
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    float hue = static_cast<float>(h % 360);
    // Different bits of the hash pick saturation (0.35 to 0.64) and brightness (0.75 to 0.94), a
    // range light enough for the dark label drawn on top.
    float sat = 0.35f + static_cast<float>((h >> 9) % 30) / 100.f;
    float val = 0.75f + static_cast<float>((h >> 17) % 20) / 100.f;
    return FromHsv(hue, sat, val);
}

// Works in the unit square with u to the right and v up; angles are in degrees, counterclockwise
// from the right. Sets centre and returns the points where the filled part meets the square's
// edge, in sweep order, ready for DrawFan.
std::vector<Vec2> Painter::RadialFill(FillMethod method, int origin, float amount, bool clockwise,
                                      Vec2& centre) {
    amount = Clamp01(amount);
    // Keeps the origin within the four table entries below, whatever number comes in.
    origin &= 3;
    float start = 0, sweep = 0;
    if (method == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        centre = {0.5f, 0.5f};
        start = kStart[origin];
        sweep = 360 * amount;
    } else if (method == FillMethod::Radial180) {
        static constexpr Vec2 kCentre[4] = {
            {0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        static constexpr float kInward[4] = {90, 0, -90, 180};
        centre = kCentre[origin];
        // The sweep begins along the edge that holds the centre. From the bottom, inward is 90;
        // clockwise starts at 180, pointing left, and turns over the top to 0.
        start = kInward[origin] + (clockwise ? 90 : -90);
        sweep = 180 * amount;
    } else {
        // Corners: bottom-left, top-left, top-right, bottom-right.
        static constexpr Vec2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kInward[4] = {45, -45, -135, 135};
        centre = kCentre[origin];
        // Starts at one side of the corner: from the bottom left, clockwise begins at 90, straight
        // up, and turns down to 0.
        start = kInward[origin] + (clockwise ? 45 : -45);
        sweep = 90 * amount;
    }
    std::vector<Vec2> ring;
    // An empty ring makes DrawFan draw nothing.
    if (sweep <= 0) return ring;
    float dir = clockwise ? -1.f : 1.f;
    // The outline is straight between the square's corners, so the corners inside the sweep
    // are all the points needed.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 d = k - centre;
        // In a corner fill the centre is itself one of the corners and has no angle.
        if (d.Length() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180.f / kPi;
        // The angle from the start in the direction of the sweep; adding 720 keeps it positive
        // before fmod. Half a clockwise Radial360 from the bottom has start -90 and sweep 180:
        // corner (0, 0) at -135 gives 45 and (0, 1) at 135 gives 135, both inside, while the right
        // corners give 315 and 225. The ring is (0.5, 0), (0, 0), (0, 1), (0.5, 1), the left half.
        float rel = std::fmod((a - start) * dir + 720.f, 360.f);
        // Corners at the very ends of the sweep are left out, because the two end points added
        // below already stand there.
        if (rel > 1e-3f && rel < sweep - 1e-3f) corners.push_back({rel, k});
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    ring.push_back(ToSquareEdge(centre, start));
    for (auto& [rel, k] : corners) ring.push_back(k);
    ring.push_back(ToSquareEdge(centre, start + dir * sweep));
    return ring;
}

void Painter::Draw(const RenderList& list, int width, int height, Redraw redraw) {
    width_ = width;
    height_ = height;
    // The time base of the caches: lastUsed, turnSeen_ and Evict compare against this count, not
    // against seconds.
    ++frame_;
    const Box screen{0, 0, width, height};
    region_ = screen;
    // EnsureKept stands first so that it runs even when everything is to be redrawn; it prepares
    // the surface this frame is drawn on.
    bool all = !EnsureKept() || redraw == Redraw::All;
    std::string cameras = KeyOf(list.cameras);
    if (cameras != keptCameras_) all = true;
    // What lies under an opaque box over the whole screen is never seen: start from the last one.
    size_t from = list.items.size();
    while (from > 0 && !CoversTheScreen(list.items[from - 1])) --from;
    // The loop stops one past the covering item. With five items and item 2 covering the screen,
    // from ends at 3 and becomes 2, so three items are drawn. Without such an item it stays 0.
    from = from > 0 ? from - 1 : 0;
    const size_t n = list.items.size() - from;

    // Items kept from the last frame, in the same order, need no drawing where nothing around
    // them changed; the others, and the kept ones that are gone, mark where to draw again.
    std::vector<std::string> keys(n);
    std::vector<Box> boxes(n);
    std::vector<char> found(n, 0), kept(keptKeys_.size(), 0);
    // Maps a key to its ascending positions in the last frame, as equal items may occur several
    // times. The views point into keptKeys_, which therefore must not change until matching is
    // over.
    std::unordered_map<std::string_view, std::vector<int>> before;
    for (size_t i = 0; i < keptKeys_.size(); ++i) before[keptKeys_[i]].push_back(static_cast<int>(i));
    // Matches must move forward through the old list, as paint order decides what lies on top. Old
    // A B C against new A C B matches A at 0 and C at 2; B at 1 comes too late, so it is drawn
    // again and its old place is marked too.
    int last = -1;
    for (size_t j = 0; j < n; ++j) {
        keys[j] = KeyOf(list.items[from + j]);
        auto at = before.find(keys[j]);
        if (at == before.end()) continue;
        auto next = std::upper_bound(at->second.begin(), at->second.end(), last);
        if (next == at->second.end()) continue;
        last = *next;
        kept[last] = found[j] = 1;
        boxes[j] = keptBoxes_[last];
    }
    std::vector<Box> regions;
    auto damage = [&](Box b) {
        b = b.Intersect(screen);
        if (b.empty()) return;
        // Overlapping regions become one, so no pixel is drawn twice.
        for (size_t i = 0; i < regions.size();) {
            if (!regions[i].Intersect(b).empty()) {
                b = b.Union(regions[i]);
                regions.erase(regions.begin() + static_cast<long>(i));
                // The grown box may now touch a region already passed, so the search starts over.
                // At the end no two regions overlap.
                i = 0;
            } else {
                ++i;
            }
        }
        regions.push_back(b);
    };
    for (size_t j = 0; j < n; ++j)
        if (!found[j]) {
            // Measured even when everything is redrawn, because the box is needed to skip the item
            // in other regions and to clear its place in a later frame.
            boxes[j] = Measure(list.items[from + j]);
            if (!all) damage(boxes[j]);
        }
    // Clears up after items that are gone. A moved item has a new key, so it marks its new place
    // above and its old one here.
    if (!all)
        for (size_t i = 0; i < kept.size(); ++i)
            if (!kept[i]) damage(keptBoxes_[i]);
    long long area = 0;
    for (const Box& r : regions) area += r.area();
    // Many small regions cost a pass over the items each, and a large total saves little. On a
    // 1000 x 1000 window more than 600000 damaged pixels turn into one full redraw.
    if (all || regions.size() > kMaxRegions ||
        static_cast<float>(area) > kWholeShare * static_cast<float>(screen.area())) {
        regions = {screen};
        area = screen.area();
    }
    redrawnShare_ = screen.area() > 0 ? static_cast<float>(area) / static_cast<float>(screen.area()) : 1.f;

    if (kept_) SDL_SetRenderTarget(renderer_, kept_);
    // Found again for each frame, since SDL replaces a window's surface when the window is
    // resized. While it is null BlendDirect declines and the renderer does the copying.
    target_ = nullptr;
    if (inPlace_ && !kept_) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        SDL_Surface* f = window ? SDL_GetWindowSurface(window) : givenFrame_;
        // Pixels as the pictures': 32 bits, red, green and blue where ARGB has them.
        if (f && f->w == width && f->h == height && f->format->BytesPerPixel == 4 &&
            f->format->Rmask == 0xff0000 && f->format->Gmask == 0xff00 && f->format->Bmask == 0xff)
            target_ = f;
    }
    // An item that reaches into two regions is drawn once in each, clipped to that region.
    // Unchanged items take part as well, because clearing the region wiped them.
    for (const Box& r : regions) {
        region_ = r;
        ClearTo(list, r);
        for (size_t j = 0; j < n; ++j) {
            if (boxes[j].Intersect(r).empty()) continue;
            const RenderItem& it = list.items[from + j];
            SetClip(it);
            DrawItem(it);
        }
    }
    region_ = screen;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Comes after the last use of the views in before, which point into the strings replaced here.
    keptKeys_ = std::move(keys);
    keptBoxes_ = std::move(boxes);
    keptCameras_ = std::move(cameras);
    Present();
    Evict();
}

// True means that the pixels and keys of the last frame still hold. False asks for a full redraw,
// also right after the texture has been created.
bool Painter::EnsureKept() {
    if ((kept_ || inPlace_) && keptW_ == width_ && keptH_ == height_) return true;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    // The keys describe pixels that are now lost; a match against them would leave holes in the
    // new frame.
    keptKeys_.clear();
    keptBoxes_.clear();
    keptW_ = keptH_ = 0;
    if (width_ <= 0 || height_ <= 0) return false;
    if (inPlace_) {
        // There is no texture to make in this mode, but the size is noted so that the next call
        // can return true.
        keptW_ = width_;
        keptH_ = height_;
        return false;
    }
    // Without render targets kept_ stays null and the kept size 0, so each frame is drawn whole,
    // straight to the renderer's current target.
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    // The window's own format, so handing the frame over is a plain copy.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    if (format != SDL_PIXELFORMAT_UNKNOWN)
        kept_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!kept_)
        kept_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!kept_) return false;
    // Present has to replace what is on the output, so the copy must not blend.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    keptW_ = width_;
    keptH_ = height_;
    return false;  // a new frame: nothing kept yet
}

void Painter::Present() {
    // With nothing to copy, the frame has been drawn in its final place already. Neither way calls
    // SDL_RenderPresent; that is left to the caller.
    if (!kept_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

void Painter::ClearTo(const RenderList& list, const Box& r) {
    SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The fills below must overwrite the old pixels; a blend would let them show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black where no camera clears; a first camera over the whole screen clears it all at once.
    size_t first = 0;
    SDL_Color base{0, 0, 0, 255};
    if (!list.cameras.empty() && Clears(list.cameras[0])) {
        const Rect& c = list.cameras[0].pixelRect;
        if (c.x <= 0 && c.y <= 0 && c.xMax() >= width_ && c.yMax() >= height_) {
            base = ToSdl(list.cameras[0].backgroundColor);
            // The first camera's colour serves as the base fill, so its area is not filled a
            // second time in the loop.
            first = 1;
        }
    }
    SDL_SetRenderDrawColor(renderer_, base.r, base.g, base.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    for (size_t i = first; i < list.cameras.size(); ++i) {
        const RenderCamera& cam = list.cameras[i];
        if (!Clears(cam)) continue;
        SDL_Color c = ToSdl(cam.backgroundColor);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        // Camera rectangles count from the bottom. In a window 600 high, one at y 0 with height
        // 200 has yMax 200 and starts at row 400.
        SDL_FRect f{cam.pixelRect.x, height_ - cam.pixelRect.yMax(), cam.pixelRect.width,
                    cam.pixelRect.height};
        SDL_RenderFillRectF(renderer_, &f);
    }
    // DrawRect relies on this mode: it draws translucent boxes without setting it and returns to
    // it after opaque ones.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::DrawItem(const RenderItem& it) {
    switch (it.kind) {
        case RenderItemKind::Sprite:
            DrawSprite(it);
            break;
        case RenderItemKind::Text:
            DrawText(it);
            break;
        case RenderItemKind::Box:
            DrawBox(it, it.color, it.label);
            break;
    }
}

Painter::Box Painter::Measure(const RenderItem& it) {
    // Runs the same drawing code with a flag that makes the last step report its pixels through
    // Touch instead of drawing them. The box thus follows the geometry that is really used.
    // Pictures and glyphs are loaded into the caches on the way, since their sizes are needed.
    measuring_ = true;
    measured_ = {};
    DrawItem(it);
    measuring_ = false;
    Box b = measured_.Intersect({0, 0, width_, height_});
    return it.clipped ? b.Intersect(ClipOf(it)) : b;
}

void Painter::Touch(const Box& b) { measured_ = measured_.Union(b); }

bool Painter::CoversTheScreen(const RenderItem& it) const {
    // Only plain boxes qualify, including sprites without a name or a file: a picture may have
    // transparent pixels, so it never hides what is below. A clip, a translucent colour or a
    // partial fill rules a box out too.
    const bool box = it.kind == RenderItemKind::Box ||
                     (it.kind == RenderItemKind::Sprite && (it.sprite.empty() || it.file.empty()));
    if (!box || it.clipped || it.color.a < 1 || it.imageType == ImageType::Filled) return false;
    float x0 = it.corners[0].x, x1 = x0, y0 = it.corners[0].y, y1 = y0;
    for (const Vec2& p : it.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Axis-aligned: the corners span no more than the rect they bound.
    const bool aligned = std::fabs(it.corners[0].x - it.corners[1].x) < kAxisEpsilon ||
                         std::fabs(it.corners[0].y - it.corners[1].y) < kAxisEpsilon;
    return aligned && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(width_) &&
           y1 >= static_cast<float>(height_);
}

// Rounds outwards, so pixels partly inside the clip are kept: x from 10.4 to 20.2 becomes 10 to
// 21. The y range is turned over: 10 to 30 in a window 100 high becomes rows 70 to 90.
Painter::Box Painter::ClipOf(const RenderItem& it) const {
    return {
        static_cast<int>(std::floor(it.clip.xMin())), static_cast<int>(std::floor(height_ - it.clip.yMax())),
        static_cast<int>(std::ceil(it.clip.xMax())), static_cast<int>(std::ceil(height_ - it.clip.yMin()))};
}

void Painter::SetClip(const RenderItem& it) {
    const Box b = it.clipped ? ClipOf(it).Intersect(region_) : region_;
    // An empty rect would switch clipping off: clip to a point off screen instead.
    SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    if (b.empty()) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    // BlendDirect writes past the renderer and its clip rectangle, so it needs the same limits in
    // a box of its own.
    clipBox_ = b;
}

void Painter::DrawSprite(const RenderItem& it) {
    if (it.sprite.empty()) {
        DrawBox(it, it.color, "");
        return;
    }
    const Cached* tex = it.file.empty() ? nullptr : Picture(it.file);
    if (!tex) {
        DrawBox(it, Mul(TintOf(it.sprite), it.color), it.sprite);
        return;
    }
    // Corner 0 is the origin, corner 3 ends the x axis and corner 1 the y axis. Lengths and
    // directions of these two vectors carry scale, turn and mirroring.
    Frame f{it.corners[0], it.corners[3] - it.corners[0], it.corners[1] - it.corners[0]};
    // Without a native size or a border there is nothing to slice by, so such a sprite falls
    // through to the plain stretched picture.
    if (it.imageType == ImageType::Sliced && it.nativeSize.x > 0 && it.nativeSize.y > 0 &&
        (it.border[0] > 0 || it.border[1] > 0 || it.border[2] > 0 || it.border[3] > 0)) {
        DrawSliced(tex, f, it);
        return;
    }
    if (it.imageType != ImageType::Filled) {
        DrawRect(tex, f, 0, 0, 1, 1, it.flipX, it.flipY, it.color);
        return;
    }
    float a = Clamp01(it.fillAmount);
    if (a <= 0) return;
    switch (it.fillMethod) {
        case FillMethod::Horizontal:
            // The filled part of the frame shows the same part of the picture, so the picture is
            // uncovered rather than squeezed. Amount 0.25 from origin 1 shows u from 0.75 to 1.
            if (it.fillOrigin == 1)
                DrawRect(tex, f, 1 - a, 0, 1, 1, it.flipX, it.flipY, it.color);
            else
                DrawRect(tex, f, 0, 0, a, 1, it.flipX, it.flipY, it.color);
            break;
        case FillMethod::Vertical:
            if (it.fillOrigin == 1)
                DrawRect(tex, f, 0, 1 - a, 1, 1, it.flipX, it.flipY, it.color);
            else
                DrawRect(tex, f, 0, 0, 1, a, it.flipX, it.flipY, it.color);
            break;
        default:
            // A full turn is the whole rectangle, which DrawRect can blit instead of drawing
            // triangles.
            if (a >= 1) {
                DrawRect(tex, f, 0, 0, 1, 1, it.flipX, it.flipY, it.color);
            } else {
                Vec2 centre;
                auto ring = RadialFill(it.fillMethod, it.fillOrigin, a, it.fillClockwise, centre);
                DrawFan(tex, f, centre, ring, it.flipX, it.flipY, it.color);
            }
            break;
    }
}

void Painter::DrawSliced(const Cached* tex, const Frame& f, const RenderItem& it) {
    const float w = f.ex.Length(), h = f.ey.Length();
    if (w <= 0 || h <= 0) return;
    const auto& b = it.border;
    const float k = it.borderScale;
    // A rect smaller than two borders shrinks them alike, so the corners never overlap.
    auto cuts = [](float size, float lo, float hi) {
        float fit = lo + hi > size ? size / (lo + hi) : 1.f;
        // Gives the cuts as fractions of the side. Size 100 with borders 80 and 120 has fit 0.5,
        // so both cuts fall on 0.4 and the middle strip vanishes.
        return std::array<float, 4>{0, lo * fit / size, 1 - hi * fit / size, 1};
    };
    const auto du = cuts(w, b[0] * k, b[2] * k), dv = cuts(h, b[1] * k, b[3] * k);
    const float nw = it.nativeSize.x, nh = it.nativeSize.y;
    // Cuts in the picture follow from its native size and the unscaled borders, while those in the
    // frame use borderScale. Corners are thus scaled by k, whatever the size of the frame.
    const std::array<float, 4> su{0, std::min(1.f, b[0] / nw), std::max(0.f, 1 - b[2] / nw), 1};
    const std::array<float, 4> sv{0, std::min(1.f, b[1] / nh), std::max(0.f, 1 - b[3] / nh), 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Skips strips without extent, such as a border of 0 or a middle squeezed away.
            if (du[x + 1] <= du[x] || dv[y + 1] <= dv[y]) continue;
            const Uv part{su[x], sv[y], su[x + 1], sv[y + 1]};
            DrawRect(tex, f, du[x], dv[y], du[x + 1], dv[y + 1], false, false, it.color, &part);
        }
}

void Painter::DrawBox(const RenderItem& it, Color tint, const std::string& label) {
    Frame f{it.corners[0], it.corners[3] - it.corners[0], it.corners[1] - it.corners[0]};
    if (it.imageType == ImageType::Filled && it.kind == RenderItemKind::Sprite) {
        // A box fills like a picture does.
        float a = Clamp01(it.fillAmount);
        if (a <= 0) return;
        if (it.fillMethod == FillMethod::Horizontal)
            it.fillOrigin == 1 ? DrawRect(nullptr, f, 1 - a, 0, 1, 1, false, false, tint)
                               : DrawRect(nullptr, f, 0, 0, a, 1, false, false, tint);
        else if (it.fillMethod == FillMethod::Vertical)
            it.fillOrigin == 1 ? DrawRect(nullptr, f, 0, 1 - a, 1, 1, false, false, tint)
                               : DrawRect(nullptr, f, 0, 0, 1, a, false, false, tint);
        else if (a >= 1)
            DrawRect(nullptr, f, 0, 0, 1, 1, false, false, tint);
        else {
            Vec2 centre;
            auto ring = RadialFill(it.fillMethod, it.fillOrigin, a, it.fillClockwise, centre);
            DrawFan(nullptr, f, centre, ring, false, false, tint);
        }
    } else {
        DrawRect(nullptr, f, 0, 0, 1, 1, false, false, tint);
    }
    // The label fades along with its box and is dropped when the box can hardly be seen.
    if (!label.empty() && tint.a > 0.05f) DrawLabel(f, label, {0.08f, 0.08f, 0.1f, 0.85f * tint.a});
}

void Painter::DrawLabel(const Frame& f, const std::string& label, Color color) {
    float w = f.ex.Length(), h = f.ey.Length();
    // Too small for a readable name; the limit also keeps w - 4 positive below.
    if (w < 16 || h < 8) return;
    // 22 percent of the height within 9..14: a box 50 high gets 11 pixels.
    int px = std::clamp(static_cast<int>(h * 0.22f), 9, 14);
    const Cached* g = Glyphs(label, px, false, 0);
    if (!g) return;
    // Shrinks a long name to fit with two pixels free on each side, but never enlarges a short
    // one.
    float scale = std::min(1.f, (w - 4) / static_cast<float>(g->w));
    float gw = g->w * scale, gh = g->h * scale;
    Vec2 ux = Normalized(f.ex, {1, 0}), uy = Normalized(f.ey, {0, 1});
    Frame q{f.origin + ux * ((w - gw) / 2) + uy * ((h - gh) / 2), ux * gw, uy * gh};
    // A mirrored box keeps its name readable.
    bool mirrored = f.ex.x * f.ey.y - f.ex.y * f.ey.x < 0;
    DrawRect(g, q, 0, 0, 1, 1, mirrored && ux.x < 0, mirrored && uy.y < 0, color);
}

// Lays the text out in the box's own axes, x along ux and y up along uy from the lower left
// corner, and turns to screen directions only in at(). Turned text therefore uses the same layout
// as upright text.
void Painter::DrawText(const RenderItem& it) {
    Vec2 origin = it.corners[0];
    Vec2 xAxis = it.corners[3] - it.corners[0], yAxis = it.corners[1] - it.corners[0];
    float boxW = xAxis.Length(), boxH = yAxis.Length();
    Vec2 ux = Normalized(xAxis, {1, 0}), uy = Normalized(yAxis, {0, 1});

    std::vector<TextRun> runs;
    for (auto& r : it.runs) {
        TextRun t;
        t.text = r.text;
        t.color = r.color;
        t.bold = r.bold;
        t.italic = r.italic;
        t.size = r.size > 0 ? r.size : it.fontSize;
        runs.push_back(std::move(t));
    }
    auto lines = Text::BreakLines(runs, it.wrap ? boxW : 0);

    struct Piece {
        const Cached* glyphs;
        const Cached* outline;
        Color color;
        float x, ascent;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0, ascent = 0, fontHeight = 0;
    };
    // The larger of the two distances, in whole pixels and at least 1: a distance of (1.5, -2)
    // gives 2.
    int outlinePx = 0;
    if (it.outline.enabled)
        outlinePx = std::max(1, static_cast<int>(std::lround(std::max(std::fabs(it.outline.distance.x),
                                                                      std::fabs(it.outline.distance.y)))));
    std::vector<Line> laid;
    float total = 0;
    for (auto& runsOfLine : lines) {
        Line line;
        line.height = Text::MeasureLineHeight(runsOfLine, it.lineSpacing);
        // A line without runs still takes up room, measured with the item's own font size.
        if (runsOfLine.empty()) line.height = Text::metrics().lineHeight(it.fontSize) * it.lineSpacing;
        for (auto& r : runsOfLine) {
            int px = FontSet::PixelSize(r.size);
            TTF_Font* font = fonts_.Get(px, r.bold);
            if (!font) continue;
            // Runs of different sizes share one baseline, so the line takes the largest ascent and
            // the largest font height among them.
            line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(font)));
            line.fontHeight = std::max(line.fontHeight, static_cast<float>(TTF_FontHeight(font)));
            if (r.text.empty()) continue;
            const Cached* g = Glyphs(r.text, px, r.bold, 0, r.italic);
            if (!g) continue;
            const Cached* o = outlinePx ? Glyphs(r.text, px, r.bold, outlinePx, r.italic) : nullptr;
            // The width so far is where this run starts; its own width is added after it is
            // placed.
            line.pieces.push_back({g, o, r.color, line.width, static_cast<float>(TTF_FontAscent(font))});
            line.width += g->w;
        }
        total += line.height;
        laid.push_back(std::move(line));
    }

    // The alignment counts row by row, three columns to a row: 4 gives row 1 and column 1, the
    // centre.
    int row = static_cast<int>(it.alignment) / 3, col = static_cast<int>(it.alignment) % 3;
    // The top edge of the text, measured up from the box's bottom. A box 100 high with 40 of text
    // gives 100, 70 and 40 for top, middle and bottom. Text taller than its box sticks out at the
    // bottom, at both ends or at the top.
    float top = row == 0 ? boxH : row == 1 ? (boxH + total) / 2 : total;
    auto at = [&](float x, float y) { return origin + ux * x + uy * y; };
    // Shadows, then outlines, then the glyphs, so that no run's effect covers a neighbour.
    for (int pass = 0; pass < 3; ++pass) {
        if ((pass == 0 && !it.shadow.enabled) || (pass == 1 && !outlinePx)) continue;
        float lineTop = top;
        for (auto& line : laid) {
            float left = col == 0 ? 0 : col == 1 ? (boxW - line.width) / 2 : boxW - line.width;
            // Line spacing beyond the font's height is split above and below. With height 30, font
            // height 24 and ascent 18 the baseline lies 18 + 3 = 21 below the line's top.
            float baseline = lineTop - line.ascent - std::max(0.f, line.height - line.fontHeight) / 2;
            for (auto& p : line.pieces) {
                float x = left + p.x, y = baseline + p.ascent;  // the glyph box's top edge
                const Cached* g = pass == 1 ? p.outline : p.glyphs;
                if (!g) continue;
                // An outlined glyph picture is larger by the outline on every side, so it starts
                // that much further left and higher to stay centred on the glyphs.
                float o = pass == 1 ? static_cast<float>(outlinePx) : 0.f;
                Frame f{at(x - o, y + o - g->h), ux * static_cast<float>(g->w),
                        uy * static_cast<float>(g->h)};
                Color c = p.color;
                if (pass == 0) {
                    // The shift is added along the screen's axes, not the text's, so a shadow
                    // falls the same way when the text is turned.
                    f.origin = f.origin + it.shadow.distance;
                    c = it.shadow.color;
                    // Multiplied by the run's own alpha, so that text fading out takes its shadow
                    // along.
                    c.a *= p.color.a;
                } else if (pass == 1) {
                    c = it.outline.color;
                    c.a *= p.color.a;
                }
                DrawRect(g, f, 0, 0, 1, 1, false, false, c);
            }
            lineTop -= line.height;
        }
    }
}

// Draws the part u0..u1, v0..v1 of a frame, with a texture or, when tex is null, in plain colour.
// Upright frames become fills or copies, quarter turns with a texture a turned copy, and other
// angles two triangles. Each way has its own exit for measuring.
void Painter::DrawRect(const Cached* tex, const Frame& f, float u0, float v0, float u1, float v1, bool flipX,
                       bool flipY, Color color, const Uv* source) {
    if (color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    // The part of the texture: the same part as of the frame, unless a slice says otherwise.
    const Uv src = source ? *source : Uv{u0, v0, u1, v1};
    // Texture coordinates of a local point (v up), flips applied.
    auto tu = [&](float u) { return flipX ? 1 - u : u; };
    auto tv = [&](float v) { return 1 - (flipY ? 1 - v : v); };
    // The axes may still point left or down here; such a mirrored frame is handled through the
    // flips passed to Copy.
    bool axisAligned = std::fabs(f.ex.y) < kAxisEpsilon && std::fabs(f.ey.x) < kAxisEpsilon;
    if (axisAligned) {
        // Blits are far cheaper than triangles for the software renderer.
        Vec2 a = f.At(u0, v0), b = f.At(u1, v1);
        // Edges on whole pixels: the software renderer truncates sizes, and a picture one pixel
        // short loses a row (the underscore of a label, say).
        float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
        float y0 = std::round(height_ - std::max(a.y, b.y)), y1 = std::round(height_ - std::min(a.y, b.y));
        const int x = static_cast<int>(x0), y = static_cast<int>(y0);
        const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
        // A part whose two edges round to the same pixel is not drawn and adds nothing to the
        // measured box.
        if (w <= 0 || h <= 0) return;
        if (!tex) {
            if (measuring_) return Touch({x, y, x + w, y + h});
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            // An opaque fill is a plain store, far cheaper than a blend per pixel.
            if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, w, h};
            SDL_RenderFillRect(renderer_, &dst);
            // Back to the mode that later translucent fills expect.
            if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_Rect part;
        const bool whole = TexturePart(*tex, src, tu, tv, part);
        // Frame mirroring and a requested flip cancel each other, hence the comparison: both
        // together leave the picture as it is.
        Copy(tex, whole ? nullptr : &part, x, y, w, h, (f.ex.x < 0) != flipX, (f.ey.y < 0) != flipY,
             {c.r, c.g, c.b, c.a});
        return;
    }
    bool quarterTurn = std::fabs(f.ex.x) < kAxisEpsilon && std::fabs(f.ey.y) < kAxisEpsilon;
    if (quarterTurn && tex) {
        // SDL 2.26's software renderer mirrors quarter-turned triangles instead of turning
        // them; a turned blit gets it right.
        float w = f.ex.Length() * (u1 - u0), h = f.ey.Length() * (v1 - v0);
        if (w <= 0 || h <= 0) return;
        // The target is the unturned rectangle about the part's middle, since SDL turns a copy
        // about its centre when no pivot is given.
        Vec2 mid = f.At((u0 + u1) / 2, (v0 + v1) / 2);
        SDL_FRect dst{std::round(mid.x - w / 2), std::round(height_ - mid.y - h / 2), std::round(w),
                      std::round(h)};
        if (measuring_) {
            // Turned a quarter about its middle, with a pixel to spare for rounding.
            const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, r = std::max(dst.w, dst.h) / 2 + 1;
            return Touch({static_cast<int>(std::floor(cx - r)), static_cast<int>(std::floor(cy - r)),
                          static_cast<int>(std::ceil(cx + r)), static_cast<int>(std::ceil(cy + r))});
        }
        // SDL counts angles clockwise with y down, so the sign of y is changed. An x axis that
        // points straight up gives -90.
        double angle = std::atan2(-f.ex.y, f.ex.x) * 180.0 / kPi;  // clockwise on screen
        bool mirrored = f.ex.x * f.ey.y - f.ex.y * f.ey.x < 0;
        int flip = SDL_FLIP_NONE;
        if (flipX) flip |= SDL_FLIP_HORIZONTAL;
        // The angle alone only turns. When the cross product is negative the y axis lies on the
        // other side, and a vertical flip puts it there.
        if (mirrored != flipY) flip |= SDL_FLIP_VERTICAL;
        SDL_Rect part;
        const bool whole = TexturePart(*tex, src, tu, tv, part);
        // These settings stay on the shared texture after the call, so they are set before each
        // copy rather than assumed to be neutral.
        SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex->texture, c.a);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(renderer_, tex->texture, whole ? nullptr : &part, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    SDL_Vertex v[4];
    // Corners in the order lower left, upper left, upper right, lower right, the order kQuad
    // expects. us and vs place them in the frame, su and sv pick the matching point of the source
    // part.
    const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v1, v0};
    const float su[4] = {src.u0, src.u0, src.u1, src.u1}, sv[4] = {src.v0, src.v1, src.v1, src.v0};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = f.At(us[i], vs[i]);
        v[i].position = {p.x, height_ - p.y};
        v[i].color = c;
        v[i].tex_coord = {tu(su[i]), tv(sv[i])};
    }
    if (measuring_) return TouchVertices(v, 4);
    // Turned copies are made for pictures, which Picture marks with keep; turned glyphs go on as
    // triangles.
    if (tex && tex->keep && DrawTurned(tex, v)) return;
    if (tex) SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, v, 4, kQuad, 6);
}

// Draws a turned picture once into a surface of its own and copies that on later frames. False
// means that nothing has been drawn and the caller should use the triangles.
bool Painter::DrawTurned(const Cached* tex, const SDL_Vertex* v) {
    if (!tex->pixels) return false;
    // Moved by whole pixels only, so that the triangles fall on the pixels they would on the
    // frame: a turned picture scrolled is the same copy.
    const float ox = std::floor(v[0].position.x), oy = std::floor(v[0].position.y);
    SDL_Vertex rel[4];
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 4; ++i) {
        rel[i] = v[i];
        rel[i].position = {v[i].position.x - ox, v[i].position.y - oy};
        x0 = std::min(x0, rel[i].position.x), x1 = std::max(x1, rel[i].position.x);
        y0 = std::min(y0, rel[i].position.y), y1 = std::max(y1, rel[i].position.y);
    }
    // The first vertex need not be the leftmost or topmost one, so the bounding box starts at an
    // offset that may be negative.
    const int bx = static_cast<int>(std::floor(x0)), by = static_cast<int>(std::floor(y0));
    const int w = static_cast<int>(std::ceil(x1)) - bx, h = static_cast<int>(std::ceil(y1)) - by;
    // Small ones cost less as triangles than the copy costs to make.
    const long long area = static_cast<long long>(w) * h;
    // The lower limit is 4096 pixels. The upper one, an eighth of the budget, is 4194304, as much
    // as 2048 x 2048, so that no single picture can fill the cache.
    if (area < kTurnedMinPixels || area > kScaledPixelBudget / 8) return false;
    const int x = static_cast<int>(ox) + bx, y = static_cast<int>(oy) + by;
    const Uint8Color plain{255, 255, 255, 255};
    std::string key = "turned";
    Put(key, tex->id);
    // Positions relative to the whole pixel keep their fraction. Moving by 3 pixels finds the same
    // entry, moving by 0.5 does not.
    for (const SDL_Vertex& r : rel)
        Put(key, r.position.x), Put(key, r.position.y), Put(key, r.tex_coord.x), Put(key, r.tex_coord.y);
    Put(key, v[0].color);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame_;
        Copy(&it->second, nullptr, x, y, w, h, false, false, plain);
        return true;
    }
    // Drawn onto clear pixels, as the triangles would draw it onto the frame.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    SDL_Texture* from = r ? SDL_CreateTextureFromSurface(r, tex->pixels) : nullptr;
    if (from) {
        // Stores the picture's colour and alpha as they are. Blending here and again on the frame
        // would apply the alpha twice.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        for (SDL_Vertex& q : rel)
            q.position.x -= static_cast<float>(bx), q.position.y -= static_cast<float>(by);
        SDL_RenderGeometry(r, from, rel, 4, kQuad, 6);
        // SDL queues its drawing; the surface must have the pixels before they are read or copied.
        SDL_RenderFlush(r);
        SDL_DestroyTexture(from);
    }
    // The renderer draws into s, so it goes before s is kept or freed.
    if (r) SDL_DestroyRenderer(r);
    if (!from) {
        if (s) SDL_FreeSurface(s);
        return false;
    }
    // Kept once it shows again on a later frame; one that turns all along is made each time,
    // the same pixels either way.
    auto seen = turnSeen_.try_emplace(key, frame_).first;
    // try_emplace leaves an older entry alone. A picture first seen in frame 10 is temporary
    // there, even if several regions draw it, and is kept when it comes up again in frame 11.
    const bool keep = seen->second != frame_;
    Cached c;
    c.pixels = s;
    c.w = w;
    c.h = h;
    // A temporary copy with target_ set is blended from its pixels, so no texture is made for it.
    if (keep || !target_) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    if (keep && c.texture) {
        turnSeen_.erase(seen);
        // Counted twice because both the pixels and the texture are held; Evict subtracts by the
        // same rule.
        scaledPixels_ += static_cast<long long>(w) * h * 2;
        c.lastUsed = frame_;
        Copy(&scaled_.emplace(std::move(key), c).first->second, nullptr, x, y, w, h, false, false, plain);
        return true;
    }
    if (c.texture || target_) Copy(&c, nullptr, x, y, w, h, false, false, plain);
    // A copy that was not kept belongs to this call, which releases its texture and its surface.
    if (c.texture) SDL_DestroyTexture(c.texture);
    SDL_FreeSurface(s);
    return true;
}

void Painter::TouchVertices(const SDL_Vertex* v, size_t n) {
    if (n == 0) return;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // One pixel to spare on each side, so that rounding at the triangles' edges cannot colour a
    // pixel outside the measured box.
    Touch({static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
           static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1});
}

// Puts a picture or a part of it on whole pixels. What needs scaling, flipping or a baked tint is
// first exchanged for a ready part from Scaled; then either BlendDirect writes the pixels or the
// renderer copies the texture.
void Painter::Copy(const Cached* tex, const SDL_Rect* part, int x, int y, int w, int h, bool flipX,
                   bool flipY, Uint8Color c) {
    if (measuring_) return Touch({x, y, x + w, y + h});
    const Cached* t = tex;
    const SDL_Rect* from = part;
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    // A tinted picture is tinted once: a tint per pixel is the software renderer's slowest copy.
    // An opaque one is stored once without its alpha, so that its copy is a plain memcpy. Glyphs
    // take their colour from each use and stay as they are.
    if ((part ? part->w : tex->w) != w || (part ? part->h : tex->h) != h || flipX || flipY ||
        (tex->keep && (tinted || tex->opaque))) {
        const Uint8Color tint = tex->keep ? c : Uint8Color{255, 255, 255, 255};
        // The tint is passed on for pictures alone. Glyphs get plain white, so one scaled glyph
        // picture serves every colour.
        t = Scaled(tex, part, w, h, flipX, flipY, tint);
        if (!t) return;
        // The scaled part has been cut out already, so all of it is copied.
        from = nullptr;
        // The tint is in the pixels now; left in c it would be applied a second time.
        if (tex->keep) c = {255, 255, 255, 255};
    }
    // The direct way knows no colour modulation and is tried only for untinted, translucent
    // pictures. When it returns false the renderer takes over below.
    if (!t->opaque && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && BlendDirect(t, from, x, y))
        return;
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    // Wholly opaque and untinted, a copy is a plain store.
    SDL_SetTextureBlendMode(t->texture, t->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(renderer_, t->texture, from, &dst);
}

namespace {

// One row of the software renderer's blend of ARGB pixels onto a frame (green apart from red
// and blue, the shift by 8 and all), the same to the bit; plain enough for the compiler to
// do many pixels at a time.
__attribute__((target_clones("avx2", "default"))) void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i], d = dst[i], a = s >> 24;
        // Red and blue are mixed together in one word. With alpha 128, source 200 and frame 100 a
        // channel becomes 100 + (100 * 128 >> 8) = 150. A negative difference wraps round in
        // unsigned arithmetic, and the mask removes what spills over.
        const uint32_t rb = ((d & 0xff00ff) + (((s & 0xff00ff) - (d & 0xff00ff)) * a >> 8)) & 0xff00ff;
        const uint32_t g = ((d & 0xff00) + (((s & 0xff00) - (d & 0xff00)) * a >> 8)) & 0xff00;
        // a ^ 0xff is 255 - a, the share of the frame's own alpha that remains.
        const uint32_t da = a + ((d >> 24) * (a ^ 0xff) >> 8);
        const uint32_t mixed = rb | g | da << 24;
        // The two ends are taken as they are, because the shift by 8 falls a little short: at
        // alpha 255, 255 over 0 would come out as 254.
        dst[i] = a == 255 ? s : a == 0 ? d : mixed;
    }
}

}  // namespace

// Blends a picture straight into the frame's memory. True means done, also when nothing of it was
// visible; false means untouched, so that Copy uses the renderer.
bool Painter::BlendDirect(const Cached* tex, const SDL_Rect* part, int x, int y) {
    const SDL_Surface* src = tex->pixels;
    // BlendRow reads each pixel as one ARGB word, so a source in another format is declined.
    if (!target_ || !src || src->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect from = part ? *part : SDL_Rect{0, 0, src->w, src->h};
    // A part past the picture's edges is cut to them, as a blit cuts it: the cut left and top
    // move where it lands.
    if (from.x < 0) x -= from.x, from.w += from.x, from.x = 0;
    if (from.y < 0) y -= from.y, from.h += from.y, from.y = 0;
    from.w = std::min(from.w, src->w - from.x);
    from.h = std::min(from.h, src->h - from.y);
    // Limited to the clip and to the surface itself, since no renderer checks these writes.
    const Box drawn =
        Box{x, y, x + from.w, y + from.h}.Intersect(clipBox_).Intersect({0, 0, target_->w, target_->h});
    if (drawn.empty()) return true;
    SDL_RenderFlush(renderer_);  // what the renderer has queued goes under this
    if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) return false;
    const int n = drawn.x1 - drawn.x0;
    for (int row = drawn.y0; row < drawn.y1; ++row) {
        // Maps a frame row back to the source: a picture placed at y 10 from source row 5 has
        // source row 7 in frame row 12. The pitch is in bytes, so it is added before the cast to
        // pixels.
        const auto* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                              static_cast<size_t>(from.y + row - y) * src->pitch) +
            from.x + (drawn.x0 - x);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                              static_cast<size_t>(row) * target_->pitch) +
                  drawn.x0;
        BlendRow(s, d, n);
    }
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    return true;
}

// Finds or makes a part of a picture at a given size, flip and tint. The pointer leads into
// scaled_; Evict drops entries only at the end of Draw, after the items have been drawn.
const Painter::Cached* Painter::Scaled(const Cached* tex, const SDL_Rect* part, int w, int h, bool flipX,
                                       bool flipY, Uint8Color tint) {
    const SDL_Rect src = part ? *part : SDL_Rect{0, 0, tex->w, tex->h};
    std::string key;
    // Built from the picture's id and not its address, which another picture could take over once
    // a glyph has been evicted.
    Put(key, tex->id), Put(key, src), Put(key, w), Put(key, h), Put(key, flipX), Put(key, flipY),
        Put(key, tint);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        Cached c;
        SDL_Surface* s =
            tex->pixels ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (s) {
            // The blit has to carry the alpha over unchanged; blended onto the clear surface, the
            // colours would be darkened.
            SDL_SetSurfaceBlendMode(tex->pixels, SDL_BLENDMODE_NONE);
            SDL_Rect from = src;
            SDL_BlitScaled(tex->pixels, &from, s, nullptr);
            Mirror(s, flipX, flipY);
            Tint(s, tint);
            // Tested after the tint, because a translucent tint turns an opaque picture into one
            // that must be blended.
            c.opaque = Opaque(s);
            // Without alpha, in the frame's usual format: the copy needs no mask per pixel.
            SDL_Surface* solid = c.opaque ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
            c.texture = SDL_CreateTextureFromSurface(renderer_, solid ? solid : s);
            if (solid) SDL_FreeSurface(solid);
            // Kept to blend from when not opaque.
            if (c.opaque)
                SDL_FreeSurface(s);
            else
                c.pixels = s;
        }
        c.w = w;
        c.h = h;
        // Two counts when the pixels are held beside the texture, one for opaque parts, whose
        // surface is freed.
        scaledPixels_ += static_cast<long long>(w) * h * (c.pixels ? 2 : 1);
        // A failed part is stored as well, without a texture, so it is not tried again for every
        // frame.
        it = scaled_.emplace(std::move(key), c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void Painter::DrawFan(const Cached* tex, const Frame& f, Vec2 centre, const std::vector<Vec2>& ring,
                      bool flipX, bool flipY, Color color) {
    // One point or none encloses no area. A ring of four points gives three triangles, each with
    // the centre.
    if (ring.size() < 2 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    v.reserve(ring.size() + 1);
    auto vertex = [&](Vec2 uv) {
        Vec2 p = f.At(uv.x, uv.y);
        // The same turn to rows counted downwards and the same flips as in DrawRect, so a picture
        // does not jump when its fill reaches 1.
        float tu = flipX ? 1 - uv.x : uv.x, tv = 1 - (flipY ? 1 - uv.y : uv.y);
        v.push_back({{p.x, height_ - p.y}, c, {tu, tv}});
    };
    vertex(centre);
    for (Vec2 p : ring) vertex(p);
    if (measuring_) return TouchVertices(v.data(), v.size());
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    if (tex) {
        // The tint travels in the vertices here, so the texture's own modulation is set to
        // neutral.
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, v.data(), static_cast<int>(v.size()),
                       idx.data(), static_cast<int>(idx.size()));
}

const Painter::Cached* Painter::Picture(const std::string& file) {
    // The prefix keeps files apart from the glyph entries, which share this map.
    std::string key = "img\x1f" + file;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Cached c;
        // Marks a picture as opposed to glyphs: Evict leaves it in the cache, and Copy and
        // DrawTurned may store tinted and turned copies of it.
        c.keep = true;
        auto bytes = Files::ReadBytes(file);
        auto img = bytes ? DecodeImage(std::span<const uint8_t>(bytes->data(), bytes->size())) : std::nullopt;
        if (img) {
            // In the format the frame is drawn in, so copies blend without a conversion.
            SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(img->rgba.data(), img->w, img->h, 32,
                                                                   img->w * 4, SDL_PIXELFORMAT_RGBA32);
            // The conversion makes a copy of its own, so the decoded bytes can go when this block
            // ends.
            c.pixels = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (rgba) SDL_FreeSurface(rgba);
            c.texture = c.pixels ? SDL_CreateTextureFromSurface(renderer_, c.pixels) : nullptr;
            c.opaque = c.pixels && Opaque(c.pixels);
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                c.w = img->w;
                c.h = img->h;
                // Parts in scaled_ are filed under this number, and each loaded picture gets a new
                // one.
                c.id = ++nextId_;
            }
        } else {
            Log::Warning("window: cannot read the picture " + file + "; drawing a box");
        }
        it = cache_.emplace(std::move(key), c).first;  // a failure is remembered too
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

const Painter::Cached* Painter::Glyphs(const std::string& text, int px, bool bold, int outline, bool italic) {
    // Size, weight, slant and outline all change the pixels, so they are part of the key. The
    // colour is not, since the glyphs are tinted at use.
    std::string key = "txt\x1f" + std::to_string(px) + (bold ? "b" : "r") + (italic ? "i" : "") +
                      std::to_string(outline) + "\x1f" + text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Cached c;
        TTF_Font* font = fonts_.Get(px, bold, outline, italic);
        // Drawn white; each use tints it.
        SDL_Surface* s =
            font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (s) {
            c.texture = SDL_CreateTextureFromSurface(renderer_, s);
            c.w = s->w;
            c.h = s->h;
            c.id = ++nextId_;
            // Kept beside the texture, because Scaled and BlendDirect read the pixels and not the
            // texture.
            c.pixels = s;
            if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
        // Stored even when rendering failed; the null result below makes callers skip the text.
        it = cache_.emplace(std::move(key), c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void Painter::Evict() {
    // Walking the caches is not free, so it happens on every 60th frame and limits are overrun by
    // up to 59 frames.
    if (frame_ % 60 != 0) return;
    auto drop = [](Cached& c) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        if (c.pixels) SDL_FreeSurface(c.pixels);
    };
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Glyphs unused for more than 300 frames go. Their scaled parts stay behind in scaled_
        // until the budget below removes them.
        if (!it->second.keep && frame_ - it->second.lastUsed > kGlyphsKeptFrames) {
            drop(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    // Forgets turned pictures first seen long ago that were never kept, such as the steps of one
    // that turns all the time.
    for (auto it = turnSeen_.begin(); it != turnSeen_.end();)
        it = frame_ - it->second > kScaledKeptFrames ? turnSeen_.erase(it) : std::next(it);
    if (scaledPixels_ <= kScaledPixelBudget) return;
    // Past the budget the parts out of use longest go, down to three quarters of it; a part
    // used lately stays whatever its size, so a scroll never makes its backgrounds again.
    std::vector<std::pair<int, std::string>> byAge;
    for (auto& [key, c] : scaled_)
        if (frame_ - c.lastUsed > kScaledKeptFrames) byAge.emplace_back(c.lastUsed, key);
    // Sorted by the frame of last use, so the parts that have waited longest are dropped first.
    std::sort(byAge.begin(), byAge.end());
    for (auto& [used, key] : byAge) {
        // Stops well below the limit, at 25165824 of 33554432 pixels, so that the next few parts
        // do not set off another round at once.
        if (scaledPixels_ <= kScaledPixelBudget / 4 * 3) break;
        auto it = scaled_.find(key);
        // Must mirror the sums in Scaled and DrawTurned; otherwise the total drifts away from what
        // is really held.
        scaledPixels_ -= static_cast<long long>(it->second.w) * it->second.h * (it->second.pixels ? 2 : 1);
        drop(it->second);
        scaled_.erase(it);
    }
}

}  // namespace engine::frontend

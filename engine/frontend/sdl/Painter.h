#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/RenderList.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::frontend {

class FontSet;

// Draws the engine's render list with an SDL renderer. Pictures and glyph strings become
// textures, cached by key; what is not used for a while is let go. Every copy is one pixel to
// one pixel (scaled and mirrored parts are made once and kept), so a part of the frame drawn
// alone comes out exactly as in the whole frame: the frame is kept between draws and only the
// regions where the list changed are drawn again.
class Painter {
public:
    enum class Redraw { Changed, All };
    // Where the frame is kept: in the renderer's own target when it keeps its pixels between
    // presents (the software renderer), else in a texture; Texture: always in a texture.
    enum class Keep { Best, Texture };

    // frame: the surface a software renderer not on a window draws on, if known (a window's
    // own surface is found), so that pictures can be blended into it directly.
    Painter(SDL_Renderer* renderer, FontSet& fonts, Keep keep = Keep::Best, SDL_Surface* frame = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Brings the frame to the list and copies it onto the renderer's target (no present).
    // width and height: the target's size in pixels.
    void Draw(const RenderList& list, int width, int height, Redraw redraw = Redraw::Changed);
    // The next Draw draws it all: the target's pixels were lost (a new window surface, a reset
    // of the renderer's textures).
    void Forget();
    // The share of the window drawn by the last Draw (1: all of it).
    float redrawnShare() const { return redrawnShare_; }

    // The tint of a sprite that has no picture file: the same name gives the same colour.
    static Color TintOf(const std::string& spriteName);
    // Polygon (unit square, counter-clockwise or clockwise as filled) of a radial fill.
    static std::vector<Vec2> RadialFill(FillMethod method, int origin, float amount, bool clockwise,
                                        Vec2& centre);

    int cachedTextures() const { return static_cast<int>(cache_.size()); }

    struct Uint8Color {
        unsigned char r, g, b, a;
    };
    // A part of a texture in fractions of its size, v up.
    struct Uv {
        float u0, v0, u1, v1;
    };

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // what scaled copies are made from
        int w = 0, h = 0;
        int id = 0;  // never reused, so scaled parts of a texture let go are never mistaken
        int lastUsed = 0;
        bool keep = false;    // pictures stay; glyph strings go when unused
        bool opaque = false;  // every pixel
    };
    // Screen pixels, top-left origin, x1 and y1 past the end.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
        Box Intersect(const Box& o) const;
        Box Union(const Box& o) const;
    };
    // p(u, v) = origin + ex * u + ey * v, in screen pixels with y up.
    struct Frame {
        Vec2 origin, ex, ey;
        Vec2 At(float u, float v) const { return origin + ex * u + ey * v; }
    };

    void DrawSprite(const RenderItem& it);
    void DrawBox(const RenderItem& it, Color tint, const std::string& label);
    void DrawText(const RenderItem& it);
    void DrawLabel(const Frame& f, const std::string& label, Color color);
    // Nine parts: the corners kept at the picture's size, the edges and the middle stretched.
    void DrawSliced(const Cached* tex, const Frame& f, const RenderItem& it);
    // A part [u0,u1] x [v0,v1] of the frame, with that part of the texture (or the source part,
    // or a plain fill).
    void DrawRect(const Cached* tex, const Frame& f, float u0, float v0, float u1, float v1, bool flipX,
                  bool flipY, Color color, const Uv* source = nullptr);
    void DrawFan(const Cached* tex, const Frame& f, Vec2 centre, const std::vector<Vec2>& ring, bool flipX,
                 bool flipY, Color color);
    void DrawItem(const RenderItem& it);
    // Where the item draws, without drawing it.
    Box Measure(const RenderItem& it);
    void Touch(const Box& b);
    void TouchVertices(const SDL_Vertex* v, size_t n);
    // A texture part copied at its size, or a part scaled and mirrored into a texture of its own.
    void Copy(const Cached* tex, const SDL_Rect* part, int x, int y, int w, int h, bool flipX, bool flipY,
              Uint8Color color);
    // A part scaled, mirrored and tinted (all 255: not tinted), made once and kept.
    const Cached* Scaled(const Cached* tex, const SDL_Rect* part, int w, int h, bool flipX, bool flipY,
                         Uint8Color tint);
    // Blends a picture's pixels straight into the frame, as the renderer's own blend would.
    bool BlendDirect(const Cached* tex, const SDL_Rect* part, int x, int y);
    // A large picture turned (not by quarters) drawn through a picture of its own, kept while
    // it stays still: the software renderer's triangles cost a division a pixel. v: its
    // corners on the screen. False: draw the triangles.
    bool DrawTurned(const Cached* tex, const SDL_Vertex* v);
    void ClearTo(const RenderList& list, const Box& region);
    void Present();
    bool EnsureKept();
    const Cached* Picture(const std::string& file);
    const Cached* Glyphs(const std::string& text, int px, bool bold, int outline, bool italic = false);
    void SetClip(const RenderItem& it);
    Box ClipOf(const RenderItem& it) const;
    bool CoversTheScreen(const RenderItem& it) const;
    void Evict();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    int width_ = 0, height_ = 0;
    int frame_ = 0;
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<std::string, Cached> scaled_;
    std::unordered_map<std::string, int> turnSeen_;  // turned pictures drawn once, and when
    long long scaledPixels_ = 0;
    int nextId_ = 0;
    // The kept frame and what it shows: each drawn item's key and the pixels it covers.
    SDL_Texture* kept_ = nullptr;
    bool inPlace_ = false;
    SDL_Surface* givenFrame_ = nullptr;
    SDL_Surface* target_ = nullptr;  // this Draw's, when blends may go straight into it
    Box clipBox_;                    // the renderer's clip, as set last
    int keptW_ = 0, keptH_ = 0;
    std::string keptCameras_;
    std::vector<std::string> keptKeys_;
    std::vector<Box> keptBoxes_;
    float redrawnShare_ = 1;
    // While measuring nothing is drawn; what would be is gathered in measured_.
    bool measuring_ = false;
    Box measured_, region_;
};

}  // namespace engine::frontend

#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/RenderList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::frontend {

class FontSet;

// Draws the engine's render list with an SDL renderer. Pictures and glyph strings become
// textures, cached by key; what is not used for a while is let go.
class Painter {
public:
    Painter(SDL_Renderer* renderer, FontSet& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws the list onto it (no present). width and height: the
    // target's size in pixels.
    void Draw(const RenderList& list, int width, int height);

    // The tint of a sprite that has no picture file: the same name gives the same colour.
    static Color TintOf(const std::string& spriteName);
    // Polygon (unit square, counter-clockwise or clockwise as filled) of a radial fill.
    static std::vector<Vec2> RadialFill(FillMethod method, int origin, float amount, bool clockwise,
                                        Vec2& centre);

    int cachedTextures() const { return static_cast<int>(cache_.size()); }

    // A part of a texture in fractions of its size, v up.
    struct Uv {
        float u0, v0, u1, v1;
    };

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int lastUsed = 0;
        bool keep = false;  // pictures stay; glyph strings go when unused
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
    const Cached* Picture(const std::string& file);
    const Cached* Glyphs(const std::string& text, int px, bool bold, int outline, bool italic = false);
    void SetClip(const RenderItem& it);
    bool CoversTheScreen(const RenderItem& it) const;
    void Evict();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    int width_ = 0, height_ = 0;
    int frame_ = 0;
    std::unordered_map<std::string, Cached> cache_;
};

}  // namespace engine::frontend

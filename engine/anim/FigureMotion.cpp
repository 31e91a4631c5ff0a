#include "engine/anim/FigureMotion.h"

#include <cmath>

namespace engine {
namespace {

bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

}  // namespace

FigurePose FigureMotion::At(const std::string& animation, float time, float length) {
    FigurePose p;
    if (length <= 0) return p;
    const float u = std::fmod(std::max(0.f, time), length) / length;  // 0..1 through the animation
    auto wave = [&](int cycles) { return std::sin(2 * kPi * u * static_cast<float>(cycles)); };
    auto hop = [&](int cycles) { return std::fabs(std::sin(kPi * u * static_cast<float>(cycles))); };
    const std::string& a = animation;
    if (Has(a, "wash") || Has(a, "scrub")) {
        p.offset.x = 0.04f * wave(2);
        p.angle = 4 * wave(2);
    } else if (Has(a, "chop") || Has(a, "cut") || Has(a, "prep")) {
        p.scale.y = 1 - 0.06f * hop(3);
        p.scale.x = 1 + 0.03f * hop(3);
    } else if (Has(a, "stir") || Has(a, "mix") || Has(a, "sauce")) {
        p.angle = 6 * wave(1);
        p.offset.x = 0.02f * wave(1);
    } else if (Has(a, "grill") || Has(a, "bake") || Has(a, "fry") || Has(a, "oven")) {
        p.offset.y = 0.03f * hop(2);
        p.scale.y = 1 - 0.03f * hop(2);
    } else if (Has(a, "plate") || Has(a, "serve") || Has(a, "cashier") || Has(a, "scoop") || Has(a, "decorat")) {
        p.angle = -5 * wave(1);
        p.offset.y = 0.02f * hop(2);
    } else if (Has(a, "move") || Has(a, "walk") || Has(a, "run")) {
        p.offset.y = 0.06f * hop(2);
        p.angle = 3 * wave(1);
    } else if (Has(a, "dance") || Has(a, "show") || Has(a, "jump") || Has(a, "levelup")) {
        p.offset.y = 0.1f * hop(2);
        p.scale.y = 1 + 0.05f * wave(2);
        p.angle = 5 * wave(1);
    } else {
        p.scale.y = 1 + 0.03f * wave(1);
        p.scale.x = 1 - 0.015f * wave(1);
    }
    return p;
}

}  // namespace engine

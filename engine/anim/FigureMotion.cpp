/*
 * Turns an animation's name and time into a small procedural pose of offset, angle and scale. At
 * reduces the time to a fraction of the length, KindOf picks a motion from words in the name, and
 * sine curves of that fraction fill in the pose. Nothing is kept between calls except the name
 * lookup.
 */
#include "engine/anim/FigureMotion.h"

#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

enum class Kind { Sway, Squash, Turn, Bob, Lean, Hop, Jump, Breathe };

// The first match wins, so the order of the tests decides names with several words: "stir_fry"
// turns and does not bob. Matching is by lower-case substring, and a name without a known word
// breathes.
Kind Classify(const std::string& a) {
    if (Has(a, "wash") || Has(a, "scrub")) return Kind::Sway;
    if (Has(a, "chop") || Has(a, "cut") || Has(a, "prep")) return Kind::Squash;
    if (Has(a, "stir") || Has(a, "mix") || Has(a, "sauce")) return Kind::Turn;
    if (Has(a, "grill") || Has(a, "bake") || Has(a, "fry") || Has(a, "oven")) return Kind::Bob;
    if (Has(a, "plate") || Has(a, "serve") || Has(a, "cashier") || Has(a, "scoop") || Has(a, "decorat"))
        return Kind::Lean;
    if (Has(a, "move") || Has(a, "walk") || Has(a, "run")) return Kind::Hop;
    if (Has(a, "dance") || Has(a, "show") || Has(a, "jump") || Has(a, "levelup")) return Kind::Jump;
    return Kind::Breathe;
}

// Every figure asks every frame; the names are few.
Kind KindOf(const std::string& animation) {
    // One map per thread, so lookups need no lock.
    static thread_local std::unordered_map<std::string, Kind> known;
    auto it = known.find(animation);
    if (it == known.end()) it = known.emplace(animation, Classify(animation)).first;
    return it->second;
}

}  // namespace

FigurePose FigureMotion::At(const std::string& animation, float time, float length) {
    FigurePose p;
    // Keeps the default pose; dividing by a zero length would give NaN.
    if (length <= 0) return p;
    const float u = std::fmod(std::max(0.f, time), length) / length;  // 0..1 through the animation
    // Whole cycles bring the curve back to its start at the end of the animation, so loops join
    // without a jump. At 2.5 s of a 2 s animation u is 0.25 and wave(1) peaks at 1.
    auto wave = [&](int cycles) { return std::sin(2 * kPi * u * static_cast<float>(cycles)); };
    // Half sines that never go below 0: hop(2) rises and lands twice per pass.
    auto hop = [&](int cycles) { return std::fabs(std::sin(kPi * u * static_cast<float>(cycles))); };
    switch (KindOf(animation)) {
        case Kind::Sway:
            p.offset.x = 0.04f * wave(2);
            p.angle = 4 * wave(2);
            break;
        case Kind::Squash:
            // Height shrinks to 0.94 while width grows to 1.03, three times per pass.
            p.scale.y = 1 - 0.06f * hop(3);
            p.scale.x = 1 + 0.03f * hop(3);
            break;
        case Kind::Turn:
            p.angle = 6 * wave(1);
            p.offset.x = 0.02f * wave(1);
            break;
        case Kind::Bob:
            p.offset.y = 0.03f * hop(2);
            p.scale.y = 1 - 0.03f * hop(2);
            break;
        case Kind::Lean:
            p.angle = -5 * wave(1);
            p.offset.y = 0.02f * hop(2);
            break;
        case Kind::Hop:
            p.offset.y = 0.06f * hop(2);
            p.angle = 3 * wave(1);
            break;
        case Kind::Jump:
            p.offset.y = 0.1f * hop(2);
            p.scale.y = 1 + 0.05f * wave(2);
            p.angle = 5 * wave(1);
            break;
        case Kind::Breathe:
            p.scale.y = 1 + 0.03f * wave(1);
            p.scale.x = 1 - 0.015f * wave(1);
            break;
    }
    return p;
}

}  // namespace engine

/*
 * Draws numbers from a seedable generator, or from a scripted source while one is set; both Range
 * overloads go through Value.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
std::mt19937_64 g_rng{0x6d61727277ULL};
std::function<double()> g_source;
}  // namespace

void Random::Seed(uint64_t seed) { g_rng.seed(seed); }
void Random::SetSource(std::function<double()> source) { g_source = std::move(source); }
void Random::ClearSource() { g_source = nullptr; }

double Random::Value() {
    if (g_source) {
        double v = g_source();
        // Written as a negation so that NaN also becomes 0.
        if (!(v >= 0)) v = 0;
        if (v >= 1) v = std::nextafter(1.0, 0.0);
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(g_rng);
}

int Random::Range(int minIncl, int maxExcl) {
    if (maxExcl <= minIncl) return minIncl;
    int span = maxExcl - minIncl;
    // For Range(1, 7) the span is 6, and a draw of 0.5 gives 1 + 3 = 4.
    int v = minIncl + static_cast<int>(std::floor(Value() * span));
    return v >= maxExcl ? maxExcl - 1 : v;
}

float Random::Range(float minIncl, float maxIncl) {
    return minIncl + static_cast<float>(Value()) * (maxIncl - minIncl);
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

// The game's random source: seedable, and scriptable by tests.
class Random {
public:
    static void Seed(uint64_t seed);
    // Floats in [0, 1): a test can script the values the game draws.
    static void SetSource(std::function<double()> source);
    static void ClearSource();
    static double Value();                 // [0, 1)
    static int Range(int minIncl, int maxExcl);  // like the engine: max exclusive for ints
    static float Range(float minIncl, float maxIncl);
};

}  // namespace engine

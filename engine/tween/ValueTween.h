/*
 * Animates one value of type T from start to end and hands each blend to a setter. The Mix, Plus,
 * Minus and Times overloads supply the arithmetic, so a new value type needs its own Mix, Plus and
 * Minus before the template compiles for it. Capture or MakeFrom settles both ends once, and
 * ApplyEased then works from those stored ends without calling the getter again.
 */
#pragma once
// Internal to the tween module.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Linear blends exact at both ends.
inline float Mix(float a, float b, float e) { return a * (1 - e) + b * e; }
inline double Mix(double a, double b, float e) { return a * (1 - static_cast<double>(e)) + b * e; }
inline Vec2 Mix(Vec2 a, Vec2 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)}; }
inline Vec3 Mix(Vec3 a, Vec3 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)}; }
inline Color Mix(Color a, Color b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}
inline float Plus(float a, float b) { return a + b; }
inline double Plus(double a, double b) { return a + b; }
inline Vec2 Plus(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Plus(Vec3 a, Vec3 b) { return a + b; }
inline Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Minus(float a, float b) { return a - b; }
inline double Minus(double a, double b) { return a - b; }
inline Vec2 Minus(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Minus(Vec3 a, Vec3 b) { return a - b; }
inline Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Times(float a, float k) { return a * k; }
inline double Times(double a, float k) { return a * k; }
inline Vec2 Times(Vec2 a, float k) { return a * k; }
inline Vec3 Times(Vec3 a, float k) { return a * k; }
inline Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

// A tween of one value through a getter and a setter. Without a getter the start is fixed.
template <class T>
class ValueTween final : public Tween {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    T endArg{};
    bool fixedStart = false;

private:
    // Set by whichever of Capture and MakeFrom runs first; the other then returns at once and
    // leaves the ends alone.
    bool captured_ = false;

    T Current() const { return fixedStart || !getter ? start : getter(); }

    // With a current value of 10 and endArg 5, a relative tween ends at 15 and an absolute one at
    // 5.
    void Capture() override {
        if (captured_) return;  // From() did it
        captured_ = true;
        start = Current();
        end = relative_ ? Plus(start, endArg) : endArg;
    }

    // Swaps the roles: the current value becomes the end. From 10 with endArg 5 it runs 5 to 10,
    // or 15 to 10 when relative. The setter is called here so the value jumps to its start at
    // once.
    void MakeFrom() override {
        if (captured_) return;
        captured_ = true;
        T now = Current();
        T from = relative_ ? Plus(now, endArg) : endArg;
        start = from;
        end = now;
        if (setter) setter(from);
    }

    void ApplyEased(float e, int increments) override {
        if (!setter) return;
        if (increments == 0) {
            setter(Mix(start, end, e));
            return;
        }
        // Each increment shifts both ends by the whole change. For 0 to 10 with increments 2, a is
        // 20 and the blend runs 20 to 30, so e = 0.5 gives 25.
        T change = Minus(end, start);
        T a = Plus(start, Times(change, static_cast<float>(increments)));
        setter(Mix(a, Plus(a, change), e));
    }
};

}  // namespace engine

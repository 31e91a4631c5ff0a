#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

// The tween registry and the shorthands on scene objects. Registry operations see running
// tweens and sequences, not the tweens nested in a sequence. An empty id matches nothing.
class Tweens {
public:
    // The frame loop's tween phase: advances every tween by Time::deltaTime() (or the
    // unscaled delta). Tweens made during it start with the next call.
    static void Update();

    // Counts of the tweens affected.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(Object* target, bool complete = false);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    static int Pause(Object* target);
    static int Play(Object* target);
    static int KillAll(bool complete = false, std::vector<std::string> exceptIds = {});
    // Alive, paused ones included unless alsoCheckIfPlaying.
    static bool IsTweening(const std::string& id, bool alsoCheckIfPlaying = false);
    static bool IsTweening(Object* target, bool alsoCheckIfPlaying = false);
    static int TotalPlaying();
    static int TotalActive();
    // Of the first tween with the id; -1 when there is none.
    static float ElapsedOf(const std::string& id, bool includeLoops = true);
    static float DurationOf(const std::string& id, bool includeLoops = true);
    // Drops every tween without callbacks.
    static void Reset();

    // Shorthands. The target is the component's object, so the tween dies with it. A null
    // component gives a dead handle.
    static TweenPtr Move(Transform* t, Vec3 end, float seconds);  // world position
    static TweenPtr MoveLocal(Transform* t, Vec3 end, float seconds);
    static TweenPtr MoveX(Transform* t, float end, float seconds);
    static TweenPtr MoveY(Transform* t, float end, float seconds);
    static TweenPtr MoveLocalX(Transform* t, float end, float seconds);
    static TweenPtr MoveLocalY(Transform* t, float end, float seconds);
    static TweenPtr AnchorPos(RectTransform* t, Vec2 end, float seconds);
    static TweenPtr AnchorPosX(RectTransform* t, float end, float seconds);
    static TweenPtr AnchorPosY(RectTransform* t, float end, float seconds);
    static TweenPtr SizeDelta(RectTransform* t, Vec2 end, float seconds);
    static TweenPtr Scale(Transform* t, Vec3 end, float seconds);  // local scale
    static TweenPtr Scale(Transform* t, float end, float seconds);
    // Degrees about z, taken as they are (720 spins twice).
    static TweenPtr Rotate(Transform* t, float degreesZ, float seconds);  // world
    static TweenPtr RotateLocal(Transform* t, float degreesZ, float seconds);
    // Catmull-Rom from the current position through the points.
    static TweenPtr Path(Transform* t, std::vector<Vec3> points, float seconds);  // world
    static TweenPtr PathLocal(Transform* t, std::vector<Vec3> points, float seconds);

    // Over any property, through a getter and a setter.
    static TweenPtr ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                            Color end, float seconds);
    // Alpha of a colour; the rest of the colour is read fresh each frame.
    static TweenPtr Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                         float endAlpha, float seconds);
    // A plain alpha (a canvas group's, say).
    static TweenPtr Fade(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                         float endAlpha, float seconds);
    // Fill amount, kept within 0..1 even under overshooting eases.
    static TweenPtr Fill(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                         float end, float seconds);
    // A counting number (gold rolling up, say).
    static TweenPtr Number(Object* target, double from, double to, float seconds,
                           std::function<void(double)> onValue);
    static TweenPtr Typing(std::function<void(const std::string&)> setter, std::string fullText,
                           float seconds, Object* target = nullptr);

private:
    // A value of the first live tween with this id, or -1.
    static float FirstWithId(const std::string& id, const std::function<float(const Tween&)>& value);
};

}  // namespace engine

/*
 * Finds, pauses, resumes, kills and queries running tweens by id or target, and builds ready-made
 * tweens for common properties. The bulk calls hand the registry's walk a lambda whose true result
 * is counted, so a return value is the number of tweens affected. That walk visits live top-level
 * tweens only: one held by a sequence is reached through its sequence. The shorthands pair a
 * getter with a setter and pass both on to the Tween factories, which register the result.
 */
#include "engine/tween/Tweens.h"

#include <functional>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
TweenRegistry& R() { return TweenRegistry::Get(); }

// The tween dies with the component's object.
Object* Owner(Component* c) {
    // Tweens made from a component are bound to its game object, so killing or pausing them by
    // target takes the GameObject. Passing the Transform matches only when it had no game object
    // at creation.
    if (GameObject* g = c->gameObject()) return g;
    return c;
}
}  // namespace

// Both clocks go in because each tween picks one by its unscaled_ flag. A call from inside a tween
// callback during an update returns without advancing anything.
void Tweens::Update() { R().Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

int Tweens::Kill(const std::string& id, bool complete) {
    // Tweens without an id store an empty string, so an empty argument would otherwise match every
    // one of them.
    if (id.empty()) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        if (t->id_ != id) return false;
        // The jump to the end has to come before the kill, while the tween is still live. The walk
        // holds its own reference, so the tween outlasts whatever its callbacks do.
        if (complete) t->CompleteNow();
        t->KillNow(true);
        return true;
    });
}

int Tweens::Kill(Object* target, bool complete) {
    if (!target) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        // Targets are compared by identity. Tweens whose target has already died never get here,
        // as the walk skips them.
        if (!t->hasTarget_ || t->target_.get() != target) return false;
        if (complete) t->CompleteNow();
        t->KillNow(true);
        return true;
    });
}

int Tweens::Pause(const std::string& id) {
    if (id.empty()) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        // Tweens already paused are not counted: with three matches of which one is paused, the
        // result is 2. A paused tween stays registered and still counts as active.
        if (t->id_ != id || !t->playing_) return false;
        t->playing_ = false;
        return true;
    });
}

int Tweens::Play(const std::string& id) {
    if (id.empty()) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        if (t->id_ != id || t->playing_) return false;
        // Takes effect when an update next reaches the tween. If a callback calls this during an
        // update, a tween later in the list still advances in that same pass.
        t->playing_ = true;
        return true;
    });
}

int Tweens::Pause(Object* target) {
    if (!target) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        if (!t->hasTarget_ || t->target_.get() != target || !t->playing_) return false;
        t->playing_ = false;
        return true;
    });
}

int Tweens::Play(Object* target) {
    if (!target) return 0;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        if (!t->hasTarget_ || t->target_.get() != target || t->playing_) return false;
        t->playing_ = true;
        return true;
    });
}

int Tweens::KillAll(bool complete, std::vector<std::string> exceptIds) {
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        // A tween without an id cannot be spared, even if the list contains an empty string. For a
        // sequence only its own id is looked up, not those of the tweens inside it.
        if (!t->id_.empty() && std::find(exceptIds.begin(), exceptIds.end(), t->id_) != exceptIds.end())
            return false;
        if (complete) t->CompleteNow();
        t->KillNow(true);
        return true;
    });
}

bool Tweens::IsTweening(const std::string& id, bool alsoCheckIfPlaying) {
    if (id.empty()) return false;
    // The walk has no early exit, so this visits the whole list even after a match.
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        return t->id_ == id && (!alsoCheckIfPlaying || t->playing_);
    }) > 0;
}

bool Tweens::IsTweening(Object* target, bool alsoCheckIfPlaying) {
    if (!target) return false;
    return R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        return t->hasTarget_ && t->target_.get() == target && (!alsoCheckIfPlaying || t->playing_);
    }) > 0;
}

int Tweens::TotalPlaying() {
    // playing_ starts out true, so a new tween counts before its first update.
    return R().ForEachLive([](const std::shared_ptr<Tween>& t) { return t->playing_; });
}

int Tweens::TotalActive() {
    // Paused tweens are included, and a sequence counts as one however many tweens it holds.
    return R().ForEachLive([](const std::shared_ptr<Tween>&) { return true; });
}

float Tweens::FirstWithId(const std::string& id, const std::function<float(const Tween&)>& value) {
    float out = -1;
    bool found = false;
    if (id.empty()) return out;
    R().ForEachLive([&](const std::shared_ptr<Tween>& t) {
        // The walk cannot be stopped, so found makes later matches fall through. New tweens are
        // appended and flushing keeps their order, so the oldest match wins. With no match the
        // result stays -1.
        if (found || t->id_ != id) return false;
        found = true;
        out = value(*t);
        return true;
    });
    return out;
}

float Tweens::ElapsedOf(const std::string& id, bool includeLoops) {
    return FirstWithId(id, [&](const Tween& t) { return t.ElapsedSeconds(includeLoops); });
}

float Tweens::DurationOf(const std::string& id, bool includeLoops) {
    return FirstWithId(id, [&](const Tween& t) { return t.DurationSeconds(includeLoops); });
}

// Marks every registered tween as killed. The list is emptied at once, or when the outermost walk
// ends if one is under way.
void Tweens::Reset() { R().Reset(); }

// ---- shorthands ----

TweenPtr Tweens::Move(Transform* t, Vec3 end, float seconds) {
    // An empty handle comes back for a null transform, so chained setters do nothing. The lambdas
    // below keep the bare pointer, so the transform has to outlive the tween.
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, seconds);
}

TweenPtr Tweens::MoveLocal(Transform* t, Vec3 end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, end, seconds);
}

// One axis of the world or the local position.
static TweenPtr MoveAxis(Transform* t, float end, float seconds, bool world, bool yAxis) {
    if (!t) return {};
    auto get = [t, world] { return world ? t->position() : t->localPosition(); };
    auto set = [t, world](Vec3 p) {
        if (world) t->SetPosition(p);
        else t->SetLocalPosition(p);
    };
    return Tween::To(
        Owner(t), [get, yAxis] { return yAxis ? get().y : get().x; },
        [get, set, yAxis](float v) {
            // The whole position is read again on each write so that only one axis changes. With
            // MoveX and MoveY running together from (2, 5, 0), X writes 3 to give (3, 5, 0), then
            // Y writes 6 to give (3, 6, 0).
            Vec3 p = get();
            (yAxis ? p.y : p.x) = v;
            set(p);
        },
        end, seconds);
}

TweenPtr Tweens::MoveX(Transform* t, float end, float seconds) { return MoveAxis(t, end, seconds, true, false); }
TweenPtr Tweens::MoveY(Transform* t, float end, float seconds) { return MoveAxis(t, end, seconds, true, true); }
TweenPtr Tweens::MoveLocalX(Transform* t, float end, float seconds) { return MoveAxis(t, end, seconds, false, false); }
TweenPtr Tweens::MoveLocalY(Transform* t, float end, float seconds) { return MoveAxis(t, end, seconds, false, true); }

TweenPtr Tweens::AnchorPos(RectTransform* t, Vec2 end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); }, end,
        seconds);
}

TweenPtr Tweens::AnchorPosX(RectTransform* t, float end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->anchoredPosition().x; },
        [t](float x) {
            // Reads the current y at each write, so a tween on the other axis can run at the same
            // time.
            t->SetAnchoredPosition({x, t->anchoredPosition().y});
        },
        end, seconds);
}

TweenPtr Tweens::AnchorPosY(RectTransform* t, float end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->anchoredPosition().y; },
        [t](float y) {
            t->SetAnchoredPosition({t->anchoredPosition().x, y});
        },
        end, seconds);
}

TweenPtr Tweens::SizeDelta(RectTransform* t, Vec2 end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->sizeDelta(); }, [t](Vec2 v) { t->SetSizeDelta(v); }, end, seconds);
}

TweenPtr Tweens::Scale(Transform* t, Vec3 end, float seconds) {
    if (!t) return {};
    return Tween::To(
        Owner(t), [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, seconds);
}

TweenPtr Tweens::Scale(Transform* t, float end, float seconds) {
    // The z scale is driven to the same value as x and y.
    return Scale(t, Vec3{end, end, end}, seconds);
}

TweenPtr Tweens::Rotate(Transform* t, float degreesZ, float seconds) {
    if (!t) return {};
    // The end is a world angle but the write is local, so the parent's share is subtracted. With
    // world 50 and local 20 the parent adds 30, and a world angle of 90 is written as local 60.
    // The share is worked out at each write, so a parent that turns meanwhile is allowed for.
    return Tween::To(
        Owner(t), [t] { return t->rotation(); },
        [t](float world) { t->SetLocalRotation(world - (t->rotation() - t->localRotation())); }, degreesZ,
        seconds);
}

TweenPtr Tweens::RotateLocal(Transform* t, float degreesZ, float seconds) {
    if (!t) return {};
    // The angle is tweened as a plain float with no wrap-around: from 350 to 10 it turns back
    // through 340 degrees.
    return Tween::To(
        Owner(t), [t] { return t->localRotation(); }, [t](float d) { t->SetLocalRotation(d); }, degreesZ,
        seconds);
}

TweenPtr Tweens::Path(Transform* t, std::vector<Vec3> points, float seconds) {
    if (!t) return {};
    return Tween::Path(
        Owner(t), [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, std::move(points),
        seconds);
}

TweenPtr Tweens::PathLocal(Transform* t, std::vector<Vec3> points, float seconds) {
    if (!t) return {};
    return Tween::Path(
        Owner(t), [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
        std::move(points), seconds);
}

TweenPtr Tweens::ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                         Color end, float seconds) {
    // The target is used as given, without the step from component to game object, so Kill by
    // target needs this same object.
    return Tween::To(target, std::move(getter), std::move(setter), end, seconds);
}

TweenPtr Tweens::Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      float endAlpha, float seconds) {
    auto get = [getter] { return getter ? getter().a : 0.f; };
    auto set = [getter, setter](float a) {
        if (!setter) return;
        // Starts from the current colour, so changes made elsewhere to red, green and blue
        // survive. Writing 0.25 over (1, 0.5, 0, 1) gives (1, 0.5, 0, 0.25).
        Color c = getter ? getter() : Color{};
        c.a = a;
        setter(c);
    };
    return Tween::To(target, std::function<float()>(get), std::function<void(float)>(set), endAlpha, seconds);
}

TweenPtr Tweens::Fade(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                      float endAlpha, float seconds) {
    return Tween::To(target, std::move(getter), std::move(setter), endAlpha, seconds);
}

TweenPtr Tweens::Fill(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                      float end, float seconds) {
    auto set = [setter = std::move(setter)](float v) {
        // Clamps the written value, not the tween: going linearly from 0 to 1.5, the output
        // reaches 1 after two thirds of the time and stays there.
        if (setter) setter(Clamp01(v));
    };
    return Tween::To(target, std::move(getter), std::function<void(float)>(set), end, seconds);
}

TweenPtr Tweens::Number(Object* target, double from, double to, float seconds,
                        std::function<void(double)> onValue) {
    // Built by hand because Tween::To has no double overload. A float holds whole numbers exactly
    // only up to 16777216, so a count such as 20000001 would be rounded.
    auto t = std::make_shared<ValueTween<double>>();
    // There is no getter to read a start value from, so the start is given here and flagged as
    // fixed.
    t->fixedStart = true;
    t->start = from;
    t->endArg = to;
    t->setter = std::move(onValue);
    // Registering comes last, once the fields are filled in. It puts the tween in the registry,
    // which keeps it alive after the local pointer goes.
    return Tween::Register(t, target, seconds);
}

TweenPtr Tweens::Typing(std::function<void(const std::string&)> setter, std::string fullText, float seconds,
                        Object* target) {
    return Tween::Typing(target, std::move(setter), std::move(fullText), seconds);
}

}  // namespace engine

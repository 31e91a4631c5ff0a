/*
 * Builds the dial as a tree of named UI nodes and plays its time bubble. Build returns just the
 * root, with the fill empty and the full ring and bubble hidden, so the parts are reached from the
 * root by name. ShowBubble takes the bubble object and runs it from pop-up to hiding in one tween
 * sequence.
 */
#include "game/world/FieldTimerDial.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"

namespace game {

engine::GameObject* FieldTimerDial::Build(const std::string& name, engine::GameObject* parent, const Look& look) {
    auto* root = UiFactory::Rect(name, parent, {0, 0}, {look.rootSize, look.rootSize});
    auto* frame = UiFactory::Button("Frame", root, {0, 0}, {look.frameSize, look.frameSize},
                                    engine::Color{0.2f, 0.15f, 0.1f, 0.8f});
    // Both sizes follow the frame: a frameSize of 100 gives a fill of 92 and a ring of 96, so the
    // ring reaches 2 units past the fill on each side.
    const float inner = look.frameSize * 0.92f, ring = look.frameSize * 0.96f;
    auto* fill = UiFactory::Panel("Sprite_Progress", frame->gameObject(), {0, 0}, {inner, inner},
                                  UiFactory::kGreenColor);
    // Refusing raycasts leaves the tap to the frame's button; the other pictures and labels do the
    // same, and so does the icon unless iconTakesTaps is set.
    fill->raycastTarget = false;
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->SetFillAmount(0);
    auto* full = UiFactory::Panel("Progress_Full", frame->gameObject(), {0, 0}, {ring, ring},
                                  engine::Color{1, 0.85f, 0.3f, 1});
    full->raycastTarget = false;
    auto* pulse = full->gameObject()->AddComponent<TweenScale>();
    pulse->startScale = {1, 1};
    pulse->endScale = {1.1f, 1.1f};
    pulse->time = 0.5f;
    pulse->loopCount = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    // The pulse and its object both start off, so showing a pulsing ring takes enabling both.
    pulse->SetEnabled(false);
    full->gameObject()->SetActive(false);
    auto* icon = UiFactory::Icon("Icon", frame->gameObject(), {0, look.iconY}, {look.iconSize, look.iconSize},
                                 look.iconSprite);
    if (!look.iconTakesTaps) icon->raycastTarget = false;
    auto* value = UiFactory::Label("Label_Value", frame->gameObject(), {0, look.valueY},
                                   {look.frameSize, look.valueHeight}, look.valueFont);
    value->raycastTarget = false;
    auto* bubble = UiFactory::Panel("Timer", root, {0, look.bubbleY}, {look.bubbleWidth, look.bubbleHeight},
                                    UiFactory::kBarColor);
    bubble->raycastTarget = false;
    auto* time = UiFactory::Label("Label_Time", bubble->gameObject(), {0, 0}, {look.bubbleWidth, look.bubbleHeight},
                                  look.bubbleFont);
    time->raycastTarget = false;
    bubble->gameObject()->SetActive(false);
    return root;
}

void FieldTimerDial::ShowBubble(engine::GameObject* bubble) {
    if (!bubble || bubble->activeSelf()) return;
    bubble->SetActive(true);
    auto* t = bubble->transform();
    // Stops tweens left from a showing that was hidden part way; an old sequence could otherwise
    // shrink and hide the new one.
    engine::Tweens::Kill(bubble);
    t->SetLocalScale({0, 0, 1});
    // The last callback runs about 3.6 seconds later (0.3 + 3 + 0.3), when the bubble may be gone,
    // so it holds a Ref and tests it.
    engine::Ref<engine::GameObject> ref(bubble);
    auto seq = engine::Sequence::Create();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(3)
        .Append(engine::Tweens::Scale(t, engine::Vec3{0, 0, 1}, 0.3f).SetEase(engine::Ease::InBack))
        .AppendCallback([ref] {
            if (ref) ref->SetActive(false);
        });
    // Ties the sequence to the same object that Kill is given above, so a later showing can stop
    // it.
    seq.SetTarget(bubble);
}

}  // namespace game

/*
 * Shows a short message by running one tween sequence over the alpha of a CanvasGroup. Awake finds
 * the group, background and label where they are not set yet; each call then restarts the
 * sequence, which switches the object off at its end.
 */
#include "game/ui/Popup_SemiNotice.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace game {

void Popup_SemiNotice::Awake() {
    auto* g = gameObject();
    if (!group) group = g->GetComponent<engine::CanvasGroup>();
    if (!spBG)
        if (auto* o = g->Find("BG")) spBG = o->GetComponent<engine::Image>();
    if (!lbText)
        if (auto* o = g->Find("BG/Text")) lbText = o->GetComponent<engine::Text>();
}

void Popup_SemiNotice::ShowSemiNoticePopup(const std::string& text) {
    gameObject()->SetActive(true);
    if (auto* label = lbText.get()) label->text = text;
    // Without this the earlier sequence would go on changing alpha and would hide the new text
    // when it completed.
    seq_.Kill();
    auto* g = group.get();
    if (!g) return;
    engine::Ref<engine::CanvasGroup> ref(g);
    auto getter = [ref] { return ref ? ref->alpha : 0.f; };
    auto setter = [ref](float a) {
        if (ref) ref->alpha = a;
    };
    g->alpha = 0;
    engine::Ref<engine::GameObject> self(gameObject());
    // The run takes 0.3 + 2 + 0.3 = 2.6 seconds from the last call.
    seq_ = engine::Sequence::Create()
               .Append(engine::Tweens::Fade(g->gameObject(), getter, setter, 1, kFadeIn)
                           .SetEase(engine::Ease::Linear))
               .AppendInterval(kHold)
               .Append(engine::Tweens::Fade(g->gameObject(), getter, setter, 0, kFadeOut)
                           .SetEase(engine::Ease::Linear))
               .SetTarget(g->gameObject())
               .OnComplete([this, self] {
                   // self is tested before seq_ is touched, because this dies with its object.
                   if (!self) return;
                   self->SetActive(false);
                   seq_ = {};
               });
}

}  // namespace game

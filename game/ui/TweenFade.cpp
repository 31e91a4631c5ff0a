/*
 * Sets the start alpha at once, then fades it to endAlpha through getter and setter callbacks,
 * with the shared settings and a delay. A canvas group is preferred; the image is looked for only
 * when there is none.
 */
#include "game/ui/TweenFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace game {

void TweenFade::Start() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group_ = group;
        group->alpha = startAlpha;
        // The callbacks hold a Ref and test it on each call, so once it is empty the getter gives
        // 0 and the setter does nothing.
        engine::Ref<engine::CanvasGroup> g(group);
        Apply(engine::Tweens::Fade(
                  gameObject(), [g] { return g ? g->alpha : 0.f; },
                  [g](float a) {
                      if (g) g->alpha = a;
                  },
                  endAlpha, time))
            .SetDelay(delay);
    } else if (auto* image = GetComponent<engine::Image>()) {
        image_ = image;
        image->color.a = startAlpha;
        engine::Ref<engine::Image> img(image);
        Apply(engine::Tweens::Fade(
                  gameObject(), [img] { return img ? img->color : engine::Color::clear(); },
                  [img](engine::Color c) {
                      if (img) img->color = c;
                  },
                  endAlpha, time))
            .SetDelay(delay);
    }
}

void TweenFade::OnDestroy() {
    if (group_ || image_) engine::Tweens::Kill(gameObject());
    TweenBase::OnDestroy();
}

}  // namespace game

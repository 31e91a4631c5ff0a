#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/Text.h"
#include "game/agekit/FloatTween.h"
#include "game/agekit/TweenRunner.h"

namespace agekit {

// The count-down's tip bubble on the kit's canvas. It stays transparent until it is faded in;
// a tap puts it away.
class PopCountTimeTipView : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr double kShowSeconds = 10;

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    void Awake() override;
    void popupTipAnimate();
    void updatePopupTip(const std::string& title, const std::string& showDesc);
    bool isShowing() const;
    void FadeInAsync(std::function<void()> onComplete);
    void FadeOutAsync(std::function<void()> onComplete);
    void OnCanvasAlpha_Changed(float alpha);
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void SetInteractive(bool on);
    void Fade(float from, float to, std::function<void()> onComplete);
    TweenRunner<FloatTween> m_TweenRunner;
    engine::RoutineId holdRoutine_ = 0;
};

}  // namespace agekit

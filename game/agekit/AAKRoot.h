#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Text.h"

namespace engine {
class GameObject;
}

namespace agekit {

class BaseDialog;
class PopCountTimeTipView;

// The kit's own canvas, over everything the game draws and kept across scene loads: the
// dialog, alert and toast layers, the shadow behind open dialogs, the waiting layer, the
// count-down label and the count-down tip bubble.
class AAKRoot : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "AAKCanvas";
    // The notice and real-name form templates are registered with those dialogs.
    static constexpr const char* kLimitTipDialogTemplate = "AAK/LimitTipDialog";
    static constexpr const char* kRealNameDialogTemplate = "AAK/RealNameDialog";
    static constexpr const char* kCountDownPrefix = "距防沉迷下线还剩:";

    engine::Ref<engine::GameObject> m_ShadowLayer;
    engine::Ref<engine::GameObject> m_ProgressWaitLayer;
    engine::Ref<engine::GameObject> m_LayerDialogView;
    engine::Ref<engine::GameObject> m_LayerAlertView;
    engine::Ref<engine::GameObject> m_LayerToastView;
    std::string m_LimitTipDialogPrefab = kLimitTipDialogTemplate;
    std::string m_RealNameDialogPrefab = kRealNameDialogTemplate;
    std::string m_AlertDialogPrefab;
    std::string m_ToastViewPrefab;
    engine::Ref<PopCountTimeTipView> m_PopCountTimeTipView;
    engine::Ref<engine::Text> m_LabelCountDown;

    // The live canvas, made from its template when there is none.
    static AAKRoot* GetInstance();
    // The live canvas or null; never makes one.
    static AAKRoot* Live();
    static void RegisterTemplates();

    engine::GameObject* LayerDialogView() const { return m_LayerDialogView.get(); }
    const std::string& LimitTipDialogPrefab() const { return m_LimitTipDialogPrefab; }
    const std::string& RealNameDialogPrefab() const { return m_RealNameDialogPrefab; }

    void Awake() override;
    void ShadowOn();
    void ShadowOff();
    void UpdateLayers();
    void AddView(BaseDialog* dialog);
    void popupTipAnimate();
    void dismissCountTimePop();
    void updatePopupTip(const std::string& title, const std::string& showDesc);
    void showToastView(const std::string& text);
    void showAlertDialog(const std::string& title, const std::string& message, const std::string& bt1,
                         const std::string& bt2, std::function<void()> onPositiveClicked,
                         std::function<void()> onNegativeClicked);
    void showProgressLayer(bool show);
    void ByeBye();

    static void showToast(const std::string& text);
    static void updateCountDownTips(int secondsLeft);

private:
    static engine::Ref<AAKRoot> m_Instance;
};

}  // namespace agekit

/*
 * Declares the kit's notice dialog and the listener through which it reports a click on its
 * positive or negative button. Opening, closing and looking up the notice go through static
 * methods, so a caller needs no pointer to the dialog. The real-name form depends on this class
 * too: it calls checkAAKCanvas before it asks for the kit's root.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/agekit/BaseDialog.h"

namespace engine {
// Naming the class is enough here because it appears only as the argument of Ref; code that uses
// the objects needs the full header.
class GameObject;
}

namespace agekit {

// The kit's one notice, in five types; the type decides its buttons and what they do.
class LimitTipDialog : public BaseDialog {
public:
    // The numbers are written out, so reordering the names does not change their values.
    enum class e_DialogType {
        DEFAULT = 0,
        REAL_NAME_REGISTER = 1,
        TIME_LIMIT = 2,
        PAYMENT_LIMIT = 3,
        LOGIN_RETRY = 4
    };

    class IOnLimitDialogListener {
    public:
        virtual ~IOnLimitDialogListener() = default;
        virtual void onPositiveButtonClicked() = 0;
        virtual void onNegativeButtonClicked() = 0;
    };
    // Turns two callables into a listener, so a caller need not write a class of its own for each
    // notice.
    class OnLimitDialogListener : public IOnLimitDialogListener {
    public:
        // Both callables are taken by value and moved on, so a lambda passed as a temporary is not
        // copied.
        OnLimitDialogListener(std::function<void()> onPositive, std::function<void()> onNegative)
            : m_onPositiveButtonClicked(std::move(onPositive)),
              m_onNegativeButtonClicked(std::move(onNegative)) {}
        void onPositiveButtonClicked() override {
            // Calling an empty std::function throws std::bad_function_call, so a button without an
            // action may be given nullptr.
            if (m_onPositiveButtonClicked) m_onPositiveButtonClicked();
        }
        void onNegativeButtonClicked() override {
            if (m_onNegativeButtonClicked) m_onNegativeButtonClicked();
        }
        std::function<void()> m_onPositiveButtonClicked;
        std::function<void()> m_onNegativeButtonClicked;
    };
    using Listener = std::shared_ptr<IOnLimitDialogListener>;
    // MakeListener(f, nullptr) runs f on the positive button and ignores the negative one.
    // Whatever the callables capture lives as long as the last shared pointer to the listener.
    static Listener MakeListener(std::function<void()> onPositive, std::function<void()> onNegative) {
        return std::make_shared<OnLimitDialogListener>(std::move(onPositive), std::move(onNegative));
    }

    static constexpr const char* kTemplate = "AAK/LimitTipDialog";
    static constexpr const char* kDefaultTitle = "健康游戏提示";
    static void RegisterTemplate();

    engine::Ref<engine::Button> bt_tip_confirm;
    engine::Ref<engine::Button> bt_tip_quit;
    engine::Ref<engine::Text> tv_content;
    engine::Ref<engine::Text> tv_title;
    engine::Ref<engine::Text> tv_real_tip;
    engine::Ref<engine::GameObject> ll_bubble_popup;
    engine::Ref<engine::GameObject> ll_auth_switch;
    engine::Ref<engine::GameObject> ll_auth_tip;

    std::string title;
    std::string content;
    int restrictType = 0;
    e_DialogType dialogType = e_DialogType::DEFAULT;
    // Empty by default, so it has to be tested before a click is reported.
    Listener onResultListener;
    bool forceQuitOnDismiss = false;

    static void showLimitTipDialog(e_DialogType state, int restrictType, const std::string& title,
                                   const std::string& desc, Listener onResultListener);
    static void forceClose();
    static void showToast(const std::string& text);
    static void checkAAKCanvas();
    // The notice and real-name form templates, registered once.
    static void RegisterTemplates();
    // The notice on screen, or null.
    static LimitTipDialog* Current();

    void Awake() override;
    void Setup(e_DialogType state, int restrictType, const std::string& title, const std::string& desc,
               Listener listener);
    void onCreate();
    void setupByRestrictType();
    void onComfirm_Clicked();
    void onQuit_Clicked();
    void onSwitchAccount_Clicked();
    bool isForceShow() const;

private:
    static engine::Ref<LimitTipDialog> limitTipDialogWeakReference;
    static int instanceCount_;
};

}  // namespace agekit

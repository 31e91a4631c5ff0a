#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "game/agekit/BackPressListener.h"
#include "game/agekit/BaseDialog.h"
#include "game/agekit/HttpService.h"

namespace engine {
class GameObject;
}

namespace agekit {

// The real-name form: a name and an identity-card number, checked here, then registered with the
// server; the answer goes back to the notice that opened the form.
class RealNameDialog : public BaseDialog {
public:
    enum class e_DialogStrictType { ForceRealName = 0, Cancelable = 1, NotCancelable = 2, ByApi = 3 };

    class IRealNameCallbackListener {
    public:
        virtual ~IRealNameCallbackListener() = default;
        // The answer is null when there is none.
        virtual void OnCallback(bool isok, const RegisterResponseData* responseData) = 0;
    };
    class RealNameCallbackListener : public IRealNameCallbackListener {
    public:
        explicit RealNameCallbackListener(std::function<void(bool, const RegisterResponseData*)> onCallback)
            : m_OnCallback(std::move(onCallback)) {}
        void OnCallback(bool isok, const RegisterResponseData* responseData) override {
            if (m_OnCallback) m_OnCallback(isok, responseData);
        }
        std::function<void(bool, const RegisterResponseData*)> m_OnCallback;
    };
    using Listener = std::shared_ptr<IRealNameCallbackListener>;

    static constexpr const char* kTemplate = "AAK/RealNameDialog";
    static constexpr const char* kTipText =
        "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版署关于进一步严格管理切"
        "实防止"
        "未成年人沉迷网络游戏的通知》，游戏用户账号需要实名注册和登录，请登记实名认证信息。";
    static void RegisterTemplate();

    engine::Ref<engine::Button> bt_sumbit;
    engine::Ref<engine::Button> bt_close;
    engine::Ref<engine::Button> bt_back;
    engine::Ref<engine::Text> tv_title;
    engine::Ref<engine::InputField> et_name;
    engine::Ref<engine::InputField> et_identify;
    engine::Ref<engine::Text> tv_tip;
    engine::Ref<engine::GameObject> m_waitLayer;

    Listener onResultListener;
    std::shared_ptr<IBackPressListener> backPressListener;
    e_DialogStrictType strict = e_DialogStrictType::Cancelable;

    static RealNameDialog* openRealNameDialog(e_DialogStrictType forceStrict, Listener onResultListener,
                                              std::shared_ptr<IBackPressListener> backPressListener);
    static RealNameDialog* openRealNameDialog(e_DialogStrictType forceStrict, Listener onResultListener) {
        return openRealNameDialog(forceStrict, std::move(onResultListener), nullptr);
    }
    static RealNameDialog* Current();

    void Awake() override;
    void setup(e_DialogStrictType strict, Listener listener);
    void setup(e_DialogStrictType strict, Listener listener, std::shared_ptr<IBackPressListener> back);
    void onCreate();
    void onSubmit(const std::string& name, const std::string& identify);
    void SetWait(bool on);
    static void saveDialogReference(RealNameDialog* dialog);

    // The submit check: a name of Chinese characters and "·", at least two, and a valid number.
    static bool isValidName(const std::string& name);

private:
    void onSubmitClicked();
    void callback(bool isok, const RegisterResponseData* answer);
    static engine::Ref<RealNameDialog> realNameAndPhoneDialogWeakReference;
    static int instanceCount_;
};

class UnitUtils {
public:
    // An 18-character identity number with its national check character (ISO 7064 MOD 11-2).
    static bool checkIdentify(const std::string& identify);
    static int getAgetFromIdentify(const std::string& identify);
    // Birthday as local civil date; 0 when it lies after today.
    static int getAgeByDate(int year, int month, int day);
};

}  // namespace agekit

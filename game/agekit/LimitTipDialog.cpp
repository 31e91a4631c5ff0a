/*
 * Shows the kit's notices about registration, play time, payment and login, keeping track of one
 * current notice through a static reference. showLimitTipDialog decides whether an open notice
 * gives way, creates the new one from a template, and calls Setup, which stores the request, wires
 * the buttons and lays them out by dialog type. Clicks then go to the caller's listener, to the
 * core for an exit, or to the real-name dialog. Answers from that dialog arrive later, so the
 * handlers hold a reference to the notice and test it before use.
 */
#include "game/agekit/LimitTipDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/agekit/BackPressListener.h"
#include "game/agekit/RealNameDialog.h"
#include "game/agekit/UIMarker.h"
#include "game/agekit/ViewClickListener.h"
#include "game/ui/UiFactory.h"

namespace agekit {

engine::Ref<LimitTipDialog> LimitTipDialog::limitTipDialogWeakReference;
// Numbers the object names, so successive notices are LimitTipDialog_1, LimitTipDialog_2 and so
// on.
int LimitTipDialog::instanceCount_ = 0;

namespace {
using game::UiFactory;

// The marker is tied to the button's "Text" child, which lets SetLabel change the caption later
// without looking up the child again.
engine::Button* MarkedButton(const char* name, engine::GameObject* parent, engine::Vec2 pos,
                             const char* label) {
    auto* b = UiFactory::TextButton(name, parent, pos, {220, 72}, UiFactory::kGreenColor, 26);
    auto* marker = b->gameObject()->AddComponent<UIMarker>();
    marker->m_Labeltext = b->gameObject()->Find("Text")->GetComponent<engine::Text>();
    marker->m_Labeltext->text = label;
    return b;
}

// Null is accepted because Awake leaves a field empty when the layout lacks that part.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetShown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// A button without a UIMarker silently keeps its caption.
void SetLabel(engine::Button* b, const std::string& text) {
    if (!b) return;
    if (auto* m = b->gameObject()->GetComponent<UIMarker>()) m->setText(text);
}

// Gives the user-facing name of an account's age band and sets band to its number. Types 1 to 4
// are taken as they are, whatever the age; type 0 falls back on the age, so type 0 with age 15
// gets the under-16 text. An unknown type gives empty text and passes its number through.
std::string BandText(int accountType, int age, int& band) {
    band = accountType;
    switch (accountType) {
        case 1:
            return "8岁以下未成年用户";
        case 2:
            return "16岁以下未成年用户";
        case 3:
            return "18岁以下未成年用户";
        case 4:
            return "成年人用户";
        case 0:
            band = UserService::getUserTypeByAge(age);
            // Tested before the under-8 case, which would otherwise claim an age of 0.
            if (age == 0) return "未认证用户";
            if (age < 8) return "8岁以下未成年用户";
            if (age < 16) return "16岁以下未成年用户";
            if (age < 18) return "18岁以下未成年用户";
            return "成年人用户";
        default:
            return "";
    }
}
}  // namespace

// Describes the layout in code. The object names matter: Awake finds the parts by paths such as
// "Panel/bt_tip_confirm", so a renamed child leaves its field empty.
void LimitTipDialog::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch("LimitTipDialog", parent);
        root->AddComponent<engine::CanvasGroup>();
        auto* panel =
            UiFactory::Panel("Panel", root, {0, 0}, {580, 640}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Label("tv_title", panel, {0, 270}, {540, 50}, 30, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        UiFactory::Label("tv_content", panel, {0, 60}, {540, 340}, 22, engine::TextAnchor::UpperLeft,
                         UiFactory::kTextColor);
        UiFactory::Label("tv_real_tip", panel, {0, -130}, {540, 40}, 18, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        auto* bubble = UiFactory::Panel("ll_bubble_popup", panel, {0, 200}, {300, 60}, {0, 0, 0, 0.6f});
        UiFactory::Label("Text", bubble->gameObject(), {0, 0}, {280, 50}, 18);
        auto* tip = UiFactory::Rect("ll_auth_tip", panel, {0, -170}, {540, 40});
        UiFactory::Label("Text", tip, {0, 0}, {540, 40}, 18, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->text = "实名信息仅用于防沉迷验证";
        // The fully transparent background makes this button look like a text link. Its clicks are
        // taken through the ViewClickListener added below, which onCreate connects.
        auto* link = UiFactory::TextButton("ll_auth_switch", panel, {0, -210}, {360, 40}, {0, 0, 0, 0}, 20);
        link->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "切换实名账号";
        link->gameObject()->AddComponent<ViewClickListener>();
        MarkedButton("bt_tip_confirm", panel, {130, -270}, "确定");
        MarkedButton("bt_tip_quit", panel, {-130, -270}, "退出游戏");
        // Added after the children, because Awake looks them up by path.
        root->AddComponent<LimitTipDialog>();
        return root;
    });
}

LimitTipDialog* LimitTipDialog::Current() { return limitTipDialogWeakReference.get(); }

void LimitTipDialog::Awake() {
    // The flag is static, so the reset is registered once however many notices are created.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::ProcessState::Register("agekit.LimitTipDialog", [] {
            limitTipDialogWeakReference.reset();
            instanceCount_ = 0;
        });
    }
    auto* g = gameObject();
    auto button = [g](const char* path) {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    auto text = [g](const char* path) {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    // Only empty fields are looked up, so references already set on the object are kept.
    if (!bt_tip_confirm) bt_tip_confirm = button("Panel/bt_tip_confirm");
    if (!bt_tip_quit) bt_tip_quit = button("Panel/bt_tip_quit");
    if (!tv_content) tv_content = text("Panel/tv_content");
    if (!tv_title) tv_title = text("Panel/tv_title");
    if (!tv_real_tip) tv_real_tip = text("Panel/tv_real_tip");
    if (!ll_bubble_popup) ll_bubble_popup = g->Find("Panel/ll_bubble_popup");
    if (!ll_auth_switch) ll_auth_switch = g->Find("Panel/ll_auth_switch");
    if (!ll_auth_tip) ll_auth_tip = g->Find("Panel/ll_auth_tip");
    BaseDialog::Awake();
    // Stays hidden until showLimitTipDialog activates it.
    g->SetActive(false);
}

void LimitTipDialog::checkAAKCanvas() {
    AAKRoot::GetInstance();
    RegisterTemplates();
}

// Called before each notice, so the Has tests keep a template from being registered twice. The
// real-name template is included because a notice can open that dialog.
void LimitTipDialog::RegisterTemplates() {
    if (!engine::Templates::Has(kTemplate)) RegisterTemplate();
    if (!engine::Templates::Has(RealNameDialog::kTemplate)) RealNameDialog::RegisterTemplate();
}

void LimitTipDialog::showToast(const std::string& text) { AAKRoot::showToast(text); }

// Replaces or respects the open notice, then builds, fills and shows a new one. If the root, the
// object or its component is missing, or a blocking notice is up, it returns without showing
// anything and without calling the listener.
void LimitTipDialog::showLimitTipDialog(e_DialogType state, int restrictType, const std::string& title,
                                        const std::string& desc, Listener onResultListener) {
    checkAAKCanvas();
    auto* root = AAKRoot::GetInstance();
    if (!root) return;
    // A notice that is hidden or already on its way out does not count as open, so even a blocking
    // type then lets the new one through.
    if (auto* open = limitTipDialogWeakReference.get();
        open && open->gameObject()->activeSelf() && !open->IsDismissing()) {
        if (open->isForceShow()) return;  // a blocking notice keeps every later one away
        open->dismiss(false);
        limitTipDialogWeakReference.reset();
    }
    auto* obj = engine::Templates::Instantiate(root->LimitTipDialogPrefab(), root->LayerDialogView());
    if (!obj) return;
    obj->SetName("LimitTipDialog_" + std::to_string(++instanceCount_));
    auto* dialog = obj->GetComponent<LimitTipDialog>();
    if (!dialog) return;
    root->AddView(dialog);
    obj->SetActive(true);
    // Setup must come before show, since it writes the texts and picks the buttons.
    dialog->Setup(state, restrictType, title, desc, std::move(onResultListener));
    dialog->show();
    // Set only after Setup has stored the dialog type, which isForceShow reads when the next
    // notice is requested.
    limitTipDialogWeakReference = dialog;
    root->UpdateLayers();
}

// Closes blocking notices too, since isForceShow is not asked. The layers are updated even when
// nothing was open.
void LimitTipDialog::forceClose() {
    if (auto* open = limitTipDialogWeakReference.get()) open->dismiss(false);
    limitTipDialogWeakReference.reset();
    if (auto* root = AAKRoot::GetInstance()) root->UpdateLayers();
}

// The fields are stored before onCreate runs, because it and setupByRestrictType read them instead
// of taking arguments.
void LimitTipDialog::Setup(e_DialogType state, int restrict, const std::string& t, const std::string& desc,
                           Listener listener) {
    restrictType = restrict;
    dialogType = state;
    onResultListener = std::move(listener);
    title = t;
    content = desc;
    onCreate();
}

void LimitTipDialog::onCreate() {
    engine::Ref<LimitTipDialog> self(this);
    if (auto* b = bt_tip_confirm.get()) {
        // Cleared first so that a repeated Setup does not make one click run the handler twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->onComfirm_Clicked();
        });
    }
    if (auto* b = bt_tip_quit.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->onQuit_Clicked();
        });
    }
    // An empty title falls back to the default one; empty content is shown as it is.
    if (auto* t = tv_title.get()) t->text = title.empty() ? kDefaultTitle : title;
    if (auto* t = tv_content.get()) t->text = content;
    // The bubble and the switch link start hidden; setupByRestrictType brings back the link for
    // the one case that uses it.
    SetShown(ll_bubble_popup.get(), false);
    SetShown(ll_auth_switch.get(), false);
    if (auto* link = ll_auth_switch.get())
        if (auto* click = link->GetComponent<ViewClickListener>())
            click->OnViewClicked = [self] {
                if (self) self->onSwitchAccount_Clicked();
            };
    setupByRestrictType();
}

// Sets which buttons, captions and hints a notice shows, and whether the quit button ends the
// game. It runs at setup and again after an account switch that leaves the notice open, so it
// works from the stored type and restriction alone.
void LimitTipDialog::setupByRestrictType() {
    auto* confirm = bt_tip_confirm.get();
    auto* quit = bt_tip_quit.get();
    auto* tip = ll_auth_tip.get();
    auto* link = ll_auth_switch.get();
    switch (dialogType) {
        case e_DialogType::DEFAULT:
            SetShown(confirm, true);
            SetLabel(confirm, "确定");
            SetShown(quit, false);
            SetShown(tip, false);
            SetShown(link, false);
            forceQuitOnDismiss = false;
            break;
        case e_DialogType::REAL_NAME_REGISTER:
            SetShown(confirm, true);
            SetLabel(confirm, "开始实名认证");
            SetShown(quit, true);
            SetLabel(quit, "退出游戏");
            SetShown(tip, true);
            SetShown(link, false);
            // With this set, onQuit_Clicked goes straight to handleExit.
            forceQuitOnDismiss = true;
            break;
        case e_DialogType::TIME_LIMIT:
            SetShown(confirm, false);
            SetShown(quit, true);
            // Restriction 1 offers only quitting or switching account, and the quit button keeps
            // its existing caption. Other values turn that button into an acknowledgement, with
            // the real-name hint shown for 2 and hidden for, say, 3.
            if (restrictType == 1) {
                SetShown(tip, false);
                SetShown(link, true);
                forceQuitOnDismiss = true;
            } else {
                SetLabel(quit, "我已了解");
                SetShown(tip, restrictType == 2);
                SetShown(link, false);
            }
            break;
        case e_DialogType::PAYMENT_LIMIT:
            SetShown(confirm, true);
            SetLabel(confirm, "关闭");
            SetShown(quit, true);
            SetShown(tip, false);
            SetShown(link, false);
            forceQuitOnDismiss = false;
            break;
        case e_DialogType::LOGIN_RETRY:
            SetShown(confirm, true);
            SetLabel(confirm, "重试");
            SetShown(quit, true);
            SetLabel(quit, "退出");
            forceQuitOnDismiss = false;
            break;
    }
}

// Types other than the default and payment notices block: while one is open, showLimitTipDialog
// drops later requests.
bool LimitTipDialog::isForceShow() const {
    return dialogType != e_DialogType::DEFAULT && dialogType != e_DialogType::PAYMENT_LIMIT;
}

// A failed registration: no answer is a network fault, an answer without a message gets the
// caller's text, otherwise the server's own message is shown.
static void ShowRegisterFailure(const RegisterResponseData* answer, const std::string& noMessageText) {
    if (!answer)
        AAKRoot::showToast("无法完成实名认证，请确认网络情况并稍后重试。");
    else if (answer->getMsg().empty())
        AAKRoot::showToast(noMessageText);
    else
        AAKRoot::showToast(answer->getMsg());
}

// For a registration notice, confirming opens the real-name dialog and leaves this notice in place
// until an answer arrives. Other types tell the listener and close.
void LimitTipDialog::onComfirm_Clicked() {
    engine::Ref<LimitTipDialog> self(this);
    if (dialogType == e_DialogType::REAL_NAME_REGISTER) {
        // Copied out of the dialog because the back-press handler below may run after this object
        // is gone and needs everything to build the notice again. If this notice is still open,
        // showLimitTipDialog stops at its blocking test, so backing out does not stack a second
        // one.
        const auto type = dialogType;
        const int restrict = restrictType;
        const std::string t = title, c = content;
        auto listener = onResultListener;
        RealNameDialog::openRealNameDialog(
            RealNameDialog::e_DialogStrictType::Cancelable,
            std::make_shared<RealNameDialog::RealNameCallbackListener>(
                [self](bool isok, const RegisterResponseData* answer) {
                    // The failure path accepts a null answer; a success must carry one, as it is
                    // dereferenced from here on.
                    if (!isok) return ShowRegisterFailure(answer, "无法完成实名认证，请检查证件号。");
                    int band = 0;
                    const std::string text = BandText(answer->getAccountType(), answer->getAge(), band);
                    auto& core = AntiAddictionCore::getInstance();
                    core.saveUserInfo();
                    core.syncServerTime(answer->getSrvTime());
                    core.resetUserInfo(answer->getToken(), answer->getAccountType(), answer->getAge());
                    showToast("实名认证成功，当前帐号为" + text);
                    // The account data above is updated even if the notice has gone; only the
                    // listener call and the closing depend on it.
                    if (!self) return;
                    if (auto l = self->onResultListener) l->onPositiveButtonClicked();
                    // Tested again because the listener may have closed or destroyed the notice.
                    if (self) self->dismiss(true);
                }),
            std::make_shared<BackPressListener>(
                [type, restrict, t, c, listener] { showLimitTipDialog(type, restrict, t, c, listener); }));
        return;
    }
    // The listener hears of the click before any exit or closing. It is held in a local because
    // the call may destroy this dialog, which is also why self is tested before dismiss.
    if (auto l = onResultListener) l->onPositiveButtonClicked();
    if (dialogType == e_DialogType::TIME_LIMIT && restrictType == 1)
        AntiAddictionCore::getInstance().handleExit();
    if (self) dismiss(true);
}

// When quitting is forced, the game exit is requested and the listener is not told. Otherwise the
// listener gets the negative answer and the notice closes.
void LimitTipDialog::onQuit_Clicked() {
    if (forceQuitOnDismiss) {
        AntiAddictionCore::getInstance().handleExit();
        return;
    }
    engine::Ref<LimitTipDialog> self(this);
    if (auto l = onResultListener) l->onNegativeButtonClicked();
    if (self) dismiss(true);
}

// Lets a user stopped by a time limit register another account. The notice stays open beneath, so
// no back-press handler is passed to restore it.
void LimitTipDialog::onSwitchAccount_Clicked() {
    engine::Ref<LimitTipDialog> self(this);
    RealNameDialog::openRealNameDialog(
        RealNameDialog::e_DialogStrictType::ByApi,
        std::make_shared<RealNameDialog::RealNameCallbackListener>(
            [self](bool isok, const RegisterResponseData* answer) {
                if (!isok) return ShowRegisterFailure(answer, "无法完成实名认证，请稍后重试。");
                int band = 0;
                const std::string text = BandText(answer->getAccountType(), answer->getAge(), band);
                AntiAddictionCore::getInstance().resetUserInfo(answer->getToken(), answer->getAccountType(),
                                                               answer->getAge());
                // Both the band and the age must say adult. Type 4 with age 30 closes the notice;
                // type 3 with age 17 leaves it open and lays out its buttons again.
                if (band == 4 && answer->getAge() > 17) {
                    showToast("实名认证成功，\n当前帐号为" + text);
                    // The listener is not called on this path, unlike after a registration started
                    // from the confirm button.
                    if (self) self->dismiss(true);
                } else {
                    showToast("实名认证成功。");
                    if (self) self->setupByRestrictType();
                }
            }),
        nullptr);
}

}  // namespace agekit

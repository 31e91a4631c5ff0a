/*
 * Builds and runs the real-name form and checks Chinese identity numbers. openRealNameDialog
 * creates the form from its template, setup stores the mode and listeners, and onCreate wires the
 * buttons to them. A submit trims and checks both fields locally, then posts them while a wait
 * layer is shown; the outcome reaches the opener through callback. Handlers hold a Ref to the
 * dialog and test it again after each outside call, since that call may have destroyed the form.
 * The number helpers at the end keep no state.
 */
#include "game/agekit/RealNameDialog.h"

#include <array>
#include <cctype>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/LimitTipDialog.h"
#include "game/ui/UiFactory.h"

namespace agekit {

// The dialog opened last; opening another one dismisses it if it is still active.
engine::Ref<RealNameDialog> RealNameDialog::realNameAndPhoneDialogWeakReference;
// Used only to name the objects: it is raised before use, so the first is RealNameDialog_1.
int RealNameDialog::instanceCount_ = 0;

namespace {
using game::UiFactory;

// Makes an input box inside a named panel. The name matters, because Awake finds the field by its
// path. Text and hint share one size, slightly smaller than the box, so they line up.
engine::InputField* Field(const char* name, engine::GameObject* parent, engine::Vec2 pos, const char* hint) {
    auto* bg = UiFactory::Panel(name, parent, pos, {460, 64}, {1, 1, 1, 1});
    auto* field = bg->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = UiFactory::Label("Text", bg->gameObject(), {0, 0}, {440, 56}, 24,
                                            engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
    auto* placeholder = UiFactory::Label("Placeholder", bg->gameObject(), {0, 0}, {440, 56}, 24,
                                         engine::TextAnchor::MiddleLeft, UiFactory::kGreyColor);
    placeholder->text = hint;
    field->placeholder = placeholder;
    return field;
}

// Code points of a UTF-8 text; nullopt when it is not UTF-8.
std::optional<std::u32string> CodePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx
        // is 4. Anything else, such as a stray continuation byte, gives 0 and is refused, as is a
        // sequence cut off by the end of the text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (!len || i + len > s.size()) return std::nullopt;
        // The shift leaves just the payload bits of the lead byte. For E4 B8 AD the mask is 0x7F
        // >> 3 = 0x0F, which leaves 4; the next two bytes add 6 bits each, giving 0x138 and then
        // 0x4E2D.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (n & 0x3F);
        }
        out += cp;
        i += len;
    }
    return out;
}

// The code points with Unicode's White_Space property. The ideographic space 0x3000 matters here,
// as Chinese input methods can produce it.
bool IsSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The reverse of CodePoints: 0x4E2D falls in the three-byte range and becomes E4 B8 AD again.
std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Trims whole code points, so a multi-byte space is never cut in half. Text that is not UTF-8
// comes back unchanged.
std::string Trim(const std::string& text) {
    auto cps = CodePoints(text);
    if (!cps) return text;
    // The kept part is [b, e). Text made only of spaces ends with b equal to e and gives an empty
    // string.
    size_t b = 0, e = cps->size();
    while (b < e && IsSpace((*cps)[b])) ++b;
    while (e > b && IsSpace((*cps)[e - 1])) --e;
    return Utf8(cps->substr(b, e - b));
}
}  // namespace

// The object names used here, spelling included, are the paths Awake searches; renaming one on one
// side only leaves its reference null.
void RealNameDialog::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch("RealNameDialog", parent);
        root->AddComponent<engine::CanvasGroup>();
        auto* panel =
            UiFactory::Panel("Panel", root, {0, 0}, {580, 700}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Label("tv_title", panel, {0, 300}, {540, 50}, 30, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->text = "实名认证";
        UiFactory::Label("tv_tip", panel, {0, 160}, {540, 200}, 20, engine::TextAnchor::UpperLeft,
                         UiFactory::kTextColor);
        Field("et_name", panel, {0, 0}, "请输入真实姓名");
        Field("et_identify", panel, {0, -90}, "请输入身份证号");
        // The caption is set through the button's child named "Text", without a null check, so
        // TextButton has to create that child.
        UiFactory::TextButton("bt_sumbit", panel, {0, -230}, {300, 72}, UiFactory::kGreenColor, 26)
            ->gameObject()
            ->Find("Text")
            ->GetComponent<engine::Text>()
            ->text = "提交";
        UiFactory::TextButton("bt_close", panel, {250, 300}, {60, 60}, UiFactory::kRedColor, 26)
            ->gameObject()
            ->Find("Text")
            ->GetComponent<engine::Text>()
            ->text = "×";
        UiFactory::TextButton("bt_back", panel, {-250, 300}, {60, 60}, UiFactory::kGreyColor, 26)
            ->gameObject()
            ->Find("Text")
            ->GetComponent<engine::Text>()
            ->text = "<";
        auto* wait = UiFactory::Dim("m_waitLayer", root);
        wait->color = {0, 0, 0, 0.3f};
        UiFactory::Label("Text", wait->gameObject(), {0, 0}, {400, 60}, 28)->text = "…";
        // Added last, so the children Awake looks for already exist.
        root->AddComponent<RealNameDialog>();
        return root;
    });
}

RealNameDialog* RealNameDialog::Current() { return realNameAndPhoneDialogWeakReference.get(); }

void RealNameDialog::Awake() {
    static bool registered = false;
    // The reset hook for the two statics is registered once, however many forms are created.
    if (!registered) {
        registered = true;
        engine::ProcessState::Register("agekit.RealNameDialog", [] {
            realNameAndPhoneDialogWeakReference.reset();
            instanceCount_ = 0;
        });
    }
    auto* g = gameObject();
    // Gives null for a missing path instead of failing; onCreate and the submit code test each
    // reference before using it.
    auto button = [g](const char* path) {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    auto field = [g](const char* path) {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::InputField>() : nullptr;
    };
    if (!bt_sumbit) bt_sumbit = button("Panel/bt_sumbit");
    if (!bt_close) bt_close = button("Panel/bt_close");
    if (!bt_back) bt_back = button("Panel/bt_back");
    if (!tv_title)
        if (auto* o = g->Find("Panel/tv_title")) tv_title = o->GetComponent<engine::Text>();
    if (!tv_tip)
        if (auto* o = g->Find("Panel/tv_tip")) tv_tip = o->GetComponent<engine::Text>();
    if (!et_name) et_name = field("Panel/et_name");
    if (!et_identify) et_identify = field("Panel/et_identify");
    if (!m_waitLayer) m_waitLayer = g->Find("m_waitLayer");
    BaseDialog::Awake();
    g->SetActive(false);
}

// Returns null when the root, the template instance or its dialog component is missing. In that
// case the listener is not called, so a caller that waits for an answer has to check the result.
RealNameDialog* RealNameDialog::openRealNameDialog(e_DialogStrictType forceStrict, Listener onResultListener,
                                                   std::shared_ptr<IBackPressListener> backPressListener) {
    LimitTipDialog::checkAAKCanvas();
    auto* root = AAKRoot::GetInstance();
    if (!root) return nullptr;
    auto* obj = engine::Templates::Instantiate(root->RealNameDialogPrefab(), root->LayerDialogView());
    if (!obj) return nullptr;
    obj->SetName("RealNameDialog_" + std::to_string(++instanceCount_));
    auto* dialog = obj->GetComponent<RealNameDialog>();
    if (!dialog) return nullptr;
    root->AddView(dialog);
    // Awake leaves the object inactive, so it has to be switched on here.
    obj->SetActive(true);
    dialog->setup(forceStrict, std::move(onResultListener), std::move(backPressListener));
    dialog->show();
    saveDialogReference(dialog);
    return dialog;
}

// The old form is dismissed before the reference moves on. The test against the same pointer keeps
// a form from dismissing itself when it is saved twice.
void RealNameDialog::saveDialogReference(RealNameDialog* dialog) {
    if (auto* old = realNameAndPhoneDialogWeakReference.get();
        old && old != dialog && old->gameObject()->activeSelf())
        old->dismiss(false);
    realNameAndPhoneDialogWeakReference = dialog;
}

// Passing null also clears a back listener left by an earlier setup.
void RealNameDialog::setup(e_DialogStrictType s, Listener listener) {
    setup(s, std::move(listener), nullptr);
}

void RealNameDialog::setup(e_DialogStrictType s, Listener listener,
                           std::shared_ptr<IBackPressListener> back) {
    // The fields have to be set before onCreate, which decides from them which buttons to show.
    strict = s;
    onResultListener = std::move(listener);
    backPressListener = std::move(back);
    onCreate();
}

void RealNameDialog::callback(bool isok, const RegisterResponseData* answer) {
    // The local copy keeps the listener alive during the call, even if the call replaces
    // onResultListener or destroys the form.
    if (auto l = onResultListener) l->OnCallback(isok, answer);
}

void RealNameDialog::onCreate() {
    SetWait(false);
    engine::Ref<RealNameDialog> self(this);
    if (auto* b = bt_back.get()) {
        // setup may run more than once on the same form; without clearing, one click would run the
        // old handlers as well.
        b->onClick.RemoveAllListeners();
        // The back button exists only for an opener that supplied something to go back to. It
        // reports to that listener and not to onResultListener.
        b->gameObject()->SetActive(backPressListener != nullptr);
        b->onClick.AddListener([self] {
            if (!self) return;
            if (auto back = self->backPressListener) back->onBack();
            if (self) self->dismiss(true);
        });
    }
    if (auto* b = bt_close.get()) {
        b->onClick.RemoveAllListeners();
        // A form with a back button has no close button, whatever its mode: Cancelable with a back
        // listener shows back only, without one it shows close only.
        const bool hidden = strict == e_DialogStrictType::NotCancelable || backPressListener != nullptr;
        b->gameObject()->SetActive(!hidden);
        b->onClick.AddListener([self] {
            if (!self) return;
            // Modes other than ForceRealName close at once and report false with a null answer.
            // ForceRealName first asks the player to confirm, and declining leaves the form open.
            if (self->strict != e_DialogStrictType::ForceRealName) {
                self->callback(false, nullptr);
                if (self) self->dismiss(true);
                return;
            }
            if (auto* root = AAKRoot::GetInstance())
                root->showAlertDialog(
                    "", "确定不进行实名登记吗？", "不登记", "",
                    [self] {
                        if (!self) return;
                        // The message says that the user cancelled, which sets this case apart
                        // from a null answer. The object lives on this stack frame, so the
                        // listener may use the pointer only during the call.
                        auto cancelled = RegisterResponseData::createErrorData("用户已取消");
                        self->callback(false, &cancelled);
                        if (self) self->dismiss(true);
                    },
                    [] {});
        });
    }
    if (auto* b = bt_sumbit.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->onSubmitClicked();
        });
    }
    if (auto* t = tv_tip.get()) t->text = kTipText;
}

// Counts the allowed characters and demands that nothing else is there: "李a" keeps 1 of 2 and
// fails. The range is the basic block of CJK ideographs, and 0x00B7 is the middle dot used in
// transliterated names. Bytes that are not UTF-8 fail too.
bool RealNameDialog::isValidName(const std::string& name) {
    auto cps = CodePoints(name);
    if (!cps) return false;
    size_t kept = 0;
    for (char32_t c : *cps)
        if ((c >= 0x4E00 && c <= 0x9FA5) || c == 0x00B7) ++kept;
    return kept >= 2 && kept == cps->size();
}

void RealNameDialog::onSubmitClicked() {
    // The trimmed text is both checked and sent, so spaces around the input neither fail the check
    // nor reach the server. A missing field counts as empty and is refused.
    const std::string name = Trim(et_name ? et_name->text() : "");
    const std::string number = Trim(et_identify ? et_identify->text() : "");
    if (isValidName(name) && UnitUtils::checkIdentify(number))
        onSubmit(name, number);
    else
        AAKRoot::showToast("请输入有效姓名");
}

// Each outcome takes the wait layer away before it reports. Only an accepted registration closes
// the form; a refusal passes on the server's answer and an error passes null, and in both cases
// the player can try again.
void RealNameDialog::onSubmit(const std::string& name, const std::string& identify) {
    SetWait(true);
    engine::Ref<RealNameDialog> self(this);
    // The number goes before the name here, the reverse of this method's own parameters. Both are
    // strings, so the compiler would not notice a swap.
    HttpService::postHttpRegister(identify, name, CommonConfig::bundleId,
                                  std::make_shared<SrvRegisterListener>(
                                      [self](const RegisterResponseData& answer) {
                                          if (!self) return;
                                          self->SetWait(false);
                                          if (answer.isIsok()) {
                                              engine::Log::Info("postHttpRegister isok");
                                              self->callback(true, &answer);
                                              // The form is dismissed after the report, so the
                                              // listener still finds it open.
                                              if (self) self->dismiss(true);
                                              return;
                                          }
                                          engine::Log::Info("postHttpRegister not valid id");
                                          self->callback(false, &answer);
                                      },
                                      [self](const std::string& m) {
                                          if (!self) return;
                                          self->SetWait(false);
                                          engine::Log::Error("RealNameDialog: postHttpRegister :" + m);
                                          self->callback(false, nullptr);
                                      }),
                                  std::make_shared<SrvMessageListener>([](const TextMap& map) {
                                      // Captures nothing of the form, so the texts are updated
                                      // even when the form is already gone.
                                      CommonConfig::getInstance().updateFromMaps(map);
                                  }));
}

void RealNameDialog::SetWait(bool on) {
    if (auto* w = m_waitLayer.get()) w->SetActive(on);
}

// ---- identity numbers

bool UnitUtils::checkIdentify(const std::string& identify) {
    // Weights of the first 17 digits, left to right; their order is part of the national standard.
    static constexpr std::array<int, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    // Indexed by the weighted sum modulo 11. Remainder 2 stands for ten, which does not fit one
    // digit and is written X.
    static constexpr char kCheck[] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
    try {
        if (identify.size() != 18) return false;
        std::string t;
        // A lower-case x is accepted as the check character. One anywhere else still fails the
        // digit test below.
        for (char c : identify) t += static_cast<char>(c == 'x' ? 'X' : c);
        if (t[0] < '1' || t[0] > '8') return false;
        for (int i = 1; i < 17; ++i)
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        if (!std::isdigit(static_cast<unsigned char>(t[17])) && t[17] != 'X') return false;
        int sum = 0;
        // For 10000000000000000 the sum is 7 * 1 = 7, and 7 % 11 = 7 picks '5', so
        // 100000000000000005 passes. The subtraction relies on the digit test above.
        for (int i = 0; i < 17; ++i) sum += kWeights[i] * (t[i] - '0');
        return t[17] == kCheck[sum % 11];
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("checkIdentify: ") + e.what());
        return false;
    }
}

// Counts full years up to today's date on the device's local clock.
int UnitUtils::getAgeByDate(int year, int month, int day) {
    int y, mo, d, h, mi, s;
    engine::Clock::CivilFromTicks(engine::Clock::LocalNowTicks(), y, mo, d, h, mi, s);
    if (year > y || (year == y && (month > mo || (month == mo && day > d)))) return 0;
    int age = y - year;
    // The birthday has not come round yet this year: born on 15 June 2010, a person is 13 on 14
    // June 2024 and 14 a day later.
    if (mo < month || (mo == month && d < day)) --age;
    return age;
}

// Reads the birth date out of the number without verifying the check character; a caller that
// needs that calls checkIdentify. A result of 0 means either an unusable number or an age below
// one year.
int UnitUtils::getAgetFromIdentify(const std::string& identify) {
    if (identify.size() < 15) return 0;
    // The older 15-digit form has a two-digit year, so 900615 becomes 19900615. The 18-character
    // form holds all eight digits from index 6.
    const std::string birth = identify.size() == 15 ? "19" + identify.substr(6, 6) : identify.substr(6, 8);
    if (birth.size() != 8) return 0;
    // With digits only, the std::stoi calls below cannot throw.
    for (char c : birth)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    const int year = std::stoi(birth.substr(0, 4)), month = std::stoi(birth.substr(4, 2)),
              day = std::stoi(birth.substr(6, 2));
    // February is allowed 29 days here, and the leap-year test below then refuses 29 February in
    // other years: 2000 passes, 1900 does not.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return 0;
    return getAgeByDate(year, month, day);
}

}  // namespace agekit

/*
 * Shows how many gems the piggy bank holds and pays them out once a rewarded video has finished.
 * RegisterTemplate builds the window and installs the PopupShows hook that leads to
 * ShowPopup_PiggyBank, which fills the labels, gauge, sticker and button from UserData and the
 * define table. A tap on the button goes through OnClick_Buy to the ad manager, and Claim runs
 * when the video succeeds. The balance lives in UserData and is read anew at each of these steps,
 * so nothing is paid from a number kept in the pop-up.
 */
#include "game/meta/Popup_PiggyBank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RewardData.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupShows.h"
#include "game/ui/TextColorComponent.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
int Define(const char* key) { return TableManager::GetDefineValueInt(key); }

// Does nothing when the label is missing or carries no TextColorComponent; RegisterTemplate adds
// one to the price label for this reason.
void Outline(engine::Text* label, const char* key) {
    if (!label) return;
    if (auto* colour = label->gameObject()->GetComponent<TextColorComponent>())
        colour->SetChangeColor_Outline(key);
}

void Picture(engine::Image* image, const char* sprite) {
    if (!image) return;
    image->SetSprite(GameResources::Atlas_GameUI, sprite);
    image->SetNativeSize();
}
}  // namespace

// The raw gem count picks the sticker: 100 and 120 both give the first one, 136 and up the second,
// and whatever is left, such as 99 or 130, the last.
std::string Popup_PiggyBank::StickerOf(int value) {
    if (value >= 100 && value <= 120) return "bdg_30p-off_glow";
    if (value > 135) return "bdg_50p-off";
    return "bdg_40p-off";
}

// Maps min/max onto a gauge whose origin is its centre, so the result runs from -230 to 230 for a
// min between 0 and max. With min 50 and max 200 it is 0.25 * 460 - 230 = -115.
float Popup_PiggyBank::MarkerX(int min, int max) {
    // A zero or negative maximum would make the division meaningless, so the marker goes to the
    // left end.
    if (max <= 0) return -kGaugeWidth / 2;
    return static_cast<float>(min) / static_cast<float>(max) * kGaugeWidth - kGaugeWidth / 2;
}

void Popup_PiggyBank::ShowPopup_PiggyBank() {
    const int value = UserData::Instance().GetPiggyValue();
    const int min = Define("piggybank_gem_min_cnt");
    const int max = Define("piggybank_gem_max_cnt");
    if (auto* l = lbValue.get()) l->text = std::to_string(value) + "/" + std::to_string(max);
    if (auto* l = lbValue_Min.get()) l->text = std::to_string(min);
    if (auto* l = lbValue_Max.get()) l->text = std::to_string(max);
    if (auto* l = lbPrice.get()) l->text = "免费领取";

    // Button, outline and sticker go back to their payable look first; the branch for a bank below
    // the minimum only takes away.
    if (auto* b = btnBuy.get()) b->SetInteractable(true);
    Outline(lbPrice.get(), "Green_Btn_Out");
    if (auto* s = spSticker.get()) s->gameObject()->SetActive(true);
    if (value < min) {
        Picture(spIcon.get(), "img_empty-piggy");
        if (auto* b = btnBuy.get()) b->SetInteractable(false);
        Outline(lbPrice.get(), "Grey_Btn_Out");
        if (auto* s = spSticker.get()) s->gameObject()->SetActive(false);
    } else {
        Picture(spIcon.get(), value < max ? "img_piggy" : "img_full-piggy");
    }
    if (auto* g = spGauge.get())
        g->SetFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.f);
    // The label's parent is moved rather than the label, which keeps its own place inside the
    // marker.
    if (auto* l = lbValue_Min.get())
        if (auto* marker = l->gameObject()->transform()->parent())
            if (auto* rt = dynamic_cast<engine::RectTransform*>(marker))
                rt->SetAnchoredPosition({MarkerX(min, max), kMarkerY});
    Picture(spSticker.get(), StickerOf(value).c_str());
}

void Popup_PiggyBank::OnClick_Buy() {
    // Repeats the limit behind the greyed button, so a call that does not come from a tap on it
    // obeys the same rule.
    if (UserData::Instance().GetPiggyValue() < Define("piggybank_gem_min_cnt")) return;
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    // The callback can outlive the pop-up, so it holds a Ref and Claim copes with a null pointer.
    engine::Ref<Popup_PiggyBank> self(this);
    ads->ShowVideo(
        [self] { Claim(self.get()); },
        [] {
            if (GamePopup* p = GamePopup::Instance())
                p->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
        });
}

// Pays what the bank holds when the video ends, which quest claims may have raised meanwhile.
void Popup_PiggyBank::Claim(Popup_PiggyBank* popup) {
    UserData& root = UserData::Instance();
    const int value = root.GetPiggyValue();
    if (value <= 0) return;
    root.setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::GEM), engine::BigInteger(value));
    // value was copied before this call, so the log and the reward pop-up below still carry the
    // amount paid.
    root.InitPiggyValue();
    Kes_Log::LogEvent(Kes_Log::key_piggybank, Kes_Log::GetDefaultParam("value", std::to_string(value)));
    if (popup && !popup->IsClosed()) popup->hidePopup();
    if (GamePopup* p = GamePopup::Instance())
        p->ShowPopup_RewardDim(
            RewardData{E_REWARD::GOODS, static_cast<int>(E_GOODS::GEM), engine::BigInteger(value)});
    if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
        trackers->GetPlugin()->OnRecordEvent("Video_PiggyBank");
}

void Popup_PiggyBank::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 700}, UiFactory::kWindowColor)->gameObject();
        auto* icon = UiFactory::Icon("Sp_Piggy", window, {0, 160}, {260, 220}, "img_empty-piggy");
        auto* sticker = UiFactory::Icon("Sp_Sticker", window, {170, 240}, {110, 110}, "bdg_40p-off");
        auto* value = UiFactory::Label("Lb_Value", window, {0, 20}, {400, 44}, 30,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* back = UiFactory::Panel("Gauge", window, {0, -60}, {460, 30}, engine::Color{0.2f, 0.14f, 0.1f, 0.9f});
        auto* fill = UiFactory::Panel("Fill", back->gameObject(), {0, 0}, {460, 30}, UiFactory::kGreenColor);
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Horizontal;
        fill->SetFillAmount(0);
        // Parented to the gauge because MarkerX counts from the gauge's centre; the x of 0 is
        // replaced when the pop-up is shown.
        auto* marker = UiFactory::Rect("Obj_Min", back->gameObject(), {0, -26}, {80, 30});
        auto* min = UiFactory::Label("Lb_Value_Min", marker, {0, 0}, {80, 30}, 20,
                                     engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* max = UiFactory::Label("Lb_Value_Max", back->gameObject(), {230, -26}, {80, 30}, 20,
                                     engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* buy = UiFactory::TextButton("Btn_Buy", window, {0, -220}, {260, 84}, UiFactory::kGreenColor, 26);
        UiFactory::Icon("Icon_AD", buy->gameObject(), {-100, 0}, {44, 44}, "icon_ad");
        auto* close = UiFactory::CloseButton(window, {250, 320}, {60, 60});
        auto* popup = root->AddComponent<Popup_PiggyBank>();
        popup->spIcon = icon;
        popup->spSticker = sticker;
        popup->lbValue = value;
        popup->lbValue_Min = min;
        popup->lbValue_Max = max;
        popup->spGauge = fill;
        popup->btnBuy = buy;
        // The text button's label is its child named Text; without it lbPrice stays empty and the
        // show code skips the price.
        if (auto* t = buy->gameObject()->Find("Text")) {
            popup->lbPrice = t->GetComponent<engine::Text>();
            t->AddComponent<TextColorComponent>();
        }
        engine::Ref<Popup_PiggyBank> ref(popup);
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_PiggyBank_ShowPopup_PiggyBank = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_PiggyBank*>(&p)) popup->ShowPopup_PiggyBank();
    };
}

}  // namespace game

/*
 * Unlocks an event pass for a watched video, pays what comes with it and plays the unlock.
 * Popup_DoggyPass paints its buttons from the event record; a finished video leads to
 * ApplyBuyPass, which updates the record, pays the rewards and opens the event pop-up and then
 * Popup_DoggyPassAni. That second pop-up is a small state machine: its animator sends keys, and
 * AnimationListener answers each by playing the next state, starting the unlock in Popup_Event or
 * closing. Both classes take their three cards from BundleCards, so the display and the payout
 * follow one list.
 */
#include "game/meta/Popup_DoggyPass.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/EventPeriodInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Card_Item_SeasonPass.h"
#include "game/meta/EventPass_Item.h"
#include "game/meta/Popup_Event.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/Landmark.h"
#include "game/world/QuestManager.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/SpriteCardProgress.h"

namespace game {
namespace {

using E_DOGGYPASSANI = Popup_DoggyPassAni::E_DOGGYPASSANI;

constexpr int kStartFloorCard = 100003;
constexpr int kEndFloorCard = 999903;
constexpr int kAdBoxShopIdx = 30001;

int Define(const char* key) { return TableManager::GetDefineValueInt(key); }
std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }
UserEventStageData& Record() { return UserData::Instance().GetEventStageData(); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

const CardInfo* Card(int idx) {
    return TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
}

const EventStageInfo* StageOf(int eventIdx) {
    return TableManager::Exists() ? TableManager::Instance()._dataEventStage.GetInfo(eventIdx) : nullptr;
}

// Null without tables, and the caller also allows for no event being found, so test it before
// reading idx.
const EventPeriodInfo* Running() {
    return TableManager::Exists() ? TableManager::Instance()._dataEventPeriod.GetNowEventInfo(false)
                                  : nullptr;
}

engine::Sprite LandmarkPicture(int landmark) {
    return GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, GameManager::GetLandmarkIcon(landmark));
}

// Turns a price caption into the grey "purchased" state. The outline is looked up on the label's
// own object, which is why RegisterTemplate adds one to each caption and not just to each button.
void Purchased(engine::Text* label) {
    if (!label) return;
    label->text = Local("str_purchased");
    if (auto* outline = label->GetComponent<engine::Outline>())
        if (const GameColorData* colors = GameResources::GetColorData())
            outline->effectColor = colors->GetColor("Grey_Btn_Out");
}

void SetClickable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* button = b.get()) button->SetInteractable(on);
}

}  // namespace

std::array<int, 3> Popup_DoggyPass::BundleCards() {
    // The third card follows the floor at order 0, so it is worked out on each call: a floor with
    // idx 1203 gives 1203 * 100 + 3 = 120303. Without rails, floor or layer info it is 0.
    int side = 0;
    if (RailManager* rails = RailManager::Current())
        if (RailObject* floor = rails->GetRailObjectOrder(0); floor && floor->layerObjInfo)
            side = floor->layerObjInfo->idx * 100 + 3;
    return {kStartFloorCard, kEndFloorCard, side};
}

void Popup_DoggyPass::ShowPopup_DoggyPass() {
    UserEventStageData& record = Record();
    // Both dims are cleared first because the branches below only ever switch them on; a pop-up
    // shown again would otherwise keep an old one.
    Show(objBuyDim_1, false);
    Show(objBuyDim_2, false);
    // The edition's pass is watched for, not bought.
    if (auto* l = lbPrice_1.get()) l->text = Local("str_popup_pass_watch");
    // The title names the next step: the pass itself at first, the bundle once the basic pass is
    // held.
    if (auto* l = lbPremiumTitle.get())
        l->text = Local(record.IsBuyPassBasic() ? "str_popup_pass3_subtitle" : "str_popup_pass2_subtitle");
    if (record.IsBuyPassBasic()) {
        Show(objBuyDim_1, true);
        SetClickable(btnPass_1, false);
        SetClickable(btnPass_2, true);
        Purchased(lbPrice_1.get());
        Show(objNormalReward, false);
    }
    // Must come after the basic branch. When both flags are set, that branch has just made
    // btnPass_2 clickable, and this one switches it off again.
    if (record.IsBuyPassPremium()) {
        Show(objBuyDim_1, true);
        Show(objBuyDim_2, true);
        SetClickable(btnPass_1, false);
        SetClickable(btnPass_2, false);
        Purchased(lbPrice_1.get());
        Purchased(lbPrice_2.get());
    }
    const std::array<int, 3> cards = BundleCards();
    // A cell is empty when its template could not be instantiated, so each is tested; the index
    // still ties the cell to its card.
    for (size_t i = 0; i < cardItem.size(); ++i)
        if (auto* cell = cardItem[i].get()) cell->SetInfo(Card(cards[i]));
    // With no stage for the recorded event, the landmark picture and text keep what they had.
    if (const EventStageInfo* stage = StageOf(record.GetEventIdx())) {
        if (auto* icon = spLandmarkIcon.get()) {
            icon->SetSprite(LandmarkPicture(stage->landmark_idx));
            icon->SetNativeSize();
        }
        // The landmark's name is passed between its colour tags as separate arguments, so the tags
        // need not be written into the translated sentence.
        if (auto* l = lbLandmarkText.get())
            l->text = GameUtil::Format(
                Local("str_popup_pass_landmark_desc"),
                {"<color=green>", Local("str_landmark_" + std::to_string(stage->landmark_idx)), "</color>"});
    }
    // Both rects occupy the same place in the window, so exactly one may be on: the gem reward
    // before the basic pass is held, the bundle text after.
    Show(objNormalReward, !record.IsBuyPassBasic());
    Show(objBundleDesc, record.IsBuyPassBasic());
}

void Popup_DoggyPass::OnClick_BuyPass(const std::string& type) {
    // Only "NORMAL" gets past this line, and only while no pass is held. The second button sends
    // "PREMIUM", so its click ends here.
    if (type != "NORMAL" || Record().IsBuyPass()) return;
    // A debug build skips the video but goes through the same SetBuyPass, so the payout and the
    // unlock run just as they do after a video.
    if (engine::Device::isDebugBuild()) {
        SetBuyPass(1);
        return;
    }
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    // The pop-up may be closed or destroyed before the video ends, so the callback holds a Ref to
    // test. The game type is captured at the click, to be compared with the one in force when the
    // answer arrives.
    engine::Ref<Popup_DoggyPass> self(this);
    ads->ShowVideo(
        [self, gameType = GameTypeProvider::GameType()] {
            // Once a pass is held, or out of the event stage, a late answer unlocks nothing more.
            if (Record().IsBuyPass() || GameTypeProvider::GameType() != gameType) return;
            // An open pop-up goes through SetBuyPass, which also hides it. Otherwise ApplyBuyPass
            // does the work without an instance, so the watched video still counts.
            if (self && !self->IsClosed())
                self->SetBuyPass(1);
            else
                ApplyBuyPass(1);
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_BuyPass");
        },
        [] {
            // Nothing has been changed at this point: the pass stays locked and the offer can be
            // tried again.
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_SemiNotice(Local("str_semipopup_ads_fail"));
        });
}

void Popup_DoggyPass::SetBuyPass(int type) {
    // The pass is applied first, so the event and animation pop-ups are already requested when
    // this one hides.
    ApplyBuyPass(type);
    hidePopup();
}

// Does the whole purchase for a pass type and touches no member of the pop-up, which lets the
// video callback use it after the pop-up has gone. Type 1 is the basic pass, and type 2 adds the
// bundle cards and the shorter ad box wait.
void Popup_DoggyPass::ApplyBuyPass(int type) {
    UserEventStageData& record = Record();
    // Has to be read before SetBuyPass alters the record: it picks the animation and decides
    // whether the gems and the landmark are still owed.
    const bool premiumBefore = record.IsBuyPassPremium();
    record.SetBuyPass(type);
    // The record is already updated here, so a redraw that reads it sees the new pass.
    if (QuestManager* quests = QuestManager::Current()) {
        quests->RedrawPassIcon();
        quests->RedrawEventRewardIcon();
    }
    GamePopup* popup = GamePopup::Instance();
    const EventPeriodInfo* running = Running();
    // The event pop-up has to be opened before the animation, which finds it through FindPopup to
    // set the locks and later to start the unlock.
    if (popup) popup->ShowPopup_Event(E_EVENT_TYPE::PASSINFO, running, false);
    // Type 1 gives BUY_BASIC. Type 2 gives BUY_PREMIUM_ONLY if premium was not held before, and
    // BUY_PREMIUM if it was; the first shows all five rewards, the second just the three cards.
    const E_DOGGYPASSANI ani = type == 1        ? E_DOGGYPASSANI::BUY_BASIC
                               : !premiumBefore ? E_DOGGYPASSANI::BUY_PREMIUM_ONLY
                                                : E_DOGGYPASSANI::BUY_PREMIUM;
    if (popup) popup->ShowPopup_DoggyPassAni(static_cast<int>(ani));

    // Gems and landmark are paid only on the way to premium. A type 2 purchase by someone who
    // already had it skips this block and pays the cards alone.
    if (!premiumBefore) {
        UserData::Instance().setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::GEM),
                                       engine::BigInteger(Define(Table_Define::event_doggypass_gem)));
        // The gems above do not depend on a running event, but the landmark does, since its index
        // comes from that event's stage.
        if (const EventStageInfo* stage = running ? StageOf(running->idx) : nullptr) {
            const int landmark = stage->landmark_idx;
            // The landmark goes into the main stage data as well as the event record, and the
            // event record also selects it.
            UserData::Instance().GetMainStageData().AddLandmark(landmark, 1);
            record.AddLandmark(landmark, 1);
            record.SetSelectLandmark(landmark);
            if (RailManager* rails = RailManager::Current())
                if (Landmark* field = rails->GetLandmark()) field->SetReddot(true);
            if (popup) popup->ShowPopup_LandmarkAni(landmark);
        }
    }
    if (type == 2) {
        const std::array<int, 3> cards = BundleCards();
        // The entries pair with BundleCards by position: copies[0] is the table key for how many
        // of cards[0] are given. Reordering one list means reordering the other.
        const char* copies[3] = {Table_Define::event_doggypassbundle_card1,
                                 Table_Define::event_doggypassbundle_card2,
                                 Table_Define::event_doggypassbundle_card3};
        for (size_t i = 0; i < cards.size(); ++i)
            UserData::Instance().setReward(E_REWARD::CARD, cards[i], engine::BigInteger(Define(copies[i])));
        // What is stored is the reduction, not the new wait. If the box's price value is 600 and
        // the table's bundle cool time is 200, the call gets 400.
        if (TableManager::Exists())
            if (const ShopInfo* box =
                    TableManager::Instance()._dataShop.GetInfo(E_SHOP_TYPE::BOX, kAdBoxShopIdx))
                UserData::Instance().StageData().ShopData().SetShopAdTime_Reduction(
                    static_cast<int64_t>(box->GetPriceValue()) -
                    Define(Table_Define::event_doggypassbundle_adsbox_cooltime));
    }
    const std::string season = Kes_Log::D3(record.GetEventIdx());
    // The log follows the animation kind and not the type, so a type 2 purchase is logged under
    // one key when premium is new and under another when it was already held.
    switch (ani) {
        case E_DOGGYPASSANI::BUY_PREMIUM_ONLY:
            Kes_Log::LogEvent(Kes_Log::key_Doggy_Pass_2,
                              Kes_Log::ParamList{{"season", season}, {"idx", "20102"}});
            break;
        case E_DOGGYPASSANI::BUY_PREMIUM:
            Kes_Log::LogEvent(Kes_Log::key_Doggy_Pass_3,
                              Kes_Log::ParamList{{"season", season}, {"idx", "20103"}});
            break;
        case E_DOGGYPASSANI::BUY_BASIC:
            Kes_Log::LogEvent(Kes_Log::key_Doggy_Pass_1,
                              Kes_Log::ParamList{{"season", season}, {"idx", "20101"}});
            break;
    }
}

void Popup_DoggyPass::OnClick_LandmarkInfo() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_LandmarkInfo();
}

// ---- unlock animation ----

void Popup_DoggyPassAni::ShowPopup_DoggyPassAni(E_DOGGYPASSANI aniType) {
    SetDontBackButton(true);
    // Stored before the first state plays, because AnimationListener reads it when the keys
    // arrive.
    type = aniType;
    if (auto* a = animator.get()) a->Play("ActiveDoggyPass", -1, 0);
    // The game type serves as the event stage index here. If no stage matches, the landmark is 0
    // and the name is looked up as str_landmark_0.
    const EventStageInfo* stage = StageOf(GameTypeProvider::GameType());
    const int landmark = stage ? stage->landmark_idx : 0;
    const std::string name = Local("str_landmark_" + std::to_string(landmark));
    const std::string gems = "x" + std::to_string(Define(Table_Define::event_doggypass_gem));
    // The two-reward and five-reward panels both show the landmark and the gems, so both are
    // filled whatever the type; only the cards below depend on it.
    for (auto* icon : {spReward2_landmark.get(), spReward5_landmark.get()})
        if (icon) icon->SetSprite(LandmarkPicture(landmark));
    for (auto* l : {lbReward2_1.get(), lbReward5_1.get()})
        if (l) l->text = name;
    for (auto* l : {lbReward2_2.get(), lbReward5_2.get()})
        if (l) l->text = gems;
    // Fills one panel's three card cells. The OFF object and the progress bar are set after
    // SetCardItem, so these two settings have the last word over anything it does to them.
    auto fill = [](std::array<engine::Ref<Card_Item>, 3>& cells) {
        const std::array<int, 3> cards = Popup_DoggyPass::BundleCards();
        for (size_t i = 0; i < cells.size(); ++i)
            if (auto* cell = cells[i].get()) {
                cell->SetCardItem(Card(cards[i]), false);
                if (auto* off = cell->obj_OFF.get()) off->SetActive(false);
                if (auto* bar = cell->cardProgress.get()) bar->gameObject()->SetActive(true);
            }
    };
    // BUY_BASIC fills neither set, since the two-reward panel has no card cells.
    if (type == E_DOGGYPASSANI::BUY_PREMIUM_ONLY) fill(cardItem5);
    if (type == E_DOGGYPASSANI::BUY_PREMIUM) fill(cardItem3);
    // Puts the premium locks on show in the event list that ApplyBuyPass has just opened, ahead of
    // StartUnlock_Premium. BUY_PREMIUM closes before it reaches that step, so its locks are left
    // alone.
    if (type != E_DOGGYPASSANI::BUY_PREMIUM)
        if (GamePopup* popup = GamePopup::Instance())
            if (auto* event = popup->FindPopup<Popup_Event>())
                for (auto& cell : event->GetList())
                    if (cell)
                        if (auto* lock = cell->aniLock_Premium.get()) lock->gameObject()->SetActive(true);
}

void Popup_DoggyPassAni::AnimationListener(const std::string& key) {
    auto* a = animator.get();
    if (key == "BUY_PASS_SHOW") {
        if (a)
            a->Play(type == E_DOGGYPASSANI::BUY_BASIC     ? "ShowRewards_2"
                    : type == E_DOGGYPASSANI::BUY_PREMIUM ? "ShowRewards_3"
                                                          : "ShowRewards_5",
                    -1, 0);
    } else if (key == "BUY_PASS_REWARD_END") {
        // Premium was already held in this case, so there is no lock left to open and the sequence
        // ends with the rewards.
        if (type == E_DOGGYPASSANI::BUY_PREMIUM)
            hidePopup();
        else if (a)
            a->Play("UnlockPass", -1, 0);
    } else if (key == "UNLOCK_POPUP") {
        // Only starts the unlock in the pop-up underneath; this one stays up until the next key.
        if (GamePopup* popup = GamePopup::Instance())
            if (auto* event = popup->FindPopup<Popup_Event>()) event->StartUnlock_Premium();
    } else {
        // UNLOCK_PASS arrives here, and so does any key without a branch of its own. A new
        // animation event therefore needs its own branch above, or it will close the pop-up.
        hidePopup();
    }
}

// ---- templates ----

namespace {

// The child and its component are used untested, so pass only a button that has a "Text" child
// with a Text on it, as the ones from TextButton here do.
engine::Text* Caption(engine::Button* b) {
    return b->gameObject()->Find("Text")->GetComponent<engine::Text>();
}

}  // namespace

void Popup_DoggyPass::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 900}, UiFactory::kWindowColor)->gameObject();
        auto* close = UiFactory::CloseButton(window, {265, 415}, {56, 56});
        auto* premiumTitle = UiFactory::Label("Lb_PremiumTitle", window, {0, 360}, {460, 50}, 30,
                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* landmarkBtn = UiFactory::Button("Btn_LandmarkInfo", window, {-170, 230}, {140, 140},
                                              engine::Color{0.9f, 0.85f, 0.7f, 1});
        auto* landmarkIcon =
            UiFactory::Icon("Sp_LandmarkIcon", landmarkBtn->gameObject(), {0, 0}, {120, 120}, "");
        // The picture covers most of the button, and without this it could take the taps meant for
        // OnClick_LandmarkInfo.
        landmarkIcon->raycastTarget = false;
        auto* landmarkText = UiFactory::Label("Lb_LandmarkText", window, {80, 230}, {340, 120}, 22,
                                              engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* normalReward = UiFactory::Rect("Obj_NormalReward", window, {0, 110}, {520, 80});
        UiFactory::Icon("Sp_Gem", normalReward, {-60, 0}, {50, 50}, "icon_gem")->raycastTarget = false;
        // The amount is written once, when the tree is built, and ShowPopup_DoggyPass does not
        // touch it. Without tables it reads "x0".
        UiFactory::Label("Lb_Gem", normalReward, {40, 0}, {160, 50}, 26, engine::TextAnchor::MiddleLeft,
                         UiFactory::kTextColor)
            ->text =
            "x" + std::to_string(TableManager::Exists() ? Define(Table_Define::event_doggypass_gem) : 0);
        auto* bundleDesc = UiFactory::Rect("Obj_BundleDesc", window, {0, 110}, {520, 80});
        UiFactory::Label("Lb_BundleDesc", bundleDesc, {0, 0}, {520, 80}, 22, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->gameObject()
            ->AddComponent<LocalizationComponent>()
            ->key = "str_popup_pass3_subtitle";
        auto* cards = UiFactory::Rect("Cards", window, {0, -50}, {540, 200});
        auto* popup = root->AddComponent<Popup_DoggyPass>();
        for (int i = 0; i < 3; ++i) {
            // A cell that cannot be made is skipped and leaves its slot in cardItem empty. The
            // others keep their places at -170, 0 and 170, since the position comes from the
            // index.
            auto* cell = engine::Templates::Instantiate(Card_Item_SeasonPass::kTemplate, cards);
            if (!cell) continue;
            cell->rectTransform()->SetAnchoredPosition({-170.f + 170.f * i, 0});
            popup->cardItem[i] = cell->GetComponent<Card_Item_SeasonPass>();
        }
        auto* pass1 =
            UiFactory::TextButton("Btn_Pass_1", window, {-140, -300}, {240, 90}, UiFactory::kGreenColor, 26);
        auto* pass2 = UiFactory::TextButton("Btn_Pass_2", window, {140, -300}, {240, 90},
                                            engine::Color{0.85f, 0.6f, 0.1f, 1}, 26);
        pass1->gameObject()->AddComponent<engine::Outline>();
        pass2->gameObject()->AddComponent<engine::Outline>();
        auto* price1 = Caption(pass1);
        auto* price2 = Caption(pass2);
        // These are the outlines that Purchased recolours; the two added to the buttons are
        // separate and keep their colour.
        price1->gameObject()->AddComponent<engine::Outline>();
        price2->gameObject()->AddComponent<engine::Outline>();
        // Set once here, because ShowPopup_DoggyPass writes to this caption only when premium is
        // already held.
        price2->text = Local("str_popup_pass2_subtitle");
        UiFactory::Icon("Sp_Video", pass1->gameObject(), {-95, 0}, {36, 36}, "icon_ads")->raycastTarget =
            false;
        // Each dim is a child of its button and has the same 240 by 90 size, so it shades that
        // button exactly.
        auto* dim1 = UiFactory::Panel("Obj_BuyDim_1", pass1->gameObject(), {0, 0}, {240, 90},
                                      engine::Color{0, 0, 0, 0.4f});
        auto* dim2 = UiFactory::Panel("Obj_BuyDim_2", pass2->gameObject(), {0, 0}, {240, 90},
                                      engine::Color{0, 0, 0, 0.4f});
        // The dims are for looks only. Whether a click counts is decided by SetClickable and by
        // the test in OnClick_BuyPass.
        dim1->raycastTarget = false;
        dim2->raycastTarget = false;
        auto* origin = UiFactory::Label("Lb_OriginPrice", window, {140, -370}, {240, 30}, 18,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->btnPass_1 = pass1;
        popup->btnPass_2 = pass2;
        popup->lbPrice_1 = price1;
        popup->lbPrice_2 = price2;
        popup->lbOriginPrice = origin;
        popup->lbPremiumTitle = premiumTitle;
        popup->objNormalReward = normalReward;
        popup->objBuyDim_1 = dim1->gameObject();
        popup->objBuyDim_2 = dim2->gameObject();
        popup->objBundleDesc = bundleDesc;
        popup->spLandmarkIcon = landmarkIcon;
        popup->lbLandmarkText = landmarkText;
        // The listeners hold a Ref and test it, so a click that arrives after the pop-up is
        // destroyed does nothing.
        engine::Ref<Popup_DoggyPass> ref(popup);
        pass1->onClick.AddListener([ref] {
            if (ref) ref->OnClick_BuyPass("NORMAL");
        });
        pass2->onClick.AddListener([ref] {
            if (ref) ref->OnClick_BuyPass("PREMIUM");
        });
        landmarkBtn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_LandmarkInfo();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_DoggyPass_ShowPopup_DoggyPass = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_DoggyPass*>(&p)) popup->ShowPopup_DoggyPass();
    };
}

void Popup_DoggyPassAni::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* popup = root->AddComponent<Popup_DoggyPassAni>();
        // Makes one reward panel. They stand at 200, -80 and -360, and steps of 280 with a height
        // of 260 leave a gap of 20. Raycasts are off because the panels only display; this pop-up
        // has no buttons and is closed by AnimationListener.
        auto panel = [&](const char* name, float y) {
            auto* p = UiFactory::Panel(name, root, {0, y}, {560, 260}, UiFactory::kWindowColor);
            p->raycastTarget = false;
            return p->gameObject();
        };
        auto* two = panel("Obj_Reward2", 200);
        popup->spReward2_landmark = UiFactory::Icon("Sp_Landmark", two, {-140, 20}, {120, 120}, "");
        popup->lbReward2_1 = UiFactory::Label("Lb_Reward_1", two, {-140, -90}, {240, 40}, 22,
                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->lbReward2_2 = UiFactory::Label("Lb_Reward_2", two, {140, -90}, {240, 40}, 22,
                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        UiFactory::Icon("Sp_Gem", two, {140, 20}, {80, 80}, "icon_gem");
        // The three-reward panel holds nothing but cards. The five-reward one below adds the
        // landmark and the gems, which makes up its five.
        auto* three = panel("Obj_Reward3", -80);
        auto* five = panel("Obj_Reward5", -360);
        popup->spReward5_landmark = UiFactory::Icon("Sp_Landmark", five, {-200, 60}, {90, 90}, "");
        popup->lbReward5_1 = UiFactory::Label("Lb_Reward_1", five, {-200, -10}, {200, 30}, 18,
                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->lbReward5_2 = UiFactory::Label("Lb_Reward_2", five, {200, -10}, {200, 30}, 18,
                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        for (int i = 0; i < 3; ++i) {
            // One pass makes the i-th cell of both panels. The cells on the fuller panel are
            // smaller and closer, 0.45 scale and 100 apart against 0.6 and 170, and sit lower to
            // leave room for the landmark and the gems.
            if (auto* c = engine::Templates::Instantiate(Card_Item::kTemplate, three)) {
                c->rectTransform()->SetAnchoredPosition({-170.f + 170.f * i, 0});
                c->rectTransform()->SetLocalScale({0.6f, 0.6f, 1});
                popup->cardItem3[i] = c->GetComponent<Card_Item>();
            }
            if (auto* c = engine::Templates::Instantiate(Card_Item::kTemplate, five)) {
                c->rectTransform()->SetAnchoredPosition({-100.f + 100.f * i, -80});
                c->rectTransform()->SetLocalScale({0.45f, 0.45f, 1});
                popup->cardItem5[i] = c->GetComponent<Card_Item>();
            }
        }
        // The unlock plays out on the animator's clock: each state ends in the key that moves it on.
        auto* a = root->AddComponent<engine::Animator>();
        // Idle has no event, so nothing moves on until ShowPopup_DoggyPassAni plays the first real
        // state.
        a->AddState("Idle", 0, true);
        a->AddState("ActiveDoggyPass", 0.5f, false);
        a->AddEvent("ActiveDoggyPass", 0.5f, "BUY_PASS_SHOW");
        // The three reward states share one length and one end key, so the listener needs a single
        // branch for them and tells them apart by type.
        for (const char* state : {"ShowRewards_2", "ShowRewards_3", "ShowRewards_5"}) {
            a->AddState(state, 1.5f, false);
            a->AddEvent(state, 1.5f, "BUY_PASS_REWARD_END");
        }
        a->AddState("UnlockPass", 1.2f, false);
        // Two keys in one state: the locks start to open at 0.2 s, and the end key at 1.2 s closes
        // this pop-up, which leaves the unlock one second to play. If the end key came first, the
        // pop-up would close before the unlock began.
        a->AddEvent("UnlockPass", 0.2f, "UNLOCK_POPUP");
        a->AddEvent("UnlockPass", 1.2f, "UNLOCK_PASS");
        popup->animator = a;
        engine::Ref<Popup_DoggyPassAni> ref(popup);
        // A key can still arrive while the pop-up is closing. The IsClosed test keeps it from
        // playing another state or hiding the pop-up twice.
        a->OnAnimationEvent([ref](const std::string& key) {
            if (ref && !ref->IsClosed()) ref->AnimationListener(key);
        });
        return root;
    });
    // The hook carries the kind as a plain int; ApplyBuyPass casts the enum to int and this casts
    // it back, so both sides must keep using the same enum.
    PopupShows::Popup_DoggyPassAni_ShowPopup_DoggyPassAni = [](PopupBase& p, int type) {
        if (auto* popup = dynamic_cast<Popup_DoggyPassAni*>(&p))
            popup->ShowPopup_DoggyPassAni(static_cast<Popup_DoggyPassAni::E_DOGGYPASSANI>(type));
    };
}

}  // namespace game

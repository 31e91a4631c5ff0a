/*
 * Shows whether the income buff is running and for how long, and adds time to it after a video.
 * InitAdBooster loads the limits and points at buff 0 of the stage data, so it comes before
 * RedrawValue, which turns the buff's end time into the on or off face; Update repeats that redraw
 * about once a second. A tap goes through OnClick_AdBooster to the ad manager, whose first
 * callback reaches Extend, which moves the end time, saves it and reports quest progress.
 */
#include "game/meta/Popup_AdBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/BuffData.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/QuestManager.h"

namespace game {

void Popup_AdBooster::ShowPopup_AdBooster() {
    gameObject()->SetActive(true);
    // A game type other than 0 replaces the banners and gauge icons with seasonal art; type 0
    // keeps the sprites given by the template.
    if (GameTypeProvider::GameType() != 0) {
        if (auto* i = spBanner_Active.get()) i->SetSprite(GameResources::Atlas_GameUI, spEventBoost_On);
        if (auto* i = spBanner_DeActive.get()) i->SetSprite(GameResources::Atlas_GameUI, spEventBoost_Off);
        for (auto* i : {spIcon_Active.get(), spIcon_DeActive.get()})
            if (i) i->SetSprite(GameResources::Atlas_GameUI, "icon_x2booster_gauge_seasonal");
    }
    InitAdBooster();
    RedrawInfo();
}

// Reloads and redraws as the show operation does, but neither activates the object nor touches the
// sprites.
void Popup_AdBooster::SetAdBooster() {
    InitAdBooster();
    RedrawInfo();
}

void Popup_AdBooster::InitAdBooster() {
    ad_boost_profit_value = TableManager::GetDefineValueInt("ad_boost_profit_value");
    ad_boost_max_time = TableManager::GetDefineValueInt("ad_boost_max_time");
    ad_boost_add_time = TableManager::GetDefineValueInt("ad_boost_add_time");
    // A borrowed pointer into the user's stage data; the pop-up writes through it but does not own
    // the record.
    buffData = &UserData::Instance().StageData().GetBuffData(0);
}

void Popup_AdBooster::RedrawInfo() {
    if (auto* o = objVIP_Icon.get()) o->SetActive(UserData::Instance().IsVIP());
    RedrawValue();
}

// Compares the buff's absolute end time with the present, both in seconds. A missing buff counts
// as end time 0 and so as not running. The comparison is strict: in the very second the buff ends,
// the off face is already shown.
void Popup_AdBooster::RedrawValue() {
    currentTime = GameUtil::GetNowTimeSec();
    buffEndTime = buffData ? buffData->timer : 0;
    const bool running = currentTime < buffEndTime;
    if (auto* o = OnAdvertise.get()) o->SetActive(running);
    if (auto* o = OffAdvertise.get()) o->SetActive(!running);
    if (running) {
        remainTime = static_cast<float>(buffEndTime - currentTime);
        if (auto* l = lbRemainingTime.get())
            l->text = GameUtil::ConvertTimeToSymbol(static_cast<int>(buffEndTime - currentTime), true, true);
        // The bar shows the remaining share of the longest allowed time: 1800 s left of 7200 gives
        // 0.25. A maximum of 0 or less cannot be divided by, so the bar is drawn full.
        if (auto* bar = spBar.get())
            bar->SetFillAmount(ad_boost_max_time > 0 ? remainTime / static_cast<float>(ad_boost_max_time)
                                                     : 1.f);
    } else if (auto* l = lbDesc.get()) {
        // The description belongs to the off face, so it is written only while no buff runs.
        l->text = LocalizationManager::Instance().GetLocal(
            UserData::Instance().IsVIP() ? "str_popup_adsboost_off_desc_VIP" : "str_popup_adsboost_off_desc");
    }
}

// timer is an end time, not a duration. With 600 s added per video and a maximum of 1000, a buff
// ending at 5700 when now is 5000 moves to 6300 and is cut back to 6000, which is now plus the
// maximum.
void Popup_AdBooster::SetBuffTime() {
    if (!buffData) return;
    const int64_t now = GameUtil::GetNowTimeSec();
    if (now < buffData->timer) {
        buffData->timer += ad_boost_add_time;
        if (now + ad_boost_max_time < buffData->timer) buffData->timer = now + ad_boost_max_time;
    } else {
        // An expired buff restarts from now; adding to the old end time would count the seconds
        // already gone by.
        buffData->timer = now + ad_boost_add_time;
    }
}

// The common end of the tutorial tap and the watched video. It does not redraw anything itself.
void Popup_AdBooster::Extend() {
    // The record being played may have changed since the pop-up opened.
    buffData = &UserData::Instance().StageData().GetBuffData(0);
    SetBuffTime();
    // Saved after SetBuffTime so that the stored record carries the new end time.
    UserData::Instance().StageData().Save_BuffData();
    QuestManager::Add(E_QUEST_TYPE::ADBOOSTER_GET, engine::BigInteger(1), -1);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_effect_booster", 0.3f);
}

// The tutorial gets the extension at once, without a video. Otherwise the extension waits for the
// ad manager's first callback, and the second one shows a failure notice.
void Popup_AdBooster::OnClick_AdBooster(bool isTutorial) {
    if (isTutorial) {
        Extend();
        return;
    }
    if (GameAdManager* ads = GameAdManager::Instance()) {
        // The pop-up may be gone by the time the video ends, so the callback tests the Ref before
        // extending; the tracking event is recorded either way.
        engine::Ref<Popup_AdBooster> self(this);
        ads->ShowVideo(
            [self] {
                if (self) self->Extend();
                if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                    trackers->GetPlugin()->OnRecordEvent("Video_AdBooster");
            },
            [] {
                if (GamePopup* p = GamePopup::Instance())
                    p->ShowPopup_SemiNotice(
                        LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
            });
    }
    // Draws the state as it is now. If the video's callback comes later, the next redraw from
    // Update picks up the new end time.
    RedrawInfo();
}

void Popup_AdBooster::Update() {
    tick += engine::Time::deltaTime();
    // Limits the redraw to about one per second instead of one per frame: 0.99 plus a frame of
    // 0.02 gives 1.01, which redraws and starts again from 0.
    if (tick >= 1) {
        RedrawValue();
        tick = 0;
    }
}

void Popup_AdBooster::RegisterTemplate() {
    // The key is the prefix plus kName, "Popup/Popup_Booster", which differs from the class name.
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {540, 640}, UiFactory::kWindowColor)->gameObject();
        auto* on = UiFactory::Rect("OnAdvertise", window, {0, 100}, {500, 300});
        auto* bannerOn = UiFactory::Icon("Banner", on, {0, 60}, {480, 160}, "img_booster_banner_on");
        auto* iconOn = UiFactory::Icon("Icon", on, {-200, -70}, {50, 50}, "icon_x2booster_gauge");
        auto* bar = UiFactory::Panel("Gauge", on, {30, -70}, {360, 30}, UiFactory::kGreenColor);
        // RedrawValue sets a fill amount between empty and full, which needs a Filled image; the
        // horizontal method makes it shrink sideways.
        bar->type = engine::ImageType::Filled;
        bar->fillMethod = engine::FillMethod::Horizontal;
        bar->SetFillAmount(0);
        auto* time = UiFactory::Label("Label_Time", on, {30, -120}, {360, 40}, 24,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* off = UiFactory::Rect("OffAdvertise", window, {0, 100}, {500, 300});
        auto* bannerOff = UiFactory::Icon("Banner", off, {0, 60}, {480, 160}, "img_booster_banner_off");
        auto* iconOff = UiFactory::Icon("Icon", off, {-200, -70}, {50, 50}, "icon_x2booster_gauge");
        auto* desc = UiFactory::Label("Label_Desc", off, {30, -90}, {400, 80}, 22,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* yes =
            UiFactory::TextButton("Btn_Yes", window, {0, -220}, {240, 80}, UiFactory::kGreenColor, 26);
        auto* vip = UiFactory::Icon("VIP_Icon", yes->gameObject(), {-90, 0}, {44, 44}, "icon_vip");
        auto* close = UiFactory::CloseButton(window, {240, 290}, {60, 60});
        auto* popup = root->AddComponent<Popup_AdBooster>();
        popup->lbRemainingTime = time;
        popup->lbDesc = desc;
        popup->objVIP_Icon = vip->gameObject();
        popup->spBar = bar;
        popup->OnAdvertise = on;
        popup->OffAdvertise = off;
        popup->btnYes = yes;
        popup->spBanner_Active = bannerOn;
        popup->spIcon_Active = iconOn;
        popup->spBanner_DeActive = bannerOff;
        popup->spIcon_DeActive = iconOff;
        // The caption is a child named "Text". It is looked up in the current language when the
        // pop-up is built, not each time it is shown.
        if (auto* t = yes->gameObject()->Find("Text"))
            t->GetComponent<engine::Text>()->text =
                LocalizationManager::Instance().GetLocal("str_shop_box_ads_btn");
        engine::Ref<Popup_AdBooster> ref(popup);
        yes->onClick.AddListener([ref] {
            if (ref) ref->OnClick_AdBooster(false);
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // Lets code that knows only PopupBase open this pop-up. The cast makes the call do nothing if
    // another kind of pop-up is passed.
    PopupShows::Popup_AdBooster_ShowPopup_AdBooster = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_AdBooster*>(&p)) popup->ShowPopup_AdBooster();
    };
}

}  // namespace game

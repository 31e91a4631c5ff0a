/*
 * Shows one stage quest in detail and pays its reward, either plain or enlarged after a rewarded
 * video. ShowPopup_QuestInfo binds the pop-up to a list row and its quest, RedrawInfo lays out
 * reward panels and buttons, and RedrawValue follows the row's progress through a callback. A
 * claim runs from OnClick_QuestClear, through the video if the bonus was chosen, to SetReward,
 * which plays the effects, pays, marks the quest clear and closes. The claimed_ flag and the clear
 * mark in the stage's quest data keep one quest from being paid twice. Closing detaches the row
 * and removes the HUD lift.
 */
#include "game/meta/Popup_QuestInfo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PopupRewardData.h"
#include "game/data/QuestInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Button_PiggyBank.h"
#include "game/meta/QuestItem.h"
#include "game/meta/VIPBanner.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/QuestManager.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

using E_EFFECT_ORDER = EffectManager::E_EFFECT_ORDER;

constexpr int kMaxFlyingIcons = 10;
// These two are tutorial numbers, not stages to compare with: CheckTutorial starts 16 on stage 8
// and 15 on stage 6.
constexpr int kTutorialCardStage = 16;
constexpr int kTutorialTimeWarpStage = 15;

UserQuestData& Slots() { return UserData::Instance().StageData().QuestData(); }
int Define(const char* key) { return TableManager::GetDefineValueInt(key); }
std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }

HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

engine::Vec2 WorldXY(const engine::GameObject* obj) {
    engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

void SetShown(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on) {
    if (auto* c = ref.get()) c->gameObject()->SetActive(on);
}
// A non-template overload wins over the template on an equal match, so object references are
// switched directly instead of through gameObject().
void SetShown(const engine::Ref<engine::GameObject>& ref, bool on) { SetShown(ref.get(), on); }

// Centred on the window, as the only reward panel or button left.
void Centre(engine::GameObject* obj, bool resize) {
    if (!obj) return;
    auto* rt = obj->rectTransform();
    engine::Vec2 pos = rt->anchoredPosition();
    rt->SetAnchoredPosition({0, pos.y});
    if (resize) rt->SetSizeDelta({400, 110});
}

void NativeSize(const engine::Ref<engine::Image>& image) {
    if (auto* i = image.get()) i->SetNativeSize();
}

// One icon per unit up to the cap: 3 gives 3, 250 gives 10 and a negative amount 0. The conversion
// saturates first, so that a very large number cannot wrap round before the clamp.
int FlyingIcons(const engine::BigInteger& amount) {
    return std::clamp(amount.ToInt32Saturated(), 0, kMaxFlyingIcons);
}

std::string BoxIcon(int boxIdx) {
    return TableManager::Exists() ? TableManager::Instance()._dataRewardBox.GetIconPath(boxIdx) : "";
}

// " +amount" of a reward panel: the gold a time warp earns, the number of boxes, else the amount.
std::string AmountText(const RewardData& reward) {
    if (reward.GetRewardTypeEnum() == E_REWARD::BOX) return " +" + reward.GetRewardValue().ToString();
    if (reward.GetRewardTypeEnum() == E_REWARD::TIME_WARP)
        return " +" + GameUtil::ConvertNumberToShort(UserData::Instance().GetOfflineGold(
                          reward.GetRewardValue().ToInt32Saturated(), false));
    return " +" + GameUtil::ConvertNumberToShort(reward.GetRewardValue());
}

struct ButtonArt {
    const char* image;
    const char* color;    // named colour, or null for white
    const char* outline;  // named colour
};

void Paint(engine::Image* button, engine::Text* label, const std::string& atlas, const ButtonArt& art) {
    if (button) button->SetSprite(GameResources::GetAtlasSprite(atlas, art.image));
    if (!label) return;
    const GameColorData* colors = GameResources::GetColorData();
    label->color = art.color && colors ? colors->GetColor(art.color) : engine::Color::white();
    if (auto* outline = label->GetComponent<engine::Outline>(); outline && colors)
        outline->effectColor = colors->GetColor(art.outline);
}

void SetClaimable(const engine::Ref<engine::Button>& ref, bool on) {
    auto* button = ref.get();
    if (!button) return;
    button->SetInteractable(on);
    if (auto* press = button->GetComponent<ButtonScale>()) press->SetEnabled(on);
}

}  // namespace

// Binds the pop-up to a row, then draws in order: texts, reward panels, HUD lift, progress. A null
// row or a row without a quest closes it at once.
void Popup_QuestInfo::ShowPopup_QuestInfo(QuestItem* item) {
    if (!item || !item->stageQuestInfo) {
        hidePopup();
        return;
    }
    // Opened again from another row: the earlier row stops forwarding and its lift goes.
    if (QuestItem* before = questItem.get(); before && before != item) before->Remove_CB_Value();
    if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
    questItem = item;
    // Kept apart from the row, because the row may be given another quest while this pop-up still
    // shows the old one.
    quest_ = item->stageQuestInfo;
    engine::Ref<Popup_QuestInfo> self(this);
    // Progress reaches the pop-up through the row; the Ref makes a late call after the pop-up has
    // gone do nothing.
    item->Set_CB_Value([self] {
        if (self) self->RedrawValue();
    });
    UserStageData& record = UserData::Instance().StageData();
    // Bonus claims start at a set stage in game type 0; in any other type they are on at every
    // stage.
    isAdStage = record.stage >= Define(Table_Define::ad_quest_upgrade_start_stage) ||
                GameTypeProvider::GameType() != 0;
    // Decided once at opening; SetReward uses this value and not a new count, so the claim matches
    // the notice shown under the button.
    isShowInterstitial = record.questAdCount >= Define(Table_Define::ad_quest_clear_cnt);

    if (auto* icon = spQuestIcon.get()) {
        if (auto* rowIcon = item->spIcon.get()) icon->SetSprite(rowIcon->sprite());
        icon->SetNativeSize();
    }
    if (auto* l = lbQuestTitle.get()) l->text = item->lbTitle ? item->lbTitle->text : "";
    if (auto* l = lbQuestDesc.get()) {
        const QuestInfo* kind = item->questInfo;
        l->text =
            kind ? GameUtil::Format(kind->GetDesc(quest_->target),
                                    {GameManager::GetQuestTargetName(quest_->GetQuestType(), quest_->target)})
                 : "";
    }
    // A copy, since AddRewardBonus changes its argument and the quest's own reward must stay as it
    // is. The plain text is written before the bonus is added and the bonus text after it.
    RewardData reward = quest_->rewardData;
    if (auto* l = lbRewardValue.get()) l->text = AmountText(reward);
    // For a box this changes nothing and both panels show the same number of boxes; the extra
    // contents are added by AddBoxBonus at the claim.
    AddRewardBonus(reward);
    if (auto* l = lbRewardValue_AD.get()) l->text = AmountText(reward);

    // RedrawValue hands this to Paint, so it has to be set before the first redraw of the
    // progress.
    atlas = GameResources::Atlas_GameUI;
    RedrawInfo();
    // RedrawValue only turns this notice on, so it has to start off.
    SetShown(lbBtn_Inter, false);

    const RewardData& table = quest_->rewardData;
    if (table.GetRewardTypeEnum() == E_REWARD::GOODS)
        if (HUDTopUI* hud = Hud()) {
            const int goods = table.GetRewardIdx();
            // Both kinds of gem raise the same counter; goods not named in this chain raise none.
            if (goods == static_cast<int>(E_GOODS::GEM) || goods == static_cast<int>(E_GOODS::GEM_FREE))
                hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GEM, this);
            else if (goods == static_cast<int>(E_GOODS::GOLD))
                hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GOLD, this);
            else if (goods == static_cast<int>(E_GOODS::CARD_UPGRADE))
                hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::COOKIE, this);
        }
    RedrawValue();
    if (engine::GameObject* banner = vipBanner.get())
        if (auto* vip = banner->GetComponent<VIPBanner>()) {
            engine::Ref<Popup_QuestInfo> self(this);
            // After a purchase IsVIP may have changed, which RedrawInfo turns into the one-panel
            // layout.
            vip->SetBuyCB([self] {
                if (self) self->RedrawInfo();
            });
        }
}

// Chooses between three layouts: plain reward only below the bonus stages, plain and bonus side by
// side on them, and bonus only for a VIP. Progress colours are left to RedrawValue.
void Popup_QuestInfo::RedrawInfo() {
    if (!quest_) return;
    const RewardData& reward = quest_->rewardData;
    const bool box = reward.GetRewardTypeEnum() == E_REWARD::BOX;
    // Only a box has a separate picture for the bonus; any other reward uses the same sprite in
    // both panels and differs in the amount.
    auto iconOf = [&](bool upgrade) {
        return box ? GameResources::GetAtlasSprite(
                         GameResources::Atlas_GameUI,
                         GameManager::SetQuestIconStr(BoxIcon(reward.GetRewardIdx()), upgrade))
                   : GameManager::GetRewardIconSprite(reward, false);
    };
    if (isAdStage) {
        const bool vip = UserData::Instance().IsVIP();
        SetShown(objVIP_Icon, vip);
        if (auto* i = spRewardIcon.get()) i->SetSprite(iconOf(false));
        if (auto* i = spRewardIcon_AD.get()) i->SetSprite(iconOf(true));
        SetShown(objReward_AD, true);
        SetShown(spBtn_AD, true);
        // With the plain panel, its button and the divider gone, the bonus panel widens to 400 and
        // takes the middle. The video mark goes too and the label uses the plain claim text, but
        // the button still calls OnClick_QuestClear with the bonus.
        if (vip) {
            SetShown(objReward, false);
            SetShown(spBtn, false);
            SetShown(spPartition, false);
            SetShown(spIcon_AD, false);
            Centre(objReward_AD.get(), true);
            if (auto* b = spBtn_AD.get()) Centre(b->gameObject(), false);
            if (auto* l = lbBtn_AD.get()) l->text = Local("str_popup_quest_claim_btn");
        } else {
            if (auto* l = lbBtn_AD.get()) l->text = Local("str_popup_quest_ads_claim_btn");
        }
    } else {
        SetShown(objReward_AD, false);
        SetShown(spBtn_AD, false);
        Centre(objReward.get(), true);
        if (auto* b = spBtn.get()) Centre(b->gameObject(), false);
        if (auto* i = spRewardIcon.get()) i->SetSprite(GameManager::GetRewardIconSprite(reward, false));
    }
    // Copies whatever sprite the branches above have just chosen, so it must come after them.
    if (auto* slider = spRewardIcon_Slider.get())
        if (auto* i = spRewardIcon.get()) slider->SetSprite(i->sprite());
    // Native size follows the sprite, so it is applied last; the holders built by HeldIcon keep
    // the icons scaled to their places.
    NativeSize(spRewardIcon);
    NativeSize(spRewardIcon_AD);
    NativeSize(spRewardIcon_Slider);
    SetShown(objPiggy, UserData::Instance().StageData().stage >= Define(Table_Define::piggybank_start_stage));
    if (auto* l = lbPiggy.get()) l->text = "x" + std::to_string(Define(Table_Define::piggybank_gem_cnt));
}

void Popup_QuestInfo::RedrawValue() {
    QuestItem* row = questItem.get();
    // A row that moved on to another quest no longer speaks for this one.
    if (row && row->stageQuestInfo != quest_) row = nullptr;
    float ratio = 0;
    if (row) {
        if (auto* l = lbQuestValue.get()) l->text = row->lbValue ? row->lbValue->text : "";
        ratio = row->slider_value ? row->slider_value->value() : 0;
        if (auto* s = sliderQuest.get()) s->SetValue(ratio);
    } else if (auto* s = sliderQuest.get()) {
        // Without a valid row the bar keeps its last ratio, so a quest seen complete stays
        // claimable.
        ratio = s->value();
    }
    const bool complete = ratio >= 1.f;
    if (isShowInterstitial && isAdStage && complete) SetShown(lbBtn_Inter, true);

    static constexpr ButtonArt kGrey{"btn_grey_big", "Deactivate", "Deactivate_Out"};
    static constexpr ButtonArt kBrown{"btn_brown_big", nullptr, "Brown_Dark"};
    static constexpr ButtonArt kMint{"btn_mint_big", nullptr, "Green_Btn_Out"};
    // Incomplete is grey. Complete is brown on bonus stages, which leaves mint to the bonus button
    // beside it, and mint where this is the only button.
    Paint(spBtn.get(), lbBtn.get(), atlas, !complete ? kGrey : isAdStage ? kBrown : kMint);
    Paint(spBtn_AD.get(), lbBtn_AD.get(), atlas, complete ? kMint : kGrey);
    SetClaimable(btnClear, complete);
    SetClaimable(btnClear_AD, complete);
}

// Gems, cookies and cards gain a fixed count, while gold and time warps are multiplied. With a
// define of 3, 20 gems become 23 and 20 gold become 60. The argument is changed in place, so
// callers pass a copy.
void Popup_QuestInfo::AddRewardBonus(RewardData& reward) {
    using engine::BigInteger;
    switch (reward.GetRewardTypeEnum()) {
        case E_REWARD::GOODS:
            switch (static_cast<E_GOODS>(reward.GetRewardIdx())) {
                case E_GOODS::GEM:
                case E_GOODS::GEM_FREE:
                    reward.AddRewardValue(Define(Table_Define::ad_quest_upgrade_gem));
                    break;
                case E_GOODS::GOLD:
                    reward.SetRewardValue(reward.GetRewardValue() *
                                          BigInteger(Define(Table_Define::ad_quest_upgradebox_gold)));
                    break;
                case E_GOODS::CARD_UPGRADE:
                    reward.AddRewardValue(Define(Table_Define::ad_quest_upgrade_cookie));
                    break;
                default:
                    break;
            }
            break;
        case E_REWARD::TIME_WARP:
            reward.SetRewardValue(reward.GetRewardValue() *
                                  BigInteger(Define(Table_Define::ad_quest_upgradebox_timewarp)));
            break;
        case E_REWARD::CARD:
        case E_REWARD::CARD_RANDOM:
            reward.AddRewardValue(Define(Table_Define::ad_quest_upgradebox_card));
            break;
        // Left alone: a box is enlarged by its contents, in AddBoxBonus.
        case E_REWARD::BOX:
            break;
    }
}

// Adds randomly drawn cards and a number of cookies to box contents that are already fixed. A card
// already listed gets a higher count instead of a second entry.
void Popup_QuestInfo::AddBoxBonus(std::vector<RewardData>& list) {
    if (!TableManager::Exists()) return;
    const auto extra = TableManager::Instance()._dataCard.GetCardRandomIdx(
        E_CARD_RANDOM::STAGE_NOW_NORMAL, Define(Table_Define::ad_quest_upgradebox_card));
    for (const RewardData& card : extra) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const RewardData& r) { return r.GetRewardIdx() == card.GetRewardIdx(); });
        if (it != list.end())
            it->AddRewardValue(card.GetRewardValue());
        else
            list.push_back(card);
    }
    const int cookies = Define(Table_Define::ad_quest_upgradebox_cookie);
    auto it = std::find_if(list.begin(), list.end(), [](const RewardData& r) {
        return r.GetRewardTypeEnum() == E_REWARD::GOODS &&
               r.GetRewardIdx() == static_cast<int>(E_GOODS::CARD_UPGRADE);
    });
    if (it != list.end())
        it->AddRewardValue(cookies);
    else
        list.emplace_back(E_REWARD::GOODS, static_cast<int>(E_GOODS::CARD_UPGRADE),
                          engine::BigInteger(cookies));
}

// Both claim buttons end here; the flag tells the bonus one. Pays at once without the bonus,
// otherwise only after the video.
void Popup_QuestInfo::OnClick_QuestClear(bool isAdBouns) {
    if (IsClosed() || claimed_ || !quest_) return;
    const Stage_QuestInfo& quest = *quest_;
    // Tests stored progress, not the bar: a quest already cleared or short of its target goes no
    // further.
    if (Slots().IsQuestClear(quest.order) || Slots().GetQuestValue(quest.order) < quest.value) return;
    // A box is turned into its contents before any video starts, so the bonus is later added to
    // this same list.
    std::vector<RewardData> data = quest.rewardData.GetRewardTypeEnum() == E_REWARD::BOX
                                       ? GameManager::GetRewardSort(quest.rewardData)
                                       : std::vector<RewardData>{quest.rewardData};
    if (!isAdBouns) {
        SetReward(false, std::move(data));
        return;
    }
    // Used both when there is no ad manager and when the video fails; the quest stays unpaid and
    // can be claimed again.
    auto failed = [] {
        if (GamePopup* popup = GamePopup::Instance())
            popup->ShowPopup_SemiNotice(Local("str_semipopup_ads_fail"));
    };
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) {
        failed();
        return;
    }
    engine::Ref<Popup_QuestInfo> self(this);
    const bool box = quest.rewardData.GetRewardTypeEnum() == E_REWARD::BOX;
    // Plain values are captured because the pop-up and quest_ may no longer be usable when the
    // video ends.
    const int order = quest.order;
    const int stage = UserData::Instance().StageData().stage;
    const int gameType = GameTypeProvider::GameType();
    ads->ShowVideo(
        [self, data, box, order, stage, gameType]() mutable {
            const bool open = self && !self->IsClosed();
            if (open && self->claimed_) return;
            // A finished video pays its quest once even when the detail was closed meanwhile,
            // as long as the quest is still the one waiting on this stage.
            if (!open && (GameTypeProvider::GameType() != gameType ||
                          UserData::Instance().StageData().stage != stage || Slots().IsQuestClear(order)))
                return;
            // The bonus is added only now, so a failed video leaves nothing to take back.
            if (box)
                AddBoxBonus(data);
            else
                for (RewardData& r : data) AddRewardBonus(r);
            if (open) {
                self->SetReward(true, std::move(data));
            } else {
                // With no open pop-up the reward is paid without effects, and the quest is marked
                // clear so that the check above rejects a second callback.
                UserData::Instance().setReward(data);
                Slots().SetQuestClear(order);
                if (QuestManager* quests = QuestManager::Current()) quests->RedrawStageQuestSort();
            }
            // A finished video restarts the count towards the next interstitial, whichever branch
            // paid.
            UserData::Instance().StageData().ResetQuestADCount();
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_QuestClear");
        },
        failed);
}

// Order matters here: lock, detach the row, effects, payout, ad count, clear mark, follow-ups,
// close. data is the full payout, bonus included, while the flying icons for goods and cards are
// counted from the quest's own table reward.
void Popup_QuestInfo::SetReward(bool isAds, std::vector<RewardData> data) {
    if (claimed_ || !quest_) return;
    // Set before anything is paid, so a second call during the effects or pop-ups below stops at
    // the test above.
    claimed_ = true;
    const Stage_QuestInfo& quest = *quest_;
    // The row is detached before its quest is marked clear, so later row redraws no longer reach
    // this pop-up.
    if (QuestItem* row = questItem.get()) row->Remove_CB_Value();

    if (GameField::CurrentStage() <= 10)
        Kes_Log::LogEvent(Kes_Log::key_QuestClear,
                          Kes_Log::GetDefaultParam("order", std::to_string(quest.order)));

    const RewardData& table = quest.rewardData;
    EffectManager* effects = EffectManager::Instance();
    engine::Image* from = isAds && spRewardIcon_AD ? spRewardIcon_AD.get() : spRewardIcon.get();
    switch (table.GetRewardTypeEnum()) {
        case E_REWARD::BOX:
            // Opening a box is itself quest progress, counted as one box whatever it contains.
            QuestManager::Add(E_QUEST_TYPE::REWARD_BOX_OPEN, engine::BigInteger(1), -1);
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_RewardGiftBox({PopupRewardData(table.GetRewardIdx(), data)}, nullptr, isAds);
            break;
        case E_REWARD::GOODS: {
            HUDTopUI* hud = Hud();
            const auto goods = static_cast<E_GOODS>(table.GetRewardIdx());
            engine::Image* to = hud ? hud->GetGoodsIcon(goods) : nullptr;
            // Needs the effect layer, a source and a counter icon; if one is missing only the
            // flight is skipped, and the payout below still happens.
            if (effects && to && from)
                effects->ShowBezierMoveIconEffect(E_EFFECT_ORDER::FRONT, goods, WorldXY(from->gameObject()),
                                                  WorldXY(to->gameObject()),
                                                  FlyingIcons(table.GetRewardValue()), 1);
            if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("ui_quest_reward", 0.3f);
            break;
        }
        case E_REWARD::CARD: {
            GameUI* ui = GameUI::Instance();
            BottomUI* bottom = ui ? ui->GetActiveBottomUI() : nullptr;
            if (!bottom) break;
            // The card icon is lit on the bottom bar for the flight, and off is handed to the
            // effect to put it out again. bar is a Ref because that happens later, when the bar
            // may be gone.
            bottom->ActiveCardIcon(true, true);
            engine::Ref<BottomUI> bar(bottom);
            auto off = [bar] {
                if (bar) bar->ActiveCardIcon(false, true);
            };
            auto* cardButton = bottom->btnMenu[static_cast<int>(BottomUI::E_BOTTOM_MENU::CARD)].get();
            // With nothing to fly, no effect would call off, so it is called directly.
            if (!effects || !from || !cardButton) {
                off();
                break;
            }
            const engine::Sprite sprite = spRewardIcon ? spRewardIcon->sprite() : engine::Sprite{};
            const engine::Vec2 start = WorldXY(from->gameObject()), end = WorldXY(cardButton->gameObject());
            if (table.GetRewardValue() > engine::BigInteger(1))
                effects->ShowRangeMoveIconEffect(E_EFFECT_ORDER::FRONT, sprite, start, end, 80,
                                                 FlyingIcons(table.GetRewardValue()), 0.03f, 0.15f, 1, 1.3f,
                                                 off);
            else
                effects->ShowMoveIconEffect(E_EFFECT_ORDER::FRONT, sprite, start, end, 1.3f, off);
            break;
        }
        case E_REWARD::TIME_WARP:
        case E_REWARD::CARD_RANDOM:
            break;
    }

    UserData& root = UserData::Instance();
    root.setReward(data);

    UserStageData& record = root.StageData();
    // Claims without a video on bonus stages count towards an interstitial. With a define of 3,
    // claims opened at counts 0, 1 and 2 each add one, and the one opened at 3 shows the ad and
    // resets.
    if (!isAds && isAdStage) {
        if (isShowInterstitial) {
            if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowInterstitial();
            record.ResetQuestADCount();
        } else {
            record.AddQuestADCount();
        }
    }

    // CheckTutorial counts cleared quests, so this has to come before it; the list is sorted after
    // the mark so that it sees the new state.
    Slots().SetQuestClear(quest.order);
    if (QuestManager* quests = QuestManager::Current()) quests->RedrawStageQuestSort();

    const int stage = record.stage;
    if (stage == 2 && quest.order == 1) {
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_RateUs();
    } else if (stage == 8) {
        if (RailManager* rails = RailManager::Current())
            for (RailObject* floor : rails->GetRailObjectList())
                if (floor) floor->RedrawRailSlot();
    }

    // From this stage on a claim made here also puts gems in the piggy bank. They are credited
    // straight away; the flying icons are only for show, and their end callback switches the
    // button's effect icon off.
    if (stage >= Define(Table_Define::piggybank_start_stage)) {
        root.AddPiggyValue(Define(Table_Define::piggybank_gem_cnt));
        if (Button_PiggyBank* button = Button_PiggyBank::Current()) button->ActiveEffectIcon(true, true);
        GameUI* ui = GameUI::Instance();
        engine::GameObject* piggy = ui ? ui->piggyBankIcon.get() : nullptr;
        if (effects && piggy && objPiggy)
            effects->ShowRangeMoveIconEffect(E_EFFECT_ORDER::EFFECT, "icon_gem_popup",
                                             WorldXY(objPiggy.get()), WorldXY(piggy), 120, 5, 0.03f, 0.15f, 1,
                                             [] {
                                                 if (Button_PiggyBank* button = Button_PiggyBank::Current())
                                                     button->ActiveEffectIcon(false, true);
                                             });
    }

    // Runs after the box pop-up above has been requested, since CheckTutorial looks for it.
    CheckTutorial(quest.order);
    hidePopup();
}

// Starts at most one tutorial per claim, and none while another is playing or if IsTutorial
// already holds for it.
void Popup_QuestInfo::CheckTutorial(int questOrder) {
    IUiTutorial& tutorial = IUiTutorial::Get();
    if (tutorial.IsPalyingTutorial(-1)) return;
    const int stage = UserData::Instance().StageData().stage;
    int show = 0;
    // The first case belongs to the first clear on stage 8, so exactly one cleared quest must be
    // on record; the other is tied to quest order 1 on stage 6.
    if (stage == 8 && !tutorial.IsTutorial(kTutorialCardStage) && Slots().GetQuestTotalClearCount() == 1)
        show = kTutorialCardStage;
    else if (stage == 6 && !tutorial.IsTutorial(kTutorialTimeWarpStage) && questOrder == 1)
        show = kTutorialTimeWarpStage;
    if (show == 0) return;
    tutorial.ShowTutorial(show, 1);
    // If the gift box pop-up is open the tutorial waits at its first step; otherwise it moves on
    // at once.
    GamePopup* popup = GamePopup::Instance();
    if (!popup || !popup->FindPopup("Popup_RewardGiftBox")) tutorial.NextTutorial();
}

// Debug builds only: adds one to every slot of the stage that shares this quest's index, not just
// the slot shown.
void Popup_QuestInfo::OnClick_Temp() {
    if (!engine::Device::isDebugBuild() || !quest_) return;
    QuestManager* quests = QuestManager::Current();
    if (quests && quests->stageQuestInfo)
        for (const Stage_QuestInfo& q : *quests->stageQuestInfo)
            if (q.questIdx == quest_->questIdx) Slots().AddQuestValue(q.order, engine::BigInteger(1));
    if (QuestItem* row = questItem.get()) row->RedrawValue();
}

// Also reached from ShowPopup_QuestInfo with a bad row, when questItem may be empty. A second
// close does nothing.
void Popup_QuestInfo::hidePopup() {
    if (IsClosed()) return;
    if (QuestItem* row = questItem.get()) row->Remove_CB_Value();
    // Only this pop-up's own counter lift: another pop-up's stays where it is.
    if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
    PopupBase::hidePopup();
}

// ---- template ----

namespace {


// An icon drawn at native size inside a holder that shrinks it to its place.
engine::Image* HeldIcon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float scale) {
    auto* holder = UiFactory::Rect(name + "_Holder", parent, pos, {60, 60});
    // The scale sits on the holder, so SetNativeSize on the icon does not undo it: a 100-wide
    // sprite at 0.5 is drawn 50 wide.
    holder->transform()->SetLocalScale({scale, scale, 1});
    auto* icon = UiFactory::Icon(name, holder, {0, 0}, {100, 100}, "icon_gem_popup");
    icon->raycastTarget = false;
    return icon;
}

// Paint recolours the Outline component added here.
engine::Text* Outlined(engine::Text* label) {
    label->gameObject()->AddComponent<engine::Outline>();
    return label;
}

// A claim button: its image, a press scale and an outlined label.
engine::Button* ClaimButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                            engine::Text** label) {
    // White leaves the sprites set later by Paint in their own colours.
    auto* button = UiFactory::Button(name, parent, pos, {220, 80}, engine::Color::white());
    button->gameObject()->AddComponent<ButtonScale>();
    *label = Outlined(UiFactory::Label("Lb_Btn", button->gameObject(), {0, 0}, {210, 70}, 26));
    return button;
}

}  // namespace

// Builds the window with both reward panels and both buttons side by side; RedrawInfo later hides
// or centres what a given quest needs.
void Popup_QuestInfo::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {580, 700}, UiFactory::kWindowColor)->gameObject();
        auto* close = UiFactory::CloseButton(window, {255, 315}, {56, 56});
        auto* title = UiFactory::Label("Lb_QuestTitle", window, {0, 300}, {460, 50}, 30,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = HeldIcon("Sp_QuestIcon", window, {-200, 190}, 0.9f);
        auto* desc = UiFactory::Label("Lb_QuestDesc", window, {50, 190}, {380, 110}, 22,
                                      engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* slider = UiFactory::Gauge("Slider_Quest", window, {-20, 80}, {420, 32});
        auto* value = Outlined(UiFactory::Label("Lb_QuestValue", window, {-20, 80}, {420, 32}, 20));
        auto* sliderIcon = HeldIcon("Sp_RewardIcon_Slider", window, {225, 80}, 0.5f);

        auto* reward = UiFactory::Panel("Obj_Reward", window, {-130, -50}, {240, 110}, UiFactory::kBarColor);
        reward->raycastTarget = false;
        auto* rewardIcon = HeldIcon("Sp_RewardIcon", reward->gameObject(), {-60, 0}, 0.8f);
        auto* rewardValue = UiFactory::Label("Lb_RewardValue", reward->gameObject(), {40, 0}, {140, 60}, 26);
        auto* partition = UiFactory::Panel("Sp_Partition", window, {0, -50}, {4, 100}, UiFactory::kBarColor);
        partition->raycastTarget = false;
        auto* rewardAd =
            UiFactory::Panel("Obj_Reward_AD", window, {130, -50}, {240, 110}, UiFactory::kBarColor);
        rewardAd->raycastTarget = false;
        auto* rewardIconAd = HeldIcon("Sp_RewardIcon_AD", rewardAd->gameObject(), {-60, 0}, 0.8f);
        auto* rewardValueAd =
            UiFactory::Label("Lb_RewardValue_AD", rewardAd->gameObject(), {40, 0}, {140, 60}, 26);
        auto* vip = UiFactory::Icon("Obj_VIP_Icon", rewardAd->gameObject(), {-95, 40}, {44, 24}, "icon_vip");
        vip->raycastTarget = false;

        engine::Text* lbBtn = nullptr;
        engine::Text* lbBtnAd = nullptr;
        auto* btn = ClaimButton("Btn_Clear", window, {-130, -190}, &lbBtn);
        // The plain button has a fixed text key. The bonus button gets none, because RedrawInfo
        // writes its label to suit VIP or not.
        lbBtn->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_quest_claim_btn";
        auto* inter = UiFactory::Label("Lb_Btn_Inter", btn->gameObject(), {0, -52}, {240, 24}, 16,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        inter->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_quest_inter";
        auto* btnAd = ClaimButton("Btn_Clear_AD", window, {130, -190}, &lbBtnAd);
        auto* videoMark = UiFactory::Icon("Sp_Icon_AD", btnAd->gameObject(), {-90, 0}, {36, 36}, "icon_ads");
        videoMark->raycastTarget = false;

        auto* piggy = UiFactory::Rect("Obj_Piggy", window, {0, -280}, {200, 40});
        UiFactory::Icon("Sp_Piggy", piggy, {-40, 0}, {36, 36}, "icon_gem_popup")->raycastTarget = false;
        auto* lbPiggy = UiFactory::Label("Lb_Piggy", piggy, {30, 0}, {100, 36}, 22,
                                         engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* banner = UiFactory::Rect("VIP_Banner", window, {0, -330}, {520, 40});
        banner->AddComponent<VIPBanner>();

        auto* popup = root->AddComponent<Popup_QuestInfo>();
        popup->lbQuestTitle = title;
        popup->lbQuestDesc = desc;
        popup->lbQuestValue = value;
        popup->lbRewardValue = rewardValue;
        popup->lbRewardValue_AD = rewardValueAd;
        popup->sliderQuest = slider;
        popup->spQuestIcon = icon;
        popup->spRewardIcon_Slider = sliderIcon;
        popup->spRewardIcon = rewardIcon;
        popup->spRewardIcon_AD = rewardIconAd;
        popup->spPartition = partition;
        popup->spIcon_AD = videoMark;
        popup->objReward = reward->gameObject();
        popup->objReward_AD = rewardAd->gameObject();
        popup->objVIP_Icon = vip->gameObject();
        popup->vipBanner = banner;
        popup->spBtn = btn->gameObject()->GetComponent<engine::Image>();
        popup->spBtn_AD = btnAd->gameObject()->GetComponent<engine::Image>();
        popup->lbBtn = lbBtn;
        popup->lbBtn_Inter = inter;
        popup->lbBtn_AD = lbBtnAd;
        popup->btnClear = btn;
        popup->btnClear_AD = btnAd;
        popup->objPiggy = piggy;
        popup->lbPiggy = lbPiggy;
        engine::Ref<Popup_QuestInfo> ref(popup);
        btn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_QuestClear(false);
        });
        btnAd->onClick.AddListener([ref] {
            if (ref) ref->OnClick_QuestClear(true);
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_QuestInfo_ShowPopup_QuestInfo = [](PopupBase& p, QuestItem* item) {
        if (auto* popup = dynamic_cast<Popup_QuestInfo*>(&p)) popup->ShowPopup_QuestInfo(item);
    };
}

}  // namespace game

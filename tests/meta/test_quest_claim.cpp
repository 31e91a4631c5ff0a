// Quest rows, the quest detail pop-up and the claim, played by taps on the game booted headless.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/widgets/Slider.h"
#include "game/data/GameUtil.h"
#include "game/data/UserCardData.h"
#include "game/services/GameAdManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/UiFactory.h"
#include "meta/QuestClearSupport.h"

namespace {

using engine::BigInteger;
using game::AdPluginStandIn;
using game::E_GOODS;
using quest_test::Cookies;
using quest_test::Gems;
using quest_test::QuestClearTest;

// The one card these tests hand out, by a quest, by a box row and directly, so that a single count
// in the card data shows each grant.
constexpr int kCard = 101;

std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
// A null reference counts as not shown, the same as an object switched off itself or through a
// parent.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
// The same test for components, through the object they sit on. For a Ref to a GameObject the
// plain overload above is preferred.
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}
// Position relative to the anchor; the layout tests take 0 as centred.
float X(engine::GameObject* o) { return o->rectTransform()->anchoredPosition().x; }

}  // namespace

TEST_F(QuestClearTest, AGoldQuestShowsShortNumbersAHalfBarAndItsRewardOnlyWhenComplete) {
    // The two texts are the reward of 1,000,000 and the goal of 5,000,000. The last field, 11, is
    // what IsQuestEqual is asked for at the end of the test.
    quest_test::WriteQuests(assets, {{0, 2, "1000000", "5000000", 11}});
    Boot(4);
    game::QuestItem* row = Row(0);
    ASSERT_TRUE(row && row->gameObject()->activeSelf());
    // The value is written straight into the slot, so the row has to be told to redraw. 2,500,000
    // of 5,000,000 gives the slider 0.5.
    Slots().SetQuestValue(0, BigInteger(2500000), true);
    row->RedrawValue();
    using game::GameUtil;
    EXPECT_EQ(Text(row->lbValue), GameUtil::ConvertNumberToShort(BigInteger(2500000)) + "/" +
                                      GameUtil::ConvertNumberToShort(BigInteger(5000000)));
    EXPECT_NE(Text(row->lbValue), "2500000/5000000");
    EXPECT_FLOAT_EQ(row->slider_value->value(), 0.5f);
    EXPECT_TRUE(Shown(row->objQuestInfo));
    EXPECT_FALSE(Shown(row->objComplete));
    // The reward amount stays blank until the goal is met; the second half of the test sees it
    // appear.
    EXPECT_EQ(Text(row->lbRewardCnt), "");

    Slots().SetQuestValue(0, BigInteger(5000000), true);
    row->RedrawValue();
    EXPECT_FALSE(Shown(row->objQuestInfo));
    EXPECT_TRUE(Shown(row->objComplete));
    EXPECT_EQ(Text(row->lbRewardCnt), "x" + GameUtil::ConvertNumberToShort(BigInteger(1000000)));
    EXPECT_EQ(Text(row->lbRewardComplete), Local("str_quest_complete"));
    // Other kinds count in plain digits.
    EXPECT_EQ(row->GetQuestOrder(), 0);
    EXPECT_TRUE(row->IsQuestEqual(11, -1));
    EXPECT_FALSE(row->IsQuestEqual(12, -1));
}

TEST_F(QuestClearTest, ATimeWarpRewardShowsTheGoldItsSecondsEarnOnTheRowAndInTheDetail) {
    quest_test::WriteQuests(assets, {quest_test::TimeWarp(1800)});
    Boot(4);
    // Worked out after Boot, because it comes from the loaded user data. The reward is stored as
    // 1800 seconds, but the player is shown the gold that they earn.
    const std::string gold =
        game::GameUtil::ConvertNumberToShort(game::UserData::Instance().GetOfflineGold(1800, false));
    Complete();
    EXPECT_EQ(Text(Row(0)->lbRewardCnt), "x" + gold);
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->lbRewardValue), " +" + gold);
    // The video doubles the seconds ("ad_quest_upgradebox_timewarp" 2).
    EXPECT_EQ(Text(p->lbRewardValue_AD), " +" + game::GameUtil::ConvertNumberToShort(
                                                    game::UserData::Instance().GetOfflineGold(3600, false)));
}

TEST_F(QuestClearTest, APlayerClaimsByTapsAndTheNextQuestTakesTheRow) {
    // Four quests for three visible rows, so there is one to move up after the first claim. The
    // orders 0 to 3 follow this list.
    quest_test::WriteQuests(assets, {Gems(7), Cookies(4), quest_test::Cards(kCard, 1), Gems(2)});
    Boot(4);
    ASSERT_EQ(Row(0)->GetQuestOrder(), 0);
    const std::string title = Text(Row(0)->lbTitle);
    EXPECT_EQ(title, Local("str_quest_title_32"));

    // Incomplete: the detail shows the row's texts and inert grey buttons.
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->lbQuestTitle), title);
    EXPECT_EQ(Text(p->lbQuestDesc), Local("str_quest_desc_32"));
    EXPECT_EQ(Text(p->lbQuestValue), "0/1");
    EXPECT_EQ(p->spBtn->spriteName(), "btn_grey_big");
    EXPECT_FALSE(p->btnClear->IsInteractable());
    const BigInteger gems = Wallet(E_GOODS::GEM);
    // The tap lands on the inert button, so TapObj is true. The unchanged wallet and the uncleared
    // slot show that nothing came of it.
    EXPECT_TRUE(TapObj(p->btnClear));
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems);
    EXPECT_FALSE(Slots().IsQuestClear(0));
    // The gem counter shows above the pop-up while it is open.
    auto* hud = game::GameUI::Instance()->hudTopUI.get();
    EXPECT_EQ(hud->OrderStates(), std::vector<game::E_GOODS_ORDERSTATE>{game::E_GOODS_ORDERSTATE::GEM});

    // Progress reported while it is open redraws it: the buttons come alive.
    Complete();
    // The same pop-up pointer is read again without reopening, so the new texts and sprites come
    // from the redraw alone.
    EXPECT_EQ(Text(p->lbQuestValue), "1/1");
    EXPECT_TRUE(p->btnClear->IsInteractable());
    EXPECT_TRUE(p->btnClear_AD->IsInteractable());
    EXPECT_EQ(p->spBtn->spriteName(), "btn_brown_big");
    EXPECT_EQ(p->spBtn_AD->spriteName(), "btn_mint_big");

    ASSERT_TRUE(TapObj(p->btnClear));
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems + BigInteger(7));
    EXPECT_TRUE(Slots().IsQuestClear(0));
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_TRUE(hud->OrderStates().empty());
    // The row's callback is dropped once the detail is closed, so later progress does not reach a
    // pop-up that is gone.
    EXPECT_FALSE(Row(0)->cb_Value);
    // The next uncleared quests move up.
    EXPECT_EQ(Row(0)->GetQuestOrder(), 1);
    // With order 0 cleared the three rows hold 1, 2 and 3.
    EXPECT_EQ(Row(2)->GetQuestOrder(), 3);

    // Cookies and a card copy the same way; the claim is saved.
    game::UserData::Instance().setReward(game::E_REWARD::CARD, kCard, BigInteger(1));
    // The first grant reveals the card. The show is finished here so that it is out of the way of
    // the taps that follow.
    g->FinishCardShows();
    const int cards = game::UserData::Instance().StageData().CardData().GetCount(kCard);
    // The first of these claims takes the cookies, order 1, and the second the card, order 2. The
    // card is owned by now, so its count rises by exactly one.
    ClaimFirst();
    ClaimFirst();
    EXPECT_EQ(game::UserData::Instance().StageData().CardData().GetCount(kCard), cards + 1);
    // The restart makes the game read its save. Rows and slots are looked up again afterwards
    // rather than kept from before.
    g->host().Restart();
    g->Frames(1);
    EXPECT_TRUE(Slots().IsQuestClear(0));
    EXPECT_TRUE(Slots().IsQuestClear(1));
    EXPECT_TRUE(Slots().IsQuestClear(2));
    EXPECT_FALSE(Slots().IsQuestClear(3));
    EXPECT_EQ(Row(0)->GetQuestOrder(), 3);
}

TEST_F(QuestClearTest, ClaimingEveryQuestByTapsOpensTheStageClear) {
    quest_test::WriteQuests(assets, {Gems(1), Gems(1), Gems(1)});
    Boot(4);
    // Each claim moves the next quest into the first row, so claiming the first row three times
    // clears all three.
    for (int i = 0; i < 3; ++i) ClaimFirst();
    EXPECT_TRUE(Quests()->IsStageClear());
    // The clear pop-up is not opened by the last claim alone; the player taps the next-stage
    // button for it.
    ASSERT_TRUE(TapObj(Quests()->btnNextStage));
    EXPECT_NE(game::GamePopup::Instance()->FindPopup("Popup_StageClear"), nullptr);
}

// One reward kind, with the amounts by which the balance must rise after a plain claim and after a
// video claim.
struct VideoCase {
    const char* name;
    quest_test::Quest quest;
    E_GOODS goods;  // ignored for a card
    BigInteger plain, video;
};

// QuestClearTest already brings the gtest base, so only the parameter interface is added.
class VideoBonus : public QuestClearTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoBonus, TheVideoClaimGrantsTheBonusAmountAndThePlainOneTheTableAmount) {
    const VideoCase& c = GetParam();
    // The same quest twice: the first copy is claimed plainly and the second with the video, so
    // both amounts are measured in one game.
    quest_test::WriteQuests(assets, {c.quest, c.quest});
    Boot(4);
    const bool card = c.quest.rewardType == 2;
    // An owned card counts every further copy.
    if (card) {
        game::UserData::Instance().setReward(game::E_REWARD::CARD, kCard, BigInteger(1));
        g->FinishCardShows();
    }
    // Reads the balance that the case is about, the copies of the card or the wallet, so the
    // checks below are the same for each kind.
    auto have = [&] {
        return card ? BigInteger(game::UserData::Instance().StageData().CardData().GetCount(kCard))
                    : Wallet(c.goods);
    };
    BigInteger before = have();
    ClaimFirst();
    EXPECT_EQ(have(), before + c.plain);
    before = have();
    ClaimFirstWithVideo();
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_EQ(have(), before + c.video);
}

// The bonus is not one common factor: 50 gems and 1,000,000 gold double, 3 cards become 5 and 10
// cookies become 30. The last argument names each test after its case, so the names must be unique
// and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Rewards, VideoBonus,
                         ::testing::Values(VideoCase{"Gems", quest_test::Gems(50), E_GOODS::GEM,
                                                     BigInteger(50), BigInteger(100)},
                                           VideoCase{"Gold", quest_test::Gold("1000000"), E_GOODS::GOLD,
                                                     BigInteger(1000000), BigInteger(2000000)},
                                           VideoCase{"Cards", quest_test::Cards(kCard, 3), E_GOODS::GEM,
                                                     BigInteger(3), BigInteger(5)},
                                           VideoCase{"Cookies", quest_test::Cookies(10),
                                                     E_GOODS::CARD_UPGRADE, BigInteger(10), BigInteger(30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestClearTest, AFailedVideoShowsTheToastAndTheQuestStaysClaimable) {
    quest_test::WriteQuests(assets, {Gems(50)});
    Boot(4);
    const BigInteger gems = Wallet(E_GOODS::GEM);
    Complete();
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fail);
    ASSERT_TRUE(TapObj(p->btnClear_AD));
    // The failure arrives some frames after the tap; 300 frames are allowed for the toast.
    EXPECT_GE(g->FramesUntil([] { return !Toast().empty(); }, 300), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    // The very same pop-up is still open, and its video button still works.
    EXPECT_EQ(Detail(), p);
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems);
    EXPECT_FALSE(Slots().IsQuestClear(0));
    EXPECT_TRUE(p->btnClear_AD->IsInteractable());
    // The retry is made in that pop-up and must pay the full bonus, 100 for 50 gems, so the failed
    // try has used nothing up.
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(TapObj(p->btnClear_AD));
    g->Advance(3);
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems + BigInteger(100));
    EXPECT_TRUE(Slots().IsQuestClear(0));
}

TEST_F(QuestClearTest, ABoxOpensInTheGiftBoxOneGradeUpWithExtraCardsAndCookiesAfterAVideo) {
    // A box of its own: 40 cookies and one copy of a card.
    engine::Json boxes = assets.ReadTable("RewardBox");
    // Rows with the same idx form one box, so these two entries are a single box 7001. They are
    // added to the table as read, which keeps the existing boxes, and written back before Boot.
    boxes.push_back({{"idx", "7001"},
                     {"reward_type", "0"},
                     {"reward_idx", "3"},
                     {"str_name", "str_box_free"},
                     {"img", "normal"},
                     {"reward_value", "40"}});
    boxes.push_back({{"idx", "7001"},
                     {"reward_type", "2"},
                     {"reward_idx", std::to_string(kCard)},
                     {"str_name", "str_box_free"},
                     {"img", "normal"},
                     {"reward_value", "1"}});
    assets.WriteTable("RewardBox", boxes);
    // Two quests with the same box, one to open plainly and one after a video, so that the
    // contents can be compared.
    quest_test::WriteQuests(assets, {quest_test::Box(7001), quest_test::Box(7001)});
    Boot(4);
    EXPECT_EQ(Row(0)->spRewardIcon->spriteName(), "icon_quest_chest_normal");

    // Sums the copies of whatever cards are in the list, so the result does not depend on which
    // card the extra copies are.
    auto cardCopies = [](const std::vector<game::RewardData>& list) {
        int n = 0;
        for (auto& r : list)
            if (r.GetRewardTypeEnum() == game::E_REWARD::CARD) n += r.GetRewardValue().ToInt32Saturated();
        return n;
    };
    // Only goods with index 3 count here, the same index as in the box row of 40.
    auto cookies = [](const std::vector<game::RewardData>& list) {
        BigInteger n;
        for (auto& r : list)
            if (r.GetRewardTypeEnum() == game::E_REWARD::GOODS && r.GetRewardIdx() == 3)
                n += r.GetRewardValue();
        return n;
    };

    BigInteger before = Wallet(E_GOODS::CARD_UPGRADE);
    ClaimFirst();
    // The size is asserted before the first entry is read, as reading past the end would be
    // undefined.
    ASSERT_EQ(giftBoxes.size(), 1u);
    EXPECT_FALSE(giftBoxes[0].isAdUpgrade);
    ASSERT_EQ(giftBoxes[0].boxes.size(), 1u);
    EXPECT_EQ(giftBoxes[0].boxes[0].boxIdx, 7001);
    EXPECT_EQ(cardCopies(giftBoxes[0].boxes[0].rewardDataList), 1);
    EXPECT_EQ(cookies(giftBoxes[0].boxes[0].rewardDataList), BigInteger(40));
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), before + BigInteger(40));
    // The box counts as opened.
    EXPECT_EQ(Quests()->Received(game::E_QUEST_TYPE::REWARD_BOX_OPEN, -1), BigInteger(1));
    // The gift box closes before the next claim.
    if (auto* box = game::GamePopup::Instance()->FindPopup("Popup_RewardGiftBox")) box->hidePopup();
    g->Frames(2);
    g->FinishCardShows();  // the box's first copy of the card is revealed

    // Opened only to compare the two halves: the video side shows the chest one grade up. It is
    // closed without claiming, so the quest is still there for the video claim.
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->spRewardIcon->spriteName(), "icon_quest_chest_normal");
    EXPECT_EQ(p->spRewardIcon_AD->spriteName(), "icon_quest_chest_rare");
    // For a box the amount is the number of boxes, not of the things inside, so both sides say 1.
    EXPECT_EQ(Text(p->lbRewardValue), " +1");
    EXPECT_EQ(Text(p->lbRewardValue_AD), " +1");
    p->hidePopup();
    g->Frames(1);
    before = Wallet(E_GOODS::CARD_UPGRADE);
    ClaimFirstWithVideo();
    ASSERT_EQ(giftBoxes.size(), 2u);
    EXPECT_TRUE(giftBoxes[1].isAdUpgrade);
    const auto& contents = giftBoxes[1].boxes.at(0).rewardDataList;
    // The single copy in the table plus 2 after the video make 3. The cookies go from 40 to 70 in
    // the same way, and the wallet gets the whole 70.
    EXPECT_EQ(cardCopies(contents), 1 + 2);
    EXPECT_EQ(cookies(contents), BigInteger(40 + 30));
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), before + BigInteger(70));
}

TEST_F(QuestClearTest, TheFourthDetailAfterThreeClaimsWarnsOfAndShowsAnInterstitial) {
    // Seven quests, one for each claim below: three in the loop, one with the interstitial, one
    // plain, one by video and one before the restart.
    quest_test::WriteQuests(assets, {Gems(1), Gems(1), Gems(1), Gems(1), Gems(1), Gems(1), Gems(1)});
    Boot(4);
    // The scene leaves the ad service to the start-up; interstitials need it.
    game::GameAdManager::Instance()->Init();
    auto& record = game::UserData::Instance().StageData();
    // Each plain claim raises the count by one. At 3 the next detail to open is the one that
    // carries the interstitial.
    for (int i = 1; i <= 3; ++i) {
        ClaimFirst();
        EXPECT_EQ(record.questAdCount, i);
    }
    // Taken as a starting count, so the check after the claim looks at the difference only.
    const int shown = Interstitials();
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    // Already decided when the pop-up opens, while the quest is still incomplete; the notice on
    // the button waits for completion.
    EXPECT_TRUE(p->isShowInterstitial);
    EXPECT_FALSE(Shown(p->lbBtn_Inter));  // only once the quest can be claimed
    Complete();
    EXPECT_TRUE(Shown(p->lbBtn_Inter));
    ASSERT_TRUE(TapObj(p->btnClear));
    EXPECT_EQ(Interstitials(), shown + 1);
    EXPECT_EQ(record.questAdCount, 0);

    // A video claim resets the count at any point, and the count is saved.
    ClaimFirst();
    EXPECT_EQ(record.questAdCount, 1);
    ClaimFirstWithVideo();
    EXPECT_EQ(record.questAdCount, 0);
    // Leaves the count at 1, so the value after the restart has to come from the save and not from
    // a fresh zero.
    ClaimFirst();
    g->host().Restart();
    g->Frames(1);
    EXPECT_EQ(game::UserData::Instance().StageData().questAdCount, 1);
}

TEST_F(QuestClearTest, BelowTheAdStageOnlyThePlainClaimShowsCentredAndNothingCounts) {
    quest_test::WriteQuests(assets, {Gems(1), Gems(1)});
    // Stage 2 has no video claims, while the other claim tests use stage 4, where they are
    // offered.
    Boot(2);
    Complete();
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isAdStage);
    EXPECT_FALSE(Shown(p->objReward_AD));
    EXPECT_FALSE(Shown(p->spBtn_AD));
    EXPECT_TRUE(Shown(p->spBtn));
    // With the video half hidden, the plain reward and its button move to the middle, and the
    // button takes the mint sprite.
    EXPECT_EQ(X(p->objReward.get()), 0.f);
    EXPECT_EQ(X(p->spBtn->gameObject()), 0.f);
    EXPECT_EQ(p->spBtn->spriteName(), "btn_mint_big");
    ASSERT_TRUE(TapObj(p->btnClear));
    // A plain claim would have made this 1 at an ad stage.
    EXPECT_EQ(game::UserData::Instance().StageData().questAdCount, 0);
}

TEST_F(QuestClearTest, AVipPlayerAtAnAdStageSeesOnlyTheBonusClaimCentred) {
    quest_test::WriteQuests(assets, {Gems(50)});
    Boot(4);
    // Set before the detail opens, so that it is laid out for a VIP player from the start.
    game::UserData::Instance().SetVIP(true, false);
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Shown(p->objReward));
    EXPECT_FALSE(Shown(p->spBtn));
    EXPECT_FALSE(Shown(p->spPartition));
    EXPECT_FALSE(Shown(p->spIcon_AD));
    EXPECT_TRUE(Shown(p->objVIP_Icon));
    EXPECT_TRUE(Shown(p->objReward_AD));
    EXPECT_EQ(X(p->objReward_AD.get()), 0.f);
    EXPECT_EQ(X(p->spBtn_AD->gameObject()), 0.f);
    // The label is the plain claim text, without the mention of ads, since a VIP player gets the
    // bonus with no video.
    EXPECT_EQ(Text(p->lbBtn_AD), Local("str_popup_quest_claim_btn"));
    p->hidePopup();
    g->Frames(1);
    // The status changes while the pop-up is closed, and the detail is opened again, so the second
    // set of checks sees a new layout and not a leftover.
    game::UserData::Instance().SetVIP(false, false);
    p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p->spBtn));
    EXPECT_TRUE(Shown(p->spIcon_AD));
    EXPECT_EQ(Text(p->lbBtn_AD), Local("str_popup_quest_ads_claim_btn"));
}

TEST_F(QuestClearTest, FromThePiggyStageEveryClaimFeedsThePiggyBankAlsoAVideoOne) {
    quest_test::WriteQuests(assets, {Gems(1), Gems(1), Gems(1), Gems(1)});
    Boot(4);
    auto& root = game::UserData::Instance();
    // The bank's value is read and compared by difference, so the test does not depend on what it
    // starts with.
    int piggy = root.GetPiggyValue();
    ClaimFirst();
    EXPECT_EQ(root.GetPiggyValue(), piggy);  // stage 4 is below "piggybank_start_stage" 5
    GoToStage(5);
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p->objPiggy));
    EXPECT_EQ(Text(p->lbPiggy), "x5");
    // Closed so that ClaimFirst can open the detail itself.
    p->hidePopup();
    g->Frames(1);
    piggy = root.GetPiggyValue();
    ClaimFirst();
    EXPECT_EQ(root.GetPiggyValue(), piggy + 5);
    ClaimFirstWithVideo();
    // 5 from the plain claim and 5 from the video one: the video raises the quest's reward but not
    // the share for the bank.
    EXPECT_EQ(root.GetPiggyValue(), piggy + 10);
}

TEST_F(QuestClearTest, ClaimingTheSecondQuestOfStageTwoOpensTheRatingPrompt) {
    // The rating prompt's own screen may not be there; any window of that name will do.
    if (!engine::Templates::Has("Popup/Popup_RateUs"))
        engine::Templates::Register("Popup/Popup_RateUs", [](engine::GameObject* parent) {
            auto* root = game::UiFactory::Stretch("Popup_RateUs", parent);
            root->AddComponent<game::PopupBase>();
            return root;
        });
    // The third quest keeps the stage uncleared after the second claim, so the prompt is not mixed
    // up with the end of the stage.
    quest_test::WriteQuests(assets, {Gems(1), Gems(1), Gems(1)});
    Boot(2);
    auto rate = [] { return game::GamePopup::Instance()->FindPopup("Popup_RateUs"); };
    // ClaimFirst returns the order of the quest it claimed. The orders 0 and 1 confirm that the
    // prompt belongs to the second quest.
    EXPECT_EQ(ClaimFirst(), 0);
    EXPECT_EQ(rate(), nullptr);
    EXPECT_EQ(ClaimFirst(), 1);
    EXPECT_NE(rate(), nullptr);
}

TEST_F(QuestClearTest, ClosingTheDetailDropsOnlyItsOwnCounterLift) {
    quest_test::WriteQuests(assets, {quest_test::Cards(kCard, 1)});
    Boot(4);
    auto* hud = game::GameUI::Instance()->hudTopUI.get();
    // A lift that some other window left on the stack.
    hud->AddGoodsOrderState(game::E_GOODS_ORDERSTATE::GOLD, nullptr);
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    // The row holds its callback just as long as the detail is open.
    EXPECT_TRUE(Row(0)->cb_Value);
    p->hidePopup();
    EXPECT_FALSE(Row(0)->cb_Value);
    // Exactly the foreign entry must be left: clearing the stack would lose it, and a lift left
    // behind by the detail would make the list longer.
    EXPECT_EQ(hud->OrderStates(), std::vector<game::E_GOODS_ORDERSTATE>{game::E_GOODS_ORDERSTATE::GOLD});
}

TEST_F(QuestClearTest, AClaimPaysOnceEvenWithASecondTapOrALateVideoAnswer) {
    // A second quest is waiting, so a repeated claim that slipped through to it would show in the
    // wallet and in the clear count.
    quest_test::WriteQuests(assets, {Gems(50), Gems(50)});
    Boot(4);
    const BigInteger gems = Wallet(E_GOODS::GEM);
    Complete();
    auto* p = OpenFirst();
    ASSERT_NE(p, nullptr);
    // A video is asked for, then the plain claim wins before the video answers.
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fill);
    // No frame runs between these three calls, so they all reach the same pop-up. The video is
    // still unanswered when the plain claim goes through.
    p->OnClick_QuestClear(true);
    p->OnClick_QuestClear(false);
    p->OnClick_QuestClear(false);
    // Gives the video time to end; its answer finds the quest already cleared and must pay
    // nothing.
    g->Advance(3);
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems + BigInteger(50));
    EXPECT_EQ(Slots().GetQuestTotalClearCount(), 1);
    EXPECT_EQ(Detail(), nullptr);
}

namespace {
// Every tutorial unfinished and none playing; records what the claim asks for.
class RecordingTutorial : public game::IUiTutorial {
public:
    bool IsTutorial(int) override { return false; }
    bool IsPalyingTutorial(int) override { return false; }
    void ShowTutorial(int idx, int step) override { shown.push_back({idx, step}); }
    void NextTutorial() override { ++advanced; }
    std::vector<std::pair<int, int>> shown;
    int advanced = 0;
};
}  // namespace

TEST_F(QuestClearTest, ClaimsStartTheirStagesTutorialsOnlyOnTheirQuest) {
    quest_test::WriteQuests(assets, {Gems(1), Gems(1), Gems(1)});
    // The tutorials expected right after the first and after the second claim, each as index and
    // step.
    struct Case {
        int stage;
        std::vector<std::pair<int, int>> afterFirst, afterSecond;
    };
    const std::vector<Case> cases = {
        {6, {}, {{15, 1}}},  // the claim of quest order 1
        {8, {{16, 1}}, {}},  // the first cleared quest of the stage
        {7, {}, {}},
    };
    Boot(4);
    for (const Case& c : cases) {
        auto tutorial = std::make_shared<RecordingTutorial>();
        // Put in place before the stage is entered, so the new scene works with the recorder from
        // the start. The test keeps its own shared pointer to read the records.
        game::IUiTutorial::Set(tutorial);
        // Clears the progress of the previous case, so that each stage begins with three uncleared
        // quests.
        Slots().RemoveAllQuestData();
        GoToStage(c.stage);
        // Entering the stage may ask for tutorials too; only those asked for by the claims are to
        // be compared.
        tutorial->shown.clear();
        tutorial->advanced = 0;
        ClaimFirst();
        EXPECT_EQ(tutorial->shown, c.afterFirst) << "stage " << c.stage;
        // Only the list is emptied here. The advance counter runs on over both claims, so it is
        // compared with the sum: 1 for stages 6 and 8, and 0 for stage 7.
        tutorial->shown.clear();
        ClaimFirst();
        EXPECT_EQ(tutorial->shown, c.afterSecond) << "stage " << c.stage;
        // Each one shown is advanced at once, no gift box being open.
        EXPECT_EQ(tutorial->advanced, static_cast<int>(c.afterFirst.size() + c.afterSecond.size()));
        // Removes the recorder from the shared slot, so it does not stay behind for whatever runs
        // next.
        game::IUiTutorial::Set(nullptr);
    }
}

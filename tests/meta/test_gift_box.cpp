// The gift-box pop-up: boxes opened one at a time, their contents listed cards first with the
// card gauges, the next-box and complete controls, and the box art and colours by grade.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Popup_RewardGiftBox.h"
#include "game/meta/Reward_Item.h"
#include "meta/MetaTestSupport.h"

using namespace meta_test;
using game::E_GOODS;
using game::Popup_RewardGiftBox;
using game::PopupRewardData;

namespace {

constexpr int kQuestBox = 3001;  // "normal" art, 80 cookies
constexpr int kBasicBox = 102;
constexpr int kSpecialBox = 103;
constexpr int kLegendaryBox = 104;
constexpr int kGrade1Card = 100001;
constexpr int kGrade3Card = 100003;

// The helpers look the pop-up up afresh instead of keeping it, because completing the last box
// closes it and a waiting one may take its place. Rewards passed to Show are listed but not
// granted, so tests that check card gauges grant the cards themselves first.
class GiftBox : public MetaTest {
protected:
    Popup_RewardGiftBox* Box() { return Open<Popup_RewardGiftBox>(); }
    void Show(std::vector<PopupRewardData> boxes, bool isAdUpgrade = false,
              std::function<void()> endCB = nullptr) {
        Popups().ShowPopup_RewardGiftBox(boxes, std::move(endCB), isAdUpgrade);
    }
    // Frames until the head box has been listed (boxesLeft remain).
    void UntilListed(size_t boxesLeft) {
        // rewardInfos holds the boxes still to be listed and loses its head when that box is
        // listed, so its size tells how far the pop-up has got. The check on Box() keeps the wait
        // from dereferencing a pop-up that is not open. A timeout gives a negative result; the
        // ASSERT then leaves this helper but not the calling test.
        ASSERT_GE(game->FramesUntil([&] { return Box() && Box()->rewardInfos.size() == boxesLeft; }, 300), 0);
    }
    // Raw pointers taken from the list the pop-up owns. They describe the box listed now, so fetch
    // them again after moving to the next box or closing.
    std::vector<game::Reward_Item*> Cells() {
        std::vector<game::Reward_Item*> out;
        for (auto& c : Box()->rewardDataList) out.push_back(c.get());
        return out;
    }
    static float Fill(game::Reward_Item* cell) { return cell->spBar_Gauge->fillAmount(); }
    // Copies needed at this grade and level, which is the divisor of the gauge. The pair must have
    // a row in the table, since the result is dereferenced directly.
    static int CardCnt(int grade, int level) {
        return game::TableManager::Instance()._dataCardUpgrade.GetInfo(grade, level)->card_cnt;
    }
    static engine::Color Named(const std::string& name) {
        return game::GameResources::GetColorData()->GetColor(name);
    }
    static PopupRewardData Cookies(int box = kQuestBox) {
        return PopupRewardData(box, {Goods(E_GOODS::CARD_UPGRADE, 80)});
    }
    // Awake takes both signs together: the button accepts taps and its icon is opaque. While
    // asleep the icon is drawn at alpha 170/255.
    bool NextAwake() {
        auto* b = Box();
        return b->btnNextBox->interactable() && b->spNextBox->color.a == 1.f;
    }
};

}  // namespace

// One reward of three boxes becomes three entries in the pop-up's queue, and the two goods are
// held back for Popup_RewardDim until the last box is completed.
TEST_F(GiftBox, PayoutShowsTheBoxesFirstThenTheOtherRewards) {
    game::GameManager::SetRewardPack({{game::E_REWARD::BOX, kQuestBox, engine::BigInteger(3)},
                                      Goods(E_GOODS::GEM, 5),
                                      Goods(E_GOODS::GOLD, 1000)},
                                     false);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->rewardInfos.size(), 3u);
    EXPECT_EQ(Showing<game::Popup_RewardDim>(), nullptr);
    // The values count the boxes still waiting, so the pass with 0 is the last box, where the
    // complete control replaces the next-box control and no tap follows.
    for (size_t left : {2u, 1u, 0u}) {
        SCOPED_TRACE(left);
        UntilListed(left);
        // 80 cookies and one drawn card, listed card first.
        ASSERT_EQ(Cells().size(), 2u);
        EXPECT_EQ(Cells()[0]->rewardData->rType, game::E_REWARD::CARD);
        EXPECT_EQ(TextOf(Cells()[1]->lbRewardCnt), "80");
        // Half a second covers the pop-ins of two cells, which end at about 0.2 and 0.3 s, so the
        // controls are checked after they have settled.
        Advance(0.5);
        EXPECT_EQ(Shown(Box()->btnNextBox), left > 0);
        EXPECT_EQ(Shown(Box()->btnComplete), left == 0);
        EXPECT_EQ(Showing<game::Popup_RewardDim>(), nullptr);
        if (left > 0) {
            ASSERT_TRUE(Tap(Box()->btnNextBox.get()));
            // Checked with no frame in between: the tap itself has to hide the old cells, before
            // the next box's contents are listed.
            EXPECT_FALSE(Shown(engine::Ref<game::Reward_Item>(Cells()[0])));
        }
    }
    EXPECT_EQ(world_test::Played("sfx_boxopen_normal"), 3);
    ASSERT_TRUE(Tap(Box()->btnComplete.get()));
    EXPECT_EQ(Box(), nullptr);
    auto* dim = Showing<game::Popup_RewardDim>();
    ASSERT_NE(dim, nullptr);
    // Two entries and not three: the boxes have already been shown and must not be listed again
    // here.
    ASSERT_EQ(dim->list.size(), 2u);
    EXPECT_EQ(TextOf(dim->list[0]->lbRewardCnt), "5");
    EXPECT_EQ(TextOf(dim->list[1]->lbRewardCnt), game::GameUtil::ConvertNumberToShort(1000));
}

// The gauges run one after another through listIdx, so the order of the cells decides when each
// card's gauge starts.
TEST_F(GiftBox, CardsComeFirstBestGradeFirstAndTheirGaugesFillInThatOrder) {
    auto& user = game::UserData::Instance();
    // Granted before the pop-up opens, because the gauges are drawn from the copies the user
    // already holds by then.
    user.setReward(Card(kGrade1Card, 1));
    user.setReward(Card(kGrade3Card, 3));
    FinishCardShows();
    // Given in the reverse of the expected order, so a list that kept the input order would fail:
    // gems, grade 1, grade 3 must come out as grade 3, grade 1, gems.
    Show({PopupRewardData(kQuestBox, {Goods(E_GOODS::GEM, 10), Card(kGrade1Card, 1), Card(kGrade3Card, 3)})});
    UntilListed(0);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->rewardData->rIdx, kGrade3Card);
    EXPECT_EQ(cells[1]->rewardData->rIdx, kGrade1Card);
    EXPECT_EQ(cells[2]->rewardData->rType, game::E_REWARD::GOODS);
    EXPECT_TRUE(Shown(cells[0]->spBar_Gauge));
    EXPECT_FALSE(Shown(cells[2]->spBar_Gauge));
    // Pop-ins end at 0.2, 0.3 and 0.4 s; each of the first two starts its card's gauge.
    Advance(0.25);
    EXPECT_TRUE(engine::Tweens::IsTweening(cells[0]->spBar_Gauge.get()));
    EXPECT_FALSE(engine::Tweens::IsTweening(cells[1]->spBar_Gauge.get()));
    // The clock now stands at about 0.35 s, past the second pop-in at 0.3 s but before the third
    // at 0.4 s. The earlier check at 0.25 s fell between the first two in the same way.
    Advance(0.1);
    EXPECT_TRUE(engine::Tweens::IsTweening(cells[1]->spBar_Gauge.get()));
    Advance(1.5);
    // listIdx has moved once for each of the two card cells; the gem cell has no gauge and does
    // not move it.
    EXPECT_EQ(Box()->listIdx, 2);
    // The first copy of a card unlocks it and is not counted towards the upgrade. Three copies
    // therefore leave 2 over the needed count, and the single grade 1 copy leaves 0. A gauge with
    // more than enough copies stops at 1.
    EXPECT_FLOAT_EQ(Fill(cells[0]), std::min(1.f, 2.f / CardCnt(3, 1)));
    EXPECT_FLOAT_EQ(Fill(cells[1]), 0.f / CardCnt(1, 1));
}

// The grant is made before the pop-up opens, so the pop-up has to work back from the present count
// to what was held before: that decides the mark and where the gauge starts.
TEST_F(GiftBox, NewCardMarkAndGaugeStartFollowTheCopiesHeldBefore) {
    struct Case {
        const char* what;
        int levelBefore, countBefore;
        bool mark;
    } cases[] = {{"not owned", 0, 0, true}, {"owned", 2, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp for the first case. Later cases run it again so that
        // the cards of the case before do not count as held.
        if (&c != &cases[0]) SetUp();
        if (c.levelBefore > 0) {
            Cards().SetLevel(kGrade1Card, c.levelBefore);
            Cards().SetCount(kGrade1Card, c.countBefore);
        }
        game::UserData::Instance().setReward(Card(kGrade1Card, 3));
        FinishCardShows();
        // Read after the grant, because a card that was not owned has level 0 until then, and both
        // the starting and the final fill are divided by the count for the present level.
        const int level = Cards().GetLevel(kGrade1Card);
        Show({PopupRewardData(kQuestBox, {Card(kGrade1Card, 3)})});
        UntilListed(0);
        auto* cell = Cells().at(0);
        EXPECT_EQ(Shown(cell->spNewCard), c.mark);
        // Taken before time advances, so this is the starting fill: 0 for the new card, and 1 over
        // the copies needed at level 2 for the owned one.
        EXPECT_FLOAT_EQ(Fill(cell), std::min(1.f, static_cast<float>(c.countBefore) / CardCnt(1, level)));
        Advance(2);
        EXPECT_FLOAT_EQ(Fill(cell),
                        std::min(1.f, static_cast<float>(Cards().GetCount(kGrade1Card)) / CardCnt(1, level)));
    }
}

TEST_F(GiftBox, OneBoxOffersOnlyTheCompleteControlAndIgnoresTheBackKey) {
    int closed = 0;
    Show({Cookies()}, false, [&] { ++closed; });
    ASSERT_NE(Box(), nullptr);
    // Looked at on each of 120 frames from the opening on, so that even a brief flash of the
    // next-box button would fail.
    for (int f = 0; f < 120; ++f) {
        EXPECT_FALSE(Shown(Box()->btnNextBox)) << f;
        game->Frames(1);
    }
    EXPECT_TRUE(Shown(Box()->btnComplete));
    // The back key must leave the pop-up open and the callback unrun; closed is still expected to
    // be 1 after the later tap on the complete control.
    Back();
    game->Frames(1);
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(Tap(Box()->btnComplete.get()));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(closed, 1);
}

// Each call keeps its own callback, run when its own pop-up closes. The count therefore goes 1,
// then 2, and a merged or dropped second grant would show.
TEST_F(GiftBox, ASecondGiftBoxWaitsForTheFirstAndBothGrantsAreShown) {
    int closed = 0;
    Show({Cookies()}, false, [&] { ++closed; });
    Show({Cookies()}, false, [&] { ++closed; });
    ASSERT_NE(Box(), nullptr);
    // The Ref turns false once its object is destroyed, which tells a first pop-up that is gone
    // from one that is merely hidden or used again.
    engine::Ref<Popup_RewardGiftBox> first(Box());
    ASSERT_GE(game->FramesUntil([&] { return Shown(Box()->btnComplete); }, 300), 0);
    ASSERT_TRUE(Tap(Box()->btnComplete.get()));
    EXPECT_FALSE(first);
    EXPECT_EQ(closed, 1);
    ASSERT_GE(game->FramesUntil([&] { return Box() != nullptr; }, 60), 0) << "the second box follows";
    ASSERT_GE(game->FramesUntil([&] { return Shown(Box()->btnComplete); }, 300), 0);
    ASSERT_TRUE(Tap(Box()->btnComplete.get()));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(closed, 2);
}

TEST_F(GiftBox, NextBoxWakesOnceTheThirdOfFiveCellsHasPoppedIn) {
    std::vector<game::RewardData> five;
    for (int i = 1; i <= 5; ++i) five.push_back(Goods(E_GOODS::GEM, i));
    // The waiting special box sets the icon and tint of the next-box button, while the gems in the
    // first box set the number of cells to wait for.
    Show({PopupRewardData(kQuestBox, five), Cookies(kSpecialBox)});
    UntilListed(1);
    ASSERT_EQ(Cells().size(), 5u);
    EXPECT_EQ(Box()->spNextBox->spriteName(), "icon_popup_specialbox");
    EXPECT_FLOAT_EQ(Box()->spNextBox->color.a, 170 / 255.f);
    // A cell counts once its scale is exactly 1. Pop-ins end 0.1 s apart, so the frame-by-frame
    // waits below can stop at 2 and again at 3.
    auto poppedIn = [&] {
        int n = 0;
        for (auto* cell : Cells()) n += cell->transform()->localScale().x == 1.f;
        return n;
    };
    ASSERT_GE(game->FramesUntil([&] { return poppedIn() == 2; }, 120), 0);
    EXPECT_FALSE(NextAwake());
    ASSERT_TRUE(Tap(Box()->btnNextBox.get()));  // asleep: the tap does nothing
    EXPECT_FALSE(Box()->anim->IsInState(Popup_RewardGiftBox::kOpenState));
    ASSERT_GE(game->FramesUntil([&] { return poppedIn() == 3; }, 120), 0);
    EXPECT_EQ(poppedIn(), 3);
    EXPECT_TRUE(NextAwake());
    // The tint belongs to the button's own image and keeps alpha 170; the icon above it is the
    // part that turns opaque on waking.
    EXPECT_EQ(Box()->btnNextBox->GetComponent<engine::Image>()->color,
              engine::Color::FromBytes(104, 242, 216, 170));
}

// The ad raises art and colours but not the opening sound, which stays that of the box granted: a
// special box looks legendary and still plays sfx_boxopen_special. A legendary box has no higher
// art and keeps its own.
TEST_F(GiftBox, AdUpgradeRaisesOnlyTheFirstBoxOneGrade) {
    struct Case {
        int box;
        std::string art;
        const char* grade;
        const char* sound;
    } cases[] = {{kSpecialBox, "box_shoplegendary", "Epic", "sfx_boxopen_special"},
                 {kBasicBox, "box_shopspecial", "Rare", "sfx_boxopen_normal"},
                 {kLegendaryBox, "box_shoplegendary", "Epic", "sfx_boxopen_epic2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        // A fresh game for each later case also starts the count of played sounds again, which the
        // exact counts below depend on.
        if (&c != &cases[0]) SetUp();
        Show({Cookies(c.box), Cookies(kSpecialBox)}, true);
        auto* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->spBoxTop->spriteName(), c.art + "_top");
        EXPECT_EQ(box->spBoxBtm->spriteName(), c.art + "_btm");
        EXPECT_EQ(box->spTile->color, Named(std::string(c.grade) + "_Tile"));
        EXPECT_EQ(box->spBG->color, Named(std::string(c.grade) + "_Base"));
        UntilListed(1);
        EXPECT_EQ(world_test::Played(c.sound), 1);
        Advance(0.5);
        ASSERT_TRUE(Tap(box->btnNextBox.get()));
        EXPECT_TRUE(box->anim->IsInState(Popup_RewardGiftBox::kOpenState));
        EXPECT_FALSE(Shown(box->NextBox));
        // The second box is a special one too, and it shows its plain special art and Rare colours
        // even though the pop-up was opened with the ad flag.
        EXPECT_EQ(box->spBoxTop->spriteName(), "box_shopspecial_top");
        EXPECT_EQ(box->spTile->color, Named("Rare_Tile"));
        UntilListed(0);
        // The second box adds one special sound in each case, so the total is 2 when the first box
        // was special as well and 1 otherwise.
        EXPECT_EQ(world_test::Played("sfx_boxopen_special"), c.box == kSpecialBox ? 2 : 1);
    }
}

// An idx with no box behind it must not stall the queue: it gets the Common colours and the normal
// sound, and the box after it opens as usual.
TEST_F(GiftBox, EmptyOrUnknownBoxListsNothingAndWakesTheNextBoxAtOnce) {
    Show({PopupRewardData(999999, {}), Cookies(kLegendaryBox)});
    auto* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->spBoxTop->hasSprite());
    EXPECT_EQ(box->spTile->color, Named("Common_Tile"));
    UntilListed(1);
    EXPECT_TRUE(Cells().empty());
    // No time is advanced before this check, since without cells there is no pop-in to wait for.
    EXPECT_TRUE(NextAwake());
    EXPECT_EQ(world_test::Played("sfx_boxopen_normal"), 1);
    ASSERT_TRUE(Tap(box->btnNextBox.get()));
    UntilListed(0);
    EXPECT_EQ(Cells().size(), 1u);
    EXPECT_EQ(world_test::Played("sfx_boxopen_epic2"), 1);
}

// These lookups are static and need no open pop-up. The upgrade works on the art name and not on
// the idx, so BoxArt has to be applied first; basic and quest boxes both rise to the special art,
// special and legendary both end at the legendary one.
TEST_F(GiftBox, BoxArtNamesAndTints) {
    struct Case {
        int box;
        std::string upgrade, nextIcon;
        engine::Color tint;
    } cases[] = {
        {kBasicBox, "box_shopspecial", "icon_popup_basicbox", engine::Color::FromBytes(255, 253, 87, 170)},
        {kSpecialBox, "box_shoplegendary", "icon_popup_specialbox",
         engine::Color::FromBytes(104, 242, 216, 170)},
        {kLegendaryBox, "box_shoplegendary", "icon_popup_legendary",
         engine::Color::FromBytes(255, 135, 217, 170)},
        {kQuestBox, "box_shopspecial", "", engine::Color::FromBytes(0, 0, 0, 0)},
        {1002, "", "", engine::Color::FromBytes(0, 0, 0, 0)},  // "box_stage"
        {999999, "", "", engine::Color::FromBytes(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        PopupRewardData box(c.box, {});
        EXPECT_EQ(Popup_RewardGiftBox::SetBoxUpgrade(Popup_RewardGiftBox::BoxArt(c.box)), c.upgrade);
        EXPECT_EQ(Popup_RewardGiftBox::GetNextBoxStr(box), c.nextIcon);
        EXPECT_EQ(Popup_RewardGiftBox::GetNextBoxBtnColor(box), c.tint);
    }
}

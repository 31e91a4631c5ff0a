/*
 * Checks reward box parsing, weighted rolls, icon names and the reward value types against rows
 * written inline. The fixture parses the rows while the log is captured, so tests can look at both
 * the lines that were kept and the messages about the refused ones. Rolls are repeatable because
 * each test scripts its random values before drawing. The last test uses no table and works on
 * reward objects alone.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/PopupRewardData.h"

using datatest::Asset;
using datatest::IntRoll;
using datatest::ScriptRandom;
using engine::BigInteger;
using game::E_REWARD;
using game::RewardData;

namespace {

class RewardBox : public datatest::DataTest {
protected:
    void SetUp() override {
        // The capture has to exist before jsonParse, since refusals are reported during the parse.
        // It ends with this function, so the lines are copied into the fixture.
        DataTest::SetUp();
        engine::LogCapture log;
        // Box 7 holds two fixed lines and a weighted one, box 8 holds four bad lines beside one
        // with zero weights, and box 9 lists its larger amount first.
        boxes.jsonParse(Asset("RewardBox", R"J([
            {"idx":"7","reward_type":"0","reward_idx":"3","str_name":"str_box_basic","img":"shopbasic","reward_value":"250"},
            {"idx":"7","reward_type":"0","reward_idx":"1","str_name":"str_box_basic","img":"other","reward_value":"(10:50);(20:30);(50:20)"},
            {"idx":"7","reward_type":"3","reward_idx":"4","str_name":"str_box_basic","img":"other","reward_value":"123456789012345678901234567890"},
            {"idx":"8","reward_type":"0","reward_idx":"3","str_name":"s","img":"i","reward_value":"(5:0);(9:0)"},
            {"idx":"8","reward_type":"0","reward_idx":"3","str_name":"s","img":"i","reward_value":"(50:20);(5:-1)"},
            {"idx":"8","reward_type":"0","reward_idx":"3","str_name":"s","img":"i","reward_value":""},
            {"idx":"8","reward_type":"0","reward_idx":"3","str_name":"s","img":"i","reward_value":"(x:1)"},
            {"idx":"8","reward_type":"0","reward_idx":"3","str_name":"s","img":"i","reward_value":"lots"},
            {"idx":"9","reward_type":"0","reward_idx":"2","str_name":"s","img":"i","reward_value":"(50:20);(10:80)"}])J"));
        loadLog = log.Lines();
    }
    game::Table_RewardBox boxes;
    std::vector<std::pair<engine::LogLevel, std::string>> loadLog;
};

TEST_F(RewardBox, FixedAndWeightedLines) {
    const auto* lines = boxes.GetInfo(7);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 3u);
    const auto& fixed = (*lines)[0];
    EXPECT_FALSE(fixed.IsRangeValue());
    EXPECT_EQ(fixed.GetRewardData(), RewardData(E_REWARD::GOODS, 3, 250));
    EXPECT_EQ(fixed.GetRewardValueMax(), BigInteger(250));
    // This amount does not fit in 64 bits, so it is compared as text.
    EXPECT_EQ((*lines)[2].GetRewardValueMax().ToString(), "123456789012345678901234567890");

    const auto& weighted = (*lines)[1];
    EXPECT_TRUE(weighted.IsRangeValue());
    EXPECT_EQ(weighted.GetValueList(), (std::vector<int>{10, 20, 50}));
    EXPECT_EQ(weighted.GetProbList(), (std::vector<int>{50, 30, 20}));
    EXPECT_EQ(weighted.GetRewardValueMax(), BigInteger(50));
    // The largest amount, also when it is not listed last.
    EXPECT_EQ((*boxes.GetInfo(9))[0].GetRewardValueMax(), BigInteger(50));
    // The first amount owns the top 50 values of [0, 100), the next the 30 below them.
    for (auto [r, amount] : {std::pair{99, 10}, {50, 10}, {49, 20}, {20, 20}, {19, 50}, {0, 50}}) {
        // The pairs probe both edges of each band: the weights 50, 30 and 20 give the bands 99 to
        // 50, 49 to 20 and 19 to 0.
        ScriptRandom({IntRoll(r, 100)});
        EXPECT_EQ(weighted.GetRewardData(), RewardData(E_REWARD::GOODS, 1, amount)) << r;
    }
}

TEST_F(RewardBox, RollsAreIndependentAndLeaveTheRowAlone) {
    // One value per call is enough, because only the second line of box 7 is weighted. The 90
    // lands in the top band and gives 10, the 5 in the lowest and gives 50.
    ScriptRandom({IntRoll(90, 100), IntRoll(5, 100)});
    auto first = boxes.GetRewardDatas(7);
    auto second = boxes.GetRewardDatas(7);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ((*first)[1].GetRewardValue(), BigInteger(10));
    EXPECT_EQ((*second)[1].GetRewardValue(), BigInteger(50));
    // A roll is returned in a copy; the stored amount of a weighted line stays 0.
    EXPECT_EQ((*boxes.GetInfo(7))[1].reward_value, BigInteger(0));
    EXPECT_EQ((*first)[2],
              RewardData(E_REWARD::CARD_RANDOM, 4, BigInteger::ParseOr("123456789012345678901234567890", 0)));
    EXPECT_FALSE(boxes.GetRewardDatas(99).has_value());
}

TEST_F(RewardBox, BadLinesAreRefusedAtLoad) {
    const auto* lines = boxes.GetInfo(8);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 1u);  // only the all-zero weights remain
    ScriptRandom({0.7});
    EXPECT_EQ((*lines)[0].GetRewardData().GetRewardValue(), BigInteger(5));  // no weight: the first amount
    // Matches a fragment anywhere in a message and ignores its level.
    auto logged = [&](const std::string& text) {
        for (const auto& [level, line] : loadLog)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("weighted amounts refused: \"(50:20);(5:-1)\""));
    EXPECT_TRUE(logged("weighted amounts refused: \"(x:1)\""));
    EXPECT_TRUE(logged("no amount: \"\""));
    EXPECT_TRUE(logged("no amount: \"lots\""));
}

// The first line of box 7 has the image "shopbasic" and the other two have "other", so a name
// built from a later line would fail here.
TEST_F(RewardBox, IconNamesUseTheFirstLine) {
    EXPECT_EQ(boxes.GetIconPath(7), "icon_box_shopbasic");
    EXPECT_EQ(boxes.GetImgPath(7), "box_shopbasic");
    EXPECT_EQ(boxes.GetIconPath(99), "");
    EXPECT_EQ(boxes.GetImgPath(99), "");
    game::TableText::SetSource(
        [](const std::string& key) { return key == "str_box_basic" ? "Basic Box" : "NONE"; });
    EXPECT_EQ((*boxes.GetInfo(7))[0].GetName(), "Basic Box");
}

TEST(RewardData, SettersAndAmounts) {
    RewardData data;
    EXPECT_EQ(data, RewardData(E_REWARD::GOODS, 0, 0));
    data.SetRewardData(4, 101, 3);
    EXPECT_EQ(data.GetRewardTypeEnum(), E_REWARD::BOX);
    EXPECT_EQ(data.GetRewardType(), 4);
    EXPECT_EQ(data.GetRewardIdx(), 101);
    data.AddRewardValue(-5);
    EXPECT_EQ(data.GetRewardValue(), BigInteger(-2));  // never clamped here
    // Adding 10^20 to the current -2 goes past 64 bits and must still be exact.
    data.AddRewardValue(BigInteger::ParseOr("100000000000000000000", 0));
    EXPECT_EQ(data.GetRewardValue().ToString(), "99999999999999999998");
    RewardData copy;
    copy.SetRewardData(data);
    EXPECT_EQ(copy, data);
    // Changing the copy must leave its source as it was, or the two would still compare equal.
    copy.SetRewardValue(BigInteger(1));
    EXPECT_NE(copy, data);
    copy.SetRewardData(E_REWARD::CARD, 201, BigInteger(2));
    EXPECT_EQ(copy, RewardData(E_REWARD::CARD, 201, 2));

    game::PopupRewardData popup(7, {copy, data});
    EXPECT_EQ(popup.GetBoxIdx(), 7);
    ASSERT_EQ(popup.GetRewardDatas().size(), 2u);
    EXPECT_EQ(popup.GetRewardDatas()[0], copy);
}

}  // namespace

/*
 * Checks the texts and switches CommonConfig starts with, and how maps given to updateFromMaps
 * replace texts until a restart brings the defaults back.
 */
#include <gtest/gtest.h>

#include "engine/testing/Host.h"
#include "game/agekit/CommonConfig.h"

namespace {

using agekit::CommonConfig;

TEST(KitConfig, DefaultsBeforeAnyReplacement) {
    engine::testing::Host host;
    host.Boot();
    auto& c = CommonConfig::getInstance();
    EXPECT_EQ(CommonConfig::bundleId, "com.abc.def");
    EXPECT_EQ(c.getStrictRemainMessage(),
              "您当前为未成年账号，距离健康保护时间还剩余#分钟#，请注意适当休息。");
    EXPECT_EQ(c.getMentionTitle(), "温馨提示");
    EXPECT_EQ(c.getMentionTitle2(), "健康游戏提示");
    EXPECT_EQ(c.getPayLimitDay8(), "未满8岁的用户不能充值。");
    EXPECT_EQ(c.getDenyLoginMessage(),
              "您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。");
    EXPECT_FALSE(c.enablePopupTips);
    EXPECT_FALSE(c.useSimulateLoginData);
    EXPECT_EQ(c.simulateLoginAge, 11);
    EXPECT_EQ(c.simulateLoginRestrictType, 2);
    EXPECT_EQ(c.simulatePaymentRestrictType, 1);
}

TEST(KitConfig, AMapReplacesOnlyTheTextsItNamesForTheRestOfTheRun) {
    engine::testing::Host host;
    host.Boot();
    auto& c = CommonConfig::getInstance();
    // A copy rather than a reference, so the comparison below sees the text from before the
    // update.
    const std::string mention = c.mentionMessage;
    // Keys match by exact spelling: the unknown name and the upper-case one are passed over, so
    // "y" does not replace the first value.
    c.updateFromMaps(
        agekit::TextMap{{"denyLoginMessage", "请休息 {0}"}, {"notAText", "x"}, {"DENYLOGINMESSAGE", "y"}});
    EXPECT_EQ(c.getDenyLoginMessage(), "请休息 {0}");
    EXPECT_EQ(c.mentionMessage, mention);
    c.updateFromMaps(agekit::TextMap{{"mentionTitle", "新标题"}, {"payLimitMonth17", ""}});
    EXPECT_EQ(c.getMentionTitle(), "新标题");
    EXPECT_EQ(c.getPayLimitMonth17(), "");  // the map's value is taken as it is
    c.updateFromMaps(nullptr);
    EXPECT_EQ(c.getMentionTitle(), "新标题");

    // This field is static, so the restart has to reset it apart from the instance.
    CommonConfig::bundleId = "com.example.game";
    host.Restart();
    // The instance is fetched again, since a reference taken before the restart need not refer to
    // the one in use now.
    auto& fresh = CommonConfig::getInstance();
    EXPECT_EQ(fresh.getMentionTitle(), "温馨提示");
    EXPECT_EQ(fresh.getDenyLoginMessage(),
              "您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。");
    EXPECT_EQ(CommonConfig::bundleId, "com.abc.def");
}

}  // namespace

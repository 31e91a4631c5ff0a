/*
 * Feeds small inline JSON tables to the package, offer, shop, tutorial and notification parsers
 * and checks what their lookups return. Each test builds its own table objects, parses text
 * wrapped by Asset under a table name, then reads rows back by key. Numbers arrive as strings, so
 * many checks turn on how a blank cell, a "-1" or a repeated idx is read. The text source and the
 * remote value source are set through static calls rather than on a table, so they are not tied to
 * the table being checked.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/RemoteValueSource.h"

using datatest::Asset;
using game::E_REWARD;
using game::E_SHOP_TYPE;
using game::RewardData;

namespace {

class ShopTables : public datatest::DataTest {};

// The row for idx 6 sits between the rows for idx 5, so this also shows that merging goes by key
// and does not need the rows to be adjacent.
TEST_F(ShopTables, PackageRowsMergeByIdx) {
    game::Table_Package packages;
    packages.jsonParse(Asset("Package", R"J([
        {"idx":"5","image":"A","str_name":"N","purchase_key":"K","reward_type":"0","reward_idx":"3","reward_value":"100"},
        {"idx":"6","image":"X","str_name":"M","purchase_key":"","reward_type":"0","reward_idx":"1","reward_value":"1"},
        {"idx":"5","image":"","str_name":"","purchase_key":"","reward_type":"1","reward_idx":"0","reward_value":"600"},
        {"idx":"5","image":"B","str_name":"-1","purchase_key":"K2","reward_type":"4","reward_idx":"102","reward_value":"1"}])J"));
    const auto* five = packages.GetPackageInfo(5);
    ASSERT_NE(five, nullptr);
    // Every row adds an entry, blank cells included. Dropping the blank would give {"A", "B"} and
    // leave position 2 without its image.
    EXPECT_EQ(five->imgPath, (std::vector<std::string>{"A", "", "B"}));
    // Neither the blank nor the "-1" in the later rows replaces the first name.
    EXPECT_EQ(five->name, "N");
    // The last filled cell wins: "K" survives the blank in the second row, then "K2" replaces it.
    EXPECT_EQ(five->GetPurchaseKey(), "K2");
    ASSERT_EQ(five->GetRewardData().size(), 3u);
    // Positions count from zero in row order, so 1 is the second row of package 5.
    EXPECT_EQ(*five->GetRewardData(1), RewardData(E_REWARD::TIME_WARP, 0, 600));
    EXPECT_EQ(five->GetRewardData(3), nullptr);
    EXPECT_EQ(five->GetRewardData(-1), nullptr);
    EXPECT_EQ(five->GetImgPath(2), "B");
    // Past the end the result is an empty string, the same as for the stored blank at position 1,
    // so a caller can't tell the two apart.
    EXPECT_EQ(five->GetImgPath(3), "");
    EXPECT_EQ(packages.GetPackageInfo(6)->GetPurchaseKey(), "");
    EXPECT_EQ(packages.GetPackageInfo(7), nullptr);
}

TEST_F(ShopTables, OfferRowsMergeAndAppearDataMovesTogether) {
    game::Table_PackageInGame offers;
    offers.jsonParse(Asset("PackageInGame", R"J([
        {"idx":"1","appear_type":"2","appear_value":"3","appear_time":"3600","str_name":"n1","purchase_key":"k",
         "img_sticker":"bdg_hit","template":"Popup_A","reward_type":"0","reward_idx":"3","reward_value":"300"},
        {"idx":"1","appear_type":"1","appear_value":"5","appear_time":"","str_name":"-1","purchase_key":"",
         "img_sticker":"","template":"","reward_type":"0","reward_idx":"1","reward_value":"50"},
        {"idx":"2","appear_type":"","appear_value":"4","appear_time":"99","str_name":"n2","purchase_key":"",
         "img_sticker":"-1","template":"Popup_B","reward_type":"4","reward_idx":"103","reward_value":"1"},
        {"idx":"2","appear_type":"","appear_value":"","appear_time":"","str_name":"","purchase_key":"",
         "img_sticker":"","template":"","reward_type":"2","reward_idx":"201","reward_value":""}])J"));
    const auto* one = offers.GetPackageInfo(1);
    ASSERT_NE(one, nullptr);
    // The second row has a filled appear_type, so its whole set takes over: 2/3/3600 becomes
    // 1/5/-1. Keeping 3600 would mix the time of one row with the type and value of another.
    EXPECT_EQ(one->GetAppear_Type(), 1);
    EXPECT_EQ(one->GetAppear_Value(), 5);
    EXPECT_EQ(one->GetAppear_Time(), -1);  // replaced together, the empty cell included
    // Name, sticker and template are merged cell by cell instead: a "-1" name or a blank cell
    // leaves the earlier value in place.
    EXPECT_EQ(one->name, "n1");
    EXPECT_EQ(one->GetImg(), "bdg_hit");
    EXPECT_EQ(one->GetTemplate(), "Popup_A");
    EXPECT_EQ(one->GetRewardData().size(), 2u);
    const auto* two = offers.GetPackageInfo(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->GetAppear_Type(), 0);  // never offered
    // With appear_type blank, the 4 in the first row's appear_value is not taken over either.
    EXPECT_EQ(two->GetAppear_Value(), 0);
    EXPECT_EQ(two->GetImg(), "");
    EXPECT_EQ(two->GetTemplate(), "Popup_B");
    // A blank reward_value still produces a reward entry, with amount 0, so position 1 exists and
    // position 2 is the first null.
    EXPECT_EQ(*two->GetRewardData(1), RewardData(E_REWARD::CARD, 201, 0));
    EXPECT_EQ(two->GetRewardData(2), nullptr);
}

TEST_F(ShopTables, ShopSectionsAndImageNames) {
    game::Table_Shop shop;
    shop.jsonParse(Asset("Shop", R"J([
        {"idx":"3","type":"5","reward_type":"0","reward_idx":"0","reward_value":"100","str_name":"a","img":"gem1",
         "price_type":"-1","price_value":"0","purchase_key":"gem_pack"},
        {"idx":"3","type":"5","reward_type":"0","reward_idx":"0","reward_value":"999","str_name":"b","img":"gem2",
         "price_type":"-1","price_value":"0","purchase_key":""},
        {"idx":"30001","type":"3","reward_type":"4","reward_idx":"101","reward_value":"1","str_name":"c","img":"normal",
         "price_type":"99","price_value":"14400"}])J"));
    // Two rows share type 5 and idx 3. The lookup returns the first, with value 100 and image
    // gem1, while the section list further down keeps both.
    const auto* gem = shop.GetInfo(E_SHOP_TYPE::GEM, 3);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetRewardData().GetRewardValue(), engine::BigInteger(100));
    // The img cell holds only the tail of the name. The prefix differs by section: "icon_shop_"
    // for this row and "icon_box_" for the type 3 row.
    EXPECT_EQ(gem->GetImgPath(), "icon_shop_gem1");
    EXPECT_EQ(gem->GetPriceType(), game::E_PRICE_TYPE::INAPP);
    EXPECT_EQ(gem->GetPurchaseKey(), "gem_pack");
    // The section may also be given as a plain number, matching the row's type cell.
    const auto* box = shop.GetInfo(3, 30001);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetImgPath(), "icon_box_normal");
    EXPECT_EQ(box->GetPriceType(), game::E_PRICE_TYPE::ADS);
    EXPECT_EQ(box->GetPriceValue(), 14400);
    // This row has no purchase_key cell at all, which reads as an empty string.
    EXPECT_EQ(box->GetPurchaseKey(), "");
    // An idx is only found within its own section: 3 exists under type 5 alone.
    EXPECT_EQ(shop.GetInfo(E_SHOP_TYPE::BOX, 3), nullptr);
    EXPECT_EQ(shop.GetInfo(E_SHOP_TYPE::VIP, 20001), nullptr);
    EXPECT_EQ(shop.GetTypeInfoList(E_SHOP_TYPE::GEM).size(), 2u);
    EXPECT_TRUE(shop.GetTypeInfoList(E_SHOP_TYPE::TIMEWARP).empty());
}

TEST_F(ShopTables, TutorialStepsInFileOrder) {
    game::Table_Tutorial tutorials;
    tutorials.jsonParse(Asset("Tutorial", R"J([
        {"idx":"1","type":"5","text":"str_tutorial_1_1","target_type":"-1","target_idx":"0","target_value":"0"},
        {"idx":"2","type":"1","text":"","target_type":"4","target_idx":"1","target_value":"1"},
        {"idx":"1","type":"6","text":"action_stop","target_type":"-1","target_idx":"0","target_value":"2.75"}])J"));
    // Steps sharing an idx keep their file order even though a row for idx 2 stands between them,
    // so position 1 is the "action_stop" row.
    const auto& one = tutorials.GetInfoList(1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].GetTutorialType_E(), game::E_TUTORIAL_TYPE::ACTION);
    // For an action step the text cell supplies the action key.
    EXPECT_EQ(one[1].GetActionKey(), "action_stop");
    EXPECT_FLOAT_EQ(one[1].GetTarget_Value(), 2.75f);
    EXPECT_EQ(tutorials.GetInfoList(2)[0].GetTarget_Type(), game::E_TUTORIAL_TARGET::LAYER_SLOT);
    EXPECT_TRUE(tutorials.GetInfoList(7).empty());
    // The source is installed after parsing and still shapes the result, so text is resolved when
    // GetText is called, not while rows are read.
    game::TableText::SetSource([](const std::string& key) { return "[" + key + "]"; });
    EXPECT_EQ(one[0].GetText(), "[str_tutorial_1_1]");
}

TEST_F(ShopTables, LocalNotificationsAreOnlyActiveRows) {
    game::Table_LocalPush pushes;
    // The capture has to exist before the parse, because the message about the repeated key is
    // written during it.
    engine::LogCapture log;
    pushes.jsonParse(Asset("LocalPush", R"J([
        {"idx":"1","time":"86400","active":"1","type":"0","title":"t1","desc":"d1"},
        {"idx":"2","time":"0","active":"0","type":"1","title":"t2","desc":"d2"},
        {"idx":"3","time":"0","active":"","type":"1","title":"t3","desc":"d3"},
        {"idx":"1","time":"5","active":"1","type":"1","title":"again","desc":"d"}])J"));
    EXPECT_TRUE(log.Contains("repeated key 1 ignored"));
    EXPECT_TRUE(pushes.IsLocalPush(game::E_LOCALPUSH::COME_BACK));
    EXPECT_FALSE(pushes.IsLocalPush(2));
    EXPECT_TRUE(pushes.IsLocalPush(3));  // an empty cell counts as active
    EXPECT_FALSE(pushes.IsLocalPush(game::E_LOCALPUSH::EVENT_OFFLINE_6));
    // The first row for a key is kept: a later row overwriting it would make this 5.
    EXPECT_EQ(pushes.GetInfo(1)->GetTime(), 86400);
    EXPECT_EQ(pushes.GetInfo(3)->GetPushType(), 1);
    EXPECT_EQ(pushes.GetInfo(10), nullptr);
}

TEST_F(ShopTables, RemoteNotificationTextIsUsedOnlyWhenTheHookAnswers) {
    // The first function tells whether a key has a remote value and the last one supplies the
    // text. The key is the table name, so this source answers for LocalPush alone.
    game::RemoteValueSource::SetSource(
        {[](const std::string& key) { return key == "LocalPush"; }, nullptr,
         [](const std::string&) {
             return std::string(
                 R"J([{"idx":"4","time":"1","active":"1","type":"1","title":"r","desc":"r"}])J");
         }});
    game::Table_LocalPush remote;
    remote.jsonParse(
        Asset("LocalPush", R"J([{"idx":"1","time":"9","active":"1","type":"0","title":"t","desc":"d"}])J"));
    // Clearing must come before the second table is parsed, or that table would load the remote
    // row 4 as well. Rows already parsed stay in the first table.
    game::RemoteValueSource::ClearSource();
    EXPECT_TRUE(remote.IsLocalPush(4));
    // Remote text replaces the packaged text as a whole; the two are not merged, so packaged row 1
    // is absent.
    EXPECT_FALSE(remote.IsLocalPush(1));
    game::Table_LocalPush packaged;
    packaged.jsonParse(
        Asset("LocalPush", R"J([{"idx":"1","time":"9","active":"1","type":"0","title":"t","desc":"d"}])J"));
    EXPECT_TRUE(packaged.IsLocalPush(1));
}

}  // namespace

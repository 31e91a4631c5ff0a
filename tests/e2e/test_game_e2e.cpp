// Whole-game scenarios through the headless host: the splash into the game, the shipped first
// stage played by taps, quit and restart, a kill in the middle of a purchase, taps under a pop-up.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/framework/XPlayerPrefsSaveModel.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/TutorialManager.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/Popup_StageClear.h"
#include "game/world/SplashManager.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

// Reads the gold amount as the player sees it, from goods label 1. It returns an empty string
// while the HUD or label does not exist, so a comparison fails cleanly instead of dereferencing
// null.
std::string HudGold() {
    auto* ui = game::GameUI::Instance();
    if (!ui || !ui->hudTopUI || !ui->hudTopUI->lbGoods[1]) return "";
    return ui->hudTopUI->lbGoods[1]->text;
}

}  // namespace

TEST(GameE2E, TheSplashGoesOnIntoTheGameScene) {
    Game g(true);
    EXPECT_TRUE(g.host().Find("SplashManager"));
    EXPECT_EQ(game::GameScene::Instance(), nullptr);
    // The extra tenth of a second carries the clock past the end of the splash, so the scene
    // change has happened when the checks run.
    g.Advance(game::SplashManager::kSplashSeconds + 0.1);
    ASSERT_TRUE(g.scene());
    EXPECT_TRUE(g.scene()->isLoadComplete);
    EXPECT_FALSE(g.host().Find("SplashManager"));
    EXPECT_TRUE(g.host().Active("GameField/RailManager/Parent_Layer/Rail_Layer_Start"));
}

// Plays with the shipped tables and taps alone, launching whenever the start is ready and
// collecting whenever the end shows its alarm, until the gold covers a level.
TEST(GameE2E, TheShippedFirstStagePlayedByTapsPaysForALevel) {
    Game g(true);
    g.Advance(game::SplashManager::kSplashSeconds + 2.2);
    ASSERT_TRUE(g.scene());
    auto& rec = g.record();
    const auto& startTable = game::TableManager::Instance()._dataLayerStartValue;
    // The target comes from the shipped table, so rebalancing the price does not break the test.
    const engine::BigInteger price = startTable.GetLevelUpPrice(1, 2);
    ASSERT_GT(price, 0);
    // The start taps feed the balance check after the loop, where each launch is worth 5. Ten taps
    // must equal 50, for example 30 in gold, 10 in the pool and two items still riding.
    int startTaps = 0, endTaps = 0;
    // The bound is 3000 steps of 0.25 seconds, or 750 seconds of play, so a line that earns
    // nothing ends in a failed check and not in an endless loop.
    for (int step = 0; step < 3000 && rec.gold < price; ++step) {
        if (g.start()->IsRailReady()) {
            ASSERT_TRUE(g.TapStart());
            ++startTaps;
        }
        if (g.end()->IsAlarmShown()) {
            ASSERT_TRUE(g.TapEnd());
            ++endTaps;
        }
        g.Advance(0.25);
    }
    EXPECT_GE(rec.gold, price);
    // Every item reached the pool whole and every tap collected what was waiting.
    EXPECT_EQ(rec.gold + rec.gold_end + static_cast<int>(g.rails()->GetRailItemList().size()) * 5,
              engine::BigInteger(startTaps) * 5);
    EXPECT_GE(endTaps, 1);
    // The HUD shows the shortened form of the number, so the record is converted the same way
    // before comparing.
    EXPECT_EQ(HudGold(), game::GameUtil::ConvertNumberToShort(rec.gold));
}

TEST(GameE2E, QuitThenRestartContinuesWhereThePlayerLeftOff) {
    Assets assets;
    // The fixture tables are written before the game is created, so that its start-up reads them.
    WriteFixtureLine(assets);
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    // With these orders automated, the single launch below is enough to keep the line earning
    // without taps.
    rec.SetLayerAutoManager(0, true);
    rec.SetLayerAutoManager(1, true);
    rec.SetLayerAutoManager(g.end()->GetLayerOrder(), true);
    g.LaunchNow();
    g.Advance(8);
    // With no gold earned, the later check that gold was kept would prove nothing.
    ASSERT_GT(rec.gold, 0);
    const engine::BigInteger gold = rec.gold;
    const engine::BigInteger pool = rec.gold_end;

    g.host().Quit();
    // This must be read before the clock moves: the stored quit time is compared with it for exact
    // equality.
    const int64_t quitAt = engine::Clock::UtcNowTicks();
    ASSERT_TRUE(engine::Notifications::Find(1));
    // 86400 seconds is one full day after the quit.
    EXPECT_EQ(engine::Notifications::Find(1)->delaySeconds, 86400);

    // Ten minutes pass on the wall clock while the game is not running, which is the absence the
    // next start has to account for.
    g.host().WaitWall(600);
    g.host().EditStore([&] {
        EXPECT_EQ(std::stoll(engine::SettingsStore::GetString("Save_GameTimeData")), quitAt);
    });
    g.host().Boot();
    // The offline check has paid for the absence and stored the time anew, in the first frame.
    const int64_t storedAt = std::stoll(game::GameManager::LoadPlayerPrefs("Save_GameTimeData"));
    // A stamp left over from the quit would equal quitAt and fail here. The one-second window
    // leaves room for the start itself.
    EXPECT_GE(storedAt, quitAt + 600 * engine::Clock::kTicksPerSecond);
    EXPECT_LT(storedAt, quitAt + 601 * engine::Clock::kTicksPerSecond);
    g.Advance(2.1);
    EXPECT_TRUE(engine::Notifications::Scheduled().empty()) << "the start-up cancels them";
    // The earlier reference belongs to the run that quit, so the record is fetched again after the
    // boot.
    auto& again = g.record();
    EXPECT_EQ(again.gold_end, pool) << "items in flight at the quit are lost, the pool is kept";
    // Gold may have grown through offline pay or collection since the boot, so only a loss is
    // ruled out.
    EXPECT_GE(again.gold, gold);
    EXPECT_EQ(again.layerOpenCount, 1);
    EXPECT_TRUE(g.floor(1)->IsOpenRail());
    EXPECT_TRUE(again.GetLayerAutoManager(1));
    // Automated, the line runs on by itself.
    g.Advance(9);
    EXPECT_GT(again.gold, gold);
    engine::Notifications::Clear();
}

// The purchase has to be stored when it is paid for, not when its animation ends. The player
// starts with 130 and the slot costs 100, so after the kill 30 gold and two open slots must
// remain.
TEST(GameE2E, AKillDuringTheSlotAnimationLosesNeitherTheSlotNorThePayment) {
    Assets assets;
    WriteFixtureLine(assets);
    Game g;
    g.OpenFloors(1);
    g.record().SetGold(130);
    engine::GameObject* button = g.floor(1)->GetSlotOpenBtn(false);
    // Buying takes two taps: the first opens the price bubble and the second, on the bubble's own
    // button, pays.
    ASSERT_TRUE(g.Tap(button->GetChild(0)->Path()));
    auto* bubble = game::LayerSlotOpenPriceInfo::Get();
    ASSERT_TRUE(bubble->IsShown());
    ASSERT_TRUE(g.Tap(bubble->button->gameObject()->Path()));
    // This makes sure the kill lands in mid-animation; after a finished one the test would not
    // cover the case it is for.
    ASSERT_TRUE(g.floor(1)->IsSlotOpening());
    g.host().Kill();
    g.Advance(2.1);
    EXPECT_EQ(g.record().gold, 30);
    EXPECT_EQ(g.floor(1)->GetOpenSlotCount(), 2);
    // Index 1 is the second slot, so its figure has to be restored along with the count.
    EXPECT_TRUE(g.floor(1)->figure_Unit[1]->gameObject()->activeSelf());
}

TEST(GameE2E, AnOpenPopUpTakesTheTapsMeantForTheField) {
    Assets assets;
    WriteFixtureLine(assets);
    Game g;
    g.start()->ResetCoolTime(10);
    g.WaitLoading();
    ASSERT_TRUE(g.start()->IsRailReady());
    auto* popup = game::GamePopup::Instance();
    popup->ShowPopup_StageClear();
    ASSERT_TRUE(popup->IsPopup());
    // TapStart reports success even though the pop-up takes the tap, so the effect is judged by
    // the rail staying ready and no item appearing.
    ASSERT_TRUE(g.TapStart());
    EXPECT_TRUE(g.start()->IsRailReady());
    EXPECT_TRUE(g.rails()->GetRailItemList().empty());
    popup->FindPopup<game::Popup_StageClear>()->hidePopup();
    // One frame runs between hiding the pop-up and the next tap, which then has to reach the
    // field.
    g.Frames(1);
    ASSERT_TRUE(g.TapStart());
    EXPECT_FALSE(g.start()->IsRailReady());
    EXPECT_EQ(g.rails()->GetRailItemList().size(), 1u);
}

// Runs the built program as a separate process, so its command line, script commands and saved
// data are exercised together.
TEST(GameE2E, ThePlayProgramRunsTheLineAndContinuesAfterARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-play-XXXXXX").string();
    // mkdtemp fills in the X characters inside the string itself, so the pattern holds the real
    // path from here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // A saved game whose tutorials are done, so the tutorial overlay takes none of the taps.
    std::filesystem::create_directories(dir / "data");
    ASSERT_TRUE(engine::SettingsStore::Open((dir / "data" / "settings.db").string()));
    std::map<int, int> done;
    // Tutorials 1 to 19 are marked done, so a tutorial numbered beyond that would need this range
    // extended.
    for (int n = 1; n <= 19; ++n) done[n] = 1;
    engine::SettingsStore::SetString(game::TutorialManager::kSaveKey, game::TutorialManager::EncodeRecord(done));
    // The store is closed before the program starts, because the program opens the same data
    // directory.
    engine::SettingsStore::Close();
    const std::string start = "GameField/RailManager/Parent_Layer/Rail_Layer_Start/Figure_Layer_Start";
    const std::string end = "GameField/RailManager/Parent_Layer/Rail_Layer_End/Figure_Layer_End";
    // One collected item pays 5, so the script expects this label to read 5 after the tap and
    // again after the restart, which shows that the gold was saved.
    const std::string gold = "GameUI/Parent_Top/HUDTopUI/Goods/Goods_Gold/Text";
    // The splash, then the game scene and its loading overlay; the first item is ready by then.
    std::ofstream(dir / "play.txt") << "advance 7\n"
                                    << "tap " << start << "\n"
                                    << "advance 20\n"
                                    << "tap " << end << "\n"
                                    << "advance 1\n"
                                    << "expect-text " << gold << " 5\n"
                                    << "restart\n"
                                    << "advance 7\n"
                                    << "expect-text " << gold << " 5\n";
    const std::string command = std::string(MF_APP_PATH) + " --headless --data-dir " +
                                (dir / "data").string() + " --clock 2026-03-04T10:00:00Z --script " +
                                (dir / "play.txt").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    // The exit status is the only result read back; the program's output goes to a file in the
    // temporary directory.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing and failing the test.
    std::filesystem::remove_all(dir, ec);
}

namespace {

// Text nested 100,000 deep used to overflow the stack in every recursive dump at each start.
// Saved under the goods record and in the framework store file and its backup, the game still
// starts, logs the refusal and plays on.
TEST(GameE2E, DeeplyNestedStoredTextsDoNotStopTheStart) {
    // The brackets balance, so the text is well formed and its depth is the only reason to refuse
    // it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The seed is handed to the game's constructor, so the three damaged texts are in place before
    // the first start reads them.
    auto seed = [deep] {
        game::GameManager::SavePlayerPrefs(game::UserData::kGoodsKey, R"({"gem":)" + deep + "}");
        const std::string payload = R"({"strPool":)" + deep + "}";
        // The checksum is computed from this very payload, so the image is consistent and the
        // nesting itself is what gets tested.
        auto image = game::XPlayerPrefsSaveModel::BuildImage(
            static_cast<int32_t>(engine::Crypto::Crc32(payload)), payload);
        // The view only borrows the image's bytes, so the image has to outlive the write below.
        const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
        ASSERT_TRUE(engine::Files::WriteAtomic(game::XPlayerPrefs::GetSavePath(), bytes));
        // The backup carries the same image in Base64, so falling back to it meets the same deep
        // text and cannot hide a failure.
        engine::SettingsStore::SetString(std::string(game::XPlayerPrefs::SaveFileName) +
                                             std::string(game::XPlayerPrefsSaveModel::BK_SUFFIX),
                                         engine::Crypto::Base64Encode(std::span<const uint8_t>(image)));
    };
    // The capture is created before the game because the refusals are logged during its start.
    engine::LogCapture log;
    world_test::Game g(true, seed);
    g.Advance(8);
    ASSERT_NE(g.scene(), nullptr);
    EXPECT_TRUE(log.Contains("nested deeper than 128 levels"));
    EXPECT_TRUE(log.Contains("Save record Save_GoodsData : unreadable"));
    ASSERT_NE(g.rails(), nullptr);
    // Launching an item and running on shows that play continues after the refusals, beyond the
    // scene merely loading.
    g.LaunchNow();
    g.Advance(5);
    EXPECT_FALSE(game::XPlayerPrefs::HasKey("strPool"));
}

}  // namespace

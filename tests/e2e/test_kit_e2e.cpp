// The age-rating kit's whole flow in the real program, for a player of the rated region:
// the registration notice, the real-name form, a registration the server accepts, the
// count-down of the play window and the limit dialog when the window closes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "agekit/KitHost.h"
#include "agekit/KitServer.h"

namespace {

TEST(KitE2E, ARatedRegionPlayerRegistersPlaysTheWindowAndIsStoppedWhenItCloses) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-kit-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    kittest::KitServer server;
    // A minor of 15 in a play window; the kit logs the new token in with the same answer.
    server.Answer(R"({"isok":true,"accountType":2,"age":15,"restrictType":2,)"
                  R"("token":"0123456789abcdef0123456789abcdef","saveTimeStamp":)" +
                  std::to_string(kittest::UnixOf("2026-03-06T12:58:00Z")) + "}");
    const std::string dialogs = "AAKCanvas/LayerDialogView/";
    const std::string form = dialogs + "RealNameDialog_1/Panel/";
    std::ofstream(dir / "kit.txt")
        << "advance 8\n"
        << "expect-text " << dialogs << "LimitTipDialog_1/Panel/bt_tip_confirm/Text 开始实名认证\n"
        << "tap " << dialogs << "LimitTipDialog_1/Panel/bt_tip_confirm\n"
        << "advance 0.5\n"
        << "expect-text " << form << "tv_title 实名认证\n"
        << "tap " << form << "et_name\n"
        << "type 张三\n"
        << "tap " << form << "et_identify\n"
        << "type 11010519491231002X\n"
        << "tap " << form << "bt_sumbit\n"
        // The loopback server's two answers (the second asked from the first's callback) come
        // in real time, slower than headless frames; the dialogs then take their few seconds.
        << "await-network\n"
        << "advance 4\n"

        // Registered, then logged in with the new token: the minor's notice to go on playing.
        << "expect-text " << dialogs << "LimitTipDialog_2/Panel/bt_tip_quit/Text 我已了解\n"
        << "tap " << dialogs << "LimitTipDialog_2/Panel/bt_tip_quit\n"
        << "advance 60\n"
        << "expect-active AAKCanvas/LabelCountDown on\n"
        << "advance 70\n"
        << "expect-text " << dialogs << "LimitTipDialog_3/Panel/tv_title 温馨提示\n"
        << "expect-text " << dialogs << "LimitTipDialog_3/Panel/bt_tip_quit/Text 退出游戏\n"
        << "expect-active " << dialogs << "LimitTipDialog_3/Panel/bt_tip_confirm off\n";
    // 20:58 on a Friday in the rated region's zone: two minutes of the play window are left.
    const std::string command = "TZ=Asia/Shanghai " + std::string(MF_APP_PATH) + " --headless --data-dir " +
                                (dir / "data").string() + " --region CN --server agekit.server=" + server.Base() +
                                " --clock 2026-03-06T12:58:00Z --script " + (dir / "kit.txt").string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << [&] {
        std::ifstream f(dir / "out.txt");
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }();
    ASSERT_EQ(server.Requests(), 2);
    EXPECT_NE(server.Documents()[0].find("11010519491231002X"), std::string::npos);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Outside the rated region the kit skips its login and nothing of it shows; the saved region
// setting brings it in.
TEST(KitE2E, TheDefaultRegionNeverSeesTheKitAndTheSavedSettingBringsItIn) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-kit-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    std::ofstream(dir / "kit.txt") << "advance 8\nexpect-active AAKCanvas/LayerDialogView/LimitTipDialog_1 off\n"
                                   << "plugin store next success\n"
                                   << "store-set device.region CN\nrestart\nadvance 8\n"
                                   << "expect-active AAKCanvas/LayerDialogView/LimitTipDialog_1 on\n";
    const std::string command = std::string(MF_APP_PATH) + " --headless --data-dir " + (dir / "data").string() +
                                " --clock 2026-03-06T12:30:00Z --script " + (dir / "kit.txt").string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ofstream(dir / "bad.txt") << "plugin store next maybe\n";
    const std::string bad = std::string(MF_APP_PATH) + " --headless --data-dir " + (dir / "data").string() +
                            " --script " + (dir / "bad.txt").string() + " > /dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

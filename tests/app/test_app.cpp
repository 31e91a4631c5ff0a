// The desktop program run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// What one run of the program left behind. In these tests exit code 0 is a run that went through,
// 1 a script expectation that failed, and 2 a start or a script the program refused.
struct AppRun {
    int code = -1;
    std::string out, err;
};

// Runs the program through the shell and waits for its end. Both display variables are removed and
// the input is empty, so the result does not depend on the desktop the tests run under. The shell
// splits args at spaces, which lets one string carry several options.
AppRun RunApp(const std::string& args) {
    // The folder is named by process only, so each call overwrites the output of the last one;
    // both texts are therefore copied into the result before returning.
    fs::path dir = fs::temp_directory_path() / ("mf-app-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string outFile = (dir / "out.txt").string(), errFile = (dir / "err.txt").string();
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + MF_APP_PATH + " " + args + " >" +
                      outFile + " 2>" + errFile + " </dev/null";
    int status = std::system(cmd.c_str());
    AppRun r;
    // std::system gives a wait status, not an exit code, so it has to be unpacked first; -1 means
    // the shell did not exit normally.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::string& p) {
        std::ifstream f(p);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    };
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    return r;
}

// Gives each test its own folder, named by process and test, so that tests running side by side do
// not meet. Runs within one test share its data folder, and some tests rely on that.
struct AppTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mf-apptest-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same number would bring old saves into the
        // test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& name, const std::string& text) {
        auto p = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program reads it.
        std::ofstream(p) << text;
        return p.string();
    }
    std::string Common() const {
        return "--headless --data-dir " + (dir / "data").string() + " --clock 2026-12-31T10:00:00Z";
    }
};

}  // namespace

TEST_F(AppTest, WithoutADisplayItSaysHowToRunHeadless) {
    AppRun r = RunApp("--data-dir " + (dir / "data").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(AppTest, ScriptOfEveryCommandRunsAndDumps) {
    std::string dump = (dir / "state.json").string();
    // The dump comes after restart and kill, so Note has to outlast both, while Coins is set to 7
    // and then deleted.
    std::string s = Script("all.txt",
                           "# every command once\n"
                           "frames 2\nadvance 1.5\nwait-wall 60\n"
                           "store-set Note hello there\nstore-int Coins 7\nstore-delete Coins\n"
                           "drag 300 600 300 400 0.25\nback\npause\nresume\nfocus off\nfocus on\n"
                           "expect-active NoSuchObject off\n"
                           "restart\nkill\n"
                           "dump " + dump + "\n"
                           "quit\n");
    AppRun r = RunApp(Common() + " --script " + s);
    EXPECT_EQ(r.code, 0) << r.err;
    std::ifstream f(dump);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_NE(ss.str().find("\"Note\""), std::string::npos);
    EXPECT_NE(ss.str().find("hello there"), std::string::npos);
    // An absent dump reads as empty text and would pass this check; the two before it catch that
    // case.
    EXPECT_EQ(ss.str().find("\"Coins\""), std::string::npos);
}

TEST_F(AppTest, FailedExpectationsAndScriptErrorsCarryLineNumbers) {
    AppRun r = RunApp(Common() + " --script " + Script("f.txt", "advance 1\nexpect-active NoSuchObject on\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;

    r = RunApp(Common() + " --script " + Script("e.txt", "advance 1\n\njump high\n"));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;

    r = RunApp(Common() + " --script " + (dir / "missing.txt").string());
    EXPECT_EQ(r.code, 2);
    // Common() would add a valid clock of its own, so the options are spelled out here.
    r = RunApp("--headless --clock yesterday");
    EXPECT_EQ(r.code, 2);
}

TEST_F(AppTest, SavedStateSurvivesBetweenRuns) {
    AppRun r = RunApp(Common() + " --script " + Script("a.txt", "store-set Kept yes\n"));
    // Stops here on failure, as the second run proves nothing unless the first one saved.
    ASSERT_EQ(r.code, 0) << r.err;
    std::string dump = (dir / "d.json").string();
    r = RunApp(Common() + " --script " + Script("b.txt", "dump " + dump + "\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream f(dump);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_NE(ss.str().find("\"Kept\""), std::string::npos);
}

TEST_F(AppTest, AServerAddressNeedsANameAndAUrl) {
    // In turn: no equals sign, no name, no URL.
    for (const char* bad : {"cloudsave.server", "=https://x", "cloudsave.server="}) {
        AppRun r = RunApp(Common() + " --server " + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("NAME=URL"), std::string::npos) << r.err;
    }
    AppRun ok = RunApp(Common() + " --server cloudsave.server=https://saves.example.org --script " +
                       Script("s.mf", "advance 1\n"));
    EXPECT_EQ(ok.code, 0) << ok.err;
}

TEST_F(AppTest, AFolderThatCannotKeepTheGameStopsItBeforeItStarts) {
    // Another game holds the folder: this one says so and leaves its save alone.
    const std::string data = (dir / "data").string();
    // The test process itself plays the first game by holding the settings file open.
    ASSERT_TRUE(engine::SettingsStore::Open(data + "/settings.db"));
    engine::SettingsStore::SetString("Kept", "yes");
    AppRun second = RunApp(Common() + " --script " + Script("s.txt", "store-set Kept no\n"));
    EXPECT_EQ(second.code, 2);
    EXPECT_NE(second.err.find("the game already runs with the data folder '" + data + "'"), std::string::npos)
        << second.err;
    EXPECT_EQ(engine::SettingsStore::GetString("Kept"), "yes");
    // Closing gives the folder up, so the next run on it can start.
    engine::SettingsStore::Close();
    AppRun after = RunApp(Common() + " --script " + Script("t.txt", "advance 1\n"));
    EXPECT_EQ(after.code, 0) << "the lock goes with the first game: " << after.err;

    // A data folder that is a file is no place for a save: nothing plays on in memory.
    std::ofstream(dir / "file") << "x";
    // Common() would name the usual data folder, so it is not used.
    AppRun file = RunApp("--headless --data-dir " + (dir / "file").string() + " --script " +
                         Script("u.txt", "advance 1\n"));
    EXPECT_EQ(file.code, 2);
    EXPECT_NE(file.err.find("cannot use the data folder '" + (dir / "file").string() + "'"), std::string::npos)
        << file.err;
    EXPECT_NE(file.err.find("is not a folder"), std::string::npos) << file.err;
}

TEST_F(AppTest, DebugMakesADesktopRunADebugBuildWithItsCheatButton) {
    AppRun on = RunApp(Common() + " --debug --script " + Script("on.mf", "advance 3\nexpect-active Btn_Cheat on\n"));
    EXPECT_EQ(on.code, 0) << on.err;
    // Uses the same data folder as the debug run, so the button must not carry over from it.
    AppRun off = RunApp(Common() + " --script " + Script("off.mf", "advance 3\nexpect-active Btn_Cheat off\n"));
    EXPECT_EQ(off.code, 0) << off.err;
}

// The desktop program run as a player or a script would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "engine/platform/Json.h"

namespace fs = std::filesystem;
extern char** environ;

namespace {

struct AppRun {
    int code = -1;
    std::string out, err;
};

AppRun RunApp(const std::string& args, const std::string& env = "") {
    fs::path dir = fs::temp_directory_path() / ("mf-app-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string outFile = (dir / "out.txt").string(), errFile = (dir / "err.txt").string();
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " " + MF_APP_PATH + " " + args + " >" +
                      outFile + " 2>" + errFile + " </dev/null";
    int status = std::system(cmd.c_str());
    AppRun r;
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

// The program with a pipe on each side, as a driver holds it: a line in, its answer out.
class Driven {
public:
    explicit Driven(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<std::string> all = {MF_APP_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, MF_APP_PATH, &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Driven() {
        if (to_ >= 0) close(to_);
        if (from_ >= 0) close(from_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0; }
    void Send(const std::string& line) { (void)!write(to_, line.data(), line.size()); }
    // Reads up to the end of one dump (its closing brace alone on a line); "" if the program
    // ends first. The long wait is only a guard against a hang, not a measure.
    std::string ReadDump() {
        while (true) {
            if (size_t end = buffer_.find("\n}\n"); end != std::string::npos) {
                std::string doc = buffer_.substr(0, end + 3);
                buffer_.erase(0, end + 3);
                return doc;
            }
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, 300000) <= 0) return "";
            char buf[65536];
            ssize_t n = read(from_, buf, sizeof buf);
            if (n <= 0) return "";
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }
    bool Running() { return waitpid(pid_, nullptr, WNOHANG) == 0; }
    int Finish() {
        close(to_);
        to_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
};

// The screen rect of a root object in a dump.
std::vector<float> RootRect(const std::string& dump, const std::string& name) {
    engine::Json doc = engine::Json::parse(dump);
    for (auto& o : doc["objects"])
        if (o["name"] == name && o.contains("rect")) return o["rect"].get<std::vector<float>>();
    return {};
}

struct AppTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mf-apptest-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& name, const std::string& text) {
        auto p = dir / name;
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
    r = RunApp("--headless --clock yesterday");
    EXPECT_EQ(r.code, 2);
}

TEST_F(AppTest, SavedStateSurvivesBetweenRuns) {
    AppRun r = RunApp(Common() + " --script " + Script("a.txt", "store-set Kept yes\n"));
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
    ASSERT_TRUE(engine::SettingsStore::Open(data + "/settings.db"));
    engine::SettingsStore::SetString("Kept", "yes");
    AppRun second = RunApp(Common() + " --script " + Script("s.txt", "store-set Kept no\n"));
    EXPECT_EQ(second.code, 2);
    EXPECT_NE(second.err.find("the game already runs with the data folder '" + data + "'"), std::string::npos)
        << second.err;
    EXPECT_EQ(engine::SettingsStore::GetString("Kept"), "yes");
    engine::SettingsStore::Close();
    AppRun after = RunApp(Common() + " --script " + Script("t.txt", "advance 1\n"));
    EXPECT_EQ(after.code, 0) << "the lock goes with the first game: " << after.err;

    // A data folder that is a file is no place for a save: nothing plays on in memory.
    std::ofstream(dir / "file") << "x";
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
    AppRun off = RunApp(Common() + " --script " + Script("off.mf", "advance 3\nexpect-active Btn_Cheat off\n"));
    EXPECT_EQ(off.code, 0) << off.err;
}

// Each command runs as its line arrives: the driver reads a dump before it sends the next line.
TEST_F(AppTest, StandardInputIsReadAndAnsweredLineByLine) {
    Driven app({"--headless", "--data-dir", (dir / "data").string(), "--clock", "2026-12-31T10:00:00Z"});
    ASSERT_TRUE(app.started());
    app.Send("advance 3\ndump -\n");
    std::string first = app.ReadDump();
    ASSERT_FALSE(first.empty()) << "no dump before the input ended";
    EXPECT_EQ(engine::Json::parse(first)["scene"], "GameScene");
    EXPECT_TRUE(app.Running()) << "the program waits for the next line";
    app.Send("store-set Driven yes\ndump -\n");
    std::string second = app.ReadDump();
    EXPECT_NE(second.find("\"Driven\""), std::string::npos);
    EXPECT_EQ(app.Finish(), 0);
}

TEST_F(AppTest, SizeSetsTheHeadlessScreen) {
    for (auto [args, w, h] : {std::tuple{"", 540.f, 960.f},
                              {" --size 360x640", 360.f, 640.f},
                              {" --size 720x1280", 720.f, 1280.f}}) {
        SCOPED_TRACE(args);
        std::string dump = (dir / "size.json").string();
        AppRun r = RunApp(Common() + args + " --script " + Script("s.txt", "advance 3\ndump " + dump + "\n"));
        ASSERT_EQ(r.code, 0) << r.err;
        std::ifstream f(dump);
        std::stringstream ss;
        ss << f.rdbuf();
        EXPECT_EQ(RootRect(ss.str(), "GameUI"), (std::vector<float>{0, 0, w, h}));
    }
}

// A wrong command line gets a clear answer and exit 2, never a silent run.
TEST_F(AppTest, CommandLineMistakesAreNamed) {
    const std::string script = Script("run.txt", "advance 1\n");
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"--frames abc", "--frames wants a whole number"},
        {"--frames -3", "--frames wants a whole number"},
        {"--frames 99999999999", "--frames wants a whole number"},
        {"--headless --screenshot shot.png", "--screenshot draws the window"},
        {"--headless --frames 10", "--frames counts window frames"},
        {"--size 540", "--size wants WIDTHxHEIGHT"},
        {"--size 0x960", "--size wants WIDTHxHEIGHT"},
        {"--size 540x960x2", "--size wants WIDTHxHEIGHT"},
        {"--lang klingon", "--lang wants a language code"},
        {"--script " + script, "No display found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        AppRun r = RunApp(c.args + " --data-dir " + (dir / "data").string());
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Letters of the scripts the game speaks, counted in UTF-8 text.
int Hangul(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(s[i]);
        if (a >= 0xEA && a <= 0xED) ++n, i += 2;
    }
    return n;
}
int Kana(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        if (a == 0xE3 && (b == 0x81 || b == 0x82 || b == 0x83)) ++n, i += 2;
    }
    return n;
}

// A fresh game speaks the system locale's language, or the one --lang gives for the run.
TEST_F(AppTest, TheLanguageIsTheLocalesOrTheCommandLines) {
    struct Case {
        const char* env;
        const char* args;
        const char* speaks;
    } cases[] = {
        {"LC_ALL= LC_MESSAGES= LANG=ko_KR.UTF-8", "", "ko"},
        {"LC_ALL=ja_JP.UTF-8 LANG=ko_KR.UTF-8", "", "ja"},
        {"LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "", "en"},
        {"LC_ALL= LC_MESSAGES= LANG=ko_KR.UTF-8", " --lang en", "en"},
        {"LC_ALL= LC_MESSAGES= LANG=C.UTF-8", " --lang ja", "ja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.env) + c.args);
        fs::remove_all(dir / "data");
        AppRun r = RunApp(Common() + c.args + " --script " + Script("l.txt", "advance 3\ndump -\n"), c.env);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string speaks = Hangul(r.out) > 20 ? "ko" : Kana(r.out) > 20 ? "ja" : "en";
        EXPECT_EQ(speaks, c.speaks) << Hangul(r.out) << " hangul, " << Kana(r.out) << " kana";
        EXPECT_EQ(r.out.find("\"LangCode\""), std::string::npos) << "the device's language is not stored";
    }
}

// The cloud save client against a loopback cloud-functions host: the documents it sends, how
// each answer ends, the sign-in rule, overlapping requests, the address rules, the logs, and a
// save and restore through the real settings pop-up.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "ServicesTestSupport.h"
#include "engine/net/Http.h"
#include "engine/platform/Json.h"
#include "game/data/UserData.h"
#include "engine/widgets/Text.h"
#include "game/services/Kes_SaveLoad.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_Setting.h"
#include "services/CloudServer.h"
#include "world/WorldTestSupport.h"

namespace {

using services_test::CloudServer;
using Data = game::Kes_SaveLoad::Result_SaveLoadData;
using Result = game::Kes_SaveLoad::Result;

// Runs the client as a debug build with a fixed local time zone. Both settings are static
// overrides that outlive a test object, so TearDown clears them before the base class cleans up. A
// test that needs a release build switches the flag itself.
class CloudSave : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Device::SetDebugBuild(true);
        // Nine hours in seconds, 32400. It makes the expected date text independent of the zone of
        // the machine that runs the tests: 18:00 local stands for 09:00 UTC.
        engine::Clock::SetLocalOffset(9 * 3600);
    }
    void TearDown() override {
        engine::Device::SetDebugBuild(std::nullopt);
        engine::Clock::ClearLocalOffset();
        ServicesFixture::TearDown();
    }

    game::Kes_SaveLoad& Client() { return *game::Kes_SaveLoad::Instance(); }

    // Frames (and real time, for the server) until pred holds; false after five seconds.
    bool FramesUntil(const std::function<bool()>& pred) {
        // The limit is measured on the steady clock, not in frames or game time. The condition is
        // tested first, so one that already holds returns without running a frame.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Every outcome a callback got.
    struct Outcomes {
        std::vector<Data> got;
        game::Kes_SaveLoad::DataCallback cb() {
            // The callback keeps a pointer to this object, so an Outcomes must stay in place,
            // neither moved nor destroyed, until its answer has arrived.
            return [this](const Data& d) { got.push_back(d); };
        }
    };
    // Turns the callback interface into a plain call by running frames until an answer is in. It
    // uses EXPECT because the ASSERT macros need a function that returns void; after a timeout the
    // caller therefore gets a default Data along with the reported failure.
    Data Save(const std::string& saveData) {
        Outcomes o;
        Client().Send_SaveData(saveData, o.cb());
        EXPECT_TRUE(FramesUntil([&] { return !o.got.empty(); }));
        EXPECT_EQ(o.got.size(), 1u);
        return o.got.empty() ? Data{} : o.got[0];
    }
    Data Load() {
        Outcomes o;
        Client().Send_LoadData(o.cb());
        EXPECT_TRUE(FramesUntil([&] { return !o.got.empty(); }));
        EXPECT_EQ(o.got.size(), 1u);
        return o.got.empty() ? Data{} : o.got[0];
    }

    // GoogleTest builds a new fixture object for each test, so the list of received requests
    // starts empty and indexes such as Requests()[0] count from the test's own first request.
    CloudServer server;
};

TEST_F(CloudSave, ADebugBuildSavesTheRootAsAnEscapedStringAndLoadsItBackWithoutSignIn) {
    // The text holds an accented letter and quotes that are already escaped, so it only survives
    // if the client escapes the whole root once more when it embeds it as a string.
    const std::string root = R"({"gold":"12","name":"Café \"7\""})";
    Data saved = Save(root);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.data, R"({"result":1})");
    EXPECT_EQ(saved.dateTime, "03/01/2026 18:00:00") << "local time, month/day/year";

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/SaveUserData");
    EXPECT_EQ(requests[0].contentType, "application/json");
    // The ordered parser keeps the keys as they were sent, which the check of the key order below
    // depends on.
    auto doc = engine::ParseOrderedJson(requests[0].body);
    ASSERT_TRUE(doc);
    std::vector<std::string> keys;
    for (auto& [k, v] : doc->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"userid", "date", "gamedata"}));
    EXPECT_EQ((*doc)["userid"], "Ostrel_Editor");
    EXPECT_EQ((*doc)["date"], saved.dateTime) << "the date given back is the one that was sent";
    ASSERT_TRUE((*doc)["gamedata"].is_string()) << "a string, not a nested object";
    // Reading the value as a string undoes exactly one level of escaping, so it must equal the
    // original root byte for byte.
    EXPECT_EQ((*doc)["gamedata"].get<std::string>(), root);

    Data loaded = Load();
    ASSERT_TRUE(loaded.ok());
    // A load leaves dateTime empty; the date of the stored copy has to be read from items inside
    // the returned body.
    EXPECT_EQ(loaded.dateTime, "");
    auto answer = engine::ParseJson(loaded.data);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["items"]["gamedata"], root);
    EXPECT_EQ((*answer)["items"]["date"], saved.dateTime);
    requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/LoadUserData");
    EXPECT_EQ(requests[1].body, R"({"userid":"Ostrel_Editor"})");
    // The debug build used its own id for both requests, so no sign-in was ever started.
    EXPECT_EQ(engine::GameServices::AuthenticateCalls(), 0);
}

TEST_F(CloudSave, OutsideDebugBuildsARequestWithoutSignInFailsAtOnceAndStartsTheSignIn) {
    engine::Device::SetDebugBuild(false);
    // Keeps the sign-in pending, so that the attempt started by the first refused request cannot
    // let the second one through.
    engine::GameServices::SetHoldAuthentication(true);
    engine::LogCapture log;
    for (bool save : {false, true}) {
        Outcomes o;
        if (save)
            Client().Send_SaveData("{}", o.cb());
        else
            Client().Send_LoadData(o.cb());
        // No frame has run since the call, so this holds only if the callback is invoked inside
        // Send_SaveData or Send_LoadData itself.
        ASSERT_EQ(o.got.size(), 1u) << "before the call returns";
        EXPECT_FALSE(o.got[0].ok());
        EXPECT_EQ(o.got[0].data, "");
    }
    // One log line and one sign-in attempt belong to each refused request, so two requests give
    // two of both.
    EXPECT_EQ(services_test::Exactly(log, "Server Data Manager: Not Logged In"), 2);
    EXPECT_EQ(engine::GameServices::AuthenticateCalls(), 2);
    // Extra frames would expose a request that was queued instead of refused.
    Frames(10);
    EXPECT_TRUE(server.Requests().empty());

    // Once signed in, the player's own id is the key.
    engine::GameServices::SetHoldAuthentication(false);
    engine::GameServices::SetPlayerId("player-31");
    engine::GameServices::Authenticate();
    Save("{\"a\":1}");
    Data loaded = Load();
    ASSERT_TRUE(loaded.ok());
    // Index 0 is the save and index 1 the load, whose body holds nothing but the id.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].body, R"({"userid":"player-31"})");
}

TEST_F(CloudSave, OnlyA2xxAnswerWithResultOneSucceeds) {
    struct Case {
        const char* body;
        int status;
        bool ok;
    } cases[] = {
        {R"({"result":1,"items":{"date":"x"}})", 200, true},
        {R"({"result":1})", 201, true},
        // An error page that happens to read as a success is still an error.
        {R"({"result":1})", 500, false},
        {R"({"result":1,"items":{"gamedata":"{}"}})", 404, false},
        {R"({"result":1})", 302, false},
        {R"({"result":0})", 200, false},
        {R"({"result":2})", 200, false},
        {R"({"result":"1"})", 200, false},
        {R"({"items":{}})", 200, false},
        {R"([1])", 200, false},
        {"<html>busy</html>", 503, false},
        {"", 200, false},
    };
    // Each answer is tried with a save and a load, as both must judge it alike. The status has to
    // be 2xx and result has to be the number 1: 201 passes, while the string "1", a missing
    // result, an array and an empty body fail even with status 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.Answer(c.body, c.status);
        for (bool save : {true, false}) {
            Data d = save ? Save("{}") : Load();
            EXPECT_EQ(d.ok(), c.ok);
            // On failure the body is withheld, so a caller cannot mistake an error page for saved
            // data.
            EXPECT_EQ(d.data, c.ok ? c.body : "") << "the whole body on success";
            // A date comes back only from a save that succeeded. With the 201 case the save has
            // one and the load has none; with the 500 case neither has.
            EXPECT_EQ(d.dateTime.empty(), !(c.ok && save));
        }
    }
}

TEST_F(CloudSave, AConnectionErrorFailsWithAnErrorLog) {
    // A port nobody listens on: bind one, then close it.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in addr is still zero, which asks the system for any free one; getsockname then
    // tells which it chose. The socket never listens, and it is closed before the client tries the
    // address.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    close(fd);
    const std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, closed);
    engine::LogCapture log;
    Data d = Save("{}");
    EXPECT_FALSE(d.ok());
    // The date is part of a successful save only, so it stays empty although a save was attempted.
    EXPECT_EQ(d.dateTime, "");
    bool errorLogged = false;
    // Only the level and the prefix are checked, because the rest of the line describes the
    // connection error. Calling rfind with position 0 tests whether the line starts with the
    // prefix.
    for (auto& [level, line] : log.Lines())
        if (level == engine::LogLevel::Error && line.rfind("Server Data Manager: ", 0) == 0) errorLogged = true;
    EXPECT_TRUE(errorLogged);
    EXPECT_EQ(services_test::Exactly(log, "Server Data Manager: Save Result == Failure"), 1);
}

TEST_F(CloudSave, OverlappingRequestsEachAnswerTheirOwnCaller) {
    // Holds back the save's answer so that the load, sent second, can finish while the save is
    // still open. A client with a single shared callback slot would mix the two up.
    server.DelaySave(150);
    Outcomes saves, loads;
    Client().Send_SaveData("{\"v\":1}", saves.cb());
    Client().Send_LoadData(loads.cb());
    ASSERT_TRUE(FramesUntil([&] { return !saves.got.empty() && !loads.got.empty(); }));
    // Runs on after both answers are in, so that a callback called a second time would show up in
    // the counts below.
    Frames(5);
    ASSERT_EQ(saves.got.size(), 1u);
    ASSERT_EQ(loads.got.size(), 1u);
    EXPECT_TRUE(saves.got[0].ok());
    EXPECT_FALSE(saves.got[0].dateTime.empty());
    EXPECT_EQ(loads.got[0].dateTime, "") << "the load's caller never sees the save's answer";
}

TEST_F(CloudSave, WithoutASafeAddressNothingIsSentAndTheCallerHearsAtOnce) {
    // The user-info form reads as loopback to a text test, but its host is another machine.
    const std::string port = server.Base().substr(server.Base().rfind(':') + 1);
    // Covers blank text, plain http to a remote host, a host name that merely begins with the
    // loopback address, another scheme, and user info in front of the host, which is refused even
    // with https.
    for (const std::string& base :
         {std::string(""), std::string("  "), std::string("http://cloud.example"), std::string("http://127.0.0.1.example"),
          std::string("ftp://127.0.0.1"), "http://127.0.0.1:" + port + "@nonexistent.invalid",
          std::string("https://player:pw@cloud.example")}) {
        SCOPED_TRACE(base);
        engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, base);
        Outcomes o;
        Client().Send_SaveData("{}", o.cb());
        Client().Send_LoadData(o.cb());
        // Both callbacks must have run inside the calls, since no frame passes in between.
        ASSERT_EQ(o.got.size(), 2u);
        EXPECT_FALSE(o.got[0].ok());
        EXPECT_FALSE(o.got[1].ok());
    }
    Frames(5);
    EXPECT_TRUE(server.Requests().empty());
    // The setting still holds the last address of the loop, the https one with user info, and an
    // address that is refused gives an empty URL.
    EXPECT_EQ(game::Kes_SaveLoad::FunctionURL("/SaveUserData"), "");
    engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, "https://cloud.example/fn/");
    // The base ends in a slash and the function name begins with one; the joined URL keeps a
    // single slash.
    EXPECT_EQ(game::Kes_SaveLoad::FunctionURL("/LoadUserData"), "https://cloud.example/fn/LoadUserData");
}

// The save carries the player's id and whole game: a redirect may neither take it to another
// host nor make the client post it a second time.
TEST_F(CloudSave, RedirectsNeverCarryTheSaveElsewhereOrTwice) {
    services_test::CloudServer other;
    // Set after the second server exists, so the setting names the first one whatever the
    // construction of the other did to it.
    engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, server.Base());
    const std::string otherPort = other.Base().substr(other.Base().rfind(':') + 1);
    struct Case {
        std::string location;
        int status;
    };
    // Statuses 307 and 308 ask a client to repeat the request with the same method and body, while
    // 302 is commonly followed with a GET. The client has to stop at all of them.
    const std::vector<Case> cases = {
        {"http://localhost:" + otherPort + "/SaveUserData", 307},  // another host name, same machine
        {other.Base() + "/SaveUserData", 307},                    // same host, body sent again
        {"http://localhost:" + otherPort + "/SaveUserData", 302},
        {"https://saves.example.invalid/SaveUserData", 308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location + " " + std::to_string(c.status));
        server.Redirect(c.location, c.status);
        // The server is shared by the cases and its list keeps growing, so each case compares with
        // the count taken just before it.
        const size_t before = server.Requests().size();
        engine::LogCapture log;
        EXPECT_FALSE(Save(R"({"gold":"1"})").ok());
        EXPECT_TRUE(log.Contains("redirect"));
        EXPECT_EQ(server.Requests().size(), before + 1);
    }
    // Checked once after the loop, which covers the three cases whose target is the second server.
    EXPECT_TRUE(other.Requests().empty());
}

TEST_F(CloudSave, ALoadAnswerOverTheCapFails) {
    // The padding alone is as long as the cap, and the JSON around it adds 21 bytes. The body is
    // otherwise a valid success, so its size is the only reason left for it to fail.
    server.Answer(R"({"result":1,"pad":")" + std::string(game::Kes_SaveLoad::kMaxAnswerBytes, 'x') + R"("})");
    engine::LogCapture log;
    EXPECT_FALSE(Load().ok());
    EXPECT_TRUE(log.Contains("size limit"));
}

TEST_F(CloudSave, TheLogsNeverCarryThePlayersIdOrSave) {
    // In a debug build this setting supplies the user id. A distinctive value makes any trace of
    // it in the log easy to find.
    engine::SettingsStore::SetString("Editor_UserId", "secret-player-id");
    engine::LogCapture log;
    ASSERT_TRUE(Save(R"({"gold":"999888777"})").ok());
    ASSERT_TRUE(Load().ok());
    for (auto& [level, line] : log.Lines()) {
        EXPECT_EQ(line.find("secret-player-id"), std::string::npos) << line;
        EXPECT_EQ(line.find("999888777"), std::string::npos) << line;
    }
    // One save and one load give two of these lines, because the load reports its result with the
    // same words.
    EXPECT_EQ(services_test::Exactly(log, "Server Data Manager: Save Result == Success"), 2);
    EXPECT_NE(server.Requests()[0].body.find("secret-player-id"), std::string::npos) << "only the log is kept clean";
}

TEST_F(CloudSave, TheClientLivesOnItsOwnObjectAcrossSceneLoads) {
    game::Kes_SaveLoad* first = game::Kes_SaveLoad::Instance();
    EXPECT_EQ(first->gameObject()->name(), "SaveDataManager");
    // The new scene builds nothing, so a client found after the change cannot have been made by
    // that scene.
    engine::SceneManager::RegisterScene(90, "Other", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow(90);
    Frames(1);
    EXPECT_EQ(game::Kes_SaveLoad::Instance(), first);
}

// The real game: a save from the settings pop-up on one phone, restored on a fresh install.
struct DebugBuild {
    DebugBuild() { engine::Device::SetDebugBuild(true); }
    ~DebugBuild() { engine::Device::SetDebugBuild(std::nullopt); }
};

TEST(CloudSaveInGame, ASaveFromTheSettingsPopupRestoresOnAFreshInstall) {
    // Declared first and so destroyed last: the override stays in force until the games, the
    // assets and the server are gone.
    DebugBuild debug;
    CloudServer server;
    world_test::Assets assets;
    // The condition is evaluated once more after the loop, so one that comes true right at the
    // deadline still counts.
    auto until = [](world_test::Game& g, const std::function<bool()>& pred) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            g.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    };
    // The wait panel serves as the sign that a request is running. A pop-up manager or panel that
    // does not exist counts as not shown.
    auto waitShown = [] {
        auto* p = game::GamePopup::Instance();
        return p && p->popup_Wait && p->popup_Wait->activeSelf();
    };
    // Lives outside the two blocks because it carries the expected amount from the first game to
    // the second. The server is outside them as well, so it still holds the copy when the first
    // game has been destroyed.
    std::string savedGold;
    {
        world_test::Game g;
        g.WaitLoading();
        g.record().SetGold(engine::BigInteger(777123));
        game::GamePopup::Instance()->ShowPopup_Setting();
        auto* s = game::GamePopup::Instance()->FindPopup<game::Popup_Setting>();
        ASSERT_NE(s, nullptr);
        s->OnClick_MainButton("SAVE");
        // Choosing SAVE already asks the server about an existing copy, so the label can be read
        // only when this wait is over.
        ASSERT_TRUE(until(g, [&] { return !waitShown(); }));
        EXPECT_EQ(s->lbSaveLoad_Desc_2->text, "-") << "no copy yet";
        s->OnClick_SaveLoad();
        // The panel must be up as soon as the click returns. Otherwise the wait on the next line
        // would end at once and prove nothing.
        EXPECT_TRUE(waitShown());
        ASSERT_TRUE(until(g, [&] { return !waitShown(); }));
        EXPECT_NE(s->lbSaveLoad_Desc_2->text, "-");
        savedGold = g.record().GetGold().ToString();
    }
    {
        world_test::Game fresh;
        fresh.WaitLoading();
        // Makes sure the new game does not start with the same gold; if it did, the final check
        // would pass without a restore.
        EXPECT_NE(fresh.record().GetGold().ToString(), savedGold);
        game::GamePopup::Instance()->ShowPopup_Setting();
        auto* s = game::GamePopup::Instance()->FindPopup<game::Popup_Setting>();
        ASSERT_NE(s, nullptr);
        s->OnClick_MainButton("LOAD");
        ASSERT_TRUE(until(fresh, [&] { return !waitShown(); }));
        // The first wait belongs to the look at the stored copy, and only this click starts the
        // restore, which has a wait of its own.
        s->OnClick_SaveLoad();
        ASSERT_TRUE(until(fresh, [&] { return !waitShown(); }));
        fresh.Advance(2.5);
        // Looked up again through UserData after the game has run on, so the check sees the data
        // that is current after the restore.
        EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetGold().ToString(), savedGold);
    }
}

}  // namespace

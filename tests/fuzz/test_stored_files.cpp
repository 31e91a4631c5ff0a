// Mutated copies of every stored format through its real parser, under the sanitizers: a file
// in the data folder may hold anything, and none of it may crash the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/ProcessState.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"
#include "fuzz/FuzzSupport.h"
#include "game/agekit/JSONObject.h"
#include "game/agekit/KitCipher.h"
#include "game/agekit/SharedPreferences.h"
#include "game/agekit/UserService.h"
#include "game/data/TableBase.h"
#include "game/data/UserRecordFormat.h"
#include "game/framework/FrameworkUtils.h"
#include "game/framework/XPlayerPrefsSaveModel.h"

namespace {

// Gives each test a data folder of its own and resets the process state before and after it, so
// stored files and loaded stores don't pass from one test to the next.
class StoredFileFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mf-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the six X's, so it needs the string's own buffer, and
        // dir_ may take the name only afterwards. If it fails, the assertion leaves SetUp and the
        // test body is not run.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        engine::Files::SetDataDirectory(dir_);
        engine::ProcessState::ResetAll();
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        engine::Files::SetDataDirectory("");
        // With an error_code, a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
};

TEST_F(StoredFileFuzz, FrameworkStoreFile) {
    game::XPlayerPrefsSaveModel seedModel;
    // One value of each kind goes into the seed, so mutants can reach the reading of every kind
    // set here. The first is itself JSON, so the seed also holds escaped quotes.
    seedModel.SetString("Event_Period", R"([{"game_type":"1","period_start":"2026-01-01"}])");
    seedModel.SetInt("APPSTART_TIMES", 3);
    seedModel.SetFloat("volume", 0.5f);
    seedModel.SetBool("muted", true);
    seedModel.SetVector2("pos", {1, 2});
    seedModel.SetVector3("cam", {1, 2, 3});
    const std::string seed = game::FrameworkUtils::JsonSerialize(seedModel, false);
    int round = 0;
    fuzz::Run("framework-store", {seed, "{}"}, 101, [&](const std::string& payload) {
        // The text is mutated first and framed second, with the checksum of the mutated text, so a
        // mutant isn't turned away merely for a stale checksum. Where a byte is flipped as well,
        // its place moves with the round: in an image of 200 bytes, round 5 hits byte 5, round 10
        // byte 10 and round 205 byte 5 again.
        auto image = game::XPlayerPrefsSaveModel::BuildImage(
            static_cast<int32_t>(engine::Crypto::Crc32(payload)), payload);
        // Some files are damaged in the frame as well, not only in the text it carries.
        if (++round % 5 == 0 && !image.empty()) image[round % image.size()] ^= 0x5a;
        const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
        // Of 20000 inputs, 20 come this way. As 1000 is a multiple of 5, their images have had a
        // byte flipped too. A failed ASSERT_TRUE leaves only this lambda; the run goes on with the
        // next input.
        if (round % 1000 == 0) {
            // The whole way through the file now and then: the disk is slow under the sanitizers.
            ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(dir_, "fuzz.sav"), bytes));
            // No try surrounds this path: an exception out of the load or the save fails the test,
            // whereas the direct parse below accepts one.
            game::XPlayerPrefsSaveModel model;
            model.LoadFromData(dir_, "fuzz.sav");
            model.SetString("written", "after load");
            // Saves over the very file just loaded, so a save that follows a bad load is exercised
            // too.
            model.Save(dir_, "fuzz.sav", {});
            return;
        }
        // What LoadFromData does with the bytes it read, and what a save then writes.
        std::string text;
        if (!game::XPlayerPrefsSaveModel::ReadImage(bytes, text)) return;
        try {
            auto model = game::FrameworkUtils::JsonDeserialize<game::XPlayerPrefsSaveModel>(text);
            if (!model) return;
            // The results don't matter, only that the lookups survive: a mutation may have removed
            // the key or changed the kind of its value.
            model->GetString("Event_Period", "");
            model->GetInt("APPSTART_TIMES", 0);
            model->GetVector3("cam", {});
            game::FrameworkUtils::JsonSerialize(*model, false);
        } catch (const std::exception&) {
            // The load's answer to a bad file: its backup is restored.
        }
    });
}

TEST_F(StoredFileFuzz, PlayerRecords) {
    // The gold value has 30 digits, far beyond 64 bits, and "cards" holds an object as text inside
    // a string, so it is parsed a second time by Nested.
    const std::string seed =
        R"({"gold":"123456789012345678901234567890","level":"12","tutorial":"True","at":"638000000000000000",)"
        R"("cards":"{\"1\":[1,2,3]}","name":"Chef","list":[1,{"a":"b"}]})";
    fuzz::Run("records", {seed, "{}"}, 202, [](const std::string& text) {
        using Need = game::UserRecordFormat::Need;
        // Nothing here catches, so an absent or ill-typed member must be answered without an
        // exception, even a Required one: the seed "{}" has neither gold nor level.
        auto record = game::UserRecordFormat::FromText("fuzz.record", text);
        record.Big("gold", {}, Need::Required);
        record.Int("level", 0, Need::Required);
        record.Bool("tutorial", false, Need::Optional);
        record.Long("at", 0, Need::Optional);
        record.Text("name", "", Need::Optional);
        record.MemberText("list");
        if (auto nested = record.Nested("cards", Need::Optional)) engine::DumpJson(*nested);
        // Dumping the whole object also walks the members that no reader above asked for.
        engine::Json copy = record.Object();
        engine::DumpJson(copy);
    });
}

// Adds nothing to the base, so the test runs the shared parsing and getters alone.
class FuzzTable : public game::TableBase {};

TEST_F(StoredFileFuzz, Tables) {
    // The two rows give the same columns in different kinds: idx, gold and rate as text and as
    // numbers, list as an array and as an object.
    const std::string seed =
        R"([{"idx":"1","name":"Floor","gold":"1000000000000000000000","rate":"0.25","list":[1,2]},)"
        R"({"idx":2,"name":"Roof","gold":5,"rate":1.5,"list":{"a":[true,null]}}])";
    fuzz::Run("tables", {seed, "[]"}, 303, [](const std::string& text) {
        FuzzTable table;
        if (!table.SetJsonParse("Fuzz", text)) return;
        for (int row = 0; row < table.GetDataCount(); ++row) {
            table.GetData_Int(row, "idx", true);
            // The first row's gold is too large for 64 bits even before mutation, so the long
            // getter meets an overflow; the big integer getter below reads the same cell.
            table.GetData_Long(row, "gold", false);
            table.GetData_Double(row, "rate", false);
            table.GetData_BigInt(row, "gold", false);
            table.GetData_String(row, "list", false);
        }
    });
}

TEST_F(StoredFileFuzz, KitStoreFile) {
    const std::string seed =
        R"({"StringData":[{"Key":"aak.userToken","Value":"0123456789abcdef0123456789abcdef"},)"
        R"({"Key":"aak.user.0123456789abcdef0123456789abcdef","Value":"{\"token\":\"t\",\"age\":12}"}],)"
        R"("IntData":[{"Key":"n","Value":3}],"FloatData":[{"Key":"f","Value":0.5}],)"
        R"("BoolData":[{"Key":"b","Value":true}]})";
    // A failed seal becomes an empty string, which the assertion stops before it could serve as a
    // seed.
    const std::string sealed = agekit::KitCipher::Seal(seed).value_or("");
    ASSERT_FALSE(sealed.empty());
    int round = 0;
    fuzz::Run("kit-store", {seed, sealed}, 404, [&](const std::string& text) {
        // Rounds 1000, 3000 and so on go through the store's own overwrite; rounds 2000, 4000 and
        // so on put the mutant on disk byte for byte.
        if (++round % 1000 == 0) {
            // The whole way through the file now and then, as raw bytes or as sealed text.
            if (round % 2000 == 0) {
                agekit::SharedPreferences::OverwriteLocalSaveFile("");
                ASSERT_TRUE(engine::Files::WriteAtomic(agekit::SharedPreferences::SaveFilePath(), text));
            } else {
                agekit::SharedPreferences::OverwriteLocalSaveFile(text);
            }
            // The token comes from the mutated store, so a damaged one is looked up as well. In
            // the seed, the same 32 digits end the key of the second entry.
            agekit::UserService::getUserData(agekit::SharedPreferences::GetString("aak.userToken", ""));
            agekit::SharedPreferences::Keys();
            agekit::SharedPreferences::SetBool("b", false);
            return;
        }
        // What the store does with the file's content: open the seal, read the model.
        const std::string plain = agekit::KitCipher::Open(text).value_or(text);
        // Text that Open refuses has been kept as it was, which is how mutants of the unsealed
        // seed get as far as FromJson.
        std::string error;
        if (auto model = agekit::SharedPreferencesSaveFileModel::FromJson(plain, &error)) {
            // Every string value is tried as a user, whatever its key, so values that aren't JSON
            // at all get there too.
            for (const auto& item : model->StringData) agekit::cvaddiction::UserData::getUserFromJson(item.Value);
            model->ToJson();
        }
    });
}

TEST_F(StoredFileFuzz, KitJson) {
    const std::string seed =
        R"({"isok":true,"accountType":4,"token":"abc","age":18,"msg":"\u4f60\"\\\n","restrictType":0,)"
        R"("remainTime":-1,"saveTimeStamp":1767225600000,"Message":{"mentionMessage":"m","list":[1,2.5e3,"x"]}})";
    // Each mutant is read both as an object and as an array, so even an unchanged seed has the
    // wrong root for one of the two.
    fuzz::Run("kit-json", {seed, "[1,[2,[3]]]"}, 505, [](const std::string& text) {
        try {
            agekit::JSONObject o(text);
            o.optBoolean("isok", false);
            o.optInt("age");
            o.optLong("saveTimeStamp");
            o.optString("msg");
            o.optJSONObject("Message")->optString("mentionMessage");
            o.toString();
            agekit::JSONObject copy(&o);
            copy.toString();
        } catch (const std::exception&) {
            // A type or range error is the model's answer to such text, raised to its caller.
        }
        // Outside the try, so it runs even when the object above threw, and must itself cope with
        // bad text without an exception.
        agekit::JSONArray(text).toString();
        agekit::cvaddiction::UserData::getUserFromJson(text);
    });
}

}  // namespace

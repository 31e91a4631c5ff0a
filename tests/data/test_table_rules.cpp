/*
 * Checks how the game's JSON tables turn text into values: typed cell readers, row parsing,
 * constants looked up by key, colours, a whole registry load and the choice of language. The usual
 * path is a short JSON literal put into a table, a typed read, then a check of the value and often
 * of the captured log. Rows meant for the static lookups are parsed into the registry's own table,
 * since that is where they read. A registry loads once, so load hooks and the stored language have
 * to be in place before the load starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameColorData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableBase.h"

using datatest::Asset;
using engine::BigInteger;
using game::TableBase;

namespace {

// The using-declarations sit in a public section, so the tests can call these inherited readers
// directly, whatever access the base gives them.
class CellTable : public TableBase {
public:
    using TableBase::GetData_IntList;
    using TableBase::GetData_PairList;
    using TableBase::GetData_RewardValue;
};

class TableRules : public datatest::DataTest {};

// One cell text with the result wanted from each numeric reader. The big value is held as decimal
// text because it can exceed 64 bits.
struct CellCase {
    const char* cell;  // nullptr: the column is missing from the row
    int asInt;
    float asFloat;
    const char* asBig;
    // True when at least one of the three logging reads should complain about the cell.
    bool logsAsNumber;
};

// An absent or empty cell reads as -1 without a message, while text that does not parse reads as 0
// with one. The two results tell a maintainer which rule applied: "" gives -1, "abc" gives 0.
TEST_F(TableRules, CellReadersFollowTheEmptyAndUnparsableRules) {
    // Surrounding spaces and a leading plus are accepted, but the integer readers take no fraction
    // or exponent: "2.9" is 0 as an int and 2.9 as a float. 2147483648 is one above the int
    // maximum, so the int read fails with 0 instead of clamping, while the big reader keeps the
    // value.
    const CellCase cases[] = {
        {nullptr, -1, -1, "-1", false},
        {"", -1, -1, "-1", false},
        {"42", 42, 42, "42", false},
        {" -7 ", -7, -7, "-7", false},
        {"+5", 5, 5, "5", false},
        {"2.9", 0, 2.9f, "0", true},
        {"-2.5e1", 0, -25, "0", true},
        {"abc", 0, 0, "0", true},
        {"1,000", 0, 0, "0", true},
        {"2147483648", 0, 2147483648.0f, "2147483648", true},
        {"123456789012345678901234567890", 0, 1.2345679e29f, "123456789012345678901234567890", true},
        {".5", 0, 0.5f, "0", true},
        {"5.", 0, 5, "0", true},
        {"1e", 0, 0, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell ? c.cell : "(missing)");
        // For the missing column the row still exists and holds another key, so it is the column
        // lookup that is tested and not an absent row.
        std::string json = c.cell ? std::string("[{\"v\":\"") + c.cell + "\"}]" : "[{\"other\":\"1\"}]";
        CellTable table;
        ASSERT_TRUE(table.SetJsonParse("Cells", json));
        // Capturing starts after the parse, so only messages from the reads below are counted.
        engine::LogCapture log;
        EXPECT_EQ(table.GetData_Int(0, "v", true), c.asInt);
        EXPECT_FLOAT_EQ(table.GetData_Float(0, "v", true), c.asFloat);
        EXPECT_EQ(table.GetData_BigInt(0, "v", true).ToString(), c.asBig);
        // An int result of 0 from a non-empty cell other than "0" can only mean a failed parse,
        // and that has to be logged. "2.9" meets this condition; "" does not, as it gives -1.
        const bool intFails = c.cell && *c.cell && c.asInt == 0 && std::string(c.cell) != "0";
        // The capture is not cleared between the three reads, so one message from any of them
        // satisfies this. The text names the table as given to SetJsonParse, the column and the
        // zero-based row.
        EXPECT_EQ(log.Contains("Table : Cells , key : v , Order : 0"), c.logsAsNumber || intFails);
        log.Clear();
        // Without errorLog the same readers stay silent.
        table.GetData_Int(0, "v", false);
        table.GetData_Float(0, "v", false);
        table.GetData_BigInt(0, "v", false);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// The text reader returns an empty cell unchanged but logs it, unlike the numeric readers, which
// stay silent and return -1 for the same cell.
TEST_F(TableRules, TextReaderLogsOnlyEmptyCellsAndLongAndDoubleFollowTheSameRules) {
    CellTable table;
    ASSERT_TRUE(table.SetJsonParse("Text", R"J([{"a":"x y","b":"","n":9,"big":"9000000000","d":"0.25"}])J"));
    engine::LogCapture log;
    EXPECT_EQ(table.GetData_String(0, "a", true), "x y");
    EXPECT_FALSE(log.Contains("key : a"));
    EXPECT_EQ(table.GetData_String(0, "b", true), "");
    EXPECT_TRUE(log.Contains("Table : Text , key : b , Order : 0"));
    EXPECT_EQ(table.GetData_String(0, "missing", false), "");
    // A number written without quotes is read by its text.
    EXPECT_EQ(table.GetData_Int(0, "n", true), 9);
    EXPECT_EQ(table.GetData_Long(0, "big", true), 9000000000LL);
    // 9000000000 is above 2147483647, so the int reader gives 0 for the very cell the long reader
    // has just read in full.
    EXPECT_EQ(table.GetData_Int(0, "big", false), 0);
    EXPECT_DOUBLE_EQ(table.GetData_Double(0, "d", true), 0.25);
    EXPECT_EQ(table.GetData_Long(0, "b", true), -1);
    // Cell "a" of row 0 holds "x y", which would read as 0. Getting -1 shows that a row past the
    // end follows the empty-cell rule, not the unparsable one.
    EXPECT_EQ(table.GetData_Int(5, "a", true), -1);  // no such row
}

// Reward amounts fall back to 0 and not to -1, so an empty or negative cell grants nothing. Only
// the negative one is logged.
TEST_F(TableRules, RewardAmountsAndListCells) {
    CellTable table;
    ASSERT_TRUE(table.SetJsonParse("Lists", R"J([
        {"r":"","l":"1;2;-1","p":"(10:2);(20:3)"},
        {"r":"-5","l":"1;x","p":"(10:2);(20)"},
        {"r":"12345678901234567890123","l":"","p":"-"}])J"));
    engine::LogCapture log;
    EXPECT_EQ(table.GetData_RewardValue(0, "r"), BigInteger(0));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.GetData_RewardValue(1, "r"), BigInteger(0));
    EXPECT_TRUE(log.Contains("negative reward amount"));
    EXPECT_EQ(table.GetData_RewardValue(2, "r").ToString(), "12345678901234567890123");

    // The last argument is the fallback list. The -1 in this result comes from the cell itself,
    // since "1;2;-1" has three valid entries.
    EXPECT_EQ(table.GetData_IntList(0, "l", {-1}), (std::vector<int>{1, 2, -1}));
    log.Clear();
    // One bad entry rejects the whole cell: the valid 1 in "1;x" is dropped and the fallback is
    // returned.
    EXPECT_EQ(table.GetData_IntList(1, "l", {-1}), (std::vector<int>{-1}));
    EXPECT_TRUE(log.Contains("malformed list \"1;x\""));
    EXPECT_EQ(table.GetData_IntList(2, "l", {}), std::vector<int>{});

    // The result is two parallel lists: entry i of first belongs with entry i of second, so
    // (10:2);(20:3) becomes {10, 20} and {2, 3}.
    auto pairs = table.GetData_PairList(0, "p", true);
    EXPECT_EQ(pairs.first, (std::vector<int>{10, 20}));
    EXPECT_EQ(pairs.second, (std::vector<int>{2, 3}));
    log.Clear();
    // "(20)" lacks its second number, so the good pair (10:2) before it is discarded too and the
    // lists stay the same length.
    pairs = table.GetData_PairList(1, "p", true);
    EXPECT_TRUE(pairs.first.empty() && pairs.second.empty());
    EXPECT_TRUE(log.Contains("malformed pair list"));
    log.Clear();
    pairs = table.GetData_PairList(2, "p", true);
    EXPECT_TRUE(pairs.first.empty() && log.Lines().empty());
    // Where "-" is not the empty marker it is malformed.
    pairs = table.GetData_PairList(2, "p", false);
    EXPECT_TRUE(log.Contains("malformed pair list \"-\""));
}

// Semicolons separate groups and colons separate fields, with the brackets around a group stripped
// even when doubled. A trailing semicolon adds a group holding one empty string, and empty text
// gives exactly such a group, so the result's size cannot be used to detect an empty cell.
TEST_F(TableRules, SplitTrimValue) {
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(TableBase::SplitTrim_Value("(10:2);(20:3)"), (V{{"10", "2"}, {"20", "3"}}));
    EXPECT_EQ(TableBase::SplitTrim_Value("((5:1))"), (V{{"5", "1"}}));
    EXPECT_EQ(TableBase::SplitTrim_Value("(1:2:3);"), (V{{"1", "2", "3"}, {""}}));
    EXPECT_EQ(TableBase::SplitTrim_Value(""), (V{{""}}));
}

TEST_F(TableRules, TextThatIsNotAnArrayFailsTheTableLoudly) {
    engine::LogCapture log;
    game::Table_Define define;
    define.jsonParse(Asset("Define", "{\"idx\":\"a\"}"));
    EXPECT_TRUE(log.Contains("Data Load Fail _ Define"));
    EXPECT_TRUE(define.infos.empty());
    log.Clear();
    // The closing bracket is absent, so the whole text is refused although its first row is well
    // formed.
    define.jsonParse(Asset("Define", "[{\"idx\":\"a\",\"value\":\"1\"}, 7, {\"idx\":\"b\",\"value\":\"2\"}"));
    EXPECT_TRUE(log.Contains("Data Load Fail _ Define"));
    log.Clear();
    // Here the array itself is valid, so only the element 7 is skipped, reported by its zero-based
    // index, and the row before it stays usable.
    define.jsonParse(Asset("Define", "[{\"idx\":\"a\",\"value\":\"1\"}, 7]"));
    EXPECT_FALSE(log.Contains("Data Load Fail"));
    EXPECT_TRUE(log.Contains("row 1 is not an object"));
    EXPECT_FLOAT_EQ(define.GetValue("a"), 1);
}

TEST_F(TableRules, DefineKeepsTheFirstRowOfAKeyAndTruncatesTowardZero) {
    // Parsing into the registry's own table is what lets the static lookups below find these rows.
    auto& define = Tables()._dataDefine;
    engine::LogCapture log;
    define.jsonParse(Asset("Define", R"J([
        {"idx":"rail_speed","value":"0.45"},{"idx":"rail_speed","value":"9"},
        {"idx":"up","value":"2.9"},{"idx":"down","value":"-2.9"},{"idx":"huge","value":"1e12"},
        {"idx":"offline_start_stage","value":"4"},{"idx":"ad_fly_cooltime","value":"180"},
        {"idx":"E_ad_fly_cooltime","value":"120"},{"idx":"offline_layer_deduct","value":"30"}])J"));
    EXPECT_TRUE(log.Contains("repeated key \"rail_speed\""));
    // The first row wins: the later "9" is reported and ignored.
    EXPECT_FLOAT_EQ(game::TableManager::GetDefineValue("rail_speed"), 0.45f);
    EXPECT_EQ(game::TableManager::GetDefineValueInt("up"), 2);
    // Truncation goes toward zero, so -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(game::TableManager::GetDefineValueInt("down"), -2);
    // 1e12 does not fit an int and is clamped to the maximum here, unlike the cell reader, which
    // gives 0 for a number too large.
    EXPECT_EQ(game::TableManager::GetDefineValueInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(game::TableManager::GetDefineValueInt("absent"), 0);
    EXPECT_EQ(game::TableManager::GetDefineValueInt(game::Table_Define::offline_start_stage), 4);
    EXPECT_EQ(game::TableManager::GetDefineValueInt(game::Table_Define::ad_fly_cooltime), 180);
}

// Under game type 1 the start-stage keys all read as 1 whatever their rows say, and the
// advertising keys are read from the row with "E_" in front. With type 0 the plain rows apply
// again.
TEST_F(TableRules, EventStagesRemapTheStartStagesAndTheAdvertisingKeys) {
    Tables()._dataDefine.jsonParse(Asset("Define", R"J([
        {"idx":"offline_start_stage","value":"4"},{"idx":"slot_start_stage","value":"8"},
        {"idx":"ad_fly_cooltime","value":"180"},{"idx":"E_ad_fly_cooltime","value":"120"},
        {"idx":"ad_pomble_cnt","value":"10"},{"idx":"offline_layer_deduct","value":"30"},
        {"idx":"E_offline_layer_deduct","value":"99"}])J"));
    SetGameType(1);
    for (const auto& key : game::TableManager::EventStartStageKeys())
        EXPECT_EQ(game::TableManager::GetDefineValueInt(key), 1) << key;
    // These sizes pin both key lists, so adding or removing a key means changing the count here as
    // well.
    EXPECT_EQ(game::TableManager::EventStartStageKeys().size(), 10u);
    EXPECT_EQ(game::TableManager::EventRemappedKeys().size(), 14u);
    EXPECT_EQ(game::TableManager::GetDefineValueInt("ad_fly_cooltime"), 120);
    // A remapped key does not fall back to its plain row: that row says 10, yet the lookup gives
    // 0.
    EXPECT_EQ(game::TableManager::GetDefineValueInt("ad_pomble_cnt"), 0);          // no "E_" row
    // Having an "E_" row is not enough. This key is outside the remapped list, so 30 is read and
    // 99 is ignored.
    EXPECT_EQ(game::TableManager::GetDefineValueInt("offline_layer_deduct"), 30);  // not remapped
    // The table's own reader ignores the stage type.
    EXPECT_EQ(Tables()._dataDefine.GetValueInt("ad_fly_cooltime"), 180);
    EXPECT_EQ(Tables()._dataDefine.GetValueInt("offline_start_stage"), 4);
    // The type is consulted at lookup time, so switching back needs no new parse.
    SetGameType(0);
    EXPECT_EQ(game::TableManager::GetDefineValueInt("slot_start_stage"), 8);
}

// Tables() must not be called in this test, as the registry has to be absent from start to end.
TEST_F(TableRules, DefineReadsZeroBeforeTheRegistryExists) {
    ASSERT_FALSE(game::TableManager::Exists());
    EXPECT_EQ(game::TableManager::GetDefineValueInt("rail_speed"), 0);
    EXPECT_FLOAT_EQ(game::TableManager::GetDefineValue("rail_speed"), 0);
    // The lookups must not create the registry as a side effect.
    EXPECT_FALSE(game::TableManager::Exists());
}

// Three components get an alpha of 1, and an entry whose colour is not an array reads as white
// without failing the others. Keys are case-sensitive.
TEST_F(TableRules, ColoursByKeyFirstEntryWinsAndWhiteWhenMissing) {
    auto colors = game::GameColorData::Parse(R"J({"Colors":[
        {"key":"Green_Btn_Out","color":[0,0.5,0,1]},{"key":"Green_Btn_Out","color":[1,0,0,1]},
        {"key":"NoAlpha","color":[0.2,0.4,0.6]},{"key":"Bad","color":"red"}]})J");
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->GetColor("Green_Btn_Out"), engine::Color(0, 0.5f, 0, 1));
    EXPECT_EQ(colors->GetColor("NoAlpha"), engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(colors->GetColor("Bad"), engine::Color::white());
    EXPECT_EQ(colors->GetColor("green_btn_out"), engine::Color::white());
    engine::LogCapture log;
    EXPECT_FALSE(game::GameColorData::Parse("[1,2]"));
    EXPECT_TRUE(log.Contains("Data Load Fail _ ColorData"));
}

// A fresh assets directory with a few table files, removed afterwards.
class AssetDir {
public:
    AssetDir() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tests_data_XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::create_directories(path_ + "/Data/Layer_Balance");
        // The directory is a setting shared by the whole process, so only one AssetDir should be
        // alive at a time.
        engine::Files::SetAssetsDirectory(path_);
    }
    ~AssetDir() {
        // The setting is changed before the files go, so it does not keep naming a deleted
        // directory.
        engine::Files::SetAssetsDirectory("");
        std::filesystem::remove_all(path_);
    }
    // The name is relative to the assets root and its directory must already exist, as ofstream
    // creates none. The temporary stream closes at the end of the statement, so the text is on
    // disk before a load reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(path_ + "/" + name) << text;
    }

private:
    std::string path_;
};

TEST_F(TableRules, MissingAssetsAreLoggedByNameAndLeaveTablesEmpty) {
    AssetDir dir;
    dir.Write("Data/Define.json", R"J([{"idx":"rail_speed","value":"0.5"}])J");
    dir.Write("Data/Layer_Balance/Layer_Balance_7.json", R"J([{"level":"1","price":"3"}])J");
    engine::SettingsStore::SetString("LangCode", "ko");
    std::vector<std::string> calls;
    // The hooks record into one list, which proves the order: texts first, with the stored
    // language, then assets.
    game::TableManager::SetLoadHooks({[&](const std::string& lang) { calls.push_back("texts " + lang); },
                                      [&] { calls.push_back("assets"); }});
    engine::LogCapture log;
    Tables().StartLoadTableData();
    EXPECT_EQ(calls, (std::vector<std::string>{"texts ko", "assets"}));
    // The 29 tables are Define, which has a file, and the 28 names listed below, which have none.
    EXPECT_EQ(Tables().tableList.size(), 29u);
    EXPECT_FLOAT_EQ(game::TableManager::GetDefineValue("rail_speed"), 0.5f);
    EXPECT_FALSE(log.Contains("Data Load Fail _ Define"));
    for (const char* name : {"Stage",
                             "LayerStartLevelValue",
                             "LayerEndLevelValue",
                             "LayerLevelValue",
                             "LayerValueAdd",
                             "Quest",
                             "Stage_Quest",
                             "Card",
                             "Card_Upgrade",
                             "Stage_LayerGroup",
                             "Stage_ItemGroup",
                             "LayerObject",
                             "Event_Period",
                             "Event_Stage",
                             "Event_Quest",
                             "Event_Reward",
                             "Roulette",
                             "RewardBox",
                             "Shop",
                             "Package",
                             "PackageInGame",
                             "Tutorial",
                             "Ability",
                             "Ability_Level",
                             "Landmark",
                             "Landmark_Fortune",
                             "Fortune",
                             "LocalPush"})
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [&](const auto& line) {
                                    // The whole message is compared because some names begin
                                    // others: a search for "Stage" would also match "Stage_Quest"
                                    // and spoil the count of one.
                                    return line.second == std::string("Data Load Fail _ ") + name;
                                }),
                  1)
            << name;
    EXPECT_EQ(Tables()._dataStage.GetInfo(1), nullptr);
    EXPECT_EQ(Tables()._dataEventPeriod.GetNowEventInfo(true), nullptr);
    EXPECT_TRUE(Tables()._dataShop.GetTypeInfoList(game::E_SHOP_TYPE::BOX).empty());

    // Layer balance data is fetched by number on request, and the result's name is the file name
    // without its extension.
    EXPECT_TRUE(game::TableManager::GetResourcesLoad_LayerBalance(7).has_value());
    EXPECT_EQ(game::TableManager::GetResourcesLoad_LayerBalance(7)->name, "Layer_Balance_7");
    EXPECT_FALSE(game::TableManager::GetResourcesLoad_LayerBalance(8).has_value());
    EXPECT_TRUE(log.Contains("Layer_Balance Load Fail _ 8"));

    // A second load of the same registry is refused.
    log.Clear();
    Tables().StartLoadTableData();
    // Still two entries, so neither hook ran again.
    EXPECT_EQ(calls.size(), 2u);
    engine::SettingsStore::DeleteKey("LangCode");
}

TEST_F(TableRules, LanguageChoice) {
    struct Case {
        const char* stored;
        const char* device;
        const char* used;
        const char* storedAfter;
    };
    // A supported stored language beats the device's. With nothing stored, "ko" or "ja" from the
    // device is used but not saved, while "fr" falls back to "en" and that is saved. An
    // unsupported stored "de" also becomes "en", even on a "ja" device.
    const Case cases[] = {{"", "fr", "en", "en"},
                          {"", "ko", "ko", ""},
                          {"", "ja", "ja", ""},
                          {"ko", "fr", "ko", "ko"},
                          {"de", "ja", "en", "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "/" + c.device);
        // Each case needs a new registry, since one that has loaded refuses a second load.
        game::TableManager::ResetInstance();
        engine::SettingsStore::DeleteKey("LangCode");
        if (*c.stored) engine::SettingsStore::SetString("LangCode", c.stored);
        std::string loaded;
        const std::string device = c.device;
        // The lambda keeps its own copy of the string, so the source stays valid after this pass
        // of the loop ends.
        game::LocalizationManager::SetDeviceLanguageSource([device] { return device; });
        game::TableManager::SetLoadHooks({[&](const std::string& l) { loaded = l; }, [] {}});
        engine::LogCapture quiet;
        Tables().StartLoadTableData();
        EXPECT_EQ(loaded, c.used);
        EXPECT_EQ(Tables().GetLanguage(), c.used);
        // The empty default makes an absent key compare equal to "", which is how the table above
        // marks a language that was not saved.
        EXPECT_EQ(engine::SettingsStore::GetString("LangCode", ""), c.storedAfter);
    }
    game::LocalizationManager::SetDeviceLanguageSource(nullptr);
    engine::SettingsStore::DeleteKey("LangCode");
}

}  // namespace

/*
 * Builds the single table registry on first use and fills it in one start-up pass: language
 * choice, localisation, the table parsers, then the assets. Instance, Exists and ResetInstance
 * work on the one pointer held by Slot, while the load hooks live beside it and so outlast a
 * dropped registry. StartLoadTableData queues one action per table and runs them in list order,
 * each handing the text from GetResourcesLoad to its parser. The Define readers sit on top and
 * change some keys while an event game type is active.
 */
#include "game/data/TableManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Files.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"

namespace game {
namespace {

// Kept outside the registry, so hooks can be installed before it exists and stay in force after
// ResetInstance. Only the process reset registered in Slot clears them.
TableManager::LoadHooks& Hooks() {
    static TableManager::LoadHooks hooks;
    return hooks;
}

// Keeps what follows the last slash: "Data/Stage" gives "Stage", and a path without a slash comes
// back whole.
std::string AssetName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The second static registers the process reset exactly once, on the first call; later calls only
// return the pointer. The reset drops both the registry and the hooks.
std::unique_ptr<TableManager>& TableManager::Slot() {
    static std::unique_ptr<TableManager> instance;
    static const bool registered = [] {
        engine::ProcessState::Register("game.TableManager", [] {
            Slot().reset();
            Hooks() = LoadHooks{};
        });
        return true;
    }();
    (void)registered;
    return instance;
}

// Without the Slot call, hooks installed before the registry is first touched would have no reset
// registered to clear them.
void TableManager::SetLoadHooks(LoadHooks hooks) {
    Slot();  // registers the reset
    Hooks() = std::move(hooks);
}

// Creates the registry but loads nothing: the tables are empty until StartLoadTableData has run.
TableManager& TableManager::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not reach it.
    if (!slot) slot.reset(new TableManager());
    return *slot;
}

// Asks without creating, unlike Instance.
bool TableManager::Exists() { return Slot() != nullptr; }

// References from Instance and pointers into its tables dangle after this. The next Instance call
// starts a fresh registry, which can load again.
void TableManager::ResetInstance() { Slot().reset(); }

void TableManager::StartLoadTableData() {
    if (loaded_) {
        engine::Log::Warning("TableManager : the tables are already loaded");
        return;
    }
    // Set before the work starts, so a call made from within the load ends at the warning above
    // instead of starting a second one.
    loaded_ = true;

    // The language choice ("LangCode", else the device language; anything unsupported becomes a
    // stored "en") belongs to the localisation service.
    const std::string lang = LocalizationManager::SelectLanguageCode();
    // Stored before the localisation step, so GetLanguage already answers correctly for code
    // called from there.
    language_ = lang;
    if (Hooks().initLocalization)
        Hooks().initLocalization(lang);
    else
        LocalizationManager::Instance().InitLocalizationData(lang);

    // The actions are only queued here and run in the loop below. They capture this, so they must
    // not be called once the registry is gone.
    tableList.clear();
    tableList.push_back([this] { _dataDefine.jsonParse(GetResourcesLoad("Define")); });
    tableList.push_back([this] { _dataStage.jsonParse(GetResourcesLoad("Stage")); });
    tableList.push_back([this] { _dataLayerStartValue.jsonParse(GetResourcesLoad("LayerStartLevelValue")); });
    tableList.push_back([this] { _dataLayerEndValue.jsonParse(GetResourcesLoad("LayerEndLevelValue")); });
    tableList.push_back([this] { _dataLayerValue.jsonParse(GetResourcesLoad("LayerLevelValue")); });
    tableList.push_back([this] { _dataLayerValueAdd.jsonParse(GetResourcesLoad("LayerValueAdd")); });
    tableList.push_back([this] { _dataQuest.jsonParse(GetResourcesLoad("Quest")); });
    tableList.push_back([this] { _dataStageQuest.jsonParse(GetResourcesLoad("Stage_Quest")); });
    tableList.push_back([this] { _dataCard.jsonParse(GetResourcesLoad("Card")); });
    tableList.push_back([this] { _dataCardUpgrade.jsonParse(GetResourcesLoad("Card_Upgrade")); });
    tableList.push_back([this] { _dataStageLayerGroup.jsonParse(GetResourcesLoad("Stage_LayerGroup")); });
    tableList.push_back([this] { _dataStageItemGroup.jsonParse(GetResourcesLoad("Stage_ItemGroup")); });
    // This parser also takes the card table, which is already filled because the Card action
    // stands earlier in the list. Keep that order.
    tableList.push_back([this] { _dataLayerObject.jsonParse(GetResourcesLoad("LayerObject"), &_dataCard); });
    tableList.push_back([this] { _dataEventPeriod.jsonParse(GetResourcesLoad("Event_Period")); });
    tableList.push_back([this] { _dataEventStage.jsonParse(GetResourcesLoad("Event_Stage")); });
    tableList.push_back([this] { _dataEventQuest.jsonParse(GetResourcesLoad("Event_Quest")); });
    tableList.push_back([this] { _dataEventReward.jsonParse(GetResourcesLoad("Event_Reward")); });
    tableList.push_back([this] { _dataRoulette.jsonParse(GetResourcesLoad("Roulette")); });
    tableList.push_back([this] { _dataRewardBox.jsonParse(GetResourcesLoad("RewardBox")); });
    tableList.push_back([this] { _dataShop.jsonParse(GetResourcesLoad("Shop")); });
    tableList.push_back([this] { _dataPackage.jsonParse(GetResourcesLoad("Package")); });
    tableList.push_back([this] { _dataPackageInGame.jsonParse(GetResourcesLoad("PackageInGame")); });
    tableList.push_back([this] { _dataTutorial.jsonParse(GetResourcesLoad("Tutorial")); });
    tableList.push_back([this] { _dataAbility.jsonParse(GetResourcesLoad("Ability")); });
    tableList.push_back([this] { _dataAbilityLevel.jsonParse(GetResourcesLoad("Ability_Level")); });
    tableList.push_back([this] { _dataLandmark.jsonParse(GetResourcesLoad("Landmark")); });
    tableList.push_back([this] { _dataLandmark_Fortune.jsonParse(GetResourcesLoad("Landmark_Fortune")); });
    tableList.push_back([this] { _dataFortune.jsonParse(GetResourcesLoad("Fortune")); });
    tableList.push_back([this] { _dataLocalPush.jsonParse(GetResourcesLoad("LocalPush")); });
    // A table whose text cannot be read does not stop the loop; its parser is handed nullopt.
    for (auto& action : tableList) action();

    // Runs once every table action has finished. A hook replaces all four asset loads together.
    if (Hooks().loadAssets) {
        Hooks().loadAssets();
    } else {
        GameResources::LoadAtlasAll();
        GameResources::LoadColorData();
        GameResources::LoadAudioData();
        GameResources::LoadSkeleton_CardData();
    }
}

std::optional<TextAsset> TableManager::GetResourcesLoad(const std::string& tableName) {
    const std::string path = "Data/" + tableName;
    auto text = engine::Files::ReadAsset(path);
    if (!text) {
        engine::Log::Error("Data Load Fail _ " + tableName);
        return std::nullopt;
    }
    // The text is moved rather than copied, and the asset carries the bare table name without the
    // folder.
    return TextAsset{AssetName(path), std::move(*text)};
}

// Not queued by the start-up load; a balance text is read on request. Index 3 reads
// "Data/Layer_Balance/Layer_Balance_3" and names the asset "Layer_Balance_3".
std::optional<TextAsset> TableManager::GetResourcesLoad_LayerBalance(int balanceIdx) {
    const std::string path = "Data/Layer_Balance/Layer_Balance_" + std::to_string(balanceIdx);
    auto text = engine::Files::ReadAsset(path);
    if (!text) {
        engine::Log::Error("Layer_Balance Load Fail _ " + std::to_string(balanceIdx));
        return std::nullopt;
    }
    return TextAsset{AssetName(path), std::move(*text)};
}

// GetDefineValue answers 1 for these keys during an event, without looking at the Define table.
const std::vector<std::string>& TableManager::EventStartStageKeys() {
    static const std::vector<std::string> keys = {
        Table_Define::ad_fly_start_stage,    Table_Define::ad_boost_start_stage,
        Table_Define::ad_pomble_start_stage, Table_Define::slot_start_stage,
        Table_Define::shop_menu_start_stage, Table_Define::card_menu_start_stage,
        Table_Define::offline_start_stage,   Table_Define::ad_quest_upgrade_start_stage,
        Table_Define::vip_start_stage,       Table_Define::piggybank_start_stage,
    };
    return keys;
}

// Each key listed here needs a Define row of its own with "E_" in front, since GetDefineValue does
// not fall back to the plain row during an event.
const std::vector<std::string>& TableManager::EventRemappedKeys() {
    static const std::vector<std::string> keys = {
        Table_Define::ad_fly_cooltime,
        Table_Define::ad_fly_movetime,
        Table_Define::ad_fly_value,
        Table_Define::ad_pomble_cookie_value,
        Table_Define::ad_pomble_cooltime,
        Table_Define::ad_pomble_cnt,
        Table_Define::ad_quest_upgrade_card,
        Table_Define::ad_quest_upgrade_cookie,
        Table_Define::ad_quest_upgrade_gem,
        Table_Define::ad_quest_upgradebox_card,
        Table_Define::ad_quest_upgradebox_cookie,
        Table_Define::ad_quest_upgradebox_gold,
        Table_Define::ad_quest_upgradebox_timewarp,
        Table_Define::ad_quest_clear_cnt,
    };
    return keys;
}

float TableManager::GetDefineValue(const std::string& key) {
    // Returns before Instance is reached, so an early read does not create an empty registry.
    if (!Exists()) return 0;
    if (GameTypeProvider::GameType() != 0) {
        const auto& starts = EventStartStageKeys();
        if (std::find(starts.begin(), starts.end(), key) != starts.end()) return 1;
        const auto& remapped = EventRemappedKeys();
        if (std::find(remapped.begin(), remapped.end(), key) != remapped.end())
            return Instance()._dataDefine.GetValue("E_" + key);
    }
    return Instance()._dataDefine.GetValue(key);
}

// Goes through GetDefineValue, so the event rules apply to whole numbers too.
int TableManager::GetDefineValueInt(const std::string& key) {
    if (!Exists()) return 0;
    return Table_Define::TruncateToInt(GetDefineValue(key));
}

}  // namespace game

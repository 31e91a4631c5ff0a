#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Table_Ability.h"
#include "game/data/Table_Ability_Level.h"
#include "game/data/Table_Card.h"
#include "game/data/Table_Card_Upgrade.h"
#include "game/data/Table_Define.h"
#include "game/data/Table_EventPeriod.h"
#include "game/data/Table_EventQuest.h"
#include "game/data/Table_EventReward.h"
#include "game/data/Table_EventStage.h"
#include "game/data/Table_Fortune.h"
#include "game/data/Table_Landmark.h"
#include "game/data/Table_Landmark_Fortune.h"
#include "game/data/Table_LayerEndValue.h"
#include "game/data/Table_LayerObject.h"
#include "game/data/Table_LayerStartValue.h"
#include "game/data/Table_LayerValue.h"
#include "game/data/Table_LayerValueAdd.h"
#include "game/data/Table_LocalPush.h"
#include "game/data/Table_Package.h"
#include "game/data/Table_PackageInGame.h"
#include "game/data/Table_Quest.h"
#include "game/data/Table_RewardBox.h"
#include "game/data/Table_Roulette.h"
#include "game/data/Table_Shop.h"
#include "game/data/Table_Stage.h"
#include "game/data/Table_Stage_ItemGroup.h"
#include "game/data/Table_Stage_LayerGroup.h"
#include "game/data/Table_Stage_Quest.h"
#include "game/data/Table_Tutorial.h"
#include "game/data/TextAsset.h"

namespace game {

// The registry of the 29 static tables, filled once while the game scene starts and read-only
// from then on. Fields are in load order ("Define" first); other code reads them directly.
class TableManager {
public:
    Table_Define _dataDefine;
    Table_Stage _dataStage;
    Table_LayerStartValue _dataLayerStartValue;
    Table_LayerEndValue _dataLayerEndValue;
    Table_LayerValue _dataLayerValue;
    Table_LayerValueAdd _dataLayerValueAdd;
    Table_Quest _dataQuest;
    Table_Stage_Quest _dataStageQuest;
    Table_Card _dataCard;
    Table_Card_Upgrade _dataCardUpgrade;
    Table_Stage_LayerGroup _dataStageLayerGroup;
    Table_Stage_ItemGroup _dataStageItemGroup;
    Table_LayerObject _dataLayerObject;
    Table_EventPeriod _dataEventPeriod;
    Table_EventStage _dataEventStage;
    Table_EventQuest _dataEventQuest;
    Table_EventReward _dataEventReward;
    Table_Roulette _dataRoulette;
    Table_RewardBox _dataRewardBox;
    Table_Shop _dataShop;
    Table_Package _dataPackage;
    Table_PackageInGame _dataPackageInGame;
    Table_Tutorial _dataTutorial;
    Table_Ability _dataAbility;
    Table_Ability_Level _dataAbilityLevel;
    Table_Landmark _dataLandmark;
    Table_Landmark_Fortune _dataLandmark_Fortune;
    Table_Fortune _dataFortune;
    Table_LocalPush _dataLocalPush;

    // One load action per table, in the order above; kept after the load.
    std::vector<std::function<void()>> tableList;

    // The steps of the start-up load that belong to other services; an unset step runs the
    // service itself: the localisation texts in the chosen language, then the asset cache
    // (atlases, colours, sounds, card skeletons, in that order). Tests and tools replace them.
    struct LoadHooks {
        std::function<void(const std::string&)> initLocalization;
        std::function<void()> loadAssets;
    };
    static void SetLoadHooks(LoadHooks hooks);

    static TableManager& Instance();
    static bool Exists();
    // Drops the registry (a restart of the game in one process).
    static void ResetInstance();

    // Language choice, localisation, the 29 tables, then the asset loads. Once per registry.
    void StartLoadTableData();
    // The language chosen by the last load ("" before it).
    const std::string& GetLanguage() const { return language_; }

    // "Data/" + name, or nullopt with "Data Load Fail _ " + name logged.
    static std::optional<TextAsset> GetResourcesLoad(const std::string& tableName);
    // "Data/Layer_Balance/Layer_Balance_" + n, or nullopt with "Layer_Balance Load Fail _ " + n.
    static std::optional<TextAsset> GetResourcesLoad_LayerBalance(int balanceIdx);

    // A Define constant; 0 before the registry exists or for an absent key. On an event stage the
    // ten feature start stages read 1 and fourteen advertising and quest-upgrade keys read their
    // "E_" rows.
    static float GetDefineValue(const std::string& key);
    static int GetDefineValueInt(const std::string& key);

    static const std::vector<std::string>& EventStartStageKeys();
    static const std::vector<std::string>& EventRemappedKeys();

    TableManager(const TableManager&) = delete;
    TableManager& operator=(const TableManager&) = delete;

private:
    TableManager() = default;
    static std::unique_ptr<TableManager>& Slot();

    bool loaded_ = false;
    std::string language_;
};

}  // namespace game

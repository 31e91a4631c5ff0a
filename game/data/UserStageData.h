#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "engine/platform/Json.h"
#include "game/data/BuffData.h"
#include "game/data/ChangeListeners.h"
#include "game/data/FortuneData.h"
#include "game/data/GameEnums.h"
#include "game/data/LandmarkData.h"
#include "game/data/RewardData.h"
#include "game/data/UserCardData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserShopData.h"

namespace game {

class UserRecordFormat;

// The progress of one game type: the main stages (NORMAL) or the running event (EVENT, through
// UserEventStageData). Three sections, each written at once by the mutators that change it:
// stage ("Save_StageData" / "Save_EventStageData"), floors ("Save_StageLayerData" /
// "Save_EventStageLayerData") and buffs ("Save_StageBuffData" / "Save_EventStageBuffData").
// It owns the card, quest and shop records of its game type.
class UserStageData {
public:
    explicit UserStageData(E_GAMETYPE gameType = E_GAMETYPE::NORMAL);
    virtual ~UserStageData();
    UserStageData(const UserStageData&) = delete;
    UserStageData& operator=(const UserStageData&) = delete;

    E_GAMETYPE gameType;
    std::unique_ptr<UserQuestData> _questData;
    std::unique_ptr<UserCardData> _cardData;
    std::unique_ptr<UserShopData> _shopData;
    engine::BigInteger gold;
    engine::BigInteger gold_end;
    engine::BigInteger upgradeValue;
    int stage = 1;
    bool isMax = false;
    int selectLandmark = 0;
    std::map<int, LandmarkData> landmarkData;
    int64_t landmarkCoolTime = 0;
    int fortuneTicket = 0;
    std::map<int, FortuneData> fortuneDatas;
    int64_t fortuneRefreshTime = 0;
    std::map<int, BuffData> buffdata;
    int64_t buffRemainTime = 0;
    bool buffIsActive = false;
    int64_t pombleEndTime = 0;
    int pombleCount = 0;
    int questAdCount = 0;
    int layerOpenCount = 0;
    std::map<int, int> layerLevel;
    std::map<int, int> layerJumpUpCount;
    std::map<int, int> layerSlotOpenCount;
    std::map<int, bool> layerAutoManager;
    // Run after gold or cookies change; never saved.
    ChangeListeners goodsListener;

    UserQuestData& QuestData() { return *_questData; }
    UserCardData& CardData() { return *_cardData; }
    UserShopData& ShopData() { return *_shopData; }
    const UserQuestData& QuestData() const { return *_questData; }
    const UserCardData& CardData() const { return *_cardData; }
    const UserShopData& ShopData() const { return *_shopData; }

    const std::string& StageKey() const;
    const std::string& LayerKey() const;
    const std::string& BuffKey() const;

    // ---- whole record ----
    void Load_AllData();
    void Save_AllData();
    void InitStageData();
    void RemoveStageData();

    // ---- gold, pool and cookies ----
    const engine::BigInteger& GetGold() const { return gold; }
    const engine::BigInteger& GetEndGold() const { return gold_end; }
    const engine::BigInteger& GetUpgradeValue() const { return upgradeValue; }
    void SetGold(const engine::BigInteger& value);
    // True (logged) when amount is a spend larger than held: every goods kind refuses it alike.
    static bool RefusesSpend(const engine::BigInteger& amount, const engine::BigInteger& held,
                             const std::string& what);
    // A spend larger than the balance is refused: false, nothing changed.
    bool AddGold(const engine::BigInteger& addGold, const std::string& strRef = "");
    void SetEndGold(const engine::BigInteger& value);
    void AddEndGold(const engine::BigInteger& addGold);
    // Cookies never go below 0.
    void SetUpgradeValue(const engine::BigInteger& value);
    bool AddUpgradeValue(const engine::BigInteger& value, const std::string& strRef);

    // ---- stage and toggle ----
    void SetStage(int value);
    int GetStage() const { return stage; }
    void SetIsMax(bool value);
    bool GetIsMax() const { return isMax; }

    // ---- floors (by floor order) ----
    int GetLayerLevel(int order, bool isInitOpenException) const;
    void SetLayerLevel(int order, int level);
    void AddLayerLevel(int order, int level);
    int GetLayerJumpUpCount(int order) const;
    void SetLayerJumpUpCount(int order, int count);
    void AddLayerJumpUpCount(int order, int count);
    int GetLayerSlotOpenCount(int order, bool isInitOpenException) const;
    void SetLayerSlotOpenCount(int order, int count);
    void AddLayerSlotOpenCount(int order, int count);
    bool GetLayerAutoManager(int order) const;
    void SetLayerAutoManager(int order, bool manager);
    void AddLayerOpenCount(int count);
    void SetLayerOpenCount(int count);
    int GetLayerOpenCount() const { return layerOpenCount; }
    int GetLayerTotalLevel(bool isInitOpenException) const;
    int GetLayerTotalJumpUpCount() const;
    int GetLayerTotalSlotOpenCount(bool isInitOpenException) const;
    int GetLayerTotalAutoManagerCount() const;

    // ---- buffs and the advertising mascot ----
    // Creates an empty buff for an absent id (in memory).
    BuffData& GetBuffData(int idx);
    int64_t GetBuffRemainTime(int idx);
    bool GetBuffIsActive(int idx);
    int64_t GetPombleEndTime() const { return pombleEndTime; }
    void SetPombleEndTime(int64_t seconds);
    int GetPombleCount() const { return pombleCount; }
    void SetPombleCount(bool isNextDay);
    int GetQuestADCount() const { return questAdCount; }
    void AddQuestADCount();
    void ResetQuestADCount();

    // ---- landmarks ----
    int GetLandmark(int idx) const;
    void AddLandmark(int idx, int value);
    // Medals of one landmark; a change of medal tier moves a running cool time by the tiers'
    // difference, counted on this record.
    void SetLandmark(int idx, int value);
    bool IsLandmark(int idx) const;
    int GetLandmark_Medal(int idx) const;
    int GetLandmark_TotalMedal() const;
    void SetSelectLandmark(int idx);
    int GetSelectLandmark() const { return selectLandmark; }
    void SetLandmark_RemainTime(int64_t time, bool save);
    int64_t GetLandmark_CoolTime() const { return landmarkCoolTime; }
    int64_t GetLandmark_RemainTime() const;
    bool IsLandmark_CoolTime() const;
    bool IsLandmark_New() const;
    void SetLandmark_AllNewOff();

    // ---- fortune board ----
    int GetFortuneTicket() const { return fortuneTicket; }
    void SetFortuneTicket(int count);
    void AddFortuneTicket(int count);
    void SetFortuneOpen(int order, int idx, const RewardData& rData);
    std::optional<RewardData> GetFortuneOpenRewardData(int order) const;
    bool IsFortuneOpen(int order) const;
    std::vector<int> GetFortune_OpenRewardIdxList() const;
    void SetFortuneRefresh();
    void SetFortuneRefreshTime(int64_t time);
    int64_t GetFortuneRefreshTime() const { return fortuneRefreshTime; }
    int64_t GetFortuneRefreshRemainTime() const;

    // ---- sections ----
    // Stamps more than a day ahead of now (cool times, booster, mascot, and those of the card and
    // shop records) are taken as now; each record is written when one of its stamps changed.
    void PullBackFutureTimes();

    void Save_StageData() const;
    void Save_LayerData() const;
    void Save_BuffData() const;
    void Load_StageData();
    void Load_LayerData();
    void Load_BuffData();

    // The saved members as one object (the cloud document) and back.
    virtual engine::OrderedJson ToSaveObject() const;
    // The problems found (missing or damaged members), this record's and its owned records'.
    virtual int ReadSaveObject(const UserRecordFormat& record);
    // False (logged) when an amount is negative or the stage or a floor level lies outside
    // the data set's rows.
    bool CheckRanges(const std::string& what) const;

protected:
    void ReadStageSection(const UserRecordFormat& record, const char* landmarkMember);
    void ReadLayerSection(const UserRecordFormat& record);
    void ReadBuffSection(const UserRecordFormat& record);
    engine::OrderedJson LandmarkMap() const;
    engine::OrderedJson FortuneMap() const;
    engine::OrderedJson BuffMap() const;
};

}  // namespace game

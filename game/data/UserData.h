#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/ChangeListeners.h"
#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"

namespace game {

class UserStageData;
class UserEventStageData;

// The root of the player's saved state: one instance for the run, created empty on first use,
// filled from the settings store at start-up and replaced as a whole by a cloud restore. It
// holds the wallet, the VIP flag, the piggy bank, the main stage's leave time and the two
// progress records; every change writes its record at once.
class UserData {
public:
    static constexpr const char* kGoodsKey = "Save_GoodsData";
    static constexpr const char* kGameTimeKey = "Save_GameTimeData";

    // The save root, created on first use.
    static UserData& Instance();
    static bool Exists();
    // The cloud restore's replacement root (null: a fresh one on the next Instance()).
    static void SetInstance(std::unique_ptr<UserData> root);

    UserData();
    ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    std::map<int, int> _goods;  // goods id -> count; an entry exists only while above 0
    int64_t gameTimeTick = 0;   // UTC ticks of the last main-stage leave time
    bool isVIP = false;
    int piggyValue = 0;
    bool piggyView_Min = false;
    bool piggyView_Max = false;
    std::unique_ptr<UserStageData> _stageData;
    std::unique_ptr<UserEventStageData> _eventStageData;
    // Run after every wallet change; never saved.
    ChangeListeners goodsListener;

    // The progress record of the game type being played.
    UserStageData& StageData();
    UserStageData& GetMainStageData() { return *_stageData; }
    UserEventStageData& GetEventStageData() { return *_eventStageData; }
    void SetStageData(std::unique_ptr<UserStageData> data);
    void SetEventStageData(std::unique_ptr<UserEventStageData> data);
    bool IsVIP() const { return isVIP; }
    int GetPiggyValue() const { return piggyValue; }

    // ---- records ----
    void Load_AllData();
    void Save_AllData();
    void Save_GoodsData() const;
    void Load_GoodsData();

    // ---- wallet ----
    int getGem(bool free) const;
    engine::BigInteger getGoods(int goodsIdx, bool only = false);
    engine::BigInteger getGoods(E_GOODS goodsIdx, bool only = false) {
        return getGoods(static_cast<int>(goodsIdx), only);
    }
    void setGoods(int goodsIdx, const engine::BigInteger& value, bool draw);
    void setGoods(E_GOODS goodsIdx, const engine::BigInteger& value, bool draw) {
        setGoods(static_cast<int>(goodsIdx), value, draw);
    }
    // False (nothing changed, nothing logged as spent) when a spend is larger than the balance.
    bool addGoods(int goodsIdx, const engine::BigInteger& amount, bool draw, const std::string& strRef = "");
    bool addGoods(E_GOODS goodsIdx, const engine::BigInteger& amount, bool draw,
                  const std::string& strRef = "") {
        return addGoods(static_cast<int>(goodsIdx), amount, draw, strRef);
    }

    void SetVIP(bool vip, bool isDraw);

    // ---- piggy bank ----
    void AddPiggyValue(int value);
    void SetPiggyValue(int value);
    void InitPiggyValue();
    bool IsPiggyValueMax() const;
    bool IsPiggyValueBuyCheck() const;

    // ---- leave time and day change ----
    void setGameTimeTick();
    int64_t getGameTimeTick();
    void CheckNextDay();
    // Saved times more than a day ahead of now (a clock set forward once) are taken as now.
    void PullBackFutureTimes();

    // ---- other ----
    void InitEventStageData();
    void ResetData();
    void initUserData() {}

    // ---- reward payout ----
    void setReward(E_REWARD type, int idx, const engine::BigInteger& amount);
    void setReward(int type, int idx, const engine::BigInteger& amount) {
        setReward(static_cast<E_REWARD>(type), idx, amount);
    }
    void setReward(int type, int idx, int value) {
        setReward(static_cast<E_REWARD>(type), idx, engine::BigInteger(value));
    }
    void setReward(const RewardData& reward) { setReward(reward.rType, reward.rIdx, reward.rValue); }
    void setReward(const std::vector<RewardData>& list);

    // The line's gold over timeSec seconds (the offline-earnings rule, through the field).
    engine::BigInteger GetOfflineGold(int timeSec, bool autoPenalty);

    // ---- cloud save ----
    // The whole save root as one JSON text.
    std::string GetSave_AllData() const;
    // A save root read back from such a text; null (logged) when the text is not a document.
    static std::unique_ptr<UserData> ReadSave_AllData(const std::string& text);

private:
    static std::unique_ptr<UserData>& Slot();
    static void InstallSources();
};

}  // namespace game

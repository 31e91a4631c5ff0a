#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/data/DailyABC_PackageData.h"
#include "game/data/GameEnums.h"
#include "game/data/IngamePackageData.h"

namespace game {

class UserRecordFormat;

// Shop timers and purchases of one progress record: card offers, the ad box, the daily packs,
// the two in-game offer slots and the timed offers. Written under "Save_ShopData" (main) or
// "Save_EventShopData" (event) at every change. All times are UTC seconds, except the daily
// packs' reset stamp, which is LOCAL ticks.
class UserShopData {
public:
    explicit UserShopData(E_GAMETYPE gameType);
    UserShopData(const UserShopData&) = delete;
    UserShopData& operator=(const UserShopData&) = delete;

    E_GAMETYPE gameType;
    std::array<int, 3> shopCardIdx{0, 0, 0};  // -1: no card
    int64_t shopCardTime = 0;                 // start of the card-offer period; 0: never rolled
    int64_t shopAdTime = 0;                   // when the ad box opens again
    std::map<int, int> buyCount;
    std::array<int64_t, 2> shopPackTime{0, 0};  // [0] mega cookie, [1] mega gem
    std::array<IngamePackageData, 2> ingamePackage;
    int64_t dailyABC_Time = 0;
    std::vector<DailyABC_PackageData> dailyABC_Pack;

    const std::string& SaveKey() const;

    // ---- card offers ----
    const std::array<int, 3>& GetShopCardIdx() const { return shopCardIdx; }
    int64_t GetShopCardRefreshTime(bool remain) const;
    bool IsRefreshTime() const;
    // Three offers that never repeat a card, weighted by the cards' ratio; -1 only when the
    // candidates run out.
    void RefreshCardIdx();

    // ---- ad box ----
    void SetShopAdTime(int second);
    void SetShopAdTime_Reduction(int64_t second);
    int64_t GetShopAdTime() const { return shopAdTime; }
    int64_t GetShopAdRemainTime() const;
    bool IsShopAdBoxOpen() const { return GetShopAdRemainTime() <= 0; }

    // ---- daily packs (local calendar days) ----
    bool CheckReset_DailyABC() const;
    void InitDailyABCPackData();
    bool IsDailyABC_Buy(int idx) const;
    void SetDailyABC_Buy(int idx, bool save);
    bool IsDailyABC_BuyAll() const;

    // ---- in-game offers: slots 1 and 2 ----
    void InitIngamePackageData();
    void SetIngamePackageIdx(int order, int idx);
    // Null for an order other than 1 or 2.
    IngamePackageData* GetIngamePackageData(int order);

    // ---- timed offers ----
    void SetShopPackTime(bool gem);
    int GetRemainPackTime(bool gem) const;

    // ---- purchases ----
    void AddBuyCount(int shopItemIdx);
    bool IsBuy(int shopItemIdx) const { return buyCount.count(shopItemIdx) != 0; }
    int GetLevelPackageStep() const;

    // Stamps more than a day ahead of now are taken as now; written when one changed.
    void PullBackFutureTimes();

    void Save_ShopData() const;
    void Load_ShopData();

    engine::OrderedJson ToSaveObject() const;
    void ReadRecord(const UserRecordFormat& record);

private:
    engine::OrderedJson SlotList() const;
    engine::OrderedJson PackList() const;
    engine::OrderedJson BuyCountMap() const;
};

}  // namespace game

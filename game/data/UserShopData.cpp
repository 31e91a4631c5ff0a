/*
 * Keeps the shop state of one progress record in plain fields and writes the whole record again
 * through Save_ShopData when something changes. Setters change a field and save at once;
 * SetDailyABC_Buy lets its caller put the save off. Remaining times are worked out on request from
 * a stored stamp, a table period and the clock, so nothing here has to tick. Load_ShopData opens
 * the stored record and hands it to ReadRecord, which fills the fields without saving and also
 * understands the object that ToSaveObject builds.
 */
#include "game/data/UserShopData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameUtil.h"
#include "game/data/IFieldHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserRecordFormat.h"

namespace game {

using engine::Json;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {

constexpr int kDailyPackAll = 13;  // the buy-all pack; the others are 14, 15 and 16

int64_t Now() { return GameUtil::GetNowTimeSec(); }

// A card list without repeats and empty places, first appearance kept.
std::vector<int> Distinct(const std::vector<int>& cards) {
    // Empty places (-1) go too, so the size of the result is the number of real cards: {5, -1, 5,
    // 7} gives {5, 7}.
    std::vector<int> out;
    for (int idx : cards)
        if (idx != -1 && std::find(out.begin(), out.end(), idx) == out.end()) out.push_back(idx);
    return out;
}

}  // namespace

// Each slot is given this object's address, so the object must stay where it is for as long as its
// slots are used; copying is deleted in the class.
UserShopData::UserShopData(E_GAMETYPE type) : gameType(type) {
    for (auto& slot : ingamePackage) slot.SetOwner(this);
}

// Any type other than NORMAL shares the event key. The names are function statics, so the returned
// reference stays valid.
const std::string& UserShopData::SaveKey() const {
    static const std::string main = "Save_ShopData";
    static const std::string event = "Save_EventShopData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

// ---- card offers ----

int64_t UserShopData::GetShopCardRefreshTime(bool remain) const {
    // Without remain this is the start of the running period, not its end. With remain it is the
    // seconds left, negative once overdue: start 1000, period 600 and now 1200 give 400.
    if (!remain) return shopCardTime;
    return shopCardTime + TableManager::GetDefineValueInt(Table_Define::shop_card_refresh) - Now();
}

// A record that was never rolled is due at once, whatever the period in the table says.
bool UserShopData::IsRefreshTime() const { return shopCardTime <= 0 || GetShopCardRefreshTime(true) <= 0; }

void UserShopData::RefreshCardIdx() {
    auto& field = IFieldHooks::Get();
    // Repeats are removed before counting, because the count chooses the source. Exactly three
    // cards are offered as they are, fewer than three fall back to all rail cards, and more than
    // three are drawn from by weight.
    const std::vector<int> notAuto = Distinct(field.GetNotAutoRailCardIdx());
    if (notAuto.size() == 3) {
        std::copy(notAuto.begin(), notAuto.end(), shopCardIdx.begin());
    } else {
        const std::vector<int> candidateIdx =
            notAuto.size() <= 2 ? Distinct(field.GetAllRailCardIdx()) : notAuto;
        struct Candidate {
            int idx;
            float ratio;
        };
        std::vector<Candidate> candidates;
        // Without loaded tables no card has a row, so the candidate list stays empty and all three
        // places become -1.
        const Table_Card* cards = TableManager::Exists() ? &TableManager::Instance()._dataCard : nullptr;
        for (int idx : candidateIdx) {
            const CardInfo* info = cards ? cards->GetInfo(idx) : nullptr;
            if (!info) {
                engine::Log::Warning("UserShopData : card " + std::to_string(idx) +
                                     " has no row, not offered");
                continue;
            }
            // A negative ratio counts as 0, which keeps the running sum of the draw from ever
            // falling.
            candidates.push_back({idx, std::max(0.0f, info->ratio)});
        }
        float total = 0;
        for (const auto& c : candidates) total += c.ratio;
        for (int i = 0; i < 3; ++i) {
            if (candidates.empty()) {
                shopCardIdx[static_cast<size_t>(i)] = -1;
                continue;
            }
            // Weighted draw: ratios 1, 3 and 6 make a total of 10; a draw of 3.5 passes the first
            // sum (1) and stops at the second (4), so the second card is taken and the next draw
            // runs over 7. When only zero weights are left a card is still taken, so a place stays
            // empty only if the candidates run out.
            const float r = engine::Random::Range(0.0f, total);
            float sum = 0;
            size_t pick = candidates.size();
            for (size_t k = 0; k < candidates.size(); ++k) {
                sum += candidates[k].ratio;
                if (sum >= r) {
                    pick = k;
                    break;
                }
            }
            if (pick == candidates.size()) {
                // Round-off left the draw just past the running sum: the last card with weight.
                pick = candidates.size() - 1;
                // Counting down with k-- > 0 reaches index 0 without wrapping the unsigned index.
                // If no card has weight, the last one stays picked.
                for (size_t k = candidates.size(); k-- > 0;)
                    if (candidates[k].ratio > 0) {
                        pick = k;
                        break;
                    }
            }
            shopCardIdx[static_cast<size_t>(i)] = candidates[pick].idx;
            // The card leaves both the total and the list, which is what prevents a repeat. Float
            // subtraction can end slightly below zero, hence the clamp before the next draw.
            total -= candidates[pick].ratio;
            if (total < 0) total = 0;
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }

    const int64_t now = Now();
    // The first roll sets the origin from which later period boundaries are counted.
    if (shopCardTime <= 0) {
        shopCardTime = now;
    } else {
        // Back to the latest period boundary counted from the first roll, so a roll in the
        // middle of a period keeps the running countdown.
        const int64_t period = TableManager::GetDefineValueInt(Table_Define::shop_card_refresh);
        // With start 1000, period 600 and now 2500, 1500 seconds have passed and 300 of them
        // belong to the running period, so the start becomes 2200 and 300 seconds remain. The test
        // also keeps a period of 0 out of the division.
        if (period > 0) shopCardTime = now - ((now - shopCardTime) % period);
    }
    Save_ShopData();
}

// ---- ad box ----

void UserShopData::SetShopAdTime(int second) {
    const int64_t now = Now();
    // A call while the box is closed changes nothing, so repeated calls cannot push the opening
    // further away. The exact opening second already counts as open, as in IsShopAdBoxOpen.
    if (now < shopAdTime) return;  // still closed
    shopAdTime = now + second;
    Save_ShopData();
}

void UserShopData::SetShopAdTime_Reduction(int64_t second) {
    // With no opening time set there is nothing to shorten. The result stops at 0, which reads as
    // open.
    if (shopAdTime <= 0) return;
    shopAdTime = std::max<int64_t>(0, shopAdTime - second);
    Save_ShopData();
}

// Negative once the box has been open for a while; callers test for zero or less.
int64_t UserShopData::GetShopAdRemainTime() const { return shopAdTime - Now(); }

// ---- daily packs ----

bool UserShopData::CheckReset_DailyABC() const {
    // 0 means the packs were never stamped; InitDailyABCPackData sets the stamp.
    if (dailyABC_Time == 0) return true;
    // Despite its name the call yields local ticks here. Whole days are compared, not elapsed
    // hours: a stamp at 23:50 and a check at 00:10 lie one day apart, so the reset is due after
    // twenty minutes.
    const int64_t today = GameUtil::GetOriginNowTimeSec(true) / GameUtil::kTicksPerDay;
    const int64_t stamped = dailyABC_Time / GameUtil::kTicksPerDay;
    return today - stamped >= 1;  // a clock set back never resets
}

void UserShopData::InitDailyABCPackData() {
    // The entries stay in the list and only their purchase state is reset, then the new day is
    // stamped in the same save.
    for (auto& pack : dailyABC_Pack) pack.ResetBuy();
    dailyABC_Time = GameUtil::GetOriginNowTimeSec(true);
    Save_ShopData();
}

bool UserShopData::IsDailyABC_Buy(int idx) const {
    for (const auto& pack : dailyABC_Pack)
        if (pack.idx == idx) return pack.isBuy;
    // A pack without an entry has not been bought.
    return false;
}

void UserShopData::SetDailyABC_Buy(int idx, bool save) {
    auto it = std::find_if(dailyABC_Pack.begin(), dailyABC_Pack.end(),
                           [idx](const auto& p) { return p.idx == idx; });
    // Updating an existing entry keeps one entry per pack, which matters because IsDailyABC_Buy
    // stops at the first match.
    if (it != dailyABC_Pack.end()) {
        it->SetBuy(idx, true);
    } else {
        DailyABC_PackageData pack;
        pack.SetBuy(idx, true);
        dailyABC_Pack.push_back(pack);
    }
    // With save false the purchase is in memory only until something else saves this record, so a
    // caller marking several packs can write once.
    if (save) Save_ShopData();
}

// True while no pack other than 13 is marked bought, an empty list included. It does not tell
// whether everything was bought.
bool UserShopData::IsDailyABC_BuyAll() const {
    for (const auto& pack : dailyABC_Pack)
        if (pack.idx != kDailyPackAll && pack.isBuy) return false;
    return true;
}

// ---- in-game offers ----

void UserShopData::InitIngamePackageData() {
    for (auto& slot : ingamePackage) slot.InitPack();
    Save_ShopData();
}

void UserShopData::SetIngamePackageIdx(int order, int idx) {
    IngamePackageData* slot = GetIngamePackageData(order);
    // A wrong order is logged and leaves both the slots and the stored record as they were.
    if (!slot) {
        engine::Log::Error("UserShopData : no in-game offer slot " + std::to_string(order));
        return;
    }
    slot->SetPack(idx);
    Save_ShopData();
}

IngamePackageData* UserShopData::GetIngamePackageData(int order) {
    if (order < 1 || order > 2) return nullptr;
    // Orders count from 1, so order 2 is element 1.
    return &ingamePackage[static_cast<size_t>(order - 1)];
}

// ---- timed offers ----

void UserShopData::SetShopPackTime(bool gem) {
    // Only the start is stored. The length comes from the table when the remaining time is read,
    // so a changed table value also applies to an offer already running.
    shopPackTime[gem ? 1 : 0] = Now();
    Save_ShopData();
}

int UserShopData::GetRemainPackTime(bool gem) const {
    const int64_t start = shopPackTime[gem ? 1 : 0];
    // A start below 1 means the offer was never started.
    if (start < 1) return 0;
    const int length = TableManager::GetDefineValueInt(gem ? Table_Define::shop_package_megagem
                                                           : Table_Define::shop_package_megacookie);
    // The sum is made and clamped in 64 bits before narrowing, so an ended offer gives 0 and a far
    // future start cannot overflow the int.
    return static_cast<int>(std::clamp<int64_t>(start + length - Now(), 0, INT32_MAX));
}

// ---- purchases ----

void UserShopData::AddBuyCount(int shopItemIdx) {
    // A missing item starts at 0 and becomes 1. IsBuy looks for the key and not the count, so do
    // not create an entry for an item that was not bought.
    buyCount[shopItemIdx] += 1;
    Save_ShopData();
}

// Items 1, 2 and 3 are steps bought in turn: none gives 0, the first gives 1, the first two give
// 2, and all three give -1. A later item does not count while an earlier one is missing.
int UserShopData::GetLevelPackageStep() const {
    if (!IsBuy(1)) return 0;
    if (!IsBuy(2)) return 1;
    if (IsBuy(3)) return -1;
    return 2;
}

// ---- record ----

OrderedJson UserShopData::SlotList() const {
    OrderedJson list = OrderedJson::array();
    for (const auto& slot : ingamePackage) {
        OrderedJson entry;
        entry["idx"] = slot.idx;
        entry["timer"] = slot.timer;
        entry["isBuy"] = slot.isBuy;
        entry["beIdx"] = slot.beIdx;
        list.push_back(std::move(entry));
    }
    return list;
}

OrderedJson UserShopData::PackList() const {
    // Starting from array() keeps an empty list a list, which ReadRecord insists on.
    OrderedJson list = OrderedJson::array();
    for (const auto& pack : dailyABC_Pack) {
        OrderedJson entry;
        entry["idx"] = pack.idx;
        entry["buyCount"] = pack.buyCount;
        entry["isBuy"] = pack.isBuy;
        list.push_back(std::move(entry));
    }
    return list;
}

OrderedJson UserShopData::BuyCountMap() const {
    OrderedJson map = OrderedJson::object();
    // JSON keys are text, so the item index is written in decimal and read back with ParseInt.
    for (const auto& [idx, count] : buyCount) map[std::to_string(idx)] = count;
    return map;
}

// Lists and maps go in as JSON text inside a member, while the two plain times go in as numbers.
// Member names must match those in ReadRecord.
void UserShopData::Save_ShopData() const {
    OrderedJson record;
    record["shopCardIdx"] = engine::DumpJson(OrderedJson(shopCardIdx));
    record["shopCardTime"] = shopCardTime;
    record["shopAdTime"] = shopAdTime;
    record["buyCount"] = engine::DumpJson(BuyCountMap());
    record["ingamePackage"] = engine::DumpJson(SlotList());
    record["shopPackTime"] = engine::DumpJson(OrderedJson(shopPackTime));
    record["dailyABC_Time"] = engine::DumpJson(OrderedJson(dailyABC_Time));
    record["dailyABC_Pack"] = engine::DumpJson(PackList());
    UserRecordFormat::Write(SaveKey(), record);
}

// The same members as the stored record, but with lists and maps as real JSON, which Nested
// accepts as well. ReadRecord does not read gameType back; the object keeps the type it was built
// with.
OrderedJson UserShopData::ToSaveObject() const {
    OrderedJson object;
    object["gameType"] = static_cast<int>(gameType);
    object["shopCardIdx"] = shopCardIdx;
    object["shopCardTime"] = shopCardTime;
    object["shopAdTime"] = shopAdTime;
    object["buyCount"] = BuyCountMap();
    object["ingamePackage"] = SlotList();
    object["shopPackTime"] = shopPackTime;
    object["dailyABC_Time"] = std::to_string(dailyABC_Time);  // local ticks, kept exact
    object["dailyABC_Pack"] = PackList();
    return object;
}

void UserShopData::Load_ShopData() {
    const auto record = UserRecordFormat::Open(SaveKey());
    // An absent record leaves the defaults and writes nothing. An unreadable one is replaced by
    // the current values, after Open has kept its text aside.
    if (record.Absent()) return;
    if (record.Unreadable()) {
        Save_ShopData();
        return;
    }
    ReadRecord(record);
}

namespace {

// A JSON list of ints of exactly n entries.
template <size_t N, class T>
bool ReadFixedList(const UserRecordFormat& record, const char* name, Need need, std::array<T, N>& out) {
    auto list = record.Nested(name, need);
    if (!list) return false;
    if (!list->is_array() || list->size() != N) {
        record.LogError(std::string("\"") + name + "\" is not a list of " + std::to_string(N) +
                        ", default used");
        return false;
    }
    // Values are collected apart and copied only when all N are good, so out is never half filled.
    std::array<T, N> values{};
    for (size_t i = 0; i < N; ++i) {
        auto v = UserRecordFormat::JsonLong((*list)[i]);
        if (!v) {
            record.LogError(std::string("\"") + name + "\" holds a value that is not a number, default used");
            return false;
        }
        values[i] = static_cast<T>(*v);
    }
    out = values;
    return true;
}

}  // namespace

void UserShopData::ReadRecord(const UserRecordFormat& record) {
    // Read through a local of zeros, so a bad list gives three zeros and not the cards held
    // before.
    std::array<int, 3> cards{0, 0, 0};
    ReadFixedList(record, "shopCardIdx", Need::Required, cards);
    shopCardIdx = cards;
    shopCardTime = record.Long("shopCardTime", 0, Need::Required);
    shopAdTime = record.Long("shopAdTime", 0, Need::Optional);

    if (auto map = record.Nested("buyCount", Need::Optional)) {
        buyCount.clear();
        if (map->is_object()) {
            for (const auto& [key, value] : map->items()) {
                auto idx = UserRecordFormat::ParseInt(key);
                auto count = UserRecordFormat::JsonInt(value);
                // One malformed purchase is dropped alone and the others survive.
                if (idx && count)
                    buyCount[*idx] = *count;
                else
                    record.LogError("purchase entry \"" + key + "\" is malformed, left out");
            }
        } else {
            record.LogError("\"buyCount\" is not a map");
        }
    }

    if (auto list = record.Nested("ingamePackage", Need::Optional)) {
        if (list->is_array() && list->size() == ingamePackage.size()) {
            for (size_t i = 0; i < ingamePackage.size(); ++i) {
                // The text given as key is a label for the log, numbered from 1 like the slot
                // orders.
                const auto entry = UserRecordFormat::FromJson(
                    record.Key() + " in-game offer " + std::to_string(i + 1), (*list)[i]);
                auto& slot = ingamePackage[i];
                // Reset before the check, so a slot whose entry cannot be read starts fresh.
                slot.InitPack();
                if (!entry.Ok()) continue;
                slot.idx = entry.Int("idx", 0, Need::Required);
                slot.timer = entry.Long("timer", -1, Need::Required);
                slot.isBuy = entry.Bool("isBuy", false, Need::Required);
                if (auto be = entry.Nested("beIdx", Need::Optional); be && be->is_array())
                    for (const auto& v : *be)
                        if (auto idx = UserRecordFormat::JsonInt(v)) slot.beIdx.push_back(*idx);
            }
        } else {
            record.LogError("\"ingamePackage\" is not a list of two slots, default used");
        }
    }

    ReadFixedList(record, "shopPackTime", Need::Optional, shopPackTime);
    dailyABC_Time = record.Long("dailyABC_Time", 0, Need::Optional);

    if (auto list = record.Nested("dailyABC_Pack", Need::Optional)) {
        dailyABC_Pack.clear();
        if (list->is_array()) {
            int position = 0;
            for (const auto& value : *list) {
                // The position advances for skipped entries too, so the number in the log is the
                // place in the list, counted from 0.
                const auto entry = UserRecordFormat::FromJson(
                    record.Key() + " daily pack " + std::to_string(position++), value);
                if (!entry.Ok()) continue;
                DailyABC_PackageData pack;
                pack.idx = entry.Int("idx", 0, Need::Required);
                pack.buyCount = entry.Int("buyCount", 0, Need::Optional);
                pack.isBuy = entry.Bool("isBuy", false, Need::Required);
                dailyABC_Pack.push_back(pack);
            }
        } else {
            record.LogError("\"dailyABC_Pack\" is not a list");
        }
    }
}

void UserShopData::PullBackFutureTimes() {
    const int64_t now = Now();
    bool changed = GameUtil::PullBackFutureTime(shopCardTime, now, GameUtil::kSecondsPerDay, "card-offer time");
    // The call stands on the right of |=, which does not short-circuit, so every stamp is examined
    // even after one has changed.
    changed |= GameUtil::PullBackFutureTime(shopAdTime, now, GameUtil::kSecondsPerDay, "ad-box time");
    for (auto& start : shopPackTime)
        changed |= GameUtil::PullBackFutureTime(start, now, GameUtil::kSecondsPerDay, "timed-offer time");
    for (auto& slot : ingamePackage) {
        // The slot's timer is corrected in a copy and handed back through SetTimer only when it
        // moved.
        int64_t timer = slot.GetTimer();
        if (GameUtil::PullBackFutureTime(timer, now, GameUtil::kSecondsPerDay, "in-game offer time")) {
            slot.SetTimer(timer);
            changed = true;
        }
    }
    // The daily packs' stamp is local ticks.
    changed |= GameUtil::PullBackFutureTime(dailyABC_Time, GameUtil::GetOriginNowTimeSec(true),
                                            GameUtil::kTicksPerDay, "daily-pack reset time");
    if (changed) Save_ShopData();
}

}  // namespace game

/*
 * Holds the progress of one game type: gold and cookies, stage, floors, buffs, landmarks and the
 * fortune board, and owns the quest, card and shop data that go with it. The state is split into
 * three stored records (stage, layer and buff), and a setter rewrites the whole record its field
 * belongs to. Spending and earning pass through AddGold and AddUpgradeValue, which check the
 * balance, store the result and then report to the quests. The Read...Section methods serve both
 * the stored records and the cloud document, and they do not save. A restored document is read
 * with ReadSaveObject, and CheckRanges tests the values against the tables.
 */
#include "game/data/UserStageData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/IFieldHooks.h"
#include "game/data/IQuestHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserRecordFormat.h"
#include "game/services/Kes_Log.h"

namespace game {

using engine::BigInteger;
using engine::Json;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {

int64_t Now() { return GameUtil::GetNowTimeSec(); }

void Quest(E_QUEST_TYPE type, const BigInteger& value) { IQuestHooks::Get().AddQuestValue(type, value, -1); }

template <class T>
OrderedJson OrderMap(const std::map<int, T>& map) {
    // Starting from object() keeps an empty map an object, which ReadOrderMap requires when it is
    // read back.
    OrderedJson out = OrderedJson::object();
    for (const auto& [key, value] : map) out[std::to_string(key)] = value;
    return out;
}

// A map keyed by decimal ints; each value read by `read` (false: the entry is left out).
template <class T, class Read>
std::map<int, T> ReadOrderMap(const UserRecordFormat& record, const char* name, const Json& json, Read read) {
    // Damage is handled per entry: a bad key or value is left out and the rest is kept. Reporting
    // through Damaged also counts it, so the total returned by ReadSaveObject shows it.
    std::map<int, T> out;
    if (!json.is_object()) {
        record.Damaged(std::string("\"") + name + "\" is not a map, default used");
        return out;
    }
    for (const auto& [key, value] : json.items()) {
        auto k = UserRecordFormat::ParseInt(key);
        // Each entry starts from a default value, so a reader needs to fill only what it found.
        T v{};
        if (!k || !read(value, v)) {
            record.Damaged(std::string("\"") + name + "\" entry \"" + key + "\" is malformed, left out");
            continue;
        }
        out[*k] = v;
    }
    return out;
}

// Counts per floor; a value below min (a level under 1, a negative count) is damage.
std::map<int, int> ReadIntMap(const UserRecordFormat& record, const char* name, int min) {
    // With min 1, a stored level of 0 is left out, and GetLayerLevel then gives that floor its
    // starting level of 1.
    auto json = record.Nested(name, Need::Required);
    if (!json) return {};
    return ReadOrderMap<int>(record, name, *json, [min](const Json& v, int& out) {
        auto n = UserRecordFormat::JsonInt(v);
        if (n) out = *n;
        return n.has_value() && *n >= min;
    });
}

}  // namespace

// The owned records are built with the same type, so all of them agree on whether they use main or
// event keys.
UserStageData::UserStageData(E_GAMETYPE type)
    : gameType(type),
      _questData(std::make_unique<UserQuestData>(type)),
      _cardData(std::make_unique<UserCardData>(type)),
      _shopData(std::make_unique<UserShopData>(type)) {}

UserStageData::~UserStageData() = default;

// As with the two keys below, any type other than NORMAL uses the event name.
const std::string& UserStageData::StageKey() const {
    static const std::string main = "Save_StageData", event = "Save_EventStageData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

const std::string& UserStageData::LayerKey() const {
    static const std::string main = "Save_StageLayerData", event = "Save_EventStageLayerData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

const std::string& UserStageData::BuffKey() const {
    static const std::string main = "Save_StageBuffData", event = "Save_EventStageBuffData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

// ---- whole record ----

void UserStageData::Load_AllData() {
    // Each section has a record of its own, so one that is absent or unreadable does not stop the
    // others from loading.
    Load_BuffData();
    Load_LayerData();
    Load_StageData();
    QuestData().Load_QuestData();
    CardData().Load_CardData();
    ShopData().Load_ShopData();
}

void UserStageData::Save_AllData() {
    Save_BuffData();
    Save_LayerData();
    Save_StageData();
    QuestData().Save_QuestData();
    CardData().Save_CardData();
    ShopData().Save_ShopData();
}

void UserStageData::InitStageData() {
    // Gold and floors start again, while stage, cookies, landmarks, tickets and buffs stay.
    // SetGold is used so that the buttons and listeners learn of the empty purse.
    SetGold(0);
    gold_end = 0;
    Save_StageData();
    layerOpenCount = 0;
    layerLevel.clear();
    layerJumpUpCount.clear();
    layerSlotOpenCount.clear();
    layerAutoManager.clear();
    Save_StageData();
    Save_LayerData();
}

void UserStageData::RemoveStageData() {
    // Set directly and before InitStageData, whose saves then carry both values. The shop data is
    // not touched.
    upgradeValue = 0;
    stage = 0;
    InitStageData();
    QuestData().RemoveAllQuestData();
    CardData().RemoveAllCardData();
}

// ---- gold, pool and cookies ----

void UserStageData::SetGold(const BigInteger& value) {
    // Gold never goes below zero here. The new value is in place before the redraws and listeners
    // run, since they may read it back. No quest is told, so earning and spending belong in
    // AddGold.
    gold = value.Sign() < 0 ? BigInteger(0) : value;
    auto& field = IFieldHooks::Get();
    field.RedrawRailOpenButton();
    field.RedrawSlotPrice();
    field.RedrawAllSlotBtn();
    goodsListener.Invoke();
    Save_StageData();
}

bool UserStageData::RefusesSpend(const BigInteger& amount, const BigInteger& held, const std::string& what) {
    // Only a negative amount is a spend. With 50 held, -50 passes and leaves 0, while -51 is
    // refused. Without this test the clamp in the setters would turn a spend that is too large
    // into a successful one that leaves 0.
    if (amount.Sign() >= 0 || amount.Abs() <= held) return false;
    engine::Log::Warning("Wallet : a spend of " + amount.Abs().ToString() + " " + what + " is refused, " +
                         held.ToString() + " held");
    return true;
}

bool UserStageData::AddGold(const BigInteger& addGold, const std::string&) {
    // Must come before any change, so that a refused spend leaves gold, quests and the stored
    // record alone.
    if (RefusesSpend(addGold, gold, "gold")) return false;
    SetGold(gold + addGold);
    if (addGold.Sign() > 0) {
        // This asks the current game type of GameTypeProvider, not the gameType of this object.
        // Only earned gold adds to the event value.
        if (GameTypeProvider::GameType() != 0)
            UserData::Instance().GetEventStageData().AddEventValue(addGold);
        Quest(E_QUEST_TYPE::GOLD_GET, addGold);
        Quest(E_QUEST_TYPE::GOLD_GET_ACC, addGold);
    } else if (addGold.Sign() < 0) {
        // Quests count spent gold as a positive amount, hence the negation. An amount of zero is
        // saved but reported to no quest.
        Quest(E_QUEST_TYPE::GOLD_USE, -addGold);
        Quest(E_QUEST_TYPE::GOLD_USE_ACC, -addGold);
    }
    return true;
}

void UserStageData::SetEndGold(const BigInteger& value) {
    // Unlike SetGold, this stores the value as given and neither redraws nor calls listeners.
    gold_end = value;
    Save_StageData();
}

void UserStageData::AddEndGold(const BigInteger& addGold) {
    gold_end += addGold;
    Save_StageData();
}

void UserStageData::SetUpgradeValue(const BigInteger& value) {
    // The same floor at zero as gold, with listeners called but no rail or slot buttons redrawn.
    upgradeValue = value.Sign() < 0 ? BigInteger(0) : value;
    goodsListener.Invoke();
    Save_StageData();
}

bool UserStageData::AddUpgradeValue(const BigInteger& value, const std::string& strRef) {
    // The refusal leaves everything unchanged, and the caller must look at the result before
    // granting what was paid for.
    if (RefusesSpend(value, upgradeValue, "cookies")) return false;
    SetUpgradeValue(upgradeValue + value);
    if (value.Sign() > 0) {
        Quest(E_QUEST_TYPE::CARD_UPGRADE_GOODS_GET, value);
        Quest(E_QUEST_TYPE::CARD_UPGRADE_GOODS_GET_ACC, value);
    } else if (value.Sign() < 0) {
        // Turned positive once, for both the log and the quests. The log takes a 32-bit quantity,
        // so a larger spend is saturated there, while the quests receive the exact amount.
        const BigInteger spent = -value;
        Kes_Log::LogEvent(
            Kes_Log::key_Spend_Cookie,
            Kes_Log::GetDefaultParam(Kes_Log::ParamList{
                {"ref", strRef},
                {"quantity", std::to_string(UserRecordFormat::SaturateInt(spent, "cookies spent"))}}));
        Quest(E_QUEST_TYPE::CARD_UPGRADE_GOODS_USE, spent);
        Quest(E_QUEST_TYPE::CARD_UPGRADE_GOODS_USE_ACC, spent);
    }
    return true;
}

// ---- stage and toggle ----

void UserStageData::SetStage(int value) {
    stage = value;
    Save_StageData();
}

void UserStageData::SetIsMax(bool value) {
    isMax = value;
    Save_StageData();
}

// ---- floors ----

int UserStageData::GetLayerLevel(int order, bool isInitOpenException) const {
    auto it = layerLevel.find(order);
    // A floor without an entry is at level 1. The flag leaves out that first level, so a stored 5
    // reads as 4 and a missing floor as 0.
    if (it == layerLevel.end()) return isInitOpenException ? 0 : 1;
    return isInitOpenException ? it->second - 1 : it->second;
}

void UserStageData::SetLayerLevel(int order, int level) {
    layerLevel[order] = level;
    Save_LayerData();
}

void UserStageData::AddLayerLevel(int order, int level) {
    // The full level must be read here; with the flag set, each call would lose one level. Adding
    // 1 to a floor without an entry stores 2.
    SetLayerLevel(order, GetLayerLevel(order, false) + level);
}

int UserStageData::GetLayerJumpUpCount(int order) const {
    auto it = layerJumpUpCount.find(order);
    return it == layerJumpUpCount.end() ? 0 : it->second;
}

void UserStageData::SetLayerJumpUpCount(int order, int count) {
    layerJumpUpCount[order] = count;
    Save_LayerData();
}

void UserStageData::AddLayerJumpUpCount(int order, int count) {
    // A missing floor counts from 0, so the first call stores count itself.
    SetLayerJumpUpCount(order, GetLayerJumpUpCount(order) + count);
}

int UserStageData::GetLayerSlotOpenCount(int order, bool isInitOpenException) const {
    auto it = layerSlotOpenCount.find(order);
    // Returning before the subtraction keeps a floor with no open slot at 0 instead of -1. A
    // stored 3 gives 3, or 2 without the first slot.
    if (it == layerSlotOpenCount.end() || it->second <= 0) return 0;
    return isInitOpenException ? it->second - 1 : it->second;
}

void UserStageData::SetLayerSlotOpenCount(int order, int count) {
    layerSlotOpenCount[order] = count;
    Save_LayerData();
}

void UserStageData::AddLayerSlotOpenCount(int order, int count) {
    // Reads the count with its first slot included, for the same reason as in AddLayerLevel.
    SetLayerSlotOpenCount(order, GetLayerSlotOpenCount(order, false) + count);
}

bool UserStageData::GetLayerAutoManager(int order) const {
    auto it = layerAutoManager.find(order);
    // A lookup with find leaves the map alone; a floor without an entry has no manager.
    return it != layerAutoManager.end() && it->second;
}

void UserStageData::SetLayerAutoManager(int order, bool manager) {
    layerAutoManager[order] = manager;
    Save_LayerData();
}

void UserStageData::AddLayerOpenCount(int count) {
    layerOpenCount += count;
    Save_LayerData();
}

void UserStageData::SetLayerOpenCount(int count) {
    layerOpenCount = count;
    Save_LayerData();
}

int UserStageData::GetLayerTotalLevel(bool isInitOpenException) const {
    int total = 0;
    // Only stored floors are added. A floor without an entry adds nothing, although GetLayerLevel
    // gives it level 1. Stored levels 5 and 3 total 8, or 6 without the first levels.
    for (const auto& [order, level] : layerLevel) total += isInitOpenException ? level - 1 : level;
    return total;
}

int UserStageData::GetLayerTotalJumpUpCount() const {
    int total = 0;
    for (const auto& [order, count] : layerJumpUpCount) total += count;
    return total;
}

int UserStageData::GetLayerTotalSlotOpenCount(bool isInitOpenException) const {
    // Counts of zero or less are passed over, so the total agrees with the sum of
    // GetLayerSlotOpenCount over the floors.
    int total = 0;
    for (const auto& [order, count] : layerSlotOpenCount)
        if (count > 0) total += isInitOpenException ? count - 1 : count;
    return total;
}

int UserStageData::GetLayerTotalAutoManagerCount() const {
    // Entries can hold false after a manager was switched off, so the size of the map is not the
    // answer.
    int total = 0;
    for (const auto& [order, on] : layerAutoManager)
        if (on) ++total;
    return total;
}

// ---- buffs and the advertising mascot ----

BuffData& UserStageData::GetBuffData(int idx) { return buffdata[idx]; }

int64_t UserStageData::GetBuffRemainTime(int idx) {
    // Asking about an unknown buff creates an entry for it, so this cannot be const. The result,
    // negative once the buff is over, is also kept in a member that the next Save_BuffData writes.
    buffRemainTime = GetBuffData(idx).timer - Now();
    return buffRemainTime;
}

bool UserStageData::GetBuffIsActive(int idx) {
    // The time comes from the stage data that UserData hands out, which need not be this object.
    // That object remembers the remaining time, while the flag is remembered here.
    buffIsActive = UserData::Instance().StageData().GetBuffRemainTime(idx) > 0;
    return buffIsActive;
}

void UserStageData::SetPombleEndTime(int64_t seconds) {
    // The argument is a duration, and what is stored is the moment it ends.
    pombleEndTime = Now() + seconds;
    Save_BuffData();
}

void UserStageData::SetPombleCount(bool isNextDay) {
    // True starts a new day at 0; false counts one more.
    pombleCount = isNextDay ? 0 : pombleCount + 1;
    Save_BuffData();
}

void UserStageData::AddQuestADCount() {
    ++questAdCount;
    Save_BuffData();
}

void UserStageData::ResetQuestADCount() {
    questAdCount = 0;
    Save_BuffData();
}

// ---- landmarks ----

int UserStageData::GetLandmark(int idx) const {
    auto it = landmarkData.find(idx);
    return it == landmarkData.end() ? 0 : it->second.count;
}

// Goes through SetLandmark, so a negative value can bring the count to zero and remove the
// landmark.
void UserStageData::AddLandmark(int idx, int value) { SetLandmark(idx, GetLandmark(idx) + value); }

void UserStageData::SetLandmark(int idx, int value) {
    const Table_Landmark_Fortune* tiers =
        TableManager::Exists() ? &TableManager::Instance()._dataLandmark_Fortune : nullptr;
    // Must be read before the count changes, because the tier depends on the medal total. Without
    // tables both tiers are null and the cool time does not move.
    const Landmark_FortuneInfo* before = tiers ? tiers->GetNowMedalInfo(GetLandmark_TotalMedal()) : nullptr;

    auto it = landmarkData.find(idx);
    if (it == landmarkData.end()) {
        LandmarkData fresh;
        // Only a landmark that had no entry is marked new; a further medal for an owned one leaves
        // its mark as it was.
        fresh.SetNew(true);
        it = landmarkData.emplace(idx, fresh).first;
    }
    it->second.SetCount(value);
    // No entry with a count of zero or less remains, so a landmark that is lost and won again
    // counts as new. The iterator must not be used after this.
    if (value <= 0) landmarkData.erase(it);

    // The running cool time shifts by the difference between the two tiers: going from 3600 to
    // 3000 seconds moves an end at 10000 to 9400. Losing medals can move it the other way.
    const Landmark_FortuneInfo* after = tiers ? tiers->GetNowMedalInfo(GetLandmark_TotalMedal()) : nullptr;
    // Only a running cool time moves: one that is over (or never ran) has nothing to shift.
    if (before && after && GetLandmark_RemainTime() > 0)
        landmarkCoolTime =
            std::max<int64_t>(0, landmarkCoolTime - (before->fortune_cooltime - after->fortune_cooltime));

    // One save covers both the count and the shifted cool time, and the redraw comes after both.
    Save_StageData();
    IFieldHooks::Get().RedrawLandmarkProgress();
}

// Landmark 0 is owned from the start and has one medal without needing an entry.
bool UserStageData::IsLandmark(int idx) const { return idx == 0 || GetLandmark(idx) > 0; }

int UserStageData::GetLandmark_Medal(int idx) const { return idx == 0 ? 1 : GetLandmark(idx); }

int UserStageData::GetLandmark_TotalMedal() const {
    // Starts at 1 for landmark 0. Entries with counts 2 and 1 therefore give 4.
    int total = 1;
    for (const auto& [idx, landmark] : landmarkData) total += landmark.count;
    return total;
}

void UserStageData::SetSelectLandmark(int idx) {
    selectLandmark = idx;
    Save_StageData();
}

void UserStageData::SetLandmark_RemainTime(int64_t time, bool save) {
    // The value is the moment the cool time ends, not a number of seconds left;
    // GetLandmark_RemainTime subtracts the clock from it. With save false it stays in memory until
    // the next stage save.
    landmarkCoolTime = time;
    if (save) Save_StageData();
}

int64_t UserStageData::GetLandmark_RemainTime() const {
    // 0 means no cool time was ever set.
    if (landmarkCoolTime == 0) return 0;
    return std::max<int64_t>(0, landmarkCoolTime - Now());
}

bool UserStageData::IsLandmark_CoolTime() const {
    // True when the cool time is over or was never set, the reverse of what the name suggests.
    return landmarkCoolTime == 0 || GetLandmark_RemainTime() <= 0;
}

bool UserStageData::IsLandmark_New() const {
    return std::any_of(landmarkData.begin(), landmarkData.end(),
                       [](const auto& e) { return e.second.isNew; });
}

void UserStageData::SetLandmark_AllNewOff() {
    for (auto& [idx, landmark] : landmarkData) landmark.SetNew(false);
    Save_StageData();
}

// ---- fortune board ----

void UserStageData::SetFortuneTicket(int count) {
    fortuneTicket = count;
    Save_StageData();
}

void UserStageData::AddFortuneTicket(int count) {
    // Stops at the limit of int and logs it, where a plain sum would overflow.
    fortuneTicket = UserRecordFormat::SaturatedSum(fortuneTicket, count, "fortune tickets");
    Save_StageData();
}

void UserStageData::SetFortuneOpen(int order, int idx, const RewardData& rData) {
    // Creates the cookie at this board position or overwrites the one already there, then saves
    // once after all three parts are set.
    auto& cookie = fortuneDatas[order];
    cookie.SetIdx(idx);
    cookie.SetRewardData(rData);
    cookie.SetOpen(true);
    Save_StageData();
}

std::optional<RewardData> UserStageData::GetFortuneOpenRewardData(int order) const {
    auto it = fortuneDatas.find(order);
    // Empty only when the position has no entry. The open mark is not looked at here;
    // IsFortuneOpen does that.
    if (it == fortuneDatas.end()) return std::nullopt;
    return it->second.GetRewardData();
}

bool UserStageData::IsFortuneOpen(int order) const {
    auto it = fortuneDatas.find(order);
    return it != fortuneDatas.end() && it->second.isOpen;
}

std::vector<int> UserStageData::GetFortune_OpenRewardIdxList() const {
    std::vector<int> list;
    // The map runs by board position, so the list has that order and not the order of opening.
    for (const auto& [order, cookie] : fortuneDatas)
        if (cookie.isOpen) list.push_back(cookie.idx);
    return list;
}

void UserStageData::SetFortuneRefresh() {
    // An empty map is a board with every cookie closed. The new period starts now, and both go
    // into the same save.
    fortuneDatas.clear();
    fortuneRefreshTime = Now();
    Save_StageData();
}

void UserStageData::SetFortuneRefreshTime(int64_t time) {
    fortuneRefreshTime = time;
    Save_StageData();
}

int64_t UserStageData::GetFortuneRefreshRemainTime() const {
    // A board that was never stamped has no waiting time. Otherwise a start of 1000, a period of
    // 600 and now 1450 give 150, and an elapsed period gives 0.
    if (fortuneRefreshTime == 0) return 0;
    const int64_t period = TableManager::GetDefineValueInt(Table_Define::fortune_refresh_time);
    return std::max<int64_t>(0, fortuneRefreshTime + period - Now());
}

// ---- sections: writing ----

OrderedJson UserStageData::LandmarkMap() const {
    OrderedJson map = OrderedJson::object();
    for (const auto& [idx, landmark] : landmarkData)
        map[std::to_string(idx)] = {{"count", landmark.count}, {"isNew", landmark.isNew}};
    return map;
}

OrderedJson UserStageData::FortuneMap() const {
    OrderedJson map = OrderedJson::object();
    for (const auto& [order, cookie] : fortuneDatas) {
        // ReadStageSection needs all five members and leaves out a cookie that lacks one, so a
        // member renamed here must be renamed there too.
        OrderedJson entry;
        entry["idx"] = cookie.idx;
        entry["rType"] = cookie.rType;
        entry["rIdx"] = cookie.rIdx;
        entry["rValue"] = cookie.rValue;
        entry["isOpen"] = cookie.isOpen;
        map[std::to_string(order)] = std::move(entry);
    }
    return map;
}

OrderedJson UserStageData::BuffMap() const {
    OrderedJson map = OrderedJson::object();
    for (const auto& [idx, buff] : buffdata) map[std::to_string(idx)] = {{"timer", buff.timer}};
    return map;
}

// Every value goes in as text, which keeps amounts of any length exact. The landmarks are named
// "Landmark_Data" here and "landmarkData" in the cloud document, which is why ReadStageSection
// takes that name as an argument.
void UserStageData::Save_StageData() const {
    OrderedJson record;
    record["gold"] = gold.ToString();
    record["gold_end"] = gold_end.ToString();
    record["upgradeValue"] = upgradeValue.ToString();
    record["stage"] = std::to_string(stage);
    record["isMax"] = UserRecordFormat::BoolText(isMax);
    record["Landmark_Data"] = engine::DumpJson(LandmarkMap());
    record["selectLandmark"] = std::to_string(selectLandmark);
    record["landmarkCoolTime"] = std::to_string(landmarkCoolTime);
    record["fortuneTicket"] = std::to_string(fortuneTicket);
    record["fortuneDatas"] = engine::DumpJson(FortuneMap());
    record["fortuneRefreshTime"] = std::to_string(fortuneRefreshTime);
    UserRecordFormat::Write(StageKey(), record);
}

// Every floor setter writes this whole record again, so code changing many floors pays for one
// write per call.
void UserStageData::Save_LayerData() const {
    OrderedJson record;
    record["layerOpenCount"] = std::to_string(layerOpenCount);
    record["layerLevel"] = engine::DumpJson(OrderMap(layerLevel));
    record["layerJumpUpCount"] = engine::DumpJson(OrderMap(layerJumpUpCount));
    record["layerSlotOpenCount"] = engine::DumpJson(OrderMap(layerSlotOpenCount));
    record["layerAutoManager"] = engine::DumpJson(OrderMap(layerAutoManager));
    UserRecordFormat::Write(LayerKey(), record);
}

void UserStageData::Save_BuffData() const {
    OrderedJson record;
    record["buffdata"] = engine::DumpJson(BuffMap());
    // This and the flag below are the results of the latest queries, not values worked out at the
    // time of saving.
    record["buffRemainTime"] = std::to_string(buffRemainTime);
    record["buffIsActive"] = UserRecordFormat::BoolText(buffIsActive);
    record["pombleEndTime"] = std::to_string(pombleEndTime);
    record["pombleCount"] = std::to_string(pombleCount);
    record["questAdCount"] = std::to_string(questAdCount);
    UserRecordFormat::Write(BuffKey(), record);
}

// ---- sections: reading ----

void UserStageData::Load_StageData() {
    const auto record = UserRecordFormat::Open(StageKey());
    // An unreadable record is replaced by the values now in memory, its text having been kept
    // aside by Open. An absent one is not written, and in both cases the fields stay as they are.
    // The layer and buff loads follow the same steps.
    if (record.Unreadable()) Save_StageData();
    if (!record.Ok()) return;
    ReadStageSection(record, "Landmark_Data");
}

void UserStageData::Load_LayerData() {
    const auto record = UserRecordFormat::Open(LayerKey());
    if (record.Unreadable()) Save_LayerData();
    if (!record.Ok()) return;
    ReadLayerSection(record);
}

void UserStageData::Load_BuffData() {
    const auto record = UserRecordFormat::Open(BuffKey());
    if (record.Unreadable()) Save_BuffData();
    if (!record.Ok()) return;
    ReadBuffSection(record);
}

void UserStageData::ReadStageSection(const UserRecordFormat& record, const char* landmarkMember) {
    // A negative amount is damage and becomes 0, so the balances read here meet the same rule the
    // setters keep.
    gold = record.Amount("gold", 0, Need::Required);
    gold_end = record.Amount("gold_end", 0, Need::Required);
    upgradeValue = record.Amount("upgradeValue", 0, Need::Required);
    // Stages count from 1, so a stored 0 is damage and reads as 1.
    stage = record.Int("stage", 1, Need::Required, 1, std::numeric_limits<int>::max());
    isMax = record.Bool("isMax", false, Need::Optional);
    // Cleared first, so a record without this member ends with no landmarks rather than those held
    // before.
    landmarkData.clear();
    if (auto json = record.Nested(landmarkMember, Need::Optional))
        landmarkData =
            ReadOrderMap<LandmarkData>(record, landmarkMember, *json, [](const Json& v, LandmarkData& out) {
                const auto entry = UserRecordFormat::FromJson("landmark", v);
                // The count is taken by hand because an entry without a good one must be left out
                // as a whole; reading it with Int would supply a default instead. A missing isNew
                // just reads as false.
                if (!entry.Ok() || !entry.Has("count")) return false;
                auto count = UserRecordFormat::JsonInt(entry.Object()["count"]);
                if (!count) return false;
                out.count = *count;
                out.isNew = entry.Bool("isNew", false, Need::Optional);
                return true;
            });
    selectLandmark = record.Int("selectLandmark", 0, Need::Optional);
    landmarkCoolTime = record.Long("landmarkCoolTime", 0, Need::Optional);
    // Tickets may be 0 but not negative; a negative number is damage and reads as 0.
    fortuneTicket = record.Int("fortuneTicket", 0, Need::Optional, 0, std::numeric_limits<int>::max());
    fortuneRefreshTime = record.Long("fortuneRefreshTime", 0, Need::Optional);
    if (auto json = record.Nested("fortuneDatas", Need::Optional))
        fortuneDatas =
            ReadOrderMap<FortuneData>(record, "fortuneDatas", *json, [](const Json& v, FortuneData& out) {
                if (!v.is_object()) return false;
                // Each member is looked for before it is read, since v is const and a lookup
                // cannot add a missing key. Missing and malformed both end as nullopt, so a single
                // test below refuses either.
                auto idx = v.contains("idx") ? UserRecordFormat::JsonInt(v["idx"]) : std::nullopt;
                auto type = v.contains("rType") ? UserRecordFormat::JsonInt(v["rType"]) : std::nullopt;
                auto rIdx = v.contains("rIdx") ? UserRecordFormat::JsonInt(v["rIdx"]) : std::nullopt;
                auto value = v.contains("rValue") ? UserRecordFormat::JsonInt(v["rValue"]) : std::nullopt;
                auto open = v.contains("isOpen") ? UserRecordFormat::JsonBool(v["isOpen"]) : std::nullopt;
                if (!idx || !type || !rIdx || !value || !open) return false;
                out.idx = *idx;
                out.SetRewardData(*type, *rIdx, *value);
                out.isOpen = *open;
                return true;
            });
}

void UserStageData::ReadLayerSection(const UserRecordFormat& record) {
    layerOpenCount = record.Int("layerOpenCount", 0, Need::Required, 0, std::numeric_limits<int>::max());
    // Levels start at 1, while the jump-up and slot counts may be 0.
    layerLevel = ReadIntMap(record, "layerLevel", 1);
    layerJumpUpCount = ReadIntMap(record, "layerJumpUpCount", 0);
    layerSlotOpenCount = ReadIntMap(record, "layerSlotOpenCount", 0);
    layerAutoManager.clear();
    if (auto json = record.Nested("layerAutoManager", Need::Required))
        layerAutoManager =
            ReadOrderMap<bool>(record, "layerAutoManager", *json, [](const Json& v, bool& out) {
                auto b = UserRecordFormat::JsonBool(v);
                if (b) out = *b;
                return b.has_value();
            });
}

void UserStageData::ReadBuffSection(const UserRecordFormat& record) {
    buffdata.clear();
    if (auto json = record.Nested("buffdata", Need::Required))
        buffdata = ReadOrderMap<BuffData>(record, "buffdata", *json, [](const Json& v, BuffData& out) {
            // A buff without a timer has nothing to keep, so its entry is left out and counted as
            // damage.
            if (!v.is_object() || !v.contains("timer")) return false;
            auto timer = UserRecordFormat::JsonLong(v["timer"]);
            if (timer) out.timer = *timer;
            return timer.has_value();
        });
    // Only the result of an earlier query; the next GetBuffRemainTime replaces it.
    buffRemainTime = record.Long("buffRemainTime", 0, Need::Required);
    buffIsActive = record.Bool("buffIsActive", false, Need::Required);
    pombleEndTime = record.Long("pombleEndTime", 0, Need::Required);
    pombleCount = record.Int("pombleCount", 0, Need::Optional);
    questAdCount = record.Int("questAdCount", 0, Need::Optional);
}

// ---- cloud document ----

OrderedJson UserStageData::ToSaveObject() const {
    // Puts the three stored sections side by side in one object, so their member names must not
    // collide. The maps are real JSON here, not text, and the reading code takes both.
    OrderedJson o;
    o["gameType"] = static_cast<int>(gameType);
    // Amounts of any length stay exact as digits.
    o["gold"] = gold.ToString();
    o["gold_end"] = gold_end.ToString();
    o["upgradeValue"] = upgradeValue.ToString();
    o["stage"] = stage;
    o["isMax"] = isMax;
    o["selectLandmark"] = selectLandmark;
    o["landmarkData"] = LandmarkMap();
    o["landmarkCoolTime"] = landmarkCoolTime;
    o["fortuneTicket"] = fortuneTicket;
    o["fortuneDatas"] = FortuneMap();
    o["fortuneRefreshTime"] = fortuneRefreshTime;
    o["buffdata"] = BuffMap();
    o["buffRemainTime"] = buffRemainTime;
    o["buffIsActive"] = buffIsActive;
    o["pombleEndTime"] = pombleEndTime;
    o["pombleCount"] = pombleCount;
    o["questAdCount"] = questAdCount;
    o["layerOpenCount"] = layerOpenCount;
    o["layerLevel"] = OrderMap(layerLevel);
    o["layerJumpUpCount"] = OrderMap(layerJumpUpCount);
    o["layerSlotOpenCount"] = OrderMap(layerSlotOpenCount);
    o["layerAutoManager"] = OrderMap(layerAutoManager);
    // The owned records are nested under names that ReadSaveObject looks for; each is read by its
    // own ReadRecord.
    o["QuestData"] = QuestData().ToSaveObject();
    o["CardData"] = CardData().ToSaveObject();
    o["ShopData"] = ShopData().ToSaveObject();
    return o;
}

int UserStageData::ReadSaveObject(const UserRecordFormat& record) {
    int problems = 0;
    // The fields are overwritten as they are read, so this object already holds the new values
    // when the count is returned. Nothing is written to the store here.
    ReadStageSection(record, "landmarkData");
    ReadLayerSection(record);
    ReadBuffSection(record);
    struct Owned {
        const char* name;
        std::function<void(const UserRecordFormat&)> read;
    };
    for (const Owned& owned :
         {Owned{"QuestData", [this](const UserRecordFormat& r) { QuestData().ReadRecord(r); }},
          Owned{"CardData", [this](const UserRecordFormat& r) { CardData().ReadRecord(r); }},
          Owned{"ShopData", [this](const UserRecordFormat& r) { ShopData().ReadRecord(r); }}}) {
        // A missing or malformed part is counted by the outer record, and the data it would have
        // filled stays as it was.
        auto json = record.Nested(owned.name, Need::Required);
        if (!json) continue;
        // The key is only a label that joins both names, so the log tells which part of the
        // document is damaged.
        const auto inner = UserRecordFormat::FromJson(record.Key() + " " + owned.name, *json);
        // A part that is not an object is not read, but its problem still counts.
        if (inner.Ok()) owned.read(inner);
        problems += inner.Problems();
    }
    // The outer count is taken last because the Nested calls in the loop can still raise it. One
    // problem in QuestData and two in the outer record return 3.
    return problems + record.Problems();
}

bool UserStageData::CheckRanges(const std::string& what) const {
    // Stops at the first value that fails: it is logged with the caller's text in front, and the
    // false is passed straight on. Nothing is changed by the check.
    auto refuse = [&](const std::string& why) {
        engine::Log::Error(what + " : " + why);
        return false;
    };
    for (const auto* amount : {&gold, &gold_end, &upgradeValue})
        if (amount->Sign() < 0) return refuse("a negative amount (" + amount->ToString() + ")");
    if (fortuneTicket < 0 || layerOpenCount < 0) return refuse("a negative count");
    // Without tables there is no upper bound to hold the stage and levels against, so the check
    // ends here and passes.
    if (!TableManager::Exists()) return true;
    const TableManager& t = TableManager::Instance();
    // The stage table bounds only the main game; an event stage needs just to be 1 or more.
    const int maxStage = gameType == E_GAMETYPE::NORMAL ? t._dataStage.GetMaxStage() : std::numeric_limits<int>::max();
    if (stage < 1 || stage > maxStage) return refuse("stage " + std::to_string(stage) + " is not in the data set");
    // A level is accepted if at least one of the three tables reaches it: maxima of 200, 500 and
    // 350 allow levels up to 500.
    const int maxLevel = std::max({t._dataLayerStartValue.GetMaxLevel(), t._dataLayerEndValue.GetMaxLevel(),
                                   t._dataLayerValue.GetMaxLevel()});
    for (const auto& [order, level] : layerLevel)
        if (level < 1 || level > maxLevel)
            return refuse("floor " + std::to_string(order) + " level " + std::to_string(level) +
                          " is not in the data set");
    // Both maps have the same type, so one loop covers them; zero is allowed.
    for (const auto* counts : {&layerJumpUpCount, &layerSlotOpenCount})
        for (const auto& [order, n] : *counts)
            if (n < 0) return refuse("a negative count on floor " + std::to_string(order));
    return true;
}

void UserStageData::PullBackFutureTimes() {
    const int64_t now = Now();
    // Changes are tracked separately for the stage and the buff record, so only a record whose
    // stamps moved is written. As the calls stand to the right of |=, all stamps are examined.
    bool stageChanged = GameUtil::PullBackFutureTime(landmarkCoolTime, now, GameUtil::kSecondsPerDay,
                                                     "landmark time");
    stageChanged |= GameUtil::PullBackFutureTime(fortuneRefreshTime, now, GameUtil::kSecondsPerDay,
                                                 "fortune refresh time");
    if (stageChanged) Save_StageData();
    bool buffChanged = GameUtil::PullBackFutureTime(pombleEndTime, now, GameUtil::kSecondsPerDay, "mascot time");
    for (auto& [idx, buff] : buffdata)
        buffChanged |= GameUtil::PullBackFutureTime(buff.timer, now, GameUtil::kSecondsPerDay,
                                                    "end of buff " + std::to_string(idx));
    if (buffChanged) Save_BuffData();
    // These two check and save their own records, independent of what changed above.
    _cardData->PullBackFutureTimes();
    _shopData->PullBackFutureTimes();
}

}  // namespace game

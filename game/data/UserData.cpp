/*
 * Holds the player's account-wide values (gems, VIP flag, piggy bank, leave time) and routes
 * everything tied to progress to one of two stage records, picked by the game type at the moment
 * of the call. The account-wide setters change memory first and then write the goods record, so
 * the store follows memory. Rewards of every kind funnel into one switch that pays into the
 * wallet, the played stage record or, for a box, back into itself. The store and the cloud text
 * are separate formats of the same state, but both wallet forms pass through the same reader.
 * References handed out by Instance() and StageData() last only until the root or that record is
 * replaced.
 */
#include "game/data/UserData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/IFieldHooks.h"
#include "game/data/IHudHooks.h"
#include "game/data/IPopupHooks.h"
#include "game/data/IQuestHooks.h"
#include "game/data/StageProvider.h"
#include "game/data/TableManager.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserRecordFormat.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"

namespace game {

using engine::BigInteger;
using engine::Json;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {

// Plain ints, because _goods and the id parameters use ints. The two gem ids live in _goods, while
// gold, cookie and ticket are fields of the played stage record and need their own branches below.
constexpr int kGem = static_cast<int>(E_GOODS::GEM);
constexpr int kGemFree = static_cast<int>(E_GOODS::GEM_FREE);
constexpr int kGold = static_cast<int>(E_GOODS::GOLD);
constexpr int kCookie = static_cast<int>(E_GOODS::CARD_UPGRADE);
constexpr int kTicket = static_cast<int>(E_GOODS::FORTUNE_TICKET);

// Counts whole UTC days, so comparing two results tests for a midnight between them and not for 24
// elapsed hours.
int64_t UtcDay(int64_t utcTicks) { return utcTicks / GameUtil::kTicksPerDay; }

}  // namespace

// ---- the root ----

std::unique_ptr<UserData>& UserData::Slot() {
    // A function-local static is built on the first call, so code running during static
    // initialisation can already use it.
    static std::unique_ptr<UserData> root;
    // The initialiser runs once, which keeps the reset from being registered twice. The reset must
    // run after this initialisation has finished, because it calls Slot() itself.
    static const bool registered = [] {
        engine::ProcessState::Register("game.UserData", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return root;
}

// The lambdas capture nothing and look up Instance() at each call, so they follow a replaced root
// and a changed game type instead of holding a stale pointer.
void UserData::InstallSources() {
    // The tables read the played record through their seams.
    StageProvider::SetSavedStageSource([] { return UserData::Instance().StageData().GetStage(); });
    Table_Fortune::SetOpenedRewardSource(
        [] { return UserData::Instance().StageData().GetFortune_OpenRewardIdxList(); });
}

UserData& UserData::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before the sources are installed, so a source that calls Instance()
        // finds this root and does not create a second one.
        slot = std::make_unique<UserData>();
        InstallSources();
    }
    return *slot;
}

bool UserData::Exists() { return Slot() != nullptr; }

// The previous root is destroyed here, along with both its stage records; a reference taken from
// it earlier must not be used afterwards.
void UserData::SetInstance(std::unique_ptr<UserData> root) {
    Slot() = std::move(root);
    if (Slot()) InstallSources();
}

// Both records exist from construction on and the two setters ignore null, which is why the
// methods here dereference them without a check.
UserData::UserData()
    : _stageData(std::make_unique<UserStageData>(E_GAMETYPE::NORMAL)),
      _eventStageData(std::make_unique<UserEventStageData>()) {}

// Defined here because the header only forward-declares the stage records, and unique_ptr needs
// the complete types to delete them.
UserData::~UserData() = default;

// Any game type other than 0 selects the event record. Fetch it again after a change of game type;
// a kept reference stays on the old record.
UserStageData& UserData::StageData() {
    if (GameTypeProvider::GameType() != 0) return *_eventStageData;
    return *_stageData;
}

void UserData::SetStageData(std::unique_ptr<UserStageData> data) {
    if (data) _stageData = std::move(data);
}

void UserData::SetEventStageData(std::unique_ptr<UserEventStageData> data) {
    if (data) _eventStageData = std::move(data);
}

// ---- records ----

void UserData::Load_AllData() {
    Load_GoodsData();
    _stageData->Load_AllData();
    _eventStageData->Load_AllData();
    _eventStageData->Load_EventData();
    // Comes last because it corrects the stamps that the loads above have just brought in.
    PullBackFutureTimes();
}

void UserData::PullBackFutureTimes() {
    _stageData->PullBackFutureTimes();
    // While IsInit() is true the event record is left out here, as it is in Save_AllData, the
    // daily shop reset and the cloud range check.
    if (!_eventStageData->IsInit()) _eventStageData->PullBackFutureTimes();
}

void UserData::Save_AllData() {
    Save_GoodsData();
    _stageData->Save_AllData();
    if (!_eventStageData->IsInit()) {
        _eventStageData->Save_AllData();
        _eventStageData->Save_EventData();
    }
}

// The wallet is stored as JSON text inside one string member, with the ids as string keys: id 7
// with count 50 becomes an object whose key "7" holds 50. The cloud document nests the same map as
// a real object.
void UserData::Save_GoodsData() const {
    OrderedJson goods = OrderedJson::object();
    for (const auto& [id, count] : _goods) goods[std::to_string(id)] = count;
    OrderedJson record;
    record["isVIP"] = UserRecordFormat::BoolText(isVIP);
    record["goods"] = engine::DumpJson(goods);
    record["piggyValue"] = std::to_string(piggyValue);
    record["piggyView_Min"] = UserRecordFormat::BoolText(piggyView_Min);
    record["piggyView_Max"] = UserRecordFormat::BoolText(piggyView_Max);
    UserRecordFormat::Write(kGoodsKey, record);
}

namespace {

// One bad entry costs only itself; the rest of the wallet is still read.
std::map<int, int> ReadGoods(const UserRecordFormat& record, const Json& json) {
    std::map<int, int> goods;
    if (!json.is_object()) {
        record.Damaged("\"goods\" is not a map, the wallet stays empty");
        return goods;
    }
    for (const auto& [key, value] : json.items()) {
        auto id = UserRecordFormat::ParseInt(key);
        auto count = UserRecordFormat::JsonInt(value);
        if (!id || !count || *count < 0) {
            record.Damaged("wallet entry \"" + key + "\" is malformed or negative, left out");
            continue;
        }
        // A count of 0 is valid but dropped without a complaint, since the wallet keeps entries
        // only above 0.
        if (*count > 0) goods[*id] = *count;
    }
    return goods;
}

}  // namespace

void UserData::Load_GoodsData() {
    const auto record = UserRecordFormat::Open(kGoodsKey);
    // An unreadable record is replaced by the values now in memory. Whenever the record is not Ok,
    // the members keep what they held before the call.
    if (record.Unreadable()) Save_GoodsData();
    if (!record.Ok()) return;
    _goods.clear();
    if (auto goods = record.Nested("goods", Need::Required)) _goods = ReadGoods(record, *goods);
    isVIP = record.Bool("isVIP", false, Need::Optional);
    piggyValue = record.Int("piggyValue", 0, Need::Optional, 0, std::numeric_limits<int>::max());
    piggyView_Min = record.Bool("piggyView_Min", false, Need::Optional);
    piggyView_Max = record.Bool("piggyView_Max", false, Need::Optional);
}

// ---- wallet ----

int UserData::getGem(bool free) const {
    auto it = _goods.find(free ? kGemFree : kGem);
    return it == _goods.end() ? 0 : it->second;
}

// Without `only`, either gem id answers with paid and free together: 30 paid and 20 free give 50
// for both ids. With it, the paid id gives 30 and the free id 20. Gold, cookie and ticket ignore
// the flag and come from the played record, so main and event balances are separate.
BigInteger UserData::getGoods(int goodsIdx, bool only) {
    if ((goodsIdx == kGem || goodsIdx == kGemFree) && !only)
        return BigInteger(getGem(false)) + BigInteger(getGem(true));
    if (goodsIdx == kGold) return StageData().gold;
    if (goodsIdx == kCookie) return StageData().upgradeValue;
    if (goodsIdx == kTicket) return StageData().fortuneTicket;
    auto it = _goods.find(goodsIdx);
    return it == _goods.end() ? 0 : it->second;
}

// Meant for ids kept in _goods; getGoods would not see gold, cookies or tickets set here. The
// value is saturated to int, and 0 or less erases the entry. Listeners run after the map has
// changed but before it is written.
void UserData::setGoods(int goodsIdx, const BigInteger& value, bool draw) {
    const int count = UserRecordFormat::SaturateInt(value, "wallet goods " + std::to_string(goodsIdx));
    auto it = _goods.find(goodsIdx);
    if (it != _goods.end()) {
        if (count <= 0)
            _goods.erase(it);
        else
            it->second = count;
    } else if (count > 0) {
        _goods[goodsIdx] = count;
    }
    if (draw) IHudHooks::Get().RedrawGoods();
    goodsListener.Invoke();
    Save_GoodsData();
}

// A negative amount is a spend. Gold, cookies and tickets go to the played record without passing
// through setGoods, so `draw` and goodsListener play no part for them in this method.
bool UserData::addGoods(int goodsIdx, const BigInteger& amount, bool draw, const std::string& strRef) {
    if (goodsIdx == kGold) return StageData().AddGold(amount, strRef);
    if (goodsIdx == kCookie) return StageData().AddUpgradeValue(amount, strRef);
    if (goodsIdx == kTicket) {
        auto& record = StageData();
        if (UserStageData::RefusesSpend(amount, BigInteger(record.fortuneTicket), "fortune tickets")) return false;
        record.fortuneTicket =
            UserRecordFormat::SaturatedSum(record.fortuneTicket, amount, "fortune tickets");
        record.Save_StageData();
        return true;
    }
    // A spend under either gem id may use both kinds. A positive amount skips this block and is
    // credited to the given id alone.
    if ((goodsIdx == kGem || goodsIdx == kGemFree) && amount.Sign() < 0) {
        const BigInteger quantity = amount.Abs();
        const int gem = getGem(false);
        const int free = getGem(true);
        if (UserStageData::RefusesSpend(amount, BigInteger(gem) + BigInteger(free), "gems")) return false;
        const int q = quantity.ToInt32Saturated();  // fits: at most gem + free
        // Logged only once the balance check has passed, so a refused spend leaves no entry.
        Kes_Log::LogEvent(Kes_Log::key_Spend_Gem, Kes_Log::GetDefaultParam(Kes_Log::ParamList{
                                                      {"ref", strRef}, {"quantity", std::to_string(q)}}));
        // Paid gems go first, then free gems.
        if (gem >= q) {
            setGoods(kGem, gem - q, draw);
        } else {
            // With 30 paid and 20 free gems, a spend of 40 sets paid to 0 and free to 20 - (40 -
            // 30) = 10. The first call does not draw, so the HUD is redrawn at most once, with
            // both counts final.
            setGoods(kGem, 0, false);
            setGoods(kGemFree, free - (q - gem), draw);
        }
        return true;
    }
    // `only` must be true: with 30 paid and 20 free gems, adding 5 paid ones to the combined 50
    // would store 55 paid instead of 35.
    const BigInteger held = getGoods(goodsIdx, true);
    if (UserStageData::RefusesSpend(amount, held, "of goods " + std::to_string(goodsIdx))) return false;
    setGoods(goodsIdx, held + amount, draw);
    return true;
}

void UserData::SetVIP(bool vip, bool isDraw) {
    isVIP = vip;
    Save_GoodsData();
    if (vip && isDraw) IHudHooks::Get().RedrawVIP();
}

// ---- piggy bank ----

void UserData::AddPiggyValue(int value) {
    SetPiggyValue(UserRecordFormat::SaturatedSum(piggyValue, value, "piggy bank"));
}

// Stores the value, capped at the maximum, and shows the popup once per threshold until
// InitPiggyValue() clears the flags. With thresholds 100 and 300, setting 120 shows it, 150 does
// not, 300 shows it again, and 350 is stored as 300 silently. A jump from 50 straight to 300 sets
// only the maximum's flag.
void UserData::SetPiggyValue(int value) {
    const int min = TableManager::GetDefineValueInt(Table_Define::piggybank_gem_min_cnt);
    const int max = TableManager::GetDefineValueInt(Table_Define::piggybank_gem_max_cnt);
    piggyValue = value;
    bool due = false;
    if (value >= max) {
        piggyValue = max;
        if (!piggyView_Max) due = piggyView_Max = true;
    } else if (value >= min) {
        if (!piggyView_Min) due = piggyView_Min = true;
    }
    // The flags are written before the popup opens, so a run that ends while it is showing does
    // not show it again for the same threshold.
    Save_GoodsData();
    IHudHooks::Get().RedrawPiggyBank();
    if (due) IPopupHooks::Get().ShowPopup_PiggyBank();
}

// Clearing both flags along with the value lets the popup appear again on the next filling.
void UserData::InitPiggyValue() {
    piggyValue = 0;
    piggyView_Min = false;
    piggyView_Max = false;
    Save_GoodsData();
    IHudHooks::Get().RedrawPiggyBank();
}

bool UserData::IsPiggyValueMax() const {
    return piggyValue >= TableManager::GetDefineValueInt(Table_Define::piggybank_gem_max_cnt);
}

bool UserData::IsPiggyValueBuyCheck() const {
    return piggyValue >= TableManager::GetDefineValueInt(Table_Define::piggybank_gem_min_cnt);
}

// ---- leave time and day change ----

void UserData::setGameTimeTick() {
    // A clock set back leaves the later time: the absence then counts from it, so moving the
    // clock back and forth pays nothing.
    if (getGameTimeTick() > engine::Clock::UtcNowTicks()) return;
    // The read above has already pulled back a stamp more than a day ahead, so the early return is
    // left for stamps ahead by up to a day. Event play stamps its own record and leaves the main
    // time untouched.
    if (GameTypeProvider::GameType() != 0) {
        _eventStageData->setGameTimeTick();
        return;
    }
    gameTimeTick = engine::Clock::UtcNowTicks();
    GameManager::SavePlayerPrefs(kGameTimeKey, std::to_string(gameTimeTick));
}

// More than a getter: it may correct and write the stamp. For the main stage the stored text is
// read on every call and wins over the member when it parses; with no stored text the member
// stands.
int64_t UserData::getGameTimeTick() {
    if (GameTypeProvider::GameType() != 0) {
        UserEventStageData& event = *_eventStageData;
        if (GameUtil::PullBackFutureTime(event.gameTimeTick, engine::Clock::UtcNowTicks(), GameUtil::kTicksPerDay,
                                         "event leave time"))
            event.Save_EventData();
        return event.getGameTimeTick();
    }
    const std::string text = GameManager::LoadPlayerPrefs(kGameTimeKey);
    if (!text.empty()) {
        if (auto ticks = UserRecordFormat::ParseLong(text)) {
            gameTimeTick = *ticks;
        } else {
            // The unreadable text is copied to the suffixed key first, because the write below
            // replaces it under the main key.
            GameManager::SavePlayerPrefs(std::string(kGameTimeKey) + UserRecordFormat::kUnreadableSuffix,
                                         text);
            engine::Log::Error(std::string("Save record ") + kGameTimeKey + " : unreadable, kept under \"" +
                               kGameTimeKey + UserRecordFormat::kUnreadableSuffix + "\"");
            GameManager::SavePlayerPrefs(kGameTimeKey, std::to_string(gameTimeTick));
        }
    }
    if (GameUtil::PullBackFutureTime(gameTimeTick, engine::Clock::UtcNowTicks(), GameUtil::kTicksPerDay, "leave time"))
        GameManager::SavePlayerPrefs(kGameTimeKey, std::to_string(gameTimeTick));
    return gameTimeTick;
}

void UserData::CheckNextDay() {
    PullBackFutureTimes();
    // The daily packs of both records are checked whichever game type is being played, unlike the
    // steps below, which touch only the played record.
    if (_stageData->ShopData().CheckReset_DailyABC()) _stageData->ShopData().InitDailyABCPackData();
    if (!_eventStageData->IsInit() && _eventStageData->ShopData().CheckReset_DailyABC())
        _eventStageData->ShopData().InitDailyABCPackData();

    const int64_t t = getGameTimeTick();
    // With no leave time yet there is no day to compare, so this returns without resetting or
    // stamping anything.
    if (t == 0) return;
    // Leaving at 23:50 UTC and returning at 00:10 gives a difference of 1 and resets the count;
    // 00:10 to 23:50 on one day gives 0. A stamp still ahead of now gives 0 or less and resets
    // nothing.
    if (UtcDay(engine::Clock::UtcNowTicks()) - UtcDay(t) > 0) {
        auto& record = StageData();
        record.pombleCount = 0;
        record.Save_BuffData();
    }
    // Must follow the comparison, which needs the old stamp. The new one makes a second call on
    // the same day find no day change.
    setGameTimeTick();
}

// ---- other ----

void UserData::InitEventStageData() {
    // Stored event records go as well as the object in memory; a key left off this list would be
    // read back by the next Load_AllData().
    for (const char* key :
         {"Save_EventData", "Save_EventStageData", "Save_EventStageBuffData", "Save_EventCardData",
          "Save_EventStageLayerData", "Save_EventQuestData", "Save_EventShopData"})
        engine::SettingsStore::DeleteKey(key);
    _eventStageData = std::make_unique<UserEventStageData>();
}

void UserData::ResetData() {
    _stageData = std::make_unique<UserStageData>(E_GAMETYPE::NORMAL);
    _eventStageData = std::make_unique<UserEventStageData>();
    _goods.clear();
}

// ---- reward payout ----

void UserData::setReward(const std::vector<RewardData>& list) {
    engine::SettingsStore::ActionScope save;  // the whole list lands together
    for (const auto& reward : list) setReward(reward);
}

// Each case returns, so only an unknown kind reaches the warning at the end. Cards, gold, cookies
// and tickets go to the record of the game type being played.
void UserData::setReward(E_REWARD type, int idx, const BigInteger& amount) {
    engine::SettingsStore::ActionScope save;  // a box pays all its contents and its quest at once
    switch (type) {
        case E_REWARD::GOODS:
            if (idx == kGem || idx == kGemFree)
                addGoods(idx, amount, true);
            else if (idx == kGold)
                StageData().AddGold(amount, "");
            else if (idx == kCookie)
                StageData().AddUpgradeValue(amount, "");
            else if (idx == kTicket)
                addGoods(kTicket, amount, true);
            else
                engine::Log::Warning("UserData : a reward of goods " + std::to_string(idx) +
                                     " is not in the wallet, nothing granted");
            return;
        case E_REWARD::TIME_WARP: {
            // The amount is a duration: 3600 pays the gold the line earns in one hour, asked for
            // with the penalty switched off.
            const int seconds = UserRecordFormat::SaturateInt(amount, "time-warp seconds");
            addGoods(kGold, GetOfflineGold(seconds, false), true, "");
            return;
        }
        case E_REWARD::CARD:
            StageData().CardData().AddCount(idx, amount, true);
            return;
        case E_REWARD::CARD_RANDOM: {
            if (!TableManager::Exists()) return;
            const int count = UserRecordFormat::SaturateInt(amount, "random cards");
            // The amount is the number of cards to draw; how many copies each drawn card adds
            // comes from its own rValue.
            for (const auto& card :
                 TableManager::Instance()._dataCard.GetCardRandomIdx(static_cast<E_CARD_RANDOM>(idx), count))
                StageData().CardData().AddCount(card.rIdx, card.rValue, true);
            return;
        }
        case E_REWARD::BOX: {
            const std::vector<RewardBoxInfo>* rows =
                TableManager::Exists() ? TableManager::Instance()._dataRewardBox.GetInfo(idx) : nullptr;
            // An empty box stops here, before the quest step, so it does not count as opened.
            if (!rows || rows->empty()) {
                engine::Log::Error("UserData : reward box " + std::to_string(idx) +
                                   " has no rows, nothing granted");
                return;
            }
            // Each of n boxes is rolled apart, and granted as its contents would be shown.
            const int units = UserRecordFormat::SaturateInt(amount, "reward boxes");
            // Three boxes mean three separate rolls and three quest steps of 1. Contents pass
            // through setReward again, so a box may hold another box, but the table must not let
            // one contain itself, or the recursion would not end.
            for (int unit = 0; unit < units; ++unit) {
                for (const auto& content : GameManager::GetRewardSort(RewardData(E_REWARD::BOX, idx, 1)))
                    setReward(content);
                IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::REWARD_BOX_OPEN, 1, -1);
            }
            return;
        }
    }
    engine::Log::Warning("UserData : reward kind " + std::to_string(static_cast<int>(type)) +
                         " is unknown, nothing granted");
}

BigInteger UserData::GetOfflineGold(int timeSec, bool autoPenalty) {
    return IFieldHooks::Get().GetOfflineGold(timeSec, autoPenalty);
}

// ---- cloud save ----

std::string UserData::GetSave_AllData() const {
    OrderedJson goods = OrderedJson::object();
    for (const auto& [id, count] : _goods) goods[std::to_string(id)] = count;
    OrderedJson doc;
    // The member names here must match those in ReadSave_AllData(). Both stage records are written
    // whichever one is being played.
    doc["_goods"] = goods;
    doc["gameTimeTick"] = std::to_string(gameTimeTick);  // 64-bit ticks, kept exact
    doc["isVIP"] = isVIP;
    doc["piggyValue"] = piggyValue;
    doc["piggyView_Min"] = piggyView_Min;
    doc["piggyView_Max"] = piggyView_Max;
    doc["_stageData"] = _stageData->ToSaveObject();
    doc["_eventStageData"] = _eventStageData->ToSaveObject();
    return engine::DumpJson(doc);
}

// Builds and checks a root without installing it; the player's state changes only when a caller
// passes the result to SetInstance().
std::unique_ptr<UserData> UserData::ReadSave_AllData(const std::string& text) {
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Error("UserData : the cloud document does not read" +
                           (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    // Read into a root of its own: nothing of the player's changes unless all of it is sound.
    const auto doc = UserRecordFormat::FromJson("cloud document", std::move(*json));
    auto root = std::make_unique<UserData>();
    int problems = 0;
    if (auto goods = doc.Nested("_goods", Need::Required)) root->_goods = ReadGoods(doc, *goods);
    root->gameTimeTick = doc.Long("gameTimeTick", 0, Need::Optional);
    root->isVIP = doc.Bool("isVIP", false, Need::Optional);
    root->piggyValue = doc.Int("piggyValue", 0, Need::Optional, 0, std::numeric_limits<int>::max());
    root->piggyView_Min = doc.Bool("piggyView_Min", false, Need::Optional);
    root->piggyView_Max = doc.Bool("piggyView_Max", false, Need::Optional);
    if (auto stage = doc.Nested("_stageData", Need::Required)) {
        const auto record = UserRecordFormat::FromJson("cloud document _stageData", *stage);
        problems += record.Ok() ? root->_stageData->ReadSaveObject(record) : 1;
    }
    // The event part may be absent, in which case the new root keeps its freshly built event
    // record. If present, it must be as sound as the main part.
    if (auto event = doc.Nested("_eventStageData", Need::Optional)) {
        const auto record = UserRecordFormat::FromJson("cloud document _eventStageData", *event);
        problems += record.Ok() ? root->_eventStageData->ReadSaveObject(record) : 1;
    }
    // Added after the reads above, so that the total covers what they found. A single problem
    // refuses the whole document, whereas the local load takes what it can.
    problems += doc.Problems();
    if (problems > 0) {
        engine::Log::Error("UserData : the cloud document is refused, " + std::to_string(problems) +
                           " member(s) missing or damaged");
        return nullptr;
    }
    // Ranges are checked last, on members already known to have been read without a problem.
    if (!root->_stageData->CheckRanges("UserData : the cloud document is refused") ||
        (!root->_eventStageData->IsInit() &&
         !root->_eventStageData->CheckRanges("UserData : the cloud document is refused (event)")))
        return nullptr;
    return root;
}

}  // namespace game

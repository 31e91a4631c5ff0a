/*
 * Keeps the state of one entered event on top of the base stage record and writes it to its own
 * save key as soon as a setter changes it. Points flow through SetEventValue, which compares the
 * pass step before and after the change, tells the quest hooks and then saves. IsExchangePossible
 * and IsDeleteData weigh the event tables, the clock, the points and the convertible cookies to
 * decide what can still be done with the data. The local record and the save object are both read
 * through ReadEventMembers, so their member names must stay the same.
 */
#include "game/data/UserEventStageData.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/IQuestHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserRecordFormat.h"
#include "game/services/Kes_Log.h"

namespace game {

using engine::BigInteger;
using engine::Clock;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {
const TableManager* Tables() { return TableManager::Exists() ? &TableManager::Instance() : nullptr; }
}  // namespace

UserEventStageData::UserEventStageData() : UserStageData(E_GAMETYPE::EVENT) {}

bool UserEventStageData::IsInit() const { return eventIdx == 0 || strEventPeriod.empty(); }

void UserEventStageData::SetEventIdx(int idx) {
    // Setting the number already held keeps the entry time; a different number stamps the current
    // time as a new entry.
    if (idx != eventIdx) strEventPeriod = FormatEventPeriod(Clock::UtcNowTicks());
    eventIdx = idx;
    Save_EventData();
}

std::optional<int64_t> UserEventStageData::GetEventPeriod() const { return ParseEventPeriod(strEventPeriod); }

void UserEventStageData::SetView(bool view) {
    isView = view;
    Save_EventData();
}

void UserEventStageData::SetExchange(bool exchange) {
    isExchange = exchange;
    Save_EventData();
}

void UserEventStageData::SetBuyPass(int passType) {
    if (passType == 1)
        isPass = true;
    else if (passType == 2)
        isPassPremium = true;
    else
        return;
    // A pass the player unlocked must survive a kill before the next write.
    Save_EventData();
}

void UserEventStageData::setGameTimeTick() {
    gameTimeTick = Clock::UtcNowTicks();
    Save_EventData();
}

void UserEventStageData::AddEventValue(const BigInteger& add) { SetEventValue(value + add); }

// Folds three cases into null: no tables, no row for this event, and a row without rewards. A
// non-null result therefore has at least one step, which is what lets IsBelowFirstStep ask for
// step 0.
const EventRewardInfo* UserEventStageData::PassSteps() const {
    const TableManager* tables = Tables();
    const EventRewardInfo* steps = tables ? tables->_dataEventReward.GetInfo(eventIdx) : nullptr;
    return steps && steps->GetRewardCount() > 0 ? steps : nullptr;
}

void UserEventStageData::SetEventValue(const BigInteger& newValue) {
    // Without "Event_Reward" rows the event has no pass steps: points count, nothing steps up.
    const EventRewardInfo* steps = PassSteps();
    // Both orders are worked out before value is replaced, or they would be equal and no step
    // would show. A jump from order 1 to order 4 starts one animation and logs one event, with
    // order 4.
    const int oldOrder = steps ? steps->GetValue_Order(value) : 0;
    const int newOrder = steps ? steps->GetValue_Order(newValue) : 0;
    value = newValue;
    if (newOrder > oldOrder) {
        IQuestHooks::Get().StartEventValueAni();
        Kes_Log::LogEvent(Kes_Log::key_Eventpass_Level,
                          Kes_Log::ParamList{{"season", Kes_Log::D3(GameTypeProvider::GameType())},
                                             {"type", isPassPremium ? "pre" : "nor"},
                                             {"order", Kes_Log::D3(newOrder)}});
    }
    IQuestHooks::Get().RedrawEventValue(true);
    Save_EventData();
}

bool UserEventStageData::IsBelowFirstStep() const {
    const EventRewardInfo* steps = PassSteps();
    return !steps || value < steps->GetValue(0);
}

BigInteger UserEventStageData::ConvertibleCookies() const {
    // The multiplication comes first, because the whole-number division drops the remainder. With
    // a rate of 10, an upgradeValue of 250 gives 2500 / 100 = 25, while 9 gives 90 / 100 = 0,
    // which the callers treat as nothing to exchange.
    const BigInteger converted =
        upgradeValue * BigInteger(TableManager::GetDefineValueInt(Table_Define::event_change_cookie)) /
        BigInteger(100);
    const BigInteger cap(TableManager::GetDefineValueInt(Table_Define::event_change_cookie_max));
    return converted < cap ? converted : cap;
}

bool UserEventStageData::IsExchangePossible() const {
    if (isExchange || IsInit()) return false;
    const TableManager* tables = Tables();
    const EventPeriodInfo* period = tables ? tables->_dataEventPeriod.GetInfo(eventIdx) : nullptr;
    if (!period || !period->IsCloseEvent()) return false;
    // One of the two is enough: the first pass step reached, or at least one cookie to convert.
    return !(IsBelowFirstStep() && ConvertibleCookies() < BigInteger(1));
}

// The tests run from broken data to finished data: no period row, an entry stamp that does not
// read or does not match the period, an event that has yet to start, and last a closed event with
// nothing left to exchange.
bool UserEventStageData::IsDeleteData() const {
    if (IsInit()) return false;
    const TableManager* tables = Tables();
    const EventPeriodInfo* period = tables ? tables->_dataEventPeriod.GetInfo(eventIdx) : nullptr;
    if (!period) return true;
    const auto stamp = GetEventPeriod();
    if (!stamp || !period->IsEventDateEqual(*stamp)) return true;
    // tables cannot be null here, since the period was found through it.
    const EventPeriodInfo* running = tables->_dataEventPeriod.GetNowEventInfo(false);
    const int runningIdx = running ? running->idx : 0;
    if (runningIdx != eventIdx && period->eStart > Clock::UtcNowTicks()) return true;
    if (!period->IsCloseEvent()) return false;
    return IsBelowFirstStep() && ConvertibleCookies() < BigInteger(1);
}

void UserEventStageData::Save_EventData() const {
    OrderedJson record;
    record["eventIdx"] = eventIdx;
    record["strEventPeriod"] = strEventPeriod;
    record["value"] = value.ToString();
    record["isExchange"] = isExchange;
    // Written as a number here but as text in ToSaveObject; the Long getter reads both forms.
    record["gameTimeTick"] = gameTimeTick;
    record["isPass"] = isPass;
    record["isPassPremium"] = isPassPremium;
    record["isView"] = isView;
    UserRecordFormat::Write(kSaveKey, record);
}

void UserEventStageData::Load_EventData() {
    const auto record = UserRecordFormat::Open(kSaveKey);
    // Opening the record has already put the unreadable text aside, so the current members can be
    // written over it.
    if (record.Unreadable()) Save_EventData();
    if (!record.Ok()) return;
    ReadEventMembers(record);
}

// A missing Required member is logged and counted as a problem, while a missing Optional one takes
// its default silently.
void UserEventStageData::ReadEventMembers(const UserRecordFormat& record) {
    eventIdx = record.Int("eventIdx", 0, Need::Required);
    strEventPeriod = record.Text("strEventPeriod", "", Need::Required);
    isExchange = record.Bool("isExchange", false, Need::Required);
    gameTimeTick = record.Long("gameTimeTick", 0, Need::Required);
    value = record.Big("value", 0, Need::Optional);
    isPass = record.Bool("isPass", false, Need::Optional);
    isPassPremium = record.Bool("isPassPremium", false, Need::Optional);
    isView = record.Bool("isView", false, Need::Optional);
}

OrderedJson UserEventStageData::ToSaveObject() const {
    OrderedJson o = UserStageData::ToSaveObject();
    o["eventIdx"] = eventIdx;
    o["strEventPeriod"] = strEventPeriod;
    o["isExchange"] = isExchange;
    o["isPass"] = isPass;
    o["isPassPremium"] = isPassPremium;
    o["isView"] = isView;
    o["gameTimeTick"] = std::to_string(gameTimeTick);  // 64-bit ticks, kept exact
    o["value"] = value.ToString();
    return o;
}

int UserEventStageData::ReadSaveObject(const UserRecordFormat& record) {
    const int owned = UserStageData::ReadSaveObject(record);
    // The record's counter keeps running across both reads, so only its growth is added: 2
    // problems before and 3 after add 1 to the base result.
    const int before = record.Problems();
    ReadEventMembers(record);
    return owned + record.Problems() - before;
}

std::string UserEventStageData::FormatEventPeriod(int64_t utcTicks) {
    int y, mo, d, h, mi, s;
    Clock::CivilFromTicks(utcTicks, y, mo, d, h, mi, s);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", mo, d, y, h, mi, s);
    return buf;
}

std::optional<int64_t> UserEventStageData::ParseEventPeriod(const std::string& text) {
    int mo, d, y, h, mi, s;
    char tail;
    // The extra %c catches trailing text: a clean stamp converts 6 fields, one followed by an "x"
    // converts 7 and is refused.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    // %2d also accepts a sign, so negative fields can get this far and need the lower bounds.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return std::nullopt;
    const int64_t ticks = Clock::TicksFromCivil(y, mo, d, h, mi, s);
    // Day 31 passes the range test in every month, so the date is converted back and compared. The
    // time fields were fully checked above and need no second look.
    int cy, cmo, cd, ch, cmi, cs;
    Clock::CivilFromTicks(ticks, cy, cmo, cd, ch, cmi, cs);
    if (cy != y || cmo != mo || cd != d) return std::nullopt;  // 02/30 and the like
    return ticks;
}

}  // namespace game

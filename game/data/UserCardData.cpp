/*
 * Keeps the player's card copies, levels, flags and ability times for one game type, and saves
 * them under that type's key. New copies enter through AddCount or SetCount; the first one unlocks
 * the card and leads on to SetLevel, which refreshes floor gold, opens popups and resets special
 * guests. Changes are written to the record as they happen, apart from RemoveAllCardData and a
 * reduction called without save. An ability time is the second at which the ability was used, with
 * 0 meaning ready.
 */
#include "game/data/UserCardData.h"

#include <algorithm>

#include "game/data/GameUtil.h"
#include "game/data/IFieldHooks.h"
#include "game/data/IHudHooks.h"
#include "game/data/IPopupHooks.h"
#include "game/data/IQuestHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserRecordFormat.h"
#include "game/services/Kes_Log.h"

namespace game {

using engine::BigInteger;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {

// Checks Exists first, so a lookup made without a table registry gets null instead of calling
// Instance.
const TableManager* Tables() { return TableManager::Exists() ? &TableManager::Instance() : nullptr; }

const CardInfo* FindCardInfo(int cardIdx) {
    const TableManager* tables = Tables();
    return tables ? tables->_dataCard.GetInfo(cardIdx) : nullptr;
}

int64_t Now() { return GameUtil::GetNowTimeSec(); }

constexpr int kStartFloorIdx = 1000;
constexpr int kEndFloorIdx = 9999;
// Inclusive: card 100 is still treated as a special guest, 101 is not.
constexpr int kLastSpecialGuestIdx = 100;

// The card bonus of the card's floor: the start and end floors by their kinds, a middle floor
// by the first floor of that kind; no row or no floor gives 0.
int FloorCardBonus(const CardInfo* card) {
    if (!card || card->layerIdx < 0) return 0;
    return IFieldHooks::Get().GetLayerCardTotalBonusValue(card->layerIdx);
}

}  // namespace

UserCardData::UserCardData(E_GAMETYPE type) : gameType(type) {}

// Game types other than NORMAL share the event key.
const std::string& UserCardData::SaveKey() const {
    static const std::string main = "Save_CardData";
    static const std::string event = "Save_EventCardData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

// Creates a zeroed entry for an unknown card, so it belongs in writing paths; reads go through
// Find, which leaves the map alone.
UserCardData::UserCardValueData& UserCardData::Entry(int cardIdx) { return cardData[cardIdx]; }

const UserCardData::UserCardValueData* UserCardData::Find(int cardIdx) const {
    auto it = cardData.find(cardIdx);
    return it == cardData.end() ? nullptr : &it->second;
}

// An entry alone is not ownership: a card at level 0 may be in the map and still counts as not
// owned.
bool UserCardData::IsCard(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card && card->Level > 0;
}

int UserCardData::GetLevel(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card ? card->Level : 0;
}

int UserCardData::GetCount(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card ? card->Count : 0;
}

bool UserCardData::GetIsNewCard(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card && card->IsNewCard;
}

bool UserCardData::GetIsPomble(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card && card->IsPombleActive;
}

int64_t UserCardData::GetAbilityCoolTime(int cardIdx) const {
    const auto* card = Find(cardIdx);
    return card ? card->AbilityCoolTime : 0;
}

// Stores the new count first and then reports to the quests, if questDraw asks for it. A gain is
// reported in full, even when one copy goes into the unlock: 3 copies of a new card report 3 and
// leave 2. Taking 5 from a card with 3 leaves 0 and reports 3.
void UserCardData::AddCount(int cardIdx, const BigInteger& addCount, bool questDraw) {
    const int before = GetCount(cardIdx);
    SetCount(cardIdx, BigInteger(before) + addCount);
    if (!questDraw) return;
    if (addCount.Sign() > 0) {
        IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::CARD_GET, addCount, -1);
        IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::CARD_GET_ACC, addCount, -1);
    } else if (addCount.Sign() < 0) {
        // Only what was really taken counts: copies stop at 0.
        const BigInteger used = BigInteger(before) - BigInteger(GetCount(cardIdx));
        if (used.Sign() <= 0) return;
        IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::CARD_USE, used, -1);
        IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::CARD_USE_ACC, used, -1);
    }
}

// Replaces the number of copies. Amounts beyond the int range are cut to it, and negative ones
// become 0.
void UserCardData::SetCount(int cardIdx, const BigInteger& count) {
    int value =
        UserRecordFormat::SaturateInt(count, SaveKey() + " card " + std::to_string(cardIdx) + " copies");
    if (value < 0) value = 0;
    Entry(cardIdx).Count = value;
    // The copy is taken off before SetLevel runs, because SetLevel saves and its record should
    // already show the reduced count.
    if (value > 0 && Entry(cardIdx).Level <= 0) {
        // The first copy is spent on unlocking level 1.
        Entry(cardIdx).Count -= 1;
        SetLevel(cardIdx, Entry(cardIdx).Level + 1);
    }
    Save_CardData();
    IFieldHooks::Get().RefreshLayerGold(cardIdx, true);
}

void UserCardData::AddLevel(int cardIdx, int addLevel) { SetLevel(cardIdx, GetLevel(cardIdx) + addLevel); }

// Sets the level as given and runs what follows from it; AddLevel and the unlock in SetCount both
// end here. Level 1 is treated as a new card, other levels as an upgrade.
void UserCardData::SetLevel(int cardIdx, int level) {
    auto& card = Entry(cardIdx);
    card.Level = level;
    card.IsPombleActive = true;
    Save_CardData();

    const CardInfo* info = FindCardInfo(cardIdx);
    // The bonus is read on both sides of the gold refresh, so the popup can show the old and the
    // new value. Moving the refresh above this line would make the two equal.
    const int before = FloorCardBonus(info);
    IFieldHooks::Get().RefreshLayerGold(cardIdx, true);
    const int after = FloorCardBonus(info);

    auto& popups = IPopupHooks::Get();
    if (level == 1) {
        popups.ShowPopup_NewCard(cardIdx);
        popups.ShowPopup_CardUpAniReady(cardIdx, before, after);
        IFieldHooks::Get().RedrawCardNpc(cardIdx);
        // Set before the red dot is redrawn, since the redraw is given the flag as read back from
        // the entry.
        SetIsNewCard(cardIdx, true);
        IHudHooks::Get().RedrawReddot(IHudHooks::kMenuCard, GetIsNewCard(cardIdx));
        Kes_Log::LogEvent(Kes_Log::key_Spend_Cookie, Kes_Log::GetDefaultParam(Kes_Log::ParamList{
                                                         {"idx", std::to_string(cardIdx)}, {"lv", "1"}}));
    } else {
        popups.ShowPopup_CardUpAni(cardIdx, before, after);
    }

    if (cardIdx <= kLastSpecialGuestIdx) {
        // A special guest whose level changed may use its ability at once.
        Entry(cardIdx).AbilityCoolTime = 0;
        IFieldHooks::Get().RedrawSpecialGuest(cardIdx);
        // The save at the top was made before the ability time was reset, so the reset needs its
        // own.
        Save_CardData();
    }
}

// Looks the card up without creating it, so flagging an unknown card does nothing and saves
// nothing.
void UserCardData::SetIsNewCard(int cardIdx, bool isNew) {
    auto it = cardData.find(cardIdx);
    if (it == cardData.end()) return;
    it->second.IsNewCard = isNew;
    Save_CardData();
}

void UserCardData::SetIsPomble(int cardIdx, bool isPomble) {
    auto it = cardData.find(cardIdx);
    if (it == cardData.end()) return;
    it->second.IsPombleActive = isPomble;
    Save_CardData();
}

void UserCardData::ResetIsNewCard() {
    for (auto& [idx, card] : cardData) card.IsNewCard = false;
    Save_CardData();
}

// Starts the cooldown by storing the current second; the end is worked out later from the card's
// level.
void UserCardData::SetAbilityCoolTime(int cardIdx) {
    auto it = cardData.find(cardIdx);
    if (it == cardData.end()) return;
    it->second.AbilityCoolTime = Now();
    Save_CardData();
}

// True means the ability can be used now, not that it is cooling down. A card without an entry
// gives false.
bool UserCardData::IsAbilityCoolTime(int cardIdx) const {
    const auto* card = Find(cardIdx);
    if (!card) return false;
    return card->AbilityCoolTime == 0 || GetRemainAbilityCoolTime(cardIdx) == 0;
}

// Seconds left, from the stored start plus the cooldown of the card's current level: a start of
// 1000, a cooldown of 300 and a clock at 1100 leave 200. Missing table rows and a finished
// cooldown both give 0.
int UserCardData::GetRemainAbilityCoolTime(int cardIdx) const {
    const auto* card = Find(cardIdx);
    if (!card || card->AbilityCoolTime == 0) return 0;
    const CardInfo* info = FindCardInfo(cardIdx);
    const TableManager* tables = Tables();
    if (!info || !tables) return 0;
    const AbilityLevelInfo* row = tables->_dataAbilityLevel.GetInfo(info->ability, card->Level);
    if (!row) return 0;
    const int64_t remain = card->AbilityCoolTime + row->cooltime - Now();
    return remain > 0 ? static_cast<int>(std::min<int64_t>(remain, INT32_MAX)) : 0;
}

// The shortest wait among special guests still cooling down; ready ones are skipped. Waits of 0,
// 40 and 90 give 40, and 0 means that none is waiting.
int64_t UserCardData::GetAbilityRemainTime() const {
    const TableManager* tables = Tables();
    if (!tables) return 0;
    int64_t best = 0;
    for (const CardInfo* special : tables->_dataCard.specialInfos) {
        const int remain = GetRemainAbilityCoolTime(special->idx);
        if (remain > 0 && (best == 0 || remain < best)) best = remain;
    }
    return best;
}

// Shortens the wait by moving the start back: 1000 less 300 becomes 700. The floor of 0 is also
// the mark for ready. With save false, a caller can change several cards and write once.
void UserCardData::SetAbilityCoolTime_Reduction(int cardIdx, int64_t time, bool save) {
    auto it = cardData.find(cardIdx);
    if (it == cardData.end()) return;
    it->second.AbilityCoolTime = std::max<int64_t>(0, it->second.AbilityCoolTime - time);
    if (save) Save_CardData();
}

// Clears memory and leaves the saved record as it is; until the next save, a load brings the cards
// back.
void UserCardData::RemoveAllCardData() { cardData.clear(); }

OrderedJson UserCardData::CardMap() const {
    OrderedJson map = OrderedJson::object();
    for (const auto& [idx, card] : cardData) {
        OrderedJson entry;
        entry["Level"] = card.Level;
        entry["Count"] = card.Count;
        entry["IsPombleActive"] = card.IsPombleActive;
        entry["IsNewCard"] = card.IsNewCard;
        entry["AbilityCoolTime"] = card.AbilityCoolTime;
        map[std::to_string(idx)] = std::move(entry);
    }
    return map;
}

void UserCardData::Save_CardData() const {
    OrderedJson record;
    // The map is stored as JSON text inside the record, and ReadRecord unpacks it with Nested.
    // ToSaveObject embeds it as an object instead, so the two forms are not interchangeable.
    record["cardData"] = engine::DumpJson(CardMap());
    UserRecordFormat::Write(SaveKey(), record);
}

OrderedJson UserCardData::ToSaveObject() const {
    OrderedJson object;
    object["gameType"] = static_cast<int>(gameType);
    object["cardData"] = CardMap();
    return object;
}

// With no record the cards in memory stay as they are; an unreadable record is overwritten with
// them.
void UserCardData::Load_CardData() {
    const auto record = UserRecordFormat::Open(SaveKey());
    if (record.Absent()) return;
    if (record.Unreadable()) {
        Save_CardData();
        return;
    }
    ReadRecord(record);
}

void UserCardData::ReadRecord(const UserRecordFormat& record) {
    auto map = record.Nested("cardData", Need::Required);
    if (!map) return;
    if (!map->is_object()) {
        record.LogError("\"cardData\" is not a map");
        return;
    }
    // Cleared only after the map has proved usable, so a bad record leaves the present cards
    // untouched.
    cardData.clear();
    for (const auto& [key, value] : map->items()) {
        auto idx = UserRecordFormat::ParseInt(key);
        // A bad entry costs just that card; the rest of the map is still read.
        if (!idx || !value.is_object()) {
            record.LogError("card entry \"" + key + "\" is malformed, left out");
            continue;
        }
        const auto entry = UserRecordFormat::FromJson(record.Key() + " card " + key, value);
        UserCardValueData card;
        card.Level = entry.Int("Level", 0, Need::Required);
        card.Count = std::max(0, entry.Int("Count", 0, Need::Required));
        card.IsPombleActive = entry.Bool("IsPombleActive", false, Need::Optional);
        card.IsNewCard = entry.Bool("IsNewCard", false, Need::Optional);
        card.AbilityCoolTime = entry.Long("AbilityCoolTime", 0, Need::Optional);
        cardData[*idx] = card;
    }
}

void UserCardData::PullBackFutureTimes() {
    const int64_t now = Now();
    bool changed = false;
    for (auto& [idx, card] : cardData)
        changed |= GameUtil::PullBackFutureTime(card.AbilityCoolTime, now, GameUtil::kSecondsPerDay,
                                                "ability time of card " + std::to_string(idx));
    if (changed) Save_CardData();
}

}  // namespace game

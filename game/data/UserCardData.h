#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/BigInteger.h"
#include "engine/platform/Json.h"
#include "game/data/GameEnums.h"

namespace game {

class UserRecordFormat;

// The cards of one progress record: level, spare copies, flags and the special guests' ability
// stamps. Written under "Save_CardData" (main) or "Save_EventCardData" (event) at every change.
class UserCardData {
public:
    // One card; the member names are the saved names.
    class UserCardValueData {
    public:
        int Level = 0;  // 0: not owned; the first copy makes it 1
        int Count = 0;  // spare copies beyond the one that unlocked the card
        bool IsPombleActive = false;
        bool IsNewCard = false;
        int64_t AbilityCoolTime = 0;  // UTC seconds of the last ability use; 0: ready
    };

    explicit UserCardData(E_GAMETYPE gameType);
    UserCardData(const UserCardData&) = delete;
    UserCardData& operator=(const UserCardData&) = delete;

    E_GAMETYPE gameType;
    std::map<int, UserCardValueData> cardData;

    const std::string& SaveKey() const;

    bool IsCard(int cardIdx) const;
    int GetLevel(int cardIdx) const;
    int GetCount(int cardIdx) const;
    bool GetIsNewCard(int cardIdx) const;
    bool GetIsPomble(int cardIdx) const;
    int64_t GetAbilityCoolTime(int cardIdx) const;

    // Copies never go below 0; the first copy of an unowned card unlocks level 1.
    void AddCount(int cardIdx, const engine::BigInteger& addCount, bool questDraw);
    void SetCount(int cardIdx, const engine::BigInteger& count);
    void AddLevel(int cardIdx, int addLevel);
    void SetLevel(int cardIdx, int level);

    // Only for an owned entry; written at once.
    void SetIsNewCard(int cardIdx, bool isNew);
    void SetIsPomble(int cardIdx, bool isPomble);
    void ResetIsNewCard();
    void SetAbilityCoolTime(int cardIdx);
    bool IsAbilityCoolTime(int cardIdx) const;
    int GetRemainAbilityCoolTime(int cardIdx) const;
    // The smallest positive remaining cool time over the special cards; 0 when none cools down.
    int64_t GetAbilityRemainTime() const;
    void SetAbilityCoolTime_Reduction(int cardIdx, int64_t time, bool save);
    void RemoveAllCardData();
    // Ability stamps more than a day ahead of now are taken as now; written when one changed.
    void PullBackFutureTimes();

    void Save_CardData() const;
    void Load_CardData();

    // The saved members as one object (the cloud document) and back.
    engine::OrderedJson ToSaveObject() const;
    void ReadRecord(const UserRecordFormat& record);

private:
    UserCardValueData& Entry(int cardIdx);
    const UserCardValueData* Find(int cardIdx) const;
    engine::OrderedJson CardMap() const;
};

}  // namespace game

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/BigInteger.h"
#include "game/data/UserStageData.h"

namespace game {

class EventRewardInfo;

// The progress of the timed event stage: a progress record of game type EVENT, plus which
// event it is, when the player entered it, the points earned from gold, the season-pass flags,
// the introduction and exchange flags and the event's own leave time. These live in
// "Save_EventData", a JSON object whose members keep their types.
class UserEventStageData : public UserStageData {
public:
    static constexpr const char* kSaveKey = "Save_EventData";

    UserEventStageData();

    int eventIdx = 0;
    std::string strEventPeriod;  // UTC entry time, "MM/dd/yyyy HH:mm:ss"
    bool isExchange = false;
    bool isPass = false;
    bool isPassPremium = false;
    bool isView = false;
    int64_t gameTimeTick = 0;  // UTC ticks of the last save while the event stage ran
    engine::BigInteger value;  // event points

    // No entered event: no number or no entry stamp.
    bool IsInit() const;
    void SetEventIdx(int idx);
    int GetEventIdx() const { return eventIdx; }
    const std::string& GetEventPeriodStr() const { return strEventPeriod; }
    // The entry stamp in UTC ticks; nullopt when it does not read.
    std::optional<int64_t> GetEventPeriod() const;

    void SetView(bool view);
    void SetExchange(bool exchange);
    bool IsView() const { return isView; }
    bool IsExchange() const { return isExchange; }

    // 1 the basic pass, 2 the premium pass; saved at once.
    void SetBuyPass(int passType);
    bool IsBuyPass() const { return isPass || isPassPremium; }
    bool IsBuyPassBasic() const { return isPass; }
    bool IsBuyPassPremium() const { return isPassPremium; }

    void setGameTimeTick();
    int64_t getGameTimeTick() const { return gameTimeTick; }

    void AddEventValue(const engine::BigInteger& add);
    void SetEventValue(const engine::BigInteger& newValue);
    const engine::BigInteger& GetEventValue() const { return value; }

    bool IsExchangePossible() const;
    bool IsDeleteData() const;

    void Save_EventData() const;
    void Load_EventData();

    engine::OrderedJson ToSaveObject() const override;
    int ReadSaveObject(const UserRecordFormat& record) override;

    // The entry stamp's text form and back (the game's invariant culture).
    static std::string FormatEventPeriod(int64_t utcTicks);
    static std::optional<int64_t> ParseEventPeriod(const std::string& text);

private:
    const EventRewardInfo* PassSteps() const;
    // The points have not reached the first pass step (always so without steps).
    bool IsBelowFirstStep() const;
    // The cookies the exchange would give: cookies x event_change_cookie / 100, capped.
    engine::BigInteger ConvertibleCookies() const;
    void ReadEventMembers(const UserRecordFormat& record);
};

}  // namespace game

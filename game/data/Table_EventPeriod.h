#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/data/EventPeriodInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Event_Period": the event calendar. A calendar downloaded into the framework store under
// "Event_Period" replaces the packaged one as a whole, when it reads cleanly.
class Table_EventPeriod : public TableBase {
public:
    RowMap<EventPeriodInfo> infos;

    // The downloaded calendar's text ("" when there is none): the framework store's "Event_Period"
    // unless another source is installed (tests, tools).
    static void SetCalendarSource(std::function<std::string()> source);
    static std::string GetCalendarText();

    // A downloaded calendar bigger than this is refused before anything parses it.
    static constexpr size_t kMaxCalendarBytes = 256u << 10;
    // Whether a downloaded calendar may replace the stored one: within the size cap and
    // strictly clean, by the same check jsonParse applies before using it.
    static bool IsCleanCalendar(const std::string& text);

    // Nothing without the packaged asset. A downloaded calendar is parsed first into a scratch
    // table; when it is not a valid table, or any of its rows is bad (a date outside the two
    // formats, a repeated event, a start not before its end), that is logged and the packaged
    // asset is used; a refused copy in the framework store is deleted there, so that it is not
    // read again at every start. Bad rows of the packaged asset are logged and left out.
    void jsonParse(const std::optional<TextAsset>& asset);

    const EventPeriodInfo* GetInfo(int eventIdx) const { return infos.Find(eventIdx); }
    const EventPeriodInfo* GetNowEventInfo(bool pre) const;
    const EventPeriodInfo* GetNextEventInfo() const;
    int64_t GetEventRemainTime(int idx, bool pre) const;
    std::string GetEventRemainTimeStr(int idx, bool pre) const;
    int64_t GetRemainTimeToStartEvent(int idx) const;

private:
    // Parses this table's rows from a name and a text; false when any row was bad.
    bool ParseRows(const std::string& name, const std::string& text, bool strict);
    // The downloaded calendar's checks; its rows go into `into` when they pass.
    static bool ReadCalendar(const std::string& text, Table_EventPeriod& into);
};

}  // namespace game

/*
 * Loads the event calendar from a downloaded text or, failing that, from the packaged asset, and
 * answers which event runs now, which comes next and how long one has left. A downloaded text goes
 * through ReadCalendar: size, JSON shape, then a strict ParseRows into a scratch table, whose rows
 * jsonParse takes over only when none was bad. IsCleanCalendar runs the same checks and drops the
 * rows. The packaged text goes through ParseRows without strict, straight into this table.
 */
#include "game/data/Table_EventPeriod.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "game/framework/XPlayerPrefs.h"

namespace game {
namespace {
std::function<std::string()>& CalendarSource() {
    static std::function<std::string()> source;
    // Runs Register once, on the first call. The callback calls this function again, so it must
    // not run inside Register: re-entering a static's initialisation is undefined.
    static const bool registered = [] {
        engine::ProcessState::Register("game.Table_EventPeriod.calendar", [] { CalendarSource() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

void Table_EventPeriod::SetCalendarSource(std::function<std::string()> source) {
    CalendarSource() = std::move(source);
}

std::string Table_EventPeriod::GetCalendarText() {
    auto& source = CalendarSource();
    return source ? source() : XPlayerPrefs::GetString("Event_Period", "");
}

bool Table_EventPeriod::ParseRows(const std::string& name, const std::string& text, bool strict) {
    if (!SetJsonParse(name, text)) return false;
    bool clean = true;
    for (int order = 0; order < GetDataCount(); ++order) {
        EventPeriodInfo info;
        info.idx = GetData_Int(order, "game_type", true);
        static const char* const columns[] = {"pre_period_start", "period_start", "period_end"};
        // Same order as columns, since column c is written through fields[c].
        int64_t* fields[] = {&info.pre_start, &info.eStart, &info.eEnd};
        bool rowOk = true;
        for (int c = 0; c < 3; ++c) {
            std::string cell = GetData_String(order, columns[c], true);
            auto ticks = EventPeriodInfo::ParseDate(cell);
            if (!ticks) {
                LogRow(order, columns[c],
                       "date \"" + cell + "\" is neither yyyy-MM-dd nor yyyy-MM-dd-HH-mm-ss");
                rowOk = false;
                break;
            }
            *fields[c] = *ticks;
        }
        if (!rowOk) {
            clean = false;
            continue;
        }
        // An event that starts at its very end fails this too. Strict drops the row and fails the
        // text; otherwise the row is logged and still added.
        if (info.eStart >= info.eEnd) {
            LogRow(order, "period_start", "start is not before the end");
            if (strict) {
                clean = false;
                continue;
            }
        }
        const int key = info.idx;
        if (!infos.Add(key, info)) {
            LogRow(order, "game_type", "repeated key " + std::to_string(key) + " ignored");
            clean = false;
        }
    }
    ClearJsonData();
    return clean;
}

// Checked apart first, so that a bad download is not reported as a failed table load.
bool Table_EventPeriod::ReadCalendar(const std::string& text, Table_EventPeriod& into) {
    // The limit itself passes: 262144 bytes go on to the parser, 262145 are refused.
    if (text.size() > Table_EventPeriod::kMaxCalendarBytes) {
        engine::Log::Error("Event_Period : the downloaded calendar is " + std::to_string(text.size()) +
                           " bytes, over the limit of " + std::to_string(Table_EventPeriod::kMaxCalendarBytes));
        return false;
    }
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json || !json->is_array()) {
        engine::Log::Error("Event_Period : the downloaded calendar is not a table" +
                           (error.empty() ? std::string() : " (" + error + ")"));
        return false;
    }
    return into.ParseRows("Event_Period", text, true);
}

bool Table_EventPeriod::IsCleanCalendar(const std::string& text) {
    Table_EventPeriod scratch;
    return ReadCalendar(text, scratch);
}

void Table_EventPeriod::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset) return;
    const std::string downloaded = GetCalendarText();
    if (!downloaded.empty()) {
        // ParseRows adds rows as it goes, so a text that fails halfway leaves its good rows
        // behind; in the scratch table they vanish with it.
        Table_EventPeriod scratch;
        if (ReadCalendar(downloaded, scratch)) {
            tableName = scratch.tableName;
            infos = std::move(scratch.infos);
            return;
        }
        engine::Log::Error(
            "Event_Period : the downloaded calendar is not valid; the packaged calendar is used");
        // Only with no source installed did the refused text come from the store; otherwise the
        // stored copy is not the one that was checked, and it stays.
        if (!CalendarSource() && XPlayerPrefs::HasKey("Event_Period")) {
            XPlayerPrefs::DeleteKey("Event_Period");
            XPlayerPrefs::Save();
            engine::Log::Warning("Event_Period : the refused calendar is deleted from the store");
        }
    }
    ParseRows(asset->name, asset->text, false);
}

const EventPeriodInfo* Table_EventPeriod::GetNowEventInfo(bool pre) const {
    // The first match in row order wins: with pre set, a row in its pre-period comes out ahead of
    // a running event further down.
    for (const auto& info : infos.Rows())
        if ((pre && info.IsPreEvent()) || info.IsEvent()) return &info;
    return nullptr;
}

const EventPeriodInfo* Table_EventPeriod::GetNextEventInfo() const {
    // One clock reading serves the whole scan. An event starting at this very tick no longer
    // counts as next.
    const int64_t now = engine::Clock::UtcNowTicks();
    for (const auto& info : infos.Rows())
        if (now < info.eStart) return &info;
    return nullptr;
}

int64_t Table_EventPeriod::GetEventRemainTime(int idx, bool pre) const {
    const EventPeriodInfo* info = GetInfo(idx);
    return info == nullptr ? -1 : info->GetEventRemainTime(pre);
}

std::string Table_EventPeriod::GetEventRemainTimeStr(int idx, bool pre) const {
    const EventPeriodInfo* info = GetInfo(idx);
    return info == nullptr ? "" : info->GetEventRemainTimeStr(pre);
}

// Gives -1 for an event the calendar lacks, as GetEventRemainTime does.
int64_t Table_EventPeriod::GetRemainTimeToStartEvent(int idx) const { return GetEventRemainTime(idx, true); }

}  // namespace game

/*
 * Patches the game's tables, boots a game on them and drives it by taps, reading the results from
 * the game's own objects. The fixture's constructor sets the event defines, and a test can replace
 * an event's steps with WriteSteps before it calls Boot. The record, wallet and pop-up helpers are
 * static and go through the game's singletons, while taps go through the fixture's own game, so
 * Boot comes before either.
 */
#pragma once
// The game booted headless with the event button's data patched: an entry stage, a lock stage,
// exchange rates and a closed event with pass steps of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/meta/EventButtonIcon.h"
#include "game/meta/EventPass_Item.h"
#include "game/meta/Popup_DoggyPass.h"
#include "game/meta/Popup_Event.h"
#include "game/meta/Popup_EventInfo.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_SemiNotice.h"
#include "world/WorldTestSupport.h"

namespace event_test {

using world_test::Assets;
using world_test::Game;
using world_test::GameOptions;

// Event 2 ran in July 2025 and is over; event 1 runs on the test clock's day.
constexpr int kClosedEvent = 2;
constexpr int kRunningEvent = 1;

// One row of Event_Reward: a threshold and two rewards, n and p, each given as type, idx and
// value.
struct Step {
    int threshold;
    int nType, nIdx, nValue;
    int pType, pIdx, pValue;
};

// Replaces all steps of one event and leaves other events' rows alone. A second call for the same
// event drops the first call's steps, and an empty list leaves it with none.
inline void WriteSteps(const Assets& a, int eventIdx, const std::vector<Step>& steps) {
    const std::string idx = std::to_string(eventIdx);
    a.FilterRows("Event_Reward", [&](const engine::Json& row) { return row["idx"] != idx; });
    // Read only after the filter has run; rows read earlier would bring the old steps back when
    // the table is written.
    engine::Json rows = a.ReadTable("Event_Reward");
    for (const Step& s : steps)
        rows.push_back({{"idx", idx},
                        {"value", std::to_string(s.threshold)},
                        {"n_reward_type", std::to_string(s.nType)},
                        {"n_reward_idx", std::to_string(s.nIdx)},
                        {"n_reward_value", std::to_string(s.nValue)},
                        {"p_reward_type", std::to_string(s.pType)},
                        {"p_reward_idx", std::to_string(s.pIdx)},
                        {"p_reward_value", std::to_string(s.pValue)}});
    a.WriteTable("Event_Reward", rows);
}

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
// Counts as shown only if its parents are active too; an empty reference is simply not shown.
inline bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}
inline std::string Local(const std::string& key) {
    return game::LocalizationManager::Instance().GetLocal(key);
}

class EventTest : public ::testing::Test {
protected:
    // Done in the constructor so the defines stand before a test body can call Boot. Stages 3 and
    // 4 lie between the first two values, past the icon's stage but short of the start.
    EventTest() {
        assets.SetDefine("event_enter_icon_start_stage", "3");
        assets.SetDefine("event_start_stage", "5");
        assets.SetDefine("event_change_cookie", "50");
        assets.SetDefine("event_change_cookie_max", "1000");
    }

    void Boot(int stage, const std::string& clock = GameOptions().clock) {
        g = std::make_unique<Game>(GameOptions::At(clock));
        g->WaitLoading();
        GoToStage(stage);
    }
    // The stage goes into the record before the rebuild, and one frame then runs so that a test
    // looks at an updated scene.
    void GoToStage(int stage) {
        g->record().SetStage(stage);
        g->Rebuild();
        g->Frames(1);
    }

    static game::UserEventStageData& Event() { return game::UserData::Instance().GetEventStageData(); }
    // The event record as it stands after playing the closed event.
    static void PlayedClosedEvent(int points, int cookies) {
        game::UserEventStageData& e = Event();
        e.eventIdx = kClosedEvent;
        int64_t ticks = 0;
        engine::Clock::ParseIso8601("2025-07-10T12:00:00Z", ticks);
        // The period is made by the game's own formatter from a moment in July 2025, so the record
        // has the form the game writes.
        e.strEventPeriod = game::UserEventStageData::FormatEventPeriod(ticks);
        e.value = engine::BigInteger(points);
        e.upgradeValue = engine::BigInteger(cookies);
        // Comes last, so that the save covers all the fields set above.
        e.Save_EventData();
    }

    static game::EventButtonIcon* Button() { return game::EventButtonIcon::Find(); }
    static game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    template <class T>
    static T* Showing() {
        // FindPopup can also return a pop-up that is hidden; that one counts as not showing.
        T* p = Popups().FindPopup<T>();
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    static std::string Toast() {
        auto* toast = Popups().popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    static engine::BigInteger Wallet(game::E_GOODS goods) {
        return game::UserData::Instance().getGoods(goods);
    }

    // True means a tap was sent to the object's place on the screen, not that the object reacted.
    // The frame afterwards lets the game handle the tap before the test reads on.
    bool TapObj(engine::GameObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return false;
        auto p = g->host().ScreenPointOf(obj);
        if (!p) return false;
        g->host().TapScreen(*p);
        g->Frames(1);
        return true;
    }
    template <class T>
    bool TapObj(const engine::Ref<T>& c) {
        return c && TapObj(c->gameObject());
    }
    bool TapButton() { return TapObj(Button()->gameObject()); }

    Assets assets;
    // Declared after assets, so it is destroyed first: the game is gone before the patched data it
    // was booted on.
    std::unique_ptr<Game> g;
};

}  // namespace event_test

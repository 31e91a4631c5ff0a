/*
 * Turns the application's pause and focus callbacks into events on the game event bus, and those
 * events into runs of named actions. Awake subscribes the two handlers; a focus change that
 * arrives while paused sends an event, whose handler runs the matching table. OnDestroy
 * unsubscribes and empties both tables.
 */
#include "game/framework/CVAppState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/framework/GameEventMgr.h"

namespace game {
namespace {
const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace

// A name is unique within its table. Binding it again replaces the action in its old place, while
// a new name goes last, so actions run in the order their names were first bound.
void CVAppState::Bind(ActionTable& table, Action action, const std::string& eventName) {
    for (auto& [name, a] : table)
        if (name == eventName) {
            a = std::move(action);
            return;
        }
    table.emplace_back(eventName, std::move(action));
}

void CVAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
    Bind(OnGameIsFocusedEvents, std::move(action), eventName);
}

void CVAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
    Bind(OnGameInBackgroudEvents, std::move(action), eventName);
}

void CVAppState::UnBindEvent(const std::string& eventName) {
    auto named = [&](const auto& entry) { return entry.first == eventName; };
    std::erase_if(OnGameIsFocusedEvents, named);
    std::erase_if(OnGameInBackgroudEvents, named);
}

// An action may bind or unbind others: walk the names as they were, and run what is bound to
// each name at the moment its turn comes.
void CVAppState::RunAll(const ActionTable& table) {
    // Names are copied because an action that binds or unbinds can reallocate or shift the table,
    // which would invalidate an iterator held across the call. A name first bound during the run
    // waits for the next one.
    std::vector<std::string> names;
    for (auto& [name, a] : table) names.push_back(name);
    for (auto& name : names) {
        auto it = std::find_if(table.begin(), table.end(), [&](auto& e) { return e.first == name; });
        if (it == table.end() || !it->second) continue;
        // The copy keeps the callable alive while it runs, even if it unbinds or rebinds its own
        // name.
        Action action = it->second;
        action();
    }
}

void CVAppState::OnGameIsFocused(int, const EventParams&) {
    engine::Log::Info("[CVAppState]应用回到了前台");
    RunAll(OnGameIsFocusedEvents);
}

void CVAppState::OnGameInBackgroud(int, const EventParams&) {
    engine::Log::Info("[CVAppState]应用切入到了后台");
    RunAll(OnGameInBackgroudEvents);
}

void CVAppState::RegisterInternalEvents() {
    auto* bus = GameEventMgr::Instance();
    bus->Subscribe(TGlobalEvents::APP_ISBACKGROUND, OnEvent(this, &CVAppState::OnGameInBackgroud),
                   TEventLayer::LayerEnum::KERNEL_EVT);
    bus->Subscribe(TGlobalEvents::APP_ISFOCUS, OnEvent(this, &CVAppState::OnGameIsFocused),
                   TEventLayer::LayerEnum::KERNEL_EVT);
}

void CVAppState::UnRegisterInternalEvents() {
    auto* bus = GameEventMgr::Instance();
    // Event, handler and layer repeat those used to subscribe; change both places together.
    bus->Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, OnEvent(this, &CVAppState::OnGameInBackgroud),
                     TEventLayer::LayerEnum::KERNEL_EVT);
    bus->Unsubscribe(TGlobalEvents::APP_ISFOCUS, OnEvent(this, &CVAppState::OnGameIsFocused),
                     TEventLayer::LayerEnum::KERNEL_EVT);
    OnGameInBackgroudEvents.clear();
    OnGameIsFocusedEvents.clear();
}

void CVAppState::Awake() { RegisterInternalEvents(); }

void CVAppState::OnDestroy() {
    SingletonMono<CVAppState>::OnDestroy();
    UnRegisterInternalEvents();
}

void CVAppState::OnApplicationPause(bool state) {
    // Only records the state; the event is sent by the focus callback, which reads this flag.
    isPause = state;
    engine::Log::Info(std::string("[OnApplicationPause] isPause ") + BoolText(isPause) + " isFocus " +
                      BoolText(isFocus));
}

void CVAppState::OnApplicationFocus(bool state) {
    isFocus = state;
    engine::Log::Info(std::string("[OnApplicationFocus] isPause ") + BoolText(isPause) + " isFocus " +
                      BoolText(isFocus));
    // The order of callbacks decides what is sent. Pause true then focus false sends
    // APP_ISBACKGROUND, and focus true while still paused sends APP_ISFOCUS. Once pause is false,
    // a focus change sends nothing.
    if (!isPause) return;
    GameEventMgr::Instance()->Send(state ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND,
                                   TEventLayer::LayerEnum::KERNEL_EVT);
}

}  // namespace game

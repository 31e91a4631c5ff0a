#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/OnEvent.h"
#include "game/framework/SingletonMono.h"

namespace game {

// Turns the application's pause and focus notices into the bus events APP_ISBACKGROUND and
// APP_ISFOCUS, and runs the callbacks bound under a name when they arrive.
class CVAppState : public SingletonMono<CVAppState> {
public:
    using Action = std::function<void()>;

    bool isPause = false;
    bool isFocus = false;

    // Makes sure the component exists (callers reach it through Instance()).
    void Initialize() {}

    // Binding again under a name replaces the action and keeps its place in the run order.
    void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
    void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
    void UnBindEvent(const std::string& eventName);

    void OnGameIsFocused(int key, const EventParams& paramList);
    void OnGameInBackgroud(int key, const EventParams& paramList);

    void RegisterInternalEvents();
    void UnRegisterInternalEvents();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool state) override;
    void OnApplicationFocus(bool state) override;

private:
    // Name -> action in the order of first binding.
    using ActionTable = std::vector<std::pair<std::string, Action>>;
    static void Bind(ActionTable& table, Action action, const std::string& eventName);
    static void RunAll(const ActionTable& table);

    ActionTable OnGameInBackgroudEvents;
    ActionTable OnGameIsFocusedEvents;
};

}  // namespace game

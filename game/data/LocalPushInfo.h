#pragma once
#include <string>

namespace game {

// The text, delay and channel of one kind of local notification.
class LocalPushInfo {
public:
    int idx = 0;
    std::string title;
    std::string desc;
    int time = 0;
    int active = 0;  // enabled when not 0 (an empty cell reads -1, so counts as enabled)
    int type = 0;    // not 0: the "high_id" channel, 0: "default_id"

    int GetIdx() const { return idx; }
    int GetTime() const { return time; }
    int GetPushType() const { return type; }
    bool IsActive() const { return active != 0; }
    std::string GetTitle() const;
    std::string GetDesc() const;
};

}  // namespace game

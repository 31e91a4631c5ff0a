#pragma once

namespace game {

// The offline-earnings rule's entry point (UserData.setOfflineReward). It comes with the
// offline-earnings feature; until then a check is logged and pays nothing.
class OfflineEarnings {
public:
    static void setOfflineReward();
};

}  // namespace game

#pragma once
#include <functional>

namespace game {

// The game type being played: 0 on the main stage, else the number of the running event.
// The game scene installs its source while it lives; with no scene the answer is 0, so tables
// and tools work outside the scene.
class GameTypeProvider {
public:
    static int GameType();
    static void SetSource(std::function<int()> source);
    static void ClearSource();
};

}  // namespace game

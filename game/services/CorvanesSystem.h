#pragma once

namespace game {

// Starts the trackers, and pauses or resumes game time around a full-screen ad.
class CorvanesSystem {
public:
    static void InitAllSystem();
    // A second pause keeps the time scale kept by the first, so the resume gives the game its
    // own time scale back.
    static void SetGamePauseActive(bool pause);
    static bool IsGamePause() { return isGamePause; }

    static inline bool isGamePause = false;
    // The engine's time scale kept during a pause.
    static inline float timeScale = 1;
};

}  // namespace game

#pragma once
#include <memory>

namespace game {

// The tutorial's entry points the pop-up manager and the HUD use. The tutorial installs its
// implementation when it exists; until then every tutorial reads as finished, none shows, and
// requests to start or advance one are logged.
class IUiTutorial {
public:
    virtual ~IUiTutorial() = default;
    // Tutorial idx is finished (always on an event stage).
    virtual bool IsTutorial(int idx);
    // Tutorial idx shows; -1 asks whether any tutorial overlay shows.
    virtual bool IsPalyingTutorial(int idx);
    virtual void ShowTutorial(int idx, int step);
    virtual void NextTutorial();
    // The current step of the overlay (0 when none shows).
    virtual int CurrentStep();
    // Reads the saved tutorial progress (after the player records load).
    virtual void LoadData();

    static IUiTutorial& Get();
    static void Set(std::shared_ptr<IUiTutorial> tutorial);
    // Something other than the logging default is installed.
    static bool IsInstalled();
};

}  // namespace game

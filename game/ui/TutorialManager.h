#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/data/GameEnums.h"
#include "game/ui/IUiTutorial.h"

namespace game {

class Popup_Tutorial;

// Which tutorials are finished (saved), and the one overlay that plays them.
class TutorialManager : public IUiTutorial {
public:
    static constexpr const char* kSaveKey = "Save_TutorialData";

    // tutorial number -> last step reached; a key means finished.
    std::map<int, int> tutorialData;
    engine::Ref<Popup_Tutorial> tutorialPopup;

    static TutorialManager& Instance();

    void ShowTutorial(int tutoIdx, int step) override;
    bool IsTutorial(int tutoIdx) override;
    bool IsPalyingTutorial(int tutoIdx) override;
    void NextTutorial() override;
    int CurrentStep() override { return GetStep(); }
    void LoadData() override;

    E_TUTORIAL_TYPE GetTutorialType();
    int GetStep();
    void EndTutorial(int tutoIdx, int step);
    void SaveData();
    void CraetePopup();

    // The saved text of a record: the map's JSON, itself wrapped as a string member.
    static std::string EncodeRecord(const std::map<int, int>& data);
    // Empty or unreadable text gives an empty map.
    static std::map<int, int> DecodeRecord(const std::string& text, bool* damaged = nullptr);
};

// "TutorialSettings": only debug builds read it; with showTutorial off no tutorial starts.
class TutorialSettings {
public:
    static inline bool showTutorial = true;
};

// Installs the manager behind IUiTutorial (unless a tutorial is already installed) and registers
// the overlay templates.
void RegisterTutorial();

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/TutorialInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The tutorial overlay above every pop-up: dim, focus window with arrow, typed text bubble,
// picture pages, scripted line actions, waits and camera scrolls, one step at a time.
class Popup_Tutorial : public engine::Behaviour {
public:
    static constexpr const char* kName = "Popup_Tutorial";
    static constexpr const char* kDelayId = "Tutorial_Delay";
    static constexpr float kCharsPerSecond = 15.f;
    // How long a touch step waits for a target that is absent before it is skipped.
    static constexpr float kAbsentTargetWait = 0.5f;

    engine::Ref<engine::GameObject> block;
    engine::Ref<engine::GameObject> dim;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> focusBG;
    engine::Ref<engine::GameObject> objArrow;
    engine::Ref<engine::GameObject> objInfoPopup;
    engine::Ref<engine::GameObject> parent_InfoPopup;
    engine::Ref<engine::GameObject> nodeText;
    engine::Ref<engine::Text> lbText;
    engine::Ref<engine::Button> btnPopup;

    std::vector<TutorialInfo> listTuto;
    const TutorialInfo* nowInfo = nullptr;
    int step = 0;
    bool isTextAni = false;
    int popupPage = 1;
    engine::Ref<engine::GameObject> infoPopup;

    void ShowTutorial(int tutoIdx, int step);
    void SetTutorial(int step);
    void NextTutorial() { SetTutorial(step + 1); }
    void EndTutorial();
    void InitTutorial();
    int GetStep() const { return step; }
    const TutorialInfo* GetNowInfo() const { return nowInfo; }

    void SetFocus(bool arrow);
    void SetTouchSettings();
    void CreateInfoPopup(int page);
    void SetActionSetting();
    void SetScrollSetting();

    void OnClick_Tutorial();
    void OnClick_FocusBG();
    void OnClick_InfoPopup();

    static void RegisterTemplate();

private:
    void SetText();
    // Blocks input for delay seconds, then opens the window over where the target is by then.
    void PlaceFocus(engine::GameObject* target, engine::Vec2 size, engine::Vec2 offset, float delay, bool arrow);
    // The tap action of a CUSTOM step; true when the tutorial counts as finished from this tap.
    bool CustomTouch(int tuto, int at);
    int TutorialIdx() const { return nowInfo ? nowInfo->tutoIdx : 0; }
    engine::TweenPtr textTween;
    engine::TweenPtr focusTimer;
    std::string fullText;
};

}  // namespace game

/*
 * Keeps the record of finished tutorials and drives the single overlay that plays them. A show
 * request passes the gates on build, game type and record, creates the overlay on first need and
 * hands over to it. State queries read from that overlay, with neutral answers while it is absent.
 * Finishing a tutorial writes the whole map to the player prefs as JSON, and LoadData replaces the
 * map from there.
 */
#include "game/ui/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/UserRecordFormat.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_Tutorial.h"

namespace game {
namespace {
// Owns the shared manager. The first call also registers a reset with the process state; after
// that reset runs, the pointer is empty and Instance() builds a new manager with an empty record.
std::shared_ptr<TutorialManager>& Held() {
    static std::shared_ptr<TutorialManager> manager;
    static const bool registered = [] {
        engine::ProcessState::Register("game.TutorialManager", [] { Held().reset(); });
        return true;
    }();
    (void)registered;
    return manager;
}
}  // namespace

TutorialManager& TutorialManager::Instance() {
    auto& m = Held();
    if (!m) m = std::make_shared<TutorialManager>();
    return *m;
}

void TutorialManager::ShowTutorial(int tutoIdx, int step) {
    if (engine::Device::isDebugBuild() && !TutorialSettings::showTutorial) return;
    // Finished tutorials are not replayed. IsTutorial also returns true for a non-zero game type,
    // so callers there see every tutorial as done.
    if (GameTypeProvider::GameType() != 0 || IsTutorial(tutoIdx)) return;
    if (!tutorialPopup) CraetePopup();
    // Checked again because CraetePopup can return without making an overlay; the request is then
    // dropped.
    if (auto* popup = tutorialPopup.get()) popup->ShowTutorial(tutoIdx, step);
}

bool TutorialManager::IsTutorial(int tutoIdx) {
    if (GameTypeProvider::GameType() != 0) return true;
    return tutorialData.count(tutoIdx) > 0;
}

bool TutorialManager::IsPalyingTutorial(int tutoIdx) {
    Popup_Tutorial* popup = tutorialPopup.get();
    if (!popup) return false;
    const bool showing = popup->gameObject()->activeSelf();
    // -1 asks whether any tutorial is showing; another number must also match the step now loaded
    // in the overlay.
    if (tutoIdx == -1) return showing;
    const TutorialInfo* info = popup->GetNowInfo();
    return showing && info && info->tutoIdx == tutoIdx;
}

E_TUTORIAL_TYPE TutorialManager::GetTutorialType() {
    Popup_Tutorial* popup = tutorialPopup.get();
    const TutorialInfo* info = popup ? popup->GetNowInfo() : nullptr;
    // With no current step the result is the enum's zero value, so it can't be told apart from a
    // real type of 0.
    return info ? info->GetTutorialType_E() : static_cast<E_TUTORIAL_TYPE>(0);
}

int TutorialManager::GetStep() {
    Popup_Tutorial* popup = tutorialPopup.get();
    return popup && popup->GetNowInfo() ? popup->GetStep() : 0;
}

void TutorialManager::NextTutorial() {
    if (auto* popup = tutorialPopup.get()) popup->NextTutorial();
}

void TutorialManager::EndTutorial(int tutoIdx, int step) {
    // Adding the key is what marks the tutorial finished, whatever the step value, even 0. Saving
    // at once keeps the prefs in line with the map.
    tutorialData[tutoIdx] = step;
    SaveData();
}

void TutorialManager::SaveData() { GameManager::SavePlayerPrefs(kSaveKey, EncodeRecord(tutorialData)); }

void TutorialManager::LoadData() {
    const std::string text = GameManager::LoadPlayerPrefs(kSaveKey);
    bool damaged = false;
    tutorialData = DecodeRecord(text, &damaged);
    // Kept before the next save replaces it, so a damaged record never silently restarts the tutorial.
    if (damaged) UserRecordFormat::KeepAside(kSaveKey, text, "unreadable tutorial progress, the readable steps kept");
}

void TutorialManager::CraetePopup() {
    auto tpl = GameResources::GetPopup(Popup_Tutorial::kName);
    GamePopup* popups = GamePopup::Instance();
    // Needs both the template and the pop-up manager's top layer. If either is absent,
    // tutorialPopup stays unset and a later ShowTutorial tries again.
    if (!tpl || !popups || !popups->popup_Top) return;
    engine::GameObject* obj = tpl->Instantiate(popups->popup_Top.get());
    if (!obj) return;
    auto* popup = obj->GetComponent<Popup_Tutorial>();
    if (!popup) return;
    tutorialPopup = popup;
    obj->SetAsFirstSibling();
    // Starts inactive, so IsPalyingTutorial reports false until the overlay is activated.
    obj->SetActive(false);
}

// JSON member names are strings, so the numbers are converted. For example, {7: 3} becomes
// {"tutorialData":"{\"7\":3}"}: the inner object is dumped first and then stored as text.
std::string TutorialManager::EncodeRecord(const std::map<int, int>& data) {
    engine::Json inner = engine::Json::object();
    for (const auto& [idx, step] : data) inner[std::to_string(idx)] = step;
    engine::Json outer = engine::Json::object();
    outer["tutorialData"] = inner.dump();
    return outer.dump();
}

std::map<int, int> TutorialManager::DecodeRecord(const std::string& text, bool* damaged) {
    std::map<int, int> out;
    bool bad = false;
    if (!text.empty()) {
        auto outer = engine::ParseJson(text);
        // Undoes the two layers of EncodeRecord: the outer object must hold a string, which is
        // parsed again. Any mismatch gives nullopt, and so a damaged record.
        auto inner = outer && outer->is_object() && outer->contains("tutorialData") &&
                             (*outer)["tutorialData"].is_string()
                         ? engine::ParseJson((*outer)["tutorialData"].get<std::string>())
                         : std::nullopt;
        bad = !inner || !inner->is_object();
        if (!bad)
            for (auto it = inner->begin(); it != inner->end(); ++it) {
                // One bad entry doesn't discard the rest: a value such as 2.5 or "3" is skipped
                // and flagged, while the other entries are still read.
                if (!it.value().is_number_integer()) {
                    bad = true;
                    continue;
                }
                try {
                    out[std::stoi(it.key())] = it.value().get<int>();
                } catch (...) {
                    bad = true;  // a member name that is not a number is skipped
                }
            }
    }
    // Empty text is not damage; it leaves the flag false, as for a player with no saved progress.
    if (damaged) *damaged = bad;
    return out;
}

void RegisterTutorial() {
    Popup_Tutorial::RegisterTemplate();
    if (IUiTutorial::IsInstalled()) return;
    // Creates the manager first, since Held() alone may return an empty pointer and Set would then
    // install nothing.
    TutorialManager::Instance();
    IUiTutorial::Set(Held());
    // The records may load before the HUD installs the hook that forwards LoadData.
    Held()->LoadData();
}

}  // namespace game

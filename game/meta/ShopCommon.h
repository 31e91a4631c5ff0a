/*
 * Wraps the lookups the shop code repeats. The label, visibility and toast helpers do nothing when
 * their target is absent, so callers can pass Refs that were never set.
 */
#pragma once
// Small helpers shared by the shop's rows, sections and confirmations.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Text.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"

namespace game::shop {

inline std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
// For a Ref to a component: switches the whole game object that carries it. A Ref to a GameObject
// picks the plain function above, as a non-template match wins.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on) {
    if (auto* c = ref.get()) c->gameObject()->SetActive(on);
}

// Every game type other than 0 counts as an event stage.
inline bool EventStage() { return GameTypeProvider::GameType() != 0; }
inline bool TutorialShows(int idx) { return IUiTutorial::Get().IsPalyingTutorial(idx); }

// Null when there is no GameUI or it has no top HUD, so test the result.
inline HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

// Takes a localization key, not finished text.
inline void Toast(const std::string& key) {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_SemiNotice(Local(key));
}

// The label moved along x, its y kept.
inline void MoveX(const engine::Ref<engine::Text>& label, float x) {
    if (auto* l = label.get()) {
        auto* rt = l->rectTransform();
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
}

// The tutorials that drive the shop's rows.
constexpr int kTutorialGemBox = 10;
constexpr int kTutorialAdBox = 11;

}  // namespace game::shop

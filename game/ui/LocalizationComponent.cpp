/*
 * Writes the localised text once the texts are loaded: Start runs a routine that checks every
 * frame, and OnEnable covers an object enabled again before that wait ended. isLocalSet keeps
 * later enables from repeating the work, while a direct call of SetLocalize writes again.
 */
#include "game/ui/LocalizationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"

namespace game {

void LocalizationComponent::SetLocalize() {
    std::string text = LocalizationManager::Instance().GetLocal(key);
    if (auto* label = GetComponent<engine::Text>()) label->text = text;
    isLocalSet = true;
}

void LocalizationComponent::SetLocalizeEditor() {
    SetLocalize();
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetEnabled(false);
        label->SetEnabled(true);
    }
}

void LocalizationComponent::Start() { StartRoutine(LocalizeWhenLoaded()); }

void LocalizationComponent::OnEnable() {
    if (isLocalSet) return;
    // Before Start has run no wait is begun here, since Start begins it.
    if (LocalizationManager::Instance().IsLoad())
        SetLocalize();
    else if (started())
        StartRoutine(LocalizeWhenLoaded());  // the first wait stopped with a deactivation
}

engine::Routine LocalizationComponent::LocalizeWhenLoaded() {
    while (!LocalizationManager::Instance().IsLoad()) co_await engine::NextFrame();
    SetLocalize();
}

}  // namespace game

/*
 * Looks up colours by key and writes them to a label and its outline. Start launches a routine
 * that waits for the scene to load and then applies the stored keys. The SetChangeColor overloads
 * store new keys and apply them at once, and every path ends in ApplyNamedColors.
 */
#include "game/ui/TextColorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/ui/IUiScene.h"

namespace game {
namespace {
engine::Color NamedColor(const std::string& key) {
    const GameColorData* data = GameResources::GetColorData();
    // Without colour data the result is plain white, so a caller needs no null check.
    return data ? data->GetColor(key) : engine::Color::white();
}
}  // namespace

void TextColorComponent::ApplyNamedColors(engine::GameObject* obj, const std::string& key,
                                          const std::string& outlineKey) {
    if (!obj) return;
    auto* label = obj->GetComponent<engine::Text>();
    if (!label) return;
    label->color = NamedColor(key);
    // The outline is optional; a label without one still gets its text colour.
    if (auto* outline = obj->GetComponent<engine::Outline>()) outline->effectColor = NamedColor(outlineKey);
    // Off and on again, so the label is drawn anew.
    label->SetEnabled(false);
    label->SetEnabled(true);
}

void TextColorComponent::SetChangeColor() { ApplyNamedColors(gameObject(), color_key, colorOutline_key); }

void TextColorComponent::SetChangeColor(const std::string& key) {
    color_key = key;
    SetChangeColor();
}

void TextColorComponent::SetChangeColor(const std::string& key, const std::string& outlineKey) {
    color_key = key;
    colorOutline_key = outlineKey;
    SetChangeColor();
}

void TextColorComponent::SetChangeColor_Outline(const std::string& key) {
    colorOutline_key = key;
    // Applies both keys, so the text is also recoloured from the current color_key.
    SetChangeColor();
}

void TextColorComponent::Start() { StartRoutine(ApplyWhenLoaded()); }

engine::Routine TextColorComponent::ApplyWhenLoaded() {
    // Waits at least one frame, even if loading is already complete. Keys changed during the wait
    // are the ones applied, since they are read only at the end.
    co_await engine::NextFrame();
    while (!IUiScene::Get().IsLoadComplete()) co_await engine::NextFrame();
    SetChangeColor();
}

}  // namespace game

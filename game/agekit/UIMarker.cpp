/*
 * Keeps a label assigned beforehand, otherwise takes one from the children; without a label,
 * setText does nothing.
 */
#include "game/agekit/UIMarker.h"

#include "engine/core/GameObject.h"

namespace agekit {

void UIMarker::Awake() {
    if (!m_Labeltext) m_Labeltext = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void UIMarker::setText(const std::string& text) {
    if (auto* label = m_Labeltext.get()) label->text = text;
}

}  // namespace agekit

#pragma once

namespace game {

// Registers the templates of the HUD, the pop-up manager, the in-field widget layer, the base
// pop-ups and the effects ("UI/GameUI", "UI/GamePopup", "UI/InGameUI", "Popup/Popup_Notice",
// "GameUI/Effect_Item", "Effect/FxTouch"). The game boot calls it; calling it again does nothing.
void RegisterUiTemplates();

}  // namespace game

#pragma once

namespace game {

// The settings, option and rate pop-ups ("Popup/Popup_Setting", "Popup/Popup_Option",
// "Popup/Popup_RateUs") and their show operations, with the design sizes of their pictures.
// Runs on every boot; a template or show operation already in place (a test's) is kept.
void RegisterSettingsPopups();

}  // namespace game

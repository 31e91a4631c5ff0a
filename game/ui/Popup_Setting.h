#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The settings pop-up of the bottom bar's option menu: version and user id, the music and
// effects switches, the language panel, the terms and privacy links, and the cloud panel that
// uploads the saved state or restores it.
class Popup_Setting : public PopupBase {
public:
    // The player's records as they were before the last cloud restore (the cloud document form).
    static constexpr const char* kRestoreBackupKey = "Save_BeforeCloudRestore";
    static constexpr const char* kName = "Popup_Setting";
    static constexpr const char* kTemplate = "Popup/Popup_Setting";
    static constexpr const char* kTermsPathKo = "/terms/kr";
    static constexpr const char* kTermsPathOther = "/terms/en";

    engine::Ref<engine::Button> btnBGM;
    engine::Ref<engine::Button> btnSFX;
    engine::Ref<engine::GameObject> objLanguage;
    std::vector<engine::Ref<engine::Button>> btnLang;
    engine::Ref<engine::GameObject> objSaveLoad;
    engine::Ref<engine::Text> lbSaveLoad_Title;
    engine::Ref<engine::Text> lbSaveLoad_Desc_1;
    engine::Ref<engine::Text> lbSaveLoad_Desc_2;
    engine::Ref<engine::Text> lbSaveLoad_Desc_3;
    engine::Ref<engine::Text> lbSaveLoad_Btn;
    engine::Ref<engine::Button> btn_Restore;
    engine::Ref<engine::Text> lbVersion;
    engine::Ref<engine::Text> lbID;
    engine::Ref<engine::GameObject> subDim;
    std::string selectLangCode;
    std::string saveLoadType;
    std::string loadDate;

    void ShowPopup_Setting();
    void OnClick_MainButton(const std::string& key);
    void OnClick_LangButton(const std::string& langCode);
    void OnClick_SaveLoad();
    void ClosePopup();
    void CopyText();
    void RedrawSound();
    void RedrawLang();
    void RedrawSaveLoadPopup(const std::string& type);

    // Where the terms of service are served; only the paths are fixed.
    static std::string TermsHost();

    std::string TypeName() const override { return "Popup_Setting"; }
    // The template "Popup/Popup_Setting"; BindShow binds GamePopup's show operation to it.
    static void RegisterTemplate();
    static void BindShow();

private:
    void ApplyLanguage();
    void OnSaveResult(const ISettingsServices::SaveLoadResult& r);
    // The restore of a load answer; false (nothing replaced) when it holds no sound copy.
    static bool RestoreFrom(const std::string& body);
};

}  // namespace game

/*
 * Runs the settings window: sound switches, language choice, links and the cloud copy of the
 * player's records. Clicks in the main view go through OnClick_MainButton by key, which either
 * acts at once or opens the language or save/load panel over a second dim. ClosePopup serves all
 * the crosses and acts on the panel that is open. Server calls put up the wait overlay and their
 * answers take it down, so each path must pair the two. A restore checks the whole answer first,
 * then commits it to the store, and only then replaces the running game's data.
 */
#include "game/ui/Popup_Setting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/GameColorData.h"
#include "game/data/GameConsts.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/UserData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/AdManager.h"
#include "game/world/GameScene.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/QuestManager.h"

namespace game {
namespace {

// Does nothing when there is no sound manager, so callers need no check of their own.
void Play(const std::string& key) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound(key, SoundManager::kSfxVolume);
}

// A free function, so an answer can take the overlay down even when the settings pop-up is gone.
void Wait(bool on) {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Wait(on);
}

void Toast(const std::string& key) {
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal(key));
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

bool IsShown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

// Every localised label under obj, hidden ones too.
void Relabel(engine::GameObject* obj) {
    if (!obj) return;
    // Labels with an empty key are skipped, as they have no text to look up.
    for (auto* local : obj->GetComponentsInChildren<LocalizationComponent>(true))
        if (!local->key.empty()) local->SetLocalize();
}

// The date of the cloud copy in a load answer; "-" when there is none.
std::string CloudDate(const ISettingsServices::SaveLoadResult& r) {
    // Each level is checked before it is read. A body like {"items":{"date":"D"}} gives "D"; a
    // failed request, broken JSON, or a date that is missing or not a string gives "-".
    if (!r.ok()) return "-";
    auto json = engine::ParseJson(r.data);
    if (!json || !json->is_object() || !json->contains("items") || !(*json)["items"].is_object()) return "-";
    const auto& items = (*json)["items"];
    if (!items.contains("date") || !items["date"].is_string()) return "-";
    return items["date"].get<std::string>();
}

}  // namespace

// Joined directly with kTermsPathKo or kTermsPathOther, with no separator added, so host and path
// must fit together as they are.
std::string Popup_Setting::TermsHost() { return GameConsts::kMakerSite; }

// Puts the window back to its main view. Both panels and their dim are switched off here, since a
// reused pop-up may still have one open from the last time.
void Popup_Setting::ShowPopup_Setting() {
    gameObject()->SetActive(true);
    SetText(lbVersion, "Version : " + engine::Device::version());
    SetText(lbID, "User ID : " + ISettingsServices::Get().UserId());
    SetActive(objLanguage, false);
    SetActive(objSaveLoad, false);
    SetActive(subDim, false);
    if (auto* b = btn_Restore.get()) b->gameObject()->SetActive(false);
    RedrawSound();
}

void Popup_Setting::RedrawSound() {
    // With no sound manager both switches are drawn as on.
    SoundManager* sound = SoundManager::Instance();
    const bool bgmMute = sound && sound->IsMute_BGM();
    const bool sfxMute = sound && sound->IsMute_SFX();
    auto icon = [](const engine::Ref<engine::Button>& button, const std::string& sprite) {
        engine::GameObject* obj = button ? button->gameObject()->Find("Sprite_Icon") : nullptr;
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        if (!image) return;
        image->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, sprite));
        // The sprite is set first, because the native size is taken from it.
        image->SetNativeSize();
    };
    icon(btnBGM, bgmMute ? "icon_bgm_off" : "icon_bgm_on");
    icon(btnSFX, sfxMute ? "icon_sfx_off" : "icon_sfx_on");
}

void Popup_Setting::OnClick_MainButton(const std::string& key) {
    SoundManager* sound = SoundManager::Instance();
    if (key == "BGM") {
        if (sound) {
            sound->SetMuteBGM(!sound->IsMute_BGM());
            // The state is read again after the switch, so the sound matches the new state:
            // turning music off plays "ui_toggle_off".
            Play(sound->IsMute_BGM() ? "ui_toggle_off" : "ui_toggle_on");
        }
        RedrawSound();
        return;
    }
    if (key == "SFX") {
        if (sound) {
            sound->SetMuteSFX(!sound->IsMute_SFX());
            Play(sound->IsMute_SFX() ? "ui_toggle_off" : "ui_toggle_on");
        }
        RedrawSound();
        return;
    }
    if (key == "LANG") {
        SetActive(objLanguage, true);
        SetActive(subDim, true);
        // The choice starts at the language in use, so closing the panel without a pick applies
        // that same language again.
        selectLangCode = LocalizationManager::Instance().GetLanguage();
        Play("ui_button_click");
        Play("ui_popup_open");
        RedrawLang();
    } else if (key == "TERMS") {
        Play("ui_button_click");
        Play("ui_popup_open");
        const bool ko = LocalizationManager::Instance().GetLanguage() == "ko";
        engine::Device::OpenURL(TermsHost() + (ko ? kTermsPathKo : kTermsPathOther));
    } else if (key == "POLICY") {
        Play("ui_button_click");
        engine::Device::OpenURL(GameConsts::GAME_PP_URL());
    } else if (key == "RESTORE") {
        Play("ui_button_click");
    } else if (key == "SAVE" || key == "LOAD") {
        SetActive(subDim, true);
        Play("ui_button_click");
        SetActive(objSaveLoad, true);
        // Kept for OnClick_SaveLoad, which has one button for both directions and decides by this
        // value.
        saveLoadType = key;
        // Goes up before the redraw, because RedrawSaveLoadPopup takes it down on both of its
        // paths, at once or when the answer comes.
        Wait(true);
        RedrawSaveLoadPopup(key);
    }
    RedrawSound();
}

void Popup_Setting::RedrawLang() {
    const GameColorData* colors = GameResources::GetColorData();
    for (auto& ref : btnLang) {
        engine::Button* button = ref.get();
        if (!button) continue;
        engine::GameObject* obj = button->gameObject();
        // The object name carries the code: with selectLangCode "ko" just "Button_ko" counts as
        // selected and gets the check mark, the green outline and the mint sprite.
        const bool selected = obj->name() == "Button_" + selectLangCode;
        if (auto* mark = obj->Find("Image")) mark->SetActive(selected);
        if (auto* label = obj->Find("Label_Upgrade"))
            if (auto* outline = label->GetComponent<engine::Outline>())
                outline->effectColor = colors ? colors->GetColor(selected ? "Green_Btn_Out" : "Grey_Btn_Out")
                                              : engine::Color::white();
        if (auto* image = obj->GetComponent<engine::Image>())
            image->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                           selected ? "btn_mint_big" : "btn_brown_big"));
    }
}

// Only marks the choice. The language changes when the panel is closed, through ClosePopup and
// ApplyLanguage.
void Popup_Setting::OnClick_LangButton(const std::string& langCode) {
    selectLangCode = langCode;
    RedrawLang();
}

// Handles one layer per call, an open panel before the window itself. Closing the language panel
// is what confirms the choice; closing the save/load panel just returns to the main view.
void Popup_Setting::ClosePopup() {
    if (IsShown(objLanguage)) {
        ApplyLanguage();
    } else if (IsShown(objSaveLoad)) {
        SetActive(objSaveLoad, false);
        SetActive(subDim, false);
    } else {
        hidePopup();
    }
}

void Popup_Setting::ApplyLanguage() {
    // Read before this pop-up closes below.
    const std::string code = selectLangCode;
    // The new strings must be loaded before any label below is redrawn, or the labels would take
    // the old language again.
    LocalizationManager::Instance().ReloadLocalizationData(code);
    engine::SettingsStore::SetString(LocalizationManager::kLangCodeKey, code);

    GameUI* ui = GameUI::Instance();
    BottomUI* bottom = ui ? ui->bottomUI.get() : nullptr;
    if (QuestManager* quests = QuestManager::Current()) quests->RedrawQuestTitleAll();
    if (bottom) {
        bottom->RedrawMaxUpgradeButton();
        bottom->RedrawBottomMenuText();
    }
    // Any link in this chain may be null, for example outside a running scene; the title is then
    // simply left as it is.
    if (GameScene* scene = GameScene::Instance())
        if (InGameUI* ingame = scene->ingameUI.get())
            if (engine::GameObject* bubble = ingame->layerSlotOpenPriceInfo.get())
                if (auto* info = bubble->GetComponent<LayerSlotOpenPriceInfo>())
                    if (engine::Text* title = info->lbTitle.get())
                        if (auto* local = title->GetComponent<LocalizationComponent>()) local->SetLocalize();
    if (ui) Relabel(ui->eventIcon.get());

    GamePopup* popups = GamePopup::Instance();
    // Pop-ups that are open still carry texts in the old language, so they are all closed and the
    // settings opened afresh. From here on the function uses locals and no members, as this pop-up
    // has been closed.
    if (popups) popups->HideAllPopup(nullptr);
    if (bottom) bottom->ChangeMenu(BottomUI::E_BOTTOM_MENU::HOME);
    if (popups) popups->ShowPopup_Setting();

    if (ui) {
        Relabel(ui->piggyBankIcon.get());
        Relabel(ui->dailyPackIcon.get());
    }
}

// Sets the texts for one direction and shows the date of the cloud copy. The caller has already
// put the wait overlay up; it comes down here on either path.
void Popup_Setting::RedrawSaveLoadPopup(const std::string& type) {
    LocalizationManager& texts = LocalizationManager::Instance();
    const bool save = type == "SAVE";
    SetText(lbSaveLoad_Title,
            texts.GetLocal(save ? "str_popup_setting_saveload_title1" : "str_popup_setting_saveload_title2"));
    SetText(lbSaveLoad_Desc_3,
            texts.GetLocal(save ? "str_popup_setting_saveload_desc2" : "str_popup_setting_saveload_desc3"));
    SetText(lbSaveLoad_Btn,
            texts.GetLocal(save ? "str_popup_setting_saveload_btn1" : "str_popup_setting_saveload_btn2"));
    // A date already held is shown without asking the server again.
    if (!loadDate.empty()) {
        SetText(lbSaveLoad_Desc_2, loadDate);
        Wait(false);
        return;
    }
    engine::Ref<Popup_Setting> self(this);
    ISettingsServices::Get().Send_LoadData([self](const ISettingsServices::SaveLoadResult& r) {
        // Comes before the test of self, or the overlay would stay up if the pop-up had gone
        // before the answer.
        Wait(false);
        if (!self) return;
        const std::string date = CloudDate(r);
        SetText(self->lbSaveLoad_Desc_2, date);
        self->loadDate = date;
    });
}

void Popup_Setting::OnClick_SaveLoad() {
    Wait(true);
    engine::Ref<Popup_Setting> self(this);
    if (saveLoadType == "SAVE") {
        ISettingsServices::Get().Send_SaveData(UserData::Instance().GetSave_AllData(),
                                               [self](const ISettingsServices::SaveLoadResult& r) {
                                                   // Either branch takes the overlay down: OnSaveResult
                                                   // does it first thing, and without a pop-up it is
                                                   // done here.
                                                   if (self)
                                                       self->OnSaveResult(r);
                                                   else
                                                       Wait(false);
                                               });
    } else if (saveLoadType == "LOAD") {
        ISettingsServices::Get().Send_LoadData([self](const ISettingsServices::SaveLoadResult& r) {
            // The window closes before the restore starts. The rest needs no pop-up, so the
            // restore goes ahead even if this one no longer exists.
            if (self) self->hidePopup();
            Wait(false);
            // A failed answer stops at the first test and does not reach RestoreFrom. Both kinds
            // of failure give the same message.
            if (!r.ok() || !RestoreFrom(r.data)) Toast("str_semipopup_load_fail");
        });
    } else {
        Wait(false);  // no mode: nothing was asked, so nothing would take the overlay down
    }
}

void Popup_Setting::OnSaveResult(const ISettingsServices::SaveLoadResult& r) {
    Wait(false);
    if (!r.ok()) {
        Toast("str_semipopup_save_fail");
        return;
    }
    SetText(lbSaveLoad_Desc_2, r.dateTime);
    // Keeps the stored date in step with the save just made, so the panel shows the new date on
    // its next opening without a request.
    loadDate = r.dateTime;
}

// Returns false as long as nothing has changed, so the caller can report the failure and the game
// goes on. After the commit it can only return true.
bool Popup_Setting::RestoreFrom(const std::string& body) {
    auto json = engine::ParseJson(body);
    if (!json || !json->is_object() || !json->contains("items")) return false;
    const auto& items = (*json)["items"];
    // The game data is a string inside the JSON, not a nested object; ReadSave_AllData parses it
    // in a second step.
    if (!items.is_object() || !items.contains("gamedata") || !items["gamedata"].is_string()) return false;
    std::unique_ptr<UserData> root = UserData::ReadSave_AllData(items["gamedata"].get<std::string>());
    if (!root) return false;
    {
        // The player's own records go under the backup key and the cloud's replace them in
        // one commit; a failure leaves the store as it was and the running game untouched.
        engine::SettingsStore::Transaction tx;
        GameManager::SavePlayerPrefs(kRestoreBackupKey, UserData::Instance().GetSave_AllData());
        root->Save_AllData();
        if (!tx.Commit()) return false;
    }

    // The restored records are in the store by now; the rest moves the running game over to them.
    engine::Tweens::KillAll(false, {"Effect_MoveUp", "Effect_Move"});
    GamePopup* popups = GamePopup::Instance();
    if (popups) popups->ShowLoading_Dim(true, 0);
    GameScene* scene = GameScene::Instance();
    if (scene) {
        scene->gameType = 0;
        if (AdManager* ads = scene->adManager.get()) ads->HideAdBallon();
    }
    if (popups) popups->HideAllPopup(nullptr);
    if (scene) scene->isLoadComplete = false;
    // Must be read before SetInstance: afterwards Instance() gives the restored records, and the
    // earlier VIP state could no longer be passed to LoadDataStartGame.
    const bool wasVip = UserData::Instance().IsVIP();
    // Hands over ownership, so root must not be used after this.
    UserData::SetInstance(std::move(root));
    if (scene) scene->LoadDataStartGame(wasVip);
    return true;
}

namespace {

// Attaches the key and returns the same label, so a call can wrap a creation and still be
// assigned.
engine::Text* Localised(engine::Text* label, const std::string& key) {
    label->gameObject()->AddComponent<LocalizationComponent>()->key = key;
    return label;
}

engine::Button* Button(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& textKey,
                       engine::Color color = UiFactory::kGreenColor) {
    engine::Button* b = UiFactory::TextButton(name, parent, pos, size, color, 24);
    // An empty key leaves the caption without a LocalizationComponent, as for the restore button.
    if (!textKey.empty()) Localised(b->gameObject()->Find("Text")->GetComponent<engine::Text>(), textKey);
    return b;
}

// Expects a button made by UiFactory::TextButton, which has a "Text" child; there is no null
// check.
engine::Text* TextOf(engine::Button* b) {
    return b->gameObject()->Find("Text")->GetComponent<engine::Text>();
}

}  // namespace

// The names given here are part of the logic: RedrawSound looks for "Sprite_Icon", and RedrawLang
// for "Button_" plus the code, "Image" and "Label_Upgrade". A rename must be made in both places.
void Popup_Setting::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {580, 860}, UiFactory::kWindowColor)->gameObject();
        Localised(UiFactory::Label("Label_Title", window, {0, 380}, {500, 60}, 36,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor),
                  "str_popup_setting_title");
        auto* close = UiFactory::CloseButton(window, {250, 380}, {60, 60});

        auto* popup = root->AddComponent<Popup_Setting>();
        engine::Ref<Popup_Setting> ref(popup);
        // All the handlers in this template go through here, so each one is skipped when the
        // pop-up is gone.
        auto bind = [ref](engine::Button* b, std::function<void(Popup_Setting&)> fn) {
            b->onClick.AddListener([ref, fn] {
                if (ref) fn(*ref);
            });
        };
        // Captures bind by reference, which holds because main is used only while the template is
        // being built; the listener itself gets its own copy of the key.
        auto main = [&](engine::Button* b, const std::string& key) {
            bind(b, [key](Popup_Setting& p) { p.OnClick_MainButton(key); });
        };
        bind(close, [](Popup_Setting& p) { p.ClosePopup(); });

        // Sound switches: an icon and a caption each.
        struct Switch {
            const char* name;
            float x;
            const char* key;
            const char* caption;
            const char* icon;
        };
        for (const Switch& s : {Switch{"Button_BGM", -130, "BGM", "str_popup_setting_bgm", "icon_bgm_on"},
                                Switch{"Button_SFX", 130, "SFX", "str_popup_setting_sfx", "icon_sfx_on"}}) {
            auto* b = UiFactory::Button(s.name, window, {s.x, 250}, {200, 130}, UiFactory::kGreyColor);
            // The icon set here is a starting picture; RedrawSound replaces it on every show to
            // match the mute state.
            UiFactory::Icon("Sprite_Icon", b->gameObject(), {0, 15}, {80, 80}, s.icon);
            Localised(UiFactory::Label("Label", b->gameObject(), {0, -45}, {190, 36}, 22), s.caption);
            main(b, s.key);
            (std::string(s.key) == "BGM" ? popup->btnBGM : popup->btnSFX) = b;
        }
        main(Button(window, "Button_Lang", {0, 110}, {460, 80}, "str_popup_setting_lang"), "LANG");
        main(Button(window, "Button_Save", {-120, 10}, {220, 80}, "str_popup_setting_saveload_title1"),
             "SAVE");
        main(Button(window, "Button_Load", {120, 10}, {220, 80}, "str_popup_setting_saveload_title2"),
             "LOAD");
        main(Button(window, "Button_Terms", {-120, -90}, {220, 70}, "str_popup_setting_terms",
                    UiFactory::kGreyColor),
             "TERMS");
        main(Button(window, "Button_Policy", {120, -90}, {220, 70}, "str_popup_setting_policy",
                    UiFactory::kGreyColor),
             "POLICY");
        auto* restore = Button(window, "Button_Restore", {0, -180}, {220, 60}, "", UiFactory::kGreyColor);
        main(restore, "RESTORE");
        // Stored so that ShowPopup_Setting can switch the button off.
        popup->btn_Restore = restore;
        popup->lbVersion = UiFactory::Label("Label_Version", window, {0, -290}, {500, 36}, 22,
                                            engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        // A tap on the id copies it.
        auto* id = UiFactory::TextButton("Button_ID", window, {0, -350}, {500, 50},
                                         engine::Color{0, 0, 0, 0.08f}, 22);
        // The same text object serves as caption of the button and as lbID, so the id shown is
        // also the area to tap.
        TextOf(id)->color = UiFactory::kTextColor;
        popup->lbID = TextOf(id);
        bind(id, [](Popup_Setting& p) { p.CopyText(); });

        // The panels lie over a dim of their own, above the main view.
        auto* sub = UiFactory::Dim("SubDim", root);
        popup->subDim = sub->gameObject();
        // Dim and panels start hidden and are switched on by OnClick_MainButton.
        sub->gameObject()->SetActive(false);

        auto* lang =
            UiFactory::Panel("Obj_Language", root, {0, 0}, {520, 560}, UiFactory::kWindowColor)->gameObject();
        Localised(UiFactory::Label("Label_Title", lang, {0, 220}, {440, 60}, 32,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor),
                  "str_popup_setting_lang");
        struct Lang {
            const char* code;
            const char* name;  // each language in its own words
            float y;
        };
        // The rows are 110 apart and 90 high, which leaves a gap of 20 between them.
        for (const Lang& l :
             {Lang{"ko", "한국어", 100}, Lang{"en", "English", -10}, Lang{"ja", "日本語", -120}}) {
            auto* b = UiFactory::Button(std::string("Button_") + l.code, lang, {0, l.y}, {400, 90},
                                        engine::Color::white());
            UiFactory::Icon("Image", b->gameObject(), {-160, 0}, {48, 48}, "icon_check");
            auto* label = UiFactory::Label("Label_Upgrade", b->gameObject(), {20, 0}, {300, 60}, 28);
            // Set directly and without a key, so the name stays the same in every language.
            label->text = l.name;
            // RedrawLang colours this outline; without the component the label would keep one
            // look, selected or not.
            label->gameObject()->AddComponent<engine::Outline>();
            const std::string code = l.code;
            bind(b, [code](Popup_Setting& p) { p.OnClick_LangButton(code); });
            // RedrawLang walks this list, so a language button that is not added would not show
            // its selection.
            popup->btnLang.emplace_back(b);
        }
        auto* langClose = UiFactory::CloseButton(lang, {220, 240}, {56, 56});
        bind(langClose, [](Popup_Setting& p) { p.ClosePopup(); });
        lang->SetActive(false);
        popup->objLanguage = lang;

        auto* cloud =
            UiFactory::Panel("Obj_SaveLoad", root, {0, 0}, {520, 560}, UiFactory::kWindowColor)->gameObject();
        auto label = [cloud](const std::string& name, float y, int size) {
            return UiFactory::Label(name, cloud, {0, y}, {460, 60}, size, engine::TextAnchor::MiddleCenter,
                                    UiFactory::kTextColor);
        };
        popup->lbSaveLoad_Title = label("Label_Title", 220, 32);
        // The one text of this panel that is the same for both directions, so it has a fixed key;
        // the others are filled in by RedrawSaveLoadPopup.
        popup->lbSaveLoad_Desc_1 =
            Localised(label("Label_Desc_1", 120, 22), "str_popup_setting_saveload_desc1");
        popup->lbSaveLoad_Desc_2 = label("Label_Desc_2", 70, 24);
        popup->lbSaveLoad_Desc_3 = label("Label_Desc_3", -30, 22);
        auto* action =
            UiFactory::TextButton("Btn_SaveLoad", cloud, {0, -190}, {260, 80}, UiFactory::kGreenColor, 26);
        popup->lbSaveLoad_Btn = TextOf(action);
        // One button for saving and loading; its caption and effect follow the key that opened the
        // panel.
        bind(action, [](Popup_Setting& p) { p.OnClick_SaveLoad(); });
        auto* cloudClose = UiFactory::CloseButton(cloud, {220, 240}, {56, 56});
        bind(cloudClose, [](Popup_Setting& p) { p.ClosePopup(); });
        cloud->SetActive(false);
        popup->objSaveLoad = cloud;
        return root;
    });
}

void Popup_Setting::BindShow() {
    // The hook takes any PopupBase and calls the show method only when the object really is a
    // Popup_Setting.
    PopupShows::Popup_Setting_ShowPopup_Setting = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Setting*>(&p)) popup->ShowPopup_Setting();
    };
}

// Copies the bare id, without the "User ID : " that the label puts in front of it.
void Popup_Setting::CopyText() { engine::Device::SetClipboard(ISettingsServices::Get().UserId()); }

}  // namespace game

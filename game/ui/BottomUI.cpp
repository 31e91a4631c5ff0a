/*
 * Runs the bar of five menu buttons, along with its red dots, booster timer and max level-up
 * toggle. Awake finds the parts and wires the clicks, and Init then resets the look and the
 * selection for a stage. A click on a screen menu goes through OnClick_Menu to ChangeMenu, which
 * closes popups, moves the highlight and sets the layer order, before the menu's popup opens.
 * selectMenu holds the current screen. The toggle's state lives in the stage data, and isMaxUp is
 * a copy refreshed on redraw. The Redraw methods read game state when called and do not repeat on
 * their own.
 */
#include "game/ui/BottomUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/LocalizationComponent.h"
#include "game/world/PackageManager.h"

namespace game {
namespace {
// The order must match the E_BOTTOM_MENU values, because menus and indexes are cast into each
// other throughout.
const char* const kMenuNames[BottomUI::kMenuCount] = {"Btn_Booster", "Btn_Store", "Btn_Home", "Btn_Card",
                                                      "Btn_Option"};

engine::Sprite UiSprite(const std::string& name) {
    return GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, name);
}

// The button's first child is the part that rises on selection, so the order of children in the
// layout matters. A missing button or one without children gives null.
engine::GameObject* MovingPart(engine::Button* btn) {
    return btn && btn->gameObject()->childCount() > 0 ? btn->gameObject()->GetChild(0) : nullptr;
}

// The max-level toggle and the offer slots stand above the bar, over the field: over a menu's
// screen they would cover its content.
void ShowOverHome(engine::GameObject* bar, engine::GameObject* maxUp, bool home) {
    if (maxUp) maxUp->SetActive(home);
    if (auto* packs = bar->Find(PackageManager::kButtonsName)) packs->SetActive(home);
}

}  // namespace

void BottomUI::Awake() {
    auto* g = gameObject();
    // Remembered now because ChangeOrder hands it to MoveToOrder each time the bar changes layer.
    container_ = g->parent();
    auto image = [g](const std::string& path) -> engine::Image* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    // References that are already set win; the lookups fill the gaps. A part that is not found
    // stays null, and later code checks for that.
    if (!spBottomBG) spBottomBG = image("BG");
    if (!trBottomMenu) trBottomMenu = g->Find("Menu");
    for (int i = 0; i < kMenuCount; ++i) {
        // For i = 1 this gives "Menu/Btn_Store", with its dot at "Menu/Btn_Store/Reddot/Bg/Dot".
        std::string path = std::string("Menu/") + kMenuNames[i];
        if (!btnMenu[i])
            if (auto* o = g->Find(path)) btnMenu[i] = o->GetComponent<engine::Button>();
        if (!objReddot[i]) objReddot[i] = g->Find(path + "/Reddot/Bg/Dot");
    }
    if (!spBoost) spBoost = image("Menu/Btn_Booster/Move/Image_Icon");
    if (!objBoostTimer) objBoostTimer = g->Find("Menu/Btn_Booster/BoostTimer");
    if (!lbBoostTimer)
        if (auto* o = g->Find("Menu/Btn_Booster/BoostTimer/Text"))
            lbBoostTimer = o->GetComponent<engine::Text>();
    if (!objAdBox) objAdBox = g->Find("Menu/Btn_Store/AdBox");
    if (!spCardIcon_Eff) spCardIcon_Eff = image("Menu/Btn_Card/Move/Icon_Eff");
    if (!objMaxUp) objMaxUp = g->Find("MaxUp");
    if (!btnMaxUp)
        if (auto* o = g->Find("MaxUp/Btn_MaxUp")) btnMaxUp = o->GetComponent<engine::Button>();

    // i is captured by value, so each button reports its own index after the loop has ended.
    for (int i = 0; i < kMenuCount; ++i)
        if (auto* b = btnMenu[i].get()) b->onClick.AddListener([this, i] { OnClick_Menu(i); });
    if (auto* b = btnMaxUp.get()) b->onClick.AddListener([this] { OnClick_MaxUp(); });
}

// A value outside the bar, such as one that stands for no menu, gives null, which
// SetMenuButtonState accepts and ignores.
engine::Button* BottomUI::MenuButton(E_BOTTOM_MENU menu) const {
    int i = static_cast<int>(menu);
    return i >= 0 && i < kMenuCount ? btnMenu[i].get() : nullptr;
}

// ---- set-up ----

void BottomUI::Init(bool terrace) {
    isTerrace = terrace;
    isEvent = GameTypeProvider::GameType() != 0;
    // Set without animation, so a new stage starts with the bar at rest: all buttons down, then
    // HOME up.
    for (int i = 0; i < kMenuCount; ++i) SetMenuButtonState(btnMenu[i].get(), false, false);
    SetMenuButtonState(MenuButton(E_BOTTOM_MENU::HOME), true, false);
    // A stage build lands on HOME with the bars back in their own places, whatever was open.
    selectMenu = E_BOTTOM_MENU::HOME;
    ShowOverHome(gameObject(), objMaxUp.get(), true);
    ChangeOrder(E_ORDER_UI::ORDER_NORMAL);
    // On a terrace the top HUD's order is left alone.
    if (!isTerrace)
        if (GameUI* ui = GameUI::Instance(); ui && ui->hudTopUI)
            ui->hudTopUI->ChangeOrder(E_ORDER_UI::ORDER_NORMAL);

    // Cleared so that a second Init does not append to the old icons. One entry is added per menu
    // even when its icon is missing, because GetButtonIcon looks up by menu index.
    spButtonIcon.clear();
    for (int i = 0; i < kMenuCount; ++i) {
        engine::GameObject* move = MovingPart(btnMenu[i].get());
        engine::GameObject* icon = move ? move->Find("Image_Icon") : nullptr;
        spButtonIcon.emplace_back(icon ? icon->GetComponent<engine::Image>() : nullptr);
    }
    RedrawMaxUpgradeButton();

    if (auto* bg = spBottomBG.get()) bg->SetSprite(UiSprite(isEvent ? "btmui_bg_season" : "btmui_bg"));
    if (auto* menu = trBottomMenu.get())
        if (auto* divider = menu->Find("Divider"))
            for (auto* img : divider->GetComponentsInChildren<engine::Image>(true))
                img->SetSprite(UiSprite(isEvent ? "btmui_divide_season" : "btmui_divide"));
    for (int i = 0; i < kMenuCount; ++i)
        if (auto* b = btnMenu[i].get())
            if (auto* img = b->GetComponent<engine::Image>())
                img->SetSprite(UiSprite(isEvent ? "btmui_now_season" : "btmui_now"));
}

void BottomUI::SetActiveBottomUI(bool on) { gameObject()->SetActive(on); }

// A selected button has its moving part at y 30, its text shown and its own image opaque; an
// unselected one has y 0, no text and a transparent image. The text switches at once even when the
// rest is animated.
void BottomUI::SetMenuButtonState(engine::Button* btn, bool select, bool ani) {
    if (!btn) return;
    engine::GameObject* move = MovingPart(btn);
    if (move)
        if (auto* text = move->Find("Text")) text->SetActive(select);
    auto* img = btn->GetComponent<engine::Image>();
    const float y = select ? 30.f : 0.f;
    const float alpha = select ? 1.f : 0.f;
    if (ani) {
        if (move) {
            // Stops an earlier slide first, or quick menu changes would leave two tweens pulling
            // the same part to different heights. Rising takes 0.3 s, sinking 0.2 s.
            engine::Tweens::Kill(move);
            engine::Tweens::AnchorPosY(move->rectTransform(), y, select ? 0.3f : 0.2f)
                .SetEase(engine::Ease::InOutQuart);
        }
        if (img) {
            engine::Tweens::Kill(btn->gameObject());
            // The tween may outlive the image, so its callbacks hold a Ref and test it instead of
            // keeping a raw pointer.
            engine::Ref<engine::Image> ref(img);
            engine::Tweens::Fade(
                btn->gameObject(), [ref] { return ref ? ref->color : engine::Color::clear(); },
                [ref](engine::Color c) {
                    if (ref) ref->color = c;
                },
                alpha, 0.2f);
        }
    } else {
        if (move)
            move->rectTransform()->SetAnchoredPosition({move->rectTransform()->anchoredPosition().x, y});
        if (img) img->color.a = alpha;
    }
}

void BottomUI::SetMenuLock(E_BOTTOM_MENU menu, bool isLock) {
    if (auto* b = MenuButton(menu))
        if (auto* lock = b->gameObject()->Find("Ani/Lock")) lock->SetActive(isLock);
    int i = static_cast<int>(menu);
    if (i < 0 || i >= kMenuCount) return;
    // Two parents up from the dot found by Awake is the "Reddot" node. Hiding that node instead of
    // the dot keeps the dot's own on/off state, which shows again after unlocking.
    if (auto* dot = objReddot[i].get())
        if (auto* p = dot->parent())
            if (auto* holder = p->parent()) holder->SetActive(!isLock);
}

// Reads the lock node itself, so a button without one counts as unlocked.
bool BottomUI::IsMenuLocked(E_BOTTOM_MENU menu) const {
    auto* b = MenuButton(menu);
    auto* lock = b ? b->gameObject()->Find("Ani/Lock") : nullptr;
    return lock && lock->activeSelf();
}

// ---- menus ----

void BottomUI::OnClick_Menu(int menuIdx) {
    auto menu = static_cast<E_BOTTOM_MENU>(menuIdx);
    // Leaves before the click sound, so tapping the current menu is silent and does not reopen its
    // popup.
    if (menu == selectMenu) return;
    SoundManager::Instance()->PlaySFXSound("ui_menu_click", SoundManager::kSfxVolume);
    GamePopup* manager = GamePopup::Instance();
    // Settings, like the booster below, open over the current screen. selectMenu stays unchanged,
    // so the button works again on the next tap.
    if (menu == E_BOTTOM_MENU::OPTION) {
        if (manager) manager->ShowPopup_Setting();
        RedrawReddot(E_BOTTOM_MENU::OPTION, false);
        return;
    }
    if (menu == E_BOTTOM_MENU::BOOSTER) {
        if (manager) manager->ShowPopup_AdBooster();
        RedrawReddot(E_BOTTOM_MENU::BOOSTER, false);
        return;
    }
    // Must come before the popups below are shown, because it hides all popups and would close the
    // new one. HOME needs nothing more than this change.
    ChangeMenu(menu);
    if (selectMenu == E_BOTTOM_MENU::CARD) {
        if (manager) manager->ShowPopup_CardList();
        RedrawReddot(E_BOTTOM_MENU::CARD, false);
    } else if (selectMenu == E_BOTTOM_MENU::STORE) {
        bool adBox = UserData::Instance().StageData().ShopData().IsShopAdBoxOpen();
        if (manager) manager->ShowPopup_Shop(adBox ? E_SHOP_TYPE::BOX : E_SHOP_TYPE::PACK);
        RedrawReddot(E_BOTTOM_MENU::STORE, false);
    }
}

void BottomUI::ChangeMenu(E_BOTTOM_MENU menu) {
    // Booster and option have no screen of their own and can never become the selected menu; the
    // current menu is refused so that its popups are not closed for nothing.
    if (menu == selectMenu || menu == E_BOTTOM_MENU::BOOSTER || menu == E_BOTTOM_MENU::OPTION ||
        menu == E_BOTTOM_MENU::NONE)
        return;
    if (GamePopup* manager = GamePopup::Instance()) manager->HideAllPopup(nullptr);
    // The old button is lowered while selectMenu still names it; the new value is stored
    // afterwards.
    if (selectMenu != E_BOTTOM_MENU::NONE) SetMenuButtonState(MenuButton(selectMenu), false, true);
    SetMenuButtonState(MenuButton(menu), true, true);
    selectMenu = menu;
    ShowOverHome(gameObject(), objMaxUp.get(), menu == E_BOTTOM_MENU::HOME);
    const E_ORDER_UI order =
        menu == E_BOTTOM_MENU::HOME ? E_ORDER_UI::ORDER_NORMAL : E_ORDER_UI::ORDER_MIDDLE;
    ChangeOrder(order);
    if (GameUI* ui = GameUI::Instance(); ui && ui->hudTopUI) ui->hudTopUI->ChangeOrder(order);
}

void BottomUI::ChangeOrder(E_ORDER_UI order) {
    engine::Log::Info("채인지 오더");
    GameUI::MoveToOrder(gameObject(), container_.get(), order);
}

// ---- red dots and the booster ----

void BottomUI::RedrawReddot(E_BOTTOM_MENU menu, bool on) {
    int i = static_cast<int>(menu);
    if (i < 0 || i >= kMenuCount) return;
    if (auto* dot = objReddot[i].get()) dot->SetActive(on);
}

// Tells whether the dot itself is switched on, which can be true while a menu lock hides the node
// above it.
bool BottomUI::IsReddot(E_BOTTOM_MENU menu) const {
    int i = static_cast<int>(menu);
    auto* dot = i >= 0 && i < kMenuCount ? objReddot[i].get() : nullptr;
    return dot && dot->activeSelf();
}

void BottomUI::RedrawShopReddot() {
    UserShopData& shop = UserData::Instance().StageData().ShopData();
    RedrawReddot(E_BOTTOM_MENU::STORE, shop.IsRefreshTime());
    if (auto* box = objAdBox.get()) {
        // In the normal game (type 0) the ad box waits for stage 4; other game types show it from
        // any stage. At stage 3 an open box is thus hidden for type 0 and shown for type 1.
        bool stageOk = GameTypeProvider::GameType() != 0 || IUiScene::Get().GetStage() >= 4;
        box->SetActive(shop.IsShopAdBoxOpen() && stageOk);
    }
}

// The dot tells the player a floor can be automated right now: the start floor, the end floor
// or any open middle floor.
void BottomUI::RedrawHomeReddot() {
    IUiScene& scene = IUiScene::Get();
    bool on = scene.StartFloorCanAutomate() || scene.EndFloorCanAutomate();
    // Stops at the first floor that qualifies, and skips the loop when the start or end floor
    // already did.
    for (int i = 0, n = scene.MiddleFloorCount(); !on && i < n; ++i)
        on = scene.IsMiddleFloorOpen(i) && scene.MiddleFloorCanAutomate(i);
    RedrawReddot(E_BOTTOM_MENU::HOME, on);
}

// Shows one of three looks: dimmed before the stage at which ad boosts begin, on with a timer
// while the buff runs, or off. The label is worked out once per call, so the countdown moves as
// often as this is called.
void BottomUI::RedrawAdBoost() {
    auto* icon = spBoost.get();
    auto* timer = objBoostTimer.get();
    if (IUiScene::Get().GetStage() < TableManager::GetDefineValueInt("ad_boost_start_stage")) {
        if (icon) icon->SetSprite(UiSprite("icon_tv_dim"));
        if (timer) timer->SetActive(false);
        return;
    }
    const bool season = GameTypeProvider::GameType() != 0;
    const int64_t now = GameUtil::GetNowTimeSec();
    const int64_t end = UserData::Instance().StageData().GetBuffData(0).timer;
    // The end second itself counts as expired, so the remaining time below is at least 1.
    if (now < end) {
        if (icon) icon->SetSprite(UiSprite(season ? "icon_tv_on_seasonal" : "icon_tv_on"));
        const int64_t r = end - now;
        if (auto* label = lbBoostTimer.get())
            label->text = GameUtil::Format00(r / 3600) + ":" + GameUtil::Format00(r / 60 - 60 * (r / 3600)) +
                          ":" + GameUtil::Format00(r % 60);
        if (timer) timer->SetActive(true);
    } else {
        if (icon) icon->SetSprite(UiSprite(season ? "icon_tv_off_seasonal" : "icon_tv_off"));
        if (timer) timer->SetActive(false);
    }
}

engine::Image* BottomUI::GetButtonIcon(E_BOTTOM_MENU menu) const {
    // A negative menu value turns into a huge unsigned one and fails the range test. Before Init
    // the list is empty, so the result is null.
    size_t i = static_cast<size_t>(menu);
    return i < spButtonIcon.size() ? spButtonIcon[i].get() : nullptr;
}

void BottomUI::ActiveCardIcon(bool active, bool ani) {
    auto* glow = spCardIcon_Eff.get();
    if (!glow) return;
    auto* g = glow->gameObject();
    if (!ani) {
        g->SetActive(active);
        return;
    }
    engine::Ref<engine::Image> ref(glow);
    auto getter = [ref] { return ref ? ref->color : engine::Color::clear(); };
    auto setter = [ref](engine::Color c) {
        if (ref) ref->color = c;
    };
    if (active) {
        // A glow that is already on is left alone, so repeated calls do not restart the fade from
        // transparent.
        if (g->activeSelf()) return;
        g->SetActive(true);
        glow->color.a = 0;
        engine::Tweens::Kill(g);
        engine::Tweens::Fade(g, getter, setter, 1, 0.3f).SetId("cardIcon");
    } else {
        if (!g->activeSelf()) return;
        glow->color.a = 1;
        engine::Tweens::Kill(g);
        engine::Ref<engine::GameObject> obj(g);
        // The object must stay active while it fades, so it is switched off on completion, about 1
        // s after the call (0.7 s delay plus 0.3 s fade). The Ref covers an object destroyed in
        // the meantime.
        engine::Tweens::Fade(g, getter, setter, 0, 0.3f).SetDelay(0.7f).SetId("cardIcon").OnComplete([obj] {
            if (obj) obj->SetActive(false);
        });
    }
}

// ---- max level-up toggle ----

void BottomUI::RedrawMaxUpgradeButton() {
    auto* button = btnMaxUp.get();
    if (!button) return;
    // Reloaded from the stage data on each redraw, so a direct change to isMaxUp alone would be
    // lost here.
    isMaxUp = UserData::Instance().StageData().isMax;
    engine::GameObject* holder = button->gameObject()->parent();
    if (!holder) return;
    if (auto* o = holder->Find("ToggleGaugeOn"))
        if (auto* gauge = o->GetComponent<engine::Image>()) {
            engine::Ref<engine::Image> ref(gauge);
            // The tween reads the current fill through its getter, so the gauge moves from where
            // it stands instead of jumping to an end first.
            engine::Tweens::Fill(
                o, [ref] { return ref ? ref->fillAmount() : 0.f; },
                [ref](float v) {
                    if (ref) ref->SetFillAmount(v);
                },
                isMaxUp ? 1.f : 0.f, 0.2f)
                .SetEase(engine::Ease::OutQuad);
        }
    if (auto* knob = holder->Find("ToggleBtn"))
        engine::Tweens::MoveLocalX(knob->transform(), isMaxUp ? 60.f : 20.f, 0.2f)
            .SetEase(engine::Ease::OutQuad);
    if (auto* o = holder->Find("Text"))
        if (auto* label = o->GetComponent<engine::Text>())
            label->text = LocalizationManager::Instance().GetLocal(isMaxUp ? "str_main_maxtoggle_max"
                                                                           : "str_main_maxtoggle_once");
}

void BottomUI::SetMaxUpSettings(bool on) {
    isMaxUp = on;
    // Stored before the redraw, which reads the setting back from the stage data. Listeners run
    // after both, so they find the new value in place.
    UserData::Instance().StageData().SetIsMax(on);
    RedrawMaxUpgradeButton();
    RedrawMaxUpListener();
    SoundManager::Instance()->PlaySFXSound(on ? "ui_toggle_on" : "ui_toggle_off", SoundManager::kSfxVolume);
}

void BottomUI::OnClick_MaxUp() { SetMaxUpSettings(!isMaxUp); }

// Keep the returned id: RemoveMaxUpListener needs it to take the callback out again.
int BottomUI::AddMaxUpListener(std::function<void()> cb) { return maxListener.AddListener(std::move(cb)); }
void BottomUI::RemoveMaxUpListener(int id) { maxListener.RemoveListener(id); }
void BottomUI::RedrawMaxUpListener() { maxListener.Invoke(); }
void BottomUI::RemoveAllMaxUpListener() { maxListener.RemoveAllListeners(); }

void BottomUI::ChangeMaxUpPos(bool isPack2) {
    if (auto* o = objMaxUp.get()) {
        engine::Vec3 p = o->transform()->localPosition();
        // Keeps x, sets the height to 345 or 215 and puts z to 0.
        o->transform()->SetLocalPosition({p.x, isPack2 ? 345.f : 215.f, 0});
    }
}

void BottomUI::RedrawBottomMenuText() {
    // Booster and option are not covered here. A button without the text or its localization
    // component is skipped.
    for (auto menu : {E_BOTTOM_MENU::STORE, E_BOTTOM_MENU::HOME, E_BOTTOM_MENU::CARD})
        if (engine::GameObject* move = MovingPart(MenuButton(menu)))
            if (auto* text = move->Find("Text"))
                if (auto* local = text->GetComponent<LocalizationComponent>()) local->SetLocalize();
}

}  // namespace game

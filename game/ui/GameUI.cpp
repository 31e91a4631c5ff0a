/*
 * Runs the in-game HUD: a top and a bottom bar with their buttons, two arrows towards off-screen
 * targets, and the switch to the terrace view. RegisterTemplate builds the object tree, Awake
 * finds its parts by path and wires the clicks, Start hands the bars and pop-up layers to the safe
 * area, and InitUI sets the HUD for a stage. The safe area's resting heights are shared: the
 * slides move the bars to them, and CoveredEdges uses them to tell how much of the field the bars
 * hide. Clicks that open a pop-up look GamePopup up each time, as it may be absent.
 */
#include "game/ui/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/IHudHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Button_PiggyBank.h"
#include "game/meta/EventButtonIcon.h"
#include "game/meta/Popup_DailyABC.h"
#include "game/services/GameAdManager.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUIHudHooks.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/InGameUI.h"
#include "game/ui/Kes_SafeArea.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/TweenArrow.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
// The reset is registered once, on the first call. Its lambda goes through Live() again, so it
// clears this same reference when the process state is reset.
engine::Ref<GameUI>& Live() {
    static engine::Ref<GameUI> live;
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameUI", [] { Live().reset(); });
        return true;
    }();
    (void)registered;
    return live;
}

// Heights that put a whole container off the screen. The top bar is 150 high and hangs by its
// upper edge, so at 400 its lower edge is 250 above the screen; the bottom bar is 140 high and
// stands on its lower edge, so at -300 its upper edge is 160 below.
constexpr float kHiddenTopY = 400;
constexpr float kHiddenBottomY = -300;
constexpr float kSlideSeconds = 0.3f;
}  // namespace

GameUI* GameUI::Instance() { return Live().get(); }

// Fills in just the references that are still null, so one set beforehand is kept. The paths must
// match the names given in RegisterTemplate: a renamed child leaves its reference null, and its
// clicks are then not wired. A second GameUI that wakes takes over as the live one.
void GameUI::Awake() {
    Live() = this;
    auto* g = gameObject();
    auto find = [g](const char* path) { return g->Find(path); };
    auto button = [g](const char* path) -> engine::Button* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    if (!parent_Top) parent_Top = find("Parent_Top");
    if (!parent_Bottom) parent_Bottom = find("Parent_Bottom");
    if (!parent_Order_Middle) parent_Order_Middle = find("Parent_Order_Middle");
    if (!parent_Order_Front) parent_Order_Front = find("Parent_Order_Front");
    if (!parent_Effect) parent_Effect = find("Parent_Effect");
    if (!parent_Terrace) parent_Terrace = find("Parent_Terrace");
    if (!hudTopUI)
        if (auto* o = find("Parent_Top/HUDTopUI")) hudTopUI = o->GetComponent<HUDTopUI>();
    if (!bottomUI)
        if (auto* o = find("Parent_Bottom/BottomUI")) bottomUI = o->GetComponent<BottomUI>();
    if (!button_ArrowFocus[0]) button_ArrowFocus[0] = button("Btn_ArrowUp");
    if (!button_ArrowFocus[1]) button_ArrowFocus[1] = button("Btn_ArrowDown");
    if (!btnVIP_Banner) btnVIP_Banner = button("Parent_Top/VIP_Banner/Btn_VIP_Banner");
    if (!btnVIP_Icon) btnVIP_Icon = button("Parent_Top/Top_Right/Btn_VIP_Icon");
    if (!objVIP_Icon) objVIP_Icon = find("Parent_Top/Obj_VIP_Icon");
    if (!eventIcon) eventIcon = find("Parent_Top/Top_Right/EventIcon");
    if (!piggyBankIcon) piggyBankIcon = find("Parent_Top/Top_Right/PiggyBankIcon");
    if (!dailyPackIcon) dailyPackIcon = find("Parent_Top/Top_Right/DailyPackIcon");
    if (!eventEffect) eventEffect = find("EventEffect");
    if (!safeArea) safeArea = g->GetComponent<Kes_SafeArea>();

    if (auto* b = button_ArrowFocus[0].get()) b->onClick.AddListener([this] { OnClick_ArrowFocus("TOP"); });
    if (auto* b = button_ArrowFocus[1].get())
        b->onClick.AddListener([this] { OnClick_ArrowFocus("BOTTOM"); });
    if (auto* b = btnVIP_Banner.get()) b->onClick.AddListener([this] { OnClick_VIP(); });
    if (auto* b = btnVIP_Icon.get()) b->onClick.AddListener([this] { OnClick_VIP(); });
    if (auto* b = button("Parent_Top/Top_Right/DailyPackIcon"))
        b->onClick.AddListener([this] { OnClick_ABC(); });
    if (auto* b = button("Parent_Top/Top_Right/Btn_Roulette"))
        b->onClick.AddListener([this] { OnClick_Roulette(); });
    if (auto* b = button("Parent_Top/Top_Right/Btn_Terrace"))
        b->onClick.AddListener([this] { ChangeTerrace(true); });
    if (auto* b = button("Btn_Cheat")) b->onClick.AddListener([this] { OnClick_Cheat(); });
    if (auto* b = button("Btn_Test")) b->onClick.AddListener([this] { OnClick_Test(); });

    IHudHooks::Set(std::make_shared<GameUIHudHooks>());
}

// The safe area also keeps the pop-up layers below the top strip, so it waits for them.
void GameUI::Start() {
    auto* area = safeArea.get();
    if (!area) return;
    if (!area->rtTop)
        if (auto* top = parent_Top.get()) area->rtTop = top->rectTransform();
    if (!area->rtBottom)
        if (auto* bottom = parent_Bottom.get()) area->rtBottom = bottom->rectTransform();
    // Without a manager at this point the two pop-up layers are not handed over, and nothing else
    // in this class does it later.
    if (GamePopup* manager = GamePopup::Instance()) {
        if (!area->rtPopup_Middle)
            if (auto* middle = manager->popup_Middle.get()) area->rtPopup_Middle = middle->rectTransform();
        if (!area->rtPopup_Front)
            if (auto* front = manager->popup_Front.get()) area->rtPopup_Front = front->rectTransform();
    }
    area->Apply();
}

// When a new GameUI has woken before the old one is destroyed, Live() already points to the new
// one and must not be cleared.
void GameUI::OnDestroy() {
    if (Live().get() == this) Live().reset();
}

engine::GameObject* GameUI::GetTopRight() {
    if (!parent_TopRight)
        if (auto* top = parent_Top.get()) parent_TopRight = top->Find("Top_Right");
    return parent_TopRight.get();
}

// ---- stage build ----

void GameUI::InitUI(int gameType, int stage) {
    if (auto* top = hudTopUI.get()) top->RedrawGoods();
    RedrawVIP();
    if (auto* top = hudTopUI.get()) top->InitTopUI();
    if (auto* bottom = bottomUI.get()) bottom->Init(false);
    if (auto* icon = eventIcon.get())
        if (auto* event = icon->GetComponent<EventButtonIcon>()) event->InitInfo();
    if (auto* icon = piggyBankIcon.get())
        if (auto* piggy = icon->GetComponent<Button_PiggyBank>()) piggy->RedrawInfo();
    auto* bottom = bottomUI.get();
    // A type other than 0 opens the bar and both menus whatever the stage; type 0 gates them by
    // stage. The event effect shows for types 1 to 3 and is off from 4 up.
    if (gameType != 0) {
        if (bottom) {
            bottom->SetActiveBottomUI(true);
            bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::CARD, false);
            bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::STORE, false);
        }
        if (auto* eff = eventEffect.get()) eff->SetActive(gameType <= 3);
        if (Button_DailyPack* daily = Button_DailyPack::Current()) daily->SetIcon(stage, true);
    } else {
        if (bottom) {
            // Stage 1 plays without the bottom bar; it appears from stage 2. The table values are
            // the first open stages: with card_menu_start_stage at 5, stage 4 is locked and stage
            // 5 is not.
            bottom->SetActiveBottomUI(stage > 1);
            bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::CARD,
                                stage < TableManager::GetDefineValueInt("card_menu_start_stage"));
            bottom->SetMenuLock(BottomUI::E_BOTTOM_MENU::STORE,
                                stage < TableManager::GetDefineValueInt("shop_menu_start_stage"));
        }
        if (auto* eff = eventEffect.get()) eff->SetActive(false);
        if (Button_DailyPack* daily = Button_DailyPack::Current()) daily->SetIcon(stage, false);
    }
    SetVIP_Active(UserData::Instance().isVIP);
}

void GameUI::RedrawGoods() {
    if (auto* top = hudTopUI.get()) top->RedrawGoods();
}

void GameUI::SetVIP_Active(bool on) {
    if (auto* badge = objVIP_Icon.get()) badge->SetActive(on);
}

void GameUI::RedrawVIP() {
    const bool vip = UserData::Instance().isVIP;
    SetVIP_Active(vip);
    // With vip_start_stage at 3, stage 2 hides the banner and the icon, while stage 3 leaves them
    // as they stand unless the player is VIP. This branch just switches off; it does not bring a
    // hidden button back.
    if (IUiScene::Get().GetStage() < TableManager::GetDefineValueInt("vip_start_stage") || vip) {
        if (auto* b = btnVIP_Banner.get()) {
            b->gameObject()->SetActive(false);
            // The banner's holder is hidden with it. The check on the parent covers a layout where
            // the button hangs directly under this object, as hiding that would take the whole HUD
            // away.
            if (auto* parent = b->gameObject()->parent(); parent && parent != gameObject())
                parent->SetActive(false);
        }
        if (auto* b = btnVIP_Icon.get()) b->gameObject()->SetActive(false);
    }
}

// ---- bars ----

void GameUI::MoveToOrder(engine::GameObject* bar, engine::GameObject* home, E_ORDER_UI order) {
    GameUI* ui = Instance();
    engine::GameObject* target = nullptr;
    // The bar goes home when order is neither front nor middle, when no GameUI lives, or when the
    // layer is missing. With home null too, it keeps its parent and just its place among the
    // siblings changes.
    if (order == E_ORDER_UI::ORDER_FRONT && ui)
        target = ui->parent_Order_Front.get();
    else if (order == E_ORDER_UI::ORDER_MIDDLE && ui)
        target = ui->parent_Order_Middle.get();
    if (target) {
        bar->SetParent(target, true);
    } else if (home) {
        bar->SetParent(home, false);
        auto* rt = bar->rectTransform();
        rt->SetAnchoredPosition({0, 0});
        // The move over the dims kept its size against the whole screen; at home a stretched
        // bar fills its container again, or its frame would be left over the field.
        engine::Vec2 sd = rt->sizeDelta();
        // sizeDelta is added to the span between the anchors, so where they differ 0 means exactly
        // the parent's extent. Where they meet it is the bar's real size, and clearing it would
        // shrink the bar to nothing.
        if (rt->anchorMin().x != rt->anchorMax().x) sd.x = 0;
        if (rt->anchorMin().y != rt->anchorMax().y) sd.y = 0;
        rt->SetSizeDelta(sd);
    }
    bar->SetAsFirstSibling();
}

namespace {

// The lowest and highest edge, in bar's own space (toBar), of the shown pictures and labels in g.
void ShownSpan(const engine::Affine& toBar, const engine::GameObject* g, float& lo, float& hi) {
    if (!g->activeSelf()) return;
    // A bare container adds nothing itself, but its children are still walked; an inactive object
    // cuts off its whole branch. lo and hi are widened and never reset here, so the caller must
    // seed them inverted.
    if (g->GetComponent<engine::Graphic>())
        if (auto* rt = g->rectTransform()) {
            engine::Vec3 w[4];
            rt->GetWorldCorners(w);
            for (const auto& c : w) {
                const float y = toBar.Apply(c).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
    for (auto* c : g->Children()) ShownSpan(toBar, c, lo, hi);
}

}  // namespace

// Asked every frame by the field's camera; walking the bars is most of a frame's cost, and
// they change only now and then.
void GameUI::BarSpan(engine::GameObject* bar, SpanCache& cache, float& lo, float& hi) const {
    auto* rt = bar->rectTransform();
    const engine::Affine world = rt->WorldMatrix();
    const engine::Rect rect = rt->rect();
    const uint64_t stamp = rt->subtreeStamp();
    // Measured again when the bar, its subtree stamp, its matrix or its rect has changed. During a
    // slide the matrix differs from frame to frame, so the cache misses until the bar rests.
    if (cache.bar != bar || cache.stamp != stamp || !(cache.world == world) || !(cache.rect == rect)) {
        // The span starts inverted. A bar with nothing shown leaves it at 1e9 and -1e9, which
        // CoveredEdges recognises by lo not being below hi.
        cache = {bar, stamp, world, rect, 1e9f, -1e9f};
        ShownSpan(world.Inverse(), bar, cache.lo, cache.hi);
    }
    lo = cache.lo;
    hi = cache.hi;
}

void GameUI::CoveredEdges(float& top, float& bottom) const {
    // Both results are world units measured inward from the edge, hence the scale. A bar that is
    // missing, inactive or empty covers 0.
    top = bottom = 0;
    const float unit = gameObject()->transform()->lossyScale().y;
    const Kes_SafeArea* area = safeArea.get();
    if (engine::GameObject* bar = parent_Top.get(); bar && bar->activeSelf()) {
        auto* rt = bar->rectTransform();
        float lo, hi;
        BarSpan(bar, topSpan_, lo, hi);
        // The safe area's resting height is used, not the present one, so the result holds steady
        // while a bar slides. A bar slid away by SetActiveTopUI still counts too, since its
        // container stays active.
        const float shownY = area ? area->resultTopY : rt->anchoredPosition().y;
        // Example: the pivot is on the upper edge, so yMax is 0. With the lowest picture at -235
        // and the bar resting at -40, 235 + 40 = 275 units are covered, or 2.75 in the world at a
        // scale of 0.01.
        if (lo < hi) top = std::max(0.f, (rt->rect().yMax() - lo) - shownY) * unit;
    }
    if (engine::GameObject* bar = parent_Bottom.get(); bar && bar->activeSelf()) {
        auto* rt = bar->rectTransform();
        float lo, hi;
        BarSpan(bar, bottomSpan_, lo, hi);
        const float shownY = area ? area->resultBottomY : rt->anchoredPosition().y;
        // Here a raised bar covers more: a highest edge 130 above yMin and a resting height of 10
        // cover 140 units. A sum below 0 is taken as 0.
        if (lo < hi) bottom = std::max(0.f, (hi - rt->rect().yMin()) + shownY) * unit;
    }
}

void GameUI::SetActiveGameUI(bool show, bool ani) {
    SetActiveTopUI(show, ani);
    SetActiveBottomUI(show, ani);
}

// Moves a bar's container to its shown or hidden height, sliding when ani.
void GameUI::SlideBar(engine::GameObject* container, float y, bool show, bool ani) {
    if (!container) return;
    if (auto* area = safeArea.get()) area->Apply();
    // An older slide still running would go on pulling the bar to its own end height.
    engine::Tweens::Kill(container);
    auto* rt = container->rectTransform();
    if (ani)
        engine::Tweens::AnchorPosY(rt, y, kSlideSeconds).SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
    else
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

// The goods and the side buttons switch at once, without waiting for the slide. The container
// itself is moved away, not switched off. Without a safe area the shown height is 0, flush with
// the edge.
void GameUI::SetActiveTopUI(bool show, bool ani) {
    if (auto* top = hudTopUI.get()) top->SetActiveGoodsAll(show);
    SlideBar(parent_Top.get(), show ? (safeArea ? safeArea->resultTopY : 0.f) : kHiddenTopY, show, ani);
    if (auto* topRight = GetTopRight()) topRight->SetActive(show);
}

void GameUI::SetActiveBottomUI(bool show, bool ani) {
    if (auto* bottom = bottomUI.get()) bottom->SetActiveBottomUI(show);
    SlideBar(parent_Bottom.get(), show ? (safeArea ? safeArea->resultBottomY : 0.f) : kHiddenBottomY, show, ani);
}

// ---- off-screen arrows ----

void GameUI::CheckArrowFocus() {
    auto* up = button_ArrowFocus[0].get();
    auto* down = button_ArrowFocus[1].get();
    if (!up || !down) return;
    const float upY = up->transform()->position().y;
    const float downY = down->transform()->position().y;
    // The margins are in world units. With the upper arrow at 3, a floor at 2.7 counts as above
    // (-0.3 > -0.4) and one at 2.5 does not; with the lower arrow at -3, a floor must lie below
    // -4.5 to count.
    auto above = [upY](float y) { return y - upY > -0.4f; };
    auto below = [downY](float y) { return y - downY < -1.5f; };
    IUiScene& scene = IUiScene::Get();
    bool foundUp = false, foundDown = false;
    // A match overwrites the target, so the last one wins and the order of the calls below is the
    // priority: for the lower arrow the fortune cookie beats the landmark, then come the guest,
    // the end floor and the ready slots. Without a match the old target stays, but the arrow is
    // hidden.
    auto matchUp = [&](float y) {
        if (!above(y)) return;
        foundUp = true;
        targetTopPosY = y;
    };
    auto matchDown = [&](float y) {
        if (!below(y)) return;
        foundDown = true;
        targetBotPosY = y;
    };
    if (auto y = scene.StartFloorReadyY()) matchUp(*y);
    const auto readyFloors = scene.ReadySlotFloorYs();
    for (float y : readyFloors) matchUp(y);
    for (float y : readyFloors) matchDown(y);
    if (auto y = scene.EndFloorAlarmY()) matchDown(*y);
    if (auto y = scene.SpecialGuestCompleteY()) matchDown(*y);
    // In type 0 the landmark and the cookie are left out through stage 2. The landmark counts once
    // its remaining time has run out or while it is marked new.
    if (GameTypeProvider::GameType() != 0 || scene.GetStage() > 2) {
        UserStageData& record = UserData::Instance().StageData();
        if (auto y = scene.LandmarkY();
            y && (record.GetLandmark_RemainTime() <= 0 || record.IsLandmark_New()))
            matchDown(*y);
        if (auto y = scene.FortuneCookieAlarmY()) matchDown(*y);
    }
    up->gameObject()->SetActive(foundUp);
    down->gameObject()->SetActive(foundDown);
}

void GameUI::OnClick_ArrowFocus(const std::string& str) {
    IUiScene::Get().MoveCamera(str == "TOP" ? targetTopPosY : targetBotPosY, true, nullptr);
}

// ---- terrace ----

void GameUI::ChangeTerrace(bool enter) {
    IUiScene::Get().SetActiveField(!enter);
    if (auto* field = InGameUI::Instance()) field->gameObject()->SetActive(!enter);
    if (auto* top = parent_Top.get()) top->SetActive(!enter);
    if (auto* bottom = parent_Bottom.get()) bottom->SetActive(!enter);
    if (auto* holder = parent_Terrace.get()) holder->SetActive(enter);
    if (auto* view = terrace.get()) {
        // If the terrace's own bar has been moved out of the view, as MoveToOrder can do, it would
        // outlive the view, so it is destroyed separately. One still under the view goes with it.
        if (auto* own = terraceBottomUI_.get(); own && !own->gameObject()->IsChildOf(view))
            engine::GameObject::Destroy(own->gameObject());
        engine::GameObject::Destroy(view);
    }
    // Cleared before anything new is made, so on the way out GetActiveBottomUI falls back to the
    // main bar at once. Entering while already inside replaces the old view.
    terrace.reset();
    terraceBottomUI_.reset();
    if (!enter) return;
    if (!engine::Templates::Has(pfTerrace)) {
        engine::Log::Error("GameUI: no terrace template '" + pfTerrace + "'");
        return;
    }
    terrace = engine::Templates::Instantiate(pfTerrace, parent_Terrace.get());
    if (auto* view = terrace.get()) {
        terraceBottomUI_ = view->GetComponentInChildren<BottomUI>(true);
        // Comes after both references are stored, so scene code that asks for the active bottom
        // bar during the set-up gets the terrace's.
        IUiScene::Get().InitTerrace(view);
    }
}

// Gives the terrace's bar while its view lives, else the main one. The IsDestroying check covers a
// view already marked for destruction but still reachable.
BottomUI* GameUI::GetActiveBottomUI() const {
    if (auto* view = terrace.get(); view && !view->IsDestroying())
        if (auto* own = terraceBottomUI_.get()) return own;
    return bottomUI.get();
}

// ---- buttons ----

void GameUI::OnClick_VIP() {
    if (GamePopup* manager = GamePopup::Instance()) {
        // The callback can run long after this click, when the HUD may be gone, so it holds a
        // reference it can test instead of a bare this.
        engine::Ref<GameUI> self(this);
        manager->ShowPopup_VIP(
            [self] {
                if (self) self->RedrawVIP();
            },
            "ingame");
    }
    RedrawVIP();
}

void GameUI::OnClick_ABC() {
    if (GamePopup* manager = GamePopup::Instance()) manager->ShowPopup_DailyABC();
}

void GameUI::OnClick_Roulette() {
    if (GamePopup* manager = GamePopup::Instance()) manager->ShowPopup_Roulette();
}

void GameUI::OnClick_Booster() { GameAdManager::Instance()->ShowInterstitial(); }

void GameUI::OnClick_Cheat() {
    if (!engine::Device::isDebugBuild()) {
        engine::Log::Warning("GameUI.OnClick_Cheat: debug builds only");
        return;
    }
    if (GamePopup* manager = GamePopup::Instance()) manager->ShowPopup_Cheat();
}

void GameUI::OnClick_Test() {
    if (!engine::Device::isDebugBuild()) {
        engine::Log::Warning("GameUI.OnClick_Test: debug builds only");
        return;
    }
    UserData::Instance().setReward(RewardData(E_REWARD::CARD, 1, engine::BigInteger(1)));
}

// ---- the template ----

namespace {

// Builds one bottom-bar button with its icon, caption, lock and red dot. label is the text as
// built; a button without a textKey, such as "Boost" or "Option", gets no localisation component.
engine::Button* MenuButton(engine::GameObject* menu, const char* name, float x, const char* iconSprite,
                           const char* label, const char* textKey = nullptr) {
    auto* b = UiFactory::Button(name, menu, {x, 0}, {124, 130}, engine::Color::white());
    // Must stay the first child: RegisterTemplate reaches the card button's Move with GetChild(0)
    // to add the glow.
    auto* move = UiFactory::Rect("Move", b->gameObject(), {0, 0}, {124, 130});
    UiFactory::Icon("Image_Icon", move, {0, 12}, {72, 72}, iconSprite);
    auto* text = UiFactory::Label("Text", move, {0, -44}, {124, 30}, 20);
    text->text = label;
    // A language change relabels these through their localisation component.
    if (textKey) text->gameObject()->AddComponent<LocalizationComponent>()->key = textKey;
    // The lock covers the whole button, so a locked menu takes no tap.
    auto* ani = UiFactory::Stretch("Ani", b->gameObject());
    auto* lock = UiFactory::Stretch("Lock", ani);
    lock->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.45f};
    auto* swallow = lock->AddComponent<engine::EventTrigger>();  // the button under it never hears
    swallow->AddListener(engine::EventTriggerType::PointerDown, [](engine::PointerEventData&) {});
    swallow->AddListener(engine::EventTriggerType::PointerClick, [](engine::PointerEventData&) {});
    UiFactory::Icon("Icon", lock, {30, 30}, {40, 40}, "icon_lock");
    lock->SetActive(false);
    auto* holder = UiFactory::Rect("Reddot", b->gameObject(), {46, 50}, {28, 28});
    auto* bg = UiFactory::Rect("Bg", holder, {0, 0}, {28, 28});
    auto* dot = UiFactory::Panel("Dot", bg, {0, 0}, {24, 24}, UiFactory::kRedColor);
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    return b;
}

// Makes one currency counter, itself a button. At 196 wide and 208 apart, the three in the top bar
// span 612 of the 620 units of Goods, with gaps of 12.
engine::GameObject* Counter(engine::GameObject* goods, const char* name, float x, const char* iconSprite) {
    auto* b = UiFactory::Button(name, goods, {x, 0}, {196, 56}, UiFactory::kCounterColor);
    UiFactory::Icon("Icon", b->gameObject(), {-72, 0}, {52, 52}, iconSprite);
    UiFactory::Label("Text", b->gameObject(), {22, 0}, {136, 50}, 26, engine::TextAnchor::MiddleRight)->text =
        "0";
    return b->gameObject();
}

}  // namespace

engine::GameObject* GameUI::BuildTopBar(engine::GameObject* root) {
    // Hung from the top edge.
    auto* top = engine::GameObject::CreateUI("Parent_Top", root);
    top->rectTransform()->SetAnchors({0, 1}, {1, 1});
    top->rectTransform()->SetPivot({0.5f, 1});
    top->rectTransform()->SetSizeDelta({0, 150});
    top->rectTransform()->SetAnchoredPosition({0, 0});
    auto* hudTop = UiFactory::Stretch("HUDTopUI", top);
    auto* goods = UiFactory::Rect("Goods", hudTop, {0, 30}, {620, 60});
    Counter(goods, "Goods_Gem", -208, "icon_gem");
    Counter(goods, "Goods_Gold", 0, "icon_coin");
    Counter(goods, "Goods_Cookie", 208, "icon_cookie");
    hudTop->AddComponent<HUDTopUI>();
    return top;
}

// Returns the inner BottomUI object, not the container, and leaves its component to the caller,
// which still has children to add. y is the container's starting height over the bottom edge.
engine::GameObject* GameUI::BuildBottomBar(engine::GameObject* root, float y) {
    auto* bottom = engine::GameObject::CreateUI("Parent_Bottom", root);
    bottom->rectTransform()->SetAnchors({0, 0}, {1, 0});
    bottom->rectTransform()->SetPivot({0.5f, 0});
    bottom->rectTransform()->SetSizeDelta({0, 140});
    bottom->rectTransform()->SetAnchoredPosition({0, y});
    auto* bar = UiFactory::Stretch("BottomUI", bottom);
    UiFactory::Stretch("BG", bar)->AddComponent<engine::Image>()->color = UiFactory::kBarColor;
    auto* menu = UiFactory::Stretch("Menu", bar);
    auto* divider = UiFactory::Stretch("Divider", menu);
    // The lines fill the gaps: buttons 124 wide at steps of 128 leave 4 free, so between the ones
    // at -256 and -128 the gap runs from -194 to -190, centred on -192.
    for (float x : {-192.f, -64.f, 64.f, 192.f}) {
        auto* line = UiFactory::Panel("Line", divider, {x, 0}, {4, 100}, engine::Color{1, 1, 1, 0.4f});
        line->raycastTarget = false;
    }
    MenuButton(menu, "Btn_Booster", -256, "icon_tv_dim", "Boost");
    MenuButton(menu, "Btn_Store", -128, "btmui_icon_store", "Store", "str_main_menu_store");
    MenuButton(menu, "Btn_Home", 0, "btmui_icon_home", "Home", "str_main_menu_home");
    MenuButton(menu, "Btn_Card", 128, "btmui_icon_card", "Cards", "str_main_menu_card");
    MenuButton(menu, "Btn_Option", 256, "btmui_icon_option", "Option");
    return bar;
}

// Registers a builder that runs at instantiation; nothing is built by this call itself. Awake
// searches by the names given here, so a rename must be made in both places.
void GameUI::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI("GameUI", parent);
        UiFactory::CameraCanvas(root, "UI", 0);

        auto* top = BuildTopBar(root);
        UiFactory::Icon("Obj_VIP_Icon", top, {-296, 58}, {40, 40}, "icon_vip")
            ->gameObject()
            ->SetActive(false);
        auto* topRight = UiFactory::Rect("Top_Right", top, {0, -40}, {620, 80});
        // Side buttons show a picture and no caption; the event, piggy and daily buttons get
        // theirs, which change with their state, from their own builders.
        struct Side {
            const char* name;
            float x;
            engine::Color color;
            const char* icon;
        };
        for (const Side& side : {Side{"Btn_VIP_Icon", -260, {0.85f, 0.6f, 0.1f, 1}, "btmui_icon_vip"},
                                 Side{"EventIcon", -170, {0.4f, 0.5f, 0.9f, 1}, nullptr},
                                 Side{"PiggyBankIcon", -80, {0.95f, 0.6f, 0.7f, 1}, nullptr},
                                 Side{"DailyPackIcon", 10, {0.5f, 0.8f, 0.5f, 1}, nullptr},
                                 Side{"Btn_Roulette", 100, {0.9f, 0.8f, 0.3f, 1}, "btmui_icon_roulette"},
                                 Side{"Btn_Terrace", 260, {0.6f, 0.45f, 0.3f, 1}, "btmui_icon_terrace"}}) {
            auto* b = UiFactory::Button(side.name, topRight, {side.x, 0}, {80, 70}, side.color);
            if (side.icon) UiFactory::Icon("Sp_Icon", b->gameObject(), {0, 2}, {60, 60}, side.icon);
        }
        EventButtonIcon::Build(topRight->Find("EventIcon"));
        Button_PiggyBank::Build(topRight->Find("PiggyBankIcon"));
        Button_DailyPack::Build(topRight->Find("DailyPackIcon"));

        // Hung under the top bar's icon row, so the field's floors keep clear of it.
        auto* banner = UiFactory::Rect("VIP_Banner", top, {-200, -125}, {220, 70});
        auto* vip = UiFactory::TextButton("Btn_VIP_Banner", banner, {0, 0}, {220, 70},
                                          engine::Color{0.85f, 0.6f, 0.1f, 1}, 20)
                        ->gameObject();
        UiFactory::Icon("Sp_Icon", vip, {-78, 2}, {50, 50}, "btmui_icon_vip");
        auto* caption = vip->Find("Text");
        caption->rectTransform()->SetAnchoredPosition({26, 0});
        caption->rectTransform()->SetSizeDelta({160, 60});
        caption->GetComponent<engine::Text>()->text = "VIP";
        caption->AddComponent<LocalizationComponent>()->key = "str_shop_item_vip";

        // Bottom bar, stood on the bottom edge; the safe area lifts it into place, 10 units off
        // the edge so the booster's timer under its button shows whole.
        auto* bar = BuildBottomBar(root, -90);
        // The timer's lower edge is 62 + 14 = 76 under the button's centre, 6 past the bar's half
        // height of 70, which the lift of 10 makes up for.
        auto* timer = UiFactory::Panel("BoostTimer", bar->Find("Menu/Btn_Booster"), {0, -62}, {120, 28},
                                       UiFactory::kCounterColor);
        timer->raycastTarget = false;
        UiFactory::Label("Text", timer->gameObject(), {0, 0}, {120, 28}, 18);
        timer->gameObject()->SetActive(false);
        UiFactory::Icon("AdBox", bar->Find("Menu/Btn_Store"), {-40, 46}, {36, 36}, "icon_adbox")
            ->gameObject()
            ->SetActive(false);
        // GetChild(0) is the Move rect. The glow shares the icon's centre and is 96 wide against
        // 72, so 12 units reach out on each side, and index 0 places it behind the icon.
        auto* glow = UiFactory::Icon("Icon_Eff", bar->Find("Menu/Btn_Card")->GetChild(0), {0, 12}, {96, 96},
                                     "btmui_card_eff");
        glow->gameObject()->SetSiblingIndex(0);
        glow->gameObject()->SetActive(false);

        auto* maxUp = UiFactory::Rect("MaxUp", bar, {230, 215}, {120, 64});
        UiFactory::Button("Btn_MaxUp", maxUp, {0, 0}, {120, 64}, UiFactory::kCounterColor);
        auto* gauge = UiFactory::Panel("ToggleGaugeOn", maxUp, {40, 0}, {80, 30}, UiFactory::kGreenColor);
        gauge->type = engine::ImageType::Filled;
        gauge->fillMethod = engine::FillMethod::Horizontal;
        gauge->SetFillAmount(0);
        // The gauge and the knob lie over Btn_MaxUp and would catch its taps if they took
        // raycasts.
        gauge->raycastTarget = false;
        UiFactory::Panel("ToggleBtn", maxUp, {20, 0}, {30, 30}, engine::Color::white())->raycastTarget =
            false;
        UiFactory::Label("Text", maxUp, {-30, 0}, {60, 30}, 20);
        bar->AddComponent<BottomUI>();

        // Middle and Front are MoveToOrder's targets. Front, at 30, sorts above Middle, at 10, and
        // the effects, at 40, above both.
        UiFactory::LayerCanvas(UiFactory::Stretch("Parent_Order_Middle", root), "Popup", 10);
        UiFactory::LayerCanvas(UiFactory::Stretch("Parent_Order_Front", root), "Popup", 30);
        UiFactory::LayerCanvas(UiFactory::Stretch("Parent_Effect", root), "Popup", 40);
        UiFactory::Stretch("Parent_Terrace", root)->SetActive(false);

        // At an alpha of 0.01 the button face is all but invisible and serves as the tap area; the
        // picture is the child icon. The sign of y picks the sprite and the sign of addY: 330
        // gives up and 12, -300 gives down and -12. Both stay hidden until CheckArrowFocus finds a
        // target.
        for (auto [name, y] : {std::pair{"Btn_ArrowUp", 330.f}, std::pair{"Btn_ArrowDown", -300.f}}) {
            auto* arrow = UiFactory::Button(name, root, {278, y}, {70, 70}, engine::Color{1, 1, 1, 0.01f});
            auto* pointer = UiFactory::Icon("Arrow", arrow->gameObject(), {0, 0}, {64, 64},
                                            y > 0 ? "icon_arrow_up" : "icon_arrow_down");
            pointer->gameObject()->AddComponent<TweenArrow>()->addY = y > 0 ? 12.f : -12.f;
            arrow->gameObject()->SetActive(false);
        }
        auto* eff = UiFactory::Icon("EventEffect", root, {0, 520}, {640, 96}, "ingame_season_eff");
        eff->gameObject()->SetActive(false);

        if (engine::Device::isDebugBuild()) {
            UiFactory::TextButton("Btn_Cheat", root, {-286, 40}, {60, 60}, UiFactory::kGreyColor, 18)
                ->gameObject()
                ->Find("Text")
                ->GetComponent<engine::Text>()
                ->text = "C";
            UiFactory::TextButton("Btn_Test", root, {-286, -30}, {60, 60}, UiFactory::kGreyColor, 18)
                ->gameObject()
                ->Find("Text")
                ->GetComponent<engine::Text>()
                ->text = "T";
        }

        root->AddComponent<GameUI>();
        root->AddComponent<Kes_SafeArea>();
        return root;
    });
}

}  // namespace game

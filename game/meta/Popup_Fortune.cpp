/*
 * Runs the fortune board: numbers the cookie cells, shows the ticket count and the refresh
 * count-down, and leads to the odds panel or the shop. Which cookies are open and how long the
 * round lasts are kept in the user's stage record; the board reads them through Record() and has
 * the cells redraw through SetFortuneCookie. Update ticks the count-down once a second, and a
 * refill follows either when it reaches zero or when no cookie is left closed. While isAni is set
 * by an opening cookie, the timed refill, closing, and the odds and shop buttons are held back.
 */
#include "game/meta/Popup_Fortune.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/FortuneCookie_Item.h"
#include "game/world/Fortune_ProbabilityItem.h"

namespace game {
namespace {

UserStageData& Record() { return UserData::Instance().StageData(); }

// Null while there is no GameUI instance, so callers test the result before they add or remove the
// goods display.
HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

}  // namespace

// The cells have to be listed before DrawTimer and CheckAllOpenCookie run, since both can end in
// Refresh_Fortune, which redraws what it finds in listItem.
void Popup_Fortune::ShowPopup_Fortune() {
    RedrawTicket();
    SetListItem();
    DrawTimer();
    // hidePopup takes this entry out again, naming the same object.
    if (HUDTopUI* hud = Hud()) hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GEM_COOKIE, this);
    if (auto* o = objProbability.get()) o->SetActive(false);
    if (auto* o = objEff.get()) o->SetActive(false);
    CheckAllOpenCookie();
}

// Orders start at 1 and follow the sequence in which the children are returned; the record is
// asked about a cookie by this same number. The list is cleared first, so OnEnable can call this
// again without listing a cell twice.
void Popup_Fortune::SetListItem() {
    listItem.clear();
    auto* parent = parentItem.get();
    if (!parent) return;
    int order = 1;
    for (FortuneCookie_Item* cell : parent->GetComponentsInChildren<FortuneCookie_Item>(true)) {
        listItem.emplace_back(cell);
        cell->SetFortuneCookie(order++, this);
    }
}

void Popup_Fortune::DrawTimer() {
    // The refill comes before the label, so the text is taken from the renewed record. During an
    // opening the refill is skipped, and a later tick picks it up because the remaining time is
    // read afresh each time.
    if (Record().GetFortuneRefreshRemainTime() == 0 && !isAni) Refresh_Fortune();
    if (auto* l = lbRefreshTime.get()) l->text = GameUtil::ConvertRemainTime(Record().GetFortuneRefreshRemainTime());
}

void Popup_Fortune::Refresh_Fortune() {
    Record().SetFortuneRefresh();
    if (auto* l = lbRefreshTime.get()) l->text = GameUtil::ConvertRemainTime(Record().GetFortuneRefreshRemainTime());
    // The record is already refilled at this point, so a hidden board still gets its new round.
    // Its cells catch up when OnEnable calls SetListItem.
    if (isDisable || !gameObject()->activeInHierarchy() || listItem.empty()) return;
    for (auto& cell : listItem)
        if (cell) cell->SetFortuneCookie(cell->GetOrder(), this);
}

void Popup_Fortune::CheckAllOpenCookie() {
    // Without this test an empty list would pass the loop below with no closed cookie found, and a
    // board without cells would be refilled.
    if (listItem.empty()) return;
    for (auto& cell : listItem)
        if (cell && !Record().IsFortuneOpen(cell->GetOrder())) return;
    Refresh_Fortune();
}

// Blocks the back button along with hidePopup, which tests isAni. Each SetAniState(true) needs a
// matching false, or the board can't be closed; OnEnable supplies it when hiding cut the opening
// short.
void Popup_Fortune::SetAniState(bool state) {
    isAni = state;
    SetDontBackButton(state);
}

void Popup_Fortune::RedrawTicket() {
    if (auto* l = lbTicket.get()) l->text = UserData::Instance().getGoods(E_GOODS::FORTUNE_TICKET).ToString();
}

void Popup_Fortune::ShowTicketEffect(FortuneCookie_Item& item) {
    auto* eff = objEff.get();
    if (!eff) return;
    engine::Tweens::Kill(eff);
    eff->SetActive(true);
    // The icon and the cookie have different parents, so the world position is copied first and
    // the offsets are then applied in the icon's own local space. A cookie that lands at local y
    // 100 gives a start at 180 and an end at 240, a rise of 60 in one second.
    eff->transform()->SetPosition(item.transform()->position());
    engine::Vec3 local = eff->transform()->localPosition();
    const float y = local.y;
    local.y = y + 80;
    eff->transform()->SetLocalPosition(local);
    // The callback holds a Ref and tests it, as the icon may be gone by the time the tween ends.
    engine::Ref<engine::GameObject> ref(eff);
    engine::Tweens::MoveLocalY(eff->transform(), y + 140, 1.f).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

// Appends one row per table entry without clearing the content, so a second call would double the
// list. The probBuilt_ flag in OnClick_ProbInfo keeps it to one call.
void Popup_Fortune::CreateProbItem() {
    auto* scroll = scroll_Prob.get();
    auto* content = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
    if (!content || !TableManager::Exists()) return;
    for (const FortuneInfo& info : TableManager::Instance()._dataFortune.GetInfos())
        if (auto* obj = engine::Templates::Instantiate(pfInfoItem, content))
            if (auto* row = obj->GetComponent<Fortune_ProbabilityItem>()) row->SetInfo(info);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
}

void Popup_Fortune::OnClick_ProbInfo() {
    auto* panel = objProbability.get();
    if (isAni || !panel) return;
    // The rows are built the first time the odds are asked for.
    if (!probBuilt_) {
        probBuilt_ = true;
        CreateProbItem();
    }
    panel->SetActive(!panel->activeSelf());
}

void Popup_Fortune::OnClick_ProbDim() {
    if (auto* o = objProbability.get()) o->SetActive(false);
}

void Popup_Fortune::OnClick_MoveShop() {
    // hidePopup refuses to close during an opening, so without this test the shop would be opened
    // with the board still up.
    if (isAni) return;
    hidePopup();
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Shop(E_SHOP_FOCUSPACK::FORTUNE);
}

void Popup_Fortune::hidePopup() {
    // Tested before the HUD entry is removed, so a refused close keeps the goods display and a
    // repeated close does nothing.
    if (isAni || IsClosed()) return;
    if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
    PopupBase::hidePopup();
}

void Popup_Fortune::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 1.f) return;
    // Subtracting a second instead of zeroing keeps the remainder: 1.03 leaves 0.03, so the ticks
    // don't drift. A long frame that brings the timer to 2.5 leaves 1.5, and the next frame ticks
    // again.
    timer -= 1.f;
    DrawTimer();
}

void Popup_Fortune::OnEnable() {
    // Passes straight through unless OnDisable ran before, which leaves the first set-up to
    // ShowPopup_Fortune.
    if (!isDisable) return;
    // Cleared before the calls below, because Refresh_Fortune skips the cells while it is set.
    isDisable = false;
    // Hidden mid-opening the animation never ended: the opened cookie is shown open, so the
    // board lets go of its hold and of the reward queue.
    if (isAni) {
        SetAniState(false);
        if (GamePopup* popup = GamePopup::Instance()) popup->StartPopupQueue();
    }
    SetListItem();
    DrawTimer();
    CheckAllOpenCookie();
}

void Popup_Fortune::OnDisable() {
    if (IsClosed()) return;
    // isAni is left untouched here, which is how OnEnable can tell that an opening was
    // interrupted.
    isDisable = true;
    for (auto& cell : listItem)
        if (cell && cell->animator) cell->animator->SetEnabled(false);
    if (auto* o = objEff.get()) o->SetActive(false);
}

// ---- template ----

void Popup_Fortune::RegisterTemplate() {
    // The builder creates the object tree, wires the fields and returns the root. Cookie cells are
    // instantiated by template name while it runs, so that template has to be registered by then.
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 860}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Lb_Title", window, {0, 395}, {420, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        title->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_fortune_title";
        auto* close = UiFactory::CloseButton(window, {265, 395}, {56, 56});

        auto* ticketBar = UiFactory::Panel("Ticket", window, {-150, 320}, {220, 56}, UiFactory::kBarColor);
        ticketBar->raycastTarget = false;
        UiFactory::Icon("Icon", ticketBar->gameObject(), {-80, 0}, {48, 48}, "icon_fortuneticket_popup");
        auto* lbTicket = UiFactory::Label("Lb_Ticket", ticketBar->gameObject(), {20, 0}, {140, 50}, 26);
        auto* refresh = UiFactory::Rect("Refresh", window, {150, 320}, {260, 56});
        auto* caption = UiFactory::Label("Lb_RefreshCaption", refresh, {0, 16}, {260, 26}, 18,
                                         engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        caption->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_fortune_refresh";
        auto* lbTime = UiFactory::Label("Lb_RefreshTime", refresh, {0, -14}, {260, 30}, 24,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);

        auto* cells = UiFactory::Rect("Cookies", window, {0, -10}, {500, 500});
        auto* grid = cells->AddComponent<engine::GridLayoutGroup>();
        // Three cells of 150 and two gaps of 20 make 490, which fits the 500 wide area and puts
        // the nine cookies in three rows.
        grid->cellSize = {150, 150};
        grid->spacing = {20, 20};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = engine::TextAnchor::MiddleCenter;
        for (int i = 0; i < kCookieCount; ++i)
            if (auto* cell = engine::Templates::Instantiate(FortuneCookie_Item::kTemplate, cells))
                cell->SetName("Cookie_" + std::to_string(i + 1));

        auto* probBtn = UiFactory::TextButton("Btn_ProbInfo", window, {-150, -350}, {220, 70},
                                              UiFactory::kBarColor, 24);
        probBtn->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key =
            "str_popup_fortune_prob_title";
        auto* shopBtn = UiFactory::TextButton("Btn_Shop", window, {150, -350}, {220, 70},
                                              UiFactory::kGreenColor, 24);
        shopBtn->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key =
            "str_popup_fortune_shop_btn";

        auto* eff = UiFactory::Icon("Eff_Ticket", root, {0, 0}, {60, 60}, "icon_fortuneticket_popup");
        // The icon rises over the board, so it must not catch taps meant for the cookies.
        eff->raycastTarget = false;

        // The odds panel over the board, closed by a tap on its dim.
        auto* prob = UiFactory::Stretch("Probability", root);
        auto* probDim = UiFactory::Dim("Dim", prob);
        auto* probDimBtn = probDim->gameObject()->AddComponent<engine::Button>();
        auto* probWindow =
            UiFactory::Panel("Window", prob, {0, 0}, {500, 640}, UiFactory::kWindowColor)->gameObject();
        auto* probTitle = UiFactory::Label("Lb_Title", probWindow, {0, 285}, {420, 50}, 28,
                                           engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        probTitle->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_fortune_prob_title";
        auto* view = UiFactory::Panel("Scroll View", probWindow, {0, -30}, {460, 540}, engine::Color{1, 1, 1, 0});
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        auto* content = UiFactory::Rect("Content", view->gameObject(), {0, 0}, {460, 540});
        // Anchors and pivot sit on the top edge, so the rows hang down from the top of the view.
        content->rectTransform()->SetAnchors({0, 1}, {1, 1});
        content->rectTransform()->SetPivot({0.5f, 1});
        content->rectTransform()->SetSizeDelta({0, 540});
        auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
        list->childAlignment = engine::TextAnchor::UpperCenter;
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content->rectTransform();
        scroll->horizontal = false;

        auto* popup = root->AddComponent<Popup_Fortune>();
        popup->pfInfoItem = Fortune_ProbabilityItem::kTemplate;
        popup->lbTicket = lbTicket;
        popup->lbRefreshTime = lbTime;
        popup->parentItem = cells;
        popup->objProbability = prob;
        popup->scroll_Prob = scroll;
        popup->objEff = eff->gameObject();
        // The listeners capture a Ref and test it, so a click that outlives the pop-up does
        // nothing.
        engine::Ref<Popup_Fortune> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        probBtn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_ProbInfo();
        });
        probDimBtn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_ProbDim();
        });
        shopBtn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_MoveShop();
        });
        prob->SetActive(false);
        eff->gameObject()->SetActive(false);
        return root;
    });
    // The hook is handed a PopupBase; for a pop-up of another type the cast gives null and nothing
    // is shown.
    PopupShows::Popup_Fortune_ShowPopup_Fortune = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Fortune*>(&p)) popup->ShowPopup_Fortune();
    };
}

}  // namespace game

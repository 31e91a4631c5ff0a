/*
 * Builds the shop pop-up as one scrolling column of sections and moves the view to the section a
 * caller asks for. Showing it creates the sections from templates, fills them with data, forces a
 * layout pass and only then scrolls, because the scroll target is computed from laid-out
 * positions. Box, cookie and time-warp sections are kept in a map by type, while the card section
 * has a field of its own. Lookups and focus requests for a section that does not exist yield null
 * or do nothing.
 */
#include "game/meta/Popup_Shop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/meta/Popup_BoxPurchaseCheck.h"
#include "game/meta/Popup_PurchaseCheck.h"
#include "game/meta/ShopCommon.h"
#include "game/meta/ShopItem_CardGroup.h"
#include "game/meta/ShopItem_Group.h"
#include "game/ui/BottomUI.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

constexpr float kScrollHeight = 820;

// Null when the scroll view is gone or has no content, so callers check the result before using
// it.
engine::RectTransform* Content(const engine::Ref<engine::ScrollRect>& scroll) {
    return scroll ? scroll->content.get() : nullptr;
}

}  // namespace

// Creates a section under the scroll content, or under the pop-up itself when there is no content,
// and records it by type for SetFocus and GetShopGroup. Returns null, with nothing recorded, if
// the template gives no object or the object has no ShopItem_Group.
ShopItem_Group* Popup_Shop::MakeGroup(E_SHOP_TYPE type) {
    engine::RectTransform* content = Content(scroll);
    engine::GameObject* obj =
        engine::Templates::Instantiate(pfShopGroup, content ? content->gameObject() : gameObject());
    auto* group = obj ? obj->GetComponent<ShopItem_Group>() : nullptr;
    if (group) itemGroup[type] = group;
    return group;
}

void Popup_Shop::ShowShopPopup(E_SHOP_TYPE focus) {
    gameObject()->SetActive(true);
    if (shop::EventStage())
        if (auto* top = spTopBG.get())
            top->SetSprite(GameResources::Atlas_GameUI, "img_store_shade_seasonal");
    // Creation order is the order in the column: boxes, cards, cookies, time warps. The data is
    // filled in afterwards, in a separate pass that does not affect that order.
    ShopItem_Group* box = MakeGroup(E_SHOP_TYPE::BOX);
    engine::RectTransform* content = Content(scroll);
    if (engine::GameObject* obj =
            engine::Templates::Instantiate(pfShopCardGroup, content ? content->gameObject() : gameObject()))
        itemCardGroup = obj->GetComponent<ShopItem_CardGroup>();
    ShopItem_Group* cookie = MakeGroup(E_SHOP_TYPE::COOKIE);
    ShopItem_Group* warp = MakeGroup(E_SHOP_TYPE::TIMEWARP);

    if (auto* cards = itemCardGroup.get()) cards->SetShopData();
    if (box) box->SetShopData(E_SHOP_TYPE::BOX);
    if (cookie) cookie->SetShopData(E_SHOP_TYPE::COOKIE);
    if (warp) warp->SetShopData(E_SHOP_TYPE::TIMEWARP);

    // SetFocus reads a section's position and the content's height, and both are settled only
    // after layout. Without this pass the first focus would work from the values the objects were
    // created with.
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    SetFocus(focus);
}

void Popup_Shop::SetFocus(E_SHOP_TYPE focus) {
    engine::Component* section = nullptr;
    // Cards are looked up apart from the rest because their section is a different type and is not
    // stored in itemGroup.
    if (focus == E_SHOP_TYPE::CARD) {
        section = itemCardGroup.get();
    } else if (auto it = itemGroup.find(focus); it != itemGroup.end()) {
        section = it->second.get();
    }
    if (!section) return;
    ScrollTo(section->rectTransform()->anchoredPosition().y);
}

// Scrolls so that the given section position comes to rest a fifth of the view's height below its
// top edge, within the limits of the content. Section positions are negative going down, while the
// content moves up with a positive y.
void Popup_Shop::ScrollTo(float sectionY) {
    engine::RectTransform* content = Content(scroll);
    engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!content || !view) return;
    const float h = view->rect().height;
    const float contentHeight = content->rect().height;
    // The furthest the content can travel; 0 when all of it fits in the view, which also pins the
    // target to 0.
    const float range = contentHeight > h ? contentHeight - h : 0;
    // In a view 820 high, a section at -1000 gives -164 + 1000 = 836. One at -100 gives -64, which
    // the clamp raises to 0, and with content 2000 high a section at -1900 gives 1736, which it
    // lowers to 1180.
    float target = range == 0 ? 0 : h / -5 - sectionY;
    target = std::clamp(target, 0.f, range);
    // An earlier focus tween and any leftover scroll momentum would both keep moving the content,
    // so they are stopped before the new tween starts.
    engine::Tweens::Kill(content);
    if (auto* s = scroll.get()) s->StopMovement();
    engine::Tweens::AnchorPosY(content, target, kFocusSeconds).SetEase(engine::Ease::OutQuart);
}

void Popup_Shop::SetFocusPack(E_SHOP_FOCUSPACK /*focusPack*/) {}

// Null for a type that has no section or whose section is gone. ShowShopPopup does not put the
// card section in this map, so asking for CARD finds nothing even while the cards are on screen.
ShopItem_Group* Popup_Shop::GetShopGroup(E_SHOP_TYPE type) const {
    auto it = itemGroup.find(type);
    return it == itemGroup.end() ? nullptr : it->second.get();
}

ShopItem_List_Box* Popup_Shop::GetShopBoxItem(int boxOrder) const {
    ShopItem_Group* box = GetShopGroup(E_SHOP_TYPE::BOX);
    return box ? box->GetBoxItem(boxOrder) : nullptr;
}

ShopItem_List* Popup_Shop::GetShopTimewarpItem(int idx) const {
    ShopItem_Group* warp = GetShopGroup(E_SHOP_TYPE::TIMEWARP);
    return warp ? warp->GetTimeWarpItem(idx) : nullptr;
}

void Popup_Shop::OnClick_Close() {
    // The pop-up is hidden first so that the IsPopup check below asks about the others. The bottom
    // bar goes back to HOME only when no pop-up is left open.
    hidePopup();
    GamePopup* manager = GamePopup::Instance();
    GameUI* ui = GameUI::Instance();
    if (manager && !manager->IsPopup() && ui)
        if (BottomUI* bar = ui->GetActiveBottomUI()) bar->ChangeMenu(BottomUI::E_BOTTOM_MENU::HOME);
}

void Popup_Shop::OnDestroy() {
    // The focus tween is registered on the content object, so it is killed through that same
    // object, as in ScrollTo.
    if (engine::RectTransform* content = Content(scroll)) engine::Tweens::Kill(content);
}

void Popup_Shop::RegisterTemplate() {
    // ShowShopPopup creates its sections by template name, so their templates have to be
    // registered before the shop is first shown.
    ShopItem_Group::RegisterTemplate();
    ShopItem_CardGroup::RegisterTemplate();
    Popup_PurchaseCheck::RegisterTemplate();
    Popup_BoxPurchaseCheck::RegisterTemplate();
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        // Sits between the bars and takes every tap that misses its window.
        auto* dim = UiFactory::Dim("Dim", root);
        dim->color = engine::Color{0, 0, 0, 0};
        auto* bg = UiFactory::Panel("BG", root, {0, -10}, {640, 960}, UiFactory::kWindowColor);
        auto* top = UiFactory::Icon("TopBG", bg->gameObject(), {0, 440}, {640, 80}, "img_store_shade");
        auto* title = UiFactory::Label("Label_Title", top->gameObject(), {0, 0}, {400, 60}, 34,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        title->gameObject()->AddComponent<LocalizationComponent>()->key = "str_main_menu_store";
        auto* close = UiFactory::CloseButton(top->gameObject(), {270, 0}, {64, 64});

        auto* view = UiFactory::Panel("Scroll View", bg->gameObject(), {0, -50}, {640, kScrollHeight},
                                      engine::Color{1, 1, 1, 0});
        // The mask clips the sections to the view's rectangle without drawing the panel it uses as
        // its shape.
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        auto* content = UiFactory::Rect("Content", view->gameObject(), {0, 0}, {640, kScrollHeight});
        // Anchored and pivoted at the top edge, the content grows downward and rests at y = 0 when
        // scrolled to the top. ScrollTo's arithmetic depends on this. The size delta of 0 in x
        // keeps it as wide as the view.
        content->rectTransform()->SetAnchors({0, 1}, {1, 1});
        content->rectTransform()->SetPivot({0.5f, 1});
        content->rectTransform()->SetSizeDelta({0, kScrollHeight});
        auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 10;
        column->childAlignment = engine::TextAnchor::UpperCenter;
        // The content's height follows the sections' preferred heights, replacing the starting
        // height set above; ScrollTo takes its range from the result.
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content->rectTransform();
        scroll->horizontal = false;
        // Dragging may pull the content past either end and it springs back, whereas ScrollTo
        // clamps its target and never aims beyond them.
        scroll->movementType = engine::ScrollRect::MovementType::Elastic;

        auto* popup = root->AddComponent<Popup_Shop>();
        popup->pfShopGroup = ShopItem_Group::kTemplate;
        popup->pfShopCardGroup = ShopItem_CardGroup::kTemplate;
        popup->scroll = scroll;
        popup->spTopBG = top;
        engine::Ref<Popup_Shop> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Close();
        });
        return root;
    });
    PopupShows::Popup_Shop_ShowShopPopup = [](PopupBase& p, E_SHOP_TYPE focus) {
        if (auto* popup = dynamic_cast<Popup_Shop*>(&p)) popup->ShowShopPopup(focus);
    };
    // Moves the focus of a shop that is already showing, without creating its sections again as
    // ShowShopPopup would.
    PopupShows::Popup_Shop_SetFocus = [](PopupBase& p, E_SHOP_TYPE focus) {
        if (auto* popup = dynamic_cast<Popup_Shop*>(&p)) popup->SetFocus(focus);
    };
    PopupShows::Popup_Shop_SetFocusPack = [](PopupBase& p, E_SHOP_FOCUSPACK focusPack) {
        if (auto* popup = dynamic_cast<Popup_Shop*>(&p)) popup->SetFocusPack(focusPack);
    };
}

}  // namespace game

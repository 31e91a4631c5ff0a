/*
 * Builds the card list and switches between its two tabs. Each showing makes the rows anew from
 * the tables, and RedrawTap then decides which are visible, sizes the scroll content and plays the
 * pop-in. The shared state is tap: a tab button changes it and RedrawTap derives the whole display
 * from it, so rows of the other tab are switched off, not destroyed. New rows have zero scale
 * until RedrawTap opens them, so it has to follow every rebuild.
 */
#include "game/meta/Popup_Card.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/CardSort_Item.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Card_Item_SeasonPass.h"
#include "game/meta/Card_Item_Small.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// An event stage's list opens with these two kinds, ahead of the floors of its own layer group.
constexpr int kStartFloor = 1000;
constexpr int kEndFloor = 9999;
// Height of the visible window and also the least height of the content inside it.
constexpr float kScrollHeight = 760;

void SetActive(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A missing row, or one without a RectTransform, counts as 0 and adds nothing to a sum of heights.
float RowHeight(const CardSort_Item* row) {
    auto* rt = row ? row->gameObject()->rectTransform() : nullptr;
    return rt ? rt->sizeDelta().y : 0;
}

// Ends a pop-in that is still running, so two tweens do not fight over one scale.
void KillScale(CardSort_Item* row) {
    if (row) engine::Tweens::Kill(row->gameObject());
}

}  // namespace

// Game type 0 lists the whole layer object table in table order. Another type gets the two fixed
// kinds and then its group, so a group of 1, 2, 3 yields 1000, 9999, 1, 2, 3. Without an event row
// or a group the two fixed kinds remain, and without tables the result is empty.
std::vector<int> Popup_Card::FloorKinds() {
    std::vector<int> kinds;
    if (!TableManager::Exists()) return kinds;
    const TableManager& tables = TableManager::Instance();
    const int gameType = GameTypeProvider::GameType();
    if (gameType == 0) {
        for (const LayerObjectInfo& info : tables._dataLayerObject.GetInfos().Rows())
            kinds.push_back(info.idx);
        return kinds;
    }
    kinds = {kStartFloor, kEndFloor};
    const EventStageInfo* event = tables._dataEventStage.GetInfo(gameType);
    const Stage_LayerGroupInfo* group =
        event ? tables._dataStageLayerGroup.GetInfo(event->layer_obj_Group) : nullptr;
    if (group)
        for (int idx : group->GetLayerIdxList()) kinds.push_back(idx);
    return kinds;
}

// Hangs the row under the scroll content, or under the popup itself if there is none. Returns null
// when the template cannot be made or lacks the component; callers skip such a row.
CardSort_Item* Popup_Card::MakeRow() {
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    engine::GameObject* parent = content ? content->gameObject() : gameObject();
    auto* obj =
        engine::Templates::Instantiate(pfCardSort.empty() ? CardSort_Item::kTemplate : pfCardSort, parent);
    CardSort_Item* row = obj ? obj->GetComponent<CardSort_Item>() : nullptr;
    if (!row) return nullptr;
    // Anchored at the top centre, so a position of -y counts downwards from the content's top
    // edge.
    if (auto* rt = obj->rectTransform()) rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Starts flat, so the row is not seen at full size while it waits for its turn in the pop-in.
    obj->transform()->SetLocalScale({0, 0, 1});
    return row;
}

// The order counts: the tab goes back to the floor cards, the rows are made, and then RedrawTap
// shows and opens them.
void Popup_Card::ShowPopup_Card() {
    gameObject()->SetActive(true);
    tap = 0;
    CreateCardList();
    RedrawTap();
    // Game type 0 has one palette and the others share a second. The template leaves these three
    // images white, so the colours are set at each showing.
    const bool main = GameTypeProvider::GameType() == 0;
    if (auto* bg = spBG.get())
        bg->color = main ? engine::Color::FromBytes(240, 212, 143) : engine::Color::FromBytes(173, 230, 220);
    if (auto* tile = spTile.get())
        tile->color =
            main ? engine::Color::FromBytes(238, 204, 134) : engine::Color::FromBytes(162, 225, 218);
    if (auto* top = spTopBG.get())
        top->color = main ? engine::Color::FromBytes(245, 202, 84) : engine::Color::FromBytes(134, 215, 213);
}

void Popup_Card::CreateCardList() {
    // Shown again while open (the manager reuses it): the rows of the last showing go.
    for (const auto& ref : list)
        if (CardSort_Item* row = ref.get()) {
            // Switched off as well as destroyed, so the old row neither draws nor takes taps even
            // if the destruction takes effect later.
            row->gameObject()->SetActive(false);
            engine::GameObject::Destroy(row->gameObject());
        }
    if (CardSort_Item* row = special_CardSortItem.get()) {
        row->gameObject()->SetActive(false);
        engine::GameObject::Destroy(row->gameObject());
    }
    list.clear();
    special_CardSortItem.reset();
    // Running distance from the top. Rows 200, 300 and 250 high land at 0, -200 and -500. A row
    // that could not be made leaves y alone, so no gap appears.
    float y = 0;
    for (int kind : FloorKinds()) {
        CardSort_Item* row = MakeRow();
        if (!row) continue;
        row->SetCardItem(kind);
        if (auto* rt = row->gameObject()->rectTransform()) rt->SetAnchoredPosition({0, -y});
        // Measured after SetCardItem, so that a height which depends on the row's cells is
        // counted.
        y += RowHeight(row);
        list.emplace_back(row);
    }
    if (CardSort_Item* row = MakeRow()) {
        row->SetSpecialCardItem();
        // Shares the top of the content with the first floor row; they do not collide, as
        // RedrawTap keeps one tab's rows active at a time.
        if (auto* rt = row->gameObject()->rectTransform()) rt->SetAnchoredPosition({0, 0});
        special_CardSortItem = row;
    }
    // The marks were read by the cells above; they are gone the next time the list opens.
    UserData::Instance().StageData().CardData().ResetIsNewCard();
}

// The redraw runs whatever the text was, so tapping the open tab scrolls back to the top and
// replays the pop-in.
void Popup_Card::OnClick_Tap(const std::string& tapName) {
    if (tapName == "Manager")
        tap = 0;
    else if (tapName == "Special")
        tap = 1;
    RedrawTap();
}

// Each tab is a pair of buttons in the same place, one for the open and one for the closed look.
// Exactly one of each pair is active, and for the two tabs the choice is opposite.
void Popup_Card::RedrawTap() {
    SetActive(objTap_Manager.get(), tap != 0);
    SetActive(objTap_Manager_On.get(), tap == 0);
    SetActive(objTap_Special.get(), tap != 1);
    SetActive(objTap_Special_On.get(), tap == 1);
    float height = 0;
    for (const auto& ref : list)
        if (CardSort_Item* row = ref.get()) {
            row->gameObject()->SetActive(tap == 0);
            // Only the open tab counts towards the content height, or the list would scroll past
            // its last row into empty space.
            if (tap == 0) height += RowHeight(row);
        }
    if (CardSort_Item* special = special_CardSortItem.get()) {
        special->gameObject()->SetActive(tap == 1);
        if (tap == 1) height = RowHeight(special);
    }
    if (engine::RectTransform* content = scroll ? scroll->content.get() : nullptr) {
        // A fling still in progress is stopped first, or it would go on moving the content after
        // the return to the top.
        if (auto* s = scroll.get()) s->StopMovement();
        // The content is at least as tall as the window: rows adding up to 500 give 760, rows
        // adding up to 1200 give 1200.
        content->SetSizeDelta({content->sizeDelta().x, std::max(height, kScrollHeight)});
        content->SetAnchoredPosition({0, 0});
    }
    if (tap == 1) {
        if (CardSort_Item* special = special_CardSortItem.get()) {
            // The old tween ends before the scale is reset; otherwise it could overwrite the zero
            // on its next step.
            KillScale(special);
            special->transform()->SetLocalScale({0, 0, 1});
            engine::Tweens::Scale(special->transform(), 1.f, kPopSeconds).SetEase(engine::Ease::OutBack);
        }
        return;
    }
    // Rows open one after another, each 0.1 s behind the one before: the fourth, i = 3, starts at
    // 0.3 s and is done at 0.5 s. A row that has gone still uses up its place in the count.
    for (size_t i = 0; i < list.size(); ++i)
        if (CardSort_Item* row = list[i].get()) {
            KillScale(row);
            row->transform()->SetLocalScale({0, 0, 1});
            engine::Tweens::Scale(row->transform(), 1.f, kPopSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(kRowDelay * static_cast<float>(i));
        }
}

// Goes through the rows in list order and returns the first match. Rows of the hidden tab stay in
// the list, so a floor card is found while the special cards are showing.
Card_Item* Popup_Card::FindCardItem(int cardIdx) const {
    for (const auto& ref : list) {
        CardSort_Item* row = ref.get();
        if (!row || !row->GetLayerObjectInfo()) return nullptr;
        if (Card_Item* cell = row->GetCardItem(cardIdx)) return cell;
    }
    return nullptr;
}

// The tweens work on the rows' transforms, so they are ended before those go away with the popup.
void Popup_Card::OnDestroy() {
    for (const auto& ref : list) KillScale(ref.get());
    KillScale(special_CardSortItem.get());
}

void Popup_Card::RegisterTemplate() {
    // Rows and cells are made from templates by name, so these have to be registered before the
    // list is first shown.
    Card_Item::RegisterTemplate();
    Card_Item_Small::RegisterTemplate();
    Card_Item_SeasonPass::RegisterTemplate();
    CardSort_Item::RegisterTemplate();
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        // The list sits between the bars and takes every tap that misses its window.
        auto* dim = UiFactory::Dim("Dim", root);
        dim->color = engine::Color{0, 0, 0, 0};
        auto* bg = UiFactory::Panel("BG", root, {0, -10}, {640, 960}, engine::Color::white());
        auto* tile = UiFactory::Panel("Tile", bg->gameObject(), {0, -40}, {620, 860}, engine::Color::white());
        // Decoration only: without raycasts it does not take touches meant for other things in the
        // window.
        tile->raycastTarget = false;
        auto* top = UiFactory::Panel("TopBG", bg->gameObject(), {0, 440}, {640, 80}, engine::Color::white());
        top->raycastTarget = false;
        auto* title = UiFactory::Label("Label_Title", top->gameObject(), {0, 0}, {400, 60}, 34,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        title->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_card_title";
        auto* close = UiFactory::CloseButton(top->gameObject(), {270, 0}, {64, 64});

        struct Tab {
            engine::GameObject* off;
            engine::GameObject* on;
        };
        // Added before the tabs, because their listeners capture the Ref made from it.
        auto* popup = root->AddComponent<Popup_Card>();
        engine::Ref<Popup_Card> ref(popup);
        // The name goes into the object names, while arg is what OnClick_Tap compares, so arg has
        // to be exactly "Manager" or "Special".
        auto makeTab = [&](const char* name, const char* key, float x, const std::string& arg) {
            auto* off = UiFactory::TextButton(std::string("Tap_") + name, bg->gameObject(), {x, 370},
                                              {290, 60}, UiFactory::kGreyColor, 26);
            auto* on = UiFactory::TextButton(std::string("Tap_") + name + "_On", bg->gameObject(), {x, 370},
                                             {290, 60}, UiFactory::kGreenColor, 26);
            for (auto* b : {off, on})
                if (auto* t = b->gameObject()->Find("Text"))
                    t->AddComponent<LocalizationComponent>()->key = key;
            // Both looks of a tab carry the listener, so a tap works whichever is active.
            for (auto* b : {off, on})
                b->onClick.AddListener([ref, arg] {
                    if (ref) ref->OnClick_Tap(arg);
                });
            return Tab{off->gameObject(), on->gameObject()};
        };

        auto* view = UiFactory::Panel("Scroll View", bg->gameObject(), {0, -60}, {620, kScrollHeight},
                                      engine::Color{1, 1, 1, 0});
        // The view's panel gives the mask its shape, and the content is cut to it; the panel
        // itself is not drawn.
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        auto* content = UiFactory::Rect("Content", view->gameObject(), {0, 0}, {620, kScrollHeight});
        // Stretched across the view and hung from its top edge. With the pivot at the top, added
        // height grows downwards and position 0, 0 means scrolled to the top. Because of the
        // stretched anchors a width of 0 means exactly the view's width.
        content->rectTransform()->SetAnchors({0, 1}, {1, 1});
        content->rectTransform()->SetPivot({0.5f, 1});
        content->rectTransform()->SetSizeDelta({0, kScrollHeight});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content->rectTransform();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Elastic;

        Tab manager = makeTab("Manager", "str_popup_card_tab_manager", -150, "Manager");
        Tab special = makeTab("Special", "str_popup_card_tab_special", 150, "Special");
        popup->pfCardSort = CardSort_Item::kTemplate;
        popup->scroll = scroll;
        popup->objTap_Manager = manager.off;
        popup->objTap_Manager_On = manager.on;
        popup->objTap_Special = special.off;
        popup->objTap_Special_On = special.on;
        popup->spBG = bg;
        popup->spTile = tile;
        popup->spTopBG = top;
        close->onClick.AddListener([ref] {
            if (!ref) return;
            // Closed first, so that the IsPopup question below is asked without this list among
            // the open popups.
            ref->hidePopup();
            // As the back key does: with nothing left open the bar returns home.
            GamePopup* manager = GamePopup::Instance();
            GameUI* ui = GameUI::Instance();
            if (manager && !manager->IsPopup() && ui)
                if (BottomUI* bar = ui->GetActiveBottomUI()) bar->ChangeMenu(BottomUI::E_BOTTOM_MENU::HOME);
        });
        return root;
    });
    PopupShows::Popup_Card_ShowPopup_Card = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Card*>(&p)) popup->ShowPopup_Card();
    };
}

}  // namespace game

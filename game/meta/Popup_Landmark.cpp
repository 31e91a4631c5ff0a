/*
 * Builds and runs the landmark pop-up, where the player picks the landmark to display, along with
 * its two kinds of list cell and a plain information pop-up. ShowPopup_Landmark reads the user's
 * stage record and the tables, fills the landmark list and the medal tier list, and writes the
 * totals. A tap on a cell travels through its callback to SelectItem_CB, which changes just the
 * pending choice in selectLandmark. OnClick_Change then writes that choice to the record and to
 * the landmark on the field, while closing by the close button drops it.
 */
#include "game/meta/Popup_Landmark.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LandmarkInfo.h"
#include "game/data/Landmark_FortuneInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

// These sizes are shared between the templates and the code that computes content heights, so the
// cell, the spacing and the scroll range change together.
constexpr float kCellHeight = 150;
constexpr float kCellSpacing = 10;
constexpr float kListHeight = 500;
constexpr float kTierListHeight = 360;

UserStageData& Record() { return UserData::Instance().StageData(); }
std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }

// Null when no rail manager is current; callers then update the record alone and skip the landmark
// on the field.
Landmark* FieldLandmark() {
    RailManager* rails = RailManager::Current();
    return rails ? rails->GetLandmark() : nullptr;
}

// Type 0 is the main game here; any other value counts as an event stage and shortens the landmark
// list.
bool IsEventStage() { return GameTypeProvider::GameType() != 0; }

// Walks from scene to field to event info and gives null as soon as one of the links is missing.
const EventStageInfo* EventStage() {
    GameScene* scene = GameScene::Instance();
    GameField* field = scene ? scene->gameField.get() : nullptr;
    return field ? field->GetEventStageInfo() : nullptr;
}

// Puts the converted time into the localized sentence, so the pop-up's current rate and the tier
// rows word a cool time alike.
std::string CoolTimeText(int seconds) {
    return GameUtil::Format(Local("str_popup_landmark_fortune_desc3"),
                            {GameUtil::ConvertTimeToSymbol(seconds, true, false)});
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

// Null if either the scroll view or its content is missing, which lets the list builders stop with
// a single test.
engine::GameObject* ContentOf(const engine::Ref<engine::ScrollRect>& scroll) {
    auto* s = scroll.get();
    return s && s->content ? s->content->gameObject() : nullptr;
}

}  // namespace

// ---- landmark cell ----

void Landmark_Item::SetInfo(int idx, const std::string& /*imgPath*/, bool isGet, Callback callback) {
    landmarkIdx = idx;
    cb = std::move(callback);
    // Index 0 counts as owned whatever the caller passes, so its normal face is shown. The two
    // faces are exclusive: exactly one of them is switched on.
    const bool owned = idx == 0 || isGet;
    if (auto* o = objNormal.get()) o->SetActive(owned);
    if (auto* o = objDisable.get()) o->SetActive(!owned);
    const engine::Sprite picture =
        GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, GameManager::GetLandmarkIcon(idx));
    // Both faces get the same picture and name, so the cell reads the same whether it is owned or
    // locked. SetNativeSize follows SetSprite because the size depends on the new sprite.
    for (auto* icon : {spIcon.get(), spIcon_dis.get()})
        if (icon) {
            icon->SetSprite(picture);
            icon->SetNativeSize();
        }
    // The key is built from the index, so landmark 3 looks up "str_landmark_3".
    const std::string name = Local("str_landmark_" + std::to_string(idx));
    SetText(lbLandmarkName, name);
    SetText(lbLandmarkName_2, name);
    SetText(lbLandmark_Medal, std::to_string(Record().GetLandmark_Medal(idx)));
    if (auto* bg = spColorBG.get()) {
        // A landmark without a table row falls back to white. The alpha is forced to 0.5 in both
        // cases, so the alpha of the table colour has no effect.
        const LandmarkInfo* info =
            TableManager::Exists() ? TableManager::Instance()._dataLandmark.GetInfo(idx) : nullptr;
        engine::Color c = info ? info->GetColor() : engine::Color::white();
        c.a = 0.5f;
        bg->color = c;
    }
}

void Landmark_Item::SetSelect(bool on) {
    if (auto* o = objSelect.get()) o->SetActive(on);
}

// Asks the record at the moment of the call, not the isGet value that SetInfo was given.
bool Landmark_Item::IsUnlock() const { return Record().IsLandmark(landmarkIdx); }

// The whole cell is a button, locked or not, so the lock is enforced here: a tap on a cell that
// IsUnlock rejects never reaches the pop-up.
void Landmark_Item::OnClick_Select() {
    if (IsUnlock() && cb) cb(this);
}

void Landmark_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Landmark_Item", parent, {0, 0}, {540, kCellHeight});
        auto* bg = UiFactory::Panel("Sp_ColorBG", root, {0, 0}, {540, kCellHeight}, engine::Color::white());
        auto* button = root->AddComponent<engine::Button>();
        button->targetGraphic = bg;
        // Builds one face and hands its label and icon back through the two pointers. Normal and
        // Disable share this layout, so they line up when SetInfo swaps them.
        auto face = [&](const std::string& name, engine::Text** label, engine::Image** icon) {
            auto* f = UiFactory::Rect(name, root, {0, 0}, {540, kCellHeight});
            *icon = UiFactory::Icon("Sp_Icon", f, {-190, 0}, {120, 120}, "00_base_landmark");
            (*icon)->raycastTarget = false;
            *label = UiFactory::Label("Lb_Name", f, {20, 25}, {280, 44}, 28, engine::TextAnchor::MiddleLeft,
                                      UiFactory::kTextColor);
            (*label)->raycastTarget = false;
            return f;
        };
        engine::Text *name = nullptr, *name2 = nullptr;
        engine::Image *icon = nullptr, *iconDis = nullptr;
        auto* normal = face("Normal", &name, &icon);
        auto* disable = face("Disable", &name2, &iconDis);
        iconDis->color = UiFactory::kGreyColor;
        UiFactory::Icon("Sp_Lock", disable, {200, 0}, {50, 60}, "icon_lock")->raycastTarget = false;
        // The medal icon and count hang on the root and not on a face, so they stay visible for
        // owned and locked landmarks alike.
        UiFactory::Icon("Sp_Medal", root, {-20, -30}, {40, 40}, "icon_medal")->raycastTarget = false;
        auto* medal = UiFactory::Label("Lb_Medal", root, {60, -30}, {120, 40}, 26, engine::TextAnchor::MiddleLeft,
                                       UiFactory::kTextColor);
        medal->raycastTarget = false;
        // At 550 by 158 the highlight sticks out 5 units at each side and 4 at top and bottom of
        // the 540 by 150 cell. It ignores raycasts, since it lies over the button and would
        // otherwise take its taps.
        auto* select = UiFactory::Panel("Select", root, {0, 0}, {550, kCellHeight + 8},
                                        engine::Color{1, 0.85f, 0.2f, 0.35f});
        select->raycastTarget = false;
        select->gameObject()->SetActive(false);

        auto* item = root->AddComponent<Landmark_Item>();
        item->objNormal = normal;
        item->objDisable = disable;
        item->objSelect = select->gameObject();
        item->spIcon = icon;
        item->spIcon_dis = iconDis;
        item->spColorBG = bg;
        item->lbLandmark_Medal = medal;
        item->lbLandmarkName = name;
        item->lbLandmarkName_2 = name2;
        engine::Ref<Landmark_Item> ref(item);
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Select();
        });
        return root;
    });
}

// ---- medal tier cell ----

void Landmark_CollectInfoItem::SetInfo(const Landmark_FortuneInfo& info) {
    // Shows one tier: the medals it asks for, the tickets it gives, written like "x3", and the
    // cool time.
    SetText(lbMedal, std::to_string(info.GetMedal()));
    SetText(lbValue, "x" + std::to_string(info.GetFortune_Cnt()));
    SetText(lbTime, CoolTimeText(info.GetFortune_CoolTime()));
}

void Landmark_CollectInfoItem::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Landmark_CollectInfoItem", parent, {0, 0}, {460, 56});
        // The columns at -155, 0 and 155 match the captions of the Head row in the info window;
        // moving one means moving the other.
        auto row = [&](const std::string& name, float x) {
            auto* l = UiFactory::Label(name, root, {x, 0}, {150, 50}, 24, engine::TextAnchor::MiddleCenter,
                                       UiFactory::kTextColor);
            l->raycastTarget = false;
            return l;
        };
        auto* item = root->AddComponent<Landmark_CollectInfoItem>();
        item->lbMedal = row("Lb_Medal", -155);
        item->lbValue = row("Lb_Value", 0);
        item->lbTime = row("Lb_Time", 155);
        return root;
    });
}

// ---- the pop-up ----

void Popup_Landmark::ShowPopup_Landmark() {
    // The tier panel starts closed and opens through OnClick_Info.
    if (auto* o = objInfo.get()) o->SetActive(false);
    UserStageData& record = Record();
    // Has to be set before CreateItem, which compares each index with it to mark the current
    // landmark. CreateItem and CreateCollectItem append their cells without clearing the content,
    // so this method counts on running once per pop-up instance.
    selectLandmark = record.GetSelectLandmark();
    CreateItem();

    const int total = record.GetLandmark_TotalMedal();
    // The tier comes from the medals of all landmarks together. It is null without the tables or
    // when the lookup finds none, and the two production labels are then left blank.
    const Landmark_FortuneInfo* tier =
        TableManager::Exists() ? TableManager::Instance()._dataLandmark_Fortune.GetNowMedalInfo(total) : nullptr;
    SetText(lbTicket, UserData::Instance().getGoods(E_GOODS::FORTUNE_TICKET).ToString());
    SetText(lbTotal_Medal, std::to_string(total));
    SetText(lbInfo_Medal, std::to_string(total));
    SetText(lbTicket_Create, tier ? "x" + std::to_string(tier->GetFortune_Cnt()) : "");
    SetText(lbTicket_CoolTime, tier ? CoolTimeText(tier->GetFortune_CoolTime()) : "");
    CreateCollectItem();
}

void Popup_Landmark::CreateItem() {
    engine::GameObject* content = ContentOf(scroll);
    if (!content || !TableManager::Exists()) return;
    const Table_Landmark& table = TableManager::Instance()._dataLandmark;
    std::vector<const LandmarkInfo*> rows;
    // An event stage offers two landmarks, index 0 and the one named by the event; the main game
    // lists the whole table.
    if (IsEventStage()) {
        rows.push_back(table.GetInfo(0));
        const EventStageInfo* event = EventStage();
        if (event) rows.push_back(table.GetInfo(event->GetLandmark()));
    } else {
        for (const LandmarkInfo& info : table.GetInfos()) rows.push_back(&info);
    }
    // GetInfo can return null for an index that has no row, and the loop below dereferences each
    // entry, so the nulls are dropped here.
    std::erase(rows, nullptr);

    UserStageData& record = Record();
    // The cells keep this callback, so it holds a Ref and tests it instead of relying on a bare
    // this.
    engine::Ref<Popup_Landmark> self(this);
    for (const LandmarkInfo* info : rows) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfItem, content);
        Landmark_Item* item = obj ? obj->GetComponent<Landmark_Item>() : nullptr;
        // A cell that could not be made is skipped, so itemList may be shorter than rows and holds
        // no null when it is sorted below.
        if (!item) continue;
        itemList.emplace_back(item);
        const int idx = info->GetIdx();
        item->SetInfo(idx, info->GetImg(), idx == 0 || record.IsLandmark(idx), [self](Landmark_Item* cell) {
            if (self) self->SelectItem_CB(cell);
        });
        const bool selected = idx == selectLandmark;
        item->SetSelect(selected);
        if (selected) selectItem = item;
    }

    // Owned first by idx, then the rest in table order.
    std::stable_sort(itemList.begin(), itemList.end(), [](const auto& a, const auto& b) {
        const bool ownA = a->GetIdx() == 0 || a->IsUnlock(), ownB = b->GetIdx() == 0 || b->IsUnlock();
        if (ownA != ownB) return ownA;
        // Two locked cells compare as equal, and it is stable_sort that keeps them in table order;
        // plain sort could shuffle them. With 0, 5 and 2 owned and 3 and 1 locked, a table order
        // of 0, 5, 3, 2, 1 becomes 0, 2, 5, 3, 1.
        return ownA && a->GetIdx() < b->GetIdx();
    });
    // Sorting the vector alone moves nothing on screen. The layout group places children by
    // sibling index, so the indices are set before the rebuild below.
    for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));

    // The text under the list shows for up to three rows. Three rows take 480 of the 500 high
    // view, while a fourth makes 640 and the list has to scroll.
    if (auto* o = objListText.get()) o->SetActive(rows.size() < 4);

    auto* rect = content->rectTransform();
    // Each cell counts 160 with its gap: five cells give 800, while two give 320 and are raised to
    // the view height of 500.
    const float height = itemList.size() * (kCellHeight + kCellSpacing);
    rect->SetSizeDelta({rect->sizeDelta().x, std::max(height, kListHeight)});
    // Forces the layout now, because the scroll position below is read from the chosen cell's
    // localPosition, which is stale until the cells are placed.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (Landmark_Item* chosen = selectItem.get()) {
        // Scrolls the chosen cell into view. A cell at local y -395 gives 230; one at -75 gives
        // -90, which is held at 0, the top of the list; one at -555 gives 390, which is held at
        // 330.
        const float y = std::clamp(-165.f - chosen->transform()->localPosition().y, 0.f, 330.f);
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

void Popup_Landmark::CreateCollectItem() {
    engine::GameObject* content = ContentOf(scroll_Collect);
    if (!content || !TableManager::Exists()) return;
    const auto& tiers = TableManager::Instance()._dataLandmark_Fortune.GetInfos();
    for (const Landmark_FortuneInfo& tier : tiers)
        if (auto* obj = engine::Templates::Instantiate(pfCollectItem, content))
            if (auto* cell = obj->GetComponent<Landmark_CollectInfoItem>()) cell->SetInfo(tier);
    auto* rect = content->rectTransform();
    // The 56 is the row height set in the Landmark_CollectInfoItem template, and this list is
    // built with no spacing. Eight tiers give 448; five give 280 and are raised to 360.
    rect->SetSizeDelta({rect->sizeDelta().x, std::max(tiers.size() * 56.f, kTierListHeight)});
}

// The old highlight goes off before the new one comes on, so tapping the cell already chosen
// leaves it lit. Nothing is saved at this point.
void Popup_Landmark::SelectItem_CB(Landmark_Item* item) {
    if (!item) return;
    if (Landmark_Item* before = selectItem.get()) before->SetSelect(false);
    item->SetSelect(true);
    selectItem = item;
    selectLandmark = item->GetIdx();
}

void Popup_Landmark::OnClick_Change() {
    UserStageData& record = Record();
    // An unchanged choice skips the save, the field update and the log entry, and the pop-up just
    // closes.
    if (selectLandmark != record.GetSelectLandmark()) {
        record.SetSelectLandmark(selectLandmark);
        if (Landmark* landmark = FieldLandmark()) landmark->SetLandmark(selectLandmark, true);
        char idx[16];
        // Pads the index to three digits, so 7 is logged as "007". Sixteen bytes hold any 32-bit
        // int with its sign and the terminator.
        std::snprintf(idx, sizeof idx, "%03d", selectLandmark);
        Kes_Log::LogEvent(Kes_Log::key_Lnadmark_Change, "idx", idx);
    }
    hidePopup();
}

void Popup_Landmark::OnClick_Info() {
    auto* info = objInfo.get();
    if (!info) return;
    // The panel is switched on before its rows are laid out. The content then glides to y 0, the
    // top of the list, wherever it was scrolled before.
    info->SetActive(true);
    engine::GameObject* content = ContentOf(scroll_Collect);
    if (!content) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
    engine::Tweens::AnchorPosY(content->rectTransform(), 0, 0.5f).SetEase(engine::Ease::OutQuad);
}

void Popup_Landmark::OnClick_InfoDim() {
    if (auto* o = objInfo.get()) o->SetActive(false);
}

void Popup_Landmark::hidePopup() {
    // Keeps a second call from clearing the marks again. The close button and OnClick_Change both
    // come through here, so the "new" marks in the record and the red dot on the field landmark go
    // off together, whether or not the landmark was changed.
    if (IsClosed()) return;
    Record().SetLandmark_AllNewOff();
    if (Landmark* landmark = FieldLandmark()) landmark->SetReddot(false);
    PopupBase::hidePopup();
}

namespace {

// Shared by the landmark list and the tier list. The content is pinned to the top edge of the
// view, so a larger height extends it downwards and an anchored y of 0 means scrolled to the top,
// which CreateItem and OnClick_Info rely on.
engine::ScrollRect* List(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size, float spacing) {
    auto* view = UiFactory::Panel("Scroll View", parent, pos, size, engine::Color{1, 1, 1, 0});
    // The view's panel is fully transparent and serves as the mask that cuts off rows outside it.
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* content = UiFactory::Rect("Content", view->gameObject(), {0, 0}, size);
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({0, size.y});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    return scroll;
}

engine::Text* Caption(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                      int fontSize, const char* key) {
    auto* l = UiFactory::Label(name, parent, pos, size, fontSize, engine::TextAnchor::MiddleCenter,
                               UiFactory::kTextColor);
    l->raycastTarget = false;
    // A null key leaves the label without a localization component, for texts that
    // ShowPopup_Landmark fills in.
    if (key) l->gameObject()->AddComponent<LocalizationComponent>()->key = key;
    return l;
}

engine::Button* CloseButton(engine::GameObject* window, engine::Vec2 pos) {
    auto* close = UiFactory::CloseButton(window, pos, {56, 56});
    return close;
}

}  // namespace

void Popup_Landmark::RegisterTemplate() {
    // The pop-up keeps just the names of the two cell templates and instantiates them when it is
    // shown, so they are registered along with it.
    Landmark_Item::RegisterTemplate();
    Landmark_CollectInfoItem::RegisterTemplate();
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 900}, UiFactory::kWindowColor)->gameObject();
        Caption("Lb_Title", window, {0, 415}, {420, 50}, 32, "str_popup_landmark_title");
        auto* close = CloseButton(window, {265, 415});

        auto* medals = UiFactory::Panel("TotalMedal", window, {-150, 340}, {220, 56}, UiFactory::kBarColor);
        medals->raycastTarget = false;
        UiFactory::Icon("Icon", medals->gameObject(), {-80, 0}, {44, 44}, "icon_medal")->raycastTarget = false;
        auto* lbTotal = UiFactory::Label("Lb_TotalMedal", medals->gameObject(), {20, 0}, {140, 50}, 26);
        auto* tickets = UiFactory::Panel("Ticket", window, {150, 340}, {220, 56}, UiFactory::kBarColor);
        tickets->raycastTarget = false;
        UiFactory::Icon("Icon", tickets->gameObject(), {-80, 0}, {44, 44}, "icon_fortuneticket_popup")
            ->raycastTarget = false;
        auto* lbTicket = UiFactory::Label("Lb_Ticket", tickets->gameObject(), {20, 0}, {140, 50}, 26);

        auto* production = UiFactory::Rect("Production", window, {0, 270}, {540, 56});
        Caption("Lb_ProductionCaption", production, {-140, 0}, {260, 50}, 22, "str_popup_landmark_production");
        auto* lbCreate = Caption("Lb_Ticket_Create", production, {40, 0}, {90, 50}, 26, nullptr);
        auto* lbCool = Caption("Lb_Ticket_CoolTime", production, {180, 0}, {180, 50}, 22, nullptr);
        auto* infoBtn = UiFactory::TextButton("Btn_Info", production, {245, 0}, {44, 44}, UiFactory::kBarColor, 26);
        // A fixed sign, so this button gets no localization key, unlike Btn_Change.
        infoBtn->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "?";

        // The spacing passed here has to be the one CreateItem counts into the content height, or
        // the last cells would be cut off or followed by a gap.
        engine::ScrollRect* list = List(window, {0, -20}, {560, kListHeight}, kCellSpacing);
        auto* listText = Caption("Lb_ListText", window, {0, -300}, {540, 40}, 20, "str_popup_landmark_list_text");
        auto* change = UiFactory::TextButton("Btn_Change", window, {0, -385}, {260, 80}, UiFactory::kGreenColor, 28);
        change->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key =
            "str_popup_landmark_change_btn";

        // The medal tiers, over the pop-up and closed by a tap on their dim.
        auto* info = UiFactory::Stretch("Info", root);
        auto* infoDim = UiFactory::Dim("Dim", info)->gameObject()->AddComponent<engine::Button>();
        auto* infoWindow =
            UiFactory::Panel("Window", info, {0, 0}, {520, 560}, UiFactory::kWindowColor)->gameObject();
        Caption("Lb_Title", infoWindow, {0, 245}, {440, 44}, 28, "str_popup_landmark_info_title");
        auto* lbInfoMedal = Caption("Lb_Info_Medal", infoWindow, {0, 195}, {300, 40}, 26, nullptr);
        auto* head = UiFactory::Rect("Head", infoWindow, {0, 145}, {460, 40});
        Caption("Lb_Medal", head, {-155, 0}, {150, 40}, 20, "str_popup_landmark_info_medal");
        Caption("Lb_Value", head, {0, 0}, {150, 40}, 20, "str_popup_landmark_info_ticket");
        Caption("Lb_Time", head, {155, 0}, {150, 40}, 20, "str_popup_landmark_info_cooltime");
        engine::ScrollRect* tiers = List(infoWindow, {0, -80}, {480, kTierListHeight}, 0);

        auto* popup = root->AddComponent<Popup_Landmark>();
        popup->pfItem = Landmark_Item::kTemplate;
        popup->pfCollectItem = Landmark_CollectInfoItem::kTemplate;
        popup->scroll = list;
        popup->scroll_Collect = tiers;
        popup->objInfo = info;
        popup->objListText = listText->gameObject();
        popup->lbTotal_Medal = lbTotal;
        popup->lbInfo_Medal = lbInfoMedal;
        popup->lbTicket = lbTicket;
        popup->lbTicket_Create = lbCreate;
        popup->lbTicket_CoolTime = lbCool;
        // One Ref is shared by the listeners and tested in each, so a late click finds nothing to
        // call once the pop-up is gone.
        engine::Ref<Popup_Landmark> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        change->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Change();
        });
        infoBtn->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Info();
        });
        infoDim->onClick.AddListener([ref] {
            if (ref) ref->OnClick_InfoDim();
        });
        info->SetActive(false);
        return root;
    });
    // Goes through the base type, so the cast decides: a pop-up of another class is ignored.
    PopupShows::Popup_Landmark_ShowPopup_Landmark = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Landmark*>(&p)) popup->ShowPopup_Landmark();
    };
}

// Builds a static pop-up: the picture is fixed and the texts come from localization keys, so no
// landmark index is needed. The close button is its one wired control and calls hidePopup on the
// Popup_LandmarkInfo it was built with.
void Popup_LandmarkInfo::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 620}, UiFactory::kWindowColor)->gameObject();
        Caption("Lb_Title", window, {0, 270}, {420, 50}, 30, "str_popup_landmark_title");
        auto* close = CloseButton(window, {245, 270});
        UiFactory::Icon("Sp_Landmark", window, {0, 90}, {240, 240}, "00_base_landmark")->raycastTarget = false;
        auto* desc = UiFactory::Label("Lb_Desc", window, {0, -170}, {480, 200}, 22, engine::TextAnchor::MiddleCenter,
                                      UiFactory::kTextColor);
        desc->raycastTarget = false;
        desc->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_landmark_info_desc";
        auto* popup = root->AddComponent<Popup_LandmarkInfo>();
        engine::Ref<Popup_LandmarkInfo> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_LandmarkInfo_ShowPopup_LandmarkInfo = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_LandmarkInfo*>(&p)) popup->ShowPopup_LandmarkInfo();
    };
}

}  // namespace game

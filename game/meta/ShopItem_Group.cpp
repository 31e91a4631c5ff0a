/*
 * Builds one shop section from the table rows of a given type. SetShopData creates a row object
 * per record, places it in a grid, hands it the record and then sizes the section to fit. Boxes go
 * into listItemBox in two columns and all other goods into listItem in three, and the two lookup
 * methods search those lists afterwards. RegisterTemplate has to run first, since the row
 * templates are created by name.
 */
#include "game/meta/ShopItem_Group.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/meta/ShopCommon.h"
#include "game/meta/ShopItem_List.h"
#include "game/meta/ShopItem_List_Box.h"
#include "game/ui/UiFactory.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

// Column centres of the goods grid, picked by i % 3.
constexpr float kGoodsX[3] = {-220, 0, 220};

// Rows hang from the top edge of their parent.
void PlaceFromTop(engine::GameObject* obj, engine::Vec2 pos) {
    // Both anchors sit at the parent's top centre, so a y of -30 means 30 below the top edge,
    // whatever height the parent has.
    auto* rt = obj->rectTransform();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition(pos);
}

}  // namespace

// Meant for one call per group: rows are appended to the lists and earlier ones are not removed.
void ShopItem_Group::SetShopData(E_SHOP_TYPE type) {
    shopType = type;
    engine::GameObject* parent = parentItem.get() ? parentItem.get() : gameObject();
    static const std::vector<ShopInfo> kNone;
    const std::vector<ShopInfo>& rows =
        TableManager::Exists() ? TableManager::Instance()._dataShop.GetTypeInfoList(type) : kNone;
    const int n = static_cast<int>(rows.size());
    float height = 0;
    if (type == E_SHOP_TYPE::BOX) {
        for (int i = 0; i < n; ++i) {
            engine::GameObject* obj = engine::Templates::Instantiate(pfShopItemBox, parent);
            auto* row = obj ? obj->GetComponent<ShopItem_List_Box>() : nullptr;
            // A row that cannot be built leaves its grid place empty, but listItemBox closes up,
            // so GetBoxItem counts built rows and not table positions.
            if (!row) continue;
            // Even i goes left and odd i right, 320 down per pair: i = 3 lands at x 150, y -350.
            PlaceFromTop(obj, {i % 2 == 1 ? 150.f : -150.f, -static_cast<float>(i / 2) * 320 - 30});
            listItemBox.emplace_back(row);
            // The row stores this pointer and no copy, so the table element must stay in place
            // while the row is in use.
            row->SetInfo(&rows[i]);
        }
        height = 190 + static_cast<float>(n / 2) * 320;
    } else {
        for (int i = 0; i < n; ++i) {
            engine::GameObject* obj = engine::Templates::Instantiate(pfShopItem, parent);
            auto* row = obj ? obj->GetComponent<ShopItem_List>() : nullptr;
            if (!row) continue;
            // Three per line: i = 4 lands in the middle column, one itemPaddingY down, at x 0, y
            // -270.
            PlaceFromTop(obj, {kGoodsX[i % 3], -itemPaddingY * static_cast<float>(i / 3)});
            listItem.emplace_back(row);
            row->SetInfo(&rows[i]);
        }
        // The division is on integers: six goods give 90 + 2 * 270 = 630.
        height = 90 + static_cast<float>(n / 3) * 270;
    }
    auto* rt = gameObject()->rectTransform();
    rt->SetSizeDelta({rt->sizeDelta().x, height});
    std::string key;
    switch (type) {
        case E_SHOP_TYPE::BOX:
            key = "str_shop_box";
            break;
        case E_SHOP_TYPE::TIMEWARP:
            key = "str_shop_timewarp";
            break;
        case E_SHOP_TYPE::COOKIE:
            key = "str_shop_bonecookie";
            break;
        case E_SHOP_TYPE::GEM:
            key = "str_shop_gem";
            break;
        default:
            break;
    }
    // A type without a title key gets a blank title and no text lookup.
    shop::SetText(lbTitle, key.empty() ? "" : shop::Local(key));
    shop::SetShown(objSticker, false);
    if (type == E_SHOP_TYPE::TIMEWARP) {
        RailManager* rails = RailManager::Current();
        // A time warp section is blocked while no rail is open, and also when there is no rail
        // manager to ask. Other types leave the cover as the template set it, hidden.
        setBlock(!rails || rails->OpenRailCount() <= 0, "");
    }
}

ShopItem_List_Box* ShopItem_Group::GetBoxItem(int order) const {
    if (order < 0 || order >= static_cast<int>(listItemBox.size())) return nullptr;
    return listItemBox[order].get();
}

// Only the goods branch of SetShopData fills listItem, so a BOX group finds nothing here.
ShopItem_List* ShopItem_Group::GetTimeWarpItem(int idx) const {
    for (const auto& ref : listItem) {
        ShopItem_List* row = ref.get();
        if (!row || !row->GetInfo()) return nullptr;
        if (row->GetInfo()->GetIdx() == idx) return row;
    }
    return nullptr;
}

// Only the cover's visibility changes; the text argument has no effect.
void ShopItem_Group::setBlock(bool block, const std::string& /*strBlock*/) {
    shop::SetShown(objBlock, block);
}

void ShopItem_Group::OnDestroy() {
    // Tweens on either object must not go on running after the section is destroyed.
    if (auto* p = parentItem.get()) engine::Tweens::Kill(p);
    engine::Tweens::Kill(gameObject());
}

void ShopItem_Group::RegisterTemplate() {
    ShopItem_List::RegisterTemplate();
    ShopItem_List_Box::RegisterTemplate();
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("ShopItem_Group", parent, {0, 0}, {640, 400});
        auto* title = UiFactory::Label("Label_Title", root, {0, 0}, {600, 44}, 30,
                                       engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        PlaceFromTop(title->gameObject(), {0, -30});
        auto* sticker = UiFactory::Icon("Sticker", root, {0, 0}, {120, 40}, "bdg_hit");
        PlaceFromTop(sticker->gameObject(), {220, -30});
        auto* stickerText = UiFactory::Label("Label_Sticker", sticker->gameObject(), {0, 0}, {120, 40}, 20);
        sticker->gameObject()->SetActive(false);
        // The rows' top edge: below the title, offset by half a row.
        auto* items = UiFactory::Rect("ParentItem", root, {0, 0}, {640, 10});
        PlaceFromTop(items, {0, -190});
        // Covers the whole section and takes its taps.
        auto* block = UiFactory::Panel("Block", root, {0, 0}, {640, 400}, engine::Color{0, 0, 0, 0.6f});
        // Stretched anchors with no extra size tie the cover to the root, so it follows the height
        // SetShopData sets later.
        block->rectTransform()->SetAnchors({0, 0}, {1, 1});
        block->rectTransform()->SetSizeDelta({0, 0});
        block->gameObject()->SetActive(false);
        auto* group = root->AddComponent<ShopItem_Group>();
        group->pfShopItem = ShopItem_List::kTemplate;
        group->pfShopItemBox = ShopItem_List_Box::kTemplate;
        group->parentItem = items;
        group->objSticker = sticker->gameObject();
        group->lbSticker = stickerText;
        group->lbTitle = title;
        group->objBlock = block->gameObject();
        return root;
    });
}

}  // namespace game

/*
 * Builds one row of the card list and fills it with card cells. RegisterTemplate lays out the
 * title strip and the content rect and hands their refs to the component; the row is then filled
 * through SetCardItem for a floor or SetSpecialCardItem for the special cards. Both create their
 * cells through MakeCell, which records them in cardList, the list GetCardItem searches. Cells are
 * only added here, so a second fill of the same row would add to the first.
 */
#include "game/meta/CardSort_Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/TableManager.h"
#include "game/meta/Card_Item.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
constexpr float kRowWidth = 640;
constexpr float kFloorRowHeight = 300;
constexpr float kCellsY = -170;  // the cells' line below the title strip
constexpr float kCellHalfHeight = 110;
constexpr float kCellsScale = 0.9f;
}  // namespace

// Puts the cell under rectContent, or under the row itself when that ref is empty. Returns null,
// with cardList unchanged, when no object comes back or it carries no Card_Item, so callers check
// the result.
Card_Item* CardSort_Item::MakeCell(engine::Vec2 pos) {
    auto* parent = rectContent ? rectContent->gameObject() : gameObject();
    auto* obj =
        engine::Templates::Instantiate(pfCardItem.empty() ? Card_Item::kTemplate : pfCardItem, parent);
    Card_Item* cell = obj ? obj->GetComponent<Card_Item>() : nullptr;
    if (!cell) return nullptr;
    cardList.emplace_back(cell);
    if (auto* rt = obj->rectTransform()) rt->SetAnchoredPosition(pos);
    return cell;
}

// An unknown floor index leaves the strip and cells as they were, but layerInfo is null
// afterwards.
void CardSort_Item::SetCardItem(int layerObjIdx) {
    if (!TableManager::Exists()) return;
    const TableManager& tables = TableManager::Instance();
    layerInfo = tables._dataLayerObject.GetInfo(layerObjIdx);
    if (!layerInfo) return;
    if (auto* name = lbLayerName.get()) name->text = layerInfo->GetName();
    if (auto* icon = spIcon.get())
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, layerInfo->GetIconPath()));
    RedrawTitleBG();
    const std::vector<int>& cards = layerInfo->GetCardIdxList();
    for (size_t i = 0; i < cards.size(); ++i) {
        // Cards 0, 1 and 2 land at x = -230, 0 and 230; a fourth would go to 460, past the three
        // columns.
        Card_Item* cell = MakeCell({kCellStep * static_cast<float>(i) - kCellStep, 0});
        if (cell) cell->SetCardItem(tables._dataCard.GetInfo(cards[i]), true);
    }
}

void CardSort_Item::RedrawTitleBG() {
    if (auto* strip = spTitleBG.get())
        strip->SetSprite(GameResources::GetAtlasSprite(
            GameResources::Atlas_GameUI,
            GameTypeProvider::GameType() == 0 ? "title_card_main" : "title_card_season"));
}

void CardSort_Item::SetSpecialCardItem() {
    if (auto* strip = spTitleBG.get()) strip->gameObject()->SetActive(false);
    if (!TableManager::Exists()) return;
    const auto& specials = TableManager::Instance()._dataCard.GetSpecialInfos();
    static constexpr float kColumns[3] = {-kCellStep, 0, kCellStep};
    for (size_t k = 0; k < specials.size(); ++k) {
        const float y = kSpecialTopY - kSpecialRowStep * static_cast<float>(k / 3);
        Card_Item* cell = MakeCell({kColumns[k % 3], y});
        if (cell) cell->SetCardItem(specials[k], true);
    }
    // Without a title the grid starts at the row's top and the row grows with it.
    const size_t lines = (specials.size() + 2) / 3;
    // 110 + 70 + 20 = 200: with the content that far down, the first line's upper edge sits 20
    // below the row's top, before the content's scale.
    const float top = kCellHalfHeight + kSpecialTopY + 20;
    if (auto* content = rectContent.get()) content->SetAnchoredPosition({0, -top});
    // Seven specials make three lines, so the height is 200 - 70 + 2 * 280 + 110 + 20 = 820. The
    // count is unsigned; without the zero test, lines - 1 would wrap to a huge number on an empty
    // list.
    if (auto* rt = gameObject()->rectTransform())
        rt->SetSizeDelta({kRowWidth, top - kSpecialTopY +
                                         kSpecialRowStep * static_cast<float>(lines > 0 ? lines - 1 : 0) +
                                         kCellHalfHeight + 20});
}

// A cell without a card reports index 0, so 0 is no useful key here.
Card_Item* CardSort_Item::GetCardItem(int cardIdx) const {
    for (const auto& ref : cardList)
        if (Card_Item* cell = ref.get(); cell && cell->GetIdx() == cardIdx) return cell;
    return nullptr;
}

void CardSort_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("CardSort_Item", parent, {0, 0}, {kRowWidth, kFloorRowHeight});
        // With the pivot on the top edge, a taller size extends the row downwards.
        root->rectTransform()->SetPivot({0.5f, 1});
        auto* strip = UiFactory::Icon("TitleBG", root, {0, -36}, {600, 56}, "title_card_main");
        strip->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        auto* icon = UiFactory::Icon("Icon_Layer", strip->gameObject(), {-260, 0}, {48, 48}, "LayerIconBg_1");
        auto* name = UiFactory::Label("Label_LayerName", strip->gameObject(), {20, 0}, {460, 48}, 26,
                                      engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* content = UiFactory::Rect("Content", root, {0, kCellsY}, {kRowWidth, 2 * kCellHalfHeight});
        content->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        // Three cells a step apart are wider than the list's window; shrunk, the outer ones show whole.
        content->transform()->SetLocalScale({kCellsScale, kCellsScale, 1});
        auto* row = root->AddComponent<CardSort_Item>();
        row->lbLayerName = name;
        row->spIcon = icon;
        row->spTitleBG = strip;
        row->pfCardItem = Card_Item::kTemplate;
        row->rectContent = content->rectTransform();
        return root;
    });
}

}  // namespace game

/*
 * Builds the rooms of the middle floors and holds the card staff logic that other floors share
 * through static methods. The registered builders create a room, Awake prepares its hidden
 * figures, and RedrawCardNpc then passes the room's own arrays to RedrawCardStaff, which shows a
 * figure or a silhouette for each position. Silhouettes are made on demand by GetCardNone and
 * MakeCardNone and kept in the arrays of the caller, so the static methods hold no state of their
 * own.
 */
#include "game/world/RailLayer.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/TableManager.h"
#include <algorithm>
#include <climits>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/Table_LayerObject.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"

namespace game {

void RailLayer::Awake() {
    if (auto* guide = gameObject()->Find("Guide")) engine::GameObject::Destroy(guide);
    for (int i = 0; i < kCards; ++i) {
        auto* figure = figure_Unit[i].get();
        if (!figure) continue;
        figure->Initialize(false);
        // The mirror moves from the transform to the skeleton: the middle figure's -1 is stored,
        // its transform returns to 1 and the skeleton takes the -1. RedrawCardStaff reads the
        // skeleton's scaleX, so this has to come before the first redraw.
        init_figureFlipX[i] = figure->transform()->localScale().x;
        figure->transform()->SetLocalScale({1, 1, 1});
        FieldFactory::SetFigureScaleX(figure, init_figureFlipX[i]);
        figure->gameObject()->SetActive(false);
    }
    GameScene* scene = GameScene::Instance();
    if (scene && scene->gameType != 0 && scene->gameField && scene->gameField->eventStageInfo)
        ApplySeasonArt(gameObject(), scene->gameField->eventStageInfo->idx, false);
}

// Names are built from what a sprite is called now: sign_3 on event 2 looks up sign_3_season_2.
// Call it while the art still has its basic names, since the suffix is added to whatever name is
// there. Without the event's atlas the room keeps its basic art.
void RailLayer::ApplySeasonArt(engine::GameObject* root, int eventIdx, bool fallbackBasic) {
    engine::GameObject* season = root ? root->Find("Deco/Season") : nullptr;
    if (!season) return;
    const std::string n = std::to_string(eventIdx);
    const std::string atlasName = GameResources::Atlas_Room_Season + n;
    const SpriteAtlas* atlas = GameResources::GetAtlas(atlasName);
    if (!atlas) return;
    const SpriteAtlas* basic =
        fallbackBasic ? GameResources::GetAtlas(GameResources::Atlas_Room_Basic) : nullptr;
    for (auto* r : season->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!r->sprite.valid()) continue;
        const std::string name = r->sprite.name + "_season_" + n;
        engine::Sprite s = GameResources::GetAtlasSprite(atlasName, name);
        if (!s.valid() && basic) s = GameResources::GetAtlasSprite(GameResources::Atlas_Room_Basic, name);
        r->sprite = s;
    }
}

// The silhouettes hang under figure 0's parent, beside the figures, which is why RedrawCardStaff
// can copy a figure's local position unchanged. Without figure 0 there is no place to put one and
// the result is null.
engine::GameObject* RailLayer::MakeCardNone(engine::SkeletonAnimation* figure0,
                                            engine::SkeletonAnimation* figure, engine::Vec3 size) {
    engine::GameObject* parent = figure0 ? figure0->gameObject()->parent() : nullptr;
    if (!parent) return nullptr;
    auto* obj = engine::GameObject::Create("CardNone", parent);
    obj->SetTag("CARDNONE");
    // Drawn the size of a staff figure, standing on the place's feet like the collider.
    auto* renderer = FieldFactory::Box("Sprite", obj, {0, 0.4f, 0}, {0.5f, 0.8f}, GameResources::Atlas_GameUI,
                                       "icon_manager_silhouette", engine::Color{0.25f, 0.22f, 0.2f, 0.8f}, 0);
    if (engine::SpriteRenderer* body = FieldFactory::Body(figure)) {
        renderer->sortingLayerName = body->sortingLayerName;
        renderer->sortingOrder = body->sortingOrder;
    }
    // The centre 0.655 is half of the default height 1.31, so the box reaches from the feet at 0
    // up to 1.31. A different default height needs a different centre.
    FieldFactory::Collider(obj, {0, 0.655f, 0}, {size.x, size.y, 0});
    return obj;
}

// The bonuses multiply: owned cards worth 2 and 3 give 6. Empty positions (-1), cards of level 0
// and missing rows leave the product as it is, and without floor data the result is 1, so it can
// be used as a plain factor.
int RailLayer::CardBonus(const LayerObjectInfo* info, const UserCardData& cards) {
    int64_t bonus = 1;
    if (!info || !TableManager::Exists()) return 1;
    const auto& upgrade = TableManager::Instance()._dataCardUpgrade;
    for (int i = 0; i < static_cast<int>(info->cardIdx.size()) && i < kCards; ++i) {
        const int card = info->cardIdx[static_cast<size_t>(i)];
        if (card == -1) continue;
        const int level = cards.GetLevel(card);
        if (level <= 0) continue;
        // The card's place in the floor's list picks the row, not its own grade.
        if (const Card_UpgradeInfo* row = upgrade.GetInfo(i + 1, level))
            bonus = std::min<int64_t>(bonus * row->bonusValue, INT_MAX);
    }
    return static_cast<int>(bonus);
}

// When creation fails for want of figure 0, a later call with isCreate tries again. The picture is
// stored in sprites so that RedrawCardStaff can switch it without searching.
engine::GameObject* RailLayer::GetCardNone(CardFigures& figures, CardNones& nones, CardNoneSprites& sprites,
                                           int order, bool isCreate, engine::Vec3 initSize) {
    if (order < 0 || order >= kCards) return nullptr;
    if (!nones[order] && isCreate) {
        nones[order] = MakeCardNone(figures[0].get(), figures[order].get(), initSize);
        if (nones[order]) sprites[order] = nones[order]->GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    return nones[order].get();
}

void RailLayer::RedrawCardStaff(CardFigures& figures, CardNones& nones, CardNoneSprites& sprites,
                                const LayerObjectInfo* info, const UserCardData& cards, engine::Vec3 initSize) {
    if (!info) {
        for (auto& f : figures)
            if (auto* figure = f.get()) figure->gameObject()->SetActive(false);
        return;
    }
    for (int i = 0; i < kCards; ++i) {
        auto* figure = figures[i].get();
        // A list shorter than the number of positions counts as empty from its end on.
        const int card =
            i < static_cast<int>(info->cardIdx.size()) ? info->cardIdx[static_cast<size_t>(i)] : -1;
        if (card == -1) {
            // An empty card position has no staff place at all.
            if (figure) figure->gameObject()->SetActive(false);
            if (auto* none = GetCardNone(figures, nones, sprites, i, false, initSize)) none->SetActive(false);
            continue;
        }
        // Made for owned cards too: the object and its collider stay active, and just the picture
        // is switched off below.
        engine::GameObject* none = GetCardNone(figures, nones, sprites, i, true, initSize);
        if (none && figure) {
            none->SetName(std::to_string(card));
            none->SetActive(true);
            none->transform()->SetLocalPosition(figure->transform()->localPosition());
            const float sx = figure->skeleton()->scaleX;
            // The silhouette copies the figure's mirror, while the collider width has to stay
            // positive: 0.91 times -1 still gives 0.91.
            none->transform()->SetLocalScale({sx, 1, 1});
            if (auto* col = none->GetComponent<engine::BoxCollider2D>())
                col->size = {std::fabs(initSize.x * sx), initSize.y, 0};
        }
        const bool owned = cards.IsCard(card);
        if (figure) {
            figure->gameObject()->SetActive(owned);
            if (owned) {
                FieldFactory::SetSkin(figure, "card_" + std::to_string(card));
                GameUtil::StartSkeletalAnimation(figure, 1, "card_idle", true);
            }
        }
        // The opposite of the figure's own switch, so a staffed position shows either the figure
        // or the silhouette.
        if (auto* r = sprites[i].get()) r->SetEnabled(!owned);
    }
}

engine::GameObject* RailLayer::GetCardNone(int order, bool isCreate) {
    return GetCardNone(figure_Unit, cardNone_, sprite_CardNone, order, isCreate, initCardNoneSize);
}

void RailLayer::RedrawCardNpc(const LayerObjectInfo* info) {
    RedrawCardStaff(figure_Unit, cardNone_, sprite_CardNone, info, UserData::Instance().StageData().CardData(),
                    initCardNoneSize);
}

void RailLayer::RegisterTemplate(int layerIdx) {
    const std::string name = "LayerObj/Layer_" + std::to_string(layerIdx);
    // The index is captured by value because the builder runs after this call has returned.
    engine::Templates::Register(name, [layerIdx](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Layer_" + std::to_string(layerIdx), parent);
        // The room fills the band between this floor's rail and the one above.
        FieldFactory::Box("BG", root, {0, 0, 0}, {6.3f, 3.1f}, FieldFactory::kAtlasRoom,
                          "room_" + std::to_string(layerIdx), engine::Color{0.93f, 0.86f, 0.72f, 1}, 0);
        // Awake destroys this node, so nothing the running room needs may hang under it.
        FieldFactory::Node("Guide", root);
        auto* deco = FieldFactory::Node("Deco", root);
        // ApplySeasonArt finds its sprites through the path Deco/Season, so both node names have
        // to stay as they are.
        auto* season = FieldFactory::Node("Season", deco);
        FieldFactory::Box("Sign", season, {0, 1.25f, 0}, {1.6f, 0.4f}, FieldFactory::kAtlasRoom,
                          "sign_" + std::to_string(layerIdx), engine::Color{0.55f, 0.35f, 0.2f, 1}, 1);
        auto* figures = FieldFactory::Node("Figures", root);
        auto* layer = root->AddComponent<RailLayer>();
        const float xs[kCards] = {1.2f, 1.95f, 2.7f};
        for (int i = 0; i < kCards; ++i) {
            auto* f =
                FieldFactory::Figure("Figure_Card_" + std::to_string(i), figures, {xs[i], -0.35f, 0},
                                     {0.5f, 0.8f}, "", engine::Color{0.6f, 0.75f, 0.95f, 1}, 10 + i);
            // The middle figure faces the other way in the art.
            if (i == 1) f->transform()->SetLocalScale({-1, 1, 1});
            layer->figure_Unit[i] = f;
        }
        return root;
    });
    // The room's preview in the new-floor pop-up.
    engine::Templates::Register("LayerObj/PopupUI/LayerObj_" + std::to_string(layerIdx),
                                [layerIdx](engine::GameObject* parent) {
                                    auto* img = UiFactory::Stretch("LayerObj_" + std::to_string(layerIdx), parent)
                                                    ->AddComponent<engine::Image>();
                                    img->SetSprite(FieldFactory::kAtlasRoom, "room_" + std::to_string(layerIdx));
                                    // The picture takes no taps itself, which leaves them to the
                                    // pop-up around it.
                                    img->raycastTarget = false;
                                    return img->gameObject();
                                });
}

void RailLayer::RegisterTemplates(const Table_LayerObject& table) {
    // Rows 1000 and 9999 get no middle room; RailLayerEnd reads row 9999 for its own floor. A
    // template that is already registered is kept, so a repeated call or a repeated index changes
    // nothing.
    for (const auto& row : table.GetInfos().Rows())
        if (row.idx != 1000 && row.idx != 9999 &&
            !engine::Templates::Has("LayerObj/Layer_" + std::to_string(row.idx)))
            RegisterTemplate(row.idx);
    if (!engine::Templates::Has(kTemplateEmpty))
        engine::Templates::Register(kTemplateEmpty, [](engine::GameObject* parent) {
            auto* root = FieldFactory::Node("Layer_empty", parent);
            FieldFactory::Box("BG", root, {0, 0, 0}, {6.3f, 3.1f}, FieldFactory::kAtlasRoom, "room_empty",
                              engine::Color{0.45f, 0.42f, 0.4f, 1}, 0);
            return root;
        });
}

}  // namespace game

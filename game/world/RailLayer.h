#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LayerObjectInfo;
class UserCardData;
class Table_LayerObject;

// A middle floor's room art ("LayerObj/Layer_" + floor kind) with the staff of its three card
// positions: an owned card stands as its figure, a missing one as a tappable silhouette.
class RailLayer : public engine::Behaviour {
public:
    static constexpr const char* kTemplateEmpty = "LayerObj/Layer_empty";
    static constexpr int kCards = 3;

    std::array<engine::Ref<engine::SkeletonAnimation>, kCards> figure_Unit;
    std::array<engine::Ref<engine::SpriteRenderer>, kCards> sprite_CardNone;
    std::array<float, kCards> init_figureFlipX{1, 1, 1};
    engine::Vec3 initCardNoneSize{0.91f, 1.31f, 0};

    void RedrawCardNpc(const LayerObjectInfo* info);
    // The silhouette object of a card position (made on first use when isCreate).
    engine::GameObject* GetCardNone(int order, bool isCreate);

    void Awake() override;
    std::string TypeName() const override { return "RailLayer"; }

    // The room templates of every middle floor kind of the table, and the placeholder.
    static void RegisterTemplates(const Table_LayerObject& table);
    static void RegisterTemplate(int layerIdx);

    // Shared by the three kinds of floors that staff cards: the silhouette of a card position,
    // made under figure 0's parent with figure i's draw order.
    // The card staff of a floor (middle, start or end): figures, silhouettes and their pictures.
    using CardFigures = std::array<engine::Ref<engine::SkeletonAnimation>, kCards>;
    using CardNones = std::array<engine::Ref<engine::GameObject>, kCards>;
    using CardNoneSprites = std::array<engine::Ref<engine::SpriteRenderer>, kCards>;
    static engine::GameObject* GetCardNone(CardFigures& figures, CardNones& nones, CardNoneSprites& sprites,
                                           int order, bool isCreate, engine::Vec3 initSize);
    static void RedrawCardStaff(CardFigures& figures, CardNones& nones, CardNoneSprites& sprites,
                                const LayerObjectInfo* info, const UserCardData& cards, engine::Vec3 initSize);
    // The product of the owned cards' upgrade bonuses (position i picks row i + 1), at most INT_MAX.
    static int CardBonus(const LayerObjectInfo* info, const UserCardData& cards);
    static engine::GameObject* MakeCardNone(engine::SkeletonAnimation* figure0,
                                            engine::SkeletonAnimation* figure, engine::Vec3 size);
    // Every sprite under "Deco/Season" of root takes its season variant on an event stage.
    static void ApplySeasonArt(engine::GameObject* root, int eventIdx, bool fallbackBasic);

private:
    std::array<engine::Ref<engine::GameObject>, kCards> cardNone_;
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CardInfo;
class Customer_Progress;

// One special guest on the end floor, bound to a special card: shown with its ability widget when
// the card is owned, else a silhouette whose tap opens the card's upgrade pop-up.
class SpecialGuest : public engine::Behaviour {
public:
    int idx = -1;
    engine::Ref<engine::SkeletonAnimation> figure;
    engine::Ref<engine::SpriteRenderer> cardNone;
    std::string pfAbilityUI;
    engine::Ref<Customer_Progress> abilityUI;
    const CardInfo* cardInfo = nullptr;

    void SetSpecialGuest();
    int GetIdx() const { return idx; }
    // The ability is ready to collect.
    bool IsSpecialGuestCoolTime() const;
    void RedrawPos();

    void OnDestroy() override;
    std::string TypeName() const override { return "SpecialGuest"; }
};

}  // namespace game

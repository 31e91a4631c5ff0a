/*
 * Declares the component behind one season-pass row. The template builder fills the widget
 * references, and SetInfo writes reward data straight into those widgets, so the row keeps no copy
 * of the rewards.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item_SeasonPass;

// One season-pass step of the event pop-up: the normal and the premium reward side by side, the
// premium side behind a lock until the premium pass is held.
class EventPass_Item : public engine::Behaviour {
public:
    // The key under which RegisterTemplate files the builder; rows are instantiated by it.
    static constexpr const char* kTemplate = "UI/EventPass_Item";

    engine::Ref<engine::Image> spBG_Normal;
    engine::Ref<engine::Image> spIcon_Normal;
    engine::Ref<engine::Image> spDim_Normal;
    engine::Ref<engine::Text> lbValue_Normal;
    engine::Ref<Card_Item_SeasonPass> cardItem_Normal;
    engine::Ref<engine::Animator> aniLock_Normal;
    engine::Ref<engine::Image> spBG_Premium;
    engine::Ref<engine::Image> spIcon_Premium;
    engine::Ref<engine::Image> spDim_Premium;
    engine::Ref<engine::Text> lbValue_Premium;
    engine::Ref<Card_Item_SeasonPass> cardItem_Premium;
    engine::Ref<engine::Animator> aniLock_Premium;
    engine::Ref<engine::Image> spLine;
    engine::Ref<engine::Image> spClearBG;
    engine::Ref<engine::Text> lbClearCount;
    // Run by taps on the premium side only. It stays empty until SetCB, and taps are ignored until
    // then.
    std::function<void()> touchCB;

    void SetInfo(int order, const engine::BigInteger& value, const RewardData& rNor, const RewardData& rPre);
    void SetDim(bool isDim);
    // Shows the lock again, even if it was hidden, and plays it open.
    void Unlock_Premium();
    void Unlock_Listener(const std::string& key);
    void OnClick_Item(const std::string& type);
    void SetCB(std::function<void()> cb) { touchCB = std::move(cb); }

    std::string TypeName() const override { return "EventPass_Item"; }
    static void RegisterTemplate();

private:
    // Id of the animation-event subscription; negative until SetInfo has subscribed.
    int listenerId_ = -1;
};

}  // namespace game

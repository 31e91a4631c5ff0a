#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardInfo;
enum class E_ADPOMBLE_TYPE;

// A cookie paid for a rewarded video: the mascot on the field (a daily count and a cool time)
// or the cookie on a card of the shortage pop-up.
class AdPombleCookie : public engine::Behaviour {
public:
    engine::Ref<engine::Image> spCookie_1;
    engine::Ref<engine::Image> spCookie_2;
    engine::Ref<engine::Text> lbRemainTime;
    engine::Ref<engine::Animator> animator;
    // Taps of the card kind; the mascot is picked by the field's touch test.
    engine::Ref<engine::Button> btnCookie;
    int ad_pomble_cookie_value = 0;
    int ad_pomble_cooltime = 0;
    int ad_pomble_value = 0;
    const CardInfo* cardInfo = nullptr;
    E_ADPOMBLE_TYPE state;
    bool isInit = false;
    int aniState = 0;
    float timer = 0;

    AdPombleCookie();
    void Init(E_ADPOMBLE_TYPE type, const CardInfo* info);
    void RedrawTimer();
    void OnClick_AdPombleCookie();
    void Update() override;
    std::string TypeName() const override { return "AdPombleCookie"; }

    static void RegisterTemplate(const std::string& name);

private:
    void OnVideoSuccess();
    // At the day's video count: says so and refuses.
    static bool RefuseAtDailyCap();
    void Play(const std::string& anim, int newState);
};

}  // namespace game

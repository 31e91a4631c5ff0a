#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class AdPombleCookie;
class Ads_Balloon;
class CardInfo;

enum class E_ADPOMBLE_TYPE { NPC = 1, CARD = 2 };

// The advertising mascot, the card cookie and the balloon of the field.
class AdManager : public engine::Behaviour {
public:
    static constexpr const char* kCookieTemplate = "Field/AdPombleCookie";
    static constexpr const char* kBalloonTemplate = "Field/Ads_Balloon";
    // The field's touch test picks the mascot by this name.
    static constexpr const char* kNPCName = "AdPombleCookieNPC(Clone)";

    std::string pfAdFly = kBalloonTemplate;
    std::string pfAdCookie = kCookieTemplate;
    engine::Ref<Ads_Balloon> ads_Balloon;
    engine::Ref<AdPombleCookie> adPombleCookieNPC;
    engine::Ref<AdPombleCookie> adPombleCookieCard;
    // Null: the bottom bar's booster button is looked up when needed.
    engine::Ref<engine::GameObject> btnBoost;
    int ad_pomble_cnt = 0;
    // Null: the scene's production line.
    engine::Ref<engine::GameObject> parent_Rail;

    void Init();
    void CreateAdCookie(int type, engine::GameObject* parent, const CardInfo* cardInfo);
    void SetNPCPos();
    void CheckAdStartStage();
    void CreateAdBalloon();
    void HideAdBallon();
    std::string TypeName() const override { return "AdManager"; }

    // The cookie and balloon templates.
    static void RegisterTemplates();

private:
    engine::GameObject* RailRoot() const;
    engine::GameObject* BoostButton() const;
};

}  // namespace game

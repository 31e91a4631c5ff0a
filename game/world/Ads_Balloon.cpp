/*
 * Runs the balloon as one repeating tween sequence: a wait with the body hidden, then a crossing
 * from startPos to endPos whose end starts the next round. StartSequence builds each round afresh,
 * a tap pauses it, and AdBalloon_Play resumes it. The methods share the handle ad_Sequence, and
 * the callbacks hold a Ref so that they do nothing once the balloon is gone. BuildFigure makes the
 * figure alone; RegisterTemplate adds the button.
 */
#include "game/world/Ads_Balloon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/TableManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/UiFactory.h"

namespace game {

void Ads_Balloon::Init() {
    ad_fly_movetime = TableManager::GetDefineValue("ad_fly_movetime");
    ad_fly_cooltime = TableManager::GetDefineValue("ad_fly_cooltime");
    RedrawCoins();
}

void Ads_Balloon::SetBodyShown(bool on) {
    if (auto* body = objBody.get()) body->SetActive(on);
}

// Begins a round from scratch. Init runs again here, so changed table values or another game type
// take effect with the next round. The old sequence is killed before the position is reset, or its
// moves could still pull the balloon away from startPos.
void Ads_Balloon::StartSequence() {
    Init();
    SetBodyShown(false);
    coolTimer = 0;
    ad_Sequence.Kill();
    engine::Transform* t = transform();
    t->SetLocalPosition(startPos);
    engine::Ref<Ads_Balloon> self(this);
    // coolTimer holds the share of the wait that has passed, from 0 to 1, not seconds: with
    // ad_fly_cooltime 40 it reads 0.25 after 10 seconds.
    auto wait = engine::Tween::Float(coolTimer, 1, ad_fly_cooltime, [self](float v) {
                    if (self) self->coolTimer = v;
                }).SetEase(engine::Ease::Linear);
    // Ten legs of 3 seconds make 30 seconds of bobbing. The round ends with the crossing, not with
    // this: at ad_fly_movetime 20.7 the crossing takes 20 seconds and its restart cuts the bob
    // short.
    auto bob = engine::Tweens::MoveLocalY(t, 100, 3)
                   .SetEase(engine::Ease::InOutQuad)
                   .SetLoops(10, engine::LoopType::Yoyo);
    // Only whole seconds of the crossing count.
    auto cross = engine::Tweens::MoveLocalX(t, endPos.x, std::floor(ad_fly_movetime))
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([self] {
                         if (self) self->StartSequence();
                     });
    ad_Sequence = engine::Sequence::Create()
                      .SetTarget(gameObject())
                      .Append(wait)
                      .AppendCallback([self] {
                          if (self) self->SetBodyShown(true);
                      })
                      .Append(bob)
                      .Join(cross);
}

void Ads_Balloon::AdBalloon_Play() { ad_Sequence.Play(); }

void Ads_Balloon::RedrawCoins() {
    const bool event = GameTypeProvider::GameType() != 0;
    if (auto* o = obj_CoinDrop_Normal.get()) o->SetActive(!event);
    if (auto* o = obj_CoinDrop_Season.get()) o->SetActive(event);
    const std::string suffix = event ? "_seasonal" : "";
    // The last coin gets a picture of its own: of three coins, the first two show "icon_coins" and
    // the third "icon_coin_popup", each with "_seasonal" added when the game type is not 0.
    for (size_t i = 0; i < list_Coins.size(); ++i)
        if (auto* img = list_Coins[i].get())
            img->SetSprite(GameResources::Atlas_GameUI,
                           (i + 1 == list_Coins.size() ? "icon_coin_popup" : "icon_coins") + suffix);
}

void Ads_Balloon::OnClick_AdBalloon() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Adballoon(this);
    ad_Sequence.Pause();
}

void Ads_Balloon::OnDestroy() { ad_Sequence.Kill(); }

Ads_Balloon* Ads_Balloon::BuildFigure(engine::GameObject* root) {
    auto* body = UiFactory::Rect("Body", root, {0, 0}, {160, 220});
    UiFactory::Icon("Balloon", body, {0, 30}, {140, 160}, "img_adsfly");
    auto* coins = UiFactory::Rect("Coins", body, {0, -70}, {120, 50});
    auto* balloon = root->AddComponent<Ads_Balloon>();
    for (int i = 0; i < 3; ++i)
        balloon->list_Coins.emplace_back(UiFactory::Icon("Coin_" + std::to_string(i), coins,
                                                         {-36.f + 36.f * i, 0}, {40, 40}, "icon_coins"));
    auto* normal = UiFactory::Rect("CoinDrop_Normal", body, {0, -100}, {120, 40});
    auto* season = UiFactory::Rect("CoinDrop_Season", body, {0, -100}, {120, 40});
    season->SetActive(false);
    balloon->obj_CoinDrop_Normal = normal;
    balloon->obj_CoinDrop_Season = season;
    balloon->objBody = body;
    return balloon;
}

void Ads_Balloon::RegisterTemplate(const std::string& name) {
    engine::Templates::Register(name, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Ads_Balloon", parent, {-450, 0}, {160, 220});
        Ads_Balloon* balloon = BuildFigure(root);
        engine::GameObject* body = balloon->objBody.get();
        auto* hit = body->AddComponent<engine::Image>();
        hit->color = engine::Color{1, 1, 1, 0};
        auto* button = body->AddComponent<engine::Button>();
        // Hides the body and not the root. The picture and the button sit on the body, so they
        // stay hidden with it until the sequence shows it after the wait.
        body->SetActive(false);
        engine::Ref<Ads_Balloon> ref(balloon);
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClick_AdBalloon();
        });
        return root;
    });
}

}  // namespace game

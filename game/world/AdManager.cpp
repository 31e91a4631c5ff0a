/*
 * Creates and places the two advertising cookies and the balloon, each from a registered template
 * and each at most once at a time. The stage number, compared with values from the define table,
 * decides whether they appear and whether the booster button can be pressed. Init drops both
 * cookies so that they can be made anew, while the balloon is kept and restarted.
 * RegisterTemplates has to run before the first creation, since the template names are looked up
 * then.
 */
#include "game/world/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "game/data/TableManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/world/AdPombleCookie.h"
#include "game/world/Ads_Balloon.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailManager.h"

namespace game {

void AdManager::Init() {
    for (auto* cookie : {adPombleCookieNPC.get(), adPombleCookieCard.get()})
        if (cookie) engine::GameObject::Destroy(cookie->gameObject());
    // Cleared by hand so that CreateAdCookie sees no cookie from here on: it makes no mascot while
    // this reference is set.
    adPombleCookieNPC.reset();
    adPombleCookieCard.reset();
    ad_pomble_cnt = TableManager::GetDefineValueInt("ad_pomble_cnt");
}

// An assigned parent_Rail wins; otherwise the scene, field and rail manager are followed in turn,
// and a gap at any step gives null.
engine::GameObject* AdManager::RailRoot() const {
    if (auto* root = parent_Rail.get()) return root;
    GameScene* scene = GameScene::Instance();
    GameField* field = scene ? scene->gameField.get() : nullptr;
    RailManager* rails = field ? field->railManager.get() : nullptr;
    return rails ? rails->gameObject() : nullptr;
}

void AdManager::CreateAdCookie(int type, engine::GameObject* parent, const CardInfo* cardInfo) {
    if (GameField::CurrentStage() < TableManager::GetDefineValueInt("ad_pomble_start_stage")) return;
    if (type == static_cast<int>(E_ADPOMBLE_TYPE::CARD)) {
        AdPombleCookie* cookie = adPombleCookieCard.get();
        if (!cookie) {
            engine::GameObject* obj = engine::Templates::Instantiate(pfAdCookie, parent);
            if (!obj) return;
            obj->SetName("AdPombleCookieCard(Clone)");
            cookie = obj->GetComponent<AdPombleCookie>();
            adPombleCookieCard = cookie;
        } else {
            // There is one card cookie, and it moves to the card that asked last. The Init below
            // then loads that card's value and shows the cookie again if it was hidden.
            cookie->gameObject()->SetParent(parent, false);
            cookie->transform()->SetLocalScale({1, 1, 0});
        }
        if (!cookie) return;
        cookie->transform()->SetLocalPosition({-255, -40, 0});
        cookie->Init(E_ADPOMBLE_TYPE::CARD, cardInfo);
        return;
    }
    if (type != static_cast<int>(E_ADPOMBLE_TYPE::NPC) || adPombleCookieNPC) return;
    engine::GameObject* rail = RailRoot();
    // The mascot is made under the rail's second child, so a rail with fewer than two children
    // gives no mascot. SetNPCPos then moves it to the in-game UI; if that is not there yet, it
    // stays here.
    engine::GameObject* holder = rail && rail->childCount() > 1 ? rail->GetChild(1) : nullptr;
    if (!holder) return;
    engine::GameObject* obj = engine::Templates::Instantiate(pfAdCookie, holder);
    if (!obj) return;
    obj->SetName(kNPCName);
    adPombleCookieNPC = obj->GetComponent<AdPombleCookie>();
    SetNPCPos();
    if (auto* cookie = adPombleCookieNPC.get()) cookie->Init(E_ADPOMBLE_TYPE::NPC, cardInfo);
}

void AdManager::SetNPCPos() {
    AdPombleCookie* cookie = adPombleCookieNPC.get();
    GameScene* scene = GameScene::Instance();
    InGameUI* ui = scene ? scene->ingameUI.get() : nullptr;
    if (!cookie || !ui || !ui->uiParent) return;
    // The parent is changed first because the scale and position below are local to the new one.
    cookie->gameObject()->SetParent(ui->uiParent.get(), false);
    cookie->transform()->SetLocalScale({1, 1, 1});
    cookie->transform()->SetLocalPosition({-400, -40, 0});
}

engine::GameObject* AdManager::BoostButton() const {
    if (auto* b = btnBoost.get()) return b;
    GameScene* scene = GameScene::Instance();
    GameUI* ui = scene ? scene->gameUI.get() : nullptr;
    return ui ? ui->gameObject()->Find("Parent_Bottom/BottomUI/Menu/Btn_Booster") : nullptr;
}

// Both thresholds are inclusive: with a start stage of 10, stage 9 is refused and stage 10 passes.
// Each call at or past the balloon's stage also starts its sequence again.
void AdManager::CheckAdStartStage() {
    const int stage = GameField::CurrentStage();
    if (engine::GameObject* obj = BoostButton())
        if (auto* b = obj->GetComponent<engine::Button>())
            b->SetInteractable(stage >= TableManager::GetDefineValueInt("ad_boost_start_stage"));
    if (stage >= TableManager::GetDefineValueInt("ad_fly_start_stage")) CreateAdBalloon();
}

void AdManager::CreateAdBalloon() {
    if (!ads_Balloon) {
        // The balloon's button needs a canvas: it flies on the field's in-game UI layer.
        GameScene* scene = GameScene::Instance();
        InGameUI* ui = scene ? scene->ingameUI.get() : nullptr;
        engine::GameObject* parent = ui && ui->uiParent ? ui->uiParent.get() : gameObject();
        engine::GameObject* obj = engine::Templates::Instantiate(pfAdFly, parent);
        if (!obj) return;
        ads_Balloon = obj->GetComponent<Ads_Balloon>();
    }
    if (auto* balloon = ads_Balloon.get()) balloon->StartSequence();
}

// Hides the body alone; the balloon object stays, and CreateAdBalloon uses it again.
void AdManager::HideAdBallon() {
    if (auto* balloon = ads_Balloon.get())
        if (auto* body = balloon->objBody.get()) body->SetActive(false);
}

void AdManager::RegisterTemplates() {
    AdPombleCookie::RegisterTemplate(kCookieTemplate);
    Ads_Balloon::RegisterTemplate(kBalloonTemplate);
}

}  // namespace game

/*
 * Places the purchase button on the first closed floor and carries out the purchase. Get attaches
 * and binds the component on first use, and the static redraws go through it. FirstClosedFloor
 * picks the floor, OpenInfo finds its table row and GetOpenPrice turns that row into a price.
 * Redraw and the purchase click both walk this path, so a tap works out floor and price afresh
 * instead of trusting the label. A negative price means not for sale, zero means free. The
 * purchase takes the gold first, then opens the floor, shows the pop-up and redraws the packs.
 */
#include "game/world/RailOpenButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/LayerValueAddInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/PackageManager.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

// The number of open floors doubles as the order of the next one: with 3 open, orders 0 to 2 are
// taken and order 3 is asked for. Null without a current line.
RailObject* FirstClosedFloor() {
    RailManager* rails = RailManager::Current();
    return rails ? rails->GetRailObjectOrder(rails->OpenRailCount()) : nullptr;
}

// A missing floor, missing tables and a missing row all come out as null, which GetOpenPrice turns
// into "not for sale". Without a scene the row is looked up under game type 0.
const LayerValueAddInfo* OpenInfo(const RailObject* floor) {
    if (!floor || !TableManager::Exists()) return nullptr;
    GameScene* scene = GameScene::Instance();
    return TableManager::Instance()._dataLayerValueAdd.GetInfo(scene ? scene->gameType : 0,
                                                               floor->layerOrder);
}

}  // namespace

RailOpenButton* RailOpenButton::Get() {
    InGameUI* ui = InGameUI::Instance();
    if (!ui || !ui->railOpenButton) return nullptr;
    engine::GameObject* obj = ui->railOpenButton.get();
    if (auto* b = obj->GetComponent<RailOpenButton>()) return b;
    auto* b = obj->AddComponent<RailOpenButton>();
    // Bind runs just on the path that adds the component, so its click listeners are registered
    // once and a tap does not run a handler twice.
    b->Bind();
    return b;
}

void RailOpenButton::Bind() {
    engine::GameObject* g = gameObject();
    btn_RailOpen = g->GetComponent<engine::Button>();
    if (auto* o = g->Find("Text")) lbGold = o->GetComponent<engine::Text>();
    if (auto* label = lbGold.get()) {
        engine::GameObject* l = label->gameObject();
        label->transform()->SetLocalPosition({22.4f, -12, 0});
        // The icon is made only when the label has no children, because child 0 is taken as the
        // gold icon here and again in Redraw.
        if (l->childCount() == 0) UiFactory::Icon("Icon_Gold", l, {-70, 0}, {30, 30}, "icon_coin");
        spGoldIcon = l->GetChild(0)->GetComponent<engine::Image>();
    }
    if (!g->Find("Icon_Layer")) UiFactory::Icon("Icon_Layer", g, {-90, 12}, {44, 44}, "LayerIconBg_1");
    spLayer_Icon = g->Find("Icon_Layer")->GetComponent<engine::Image>();
    if (!g->Find("Btn_RailInfo")) UiFactory::InfoButton("Btn_RailInfo", g, {140, 20}, {40, 40});
    btn_RailInfo = g->Find("Btn_RailInfo")->GetComponent<engine::Button>();
    // The listeners hold a Ref and test it before the call, so a click that arrives after the
    // component is gone does nothing.
    engine::Ref<RailOpenButton> self(this);
    if (auto* b = btn_RailOpen.get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick_RailOpenButton();
        });
    if (auto* b = btn_RailInfo.get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick_RailInfo();
        });
}

void RailOpenButton::RedrawRailOpenButton() {
    if (auto* b = Get()) b->Redraw();
}

void RailOpenButton::RedrawGoldIcon() {
    if (auto* b = Get()) b->RedrawIcon();
}

void RailOpenButton::RedrawIcon() {
    if (auto* i = spGoldIcon.get()) i->SetSprite(GameManager::GetRewardIconSprite(E_REWARD::GOODS, 2, false));
}

// Null info keeps the sprite that is already shown.
void RailOpenButton::SetLayerIcon(const LayerObjectInfo* info) {
    if (!info) return;
    if (auto* i = spLayer_Icon.get())
        i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, info->GetIconPath()));
}

// The sign has to be tested before the amount is used: -1 marks a floor without a price and stays
// distinct from 0, a free floor.
engine::BigInteger RailOpenButton::GetOpenPrice(const LayerValueAddInfo* info) {
    // A floor without its row has no price and is not sold, as its level-up and slots are not.
    if (!info) return engine::BigInteger(-1);
    GameScene* scene = GameScene::Instance();
    // Outside game type 0 the row's price is final; the stage has no part in it.
    if (scene && scene->gameType != 0) return info->price;
    GameField* field = scene ? scene->gameField.get() : nullptr;
    const StageInfo* stage = field ? field->stageInfo : nullptr;
    // A row price of 500 on a stage whose layer_open_Price is 3 gives 1500.
    return info->price * engine::BigInteger(stage ? stage->layer_open_Price : 0);
}

void RailOpenButton::Redraw() {
    RailObject* floor = FirstClosedFloor();
    if (!floor) {
        gameObject()->SetActive(false);
        return;
    }
    // An earlier call may have hidden the button when no closed floor was left, so it is switched
    // on again here.
    gameObject()->SetActive(true);
    if (auto* centre = floor->pos_Unit_Center.get()) {
        transform()->SetPosition(centre->position());
        // The unit centre lies under the room, where the floor below (or the end floor's card
        // places) is drawn; the button goes up into the closed room, as a floor's level-up
        // widget does.
        const engine::Vec3 p = transform()->localPosition();
        // The lift is in local units while the line above set a world position. As that position
        // is set anew each time, the lift does not add up over redraws: a local y of -300 becomes
        // -60 every time.
        transform()->SetLocalPosition({p.x, p.y + kRoomLift, p.z});
    }
    SetLayerIcon(floor->layerObjInfo);
    const engine::BigInteger price = GetOpenPrice(OpenInfo(floor));
    if (auto* label = lbGold.get()) {
        const engine::Vec3 p = label->transform()->localPosition();
        engine::GameObject* icon =
            label->gameObject()->childCount() > 0 ? label->gameObject()->GetChild(0) : nullptr;
        if (price.Sign() < 0) {
            if (icon) icon->SetActive(false);
            label->text = "";
        } else if (price.Sign() == 0) {
            // The free text stands alone, so it is centred at x 0. A price goes back to 22.4, the
            // offset Bind gave it, which leaves room for the coin on its left.
            label->transform()->SetLocalPosition({0, p.y, p.z});
            if (icon) icon->SetActive(false);
            label->text = LocalizationManager::Instance().GetLocal("str_free");
        } else {
            if (icon) icon->SetActive(true);
            label->transform()->SetLocalPosition({22.4f, p.y, p.z});
            label->text = GameUtil::ConvertNumberToShort(price);
        }
    }
    // The sign test is needed beside the comparison: with a price of -1 even an empty wallet holds
    // "enough" gold and the button would be enabled.
    if (auto* b = btn_RailOpen.get())
        b->SetInteractable(price.Sign() >= 0 && UserData::Instance().StageData().GetGold() >= price);
}

void RailOpenButton::OnClick_RailOpenButton() {
    RailObject* floor = FirstClosedFloor();
    if (!floor) return;
    const engine::BigInteger price = GetOpenPrice(OpenInfo(floor));
    // This must come before the payment. With -1 the gold check below would pass, and
    // AddGold(-price) would add 1 gold instead of taking any.
    if (price.Sign() < 0) {
        engine::Log::Error("RailOpenButton : floor " + std::to_string(floor->layerOrder) +
                           " has no LayerValueAdd row, it is not opened");
        return;
    }
    UserStageData& record = UserData::Instance().StageData();
    if (record.GetGold() < price) return;
    // Keep hold of the floor before OpenRail: once the open count has gone up, FirstClosedFloor
    // would name the next floor, and the pop-up and log need the one just bought.
    engine::Ref<RailObject> opened(floor);
    // A refused payment ends here, before the floor is opened.
    if (!record.AddGold(-price)) return;
    if (RailManager* rails = RailManager::Current()) rails->OpenRail();
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_LayerOpen(opened.get());
    GameScene* scene = GameScene::Instance();
    if (PackageManager* packs = scene ? scene->packageManager.get() : nullptr) packs->RedrawPack();
    // The Ref is tested again before layerOrder is read, in case the floor did not outlast the
    // calls above. Stages after 10 log no event.
    if (GameField::CurrentStage() <= 10 && opened) {
        Kes_Log::ParamList params = Kes_Log::GetDefaultParam();
        params.push_back({"layer", std::to_string(opened->layerOrder)});
        Kes_Log::LogEvent(Kes_Log::key_LayerOpen, params);
    }
}

// Needs neither a price nor enough gold, so a floor that cannot be bought yet can still be looked
// up.
void RailOpenButton::OnClick_RailInfo() {
    RailObject* floor = FirstClosedFloor();
    if (!floor) return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_LayerInfo(floor, {});
}

}  // namespace game

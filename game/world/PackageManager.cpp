/*
 * Fills two offer slots from the package lists of the current stage or event and keeps their
 * buttons in step. InitPackage finds or builds the buttons and starts the clock; RedrawPack then
 * picks each slot's offer and decides whether its button shows. Update calls RedrawTimer about
 * once a second to refresh the countdowns and hide offers that ran out. A tap builds the offer's
 * pop-up from its template and puts it in the pop-up queue. The chosen offers live in the user's
 * shop data, so this component holds only widgets and the timer.
 */
#include "game/world/PackageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameUtil.h"
#include "game/data/IngamePackageData.h"
#include "game/data/PackageInGameInfo.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"

namespace game {
namespace {

// The list for slot order 1 or 2: a non-zero gameType picks the event's row, zero picks the
// field's stage. Null means there is no list, and RedrawPack then leaves the slot's offer as it
// is.
const std::vector<int>* PackList(int order) {
    GameScene* scene = GameScene::Instance();
    if (!scene || !TableManager::Exists()) return nullptr;
    if (scene->gameType != 0) {
        const EventStageInfo* row = TableManager::Instance()._dataEventStage.GetInfo(scene->gameType);
        return row ? &row->GetPackData(order) : nullptr;
    }
    const StageInfo* info = scene->gameField ? scene->gameField->GetStageInfo() : nullptr;
    return info ? &info->GetPackData(order) : nullptr;
}

bool Shows(const IngamePackageData& slot) {
    const PackageInGameInfo* info = slot.GetPackageInGameInfo();
    return info && PackageManager::IsPackage_Apprear(info->GetAppear_Type(), info->GetAppear_Value()) &&
           slot.IsView();
}

}  // namespace

// Type 2 needs the exact stage, while type 1 needs at least that many open layers: a value of 5
// passes at 5 and at 8. Other types do not appear.
bool PackageManager::IsPackage_Apprear(int type, int value) {
    if (type == 2) return GameField::CurrentStage() == value;
    if (type == 1) return UserData::Instance().StageData().GetLayerOpenCount() >= value;
    return false;
}

void PackageManager::FindButtons() {
    // Called from both InitPackage and RedrawPack, so it returns at once when both buttons are
    // known and tries again if the UI was not there before.
    if (btnPack[0] && btnPack[1]) return;
    GameUI* ui = GameUI::Instance();
    engine::GameObject* bar = ui ? ui->gameObject()->Find("Parent_Bottom/BottomUI") : nullptr;
    if (!bar) return;
    engine::GameObject* holder = bar->Find(kButtonsName);
    if (!holder) {
        holder = UiFactory::Stretch(kButtonsName, bar);
        // Slot 2 sits where the max-level toggle stands; the toggle moves up over it.
        const engine::Vec2 pos[2] = {{-250, 215}, {250, 215}};
        for (int i = 0; i < 2; ++i) {
            auto* b = UiFactory::Button("Btn_Pack_" + std::to_string(i + 1), holder, pos[i], {110, 110},
                                        engine::Color{0.95f, 0.75f, 0.3f, 1});
            // The offer's gift, so the slot reads as a package and not a bare yellow button.
            UiFactory::Icon("Icon", b->gameObject(), {0, 6}, {84, 84}, "icon_dailypack_main");
            UiFactory::Label("Label_Time", b->gameObject(), {0, -45}, {130, 28}, 18);
            b->gameObject()->SetActive(false);
        }
    }
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* b = holder->Find("Btn_Pack_" + std::to_string(i + 1));
        if (!b) continue;
        btnPack[i] = b->GetComponent<engine::Button>();
        if (auto* t = b->Find("Label_Time")) lbPackTime[i] = t->GetComponent<engine::Text>();
        if (auto* button = btnPack[i].get()) {
            engine::Ref<PackageManager> self(this);
            // The holder may have been found rather than built, with listeners from an earlier
            // bind. Clearing them keeps one tap from opening the offer twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, order = i + 1] {
                if (self) self->OnClick_IngamePack(order);
            });
        }
    }
}

void PackageManager::InitPackage() {
    FindButtons();
    isInit = true;
    timer = 0;
    RedrawPack();
}

void PackageManager::RedrawPack() {
    FindButtons();
    UserShopData& shop = UserData::Instance().StageData().ShopData();
    for (int order = 1; order <= 2; ++order) {
        IngamePackageData* slot = shop.GetIngamePackageData(order);
        if (!slot) continue;
        if (const std::vector<int>* list = PackList(order))
            for (int idx : *list) {
                // -1 ends the list early; entries after it are not read.
                if (idx == -1) break;
                const PackageInGameInfo* info =
                    TableManager::Instance()._dataPackageInGame.GetPackageInfo(idx);
                if (!info || !IsPackage_Apprear(info->GetAppear_Type(), info->GetAppear_Value())) continue;
                if (slot->IsBeIdx(idx)) continue;
                // The offer being replaced goes on the slot's list of past ones, which the check
                // above skips in later passes. Entries are taken in order, so when several qualify
                // the last one ends up in the slot.
                if (!slot->IsNullPack()) slot->AddBeIdx(slot->GetIdx());
                shop.SetIngamePackageIdx(order, idx);
            }
        if (auto* b = btnPack[order - 1].get()) b->gameObject()->SetActive(Shows(*slot));
    }
    // Has to come before the toggle is moved: it can hide a button whose time is up, and the
    // second button's active state is read next.
    RedrawTimer();
    GameUI* ui = GameUI::Instance();
    if (BottomUI* bottom = ui ? ui->bottomUI.get() : nullptr) {
        engine::Button* second = btnPack[1].get();
        bottom->ChangeMaxUpPos(second && second->gameObject()->activeSelf());
    }
}

void PackageManager::RedrawTimer() {
    UserShopData& shop = UserData::Instance().StageData().ShopData();
    for (int order = 1; order <= 2; ++order) {
        engine::Button* b = btnPack[order - 1].get();
        if (!b || !b->gameObject()->activeSelf()) continue;
        const IngamePackageData* slot = shop.GetIngamePackageData(order);
        const int remaining = slot ? slot->GetRemainTimer() : 0;
        if (auto* label = lbPackTime[order - 1].get())
            label->text = GameUtil::ConvertTimeToSymbol(remaining, true, false);
        // The offer stays in the slot data; just the button goes, and it takes a RedrawPack to
        // show it again.
        if (remaining <= 0) b->gameObject()->SetActive(false);
    }
}

void PackageManager::Update() {
    if (!isInit) return;
    timer += engine::Time::deltaTime();
    if (timer >= 1) {
        // Subtracting keeps the remainder, so 1.02 leaves 0.02 and the ticks do not fall behind by
        // a part of a frame each time.
        timer -= 1;
        RedrawTimer();
    }
}

void PackageManager::OnClick_IngamePack(int order) {
    const IngamePackageData* slot = UserData::Instance().StageData().ShopData().GetIngamePackageData(order);
    const PackageInGameInfo* info = slot ? slot->GetPackageInGameInfo() : nullptr;
    if (!info) return;
    const std::string name = "Popup/Package/" + info->GetTemplate();
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    if (!engine::Templates::Has(name)) {
        engine::Log::Error("PackageManager: no offer template '" + name + "'");
        return;
    }
    engine::GameObject* obj = engine::Templates::Instantiate(name, popup->popup_Middle.get());
    PopupBase* p = obj ? obj->GetComponent<PopupBase>() : nullptr;
    if (!p) {
        // A template without a PopupBase cannot be queued, so the object just made is destroyed
        // instead of being left under the pop-up layer.
        if (obj) engine::GameObject::Destroy(obj);
        return;
    }
    if (SetPackageData) SetPackageData(*p, order, info);
    popup->AddPopup(p);
    // Kept inactive until the queue reaches it; the callback below turns it on.
    obj->SetActive(false);
    p->SetPopupQueue();
    engine::Ref<PopupBase> ref(p);
    popup->AddPopupQueue([ref] {
        if (ref && !ref->IsClosed()) {
            ref->gameObject()->SetActive(true);
        } else if (GamePopup* g = GamePopup::Instance()) {
            // The pop-up was closed or destroyed while it waited, so its turn is passed on and the
            // queue does not stall here.
            g->StartPopupQueue();
        }
    });
}

}  // namespace game

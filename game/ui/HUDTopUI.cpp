/*
 * Keeps three goods counters in step with the saved amounts and lifts chosen ones above the pop-up
 * layers. Awake finds the widgets; InitTopUI then waits for the scene load before it hooks a
 * redraw onto two change lists. Pop-ups stack their lifts in listState, and each push or removal
 * here lays the counters out again from the top entry. The saved records can be replaced while the
 * bar lives, so remembered list pointers are checked against the current ones before use.
 */
#include "game/ui/HUDTopUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/ChangeListeners.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/IUiTutorial.h"

namespace game {
namespace {
// The index order is shared by lbGoods, spGoodsIcon, Lifted and the sibling order in
// SetGoodsOrderState, so a change here must be made in all of them.
const char* const kCounterNames[3] = {"Goods_Gem", "Goods_Gold", "Goods_Cookie"};

// Counters lifted by each state: gems, gold, cookies.
void Lifted(E_GOODS_ORDERSTATE s, bool out[3]) {
    // GEM_COOKIE, for one, gives true, false, true. A state that no test names lifts nothing.
    out[0] = s == E_GOODS_ORDERSTATE::GEM || s == E_GOODS_ORDERSTATE::GEM_GOLD ||
             s == E_GOODS_ORDERSTATE::GEM_COOKIE || s == E_GOODS_ORDERSTATE::ALL;
    out[1] = s == E_GOODS_ORDERSTATE::GOLD || s == E_GOODS_ORDERSTATE::GEM_GOLD ||
             s == E_GOODS_ORDERSTATE::GOLD_COOKIE || s == E_GOODS_ORDERSTATE::ALL;
    out[2] = s == E_GOODS_ORDERSTATE::COOKIE || s == E_GOODS_ORDERSTATE::GEM_COOKIE ||
             s == E_GOODS_ORDERSTATE::GOLD_COOKIE || s == E_GOODS_ORDERSTATE::ALL;
}

// Whether a list still belongs to the save root (a cloud restore replaces the records).
bool IsLiveList(const ChangeListeners* list) {
    // Only addresses are compared, so a pointer to a list that is already gone can be passed in
    // without being read.
    if (!list || !UserData::Exists()) return false;
    UserData& data = UserData::Instance();
    return list == &data.goodsListener || list == &data.GetMainStageData().goodsListener ||
           list == &static_cast<UserStageData&>(data.GetEventStageData()).goodsListener;
}
}  // namespace

void HUDTopUI::Awake() {
    auto* g = gameObject();
    // Taken before any ChangeOrder can move the bar to another layer; later the parent may no
    // longer be its home.
    container_ = g->parent();
    if (!parent_Goods) parent_Goods = g->Find("Goods");
    for (int i = 0; i < 3; ++i) {
        std::string path = std::string("Goods/") + kCounterNames[i];
        if (!lbGoods[i])
            if (auto* o = g->Find(path + "/Text")) lbGoods[i] = o->GetComponent<engine::Text>();
        if (!spGoodsIcon[i])
            if (auto* o = g->Find(path + "/Icon")) spGoodsIcon[i] = o->GetComponent<engine::Image>();
    }
    const E_GOODS kinds[3] = {E_GOODS::GEM, E_GOODS::GOLD, E_GOODS::CARD_UPGRADE};
    for (int i = 0; i < 3; ++i)
        if (auto* counter = Counter(i))
            if (auto* button = counter->GetComponent<engine::Button>())
                button->onClick.AddListener([this, kind = kinds[i]] { OnClick_Goods(kind); });
}

void HUDTopUI::OnDestroy() { RemoveListener(); }

engine::GameObject* HUDTopUI::Counter(int i) const {
    // Going through the label rather than the path still finds a counter that has been lifted out
    // of Goods. The label must stay a direct child of its counter.
    auto* label = lbGoods[i].get();
    return label ? label->gameObject()->parent() : nullptr;
}

// ---- listeners ----

void HUDTopUI::InitTopUI() {
    // A wait still running from an earlier call is stopped, so only one Subscribe follows.
    if (subscribeRoutine_) StopRoutine(subscribeRoutine_);
    subscribeRoutine_ = StartRoutine(SubscribeWhenLoaded());
    const bool season = GameTypeProvider::GameType() != 0;
    if (auto* icon = spGoodsIcon[1].get()) {
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                      season ? "icon_coin_seasonal" : "icon_coin"));
        icon->SetNativeSize();
    }
    if (auto* icon = spGoodsIcon[2].get()) {
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                      season ? "icon_cookie_seasonal" : "icon_cookie"));
        icon->SetNativeSize();
    }
}

engine::Routine HUDTopUI::SubscribeWhenLoaded() {
    while (!IUiScene::Get().IsLoadComplete()) co_await engine::NextFrame();
    // The routine is about to end, so its id is cleared and a later InitTopUI does not stop a
    // finished routine.
    subscribeRoutine_ = 0;
    Subscribe();
}

void HUDTopUI::Subscribe() {
    RemoveListener();
    token_ = std::make_shared<int>(0);
    // The callback holds the token weakly; a shared copy inside it would keep the token from ever
    // expiring.
    std::weak_ptr<int> token = token_;
    engine::Ref<HUDTopUI> self(this);
    auto redraw = [self, token] {
        if (self && !token.expired()) self->RedrawGoods();
    };
    UserData& data = UserData::Instance();
    walletList_ = &data.goodsListener;
    walletId_ = walletList_->Add(redraw);
    // The record is picked once, here. If StageData() later yields another one, InitTopUI must run
    // again for its changes to reach the counters.
    recordList_ = &data.StageData().goodsListener;
    recordId_ = recordList_->Add(redraw);
}

void HUDTopUI::RemoveListener() {
    // A list that fails the check may no longer exist, so it is not touched; resetting the token
    // below silences any callback left in it.
    if (walletList_ && IsLiveList(walletList_)) walletList_->Remove(walletId_);
    if (recordList_ && IsLiveList(recordList_)) recordList_->Remove(recordId_);
    walletList_ = recordList_ = nullptr;
    walletId_ = recordId_ = 0;
    token_.reset();
}

bool HUDTopUI::IsSubscribedTo(const ChangeListeners* list) const {
    return list && (list == walletList_ || list == recordList_) && IsLiveList(list);
}

// ---- counters ----

void HUDTopUI::RedrawGoods() {
    RedrawGoods(E_GOODS::GEM);
    RedrawGoods(E_GOODS::GOLD);
    RedrawGoods(E_GOODS::CARD_UPGRADE);
}

void HUDTopUI::RedrawGoods(E_GOODS goodsType) {
    UserData& data = UserData::Instance();
    switch (goodsType) {
        case E_GOODS::GEM:
        case E_GOODS::GEM_FREE:
            if (auto* l = lbGoods[0].get()) l->text = data.getGoods(E_GOODS::GEM, false).ToString();
            break;
        case E_GOODS::GOLD:
            if (auto* l = lbGoods[1].get()) l->text = GameUtil::ConvertNumberToShort(data.StageData().gold);
            break;
        case E_GOODS::CARD_UPGRADE:
            if (auto* l = lbGoods[2].get()) l->text = data.StageData().upgradeValue.ToString();
            break;
        default:
            break;
    }
}

engine::Image* HUDTopUI::GetGoodsIcon(E_GOODS type) const {
    switch (type) {
        case E_GOODS::GEM:
        case E_GOODS::GEM_FREE:
            return spGoodsIcon[0].get();
        case E_GOODS::GOLD:
            return spGoodsIcon[1].get();
        case E_GOODS::CARD_UPGRADE:
            return spGoodsIcon[2].get();
        default:
            return nullptr;
    }
}

void HUDTopUI::StartGoodsIconScaleAni(E_GOODS type) {
    engine::Image* icon = GetGoodsIcon(type);
    if (!icon) return;
    auto* t = icon->transform();
    // Ending the running tween first keeps two of them from driving the same scale when goods
    // arrive in quick succession; each call starts again from 1.3.
    engine::Tweens::Kill(icon->gameObject());
    t->SetLocalScale({1.3f, 1.3f, 1});
    engine::Tweens::Scale(t, 1.f, 0.1f).SetEase(engine::Ease::Linear);
}

void HUDTopUI::SetActiveGoodsAll(bool show) {
    for (int i = 0; i < 3; ++i)
        if (auto* counter = Counter(i)) counter->SetActive(show);
}

// ---- counter lifts ----

void HUDTopUI::AddGoodsOrderState(E_GOODS_ORDERSTATE state, PopupBase* owner) {
    if (!owner)
        if (GamePopup* manager = GamePopup::Instance()) {
            auto open = manager->OpenPopups();
            if (!open.empty()) owner = open.back();
        }
    // Dropping the old lift first also moves the owner to the top. With A:GEM below B:GOLD, a new
    // ALL from A leaves B:GOLD, A:ALL.
    if (owner) RemoveGoodsOrderStateOf(owner);
    // hasOwner keeps apart a lift that never had an owner and one whose owner has died, as both
    // read as a null Ref later. Only the second kind is purged.
    GoodsOrder entry{state, engine::Ref<PopupBase>(owner), owner != nullptr};
    listState.push_back(entry);
    SetGoodsOrderState();
}

void HUDTopUI::RemoveGoodsOrderState(PopupBase* owner) {
    if (owner) {
        RemoveGoodsOrderStateOf(owner);
        return;
    }
    if (listState.empty()) return;
    listState.pop_back();
    SetGoodsOrderState();
}

bool HUDTopUI::RemoveGoodsOrderStateOf(const PopupBase* owner) {
    if (!owner) return false;
    auto it = std::find_if(listState.begin(), listState.end(),
                           [owner](const GoodsOrder& e) { return e.hasOwner && e.owner.get() == owner; });
    if (it == listState.end()) return false;
    listState.erase(it);
    SetGoodsOrderState();
    return true;
}

std::vector<E_GOODS_ORDERSTATE> HUDTopUI::OrderStates() const {
    std::vector<E_GOODS_ORDERSTATE> out;
    for (auto& e : listState) out.push_back(e.state);
    return out;
}

void HUDTopUI::SetGoodsOrderState() {
    // Lifts whose pop-up went without closing (destroyed with the scene, say) count no more.
    std::erase_if(listState, [](const GoodsOrder& e) { return e.hasOwner && !e.owner; });
    auto* home = parent_Goods.get();
    // All counters go home before any is lifted, so those of a former top entry come down. With
    // GEM below GOLD_COOKIE, gold and cookie are up; once the top entry goes, both return and the
    // gem counter rises.
    for (int i = 0; i < 3; ++i) {
        auto* counter = Counter(i);
        if (!counter || !home) continue;
        counter->SetParent(home, true);
        counter->SetSiblingIndex(i);
        engine::Vec3 p = counter->transform()->localPosition();
        // Only x is kept, so no height or depth offset from the front layer stays behind.
        counter->transform()->SetLocalPosition({p.x, 0, 0});
    }
    // The purge above may have emptied the stack, and back() needs at least one entry.
    if (listState.empty()) return;
    GameUI* ui = GameUI::Instance();
    auto* front = ui ? ui->parent_Order_Front.get() : nullptr;
    if (!front) return;
    bool lift[3];
    Lifted(listState.back().state, lift);
    for (int i = 0; i < 3; ++i)
        if (auto* counter = Counter(i); counter && lift[i]) counter->SetParent(front, true);
}

void HUDTopUI::ChangeOrder(E_ORDER_UI order) {
    GameUI::MoveToOrder(gameObject(), container_.get(), order);
}

void HUDTopUI::OnClick_Goods(E_GOODS goodsType) {
    // In game type 0 taps do nothing below stage 3, at stage 3 they need IsTutorial(10), and from
    // stage 4 on they pass. Other game types skip this gate.
    if (GameTypeProvider::GameType() == 0) {
        int stage = IUiScene::Get().GetStage();
        if (stage < 3) return;
        if (stage == 3 && !IUiTutorial::Get().IsTutorial(10)) return;
    }
    GamePopup* manager = GamePopup::Instance();
    if (!manager) return;
    E_SHOP_TYPE tab = E_SHOP_TYPE::PACK;
    if (goodsType == E_GOODS::CARD_UPGRADE)
        tab = E_SHOP_TYPE::COOKIE;
    else if (goodsType == E_GOODS::GOLD)
        tab = E_SHOP_TYPE::TIMEWARP;
    else if (goodsType == E_GOODS::GEM)
        tab = E_SHOP_TYPE::GEM;
    manager->ShowPopup_Shop(tab);
}

}  // namespace game

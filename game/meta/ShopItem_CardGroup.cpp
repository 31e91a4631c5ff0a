/*
 * Shows three card offers and counts down to their replacement. The offers and the refresh time
 * belong to the user's shop data; the group keeps only the cells and a local copy of the seconds
 * left. SetShopData builds the cells and starts the countdown, which Update runs. Each refresh
 * goes the same way: new offers are drawn in the shop data, the seconds are read again, then cells
 * and timer are redrawn.
 */
#include "game/meta/ShopItem_CardGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/ShopCommon.h"
#include "game/meta/ShopItem_CardList.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

UserShopData& Shop() { return UserData::Instance().StageData().ShopData(); }

// One x position per offer, 220 apart and centred on the parent.
constexpr float kOfferX[3] = {-220, 0, 220};

}  // namespace

// The 64-bit time is clamped to the int range before the cast, so an extreme value cannot wrap
// round. Call it after RefreshCardIdx to pick up the new time.
void ShopItem_CardGroup::SyncRefreshTime() {
    refreshTime =
        static_cast<int>(std::clamp<int64_t>(Shop().GetShopCardRefreshTime(true), INT32_MIN, INT32_MAX));
}

// Call once per group: every call instantiates and appends another set of cells.
void ShopItem_CardGroup::SetShopData() {
    // Offers that ran out are replaced before any cell is built, and the red dot is lit only in
    // that case.
    if (Shop().IsRefreshTime()) {
        Shop().RefreshCardIdx();
        shop::SetShown(objReddot, true);
    }
    engine::GameObject* parent = parentItem.get() ? parentItem.get() : gameObject();
    const auto& offers = Shop().GetShopCardIdx();
    engine::Ref<ShopItem_CardGroup> self(this);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfShopItem, parent);
        auto* offer = obj ? obj->GetComponent<ShopItem_CardList>() : nullptr;
        if (!offer) continue;
        obj->rectTransform()->SetAnchoredPosition({kOfferX[i], 0});
        listItem.emplace_back(offer);
        // The offer can ask for a refresh of the whole group through this callback, which tests
        // its Ref first.
        offer->SetCardData(offers[i], [self] {
            if (self) self->SetRefresh();
        });
    }
    shop::SetText(lbTitle, shop::Local("str_shop_card"));
    SyncRefreshTime();
    RedrawTimer();
    // Set last, so Update does not count before the time has been read.
    isInit = true;
}

// The order matters: the redraws show the offers and seconds that the first two steps have just
// stored.
void ShopItem_CardGroup::SetRefresh() {
    Shop().RefreshCardIdx();
    SyncRefreshTime();
    RedrawShopCardList();
    RedrawTimer();
}

// Refills the existing cells instead of building new ones, stopping at the shorter of the two
// lists.
void ShopItem_CardGroup::RedrawShopCardList() {
    const auto& offers = Shop().GetShopCardIdx();
    engine::Ref<ShopItem_CardGroup> self(this);
    for (size_t i = 0; i < listItem.size() && i < offers.size(); ++i)
        if (auto* offer = listItem[i].get())
            offer->SetCardData(offers[i], [self] {
                if (self) self->SetRefresh();
            });
}

// A negative time is shown as zero.
void ShopItem_CardGroup::RedrawTimer() {
    shop::SetText(lbRefreshTime, GameUtil::ConvertTimeToSymbol(std::max(0, refreshTime), true, true));
}

// Checks the build itself, so a call from elsewhere does nothing in a release build.
void ShopItem_CardGroup::OnClick_Refresh() {
    if (engine::Device::isDebugBuild()) SetRefresh();
}

void ShopItem_CardGroup::Update() {
    if (!isInit) return;
    timer += engine::Time::deltaTime();
    if (timer < 1.f) return;
    // Subtracts a second rather than resetting, so the remainder counts on: 1.3 leaves 0.3. At
    // most one second is taken per frame, and a long frame of 5.2 is worked off over the following
    // ones.
    timer -= 1.f;
    --refreshTime;
    // At zero the offers are replaced and the countdown starts again from the newly read time.
    if (refreshTime <= 0) {
        Shop().RefreshCardIdx();
        SyncRefreshTime();
        RedrawShopCardList();
    }
    RedrawTimer();
}

// Ends tweens on both objects, so none goes on working on a destroyed group.
void ShopItem_CardGroup::OnDestroy() {
    if (auto* p = parentItem.get()) engine::Tweens::Kill(p);
    engine::Tweens::Kill(gameObject());
}

void ShopItem_CardGroup::RegisterTemplate() {
    // The offer cell's template comes along because SetShopData instantiates it by the name stored
    // in pfShopItem.
    ShopItem_CardList::RegisterTemplate();
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("ShopItem_CardGroup", parent, {0, 0}, {640, kHeight});
        auto* title = UiFactory::Label("Label_Title", root, {-120, kHeight / 2 - 30}, {360, 44}, 30,
                                       engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        // Hangs on the title and starts hidden until SetShopData finds new offers due.
        auto* reddot = UiFactory::Icon("Reddot", title->gameObject(), {-190, 10}, {30, 30}, "icon_reddot");
        reddot->gameObject()->SetActive(false);
        auto* timerIcon =
            UiFactory::Icon("Icon_Timer", root, {140, kHeight / 2 - 30}, {32, 32}, "icon_timer_xs");
        (void)timerIcon;
        auto* refresh = UiFactory::Label("Label_RefreshTime", root, {230, kHeight / 2 - 30}, {160, 40}, 26,
                                         engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* items = UiFactory::Rect("ParentItem", root, {0, -30}, {640, 320});
        auto* group = root->AddComponent<ShopItem_CardGroup>();
        group->pfShopItem = ShopItem_CardList::kTemplate;
        group->objReddot = reddot->gameObject();
        group->parentItem = items;
        group->lbTitle = title;
        group->lbRefreshTime = refresh;
        // The refresh control exists only where it works.
        if (engine::Device::isDebugBuild()) {
            auto* button = UiFactory::Button("Btn_Refresh", root, {290, kHeight / 2 - 30}, {44, 44},
                                             UiFactory::kGreyColor);
            engine::Ref<ShopItem_CardGroup> ref(group);
            button->onClick.AddListener([ref] {
                if (ref) ref->OnClick_Refresh();
            });
        }
        return root;
    });
}

}  // namespace game

/*
 * A table of typed calls between the code that opens pop-ups and the screens that fill them. Each
 * entry is a static std::function, empty until a screen binds it, that takes the pop-up first and
 * then whatever that show needs. Call runs a bound entry or hands the pop-up to Unbound. A new
 * entry needs its declaration here, a line in Reset and a binding by its screen.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"
#include "game/data/PopupRewardData.h"
#include "game/data/RewardData.h"
#include "game/ui/UiEnums.h"

namespace game {

// Declared only, since the entries pass these types by pointer or reference; a screen that uses
// their members includes the full type.
class PopupBase;
class Ads_Balloon;
class Card_Item;
class EventPeriodInfo;
class LayerLevelUpButton;
class QuestItem;
class RailLayerEnd;
class RailLayerStart;
class RailObject;
class ShopInfo;

// The show operations of the pop-ups that other screens build. GamePopup creates (or reuses)
// the pop-up by its template name and hands it over here; each screen binds its operations
// when it registers its template, casting the pop-up to its own class. An unbound operation is
// logged and the pop-up is shown as it is, so it can still be closed.
class PopupShows {
public:
    // Op<int> is std::function<void(PopupBase&, int)>, and Op<> takes the pop-up alone.
    template <class... Args>
    using Op = std::function<void(PopupBase&, Args...)>;

    static inline Op<> Popup_Card_ShowPopup_Card;
    // A pop-up may have several entries, and each is bound on its own: binding the show below
    // leaves this one empty.
    static inline Op<int> Popup_NewCard_AddNewCardIdx;
    static inline Op<int> Popup_NewCard_ShowPopup_NewCard;
    static inline Op<E_EVENT_TYPE, const EventPeriodInfo*> Popup_Event_ShowPopup_Event;
    static inline Op<> Popup_EventInfo_ShowPopup_EventInfo;
    static inline Op<> Popup_ExitEvent_ShowPopup_ExitEvent;
    static inline Op<> Popup_DoggyPass_ShowPopup_DoggyPass;
    static inline Op<int> Popup_DoggyPassAni_ShowPopup_DoggyPassAni;
    // Pointers among the arguments carry no ownership, so a pop-up that keeps one must allow for
    // its object going first.
    static inline Op<QuestItem*> Popup_QuestInfo_ShowPopup_QuestInfo;
    static inline Op<int, int, LayerLevelUpButton*> Popup_LayerAuto_ShowPopup_LayerAuto;
    static inline Op<> Popup_Roulette_ShowPopup_Roulette;
    static inline Op<> Popup_Option_ShowPopup_Option;
    static inline Op<Ads_Balloon*> Popup_Adballoon_ShowPopup_Adballoon;
    static inline Op<> Popup_AdBooster_ShowPopup_AdBooster;
    // Both callbacks have the same type, so the compiler does not notice a swap; caller and binder
    // must agree on the order.
    static inline Op<int, std::function<void()>, std::function<void()>>
        Popup_AdPombleCookie_ShowPopup_AdPombleCookie;
    static inline Op<> Popup_StageClear_ShowPopup_StageClear;
    static inline Op<E_SHOP_TYPE> Popup_Shop_ShowShopPopup;
    static inline Op<E_SHOP_TYPE> Popup_Shop_SetFocus;
    static inline Op<E_SHOP_FOCUSPACK> Popup_Shop_SetFocusPack;
    static inline Op<const ShopInfo*, std::function<void()>> Popup_PurchaseCheck_ShowPopup_PurchaseCheck;
    // The amount comes by reference and may be a temporary of the caller, so copy it if it is
    // needed after the call. The same holds for the texts and reward lists below.
    static inline Op<int, const engine::BigInteger&, E_GOODS, std::function<void()>>
        Popup_PurchaseCheck_ShowPopup_PurchaseCheck_Card;
    static inline Op<const ShopInfo*, std::function<void()>>
        Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck;
    static inline Op<int, bool> Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck_Box;
    static inline Op<int, int64_t> Popup_Offline_ShowPopup_Offline;
    static inline Op<const ShopInfo*> Popup_Offline_ShopPopup_ShopTimeWarp;
    static inline Op<const RewardData&> Popup_RewardDim_ShowPopup_RewardDim_One;
    static inline Op<const std::vector<RewardData>&> Popup_RewardDim_ShowPopup_RewardDim;
    static inline Op<const std::vector<PopupRewardData>&, bool> Popup_RewardGiftBox_ShowPopup_RewardGiftBox;
    static inline Op<int, std::function<void()>> Popup_Shortage_ShowPopup_Shortage;
    static inline Op<Card_Item*, const std::string&> Popup_CardUpgrade_ShowPopup_CardUpGrade;
    static inline Op<int, const std::string&> Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx;
    static inline Op<int> Popup_NextStage_ShowPopup_NextStage;
    static inline Op<int, int, int> Popup_CardUpAni_ShowPopup_CardUpAni;
    static inline Op<int, int, int> Popup_CardUpAni_AddCardData;
    static inline Op<int, LayerLevelUpButton*> Popup_LayerAutoAni_ShowPopup_LayerAutoAni;
    static inline Op<RailObject*> Popup_LayerOpen_ShowPopup_LayerOpen;
    static inline Op<> Popup_Setting_ShowPopup_Setting;
    static inline Op<int, int> Popup_BoxTest_ShowPopup_BoxTest;
    static inline Op<> Popup_RateUs_ShowPopup_RateUs;
    static inline Op<std::function<void()>, const std::string&> Popup_VIP_ShowPopup_VIP;
    static inline Op<> Popup_VIPPurchased_ShowPopup_VIPPurchased;
    static inline Op<int, int, int, std::function<void()>> Popup_NonAuto_ShowPopup_NonAuto;
    static inline Op<> Popup_Landmark_ShowPopup_Landmark;
    static inline Op<> Popup_LandmarkInfo_ShowPopup_LandmarkInfo;
    static inline Op<int> Popup_LandmarkAni_ShowPopup_LandmarkAni;
    static inline Op<> Popup_Fortune_ShowPopup_Fortune;
    static inline Op<> Popup_PiggyBank_ShowPopup_PiggyBank;
    static inline Op<> Popup_DailyABC_ShowPopup_DailyABC;
    static inline Op<RailObject*, const std::vector<int>&> Popup_LayerInfo_ShowPopup_LayerInfo_Rail;
    static inline Op<RailLayerStart*, const std::vector<int>&> Popup_LayerInfo_ShowPopup_LayerInfo_Start;
    static inline Op<RailLayerEnd*, const std::vector<int>&> Popup_LayerInfo_ShowPopup_LayerInfo_End;

    // Runs the operation, or logs that it is not bound and shows the pop-up as it is.
    template <class... Params, class... Args>
    static void Call(const Op<Params...>& op, const char* name, PopupBase& popup, Args&&... args) {
        // Params come from op and Args from the call, so arguments only need to be convertible: a
        // string literal given for a const std::string& becomes a temporary that lasts until the
        // operation returns.
        if (op)
            op(popup, std::forward<Args>(args)...);
        else
            Unbound(name, popup);
    }

    // Every operation unbound (a fresh run).
    static void Reset();

private:
    // Not a template, so the logging and GameObject headers are needed only in the source file.
    static void Unbound(const char* name, PopupBase& popup);
};

}  // namespace game

/*
 * Holds the fallback for an operation that is not bound and the reset that unbinds them all. Call
 * sends a pop-up to Unbound when its operation is empty, which is the state Reset leaves behind,
 * so after a reset each screen has to bind again before its pop-up can be filled.
 */
#include "game/ui/PopupShows.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/PopupBase.h"

namespace game {

// The name comes in as text because an empty std::function cannot say which operation it was. The
// other arguments of the call do not reach this point, so a callback among them is not run.
void PopupShows::Unbound(const char* name, PopupBase& popup) {
    engine::Log::Warning(std::string("GamePopup: no show operation ") + name + " for '" + popup.name() +
                         "' yet");
    popup.gameObject()->SetActive(true);
}

void PopupShows::Reset() {
    // Assigning {} empties the std::function and destroys what the bound callable captured. The
    // list has to match the declarations in the header: an operation added there but not here
    // would keep its old binding through a reset.
    Popup_Card_ShowPopup_Card = {};
    Popup_NewCard_AddNewCardIdx = {};
    Popup_NewCard_ShowPopup_NewCard = {};
    Popup_Event_ShowPopup_Event = {};
    Popup_EventInfo_ShowPopup_EventInfo = {};
    Popup_ExitEvent_ShowPopup_ExitEvent = {};
    Popup_DoggyPass_ShowPopup_DoggyPass = {};
    Popup_DoggyPassAni_ShowPopup_DoggyPassAni = {};
    Popup_QuestInfo_ShowPopup_QuestInfo = {};
    Popup_LayerAuto_ShowPopup_LayerAuto = {};
    Popup_Roulette_ShowPopup_Roulette = {};
    Popup_Option_ShowPopup_Option = {};
    Popup_Adballoon_ShowPopup_Adballoon = {};
    Popup_AdBooster_ShowPopup_AdBooster = {};
    Popup_AdPombleCookie_ShowPopup_AdPombleCookie = {};
    Popup_StageClear_ShowPopup_StageClear = {};
    Popup_Shop_ShowShopPopup = {};
    Popup_Shop_SetFocus = {};
    Popup_Shop_SetFocusPack = {};
    Popup_PurchaseCheck_ShowPopup_PurchaseCheck = {};
    Popup_PurchaseCheck_ShowPopup_PurchaseCheck_Card = {};
    Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck = {};
    Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck_Box = {};
    Popup_Offline_ShowPopup_Offline = {};
    Popup_Offline_ShopPopup_ShopTimeWarp = {};
    Popup_RewardDim_ShowPopup_RewardDim_One = {};
    Popup_RewardDim_ShowPopup_RewardDim = {};
    Popup_RewardGiftBox_ShowPopup_RewardGiftBox = {};
    Popup_Shortage_ShowPopup_Shortage = {};
    Popup_CardUpgrade_ShowPopup_CardUpGrade = {};
    Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = {};
    Popup_NextStage_ShowPopup_NextStage = {};
    Popup_CardUpAni_ShowPopup_CardUpAni = {};
    Popup_CardUpAni_AddCardData = {};
    Popup_LayerAutoAni_ShowPopup_LayerAutoAni = {};
    Popup_LayerOpen_ShowPopup_LayerOpen = {};
    Popup_Setting_ShowPopup_Setting = {};
    Popup_BoxTest_ShowPopup_BoxTest = {};
    Popup_RateUs_ShowPopup_RateUs = {};
    Popup_VIP_ShowPopup_VIP = {};
    Popup_VIPPurchased_ShowPopup_VIPPurchased = {};
    Popup_NonAuto_ShowPopup_NonAuto = {};
    Popup_Landmark_ShowPopup_Landmark = {};
    Popup_LandmarkInfo_ShowPopup_LandmarkInfo = {};
    Popup_LandmarkAni_ShowPopup_LandmarkAni = {};
    Popup_Fortune_ShowPopup_Fortune = {};
    Popup_PiggyBank_ShowPopup_PiggyBank = {};
    Popup_DailyABC_ShowPopup_DailyABC = {};
    // The three LayerInfo operations differ in the object type they take and are bound and cleared
    // separately.
    Popup_LayerInfo_ShowPopup_LayerInfo_Rail = {};
    Popup_LayerInfo_ShowPopup_LayerInfo_Start = {};
    Popup_LayerInfo_ShowPopup_LayerInfo_End = {};
}

}  // namespace game

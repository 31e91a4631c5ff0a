#pragma once
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"
#include "game/data/PopupRewardData.h"
#include "game/data/RewardData.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupShows.h"
#include "game/ui/Popup_Notice.h"
#include "game/ui/UiEnums.h"

namespace game {

class Popup_Loading;
class Popup_SemiNotice;

// The pop-up manager of the game scene: the open pop-ups (the last is the top), creation by
// template name under one of three layers, the one-at-a-time show queue, the back key, the
// loading and wait overlays, the update window and the toast.
class GamePopup : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/GamePopup";

    engine::Ref<Popup_Loading> popup_Loading;
    engine::Ref<engine::GameObject> popup_Wait;
    engine::Ref<engine::GameObject> popup_Update;
    engine::Ref<engine::GameObject> popup_Middle;
    engine::Ref<engine::GameObject> popup_Front;
    engine::Ref<engine::GameObject> popup_Top;
    engine::Ref<Popup_SemiNotice> popup_SemiNotice;
    std::vector<engine::Ref<PopupBase>> popup;
    std::deque<std::function<void()>> popupQueue;
    bool isQueuePopup = false;

    // The live manager of the scene, or null.
    static GamePopup* Instance();

    // The open pop-up of that name moved to the top of the list, or a new one from the template
    // "Popup/" + name under parent (the front layer when none). Null, logged, when there is no
    // such template. Plays the open sound when a pop-up was found or made.
    template <class T = PopupBase>
    T* CreatePopup(const std::string& popupName, engine::GameObject* parent = nullptr) {
        engine::GameObject* obj = CreatePopupObject(popupName, parent, true);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // First open pop-up of that name from the bottom of the list; null when none.
    PopupBase* FindPopup(const std::string& popupName) const;
    template <class T>
    T* FindPopup() const {
        for (auto& ref : popup)
            if (auto* p = ref.get(); p && !p->IsClosed())
                if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    // Out of the list, without closing it (its close calls this).
    void HidePopup(PopupBase* p);
    void HidePopup(const std::string& popupName);
    // A pop-up made outside CreatePopup joins the list.
    void AddPopup(PopupBase* p);
    // Closes every open pop-up except ignore and empties the queue; ignore stays the only one.
    void HideAllPopup(PopupBase* ignore);
    bool IsPopup() const;
    // The open pop-ups in list order (tests and dumps).
    std::vector<PopupBase*> OpenPopups() const;
    void SetActivePopupParent(bool show);

    void AddPopupQueue(std::function<void()> cb);
    void AddPopupQueueReady(std::function<void()> cb);
    void StartPopupQueue();
    void EndPopupQueue();

    void ShowLoading_Dim(bool show, int eventIdx);
    void ShowPopup_Wait(bool active);
    void ShowPopup_SemiNotice(const std::string& text);
    void ShowPopup_Notice(const std::string& title, const std::string& desc,
                          Popup_Notice::E_BUTTON_TYPE btnType, std::function<void()> yesCB,
                          std::function<void()> noCB, const std::string& strBtnYes = "",
                          const std::string& strBtnNo = "");
    void OnClick_BackButton();

    // ---- the show operations ----
    void ShowPopup_CardList();
    void ShowPopup_NewCard(int cardIdx);
    void ShowPopup_Event(E_EVENT_TYPE type, const EventPeriodInfo* info, bool isQueue);
    void ShowPopup_EventInfo();
    void ShowPopup_EventExit();
    void ShowPopup_DoggyPass();
    void ShowPopup_DoggyPassAni(int type);
    void ShowPopup_QuestInfo(QuestItem* questItem);
    void ShowPopup_LayerAuto(int order, int layerIdx, LayerLevelUpButton* button);
    void ShowPopup_Roulette();
    void ShowPopup_Option();
    void ShowPopup_Adballoon(Ads_Balloon* balloon);
    void ShowPopup_AdBooster();
    void ShowPopup_AdPombleCookie(int count, std::function<void()> yesCB, std::function<void()> noCB);
    void ShowPopup_StageClear();
    void ShowPopup_Cheat();
    void ShowPopup_Shop(E_SHOP_TYPE focus);
    void ShowPopup_Shop(E_SHOP_FOCUSPACK focusPack);
    void ShowPopup_PurchaseCheck(const ShopInfo* shopInfo, std::function<void()> yesCB);
    void ShowPopup_PurchaseCheck(int cardIdx, const engine::BigInteger& price, E_GOODS priceType,
                                 std::function<void()> yesCB);
    void ShowPopup_BoxPurchaseCheck(const ShopInfo* shopInfo, std::function<void()> buyCB);
    void ShowPopup_BoxPurchaseCheck(int boxIdx, bool isBuy);
    // leaveSec: the leave time (UTC seconds) the absence was measured from; 0 reads the saved one.
    void ShowPopup_Offline(int time, int64_t leaveSec = 0);
    void ShowPopup_ShopTimeWarp(const ShopInfo* shopInfo);
    void ShowPopup_RewardDim(const RewardData& data);
    void ShowPopup_RewardDim(const std::vector<RewardData>& list);
    void ShowPopup_RewardDim_Multi(const std::vector<RewardData>& list);
    void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& rewardInfos, std::function<void()> endCB,
                                 bool isAdUpgrade);
    void ShowPopup_Shortage(int cardIdx, std::function<void()> cb);
    void ShowPopup_CardUpGrade(Card_Item* cardItem, const std::string& popupType);
    void ShowPopup_CardUpGrade(int cardIdx, const std::string& popupType);
    void ShowPopup_NextStage(int stage);
    void ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue);
    void ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue);
    void ShowPopup_LayerAutoAni(int layerOrder, LayerLevelUpButton* button);
    void ShowPopup_LayerOpen(RailObject* railObject);
    void ShowPopup_Setting();
    void ShowPopup_BoxTest(int boxIdx, int boxValue);
    void ShowPopup_RateUs();
    void ShowPopup_VIP(std::function<void()> cb, const std::string& refSpot);
    void ShowPopup_VIPPurchased();
    void ShowPopup_NonAuto(int nowCardLevel, int nowCardTotalLevel, int nextCardTotalLevel,
                           std::function<void()> yescb);
    void ShowPopup_Landmark();
    void ShowPopup_LandmarkInfo();
    void ShowPopup_LandmarkAni(int changeIdx);
    void ShowPopup_FortuneCookie();
    void ShowPopup_PiggyBank();
    void ShowPopup_DailyABC();
    // T is the floor's class: RailObject, RailLayerStart or RailLayerEnd.
    template <class T>
    void ShowPopup_LayerInfo(T* floor, const std::vector<int>& newCardList) {
        PopupBase* p = CreatePopup("Popup_LayerInfo");
        if (!p) return;
        if constexpr (std::is_same_v<T, RailObject>)
            PopupShows::Call(PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_Rail,
                             "Popup_LayerInfo.ShowPopup_LayerInfo", *p, floor, newCardList);
        else if constexpr (std::is_same_v<T, RailLayerStart>)
            PopupShows::Call(PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_Start,
                             "Popup_LayerInfo.ShowPopup_LayerInfo", *p, floor, newCardList);
        else
            PopupShows::Call(PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_End,
                             "Popup_LayerInfo.ShowPopup_LayerInfo", *p, floor, newCardList);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "GamePopup"; }

    // The manager's template: the three layers, the overlays, the update window and the toast.
    static void RegisterTemplate();

private:
    engine::GameObject* CreatePopupObject(const std::string& popupName, engine::GameObject* parent,
                                          bool reuse);
    // The queued pattern: a pop-up of its own, hidden and marked queued; show runs at its turn.
    // Nothing is queued when the pop-up cannot be made.
    PopupBase* QueuePopup(const std::string& popupName, engine::GameObject* parent,
                          std::function<void(PopupBase&)> show, std::function<void()> missing = {});
    // The game-stage rule of the landmark and fortune pop-ups.
    static bool IsFieldFeatureStage();
    void Prune();
};

}  // namespace game

/*
 * Declares the event pop-up, whose single class serves four types chosen by ShowPopup_Event. The
 * widget references are filled in by the registered template, while the fields after them hold the
 * state of the current showing. Showing it again replaces that state and rebuilds the step cells.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/EventPeriodInfo.h"
#include "game/ui/PopupBase.h"
#include "game/ui/UiEnums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class EventPass_Item;

// The event pop-up: the coming event's announcement (PRE), the running event's pass steps and
// its entry (ENTER), the pass steps alone (PASSINFO), and the end-of-event exchange (REWARD).
class Popup_Event : public PopupBase {
public:
    // The template is registered as "Popup/" plus this name, whereas TypeName returns
    // "Popup_Event"; the two are not interchangeable.
    static constexpr const char* kName = "Popup_Seasonal";

    // Template name, not an object: CreatePassList instantiates one step cell from it per reward
    // step.
    std::string pfPassItem;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbComingSoonTime;
    engine::Ref<engine::Text> lbEventTime;
    engine::Ref<engine::Text> lbComingsoon;
    engine::Ref<engine::Text> lbTradeValue_1;
    engine::Ref<engine::Text> lbTradeValue_2;
    engine::Ref<engine::Text> lbTradeDesc_1;
    engine::Ref<engine::Text> lbTradeDesc_2;
    engine::Ref<engine::Image> spTitleBanner;
    engine::Ref<engine::GameObject> objLockLine;
    engine::Ref<engine::GameObject> objPass;
    engine::Ref<engine::GameObject> objPassInfo;
    engine::Ref<engine::GameObject> objEnterButton;
    engine::Ref<engine::GameObject> objTradeInfo;
    engine::Ref<engine::GameObject> objComingsoon;
    engine::Ref<engine::GameObject> objTimer;
    engine::Ref<engine::Button> btnExchange;
    engine::Ref<engine::Button> btnEventInfo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> objPremiumIcon;
    engine::Ref<engine::GameObject> objPremiumShine;
    engine::Ref<engine::GameObject> objPremiumHighlight;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> objFirstAni;

    // Cells of the latest CreatePassList, in step order. The content object is their parent;
    // clearing this list alone does not remove them from the screen.
    std::vector<engine::Ref<EventPass_Item>> list;
    E_EVENT_TYPE eventType = E_EVENT_TYPE::NONE;
    // Own copy of the info given on showing, empty when that was null. DrawTimer and entering the
    // event then do nothing with it.
    std::optional<EventPeriodInfo> eventInfo;
    // True while the first-view tour runs; the close, enter and info handlers return early on it.
    bool isFirstAni = false;
    // Seconds gathered since the last countdown redraw, with the remainder carried over.
    float timer = 0;

    void ShowPopup_Event(E_EVENT_TYPE type, const EventPeriodInfo* info);
    void DrawInfo();
    void DrawTimer();
    void CreatePassList();
    void StartFirstAni();
    const std::vector<engine::Ref<EventPass_Item>>& GetList() const { return list; }
    // Acts on the cells now in list, so the steps must have been created first.
    void StartUnlock_Premium();

    void OnClick_Close();
    void OnClick_EventEnter();
    void OnClick_Event_Info();
    void OnClick_EventExchange();
    void OnClick_PremiumItem();

    // The exchange's cookies: leftover event cookies x "event_change_cookie" / 100, capped.
    static engine::BigInteger GetChangeValue();

    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_Event"; }
    static void RegisterTemplate();

private:
    engine::RectTransform* Content() const;
    // Turning it off also resets the icon's scale, which the pulse may have left enlarged.
    void SetPremiumHint(bool on);
};

}  // namespace game

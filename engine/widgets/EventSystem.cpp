/*
 * Turns the frame's raw pointer events into enter, exit, down, up, click and drag calls on scene
 * objects. ProcessFrame feeds each event to Handle, which raycasts at the new position, updates
 * the hover chain and then runs Press, Drag or Release. Each pointer id has its own PointerState,
 * which carries the press and drag targets from one event to the next. Handlers may destroy,
 * disable or move objects, so targets are held as Refs and read again after calls. One shared
 * State holds the pointers, the settings and the selected object.
 */
#include "engine/widgets/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Input.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/RenderList.h"

namespace engine {
namespace {

// Measured from press to press in unscaled time, so a paused or slowed game does not stretch it.
constexpr double kDoubleClickSeconds = 0.3;

// Stays in the map after the pointer lifts, because the next press compares itself with lastPress
// and clickTime to count repeated clicks.
struct PointerState {
    PointerEventData data;
    bool down = false;
    bool moved = false;  // past the threshold since the press
};

struct State {
    std::map<int, PointerState> pointers;
    bool enabled = true;
    float threshold = 10;
    Ref<GameObject> selected;
};

// Built on first use and never deleted, so it can still be reached while other statics are being
// destroyed. The reset hook is registered once, together with the state.
State& S() {
    static State* s = [] {
        auto* st = new State;
        ProcessState::Register("engine.EventSystem", [] { EventSystem::Reset(); });
        return st;
    }();
    return *s;
}

// The last branch takes whatever is left as EndDrag, so a new handler interface needs a branch of
// its own above it.
template <class H>
constexpr EventTriggerType TriggerTypeOf() {
    if constexpr (std::is_same_v<H, IPointerEnterHandler>)
        return EventTriggerType::PointerEnter;
    else if constexpr (std::is_same_v<H, IPointerExitHandler>)
        return EventTriggerType::PointerExit;
    else if constexpr (std::is_same_v<H, IPointerDownHandler>)
        return EventTriggerType::PointerDown;
    else if constexpr (std::is_same_v<H, IPointerUpHandler>)
        return EventTriggerType::PointerUp;
    else if constexpr (std::is_same_v<H, IPointerClickHandler>)
        return EventTriggerType::PointerClick;
    else if constexpr (std::is_same_v<H, IInitializePotentialDragHandler>)
        return EventTriggerType::InitializePotentialDrag;
    else if constexpr (std::is_same_v<H, IBeginDragHandler>)
        return EventTriggerType::BeginDrag;
    else if constexpr (std::is_same_v<H, IDragHandler>)
        return EventTriggerType::Drag;
    else
        return EventTriggerType::EndDrag;
}

// Collects the components on g that can take this event now; an inactive or dying object has none.
// The result holds Refs because calling one handler may destroy the next.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject* g) {
    std::vector<Ref<Component>> out;
    if (!g || g->IsDestroying() || !g->activeInHierarchy()) return out;
    for (auto& c : g->Components()) {
        if (!dynamic_cast<H*>(c.get())) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->enabled() || b->IsDestroying()) continue;
        // An EventTrigger without an entry for this event does not count as a handler, so the
        // search can go on to the parents.
        if (auto* t = dynamic_cast<EventTrigger*>(c.get()); t && !t->Has(TriggerTypeOf<H>())) continue;
        out.emplace_back(c.get());
    }
    return out;
}

// Objects whose handlers are all disabled are passed over, so the event reaches the next ancestor
// that can take it.
template <class H>
GameObject* GetEventHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

// Calls every handler of the kind on g; false when there was none.
template <class H, class F>
bool Execute(GameObject* g, F&& call) {
    auto hs = HandlersOn<H>(g);
    for (auto& r : hs) {
        Component* c = r.get();
        auto* b = dynamic_cast<Behaviour*>(c);
        // Checked again before each call, since an earlier handler in this loop may have destroyed
        // or disabled this one, or deactivated the object.
        if (!c || !b->enabled() || !g->activeInHierarchy()) continue;
        call(dynamic_cast<H*>(c));
    }
    return !hs.empty();
}

// A miss stores an empty result, so the hit object of an earlier position is not kept.
void Raycast(PointerEventData& d) {
    auto hits = EventSystem::RaycastAll(d.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Compares the old and new parent chains and notifies only the differences. Moving from one child
// of a panel to another sends exit to the first and enter to the second, and nothing to the panel.
// A null target makes the new chain empty, so everything hovered gets an exit.
void UpdateHover(PointerEventData& d, GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g; g = g->parent()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
    };
    auto old = d.hovered;
    // The new hover state is stored before the handlers run, so they read the target the pointer
    // has moved to.
    d.pointerEnter = target;
    d.hovered = chain;
    for (auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g))
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
    for (auto& r : chain)
        if (GameObject* g = r.get(); g && !contains(old, g))
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
}

// Needs a fresh raycast in pointerCurrentRaycast, which MoveTo provides. Resets what the previous
// press left behind, then picks the press and drag targets separately.
void Press(PointerState& st) {
    PointerEventData& d = st.data;
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    st.moved = false;
    st.down = true;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();

    GameObject* pressed = GetEventHandler<IPointerDownHandler>(hit);
    // The press target is set before the handler runs, so it can read it.
    double now = Time::unscaledTime();
    // An object that handles only clicks still becomes the press target, as Release clicks nothing
    // else.
    GameObject* clickTarget = pressed ? pressed : GetEventHandler<IPointerClickHandler>(hit);
    // Presses on one target at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, as each is compared with
    // the one before; another at 1.8 starts again at 1. clickTime must be overwritten only after
    // this test.
    if (clickTarget && d.lastPress.get() == clickTarget && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = clickTarget;
    d.rawPointerPress = hit;
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });

    // Searched from the hit object and not from the press target, so a button inside a draggable
    // list can be pressed while the list takes the drag.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void Drag(PointerState& st) {
    PointerEventData& d = st.data;
    float t = S().threshold;
    // Straight distance from the press point: an offset of (6, 8) is 10 and reaches the default
    // threshold. The flag stays set until the next press, so coming back to the start does not
    // bring the click back.
    if (Vec2::Distance(d.pressPosition, d.position) >= t) st.moved = true;
    if (st.moved) d.eligibleForClick = false;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // OnInitializePotentialDrag runs after Press sets useDragThreshold, so a handler can clear it
    // there and have the drag begin with the first move.
    if (!d.dragging && (!d.useDragThreshold || st.moved)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still reads dragging as false.
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Once another object takes the drag, the pressed one gets its up now and is forgotten, so
    // Release sends it neither a second up nor a click. An object that is both pressed and dragged
    // keeps its press until Release.
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Read again, because the handlers above may have destroyed or cleared the drag target.
    if ((drag = d.pointerDrag.get())) Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(d); });
}

// Sends up, then click, then end of drag, and clears the targets only afterwards, so the handlers
// can still read them.
void Release(PointerState& st) {
    PointerEventData& d = st.data;
    st.down = false;
    GameObject* press = d.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* clickHandler =
        GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
    // A click needs the release to be over the object that was pressed. Eligibility and
    // pointerPress are tested after OnPointerUp has run, so that handler can still call the click
    // off.
    if (press && press == clickHandler && d.eligibleForClick && d.pointerPress.get() == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
    if (press) d.lastPress = press;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    d.dragging = false;
}

// The order matters: the raycast uses the new position, hover uses the raycast, and drag handlers
// run last with all of it up to date.
void MoveTo(PointerState& st, Vec2 pos) {
    PointerEventData& d = st.data;
    d.delta = pos - d.position;
    d.position = pos;
    Raycast(d);
    UpdateHover(d, d.pointerCurrentRaycast.gameObject.get());
    if (st.down) Drag(st);
}

void Handle(const PointerEvent& e) {
    auto [it, fresh] = S().pointers.try_emplace(e.pointerId);
    PointerState& st = it->second;
    PointerEventData& d = st.data;
    // Starting a new pointer at its first event's position makes its first delta zero instead of a
    // jump from the origin.
    if (fresh) {
        d.pointerId = e.pointerId;
        d.position = e.screen;
    }
    switch (e.phase) {
        case PointerPhase::Down:
            if (st.down) Release(st);  // an up we never saw
            // Press reads the raycast made here. The pointer is not down at this point, so the
            // move cannot start a drag.
            MoveTo(st, e.screen);
            Press(st);
            break;
        case PointerPhase::Move:
            MoveTo(st, e.screen);
            break;
        case PointerPhase::Up:
            // Hover and hit are brought to the release point before the click is decided. An up at
            // the last known position of a pressed pointer skips this, which spares the handlers
            // an extra drag call.
            if (e.screen != d.position || !st.down) MoveTo(st, e.screen);
            if (st.down) Release(st);
            UpdateHover(d, nullptr);
            break;
    }
}

}  // namespace

void EventSystem::ProcessFrame() {
    if (!S().enabled) return;
    auto events = Input::FramePointerEvents();  // handlers may queue more for the next frame
    for (auto& e : events) {
        // With multi-touch off, only pointer 0 is followed.
        if (e.pointerId != 0 && !Input::multiTouchEnabled()) continue;
        {
            // A tap is one player action: whatever its handlers write lands together.
            SettingsStore::Transaction tx;
            Handle(e);
            tx.Commit();
        }
        // A handler may have switched the system off; the rest of this frame's events are then
        // dropped.
        if (!S().enabled) break;
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    HitList list = BuildHitList();
    std::vector<RaycastResult> out;
    // Walks the list from its end, so the last entry containing the point becomes index 0, the one
    // Raycast takes as the hit. The test before the decrement keeps the unsigned index from
    // wrapping and handles an empty list.
    for (size_t i = list.size(); i-- > 0;) {
        const HitEntry& h = list[i];
        if (!HitEntryContains(h, screen)) continue;
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.graphic = h.graphic;
        r.eventCamera = h.camera;
        r.screenPosition = screen;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(h.graphic->rectTransform(), screen,
                                                                 h.camera.get(), r.worldPosition);
        r.sortingLayer = h.sortingLayer;
        r.sortingOrder = h.sortingOrder;
        r.index = static_cast<int>(out.size());
        out.push_back(r);
    }
    return out;
}

// A negative id asks about the mouse position. Otherwise the pointer's last known position is
// used, even after it has lifted; an id with no state gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    Vec2 pos = Input::mousePosition();
    if (pointerId >= 0) {
        auto it = S().pointers.find(pointerId);
        if (it == S().pointers.end()) return false;
        pos = it->second.data.position;
    }
    return !RaycastAll(pos).empty();
}

void EventSystem::SetEnabled(bool on) {
    State& s = S();
    if (s.enabled == on) return;
    if (!on) {
        for (auto& [id, st] : s.pointers) {
            if (st.down) {
                // Cleared before Release, so the pressed object gets its up and any running drag
                // its end, but no click.
                st.data.eligibleForClick = false;
                Release(st);
            }
            UpdateHover(st.data, nullptr);
        }
    }
    s.enabled = on;
}

bool EventSystem::enabled() { return S().enabled; }
float EventSystem::dragThreshold() { return S().threshold; }
// At 0 the distance test in Drag passes even without movement, so any move event during a press
// rules out the click.
void EventSystem::SetDragThreshold(float px) { S().threshold = px < 0 ? 0 : px; }
GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* obj) { S().selected = obj; }

// The pointer refers into the map and stays valid while other pointers are added, until Reset
// clears them.
const PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second.data;
}

// Drops the pointers without calling handlers, unlike SetEnabled(false). The values set here
// repeat the defaults in State and have to be changed together with them.
void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.enabled = true;
    s.threshold = 10;
    s.selected.reset();
}

}  // namespace engine

// Layout groups, fitters and the rebuild that runs them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/RectTransformUtility.h"

namespace engine {
namespace {

// Looks at the component alone, not at whether its object is active. A component that is not a
// Behaviour counts as not live and takes no part in layout.
bool LiveBehaviour(const Component* c) {
    auto* b = c->asBehaviour();
    return b && b->enabled() && !b->IsDestroying();
}

// What a component is to the layout, cast once and kept on the component.
// kInputs: an element that works out its sizes (a layout group); pictures, texts and layout
// elements just answer.
enum : uint32_t { kKnown = 1, kElement = 2, kController = 4, kSelfController = 8, kInputs = 16 };
uint32_t LayoutKinds(Component* c) {
    // kKnown keeps the stored word non-zero even for a component with no part in layout, so 0 can
    // mean "not looked at yet" and the casts are not repeated.
    if (!c->layoutKinds) {
        uint32_t k = kKnown;
        if (c->asBehaviour()) {
            if (dynamic_cast<ILayoutElement*>(c)) {
                k |= kElement;
                // An element left without kInputs is not in a plan's inputs, so Rebuild does not
                // call its CalculateLayoutInput methods; CalcPass goes by kElement and does call
                // them.
                if (!dynamic_cast<Graphic*>(c) && !dynamic_cast<LayoutElement*>(c)) k |= kInputs;
            }
            if (dynamic_cast<ILayoutController*>(c)) k |= kController;
            if (dynamic_cast<ILayoutSelfController*>(c)) k |= kSelfController;
        }
        c->layoutKinds = k;
    }
    return c->layoutKinds;
}

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Asks the live layout elements on the rect's own object, not its children, for one property. With
// no answer the result is defaultValue; a null rect gives 0.
float GetLayoutProperty(RectTransform* rect, const std::function<float(const ILayoutElement&)>& prop,
                        float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (auto& c : rect->gameObject()->Components()) {
        if (!(LayoutKinds(c.get()) & kElement)) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !LiveBehaviour(c.get())) continue;
        float v = prop(*e);
        // Skipped before the priority is looked at, so an element with no opinion does not shut
        // out one of lower priority that has a size to give.
        if (v < 0) continue;
        int pr = e->layoutPriority();
        // A higher priority replaces the value even with a smaller one: 50 at priority 0 and 30 at
        // priority 1 give 30.
        if (pr > maxPriority) {
            value = v;
            maxPriority = pr;
        } else if (pr == maxPriority && v > value) {
            value = v;
        }
    }
    return value;
}

void CalcPass(GameObject* g, bool horizontal) {
    if (!g->activeSelf() || g->IsDestroying() || !g->rectTransform()) return;
    // Children first, because a group adds up its own sizes from what its children report.
    for (int i = 0; i < g->childCount(); ++i) CalcPass(g->GetChild(i), horizontal);
    for (auto& c : g->Components()) {
        if (!(LayoutKinds(c.get()) & kElement)) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !LiveBehaviour(c.get())) continue;
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void ControlPass(GameObject* g, bool horizontal) {
    if (!g->activeSelf() || g->IsDestroying() || !g->rectTransform()) return;
    // Parents before children, which rely on their parent's size; on one object the
    // controllers of its own rect first.
    for (int selfPass = 1; selfPass >= 0; --selfPass)
        for (auto& c : g->Components()) {
            const uint32_t kinds = LayoutKinds(c.get());
            // The first round takes only self controllers and the second only the others, so an
            // object's own rect has its size before a group on it shares that size out.
            if (!(kinds & kController) || ((kinds & kSelfController) != 0) != (selfPass == 1)) continue;
            auto* lc = dynamic_cast<ILayoutController*>(c.get());
            if (!lc || !LiveBehaviour(c.get())) continue;
            horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical();
        }
    for (int i = 0; i < g->childCount(); ++i) ControlPass(g->GetChild(i), horizontal);
}

// What CalcPass and ControlPass reach, in their orders, inactive objects included: the plan
// outlives switching objects on and off, and a rebuild skips what is off.
void PlanInputs(GameObject* g, LayoutPlan& plan) {
    if (g->IsDestroying() || !g->rectTransform()) return;
    for (int i = 0; i < g->childCount(); ++i) PlanInputs(g->GetChild(i), plan);
    // After the children, as in CalcPass. The component is stored beside the cast interface
    // because Rebuild needs it to test whether the entry is on.
    for (auto& c : g->Components())
        if (LayoutKinds(c.get()) & kInputs)
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) plan.inputs.push_back({c.get(), e});
}

// Lists controllers in the order ControlPass runs them: self controllers of an object, its other
// controllers, then its children. Rebuild walks the list straight through, so this order is what
// puts parents before children.
void PlanControllers(GameObject* g, LayoutPlan& plan) {
    if (g->IsDestroying() || !g->rectTransform()) return;
    for (int selfPass = 1; selfPass >= 0; --selfPass)
        for (auto& c : g->Components()) {
            const uint32_t kinds = LayoutKinds(c.get());
            if (!(kinds & kController) || ((kinds & kSelfController) != 0) != (selfPass == 1)) continue;
            if (auto* lc = dynamic_cast<ILayoutController*>(c.get())) plan.controllers.push_back({c.get(), lc});
        }
    for (int i = 0; i < g->childCount(); ++i) PlanControllers(g->GetChild(i), plan);
}

}  // namespace

// ---- LayoutRebuilder, LayoutUtility ----

void LayoutRebuilder::Rebuild(RectTransform* root, LayoutPlan& plan) {
    if (!root || !root->gameObject() || !root->gameObject()->activeInHierarchy()) return;
    // A plan holds plain pointers into the tree, so it is used again only for the same root and an
    // unchanged shape version; otherwise both lists are emptied and gathered anew.
    if (plan.version != TreeVersion::Shape() || plan.root != root) {
        plan.inputs.clear();
        plan.controllers.clear();
        PlanInputs(root->gameObject(), plan);
        PlanControllers(root->gameObject(), plan);
        plan.root = root;
        plan.version = TreeVersion::Shape();
    }
    // The root is on, so an object is on when it and its parents below the root are.
    auto on = [root](Component* c) {
        // Stops below the root, whose own state was tested on entry. One inactive parent on the
        // way is enough to leave the component out.
        for (GameObject* g = c->gameObject(); g && g != root->gameObject(); g = g->parent())
            if (!g->activeSelf()) return false;
        return LiveBehaviour(c);
    };
    // The horizontal axis is finished, sizes set included, before the vertical one starts, because
    // heights can depend on widths: a flexible grid counts its columns from its final width to
    // find its rows.
    for (bool horizontal : {true, false}) {
        for (auto& e : plan.inputs)
            if (on(e.component)) horizontal ? e.element->CalculateLayoutInputHorizontal() : e.element->CalculateLayoutInputVertical();
        for (auto& e : plan.controllers)
            if (on(e.component)) horizontal ? e.controller->SetLayoutHorizontal() : e.controller->SetLayoutVertical();
    }
}

// Does the work of Rebuild by walking the tree directly, with no plan to keep. The four passes
// must stay in this order, for the same dependence of heights on widths.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject() || !root->gameObject()->activeInHierarchy()) return;
    GameObject* g = root->gameObject();
    CalcPass(g, true);
    ControlPass(g, true);
    CalcPass(g, false);
    ControlPass(g, false);
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float pref = axis == 0 ? GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // The preferred size is not allowed below the minimum: a minimum of 80 with a preferred size
    // of 50 gives 80.
    return std::max(GetMinSize(rect, axis), pref);
}

// Gives 0 when no element answers, so a child whose size is controlled takes no share of spare
// room unless it asks for one or the group forces it to expand.
float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// ---- LayoutGroup ----

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The child list is gathered in this pass alone. The vertical calculation and both placement
    // passes read the same list, so this one has to run before them.
    children_.clear();
    for (auto* ch : gameObject()->Children()) {
        if (!ch->activeSelf() || ch->IsDestroying()) continue;
        auto* rt = ch->rectTransform();
        if (!rt) continue;
        bool ignore = false;
        // An object may carry several layout elements; one enabled element with ignoreLayout is
        // enough to leave the child out, while a disabled one has no say.
        for (auto* le : ch->GetComponents<LayoutElement>())
            if (le->enabled() && le->ignoreLayout) ignore = true;
        if (!ignore) children_.push_back(rt);
    }
}

// The groups here pass minimum and preferred totals with the padding counted in, whereas
// GetStartOffset wants its size without it.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Reads the alignment as a cell of a 3 by 3 table, row by row. Value 5 has remainder 2 and
    // quotient 1, which gives 1 across (right) and 0.5 down (middle).
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = Axis(rectTransform()->size(), axis);
    // Room left over is split by the alignment. In a width of 200 with 10 of padding on each side,
    // content of 100 leaves 80; centred, it starts at 10 + 40 = 50. A negative surplus moves
    // centred content back past the padding instead.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Places a child by the distance of its left or top edge from the same edge of the group, and
// leaves its size and its position on the other axis alone.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    // Both anchors go to the parent's top-left corner, so that pos counts from there and sizeDelta
    // is the child's size.
    rect->SetAnchors({0, 1}, {0, 1});
    Vec2 ap = rect->anchoredPosition();
    float size = Axis(rect->sizeDelta(), axis), pivot = Axis(rect->pivot(), axis);
    // The position is that of the pivot, and y grows upwards, hence the minus signs. With pos 10,
    // size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->SetAnchors({0, 1}, {0, 1});
    Vec2 sd = rect->sizeDelta();
    SetAxis(sd, axis, size);
    // The size is set before the placement, which reads it back from sizeDelta to work out where
    // the pivot goes.
    rect->SetSizeDelta(sd);
    SetChildAlongAxis(rect, axis, pos);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not control counts with its present size as both minimum and
    // preferred, so it is not asked for its layout properties.
    if (!controlSize) {
        min = Axis(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises flexible to at least 1, so children that ask for nothing share spare room equally;
    // one that asks for 2 still gets twice as much.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when axis runs across the stacking direction: for a row that is axis 1, for a column
    // axis 0. Across, the group needs room for its largest child; along, for the sum of them.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (auto* child : kids) {
        float mn, pr, fl;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pr, fl);
        if (alongOtherAxis) {
            totalMin = std::max(mn + combinedPadding, totalMin);
            totalPreferred = std::max(pr + combinedPadding, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            // Spacing is added after each child, which is one too many and is taken off below the
            // loop. Children of 50, 30 and 20 with spacing 10 and padding 20 come to 150, then
            // 140.
            totalMin += mn + spacing;
            totalPreferred += pr + spacing;
            totalFlexible += fl;
        }
    }
    // With no children no spacing was added, so there is none to take off.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform()->size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, because reversing must not change the order of the shared list, which the other axis
    // reads too.
    std::vector<RectTransform*> kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (auto* child : kids) {
            float mn, pr, fl;
            GetChildSizes(child, axis, controlSize, forceExpand, mn, pr, fl);
            // The child gets the inner room, but no less than its minimum and, if not flexible, no
            // more than its preferred size. With inner 180, minimum 50 and preferred 120 that is
            // 120, or 180 when flexible. The inner max keeps the upper bound from falling below
            // the lower, which std::clamp requires.
            float required = std::clamp(inner, mn, std::max(mn, fl > 0 ? size : pr));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Here required is only the cell. The child keeps its own size and is aligned
                // inside the cell.
                float offsetInCell = (required - Axis(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    // The preferred total has the padding in it, so this is compared with the full size of the
    // group.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the row or column is aligned as one block. The padding
        // is taken out of the total because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children grow from minimum to preferred when room is short. With totals of 100
    // and 200 and a size of 150 it is 0.5, so a child of 20 to 60 gets 40. Equal totals would
    // divide by zero, and there 0 serves, as each minimum then equals its preferred size.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (auto* child : kids) {
        float mn, pr, fl;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pr, fl);
        // At most one of the two parts matters at a time: flexible room is given out only when the
        // preferred sizes fit. A surplus of 90 over a flexible total of 3 makes 30 a unit, so
        // flexible 2 adds 60.
        float childSize = Lerp(mn, pr, minMaxLerp) + fl * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Moves on by the cell, not by the child's own size, so a child smaller than its cell does
        // not pull the next one closer.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Gathers the children first; CalcAlongAxis would otherwise add up the list of an earlier
    // pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
    // Comes last, since the vertical placement is the final reader of the child list in a rebuild.
    ReleaseChildren();
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call fills the child list that this and the later passes read.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
    ReleaseChildren();
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        // A count of zero or less is taken as one column.
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.33, so 3 columns. The small
        // amount taken off keeps a rounding error just above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else {
        // A flexible grid can shrink to a single column and prefers a roughly square shape: 7
        // children have a root of about 2.65, so 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column counts with its spacing and the last spacing is taken off: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340. The flexible size of -1 means no
    // opinion.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = std::max(1, constraintCount);
    } else {
        // This width is already final, because the horizontal placement has run before the
        // vertical calculation.
        float width = rectTransform()->size().x;
        // One spacing is added to the room since the last column needs none after it: 320 wide
        // with cells of 100 and spacing 10 is 330 / 110, so 3 columns. The 0.001 keeps an exact
        // fit from being rounded down.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    // Minimum and preferred are the same, as the number of rows is settled once the columns are
    // known.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() {
    // Places the cells on both axes, as the corner and the block size depend on columns and rows
    // together.
    SetCellsAlongAxis(1);
    ReleaseChildren();
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    if (axis == 0) {
        // Sizes only; the vertical pass places them.
        for (auto* child : kids) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below run from 1 to n, so an empty grid has to leave before them.
    if (n == 0) return;
    Vec2 size = rectTransform()->size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        // Rounds the rows up: 7 children in 3 columns give 2 full rows and one more for the
        // remainder.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by and uses up no room, so the count is
        // left without a limit and the clamps below bring it down to what the children need.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: odd values are on the right, and values from 2 up are at the
    // bottom. LowerLeft is 2, which gives cornerX 0 and cornerY 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cuts the counts down to the cells in use, so that alignment works on the filled block
        // and not on empty columns: 2 children where 5 columns fit make a block 2 wide.
        actualX = std::clamp(cellCountX, 1, n);
        actualY =
            std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX =
            std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // Child 4 with 3 cells to a row lands in column 1, row 1, counting from 0.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Counts from the far side when the grid starts there: in 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void ContentSizeFitter::Fit(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it has.
    if (fit == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Asks the elements on the fitter's own object, such as a layout group beside it, whose totals
    // for this axis were worked out before the controllers run.
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                         : LayoutUtility::GetPreferredSize(rt, axis);
    RectTransformUtility::SetSizeWithCurrentAnchors(rt, axis, size);
}

}  // namespace engine

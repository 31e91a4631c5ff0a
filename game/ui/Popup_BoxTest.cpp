/*
 * Simulates opening reward boxes for debugging and lists what came out. ShowPopup_BoxTest gathers
 * the raw rewards into rewardItemList, SortAndMerge turns them into rewardSortList, and one
 * Test_Item row is built under content for each merged entry. RegisterDebugTools is the entry
 * point: it registers the templates and fills the PopupShows hook through which a generic
 * PopupBase reaches ShowPopup_BoxTest.
 */
#include "game/ui/Popup_BoxTest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/TableManager.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/ui/Popup_Cheat.h"

namespace game {

namespace {

int GradeOf(const RewardData& r) {
    // Anything that is not a card, a card without an entry and a missing table all grade as 0, so
    // they sort behind cards of a higher grade.
    if (r.rType != E_REWARD::CARD || !TableManager::Exists()) return 0;
    const CardInfo* info = TableManager::Instance()._dataCard.GetInfo(r.rIdx);
    return info ? info->grade : 0;
}

}  // namespace

void Test_Item::SetTestItem(E_REWARD type, int idx, const engine::BigInteger& amount) {
    const char* head = type == E_REWARD::GOODS       ? "Good :"
                       : type == E_REWARD::TIME_WARP ? "Time :"
                       : type == E_REWARD::CARD      ? "Card :"
                                                     : "???? :";
    // Either label may be unset, so each is tested by itself and the other is still filled.
    if (lbIdx) lbIdx->text = head + std::to_string(idx);
    if (lbValue) lbValue->text = "  :   " + amount.ToString();
}

std::vector<RewardData> Popup_BoxTest::SortAndMerge(std::vector<RewardData> rewards) {
    // The sort must be stable: rewards of equal grade, including the non-cards at 0, keep the
    // order in which they were drawn.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const RewardData& a, const RewardData& b) { return GradeOf(a) > GradeOf(b); });
    // Merging after the sort puts each total where its reward first appeared. Goods 5, a grade 3
    // card and 7 more of the same goods end as the card, then goods 12.
    std::vector<RewardData> out;
    for (auto& r : rewards) {
        // Same kind and idx: a gem and a card of the same idx stay apart.
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const RewardData& m) { return m.rType == r.rType && m.rIdx == r.rIdx; });
        if (it != out.end())
            it->rValue += r.rValue;
        else
            out.push_back(r);
    }
    return out;
}

void Popup_BoxTest::ShowPopup_BoxTest(int boxIdx, int value) {
    gameObject()->SetActive(true);
    rewardItemList.clear();
    for (int i = 0; i < value; ++i)
        for (auto& r : GameManager::GetRewardSort(RewardData(E_REWARD::BOX, boxIdx, engine::BigInteger(value))))
            rewardItemList.push_back(r);
    // Both lists are complete before content is checked, so they hold the result even when no rows
    // can be drawn.
    rewardSortList = SortAndMerge(rewardItemList);
    auto* parent = content.get();
    if (!parent) return;
    // Rows run downwards 40 units apart: 0, -40, -80 and so on. Each label is 36 high, which
    // leaves 4 between lines.
    float y = 0;
    for (auto& r : rewardSortList) {
        auto* row = engine::GameObject::CreateUI("Test_Item", parent);
        row->transform()->SetLocalPosition({0, y, 0});
        y -= 40;
        auto* item = row->AddComponent<Test_Item>();
        item->lbIdx = UiFactory::Label("lbIdx", row, {-120, 0}, {220, 36}, 24, engine::TextAnchor::MiddleLeft,
                                       UiFactory::kTextColor);
        item->lbValue = UiFactory::Label("lbValue", row, {120, 0}, {220, 36}, 24, engine::TextAnchor::MiddleLeft,
                                         UiFactory::kTextColor);
        item->SetTestItem(r.rType, r.rIdx, r.rValue);
    }
}

void Popup_BoxTest::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window = UiFactory::Panel("Window", root, {0, 0}, {560, 900}, UiFactory::kWindowColor)->gameObject();
        auto* content = engine::GameObject::CreateUI("Content", window);
        content->transform()->SetLocalPosition({0, 380, 0});
        auto* popup = root->AddComponent<Popup_BoxTest>();
        // ShowPopup_BoxTest draws no rows unless content is set here.
        popup->content = content;
        engine::Ref<Popup_BoxTest> ref(popup);
        auto* close = UiFactory::CloseButton(window, {240, 420}, {56, 56});
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
}

void Popup_BoxTest::BindShow() {
    PopupShows::Popup_BoxTest_ShowPopup_BoxTest = [](PopupBase& p, int boxIdx, int value) {
        // The hook receives the base type; a pop-up of another class fails the cast and is
        // ignored.
        if (auto* popup = dynamic_cast<Popup_BoxTest*>(&p)) popup->ShowPopup_BoxTest(boxIdx, value);
    };
}

void RegisterDebugTools() {
    Popup_Cheat::RegisterTemplate();
    // The two tests keep a template or hook that is already in place, so a second call does not
    // replace them.
    if (!engine::Templates::Has(Popup_BoxTest::kTemplate)) Popup_BoxTest::RegisterTemplate();
    if (!PopupShows::Popup_BoxTest_ShowPopup_BoxTest) Popup_BoxTest::BindShow();
}

}  // namespace game

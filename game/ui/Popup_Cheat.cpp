/*
 * Builds and runs a panel of cheats that change the player's data and the running scene directly.
 * RegisterTemplate lays out the table from Sections as named rows; Awake then finds the same
 * controls by "section/child" path and ties each button to a handler. Handlers read their fields
 * at the moment of the click through Text and Int, and pass the values to UserData, the stage
 * record, the scene or the quest list. The names in the table and in Awake must therefore stay in
 * step. TimeSkip, GrantQuestRewardsUpTo, GoodsAmount and ToggleFrameCount are static and need no
 * open pop-up.
 */
#include "game/ui/Popup_Cheat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/storage/SettingsStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "game/data/BuffData.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/QuestListTable.h"
#include "game/data/RewardData.h"
#include "game/data/StageInfo.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/Table_Define.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/QuestItem.h"
#include "game/services/Kes_GPGS.h"
#include "game/ui/DebugMarkers.h"
#include "game/ui/GamePopup.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailManager.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"

namespace game {
namespace {

using engine::BigInteger;

// An unreadable number counts as 0.
int ToInt(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    // from_chars skips no blanks itself, hence the loop above. It stops at the first character
    // that does not fit, so "12abc" gives 12, while "+5" and a number too large for int are errors
    // and give 0.
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() ? value : 0;
}

UserStageData& Stage() { return UserData::Instance().StageData(); }

// The template's sections: child name, its input fields and its buttons with their captions.
struct Section {
    const char* name;
    std::vector<const char*> fields;
    std::vector<std::pair<const char*, const char*>> buttons;
};

const std::vector<Section>& Sections() {
    // Child names need to be unique only within a section: Reward and Box both have a
    // Button_Reward_Get, and Stage and Quest both have a Button_Clear. Renaming a child here also
    // means changing the matching path in Awake or in the handler that reads it.
    static const std::vector<Section> sections = {
        {"Goods",
         {"InputField_1", "InputField_2", "InputField_3"},
         {{"Button_Goods_Add", "Add"},
          {"Button_Goods_Zero", "Zero"},
          {"Button_Goods_Gem", "Gem"},
          {"Button_Goods_Gem_Free", "Free"},
          {"Button_Goods_Gold", "Gold"},
          {"Button_Goods_Cookie", "Cookie"},
          {"Button_Goods_Fortune", "Ticket"}}},
        {"Item", {"InputField_1", "InputField_2"}, {{"Button_Item_Add", "+"}, {"Button_Item_Min", "-"}}},
        {"Card", {"InputField_1", "InputField_2"}, {{"Button_Card_Add", "+"}, {"Button_Card_Min", "-"}}},
        {"Reward", {"InputField_1", "InputField_2", "InputField_3"}, {{"Button_Reward_Get", "Get"}}},
        {"Box", {"InputField_1", "InputField_2"}, {{"Button_Reward_Get", "Open"}}},
        {"Stage",
         {"InputField"},
         {{"Button_Move", "Move"}, {"Button_Clear", "Clear"}, {"Button_IdxClear", "To"}, {"Button_IdxQuestClear", "Q+To"}}},
        {"Quest", {"InputField"}, {{"Button_Clear", "Clear"}, {"Button_Max", "Max"}}},
        {"Time", {"InputField_D", "InputField_H", "InputField_M", "InputField_S"}, {{"Button_Add", "Skip"}}},
        {"NickName", {"InputField_ID"}, {{"Button_Set", "Set"}}},
        {"Landmark", {"InputField_Idx"}, {{"Button_Add", "+"}, {"Button_Min", "-"}}},
        {"FrameCount", {}, {{"Button_FrameCount", "Frame time"}}},
    };
    return sections;
}

// A row with many controls puts its buttons after the second on a line of their own.
float SectionHeight(const Section& s) { return s.fields.size() + s.buttons.size() > 7 ? 110.f : 70.f; }

void BuildSection(const Section& s, engine::GameObject* parent, float y) {
    const float h = SectionHeight(s);
    // Only Goods wraps at present, with 3 fields and 7 buttons making 10 controls; the other
    // sections have 5 at most.
    const bool wrap = h > 70.f;
    // The 6 taken off the height here and the 4 added per row in RegisterTemplate leave 10 units
    // between neighbouring panels.
    auto* row = UiFactory::Panel(s.name, parent, {0, y}, {600, h - 6}, engine::Color{1, 1, 1, 0.5f})->gameObject();
    UiFactory::Label("Title", row, {-250, 0}, {100, 60}, 18, engine::TextAnchor::MiddleLeft, UiFactory::kTextColor)
        ->text = s.name;
    const float top = wrap ? 26.f : 0.f;
    // Fields and buttons share one running x with a step of 76, so the buttons carry on where the
    // fields stop.
    float x = -160;
    for (const char* name : s.fields) {
        auto* bg = UiFactory::Panel(name, row, {x, top}, {70, 46}, engine::Color{1, 1, 1, 1});
        auto* field = bg->gameObject()->AddComponent<engine::InputField>();
        field->textComponent = UiFactory::Label("Text", bg->gameObject(), {0, 0}, {66, 42}, 18,
                                                engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        x += 76;
    }
    // In Goods the fields stand at -160, -84 and -8 and the first two buttons at 68 and 144. The
    // third button goes back to -160 on the lower line, and the remaining four follow it there.
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const auto& [name, caption] = s.buttons[i];
        float by = top;
        if (wrap && i >= 2) {
            if (i == 2) x = -160;
            by = -26;
        }
        auto* b = UiFactory::TextButton(name, row, {x, by}, {66, 46}, UiFactory::kGreenColor, 14);
        // The caption goes into the button's child named Text, which TextButton has to supply.
        b->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = caption;
        x += 76;
    }
}

// The frame-time label: refreshed every frame from the smoothed frame time it sits beside.
class FrameCountLabel : public engine::Behaviour {
public:
    engine::Ref<frame_count> counter;
    engine::Ref<engine::Text> label;
    void Update() override {
        // Both references are tested each frame, so the label is left as it is until
        // ToggleFrameCount has set the two of them.
        if (counter && label) label->text = counter->Label();
    }
};

}  // namespace

BigInteger Popup_Cheat::GoodsAmount(const std::string& amount, const std::string& unit) {
    BigInteger value = BigInteger::ParseOr(amount, BigInteger(0));
    // Only the first character counts, and only as a capital. "5" with "B" gives 5 * 1000^2 =
    // 5000000; "b" or no unit leaves the amount at 5.
    if (!unit.empty() && unit[0] >= 'A' && unit[0] <= 'Z') value = value * BigInteger(1000).Pow(unit[0] - 'A' + 1);
    return value;
}

engine::InputField* Popup_Cheat::Field(const std::string& section, const std::string& name) const {
    // Paths start at a section name, so the search begins at ani, the parent of the sections. The
    // pop-up's own object stands in only while ani is unset.
    engine::GameObject* root = ani ? ani.get() : gameObject();
    engine::GameObject* obj = root->Find(section + "/" + name);
    // Null means that either the child or its InputField is missing; callers have to test for it.
    return obj ? obj->GetComponent<engine::InputField>() : nullptr;
}

std::string Popup_Cheat::Text(const std::string& section, const std::string& name) const {
    engine::InputField* f = Field(section, name);
    return f ? f->text() : "";
}

int Popup_Cheat::Int(const std::string& section, const std::string& name) const { return ToInt(Text(section, name)); }

void Popup_Cheat::Bind(const std::string& section, const std::string& button, void (Popup_Cheat::*action)()) {
    engine::GameObject* root = ani ? ani.get() : gameObject();
    engine::GameObject* obj = root->Find(section + "/" + button);
    auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
    // A button missing from the layout is logged and skipped, so the remaining bindings in Awake
    // still take place.
    if (!b) {
        engine::Log::Error("Popup_Cheat: no button " + section + "/" + button);
        return;
    }
    // The listener holds a Ref and tests it before the call, so it does not rely on the pop-up
    // still being there when the click arrives.
    engine::Ref<Popup_Cheat> self(this);
    b->onClick.AddListener([self, action] {
        if (self) (self.get()->*action)();
    });
}

void Popup_Cheat::Awake() {
    // This has to come before the first Bind, because Bind and Field both search beneath ani. A
    // reference that is already set is kept.
    if (!ani) ani = gameObject()->Find("Window/Ani");
    Bind("Goods", "Button_Goods_Add", &Popup_Cheat::OnClick_GoodsAdd);
    Bind("Goods", "Button_Goods_Zero", &Popup_Cheat::OnClick_GoodsZero);
    // The position in this array is the goods index that the button enters: Button_Goods_Gem gives
    // 0, Button_Goods_Gold 2 and Button_Goods_Fortune 4. Reordering the names changes what the
    // buttons select.
    const char* presets[] = {"Button_Goods_Gem", "Button_Goods_Gem_Free", "Button_Goods_Gold", "Button_Goods_Cookie",
                             "Button_Goods_Fortune"};
    // Bind takes handlers without arguments, so the presets get their own listeners, each with its
    // idx captured by value. A missing preset button is passed over without a log entry.
    for (int idx = 0; idx < 5; ++idx) {
        engine::GameObject* obj = ani ? ani->Find(std::string("Goods/") + presets[idx]) : nullptr;
        if (auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr) {
            engine::Ref<Popup_Cheat> self(this);
            b->onClick.AddListener([self, idx] {
                if (self) self->GoodsPreset(idx);
            });
        }
    }
    Bind("Item", "Button_Item_Add", &Popup_Cheat::OnClick_ItemAdd);
    Bind("Item", "Button_Item_Min", &Popup_Cheat::OnClick_ItemMin);
    Bind("Card", "Button_Card_Add", &Popup_Cheat::OnClick_CardAdd);
    Bind("Card", "Button_Card_Min", &Popup_Cheat::OnClick_CardMin);
    Bind("Reward", "Button_Reward_Get", &Popup_Cheat::OnClick_RewardGet);
    Bind("Box", "Button_Reward_Get", &Popup_Cheat::OnClick_BoxTest);
    Bind("Stage", "Button_Move", &Popup_Cheat::OnClick_StageMove);
    Bind("Stage", "Button_Clear", &Popup_Cheat::OnClick_StageClear);
    Bind("Stage", "Button_IdxClear", &Popup_Cheat::OnClick_StageIdxClear);
    Bind("Stage", "Button_IdxQuestClear", &Popup_Cheat::OnClick_StageIdxQuestClear);
    Bind("Quest", "Button_Clear", &Popup_Cheat::OnClick_QuestClear);
    Bind("Quest", "Button_Max", &Popup_Cheat::OnClick_QuestMax);
    Bind("Time", "Button_Add", &Popup_Cheat::OnClick_TimeAdd);
    Bind("NickName", "Button_Set", &Popup_Cheat::OnClick_NickNameSet);
    Bind("Landmark", "Button_Add", &Popup_Cheat::OnClick_LandmarkAdd);
    Bind("Landmark", "Button_Min", &Popup_Cheat::OnClick_LandmarkMin);
    Bind("FrameCount", "Button_FrameCount", &Popup_Cheat::OnClick_FrameCount);
    // The field opens with the key now in use, and filling it this way raises no change notice.
    if (engine::InputField* id = Field("NickName", "InputField_ID")) id->SetTextWithoutNotify(Kes_GPGS::Instance().EditorKey());
}

// ---- goods, items, cards, rewards, box ----

void Popup_Cheat::OnClick_GoodsAdd() {
    UserData::Instance().setReward(E_REWARD::GOODS, Int("Goods", "InputField_1"),
                                   GoodsAmount(Text("Goods", "InputField_2"), Text("Goods", "InputField_3")));
}

void Popup_Cheat::OnClick_GoodsZero() {
    // Unreadable text becomes 0 in ToInt, so it selects goods 0 here.
    const int idx = Int("Goods", "InputField_1");
    UserData& root = UserData::Instance();
    // Indexes 0 and 1 are cleared through UserData, while 2 and 3 have setters of their own in the
    // stage record. Other indexes are ignored.
    switch (idx) {
        case 0:
        case 1:
            root.setGoods(idx, BigInteger(0), true);
            break;
        case 2:
            Stage().SetGold(BigInteger(0));
            break;
        case 3:
            Stage().SetUpgradeValue(BigInteger(0));
            break;
        default:
            break;
    }
}

void Popup_Cheat::GoodsPreset(int idx) {
    // A preset only fills in the index; nothing is granted until Add is pressed, with the amount
    // and unit taken from the other two fields.
    if (engine::InputField* f = Field("Goods", "InputField_1")) f->SetText(std::to_string(idx));
}

void Popup_Cheat::OnClick_ItemAdd() {
    UserData::Instance().setReward(E_REWARD::TIME_WARP, Int("Item", "InputField_1"), BigInteger(Int("Item", "InputField_2")));
}
void Popup_Cheat::OnClick_ItemMin() {
    // Taking away is a grant of the negated amount, so typing -3 and pressing minus adds 3. The
    // card buttons work the same way.
    UserData::Instance().setReward(E_REWARD::TIME_WARP, Int("Item", "InputField_1"), BigInteger(-Int("Item", "InputField_2")));
}
void Popup_Cheat::OnClick_CardAdd() {
    UserData::Instance().setReward(E_REWARD::CARD, Int("Card", "InputField_1"), BigInteger(Int("Card", "InputField_2")));
}
void Popup_Cheat::OnClick_CardMin() {
    UserData::Instance().setReward(E_REWARD::CARD, Int("Card", "InputField_1"), BigInteger(-Int("Card", "InputField_2")));
}

void Popup_Cheat::OnClick_RewardGet() {
    // The reward type is typed as a number too, unlike the item and card sections, where the
    // handler fixes it.
    UserData::Instance().setReward(Int("Reward", "InputField_1"), Int("Reward", "InputField_2"),
                                   Int("Reward", "InputField_3"));
}

void Popup_Cheat::OnClick_BoxTest() {
    // The first field is the box index and the second the number of openings.
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_BoxTest(Int("Box", "InputField_1"), Int("Box", "InputField_2"));
}

// ---- stages and quests ----

void Popup_Cheat::MoveToStage(int stage) {
    GameScene* scene = GameScene::Instance();
    // The scene is checked before the loading dim is raised, so the dim does not go up when no
    // stage change would follow.
    if (!scene) return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowLoading_Dim(true, GameTypeProvider::GameType());
    scene->SetGameStage(stage, true, true);
}

// Zero, negative and unreadable input all lead to stage 1.
void Popup_Cheat::OnClick_StageMove() { MoveToStage(std::max(1, Int("Stage", "InputField"))); }

void Popup_Cheat::OnClick_StageClear() {
    if (GameScene* scene = GameScene::Instance()) scene->SetNextStage();
}

void Popup_Cheat::OnClick_StageIdxClear() {
    const int target = Int("Stage", "InputField");
    // The target stage itself is not paid: from stage 5 with target 8, the rewards of 5, 6 and 7
    // are granted. A target at or below the current stage grants nothing, yet the move below still
    // happens.
    for (int s = Stage().stage; s < target; ++s)
        if (const StageInfo* info = TableManager::Instance()._dataStage.GetInfo(s))
            UserData::Instance().setReward(info->GetRewardData());
    MoveToStage(std::max(1, target));
}

void Popup_Cheat::OnClick_StageIdxQuestClear() {
    const int target = Int("Stage", "InputField");
    // Zero, which is also what unreadable text gives, stops here, whereas OnClick_StageIdxClear
    // turns it into stage 1.
    if (target == 0) return;
    // The grant takes its starting point from the stage in the record, so it runs before the move.
    GrantQuestRewardsUpTo(target);
    MoveToStage(target);
}

void Popup_Cheat::GrantQuestRewardsUpTo(int target) {
    TableManager& tables = TableManager::Instance();
    UserStageData& record = Stage();
    const int current = record.stage;
    // Any game type other than 0 counts as an event and switches the source of the quest lists
    // below.
    const bool event = GameTypeProvider::GameType() != 0;
    for (int s = current; s < target; ++s) {
        // An event's quests are looked up by event index, not by stage, so the stages in this loop
        // draw on the same list. Outside events each stage has its own.
        const std::vector<Stage_QuestInfo>& list =
            event ? tables._dataEventQuest.GetStageQuestList(UserData::Instance().GetEventStageData().GetEventIdx())
                  : tables._dataStageQuest.GetStageQuestList(s);
        const StageInfo* info = tables._dataStage.GetInfo(s);
        // A stage without table data requires 0 quests, so the inner loop pays nothing for it and
        // its stage reward is skipped as well.
        const int required = info ? info->GetQuestRequireCnt() : 0;
        // Only the current stage can have quests already cleared, and those count towards the
        // requirement. With 5 required and 2 cleared, at most 3 more are paid; a later stage
        // starts from 0.
        int counted = s == current ? record.QuestData().GetQuestTotalClearCount() : 0;
        for (size_t i = 0; i < list.size() && counted < required; ++i) {
            // A quest already cleared is passed over without raising counted, since the starting
            // value includes it.
            if (s == current && record.QuestData().IsQuestClear(list[i].GetOrder())) continue;
            const RewardData& r = list[i].GetRewardData();
            UserData::Instance().setReward(r);
            engine::Log::Info(std::to_string(s) + "스테이지 " + std::to_string(i) + "번째 퀘스트 클리어 보상 = " +
                               std::to_string(static_cast<int>(r.GetRewardTypeEnum())) + "_" +
                               std::to_string(r.GetRewardIdx()) + "_" + r.GetRewardValue().ToString());
            ++counted;
        }
        // The stage's own reward is paid on top of its quest rewards.
        if (info) UserData::Instance().setReward(info->GetRewardData());
    }
}

void Popup_Cheat::OnClick_QuestClear() {
    const int order = Int("Quest", "InputField");
    QuestManager* quests = QuestManager::Current();
    // The typed number is a zero-based position in questItems. It may be negative, so both ends
    // are checked before the cast to size_t.
    if (!quests || order < 0 || order >= static_cast<int>(quests->questItems.size())) return;
    if (QuestItem* row = quests->questItems[static_cast<size_t>(order)].get()) row->SetQuestClear();
}

void Popup_Cheat::OnClick_QuestMax() {
    const int order = Int("Quest", "InputField");
    QuestManager* quests = QuestManager::Current();
    if (!quests || order < 0 || order >= static_cast<int>(quests->questItems.size())) return;
    // A list entry may hold no row, so the pointer is tested after the range check.
    if (QuestItem* row = quests->questItems[static_cast<size_t>(order)].get()) row->SetQuestMax();
}

// ---- time skip ----

void Popup_Cheat::OnClick_TimeAdd() {
    // The sum is made in 64 bits because days alone would overflow an int from 24856 on. For
    // example, 1 day, 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784.
    const int64_t t = static_cast<int64_t>(Int("Time", "InputField_S")) + Int("Time", "InputField_M") * int64_t{60} +
                      Int("Time", "InputField_H") * int64_t{3600} + Int("Time", "InputField_D") * int64_t{86400};
    TimeSkip(t);
}

void Popup_Cheat::TimeSkip(int64_t t) {
    UserStageData& record = Stage();
    record.ShopData().SetShopAdTime_Reduction(t);
    record.GetBuffData(0).SetBuffDataSecond_Reduction(t);
    // The save follows the reduction so that it covers the new value.
    record.Save_BuffData();
    RailManager* rails = RailManager::Current();
    RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
    // The guests are reachable only through the rail's end layer. If a link in that chain is
    // missing, this step is left out and the rest of the skip goes on.
    if (SpecialGuestManager* guests = end ? end->specialGuestManager.get() : nullptr) {
        for (SpecialGuest* guest : guests->GetSpecialGuestList()) {
            record.CardData().SetAbilityCoolTime_Reduction(guest->GetIdx(), t, false);
            // The redraw comes after the cool time has changed, so that the guest is drawn from
            // the new value.
            guests->RedrawSpecialGuest(guest->GetIdx());
        }
        // The card data is saved once for the whole list, after the last guest.
        record.CardData().Save_CardData();
    }
    // A stored 0 is left alone. Other values are reduced but stop at 0: 100 with a skip of 3600
    // becomes 0, not -3500. The landmark below follows the same rule.
    if (record.GetFortuneRefreshTime() != 0)
        record.SetFortuneRefreshTime(std::max<int64_t>(0, record.GetFortuneRefreshTime() - t));
    if (record.GetLandmark_CoolTime() != 0)
        record.SetLandmark_RemainTime(std::max<int64_t>(0, record.GetLandmark_CoolTime() - t), true);
    // A skip shorter than the minimum still moves the timers above but opens no offline pop-up.
    // Longer ones are capped at the maximum while still 64 bits wide, before the narrowing to int.
    if (t >= TableManager::GetDefineValueInt(Table_Define::offline_min_time))
        if (GamePopup* popup = GamePopup::Instance())
            popup->ShowPopup_Offline(static_cast<int>(
                std::min<int64_t>(t, TableManager::GetDefineValueInt(Table_Define::offline_max_time))));
}

// ---- test user, landmarks, frame time ----

void Popup_Cheat::OnClick_NickNameSet() {
    const std::string id = Text("NickName", "InputField_ID");
    // The id is applied to the running service and also stored in the settings, exactly as typed.
    Kes_GPGS::Instance().SetEditorKey(id);
    engine::SettingsStore::SetString("Editor_UserId", id);
}

void Popup_Cheat::OnClick_LandmarkAdd() { Stage().AddLandmark(Int("Landmark", "InputField_Idx"), 1); }
void Popup_Cheat::OnClick_LandmarkMin() { Stage().AddLandmark(Int("Landmark", "InputField_Idx"), -1); }

void Popup_Cheat::OnClick_FrameCount() { ToggleFrameCount(); }

void Popup_Cheat::ToggleFrameCount() {
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    // The label's presence under the pop-up root is the only on/off state. Finding the object by
    // name means the toggle also works from another Popup_Cheat instance.
    if (engine::GameObject* shown = popup->gameObject()->Find(kFrameCountName)) {
        engine::GameObject::Destroy(shown);
        return;
    }
    auto* root = UiFactory::Stretch(kFrameCountName, popup->gameObject());
    UiFactory::LayerCanvas(root, "Top", 40);
    auto* label = UiFactory::Label("Text", root, {-UiFactory::kDesignSize.x / 2 + 320, UiFactory::kDesignSize.y / 2 - 12},
                                   {UiFactory::kDesignSize.x, UiFactory::kDesignSize.y * 2 / 100}, 20,
                                   engine::TextAnchor::UpperLeft, engine::Color{0, 0, 0.5f, 1});
    // The label lies above the other UI, so it must not catch clicks meant for what is beneath it.
    label->raycastTarget = false;
    // Both components sit on the object that the next toggle destroys, so the counter goes away
    // together with its label.
    auto* shower = root->AddComponent<FrameCountLabel>();
    shower->counter = root->AddComponent<frame_count>();
    shower->label = label;
}

void Popup_Cheat::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {620, 1000}, UiFactory::kWindowColor)->gameObject();
        // The names Window and Ani form the path that Awake searches, and the sections must be
        // children of Ani.
        auto* content = UiFactory::Rect("Ani", window, {0, 0}, {620, 1000});
        // y is the upper edge of the next row, and BuildSection gets the row's centre. Goods, 110
        // high, is centred at 395; the edge then drops to 336 and Item is centred at 301. The last
        // row leaves y at -404.
        float y = 450;
        for (const Section& s : Sections()) {
            const float h = SectionHeight(s);
            BuildSection(s, content, y - h / 2);
            y -= h + 4;
        }
        auto* close = UiFactory::CloseButton(window, {280, 470}, {50, 50});
        // The component is added after the sections are built, because its Awake looks their
        // buttons up by name.
        auto* popup = root->AddComponent<Popup_Cheat>();
        engine::Ref<Popup_Cheat> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
}

}  // namespace game

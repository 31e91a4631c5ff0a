#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace game {

// The developers' cheat pop-up of debug builds: goods, items, cards, rewards, the box simulator,
// stages, quests, a time skip, the test user id, landmarks and the frame-time display.
class Popup_Cheat : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Cheat";
    static constexpr const char* kFrameCountName = "FrameCount";

    engine::Ref<engine::GameObject> ani;

    // Wires every section's buttons to its fields, by child name.
    void Awake() override;
    std::string TypeName() const override { return "Popup_Cheat"; }

    // The goods amount with its unit: a letter A..Z multiplies by 1000 to its position.
    static engine::BigInteger GoodsAmount(const std::string& amount, const std::string& unit);
    // Every count-down moved that many seconds closer, then the offline earnings of that time.
    static void TimeSkip(int64_t seconds);
    // The rewards of the quests that stages from the current one up to stage - 1 would pay.
    static void GrantQuestRewardsUpTo(int stage);
    // Shows or hides the frame-time label over everything.
    static void ToggleFrameCount();

    static void RegisterTemplate();

private:
    engine::InputField* Field(const std::string& section, const std::string& name) const;
    std::string Text(const std::string& section, const std::string& name) const;
    int Int(const std::string& section, const std::string& name) const;
    void Bind(const std::string& section, const std::string& button, void (Popup_Cheat::*action)());

    void OnClick_GoodsAdd();
    void OnClick_GoodsZero();
    void OnClick_ItemAdd();
    void OnClick_ItemMin();
    void OnClick_CardAdd();
    void OnClick_CardMin();
    void OnClick_RewardGet();
    void OnClick_BoxTest();
    void OnClick_StageMove();
    void OnClick_StageClear();
    void OnClick_StageIdxClear();
    void OnClick_StageIdxQuestClear();
    void OnClick_QuestClear();
    void OnClick_QuestMax();
    void OnClick_TimeAdd();
    void OnClick_NickNameSet();
    void OnClick_LandmarkAdd();
    void OnClick_LandmarkMin();
    void OnClick_FrameCount();
    void GoodsPreset(int idx);
    void MoveToStage(int stage);
};

}  // namespace game

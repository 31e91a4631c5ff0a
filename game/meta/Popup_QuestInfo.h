#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/RewardData.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class QuestItem;
class Stage_QuestInfo;

// The quest detail: the quest's texts, progress and reward, and its claim, plain or after a
// rewarded video for a larger reward.
class Popup_QuestInfo : public PopupBase {
public:
    static constexpr const char* kName = "Popup_QuestInfo";

    engine::Ref<engine::Text> lbQuestTitle;
    engine::Ref<engine::Text> lbQuestDesc;
    engine::Ref<engine::Text> lbQuestValue;
    engine::Ref<engine::Text> lbRewardValue;
    engine::Ref<engine::Text> lbRewardValue_AD;
    engine::Ref<engine::Slider> sliderQuest;
    engine::Ref<engine::Image> spQuestIcon;
    engine::Ref<engine::Image> spRewardIcon_Slider;
    engine::Ref<engine::Image> spRewardIcon;
    engine::Ref<engine::Image> spRewardIcon_AD;
    engine::Ref<engine::Image> spPartition;
    engine::Ref<engine::Image> spIcon_AD;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> objReward_AD;
    engine::Ref<engine::GameObject> objVIP_Icon;
    engine::Ref<engine::GameObject> vipBanner;
    engine::Ref<engine::Image> spBtn;
    engine::Ref<engine::Image> spBtn_AD;
    engine::Ref<engine::Text> lbBtn;
    engine::Ref<engine::Text> lbBtn_Inter;
    engine::Ref<engine::Text> lbBtn_AD;
    engine::Ref<engine::Button> btnClear;
    engine::Ref<engine::Button> btnClear_AD;
    engine::Ref<engine::GameObject> objPiggy;
    engine::Ref<engine::Text> lbPiggy;
    std::string atlas;
    bool isAdStage = false;
    bool isShowInterstitial = false;
    engine::Ref<QuestItem> questItem;

    void ShowPopup_QuestInfo(QuestItem* item);
    void OnClick_QuestClear(bool isAdBouns);
    void SetReward(bool isAds, std::vector<RewardData> data);
    // The video claim's amount of a reward.
    static void AddRewardBonus(RewardData& reward);
    // The video claim's extra stage cards and cookies in a box's rolled contents.
    static void AddBoxBonus(std::vector<RewardData>& list);
    void CheckTutorial(int questOrder);
    void RedrawInfo();
    void RedrawValue();
    // Debug builds: +1 to every quest of the row's kind.
    void OnClick_Temp();

    void hidePopup() override;

    std::string TypeName() const override { return "Popup_QuestInfo"; }
    static void RegisterTemplate();

private:
    // The quest whose detail this is, kept when the row moves on to another quest.
    const Stage_QuestInfo* quest_ = nullptr;
    bool claimed_ = false;
};

}  // namespace game

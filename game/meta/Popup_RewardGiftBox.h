#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/PopupRewardData.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Reward_Item;
class SpriteAtlas;

// The gift-box pop-up: opens the boxes one at a time and lists what each one held. The grant
// is the caller's and has happened before the first box opens.
class Popup_RewardGiftBox : public PopupBase {
public:
    static constexpr const char* kName = "Popup_RewardGiftBox";
    // The opening animations and their events; the sound always comes before the listing.
    static constexpr const char* kFirstOpenState = "Box_first";
    static constexpr const char* kOpenState = "Box_open";
    static constexpr float kFirstOpenSeconds = 1.0f;
    static constexpr float kFirstSoundAt = 0.3f;
    static constexpr float kFirstListAt = 0.6f;
    static constexpr float kOpenSeconds = 0.8f;
    static constexpr float kSoundAt = 0.2f;
    static constexpr float kListAt = 0.5f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kStagger = 0.1f;
    static constexpr float kGaugeSeconds = 1.0f;

    engine::Ref<engine::GameObject> content;
    std::string pfRewardItem;
    engine::Ref<engine::Button> btnComplete;
    engine::Ref<engine::Button> btnNextBox;
    engine::Ref<engine::Image> spNextBox;
    engine::Ref<engine::Image> spNextBoxLine;
    engine::Ref<engine::GameObject> NextBox;
    engine::Ref<engine::Text> lbNextBox;
    engine::Ref<engine::Image> spBoxTop;
    engine::Ref<engine::Image> spBoxBtm;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spTile;
    engine::Ref<engine::Animator> anim;
    std::string BoxOpen;  // the controller of every further box; its state is kOpenState
    std::vector<engine::Ref<Reward_Item>> rewardDataList;
    std::vector<PopupRewardData> rewardInfos;
    const SpriteAtlas* atlas = nullptr;
    int listIdx = 0;

    void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& RewardInfos, bool isAdUpgrade);
    void SetRewardBoxList();
    void AniBoxSound();
    void AnimBoxOpen();
    void OnComplete();

    void SetOpenImage(bool isAdUpgrade);
    static std::string SetBoxUpgrade(const std::string& IconName);
    static engine::Color GetNextBoxBtnColor(const PopupRewardData& box);
    static std::string GetNextBoxStr(const PopupRewardData& box);
    static int CardSorting(const RewardData& reward);
    void SetGaugeBar(Reward_Item* cell);
    void GaugeBarEffect();
    void RedrawBox();

    // "box_" + the box's icon name, "" for a box missing from the table.
    static std::string BoxArt(int boxIdx);
    void AnimationEvent(const std::string& key);

    std::string TypeName() const override { return "Popup_RewardGiftBox"; }
    static void RegisterTemplate();

private:
    void ClearCells();
    void WakeNextBox();
    // One completed pop-in of a listing pass; the counter is that pass's own.
    void CellPoppedIn(const std::shared_ptr<int>& rewardIdx, size_t cellCount);
};

}  // namespace game

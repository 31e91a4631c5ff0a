/*
 * Declares two landmark pop-ups and the two row behaviours that serve the selection one. A
 * Landmark_Item holds a callback that receives the row itself, and Popup_Landmark::SelectItem_CB
 * has the matching signature, so a row can report to the pop-up without depending on its class.
 * The pop-up keeps its rows in itemList and its choice in two forms, a row in selectItem and a
 * number in selectLandmark. Code that changes the choice has to consider both.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
// The engine types appear here only as Ref arguments, so declarations are enough. A source file
// that touches their members has to include the full headers.
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// Named only as a const reference parameter, which an incomplete type allows.
class Landmark_FortuneInfo;

// One landmark of the list: its owned or not-owned face, its medals and the highlight.
class Landmark_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Landmark_Item";
    using Callback = std::function<void(Landmark_Item*)>;

    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objDisable;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon_dis;
    engine::Ref<engine::Image> spColorBG;
    engine::Ref<engine::Text> lbLandmark_Medal;
    engine::Ref<engine::Text> lbLandmarkName;
    engine::Ref<engine::Text> lbLandmarkName_2;
    int landmarkIdx = 0;
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so it has to
    // be set or tested before a call.
    Callback cb;

    void SetInfo(int idx, const std::string& imgPath, bool isGet, Callback callback);
    void SetSelect(bool on);
    int GetIdx() const { return landmarkIdx; }
    bool IsUnlock() const;
    void OnClick_Select();

    std::string TypeName() const override { return "Landmark_Item"; }
    static void RegisterTemplate();
};

// One medal tier of the information panel.
class Landmark_CollectInfoItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Landmark_CollectInfoItem";

    engine::Ref<engine::Text> lbMedal;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Text> lbTime;

    void SetInfo(const Landmark_FortuneInfo& info);

    std::string TypeName() const override { return "Landmark_CollectInfoItem"; }
    static void RegisterTemplate();
};

// Chooses the landmark the field shows among those owned, with the medals and the tier table.
class Popup_Landmark : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Landmark";

    std::string pfItem;
    std::string pfCollectItem;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::ScrollRect> scroll_Collect;
    engine::Ref<engine::GameObject> objInfo;
    engine::Ref<engine::GameObject> objListText;
    engine::Ref<engine::Text> lbTotal_Medal;
    engine::Ref<engine::Text> lbInfo_Medal;
    engine::Ref<engine::Text> lbTicket;
    engine::Ref<engine::Text> lbTicket_Create;
    engine::Ref<engine::Text> lbTicket_CoolTime;
    std::vector<engine::Ref<Landmark_Item>> itemList;
    engine::Ref<Landmark_Item> selectItem;
    int selectLandmark = 0;

    void ShowPopup_Landmark();
    void CreateItem();
    void CreateCollectItem();
    void SelectItem_CB(Landmark_Item* item);
    void OnClick_Change();
    void OnClick_Info();
    void OnClick_InfoDim();
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_Landmark"; }
    static void RegisterTemplate();
};

// The landmark explanation the season-pass offer opens; its content is fixed.
class Popup_LandmarkInfo : public PopupBase {
public:
    // Differs from TypeName(), which has no second underscore: the two strings are not
    // interchangeable as lookup keys.
    static constexpr const char* kName = "Popup_Landmark_Info";

    // Takes no data and does nothing, since there is no content to fill in.
    void ShowPopup_LandmarkInfo() {}

    std::string TypeName() const override { return "Popup_LandmarkInfo"; }
    static void RegisterTemplate();
};

}  // namespace game

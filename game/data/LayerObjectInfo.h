#pragma once
#include <string>
#include <vector>

namespace game {

// One floor kind: 1000 the start floor, 9999 the end floor, any other a middle floor.
class LayerObjectInfo {
public:
    int idx = 0;
    std::string name;
    std::vector<int> cardIdx;  // grade g at index g - 1; -1 for none
    std::string ani_Slot;
    std::string ani_Slot_Skin;

    int GetIdx() const { return idx; }
    std::string GetName() const;
    const std::string& GetAni_Slot() const { return ani_Slot; }
    const std::string& GetAni_SlotSkin() const { return ani_Slot_Skin; }
    const std::vector<int>& GetCardIdxList() const { return cardIdx; }
    // The card of grade 1..3; -1 for any other grade.
    int GetCardIdx(int grade) const {
        return grade >= 1 && grade <= static_cast<int>(cardIdx.size())
                   ? cardIdx[static_cast<size_t>(grade - 1)]
                   : -1;
    }
    std::string GetIconPath() const { return "LayerIconBg_" + std::to_string(idx); }
};

}  // namespace game

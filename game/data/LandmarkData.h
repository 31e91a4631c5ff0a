#pragma once

namespace game {

// One owned landmark of a progress record: its medals and whether the player has seen it.
class LandmarkData {
public:
    int count = 0;
    bool isNew = false;

    void AddCount(int value) { count += value; }
    void SetCount(int value) { count = value; }
    int GetCount() const { return count; }
    void SetNew(bool value) { isNew = value; }
    bool IsNew() const { return isNew; }
};

}  // namespace game

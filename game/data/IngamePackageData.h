#pragma once
#include <cstdint>
#include <vector>

namespace game {

class PackageInGameInfo;
class UserShopData;

// One in-game offer slot of a shop record: the package put into it, when, whether it was
// bought, and the packages it has offered before.
class IngamePackageData {
public:
    int idx = 0;         // "PackageInGame" id; 0: empty slot
    int64_t timer = -1;  // UTC seconds when the package was put in; -1: unset
    bool isBuy = false;
    std::vector<int> beIdx;

    void SetPack(int packageIdx);
    void InitPack();
    // Marks the offer bought and writes the shop record that owns this slot.
    void SetPurchase();
    int GetRemainTimer() const;
    bool IsView() const;
    bool IsNullPack() const { return idx == 0; }
    bool IsBeIdx(int packageIdx) const;
    void AddBeIdx(int packageIdx) { beIdx.push_back(packageIdx); }
    int GetIdx() const { return idx; }
    int64_t GetTimer() const { return timer; }
    void SetTimer(int64_t value) { timer = value; }
    // The package's table row, looked up from idx (the row is never saved); null without one.
    const PackageInGameInfo* GetPackageInGameInfo() const;

    // The shop record that holds the slot (set by it).
    void SetOwner(UserShopData* owner) { owner_ = owner; }
    UserShopData* GetOwner() const { return owner_; }

private:
    UserShopData* owner_ = nullptr;
};

}  // namespace game

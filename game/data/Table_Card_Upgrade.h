#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/data/Card_UpgradeInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Card_Upgrade": by grade, the rows of levels 0, 1, 2, ... by list position.
class Table_Card_Upgrade : public TableBase {
public:
    std::map<int, std::vector<Card_UpgradeInfo>> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null for an absent grade or a level outside 0 .. row count - 1.
    const Card_UpgradeInfo* GetInfo(int grade, int level) const;
    const std::vector<Card_UpgradeInfo>& GetInfoList(int grade) const;
    int GetGradeMaxLevel(int grade) const;
};

}  // namespace game

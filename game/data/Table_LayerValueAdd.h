#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/data/LayerValueAddInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "LayerValueAdd": the middle-floor positions of each game type, in file order.
class Table_LayerValueAdd : public TableBase {
public:
    std::map<int, std::vector<LayerValueAddInfo>> infos;

    // A second row for the same game type and floor order is logged and ignored.
    void jsonParse(const std::optional<TextAsset>& asset);
    const LayerValueAddInfo* GetInfo(int gameType, int order) const;
    // Each balance type of the game type's rows once, in row order.
    std::vector<int> GetBalanceTypeList(int gameType) const;
};

}  // namespace game

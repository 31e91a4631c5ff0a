#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/data/TableBase.h"
#include "game/data/TutorialInfo.h"

namespace game {

// "Tutorial": the steps of each tutorial in file order.
class Table_Tutorial : public TableBase {
public:
    std::map<int, std::vector<TutorialInfo>> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // The steps; an empty list for an absent tutorial.
    const std::vector<TutorialInfo>& GetInfoList(int tutoIdx) const;
};

}  // namespace game

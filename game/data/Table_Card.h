#pragma once
#include <optional>
#include <vector>

#include "game/data/CardInfo.h"
#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Card": every card, row order kept, and the special guests apart.
class Table_Card : public TableBase {
public:
    RowMap<CardInfo> infos;
    std::vector<const CardInfo*> specialInfos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const CardInfo* GetInfo(int idx) const { return infos.Find(idx); }
    CardInfo* GetInfo(int idx) { return infos.Find(idx); }
    const RowMap<CardInfo>& GetInfos() const { return infos; }
    const std::vector<const CardInfo*>& GetSpecialInfos() const { return specialInfos; }

    // count weighted draws (weight: the card's ratio) among the candidates of randType; one CARD
    // reward per distinct card, its amount the number of times it was drawn, in order of first
    // drawing.
    std::vector<RewardData> GetCardRandomIdx(E_CARD_RANDOM randType, int count) const;
    // The candidate set of a kind; cards that the table lacks are left out.
    std::vector<const CardInfo*> GetRandomTypeCardIdxList(E_CARD_RANDOM randType) const;
};

}  // namespace game

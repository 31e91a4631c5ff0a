/*
 * Reads the floor kinds and, in the same pass, writes each accepted kind's idx into the cards it
 * lists. The card table is therefore changed by this parse and has to hold its rows beforehand.
 */
#include "game/data/Table_LayerObject.h"

#include "game/data/TableManager.h"

namespace game {

void Table_LayerObject::jsonParse(const std::optional<TextAsset>& asset, Table_Card* cards) {
    if (!asset || !SetJsonParse(*asset)) return;
    if (cards == nullptr) cards = &TableManager::Instance()._dataCard;
    for (int order = 0; order < GetDataCount(); ++order) {
        LayerObjectInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.name = GetData_String(order, "str_name", true);
        GetData_String(order, "icon_bg_color", true);
        GetData_String(order, "icon_stroke_color", true);
        info.ani_Slot = GetData_String(order, "ani_working", false);
        info.ani_Slot_Skin = GetData_String(order, "ani_skin", false);
        for (int k = 1; k <= 3; ++k)
            info.cardIdx.push_back(GetData_Int(order, "card_" + std::to_string(k), true));
        // The key and the card list are copied out first, because info is moved into the map and
        // can't be read afterwards.
        const int key = info.idx;
        const std::vector<int> listed = info.cardIdx;
        // A repeated kind leaves the loop here, before the linking below, so its cards are not
        // tied to a row that was refused.
        if (!infos.Add(key, std::move(info))) {
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
            continue;
        }
        // A listed number without a card row is passed over, so an unused card cell does no harm.
        for (int card : listed)
            if (CardInfo* cardInfo = cards->GetInfo(card)) cardInfo->SetLayerIdx(key);
    }
    ClearJsonData();
}

}  // namespace game

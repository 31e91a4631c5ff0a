/*
 * Gathers the guests below this object and passes refreshes and lookups on to them.
 * InitSpecialGuest has to run first, since the other methods work from the list it fills.
 */
#include "game/world/SpecialGuestManager.h"

#include "engine/core/GameObject.h"
#include "game/world/SpecialGuest.h"

namespace game {

void SpecialGuestManager::InitSpecialGuest() {
    list.clear();
    for (SpecialGuest* guest : gameObject()->GetComponentsInChildren<SpecialGuest>(true))
        list.emplace_back(guest);
    // The list is complete before the first guest is set up.
    for (SpecialGuest* guest : GetSpecialGuestList()) guest->SetSpecialGuest();
}

void SpecialGuestManager::RedrawPosAll() {
    for (SpecialGuest* guest : GetSpecialGuestList()) guest->RedrawPos();
}

// Guests that no longer exist are left out, so callers get no null pointers; the Refs themselves
// stay in list.
std::vector<SpecialGuest*> SpecialGuestManager::GetSpecialGuestList() const {
    std::vector<SpecialGuest*> out;
    for (const auto& ref : list)
        if (SpecialGuest* guest = ref.get()) out.push_back(guest);
    return out;
}

// If two guests share a card index, the first one in the list is returned.
SpecialGuest* SpecialGuestManager::GetSpecialGuest(int cardIdx) const {
    for (SpecialGuest* guest : GetSpecialGuestList())
        if (guest->GetIdx() == cardIdx) return guest;
    return nullptr;
}

SpecialGuest* SpecialGuestManager::GetSpecialGuest_Complete() const {
    for (SpecialGuest* guest : GetSpecialGuestList())
        if (guest->IsSpecialGuestCoolTime()) return guest;
    return nullptr;
}

// A card that belongs to no guest is ignored.
void SpecialGuestManager::RedrawSpecialGuest(int cardIdx) {
    if (SpecialGuest* guest = GetSpecialGuest(cardIdx)) guest->SetSpecialGuest();
}

}  // namespace game

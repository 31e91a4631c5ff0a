#pragma once

namespace game {

class FortuneCookie_Item;

// What a board cell asks of the fortune board that owns it. The board pop-up implements it
// beside its PopupBase; a cell without a board opens on its own.
class IFortuneBoard {
public:
    virtual ~IFortuneBoard() = default;

    // A cookie's opening animation runs: cells ignore taps meanwhile.
    virtual bool IsAni() const = 0;
    virtual void SetAniState(bool state) = 0;
    virtual void RedrawTicket() = 0;
    virtual void ShowTicketEffect(FortuneCookie_Item& item) = 0;
    // Refreshes the board once every cookie on it is open.
    virtual void CheckAllOpenCookie() = 0;
};

}  // namespace game

#pragma once

#include "guess/records.h"
#include "look/kit.h"

namespace ludo {

/// The golden flash over the panel and the banner that tell of a win. It builds both on its own object.
class WinFlash final : public Component {
public:
    void Play(const GuessBet& won);
    /// The flash is playing, for a bet on that seat.
    bool Winning(int seat) const;

private:
    void Wake() override;
    void Update() override;

    Ref<Image> winFlash;
    Ref<Image> backing;
    Ref<LudoText> winBanner;
    double winFlashUntil = 0;
    int winSeat = -1;
    double winUntil = 0;
};

}  // namespace ludo

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "games/lotto/CoachingBubbleInitData.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Cards {

// The tip a card of four picks shows when the player taps a picked number: a coaching bubble above
// the bottom bar that stays up for 10 real seconds, unless the player closes the card, clears,
// quick-picks or presses an enabled submit first. The screen opens the bubble with the data Show
// returns and closes it when OnCloseRequested is raised.
class LottoCardPick4Tip : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr float AUTO_CLOSE_DELAY_SECONDS = 10.0f;
    // The gap between the bottom bar's top and the bubble.
    static constexpr float BUBBLE_OFFSET_Y = 40.0f;

    // What the player did on the card while the tip may be up.
    enum class CardAction { Close, Clear, QuickPick, Submit, NumberTap, Help, Rules, Facts };

    // Raised when an action of the player closes the tip before its time.
    Engine::Event<> OnCloseRequested;

    // Opens the tip (again, from the start, when it is up) and gives the bubble's text, position
    // and delay; bottomBarY is the bar's local y, bottomBarHeight its height.
    CoachingBubbleInitData Show(float bottomBarY, float bottomBarHeight);
    bool IsShown() const { return m_IsShown; }

    // Closes the tip when the action is one that closes it; a submit closes it only when enabled.
    void Notice(CardAction action, bool submitEnabled = false);
    // Closes the tip at once, whatever the player did.
    void Close();

protected:
    void DisposeSelf() override;

private:
    void CancelTimer();

    bool m_IsShown = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_AutoCloseCall = 0;
};

}  // namespace Vexlo::Lotto::Cards

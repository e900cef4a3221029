#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/TAbstractDisposable.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/LottoNumberManager.h"

namespace Vexlo::Lotto::Cards {

// The picks of one lotto card and the steps it goes through, apart from its widgets: the main pool,
// on a power-prize card the power pool or the power number chosen earlier, what a tap, a quick
// pick, a clear and a submit press do to them, and the picks the card finally submits. The card
// screen drives it and animates what it reports.
class LottoCardSelection : public Tarsil::Core::TAbstractDisposable {
public:
    using Number = LottoNumberManager::Number;
    using NumberList = LottoNumberManager::NumberList;

    enum class Kind {
        Plain,              // no power number
        TwoStep,            // the power number is picked in a second step
        ChosenPowerNumber,  // the power number chosen earlier today goes with the picks
    };
    // Picking happens in step one (the main numbers) and, on a two-step card, in step two (the
    // power number).
    enum class Phase {
        Picking,
        AwaitingPrompt,  // the encouragement prompt is up (two-step cards)
        Submitted,
    };
    enum class TapResult {
        Changed,
        RefusedFull,   // the pick is complete: nothing is shown
        RefusedPick4,  // an unpick on a card of four picks: the card shows its tip
        Ignored,       // the grid does not take taps now
    };
    enum class SubmitAction { None, MoveToStepTwo, ShowPrompt, Submit };

    struct Setup {
        int32_t NumbersToPick = 0;
        int32_t NumbersToPickFrom = 0;
        int32_t SecondaryNumbersToPick = 0;
        int32_t SecondaryNumbersToPickFrom = 0;
        int32_t PowerNumber = 0;  // chosen earlier today; 0 when none
    };

    explicit LottoCardSelection(const Setup& setup);

    static Kind KindOf(int32_t secondaryNumbersToPick, int32_t powerNumber);
    Kind CardKind() const { return m_Kind; }
    Phase CurrentPhase() const { return m_Phase; }
    // True until a two-step card moves to the power-number step.
    bool IsOnStepOne() const { return m_IsOnStepOne; }
    // Cards of four picks submit in pick order and refuse single unpicks.
    bool IsPick4() const { return m_Setup.NumbersToPick == 4; }

    const std::shared_ptr<LottoNumberManager>& NumberManager() const { return m_NumberManager; }
    // The power pool of a two-step card; none on other cards.
    const std::shared_ptr<LottoNumberManager>& VevazEdedeNumberManager() const {
        return m_VevazEdedeNumberManager;
    }
    // The power number chosen earlier, as one picked record; empty on other cards.
    const NumberList& SavedVevazEdedeNumber() const { return m_SavedVevazEdedeNumber; }

    // A tap on the main grid, taken in step one only.
    TapResult TapNumber(const Number& number);

    // A tap on the power grid in step two. With a power pick of one, a tap first undoes the pick
    // held (so the tap moves the pick, and a tap on the picked number picks it again); with more,
    // a tap toggles like a main-grid tap. The screen animates the undo before the pick, so it asks
    // first and calls the two halves itself.
    bool PowerTapUndoesFirst();
    // Undoes the power pick; returns the records it undid (none: nothing to animate).
    NumberList ResetVevazEdedeSelection();
    // Toggles one power number; false when refused or outside step two.
    bool TogglePowerNumber(const Number& number);

    // Step one: tops the player's picks up with fresh quick picks and returns the new ones in draw
    // order. Step two: quick-picks the whole power pick and returns it. Other phases: nothing.
    NumberList QuickPick();
    // Unpicks the pool of the current step and returns the records that were picked.
    NumberList Clear();

    // The pick that the submit button waits for is complete: the power pick in step two and after,
    // the main pick otherwise.
    bool IsSubmitEnabled();
    // The copy key of the submit label: continue in step one of a two-step card, submit elsewhere.
    const char* SubmitLabelKey() const;
    // The word the help message names for the submit button.
    const char* HelpButtonWord() const;

    // What a press on the enabled submit button does; a press on a disabled one does nothing.
    SubmitAction PressSubmit();
    // The player confirmed the encouragement prompt: the card's picks, once.
    std::optional<LottoCardSubmitGameEventArgs> ConfirmPrompt();
    // The card's picks after PressSubmit answered Submit; none a second time.
    std::optional<LottoCardSubmitGameEventArgs> TakeSubmission();

    // The records handed to the submit.
    const NumberList& PendingSubmissionNumbers() const { return m_PendingSubmissionNumbers; }
    const NumberList& PendingSubmissionSecondaryNumbers() const {
        return m_PendingSubmissionSecondaryNumbers;
    }

    // The main picks as they are submitted: in pick order on a card of four picks, otherwise in the
    // order the picked list has.
    NumberList MainPicks();

protected:
    void DisposeSelf() override;

private:
    LottoCardSubmitGameEventArgs Submit(const NumberList& picks, const NumberList& powerPicks);
    bool InStepOne() const { return m_Phase == Phase::Picking && m_IsOnStepOne; }
    bool InStepTwo() const { return m_Phase == Phase::Picking && !m_IsOnStepOne; }

    Setup m_Setup;
    Kind m_Kind;
    std::optional<LottoCardSubmitGameEventArgs> m_Submission;  // made by the press, until taken
    Phase m_Phase = Phase::Picking;
    bool m_IsOnStepOne = true;
    std::shared_ptr<LottoNumberManager> m_NumberManager;
    std::shared_ptr<LottoNumberManager> m_VevazEdedeNumberManager;
    NumberList m_SavedVevazEdedeNumber;
    NumberList m_PendingSubmissionNumbers;
    NumberList m_PendingSubmissionSecondaryNumbers;
};

}  // namespace Vexlo::Lotto::Cards

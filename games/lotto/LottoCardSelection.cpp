/*
 * Routes taps and button presses on one card into one or two number pools and turns the finished
 * picks into a submission. The phase and the step flag decide which pool an action reaches; once
 * picking ends, taps, quick picks and clears change nothing. A two-step card needs two accepted
 * submit presses and then ConfirmPrompt, which returns the picks directly. The other kinds submit
 * on the first accepted press and hold the result until TakeSubmission collects it.
 */
#include "games/lotto/LottoCardSelection.h"

#include <algorithm>

#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;
using Data::LottoNumberVO;

namespace {
// Keeps the list's order, so the pick order from MainPicks reaches the submission. Entries must
// not be null.
std::vector<int32_t> NumbersOf(const LottoNumberManager::NumberList& list) {
    std::vector<int32_t> numbers;
    numbers.reserve(list.size());
    for (const auto& n : list)
        numbers.push_back(n->Number);
    return numbers;
}
}  // namespace

LottoCardSelection::LottoCardSelection(const Setup& setup)
    : m_Setup(setup), m_Kind(KindOf(setup.SecondaryNumbersToPick, setup.PowerNumber)) {
    m_NumberManager = LottoNumberManager::Create(setup.NumbersToPickFrom, setup.NumbersToPick);
    if (m_Kind == Kind::TwoStep) {
        m_VevazEdedeNumberManager =
            LottoNumberManager::Create(setup.SecondaryNumbersToPickFrom, setup.SecondaryNumbersToPick);
    } else if (m_Kind == Kind::ChosenPowerNumber) {
        // This record belongs to no pool, so toggles and resets do not reach it and it stays
        // picked until disposal.
        auto saved = Make<LottoNumberVO>();
        saved->Number = setup.PowerNumber;
        saved->SetCurrentState(LottoNumberVO::State::Selected);
        m_SavedVevazEdedeNumber.push_back(std::move(saved));
    }
}

LottoCardSelection::Kind LottoCardSelection::KindOf(int32_t secondaryNumbersToPick, int32_t powerNumber) {
    // The count is tested before the power number: (0, 7) gives Plain, (1, 7) ChosenPowerNumber
    // and (1, 0) TwoStep.
    if (secondaryNumbersToPick <= 0) return Kind::Plain;
    return powerNumber > 0 ? Kind::ChosenPowerNumber : Kind::TwoStep;
}

LottoCardSelection::TapResult LottoCardSelection::TapNumber(const Number& number) {
    if (!InStepOne() || !number) return TapResult::Ignored;
    if (m_NumberManager->ToggleNumberIsSelected(number)) return TapResult::Changed;
    // A refused toggle leaves the record as it was, so its state still tells the cases apart: a
    // picked number was a refused unpick, an unpicked one met a full pick.
    return number->IsSelected() && IsPick4() ? TapResult::RefusedPick4 : TapResult::RefusedFull;
}

bool LottoCardSelection::PowerTapUndoesFirst() {
    // Step two is reached only on a two-step card, so the power pool exists whenever the first
    // test passes.
    return InStepTwo() && m_VevazEdedeNumberManager->PickTotal() == 1 &&
           !m_VevazEdedeNumberManager->GetSelectedNumbers().empty();
}

LottoCardSelection::NumberList LottoCardSelection::ResetVevazEdedeSelection() {
    if (!m_VevazEdedeNumberManager) return {};
    // Copied before the reset, because the getter returns the manager's own list, which is rebuilt
    // without these records afterwards.
    NumberList undone = m_VevazEdedeNumberManager->GetSelectedNumbers();
    m_VevazEdedeNumberManager->ResetSelectedNumbers();
    return undone;
}

bool LottoCardSelection::TogglePowerNumber(const Number& number) {
    if (!InStepTwo() || !number) return false;
    return m_VevazEdedeNumberManager->ToggleNumberIsSelected(number);
}

LottoCardSelection::NumberList LottoCardSelection::QuickPick() {
    if (InStepOne()) {
        m_NumberManager->QuickSelectRemainingNumbers();
        NumberList fresh;
        for (const auto& n : m_NumberManager->GetSelectedNumbersInOrder())
            if (n->CurrentState() == LottoNumberVO::State::QuickSelected) fresh.push_back(n);
        return fresh;
    }
    if (InStepTwo()) {
        m_VevazEdedeNumberManager->QuickSelectAllNumbers();
        return m_VevazEdedeNumberManager->GetSelectedNumbers();
    }
    return {};
}

LottoCardSelection::NumberList LottoCardSelection::Clear() {
    if (InStepOne()) {
        NumberList picked = m_NumberManager->GetSelectedNumbers();
        m_NumberManager->ResetSelectedNumbers();
        return picked;
    }
    if (InStepTwo()) return ResetVevazEdedeSelection();
    return {};
}

bool LottoCardSelection::IsSubmitEnabled() {
    // The step flag stays false after step two, so this can still answer true while the prompt is
    // up or after submission.
    if (m_Kind == Kind::TwoStep && !m_IsOnStepOne) return m_VevazEdedeNumberManager->IsPickTotal();
    return m_NumberManager->IsPickTotal();
}

const char* LottoCardSelection::SubmitLabelKey() const {
    return m_Kind == Kind::TwoStep && m_IsOnStepOne ? CopyConstants::CP_LOTTO_CARDS_NEXT
                                                    : CopyConstants::CP_LOTTO_CARDS_SUBMIT;
}

const char* LottoCardSelection::HelpButtonWord() const {
    return m_Kind == Kind::TwoStep && m_IsOnStepOne ? "CONTINUE" : "SUBMIT";
}

LottoCardSelection::SubmitAction LottoCardSelection::PressSubmit() {
    // The phase test stops a repeated press: the pools stay complete after a submission, and a
    // second pass would append the same picks to the pending lists again.
    if (m_Phase != Phase::Picking || !IsSubmitEnabled()) return SubmitAction::None;
    switch (m_Kind) {
        case Kind::TwoStep:
            // The first press changes only the step; the phase remains Picking, so the power grid
            // takes taps and the next press can open the prompt.
            if (m_IsOnStepOne) {
                m_IsOnStepOne = false;
                return SubmitAction::MoveToStepTwo;
            }
            m_Phase = Phase::AwaitingPrompt;
            return SubmitAction::ShowPrompt;
        case Kind::ChosenPowerNumber:
            m_Submission = Submit(MainPicks(), m_SavedVevazEdedeNumber);
            return SubmitAction::Submit;
        case Kind::Plain:
            break;
    }
    // The power list is empty here but present, so SecondaryNumbers holds an empty vector and not
    // nullopt.
    m_Submission = Submit(MainPicks(), {});
    return SubmitAction::Submit;
}

std::optional<LottoCardSubmitGameEventArgs> LottoCardSelection::ConfirmPrompt() {
    if (m_Phase != Phase::AwaitingPrompt) return std::nullopt;
    // Submit moves the phase on, which makes a second confirmation return nullopt.
    return Submit(MainPicks(), m_VevazEdedeNumberManager->GetSelectedNumbers());
}

std::optional<LottoCardSubmitGameEventArgs> LottoCardSelection::TakeSubmission() {
    auto submission = std::move(m_Submission);
    // A moved-from optional still counts as holding a value; without the reset a second call would
    // return an emptied submission.
    m_Submission.reset();
    return submission;
}

LottoCardSelection::NumberList LottoCardSelection::MainPicks() {
    // Tapping 9, 3, 7, 1 on a card of four submits 9, 3, 7, 1. Other cards use the cached list as
    // it stands: ascending after a rebuild, but in pick order if QuickPick has sorted it and no
    // state changed since.
    return IsPick4() ? m_NumberManager->GetSelectedNumbersInOrder() : m_NumberManager->GetSelectedNumbers();
}

LottoCardSubmitGameEventArgs LottoCardSelection::Submit(const NumberList& picks,
                                                        const NumberList& powerPicks) {
    m_Phase = Phase::Submitted;
    m_PendingSubmissionNumbers.insert(m_PendingSubmissionNumbers.end(), picks.begin(), picks.end());
    m_PendingSubmissionSecondaryNumbers.insert(m_PendingSubmissionSecondaryNumbers.end(), powerPicks.begin(),
                                               powerPicks.end());
    return {NumbersOf(picks), NumbersOf(powerPicks)};
}

void LottoCardSelection::DisposeSelf() {
    if (m_NumberManager) m_NumberManager->Dispose();
    if (m_VevazEdedeNumberManager) m_VevazEdedeNumberManager->Dispose();
    m_SavedVevazEdedeNumber.clear();
    m_PendingSubmissionNumbers.clear();
    m_PendingSubmissionSecondaryNumbers.clear();
    m_Submission.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards

/*
 * Holds the records of one pool and derives the picked lists from their states on demand. A state
 * change travels through the record's bindings to OnNumberChanged, which marks both lists, and the
 * next getter call rebuilds the one it needs. A list obtained by reference can therefore change
 * under its holder, so callers copy it before they reset or redraw. NextOrder supplies the pick
 * order for hand picks and quick picks alike.
 */
#include "games/lotto/LottoNumberManager.h"

#include <algorithm>

#include "framework/core/CollectionExtensions.h"
#include "framework/data/BindingHelper.h"

namespace Vexlo::Lotto::Cards {

using Data::LottoNumberVO;
using State = LottoNumberVO::State;

std::shared_ptr<LottoNumberManager> LottoNumberManager::Create(int32_t numTotal, int32_t pickTotal) {
    auto manager = Make<LottoNumberManager>(PassKey{}, pickTotal);
    manager->SetNumbers(numTotal);
    return manager;
}

LottoNumberManager::LottoNumberManager(PassKey, int32_t pickTotal) : m_PickTotal(pickTotal) {}

void LottoNumberManager::SetNumbers(int32_t numTotal) {
    // Must come before the records are dropped: others may still hold them, and their changes
    // would go on reaching this manager.
    Unlisten();
    m_Numbers.clear();
    // Numbers start at 1 and positions at 0, so number n sits at index n - 1. A total of zero or
    // less leaves the pool empty.
    for (int32_t n = 1; n <= numTotal; ++n) {
        auto number = Make<LottoNumberVO>();
        number->Number = n;
        Listen(number);
        m_Numbers.push_back(std::move(number));
    }
    // Swapping the records raises no state change, so the lists are marked by hand; otherwise they
    // would still show the old pool.
    m_SelectedNumbersIsDirty = true;
    m_UserSelectedNumbersIsDirty = true;
}

void LottoNumberManager::Set(size_t index, const Number& number) {
    m_Numbers.at(index) = number;
    // A null entry is stored without a listener, and the loops over the pool skip it.
    if (number) Listen(number);
    m_SelectedNumbersIsDirty = true;
    m_UserSelectedNumbersIsDirty = true;
}

bool LottoNumberManager::IsPickTotal() {
    return static_cast<int32_t>(GetSelectedNumbers().size()) == m_PickTotal;
}

LottoNumberManager::NumberList& LottoNumberManager::GetSelectedNumbers() {
    if (m_SelectedNumbersIsDirty) {
        m_SelectedNumbers.clear();
        for (const auto& number : m_Numbers)
            if (number && number->IsSelected()) m_SelectedNumbers.push_back(number);
        m_SelectedNumbersIsDirty = false;
    }
    return m_SelectedNumbers;
}

LottoNumberManager::NumberList& LottoNumberManager::GetUserSelectedNumbers() {
    if (m_UserSelectedNumbersIsDirty) {
        m_UserSelectedNumbers.clear();
        for (const auto& number : m_Numbers)
            if (number && number->CurrentState() == State::Selected) m_UserSelectedNumbers.push_back(number);
        m_UserSelectedNumbersIsDirty = false;
    }
    return m_UserSelectedNumbers;
}

LottoNumberManager::NumberList& LottoNumberManager::GetSelectedNumbersInOrder() {
    auto& list = GetSelectedNumbers();
    std::stable_sort(list.begin(), list.end(),
                     [](const Number& a, const Number& b) { return a->Order() < b->Order(); });
    return list;
}

bool LottoNumberManager::ToggleNumberIsSelected(const Number& number) {
    if (!number) return false;
    if (number->IsSelected() && m_PickTotal == 4) return false;
    const auto count = static_cast<int32_t>(GetSelectedNumbers().size());
    // The limit applies to new picks only. With five of five picked, a sixth is refused but an
    // unpick goes through.
    if (!number->IsSelected() && count >= m_PickTotal) return false;
    // Read before the state changes, because NextOrder looks at picked records. A number left with
    // order 7 from an earlier pick would otherwise count itself and get 8, even if the others hold
    // only 0 and 1.
    const int32_t order = NextOrder();
    number->SetCurrentState(number->CurrentState() == State::Unselected ? State::Selected
                                                                        : State::Unselected);
    if (number->IsSelected()) number->SetOrder(order);
    return true;
}

void LottoNumberManager::ResetSelectedNumbers() {
    for (const auto& number : m_Numbers)
        if (number) number->SetCurrentState(State::Unselected);
}

void LottoNumberManager::ResetQuickSelectedNumbers() {
    for (const auto& number : m_Numbers)
        if (number && number->CurrentState() == State::QuickSelected)
            number->SetCurrentState(State::Unselected);
}

void LottoNumberManager::QuickSelectRemainingNumbers() {
    // Frees the places of the old quick picks and puts those numbers back among the candidates.
    // With a pick total of 6 and 2 hand picks, 4 numbers are drawn however many quick picks were
    // held.
    ResetQuickSelectedNumbers();
    NumberList candidates;
    for (const auto& number : m_Numbers)
        if (number && number->CurrentState() != State::Selected) candidates.push_back(number);
    // Shuffling once and taking from the front draws without repeats.
    CollectionExtensions::Shuffle(candidates);
    QuickSelect(candidates, m_PickTotal - static_cast<int32_t>(GetUserSelectedNumbers().size()));
}

void LottoNumberManager::QuickSelectAllNumbers() {
    ResetSelectedNumbers();
    NumberList candidates;
    for (const auto& number : m_Numbers)
        if (number) candidates.push_back(number);
    CollectionExtensions::Shuffle(candidates);
    QuickSelect(candidates, m_PickTotal);
}

void LottoNumberManager::QuickSelect(NumberList& candidates, int32_t count) {
    int32_t order = NextOrder();
    // The count is raised to at least 0 before the cast, since a negative value would become a
    // huge size. A count of -1 draws nothing; 5 from 3 candidates draws 3.
    const auto n = std::min(static_cast<size_t>(std::max(count, 0)), candidates.size());
    for (size_t i = 0; i < n; ++i) {
        candidates[i]->SetCurrentState(State::QuickSelected);
        candidates[i]->SetOrder(order++);
    }
}

int32_t LottoNumberManager::NextOrder() const {
    int32_t highest = -1;
    for (const auto& number : m_Numbers)
        if (number && number->IsSelected()) highest = std::max(highest, number->Order());
    // Gaps are not refilled: after unpicking order 1 out of 0, 1, 2 the next pick gets 3, so it
    // still sorts last.
    return highest + 1;
}

void LottoNumberManager::Listen(const Number& number) {
    auto bindings = number->Bindings();
    if (!bindings) return;
    // The listener token is kept for the later removal, and the weak pointer does not keep the
    // bindings alive.
    m_Subscriptions.push_back(
        {bindings, bindings->OnPropertyChanged.Add(this, &LottoNumberManager::OnNumberChanged)});
}

void LottoNumberManager::Unlisten() {
    for (const auto& s : m_Subscriptions)
        if (auto bindings = s.bindings.lock()) bindings->OnPropertyChanged.Remove(s.token);
    m_Subscriptions.clear();
}

void LottoNumberManager::OnNumberChanged(Engine::Object*, const Tarsil::Data::BindingEventArgs& args) {
    // Only the state decides who is in the lists. A changed order needs no rebuild, as
    // GetSelectedNumbersInOrder sorts on each call.
    if (args.PropertyName() != LottoNumberVO::STATE_CHANGED) return;
    m_SelectedNumbersIsDirty = true;
    m_UserSelectedNumbersIsDirty = true;
}

void LottoNumberManager::DisposeSelf() {
    Unlisten();
    m_Numbers.clear();
    m_SelectedNumbers.clear();
    m_UserSelectedNumbers.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards

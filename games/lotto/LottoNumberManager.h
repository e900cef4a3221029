#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "games/lotto/records/LottoNumberVO.h"

namespace Vexlo::Lotto::Cards {

// The selection model of one lotto number pool 1..N: which numbers are picked, by the player or by
// quick pick, and in which order. The picked lists are caches that the manager keeps and hands out
// by reference; any state change of a record (through the manager or not) marks them for rebuild.
//
// Pick orders are unique among the picked numbers: every new pick, by hand or by quick pick, takes
// one more than the highest order held, so sorting by order gives the order of picking.
class LottoNumberManager : public Tarsil::Core::TAbstractDisposable {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    using Number = std::shared_ptr<Data::LottoNumberVO>;
    using NumberList = std::vector<Number>;

    // A pool of numTotal unpicked numbers of which pickTotal make a complete pick.
    static std::shared_ptr<LottoNumberManager> Create(int32_t numTotal, int32_t pickTotal);
    LottoNumberManager(PassKey, int32_t pickTotal);

    // Replaces the pool with numTotal unpicked numbers 1..numTotal.
    void SetNumbers(int32_t numTotal);

    size_t Count() const { return m_Numbers.size(); }
    // The record at a 0-based position of the pool; throws std::out_of_range outside it.
    const Number& operator[](size_t index) const { return m_Numbers.at(index); }
    void Set(size_t index, const Number& number);
    NumberList::const_iterator begin() const { return m_Numbers.begin(); }
    NumberList::const_iterator end() const { return m_Numbers.end(); }

    int32_t PickTotal() const { return m_PickTotal; }
    bool IsPickTotal();

    // The picked numbers (by the player or by quick pick), ascending after a rebuild.
    NumberList& GetSelectedNumbers();
    // The numbers the player picked by hand, ascending.
    NumberList& GetUserSelectedNumbers();
    // Sorts the picked list by order of picking and returns it; it keeps that order until the next
    // state change.
    NumberList& GetSelectedNumbersInOrder();

    // Picks or unpicks one number; false when refused: the pick is full, or the number is picked on
    // a card of four picks (where only a reset unpicks).
    bool ToggleNumberIsSelected(const Number& number);

    void ResetSelectedNumbers();
    void ResetQuickSelectedNumbers();
    // Draws fresh quick picks to top up the player's own picks to a complete pick.
    void QuickSelectRemainingNumbers();
    // Replaces the whole pick with quick picks.
    void QuickSelectAllNumbers();

protected:
    void DisposeSelf() override;

private:
    void Listen(const Number& number);
    void Unlisten();
    void OnNumberChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& args);
    // One more than the highest order among the picked numbers; 0 when none is picked.
    int32_t NextOrder() const;
    // Quick-selects the first count candidates in their order, numbering them from NextOrder.
    void QuickSelect(NumberList& candidates, int32_t count);

    struct Subscription {
        std::weak_ptr<Tarsil::Data::BindingHelper> bindings;
        Engine::ListenerToken token = 0;
    };

    NumberList m_Numbers;
    NumberList m_SelectedNumbers;
    NumberList m_UserSelectedNumbers;
    bool m_SelectedNumbersIsDirty = true;
    bool m_UserSelectedNumbersIsDirty = true;
    int32_t m_PickTotal = 0;
    std::vector<Subscription> m_Subscriptions;
};

}  // namespace Vexlo::Lotto::Cards

/*
 * Declares what a results row shares with its subclasses: the bound UI parts, the amounts, the
 * palette and the lists of spawned objects. A subclass must supply InitPickedNumbers, which picks
 * the colour and can hand the work to SpawnPickedNumbers. The other virtual steps have defaults
 * that a subclass may extend.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"
#include "results/checkmynumbers/CheckMyNumbersSpawn.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

class CheckMyNumbersResultsNumberObject;
class CheckMyNumbersResultsSpacerObject;

// Base of the results rows of one played entry: the picked numbers with separators between them,
// the main amount with its label, the jackpot label and the award background.
class BaseResultsCell : public Tarsil::Core::TBehaviour {
public:
    // Prefab names handed to SpawnUnder; they have to match the assets exactly.
    static constexpr char NUMBER_ASSET[] = "CheckMyNumbersResultsNumberObject_TProc.prefab";
    static constexpr char SPACER_ASSET[] = "CheckMyNumbersResultsSpacerObject_TProc.prefab";
    // Black on grey is the plain award look set by SetCellColours; the green pair below belongs to
    // SetCashColours.
    static constexpr Engine::Color m_TokenTextBlack = Vexlo::Lotto::CheckMyNumbers::Rgba(0, 0, 0);
    static constexpr Engine::Color m_TokenBGGrey = Vexlo::Lotto::CheckMyNumbers::Rgba(224, 224, 224);
    static constexpr Engine::Color m_CashTextGreen = Vexlo::Lotto::CheckMyNumbers::Rgba(39, 98, 39);
    static constexpr Engine::Color m_CashBGGreen = Vexlo::Lotto::CheckMyNumbers::Rgba(156, 255, 156);

    static void DescribeFields(Engine::FieldTable<BaseResultsCell>& fields);

    // DescribeFields exposes this and the next four members by name, so renaming one means
    // changing its entry there too.
    std::shared_ptr<Engine::UI::RectTransform> m_PickedNumbersContainer;
    std::shared_ptr<Engine::UI::Label> m_TokenAmount;
    std::shared_ptr<Engine::UI::Label> m_TokensLabel;
    std::shared_ptr<Engine::UI::Label> m_JackpotLabel;
    std::shared_ptr<Engine::UI::Image> m_AwardCellBackground;

    // The raw numbers behind the text, written by SetTokens and SetCash. Assigning them directly
    // leaves the labels unchanged.
    int32_t TokenAmount = 0;
    int32_t CashAmount = 0;

    virtual void Init();
    virtual void SetConstants();
    virtual void SetTokens(int32_t tokenAmount);
    virtual void SetCash(int32_t cashAmount);
    virtual void ToggleJackpot(bool toggle);
    virtual void SetCellColours();
    // Spawns the numbers in the row's own colour.
    virtual void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) = 0;
    // Adds to what is already in the lists, so a second call without Init in between extends the
    // row instead of replacing it.
    void SpawnPickedNumbers(const std::vector<int32_t>& numbersToSpawn, Engine::Color elementColour);

    // Returns the live list, not a copy: a later spawn or Init changes what the caller sees.
    const std::vector<std::shared_ptr<CheckMyNumbersResultsNumberObject>>& PickedNumbers() const {
        return m_PickedNumbersList;
    }
    const std::vector<std::shared_ptr<CheckMyNumbersResultsSpacerObject>>& Spacers() const {
        return m_SpacerObjectList;
    }

protected:
    // The cash labels come in as arguments because this base holds none; either may be null.
    void SetCashColours(const std::shared_ptr<Engine::UI::Label>& cashAmount,
                        const std::shared_ptr<Engine::UI::Label>& cashLabel);

    // The last number and spacer objects made.
    std::shared_ptr<CheckMyNumbersResultsNumberObject> m_PickedNumberObject;
    // Overwritten by every spacer spawn, with null when the spawn fails; the list below keeps the
    // earlier ones.
    std::shared_ptr<CheckMyNumbersResultsSpacerObject> m_SpacerObject;
    // Holds the number objects in spawn order, which is the order of the numbers passed in.
    std::vector<std::shared_ptr<CheckMyNumbersResultsNumberObject>> m_PickedNumbersList;
    std::vector<std::shared_ptr<CheckMyNumbersResultsSpacerObject>> m_SpacerObjectList;
};

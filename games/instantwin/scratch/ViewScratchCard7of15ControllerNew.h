#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::Scratch {

class ViewScratchCard7of15ContentNew;

// The 7-of-15 card: the server's board as a row of match numbers and a grid of your-numbers, each
// matched square paired with a match number of its value. A drag uncovers at most one cell (match
// numbers first); a pair lights up when its second half is uncovered; the card ends when every cell
// is uncovered or by reveal all.
class ViewScratchCard7of15ControllerNew : public ViewScratchCardControllerNew {
public:
    static constexpr char LAYOUT[] = "ViewScratchCards7of15New_TProc.prefab";
    static constexpr char TUTORIAL_FLAG[] = "TutorialScratchCard7of15";

    using CellPair = std::pair<std::shared_ptr<ScratchCardNumber>, std::shared_ptr<ScratchCardNumber>>;

    explicit ViewScratchCard7of15ControllerNew(std::shared_ptr<ViewScratchCardInitData> data);
    ViewScratchCard7of15ControllerNew(std::shared_ptr<ViewScratchCardInitData> data, std::string layout,
                                      std::vector<std::string> libraries, int32_t matchCount,
                                      int32_t yourCount);

    // In the order they were entered; the pairs as match cell → your cell.
    const std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>&
    MatchNumbersLookup() const {
        return m_MatchNumbersLookup;
    }
    const std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>&
    YourNumbersLookup() const {
        return m_YourNumbersLookup;
    }
    const std::vector<CellPair>& MatchNumbers() const { return m_MatchNumbers; }
    // Every clone of both templates, laid out or not, in creation order.
    const std::vector<std::shared_ptr<ScratchCardNumber>>& MatchCells() const { return m_MatchCells; }
    const std::vector<std::shared_ptr<ScratchCardNumber>>& YourCells() const { return m_YourCells; }
    int32_t ScratchedTotal() const { return m_ScratchedTotal; }
    int32_t ScratchableTotal() const { return m_ScratchableTotal; }
    const std::shared_ptr<ViewScratchCard7of15ContentNew>& Content() const { return m_Content; }

    // Cash when the lower-cased text contains "cash" or "monetary", else tokens: the app's one rule
    // for prize-type names.
    static int32_t ConvertStringToPrizeType(const std::string& text);

    std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>> LaidOutCells() const override;

protected:
    void InitAfterPrefabLoadComplete() override;
    void HandleOnScratchUpdate() override;
    std::string GetTutorialFlag() const override { return TUTORIAL_FLAG; }
    std::shared_ptr<Data::GenericErrorDataVO> GetHelpDataVO() override;
    std::shared_ptr<Engine::Tweening::Sequence> RevealAll() override;
    void ApplyTheme() override;
    void DisposeSelf() override;
    virtual void InitCard();

    void CalculateCellSizes();
    void GenerateServerCard();
    virtual void CheckForScratches();
    virtual void CheckFinished();
    // Whether a matched multiplier square becomes a multiplier cell (the 7-of-25 card's).
    virtual bool HasMultiplierCells() const { return false; }
    // The finishing sequence: fade, all pairs, 2 s, hand-over.
    void Finish();
    std::shared_ptr<ScratchCardNumber> YourCellOf(const std::shared_ptr<ScratchCardNumberVO>& record) const;
    std::shared_ptr<ScratchCardNumber> MatchCellOf(const std::shared_ptr<ScratchCardNumberVO>& record) const;

    std::shared_ptr<ViewScratchCard7of15ContentNew> m_Content;
    int32_t m_MatchNumbersCount = 7;
    int32_t m_YourNumbersCount = 15;
    std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>
        m_MatchNumbersLookup;
    std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>
        m_YourNumbersLookup;
    std::vector<CellPair> m_MatchNumbers;
    std::vector<std::shared_ptr<ScratchCardNumber>> m_MatchCells;
    std::vector<std::shared_ptr<ScratchCardNumber>> m_YourCells;
    int32_t m_ScratchedTotal = 0;
    int32_t m_ScratchableTotal = 22;

private:
    std::shared_ptr<ScratchCardNumber> Clone(const std::shared_ptr<ScratchCardNumber>& templateCell,
                                             const std::shared_ptr<Engine::UI::RectTransform>& parent);
};

}  // namespace Vexlo::Lotto::Scratch

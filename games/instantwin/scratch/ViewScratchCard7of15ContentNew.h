#pragma once

#include <map>
#include <memory>

#include "games/instantwin/scratch/ViewScratchCardContentNew.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class GridLayoutGroup;
class HorizontalLayoutGroup;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Scratch {

class ScratchCardNumber;

// The 7-of-15 card's layout: the titles and rules of the two number groups, the row of match
// numbers and the grid of your-numbers, each with its hidden template cell.
class ViewScratchCard7of15ContentNew : public ViewScratchCardContentNew {
public:
    static void DescribeFields(Engine::FieldTable<ViewScratchCard7of15ContentNew>& fields);

    std::shared_ptr<Engine::UI::Label> MatchNumbersTitleTxt, YourNumbersTitleTxt;
    std::shared_ptr<Engine::UI::Image> MatchNumbersRule, YourNumbersRule;
    std::shared_ptr<Engine::UI::GridLayoutGroup> YourNumbersContainer;
    std::shared_ptr<ScratchCardNumber> YourNumberTemplate;
    std::shared_ptr<Engine::UI::HorizontalLayoutGroup> MatchNumbersContainer;
    std::shared_ptr<ScratchCardNumber> MatchNumberTemplate;

    // One pair's highlight, starting after 0.6 s.
    std::shared_ptr<Engine::Tweening::Sequence> ShowMatch(const std::shared_ptr<ScratchCardNumber>& number,
                                                          const std::shared_ptr<ScratchCardNumber>& match);
    // Every pair's highlight, 0.1 s apart, starting after 0.2 s; returned for appending.
    std::shared_ptr<Engine::Tweening::Sequence> ShowMatch(
        const std::vector<std::pair<std::shared_ptr<ScratchCardNumber>, std::shared_ptr<ScratchCardNumber>>>&
            matches);

    // Pairs highlighted so far, for diagnostics.
    int HighlightedPairs() const { return m_HighlightedPairs; }

protected:
    void AssertEditorAssignments() override;

private:
    void Highlight(const std::shared_ptr<ScratchCardNumber>& cell);
    void Whiten(const std::shared_ptr<ScratchCardNumber>& cell);
    int m_HighlightedPairs = 0;
};

}  // namespace Vexlo::Lotto::Scratch

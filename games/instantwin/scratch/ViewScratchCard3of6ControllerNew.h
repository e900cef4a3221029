#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/instantwin/scratch/ViewScratchCardContentNew.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"

namespace Engine::UI {
class GridLayoutGroup;
}

namespace Vexlo::Lotto::Scratch {

// The 3-of-6 card's layout: its title and the grid of six cells with the hidden template.
class ViewScratchCard3of6ContentNew : public ViewScratchCardContentNew {
public:
    static void DescribeFields(Engine::FieldTable<ViewScratchCard3of6ContentNew>& fields);

    std::shared_ptr<Engine::UI::Label> TitleTxt;
    std::shared_ptr<Engine::UI::GridLayoutGroup> MatchNumbersContainer;
    std::shared_ptr<ScratchCardNumber> MatchNumberTemplate;

    // The three matching cells punch 0.1 s apart, their values in the match look; after 0.2 s.
    std::shared_ptr<Engine::Tweening::Sequence> ShowMatch(
        const std::vector<std::shared_ptr<ScratchCardNumber>>& matches);
    int MatchAnimations() const { return m_MatchAnimations; }

private:
    int m_MatchAnimations = 0;
};

// The 3-of-6 card, made on the device around the card's one prize: three cells share the card's
// number and prize (cash for a winner, else the instant-win token prize), three are decoys. The third
// matching cell uncovered celebrates the match; the sixth cell ends the card.
class ViewScratchCard3of6ControllerNew : public ViewScratchCardControllerNew {
public:
    static constexpr char LAYOUT[] = "ViewScratchCards3of6New_TProc.prefab";
    static constexpr char TUTORIAL_FLAG[] = "TutorialScratchCard3of6";

    explicit ViewScratchCard3of6ControllerNew(std::shared_ptr<ViewScratchCardInitData> data);

    const std::vector<std::shared_ptr<ScratchCardNumber>>& MatchNumbers() const { return m_MatchNumbers; }
    const std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>&
    MatchNumbersLookup() const {
        return m_MatchNumbersLookup;
    }
    int32_t MatchesRevealed() const { return m_MatchesRevealed; }
    int32_t Scratched() const { return m_Scratched; }
    const std::shared_ptr<ViewScratchCard3of6ContentNew>& Content() const { return m_Content; }
    std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>> LaidOutCells() const override;

protected:
    void InitAfterPrefabLoadComplete() override;
    void HandleOnScratchUpdate() override;
    std::string GetTutorialFlag() const override { return TUTORIAL_FLAG; }
    std::shared_ptr<Data::GenericErrorDataVO> GetHelpDataVO() override;
    std::shared_ptr<Engine::Tweening::Sequence> RevealAll() override;
    void ShowRewardModal() override;
    void ApplyTheme() override;
    void DisposeSelf() override;

private:
    void GenerateFakeCard();
    void CheckForScratches();
    uint64_t WinningAmount() const;

    static constexpr int32_t m_MatchingNumbersCount = 3;
    static constexpr int32_t m_TotalNumbersCount = 6;

    std::shared_ptr<ViewScratchCard3of6ContentNew> m_Content;
    std::vector<std::shared_ptr<ScratchCardNumber>> m_MatchNumbers;
    std::vector<std::pair<std::shared_ptr<ScratchCardNumberVO>, std::shared_ptr<ScratchCardNumber>>>
        m_MatchNumbersLookup;
    int32_t m_MatchesRevealed = 0;
    int32_t m_Scratched = 0;
    int32_t m_ScratchedTotal = m_TotalNumbersCount;
};

}  // namespace Vexlo::Lotto::Scratch

#pragma once

#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"

namespace Vexlo::Lotto::Scratch {

// The 7-of-25 card's layout: the 7-of-15 card's groups, with room for multiplier cells.
class ViewScratchCard7of25Content : public ViewScratchCard7of15ContentNew {
public:
    // A multiplier icon's punch, starting after 0.2 s.
    std::shared_ptr<Engine::Tweening::Sequence> ShowMatch(const std::shared_ptr<Engine::UI::RawImage>& icon);
    using ViewScratchCard7of15ContentNew::ShowMatch;
    int MultiplierPunches() const { return m_MultiplierPunches; }

private:
    int m_MultiplierPunches = 0;
};

// The 7-of-25 card: seven winning numbers and twenty-five player numbers from the server's board,
// matched multiplier squares as 5x or 10x cells. A drag may uncover one winning and one player cell;
// the seventh winning number or the 32nd cell ends the card. Its help is the multiplier how-to-play.
class ViewScratchCard7of25Controller : public ViewScratchCard7of15ControllerNew {
public:
    static constexpr char LAYOUT[] = "ViewScratchCards7of25_TProc.prefab";

    explicit ViewScratchCard7of25Controller(std::shared_ptr<ViewScratchCardInitData> data);

    bool EarlyOut() const { return m_EarlyOut; }
    int32_t MatchNumbersScratched() const { return m_MatchNumbersScratched; }
    std::shared_ptr<ViewScratchCard7of25Content> Content25() const;

protected:
    void HandleHelpBtnOnClick() override;
    void HandleFirstPlayHelp() override;
    // The card has no help dialog record.
    std::shared_ptr<Data::GenericErrorDataVO> GetHelpDataVO() override { return nullptr; }
    bool HasMultiplierCells() const override { return true; }
    void CheckForScratches() override;
    void CheckFinished() override;

private:
    void ShowHowToPlay();

    bool m_EarlyOut = false;
    int32_t m_MatchNumbersScratched = 0;
};

}  // namespace Vexlo::Lotto::Scratch

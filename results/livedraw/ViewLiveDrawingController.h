#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
class RenderTexture;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class KenoDrawingCardResultVO;
class KenoLiveDrawVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

class LiveDrawingCardElement;
class LiveDrawingInitData;
class LiveDrawingNumberElement;
class ViewLiveDrawingContent;

// The live drawing of a keno contest, or the replay of an earlier one: the board of 99 numbers and
// a card per keno card of the contest; the drawn numbers are revealed one by one in random order,
// each punching and lighting the cards that hold it, then the played cards flip over to what they
// won. A live drawing ends with the no-win dialog or the reward screen, whose continue button
// clears this screen; a replay stays, with buttons to pick another drawing or go to the lobby.
// The screen never calls the server: its opener has loaded the drawing.
class ViewLiveDrawingController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewLiveDrawing_TProc.prefab";
    static constexpr char NUMBER_LAYOUT[] = "LiveDrawingNumberElement_TProc.prefab";
    static constexpr char CARD_LAYOUT[] = "LiveDrawingCardElement_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30ViewLiveDrawingAssets";
    static constexpr char DID_I_WIN_LIBRARY[] = "LibraryL30KenoDidIWinPromptAssets";
    static constexpr char TWEEN_ID[] = "ViewLiveDrawing";
    static constexpr int32_t BOARD_SIZE = 99;
    static constexpr float RESULTS_DELAY = 1.5f;

    explicit ViewLiveDrawingController(std::shared_ptr<LiveDrawingInitData> initData);

    const std::shared_ptr<LiveDrawingInitData>& InitData() const { return m_InitData; }
    const std::shared_ptr<Data::KenoLiveDrawVO>& DrawingVO() const { return m_DrawingVO; }

    const std::shared_ptr<ViewLiveDrawingContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<LiveDrawingNumberElement>>& DrawingNumbers() const {
        return m_DrawingNumbers;
    }
    const std::vector<std::shared_ptr<LiveDrawingCardElement>>& DrawingCards() const {
        return m_DrawingCards;
    }
    const std::shared_ptr<Engine::Tweening::Sequence>& DrawingSequence() const {
        return m_PlayDrawingSequence;
    }
    uint64_t CashWinValue() const { return m_CashWinValue; }
    uint64_t TokenWinValue() const { return m_TokenWinValue; }
    int32_t CardsPlayed() const { return m_CardsPlayed; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    // Logs, once per drawing, server data the board, the pay lists or the cards cannot show.
    void ReportOutOfRangeData() const;
    void SetupParticles();
    std::shared_ptr<Engine::Tweening::Sequence> PlayDrawing();
    void DrawingSequenceOnComplete();
    void ShowDrawingResults();
    void HandleRewardModalClose();
    void ShowMainMenu();
    void HandleViewOnChangeTime();
    void ShowPreviousLiveDrawPicker();
    void HandleViewOnMainMenu();
    static void KillSequence(std::shared_ptr<Engine::Tweening::Sequence>& sequence);

    std::shared_ptr<ViewLiveDrawingContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::vector<std::shared_ptr<LiveDrawingNumberElement>> m_DrawingNumbers;
    std::vector<std::shared_ptr<LiveDrawingCardElement>> m_DrawingCards;
    std::vector<int32_t> m_WinningNumbers;
    std::vector<std::shared_ptr<Data::KenoDrawingCardResultVO>> m_CardResults;
    std::shared_ptr<Engine::Tweening::Sequence> m_PlayInSequence, m_PlayDrawingSequence, m_PlayOutSequence;
    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture, m_PartyParticleRenderTexture;
    uint64_t m_CashWinValue = 0;
    uint64_t m_TokenWinValue = 0;
    int32_t m_CardsPlayed = 0;
    std::shared_ptr<LiveDrawingInitData> m_InitData;
    std::shared_ptr<Data::KenoLiveDrawVO> m_DrawingVO;
};

}  // namespace Vexlo::Lotto::UI

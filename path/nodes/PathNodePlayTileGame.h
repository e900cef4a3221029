#pragma once

#include <functional>
#include <memory>
#include <string>

#include "path/engine/PathNodeAbstractGame.h"

namespace Vexlo::Lotto::Data {
class LottoCardDSConfigVO;
class UserSelectionVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class PlayTileService;
}

namespace Vexlo::Lotto::Path {

// What the lotto card, the mega multiplier card and the power-number picker share in their submit:
// the play-tile call and its reply (a reply without an answer fails the submit), the failure, the
// tracking of an answer, and the cards' theme pictures, exit flows and game-over screen.
class PathNodePlayTileGame : public PathNodeAbstractGame {
protected:
    using PathNodeAbstractGame::PathNodeAbstractGame;
    using Step = std::shared_ptr<Tarsil::Command::ICommand>;

    // Sends the play: its reply runs onReply while the node lives, a failed call the submit's failure
    // (tracked when asked).
    void SendPlay(std::shared_ptr<Net::PlayTileService> service, std::function<void()> onReply,
                  bool trackFailure = true);
    // The reply of the play sent, taken from the node: its answer goes to onAnswer and the call is
    // disposed after; without an answer the submit fails (tracked when asked).
    void TakeAnswer(const std::function<void(const Data::PlayTileServiceResponseVO&)>& onAnswer,
                    bool trackFailure = true);
    // The play's success (for a success status) and an entered contest.
    void TrackAnswer(const Data::PlayTileServiceResponseVO& response);
    // A card's answer: the unlock progress to the path, then the play tracked, then the lotto card's
    // catch-all event.
    void TrackCardAnswer(const Data::PlayTileServiceResponseVO& response);
    // Disposes the call, tracks the failure when asked and leaves the path with an error.
    void HandleSubmitGameFailure(bool track = true);

    // A card's exit flow: the path's progress, the game's screen disposed, the next node's load when
    // asked, the token bonuses, the game-over screen when one is made (after the bonuses are), the
    // post-roll ads; then onDone.
    void RunCardExitFlow(const Data::PlayTileServiceResponseVO& response, bool loadNextFirst,
                         const std::function<Step()>& gameOver, std::function<void()> onDone);
    // The lotto game-over screen in the layout, with the path's logo (else the game's), whose choice
    // lands in the selection.
    static Step GameOverCommand(const ViewPathGameInitData& initData,
                                std::shared_ptr<Data::UserSelectionVO> selection, bool showContinue,
                                std::string layout);

    // A card's theme pictures (the splash, both banners and the selected number's) loaded into the
    // node's cache group; released again, and the memory cache wiped, when the card closes.
    void LoadCardTextures(const std::shared_ptr<Data::LottoCardDSConfigVO>& config,
                          const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence);
    void ReleaseCardTextures(const std::shared_ptr<Data::LottoCardDSConfigVO>& config);

    void DisposeSelf() override;

    std::shared_ptr<Net::PlayTileService> m_Service;
};

}  // namespace Vexlo::Lotto::Path

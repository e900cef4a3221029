#pragma once

#include <memory>
#include <optional>
#include <string>

#include "path/engine/PathNodeAbstract.h"

namespace Vexlo::Lotto::AppLobby {
class MessageDataVO;
}
namespace Vexlo::Lotto::UI {
class GreatJobModalController;
}

namespace Vexlo::Lotto::Path {

// Shows one message between two games: the great-job modal for the VIP and the token steps, else a
// generic or reward dialog built from the step's own texts. It asks for the next node while it
// loads, so that the next game is ready when the player has read the message; the loader it shows
// stays up until that game's screen has loaded.
class PathNodeMessage : public PathNodeAbstract {
public:
    static constexpr size_t MAX_NAME_LENGTH = 20;
    static constexpr char NAME_ELLIPSIS[] = "...";

    PathNodeMessage(std::shared_ptr<AppLobby::MessageDataVO> initData,
                    const std::shared_ptr<IPathController>& pathController);

    // Never none: made without data, the node shows the fallback dialog of an empty record.
    const std::shared_ptr<AppLobby::MessageDataVO>& InitData() const { return m_InitData; }
    // The great-job modal while the node shows it.
    const std::shared_ptr<UI::GreatJobModalController>& MessageViewController() const {
        return m_MessageViewController;
    }

    // The first word of the full name, cut to 20 characters and "..." when longer; empty without a
    // full name.
    static std::string PlayerName(const std::optional<std::string>& fullName);

protected:
    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    void InternalStart() override;
    void InternalClose() override;

private:
    void ShowGreatJobModal(bool vip);
    void ShowFallbackDialog();
    void HandlePartialWinMessageCardComplete();
    void HandleMessageStepComplete();
    void DisposeMessageViewController();

    std::shared_ptr<AppLobby::MessageDataVO> m_InitData;
    std::shared_ptr<UI::GreatJobModalController> m_MessageViewController;
};

}  // namespace Vexlo::Lotto::Path

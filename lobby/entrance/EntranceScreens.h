#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tarsil::Command {
class ICommand;
}
namespace Tarsil::Content {
class AbstractContentController;
}
namespace Vexlo::Lotto::Data {
class PartialWinDataVO;
}
namespace Vexlo::Lotto::Path {
class PathCompletionBonusVO;
}

namespace Vexlo::Lotto::AppLobby {

// The screens of other subsystems that the lobby's entrance commands show: each subsystem
// registers how its screen is made. A command whose screen is not registered logs that and
// registers how its screen is made. A command whose screen is not registered logs that and
// completes, so the chain goes on. The engine's reset clears the registrations and puts back the
// defaults of the screens that are built (the tile completion modal, the partial-win prompt, the
// token bonus modal, the welcome-tokens banner, the VIP modal).
class EntranceScreens {
public:
    using Screen = std::shared_ptr<Tarsil::Content::AbstractContentController>;

    EntranceScreens() = delete;

    // The tile completion modal for one path-completion bonus.
    using TileCompletionModalFactory =
        std::function<Screen(const std::shared_ptr<Path::PathCompletionBonusVO>&)>;
    // The partial-win prompt in one of its three states (0 processing, 1 previous days, 2 today).
    using PartialWinPromptFactory =
        std::function<Screen(const std::shared_ptr<Data::PartialWinDataVO>&, int32_t)>;
    // The token bonus promotion modal: header, sub-header, tokens and its layout asset id.
    using SuperPrizePromotionModalFactory =
        std::function<Screen(const std::string&, const std::string&, int32_t, const std::string&)>;
    // The welcome-tokens banner: tokens, description, auto-hide delay in seconds.
    using WelcomeTokensViewFactory = std::function<Screen(uint64_t, const std::string&, float)>;
    // The VIP modal's show command: handle acknowledgement, force, auto-close.
    using VIPModalCommandFactory =
        std::function<std::shared_ptr<Tarsil::Command::ICommand>(bool, bool, bool)>;

    static TileCompletionModalFactory& TileCompletionModal();
    static PartialWinPromptFactory& PartialWinPrompt();
    static SuperPrizePromotionModalFactory& SuperPrizePromotionModal();
    static WelcomeTokensViewFactory& WelcomeTokensView();
    // The VIP modal's own show command unless a test registers another; the reset puts it back.
    static VIPModalCommandFactory& VIPModalCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> DefaultVIPModalCommand(bool handleAcknowledgement,
                                                                             bool force, bool autoClose);
};

}  // namespace Vexlo::Lotto::AppLobby

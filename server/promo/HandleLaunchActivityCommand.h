#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Common::Promo {
class PromoLaunchActivityVO;
}
namespace Vexlo::Lotto {
class DeeplinkProcessingState;
}

namespace Vexlo::Lotto::Command {

// Carries out a promotion's launch activity after sign-in: a "deeplink" goes to one of the app's
// places, a "lottoTile" starts that lobby tile's path. Success or failure goes to tracking and to
// the shared deep-link state; bad input is never raised, only tracked and marked failed. The
// command completes before Execute returns.
class HandleLaunchActivityCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char TYPE_DEEPLINK[] = "deeplink";
    static constexpr char TYPE_LOTTO_TILE[] = "lottoTile";

    HandleLaunchActivityCommand(std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO> vo,
                                std::shared_ptr<DeeplinkProcessingState> deeplinkProcessingState);

protected:
    void ExecuteActual() override;

private:
    using Target = std::function<void(HandleLaunchActivityCommand&)>;
    static const std::map<std::string, Target>& Locations();

    void HandleDeeplink();
    void HandleLottoTile();
    void ShowLiveDrawing();
    void Succeed();
    void Fail(const std::string& description);
    // The parameter's value as text; none when it is missing or null.
    std::optional<std::string> Param(const std::string& key) const;

    std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO> m_LaunchVO;
    std::shared_ptr<DeeplinkProcessingState> m_DeeplinkProcessingState;
};

}  // namespace Vexlo::Lotto::Command

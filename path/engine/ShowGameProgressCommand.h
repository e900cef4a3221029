#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::Path {

class IPathScreen;

// Shows one record's progress banner when the record changed since it was last shown: the record
// is marked clean as the banner shows, and once the banner has played out the tile progress store
// takes its value as the value the player has seen. A record that did not change completes at once.
class ShowGameProgressCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowGameProgressCommand(std::shared_ptr<Data::UnlockProgressVO> unlockProgressVO)
        : m_UnlockProgress(std::move(unlockProgressVO)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleBannerPlayedOut();

    std::shared_ptr<Data::UnlockProgressVO> m_UnlockProgress;
    std::shared_ptr<IPathScreen> m_Banner;
};

}  // namespace Vexlo::Lotto::Path

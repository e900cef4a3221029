#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::AppLobby {

// One tile's unlock: marks it shown, tells the tile and its progress bar to play the unlock and
// completes 0.5 s later, so that unlocks follow each other while their animations overlap.
class ShowTileUnlockedStateCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr float UNLOCK_SECONDS = 0.5f;
    static constexpr char UNLOCK_MESSAGE_PREFIX[] = "UnlockProgressComplete_";

    explicit ShowTileUnlockedStateCommand(std::shared_ptr<Data::UnlockProgressVO> unlockProgressVO)
        : m_UnlockProgressVO(std::move(unlockProgressVO)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::UnlockProgressVO> m_UnlockProgressVO;
    uint32_t m_CallId = 0;
};

}  // namespace Vexlo::Lotto::AppLobby

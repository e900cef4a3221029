#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/OrderedMap.h"
#include "path/engine/IProgressController.h"

namespace Vexlo::Lotto::Path {

// The unlock progress of the lobby's tiles, by progress name, for the life of the app context. The
// first record of a name is stored as it came; later ones update the stored record in place, which
// keeps its Max and previous value and becomes dirty. Records are never removed.
class AppLobbyTileProgressController : public IProgressController {
public:
    void UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO) override;
    void UpdateProgress(const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) override;
    void SetPreviousProgress(const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO) override;

    // Every stored record, in the order the names were first stored.
    std::vector<std::shared_ptr<Data::UnlockProgressVO>> GetProgress() const;
    // None, with an error line, for a name never stored.
    std::shared_ptr<Data::UnlockProgressVO> GetProgress(const std::string& name) const;

    // The records stay.
    void Dispose() override {}
    void DisposeProgress() {}

private:
    static void Log(const std::string& message);

    Tarsil::Data::OrderedMap<std::string, std::shared_ptr<Data::UnlockProgressVO>> m_UnlockProgress;
};

}  // namespace Vexlo::Lotto::Path

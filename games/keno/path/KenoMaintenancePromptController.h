#pragma once

#include <memory>

#include "shell/screens/AbstractPromptController.h"

namespace Vexlo::Keno {

class KenoMaintenancePromptContent;

// Tells the player that keno is under scheduled maintenance; its one button closes it, which ends
// the keno path run that showed it.
class KenoMaintenancePromptController : public Lotto::UI::AbstractPromptController {
public:
    static constexpr char PREFAB[] = "KenoMaintenancePrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30KenoMaintenancePromptAssets";

    KenoMaintenancePromptController();

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<KenoMaintenancePromptContent>& Content() const { return m_Content; }

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandlePlayClick();
    void RemoveListeners();

    std::shared_ptr<KenoMaintenancePromptContent> m_Content;
};

}  // namespace Vexlo::Keno

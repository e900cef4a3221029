#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

class ContestModalContent;
class ContestModalInitData;

// A modal showing one contest banner with a close button; with a display time above 0 it closes by
// itself after that time.
class ContestModalController : public AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ContestModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGenericErrorAssets";

    explicit ContestModalController(std::shared_ptr<ContestModalInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    const std::shared_ptr<ContestModalContent>& Content() const { return m_Content; }

protected:
    void DisposeSelf() override;

private:
    void HandleCloseClick();

    std::shared_ptr<ContestModalInitData> m_InitData;
    std::shared_ptr<ContestModalContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Vexlo::Lotto::UI

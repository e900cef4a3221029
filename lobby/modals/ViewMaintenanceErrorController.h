#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Lotto::UI {

class ViewMaintenanceErrorContent;

// The screen of the app's fatal errors. Its one button runs the record's first action and closes
// the screen when that action says so.
class ViewMaintenanceErrorController : public AbstractModalController {
public:
    static constexpr char PREFAB_ID[] = "ViewMaintenanceError_TProc.prefab";

    explicit ViewMaintenanceErrorController(std::shared_ptr<Data::GenericErrorDataVO> vo);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewMaintenanceErrorContent>& Content() const { return m_Content; }
    const std::shared_ptr<Data::GenericErrorDataVO>& DataVO() const { return m_DataVO; }

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

private:
    void HandleTryAgainClick();
    void RemoveListeners();

    std::shared_ptr<Data::GenericErrorDataVO> m_DataVO;
    std::shared_ptr<ViewMaintenanceErrorContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/screens/AbstractErrorController.h"

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Lotto::UI {

class GenericErrorContent;

// The dialog of every error, confirmation and notice without a layout of its own: shows what its
// record holds and runs the record's callbacks from its buttons. A closing button runs its
// callback before the dialog starts to leave, so the callback may show the next screen at once.
class GenericErrorController : public AbstractErrorController {
public:
    static constexpr char LIBRARY[] = "LibraryGenericErrorAssets";

    GenericErrorController(std::shared_ptr<Data::GenericErrorDataVO> vo, std::string prefabID,
                           const std::optional<std::string>& overrideGroup);

    void InitAfterPrefabLoadComplete() override;

    // Detaches the buttons and takes the dialog down.
    void CloseGenericError();
    // Takes the dialog down, leaving the buttons as they are.
    void Close() { ClearSelf(); }
    void RemoveListeners();

    const std::shared_ptr<GenericErrorContent>& Content() const { return m_Content; }
    const std::shared_ptr<Data::GenericErrorDataVO>& DataVO() const { return m_DataVO; }

protected:
    void DisposeSelf() override;

private:
    void HandleCloseClick();
    void HandleActionOneClick();
    void HandleActionTwoClick();
    void HandleActionThreeClick();
    void RunAction(const std::function<void()>& callback, bool autoClose);

    std::shared_ptr<GenericErrorContent> m_Content;
    std::shared_ptr<Data::GenericErrorDataVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI

#pragma once

#include <functional>
#include <memory>

#include "shell/screens/AbstractErrorController.h"

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Lotto::UI {

class GuestUpgradeErrorContent;

// Reminds a guest to sign in: the record's message and up to three ways on (Facebook, the e-mail
// account, close). Each button runs its callback from the record, then the screen goes.
class GuestUpgradeErrorController : public AbstractErrorController {
public:
    static constexpr char LAYOUT[] = "GuestUpgradeError_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";

    explicit GuestUpgradeErrorController(std::shared_ptr<Data::GenericErrorDataVO> data);

    void InitAfterPrefabLoadComplete() override;
    // Takes the screen down without a sound or a callback.
    void CloseGenericError();
    const std::shared_ptr<GuestUpgradeErrorContent>& Content() const { return m_Content; }

protected:
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void DisposeSelf() override;

private:
    void HandleFacebookBtnOnClick();
    void HandleVexloLoginBtnOnClick();
    void HandleCloseBtnOnClick();
    void Finish(const std::function<void()>& callback);
    void RemoveListeners();

    std::shared_ptr<Data::GenericErrorDataVO> m_DataVO;
    std::shared_ptr<GuestUpgradeErrorContent> m_Content;
    bool m_ShowsClose = false;
};

}  // namespace Vexlo::Lotto::UI

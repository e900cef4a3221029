#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/services/IMediatorClient.h"
#include "framework/content/AbstractContentController.h"

namespace Tarsil::Content {
class ContentManager;
}

namespace Vexlo::Lotto::UI {

// Base of every screen controller of the app: the app's content manager, the placement of the
// screen's canvas, a weighted load-progress figure, closing with a hook, and a place on the message
// bus as a view.
class BaseLottoUGUIController : public Tarsil::Content::AbstractContentController,
                                public Mediator::IMediatorClient {
public:
    // The full-screen hit area under a dialog's layout.
    static constexpr char INPUT_BLOCKER[] = "InputBlocker";

    BaseLottoUGUIController(std::string contentGroupID, std::string contentPrefabID,
                            std::vector<std::string> contentRequiredLibraries);

    const std::shared_ptr<Tarsil::Content::ContentManager>& ContentManager() const {
        return m_ContentManager;
    }

    void InitAfterPrefabLoadComplete() override;

    // Runs InternalClose, then asks the group to play the screen out and dispose it.
    void Close();

    // 0.8 x library download + 0.15 x library load + 0.05 x layout load: the figure a loader shows
    // while the screen loads.
    float ReturnContentLoadProgress() const;

    Mediator::MediatorPriority Priority() const override { return Mediator::MediatorPriority::View; }
    bool SendMessage(Mediator::IMediator& mediator, const std::string& message,
                     const Mediator::MessageData& data) override;
    bool SendMessage(Mediator::IMediator& mediator, const std::string& message);
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

protected:
    virtual void InternalClose() {}
    // Whether what the screen covers takes no tap: the dialogs' bases say yes, and their layout
    // gets a full-screen hit area beneath its own controls.
    virtual bool BlocksInputBeneath() const { return false; }
    // Puts the layout's canvas in front of the app's UI camera: the nearer the screen's group is to
    // the camera, the higher it sorts.
    void PlaceCanvas();
    void AddInputBlocker();
    void DisposeSelf() override;

    std::shared_ptr<Tarsil::Content::ContentManager> m_ContentManager;
};

}  // namespace Vexlo::Lotto::UI

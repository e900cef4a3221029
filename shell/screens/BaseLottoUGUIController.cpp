/*
 * Fits a screen into the app once its layout has loaded: the canvas is tied to the UI camera and
 * sorted by depth, and a screen that asks for it gets a hit area beneath its controls. The content
 * manager is taken in the constructor and released in DisposeSelf. Messages go out through the
 * mediator with this controller as the sender.
 */
#include "shell/screens/BaseLottoUGUIController.h"

#include <cmath>

#include "assets/services/IMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/UGUINonDrawingGraphic.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

BaseLottoUGUIController::BaseLottoUGUIController(std::string contentGroupID, std::string contentPrefabID,
                                                 std::vector<std::string> contentRequiredLibraries)
    : AbstractContentController(std::move(contentGroupID), std::move(contentPrefabID),
                                std::move(contentRequiredLibraries)) {
    // Stays null when the controller is built without an app instance.
    if (AppContent::InstanceExists()) m_ContentManager = AppContent::Instance()->ContentManager;
}

void BaseLottoUGUIController::InitAfterPrefabLoadComplete() {
    AbstractContentController::InitAfterPrefabLoadComplete();
    PlaceCanvas();
    // The answer is virtual, so a subclass switches the blocker on without overriding this method.
    if (BlocksInputBeneath()) AddInputBlocker();
}

void BaseLottoUGUIController::AddInputBlocker() {
    auto content = GetContent<Tarsil::Content::AbstractContent>();
    auto root =
        content ? std::dynamic_pointer_cast<Engine::UI::RectTransform>(content->transform()) : nullptr;
    // A layout that is missing, or whose root is not a RectTransform, gets no blocker.
    if (!root) return;
    // First under the root, so the layout's own controls lie above it and take their taps.
    auto object = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(INPUT_BLOCKER, root);
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(object->transform());
    // Anchors in opposite corners with a zero size delta make the rectangle follow its parent's
    // size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetAsFirstSibling();
    object->AddComponent<Tarsil::UGUI::UGUINonDrawingGraphic>();
}

void BaseLottoUGUIController::PlaceCanvas() {
    auto content = GetContent<Tarsil::Content::AbstractContent>();
    if (!content || !AppContent::InstanceExists()) return;
    auto camera = AppContent::Instance()->Camera2D_UGUI;
    auto canvas = content->SceneObject()->GetComponent<Engine::UI::Canvas>();
    if (!Engine::IsAlive(camera) || !canvas) return;
    auto t = content->transform();
    // Giving the canvas its camera may move it: the screen keeps the place its group gave it.
    const Engine::Vector3 local = t->localPosition();
    canvas->SetWorldCamera(camera);
    t->SetLocalPosition(local);
    canvas->SetPixelPerfect(false);
    // For example, a canvas at z 90 and a camera at z -10 give a distance of 100 and a sorting
    // order of -100; a canvas at z 40 gives -50 and is drawn above it. The cast drops the
    // fraction, so distances of 50.2 and 50.9 share the order -50.
    const float planeDistance = std::abs(t->position().z - camera->transform()->position().z);
    canvas->SetPlaneDistance(planeDistance);
    canvas->SetSortingOrder(static_cast<int32_t>(-planeDistance));
}

void BaseLottoUGUIController::Close() {
    // The subclass hook runs first, before the screen is asked to clear.
    InternalClose();
    ClearSelf();
}

float BaseLottoUGUIController::ReturnContentLoadProgress() const {
    // The weights add up to 1. With the download done, the library half loaded and the layout not
    // begun, the figure is 0.8 + 0.075 + 0 = 0.875.
    return 0.8f * m_LibraryDownloadToDiskProgress + 0.15f * m_LibraryLoadIntoMemoryProgress +
           0.05f * m_ContentPrefabLoadProgress;
}

bool BaseLottoUGUIController::SendMessage(Mediator::IMediator& mediator, const std::string& message,
                                          const Mediator::MessageData& data) {
    return mediator.DistributeMessage(this, message, data);
}

bool BaseLottoUGUIController::SendMessage(Mediator::IMediator& mediator, const std::string& message) {
    return mediator.DistributeMessage(this, message, Mediator::MessageData{});
}

bool BaseLottoUGUIController::ReceiveMessage(const std::string&, const Mediator::MessageData&) {
    // The default takes no notice of the message; a screen that listens overrides this.
    return false;
}

void BaseLottoUGUIController::DisposeSelf() {
    m_ContentManager.reset();
    AbstractContentController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

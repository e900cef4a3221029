/*
 * Fills the generic dialog from its data record and turns button clicks into the record's
 * callbacks. Once the layout has loaded, the record's flags decide which parts are shown and which
 * buttons get a listener. A click runs its callback first and then, if the dialog is to close and
 * still exists, detaches the listeners and clears the dialog. RemoveListeners reads the same flags
 * again, so they must not change while the dialog is open.
 */
#include "shell/screens/GenericErrorController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UIConstants.h"
#include "shell/screens/GenericErrorContent.h"

namespace Vexlo::Lotto::UI {

namespace {
// An empty reference is skipped. A SceneObject is switched directly, while a component is switched
// through the object it sits on; if constexpr compiles only the branch that fits T.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}
}  // namespace

// The dialog goes to the error layer unless the caller names another group.
GenericErrorController::GenericErrorController(std::shared_ptr<Data::GenericErrorDataVO> vo,
                                               std::string prefabID,
                                               const std::optional<std::string>& overrideGroup)
    : AbstractErrorController(overrideGroup.value_or(Data::UIConstants::LAYER_UGUI_ERROR),
                              std::move(prefabID), {LIBRARY}),
      m_DataVO(std::move(vo)) {}

void GenericErrorController::InitAfterPrefabLoadComplete() {
    AbstractErrorController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<GenericErrorContent>();
    const auto& c = m_Content;
    const auto& vo = *m_DataVO;
    // The base classes know the panel only through this member.
    ContentVisuals = c->Visuals;

    SetShown(c->SubHeaderLabel, vo.ShouldShowSubHeader);
    SetShown(c->CloseButton, vo.ShouldShowCloseBtn);
    SetShown(c->ActionButtonOne, vo.ShouldShowActionBtnOne);
    SetShown(c->ActionButtonTwo, vo.ShouldShowActionBtnTwo);
    SetShown(c->ActionButtonThree, vo.ShouldShowActionBtnThree);

    c->DividerImage->SetColor(vo.CopyColor);
    c->HeaderLabel->SetColor(vo.CopyColor);
    c->MessageLabel->SetColor(vo.CopyColor);
    // The record's strings are set as they stand; no locale lookup takes place here.
    c->HeaderLabel->SetText(vo.HeaderKey);
    c->MessageLabel->SetText(vo.MessageKey);

    if (vo.ShouldShowSubHeader) {
        c->SubHeaderLabel->SetColor(vo.CopyColor);
        c->SubHeaderLabel->SetText(vo.SubHeaderKey);
    }
    if (vo.ShouldShowCloseBtn) c->CloseButton->OnClick.Add(this, &GenericErrorController::HandleCloseClick);

    // Holds references into the content and the record rather than copies, so a Slot must not
    // outlive this method.
    struct Slot {
        bool shown;
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button;
        void (GenericErrorController::*handler)();
        const std::shared_ptr<Engine::UI::Image>& image;
        const std::shared_ptr<Engine::UI::Label>& label;
        const std::string& text;
    };
    // A row keeps one button together with its own flag, handler, image, label and text. If only
    // ShouldShowActionBtnTwo is set, the loop skips rows one and three and wires row two to
    // HandleActionTwoClick.
    const Slot slots[] = {
        {vo.ShouldShowActionBtnOne, c->ActionButtonOne, &GenericErrorController::HandleActionOneClick,
         c->ActionButtonOneImage, c->ActionButtonOneLabel, vo.ActionKeyOne},
        {vo.ShouldShowActionBtnTwo, c->ActionButtonTwo, &GenericErrorController::HandleActionTwoClick,
         c->ActionButtonTwoImage, c->ActionButtonTwoLabel, vo.ActionKeyTwo},
        {vo.ShouldShowActionBtnThree, c->ActionButtonThree, &GenericErrorController::HandleActionThreeClick,
         c->ActionButtonThreeImage, c->ActionButtonThreeLabel, vo.ActionKeyThree},
    };
    for (const Slot& slot : slots) {
        // A hidden button gets no listener, colour or text.
        if (!slot.shown) continue;
        slot.button->OnClick.Add(this, slot.handler);
        slot.image->SetColor(vo.ButtonColor);
        slot.label->SetColor(vo.ButtonColor);
        slot.label->SetText(slot.text);
    }
}

void GenericErrorController::HandleCloseClick() {
    if (m_DataVO && m_DataVO->ActionCallbackClose) m_DataVO->ActionCallbackClose();
    // The callback may have disposed of the dialog already, which leaves nothing to detach or
    // clear.
    if (IsDisposed()) return;
    RemoveListeners();
    ClearSelf();
}

void GenericErrorController::HandleActionOneClick() {
    // The flag is passed by value, so it stays readable even if the callback takes the record
    // down.
    RunAction(m_DataVO->ActionCallbackOne, m_DataVO->AutoCloseActionBtnOne);
}

void GenericErrorController::HandleActionTwoClick() {
    RunAction(m_DataVO->ActionCallbackTwo, m_DataVO->AutoCloseActionBtnTwo);
}

void GenericErrorController::HandleActionThreeClick() {
    RunAction(m_DataVO->ActionCallbackThree, m_DataVO->AutoCloseActionBtnThree);
}

void GenericErrorController::RunAction(const std::function<void()>& callback, bool autoClose) {
    // A copy: the callback may take the dialog, and so the record's reference, down.
    const std::function<void()> run = callback;
    if (run) run();
    // Without auto-close the dialog stays up with its listeners attached, and the button can be
    // clicked again.
    if (!autoClose || IsDisposed()) return;
    RemoveListeners();
    ClearSelf();
}

// Closes from code: unlike a click on the close button, it does not run ActionCallbackClose.
void GenericErrorController::CloseGenericError() {
    RemoveListeners();
    ClearSelf();
}

void GenericErrorController::RemoveListeners() {
    // Makes the call harmless before the layout has loaded and after DisposeSelf, when these
    // references are empty.
    if (!m_Content || !m_DataVO) return;
    const auto& c = *m_Content;
    if (m_DataVO->ShouldShowCloseBtn)
        c.CloseButton->OnClick.Remove(this, &GenericErrorController::HandleCloseClick);
    if (m_DataVO->ShouldShowActionBtnOne)
        c.ActionButtonOne->OnClick.Remove(this, &GenericErrorController::HandleActionOneClick);
    if (m_DataVO->ShouldShowActionBtnTwo)
        c.ActionButtonTwo->OnClick.Remove(this, &GenericErrorController::HandleActionTwoClick);
    if (m_DataVO->ShouldShowActionBtnThree)
        c.ActionButtonThree->OnClick.Remove(this, &GenericErrorController::HandleActionThreeClick);
}

void GenericErrorController::DisposeSelf() {
    m_ContentManager.reset();
    ContentVisuals.reset();
    // Once this and the record are dropped, a late RemoveListeners returns at its first check.
    m_Content.reset();
    m_DataVO.reset();
    AbstractErrorController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

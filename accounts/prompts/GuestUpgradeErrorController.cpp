/*
 * Builds an error screen from a data record: the record's flags choose which buttons appear, its
 * texts fill the labels and its callbacks answer the presses. Preloading puts a loader up,
 * initialization fills the layout and adds the click handlers, and the play-in takes the loader
 * away. The three button handlers meet in Finish, which runs the callback and then closes the
 * screen. The record has to stay until the handlers are removed, since its flags tell which ones
 * were added.
 */
#include "accounts/prompts/GuestUpgradeErrorController.h"

#include "accounts/prompts/GuestUpgradeErrorContent.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

GuestUpgradeErrorController::GuestUpgradeErrorController(std::shared_ptr<Data::GenericErrorDataVO> data)
    : AbstractErrorController(Data::UIConstants::LAYER_UGUI_USER_LOGIN, LAYOUT, {LIBRARY}),
      m_DataVO(std::move(data)) {}

void GuestUpgradeErrorController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of whatever the preload sequence already holds; PlayIn hides
    // it again.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<GuestUpgradeErrorController>()));
}

void GuestUpgradeErrorController::InitAfterPrefabLoadComplete() {
    AbstractErrorController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<GuestUpgradeErrorContent>();
    const auto& c = *m_Content;
    const auto& vo = *m_DataVO;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    // All three are hidden first, so a button whose flag is off stays hidden whatever state the
    // layout was saved in.
    c.FacebookLoginBtn->SceneObject()->SetActive(false);
    c.VexloLoginBtn->SceneObject()->SetActive(false);
    c.CloseBtn->SceneObject()->SetActive(false);
    c.MessageLbl->SetText(vo.MessageKey);
    // A record that offers no button would leave the player stuck: it gets the close button.
    m_ShowsClose = vo.ShouldShowCloseBtn || (!vo.ShouldShowActionBtnOne && !vo.ShouldShowActionBtnTwo);
    // With all three flags off, m_ShowsClose is true and close appears alone. With just
    // ShouldShowActionBtnOne on, it is false and the Facebook button appears alone.
    if (m_ShowsClose) {
        c.CloseBtn->SceneObject()->SetActive(true);
        c.CloseBtn->OnClick.Add(this, &GuestUpgradeErrorController::HandleCloseBtnOnClick);
    }
    if (vo.ShouldShowActionBtnOne) {
        c.FacebookLoginBtn->SceneObject()->SetActive(true);
        c.FacebookLoginBtn->OnClick.Add(this, &GuestUpgradeErrorController::HandleFacebookBtnOnClick);
        c.FacebookLoginLbl->SetText(vo.ActionKeyOne);
    }
    if (vo.ShouldShowActionBtnTwo) {
        c.VexloLoginBtn->SceneObject()->SetActive(true);
        c.VexloLoginBtn->OnClick.Add(this, &GuestUpgradeErrorController::HandleVexloLoginBtnOnClick);
        c.VexloLoginLbl->SetText(vo.ActionKeyTwo);
    }
}

void GuestUpgradeErrorController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractErrorController::PlayIn();
}

void GuestUpgradeErrorController::Finish(const std::function<void()>& callback) {
    // A copy: the callback may take the screen, and so the record, down.
    const std::function<void()> run = callback;
    if (run) run();
    // If the callback has already disposed the screen, DisposeSelf has removed the listeners and
    // there is nothing left to close.
    if (IsDisposed()) return;
    RemoveListeners();
    ClearSelf();
}

void GuestUpgradeErrorController::HandleFacebookBtnOnClick() {
    AppSounds::Play(AppSounds::BUTTON);
    Finish(m_DataVO->ActionCallbackOne);
}

void GuestUpgradeErrorController::HandleVexloLoginBtnOnClick() {
    AppSounds::Play(AppSounds::BUTTON);
    Finish(m_DataVO->ActionCallbackTwo);
}

void GuestUpgradeErrorController::HandleCloseBtnOnClick() {
    AppSounds::Play(AppSounds::CLOSE);
    Finish(m_DataVO->ActionCallbackClose);
}

void GuestUpgradeErrorController::CloseGenericError() {
    RemoveListeners();
    ClearSelf();
}

// Does nothing before the layout is loaded or after disposal. It repeats the conditions of the
// setup, but reads m_ShowsClose and not the record's flag, because close may have been added as
// the fallback.
void GuestUpgradeErrorController::RemoveListeners() {
    if (!m_Content || !m_DataVO) return;
    const auto& c = *m_Content;
    if (m_ShowsClose) c.CloseBtn->OnClick.Remove(this, &GuestUpgradeErrorController::HandleCloseBtnOnClick);
    if (m_DataVO->ShouldShowActionBtnOne)
        c.FacebookLoginBtn->OnClick.Remove(this, &GuestUpgradeErrorController::HandleFacebookBtnOnClick);
    if (m_DataVO->ShouldShowActionBtnTwo)
        c.VexloLoginBtn->OnClick.Remove(this, &GuestUpgradeErrorController::HandleVexloLoginBtnOnClick);
}

void GuestUpgradeErrorController::DisposeSelf() {
    // Has to come before the resets: RemoveListeners returns early once m_Content or m_DataVO is
    // null.
    RemoveListeners();
    m_ContentManager.reset();
    ContentVisuals.reset();
    m_Content.reset();
    m_DataVO.reset();
    AbstractErrorController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

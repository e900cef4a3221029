/*
 * Runs the create-password dialog from layout loading to closing. Once the layout is ready the
 * content is filled, and the buttons go live when the play-in ends. A valid submit starts the
 * set-password call; success goes on to a reload of the player, failure closes at once, and either
 * way ClearSelf ends the modal. m_DidSetPassword carries the outcome to the caller, while
 * m_Submitting spans both calls and keeps the buttons unhooked.
 */
#include "lobby/modals/ViewCreatePasswordController.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ViewCreatePasswordContent.h"
#include "lobby/modals/ViewCreatePasswordInitData.h"
#include "server/data/LocalUserVO.h"
#include "server/net/services/CreatePasswordService.h"
#include "server/net/services/LoadEmailUserDataService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {

// Accepts an id with or without the ending, so "A" and "A.prefab" both give "A.prefab". The size
// test comes first because for a shorter id the subtraction would wrap and compare would throw.
std::string LayoutAsset(const std::string& layout) {
    static const std::string ending = ".prefab";
    if (layout.size() >= ending.size() &&
        layout.compare(layout.size() - ending.size(), ending.size(), ending) == 0)
        return layout;
    return layout + ending;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test that
// holds with or without the asset ending.
bool IsGiftPackLayout(const std::string& layout) {
    return layout.rfind(ViewCreatePasswordController::LAYOUT_GIFT_PACK, 0) == 0;
}

}  // namespace

// Null init data is replaced by a default object, so m_InitData is never null after construction.
// The gift-pack flag is written into the caller's own object, and before Fill receives it.
ViewCreatePasswordController::ViewCreatePasswordController(
    std::shared_ptr<ViewCreatePasswordInitData> initData, const std::string& layout)
    : AbstractModalController(GROUP, LayoutAsset(layout),
                              {"LibraryViewIWGameOverUIAssets", "LibraryViewIWGameOverBGAssets"}),
      m_InitData(initData ? std::move(initData) : Make<ViewCreatePasswordInitData>()) {
    m_InitData->IsGiftPack = IsGiftPackLayout(layout);
}

void ViewCreatePasswordController::Show() {
    if (m_ContentManager)
        m_ContentManager->Show(std::static_pointer_cast<ViewCreatePasswordController>(shared_from_this()));
}

void ViewCreatePasswordController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewCreatePasswordContent>();
    if (!m_Content) return;
    m_Content->Fill(m_InitData);
    ContentVisuals = m_Content->Visuals;
}

void ViewCreatePasswordController::PlayInComplete() {
    AddListeners();
    AbstractModalController::PlayInComplete();
}

// Removing first keeps a repeated call from hooking a handler twice. While a submit is running
// nothing is hooked again.
void ViewCreatePasswordController::AddListeners() {
    RemoveListeners();
    if (!m_Content || IsDisposed() || m_Submitting) return;
    m_Content->SubmitBtn->OnClick.Add(this, &ViewCreatePasswordController::HandleSubmit);
    m_Content->ForfeitBtn->OnClick.Add(this, &ViewCreatePasswordController::HandleForfeit);
    m_Content->CloseBtn->OnClick.Add(this, &ViewCreatePasswordController::HandleForfeit);
}

void ViewCreatePasswordController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->SubmitBtn->OnClick.Remove(this, &ViewCreatePasswordController::HandleSubmit);
    m_Content->ForfeitBtn->OnClick.Remove(this, &ViewCreatePasswordController::HandleForfeit);
    m_Content->CloseBtn->OnClick.Remove(this, &ViewCreatePasswordController::HandleForfeit);
}

void ViewCreatePasswordController::HandleSubmit() {
    // Validate comes last because it changes the fields and placeholders. When it fails the
    // listeners stay on, so the player can correct the entry and submit again.
    if (!m_Content || m_Submitting || !m_Content->Validate()) return;
    Engine::Log::Error(LOG_SUBMIT);
    // No input while the calls run.
    RemoveListeners();
    m_Submitting = true;
    auto service = Make<Net::CreatePasswordService>(m_Content->Password(), m_Content->ConfirmPassword());
    service->Call(
        Engine::Bound(this, [this](Engine::Object*,
                                   const Tarsil::Net::RESTServiceEventArgs&) { HandleSetPasswordSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleSetPasswordFailure();
        }));
}

void ViewCreatePasswordController::HandleSetPasswordSuccess() {
    Engine::Log::Info(LOG_SUCCESS);
    // Set before the reload starts, so a reload that fails cannot undo the result. m_Submitting
    // stays true until HandleReloadDone.
    m_DidSetPassword = true;
    ReloadPlayer();
}

// A refused password closes the modal as well; the player gets no second try in this instance.
void ViewCreatePasswordController::HandleSetPasswordFailure() {
    Engine::Log::Info(LOG_FAILURE);
    m_DidSetPassword = false;
    m_Submitting = false;
    ClearSelf();
}

void ViewCreatePasswordController::ReloadPlayer() {
    // The player's own record again (an accepted answer replaces the app's player); whatever it
    // answers, the modal closes and the password stays set.
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    // An empty string is passed as no value, and so is a missing local record.
    const std::optional<std::string> gmt =
        local && !local->GMT.empty() ? std::optional<std::string>(local->GMT) : std::nullopt;
    const std::optional<std::string> email = local && !local->EmailAddress.empty()
                                                 ? std::optional<std::string>(local->EmailAddress)
                                                 : std::nullopt;
    auto service = Make<Net::LoadEmailUserDataService>(
        gmt, email, std::nullopt, local && local->IsFullRegistered, std::nullopt, std::nullopt, false, false);
    service->Call(
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { HandleReloadDone(); }),
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { HandleReloadDone(); }));
}

void ViewCreatePasswordController::HandleReloadDone() {
    m_Submitting = false;
    ClearSelf();
}

// Serves both the forfeit and the close button, so the caller sees the same result for either.
void ViewCreatePasswordController::HandleForfeit() {
    RemoveListeners();
    m_DidSetPassword = false;
    ClearSelf();
}

void ViewCreatePasswordController::DisposeSelf() {
    // Must precede the reset below, since the listeners are reached through m_Content.
    RemoveListeners();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

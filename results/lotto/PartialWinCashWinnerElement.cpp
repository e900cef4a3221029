/*
 * Runs an info bubble that one button opens and two others close, one of them after trying to open
 * a web address from the app's config. Init has to run before the first press, because it stores
 * the scale that opening grows back to. Opening and closing both kill the box's running tweens
 * first, so the latest press wins. The box and the buttons may be null, and each use checks for
 * that.
 */
#include "results/lotto/PartialWinCashWinnerElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/net/URLUtil.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "platform/device/ExternalURL.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {
// Initialising this constant performs the registration at load time, with no call from elsewhere.
// The quoted name does not follow a rename of the class.
const bool s_Registered = Engine::ComponentRegistry::Register<PartialWinCashWinnerElement>(
    "Vexlo.Lotto.UI.PartialWinCashWinnerElement");
}

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void PartialWinCashWinnerElement::DescribeFields(Engine::FieldTable<PartialWinCashWinnerElement>& f) {
    f.Field("InfoMessageBox", &PartialWinCashWinnerElement::InfoMessageBox);
    f.Field("InfoMessageLbl", &PartialWinCashWinnerElement::InfoMessageLbl);
    f.Field("InfoMessageBtnLbl", &PartialWinCashWinnerElement::InfoMessageBtnLbl);
    f.Field("InfoBtn", &PartialWinCashWinnerElement::InfoBtn);
    f.Field("InfoMessageBtn", &PartialWinCashWinnerElement::InfoMessageBtn);
    f.Field("InfoMessageCloseBtn", &PartialWinCashWinnerElement::InfoMessageCloseBtn);
}

void PartialWinCashWinnerElement::Init() {
    if (InfoMessageBox) {
        // Has to be read while the box still has its laid-out scale. After a close the scale is
        // zero, and storing that would make later openings grow from zero to zero.
        m_InfoMessageBoxScale = InfoMessageBox->localScale();
        InfoMessageBox->sceneObject()->SetActive(false);
    }
    AddListeners();
}

void PartialWinCashWinnerElement::AddListeners() {
    // Detaching first keeps one handler per button if this is called again.
    RemoveListeners();
    if (InfoBtn) InfoBtn->OnClick.Add(this, &PartialWinCashWinnerElement::HandleInfoBtnOnClick);
    if (InfoMessageBtn)
        InfoMessageBtn->OnClick.Add(this, &PartialWinCashWinnerElement::HandleInfoMessageBtnOnClick);
    if (InfoMessageCloseBtn)
        InfoMessageCloseBtn->OnClick.Add(this,
                                         &PartialWinCashWinnerElement::HandleInfoMessageCloseBtnOnClick);
}

// Also runs before the first attach, through AddListeners, so a handler may not be there yet.
void PartialWinCashWinnerElement::RemoveListeners() {
    if (InfoBtn) InfoBtn->OnClick.Remove(this, &PartialWinCashWinnerElement::HandleInfoBtnOnClick);
    if (InfoMessageBtn)
        InfoMessageBtn->OnClick.Remove(this, &PartialWinCashWinnerElement::HandleInfoMessageBtnOnClick);
    if (InfoMessageCloseBtn)
        InfoMessageCloseBtn->OnClick.Remove(this,
                                            &PartialWinCashWinnerElement::HandleInfoMessageCloseBtnOnClick);
}

void PartialWinCashWinnerElement::HandleInfoBtnOnClick() {
    if (!InfoMessageBox) return;
    // A shrink still running would fight the grow over the scale, and its completion would hide
    // the bubble just opened.
    Tweens::Kill(InfoMessageBox);
    InfoMessageBox->sceneObject()->SetActive(true);
    InfoMessageBox->SetLocalScale({0, 0, 0});
    // With a stored scale of 1 the box goes from 0 to 1 in 0.25 seconds, and OutBack carries it
    // slightly past 1 before it settles.
    Engine::Tweening::Scale(InfoMessageBox, m_InfoMessageBoxScale, GROW_SECONDS)->SetEase(Ease::OutBack);
}

void PartialWinCashWinnerElement::HandleInfoMessageBtnOnClick() {
    const auto& data = AppContent::Instance()->AppData;
    // Missing app data or config yields an empty address instead of a null dereference.
    const std::string url = data && data->Config ? data->Config->CashInfoUrl : std::string();
    // The address comes from the server: only a web page leaves the app.
    if (Tarsil::Util::URLUtil::IsWebAddress(url)) Platform::ExternalURL::Open(url);
    // Closes the bubble whether or not a page was opened.
    CloseInfoMessage();
}

void PartialWinCashWinnerElement::HandleInfoMessageCloseBtnOnClick() {
    CloseInfoMessage();
}

void PartialWinCashWinnerElement::CloseInfoMessage() {
    if (!InfoMessageBox) return;
    Tweens::Kill(InfoMessageBox);
    // The callback captures this copy, so it can still reach the box after DisposeSelf has reset
    // the member.
    auto box = InfoMessageBox;
    // The box is deactivated on completion, since hiding it at once would cut off the 0.2 second
    // shrink.
    Engine::Tweening::Scale(box, 0.0f, SHRINK_SECONDS)->OnComplete(Engine::Bound(this, [box] {
        box->sceneObject()->SetActive(false);
    }));
}

void PartialWinCashWinnerElement::DisposeSelf() {
    // Must come before the resets: RemoveListeners skips null buttons, so handlers would stay
    // attached to buttons that outlive this element.
    RemoveListeners();
    if (InfoMessageBox) Tweens::Kill(InfoMessageBox);
    InfoMessageBox.reset();
    InfoMessageLbl.reset();
    InfoMessageBtnLbl.reset();
    InfoBtn.reset();
    InfoMessageBtn.reset();
    InfoMessageCloseBtn.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

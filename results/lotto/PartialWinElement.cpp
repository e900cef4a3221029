/*
 * Fills one result row, rolls its token amount up from zero and passes its two button presses on
 * as events. The layout's parts arrive through the field table; one Init only connects the
 * buttons, the other also sets the text and starts the roll-up. The running tween is kept so that
 * DisposeSelf can stop it before the labels are let go.
 */
#include "results/lotto/PartialWinElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "platform/device/ExternalURL.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PartialWinElement>("Vexlo.Lotto.UI.PartialWinElement");

// The running value of a roll-up and the label it writes, shared by the tween's getter, setter and
// update.
struct RollState {
    int32_t totalAmount = 0;
    std::shared_ptr<Engine::UI::Label> amountLbl;
};
}  // namespace

void PartialWinElement::DescribeFields(Engine::FieldTable<PartialWinElement>& f) {
    f.Field("DescriptionLbl", &PartialWinElement::DescriptionLbl);
    f.Field("TokensAmountLbl", &PartialWinElement::TokensAmountLbl);
    f.Field("InfoBtn", &PartialWinElement::InfoBtn);
    f.Field("MessageBtn", &PartialWinElement::MessageBtn);
}

void PartialWinElement::Init() {
    if (InfoBtn && MessageBtn) AddListeners();
}

void PartialWinElement::Init(const std::string& copy, int32_t amount, float rollDelay, bool) {
    if (InfoBtn && MessageBtn) AddListeners();
    // Must be set before RollAmount runs: the tween takes its end value from this member, not from
    // a parameter.
    m_Amount = amount;
    if (DescriptionLbl) DescriptionLbl->SetText(copy);
    m_RollAmountTweener = RollAmount(TokensAmountLbl, rollDelay);
}

std::shared_ptr<Engine::Tweening::Tween> PartialWinElement::RollAmount(
    const std::shared_ptr<Engine::UI::Label>& amountLbl, float delay) {
    // Without a label the caller stores a null tween, and DisposeSelf then finds nothing to kill.
    if (!amountLbl) return nullptr;
    amountLbl->SetText("0");
    // The lambdas share ownership of the state, so it outlives this call. With m_Amount 250 and a
    // delay of 1.5, the label reads 0 for 1.5 seconds, then climbs to 250 within ROLL_SECONDS,
    // quickly at first and slower towards the end.
    auto state = std::make_shared<RollState>();
    state->amountLbl = amountLbl;
    auto tween = Engine::Tweening::Tweens::To<int32_t>([state] { return state->totalAmount; },
                                                       [state](int32_t value) { state->totalAmount = value; },
                                                       m_Amount, ROLL_SECONDS);
    tween->SetDelay(delay);
    tween->SetEase(Engine::Tweening::Ease::OutQuad);
    // The label is the target: the roll-up stops, untouched, once the label is destroyed.
    tween->SetTarget(amountLbl);
    tween->OnUpdate([state] {
        state->amountLbl->SetText(Tarsil::System::Culture::FormatNumber(state->totalAmount, "N0"));
    });
    return tween;
}

void PartialWinElement::AddListeners() {
    // Removing first keeps a second Init from attaching the handlers twice. Both buttons must
    // exist here, which the Init overloads check.
    RemoveListeners();
    InfoBtn->OnClick.Add(this, &PartialWinElement::HandleInfoBtnOnClick);
    MessageBtn->OnClick.Add(this, &PartialWinElement::HandleInfoMessageBtnOnClick);
}

void PartialWinElement::RemoveListeners() {
    if (InfoBtn) InfoBtn->OnClick.Remove(this, &PartialWinElement::HandleInfoBtnOnClick);
    if (MessageBtn) MessageBtn->OnClick.Remove(this, &PartialWinElement::HandleInfoMessageBtnOnClick);
}

void PartialWinElement::HandleInfoBtnOnClick() {
    Dispatch(OnClick, this);
}

void PartialWinElement::HandleInfoMessageBtnOnClick() {
    const auto& data = AppContent::Instance()->AppData;
    const std::string url = data && data->Config ? data->Config->CashInfoUrl : std::string();
    // The address comes from the server: only a web page leaves the app.
    if (Tarsil::Util::URLUtil::IsWebAddress(url)) Platform::ExternalURL::Open(url);
    // Sent whether or not a page was opened, so a listener can close the bubble in either case.
    Dispatch(CloseMessageWindow, this);
}

void PartialWinElement::DisposeSelf() {
    RemoveListeners();
    // The member is emptied before the kill, so RollAmountTweener() stops handing out the old
    // tween.
    if (auto tween = std::exchange(m_RollAmountTweener, nullptr)) {
        tween->Kill();
        if (TokensAmountLbl) Engine::Tweening::Tweens::Kill(TokensAmountLbl);
    }
    OnClick.Clear();
    CloseMessageWindow.Clear();
    DescriptionLbl.reset();
    TokensAmountLbl.reset();
    InfoBtn.reset();
    MessageBtn.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

/*
 * Runs a how-to-play modal: the content writes the player's name into the text when its view is
 * set up, and the controller waits for the play-now button. The listener is added only when the
 * play-in completes, and click, play-out and disposal each call Unhook first.
 */
#include "games/instantwin/scratch/MultiplierScratchCardHowToPlayController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace {
// The initialiser does the registering; the constant only gives it a place to run at start-up.
const bool s_Registered =
    Engine::ComponentRegistry::Register<MultiplierScratchCardHowToPlayContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.MultiplierScratchCardHowToPlayContent");
}

void MultiplierScratchCardHowToPlayContent::DescribeFields(
    Engine::FieldTable<MultiplierScratchCardHowToPlayContent>& f) {
    f.Field("Visuals", &MultiplierScratchCardHowToPlayContent::Visuals);
    f.Field("PlayNow", &MultiplierScratchCardHowToPlayContent::PlayNow);
    f.Field("Details", &MultiplierScratchCardHowToPlayContent::Details);
}

std::string MultiplierScratchCardHowToPlayContent::EscapeRichText(const std::string& text) {
    // A zero-width space after "<" keeps the label from reading a tag there.
    std::string out;
    // Going byte by byte is fine for UTF-8, where "<" never occurs inside a longer character.
    // "a<b" gains three bytes after the "<".
    for (char c : text) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";
    }
    return out;
}

void MultiplierScratchCardHowToPlayContent::InitView() {
    if (!Details) return;
    // Without a locale manager the copy key itself becomes the text.
    std::string text = m_LocaleManager
                           ? m_LocaleManager->GetCopy(Data::CopyConstants::CP_MULTIPLIER_SCRATCH_CARD_DETAILS)
                           : std::string(Data::CopyConstants::CP_MULTIPLIER_SCRATCH_CARD_DETAILS);
    const std::string name = EscapeRichText(AppContent::Instance()->GetFullUserName());
    const std::string token = "{cv_firstname}";
    // The search resumes behind the inserted name, so a name containing the token cannot loop
    // forever. In "Hi {cv_firstname}!" the token is at 3; with "Ann" the next search starts at 6.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + name.size()))
        text.replace(at, token.size(), name);
    Details->SetText(text);
}

MultiplierScratchCardHowToPlayController::MultiplierScratchCardHowToPlayController()
    : AbstractModalController(CONTENT_GROUP, LAYOUT, {LIBRARY}) {}

void MultiplierScratchCardHowToPlayController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<MultiplierScratchCardHowToPlayContent>();
    if (m_Content) ContentVisuals = m_Content->Visuals;
}

void MultiplierScratchCardHowToPlayController::PlayInComplete() {
    // Dropping an earlier listener first keeps a repeated call from leaving two on the button.
    Unhook();
    if (m_Content && m_Content->PlayNow)
        m_PlayNowToken = m_Content->PlayNow->OnClick.Add(this, [this] { HandlePlayNowOnClick(); });
    AbstractModalController::PlayInComplete();
}

void MultiplierScratchCardHowToPlayController::HandlePlayNowOnClick() {
    // Removed before closing, so a second click cannot run this again.
    Unhook();
    const auto& audio = AppContent::Instance()->AudioManager;
    if (audio && !audio->IsDisposed()) audio->Play("ZMBTN2.wav", -1, 0, 0);
    ClearSelf();
}

void MultiplierScratchCardHowToPlayController::PlayOut() {
    Unhook();
    AbstractModalController::PlayOut();
}

void MultiplierScratchCardHowToPlayController::InternalClose() {
    AbstractModalController::InternalClose();
    ClearSelf();
}

void MultiplierScratchCardHowToPlayController::Unhook() {
    // A zero token means no listener is attached, which makes repeated calls harmless.
    if (m_Content && m_Content->PlayNow && m_PlayNowToken) m_Content->PlayNow->OnClick.Remove(m_PlayNowToken);
    m_PlayNowToken = 0;
}

void MultiplierScratchCardHowToPlayController::DisposeSelf() {
    // Must precede the reset, because Unhook reaches the button through m_Content.
    Unhook();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch

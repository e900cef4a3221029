/*
 * Runs the shared life of a match-number scratch card: it themes the loaded layout, listens for
 * scratching and button presses, fades the cover away on a reveal, then submits the card and shows
 * the reward. Control runs from the layout's load through play-in and registration to the reveal,
 * and from there either back to the path controller or through this class's own service call and
 * reward dialogs. Keno notices may arrive at any stage; they are held back while messages are
 * suppressed and can replace the usual way out through a stored hook. The factory methods near the
 * top build the number entries that a card's cells show, with decoys drawn from pools filled at
 * construction.
 */
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"

#include <algorithm>
#include <charconv>

#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "assets/services/TutorialManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/util/Blowfish.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/scratch/ViewScratchCardKinds.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/CachedImageVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/VexloPrizeVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/PlayLottoPathBonusGameService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Lotto::Scratch {

using Data::GenericErrorDataVO;
using Data::GenericErrorDataVOExtensions;
using Data::RewardErrorDataVO;
using Data::RewardErrorDataVOExtensions;
using Engine::Tweening::Sequence;
using Tarsil::DelayedExecution::UpdateHandle;
namespace Tw = Engine::Tweening;

namespace {

// The number entries carry their prize type as a plain integer, so the enum values are converted
// once here.
constexpr int32_t TOKENS = static_cast<int32_t>(Data::PrizeType::Tokens);
constexpr int32_t CASH = static_cast<int32_t>(Data::PrizeType::Cash);

// The setting's whole numbers; pieces that are no such number are logged and left out.
std::vector<uint64_t> ReadCashValues(const std::string& setting) {
    // Splits at commas and trims blanks, so "5, 10,x" gives 5 and 10 and logs "x". A piece counts
    // only if the parser consumes all of it: "12a", "-5" and a number too large for 64 bits are
    // left out. An empty setting gives an empty list without a warning.
    std::vector<uint64_t> values;
    size_t start = 0;
    while (start <= setting.size()) {
        // With no comma left, find gives npos and min turns that into the setting's length. The
        // last piece then runs to the end, and start becomes one past the length, which ends the
        // loop.
        const size_t comma = std::min(setting.find(',', start), setting.size());
        std::string piece = setting.substr(start, comma - start);
        piece.erase(0, piece.find_first_not_of(" \t"));
        piece.erase(piece.find_last_not_of(" \t") + 1);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
            values.push_back(value);
        else if (!setting.empty())
            Engine::Log::Warning("[ViewScratchCardControllerNew] skipped the fake cash value '" + piece +
                                 "'");
        start = comma + 1;
    }
    return values;
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the token
    // is not replaced again and cannot loop for ever. The token must not be empty.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

}  // namespace

// The config is read from data before data is moved into m_ScratchInitData. Members are
// initialised in the order the class declares them, so m_ConfigVO has to stay declared ahead of
// m_ScratchInitData; the other way round it would read an emptied pointer.
ViewScratchCardControllerNew::ViewScratchCardControllerNew(std::shared_ptr<ViewScratchCardInitData> data,
                                                           std::string layout,
                                                           std::vector<std::string> libraries)
    : ViewPathGameController(data, CONTENT_GROUP, std::move(layout), std::move(libraries)),
      m_ConfigVO(data ? data->ConfigVO : nullptr),
      m_ScratchInitData(std::move(data)) {
    // A card without a config gets a default one, so ApplyTheme can dereference m_ConfigVO without
    // a check.
    if (!m_ConfigVO) m_ConfigVO = std::make_shared<Data::ScratchCardConfigVO>();
    GenerateFakeCardData();
}

// The config's Type picks the kind of card to create. Without data or a config there is no type to
// go by, and the result is null, which callers have to expect.
std::shared_ptr<ViewScratchCardControllerNew> ViewScratchCardControllerNew::GetGame(
    const std::shared_ptr<ViewScratchCardInitData>& data) {
    if (!data || !data->ConfigVO) return nullptr;
    return ViewScratchCardKinds::Create(static_cast<int32_t>(data->ConfigVO->Type), data);
}

// Returns the card even when there is no content manager to show it, so a non-null result does not
// prove that the card is on screen.
std::shared_ptr<ViewScratchCardControllerNew> ViewScratchCardControllerNew::ShowGame(
    const std::shared_ptr<ViewScratchCardInitData>& data) {
    auto card = GetGame(data);
    const auto& manager = AppContent::Instance()->ContentManager;
    if (card && manager) manager->Show(card, true);
    return card;
}

// Refills the three pools GetFillerVO draws from. Its draws can remove entries, so the pools
// shrink while a card is being filled and this call brings them back to full.
void ViewScratchCardControllerNew::GenerateFakeCardData() {
    m_FakeTokens.assign(FAKE_TOKEN_PRIZES.begin(), FAKE_TOKEN_PRIZES.end());
    m_FakeCash.clear();
    const auto& app = AppContent::Instance()->AppData;
    const std::string setting =
        app && app->Config ? app->Config->LottoPathScratchCardFakeCashValues : std::string();
    for (uint64_t value : ReadCashValues(setting)) {
        // Each cash value goes in twice, so a setting of "5,10" gives 5, 5, 10, 10. With removing
        // draws a value can therefore turn up on two decoys, but not on a third.
        m_FakeCash.push_back(value);
        m_FakeCash.push_back(value);
    }
    m_FakeNumbers.clear();
    for (int32_t n = 0; n < 100; ++n)
        m_FakeNumbers.push_back(n);
}

// Same entry as CreateScratchCardVO makes, with the winner mark added on top.
std::shared_ptr<ScratchCardNumberVO> ViewScratchCardControllerNew::GetWinnerVO(int32_t number,
                                                                               uint64_t winningAmount,
                                                                               int32_t prizeType) {
    auto vo = CreateScratchCardVO(number, winningAmount, prizeType);
    vo->IsWinner = true;
    return vo;
}

std::shared_ptr<ScratchCardNumberVO> ViewScratchCardControllerNew::CreateScratchCardVO(int32_t number,
                                                                                       uint64_t winningAmount,
                                                                                       int32_t prizeType) {
    auto vo = std::make_shared<ScratchCardNumberVO>();
    vo->Number = number;
    vo->PrizeValue = winningAmount;
    vo->PrizeType = prizeType;
    // Marks the entry as taken. Entries from GetFillerVO do not get this mark, which keeps dealt
    // numbers and decoys apart.
    vo->IsUsed = true;
    return vo;
}

std::shared_ptr<ScratchCardNumberVO> ViewScratchCardControllerNew::GetMultiplierVO(
    const std::optional<std::string>& iconPath) {
    auto vo = std::make_shared<ScratchCardNumberVO>();
    // -1 lies outside the 0 to 99 that decoys use, so a multiplier cannot equal a decoy's number.
    // It counts as a winner but has the prize type None, since it carries no prize of its own.
    vo->Number = -1;
    vo->Multiplier = true;
    vo->MultiplierIconPath = iconPath.value_or(std::string());
    vo->IsWinner = true;
    vo->IsUsed = true;
    vo->PrizeType = static_cast<int32_t>(Data::PrizeType::None);
    return vo;
}

// Makes a losing entry: a number no earlier decoy has had since the pool was last filled, and a
// made-up prize. With removeRandom the prize leaves its pool as well; without it the same prize
// may be drawn again at once.
std::shared_ptr<ScratchCardNumberVO> ViewScratchCardControllerNew::GetFillerVO(bool removeRandom) {
    auto vo = std::make_shared<ScratchCardNumberVO>();
    // A card never needs more than 100 decoys; should one, the numbers start over.
    if (m_FakeNumbers.empty())
        for (int32_t n = 0; n < 100; ++n)
            m_FakeNumbers.push_back(n);
    vo->Number = CollectionExtensions::RemoveAtRandom(m_FakeNumbers);
    // Match is set to a blank entry made for this decoy alone. It is therefore not null, yet it is
    // none of the numbers dealt to the card.
    vo->DecoyMatch = std::make_shared<ScratchCardNumberVO>();
    vo->Match = vo->DecoyMatch;
    const bool wantsCash = Engine::Random::Value() < 0.5f;
    // An empty cash pool (the setting missing or unreadable) gives a token prize instead.
    const bool cash = wantsCash && !m_FakeCash.empty();
    auto& pool = cash ? m_FakeCash : m_FakeTokens;
    // Only the token pool can be empty here, because cash is chosen only when its pool has
    // entries. The refill thus goes to the very vector that pool refers to, and the draw below
    // always has something to take.
    if (pool.empty()) m_FakeTokens.assign(FAKE_TOKEN_PRIZES.begin(), FAKE_TOKEN_PRIZES.end());
    vo->PrizeType = cash ? CASH : TOKENS;
    vo->PrizeValue =
        removeRandom ? CollectionExtensions::RemoveAtRandom(pool) : CollectionExtensions::GetAtRandom(pool);
    return vo;
}

// ---- Set-up ----------------------------------------------------------------------------------

std::string ViewScratchCardControllerNew::Copy(const std::string& key) {
    // Falls back to the key itself when there is no locale manager, so a label shows the key and
    // not an empty text.
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

// The layout exists from here on, so this is where m_BaseContent is found and everything that
// depends on it is set up. The base class goes first.
void ViewScratchCardControllerNew::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    // Messages are held back from here until PlayInComplete allows them again, so a Keno notice
    // does not open a dialog over a card that is still coming in.
    SuppressAndLogMessages();
    m_BaseContent = GetContent<ViewScratchCardContentNew>();
    // A layout without this content is a set-up mistake that nothing later could work around, so
    // it stops the load with an exception.
    if (!m_BaseContent)
        throw std::logic_error("[ViewScratchCardControllerNew] the layout has no scratch-card content");
    const auto label = [](const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, const char* key) {
        if (!button) return;
        if (auto l = button->sceneObject()->GetComponentInChildren<Engine::UI::Label>())
            l->SetText(Copy(key));
    };
    label(m_BaseContent->RevealAllBtn, Data::CopyConstants::CP_SCRATCH_CARD_REVEAL_ALL);
    label(m_BaseContent->RulesBtn, Data::CopyConstants::CP_RULES_LBL);
    label(m_BaseContent->FactsBtn, Data::CopyConstants::CP_FACTS_LBL);
    ApplyTheme();
    // A card opened by the path controller leaves the loader alone; only a card shown on its own
    // hides it here.
    if (m_ScratchInitData && !m_ScratchInitData->IsFromPathController)
        AppContent::Instance()->HideViewLottoLoader();
}

// Applies the config's images and colours to the layout. Parts a layout lacks are skipped, so one
// config can serve layouts with fewer parts.
void ViewScratchCardControllerNew::ApplyTheme() {
    const auto& c = m_BaseContent;
    const auto& config = *m_ConfigVO;
    // The class name is spelled out because this class declares a SwapSprite of its own, with
    // other parameters, which hides the base's version from a plain call.
    Path::ViewPathGameController::SwapSprite(config.CardBackgroundPath, c->Background);
    SwapNonUniformSprite(config.CardLogoPath, c->BackgroundLogo);
    Path::ViewPathGameController::SwapSprite(config.ScratchBackgroundPath, c->ScratchBackground);
    // The foreground goes into the area's material and not into the image itself. It is the same
    // material whose _Alpha RevealScratchableSurface fades, so picture and fade stay together.
    SwapSprite(config.ScratchForegroundPath, c->ScratchArea ? c->ScratchArea->material() : nullptr,
               c->ScratchArea);
    const auto face = [](const std::shared_ptr<Engine::Material>& m, Engine::Color color) {
        if (m) m->SetColor("_FaceColor", color);
    };
    face(c->TitleLabelMaterial, config.TitleTextColor);
    face(c->PrizeNumberLabelMaterial, config.PrizeNumberTextColor);
    face(c->PrizeNumberMatchLabelMaterial, config.PrizeMatchTextColor);
    face(c->PrizeValueLabelMaterialCash, config.PrizeValueTextColorCash);
    face(c->PrizeValueLabelMaterialTokens, config.PrizeValueTextColorTokens);
    face(c->PrizeTypeLabelMaterial, config.PrizeTypeTextColor);
    if (c->ScratchAreaFill) c->ScratchAreaFill->SetColor(config.ScratchContainerFillColor);
    if (c->ScratchAreaStroke) c->ScratchAreaStroke->SetColor(config.ScratchContainerBorderColor);
    // Comes last, so the scratch control is made for an area that already has its foreground and
    // its enabled state.
    InitScratch();
}

// Puts a cached picture into a material and switches the image that shows it on or off. No
// address, no cached entry, a default image or an entry without a picture all end the same way:
// the image is disabled and the material keeps its old texture.
void ViewScratchCardControllerNew::SwapSprite(
    const std::optional<std::string>& url, const std::shared_ptr<Engine::Material>& destination,
    const std::shared_ptr<Engine::UI::RawImage>& destinationParent) {
    const auto& textures = AppContent::Instance()->TextureManager();
    std::shared_ptr<Data::CachedImageVO> cached;
    if (url && !url->empty() && textures) cached = textures->GetTexture(*url);
    if (!cached || cached->IsDefaultImage() || !cached->Image()) {
        if (destinationParent) destinationParent->SetEnabled(false);
        return;
    }
    if (destination) destination->SetMainTexture(cached->Image());
    if (destinationParent) destinationParent->SetEnabled(true);
}

// For pictures whose proportions differ from card to card, such as the logo: the picture is fitted
// into its parent by its own aspect ratio and not stretched to the layout's box.
void ViewScratchCardControllerNew::SwapNonUniformSprite(
    const std::optional<std::string>& url, const std::shared_ptr<Engine::UI::RawImage>& destination) {
    if (!destination) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    std::shared_ptr<Data::CachedImageVO> cached;
    if (url && !url->empty() && textures) cached = textures->GetTexture(*url);
    if (!cached || cached->IsDefaultImage() || !cached->Image()) {
        destination->SetEnabled(false);
        return;
    }
    const auto& image = cached->Image();
    destination->SetTexture2D(image);
    destination->SetEnabled(true);
    auto fitter = destination->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    if (fitter) {
        // The fitter is switched off while the size is set, since an active one would govern the
        // rectangle that SetNativeSize wants to change. It is switched back on below, once ratio
        // and size are in place.
        fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::None);
        // A 400 by 200 picture gives 2.0. The cast to float avoids whole-number division, and the
        // floor of 1 keeps a picture of height 0 from dividing by zero.
        fitter->SetAspectRatio(static_cast<float>(image->width()) /
                               static_cast<float>(std::max(1, image->height())));
    }
    destination->SetNativeSize();
    if (fitter) {
        fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
        if (auto parent =
                std::dynamic_pointer_cast<Engine::UI::RectTransform>(destination->rectTransform()->parent()))
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
}

// Replaces any earlier control, so theming the card again starts with a new one.
void ViewScratchCardControllerNew::InitScratch() {
    m_ScratchAreaControl =
        ScratchAreaControl::ForArea(m_BaseContent->ScratchArea, m_BaseContent->BrushTexture);
}

// ---- Play-in, listeners ----------------------------------------------------------------------

void ViewScratchCardControllerNew::PlayInComplete() {
    ViewPathGameController::PlayInComplete();
    if (const auto& hud = AppContent::Instance()->HUDMediator()) {
        hud->Register(std::static_pointer_cast<ViewScratchCardControllerNew>(shared_from_this()));
        // Remembered because the HUD may be absent here; DisposeSelf unregisters only a card that
        // did register.
        m_IsRegistered = true;
    }
    AddListeners();
    AllowMessagesAndHandleMissed();
}

// Asks for registration once the card is in place. The answer comes back through
// HandlePostRegistrationSuccess or HandlePostRegistrationFailure.
void ViewScratchCardControllerNew::InitAfterPlayInComplete() {
    ViewPathGameController::InitAfterPlayInComplete();
    DispatchOnRequiresRegistration();
}

void ViewScratchCardControllerNew::AddListeners() {
    // Clears earlier subscriptions first. Play-in, a successful registration and SetEnabled all
    // lead here, and without this step one click would run its handler several times.
    RemoveListeners();
    const auto& c = m_BaseContent;
    if (!c) return;
    if (c->RevealAllBtn)
        m_RevealToken = c->RevealAllBtn->OnClick.Add(this, [this] { HandleRevealAllOnClick(); });
    // The path-game base's handlers play the button sound.
    if (c->RulesBtn) m_RulesToken = c->RulesBtn->OnClick.Add(this, [this] { HandleRulesBtnOnClick(); });
    if (c->FactsBtn) m_FactsToken = c->FactsBtn->OnClick.Add(this, [this] { HandleFactsBtnOnClick(); });
    if (c->HelpBtn)
        m_HelpToken = c->HelpBtn->OnClick.Add(this, [this] {
            PlaySound(BUTTON_SOUND);
            HandleHelpBtnOnClick();
        });
    if (c->ScratchSurface)
        m_ScratchToken = c->ScratchSurface->OnScratchUpdate.Add(this, [this] { HandleOnScratchUpdate(); });
}

// Each token is set to 0 as it is handed back, so a repeated call does not offer a token that has
// already been given up.
void ViewScratchCardControllerNew::RemoveListeners() {
    const auto& c = m_BaseContent;
    if (!c) return;
    RemoveRevealAllListener();
    if (c->RulesBtn) c->RulesBtn->OnClick.Remove(std::exchange(m_RulesToken, 0));
    if (c->FactsBtn) c->FactsBtn->OnClick.Remove(std::exchange(m_FactsToken, 0));
    if (c->HelpBtn) c->HelpBtn->OnClick.Remove(std::exchange(m_HelpToken, 0));
    if (c->ScratchSurface) c->ScratchSurface->OnScratchUpdate.Remove(std::exchange(m_ScratchToken, 0));
}

// Separate from RemoveListeners because a reveal takes away only this button, while rules, facts,
// help and scratching keep their handlers.
void ViewScratchCardControllerNew::RemoveRevealAllListener() {
    if (m_BaseContent && m_BaseContent->RevealAllBtn)
        m_BaseContent->RevealAllBtn->OnClick.Remove(m_RevealToken);
    m_RevealToken = 0;
}

void ViewScratchCardControllerNew::PlaySound(const char* clip) {
    const auto& audio = AppContent::Instance()->AudioManager;
    if (audio && !audio->IsDisposed()) audio->Play(clip, -1, 0, 0);
}

void ViewScratchCardControllerNew::MarkScratched(const std::shared_ptr<ScratchCardNumber>& cell) {
    // Set before the event goes out, so handlers of OnCellScratched already see the cell as
    // scratched. The cell must have its Info by now.
    cell->Info()->IsScratched = true;
    Dispatch(OnCellScratched, this, cell);
}

// Removes in both cases and adds again only when enabling, so repeated calls with the same value
// change nothing.
void ViewScratchCardControllerNew::SetEnabled(bool enabled) {
    RemoveListeners();
    if (enabled) AddListeners();
}

// Starts the same reveal as the button, but without the click sound and without handing back the
// sequence.
void ViewScratchCardControllerNew::Reveal() {
    RevealAll();
}

// ---- Scratching ------------------------------------------------------------------------------

Engine::Vector2 ViewScratchCardControllerNew::PointerPosition() {
    return Engine::Input::mousePosition();
}

// A cell that is hidden, itself or through a parent, does not count as hit even if the pointer is
// inside its rectangle.
bool ViewScratchCardControllerNew::CellContainsPointer(ScratchCardNumber& cell) const {
    auto rect = cell.rectTransform();
    if (!rect || !cell.sceneObject()->activeInHierarchy()) return false;
    auto canvas = m_BaseContent ? m_BaseContent->Canvas() : nullptr;
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
        *rect, PointerPosition(), canvas ? canvas->worldCamera() : nullptr);
}

// Compares the canvas's width-to-height ratio with 1.8: 1800 by 1000 gives 1.0, 2160 by 1000 gives
// 1.2, and 1440 by 1000 gives 0.8. Without a canvas or a usable height the factor is a neutral 1.
float ViewScratchCardControllerNew::CellSizeFactor() const {
    auto canvas = m_BaseContent ? m_BaseContent->Canvas() : nullptr;
    if (!canvas) return 1.0f;
    const auto r = canvas->pixelRect();
    if (r.height <= 0) return 1.0f;
    return (r.width / r.height) / 1.8f;
}

// Turns the pointer's screen position into the scratch area's own coordinates and scratches there.
// If the conversion fails, nothing is scratched and m_ScratchPosition keeps its last value.
void ViewScratchCardControllerNew::HandleOnScratchUpdate() {
    const auto& c = m_BaseContent;
    if (!c || !c->ScratchArea || !m_ScratchAreaControl) return;
    auto canvas = c->Canvas();
    Engine::Vector2 local;
    if (!Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *c->ScratchArea->rectTransform(), PointerPosition(), canvas ? canvas->worldCamera() : nullptr,
            local))
        return;
    m_ScratchPosition = local;
    m_ScratchAreaControl->Scratch(m_ScratchPosition);
}

std::shared_ptr<Sequence> ViewScratchCardControllerNew::RevealScratchableSurface() {
    // Needed here as well as in the click handler, since Reveal and the Keno buttons start a
    // reveal without a click on Reveal All.
    RemoveRevealAllListener();
    // Set as the fade is being built, so it reads true while the cover is still visible.
    m_IsRevealed = true;
    auto sequence = Tw::Tweens::NewSequence();
    // Ties the sequence to this card, so that the Kill in DisposeSelf ends it and no tween goes on
    // working on a card that is gone.
    sequence->SetTarget(shared_from_this());
    const auto& area = m_BaseContent ? m_BaseContent->ScratchArea : nullptr;
    if (area && area->material())
        sequence->Append(Tw::FloatTo(area->material(), "_Alpha", 0.0f, 1.0f));
    else
        sequence->AppendInterval(1.0f);
    return sequence;
}

void ViewScratchCardControllerNew::HandleRevealAllOnClick() {
    // Goes first, so a quick second click cannot start a second reveal.
    RemoveRevealAllListener();
    PlaySound(BUTTON_SOUND);
    RevealAll();
}

// The common way into a reveal. The returned sequence waits 0.2 seconds and then fades for 1
// second, 1.2 in all; a caller can attach further steps to it.
std::shared_ptr<Sequence> ViewScratchCardControllerNew::RevealAll() {
    // Set at the start of the reveal, before anything is sent. From here on the Keno buttons run
    // their hook directly and do not start another reveal.
    m_WasSubmitted = true;
    // Holds Keno notices back during the reveal, the submission and the reward dialog;
    // ContinueOnPath lets them through again.
    SuppressAndLogMessages();
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    sequence->Insert(0.0f, RevealScratchableSurface());
    sequence->SetDelay(0.2f);
    return sequence;
}

void ViewScratchCardControllerNew::HandleRevealAllComplete() {
    SubmitScratchCard();
}

// ---- Hand-over and self-submission -----------------------------------------------------------

void ViewScratchCardControllerNew::SubmitScratchCard() {
    // A card that belongs to a path only reports that it is ready and leaves the submission to its
    // owner. The rest of this method is for a card that stands on its own.
    if (m_ScratchInitData && m_ScratchInitData->IsFromPathController) {
        DispatchOnSubmitReady();
        return;
    }
    auto app = AppContent::Instance();
    if (const auto& hud = app->HUDMediator())
        SendMessage(*hud, Data::MediatorConstants::SHOW_KENO_HUD_SUBMISSION_BAR,
                    Mediator::MessageData(Copy(Data::CopyConstants::CP_KP_SUBMISSION)));
    CreatePlayBonusGameService();
}

void ViewScratchCardControllerNew::CreatePlayBonusGameService() {
    const auto& user = AppContent::Instance()->UserData();
    const int32_t itemID = m_ScratchInitData ? m_ScratchInitData->ItemID : 0;
    // Kept in a member because the failure report still needs the address after the service has
    // been disposed.
    m_ServiceURL = m_ScratchInitData ? m_ScratchInitData->SubmissionURL : std::string();
    // An earlier call is ended first, so at most one submission is held at a time.
    if (m_Service) m_Service->Dispose();
    std::optional<std::string> gmt;
    if (user) gmt = user->GMT();
    m_Service = Make<Net::PlayLottoPathBonusGameService>(m_ServiceURL, gmt, std::nullopt, itemID);
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      HandleSubmitScratchCardSuccess();
                                  }),
                    Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                        HandleSubmitScratchCardFailure();
                    }));
}

// Puts the card's tracking name into an event template: with the name "gold", "TRACKING_NAME_win"
// becomes "gold_win". Without init data the placeholder is simply removed.
std::string ViewScratchCardControllerNew::ReplaceTrackingName(const std::string& event) const {
    std::string text = event;
    ReplaceAll(text, "TRACKING_NAME", m_ScratchInitData ? m_ScratchInitData->TrackingName : std::string());
    return text;
}

void ViewScratchCardControllerNew::SendHideSubmissionMessage() {
    if (const auto& hud = AppContent::Instance()->HUDMediator())
        SendMessage(*hud, Data::MediatorConstants::HIDE_KENO_HUD_SUBMISSION_BAR, Mediator::MessageData());
}

void ViewScratchCardControllerNew::HandleSubmitScratchCardSuccess() {
    auto service = std::exchange(m_Service, nullptr);
    if (!service || !service->ResponseVO) {
        // An answer without a readable response counts as a failure. The service is put back
        // because the failure handler takes it from m_Service to read its debug log and dispose
        // it.
        m_Service = service;
        HandleSubmitScratchCardFailure();
        return;
    }
    service->Dispose();
    TrackSubmitSuccess();
    SendHideSubmissionMessage();
    ShowRewardModal();
}

// Sends two events, one that names this card and one shared by all cards, so successes can be
// counted singly and together.
void ViewScratchCardControllerNew::TrackSubmitSuccess() {
    if (const auto& tracking = AppContent::Instance()->TrackingManager) {
        tracking->TrackEvent(ReplaceTrackingName(m_ScratchInitData->TrackingScratchCardSuccess));
        tracking->TrackEvent(m_ScratchInitData->TrackingScratchCardSuccessCatchAll);
    }
}

void ViewScratchCardControllerNew::HandleSubmitScratchCardFailure() {
    std::string debugLog;
    if (auto service = std::exchange(m_Service, nullptr)) {
        // The log is read before the service is disposed, as it goes into the error dialog below.
        debugLog = service->DebugLog();
        service->Dispose();
    }
    // The submission bar has to go on failure too, or it would stay up behind the error dialog.
    SendHideSubmissionMessage();
    auto app = AppContent::Instance();
    if (const auto& tracking = app->TrackingManager) {
        using Params = ::Vexlo::Common::Tracking::TrackingParams;
        const auto& set = Data::TrackingConstants::SDK_LOTTO_SET;
        tracking->TrackEvent(ReplaceTrackingName(m_ScratchInitData->TrackingScratchCardFailure), nullptr,
                             set);
        auto details = Make<Params>();
        (*details)["Error"] = std::string(FAILURE_ERROR);
        (*details)["URL"] = Data::ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(m_ServiceURL);
        (*details)["Timestamp"] =
            Tarsil::System::Culture::FormatDateTime(Tarsil::System::DateTime::UtcNow(), "G");
        (*details)["ErrorContext"] = std::string(FAILURE_CONTEXT);
        tracking->TrackEvent(m_ScratchInitData->TrackingPathGameError, details, set);
    }
    TrackDebugLottoPathGameError();
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_FE_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    app->ShowFatalError(vo, debugLog, m_ServiceURL, FAILURE_CONTEXT, true, false);
}

void ViewScratchCardControllerNew::TrackDebugLottoPathGameError() {
    if (const auto& tracking = AppContent::Instance()->TrackingManager) {
        auto debug = Make<::Vexlo::Common::Tracking::TrackingParams>();
        (*debug)["Error"] = std::string(FAILURE_ERROR);
        tracking->TrackEvent(Data::TrackingConstants::DEBUG_LOTTOPATHGAME_ERROR, debug,
                             Data::TrackingConstants::SDK_LOTTO_SET);
    }
}

// Adds up the prizes by kind. Cash goes into one sum and every other type into the token sum: cash
// 5 with tokens 100 and 50 gives 5 and 150. Empty entries are skipped, and a missing list gives
// two zeros.
void ViewScratchCardControllerNew::ShowRewardModal() {
    uint64_t cash = 0;
    uint64_t tokens = 0;
    if (m_ScratchInitData && m_ScratchInitData->Prizes)
        for (const auto& prize : *m_ScratchInitData->Prizes) {
            if (!prize) continue;
            (prize->PrizeType == Data::PrizeType::Cash ? cash : tokens) += prize->PrizeValue;
        }
    // Whether the card won is taken from the init data and not from the sums, so a losing card can
    // still show tokens.
    ShowRewardDialog(m_ScratchInitData && m_ScratchInitData->IsWinner, cash, tokens);
}

// A winner sees the cash sum, anyone else the token sum; the other sum is not shown. A winner
// whose prize was claimed automatically gets only Continue, while one who must still claim gets an
// extra line of text and the Claim button.
void ViewScratchCardControllerNew::ShowRewardDialog(bool isWinner, uint64_t cash, uint64_t tokens) {
    auto vo = RewardErrorDataVO::Create();
    const auto& prize = m_ScratchInitData ? m_ScratchInitData->Prize : nullptr;
    const std::string claimCode = prize ? prize->ClaimCode.value_or(std::string()) : std::string();
    if (isWinner) {
        GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_REWARD_ERROR_CASH_HEADER, true);
        if (m_ScratchInitData->WasAutoClaimed) {
            std::string message = Copy(Data::CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE);
            // The amount in the text is the prize's DollarValue, whereas the reward entry below
            // shows the cash sum passed in. The two come from different fields, so a change to one
            // does not carry over to the other.
            ReplaceAll(message, "{cv_cash}",
                       Tarsil::System::Culture::FormatNumber(prize ? prize->DollarValue : uint64_t{0}, "N0"));
            // Passed with false because this is finished text with the amount filled in. The calls
            // with true hand over a copy key.
            GenericErrorDataVOExtensions::AddMessage(vo, message, false);
            GenericErrorDataVOExtensions::AddButton(
                vo, Data::CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE,
                Engine::Bound(this, [this] { HandleScratchCardRewardContinue(); }), true, true);
        } else {
            GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE,
                                                     true);
            RewardErrorDataVOExtensions::AddSubMessage(
                vo, Data::CopyConstants::CP_REWARD_ERROR_CASH_SUBMESSAGE, true);
            GenericErrorDataVOExtensions::AddButton(
                vo, Data::CopyConstants::CP_REWARD_ERROR_BUTTON_CLAIM,
                Engine::Bound(this, [this] { HandleScratchCardRewardClaim(); }), true, true);
        }
        RewardErrorDataVOExtensions::AddReward(vo, cash, RewardErrorDataVOExtensions::REWARD_TYPE_CASH,
                                               claimCode);
    } else {
        GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_REWARD_ERROR_TOKENS_HEADER, true);
        GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE,
                                                 true);
        GenericErrorDataVOExtensions::AddSubHeader(vo, Data::CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE,
                                                   true);
        GenericErrorDataVOExtensions::AddButton(
            vo, Data::CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE,
            Engine::Bound(this, [this] { HandleScratchCardRewardComplete(); }), true, true);
        RewardErrorDataVOExtensions::AddReward(vo, tokens, RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS,
                                               std::string());
    }
    AppContent::Instance()->ShowRewardError(vo, std::nullopt);
}

// Opens the claim page and, a second later, brings up a dialog that offers Claim again beside
// Continue. The player can thus reopen the page as often as needed and still has a way on.
void ViewScratchCardControllerNew::HandleScratchCardRewardClaim() {
    const auto& prize = m_ScratchInitData ? m_ScratchInitData->Prize : nullptr;
    const std::string url = prize && prize->ClaimInformation
                                ? prize->ClaimInformation->ClaimURL.value_or(std::string())
                                : std::string();
    // Only a web page opens; another address is logged, and the dialog returns as after a claim.
    if (IsWebPage(url))
        AppContent::Instance()->ShowNativeWebview(url, true);
    else
        Engine::Log::Warning("[ViewScratchCardControllerNew] the claim address is no web page; not opened");
    // Claim can be pressed again from the later dialog, so the earlier handle is disposed before a
    // new one takes its place.
    if (m_DelayedNewModal) m_DelayedNewModal->Dispose();
    m_DelayedNewModal = UpdateHandle::Create(DELAYED_MODAL_HANDLE);
    m_DelayedModalCall = m_DelayedNewModal->CallLaterSeconds(
        1.0f, Engine::Bound(this, [this] {
            // The call has fired, so its number no longer stands for anything pending.
            m_DelayedModalCall = 0;
            const auto& p = m_ScratchInitData->Prize;
            auto vo = RewardErrorDataVO::Create();
            GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_REWARD_ERROR_CASH_HEADER,
                                                    true);
            GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE,
                                                     true);
            GenericErrorDataVOExtensions::AddButton(
                vo, Data::CopyConstants::CP_REWARD_ERROR_BUTTON_CLAIM,
                Engine::Bound(this, [this] { HandleScratchCardRewardClaim(); }), true, true);
            GenericErrorDataVOExtensions::AddButton(
                vo, Data::CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE,
                Engine::Bound(this, [this] { HandleScratchCardRewardContinue(); }), true, true);
            RewardErrorDataVOExtensions::AddReward(vo, p ? p->DollarValue : 0,
                                                   RewardErrorDataVOExtensions::REWARD_TYPE_CASH,
                                                   p ? p->ClaimCode.value_or(std::string()) : std::string());
            AppContent::Instance()->ShowRewardError(vo, std::nullopt);
        }));
}

void ViewScratchCardControllerNew::HandleScratchCardRewardContinue() {
    ContinueOnPath();
}

void ViewScratchCardControllerNew::HandleScratchCardRewardComplete() {
    ContinueOnPath();
}

// The way out after the reward. Held-back notices come first: if one was handled, the method
// stops, and that notice decides where the player goes. Next comes a destination chosen earlier in
// a Keno dialog, and only without one does the card continue on the path.
void ViewScratchCardControllerNew::ContinueOnPath() {
    if (AllowMessagesAndHandleMissed()) return;
    if (m_PostSubmitHook) {
        // Runs a copy, because the hook leaves the card and DisposeSelf clears m_PostSubmitHook;
        // the function must not be destroyed while it is running.
        auto hook = m_PostSubmitHook;
        hook();
        return;
    }
    DispatchOnPathGameContinuePath();
}

// ---- Keno notices ----------------------------------------------------------------------------

bool ViewScratchCardControllerNew::ReceiveMessage(const std::string& message,
                                                  const Mediator::MessageData& data) {
    if (message == NOTIFY_KENO_PRE_DRAW_READY) {
        if (!LogMessage(message, data)) ShowPreLiveDrawNotification();
        return true;
    }
    if (message == NOTIFY_KENO_LIVE_DRAW_READY) {
        if (!LogMessage(message, data)) HandleKenoLiveDrawNotification();
        return true;
    }
    return ViewPathGameController::ReceiveMessage(message, data);
}

void ViewScratchCardControllerNew::ShowPreLiveDrawNotification() {
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_KENO_ALERT_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_KENO_ALERT_SOON, true);
    GenericErrorDataVOExtensions::AddButton(
        vo, Data::CopyConstants::CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY,
        Engine::Bound(this, [this] { HandleOnDrawNotificationButtonLobby(); }), true, true);
    GenericErrorDataVOExtensions::AddButton(
        vo, Data::CopyConstants::CP_KENO_ALERT_LETSGO,
        Engine::Bound(this, [this] { HandleOnDrawNotificationButtonLetsGo(); }), true, true);
    // The dialog is kept so that the live-draw notice can close it if the player has not answered
    // by then.
    m_PreLiveNotificaiton =
        AppContent::Instance()->ShowGenericError(vo, std::string(KENO_NOTIFICATION_GROUP));
}

void ViewScratchCardControllerNew::ClosePreLiveNotification() {
    // The member is emptied before Close runs, so anything that closing sets off already finds no
    // open notice.
    if (auto dialog = std::exchange(m_PreLiveNotificaiton, nullptr))
        if (!dialog->IsDisposed()) dialog->Close();
}

void ViewScratchCardControllerNew::HandleOnDrawNotificationButtonLobby() {
    m_PreLiveNotificaiton.reset();
    // The hook must be set before the call below, which may run it at once. If the card is not yet
    // revealed, the hook waits until ContinueOnPath, so the player's result is shown and submitted
    // before leaving.
    m_PostSubmitHook = Engine::Bound(this, [this] { DispatchOnPathGameExitToMainMenu(); });
    RunPostSubmitHookOrReveal();
}

void ViewScratchCardControllerNew::HandleOnDrawNotificationButtonLetsGo() {
    m_PreLiveNotificaiton.reset();
    m_PostSubmitHook = Engine::Bound(this, [this] { DispatchOnPathGameExitToPreLiveDraw(); });
    RunPostSubmitHookOrReveal();
}

// Expects m_PostSubmitHook to be set, since it is called without a check when the reveal has
// already begun.
void ViewScratchCardControllerNew::RunPostSubmitHookOrReveal() {
    if (m_WasSubmitted) {
        auto hook = m_PostSubmitHook;
        hook();
    } else {
        RevealAll();
    }
}

// Unlike the early notice, this one offers no choice: it closes that notice if it is still open
// and leaves for the main menu without revealing the card.
void ViewScratchCardControllerNew::HandleKenoLiveDrawNotification() {
    ClosePreLiveNotification();
    DispatchOnPathGameExitToMainMenu();
}

// ---- Help and registration -------------------------------------------------------------------

void ViewScratchCardControllerNew::HandleHelpBtnOnClick() {
    ShowHelp();
}

void ViewScratchCardControllerNew::ShowHelp() {
    // A card that gives no help data shows no dialog, and the button then does nothing visible.
    if (auto vo = GetHelpDataVO()) AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void ViewScratchCardControllerNew::HandlePostRegistrationSuccess() {
    AddListeners();
    const auto& tutorials = AppContent::Instance()->TutorialManager;
    const std::string flag = GetTutorialFlag();
    if (tutorials && !tutorials->IsFlagPassed(flag)) {
        // The flag is saved before the help opens, so the help appears by itself only on the first
        // play, even if the player leaves while it is showing.
        tutorials->SaveFlag(flag, true);
        HandleFirstPlayHelp();
    }
}

void ViewScratchCardControllerNew::HandleFirstPlayHelp() {
    ShowHelp();
}

// Asks again after a failure, so the request repeats until registration succeeds or the card is
// left.
void ViewScratchCardControllerNew::HandlePostRegistrationFailure() {
    DispatchOnRequiresRegistration();
}

// Undoes the set-up in a fixed order. Listeners, tweens and the HUD registration go first, so
// nothing calls into the card while its parts are released, then the running service and the
// delayed dialog are ended. The base class comes last, after everything here that still uses the
// layout.
void ViewScratchCardControllerNew::DisposeSelf() {
    RemoveListeners();
    OnCellScratched.Clear();
    Tw::Tweens::Kill(this);
    if (m_IsRegistered)
        if (const auto& hud = AppContent::Instance()->HUDMediator()) hud->Unregister(this);
    m_IsRegistered = false;
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    if (auto handle = std::exchange(m_DelayedNewModal, nullptr)) handle->Dispose();
    m_PostSubmitHook = nullptr;
    m_PreLiveNotificaiton.reset();
    m_ScratchAreaControl.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch

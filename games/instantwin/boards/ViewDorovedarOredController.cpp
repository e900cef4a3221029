/*
 * Builds a crossword and a card of picked letters, tracks which letters are scratched and submits
 * the game after its results have been shown. The controller sets the artwork when the layout
 * loads; on play-in it initialises the content, then adds the listeners. Scratch updates pass from
 * controller to content, which marks the letter under the pointer and highlights matching squares.
 * The last letter or the reveal-all button sets m_Complete and opens the results modal, whose
 * play-out leads back to Submit. Help and pay-table modals close by button, the results modal by
 * timer.
 */
#include "games/instantwin/boards/ViewDorovedarOredController.h"

#include <algorithm>
#include <cctype>

#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "assets/services/TutorialManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/boards/BoardSupport.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "path/data/CachedImageVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/DorovedarOredConfigVO.h"
#include "path/data/DorovedarOredPathElementVO.h"
#include "path/data/DorovedarOredSquaresPathElementVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;
using Data::CopyConstants;

namespace {

// These constants exist for their initialisers, which register each component type under its
// string name when the program starts. The cell types list their fields here.
const bool s_Cell = Engine::ComponentRegistry::Register<CrosswordCell>(
    "Vexlo.Lotto.Scratch.CrosswordCell", [](Engine::FieldTable<CrosswordCell>& f) {
        f.Field("Background", &CrosswordCell::Background);
        f.Field("Letter", &CrosswordCell::Letter);
    });
const bool s_HeaderCell = Engine::ComponentRegistry::Register<CrosswordPayoutHeaderCell>(
    "Vexlo.Lotto.Scratch.CrosswordPayoutHeaderCell", [](Engine::FieldTable<CrosswordPayoutHeaderCell>& f) {
        f.Field("QuantityLbl", &CrosswordPayoutHeaderCell::QuantityLbl);
        f.Field("AwardLbl", &CrosswordPayoutHeaderCell::AwardLbl);
    });
const bool s_ContentCell = Engine::ComponentRegistry::Register<CrosswordPayoutContentCell>(
    "Vexlo.Lotto.Scratch.CrosswordPayoutContentCell", [](Engine::FieldTable<CrosswordPayoutContentCell>& f) {
        f.Field("Background", &CrosswordPayoutContentCell::Background);
        f.Field("QuantityLbl", &CrosswordPayoutContentCell::QuantityLbl);
        f.Field("AwardLbl", &CrosswordPayoutContentCell::AwardLbl);
    });
// The content types name UI::BaseLottoUGUIContent as their base and pass no field list; each
// describes its fields in its own DescribeFields.
const bool s_Content =
    Engine::ComponentRegistry::Register<ViewDorovedarOredContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.ViewDorovedarOredContent");
const bool s_Help =
    Engine::ComponentRegistry::Register<DorovedarOredHelpModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.DorovedarOredHelpModalContent");
const bool s_Payout =
    Engine::ComponentRegistry::Register<DorovedarOredPayoutModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.DorovedarOredPayoutModalContent");
const bool s_Results =
    Engine::ComponentRegistry::Register<DorovedarOredResultsModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.DorovedarOredResultsModalContent");

constexpr char MODAL_GROUP[] = "UGUI MODAL";
constexpr char HELP_LAYOUT[] = "DorovedarOredHelpModal_TProc.prefab";
constexpr char PAYOUT_LAYOUT[] = "DorovedarOredPayoutModal_TProc.prefab";
constexpr char RESULTS_LAYOUT[] = "DorovedarOredResultsModal_TProc.prefab";
// The letter that marks a crossword square as blocked.
constexpr char BLOCKED[] = "-";

Engine::Color32 To32(const Engine::Color& c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
Engine::Color ToColor(const Engine::Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
// The null checks in these helpers let a layout leave out a part without every caller having to
// test for it.
void Paint(const std::shared_ptr<Engine::UI::Image>& image, const Engine::Color32& c) {
    if (image) image->SetColor(ToColor(c));
}
void Paint(const std::shared_ptr<Engine::UI::Label>& label, const Engine::Color32& c) {
    if (label) label->SetColor(ToColor(c));
}
void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string Upper(std::string text) {
    // Works byte by byte. The unsigned char parameter matters: passing toupper a negative char is
    // undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}
// Throws when the asset cannot be made, so callers use the result without a null check. The scale
// is set after parenting so that the part ends with a local scale of one, and it is switched on
// explicitly. A null parent leaves it unparented.
template <typename T>
std::shared_ptr<T> Spawn(const char* asset, const std::shared_ptr<Engine::Transform>& parent) {
    auto made = Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<T>(asset);
    if (!made) throw std::runtime_error(std::string("[ViewDorovedarOredController] no layout ") + asset);
    if (parent) made->transform()->SetParent(parent, false);
    made->transform()->SetLocalScale({1, 1, 1});
    made->sceneObject()->SetActive(true);
    return made;
}
// Replaces the token's listener instead of adding a second one, so calling it again is harmless.
// The token must come from this same button. A missing button leaves the token at zero, which
// Unlisten reads as nothing to remove.
void ListenOnce(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
                Engine::ListenerToken& token, Engine::Object* owner, std::function<void()> handler) {
    if (button && token) button->OnClick.Remove(token);
    token = button ? button->OnClick.Add(owner, std::move(handler)) : 0;
}
// Can be called repeatedly: the first call zeroes the token and later ones do nothing, so close,
// play-out and disposal may all reach it.
void Unlisten(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
              Engine::ListenerToken& token) {
    if (button && token) button->OnClick.Remove(token);
    token = 0;
}

}  // namespace

// The base receives a copy of gameData and the member takes the original by move. Bases are
// initialised before members, so the move cannot empty the pointer before the base has it.
DorovedarOredInitData::DorovedarOredInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                             std::shared_ptr<AppLobby::DorovedarOredCardGameDataVO> gameData,
                                             std::shared_ptr<Data::DorovedarOredConfigVO> config,
                                             const std::string& cacheGroup, bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, cacheGroup, isFromPathController),
      ConfigVO(std::move(config)),
      GameDataVO(std::move(gameData)) {}

// ---- Cell ------------------------------------------------------------------------------------

std::string CrosswordCell::LetterText() const {
    // A cell without a label reads as an empty letter.
    return Letter ? Letter->text() : std::string();
}

// Black on black hides the blocked mark, and IsEnabled = false keeps the square out of letter
// matching.
void CrosswordCell::DisableCell() {
    IsEnabled = false;
    Paint(Letter, {0, 0, 0, 255});
    Paint(Background, {0, 0, 0, 255});
}

// The letter sits on a fully transparent background, so the card's own backdrop shows through.
// IsEnabled is left alone, as only crossword squares are tested for it.
void CrosswordCell::SetScratchConfig(const CrosswordCellColourData& data) {
    Paint(Letter, data.ScratchLetterTextColor);
    Paint(Background, {255, 255, 255, 0});
}

// The resting look of a playable square; enabling it lets CheckCardsForWinners find it.
void CrosswordCell::SetCrosswordConfig(const CrosswordCellColourData& data) {
    IsEnabled = true;
    Paint(Letter, {0, 0, 0, 255});
    Paint(Background, data.SquareNormalBgColor);
}

// The letter changes at once while the background takes 0.13 s. Returns null when there is no
// background to animate, so a caller using the tween must check it.
std::shared_ptr<Tw::Tween> CrosswordCell::ShowCrosswordHighlight(const CrosswordCellColourData& data) {
    IsEnabled = true;
    Paint(Letter, {0, 0, 0, 255});
    if (!Background) return nullptr;
    return Tw::ColorTo(Background, ToColor(data.SquareMatchedBgColor), 0.13f);
}

std::shared_ptr<Tw::Tween> CrosswordCell::ShowCrosswordWinner(const CrosswordCellColourData& data) {
    IsEnabled = true;
    Paint(Letter, {0, 0, 0, 255});
    if (!Background) return nullptr;
    auto tween = Tw::ColorTo(Background, ToColor(data.SquareMatchedFullBgColor), 0.13f);
    // The half-second wait lets the 0.13 s highlight of the letter that ended the game finish
    // before the winner pulse starts on the same background.
    tween->SetDelay(0.5f);
    tween->SetLoops(5, Tw::LoopType::Yoyo);
    return tween;
}

// ---- Content ---------------------------------------------------------------------------------

void ViewDorovedarOredContent::DescribeFields(Engine::FieldTable<ViewDorovedarOredContent>& f) {
    using C = ViewDorovedarOredContent;
    // The string is a field's key and need not follow the member's C++ name; the m_ prefix of the
    // two containers is part of their keys.
    f.Field("Canvas", &C::Canvas);
    f.Field("CrosswordCellPrefab", &C::CrosswordCellPrefab);
    f.Field("m_CrosswordContainer", &C::m_CrosswordContainer);
    f.Field("m_ScratchCardContainer", &C::m_ScratchCardContainer);
    f.Field("RulesBtn", &C::RulesBtn);
    f.Field("FactsBtn", &C::FactsBtn);
    f.Field("HelpBtn", &C::HelpBtn);
    f.Field("PaytableBtn", &C::PaytableBtn);
    f.Field("RevealAllBtn", &C::RevealAllBtn);
    f.Field("ScratchSurface", &C::ScratchSurface);
    f.Field("BrushTexture", &C::BrushTexture);
    f.Field("ScratchArea", &C::ScratchArea);
    f.Field("IntroContainer", &C::IntroContainer);
    f.Field("Splash", &C::Splash);
    f.Field("Logo", &C::Logo);
    f.Field("ScratchForeground", &C::ScratchForeground);
    f.Field("GameBackground", &C::GameBackground);
    f.Field("CrosswordBoardBackground", &C::CrosswordBoardBackground);
    f.Field("CrosswordBoardBorder", &C::CrosswordBoardBorder);
    f.Field("ScratchAreaBoardBackground", &C::ScratchAreaBoardBackground);
    f.Field("ScratchAreaBackground", &C::ScratchAreaBackground);
    f.Field("HelpIcon", &C::HelpIcon);
    f.Field("RulesBackground", &C::RulesBackground);
    f.Field("PaytableIcon", &C::PaytableIcon);
    f.Field("ScratchAreaHeader", &C::ScratchAreaHeader);
    f.Field("RulesLbl", &C::RulesLbl);
    f.Field("FactsLbl", &C::FactsLbl);
    f.Field("PaytableLbl", &C::PaytableLbl);
}

// Scales the cells by the canvas's aspect ratio relative to 1.8: 1920 x 1080 gives 1.778 / 1.8 =
// 0.988, and a wider canvas gives larger cells. A missing canvas or one without height gives 1,
// which also avoids a division by zero.
float ViewDorovedarOredContent::CellScale() const {
    if (!Canvas) return 1.0f;
    const auto r = Canvas->pixelRect();
    if (r.height <= 0) return 1.0f;
    return (r.width / r.height) / 1.8f;
}

// Called by the controller once the board has played in. The theme must come before the two grids,
// because every spawned cell is coloured from m_CrosswordCellColourData. The controller is held as
// a plain pointer without ownership and is cleared in DisposeSelf.
void ViewDorovedarOredContent::Init(const std::shared_ptr<DorovedarOredInitData>& data,
                                    ViewDorovedarOredController* controller) {
    m_InitData = data;
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    m_CrosswordCellColourData = {};
    m_CrosswordList.clear();
    m_ScratchLettersList.clear();
    m_Controller = controller;
    sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    ApplyTheme();
    SetCopyConstants();
    const float factor = CellScale();
    CreateCrosswordBoard(factor);
    CreateScratchCard(factor);
    // Until this exists Scratching returns at once, so scratch updates have no effect before Init.
    m_ScratchAreaControl = ScratchAreaControl::ForArea(ScratchArea, BrushTexture);
    if (IntroContainer) {
        // The intro stays for 2 s and fades out over 1 s, and only then is its object switched
        // off.
        auto fade = Tw::Fade(IntroContainer, 0.0f, 1.0f);
        fade->SetDelay(2.0f);
        sequence->Append(fade);
        sequence->AppendCallback(Engine::Bound(this, [this] {
            if (IntroContainer) IntroContainer->sceneObject()->SetActive(false);
        }));
    }
}

void ViewDorovedarOredContent::ApplyTheme() {
    // Without game data the layout's own colours stay and the cells get the default colour set
    // from Init.
    if (!m_InitData || !m_InitData->GameDataVO) return;
    const auto& g = *m_InitData->GameDataVO;
    m_BoardBgColor = To32(g.BoardBGColor);
    m_ScratchAreaBgColor = To32(g.ScratchAreaBgColor);
    m_TitleTextColor = To32(g.TitleTextColor);
    m_ScratchLetterTextColor = To32(g.ScratchLetterTextColor);
    m_SquareMatchedBgColor = To32(g.SquareMatchedBgColor);
    m_SquareMatchedFullBgColor = To32(g.SquareMatchedFullBgColor);
    m_SquareNormalBgColor = To32(g.SquareNormalBgColor);
    for (const auto& image : {CrosswordBoardBackground, ScratchAreaBoardBackground, RulesBackground})
        Paint(image, m_BoardBgColor);
    Paint(ScratchAreaBackground, m_ScratchAreaBgColor);
    for (const auto& image : {CrosswordBoardBorder, HelpIcon, PaytableIcon})
        Paint(image, m_TitleTextColor);
    for (const auto& label : {ScratchAreaHeader, RulesLbl, FactsLbl, PaytableLbl})
        Paint(label, m_TitleTextColor);
    // Filled by position, so the order must match the struct: scratch letter, matched, full match,
    // normal.
    m_CrosswordCellColourData = {m_ScratchLetterTextColor, m_SquareMatchedBgColor, m_SquareMatchedFullBgColor,
                                 m_SquareNormalBgColor};
}

void ViewDorovedarOredContent::SetCopyConstants() {
    SetText(ScratchAreaHeader, Upper(BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_SCRATCH_HEADER)));
}

void ViewDorovedarOredContent::CreateCrosswordBoard(float factor) {
    // The cell placed in the layout is only hidden; the visible ones are spawned from CELL_ASSET.
    if (CrosswordCellPrefab) CrosswordCellPrefab->sceneObject()->SetActive(false);
    // Multiplies the current cell size instead of setting a fixed one, so the factor must be
    // applied only once to a given layout.
    if (m_CrosswordContainer) m_CrosswordContainer->SetCellSize(m_CrosswordContainer->cellSize() * factor);
    // The conditional yields a temporary shared_ptr; binding it to a const reference keeps it
    // alive to the end of the function.
    const auto& g = m_InitData ? m_InitData->GameDataVO : nullptr;
    if (!g || !g->CrosswordCardData) return;
    for (const auto& square : g->CrosswordCardData->Squares) {
        if (!square) continue;
        // A square with no letter becomes an empty but playable cell; only the blocked mark
        // disables one. A null square gets no cell at all.
        const std::string letter = square->Letter.value_or(std::string());
        const auto type = letter == BLOCKED ? CellType::Disabled : CellType::Crossword;
        // A MatchedStatus of 2 marks a winning square. The flag is stored now but shown only when
        // the game ends, in DisplayCardResults.
        m_CrosswordList.push_back(
            SpawnCrosswordCell(m_CrosswordContainer, letter, square->MatchedStatus == 2, type));
    }
}

void ViewDorovedarOredContent::CreateScratchCard(float factor) {
    if (m_ScratchCardContainer)
        m_ScratchCardContainer->SetCellSize(m_ScratchCardContainer->cellSize() * factor);
    const auto& g = m_InitData ? m_InitData->GameDataVO : nullptr;
    if (!g) return;
    // A letter picked twice gets two cells, and each must be scratched on its own. None is marked
    // as a winner, since only crossword squares pulse at the end.
    for (const auto& letter : g->PickedLetters)
        m_ScratchLettersList.push_back(
            SpawnCrosswordCell(m_ScratchCardContainer, letter, false, CellType::Scratch));
}

std::shared_ptr<CrosswordCell> ViewDorovedarOredContent::SpawnCrosswordCell(
    const std::shared_ptr<Engine::UI::GridLayoutGroup>& parent, const std::string& letter, bool isWinner,
    CellType type) {
    auto cell = Spawn<CrosswordCell>(CELL_ASSET, parent ? parent->transform() : nullptr);
    // The text goes in before the look is chosen; the configurations below change colours and the
    // enabled flag, not the letter.
    SetText(cell->Letter, letter);
    cell->IsWinner = isWinner;
    switch (type) {
        case CellType::Disabled:
            cell->DisableCell();
            break;
        case CellType::Scratch:
            cell->SetScratchConfig(m_CrosswordCellColourData);
            break;
        case CellType::Crossword:
            cell->SetCrosswordConfig(m_CrosswordCellColourData);
            break;
    }
    return cell;
}

// Runs on each update of the scratch surface. The brush is stamped first, then the letters are
// tested against the same pointer position.
void ViewDorovedarOredContent::Scratching() {
    if (!m_ScratchAreaControl) return;
    const auto local = BoardSupport::ScratchAtPointer(*m_ScratchAreaControl, ScratchArea, Canvas);
    if (!local) return;
    m_ScratchPosition = *local;
    CheckForScratches();
}

// A letter counts as scratched as soon as the pointer enters its rectangle, however much coating
// is left on it. With no letters the loop body does not run, so only AutoCompleteGame can end the
// game.
void ViewDorovedarOredContent::CheckForScratches() {
    m_ScratchedTotal = static_cast<int32_t>(m_ScratchLettersList.size());
    for (const auto& cell : m_ScratchLettersList) {
        // Once the game has ended, further scratch updates change no cell and cannot run the
        // ending again.
        if (m_Complete) return;
        if (cell->IsScratched || !BoardSupport::ContainsPointer(BoardSupport::RectOf(*cell), Canvas))
            continue;
        // Set before counting, so moving back over the same letter does not count it twice. With
        // 18 letters, the eighteenth new one brings m_Scratched to 18 and ends the game.
        cell->IsScratched = true;
        ++m_Scratched;
        CheckCardsForWinners(cell->LetterText());
        if (m_Scratched >= m_ScratchedTotal) {
            // Finished by scratching: reveal all may not run the ending a second time.
            if (m_Controller) m_Controller->RemoveRevealAllListener();
            // Set before the results open, so that both AutoCompleteGame and later scratches
            // return early.
            m_Complete = true;
            RevealScratchableSurface();
            DisplayCardResults();
        }
    }
}

// Highlights every enabled square holding the letter, so one scratched letter can light several.
// Blocked squares are skipped, so their black background is not painted over.
void ViewDorovedarOredContent::CheckCardsForWinners(const std::string& letter) {
    for (const auto& cell : m_CrosswordList)
        if (cell->IsEnabled && cell->LetterText() == letter)
            cell->ShowCrosswordHighlight(m_CrosswordCellColourData);
}

void ViewDorovedarOredContent::RevealScratchableSurface() {
    // Fades the coating out over 1 s through its material's _Alpha, leaving the scratched texture
    // as it is.
    if (ScratchArea && ScratchArea->material()) Tw::FloatTo(ScratchArea->material(), "_Alpha", 0.0f, 1.0f);
}

// The reveal-all ending. It shares m_Complete with the scratching route, so whichever comes first
// wins and the results open once.
void ViewDorovedarOredContent::AutoCompleteGame() {
    if (m_Complete) return;
    m_Complete = true;
    RevealScratchableSurface();
    // Letters already scratched are handled again; that only repeats their highlight.
    for (const auto& cell : m_ScratchLettersList) {
        cell->IsScratched = true;
        CheckCardsForWinners(cell->LetterText());
    }
    // Brings the counter level with the letters, as if each had been scratched by hand.
    m_Scratched = static_cast<int32_t>(m_ScratchLettersList.size());
    DisplayCardResults();
}

// Both endings meet here after setting m_Complete. The results modal opens at once, without
// waiting for the winner pulses to finish.
void ViewDorovedarOredContent::DisplayCardResults() {
    for (const auto& cell : m_CrosswordList)
        if (cell->IsWinner) cell->ShowCrosswordWinner(m_CrosswordCellColourData);
    ShowResults();
}

void ViewDorovedarOredContent::ShowResults() {
    m_Results = Make<DorovedarOredResultsModalController>(m_InitData);
    // Attached before the modal is shown, so its play-out cannot complete unheard. This callback
    // is what leads to the submit.
    m_ResultsToken = m_Results->OnPlayOutComplete.Add(this, [this] { HandleSubmit(); });
    if (const auto& manager = AppContent::Instance()->ContentManager) manager->Show(m_Results, false);
}

void ViewDorovedarOredContent::HandleSubmit() {
    // The exchange empties the member first, while the local pointer keeps the modal alive during
    // the removal of its listener.
    if (auto results = std::exchange(m_Results, nullptr)) results->OnPlayOutComplete.Remove(m_ResultsToken);
    m_ResultsToken = 0;
    if (m_Controller) m_Controller->Submit();
}

void ViewDorovedarOredContent::DisposeSelf() {
    // Killing the sequence stops the intro fade and its closing callback from touching a content
    // that is going away.
    if (auto s = std::exchange(sequence, nullptr)) s->Kill();
    // If the board goes while the results are open, removing this listener prevents a late submit.
    if (auto results = std::exchange(m_Results, nullptr)) results->OnPlayOutComplete.Remove(m_ResultsToken);
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    // The pointer does not own the controller, so it must not outlive this point; its users check
    // it for null.
    m_Controller = nullptr;
    m_ScratchAreaControl.reset();
    Path::ViewPathGameContent::DisposeSelf();
}

// ---- Controller ------------------------------------------------------------------------------

ViewDorovedarOredController::ViewDorovedarOredController(std::shared_ptr<DorovedarOredInitData> data)
    : ViewPathGameController(data, CONTENT_GROUP, LAYOUT, {LIBRARY}), m_DorovedarInitData(std::move(data)) {
    // Checked once here, so that the methods below can dereference the game data without testing
    // it again.
    if (!m_DorovedarInitData || !m_DorovedarInitData->GameDataVO)
        throw std::invalid_argument("[ViewDorovedarOredController] no game data");
}

// The base runs first and the content is fetched after it. A layout without board content is an
// error here, which is why ApplyTheme and PlayInComplete can use m_Content unchecked.
void ViewDorovedarOredController::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewDorovedarOredContent>();
    if (!m_Content) throw std::logic_error("[ViewDorovedarOredController] the layout has no board content");
    // A canvas set in the layout wins; otherwise the nearest one at or above the content is used.
    // Cell scaling and the pointer tests need it.
    if (!m_Content->Canvas) m_Content->Canvas = BoardSupport::RootCanvas(*m_Content->sceneObject());
    ApplyTheme();
}

// Sets only the four images, ahead of play-in; the colours follow when the content is initialised.
void ViewDorovedarOredController::ApplyTheme() {
    const auto& g = *m_DorovedarInitData->GameDataVO;
    SwapSprite(g.LogoImagePath, m_Content->Logo);
    SwapSprite(g.SplashImagePath, m_Content->Splash);
    SwapSprite(g.GameBackgroundImagePath, m_Content->GameBackground);
    SwapSprite(g.ScratchForegroundImagePath, m_Content->ScratchForeground);
}

void ViewDorovedarOredController::PlayInComplete() {
    ViewPathGameController::PlayInComplete();
    // Before the listeners, so the letters and the scratch control exist by the time the first
    // event arrives.
    m_Content->Init(m_DorovedarInitData, this);
    AddListeners();
    const auto& tutorials = AppContent::Instance()->TutorialManager;
    // The help opens by itself only while the flag is unset. The flag is saved as soon as the
    // modal is requested, not when the player dismisses it.
    if (tutorials && !tutorials->IsFlagPassed(TUTORIAL_FLAG)) {
        ShowHelp(true);
        tutorials->SaveFlag(TUTORIAL_FLAG, true);
    }
}

void ViewDorovedarOredController::AddListeners() {
    // Matters most for the scratch surface, which is added below without ListenOnce and would
    // otherwise be registered twice.
    RemoveListeners();
    const auto& c = *m_Content;
    // The path-game base's handlers play the button sound.
    ListenOnce(c.RulesBtn, m_RulesToken, this, Engine::Bound(this, [this] { HandleRulesBtnOnClick(); }));
    ListenOnce(c.FactsBtn, m_FactsToken, this, Engine::Bound(this, [this] { HandleFactsBtnOnClick(); }));
    ListenOnce(c.HelpBtn, m_HelpToken, this, Engine::Bound(this, [this] { HandleHelpBtnOnClick(); }));
    ListenOnce(c.PaytableBtn, m_PaytableToken, this,
               Engine::Bound(this, [this] { HandlePaytableBtnOnClick(); }));
    ListenOnce(c.RevealAllBtn, m_RevealToken, this,
               Engine::Bound(this, [this] { HandleRevealAllOnClick(); }));
    if (c.ScratchSurface)
        m_ScratchToken = c.ScratchSurface->OnScratchUpdate.Add(this, [this] {
            if (m_Content) m_Content->Scratching();
        });
}

// Also called by the content when the last letter is scratched, so the button is dead before the
// results open.
void ViewDorovedarOredController::RemoveRevealAllListener() {
    if (m_Content) Unlisten(m_Content->RevealAllBtn, m_RevealToken);
}

void ViewDorovedarOredController::RemoveListeners() {
    // The buttons are reached through the content, so this has to run while the content is still
    // held.
    if (!m_Content) return;
    const auto& c = *m_Content;
    Unlisten(c.RulesBtn, m_RulesToken);
    Unlisten(c.FactsBtn, m_FactsToken);
    Unlisten(c.HelpBtn, m_HelpToken);
    Unlisten(c.PaytableBtn, m_PaytableToken);
    Unlisten(c.RevealAllBtn, m_RevealToken);
    if (c.ScratchSurface) c.ScratchSurface->OnScratchUpdate.Remove(std::exchange(m_ScratchToken, 0));
}

// In play mode the modal offers a play button, otherwise a close button. The logo comes from the
// texture cache and is simply left out when it is not there.
void ViewDorovedarOredController::ShowHelp(bool playMode) {
    std::shared_ptr<Engine::Texture2D> logo;
    if (const auto& textures = AppContent::Instance()->TextureManager())
        if (auto cached = textures->GetTexture(m_DorovedarInitData->GameDataVO->LogoImagePath))
            logo = cached->Image();
    if (const auto& manager = AppContent::Instance()->ContentManager)
        manager->Show(Make<DorovedarOredHelpModalController>(logo, playMode), false);
}

void ViewDorovedarOredController::HandleHelpBtnOnClick() {
    // Played here because the help button has no handler in the base, unlike rules and facts.
    BoardSupport::PlaySound(BUTTON_SOUND);
    ShowHelp(false);
}

void ViewDorovedarOredController::HandlePaytableBtnOnClick() {
    if (const auto& manager = AppContent::Instance()->ContentManager)
        manager->Show(Make<DorovedarOredPayoutModalController>(m_DorovedarInitData->GameDataVO->PaytableData),
                      false);
}

// The listener goes first, so a double click cannot run the reveal twice; AutoCompleteGame's own
// check covers a game already finished by scratching.
void ViewDorovedarOredController::HandleRevealAllOnClick() {
    RemoveRevealAllListener();
    BoardSupport::PlaySound(BUTTON_SOUND);
    if (m_Content) m_Content->AutoCompleteGame();
}

void ViewDorovedarOredController::Submit() {
    // A latch that is not reset here, so OnSubmit is dispatched at most once per controller.
    if (m_Submitted) return;
    m_Submitted = true;
    Dispatch(OnSubmit, this);
}

void ViewDorovedarOredController::DisposeSelf() {
    // Must come before the content is released, as RemoveListeners does nothing without it.
    RemoveListeners();
    OnSubmit.Clear();
    m_Content.reset();
    ViewPathGameController::DisposeSelf();
}

// ---- Help modal ------------------------------------------------------------------------------

void DorovedarOredHelpModalContent::DescribeFields(Engine::FieldTable<DorovedarOredHelpModalContent>& f) {
    f.Field("Visuals", &DorovedarOredHelpModalContent::Visuals);
    f.Field("Logo", &DorovedarOredHelpModalContent::Logo);
    f.Field("Header", &DorovedarOredHelpModalContent::Header);
    f.Field("Instructions", &DorovedarOredHelpModalContent::Instructions);
    f.Field("CloseBtn", &DorovedarOredHelpModalContent::CloseBtn);
    f.Field("PlayBtn", &DorovedarOredHelpModalContent::PlayBtn);
}

DorovedarOredHelpModalController::DorovedarOredHelpModalController(std::shared_ptr<Engine::Texture2D> logo,
                                                                   bool playMode)
    : AbstractModalController(MODAL_GROUP, HELP_LAYOUT, {ViewDorovedarOredController::LIBRARY}),
      m_Logo(std::move(logo)),
      m_PlayMode(playMode) {}

void DorovedarOredHelpModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DorovedarOredHelpModalContent>();
    // Without content the modal has no texts, buttons or visuals; the later steps check for that
    // themselves.
    if (!m_Content) return;
    const auto& c = *m_Content;
    SetText(c.Header, BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_HOW_TO_PLAY_HEADER));
    SetText(c.Instructions, BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_HOW_TO_PLAY_DESCRIPTION));
    if (c.Logo) {
        c.Logo->SetTexture2D(m_Logo);
        // Switched off without a texture, so that no blank rectangle appears where the logo would
        // be.
        c.Logo->SetEnabled(m_Logo != nullptr);
    }
    // Exactly one of the two buttons is visible, chosen by how the help was opened.
    SetShown(c.PlayBtn, m_PlayMode);
    SetShown(c.CloseBtn, !m_PlayMode);
    ContentVisuals = c.Visuals;
}

void DorovedarOredHelpModalController::PlayInComplete() {
    if (m_Content) {
        // Both buttons get the same handler; the mode, not the button, decides which sound is
        // played.
        ListenOnce(m_Content->CloseBtn, m_CloseToken, this, Engine::Bound(this, [this] { HandleClose(); }));
        ListenOnce(m_Content->PlayBtn, m_PlayToken, this, Engine::Bound(this, [this] { HandleClose(); }));
    }
    AbstractModalController::PlayInComplete();
}

void DorovedarOredHelpModalController::HandleClose() {
    BoardSupport::PlaySound(m_PlayMode ? "ZMBTN2.wav" : "ZMBTN3.wav");
    m_DidDismiss = true;
    // Unhooked before closing starts, so a second click during the play-out is ignored.
    Unhook();
    ClearSelf();
}

void DorovedarOredHelpModalController::PlayOut() {
    // Covers a modal that is closed by something other than its own button.
    Unhook();
    AbstractModalController::PlayOut();
}

void DorovedarOredHelpModalController::Unhook() {
    if (!m_Content) return;
    Unlisten(m_Content->CloseBtn, m_CloseToken);
    Unlisten(m_Content->PlayBtn, m_PlayToken);
}

void DorovedarOredHelpModalController::DisposeSelf() {
    Unhook();
    // Stops tweens that target the visuals while the pointer to them is still held; after the
    // reset they could not be reached from here.
    if (m_Content && m_Content->Visuals) Tw::Tweens::Kill(m_Content->Visuals.get());
    OnDismiss.Clear();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

// ---- Pay-table modal -------------------------------------------------------------------------

void DorovedarOredPayoutModalContent::DescribeFields(Engine::FieldTable<DorovedarOredPayoutModalContent>& f) {
    f.Field("Visuals", &DorovedarOredPayoutModalContent::Visuals);
    f.Field("CloseBtn", &DorovedarOredPayoutModalContent::CloseBtn);
    f.Field("CrosswordPayoutHeaderCellPrefab",
            &DorovedarOredPayoutModalContent::CrosswordPayoutHeaderCellPrefab);
    f.Field("CrosswordPayoutContentCellPrefab",
            &DorovedarOredPayoutModalContent::CrosswordPayoutContentCellPrefab);
    f.Field("m_PayoutCellContainer", &DorovedarOredPayoutModalContent::m_PayoutCellContainer);
    f.Field("m_Header", &DorovedarOredPayoutModalContent::m_Header);
}

DorovedarOredPayoutModalController::DorovedarOredPayoutModalController(PaytableRows paytableData)
    : AbstractModalController(MODAL_GROUP, PAYOUT_LAYOUT, {ViewDorovedarOredController::LIBRARY}),
      m_Rows(std::move(paytableData)) {}

void DorovedarOredPayoutModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DorovedarOredPayoutModalContent>();
    if (!m_Content) return;
    // The rows are in place before the visuals are handed to the base class.
    CreatePaytable();
    ContentVisuals = m_Content->Visuals;
}

void DorovedarOredPayoutModalController::CreatePaytable() {
    const auto& c = *m_Content;
    // The cells placed in the layout are hidden templates; the shown ones are spawned from the
    // assets.
    SetShown(c.CrosswordPayoutHeaderCellPrefab, false);
    SetShown(c.CrosswordPayoutContentCellPrefab, false);
    const auto parent = c.m_PayoutCellContainer;
    // Spawned before the rows, so the header is the first new child of the container.
    m_HeaderCell = Spawn<CrosswordPayoutHeaderCell>(HEADER_CELL_ASSET, parent);
    SetText(m_HeaderCell->QuantityLbl, BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_PAYTABLE_FIND));
    SetText(m_HeaderCell->AwardLbl, BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_PAYTABLE_AWARD));
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const auto& row = m_Rows[i];
        // A null row, or one without a prize type, is left out, since the award text depends on
        // that type.
        if (!row || !row->PrizeType || row->PrizeType->empty()) continue;
        // Cash is formatted as currency without decimals and followed by " + Bonus Tokens"; any
        // other type gives the plain number, so 500 becomes "500 Tokens".
        std::string award;
        if (BoardSupport::IsCash(row->PrizeType))
            award = Tarsil::System::Culture::FormatNumber(static_cast<int64_t>(row->Amount), "C0") +
                    " + Bonus Tokens";
        else
            award = std::to_string(row->Amount) + " Tokens";
        auto cell = Spawn<CrosswordPayoutContentCell>(CONTENT_CELL_ASSET, parent);
        SetText(cell->QuantityLbl, row->Name.value_or(std::string()));
        SetText(cell->AwardLbl, award);
        // Shading follows the server's rows, not the cells made.
        if (i % 2 == 1) Paint(cell->Background, SHADED);
        // Stores the row number next to the cell, as the two can differ: if row 1 is skipped, the
        // second cell made belongs to row 2 and stays unshaded like row 0.
        m_Cells.emplace_back(i, cell);
    }
}

void DorovedarOredPayoutModalController::PlayInComplete() {
    if (m_Content)
        ListenOnce(m_Content->CloseBtn, m_CloseToken, this, Engine::Bound(this, [this] { HandleClose(); }));
    AbstractModalController::PlayInComplete();
}

void DorovedarOredPayoutModalController::HandleClose() {
    BoardSupport::PlaySound("ZMBTN3.wav");
    m_DidDismiss = true;
    // From here on the button is deaf, so a second click cannot repeat the sound or the closing.
    Unhook();
    ClearSelf();
}

void DorovedarOredPayoutModalController::PlayOut() {
    Unhook();
    AbstractModalController::PlayOut();
}

void DorovedarOredPayoutModalController::Unhook() {
    // The token is reached only while the content is held, which is why DisposeSelf calls this
    // before its reset.
    if (m_Content) Unlisten(m_Content->CloseBtn, m_CloseToken);
}

void DorovedarOredPayoutModalController::DisposeSelf() {
    Unhook();
    // The cells and header are released before the content whose container they were spawned into.
    m_Cells.clear();
    m_HeaderCell.reset();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

// ---- Results modal ---------------------------------------------------------------------------

void DorovedarOredResultsModalContent::DescribeFields(
    Engine::FieldTable<DorovedarOredResultsModalContent>& f) {
    f.Field("Matches", &DorovedarOredResultsModalContent::Matches);
    f.Field("Rewards", &DorovedarOredResultsModalContent::Rewards);
    f.Field("Visuals", &DorovedarOredResultsModalContent::Visuals);
    f.Field("Background", &DorovedarOredResultsModalContent::Background);
}

// The card's Paytable text names the row that was won; an empty or missing one means no win, and
// the reward part is then hidden.
void DorovedarOredResultsModalContent::Init(const DorovedarOredInitData& data) {
    const auto& g = data.GameDataVO;
    const std::string won =
        g && g->CrosswordCardData ? g->CrosswordCardData->Paytable.value_or(std::string()) : std::string();
    SetText(Matches, won);
    if (won.empty()) {
        SetText(Matches, Upper(BoardSupport::Copy(CopyConstants::CP_DOROVEDARORED_NO_MATCHES)));
        SetShown(Rewards, false);
    } else if (g) {
        // Finds the amount by matching the row's name. The loop does not stop at a match, so with
        // duplicate names the last row counts; with no match the label keeps its layout text. The
        // amount is shown as a bare number, whatever the prize type.
        for (const auto& row : g->PaytableData)
            if (row && row->Name && *row->Name == won) SetText(Rewards, std::to_string(row->Amount));
    }
    // Uses the colour straight from the game data, without the rounding to bytes that the board's
    // cells go through.
    if (Background && g) Background->SetColor(g->SquareMatchedFullBgColor);
}

// This modal hooks no button; it closes itself after SHOWN_SECONDS, and its play-out triggers the
// board's submit.
DorovedarOredResultsModalController::DorovedarOredResultsModalController(
    std::shared_ptr<DorovedarOredInitData> data)
    : AbstractModalController(MODAL_GROUP, RESULTS_LAYOUT, {ViewDorovedarOredController::LIBRARY}),
      m_Data(std::move(data)) {}

void DorovedarOredResultsModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DorovedarOredResultsModalContent>();
    // Created before the content check, so the modal can still close on time, and the game still
    // submit, when the layout has no results content.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    if (!m_Content) return;
    ContentVisuals = m_Content->Visuals;
    if (m_Data) m_Content->Init(*m_Data);
}

void DorovedarOredResultsModalController::PlayInComplete() {
    // The countdown starts only now, so the time spent animating in does not shorten the time the
    // results can be read.
    AbstractModalController::PlayInComplete();
    if (m_UpdateHandle)
        m_UpdateHandle->CallLaterSeconds(SHOWN_SECONDS, Engine::Bound(this, [this] { ClearSelf(); }));
}

void DorovedarOredResultsModalController::DisposeSelf() {
    // Disposed first, so a close that is still pending does not act on a modal already being taken
    // down.
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch

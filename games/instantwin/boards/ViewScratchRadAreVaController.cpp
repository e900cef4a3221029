/*
 * Runs a nine-square scratch card and the modal that shows its pay table. Once the layout is
 * loaded, the controller builds the squares and prize tags from the init data; the content
 * component then plays an intro, and its completion callback unlocks input. Pointer hits on
 * squares, or the reveal-all path, lead to ShowWinLine, whose sequence ends in SubmitGame. That
 * either raises OnSubmit for the path controller or calls the web service itself. The flags
 * m_IsRevealed and m_Submitted let the reveal and the submission each happen once. Content and
 * controller point at each other, so disposal kills the sequences before it lets go of the
 * content.
 */
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"

#include <algorithm>
#include <cctype>

#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/boards/BoardSupport.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/data/TicTacToeCardVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/PlayLottoPathBonusGameService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;
using Data::CopyConstants;

namespace {

// These constants exist for their initialisers: the registration runs during static
// initialisation, before any layout can ask for the component. The type string and the field
// strings are separate from the C++ names, so renaming a class or member leaves them as they are.
const bool s_Element = Engine::ComponentRegistry::Register<RadAreVaBoardElement>(
    "Vexlo.Lotto.Scratch.RadAreVaBoardElement", [](Engine::FieldTable<RadAreVaBoardElement>& f) {
        f.Field("Marker_X", &RadAreVaBoardElement::Marker_X);
        f.Field("Marker_O", &RadAreVaBoardElement::Marker_O);
        f.Field("Particles", &RadAreVaBoardElement::Particles);
    });
const bool s_PrizeCell = Engine::ComponentRegistry::Register<RadAreVaPrizeCell>(
    "Vexlo.Lotto.Scratch.RadAreVaPrizeCell", [](Engine::FieldTable<RadAreVaPrizeCell>& f) {
        f.Field("Currency", &RadAreVaPrizeCell::Currency);
        f.Field("BonusCopy", &RadAreVaPrizeCell::BonusCopy);
    });
const bool s_PaytableCell = Engine::ComponentRegistry::Register<RadAreVaPaytableCell>(
    "Vexlo.Lotto.Scratch.RadAreVaPaytableCell", [](Engine::FieldTable<RadAreVaPaytableCell>& f) {
        f.Field("Icon", &RadAreVaPaytableCell::Icon);
        f.Field("Currency", &RadAreVaPaytableCell::Currency);
        f.Field("BonusCopy", &RadAreVaPaytableCell::BonusCopy);
    });
const bool s_DataManager =
    Engine::ComponentRegistry::Register<RadAreVaDataManager>("Vexlo.Lotto.Scratch.RadAreVaDataManager");
// No field lambda is passed for the two content types; their fields are listed in their
// DescribeFields methods instead.
const bool s_Content =
    Engine::ComponentRegistry::Register<ViewScratchRadAreVaContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.ViewScratchRadAreVaContent");
const bool s_ModalContent =
    Engine::ComponentRegistry::Register<RadAreVaPayTableModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.RadAreVaPayTableModalContent");

// One winning line. Squares are numbered row by row from 0 at the top left to 8 at the bottom
// right, so the middle column is 1, 4, 7.
struct LineEntry {
    const char* name;
    std::vector<int32_t> squares;
    // Index into the content's WinLines, unrelated to the numbers in squares: the middle column
    // covers squares 1, 4, 7 but uses image 6.
    int32_t image;
};

// The line images lie in this order in the layout, not row by row.
const std::vector<LineEntry>& LineTable() {
    using C = ViewScratchRadAreVaController;
    static const std::vector<LineEntry> table = {
        {C::DIAGONAL_ONE, {0, 4, 8}, 0}, {C::COLUMN_ONE, {0, 3, 6}, 1},   {C::ROW_ONE, {0, 1, 2}, 2},
        {C::ROW_TWO, {3, 4, 5}, 3},      {C::COLUMN_THREE, {2, 5, 8}, 4}, {C::DIAGONAL_TWO, {2, 4, 6}, 5},
        {C::COLUMN_TWO, {1, 4, 7}, 6},   {C::ROW_THREE, {6, 7, 8}, 7},
    };
    return table;
}

// Switches the whole scene object of the part, not just the component. A part left unset in the
// layout is skipped, and the text helpers below do the same.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ButtonLabel(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, const std::string& text) {
    if (!button) return;
    if (auto l = button->sceneObject()->GetComponentInChildren<Engine::UI::Label>()) l->SetText(text);
}

}  // namespace

// ---- Records ---------------------------------------------------------------------------------

ViewRadAreVaInitData::ViewRadAreVaInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                           const std::shared_ptr<AppLobby::TicTacToeCardGameDataVO>& gameData,
                                           std::shared_ptr<Data::RadAreVaConfigVO> config,
                                           const std::string& cacheGroup, bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, cacheGroup, isFromPathController),
      ConfigVO(std::move(config)) {
    // Without game data the pay table and board keep their defaults. The controller copes with
    // both: GenerateBoard logs a missing board and LoadPrizeData loops over no rows.
    if (!gameData) return;
    PaytableData = gameData->PaytableData;
    BoardData = gameData->BoardData;
}

// ---- Square ----------------------------------------------------------------------------------

void RadAreVaBoardElement::Init(const RadAreVaDataVO& data) {
    IsScratched = false;
    if (data.ParentContainer) transform()->SetParent(data.ParentContainer, true);
    // Set after the parent change, so the square ends at scale 1 whatever the reparenting did to
    // its local scale.
    transform()->SetLocalScale({1, 1, 1});
    IsWinner = data.IsWinner;
    Type = data.Type;
    // The type is compared once per marker, so at most one of the two marks is visible.
    SetShown(Marker_X, Type == RadAreVaType::X);
    SetShown(Marker_O, Type == RadAreVaType::O);
    sceneObject()->SetActive(true);
}

// Builds a short scale punch that begins after 0.3 s and lasts 0.2 s, so it is over after half a
// second. The callers in the controller drop the returned sequence; the square is set as its
// target, which ties the two together.
std::shared_ptr<Tw::Sequence> RadAreVaBoardElement::Pulse() {
    auto sequence = Tw::Tweens::NewSequence();
    auto punch = Tw::PunchScale(transform(), {1, 1, 1}, 0.2f, 2, 1.0f);
    punch->SetEase(Engine::Tweening::Ease::Linear);
    punch->SetDelay(0.3f);
    sequence->Insert(0.0f, punch);
    sequence->SetId("RadAreVaBoardElement");
    sequence->SetTarget(shared_from_this());
    return sequence;
}

// ---- Content ---------------------------------------------------------------------------------

void ViewScratchRadAreVaContent::DescribeFields(Engine::FieldTable<ViewScratchRadAreVaContent>& f) {
    using C = ViewScratchRadAreVaContent;
    f.Field("ElementSource", &C::ElementSource);
    f.Field("BoardMarkerContainer", &C::BoardMarkerContainer);
    f.Field("BrushTexture", &C::BrushTexture);
    f.Field("Visuals", &C::Visuals);
    f.Field("ScratchAreaContainer", &C::ScratchAreaContainer);
    f.Field("GameLogo", &C::GameLogo);
    f.Field("ScratchSurface", &C::ScratchSurface);
    f.Field("ScratchArea", &C::ScratchArea);
    f.Field("Gridlines", &C::Gridlines);
    f.Field("PrizeTagContainer", &C::PrizeTagContainer);
    f.Field("PrizeCells", &C::PrizeCells);
    f.Field("RevealAllBtn", &C::RevealAllBtn);
    f.Field("WinLines", &C::WinLines);
    f.Field("IntroContainer", &C::IntroContainer);
    f.Field("Splash", &C::Splash);
    f.Field("ProgressIdentifier", &C::ProgressIdentifier);
    f.Field("RulesBtn", &C::RulesBtn);
    f.Field("FactsBtn", &C::FactsBtn);
    f.Field("PaytableBtn", &C::PaytableBtn);
    f.Field("ScratchCardAnchor", &C::ScratchCardAnchor);
    f.Field("ScratchParticleCamera", &C::ScratchParticleCamera);
    f.Field("ScratchParticlesRawImage", &C::ScratchParticlesRawImage);
    f.Field("ScratchParticles", &C::ScratchParticles);
}

// Prepares the content for ShowIntro: it stores the frame size used as the off-screen distance,
// empties the win lines and creates the intro sequence. Call it before ShowIntro, which does
// nothing without that sequence.
void ViewScratchRadAreVaContent::Init(ViewScratchRadAreVaController* controller) {
    if (Visuals) {
        m_FrameWidth = Visuals->rect().width;
        m_FrameHeight = Visuals->rect().height;
    }
    ButtonLabel(RevealAllBtn, BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_GAME_REVEAL_BTN));
    for (const auto& line : WinLines)
        if (line) line->SetFillAmount(0.0f);
    // A repeated Init must not leave an earlier sequence running beside the new one.
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    m_Sequence->SetTarget(shared_from_this());
    // Held still until ShowIntro has appended its steps and calls Play.
    m_Sequence->Pause();
    m_Controller = controller;
}

void ViewScratchRadAreVaContent::ShowIntro() {
    if (!m_Sequence) return;
    auto& s = *m_Sequence;
    if (IntroContainer) {
        auto fade = Tw::Fade(IntroContainer, 0.0f, 1.0f);
        fade->SetDelay(2.0f);
        s.Append(fade);
        // The container is already at 0 here, so this second fade acts as a one-second hold before
        // the logo moves.
        s.Append(Tw::Fade(IntroContainer, 0.0f, 1.0f));
    } else {
        // Matches the other branch: 2 s delay plus two fades of 1 s. The later steps therefore
        // start at the same time with or without an intro container.
        s.AppendInterval(4.0f);
    }
    ShowLogo();
    ShowBoard();
    DrawLines(0);
    ShowPrizes();
    ShowRevealAllBtn();
    // Runs when the last intro step ends. The controller pointer is tested because DisposeSelf
    // clears it.
    s.OnComplete(Engine::Bound(this, [this] {
        if (m_Controller) m_Controller->UnlockInteractions();
    }));
    s.Play();
}

namespace {

// Slides a part of the intro in along its local x from `from` to where it is laid out.
void AppendSlideX(Tw::Sequence& s, const std::shared_ptr<Engine::UI::RectTransform>& rect, float from) {
    if (!rect) {
        // A missing part still takes up its 0.5 s, so the steps after it keep their timing.
        s.AppendInterval(0.5f);
        return;
    }
    // The laid-out x is read as the end value before From sets the start. Swapping the two would
    // lose the resting place of the part.
    auto move = Tw::MoveLocalX(rect, rect->localPosition().x, 0.5f);
    move->From(from);
    move->SetEase(Tw::Ease::OutBack);
    s.Append(move);
}

// Moves a part of the intro in along the world y from `from` to where it is laid out.
void AppendRiseY(Tw::Sequence& s, const std::shared_ptr<Engine::UI::RectTransform>& rect, float from,
                 float seconds) {
    if (!rect) {
        s.AppendInterval(seconds);
        return;
    }
    auto move = Tw::MoveY(rect, rect->position().y, seconds);
    move->From(from);
    move->SetEase(Tw::Ease::OutBack, 0.5f);
    s.Append(move);
}

}  // namespace

void ViewScratchRadAreVaContent::ShowLogo() {
    // The negative width brings the logo in from the left; ShowBoard uses the positive width and
    // comes from the right.
    AppendSlideX(*m_Sequence, GameLogo, -m_FrameWidth);
}

void ViewScratchRadAreVaContent::ShowBoard() {
    AppendSlideX(*m_Sequence, ScratchAreaContainer, m_FrameWidth);
}

void ViewScratchRadAreVaContent::ShowPrizes() {
    // Despite the helper's name, a positive height makes the prize tags come down from above. The
    // button below uses the negative height and does rise.
    AppendRiseY(*m_Sequence, PrizeTagContainer, m_FrameHeight, 0.7f);
}

void ViewScratchRadAreVaContent::ShowRevealAllBtn() {
    // A missing button becomes a null rect, which AppendRiseY turns into a pause of equal length.
    AppendRiseY(*m_Sequence, RevealAllBtn ? BoardSupport::RectOf(*RevealAllBtn) : nullptr, -m_FrameHeight,
                0.5f);
}

void ViewScratchRadAreVaContent::DrawLines(int32_t index) {
    // Line 0 is a step of the intro; lines 1 to 3 follow one another beside the rest of it.
    const bool shown = index >= 0 && index < static_cast<int32_t>(Gridlines.size()) && index <= 3 &&
                       Gridlines[static_cast<size_t>(index)];
    if (!shown) {
        // Keeps the length of the intro when the first line is absent. The other lines are not
        // part of the sequence and need no filler.
        if (index == 0) m_Sequence->AppendInterval(0.2f);
        return;
    }
    const auto& line = Gridlines[static_cast<size_t>(index)];
    line->SetFillAmount(0.0f);
    auto fill = Tw::Fill(line, 1.0f, 0.2f);
    if (index <= 2) fill->OnComplete(Engine::Bound(this, [this, index] { DrawLines(index + 1); }));
    if (index == 0) m_Sequence->Append(fill);
}

// Returns a sequence that waits 0.8 s and then fills the chosen win line in 0.3 s. An index
// outside WinLines, such as -1 for an unknown line, gives a plain 0.3 s pause instead. The caller
// hangs the submission on its completion, so a valid sequence has to come back in every case.
std::shared_ptr<Tw::Sequence> ViewScratchRadAreVaContent::ShowWinLines(int32_t index) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    if (index >= 0 && index < static_cast<int32_t>(WinLines.size()) && WinLines[index]) {
        WinLines[index]->SetFillAmount(0.0f);
        sequence->Insert(0.0f, Tw::Fill(WinLines[index], 1.0f, 0.3f));
    } else {
        sequence->AppendInterval(0.3f);
    }
    sequence->SetDelay(0.8f);
    return sequence;
}

void ViewScratchRadAreVaContent::UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames) {
    SetText(ProgressIdentifier, "Game " + std::to_string(currentGame) + " of " + std::to_string(totalGames));
}

void ViewScratchRadAreVaContent::KillSequence() {
    // The member is emptied before Kill, so a second call, or one made from within Kill, finds
    // nothing left to do.
    if (auto s = std::exchange(m_Sequence, nullptr)) s->Kill();
}

void ViewScratchRadAreVaContent::DisposeSelf() {
    KillSequence();
    m_Controller = nullptr;
    Path::ViewPathGameContent::DisposeSelf();
}

// ---- Controller ------------------------------------------------------------------------------

ViewScratchRadAreVaController::ViewScratchRadAreVaController(std::shared_ptr<ViewRadAreVaInitData> data)
    : ScratchBoardController(data, CONTENT_GROUP, LAYOUT, {LIBRARY, LIBRARY_BG}),
      m_RadAreVaInitData(std::move(data)) {
    // After this check the other methods use m_RadAreVaInitData without testing it again.
    if (!m_RadAreVaInitData) throw std::invalid_argument("[ViewScratchRadAreVaController] no init data");
    // Falls back to a default config so that m_ConfigVO is non-null; ApplyTheme and the progress
    // text read it without a check.
    m_ConfigVO = m_RadAreVaInitData->ConfigVO ? m_RadAreVaInitData->ConfigVO
                                              : std::make_shared<Data::RadAreVaConfigVO>();
}

// Looks up a line by name and returns its squares with its image index, or nullopt for a name that
// is not in the table.
std::optional<std::pair<std::vector<int32_t>, int32_t>> ViewScratchRadAreVaController::Line(
    const std::string& name) {
    for (const auto& entry : LineTable())
        if (name == entry.name) return std::make_pair(entry.squares, entry.image);
    return std::nullopt;
}

// Sets the board up once the layout exists. The order matters: the canvas is needed for the
// particles and later for pointer tests, the lookup table has to be filled before GenerateBoard
// searches it, and the content must have its sequence before PlayInComplete starts the intro.
void ViewScratchRadAreVaController::InitAfterPrefabLoadComplete() {
    ScratchBoardController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewScratchRadAreVaContent>();
    if (!m_Content) throw std::logic_error("[ViewScratchRadAreVaController] the layout has no board content");
    const auto& c = *m_Content;
    if (c.IntroContainer) c.IntroContainer->sceneObject()->SetActive(true);
    m_Canvas = BoardSupport::RootCanvas(*m_Content->sceneObject());
    m_Content->Init(this);
    m_BoardElements.clear();
    if (c.Visuals) c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    m_ScratchParticleRenderTexture =
        BoardSupport::SetUpParticles(c.ScratchParticleCamera, c.ScratchParticlesRawImage, m_Canvas);
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    m_IsRevealed = false;
    // The counters start over with the board; m_ScratchedTotal gets its real value in
    // GenerateBoard.
    m_Scratched = m_ScratchedTotal = m_MatchesRevealed = 0;
    ApplyTheme();
    CreateLookupTable();
    GenerateBoard();
    LoadPrizeData();
    m_Content->UpdateGameProgressIdentifier(m_ConfigVO->CurrentItemCount, m_ConfigVO->TotalItemCount);
    BoardSupport::NoteGameCounter(m_ConfigVO->CurrentItemCount, m_ConfigVO->TotalItemCount);
    m_ScratchAreaControl = ScratchAreaControl::ForArea(c.ScratchArea, c.BrushTexture);
}

void ViewScratchRadAreVaController::ApplyTheme() {
    SwapSprite(m_ConfigVO->SplashImagePath, m_Content->Splash);
}

void ViewScratchRadAreVaController::CreateLookupTable() {
    m_WinnerLookup.clear();
    for (const auto& entry : LineTable())
        m_WinnerLookup[entry.name] = entry.squares;
}

void ViewScratchRadAreVaController::GenerateBoard() {
    const auto& board = m_RadAreVaInitData->BoardData;
    // Hides the square that sits in the layout itself. The squares in play are created from
    // ELEMENT_ASSET by CreateElement.
    if (m_Content->ElementSource) m_Content->ElementSource->sceneObject()->SetActive(false);
    if (!board) {
        Engine::Log::Error("[ViewScratchRadAreVaController] the card has no board");
        return;
    }
    // The count comes from the data and is not fixed at nine. The winning lines still refer to
    // indexes 0 to 8.
    m_ScratchedTotal = static_cast<int32_t>(board->Squares.size());
    // The board's Paytable value is used as the name of the winning line, here to mark the winners
    // and in ShowWinLine to pick the image.
    m_WinningpPosition = board->Paytable.value_or(std::string());
    const auto line = m_WinnerLookup.find(m_WinningpPosition);
    // Points into m_WinnerLookup, so the map must not change while the loop below uses it.
    const std::vector<int32_t>* winners = line == m_WinnerLookup.end() ? nullptr : &line->second;
    // A line name the board does not know marks no winner; the reveal still hands the board back.
    if (!winners)
        Engine::Log::Warning("[ViewScratchRadAreVaController] the card names no known winning line ('" +
                             m_WinningpPosition + "')");
    for (int32_t i = 0; i < m_ScratchedTotal; ++i) {
        RadAreVaDataVO vo;
        vo.ParentContainer = m_Content->BoardMarkerContainer;
        std::string square = board->Squares[static_cast<size_t>(i)];
        // Makes the marker comparison independent of case. The lambda takes unsigned char because
        // std::toupper has undefined behaviour for negative values other than EOF.
        std::transform(square.begin(), square.end(), square.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        // Any text other than O_MARKER_ID leaves the default type of the record in place.
        if (square == O_MARKER_ID) vo.Type = RadAreVaBoardElement::RadAreVaType::O;
        // A square wins by its position, not by its mark. With the middle column named, i = 1, 4
        // and 7 are marked and the other squares are not.
        vo.IsWinner = winners && std::find(winners->begin(), winners->end(), i) != winners->end();
        CreateElement(vo);
    }
}

void ViewScratchRadAreVaController::CreateElement(const RadAreVaDataVO& data) {
    auto element =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<RadAreVaBoardElement>(
            ELEMENT_ASSET);
    // A missing asset stops the set-up with an exception instead of leaving a gap, so
    // m_BoardElements holds no null entries and the loops over it need no check.
    if (!element) throw std::runtime_error("[ViewScratchRadAreVaController] no square layout");
    element->Init(data);
    m_BoardElements.push_back(element);
}

// Writes pay-table row i into prize tag i. Surplus rows are reported once and dropped: with 10
// rows and 8 tags the warning says 2. Surplus tags, and tags whose row is null or has no prize
// type, keep the text of the layout.
void ViewScratchRadAreVaController::LoadPrizeData() {
    const auto& rows = m_RadAreVaInitData->PaytableData;
    const auto& cells = m_Content->PrizeCells;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= cells.size()) {
            Engine::Log::Warning("[ViewScratchRadAreVaController] " +
                                 std::to_string(rows.size() - cells.size()) +
                                 " pay-table rows have no prize tag; left out");
            break;
        }
        const auto& row = rows[i];
        const auto& cell = cells[i];
        if (!row || !cell || !row->PrizeType) continue;
        // Cash is recognised by prize type here, whereas the modal's PopulateData goes by row
        // position.
        if (BoardSupport::IsCash(row->PrizeType)) {
            SetText(cell->Currency, BoardSupport::DollarTag(row->Amount));
            SetText(cell->BonusCopy, BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS));
        } else {
            SetText(cell->Currency, BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS));
            SetText(cell->BonusCopy, "");
        }
    }
}

void ViewScratchRadAreVaController::PlayInComplete() {
    ScratchBoardController::PlayInComplete();
    if (m_Content) m_Content->ShowIntro();
}

void ViewScratchRadAreVaController::UnlockInteractions() {
    // If the card was revealed before the intro ended, the listeners stay off, since there is
    // nothing left to scratch.
    if (!m_IsRevealed) AddListeners();
}

// Yields nothing until the content is loaded and again after DisposeSelf has reset it.
std::optional<ScratchBoardController::BoardControls> ViewScratchRadAreVaController::Controls() const {
    if (!m_Content) return std::nullopt;
    return ControlsOf(*m_Content);
}

void ViewScratchRadAreVaController::HandlePaytableBtnOnClick() {
    if (const auto& manager = AppContent::Instance()->ContentManager)
        manager->Show(Make<RadAreVaPayTableModalController>(m_RadAreVaInitData->PaytableData), false);
}

// Counts a square as scratched as soon as the pointer is over its rectangle; how much of the cover
// has been rubbed away plays no part. IsScratched keeps a square from being counted twice while
// the pointer rests on it.
void ViewScratchRadAreVaController::CheckForScratches() {
    for (const auto& element : m_BoardElements) {
        if (m_IsRevealed || element->IsScratched) continue;
        if (!BoardSupport::ContainsPointer(BoardSupport::RectOf(*element), m_Canvas)) continue;
        element->IsScratched = true;
        ++m_Scratched;
        if (element->IsWinner) {
            ++m_MatchesRevealed;
            element->Pulse();
        }
    }
    // A line has three squares, so the third winner completes it. For the left column 0, 3, 6 the
    // count goes 1, 2, 3 and the last hit triggers the reveal. The test stands after the loop, so
    // RevealAll does not walk the squares in the middle of this pass.
    if (m_MatchesRevealed > 2 && !m_IsRevealed) RevealAll();
}

// Marks all squares as scratched, pulses the winners and moves on to the win line. The button's
// listener goes first, so a further click cannot start this again.
void ViewScratchRadAreVaController::RevealAll() {
    RemoveRevealAllListener();
    for (const auto& element : m_BoardElements) {
        element->IsScratched = true;
        if (element->IsWinner) {
            ++m_MatchesRevealed;
            element->Pulse();
        }
    }
    ShowWinLine();
}

void ViewScratchRadAreVaController::ShowWinLine() {
    RemoveRevealAllListener();
    RemoveScratchListener();
    // From here on runs once per board. A second pass would replace m_CompleteSequence and attach
    // another submission callback.
    if (m_IsRevealed) return;
    m_IsRevealed = true;
    const auto line = Line(m_WinningpPosition);
    // An unknown line becomes -1. That skips the image, but ShowWinLines still returns a sequence,
    // so the card is submitted all the same.
    const int32_t index = line ? line->second : -1;
    if (index >= 0 && index < static_cast<int32_t>(m_Content->WinLines.size()) && m_Content->WinLines[index])
        m_Content->WinLines[index]->sceneObject()->SetActive(true);
    m_CompleteSequence = m_Content->ShowWinLines(index);
    // Runs the cover's _Alpha to 0 over one second alongside the line fill. Being longer than the
    // 0.3 s fill, it sets the end: 0.8 s delay plus 1 s gives about 1.8 s until submission, or
    // about 1.1 s without a material.
    if (const auto& area = m_Content->ScratchArea; area && area->material())
        m_CompleteSequence->Insert(0.0f, Tw::FloatTo(area->material(), "_Alpha", 0.0f, 1.0f));
    m_CompleteSequence->OnComplete(Engine::Bound(this, [this] { HandleCompleteSequenceOnComplete(); }));
}

void ViewScratchRadAreVaController::HandleCompleteSequenceOnComplete() {
    SubmitGame();
}

// Hands in the finished card. The flag is set before any work and is not cleared on failure, so
// one controller submits at most once.
void ViewScratchRadAreVaController::SubmitGame() {
    if (m_Submitted) return;
    m_Submitted = true;
    // When a path controller opened the card, it receives the init data through OnSubmit and no
    // service call is made here.
    if (m_RadAreVaInitData->IsFromPathController) {
        Dispatch(OnSubmit, this, RadAreVaEventArgs{m_RadAreVaInitData});
        return;
    }
    auto app = AppContent::Instance();
    std::optional<std::string> gmt;
    if (const auto& user = app->UserData()) gmt = user->GMT();
    if (m_Service) m_Service->Dispose();
    m_Service = Make<Net::PlayLottoPathBonusGameService>(m_RadAreVaInitData->SubmissionURL, gmt, std::nullopt,
                                                         m_RadAreVaInitData->ItemID);
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      HandleSubmitRadAreVaSuccess();
                                  }),
                    Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                        HandleSubmitRadAreVaFailure();
                    }));
}

void ViewScratchRadAreVaController::HandleSubmitRadAreVaSuccess() {
    // An answer without a parsed response counts as a failure. The service is left in m_Service so
    // that the failure handler can take its log and dispose of it.
    if (!m_Service || !m_Service->ResponseVO) {
        Engine::Log::Info("HandleSubmitRadAreVaSuccess - Not Valid Response");
        HandleSubmitRadAreVaFailure();
        return;
    }
    Engine::Log::Info("HandleSubmitRadAreVaSuccess");
    if (const auto& hud = AppContent::Instance()->HUDMediator())
        SendMessage(*hud, Data::MediatorConstants::HIDE_KENO_HUD_SUBMISSION_BAR, Mediator::MessageData());
    // The service is released last, because its ResponseVO is examined above.
    std::exchange(m_Service, nullptr)->Dispose();
}

// Ends a failed submission: releases the service, hides the submission bar as the success path
// does, and shows a fatal error with the log and URL. It also works without a service, in which
// case the log stays empty.
void ViewScratchRadAreVaController::HandleSubmitRadAreVaFailure() {
    std::string debugLog, url = m_RadAreVaInitData->SubmissionURL;
    if (auto service = std::exchange(m_Service, nullptr)) {
        // The log is copied out before Dispose, as the error dialog needs it afterwards.
        debugLog = service->DebugLog();
        service->Dispose();
    }
    auto app = AppContent::Instance();
    if (const auto& hud = app->HUDMediator())
        SendMessage(*hud, Data::MediatorConstants::HIDE_KENO_HUD_SUBMISSION_BAR, Mediator::MessageData());
    auto vo = Data::GenericErrorDataVO::Create();
    Data::GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
    Data::GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    app->ShowFatalError(vo, debugLog, url, FAILURE_CONTEXT, true, false);
}

// Stops whatever could call back into the controller, then drops the content. Listeners come off
// while m_Content is still set, because Controls() returns nothing once it is gone. Killing the
// sequences keeps a half-played reveal from submitting after disposal.
void ViewScratchRadAreVaController::DisposeSelf() {
    OnSubmit.Clear();
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    RemoveListeners();
    if (auto s = std::exchange(m_CompleteSequence, nullptr)) s->Kill();
    if (m_Content) m_Content->KillSequence();
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    Tw::Tweens::Kill(this);
    m_BoardElements.clear();
    m_ScratchAreaControl.reset();
    m_Content.reset();
    ScratchBoardController::DisposeSelf();
}

// ---- Pay-table modal -------------------------------------------------------------------------

void RadAreVaPayTableModalContent::DescribeFields(Engine::FieldTable<RadAreVaPayTableModalContent>& f) {
    f.Field("Visuals", &RadAreVaPayTableModalContent::Visuals);
    f.Field("CloseBtn", &RadAreVaPayTableModalContent::CloseBtn);
    f.Field("Header", &RadAreVaPayTableModalContent::Header);
    f.Field("Instructions", &RadAreVaPayTableModalContent::Instructions);
    f.Field("PayTableCells", &RadAreVaPayTableModalContent::PayTableCells);
}

// Gives all cells a default caption by position. PopulateData runs afterwards and overwrites those
// that have a row, so these captions remain on cells without data.
void RadAreVaPayTableModalContent::Init() {
    for (size_t i = 0; i < PayTableCells.size(); ++i)
        if (PayTableCells[i])
            SetText(PayTableCells[i]->BonusCopy,
                    BoardSupport::Copy(i < RadAreVaPayTableModalController::CASH_ROWS
                                           ? CopyConstants::CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS
                                           : CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS));
}

RadAreVaPayTableModalController::RadAreVaPayTableModalController(PaytableRows data)
    : BoardPayTableModalController(CONTENT_GROUP, LAYOUT, {LIBRARY}, std::move(data)) {}

// Null before the content is loaded and after it is released, so callers have to allow for a
// missing button.
std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RadAreVaPayTableModalController::CloseButton() const {
    return m_Content ? m_Content->CloseBtn : nullptr;
}

// Fills the content before calling the base, so that ContentVisuals and CloseButton() already have
// their values when the base set-up runs. Init has to come before PopulateData, or its default
// captions would replace the real ones.
void RadAreVaPayTableModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<RadAreVaPayTableModalContent>();
    if (m_Content) {
        ContentVisuals = m_Content->Visuals;
        m_Content->Init();
        PopulateData();
        if (m_Content->Visuals) m_Content->Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    }
    BoardPayTableModalController::InitAfterPrefabLoadComplete();
}

// Writes row i into cell i and, like LoadPrizeData, reports surplus rows once and stops. The prize
// type is not consulted: with five cash rows, index 4 shows a dollar amount and index 5 the token
// text with an empty bonus caption.
void RadAreVaPayTableModalController::PopulateData() {
    const auto& cells = m_Content->PayTableCells;
    for (size_t i = 0; i < m_PaytableData.size(); ++i) {
        if (i >= cells.size()) {
            Engine::Log::Warning("[RadAreVaPayTableModalController] " +
                                 std::to_string(m_PaytableData.size() - cells.size()) +
                                 " pay-table rows have no cell; left out");
            break;
        }
        const auto& row = m_PaytableData[i];
        const auto& cell = cells[i];
        if (!row || !cell) continue;
        // By position: the server sends the five cash rows first.
        if (i < CASH_ROWS) {
            SetText(cell->Currency, BoardSupport::DollarTag(row->Amount));
            SetText(cell->BonusCopy, BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS));
        } else {
            SetText(cell->Currency, BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS));
            SetText(cell->BonusCopy, "");
        }
    }
}

void RadAreVaPayTableModalController::DisposeSelf() {
    // Done before the reset, since CloseButton() can no longer return the button once m_Content is
    // gone.
    Unhook();
    m_Content.reset();
    BoardPayTableModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch

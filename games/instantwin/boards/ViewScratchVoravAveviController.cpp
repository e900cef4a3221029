/*
 * Runs a scratch game in which uncovered numbers are matched against two bingo cards. After
 * loading, the controller builds the spots and card squares, and the content plays a timed intro
 * that unlocks input near its end. From then on each spot touched by the pointer marks its number
 * on the cards. Uncovering the last spot and pressing reveal-all both lead to DisplayCardResults,
 * which starts one timed chain of results that ends in OnSubmit. The spot and square lists are the
 * state these steps share. A separate modal fills the pay table by row position.
 */
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"

#include <map>

#include "assets/management/AssetManager.h"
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
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/VoravAveviCardPathElementVO.h"
#include "path/data/VoravAveviCardSquaresPathElementVO.h"
#include "path/data/VoravAveviConfigVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;
using Data::CopyConstants;

namespace {

// Initialising these constants is what performs the registrations, so no function has to be called
// for it. The quoted type and field names are independent of the C++ names: renaming a member in
// code leaves its registered name as it was.
const bool s_Board = Engine::ComponentRegistry::Register<VoravAveviBoardElement>(
    "Vexlo.Lotto.Scratch.VoravAveviBoardElement", [](Engine::FieldTable<VoravAveviBoardElement>& f) {
        f.Field("Particles", &VoravAveviBoardElement::Particles);
        f.Field("NumberLabel", &VoravAveviBoardElement::NumberLabel);
    });
const bool s_Card = Engine::ComponentRegistry::Register<VoravAveviCardElement>(
    "Vexlo.Lotto.Scratch.VoravAveviCardElement", [](Engine::FieldTable<VoravAveviCardElement>& f) {
        f.Field("NumberLabel", &VoravAveviCardElement::NumberLabel);
        f.Field("VexloLogo", &VoravAveviCardElement::VexloLogo);
        f.Field("Dot", &VoravAveviCardElement::Dot);
    });
const bool s_Results = Engine::ComponentRegistry::Register<VoravAveviCardResultsElement>(
    "Vexlo.Lotto.Scratch.VoravAveviCardResultsElement",
    [](Engine::FieldTable<VoravAveviCardResultsElement>& f) {
        f.Field("CardResults", &VoravAveviCardResultsElement::CardResults);
        f.Field("CardPayout", &VoravAveviCardResultsElement::CardPayout);
    });
const bool s_PayCell = Engine::ComponentRegistry::Register<VoravAveviPayTableCell>(
    "Vexlo.Lotto.Scratch.VoravAveviPayTableCell", [](Engine::FieldTable<VoravAveviPayTableCell>& f) {
        f.Field("Icon", &VoravAveviPayTableCell::Icon);
        f.Field("Header", &VoravAveviPayTableCell::Header);
        f.Field("Currency", &VoravAveviPayTableCell::Currency);
    });
// Registered by name alone, as there are no fields to describe.
const bool s_DataManager =
    Engine::ComponentRegistry::Register<VoravAveviDataManager>("Vexlo.Lotto.Scratch.VoravAveviDataManager");
// The two content types pass no field lambda here; their field lists are in their static
// DescribeFields functions further down. The second template argument names the base they are
// registered with.
const bool s_Content =
    Engine::ComponentRegistry::Register<ViewScratchVoravAveviContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.ViewScratchVoravAveviContent");
const bool s_Modal =
    Engine::ComponentRegistry::Register<VoravAveviPayTableModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.VoravAveviPayTableModalContent");

// Maps 0 to 255 onto 0 to 1 for all four channels, so 255 becomes 1.0 and 128 about 0.502. Alpha
// is converted too: a colour given with alpha 0 comes out fully transparent, which ShowLabel
// relies on for its fade-in.
Engine::Color ToColor(const Engine::Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
// A label that the layout does not provide is skipped, so callers need no test of their own.
void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Switches the whole scene object that carries the part, not just the component, and skips a
// missing part.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}

// Built on the first call and shared afterwards, which keeps it out of start-up initialisation. It
// maps a card's result name to a copy key, not to the finished text; ResultText does that last
// step.
const std::map<std::string, const char*>& ResultTable() {
    using C = ViewScratchVoravAveviController;
    static const std::map<std::string, const char*> table = {
        {C::FULL_CARD, CopyConstants::CP_VORAV_AVEVI_GAME_FULL_CARD},
        {C::FULL_X, CopyConstants::CP_VORAV_AVEVI_GAME_FULL_X},
        {C::SINGLE_ROW, CopyConstants::CP_VORAV_AVEVI_GAME_SINGLE_ROW},
        {C::SINGLE_COLUMN, CopyConstants::CP_VORAV_AVEVI_GAME_SINGLE_COLUMN},
        {C::SINGLE_DIAGONAL, CopyConstants::CP_VORAV_AVEVI_GAME_SINGLE_DIAGONAL},
        {C::FOUR_CORNERS, CopyConstants::CP_VORAV_AVEVI_GAME_FOUR_CORNERS},
        {C::MATCHES_7, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_7},
        {C::MATCHES_6, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_6},
        {C::MATCHES_5, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_5},
        {C::MATCHES_4, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_4},
        {C::MATCHES_3, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_3},
        {C::MATCHES_2_OR_1, CopyConstants::CP_VORAV_AVEVI_GAME_MATCHES_2_OR_1},
        {C::NO_MATCHES, CopyConstants::CP_VORAV_AVEVI_GAME_NO_MATCHES},
    };
    return table;
}

// The order is the order of the modal's cells: entry 0 labels cell 0, and so on through entry 11.
// Adding or moving an entry shifts the headers against the amounts, which PopulateData places by
// row index.
constexpr const char* PAYTABLE_HEADERS[] = {
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_FULLCARD,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_FULL_X,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_ROW,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_COLUMN,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_DIAGONAL,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_FOUR_CORNERS_ONLY,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_7_MATCHES,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_6_MATCHES,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_5_MATCHES,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_4_MATCHES,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_3_MATCHES,
    CopyConstants::CP_VORAV_AVEVI_PAYTABLE_2_OR_LESS_MATCHES,
};

}  // namespace

ViewVoravAveviInitData::ViewVoravAveviInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                               const std::shared_ptr<AppLobby::BingoCardGameDataVO>& gameData,
                                               std::shared_ptr<Data::VoravAveviConfigVO> config,
                                               const std::string& cacheGroup, bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, cacheGroup, isFromPathController),
      ConfigVO(std::move(config)) {
    // Without game data the pay table, caller numbers and cards keep their default values. The
    // config has already been stored at this point, so it survives the early return.
    if (!gameData) return;
    PaytableData = gameData->PaytableData;
    CallerNumbers = gameData->CallerNumbers;
    CardOne = gameData->CardOne;
    CardTwo = gameData->CardTwo;
}

// ---- Board and card squares ------------------------------------------------------------------

void VoravAveviBoardElement::Init() {
    // Puts the spot back to its untouched state before GenerateBoard assigns a number. Id 0 and
    // the text 0 are only placeholders for a spot that gets one.
    Id = 0;
    IsScratched = false;
    IsWinner = false;
    SetText(NumberLabel, "0");
    transform()->SetLocalScale({1, 1, 1});
}

std::shared_ptr<Tw::Sequence> VoravAveviBoardElement::Pulse() {
    auto sequence = Tw::Tweens::NewSequence();
    auto punch = Tw::PunchScale(transform(), {1, 1, 1}, 0.2f, 2, 1.0f);
    punch->SetEase(Tw::Ease::Linear);
    // The punch itself lasts 0.2 seconds but waits 0.3 first, so the spot is still for a moment
    // and the motion is over after about half a second.
    punch->SetDelay(0.3f);
    sequence->Insert(0.0f, punch);
    sequence->SetId("RadAreVaBoardElement");
    sequence->SetTarget(shared_from_this());
    return sequence;
}

// White is the marked look of a square and grey the unmarked one; a square without a dot is left
// alone.
void VoravAveviCardElement::MakeDotWhite() {
    if (Dot) Dot->SetColor(Engine::Color::white());
}

void VoravAveviCardElement::MakeDotGrey() {
    if (Dot) Dot->SetColor(ToColor(GREY));
}

// Compares with full white, so a dot that is part-way through the fade in Blink does not count as
// white. A missing dot gives false.
bool VoravAveviCardElement::DotIsWhite() const {
    return Dot && Dot->color() == Engine::Color::white();
}

std::shared_ptr<Tw::Sequence> VoravAveviCardElement::Pulse() {
    // The dot turns white at once and stays white after the punch. This happens even when there is
    // no number label, in which case the returned sequence is simply empty rather than null.
    MakeDotWhite();
    auto sequence = Tw::Tweens::NewSequence();
    if (NumberLabel) {
        auto punch = Tw::PunchScale(NumberLabel->transform(), {1, 1, 1}, 0.2f, 2, 1.5f);
        punch->SetEase(Tw::Ease::Linear);
        sequence->Append(punch);
    }
    sequence->SetId("VoravAveviCardElement");
    sequence->SetTarget(shared_from_this());
    return sequence;
}

std::shared_ptr<Tw::Sequence> VoravAveviCardElement::Blink() {
    MakeDotWhite();
    // The dot has to start grey, because the tween below takes the current colour as its starting
    // point and fades from there to white.
    MakeDotGrey();
    auto sequence = Tw::Tweens::NewSequence();
    if (Dot) {
        auto blink = Tw::ColorTo(Dot, Engine::Color::white(), 0.3f);
        // Eight legs of 0.3 seconds make 2.4 seconds in all. With Yoyo the odd legs end on white
        // and the even ones on grey, so the eighth leaves the dot grey, and the completion
        // callback sets it back to white.
        blink->SetLoops(8, Tw::LoopType::Yoyo);
        sequence->Append(blink);
    }
    sequence->SetId("VoravAveviCardElement");
    sequence->SetTarget(shared_from_this());
    sequence->OnComplete(Engine::Bound(this, [this] { MakeDotWhite(); }));
    return sequence;
}

// ---- Content ---------------------------------------------------------------------------------

void ViewScratchVoravAveviContent::DescribeFields(Engine::FieldTable<ViewScratchVoravAveviContent>& f) {
    using C = ViewScratchVoravAveviContent;
    // Each row ties a layout name to a member. A new member needs its own row here to be filled
    // from the layout, and the code that uses it should allow for null, as the existing code does.
    f.Field("BoardMarkers", &C::BoardMarkers);
    f.Field("CardElementSource", &C::CardElementSource);
    f.Field("BoardMarkerContainer", &C::BoardMarkerContainer);
    f.Field("BingoCards", &C::BingoCards);
    f.Field("BrushTexture", &C::BrushTexture);
    f.Field("BrushImage", &C::BrushImage);
    f.Field("Visuals", &C::Visuals);
    f.Field("ScratchAreaContainer", &C::ScratchAreaContainer);
    f.Field("RevealButtonContainer", &C::RevealButtonContainer);
    f.Field("ScratchSurface", &C::ScratchSurface);
    f.Field("ScratchBackground", &C::ScratchBackground);
    f.Field("ScratchArea", &C::ScratchArea);
    f.Field("Logo_Ball", &C::Logo_Ball);
    f.Field("Logo_Bingo", &C::Logo_Bingo);
    f.Field("Logo_Bucks", &C::Logo_Bucks);
    f.Field("Logo_Win", &C::Logo_Win);
    f.Field("Logo_Vexlo", &C::Logo_Vexlo);
    f.Field("Background", &C::Background);
    f.Field("Decor_ChipsLeft", &C::Decor_ChipsLeft);
    f.Field("Decor_ChipsRight", &C::Decor_ChipsRight);
    f.Field("Decor_DotMarker", &C::Decor_DotMarker);
    f.Field("CardResults", &C::CardResults);
    f.Field("RevealAllBtn", &C::RevealAllBtn);
    f.Field("IntroContainer", &C::IntroContainer);
    f.Field("Splash", &C::Splash);
    f.Field("RulesBtn", &C::RulesBtn);
    f.Field("FactsBtn", &C::FactsBtn);
    f.Field("PaytableBtn", &C::PaytableBtn);
    f.Field("ProgressIdentifier", &C::ProgressIdentifier);
    f.Field("ScratchCardAnchor", &C::ScratchCardAnchor);
    f.Field("ScratchParticleCamera", &C::ScratchParticleCamera);
    f.Field("ScratchParticlesRawImage", &C::ScratchParticlesRawImage);
    f.Field("ScratchParticles", &C::ScratchParticles);
}

void ViewScratchVoravAveviContent::Init(ViewScratchVoravAveviController* controller) {
    // The intro derives its off-screen starting positions from this size, so it has to be measured
    // before ShowIntro adds the slides.
    if (Visuals) {
        m_FrameWidth = Visuals->rect().width;
        m_FrameHeight = Visuals->rect().height;
    }
    // Stops a sequence left from an earlier call, so that a second Init does not leave two intros
    // running.
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    m_Sequence->SetTarget(shared_from_this());
    // Held still until ShowIntro has added the steps and calls Play; otherwise time would run on
    // an empty sequence while the board is still loading.
    m_Sequence->Pause();
    // These are the starting states for the intro: the three logos grow from scale 0 to 1, and the
    // fourth fades from alpha 0 to 1. Without them the logos would be visible before their turn.
    for (const auto& logo : {Logo_Bingo, Logo_Bucks, Logo_Win})
        if (logo) logo->SetLocalScale({0, 0, 0});
    if (Logo_Vexlo) Logo_Vexlo->SetColor({1, 1, 1, 0});
    if (RevealAllBtn)
        if (auto l = RevealAllBtn->sceneObject()->GetComponentInChildren<Engine::UI::Label>())
            l->SetText(BoardSupport::Copy(CopyConstants::CP_VORAV_AVEVI_GAME_REVEAL_BTN));
    m_Controller = controller;
}

void ViewScratchVoravAveviContent::ShowIntro() {
    // The sequence is gone after KillSequence, for instance when the board was disposed before its
    // play-in ended; then there is nothing to play.
    if (!m_Sequence) return;
    // Every step inserts at a fixed time, so the order of these calls does not set the order on
    // screen. ShowDecorations is called last, yet its parts start at 3.5 seconds, before the
    // logos.
    StartSlpashScreen();
    ShowBall();
    ShowBingoLogo();
    ShowBucksLogo();
    ShowWinsLogo();
    ShowVexloLogo();
    ShowBoard();
    ShowCards();
    ShowDecorations();
    m_Sequence->Play();
}

// Slides a part to where the layout put it: the present x is read as the end value and From
// supplies the start. It must run while the part is at rest, because a part caught in mid-slide
// would take that spot as its goal.
void ViewScratchVoravAveviContent::InsertMoveX(float at,
                                               const std::shared_ptr<Engine::UI::RectTransform>& rect,
                                               float from, float seconds) {
    if (!rect) return;
    auto move = Tw::MoveX(rect, rect->position().x, seconds);
    move->From(from);
    m_Sequence->Insert(at, move);
}

// Works like InsertMoveX but in the parent's coordinates, so both the start and the resting place
// are relative to the container. The caller's offset has to be a local one as well.
void ViewScratchVoravAveviContent::InsertMoveLocalX(float at,
                                                    const std::shared_ptr<Engine::UI::RectTransform>& rect,
                                                    float from, float seconds) {
    if (!rect) return;
    auto move = Tw::MoveLocalX(rect, rect->localPosition().x, seconds);
    move->From(from);
    m_Sequence->Insert(at, move);
}

void ViewScratchVoravAveviContent::StartSlpashScreen() {
    // Fades the intro cover out between 2.0 and 3.0 seconds; the ball starts moving just as the
    // fade ends.
    if (IntroContainer) m_Sequence->Insert(2.0f, Tw::Fade(IntroContainer, 0.0f, 1.0f));
}

void ViewScratchVoravAveviContent::ShowBall() {
    InsertMoveX(3.0f, Logo_Ball, -m_FrameWidth * 0.5f, 1.0f);
}

void ViewScratchVoravAveviContent::ShowBingoLogo() {
    // The logo steps are spaced to follow one another: this one runs from 4.0 to 4.2 seconds, the
    // next two from 4.2 and 4.4, and the last from 4.6 to 4.8, when the board starts to slide.
    // Changing one duration opens a gap or an overlap.
    if (Logo_Bingo) m_Sequence->Insert(4.0f, Tw::Scale(Logo_Bingo, 1.0f, 0.2f));
}

void ViewScratchVoravAveviContent::ShowBucksLogo() {
    if (Logo_Bucks) m_Sequence->Insert(4.2f, Tw::Scale(Logo_Bucks, 1.0f, 0.2f));
}

void ViewScratchVoravAveviContent::ShowWinsLogo() {
    if (Logo_Win) m_Sequence->Insert(4.4f, Tw::Scale(Logo_Win, 1.0f, 0.2f));
}

void ViewScratchVoravAveviContent::ShowVexloLogo() {
    if (Logo_Vexlo) m_Sequence->Insert(4.6f, Tw::Fade(Logo_Vexlo, 1.0f, 0.2f));
}

void ViewScratchVoravAveviContent::ShowBoard() {
    // Starts left of the frame by the area's own width as well as half the frame. With a frame of
    // 1000 and an area of 600 the slide begins at -500 - 600 = -1100. It ends at 5.3 seconds, when
    // the first card sets off.
    if (ScratchAreaContainer)
        InsertMoveLocalX(4.8f, ScratchAreaContainer,
                         -m_FrameWidth * 0.5f - ScratchAreaContainer->rect().width, 0.5f);
}

void ViewScratchVoravAveviContent::ShowCards() {
    // Card one slides from 5.3 to 5.55 seconds and card two from 5.55 to 5.8. More than two
    // containers are ignored, as there is data for two cards only.
    for (size_t c = 0; c < BingoCards.size() && c < 2; ++c)
        InsertMoveLocalX(5.3f + 0.25f * static_cast<float>(c), BingoCards[c], m_FrameWidth, 0.25f);
    // Interaction unlocks when card one has slid in.
    m_Sequence->InsertCallback(5.55f, Engine::Bound(this, [this] {
                                   // DisposeSelf clears this pointer, so the test keeps a late
                                   // callback from reaching a controller that is being torn down.
                                   if (m_Controller) m_Controller->UnlockInteractions();
                               }));
}

void ViewScratchVoravAveviContent::ShowDecorations() {
    const float halfW = m_FrameWidth * 0.5f, halfH = m_FrameHeight * 0.5f;
    InsertMoveX(3.5f, Decor_ChipsLeft, -halfW, 1.0f);
    InsertMoveX(3.5f, Decor_ChipsRight, halfW, 1.0f);
    InsertMoveX(3.5f, Decor_DotMarker, halfW, 1.0f);
    // The button container comes up from half a frame height below zero, over the same second as
    // the side decorations.
    if (RevealButtonContainer) {
        auto move = Tw::MoveY(RevealButtonContainer, RevealButtonContainer->position().y, 1.0f);
        move->From(-halfH);
        m_Sequence->Insert(3.5f, move);
    }
}

std::shared_ptr<Tw::Sequence> ViewScratchVoravAveviContent::ShowLabel(
    const std::shared_ptr<Engine::UI::Label>& label, Engine::Color32 color, const std::string& text) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    if (label) {
        label->sceneObject()->SetActive(true);
        label->SetColor(ToColor(color));
        label->SetText(text);
        // The colours passed in have alpha 0, so the label fades in over the first 0.5 seconds. At
        // 1.0 it starts to rise and is faded out again by 1.25, although the move, and with it the
        // sequence, runs on to 4.0 seconds.
        sequence->Insert(0.0f, Tw::Fade(label, 1.0f, 0.5f));
        sequence->Insert(1.0f, Tw::MoveY(label->transform(), m_FrameHeight * 0.5f, 3.0f));
        sequence->Insert(1.0f, Tw::Fade(label, 0.0f, 0.25f));
    }
    // The member now holds the label's sequence instead of the intro, so KillSequence acts on the
    // one shown last. With no label the sequence is empty but still not null.
    m_Sequence = sequence;
    return sequence;
}

std::shared_ptr<Tw::Sequence> ViewScratchVoravAveviContent::ShowCardResults(int32_t index,
                                                                            const std::string& results) {
    // An index outside the list gives a null element, and ShowLabel then returns an empty
    // sequence. The conditional yields a temporary shared pointer, whose life the const reference
    // extends to the end of the function.
    const auto& element =
        index >= 0 && index < static_cast<int32_t>(CardResults.size()) ? CardResults[index] : nullptr;
    return ShowLabel(element ? element->CardResults : nullptr, {255, 0, 0, 0}, results);
}

std::shared_ptr<Tw::Sequence> ViewScratchVoravAveviContent::ShowCardPayout(int32_t index,
                                                                           const std::string& results) {
    const auto& element =
        index >= 0 && index < static_cast<int32_t>(CardResults.size()) ? CardResults[index] : nullptr;
    return ShowLabel(element ? element->CardPayout : nullptr, {0, 128, 255, 0}, results);
}

void ViewScratchVoravAveviContent::UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames) {
    // The numbers are shown as given, with no limit check; 2 and 5 give "Game 2 of 5".
    SetText(ProgressIdentifier, "Game " + std::to_string(currentGame) + " of " + std::to_string(totalGames));
}

void ViewScratchVoravAveviContent::KillSequence() {
    // The member is emptied before Kill runs, so code called during the kill finds no sequence,
    // and a second call does nothing.
    if (auto s = std::exchange(m_Sequence, nullptr)) s->Kill();
}

void ViewScratchVoravAveviContent::DisposeSelf() {
    KillSequence();
    // The sequences made here name this content as their target, including label sequences that
    // m_Sequence no longer holds, so the kill by owner follows the kill of the current one.
    Tw::Tweens::Kill(this);
    m_Controller = nullptr;
    Path::ViewPathGameContent::DisposeSelf();
}

// ---- Controller ------------------------------------------------------------------------------

ViewScratchVoravAveviController::ViewScratchVoravAveviController(std::shared_ptr<ViewVoravAveviInitData> data)
    : ScratchBoardController(data, CONTENT_GROUP, LAYOUT, {LIBRARY, LIBRARY_BG}),
      m_InitDataVO(std::move(data)) {
    // Checked once here; the methods below use m_InitDataVO without testing it again.
    if (!m_InitDataVO) throw std::invalid_argument("[ViewScratchVoravAveviController] no init data");
    // A default config stands in for a missing one, so ApplyTheme and the progress text can read
    // it without a null test.
    m_ConfigVO =
        m_InitDataVO->ConfigVO ? m_InitDataVO->ConfigVO : std::make_shared<Data::VoravAveviConfigVO>();
}

std::string ViewScratchVoravAveviController::ResultText(const std::string& name) {
    const auto& table = ResultTable();
    const auto found = table.find(name);
    // A name outside the table is returned unchanged, so an unfamiliar result still shows some
    // text on the card.
    return found == table.end() ? name : BoardSupport::Copy(found->second);
}

std::string ViewScratchVoravAveviController::GetRewardFromPaytable(const std::string& name) const {
    for (const auto& row : m_InitDataVO->PaytableData) {
        // The first row with this name wins, and later rows of the same name are not looked at. A
        // row without a name is compared as an empty string.
        if (!row || row->Name.value_or(std::string()) != name) continue;
        // An amount of 50 becomes "$50" in a cash row, and "50" followed by the token copy in any
        // other. When no row matches, the result is an empty string.
        if (BoardSupport::IsCash(row->PrizeType)) return "$" + std::to_string(row->Amount);
        return std::to_string(row->Amount) + " " +
               BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS);
    }
    return std::string();
}

void ViewScratchVoravAveviController::InitAfterPrefabLoadComplete() {
    ScratchBoardController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewScratchVoravAveviContent>();
    if (!m_Content)
        throw std::logic_error("[ViewScratchVoravAveviController] the layout has no board content");
    const auto& c = *m_Content;
    if (c.IntroContainer) c.IntroContainer->sceneObject()->SetActive(true);
    // The canvas is needed by the particle set-up just below and later by the pointer test in
    // CheckForScratches, so it is found first.
    m_Canvas = BoardSupport::RootCanvas(*m_Content->sceneObject());
    m_Content->Init(this);
    // The generate methods only append, so the lists are emptied first; otherwise a second load
    // would leave old spots in the count.
    boardElementsList.clear();
    cardElementsList.clear();
    if (c.Visuals) c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    m_ScratchParticleRenderTexture =
        BoardSupport::SetUpParticles(c.ScratchParticleCamera, c.ScratchParticlesRawImage, m_Canvas);
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    m_IsRevealed = false;
    m_Scratched = m_ScratchedTotal = 0;
    ApplyTheme();
    GenerateBoard();
    GenerateBingoCards();
    m_Content->UpdateGameProgressIdentifier(m_ConfigVO->CurrentItemCount, m_ConfigVO->TotalItemCount);
    BoardSupport::NoteGameCounter(m_ConfigVO->CurrentItemCount, m_ConfigVO->TotalItemCount);
    m_ScratchAreaControl = ScratchAreaControl::ForArea(c.ScratchArea, c.BrushTexture);
}

void ViewScratchVoravAveviController::ApplyTheme() {
    SwapSprite(m_ConfigVO->SplashImagePath, m_Content->Splash);
}

void ViewScratchVoravAveviController::GenerateBoard() {
    const auto& numbers = m_InitDataVO->CallerNumbers;
    const auto& spots = m_Content->BoardMarkers;
    // Spots and caller numbers are paired by index. Only spots with a number enter
    // boardElementsList, and the size of that list is the number of spots to uncover.
    for (size_t i = 0; i < spots.size(); ++i) {
        const auto& spot = spots[i];
        if (!spot) continue;
        spot->Init();
        // A spot the server sent no number for stays hidden and does not count.
        if (i >= numbers.size()) {
            spot->sceneObject()->SetActive(false);
            continue;
        }
        spot->Id = numbers[i];
        SetText(spot->NumberLabel, std::to_string(spot->Id));
        boardElementsList.push_back(spot);
    }
    // The test comes before the subtraction because sizes are unsigned and a negative difference
    // would wrap to a huge value. With 26 numbers and 24 spots the message reports 2.
    if (numbers.size() > spots.size())
        Engine::Log::Warning("[ViewScratchVoravAveviController] " +
                             std::to_string(numbers.size() - spots.size()) +
                             " caller numbers have no spot; left out");
}

void ViewScratchVoravAveviController::GenerateBingoCards() {
    if (m_Content->CardElementSource) m_Content->CardElementSource->sceneObject()->SetActive(false);
    const std::shared_ptr<Data::VoravAveviCardPathElementVO> cards[] = {m_InitDataVO->CardOne,
                                                                        m_InitDataVO->CardTwo};
    for (size_t c = 0; c < m_Content->BingoCards.size() && c < 2; ++c) {
        // A missing card leaves its container empty without moving the other: card two still goes
        // to container 1 and keeps CardID 1.
        if (!cards[c]) continue;
        // Each card by its own squares: a shorter card two is not read past its end.
        const auto& squares = cards[c]->Squares;
        for (size_t s = 0; s < squares.size(); ++s) {
            auto element = Tarsil::AssetManagement::AssetManager::Instance()
                               ->CreateUnmanagedComponent<VoravAveviCardElement>(CARD_ELEMENT_ASSET);
            if (!element) throw std::runtime_error("[ViewScratchVoravAveviController] no card square layout");
            element->transform()->SetParent(m_Content->BingoCards[c], false);
            element->transform()->SetLocalScale({1, 1, 1});
            element->CardID = static_cast<int32_t>(c);
            element->MakeDotGrey();
            element->sceneObject()->SetActive(true);
            // A null entry still gets an element, so the squares after it keep their places; it
            // just shows the Id the element was created with.
            if (squares[s]) {
                element->Id = squares[s]->CardNumber;
                element->IsWinner = squares[s]->IsWinner;
            }
            SetText(element->NumberLabel, std::to_string(element->Id));
            // The free square is chosen by position alone. It shows the logo in place of its
            // number and starts out marked and scratched.
            const bool free = static_cast<int32_t>(s) == FREE_SQUARE;
            SetShown(element->VexloLogo, free);
            if (free) {
                element->MakeDotWhite();
                SetShown(element->NumberLabel, false);
                element->IsScratched = true;
            }
            cardElementsList.push_back(element);
        }
    }
}

void ViewScratchVoravAveviController::PlayInComplete() {
    ScratchBoardController::PlayInComplete();
    if (m_Content) m_Content->ShowIntro();
}

void ViewScratchVoravAveviController::UnlockInteractions() {
    // The intro calls this part-way through. If the results have begun by then, the listeners stay
    // off, so the finished board does not take input again.
    if (!m_IsRevealed && !m_ResultsStarted) AddListeners();
}

std::optional<ScratchBoardController::BoardControls> ViewScratchVoravAveviController::Controls() const {
    // Without content there are no buttons to hand out. This is also why DisposeSelf removes its
    // listeners before it lets go of the content.
    if (!m_Content) return std::nullopt;
    return ControlsOf(*m_Content);
}

void ViewScratchVoravAveviController::HandlePaytableBtnOnClick() {
    if (const auto& manager = AppContent::Instance()->ContentManager)
        manager->Show(Make<VoravAveviPayTableModalController>(m_InitDataVO->PaytableData), false);
}

void ViewScratchVoravAveviController::CheckForScratches() {
    m_ScratchedTotal = static_cast<int32_t>(boardElementsList.size());
    for (const auto& spot : boardElementsList) {
        // Tested for each spot rather than once before the loop, because DisplayCardResults can
        // set m_ResultsStarted during a pass.
        if (m_IsRevealed || m_ResultsStarted || spot->IsScratched) continue;
        // A spot counts as uncovered as soon as the pointer is inside its rectangle; how much of
        // the coating has been rubbed away is not measured.
        if (!BoardSupport::ContainsPointer(BoardSupport::RectOf(*spot), m_Canvas)) continue;
        spot->IsScratched = true;
        ++m_Scratched;
        CheckCardsForWinners(spot->Id);
        // With 24 spots the 24th hit starts the results. With none the loop does not run at all,
        // so the results can then start only through RevealAll.
        if (m_Scratched >= m_ScratchedTotal) DisplayCardResults();
    }
}

void ViewScratchVoravAveviController::CheckCardsForWinners(int32_t id) {
    // Goes through every square of both cards without stopping at the first match, since a number
    // can be on both. The flag set here is what EvaluateCard later uses to choose the squares that
    // blink.
    for (const auto& square : cardElementsList)
        if (square->Id == id) {
            square->IsWinner = true;
            square->Pulse();
        }
}

void ViewScratchVoravAveviController::RevealAll() {
    // Marks the squares whose number was called, but leaves IsWinner alone. After a reveal the
    // blinking therefore goes by the flags that came with the card data and by hits already made.
    for (const auto& spot : boardElementsList)
        for (const auto& square : cardElementsList)
            if (square->Id == spot->Id) {
                square->MakeDotWhite();
                square->IsScratched = true;
            }
    AutoCompleteGame();
}

void ViewScratchVoravAveviController::AutoCompleteGame() {
    for (const auto& spot : boardElementsList)
        spot->IsScratched = true;
    // Both counters are set to the full number of spots, so the state matches a board that was
    // scratched by hand.
    m_ScratchedTotal = static_cast<int32_t>(boardElementsList.size());
    m_Scratched = m_ScratchedTotal;
    RevealScratchableSurface();
    DisplayCardResults();
}

void ViewScratchVoravAveviController::RevealScratchableSurface() {
    RemoveRevealAllListener();
    m_IsRevealed = true;
    // Fades the coating to alpha 0 over one second. Without a scratch image or material there is
    // no fade, but the results follow all the same.
    if (const auto& area = m_Content->ScratchArea; area && area->material())
        Tw::FloatTo(area->material(), "_Alpha", 0.0f, 1.0f)->SetTarget(shared_from_this());
}

void ViewScratchVoravAveviController::EvaluateCard(int32_t index) {
    for (const auto& square : cardElementsList)
        if (square->CardID == index && square->IsWinner) square->Blink();
}

void ViewScratchVoravAveviController::DisplayCardResults() {
    RemoveRevealAllListener();
    // Both the last scratch and the reveal end up here, and only the first one may schedule the
    // chain; a second would submit twice. The handle is null once the board has been disposed, and
    // then nothing is scheduled.
    if (m_ResultsStarted || !m_UpdateHandle) return;
    m_ResultsStarted = true;
    const auto& one = m_InitDataVO->CardOne;
    const auto& two = m_InitDataVO->CardTwo;
    const std::optional<std::string> names[] = {one ? one->Paytable : std::nullopt,
                                                two ? two->Paytable : std::nullopt};
    // Worked out before the timers start and captured by value below, as these arrays are gone
    // when the callbacks run. A card without a result name looks up an empty string.
    const std::string payouts[] = {GetRewardFromPaytable(names[0].value_or("")),
                                   GetRewardFromPaytable(names[1].value_or(""))};
    // All delays count from this moment and not from each other. Card one blinks at 0, shows its
    // result at 2 and its payout at 4 seconds; card two follows at 6, 8 and 10, and the board is
    // submitted at 12.
    auto& h = *m_UpdateHandle;
    EvaluateCard(0);
    h.CallLaterSeconds(2.0f, Engine::Bound(this, [this, n = names[0]] { ShowCardResults(0, n); }));
    h.CallLaterSeconds(4.0f,
                       Engine::Bound(this, [this, p = payouts[0]] { m_Content->ShowCardPayout(0, p); }));
    h.CallLaterSeconds(6.0f, Engine::Bound(this, [this] { EvaluateCard(1); }));
    h.CallLaterSeconds(8.0f, Engine::Bound(this, [this, n = names[1]] { ShowCardResults(1, n); }));
    h.CallLaterSeconds(10.0f,
                       Engine::Bound(this, [this, p = payouts[1]] { m_Content->ShowCardPayout(1, p); }));
    h.CallLaterSeconds(12.0f, Engine::Bound(this, [this] { HandleDisplayResultsComplete(); }));
}

void ViewScratchVoravAveviController::ShowCardResults(int32_t index,
                                                      const std::optional<std::string>& results) {
    // No result name means no result label. The later steps have timers of their own, so the
    // payout and the submission still come at their set times.
    if (!results) return;
    m_Content->ShowCardResults(index, ResultText(*results));
}

void ViewScratchVoravAveviController::HandleDisplayResultsComplete() {
    SubmitBingo();
}

void ViewScratchVoravAveviController::SubmitBingo() {
    Dispatch(OnSubmit, this);
}

void ViewScratchVoravAveviController::DisposeSelf() {
    // Subscribers are dropped first, so nothing that happens during the tear-down can reach them
    // as a submission.
    OnSubmit.Clear();
    // Must come before m_Content is reset: the payout callbacks use the content without a null
    // test. Emptying the member also makes DisplayCardResults return early.
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    RemoveListeners();
    if (m_Content) m_Content->KillSequence();
    Tw::Tweens::Kill(this);
    boardElementsList.clear();
    cardElementsList.clear();
    m_ScratchAreaControl.reset();
    m_Content.reset();
    ScratchBoardController::DisposeSelf();
}

// ---- Pay-table modal -------------------------------------------------------------------------

void VoravAveviPayTableModalContent::DescribeFields(Engine::FieldTable<VoravAveviPayTableModalContent>& f) {
    f.Field("Visuals", &VoravAveviPayTableModalContent::Visuals);
    f.Field("CloseBtn", &VoravAveviPayTableModalContent::CloseBtn);
    f.Field("Header", &VoravAveviPayTableModalContent::Header);
    f.Field("Instructions", &VoravAveviPayTableModalContent::Instructions);
    f.Field("PayTableCells", &VoravAveviPayTableModalContent::PayTableCells);
}

void VoravAveviPayTableModalContent::Init() {
    // Stops at the shorter of the two lists, so extra cells keep the text they have in the layout.
    for (size_t i = 0; i < PayTableCells.size() && i < std::size(PAYTABLE_HEADERS); ++i)
        if (PayTableCells[i]) SetText(PayTableCells[i]->Header, BoardSupport::Copy(PAYTABLE_HEADERS[i]));
}

VoravAveviPayTableModalController::VoravAveviPayTableModalController(PaytableRows data)
    : BoardPayTableModalController(CONTENT_GROUP, LAYOUT, {LIBRARY}, std::move(data)) {}

std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> VoravAveviPayTableModalController::CloseButton() const {
    // Null before the layout has loaded and again after DisposeSelf has reset the content.
    return m_Content ? m_Content->CloseBtn : nullptr;
}

void VoravAveviPayTableModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<VoravAveviPayTableModalContent>();
    if (m_Content) {
        // The base step at the end of this method runs after this assignment, so it finds the
        // visuals in place. It runs even when the layout has no content.
        ContentVisuals = m_Content->Visuals;
        if (m_Content->Visuals) m_Content->Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
        m_Content->Init();
        PopulateData();
    }
    BoardPayTableModalController::InitAfterPrefabLoadComplete();
}

void VoravAveviPayTableModalController::PopulateData() {
    const auto& cells = m_Content->PayTableCells;
    for (size_t i = 0; i < m_PaytableData.size(); ++i) {
        // With 14 rows and 12 cells the message reports 2 and the loop ends. With fewer rows than
        // cells, the remaining cells are not touched.
        if (i >= cells.size()) {
            Engine::Log::Warning("[VoravAveviPayTableModalController] " +
                                 std::to_string(m_PaytableData.size() - cells.size()) +
                                 " pay-table rows have no cell; left out");
            break;
        }
        const auto& row = m_PaytableData[i];
        // A missing row or cell is skipped while the index moves on, so later rows still land in
        // their own cells and keep their cash or token form.
        if (!row || !cells[i]) continue;
        // By position: the server sends the five cash combinations first.
        SetText(cells[i]->Currency,
                i < CASH_ROWS ? BoardSupport::DollarTag(row->Amount)
                              : std::to_string(row->Amount) + " " +
                                    BoardSupport::Copy(CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS));
    }
}

void VoravAveviPayTableModalController::DisposeSelf() {
    // Done while m_Content is still set, since CloseButton returns null once it has been reset.
    Unhook();
    // The visuals are the target here, so their tweens have to be killed before the reset below
    // drops the way to reach them.
    if (m_Content && m_Content->Visuals) Tw::Tweens::Kill(m_Content->Visuals.get());
    OnDismiss.Clear();
    m_Content.reset();
    BoardPayTableModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch

/*
 * Declares a scratch board whose caller numbers mark bingo cards: the data passed in, the prefab
 * content with its element components, the board controller, and a separate paytable modal. The
 * controller is built from the init data, shares ownership of the content and keeps the lists of
 * caller-number and card elements, which outsiders read through const accessors. The content holds
 * a plain pointer back to the controller. Counters and flags in the controller record how far the
 * scratching and the results have got.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"

namespace Vexlo::Lotto::AppLobby {
// A forward declaration is enough because this header only passes the type through a shared
// pointer; code that reads its members needs the full definition.
class BingoCardGameDataVO;
}
namespace Vexlo::Lotto::Data {
class VoravAveviCardPathElementVO;
class VoravAveviConfigVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Scratch {

// Declared early because the content class takes and stores a pointer to the controller, which is
// defined further down.
class ViewScratchVoravAveviController;

// The class adds no field for gameData, which arrives by const reference; the fields below are
// what this class itself offers the board.
class ViewVoravAveviInitData : public Path::ViewPathGameInitData {
public:
    ViewVoravAveviInitData(std::shared_ptr<Data::PathDataVO> pathData,
                           const std::shared_ptr<AppLobby::BingoCardGameDataVO>& gameData,
                           std::shared_ptr<Data::VoravAveviConfigVO> config, const std::string& cacheGroup,
                           bool isFromPathController);

    std::shared_ptr<Data::VoravAveviConfigVO> ConfigVO;
    PaytableRows PaytableData;
    std::vector<int32_t> CallerNumbers;
    // The cards are two separate members, while the content keeps BingoCards and CardResults as
    // lists addressed by index. Supporting another card therefore takes more than a longer list.
    std::shared_ptr<Data::VoravAveviCardPathElementVO> CardOne, CardTwo;
    std::string SubmissionURL;
};

// A caller number under the coating.
class VoravAveviBoardElement : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::ParticleSystem> Particles;
    std::shared_ptr<Engine::UI::Label> NumberLabel;
    bool IsScratched = false;
    bool IsWinner = false;
    // Zero is also the default, so the value alone cannot tell an element without an assigned id
    // from one given id 0.
    int32_t Id = 0;

    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> Pulse();
};

// A square of a bingo card.
class VoravAveviCardElement : public Tarsil::Core::TBehaviour {
public:
    // Equal red, green and blue make a neutral grey at about 55 percent brightness (139 of 255),
    // fully opaque.
    static constexpr Engine::Color32 GREY{139, 139, 139, 255};

    std::shared_ptr<Engine::UI::Label> NumberLabel;
    std::shared_ptr<Engine::UI::Image> VexloLogo, Dot;
    int32_t Id = 0;
    bool IsScratched = false;
    bool IsWinner = false;
    // Minus one is no valid list index, so a square that has not been given a card cannot be
    // mistaken for one on card 0.
    int32_t CardID = -1;

    std::shared_ptr<Engine::Tweening::Sequence> Pulse();
    std::shared_ptr<Engine::Tweening::Sequence> Blink();
    void MakeDotWhite();
    void MakeDotGrey();
    // The class declares no flag for the dot's colour, so the answer has to come from state held
    // elsewhere, such as the Dot image.
    bool DotIsWhite() const;
};

// Result and payout have a label each, in line with the content's separate ShowCardResults and
// ShowCardPayout calls, so one can be shown without the other.
class VoravAveviCardResultsElement : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Label> CardResults, CardPayout;
};

class VoravAveviDataManager : public Tarsil::Core::TBehaviour {};

class ViewScratchVoravAveviContent : public Path::ViewPathGameContent {
public:
    // Names the members for the field table. A member left out of it stays null or empty unless
    // other code sets it, so new layout fields have to be added there too.
    static void DescribeFields(Engine::FieldTable<ViewScratchVoravAveviContent>& fields);

    std::vector<std::shared_ptr<VoravAveviBoardElement>> BoardMarkers;
    std::shared_ptr<VoravAveviCardElement> CardElementSource;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> BingoCards;
    std::shared_ptr<Engine::UI::RectTransform> BoardMarkerContainer, Visuals, ScratchAreaContainer,
        RevealButtonContainer, Logo_Ball, Logo_Bingo, Logo_Bucks, Logo_Win, Decor_ChipsLeft, Decor_ChipsRight,
        Decor_DotMarker, ScratchCardAnchor;
    std::shared_ptr<Engine::Texture2D> BrushTexture;
    std::shared_ptr<Engine::UI::RawImage> BrushImage, ScratchBackground, ScratchArea, Splash, Background,
        ScratchParticlesRawImage;
    std::shared_ptr<Engine::UI::Image> Logo_Vexlo;
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside this class.
    std::shared_ptr<Scratch::ScratchSurface> ScratchSurface;
    std::vector<std::shared_ptr<VoravAveviCardResultsElement>> CardResults;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RevealAllBtn, RulesBtn, FactsBtn, PaytableBtn;
    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::Label> ProgressIdentifier;
    std::shared_ptr<Engine::Camera> ScratchParticleCamera;
    std::shared_ptr<Engine::ParticleSystem> ScratchParticles;

    void Init(ViewScratchVoravAveviController* controller);
    void ShowIntro();
    // Both card calls return their sequence, so the caller can time the next step by it.
    std::shared_ptr<Engine::Tweening::Sequence> ShowCardResults(int32_t index, const std::string& results);
    std::shared_ptr<Engine::Tweening::Sequence> ShowCardPayout(int32_t index, const std::string& results);
    void UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames);
    void KillSequence();

protected:
    void DisposeSelf() override;

private:
    // The intro's steps, each inserted into the intro sequence at its own time.
    void StartSlpashScreen();
    void ShowBall();
    void ShowBingoLogo();
    void ShowBucksLogo();
    void ShowWinsLogo();
    void ShowVexloLogo();
    void ShowBoard();
    void ShowCards();
    void ShowDecorations();
    // The caller passes a start position but no end position, so the end point is not the caller's
    // to choose. With at 0.5 and seconds 0.3, the move occupies 0.5 to 0.8 on the sequence's
    // clock.
    void InsertMoveX(float at, const std::shared_ptr<Engine::UI::RectTransform>& rect, float from,
                     float seconds);
    void InsertMoveLocalX(float at, const std::shared_ptr<Engine::UI::RectTransform>& rect, float from,
                          float seconds);
    std::shared_ptr<Engine::Tweening::Sequence> ShowLabel(const std::shared_ptr<Engine::UI::Label>& label,
                                                          Engine::Color32 color, const std::string& text);

    // Both sizes are zero until set, so an offset worked out from them too early would be zero as
    // well.
    float m_FrameWidth = 0;
    float m_FrameHeight = 0;
    // The intro steps insert into this sequence, so it has to exist before the first of them runs.
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    // Not owning: the controller holds the content by shared pointer, and an owning pointer back
    // would form a cycle that keeps both alive. It must not be used once the controller is gone.
    ViewScratchVoravAveviController* m_Controller = nullptr;
};

// The bingo board: scratching the caller numbers marks two cards; each card's result and payout
// follow, and OnSubmit hands the board back 12 s after the results start.
class ViewScratchVoravAveviController : public ScratchBoardController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char LAYOUT[] = "ViewVoravAvevi_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryVoravAveviAssets";
    static constexpr char LIBRARY_BG[] = "LibraryVoravAveviBGAsset";
    static constexpr char CARD_ELEMENT_ASSET[] = "VoravAveviCardElement_TProc.prefab";
    static constexpr char UPDATE_HANDLE[] = "VoravAveviViewUpdateHandle";
    // In a five-by-five card counted from zero, index 12 is 2 * 5 + 2, the centre square, whether
    // counting goes by rows or by columns.
    static constexpr int32_t FREE_SQUARE = 12;
    // Cash goes by two names here, as it does in DynamicScratchCardSquareVO's PrizeValueType, so a
    // test for cash has to consider both.
    static constexpr char CASH_ID[] = "MONETARY";
    static constexpr char CASH_ID_BACKUP[] = "Cash";
    static constexpr char TOKEN_ID[] = "Token";
    // The server's names of a card's result.
    static constexpr char FULL_CARD[] = "fullCard";
    static constexpr char FULL_X[] = "fullX";
    static constexpr char SINGLE_ROW[] = "singleRow";
    // The value has to match the server, not the constant's name: this one is "singleCol", and
    // FOUR_CORNERS is "corners".
    static constexpr char SINGLE_COLUMN[] = "singleCol";
    static constexpr char SINGLE_DIAGONAL[] = "singleDiagonal";
    static constexpr char FOUR_CORNERS[] = "corners";
    static constexpr char MATCHES_7[] = "7Matches";
    static constexpr char MATCHES_6[] = "6Matches";
    static constexpr char MATCHES_5[] = "5Matches";
    static constexpr char MATCHES_4[] = "4Matches";
    static constexpr char MATCHES_3[] = "3Matches";
    // One and two matches share a single name, so a count of 1 and a count of 2 lead to the same
    // result, while 3 has its own.
    static constexpr char MATCHES_2_OR_1[] = "1-2Matches";
    // Without this entry twelve result names remain, as many as the paytable modal has row
    // headers.
    static constexpr char NO_MATCHES[] = "noMatches";

    explicit ViewScratchVoravAveviController(std::shared_ptr<ViewVoravAveviInitData> data);

    // Carries no arguments, so a listener that needs the board's state has to ask the controller
    // for it.
    Engine::Event<> OnSubmit;

    // The copy of a result name from the shared table; a name not in it unchanged.
    static std::string ResultText(const std::string& name);
    std::string GetRewardFromPaytable(const std::string& name) const;

    // Public, so the content can reach it through its controller pointer.
    void UnlockInteractions();
    // The pointer starts out null, so callers must check it before use.
    const std::shared_ptr<ViewScratchVoravAveviContent>& Content() const { return m_Content; }
    // Returns the live list, not a copy: the reference lasts only as long as the controller, and
    // changes to the list show through it.
    const std::vector<std::shared_ptr<VoravAveviBoardElement>>& BoardElements() const {
        return boardElementsList;
    }
    const std::vector<std::shared_ptr<VoravAveviCardElement>>& CardElements() const {
        return cardElementsList;
    }
    bool IsRevealed() const { return m_IsRevealed; }
    bool ResultsStarted() const { return m_ResultsStarted; }
    int32_t Scratched() const { return m_Scratched; }
    int32_t ScratchedTotal() const { return m_ScratchedTotal; }

    // Both registration outcomes are overridden with empty bodies, so the board does nothing in
    // response and the base versions do not run.
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void DisposeSelf() override;
    // An empty optional lets the board report that it has no controls to offer.
    std::optional<BoardControls> Controls() const override;
    void HandlePaytableBtnOnClick() override;
    void CheckForScratches() override;
    void RevealAll() override;

private:
    void ApplyTheme();
    void GenerateBoard();
    void GenerateBingoCards();
    // Takes an id, while EvaluateCard and ShowCardResults take a card index. All are int32_t, so
    // the compiler will not catch a mix-up.
    void CheckCardsForWinners(int32_t id);
    void EvaluateCard(int32_t index);
    void DisplayCardResults();
    // Unlike the content's method of the same name, this accepts a missing result, which is
    // distinct from an empty string, and returns no sequence to wait on.
    void ShowCardResults(int32_t index, const std::optional<std::string>& results);
    void HandleDisplayResultsComplete();
    void SubmitBingo();
    void AutoCompleteGame();
    void RevealScratchableSurface();

    std::shared_ptr<ViewVoravAveviInitData> m_InitDataVO;
    std::shared_ptr<Data::VoravAveviConfigVO> m_ConfigVO;
    std::shared_ptr<ViewScratchVoravAveviContent> m_Content;
    std::vector<std::shared_ptr<VoravAveviBoardElement>> boardElementsList;
    std::vector<std::shared_ptr<VoravAveviCardElement>> cardElementsList;
    std::shared_ptr<Engine::RenderTexture> m_ScratchParticleRenderTexture;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    int32_t m_Scratched = 0;
    int32_t m_ScratchedTotal = 0;
    bool m_IsRevealed = false;
    // Kept apart from m_IsRevealed, so "uncovered" and "results under way" can be told from each
    // other.
    bool m_ResultsStarted = false;
};

class VoravAveviPayTableCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Image> Icon;
    std::shared_ptr<Engine::UI::Label> Header, Currency;
};

class VoravAveviPayTableModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<VoravAveviPayTableModalContent>& fields);
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> Header, Instructions;
    std::vector<std::shared_ptr<VoravAveviPayTableCell>> PayTableCells;
    // The twelve row headers.
    void Init();
};

class VoravAveviPayTableModalController : public BoardPayTableModalController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "VoravAveviPayoutModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryVoravAveviPaytableAssets";
    static constexpr int32_t CASH_ROWS = 5;

    // The rows are passed by value at construction, before any content exists. This class has no
    // member for them and PopulateData takes no arguments, so they must be reachable through the
    // base.
    explicit VoravAveviPayTableModalController(PaytableRows data);
    const std::shared_ptr<VoravAveviPayTableModalContent>& Content() const { return m_Content; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void DisposeSelf() override;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton() const override;

private:
    // Writes into cells owned by the content, so it can only do its work once m_Content is set.
    void PopulateData();

    std::shared_ptr<VoravAveviPayTableModalContent> m_Content;
};

}  // namespace Vexlo::Lotto::Scratch

/*
 * Declares a tic-tac-toe scratch game: its start data, its squares, the layout content, the
 * controller that runs it and a modal for its pay table. The controller takes the start data,
 * builds the squares and keeps the counters and flags of the round, while the content holds the
 * layout's parts and the intro sequence. The two refer to each other, the controller by shared
 * pointer and the content by a plain one. Whoever opens the board listens on OnSubmit, whose
 * arguments carry the start data back.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"
#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/boards/BoardPayTableModalController.h"
#include "games/instantwin/boards/ScratchBoardController.h"
#include "path/load/ViewPathGameContent.h"
#include "path/load/ViewPathGameController.h"
#include "path/load/ViewPathGameInitData.h"
#include "shell/screens/AbstractModalController.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
// The types declared ahead here are named below only through shared pointers or references, so no
// full definition is needed. A source file that calls into one of them has to include its header.
class Camera;
class ParticleSystem;
class RenderTexture;
class SceneObject;
class Texture2D;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::AppLobby {
class TicTacToeCardGameDataVO;
}
namespace Vexlo::Lotto::Data {
class PathDataVO;
class PathGamePaytableElemenVO;
class PathNodeCacheVO;
class RadAreVaConfigVO;
class TicTacToeCardVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class PlayLottoPathBonusGameService;
}

namespace Vexlo::Lotto::Scratch {

class ScratchAreaControl;
class ScratchSurface;
// Named ahead of its definition because the content below stores a pointer to the controller,
// while the controller in turn holds the content.
class ViewScratchRadAreVaController;

// What the tic-tac-toe board is shown with.
class ViewRadAreVaInitData : public Path::ViewPathGameInitData {
public:
    ViewRadAreVaInitData(std::shared_ptr<Data::PathDataVO> pathData,
                         const std::shared_ptr<AppLobby::TicTacToeCardGameDataVO>& gameData,
                         std::shared_ptr<Data::RadAreVaConfigVO> config, const std::string& cacheGroup,
                         bool isFromPathController);

    std::string SubmissionURL;
    std::shared_ptr<Data::RadAreVaConfigVO> ConfigVO;
    // Uses the same row type as the pay-table modal's constructor, so the rows can be handed on as
    // they are.
    PaytableRows PaytableData;
    std::shared_ptr<Data::TicTacToeCardVO> BoardData;
};

// Handlers share the init data through this pointer and get no private copy, so a change made by
// one is seen by the others.
struct RadAreVaEventArgs {
    std::shared_ptr<ViewRadAreVaInitData> GameEventData;
};

// One square of the board: an X or an O under the coating.
class RadAreVaBoardElement : public Tarsil::Core::TBehaviour {
public:
    // X is 0 and is also the default of Type, both here and in the data object, so a square that
    // was given no type counts as an X.
    enum class RadAreVaType { X = 0, O = 1 };

    std::shared_ptr<Engine::UI::Image> Marker_X, Marker_O;
    std::shared_ptr<Engine::ParticleSystem> Particles;
    bool IsScratched = false;
    bool IsWinner = false;
    RadAreVaType Type = RadAreVaType::X;

    // The word class in the parameter also declares RadAreVaDataVO in this namespace. That type
    // can't be defined before this one, because its Type member uses the enum nested here.
    void Init(const class RadAreVaDataVO& data);
    std::shared_ptr<Engine::Tweening::Sequence> Pulse();
};

class RadAreVaDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<Engine::UI::RectTransform> ParentContainer;
    bool IsWinner = false;
    RadAreVaBoardElement::RadAreVaType Type = RadAreVaBoardElement::RadAreVaType::X;
};

// Carried by the layout; it holds nothing.
class RadAreVaDataManager : public Tarsil::Core::TBehaviour {};

// A prize tag beside the board, and a row of the pay-table modal.
class RadAreVaPrizeCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Label> Currency, BonusCopy;
};
// Has the prize tag's two labels plus an icon. The two types are not related by inheritance, so a
// label added to one does not appear in the other.
class RadAreVaPaytableCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Image> Icon;
    std::shared_ptr<Engine::UI::Label> Currency, BonusCopy;
};

class ViewScratchRadAreVaContent : public Path::ViewPathGameContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewScratchRadAreVaContent>& fields);

    std::shared_ptr<RadAreVaBoardElement> ElementSource;
    std::shared_ptr<Engine::UI::RectTransform> BoardMarkerContainer, Visuals, ScratchAreaContainer, GameLogo,
        PrizeTagContainer, ScratchCardAnchor;
    std::shared_ptr<Engine::Texture2D> BrushTexture;
    // The type is written with its namespace because the member has the same name; inside this
    // class the bare name means the member.
    std::shared_ptr<Scratch::ScratchSurface> ScratchSurface;
    std::shared_ptr<Engine::UI::RawImage> ScratchArea, Splash, ScratchParticlesRawImage;
    std::vector<std::shared_ptr<Engine::UI::Image>> Gridlines, WinLines;
    std::vector<std::shared_ptr<RadAreVaPrizeCell>> PrizeCells;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RevealAllBtn, RulesBtn, FactsBtn, PaytableBtn;
    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::Label> ProgressIdentifier;
    std::shared_ptr<Engine::Camera> ScratchParticleCamera;
    std::shared_ptr<Engine::ParticleSystem> ScratchParticles;

    void Init(ViewScratchRadAreVaController* controller);
    void ShowIntro();
    std::shared_ptr<Engine::Tweening::Sequence> ShowWinLines(int32_t index);
    void UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames);
    void KillSequence();
    // Gives a reference to the member itself, so a caller that needs the sequence after it has
    // been replaced or killed should copy the shared pointer.
    const std::shared_ptr<Engine::Tweening::Sequence>& IntroSequence() const { return m_Sequence; }

protected:
    void DisposeSelf() override;

private:
    // The intro's steps, appended to its sequence in this order.
    void ShowLogo();
    void ShowBoard();
    void DrawLines(int32_t index);
    void ShowPrizes();
    void ShowRevealAllBtn();

    float m_FrameWidth = 0;
    float m_FrameHeight = 0;
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    // A plain pointer, because the controller already holds this content by shared pointer and a
    // shared pointer back would keep both alive for good. It owns nothing and is valid only while
    // the controller lives.
    ViewScratchRadAreVaController* m_Controller = nullptr;
};

// The tic-tac-toe board: nine X and O squares under a coating; uncovering the server's winning
// line draws it, fades the coating and hands the board back through OnSubmit.
class ViewScratchRadAreVaController : public ScratchBoardController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char LAYOUT[] = "ViewRadAreVa_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewRadAreVaAssets";
    static constexpr char LIBRARY_BG[] = "LibraryViewRadAreVaBG";
    static constexpr char ELEMENT_ASSET[] = "RadAreVaBoardElement_TProc.prefab";
    static constexpr char UPDATE_HANDLE[] = "TTGViewUpdateHandle";
    // Spells out the name of the failure handler below as plain text; renaming the method does not
    // change this string.
    static constexpr char FAILURE_CONTEXT[] = "HandleSubmitRadAreVaFailure";
    static constexpr char CASH_ID[] = "MONETARY";
    static constexpr char TOKEN_ID[] = "Token";
    static constexpr char X_MARKER_ID[] = "X";
    static constexpr char O_MARKER_ID[] = "O";
    // Eight names cover the ways to get three in a row on nine squares: three rows, three columns
    // and two diagonals. Line gives no result for any other name, so the spelling matters.
    static constexpr char DIAGONAL_ONE[] = "diagonal1";
    static constexpr char COLUMN_ONE[] = "column1";
    static constexpr char ROW_ONE[] = "row1";
    static constexpr char ROW_TWO[] = "row2";
    static constexpr char COLUMN_THREE[] = "column3";
    static constexpr char DIAGONAL_TWO[] = "diagonal2";
    static constexpr char COLUMN_TWO[] = "column2";
    static constexpr char ROW_THREE[] = "row3";

    explicit ViewScratchRadAreVaController(std::shared_ptr<ViewRadAreVaInitData> data);

    Engine::Event<RadAreVaEventArgs> OnSubmit;

    // The squares of a line name and the index of its line image; none for another name.
    static std::optional<std::pair<std::vector<int32_t>, int32_t>> Line(const std::string& name);

    void UnlockInteractions();
    const std::shared_ptr<ViewScratchRadAreVaContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<RadAreVaBoardElement>>& BoardElements() const {
        return m_BoardElements;
    }
    const std::shared_ptr<ScratchAreaControl>& ScratchArea() const { return m_ScratchAreaControl; }
    bool IsRevealed() const { return m_IsRevealed; }
    int32_t MatchesRevealed() const { return m_MatchesRevealed; }
    int32_t Scratched() const { return m_Scratched; }

    // Both outcomes are overridden with empty bodies, so a registration, whether it works or
    // fails, changes nothing on this board.
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void DisposeSelf() override;
    std::optional<BoardControls> Controls() const override;
    void HandlePaytableBtnOnClick() override;
    void CheckForScratches() override;
    void RevealAll() override;

private:
    void ApplyTheme();
    void CreateLookupTable();
    void GenerateBoard();
    void CreateElement(const RadAreVaDataVO& data);
    void LoadPrizeData();
    void ShowWinLine();
    void HandleCompleteSequenceOnComplete();
    void SubmitGame();
    void HandleSubmitRadAreVaSuccess();
    void HandleSubmitRadAreVaFailure();

    std::shared_ptr<ViewRadAreVaInitData> m_RadAreVaInitData;
    std::shared_ptr<Data::RadAreVaConfigVO> m_ConfigVO;
    std::shared_ptr<ViewScratchRadAreVaContent> m_Content;
    std::vector<std::shared_ptr<RadAreVaBoardElement>> m_BoardElements;
    // Line name to its three squares.
    std::map<std::string, std::vector<int32_t>> m_WinnerLookup;
    std::string m_WinningpPosition;
    std::shared_ptr<Engine::RenderTexture> m_ScratchParticleRenderTexture;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    // The three counters start at zero and the two flags after them start false, so a new
    // controller begins with nothing uncovered, revealed or submitted.
    int32_t m_Scratched = 0;
    int32_t m_ScratchedTotal = 0;
    int32_t m_MatchesRevealed = 0;
    bool m_IsRevealed = false;
    bool m_Submitted = false;
    std::shared_ptr<Engine::Tweening::Sequence> m_CompleteSequence;
    std::shared_ptr<Net::PlayLottoPathBonusGameService> m_Service;
};

class RadAreVaPayTableModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<RadAreVaPayTableModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> Header, Instructions;
    std::vector<std::shared_ptr<RadAreVaPaytableCell>> PayTableCells;

    // Every cell's second line: cells 0 to 4 cash rows, the rest token rows.
    void Init();
};

// The board's pay table: rows 0 to 4 as dollar rows, later rows as token rows.
class RadAreVaPayTableModalController : public BoardPayTableModalController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "RadAreVaPayoutModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewRadAreVaPaytableAssets";
    // Index of the first token row: row 4 is the last in dollars and row 5 the first in tokens.
    // The split goes by position, so reordering the pay table changes which rows are shown as
    // dollars.
    static constexpr int32_t CASH_ROWS = 5;

    explicit RadAreVaPayTableModalController(PaytableRows data);
    const std::shared_ptr<RadAreVaPayTableModalContent>& Content() const { return m_Content; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void DisposeSelf() override;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton() const override;

private:
    void PopulateData();

    std::shared_ptr<RadAreVaPayTableModalContent> m_Content;
};

}  // namespace Vexlo::Lotto::Scratch

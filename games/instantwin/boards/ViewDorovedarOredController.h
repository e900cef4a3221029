/*
 * Declares a crossword scratch board together with its help, payout and results modals. The
 * board's controller and its content share one init data object; the content builds and tracks the
 * cells, while the controller keeps the button listeners and raises the event that ends the game.
 * Content reaches the controller through a raw pointer, and the controller owns the content
 * through a shared one. Zero listener tokens stand for "not registered", and the board's
 * interactive state is read straight from one of them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"

namespace Engine::Tweening {
// Forward declarations are enough here because these types appear only as shared_ptr arguments. A
// source file that dereferences such a pointer has to include the full definition.
class Tween;
}
namespace Engine::UI {
class GridLayoutGroup;
}
namespace Vexlo::Lotto::AppLobby {
class DorovedarOredCardGameDataVO;
}
namespace Vexlo::Lotto::Data {
class DorovedarOredConfigVO;
}

namespace Vexlo::Lotto::Scratch {

// Declared ahead because the two board classes refer to each other: the content stores a pointer
// to the controller, which is defined further down.
class ViewDorovedarOredController;

// Extends the path game's init data with what this board needs. It is passed around by shared_ptr,
// so the controller, the content and the results modal can each keep it alive without copying it.
class DorovedarOredInitData : public Path::ViewPathGameInitData {
public:
    DorovedarOredInitData(std::shared_ptr<Data::PathDataVO> pathData,
                          std::shared_ptr<AppLobby::DorovedarOredCardGameDataVO> gameData,
                          std::shared_ptr<Data::DorovedarOredConfigVO> config, const std::string& cacheGroup,
                          bool isFromPathController);

    std::shared_ptr<Data::DorovedarOredConfigVO> ConfigVO;
    std::shared_ptr<AppLobby::DorovedarOredCardGameDataVO> GameDataVO;
    // Not a constructor parameter, unlike the two pointers above, so a caller cannot supply it in
    // the constructor call.
    std::string SubmissionURL;
};

// Groups the colours so that a cell's configure and highlight methods take a single argument and a
// cell needs no access to the content's theme members.
struct CrosswordCellColourData {
    Engine::Color32 ScratchLetterTextColor, SquareMatchedBgColor, SquareMatchedFullBgColor,
        SquareNormalBgColor;
};

// A square of the crossword, or one of the player's letters.
class CrosswordCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> Letter;
    // The three flags are independent and start false, so a newly made cell counts as unscratched,
    // not enabled and not winning until something sets them.
    bool IsScratched = false;
    bool IsEnabled = false;
    bool IsWinner = false;

    std::string LetterText() const;
    void DisableCell();
    void SetScratchConfig(const CrosswordCellColourData& data);
    void SetCrosswordConfig(const CrosswordCellColourData& data);
    // Hands the tween back, as ShowCrosswordWinner does, so the caller can sequence it or stop it.
    std::shared_ptr<Engine::Tweening::Tween> ShowCrosswordHighlight(const CrosswordCellColourData& data);
    std::shared_ptr<Engine::Tweening::Tween> ShowCrosswordWinner(const CrosswordCellColourData& data);
};

// Holds the visible board and its progress. CellScale is neutral at a width-to-height ratio of
// 1.8: a canvas of 1800 by 1000 gives 1.0, 1920 by 1080 gives about 0.99, and 1024 by 768 gives
// about 0.74, so narrower screens get a smaller factor.
class ViewDorovedarOredContent : public Path::ViewPathGameContent {
public:
    enum class CellType { Crossword = 0, Scratch = 1, Disabled = 2 };
    static constexpr char CELL_ASSET[] = "CrosswordCell_TProc.prefab";
    static constexpr char UPDATE_HANDLE[] = "View Dorovedar Ored Controller";

    static void DescribeFields(Engine::FieldTable<ViewDorovedarOredContent>& fields);

    std::shared_ptr<Engine::UI::Canvas> Canvas;
    std::shared_ptr<CrosswordCell> CrosswordCellPrefab;
    std::shared_ptr<Engine::UI::GridLayoutGroup> m_CrosswordContainer, m_ScratchCardContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RulesBtn, FactsBtn, HelpBtn, PaytableBtn, RevealAllBtn;
    // The type needs its Scratch:: qualifier because the field has the same name; an unqualified
    // use would clash with the member inside this class.
    std::shared_ptr<Scratch::ScratchSurface> ScratchSurface;
    std::shared_ptr<Engine::Texture2D> BrushTexture;
    std::shared_ptr<Engine::UI::RawImage> ScratchArea, Splash, Logo, ScratchForeground, GameBackground;
    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::Image> CrosswordBoardBackground, CrosswordBoardBorder,
        ScratchAreaBoardBackground, ScratchAreaBackground, HelpIcon, RulesBackground, PaytableIcon;
    std::shared_ptr<Engine::UI::Label> ScratchAreaHeader, RulesLbl, FactsLbl, PaytableLbl;

    // The controller is passed as a raw pointer because it already owns this content through a
    // shared_ptr. An owning pointer back would form a cycle, and neither object would be freed.
    void Init(const std::shared_ptr<DorovedarOredInitData>& data, ViewDorovedarOredController* controller);
    void Scratching();
    void AutoCompleteGame();
    // Shares the automatic completion path, so a change to AutoCompleteGame also changes what
    // revealing everything does.
    void RevealAll() { AutoCompleteGame(); }

    // Returns the live list, not a copy. Adding or removing cells can invalidate iterators a
    // caller holds, so keep a copy if the list may change meanwhile.
    const std::vector<std::shared_ptr<CrosswordCell>>& CrosswordList() const { return m_CrosswordList; }
    const std::vector<std::shared_ptr<CrosswordCell>>& ScratchLettersList() const {
        return m_ScratchLettersList;
    }
    const std::shared_ptr<ScratchAreaControl>& ScratchAreaControlOf() const { return m_ScratchAreaControl; }
    bool IsComplete() const { return m_Complete; }
    // (canvas width / height) / 1.8.
    float CellScale() const;

protected:
    void DisposeSelf() override;

private:
    void ApplyTheme();
    void SetCopyConstants();
    void CreateCrosswordBoard(float factor);
    void CreateScratchCard(float factor);
    std::shared_ptr<CrosswordCell> SpawnCrosswordCell(
        const std::shared_ptr<Engine::UI::GridLayoutGroup>& parent, const std::string& letter, bool isWinner,
        CellType type);
    void CheckForScratches();
    void CheckCardsForWinners(const std::string& letter);
    void RevealScratchableSurface();
    void DisplayCardResults();
    void ShowResults();
    void HandleSubmit();

    std::shared_ptr<DorovedarOredInitData> m_InitData;
    // Non-owning and null by default, so nothing may go through it before it has been set.
    ViewDorovedarOredController* m_Controller = nullptr;
    std::vector<std::shared_ptr<CrosswordCell>> m_CrosswordList, m_ScratchLettersList;
    int32_t m_ScratchedTotal = 0;
    int32_t m_Scratched = 0;
    Engine::Vector2 m_ScratchPosition;
    // The game's theme, as read by ApplyTheme.
    Engine::Color32 m_BoardBgColor, m_ScratchAreaBgColor, m_TitleTextColor, m_ScratchLetterTextColor,
        m_SquareMatchedBgColor, m_SquareMatchedFullBgColor, m_SquareNormalBgColor;
    // Holds its own copies of four of the colours above. Changing one of those members later does
    // not reach this struct, so both must be updated together.
    CrosswordCellColourData m_CrosswordCellColourData;
    std::shared_ptr<ScratchAreaControl> m_ScratchAreaControl;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Engine::Tweening::Sequence> sequence;
    // The inline "class" keyword declares the modal in the enclosing namespace, so this names the
    // same type that is defined at the end of the header.
    std::shared_ptr<class DorovedarOredResultsModalController> m_Results;
    Engine::ListenerToken m_ResultsToken = 0;
    bool m_Complete = false;
};

// The crossword board: the player's letters under a coating light the grid's squares; the
// completed words flash, a results modal shows the award, and OnSubmit hands the board back.
class ViewDorovedarOredController : public Path::ViewPathGameController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char LAYOUT[] = "ViewDorovedarOred_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewDorovedarOredAssets";
    static constexpr char TUTORIAL_FLAG[] = "ViewDorovedarOredController First Play";

    explicit ViewDorovedarOredController(std::shared_ptr<DorovedarOredInitData> data);

    // Carries no arguments, so a listener that needs the final state has to read it from the
    // controller, for example through Content().
    Engine::Event<> OnSubmit;

    const std::shared_ptr<ViewDorovedarOredContent>& Content() const { return m_Content; }
    // Derived from the token instead of a separate flag. Whoever removes the scratch listener must
    // also set the token back to 0, or the board keeps reporting itself as interactive.
    bool IsInteractive() const { return m_ScratchToken != 0; }
    // Public because neither board class befriends the other, so the content can use only the
    // controller's public members through its pointer.
    void Submit();
    void RemoveRevealAllListener();

    // Both registration outcomes are deliberately empty overrides: neither one changes the board
    // or submits it.
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void ApplyTheme();
    void AddListeners();
    void RemoveListeners();
    void HandleHelpBtnOnClick();
    void HandlePaytableBtnOnClick();
    void HandleRevealAllOnClick();
    void ShowHelp(bool playMode);

    // Kept with its derived type, so the config and game data can be reached without a cast.
    std::shared_ptr<DorovedarOredInitData> m_DorovedarInitData;
    std::shared_ptr<ViewDorovedarOredContent> m_Content;
    bool m_Submitted = false;
    // One token per listener lets a single one be dropped, as RemoveRevealAllListener requires,
    // while the others stay registered.
    Engine::ListenerToken m_RevealToken = 0, m_RulesToken = 0, m_FactsToken = 0, m_HelpToken = 0,
                          m_PaytableToken = 0, m_ScratchToken = 0;
};

// ---- Modals ----------------------------------------------------------------------------------

class DorovedarOredHelpModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DorovedarOredHelpModalContent>& fields);
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RawImage> Logo;
    std::shared_ptr<Engine::UI::Label> Header, Instructions;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn, PlayBtn;
};

// Keeps a share of the logo texture, so the image stays valid for as long as the modal does,
// whatever the board releases.
class DorovedarOredHelpModalController : public UI::AbstractModalController {
public:
    DorovedarOredHelpModalController(std::shared_ptr<Engine::Texture2D> logo, bool playMode);
    const std::shared_ptr<DorovedarOredHelpModalContent>& Content() const { return m_Content; }
    bool PlayMode() const { return m_PlayMode; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleClose();
    void Unhook();

    std::shared_ptr<Engine::Texture2D> m_Logo;
    // Has no default value, unlike the tokens below, so every constructor must set it before
    // PlayMode() is read.
    bool m_PlayMode;
    std::shared_ptr<DorovedarOredHelpModalContent> m_Content;
    Engine::ListenerToken m_CloseToken = 0, m_PlayToken = 0;
};

class CrosswordPayoutHeaderCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Label> QuantityLbl, AwardLbl;
};
// Adds a background to the two labels the header cell also has, so only content rows can be
// tinted.
class CrosswordPayoutContentCell : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> QuantityLbl, AwardLbl;
};

class DorovedarOredPayoutModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DorovedarOredPayoutModalContent>& fields);
    std::shared_ptr<Engine::UI::RectTransform> Visuals, m_PayoutCellContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<CrosswordPayoutHeaderCell> CrosswordPayoutHeaderCellPrefab;
    std::shared_ptr<CrosswordPayoutContentCell> CrosswordPayoutContentCellPrefab;
    std::shared_ptr<Engine::UI::Label> m_Header;
};

class DorovedarOredPayoutModalController : public UI::AbstractModalController {
public:
    static constexpr char HEADER_CELL_ASSET[] = "CrosswordPayoutHeaderCell_TProc.prefab";
    static constexpr char CONTENT_CELL_ASSET[] = "CrosswordPayoutContentCell_TProc.prefab";
    // An opaque light grey. Being a constexpr member, it needs the complete Color32 type, so that
    // include cannot become a forward declaration.
    static constexpr Engine::Color32 SHADED{203, 205, 209, 255};

    explicit DorovedarOredPayoutModalController(PaytableRows paytableData);
    const std::shared_ptr<DorovedarOredPayoutModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<CrosswordPayoutHeaderCell>& HeaderCell() const { return m_HeaderCell; }
    // The content cells with the source row each was made for.
    const std::vector<std::pair<size_t, std::shared_ptr<CrosswordPayoutContentCell>>>& Cells() const {
        return m_Cells;
    }

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void CreatePaytable();
    void HandleClose();
    void Unhook();

    PaytableRows m_Rows;
    std::shared_ptr<DorovedarOredPayoutModalContent> m_Content;
    std::shared_ptr<CrosswordPayoutHeaderCell> m_HeaderCell;
    // Look up a row by the stored index, not by the position in this list, since the two can
    // differ. If cells were made for rows 0, 2 and 3, the second entry would hold 2.
    std::vector<std::pair<size_t, std::shared_ptr<CrosswordPayoutContentCell>>> m_Cells;
    Engine::ListenerToken m_CloseToken = 0;
};

class DorovedarOredResultsModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DorovedarOredResultsModalContent>& fields);
    std::shared_ptr<Engine::UI::Label> Matches, Rewards;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Image> Background;
    // Takes a plain reference and so gains no ownership; the data is guaranteed only while the
    // caller keeps it alive.
    void Init(const DorovedarOredInitData& data);
};

// Unlike the help and payout modals, this one has no button in its content and no listener token;
// it holds a delay handle and a fixed display time instead. It also leaves PlayOut to the base
// class.
class DorovedarOredResultsModalController : public UI::AbstractModalController {
public:
    static constexpr char UPDATE_HANDLE[] = "Dorovedar Ored Results Modal Controller";
    static constexpr float SHOWN_SECONDS = 2.0f;

    explicit DorovedarOredResultsModalController(std::shared_ptr<DorovedarOredInitData> data);
    const std::shared_ptr<DorovedarOredResultsModalContent>& Content() const { return m_Content; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    // Shared ownership keeps the result data valid even if the board lets go of it while the modal
    // is still showing.
    std::shared_ptr<DorovedarOredInitData> m_Data;
    std::shared_ptr<DorovedarOredResultsModalContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Vexlo::Lotto::Scratch

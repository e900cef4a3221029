/*
 * Declares the match key view, its layout constants and the handles to the pieces it spawns. The
 * opener calls SetData() with one game's init data and listens to OnExit. The public key and table
 * getters derive their results from that data on each call and cache nothing, so before SetData()
 * and after disposal they return empty values. The private methods build the view and share
 * m_CellContainer as the parent for rows.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "results/checkmynumbers/CheckMyNumbersLogo.h"
#include "results/checkmynumbers/CheckMyNumbersSpawn.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Tarsil::Util {
class ImageGrabberUtil;
}

class StandardMatchKeyContainer;
class StandardMatchKeyContentCell;
class PowerNumberMatchKeyContainer;
class PowerNumberMatchKeyContentCell;
class MultiplierMatchKeyContentCell;
class MatchKeyLegalBarContent;
class PowerNumberMatchKeyHeader;
class PowerNumberMatchKeyHeaderCell;
class StandardMatchKeyHeaderCell;

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMatchKeyInitData;
class StandardMatchKeyHeader;

// The match key of one game: what each number of matches pays, laid out by the game's template
// from the configuration's payout tables, with a legal line under it.
class ViewCheckMyNumbersMatchKeyContent : public UI::BaseLottoUGUIContent {
public:
    // Tells the header which kind of payout it names. It is separate from the TYPE_ constants
    // below: the value 2 means None here but the multiplier rows there.
    enum class HeaderType : int32_t { Tokens = 0, Cash = 1, None = 2 };

    // Shared by the initial logo fade and the logo loader, so killing this id ends both.
    static constexpr char TWEEN_ID[] = "MatchKey";
    // Heights and local y positions, relative to m_Visuals, for the header and the container. The
    // legal bar has only a height here, because its y is worked out from the height of m_Visuals.
    static constexpr float HEADER_Y_ANCHOR = 300;
    static constexpr float HEADER_HEIGHT = 100;
    static constexpr float CONTAINER_Y_ANCHOR = 200;
    static constexpr float CONTAINER_HEIGHT = 500;
    static constexpr float LEGAL_HEIGHT = 100;
    // Select the column titles of a header row and, for standard rows, the number format and text
    // colour.
    static constexpr int32_t TYPE_TOKENS = 0;
    static constexpr int32_t TYPE_CASH = 1;
    static constexpr int32_t TYPE_MULTIPLIER = 2;
    // Template names as they arrive in the init data; the match is exact, including case.
    static constexpr char CARD_TYPE_STANDARD[] = "standard";
    static constexpr char CARD_TYPE_POWER_PRIZE[] = "vevazEdede";
    static constexpr char CARD_TYPE_MULTIPLIER[] = "multiplier";
    // A cash payout key and not a template name, despite its prefix. It only affects the subtitle.
    static constexpr char CARD_TYPE_PICK4[] = "Pick4Cash";
    static constexpr float m_FadeTime = 0.3f;
    static constexpr Engine::Color m_TokenYellowText = Rgba(253, 220, 0);
    static constexpr Engine::Color m_CashGreenText = Rgba(127, 203, 62);
    static constexpr Engine::Color m_DarkGrey = Rgba(25, 25, 25);

    static void DescribeFields(Engine::FieldTable<ViewCheckMyNumbersMatchKeyContent>& fields);

    Engine::Event<> OnExit;

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Engine::UI::Label> m_TitleLabel;
    std::shared_ptr<Engine::UI::Label> m_SubtitleLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::UI::RectTransform> m_LogoBoundsContainer;
    std::shared_ptr<Engine::UI::RawImage> m_Logo;
    // Held by value, so it lives as long as the view; DisposeSelf() still disposes it explicitly
    // before the tweens are killed.
    CheckMyNumbersLogo m_LogoLoader;
    std::shared_ptr<Engine::UI::Image> m_BackgroundImage;

    void OnBegin() override;
    // Null data is stored and nothing is built. Each call with valid data spawns a new set of
    // pieces and doesn't remove earlier ones.
    void SetData(const std::shared_ptr<CheckMyNumbersMatchKeyInitData>& data);
    void DispatchOnExit();

    std::string TokenPayoutKey() const;
    std::string CashPayoutKey() const;
    std::string MultiplierPayoutKey() const;
    // The tables are returned by value, so a caller can change its copy without touching the
    // configuration. Index i of the token and cash tables is the amount for i matches, except in
    // the multiplier layout, where cash entries line up with the multiplier table.
    std::vector<int32_t> GetTokenPayTable() const;
    std::vector<int32_t> GetCashPaytable() const;
    std::vector<int32_t> GetMultiplierPayoutTable() const;
    std::string GetHeaderCopy(const std::string& key) const;

protected:
    void InitView() override;
    void DisposeSelf() override;

private:
    static std::vector<int32_t> PayTable(const std::string& key);
    static std::string KeyAt(const std::vector<std::string>& keys, size_t index);
    void SetupStandardCell();
    void SetupMultiplierCell();
    void SetupPowerNumberCells();
    void SpawnLegalBar();
    void SpawnHeader(const std::string& text, HeaderType type);
    // Must run before any row or spacer is spawned. The result is also kept in m_CellContainer,
    // and may be null.
    std::shared_ptr<Engine::UI::RectTransform> SpawnContainer(const char* asset);
    void SpawnStandardHeaderRow(int32_t type);
    void SpawnPowerHeaderRow(int32_t type);
    void SpawnStandardRow(int32_t id, int32_t amount, int32_t type);
    void SpawnCashRows(const std::vector<int32_t>& cash);
    std::shared_ptr<Engine::UI::RectTransform> SpawnSpacer(const char* asset);

    std::shared_ptr<CheckMyNumbersMatchKeyInitData> m_InitData;
    // Payout key to header text, filled in InitView() and only read afterwards.
    std::map<std::string, std::string> m_HeaderLookup;
    // Where the rows go: the cell container of the latest container.
    std::shared_ptr<Engine::UI::RectTransform> m_CellContainer;
    // The last piece made of each kind; every piece is a child of the screen and goes with it.
    std::shared_ptr<StandardMatchKeyContainer> m_StandardCellContainer;
    std::shared_ptr<StandardMatchKeyHeader> m_StandardMatchKeyHeader;
    std::shared_ptr<StandardMatchKeyHeaderCell> m_StandardMatchKeyHeaderCell;
    std::shared_ptr<StandardMatchKeyContentCell> m_StandardMatchKeyContentCell;
    std::shared_ptr<Engine::UI::RectTransform> m_StandardMatchKeyCashSpacerCell;
    std::shared_ptr<PowerNumberMatchKeyContainer> m_PowerNumberCellContainer;
    std::shared_ptr<PowerNumberMatchKeyHeader> m_PowerNumberMatchKeyHeader;
    std::shared_ptr<PowerNumberMatchKeyHeaderCell> m_PowerNumberMatchKeyHeaderCell;
    std::shared_ptr<PowerNumberMatchKeyContentCell> m_PowerNumberMatchKeyContentCell;
    std::shared_ptr<Engine::UI::RectTransform> m_PowerNumberMatchKeyCashSpacerCell;
    std::shared_ptr<MultiplierMatchKeyContentCell> m_MultiplierMatchKeyContentCell;
    std::shared_ptr<MatchKeyLegalBarContent> m_LegalBar;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers

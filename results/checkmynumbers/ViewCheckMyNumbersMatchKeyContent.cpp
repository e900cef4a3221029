/*
 * Builds a payout legend at run time from a game's init data and the payout tables in the app's
 * configuration. SetData() drives it: it colours the background, starts the logo load, picks one
 * of the layouts by template name and then writes the title and subtitle. Each layout spawns a
 * header, then a container, then the rows, and ends with the legal bar. The order matters because
 * SpawnContainer() sets m_CellContainer, the parent that the row and spacer methods use. Payout
 * keys select both the tables and the header texts, so InitView() must have filled m_HeaderLookup
 * before SetData() runs.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyContent.h"

#include <limits>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/ImageGrabberUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/records/LottoModeGamePlayVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "results/checkmynumbers/CheckMyNumbersMatchKeyInitData.h"
#include "results/checkmynumbers/MatchKeyLegalBarContent.h"
#include "results/checkmynumbers/MultiplierMatchKeyContentCell.h"
#include "results/checkmynumbers/PowerNumberMatchKeyContainer.h"
#include "results/checkmynumbers/PowerNumberMatchKeyContentCell.h"
#include "results/checkmynumbers/PowerNumberMatchKeyHeader.h"
#include "results/checkmynumbers/PowerNumberMatchKeyHeaderCell.h"
#include "results/checkmynumbers/StandardMatchKeyContainer.h"
#include "results/checkmynumbers/StandardMatchKeyContentCell.h"
#include "results/checkmynumbers/StandardMatchKeyHeader.h"
#include "results/checkmynumbers/StandardMatchKeyHeaderCell.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

using Data::CopyConstants;
using Tarsil::System::Culture;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCheckMyNumbersMatchKeyContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMatchKeyContent");

constexpr char HEADER_ASSET[] = "StandardMatchKeyHeader_TProc.prefab";
constexpr char CONTAINER_ASSET[] = "StandardMatchKeyContainer_TProc.prefab";
constexpr char HEADER_CELL_ASSET[] = "StandardMatchKeyHeaderCell_TProc.prefab";
constexpr char CONTENT_CELL_ASSET[] = "StandardMatchKeyContentCell_TProc.prefab";
constexpr char CASH_SPACER_ASSET[] = "StandardCashSpacerCell_TProc.prefab";
constexpr char MULTIPLIER_CELL_ASSET[] = "MultiplierMatchKeyContentCell_TProc.prefab";
constexpr char POWER_HEADER_ASSET[] = "PowerNumberMatchKeyHeader_TProc.prefab";
constexpr char POWER_CONTAINER_ASSET[] = "PowerNumberMatchKeyContainer_TProc.prefab";
constexpr char POWER_HEADER_CELL_ASSET[] = "PowerNumberMatchKeyHeaderCell_TProc.prefab";
constexpr char POWER_CONTENT_CELL_ASSET[] = "PowerNumberMatchKeyContentCell_TProc.prefab";
constexpr char POWER_CASH_SPACER_ASSET[] = "PowerNumberCashSpacerCell_TProc.prefab";
constexpr char LEGAL_BAR_ASSET[] = "MatchKeyLegalBar_TProc.prefab";

// Formats a token amount with digit grouping and no decimals, so 12500 reads as 12,500 in a
// culture that groups with commas.
std::string Tokens(int32_t amount) {
    return Culture::FormatNumber(amount, "N0");
}

// Places a piece under the visual root at its height and local y.
void Place(const std::shared_ptr<Engine::Transform>& transform, float height, float y) {
    // The size and position belong to RectTransform, so a piece with any other transform is left
    // as it was spawned. A width delta of 0 changes only the height explicitly; the width is left
    // to the piece's anchors.
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform);
    if (!rect) return;
    rect->SetSizeDelta({0, height});
    rect->SetLocalPosition({0, y, 0});
}
}  // namespace

void ViewCheckMyNumbersMatchKeyContent::DescribeFields(
    Engine::FieldTable<ViewCheckMyNumbersMatchKeyContent>& f) {
    using C = ViewCheckMyNumbersMatchKeyContent;
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_TitleLabel", &C::m_TitleLabel);
    f.Field("m_SubtitleLabel", &C::m_SubtitleLabel);
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_LogoBoundsContainer", &C::m_LogoBoundsContainer);
    f.Field("m_Logo", &C::m_Logo);
    f.Field("m_BackgroundImage", &C::m_BackgroundImage);
}

void ViewCheckMyNumbersMatchKeyContent::InitView() {
    // Maps payout keys to header texts. These texts are fixed here and don't pass through the
    // locale manager. Several keys share a text on purpose of display: "Pick4" and "Pick4Cash"
    // both show "Pick 4", while "Pick6Cash" shows "Pick 6 Cash".
    m_HeaderLookup = {{"Pick4", "Pick 4"},
                      {"Pick4Cash", "Pick 4"},
                      {"Pick6", "Pick 6"},
                      {"Pick6Cash", "Pick 6 Cash"},
                      {"Pick7", "Pick 7"},
                      {"Pick7Cash", "Pick 7 Cash"},
                      {"Pick8", "Pick 8"},
                      {"Pick8NoPower", "Pick 8"},
                      {"Pick8Cash", "Pick 8"},
                      {"Pick8Power", "Pick 8 + Power #"},
                      {"Pick8PowerCash", "Pick 8 + Power #"},
                      {"Pick8NoPowerCash", "Pick 8 + Power #"},
                      {"Pick8MultiplierCash", "MULTIPLIER"},
                      {"Pick8MultiplierMultiplier", "MULTIPLIER"}};
    // A fade to 0 over 0 seconds hides the logo until its image is loaded. It carries TWEEN_ID,
    // the same id handed to the logo loader, so DisposeSelf() can end the logo's tweens with one
    // call.
    if (m_Logo) Engine::Tweening::Fade(m_Logo, 0, 0)->SetId(TWEEN_ID);
}

void ViewCheckMyNumbersMatchKeyContent::OnBegin() {
    if (m_BackButton) m_BackButton->OnClick.Add(this, &ViewCheckMyNumbersMatchKeyContent::DispatchOnExit);
}

void ViewCheckMyNumbersMatchKeyContent::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

// Returns an empty string for an index past the end, which lets callers ask for an optional second
// key without checking the list's size. With one key in the list, index 0 gives that key and index
// 1 gives "".
std::string ViewCheckMyNumbersMatchKeyContent::KeyAt(const std::vector<std::string>& keys, size_t index) {
    return index < keys.size() ? keys[index] : std::string();
}

// Uses the first token key; an empty result tells SetupStandardCell() that the game has no token
// section. The cash and multiplier versions below work the same way on their own lists.
std::string ViewCheckMyNumbersMatchKeyContent::TokenPayoutKey() const {
    return m_InitData ? KeyAt(m_InitData->TokenPayoutKeys, 0) : std::string();
}

std::string ViewCheckMyNumbersMatchKeyContent::CashPayoutKey() const {
    return m_InitData ? KeyAt(m_InitData->CashPayoutKeys, 0) : std::string();
}

std::string ViewCheckMyNumbersMatchKeyContent::MultiplierPayoutKey() const {
    return m_InitData ? KeyAt(m_InitData->MultiplierKeys, 0) : std::string();
}

// Looks the key up in the lotto mode's partial-win payouts and returns a copy of the table.
// Missing app data, missing game play data and an unknown key all give an empty table, so the
// loops over it simply make no rows.
std::vector<int32_t> ViewCheckMyNumbersMatchKeyContent::PayTable(const std::string& key) {
    const auto& appData = AppContent::Instance()->AppData;
    const auto& gamePlay = appData ? appData->GamePlayLottoMode : nullptr;
    if (!gamePlay) return {};
    if (const auto* table = gamePlay->PartialWinPayouts.Find(key)) return *table;
    return {};
}

std::vector<int32_t> ViewCheckMyNumbersMatchKeyContent::GetTokenPayTable() const {
    return PayTable(TokenPayoutKey());
}

std::vector<int32_t> ViewCheckMyNumbersMatchKeyContent::GetCashPaytable() const {
    return PayTable(CashPayoutKey());
}

std::vector<int32_t> ViewCheckMyNumbersMatchKeyContent::GetMultiplierPayoutTable() const {
    return PayTable(MultiplierPayoutKey());
}

std::string ViewCheckMyNumbersMatchKeyContent::GetHeaderCopy(const std::string& key) const {
    // Uses find() because operator[] isn't available in a const method and would add an entry for
    // each unknown key. An unknown key gives an empty header.
    auto it = m_HeaderLookup.find(key);
    return it == m_HeaderLookup.end() ? std::string() : it->second;
}

void ViewCheckMyNumbersMatchKeyContent::SetData(const std::shared_ptr<CheckMyNumbersMatchKeyInitData>& data) {
    // Stored before anything else, since the payout key methods and SpawnLegalBar() read
    // m_InitData rather than the parameter.
    m_InitData = data;
    if (!data) return;
    // The colour has to be set before a layout is built, because SpawnLegalBar() reads it back
    // from this image for the bar.
    if (m_BackgroundImage)
        m_BackgroundImage->SetColor(AppContent::Instance()->GetColorForTileId(data->TileID));
    m_LogoLoader.Load(this, m_Logo, m_LogoBoundsContainer, data->LogoImagePath, TWEEN_ID);
    // An absent template becomes "" here, so the subtitle choice further down can compare names
    // without testing the optional again. An absent or unknown template logs an error and spawns
    // no layout, but the title and subtitle are still written.
    const std::string templateName = data->Template.value_or("");
    if (data->Template && templateName == CARD_TYPE_POWER_PRIZE)
        SetupPowerNumberCells();
    else if (data->Template && templateName == CARD_TYPE_MULTIPLIER)
        SetupMultiplierCell();
    else if (data->Template && templateName == CARD_TYPE_STANDARD)
        SetupStandardCell();
    else
        Engine::Log::Error("Unknown Card Type");
    auto copy = [this](const char* key) {
        // Falls back to the copy key itself when there is no locale manager, so the label shows
        // the key instead of staying unchanged.
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : std::string(key);
    };
    if (m_TitleLabel) m_TitleLabel->SetText(copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_TITLE));
    if (m_SubtitleLabel) {
        // The cash key is tested before the template, so a game whose first cash key is
        // "Pick4Cash" gets the Pick 4 subtitle whatever its template is.
        if (CashPayoutKey() == CARD_TYPE_PICK4)
            m_SubtitleLabel->SetText(
                copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_PICK4));
        else if (templateName == CARD_TYPE_MULTIPLIER)
            m_SubtitleLabel->SetText(
                copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_MULTIPLIER));
        else
            m_SubtitleLabel->SetText(copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE));
    }
}

void ViewCheckMyNumbersMatchKeyContent::SpawnHeader(const std::string& text, HeaderType type) {
    m_StandardMatchKeyHeader = SpawnUnder<StandardMatchKeyHeader>(HEADER_ASSET, m_Visuals);
    if (m_StandardMatchKeyHeader) {
        Place(m_StandardMatchKeyHeader->transform(), HEADER_HEIGHT, HEADER_Y_ANCHOR);
        m_StandardMatchKeyHeader->SetHeaderLabel(text, type);
    }
}

std::shared_ptr<Engine::UI::RectTransform> ViewCheckMyNumbersMatchKeyContent::SpawnContainer(
    const char* asset) {
    // Cleared first, so a container that fails to spawn leaves null here and not the cell
    // container of an earlier one.
    m_CellContainer.reset();
    // Converting to std::string compares the characters; comparing the two pointers would only
    // test whether they are the same array.
    if (std::string(asset) == POWER_CONTAINER_ASSET) {
        m_PowerNumberCellContainer = SpawnUnder<PowerNumberMatchKeyContainer>(asset, m_Visuals);
        // The two container types are unrelated here, so each branch keeps its own member and
        // publishes just the inner cell container through m_CellContainer.
        if (const auto& container = m_PowerNumberCellContainer) {
            Place(container->transform(), CONTAINER_HEIGHT, CONTAINER_Y_ANCHOR);
            m_CellContainer = container->CellContainer;
        }
    } else {
        m_StandardCellContainer = SpawnUnder<StandardMatchKeyContainer>(asset, m_Visuals);
        if (const auto& container = m_StandardCellContainer) {
            Place(container->transform(), CONTAINER_HEIGHT, CONTAINER_Y_ANCHOR);
            m_CellContainer = container->CellContainer;
        }
    }
    return m_CellContainer;
}

// Spawns the column titles for one section. The type picks the pair of copy keys, and a value
// other than the three TYPE_ constants leaves the row with its prefab texts.
void ViewCheckMyNumbersMatchKeyContent::SpawnStandardHeaderRow(int32_t type) {
    m_StandardMatchKeyHeaderCell = SpawnUnder<StandardMatchKeyHeaderCell>(HEADER_CELL_ASSET, m_CellContainer);
    const auto& row = m_StandardMatchKeyHeaderCell;
    if (!row) return;
    if (type == TYPE_TOKENS)
        row->SetHeaders(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_MATCH),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_AWARD));
    else if (type == TYPE_CASH)
        row->SetHeaders(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH_MATCH),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH_PAYOUT));
    else if (type == TYPE_MULTIPLIER)
        row->SetHeaders(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_MATCH),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_PAYOUT));
}

// The power layout has a third column for the bonus. There is no multiplier case, so only
// TYPE_TOKENS and TYPE_CASH set texts.
void ViewCheckMyNumbersMatchKeyContent::SpawnPowerHeaderRow(int32_t type) {
    m_PowerNumberMatchKeyHeaderCell =
        SpawnUnder<PowerNumberMatchKeyHeaderCell>(POWER_HEADER_CELL_ASSET, m_CellContainer);
    const auto& row = m_PowerNumberMatchKeyHeaderCell;
    if (!row) return;
    if (type == TYPE_TOKENS)
        row->SetHeaders(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_MATCH),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_AWARD),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_BONUS));
    else if (type == TYPE_CASH)
        row->SetHeaders(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH_MATCH),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH_PAYOUT),
                        CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH_BONUS));
}

// Adds one row: the match count on the left, the amount on the right. Types other than TYPE_CASH
// are formatted and coloured as tokens.
void ViewCheckMyNumbersMatchKeyContent::SpawnStandardRow(int32_t id, int32_t amount, int32_t type) {
    m_StandardMatchKeyContentCell =
        SpawnUnder<StandardMatchKeyContentCell>(CONTENT_CELL_ASSET, m_CellContainer);
    const auto& row = m_StandardMatchKeyContentCell;
    if (!row) return;
    // Even match counts get the dark background, which stripes the list. Where cash rows are
    // skipped, the stripes follow the count and not the position: rows 4 and 6 in succession are
    // both dark.
    if (id % 2 == 0) row->TintBackground(m_DarkGrey);
    if (type == TYPE_CASH) {
        row->SetHeaders(std::to_string(id), CashText(amount));
        row->SetTextColour(m_CashGreenText);
        // An amount of -1 is a marker that turns the icon on; every other cash amount turns it
        // off.
        row->ToggleVevazEdedeIcon(amount == -1);
    } else {
        row->SetHeaders(std::to_string(id), Tokens(amount));
        row->SetTextColour(m_TokenYellowText);
        row->ToggleVevazEdedeIcon(false);
    }
}

void ViewCheckMyNumbersMatchKeyContent::SpawnCashRows(const std::vector<int32_t>& cash) {
    SpawnStandardHeaderRow(TYPE_CASH);
    // The index is the number of matches. Index 0 is left out, and so are counts that pay 0: {0,
    // 0, 0, 1, 5, -1} gives rows 3, 4 and 5, the last with the icon. The test is for 0 and not for
    // a positive value, so that the -1 marker keeps its row.
    for (size_t i = 1; i < cash.size(); ++i)
        if (cash[i] != 0) SpawnStandardRow(static_cast<int32_t>(i), cash[i], TYPE_CASH);
}

// Makes the gap between the token and cash sections. It returns null when there is no cell
// container or the asset can't be created, and the rows that follow don't depend on it.
std::shared_ptr<Engine::UI::RectTransform> ViewCheckMyNumbersMatchKeyContent::SpawnSpacer(const char* asset) {
    if (!m_CellContainer) return nullptr;
    auto object = Tarsil::AssetManagement::AssetManager::Instance()
                      ->CreateUnmanagedComponent<Engine::UI::RectTransform>(asset);
    if (!object) return nullptr;
    object->SetParent(m_CellContainer, false);
    object->SetLocalScale({1, 1, 1});
    return object;
}

void ViewCheckMyNumbersMatchKeyContent::SetupStandardCell() {
    const std::string tokenKey = TokenPayoutKey();
    const std::string cashKey = CashPayoutKey();
    const auto tokens = GetTokenPayTable();
    const auto cash = GetCashPaytable();
    auto tokenRows = [&] {
        SpawnStandardHeaderRow(TYPE_TOKENS);
        // Token rows also start at 1 match but, unlike cash rows, keep zero amounts: {0, 0, 50}
        // gives row 1 with 0 and row 2 with 50.
        for (size_t i = 1; i < tokens.size(); ++i)
            SpawnStandardRow(static_cast<int32_t>(i), tokens[i], TYPE_TOKENS);
    };
    // The keys decide the sections, not the tables' contents. With both keys the header takes the
    // token key's text and the cash rows follow a spacer in the same container. With neither key
    // only the legal bar is made.
    if (!tokenKey.empty() && !cashKey.empty()) {
        SpawnHeader(GetHeaderCopy(tokenKey), HeaderType::Tokens);
        SpawnContainer(CONTAINER_ASSET);
        tokenRows();
        m_StandardMatchKeyCashSpacerCell = SpawnSpacer(CASH_SPACER_ASSET);
        SpawnCashRows(cash);
    } else if (tokenKey.empty() && !cashKey.empty()) {
        SpawnHeader(GetHeaderCopy(cashKey), HeaderType::Cash);
        SpawnContainer(CONTAINER_ASSET);
        SpawnCashRows(cash);
    } else if (!tokenKey.empty()) {
        SpawnHeader(GetHeaderCopy(tokenKey), HeaderType::Tokens);
        SpawnContainer(CONTAINER_ASSET);
        tokenRows();
    }
    SpawnLegalBar();
}

void ViewCheckMyNumbersMatchKeyContent::SetupMultiplierCell() {
    const auto cash = GetCashPaytable();
    const auto multipliers = GetMultiplierPayoutTable();
    SpawnHeader(GetHeaderCopy(CashPayoutKey()), HeaderType::None);
    SpawnContainer(CONTAINER_ASSET);
    SpawnStandardHeaderRow(TYPE_MULTIPLIER);
    // The two tables are paired by index: entry i of the multiplier table is the factor and entry
    // i of the cash table its payout. Multipliers {2, 3, 5} with cash {100, 200} give 2X with 100,
    // 3X with 200 and 5X with 0.
    for (size_t i = 0; i < multipliers.size(); ++i) {
        m_MultiplierMatchKeyContentCell =
            SpawnUnder<MultiplierMatchKeyContentCell>(MULTIPLIER_CELL_ASSET, m_CellContainer);
        const auto& row = m_MultiplierMatchKeyContentCell;
        if (!row) continue;
        const int32_t multiplier = multipliers[i];
        // The stripe follows the multiplier's value and not its position, so 2X and 4X are dark
        // and 3X and 5X are not.
        if (multiplier % 2 == 0) row->TintBackground(m_DarkGrey);
        // A cash table shorter than the multiplier table has no payout for the rest: shown as none.
        const int32_t payout = i < cash.size() ? cash[i] : 0;
        row->SetHeaders(std::to_string(multiplier) + "X", CashText(payout));
        row->SetTextColour(m_CashGreenText);
    }
    SpawnLegalBar();
}

void ViewCheckMyNumbersMatchKeyContent::SetupPowerNumberCells() {
    // Key 0 of each list names the base table and key 1 the bonus table. m_InitData is used
    // without a check because SetData() calls this only after storing non-null data.
    const auto& tokenKeys = m_InitData->TokenPayoutKeys;
    const auto& cashKeys = m_InitData->CashPayoutKeys;
    const auto baseTokens = PayTable(KeyAt(tokenKeys, 0));
    const auto bonusTokens = PayTable(KeyAt(tokenKeys, 1));
    const auto baseCash = PayTable(KeyAt(cashKeys, 0));
    const auto bonusCash = PayTable(KeyAt(cashKeys, 1));
    // A bonus table shorter than its base has no bonus for the rest: read as 0.
    auto at = [](const std::vector<int32_t>& table, size_t i) { return i < table.size() ? table[i] : 0; };
    m_PowerNumberMatchKeyHeader = SpawnUnder<PowerNumberMatchKeyHeader>(POWER_HEADER_ASSET, m_Visuals);
    if (const auto& header = m_PowerNumberMatchKeyHeader) {
        Place(header->transform(), HEADER_HEIGHT, HEADER_Y_ANCHOR);
        // The header shows both games side by side, named by the token keys alone: "Pick8NoPower"
        // and "Pick8Power" give "Pick 8" and "Pick 8 + Power #".
        header->SetHeaderLabels(GetHeaderCopy(KeyAt(tokenKeys, 0)), GetHeaderCopy(KeyAt(tokenKeys, 1)));
    }
    SpawnContainer(POWER_CONTAINER_ASSET);
    SpawnPowerHeaderRow(TYPE_TOKENS);
    // Shared by both sections; the cash flag chooses the number format and the text colour. Base
    // and bonus each have their own icon, switched on by -1 in that column.
    auto powerRow = [&](size_t i, int32_t base, int32_t bonus, bool cash) {
        m_PowerNumberMatchKeyContentCell =
            SpawnUnder<PowerNumberMatchKeyContentCell>(POWER_CONTENT_CELL_ASSET, m_CellContainer);
        const auto& row = m_PowerNumberMatchKeyContentCell;
        if (!row) return;
        if (i % 2 == 0) row->TintBackground(m_DarkGrey);
        if (cash)
            row->SetHeaders(std::to_string(i), CashText(base), "+ " + CashText(bonus));
        else
            row->SetHeaders(std::to_string(i), Tokens(base), "+ " + Tokens(bonus));
        row->SetTextColour(cash ? m_CashGreenText : m_TokenYellowText);
        row->ToggleVevazEdedeIcon(base == -1, bonus == -1);
    };
    // Rows start at 0 matches here, unlike in the standard layout. The base table sets the row
    // count: base {10, 20} with bonus {5} gives "10" and "+ 5", then "20" and "+ 0".
    for (size_t i = 0; i < baseTokens.size(); ++i)
        powerRow(i, baseTokens[i], at(bonusTokens, i), false);
    m_PowerNumberMatchKeyCashSpacerCell = SpawnSpacer(POWER_CASH_SPACER_ASSET);
    SpawnPowerHeaderRow(TYPE_CASH);
    // A cash row needs a non-zero amount in both columns. Base {0, 4, 9} with bonus {2, 3} gives
    // only row 1: row 0 has no base amount, and row 2 lies past the end of the bonus table.
    for (size_t i = 0; i < baseCash.size(); ++i)
        if (baseCash[i] != 0 && at(bonusCash, i) != 0) powerRow(i, baseCash[i], at(bonusCash, i), true);
    SpawnLegalBar();
}

void ViewCheckMyNumbersMatchKeyContent::SpawnLegalBar() {
    m_LegalBar = SpawnUnder<MatchKeyLegalBarContent>(LEGAL_BAR_ASSET, m_Visuals);
    const auto& bar = m_LegalBar;
    if (!bar) return;
    // Comparing two optionals treats an absent template as unequal, so it gets the general legal
    // text without a separate check.
    const bool multiplier =
        m_InitData && m_InitData->Template == std::optional<std::string>(CARD_TYPE_MULTIPLIER);
    const std::string text =
        CopyOf(multiplier ? CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_MATCH_KEY_MULTIPLIER
                          : CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_02);
    bar->Init(m_BackgroundImage ? m_BackgroundImage->color() : Engine::Color::black(), text);
    // Half the height of m_Visuals below its origin: a height of 800 puts the bar at y = -400. The
    // rect is read when the bar is made, so a later resize doesn't move it. Without m_Visuals the
    // offset is 0.
    const float height = m_Visuals ? m_Visuals->rect().height : 0;
    Place(bar->transform(), LEGAL_HEIGHT, -0.5f * height);
}

// Stops outside effects first: subscribers, the button handler, the logo load and the tweens. Then
// it drops the references to the spawned pieces, and the base class finishes last, while this
// class no longer holds any of them.
void ViewCheckMyNumbersMatchKeyContent::DisposeSelf() {
    OnExit.Clear();
    if (m_BackButton) m_BackButton->OnClick.Remove(this, &ViewCheckMyNumbersMatchKeyContent::DispatchOnExit);
    m_LogoLoader.Dispose();
    Engine::Tweening::Tweens::Kill(TWEEN_ID, false);
    m_InitData.reset();
    m_CellContainer.reset();
    m_StandardCellContainer.reset();
    m_StandardMatchKeyHeader.reset();
    m_StandardMatchKeyHeaderCell.reset();
    m_StandardMatchKeyContentCell.reset();
    m_StandardMatchKeyCashSpacerCell.reset();
    m_PowerNumberCellContainer.reset();
    m_PowerNumberMatchKeyHeader.reset();
    m_PowerNumberMatchKeyHeaderCell.reset();
    m_PowerNumberMatchKeyContentCell.reset();
    m_PowerNumberMatchKeyCashSpacerCell.reset();
    m_MultiplierMatchKeyContentCell.reset();
    m_LegalBar.reset();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers

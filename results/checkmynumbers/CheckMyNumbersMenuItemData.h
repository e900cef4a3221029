/*
 * Describes a game tile as plain public data plus three bindable flags. Two compile-time tables
 * tie server keys to members, and DeserializeProperties walks them, reading the two dates by hand
 * in between. The carousel's tile view reads the jackpot from here and sets the selected flag on a
 * tap.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersResultsInitData;

// One game tile of the check-my-numbers menu with its latest drawing. The two drawing dates are
// Eastern wall-clock time. Setting a bindable flag notifies its name on every set.
class CheckMyNumbersMenuItemData : public Tarsil::Data::TAbstractDataVO {
public:
    CheckMyNumbersMenuItemData() = default;
    // Copies the strings, lists and dates, so the new item doesn't depend on the init data's
    // lifetime.
    explicit CheckMyNumbersMenuItemData(const CheckMyNumbersResultsInitData& initData);

    // Neither field table names this member or TempColor, so reading an answer leaves both as they
    // were.
    int32_t TempIndex = 0;
    Engine::Color TempColor;
    int32_t TileId = 0;
    int32_t GameId = 0;
    // Whole number; the tile view formats it only when IsVevazEdede is set.
    int32_t JackpotAmount = 0;
    std::string Name;
    // None when the server sent no template.
    std::optional<std::string> Template;
    std::string Multiplier;
    std::string LogoImagePath;
    std::string ImagePath2x1;
    std::string DrawingFrequency;
    Tarsil::System::DateTime DrawingDate;
    Tarsil::System::DateTime EarliestDrawingDate;
    std::vector<int32_t> WinningNumbers;
    std::vector<int32_t> SecondaryWinningNumbers;
    std::vector<std::string> TokenPayoutKeys;
    std::vector<std::string> CashPayoutKeys;
    std::vector<std::string> MultiplierKeys;
    // True when the tile is the lobby's power-prize tile; set by the flow.
    bool IsVevazEdede = false;
    std::string DebugData;

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value);
    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool value);
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value);

    // Single values, keyed by the server's names. A new server field needs both a member and an
    // entry here, or it isn't read.
    static constexpr auto Fields() {
        using M = CheckMyNumbersMenuItemData;
        return FieldTable(ReadOnly("tileId", &M::TileId), ReadOnly("gameId", &M::GameId),
                          ReadOnly("jackpotAmount", &M::JackpotAmount), ReadOnly("name", &M::Name),
                          ReadOnly("template", &M::Template), ReadOnly("multiplier", &M::Multiplier),
                          ReadOnly("logoImagePath", &M::LogoImagePath),
                          ReadOnly("imagePath2x1", &M::ImagePath2x1),
                          ReadOnly("drawingFrequency", &M::DrawingFrequency));
    }
    // The list-valued keys, kept apart so that they're read after the dates.
    static constexpr auto ListFields() {
        using M = CheckMyNumbersMenuItemData;
        return FieldTable(ReadOnly("winningNumbers", &M::WinningNumbers),
                          ReadOnly("secondaryWinningNumbers", &M::SecondaryWinningNumbers),
                          ReadOnly("tokenPayoutKeys", &M::TokenPayoutKeys),
                          ReadOnly("cashPayoutKeys", &M::CashPayoutKeys),
                          ReadOnly("multiplierKeys", &M::MultiplierKeys));
    }
    void DeserializeProperties() override;

private:
    // Private so that a change from outside has to pass through a setter and reach the bindings.
    bool m_IsActive = false;
    bool m_IsSelected = false;
    bool m_IsEnabled = false;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers

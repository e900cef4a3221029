#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"

namespace Vexlo::Lotto::Cards {

// How the lotto card lays out its number grids for the screen's shape. Each layout has reference
// values at a narrow and a wide aspect; sizes between them are interpolated and outside them
// extrapolated (not clamped). The main grid's cells grow flatter for pools above 53 numbers and
// taller below 43.
struct LottoCardGridSizing {
    static constexpr char LANDSCAPE_LAYOUT[] = "ViewLottoCardDS_TProc";
    static constexpr char PORTRAIT_LAYOUT[] = "ViewLottoCardDSPortrait_TProc";

    float m_AspectRatioMin = 0, m_AspectRatioMax = 0;
    Engine::Vector2 m_CellSizeMin, m_CellSizeMax;
    Engine::Vector2 m_CellSizeVevazEdedeMin, m_CellSizeVevazEdedeMax;
    float m_ConstraintCountMin = 0, m_ConstraintCountMax = 0;
    float m_CellSizeHeightModMin = 0, m_CellSizeHeightModMax = 0;
    int32_t m_NumberMin = 0, m_NumberMax = 0;

    struct Grid {
        int32_t ColumnCount = 0;        // the main grid's fixed column count
        Engine::Vector2 CellSize;       // the main grid's cells
        Engine::Vector2 PowerCellSize;  // the power-number grid's cells
    };

    // The values of the portrait layout for its id, those of the landscape layout for any other.
    static LottoCardGridSizing ForLayout(const std::string& layoutId);
    // The shorter side over the longer one.
    static float AspectRatio(float width, float height);

    // The grids for a screen of that aspect and a main pool of that size.
    Grid Layout(float aspectRatio, int32_t numbersToPickFrom) const;

    // The cells of the multiplier card's pick panel: 80 x 80 at aspect 0.555, 65 x 65 at 0.8.
    static Engine::Vector2 PickPanelCellSize(float aspectRatio);
};

// Rounds to the nearest whole number, halves to the even one.
int32_t RoundHalfToEven(float value);

// The size a contest banner of w x h is shown at: scaled down to at most 850 wide when it is wider
// than tall, else to at most 700 high; never scaled up.
Engine::Vector2 ContestBannerSize(int32_t width, int32_t height);

}  // namespace Vexlo::Lotto::Cards

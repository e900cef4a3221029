/*
 * Checks the arithmetic that fits lotto card grids, the pick panel and contest banners to a
 * screen. Grid values are interpolated linearly over the aspect ratio, the shorter side divided by
 * the longer, and the column count is then rounded to a whole number. The size of the number pool
 * affects the height of the main cells. Banners are scaled by a single factor, which keeps their
 * proportions.
 */
#include <gtest/gtest.h>

#include "games/lotto/LottoCardGridSizing.h"

using Vexlo::Lotto::Cards::ContestBannerSize;
using Vexlo::Lotto::Cards::LottoCardGridSizing;
using Vexlo::Lotto::Cards::RoundHalfToEven;

namespace {

// Worked example for 1920x1080 in landscape: the aspect is 0.5625, which lies (0.5625 - 0.555) /
// (0.8 - 0.555) = 0.0306 of the way from the narrow to the wide reference. The cell width is 115 -
// 20 * 0.0306 = 114.388, and the columns come to 12 - 2 * 0.0306 = 11.94, rounded to 12.
TEST(LottoCardGridSizingTest, TheGridsFollowTheLayoutsTablesAtEachAspect) {
    struct Case {
        const char* layout;
        float width, height;
        int32_t pool;
        int32_t columns;
        float cellX, cellY, powerX, powerY;
    };
    const char* land = LottoCardGridSizing::LANDSCAPE_LAYOUT;
    const char* port = LottoCardGridSizing::PORTRAIT_LAYOUT;
    // At a given aspect the pool changes cellY alone: at 1000x800, going from 48 to 54 numbers
    // lowers it from 90 to 75. Below the narrow reference the factor turns negative: 2000x1000 has
    // aspect 0.5 and factor -0.2245, so the width grows to 115 + 4.49 = 119.490.
    const Case cases[] = {
        // The narrow and the wide reference aspects give the table's values.
        {land, 1000, 555, 48, 12, 115, 73, 132, 85},
        {land, 1000, 800, 48, 10, 95, 90, 86, 89},
        // 16:9: pools of 43 to 53 keep the cell height, 54 to 59 are one step flatter, 37 to 42 taller.
        {land, 1920, 1080, 50, 12, 114.388f, 73.520f, 130.592f, 85.122f},
        {land, 1920, 1080, 43, 12, 114.388f, 73.520f, 130.592f, 85.122f},
        {land, 1920, 1080, 53, 12, 114.388f, 73.520f, 130.592f, 85.122f},
        {land, 1920, 1080, 54, 12, 114.388f, 63.367f, 130.592f, 85.122f},
        {land, 1920, 1080, 42, 12, 114.388f, 83.673f, 130.592f, 85.122f},
        // 4:3 and 2:1 (outside the table: extrapolated, not clamped).
        {land, 1024, 768, 48, 10, 99.082f, 86.531f, 95.388f, 88.184f},
        {land, 2000, 1000, 48, 12, 119.490f, 69.184f, 142.327f, 84.102f},
        {land, 1000, 800, 54, 10, 95, 75, 86, 89},
        // Portrait screens give their aspect as the shorter side over the longer one too.
        {port, 1080, 1920, 48, 6, 97.917f, 111.875f, 120, 91.667f},
        {port, 1080, 1920, 59, 6, 97.917f, 100.833f, 120, 91.667f},
        {port, 768, 1024, 48, 8, 91.667f, 102.5f, 120, 66.667f},
        {port, 768, 1024, 37, 8, 91.667f, 116.667f, 120, 66.667f},
        {port, 1000, 2000, 48, 6, 100, 115, 120, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.layout << " " << c.width << "x" << c.height << " pool " << c.pool);
        const auto sizing = LottoCardGridSizing::ForLayout(c.layout);
        const auto grid = sizing.Layout(LottoCardGridSizing::AspectRatio(c.width, c.height), c.pool);
        // Columns are whole numbers and must match exactly; the sizes get a tolerance because the
        // expected values are rounded to three decimals.
        EXPECT_EQ(grid.ColumnCount, c.columns);
        EXPECT_NEAR(grid.CellSize.x, c.cellX, 0.01f);
        EXPECT_NEAR(grid.CellSize.y, c.cellY, 0.01f);
        EXPECT_NEAR(grid.PowerCellSize.x, c.powerX, 0.01f);
        EXPECT_NEAR(grid.PowerCellSize.y, c.powerY, 0.01f);
    }
}

TEST(LottoCardGridSizingTest, AnUnknownLayoutUsesTheLandscapeValues) {
    const auto other = LottoCardGridSizing::ForLayout("SomethingElse");
    const auto land = LottoCardGridSizing::ForLayout(LottoCardGridSizing::LANDSCAPE_LAYOUT);
    EXPECT_EQ(other.m_AspectRatioMin, land.m_AspectRatioMin);
    EXPECT_EQ(other.m_CellSizeMin, land.m_CellSizeMin);
    EXPECT_EQ(other.m_ConstraintCountMin, 12);
    // Portrait starts from 6 columns, so the 12 above shows that the fallback is landscape and not
    // just any table.
    EXPECT_EQ(LottoCardGridSizing::ForLayout(LottoCardGridSizing::PORTRAIT_LAYOUT).m_ConstraintCountMin, 6);
}

TEST(LottoCardGridSizingTest, ColumnCountsRoundHalvesToTheEvenNumber) {
    struct Case {
        float in;
        int32_t out;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 11.5 gives 12. std::round would give 3 for
    // 2.5 and cannot stand in here.
    for (Case c :
         {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{10.5f, 10}, Case{11.5f, 12}, Case{-0.5f, 0},
          Case{-1.5f, -2}, Case{2.49f, 2}, Case{2.51f, 3}, Case{7.0f, 7}, Case{-2.6f, -3}})
        EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
}

TEST(LottoCardGridSizingTest, ThePickPanelsCellsShrinkFromNarrowToWideScreens) {
    EXPECT_NEAR(LottoCardGridSizing::PickPanelCellSize(0.555f).x, 80, 0.001f);
    EXPECT_NEAR(LottoCardGridSizing::PickPanelCellSize(0.8f).y, 65, 0.001f);
    // The same interpolation as for the grids: 80 - 15 * 0.0306 = 79.541.
    EXPECT_NEAR(LottoCardGridSizing::PickPanelCellSize(0.5625f).x, 79.541f, 0.01f);
}

TEST(LottoCardGridSizingTest, ContestBannersAreBoundedBy850WideOr700HighAndNeverEnlarged) {
    struct Case {
        int32_t w, h;
        float outW, outH;
    };
    // The factor is the smallest of 850 / w, 700 / h and 1. For 900x900 these are 0.944, 0.778 and
    // 1, so the height decides and gives 700x700; 300x200 keeps its size. Results stay fractional,
    // as with 851x100, which becomes 850x99.882.
    for (Case c : {Case{1700, 600, 850, 300}, Case{500, 1400, 250, 700}, Case{800, 700, 800, 700},
                   Case{700, 700, 700, 700}, Case{900, 900, 700, 700}, Case{851, 100, 850, 99.882f},
                   Case{300, 200, 300, 200}, Case{700, 701, 699.001f, 700}}) {
        const auto size = ContestBannerSize(c.w, c.h);
        EXPECT_NEAR(size.x, c.outW, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(size.y, c.outH, 0.01f) << c.w << "x" << c.h;
    }
}

}  // namespace

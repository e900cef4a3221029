/*
 * Computes cell sizes, column counts and banner sizes for the lotto card from the screen's shape.
 * ForLayout fills in the reference values, AspectRatio reduces the screen to one number, and
 * Layout blends between the references by that number. The pick panel and the banner need no
 * layout values and are computed on their own.
 */
#include "games/lotto/LottoCardGridSizing.h"

#include <cmath>

namespace Vexlo::Lotto::Cards {

namespace {
constexpr float MAX_WIDTH_CONTEST_BANNER = 850;
constexpr float MAX_HEIGHT_CONTEST_BANNER = 700;

float Lerp(float a, float b, float t) {
    return a + t * (b - a);
}
}  // namespace

// Use this to obtain an object for Layout: in a default-constructed one the aspect and number
// ranges are zero, and Layout divides by both.
LottoCardGridSizing LottoCardGridSizing::ForLayout(const std::string& layoutId) {
    LottoCardGridSizing s;
    if (layoutId == PORTRAIT_LAYOUT) {
        s.m_AspectRatioMin = 0.5f;
        s.m_AspectRatioMax = 0.8f;
        s.m_CellSizeMin = {100, 115};
        s.m_CellSizeMax = {90, 100};
        s.m_CellSizeVevazEdedeMin = {120, 100};
        s.m_CellSizeVevazEdedeMax = {120, 60};
        s.m_ConstraintCountMin = 6;
        s.m_ConstraintCountMax = 8;
    } else {
        s.m_AspectRatioMin = 0.555f;
        s.m_AspectRatioMax = 0.8f;
        s.m_CellSizeMin = {115, 73};
        s.m_CellSizeMax = {95, 90};
        s.m_CellSizeVevazEdedeMin = {132, 85};
        s.m_CellSizeVevazEdedeMax = {86, 89};
        // Landscape loses columns as the screen gets squarer, from 12 to 10, while portrait gains
        // them, from 6 to 8.
        s.m_ConstraintCountMin = 12;
        s.m_ConstraintCountMax = 10;
    }
    s.m_CellSizeHeightModMin = 10;
    s.m_CellSizeHeightModMax = 15;
    s.m_NumberMin = 48;
    s.m_NumberMax = 54;
    return s;
}

// Orientation drops out: 1920 x 1080 and 1080 x 1920 both give 0.5625. Both sides must be
// positive.
float LottoCardGridSizing::AspectRatio(float width, float height) {
    const float ratio = width / height;
    return ratio > 1 ? height / width : ratio;
}

// For portrait at aspect 0.65, t is 0.5, which gives 7 columns and cells of 95 x 107.5. A pool of
// 60 is two steps above 48, so the height drops by 2 x 12.5 to 82.5.
LottoCardGridSizing::Grid LottoCardGridSizing::Layout(float aspectRatio, int32_t numbersToPickFrom) const {
    const float t = (aspectRatio - m_AspectRatioMin) / (m_AspectRatioMax - m_AspectRatioMin);
    // Whole steps of the pool's distance from the reference size, truncated toward zero.
    const int32_t f = (numbersToPickFrom - m_NumberMin) / (m_NumberMax - m_NumberMin);
    const float h = Lerp(m_CellSizeHeightModMin, m_CellSizeHeightModMax, t);
    Grid grid;
    grid.ColumnCount = RoundHalfToEven(Lerp(m_ConstraintCountMin, m_ConstraintCountMax, t));
    grid.CellSize = {Lerp(m_CellSizeMin.x, m_CellSizeMax.x, t),
                     Lerp(m_CellSizeMin.y, m_CellSizeMax.y, t) - static_cast<float>(f) * h};
    grid.PowerCellSize = {Lerp(m_CellSizeVevazEdedeMin.x, m_CellSizeVevazEdedeMax.x, t),
                          Lerp(m_CellSizeVevazEdedeMin.y, m_CellSizeVevazEdedeMax.y, t)};
    return grid;
}

Engine::Vector2 LottoCardGridSizing::PickPanelCellSize(float aspectRatio) {
    // Uses the landscape aspect range as fixed numbers, so a change in ForLayout does not reach
    // it.
    const float t = (aspectRatio - 0.555f) / (0.8f - 0.555f);
    return {Lerp(80, 65, t), Lerp(80, 65, t)};
}

int32_t RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    auto whole = static_cast<int32_t>(down);
    // 2.5 stays 2 and 3.5 becomes 4. Testing for a nonzero remainder also covers negative odd
    // values, where % gives -1: -2.5 has floor -3 and becomes -2.
    if (rest > 0.5f || (rest == 0.5f && whole % 2 != 0)) ++whole;
    return whole;
}

// Keeps the proportions: 1700 x 850 becomes 850 x 425, and 700 x 1400 becomes 350 x 700. A square
// counts as tall, so 800 x 800 becomes 700 x 700.
Engine::Vector2 ContestBannerSize(int32_t width, int32_t height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float ratio = w / h;
    if (ratio > 1 && w > MAX_WIDTH_CONTEST_BANNER)
        return {MAX_WIDTH_CONTEST_BANNER, MAX_WIDTH_CONTEST_BANNER / ratio};
    if (ratio <= 1 && h > MAX_HEIGHT_CONTEST_BANNER)
        return {ratio * MAX_HEIGHT_CONTEST_BANNER, MAX_HEIGHT_CONTEST_BANNER};
    return {w, h};
}

}  // namespace Vexlo::Lotto::Cards

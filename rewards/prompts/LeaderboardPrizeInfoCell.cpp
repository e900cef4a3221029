/*
 * Fills one row of a prize panel with text and colours passed in by the caller; the cell keeps no
 * values of its own beyond its widgets.
 */
#include "rewards/prompts/LeaderboardPrizeInfoCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<LeaderboardPrizeInfoCell, Tarsil::UGUI::BaseLottoUGUIButton>(
        "Vexlo.Lotto.UI.LeaderboardPrizeInfoCell");
}

// These names connect the serialized widgets to the members; the setters rely on that but tolerate
// a gap.
void LeaderboardPrizeInfoCell::DescribeFields(Engine::FieldTable<LeaderboardPrizeInfoCell>& f) {
    f.Field("LevelLbl", &LeaderboardPrizeInfoCell::LevelLbl);
    f.Field("PrizeLbl", &LeaderboardPrizeInfoCell::PrizeLbl);
    f.Field("CellBackground", &LeaderboardPrizeInfoCell::CellBackground);
}

// A label that was not assigned is skipped without a report, as in the other setters, so the cell
// can work with part of its widgets.
void LeaderboardPrizeInfoCell::SetLevel(const std::string& text) {
    if (LevelLbl) LevelLbl->SetText(text);
}

void LeaderboardPrizeInfoCell::SetPrize(const std::string& text) {
    if (PrizeLbl) PrizeLbl->SetText(text);
}

void LeaderboardPrizeInfoCell::SetBackgroundColor(Engine::Color color) {
    if (CellBackground) CellBackground->SetColor(color);
}

void LeaderboardPrizeInfoCell::SetFontColor(Engine::Color color) {
    if (LevelLbl) LevelLbl->SetColor(color);
    if (PrizeLbl) PrizeLbl->SetColor(color);
}

}  // namespace Vexlo::Lotto::UI

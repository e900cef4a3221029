#pragma once

namespace Vexlo::Lotto::Scratch {

class ScratchCardNumber;
class ViewScratchCardContentNew;

// The cell layouts the match-number cards clone their number cells from, and what a clone takes
// of its card's hidden template cell.
class ScratchCellAssets {
public:
    static constexpr char MATCH_NUMBER[] = "ScratchCardMatchNumber_TProc.prefab";
    static constexpr char YOUR_NUMBER[] = "ScratchCardYourNumber_TProc.prefab";

    // The template's size, and the content's number and prize-kind looks on the clone's labels.
    static void TakeLook(const ScratchCardNumber& templateCell, ScratchCardNumber& clone,
                         const ViewScratchCardContentNew& content);
};

}  // namespace Vexlo::Lotto::Scratch

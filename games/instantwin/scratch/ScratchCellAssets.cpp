/*
 * Gives a cloned number cell the size of its card's template cell and the label materials of the
 * card's content.
 */
#include "games/instantwin/scratch/ScratchCellAssets.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"

namespace Vexlo::Lotto::Scratch {

// Each step stands alone: a missing transform, label or material skips that step and leaves the
// clone's own look in place.
void ScratchCellAssets::TakeLook(const ScratchCardNumber& templateCell, ScratchCardNumber& clone,
                                 const ViewScratchCardContentNew& content) {
    auto from = std::dynamic_pointer_cast<Engine::UI::RectTransform>(templateCell.sceneObject()->transform());
    auto to = clone.rectTransform();
    if (from && to) to->SetSizeDelta(from->sizeDelta());
    if (clone.NumberTxt && content.PrizeNumberLabelMaterial)
        clone.NumberTxt->SetFontSharedMaterial(content.PrizeNumberLabelMaterial);
    if (clone.PrizeTypeTxt && content.PrizeTypeLabelMaterial)
        clone.PrizeTypeTxt->SetFontSharedMaterial(content.PrizeTypeLabelMaterial);
}

}  // namespace Vexlo::Lotto::Scratch

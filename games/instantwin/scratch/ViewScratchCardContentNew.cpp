/*
 * Holds what scratch card layouts have in common: it registers the content class, lists the fields
 * that a layout fills by name, checks the required ones and prepares materials. The label
 * materials are not among the listed fields; InitView creates them, so it has to run before a
 * theme hands them to labels.
 */
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchSurface.h"

namespace Vexlo::Lotto::Scratch {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewScratchCardContentNew, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Scratch.ViewScratchCardContentNew");
}  // namespace

// Builds the field's key from the member's own name, so renaming a member also changes the key it
// is found under.
#define VEXLO_SCRATCH_FIELD(name) f.Field(#name, &ViewScratchCardContentNew::name)

void ViewScratchCardContentNew::DescribeFields(Engine::FieldTable<ViewScratchCardContentNew>& f) {
    VEXLO_SCRATCH_FIELD(ScratchAreaFill);
    VEXLO_SCRATCH_FIELD(ScratchAreaStroke);
    VEXLO_SCRATCH_FIELD(Background);
    VEXLO_SCRATCH_FIELD(BackgroundLogo);
    VEXLO_SCRATCH_FIELD(BrushTexture);
    VEXLO_SCRATCH_FIELD(RulesBtn);
    VEXLO_SCRATCH_FIELD(FactsBtn);
    VEXLO_SCRATCH_FIELD(HelpBtn);
    VEXLO_SCRATCH_FIELD(RevealAllBtn);
    VEXLO_SCRATCH_FIELD(GameCard);
    VEXLO_SCRATCH_FIELD(ScratchAreaContainer);
    VEXLO_SCRATCH_FIELD(TitleLogo);
    VEXLO_SCRATCH_FIELD(ScratchSurface);
    VEXLO_SCRATCH_FIELD(MatchNumbersLbl);
    VEXLO_SCRATCH_FIELD(YourNumbersLbl);
    VEXLO_SCRATCH_FIELD(ScratchBackground);
    VEXLO_SCRATCH_FIELD(ScratchArea);
}

#undef VEXLO_SCRATCH_FIELD

// Looked up on every call and not stored; null when the content has no scene object.
std::shared_ptr<Engine::UI::Canvas> ViewScratchCardContentNew::Canvas() const {
    auto object = sceneObject();
    return object ? object->GetComponent<Engine::UI::Canvas>() : nullptr;
}

// Only these four are asserted here. Other fields may be empty as far as this check goes, so code
// using them should test for null.
void ViewScratchCardContentNew::AssertEditorAssignments() {
    AssertAssigned(BrushTexture, "BrushTexture");
    AssertAssigned(ScratchArea, "ScratchArea");
    AssertAssigned(ScratchSurface, "ScratchSurface");
    AssertAssigned(RevealAllBtn, "RevealAllBtn");
}

void ViewScratchCardContentNew::InitView() {
    // The list holds addresses because the loop has to replace the members themselves; a list of
    // the pointers would only change copies. Each label kind gets its own material, so one can be
    // restyled without touching the others.
    for (auto* material :
         {&TitleLabelMaterial, &PrizeNumberLabelMaterial, &PrizeNumberMatchLabelMaterial,
          &PrizeValueLabelMaterialCash, &PrizeValueLabelMaterialTokens, &PrizeTypeLabelMaterial})
        *material = std::make_shared<Engine::Material>();
    if (ScratchArea) ScratchAreaControl::EnsureMaskMaterial(*ScratchArea);
}

}  // namespace Vexlo::Lotto::Scratch

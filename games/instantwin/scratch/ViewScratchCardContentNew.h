#pragma once

#include <memory>

#include "path/load/ViewPathGameContent.h"

namespace Engine {
class Material;
class Texture2D;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Scratch {

class ScratchSurface;

// What every match-number card's layout gives: the scratch area with its fill, border, background
// and masked foreground, the card art, the brush, the four buttons, the choreographed parts and the
// captions of the two number groups. The text looks are materials of the content's own, made when
// the layout is, so that a theme colours every label that uses one.
class ViewScratchCardContentNew : public Path::ViewPathGameContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewScratchCardContentNew>& fields);

    std::shared_ptr<Engine::UI::Image> ScratchAreaFill, ScratchAreaStroke;
    std::shared_ptr<Engine::UI::RawImage> Background, BackgroundLogo;
    std::shared_ptr<Engine::Material> TitleLabelMaterial, PrizeNumberLabelMaterial,
        PrizeNumberMatchLabelMaterial, PrizeValueLabelMaterialCash, PrizeValueLabelMaterialTokens,
        PrizeTypeLabelMaterial;
    std::shared_ptr<Engine::Texture2D> BrushTexture;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RulesBtn, FactsBtn, HelpBtn, RevealAllBtn;
    std::shared_ptr<Engine::UI::RectTransform> GameCard, ScratchAreaContainer, TitleLogo;
    std::shared_ptr<Scratch::ScratchSurface> ScratchSurface;
    std::shared_ptr<Engine::UI::Label> MatchNumbersLbl, YourNumbersLbl;
    std::shared_ptr<Engine::UI::RawImage> ScratchBackground;
    std::shared_ptr<Engine::UI::RawImage> ScratchArea;

    std::shared_ptr<Engine::UI::Canvas> Canvas() const;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
};

}  // namespace Vexlo::Lotto::Scratch

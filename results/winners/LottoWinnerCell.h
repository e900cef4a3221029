#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Winners {

class LottoWinnerDataVO;

// One winner of the winners list: the prize line, name, place and the icon of the platform the prize
// was won on. A placeholder keeps its place in the grid and shows nothing.
class LottoWinnerCell : public Tarsil::Core::TBehaviour {
public:
    static constexpr char cashTemplate[] = "Won {0}* {1}";
    static constexpr char tokenTemplate[] = "Won {0} {1}";
    // The left edge of the labels, as a part of the cell's width, with and without an icon.
    static constexpr float ICON_ANCHOR = 0.25f;
    static constexpr float NO_ICON_ANCHOR = 0.098f;

    static void DescribeFields(Engine::FieldTable<LottoWinnerCell>& fields);

    std::shared_ptr<Engine::UI::CanvasGroup> m_CellCanvasGroup;
    std::shared_ptr<Engine::UI::RectTransform> m_LabelContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_CellBackground;
    std::shared_ptr<Engine::UI::Label> m_PrizeDescriptionLabel;
    std::shared_ptr<Engine::UI::Label> m_WinnerNameLabel;
    std::shared_ptr<Engine::UI::Label> m_WinnerLocationLabel;
    std::shared_ptr<Engine::SceneObject> m_IconApp;
    std::shared_ptr<Engine::SceneObject> m_IconMobile;
    std::shared_ptr<Engine::SceneObject> m_IconDesktop;

    void SetData(const std::shared_ptr<LottoWinnerDataVO>& winner);
    const std::shared_ptr<LottoWinnerDataVO>& Data() const { return m_Data; }

    void SetPrizeDescription();
    void SetName();
    void SetLocation();
    void SetPlatform();
    void SetAnchorsIcon();
    void SetAnchorsNoIcon();

protected:
    void DisposeSelf() override;

private:
    void SetLabelsLeft(float anchor);

    std::shared_ptr<LottoWinnerDataVO> m_Data;
};

}  // namespace Vexlo::Lotto::Winners

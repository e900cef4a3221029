#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

class PreloaderBallElement;

// The preloader's layout: its areas, the three header labels, the loading label and the row of
// balls, left to right.
class ViewPreloaderContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewPreloaderContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> BottomEffects;
    std::shared_ptr<Engine::UI::Label> AboveHeaderLbl;
    std::shared_ptr<Engine::UI::Label> HeaderLbl;
    std::shared_ptr<Engine::UI::Label> BelowHeaderLbl;
    std::shared_ptr<Engine::UI::Label> LoadingLbl;
    std::vector<std::shared_ptr<PreloaderBallElement>> BallElements;

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::UI

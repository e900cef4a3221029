#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class Texture2D;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The contest modal's layout: one banner, fitted inside 850 x 700, with its close button just beyond
// the banner's top-right corner.
class ContestModalContent : public BaseLottoUGUIContent {
public:
    static constexpr float MAX_WIDTH_CONTEST_BANNER = 850;
    static constexpr float MAX_HEIGHT_CONTEST_BANNER = 700;
    static constexpr float CLOSE_BUTTON_OFFSET = 25;
    static constexpr float FADE_TIME = 1.5f;
    static constexpr char TWEEN_ID[] = "ContestModalContent";

    static void DescribeFields(Engine::FieldTable<ContestModalContent>& fields);

    std::shared_ptr<Engine::UI::RawImage> ContestImage;
    std::shared_ptr<Engine::UI::RectTransform> ContestImageImageRect;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;

    // Shows the banner at its fitted size; a missing texture leaves the banner hidden.
    void SetContentImage(const std::shared_ptr<Engine::Texture2D>& texture);
    void SetBackgroundColor(const Engine::Color& color);
    // Fade the background out or in over FADE_TIME, from where it is; a fade replaces one running.
    void FadeOutBackground();
    void FadeInBackground();
    // Stops every tween of this content.
    void ClearAnimations();

protected:
    // The banner stays hidden until it has a texture.
    void InitView() override;
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void FadeBackground(float alpha);

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::UI

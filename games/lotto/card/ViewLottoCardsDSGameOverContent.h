#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class AspectRatioFitter;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Command {
class GetCachedImageCommand;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

// The lotto card's game-over modal: its texts, the path's logo fitted into its box, play-again,
// back and (hidden) close buttons.
class ViewLottoCardsDSGameOverContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr char TWEEN_ID[] = "ViewLottoCardsDSGameOverContent";
    static constexpr char CACHE_GROUP[] = "CG_LottoCards";

    static void DescribeFields(Engine::FieldTable<ViewLottoCardsDSGameOverContent>& fields);

    std::shared_ptr<Engine::UI::Label> HeaderLbl, SubHeaderLbl, MessageLbl, PlayAgainLbl, BackButtonLbl,
        TokensMessageLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayAgainBtn, BackBtn, CloseBtn;
    std::shared_ptr<Engine::UI::RawImage> GameLogo;
    std::shared_ptr<Engine::UI::RectTransform> LogoBoundsContainer, Visuals;
    std::shared_ptr<Engine::SceneObject> RenderTextureBG;

    // Fetches the logo into the cache group and fades it in once it is there.
    void LoadLogo(const std::string& path);
    bool IsLogoLoaded() const { return m_IsLogoLoaded; }

protected:
    void InitView() override;
    void DisposeSelf() override;

private:
    void HandleLogoLoaded();

    std::shared_ptr<Engine::UI::AspectRatioFitter> m_LogoAspectRatioFitter;
    std::shared_ptr<Command::GetCachedImageCommand> m_GetCachedImageCommand;
    std::string m_ImagePath;
    bool m_IsLogoLoaded = false;
};

}  // namespace Vexlo::Lotto::Cards

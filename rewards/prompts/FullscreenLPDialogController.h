#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
class Texture2D;
}
namespace Tarsil::AssetManagement {
class LoadFromDiskCommand;
}

namespace Vexlo::Lotto::UI {

class FullscreenLPDialogContent;

// The marketing service's "Fullscreen LP Dialog" message as a dialog of its own: the message's
// picture fills the screen within fixed caps, its close button sits where the message puts it, the
// picture opens the message's web link, and either tap closes the dialog. Closing releases the
// message. A picture that cannot be read clears the dialog as soon as it has played in.
class FullscreenLPDialogController : public BaseLottoUGUIController {
public:
    static constexpr char LP_ACTION_NAME[] = "Fullscreen LP Dialog";
    static constexpr char ARG_IMAGE[] = "CTA Image";
    static constexpr char ARG_CLOSE_BUTTON_IMAGE[] = "Close Button Image";
    static constexpr char ARG_CLOSE_BUTTON_POS_X[] = "Close Button Position X";
    static constexpr char ARG_CLOSE_BUTTON_POS_Y[] = "Close Button Position Y";
    static constexpr char ARG_WEB_LINK[] = "CTA Web Link";
    static constexpr char ARG_TRACKING_TAG[] = "Tracking Tag";
    static constexpr char TRACKING_REPLACE[] = "{TAG}";
    static constexpr char GROUP[] = "UGUI LEANPLUM DIALOG";
    static constexpr char LAYOUT[] = "FullscreenLPDialog_TProc.prefab";
    static constexpr float MAX_WIDTH = 1440;
    static constexpr float MAX_HEIGHT = 800;

    FullscreenLPDialogController();

    void InitAfterPrefabLoadComplete() override;

    // The picture's size in the content: fitted by width when it is wider than tall, else by
    // height, then held within the caps.
    static Engine::Vector2 FitPicture(Engine::Vector2 content, Engine::Vector2 picture);
    // The close button's anchored position from the picture's position and size, the message's
    // fractions and the button's size.
    static Engine::Vector2 ClosePosition(Engine::Vector2 picturePosition, Engine::Vector2 pictureSize,
                                         float posX, float posY, Engine::Vector2 buttonSize);

    const std::shared_ptr<FullscreenLPDialogContent>& Content() const { return m_LPContent; }
    bool ShouldClear() const { return m_ShouldClear; }
    const std::string& WebLink() const { return m_CTAWebLink; }

protected:
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Texture2D> LoadPicture(const Tarsil::AssetManagement::LoadFromDiskCommand& load,
                                                   const std::string& path);
    void AddListeners();
    void RemoveListeners();
    void HandleCloseBtnOnClick();
    void HandleCTABtnOnClick();

    std::string m_CTAImagePath;
    std::string m_CloseButtonPath;
    float m_CloseButtonPosX = 0;
    float m_CloseButtonPosY = 0;
    std::string m_CTAWebLink;
    std::string m_TrackingTag;
    std::shared_ptr<Engine::Texture2D> m_CTAImageTexture;
    std::shared_ptr<Engine::Texture2D> m_CloseButtonImageTexture;
    bool m_ShouldClear = false;
    std::shared_ptr<FullscreenLPDialogContent> m_LPContent;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI

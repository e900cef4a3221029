/*
 * Declares the loader's layout as a set of bound scene parts plus the operations its controller
 * drives. Text and skin go in through SetData and UpdateMode, the show and hide calls start fades,
 * and the two events tell the controller when these end. The only state beyond the parts and
 * colours is the logo still being waited for.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Data {
class CachedImageVO;
}

namespace Vexlo::Lotto::UI {

class LoaderInitDataVO;
class PreloaderBallElement;
class ViewLottoLoaderInitData;

// The loader's layout: background with vignette, logo, text and the row of balls; fades in and out
// through its two canvas groups.
class ViewLottoLoaderContent : public BaseLottoUGUIContent {
public:
    // Tag put on the tweens started here, so CleanUpTweens can stop them without keeping handles.
    static constexpr char TWEEN_ID[] = "ViewLottoLoaderContent";
    // Shared by the canvas group fades and the logo fade, which therefore end together when
    // started together.
    static constexpr float FADE_SECONDS = 0.3f;

    static void DescribeFields(Engine::FieldTable<ViewLottoLoaderContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> BackgroundContainer;
    std::shared_ptr<Engine::UI::RectTransform> Loader;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> LogoContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_LoaderPosition;
    // The middle and bottom markers are only read; m_LoaderPosition is the part that moves.
    std::shared_ptr<Engine::UI::RectTransform> m_LoaderPositionMiddle;
    std::shared_ptr<Engine::UI::RectTransform> m_LoaderPositionBottom;
    std::shared_ptr<Engine::UI::CanvasGroup> m_BackgroundCanvasGroup;
    std::shared_ptr<Engine::UI::CanvasGroup> m_VisualsCanvasGroup;
    // Order matters: the controller swings the first and last entries and lights them from index 0
    // upwards. Entries may be null.
    std::vector<std::shared_ptr<PreloaderBallElement>> BallElements;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Image> Vignette;
    std::shared_ptr<Engine::UI::Image> LottoLogo;
    std::shared_ptr<Engine::UI::Image> KenoLogo;
    // Holds a game's own logo; transparent until a texture is set and faded in.
    std::shared_ptr<Engine::UI::RawImage> DownloadedLogo;
    std::shared_ptr<Engine::UI::Label> LoadingLabel;
    std::shared_ptr<Engine::SceneObject> ParticleGrid;

    // The skins' colours.
    Engine::Color lottoBGColour;
    Engine::Color kenoBGColour;
    Engine::Color lottoSubTextColour;
    Engine::Color kenoSubTextColour;

    // Raised when the full show sequence has ended.
    Engine::Event<> OnShowComplete;
    // Raised when the visuals have faded to 0; the controller ends its play-out on it.
    Engine::Event<> OnHideComplete;

    ViewLottoLoaderContent();

    // Call before UpdateMode, which moves the loader to the middle and picks the logo.
    void SetData(const std::string& message);
    void UpdateMode(const ViewLottoLoaderInitData& data);
    // Null data is allowed and gives the standard lotto look.
    void ApplyLottoSkin(const std::shared_ptr<LoaderInitDataVO>& data);
    void ApplyKenoSkin();
    void ShowLottoLoader();
    void HideLottoLoader();
    void SetLoaderPositionMiddle();
    void SetLoaderPositionBottom();
    void CleanUpTweens();
    // Fits the downloaded logo into its container by its texture's aspect.
    void ResizeLogo();

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    void ShowDownloadedLogo(const std::shared_ptr<Data::CachedImageVO>& imageVO);
    void StopWaitingForLogo();

    // The logo record being waited for while it downloads, and its listener.
    std::shared_ptr<Data::CachedImageVO> m_PendingLogo;
    // 0 while no listener is attached; set and cleared together with m_PendingLogo.
    Engine::ListenerToken m_PendingLogoToken = 0;
};

}  // namespace Vexlo::Lotto::UI

#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"
#include "shell/navbar/UniNavEventArgs.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Platform::WebView {
struct BrowserMessageEventArgs;
}
namespace Tarsil::AssetManagement {
class AssetManager;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI::Lobby {

class AbstractShelfContent;
class IShowVIPModalCommand;

// The panel that drops down under the navigation bar with the popup of the pressed uni-nav type.
// One popup at a time: pressing its type again closes it, another type closes it first and opens
// once the close is done, and presses while it opens or closes are refused. VIP runs the VIP
// modal instead; rewards without a daily prize opens the redeem page. A level-up notice opens the
// level-up popup by itself, closing after the configured delay.
class ShelfController : public Tarsil::Core::TBehaviour {
public:
    static constexpr char MESSAGE_SHOW_LEVEL_UP[] = "MESSAGE_SHOW_LEVEL_UP";
    static constexpr char DEBUG_AUTO_LEVEL[] = "DEBUG AUTO LEVEL";
    static constexpr float TRANSITION_TIME = 0.5f;

    static void DescribeFields(Engine::FieldTable<ShelfController>& fields);
    // The popup layout asset of a type (without the layout file ending); none for the others.
    static const char* LayoutAssetFor(ControlType type);
    // Level becomes LevelUp while the player has a rewards spin; every other type stays.
    static ControlType ResolveLevelControlType(ControlType type);

    // Raised when the shelf has closed and no other type waits.
    Engine::Event<> OnClosingShelf;

    void OnCreate() override;

    // True when the request was taken.
    bool Toggle(ControlType controlType);
    void Hide();
    bool ShowPending();
    void SetUserLevelColor(const std::string& color);
    void ShowShelf(ControlType controlType, float autoCloseDelay);

    ControlType CurrentControlType() const { return m_CurrentControlType; }
    ControlType PendingControlType() const { return m_PendingControlType; }
    bool CanToggle() const { return m_CanToggle; }
    const std::shared_ptr<AbstractShelfContent>& ShelfContent() const { return m_ShelfContent; }
    const std::shared_ptr<Engine::UI::RectTransform>& Rect() const { return m_Rect; }
    const std::shared_ptr<Engine::UI::CanvasGroup>& CanvasGroup() const { return m_CanvasGroup; }
    const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& CloseBlockerButton() const {
        return CloseShelfBlockerBtn;
    }

protected:
    void DisposeSelf() override;

private:
    void HandleLevelUp();
    void HandleRewards();
    void HandleVIP();
    void HandleVIPModalComplete();
    void HideShelf();
    void FinishClose();
    void SetCloseBlockerEnabled(bool enabled);
    void DestroyShelfContent();
    void KillSequence();
    void OpenBrowser(const std::string& url);
    void HandleBrowserMessage(Engine::Object* sender, const Platform::WebView::BrowserMessageEventArgs& args);
    void CloseBrowser();

    std::shared_ptr<Engine::UI::RectTransform> m_ContentContainer;
    std::shared_ptr<Engine::UI::Image> m_Highlight;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseShelfBlockerBtn;
    std::shared_ptr<Engine::UI::Image> CloseShelfBlockerImg;
    std::shared_ptr<AbstractShelfContent> m_ShelfContent;
    std::shared_ptr<Engine::UI::RectTransform> m_Rect;
    std::shared_ptr<Tarsil::AssetManagement::AssetManager> m_AssetManager;
    std::shared_ptr<Engine::Tweening::Sequence> m_ShowHideSequence;
    std::shared_ptr<Engine::UI::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<IShowVIPModalCommand> m_ShowVIPModalCommand;
    ControlType m_CurrentControlType = ControlType::None;
    ControlType m_PendingControlType = ControlType::None;
    bool m_CanToggle = true;
    float m_AutoCloseDelay = 0;

    Engine::ListenerToken m_BlockerClickToken = 0;
    Engine::ListenerToken m_ContentCloseToken = 0;
    Engine::ListenerToken m_VIPCompleteToken = 0;
    Engine::ListenerToken m_BrowserMessageToken = 0;
    Engine::ListenerToken m_BrowserFailedToken = 0;
    Engine::ListenerToken m_BrowserCancelledToken = 0;
};

}  // namespace Vexlo::Lotto::UI::Lobby

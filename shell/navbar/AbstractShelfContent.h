#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Platform::WebView {
struct BrowserMessageEventArgs;
}

namespace Vexlo::Lotto::UI::Lobby {

// Base of the shelf's popups: placed into the shelf's container at the container's width, faded in
// by the shelf, closed by asking the shelf (OnRequestClose), optionally after a delay, and able to
// open a page in the in-app browser and hear when it closes.
class AbstractShelfContent : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<AbstractShelfContent>& fields);

    Engine::Event<> OnRequestClose;

    float Height() const;
    const std::shared_ptr<Engine::UI::CanvasGroup>& CanvasGroup() const { return m_CanvasGroup; }
    const std::shared_ptr<Engine::UI::RectTransform>& Rectangle() const { return m_Rectangle; }

    void OnCreate() override;

    // Into the parent at scale 1, spanning its width; the vertical placement stays as laid out.
    void SetParent(const std::shared_ptr<Engine::UI::RectTransform>& parent);
    // A delay above 0 closes the popup by itself that many seconds later.
    virtual void OnShowComplete(float autoCloseDelay);
    virtual void HandleOnWebViewClosed();
    // Cancels a scheduled close and asks the shelf to close.
    void CloseShelf();
    uint32_t DelayedAutoCloseCall() const { return m_DelayedAutoCloseCall; }

protected:
    void ShowURL(const std::string& url, bool showToolbar);
    void AddWebViewListeners();
    void RemoveWebViewListeners();
    static void SetTextColour(const std::shared_ptr<Engine::UI::Label>& label, const std::string& colour);
    // The copy of the key in the current locale (the key itself without a locale manager).
    static std::string Copy(const std::string& key);
    // The mid-tier page of the key with the player's credentials.
    static std::string MidTierURL(const std::string& key);
    void DisposeSelf() override;

    std::shared_ptr<Engine::UI::RectTransform> m_Rectangle;
    std::shared_ptr<Engine::UI::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedAutoCloseCall = 0;

private:
    void HandleBrowserMessage(Engine::Object* sender, const Platform::WebView::BrowserMessageEventArgs& args);
    void HandleBrowserClosed();

    Engine::ListenerToken m_MessageToken = 0;
    Engine::ListenerToken m_FailedToken = 0;
    Engine::ListenerToken m_CancelledToken = 0;
};

}  // namespace Vexlo::Lotto::UI::Lobby

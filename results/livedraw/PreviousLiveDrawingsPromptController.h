/*
 * Declares the prompt's controller with its layout names, sizes and filter state. The content, the
 * rows and the four flags can be read from outside, but they change only through the controller's
 * own load, click and dispose steps.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/AbstractPromptController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Vexlo::Lotto::Data {
class KenoPreviousDrawingVO;
}
namespace Vexlo::Keno::Command {
class GetPreviousDrawingsCommand;
}

namespace Vexlo::Lotto::UI {

class PreviousLiveDrawingsElement;
class PreviousLiveDrawingsPromptContent;

// The keno drawings of the last day, fetched behind the loader, one row per drawing time with
// filters for played and not played, cash and token drawings (each pair keeps one on). Picking a
// row replays that drawing on the live drawing screen.
class PreviousLiveDrawingsPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "PreviousLiveDrawingsPrompt_TProc.prefab";
    // Loaded once for each drawing, apart from the prompt's own layout.
    static constexpr char ELEMENT_LAYOUT[] = "PreviousLiveDrawingsElement_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30PreviousLiveDrawingsAssets";
    static constexpr char DID_I_WIN_LIBRARY[] = "LibraryL30KenoDidIWinPromptAssets";
    static constexpr float FULL_HEIGHT_MAX = 952;
    static constexpr float FULL_HEIGHT_MIN = 600;
    // Distance the panel travels: added to its resting y for the way in, and used negated as the
    // absolute target y for the way out.
    static constexpr float BACKGROUND_DROP = 900;

    PreviousLiveDrawingsPromptController();

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    // Null until the layout has loaded, and null again after disposal.
    const std::shared_ptr<PreviousLiveDrawingsPromptContent>& Content() const { return m_Content; }
    // Holds the rows in the order the drawings were fetched, including those the filters have
    // switched off.
    const std::vector<std::shared_ptr<PreviousLiveDrawingsElement>>& Rows() const {
        return m_PreviousLiveDrawingsElements;
    }
    bool IsPlayedToggled() const { return m_IsPlayedToggled; }
    bool IsNotPlayedToggled() const { return m_IsNotPlayedToggled; }
    bool IsCashToggled() const { return m_IsCashToggled; }
    bool IsTokenToggled() const { return m_IsTokenToggled; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

private:
    void HandleDrawingsFetched();
    void HandleRowClick(Engine::Object* sender);
    void HandlePlayed();
    void HandleNotPlayed();
    void HandleCash();
    void HandleToken();
    void HandleClose();
    void HandleScroll();
    void RefreshList();
    void RemoveListeners();

    std::shared_ptr<PreviousLiveDrawingsPromptContent> m_Content;
    // Kept after it completes, as its response is read from it, and disposed with the prompt.
    std::shared_ptr<Keno::Command::GetPreviousDrawingsCommand> m_GetPreviousDrawingsCommand;
    std::vector<std::shared_ptr<Data::KenoPreviousDrawingVO>> m_KenoPreviousDrawingVO;
    std::vector<std::shared_ptr<PreviousLiveDrawingsElement>> m_PreviousLiveDrawingsElements;
    // The flags mirror the toggles and are false until the layout is set up. From then on each
    // pair keeps at least one flag on, provided the layout has a toggle for that pair.
    bool m_IsPlayedToggled = false;
    bool m_IsNotPlayedToggled = false;
    bool m_IsCashToggled = false;
    bool m_IsTokenToggled = false;
    // True only while the filter, scroll and close listeners are attached; it doesn't cover the
    // row clicks.
    bool m_Listening = false;
    Engine::ListenerToken m_ScrollToken = 0;
    // The running row fade, for either a filter change or the way out; empty when neither is under
    // way.
    std::shared_ptr<Engine::Tweening::Sequence> m_FadeSequence;
};

}  // namespace Vexlo::Lotto::UI

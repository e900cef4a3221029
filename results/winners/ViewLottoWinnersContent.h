/*
 * Holds the parts of the winners layout and the lists behind its tabs, and reports the user's
 * wishes through two events. Private handlers receive the clicks and pass them to the Dispatch
 * methods, which raise the events; the owner then answers through SetCategory or by leaving.
 * Forward declarations suffice here because the parts are held by shared pointer.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Winners {

class LottoWinnerDataVO;
class LottoWinnersList;
class TabViewController;
struct TabViewEventArgs;

struct LottoWinnersCategoryEvent {
    std::string Category;
};

// The winners screen's layout: title, back button, the three tabs over the one shared list.
class ViewLottoWinnersContent : public UI::BaseLottoUGUIContent {
public:
    using WinnerList = std::vector<std::shared_ptr<LottoWinnerDataVO>>;
    // Shared by the fade and the rise, so both end together.
    static constexpr float ENTRANCE_SECONDS = 0.5f;
    // A world position, not an anchored one: SetCategory puts the list at this y before it rises.
    static constexpr float ENTRANCE_WORLD_Y = -20.0f;

    static void DescribeFields(Engine::FieldTable<ViewLottoWinnersContent>& fields);

    Engine::Event<> OnExit;
    // Raised before the tabs or the list have changed; a listener that does not call SetCategory
    // leaves the old tab showing.
    Engine::Event<LottoWinnersCategoryEvent> OnCategoryChanged;

    // Any of the parts from here to the tab controller may be null; the methods test each one
    // before using it.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Engine::UI::Label> m_BackButtonLabel;
    std::shared_ptr<Engine::UI::Label> m_TitleLabel;
    std::shared_ptr<Engine::UI::Label> m_TabDailyWinnersTitleLabel;
    std::shared_ptr<Engine::UI::Label> m_TabLottoWinnersTitleLabel;
    std::shared_ptr<Engine::UI::Label> m_TabInstantWinnersTitleLabel;
    std::shared_ptr<Engine::UI::Label> m_TabInstantWinnersSubtitleTopLabel;
    std::shared_ptr<Engine::UI::Label> m_TabInstantWinnersSubtitleRecentLabel;
    std::shared_ptr<Engine::SceneObject> m_ParticleGrid;
    std::shared_ptr<LottoWinnersList> m_List;
    std::shared_ptr<TabViewController> m_TabViewController;

    void OnBegin() override;

    // Recent comes before top in the parameters, yet the stored instant list has the top winners
    // first.
    void SetData(const WinnerList& dailyWinners, const WinnerList& lottoWinners,
                 const WinnerList& instantWinnersRecent, const WinnerList& instantWinnersTop);
    void SetCategory(const std::string& category);
    // A copy of the list with placeholders added until it holds maxSize entries.
    static WinnerList PadList(const WinnerList& winners, size_t maxSize);
    void Enable();
    void Disable();
    void DispatchOnCategoryChanged(const std::string& category);
    void DispatchOnExit();

    const std::map<std::string, WinnerList>& DataLookup() const { return m_DataLookup; }

protected:
    void InitView() override;
    void DisposeSelf() override;

private:
    void HandleTabControllerOnChanged(Engine::Object* sender, const TabViewEventArgs& e);
    void HandleBackButtonClick();

    // Keyed by category name and empty until SetData, which replaces all entries.
    std::map<std::string, WinnerList> m_DataLookup;
    // Kept so that the next SetCategory or DisposeSelf can stop it.
    std::shared_ptr<Engine::Tweening::Sequence> m_Entrance;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::Winners

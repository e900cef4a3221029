/*
 * Fills the winners layout and switches its one shared list between categories. Winner lists are
 * stored by category name, and SetCategory copies nothing back: it looks up the name, hands that
 * list to the cells and starts the entrance tween. A tab click does not switch anything by itself;
 * it leaves as OnCategoryChanged, and the tabs and the list move when the owner calls SetCategory
 * in reply. SetData has to run before SetCategory, because new data does not refresh a list
 * already on show.
 */
#include "results/winners/ViewLottoWinnersContent.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/winners/LottoWinnerDataVO.h"
#include "results/winners/LottoWinnersConstants.h"
#include "results/winners/LottoWinnersList.h"
#include "results/winners/TabViewController.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::Winners {

using Data::CopyConstants;

namespace {
// The initializer exists for its side effect: it registers the class under this name during static
// initialization, and the bool itself is not read here.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewLottoWinnersContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Winners.ViewLottoWinnersContent");
}

void ViewLottoWinnersContent::DescribeFields(Engine::FieldTable<ViewLottoWinnersContent>& f) {
    using C = ViewLottoWinnersContent;
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_BackButtonLabel", &C::m_BackButtonLabel);
    f.Field("m_TitleLabel", &C::m_TitleLabel);
    f.Field("m_TabDailyWinnersTitleLabel", &C::m_TabDailyWinnersTitleLabel);
    f.Field("m_TabLottoWinnersTitleLabel", &C::m_TabLottoWinnersTitleLabel);
    f.Field("m_TabInstantWinnersTitleLabel", &C::m_TabInstantWinnersTitleLabel);
    f.Field("m_TabInstantWinnersSubtitleTopLabel", &C::m_TabInstantWinnersSubtitleTopLabel);
    f.Field("m_TabInstantWinnersSubtitleRecentLabel", &C::m_TabInstantWinnersSubtitleRecentLabel);
    f.Field("m_ParticleGrid", &C::m_ParticleGrid);
    f.Field("m_List", &C::m_List);
    f.Field("m_TabViewController", &C::m_TabViewController);
}

void ViewLottoWinnersContent::InitView() {
    const auto& locale = m_LocaleManager;
    // A null label is skipped, and without a locale manager the copy key itself becomes the text.
    auto set = [&locale](const std::shared_ptr<Engine::UI::Label>& label, const char* key) {
        if (label) label->SetText(locale ? locale->GetCopy(key) : std::string(key));
    };
    set(m_BackButtonLabel, CopyConstants::CP_LOTTO_WINNERS_EXIT_BUTTON_LABEL);
    set(m_TitleLabel, CopyConstants::CP_LOTTO_WINNERS_TITLE);
    set(m_TabDailyWinnersTitleLabel, CopyConstants::CP_LOTTO_WINNERS_TAB_TITLE_DAILY_WINNERS);
    set(m_TabLottoWinnersTitleLabel, CopyConstants::CP_LOTTO_WINNERS_TAB_TITLE_LOTTO_WINNERS);
    set(m_TabInstantWinnersTitleLabel, CopyConstants::CP_LOTTO_WINNERS_TAB_TITLE_INSTANT_WINNERS);
    set(m_TabInstantWinnersSubtitleTopLabel,
        CopyConstants::CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_TOP);
    set(m_TabInstantWinnersSubtitleRecentLabel,
        CopyConstants::CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_RECENT);
    if (m_ParticleGrid) m_ParticleGrid->SetActive(true);
}

void ViewLottoWinnersContent::OnBegin() {
    // A repeated call must not add the handlers a second time; DisposeSelf resets the flag.
    if (m_Listening) return;
    m_Listening = true;
    if (m_TabViewController)
        m_TabViewController->OnChanged.Add(this, &ViewLottoWinnersContent::HandleTabControllerOnChanged);
    if (m_BackButton) m_BackButton->OnClick.Add(this, &ViewLottoWinnersContent::HandleBackButtonClick);
}

void ViewLottoWinnersContent::HandleTabControllerOnChanged(Engine::Object*, const TabViewEventArgs& e) {
    DispatchOnCategoryChanged(e.TabName);
}

void ViewLottoWinnersContent::HandleBackButtonClick() {
    DispatchOnExit();
}

// Works on a copy, so the caller's list keeps its length. A list already at or above maxSize comes
// back unchanged, never shortened.
ViewLottoWinnersContent::WinnerList ViewLottoWinnersContent::PadList(const WinnerList& winners,
                                                                     size_t maxSize) {
    WinnerList padded = winners;
    while (padded.size() < maxSize)
        padded.push_back(Make<NullLottoWinnerDataVO>());
    return padded;
}

void ViewLottoWinnersContent::SetData(const WinnerList& daily, const WinnerList& lotto,
                                      const WinnerList& recent, const WinnerList& top) {
    // Padding the top winners makes the recent ones start after a full block. With 2 top and 5
    // recent, the top part grows to 5 and the total is 10, recent ones from index 5. With 5 top
    // and 2 recent nothing is added and the total is 7.
    WinnerList instant = PadList(top, std::max(top.size(), recent.size()));
    instant.insert(instant.end(), recent.begin(), recent.end());
    m_DataLookup.clear();
    m_DataLookup[LottoWinnersConstants::CATEGORY_DAILY_WINNERS] = daily;
    m_DataLookup[LottoWinnersConstants::CATEGORY_LOTTO_WINNERS] = lotto;
    m_DataLookup[LottoWinnersConstants::CATEGORY_INSTANT_WINNERS] = std::move(instant);
}

void ViewLottoWinnersContent::SetCategory(const std::string& category) {
    if (m_TabViewController) m_TabViewController->SetTab(category);
    // The tabs have already switched by now; without a list there is nothing to fill or animate.
    if (!m_List) return;
    auto it = m_DataLookup.find(category);
    // An unknown category shows an empty list instead of leaving the previous category's winners
    // on screen.
    m_List->SetData(it != m_DataLookup.end() ? it->second : WinnerList{});

    // The list fades in and rises from a fixed height of the world to where it stands.
    using namespace Engine::Tweening;
    // The previous entrance is stopped first, so that two sequences never drive the same list at
    // once.
    if (m_Entrance) m_Entrance->Kill();
    m_Entrance = Tweens::NewSequence();
    auto group = m_List->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (group) {
        const float alpha = group->alpha();
        group->SetAlpha(0);
        // Both tweens are inserted at time 0, so the fade and the rise run side by side and not
        // one after the other.
        m_Entrance->Insert(0, Fade(group, alpha, ENTRANCE_SECONDS));
    }
    auto rect = m_List->transform();
    const float y = rect->position().y;
    auto at = rect->position();
    at.y = ENTRANCE_WORLD_Y;
    rect->SetPosition(at);
    m_Entrance->Insert(0, MoveY(rect, y, ENTRANCE_SECONDS)->SetEase(Ease::OutQuint));
}

void ViewLottoWinnersContent::Enable() {
    if (m_BackButton) m_BackButton->SetInteractable(true);
}

// Covers the back button alone; the tabs are not touched.
void ViewLottoWinnersContent::Disable() {
    if (m_BackButton) m_BackButton->SetInteractable(false);
}

void ViewLottoWinnersContent::DispatchOnCategoryChanged(const std::string& category) {
    ::Dispatch(OnCategoryChanged, this, LottoWinnersCategoryEvent{category});
}

void ViewLottoWinnersContent::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

void ViewLottoWinnersContent::DisposeSelf() {
    // Drops whoever listens to this content, while the block below takes this content off the
    // events of its own parts.
    OnExit.Clear();
    OnCategoryChanged.Clear();
    // A running entrance would otherwise go on moving the list after disposal.
    if (m_Entrance) m_Entrance->Kill();
    m_Entrance.reset();
    if (m_Listening) {
        if (m_TabViewController)
            m_TabViewController->OnChanged.Remove(this,
                                                  &ViewLottoWinnersContent::HandleTabControllerOnChanged);
        if (m_BackButton) m_BackButton->OnClick.Remove(this, &ViewLottoWinnersContent::HandleBackButtonClick);
    }
    m_Listening = false;
    m_DataLookup.clear();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners

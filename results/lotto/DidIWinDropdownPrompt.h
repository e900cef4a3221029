#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"
#include "framework/system/DateTime.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class DidIWinPromptController;

// A power-prize draw week of the week list.
class DidIWinDropdownWeekElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<DidIWinDropdownWeekElement>& fields);

    std::shared_ptr<Engine::UI::Label> DateLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> WeekBtn;
    Engine::Color SelectedColor;
    Engine::Color DeselectedColor;
    std::shared_ptr<Engine::UI::Image> Divider;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<DidIWinPromptController>& controller, bool isFinalElement);
    void UpdateDate(const Tarsil::System::DateTime& currentDate);
    void SelectDay();
    void DeselectDay();
    void HandleWeekBtnOnClick();

    bool IsSelected() const { return m_IsSelected; }
    const Tarsil::System::DateTime& CurrentDate() const { return m_CurrentDate; }

protected:
    void DisposeSelf() override;

private:
    bool m_IsSelected = false;
    bool m_Listening = false;
    Tarsil::System::DateTime m_CurrentDate;
    std::weak_ptr<DidIWinPromptController> m_Controller;
};

// The week list: the newest power-prize draw day and the three before it, a week apart.
class DidIWinDropdownPrompt : public Tarsil::Core::TBehaviour {
public:
    static constexpr int WEEKS = 4;
    static constexpr char WEEK_LAYOUT[] = "DidIWinDropdownWeekElement_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<DidIWinDropdownPrompt>& fields);

    std::shared_ptr<Engine::UI::RectTransform> DayElementParent;
    std::shared_ptr<Engine::UI::Label> HeaderLbl;
    std::shared_ptr<DidIWinDropdownWeekElement> WeekElement;

    // The configured power-prize draw weekday (Sunday 0); a value outside 0-6 is logged and read as
    // 0, so that no day search runs forever.
    static int32_t DrawDay();
    // The draw day on or before the date (the date itself on a draw day), its time of day kept.
    static Tarsil::System::DateTime GetVevazEdedeWeek(const Tarsil::System::DateTime& currentDate);
    // The draw day on or after the date.
    static Tarsil::System::DateTime NextDrawDay(const Tarsil::System::DateTime& date);

    void Init(const Tarsil::System::DateTime& startDay,
              const std::shared_ptr<DidIWinPromptController>& controller);
    void UpdateDropdown();
    void CheckSelection(const Tarsil::System::DateTime& currentDate);

    const std::vector<std::shared_ptr<DidIWinDropdownWeekElement>>& WeekElements() const {
        return m_WeekElements;
    }

protected:
    void DisposeSelf() override;

private:
    std::vector<std::shared_ptr<DidIWinDropdownWeekElement>> m_WeekElements;
    std::weak_ptr<DidIWinPromptController> m_Controller;
    Tarsil::System::DateTime m_StartDate;
    Tarsil::System::DateTime m_PreviousDate;
};

}  // namespace Vexlo::Lotto::UI

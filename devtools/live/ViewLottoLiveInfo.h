/*
 * Declares the information panels of the lotto live screen and the text formatter they share. The
 * abstract base carries the common life cycle: Init once, then SetEnabled and SetDisabled as the
 * screen changes state, and DisposeSelf at the end. Derived panels override only the steps where
 * they have more to do, and call the base version in each. Their label, button and object members
 * are public and are listed by DescribeFields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/AbstractCanvasElement.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Live::UI {

class ViewLottoLiveController;

enum class CheckedInState : int32_t { NotCheckedIn = 0, YesCheckedIn = 1 };
enum class ReplayInfoState : int32_t { Countdown = 0, Ready = 1, Pending = 2 };

// The copy of the key with "{n}" replaced by the n-th argument. Server copy is formatted
// tolerantly: a placeholder without its argument, or a brace that opens none, stays as text.
std::string FormatLiveCopy(const std::string& key, const std::vector<std::string>& arguments);

// One information panel of the lotto live screen: disabled until its state shows it.
class ViewLottoLiveInfoElement : public Tarsil::UGUI::AbstractCanvasElement {
public:
    // Pure only to make the class abstract, as no other method here is; derived panels satisfy it
    // with their implicit destructors.
    ~ViewLottoLiveInfoElement() override = 0;
    // Overrides call this version first, because it stores the controller and hides the panel.
    virtual void Init(const std::shared_ptr<ViewLottoLiveController>& controller);
    virtual void SetEnabled();
    virtual void SetDisabled();

protected:
    void DisposeSelf() override;
    // Does nothing for a null label, so callers need no check of their own.
    static void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text);
    // Weak because the controller owns the content and the content owns the panels; a shared_ptr
    // here would close a cycle and none of them would be freed. Lock it and test the result before
    // use.
    std::weak_ptr<ViewLottoLiveController> m_LottoLiveController;
};

class ViewLottoLiveCountdownInfo : public ViewLottoLiveInfoElement {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveCountdownInfo>& fields);
    void Init(const std::shared_ptr<ViewLottoLiveController>& controller) override;
    void SetEnabled() override;

    std::shared_ptr<Engine::UI::Label> m_CountdownHeaderLabel, m_CountdownInfoLabel, m_CountdownLabel,
        m_TimerLabel, m_HoursShortLabel, m_MinuteShortLabel;
};

// Has two buttons in the same panel, of which SetCheckInState shows one at a time, and hooks both
// while the panel is enabled.
class ViewLottoLiveCheckInInfo : public ViewLottoLiveInfoElement {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveCheckInInfo>& fields);
    void Init(const std::shared_ptr<ViewLottoLiveController>& controller) override;
    void SetEnabled() override;
    void SetDisabled() override;
    void SetCheckInState(CheckedInState state);
    CheckedInState State() const { return m_CheckedInState; }

    std::shared_ptr<Engine::UI::Label> m_CheckInHeaderLabel, m_CheckInInfoLabel, m_CheckInButtonLabel,
        m_CheckedInButtonLabel;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CheckInButton, m_CheckedInButton;

protected:
    void DisposeSelf() override;

private:
    void Unhook();
    void HandleCheckInButtonOnClick();
    void HandleCheckedInButtonOnClick();
    // Until SetCheckInState is called, State() returns this default although no matching texts
    // have been written.
    CheckedInState m_CheckedInState = CheckedInState::NotCheckedIn;
};

// Relies on the base for showing and hiding, since its only text is fixed in Init.
class ViewLottoLiveJustMissedInfo : public ViewLottoLiveInfoElement {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveJustMissedInfo>& fields);
    void Init(const std::shared_ptr<ViewLottoLiveController>& controller) override;

    std::shared_ptr<Engine::UI::Label> m_JustMissedLabel;
};

class ViewLottoLiveReplayInfo : public ViewLottoLiveInfoElement {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveReplayInfo>& fields);
    void Init(const std::shared_ptr<ViewLottoLiveController>& controller) override;
    void SetEnabled() override;
    void SetDisabled() override;
    // Must come before SetEnabled, which reads the visibility set here.
    void SetReplayInfoState(ReplayInfoState state);

    std::shared_ptr<Engine::SceneObject> m_ReplayCountdownGO, m_PlayNowButtonGO;
    std::shared_ptr<Engine::UI::Label> m_ReplayInfoLabel, m_CountdownHeaderLabel, m_TimerLabel,
        m_HoursShortLabel, m_MinutesShortLabel, m_SecondsShortLabel, m_PlayNowLabel, m_CongratsMessageLabel,
        m_CongratsWinnerLabel;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_PlayNowButton;

protected:
    void DisposeSelf() override;

private:
    void HandlePlayNowButtonOnClick() {}
};

// Has no handlers and no timer, so Init is the only step it overrides.
class ViewLottoLiveAllPlayedInfo : public ViewLottoLiveInfoElement {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveAllPlayedInfo>& fields);
    void Init(const std::shared_ptr<ViewLottoLiveController>& controller) override;

    std::shared_ptr<Engine::UI::Label> m_AllPlayedLabel, m_CongratsMessageLabel, m_CongratsWinnerLabel;
};

}  // namespace Vexlo::Lotto::Live::UI

/*
 * Fills and switches the information panels of the lotto live screen. Init stores the controller,
 * hides the panel and writes the texts that do not change; SetEnabled then shows the panel and
 * adds sample timer values or click handlers, and SetDisabled hides it again. Texts go through
 * Copy or FormatLiveCopy, which look up a key in the locale and put arguments into its
 * placeholders. The check-in and replay panels also have a state setter that picks which of their
 * parts are visible. For the replay panel that setter has to run before SetEnabled, which decides
 * what to do from the parts that are active.
 */
#include "devtools/live/ViewLottoLiveInfo.h"

#include <cctype>

#include "devtools/live/ViewLottoLiveController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Live::UI {

namespace {

using Engine::ComponentRegistry;
// Registration happens as a side effect of initialising this constant, so nothing needs to read
// it. The && chain stops at the first Register that returns false, and the panels after it are
// then not registered.
const bool s_Registered =
    ComponentRegistry::Register<ViewLottoLiveCountdownInfo, Tarsil::UGUI::AbstractCanvasElement>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveCountdownInfo") &&
    ComponentRegistry::Register<ViewLottoLiveCheckInInfo, Tarsil::UGUI::AbstractCanvasElement>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveCheckInInfo") &&
    ComponentRegistry::Register<ViewLottoLiveJustMissedInfo, Tarsil::UGUI::AbstractCanvasElement>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveJustMissedInfo") &&
    ComponentRegistry::Register<ViewLottoLiveReplayInfo, Tarsil::UGUI::AbstractCanvasElement>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveReplayInfo") &&
    ComponentRegistry::Register<ViewLottoLiveAllPlayedInfo, Tarsil::UGUI::AbstractCanvasElement>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveAllPlayedInfo");

// Sample arguments, matched by position: AMOUNT can fill only {0}, while WINNER fills {0}, {1} and
// {2}.
const std::vector<std::string> AMOUNT{"100.00"};
const std::vector<std::string> WINNER{"Firstname", "Ll", "ST"};

// Falls back to the key itself when there is no app instance or no locale manager, so a label then
// shows the key instead of the call failing. InstanceExists has to be asked before Instance is
// used.
std::string Copy(const std::string& key) {
    if (!AppContent::InstanceExists()) return key;
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

// A null reference is skipped, so a panel whose prefab leaves the object unset still works.
void SetActive(const std::shared_ptr<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the scene object that carries the button, not the button component, so both pointers
// are checked first.
void ShowButton(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, bool shown) {
    if (button && button->sceneObject()) button->sceneObject()->SetActive(shown);
}

}  // namespace

// Works in one pass from left to right and never rescans inserted text, so an argument that itself
// contains "{0}" is left as it is. With the copy "Win {0} at {1}" and the single argument
// "100.00", the result is "Win 100.00 at {1}".
std::string FormatLiveCopy(const std::string& key, const std::vector<std::string>& arguments) {
    const std::string copy = Copy(key);
    std::string out;
    for (size_t i = 0; i < copy.size();) {
        if (copy[i] == '{') {
            size_t j = i + 1;
            // Takes at most three digits, which keeps the index at 999 or less, so std::stoul
            // cannot overflow. For "{1234}" the scan stops on the 4, which is no closing brace,
            // and the text stays. The cast to unsigned char is needed because std::isdigit is
            // undefined for negative values, which bytes of non-ASCII copy can have.
            while (j < copy.size() && j - i <= 3 && std::isdigit(static_cast<unsigned char>(copy[j])))
                ++j;
            // The first test rejects "{}", which has no digits, and the second stops a read past
            // the end when the copy breaks off after "{1".
            if (j > i + 1 && j < copy.size() && copy[j] == '}') {
                // For "{12}" at position 0, j is 3, so two characters are taken from position 1
                // and the index is 12.
                const size_t index = std::stoul(copy.substr(i + 1, j - i - 1));
                if (index < arguments.size()) {
                    out += arguments[index];
                    // Continues after the closing brace; an index without an argument skips this
                    // and falls through to the plain copy below.
                    i = j + 1;
                    continue;
                }
            }
        }
        // A brace that opens no usable placeholder is copied alone and the scan resumes right
        // behind it. So "{{0}" gives "{" followed by the first argument.
        out += copy[i++];
    }
    return out;
}

// The destructor is pure virtual but still needs this body, because the destructor of each derived
// panel calls it.
ViewLottoLiveInfoElement::~ViewLottoLiveInfoElement() = default;

// SetDisabled is virtual, so the derived override already runs here, before the derived Init has
// written its texts. An override must therefore cope with a panel that has not been enabled yet.
void ViewLottoLiveInfoElement::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    m_LottoLiveController = controller;
    SetDisabled();
}

void ViewLottoLiveInfoElement::SetEnabled() {
    if (sceneObject()) sceneObject()->SetActive(true);
}

void ViewLottoLiveInfoElement::SetDisabled() {
    if (sceneObject()) sceneObject()->SetActive(false);
}

// Panels with click handlers remove them first and call this last, so the base clean-up runs with
// no handler left on their buttons.
void ViewLottoLiveInfoElement::DisposeSelf() {
    m_LottoLiveController.reset();
    AbstractCanvasElement::DisposeSelf();
}

void ViewLottoLiveInfoElement::SetText(const std::shared_ptr<Engine::UI::Label>& label,
                                       const std::string& text) {
    if (label) label->SetText(text);
}

// --- Countdown ---------------------------------------------------------------------------------

void ViewLottoLiveCountdownInfo::DescribeFields(Engine::FieldTable<ViewLottoLiveCountdownInfo>& f) {
    using C = ViewLottoLiveCountdownInfo;
    // The string and the member pointer are independent: renaming a member in C++ does not change
    // the name the table is given.
    f.Field("m_CountdownHeaderLabel", &C::m_CountdownHeaderLabel);
    f.Field("m_CountdownInfoLabel", &C::m_CountdownInfoLabel);
    f.Field("m_CountdownLabel", &C::m_CountdownLabel);
    f.Field("m_TimerLabel", &C::m_TimerLabel);
    f.Field("m_HoursShortLabel", &C::m_HoursShortLabel);
    f.Field("m_MinuteShortLabel", &C::m_MinuteShortLabel);
}

// Writes everything except m_TimerLabel, which SetEnabled fills each time the panel is shown.
void ViewLottoLiveCountdownInfo::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    ViewLottoLiveInfoElement::Init(controller);
    SetText(m_CountdownHeaderLabel, Copy("CP_LOTTOLIVE_COUNTDOWN_HEADER"));
    // The order of the arguments matters to the copy: {0} becomes "4 PM" and {1} becomes "100.00".
    SetText(m_CountdownInfoLabel, FormatLiveCopy("CP_LOTTOLIVE_COUNTDOWN_MESSAGE", {"4 PM", "100.00"}));
    SetText(m_CountdownLabel, Copy("CP_LOTTOLIVE_COUNTDOWN_VIDEO_STARTS_IN"));
    SetText(m_HoursShortLabel, Copy("CP_LOTTOLIVE_HOURS_SHORT"));
    SetText(m_MinuteShortLabel, Copy("CP_LOTTOLIVE_MINUTES_SHORT"));
}

// The timer gets a fixed sample value; nothing in this panel counts it down.
void ViewLottoLiveCountdownInfo::SetEnabled() {
    ViewLottoLiveInfoElement::SetEnabled();
    SetText(m_TimerLabel, "12:34");
}

// --- Check-in ----------------------------------------------------------------------------------

void ViewLottoLiveCheckInInfo::DescribeFields(Engine::FieldTable<ViewLottoLiveCheckInInfo>& f) {
    using C = ViewLottoLiveCheckInInfo;
    f.Field("m_CheckInHeaderLabel", &C::m_CheckInHeaderLabel);
    f.Field("m_CheckInInfoLabel", &C::m_CheckInInfoLabel);
    f.Field("m_CheckInButtonLabel", &C::m_CheckInButtonLabel);
    f.Field("m_CheckedInButtonLabel", &C::m_CheckedInButtonLabel);
    f.Field("m_CheckInButton", &C::m_CheckInButton);
    f.Field("m_CheckedInButton", &C::m_CheckedInButton);
}

// Only the two button captions are independent of the check-in state. The header, the message and
// the choice of visible button come from SetCheckInState, so Init alone leaves those as they were.
void ViewLottoLiveCheckInInfo::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    ViewLottoLiveInfoElement::Init(controller);
    SetText(m_CheckInButtonLabel, Copy("CP_LOTTOLIVE_CHECK_IN_BUTTON"));
    SetText(m_CheckedInButtonLabel, Copy("CP_LOTTOLIVE_CHECKED_IN_BUTTON"));
}

// Sets both texts and shows exactly one of the two buttons for a known state. It neither shows the
// panel nor adds handlers; that is left to SetEnabled.
void ViewLottoLiveCheckInInfo::SetCheckInState(CheckedInState state) {
    // Stored before the value is examined, so State() returns even an unknown value.
    m_CheckedInState = state;
    switch (state) {
        case CheckedInState::YesCheckedIn:
            SetText(m_CheckInHeaderLabel, Copy("CP_LOTTOLIVE_CHECKED_IN_HEADER"));
            SetText(m_CheckInInfoLabel, FormatLiveCopy("CP_LOTTOLIVE_CHECKED_IN_MESSAGE", AMOUNT));
            ShowButton(m_CheckInButton, false);
            ShowButton(m_CheckedInButton, true);
            return;
        case CheckedInState::NotCheckedIn:
            SetText(m_CheckInHeaderLabel, Copy("CP_LOTTOLIVE_CHECK_IN_HEADER"));
            SetText(m_CheckInInfoLabel, FormatLiveCopy("CP_LOTTOLIVE_CHECK_IN_MESSAGE", AMOUNT));
            ShowButton(m_CheckInButton, true);
            ShowButton(m_CheckedInButton, false);
            return;
    }
    // Reached only by a value outside the two enumerators, which a cast can produce, since both
    // cases return. The panel is emptied, both buttons are hidden and their handlers removed, so
    // no tap can leave this state.
    Engine::Log::Error("Unknown CheckedInState entered: " + std::to_string(static_cast<int32_t>(state)));
    SetText(m_CheckInHeaderLabel, "");
    SetText(m_CheckInInfoLabel, "");
    ShowButton(m_CheckInButton, false);
    ShowButton(m_CheckedInButton, false);
    Unhook();
}

void ViewLottoLiveCheckInInfo::SetEnabled() {
    ViewLottoLiveInfoElement::SetEnabled();
    // Removing first keeps a repeated SetEnabled from registering the same handlers again, so one
    // tap changes the state once.
    Unhook();
    if (m_CheckInButton)
        m_CheckInButton->OnClick.Add(this, &ViewLottoLiveCheckInInfo::HandleCheckInButtonOnClick);
    if (m_CheckedInButton)
        m_CheckedInButton->OnClick.Add(this, &ViewLottoLiveCheckInInfo::HandleCheckedInButtonOnClick);
}

// Also runs from Init through the base class, when no handler has been added yet.
void ViewLottoLiveCheckInInfo::SetDisabled() {
    ViewLottoLiveInfoElement::SetDisabled();
    Unhook();
}

// Remove has to name the same object and method pairs as the Add calls in SetEnabled; a handler
// added there needs its counterpart here.
void ViewLottoLiveCheckInInfo::Unhook() {
    if (m_CheckInButton)
        m_CheckInButton->OnClick.Remove(this, &ViewLottoLiveCheckInInfo::HandleCheckInButtonOnClick);
    if (m_CheckedInButton)
        m_CheckedInButton->OnClick.Remove(this, &ViewLottoLiveCheckInInfo::HandleCheckedInButtonOnClick);
}

// Together with the handler below this makes a local toggle: NotCheckedIn becomes YesCheckedIn,
// which swaps the visible button, and a tap on that one goes back.
void ViewLottoLiveCheckInInfo::HandleCheckInButtonOnClick() {
    SetCheckInState(CheckedInState::YesCheckedIn);
}

void ViewLottoLiveCheckInInfo::HandleCheckedInButtonOnClick() {
    SetCheckInState(CheckedInState::NotCheckedIn);
}

void ViewLottoLiveCheckInInfo::DisposeSelf() {
    Unhook();
    ViewLottoLiveInfoElement::DisposeSelf();
}

// --- Just missed -------------------------------------------------------------------------------

void ViewLottoLiveJustMissedInfo::DescribeFields(Engine::FieldTable<ViewLottoLiveJustMissedInfo>& f) {
    f.Field("m_JustMissedLabel", &ViewLottoLiveJustMissedInfo::m_JustMissedLabel);
}

// The message is complete after Init, so this panel needs no SetEnabled of its own.
void ViewLottoLiveJustMissedInfo::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    ViewLottoLiveInfoElement::Init(controller);
    SetText(m_JustMissedLabel, FormatLiveCopy("CP_LOTTOLIVE_JUST_MISSED_MESSAGE", AMOUNT));
}

// --- Replay ------------------------------------------------------------------------------------

void ViewLottoLiveReplayInfo::DescribeFields(Engine::FieldTable<ViewLottoLiveReplayInfo>& f) {
    using C = ViewLottoLiveReplayInfo;
    f.Field("m_ReplayCountdownGO", &C::m_ReplayCountdownGO);
    f.Field("m_PlayNowButtonGO", &C::m_PlayNowButtonGO);
    f.Field("m_ReplayInfoLabel", &C::m_ReplayInfoLabel);
    f.Field("m_CountdownHeaderLabel", &C::m_CountdownHeaderLabel);
    f.Field("m_TimerLabel", &C::m_TimerLabel);
    f.Field("m_HoursShortLabel", &C::m_HoursShortLabel);
    // The countdown panel's field is called m_MinuteShortLabel, without the s, so the two names
    // are not interchangeable.
    f.Field("m_MinutesShortLabel", &C::m_MinutesShortLabel);
    f.Field("m_SecondsShortLabel", &C::m_SecondsShortLabel);
    f.Field("m_PlayNowLabel", &C::m_PlayNowLabel);
    f.Field("m_CongratsMessageLabel", &C::m_CongratsMessageLabel);
    f.Field("m_CongratsWinnerLabel", &C::m_CongratsWinnerLabel);
    f.Field("m_PlayNowButton", &C::m_PlayNowButton);
}

// Writes the texts for all replay states at once; which of them can be seen is decided later by
// SetReplayInfoState. The timer is left to SetEnabled.
void ViewLottoLiveReplayInfo::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    ViewLottoLiveInfoElement::Init(controller);
    SetText(m_ReplayInfoLabel, FormatLiveCopy("CP_LOTTOLIVE_REPLAY_MESSAGE", {"12-3 PM"}));
    SetText(m_CountdownHeaderLabel, Copy("CP_LOTTOLIVE_REPLAY_COUNTDOWN_HEADER"));
    SetText(m_HoursShortLabel, Copy("CP_LOTTOLIVE_HOURS_SHORT"));
    SetText(m_MinutesShortLabel, Copy("CP_LOTTOLIVE_MINUTES_SHORT"));
    SetText(m_SecondsShortLabel, Copy("CP_LOTTOLIVE_SECONDS_SHORT"));
    SetText(m_PlayNowLabel, Copy("CP_LOTTOLIVE_PLAY_BUTTON"));
    SetText(m_CongratsMessageLabel, FormatLiveCopy("CP_LOTTOLIVE_CONGRATS_HEADER", AMOUNT));
    SetText(m_CongratsWinnerLabel, FormatLiveCopy("CP_LOTTOLIVE_CONTRATS_WINNER", WINNER));
}

// Countdown and Pending look the same: the countdown is on and the play button off. Ready reverses
// this, and an unknown value turns both off.
void ViewLottoLiveReplayInfo::SetReplayInfoState(ReplayInfoState state) {
    SetActive(m_ReplayCountdownGO, state == ReplayInfoState::Countdown || state == ReplayInfoState::Pending);
    SetActive(m_PlayNowButtonGO, state == ReplayInfoState::Ready);
}

// Acts on which part is active, so call SetReplayInfoState first. After Ready the play button gets
// its handler; after Countdown or Pending only the timer is written. A later change of state needs
// another SetEnabled to bring the timer or handler up to date.
void ViewLottoLiveReplayInfo::SetEnabled() {
    ViewLottoLiveInfoElement::SetEnabled();
    if (m_ReplayCountdownGO && m_ReplayCountdownGO->activeSelf()) {
        SetText(m_TimerLabel, "12:34:56");
    } else if (m_PlayNowButtonGO && m_PlayNowButtonGO->activeSelf() && m_PlayNowButton) {
        // Removed before it is added, so enabling the panel twice in Ready does not register the
        // handler twice.
        m_PlayNowButton->OnClick.Remove(this, &ViewLottoLiveReplayInfo::HandlePlayNowButtonOnClick);
        m_PlayNowButton->OnClick.Add(this, &ViewLottoLiveReplayInfo::HandlePlayNowButtonOnClick);
    }
}

void ViewLottoLiveReplayInfo::SetDisabled() {
    ViewLottoLiveInfoElement::SetDisabled();
    if (m_ReplayCountdownGO && !m_ReplayCountdownGO->activeSelf() && m_PlayNowButtonGO &&
        m_PlayNowButtonGO->activeSelf() && m_PlayNowButton)
        m_PlayNowButton->OnClick.Remove(this, &ViewLottoLiveReplayInfo::HandlePlayNowButtonOnClick);
}

// Removes the handler whichever part is active, so disposal does not depend on the last replay
// state.
void ViewLottoLiveReplayInfo::DisposeSelf() {
    if (m_PlayNowButton)
        m_PlayNowButton->OnClick.Remove(this, &ViewLottoLiveReplayInfo::HandlePlayNowButtonOnClick);
    ViewLottoLiveInfoElement::DisposeSelf();
}

// --- All played --------------------------------------------------------------------------------

void ViewLottoLiveAllPlayedInfo::DescribeFields(Engine::FieldTable<ViewLottoLiveAllPlayedInfo>& f) {
    using C = ViewLottoLiveAllPlayedInfo;
    f.Field("m_AllPlayedLabel", &C::m_AllPlayedLabel);
    f.Field("m_CongratsMessageLabel", &C::m_CongratsMessageLabel);
    f.Field("m_CongratsWinnerLabel", &C::m_CongratsWinnerLabel);
}

// Uses the same congratulation keys and sample winner as the replay panel, so a change to that
// copy shows in both.
void ViewLottoLiveAllPlayedInfo::Init(const std::shared_ptr<ViewLottoLiveController>& controller) {
    ViewLottoLiveInfoElement::Init(controller);
    SetText(m_AllPlayedLabel, FormatLiveCopy("CP_LOTTOLIVE_ALL_PLAYED_MESSAGE", {"4 PM"}));
    SetText(m_CongratsMessageLabel, FormatLiveCopy("CP_LOTTOLIVE_CONGRATS_HEADER", AMOUNT));
    SetText(m_CongratsWinnerLabel, FormatLiveCopy("CP_LOTTOLIVE_CONTRATS_WINNER", WINNER));
}

}  // namespace Vexlo::Lotto::Live::UI

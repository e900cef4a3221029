/*
 * Holds the counts and listener lists of a run in one shared state that the reports and queries go
 * through. State and loading reports record their value before they dispatch, so a listener that
 * asks Reached or LastLoading already sees the new one. Nothing is replayed: a listener added
 * after "lobby" was reported has to ask Reached.
 */
#include "framework/core/RunMonitor.h"

#include <algorithm>
#include <map>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Core {
namespace {

struct MonitorState {
    std::map<std::string, int> reached;
    int lastLoading = -1;
    Engine::Event<RunMonitor::StateArgs> onState;
    Engine::Event<RunMonitor::LoadingArgs> onLoading;
    Engine::Event<RunMonitor::FatalErrorArgs> onFatalError;
    Engine::Event<RunMonitor::SoundArgs> onSound;
    Engine::Event<RunMonitor::AudioGroupArgs> onAudioGroupMuted;
    Engine::Event<RunMonitor::NoteArgs> onNote;
};

// Built on first use, so code that runs during static initialisation finds it ready.
MonitorState& S() {
    static MonitorState s;
    return s;
}

// Clears the events in place instead of replacing the state, so references handed out by OnState
// and the others stay valid.
const Engine::OnEngineReset s_Reset{[] {
    auto& s = S();
    s.reached.clear();
    s.lastLoading = -1;
    s.onState.Clear();
    s.onLoading.Clear();
    s.onFatalError.Clear();
    s.onSound.Clear();
    s.onAudioGroupMuted.Clear();
    s.onNote.Clear();
}};

}  // namespace

void RunMonitor::ReportState(const std::string& state) {
    ++S().reached[state];
    Dispatch(S().onState, nullptr, StateArgs{state});
}

bool RunMonitor::Reached(const std::string& state) {
    return Count(state) > 0;
}

int RunMonitor::Count(const std::string& state) {
    const auto it = S().reached.find(state);
    // Uses find, not operator[], so asking about an unreported state gives 0 and adds no entry.
    return it == S().reached.end() ? 0 : it->second;
}

void RunMonitor::ReportLoading(int percent) {
    // Clamped before it is stored and sent: 130 becomes 100 and -5 becomes 0, so -1 can only mean
    // that nothing was reported.
    percent = std::clamp(percent, 0, 100);
    S().lastLoading = percent;
    Dispatch(S().onLoading, nullptr, LoadingArgs{percent});
}

int RunMonitor::LastLoading() {
    return S().lastLoading;
}

void RunMonitor::ReportFatalError(const std::string& header, const std::string& message,
                                  const std::string& context) {
    Dispatch(S().onFatalError, nullptr, FatalErrorArgs{header, message, context});
}

void RunMonitor::ReportSound(const std::string& clipKey, int32_t groupKey, bool muted) {
    // Leaves before SoundArgs is built, which would copy the key string for nobody.
    if (S().onSound.Count() == 0) return;
    Dispatch(S().onSound, nullptr, SoundArgs{clipKey, groupKey, muted});
}

void RunMonitor::ReportAudioGroupMuted(int32_t groupKey, bool muted) {
    Dispatch(S().onAudioGroupMuted, nullptr, AudioGroupArgs{groupKey, muted});
}

void RunMonitor::ReportNote(const std::string& text) {
    Dispatch(S().onNote, nullptr, NoteArgs{text});
}

Engine::Event<RunMonitor::NoteArgs>& RunMonitor::OnNote() {
    return S().onNote;
}

Engine::Event<RunMonitor::StateArgs>& RunMonitor::OnState() {
    return S().onState;
}

Engine::Event<RunMonitor::LoadingArgs>& RunMonitor::OnLoading() {
    return S().onLoading;
}

Engine::Event<RunMonitor::FatalErrorArgs>& RunMonitor::OnFatalError() {
    return S().onFatalError;
}

Engine::Event<RunMonitor::SoundArgs>& RunMonitor::OnSound() {
    return S().onSound;
}

Engine::Event<RunMonitor::AudioGroupArgs>& RunMonitor::OnAudioGroupMuted() {
    return S().onAudioGroupMuted;
}

}  // namespace Tarsil::Core

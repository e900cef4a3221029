#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace Tarsil::Core {

// What the app tells whoever watches a run (the executable, end-to-end tests), without knowing who
// does: the named moments it reaches, the loading percentage it shows and the fatal errors it asks
// to show. Reporting costs nothing when nobody listens. The engine reset forgets what was reached
// and drops the listeners.
//
// States are short lower-case names: "boot-end" (the sign-in flow has handed over to the app),
// "post-login" (the post-login work starts), "lobby-asked" (the post-login checks have ended and
// ask for the lobby), "lobby" (the lobby is on screen), "draw" (a keno
// drawing starts).
//
// Sounds: the audio manager reports each clip as it starts (with its group and whether that group
// or the whole manager is muted then) and each change of a group's mute.
class RunMonitor {
public:
    struct StateArgs {
        std::string state;
    };
    struct LoadingArgs {
        int percent = 0;
    };
    struct FatalErrorArgs {
        // The record's texts, in the form the player reads them.
        std::string header;
        std::string message;
        // Where the app asked for it (a short name of the failing step).
        std::string context;
    };

    struct SoundArgs {
        std::string clipKey;
        int32_t groupKey = 0;
        bool muted = false;
    };
    struct AudioGroupArgs {
        int32_t groupKey = 0;
        bool muted = false;
    };

    static void ReportState(const std::string& state);
    // Whether the state was reported since the start (or the last engine reset), and how often.
    static bool Reached(const std::string& state);
    static int Count(const std::string& state);

    // The loading screen's percentage, 0 to 100, each time the screen shows a new one.
    static void ReportLoading(int percent);
    // The last percentage reported, or -1 when none was.
    static int LastLoading();

    static void ReportFatalError(const std::string& header, const std::string& message,
                                 const std::string& context);

    static void ReportSound(const std::string& clipKey, int32_t groupKey, bool muted);
    static void ReportAudioGroupMuted(int32_t groupKey, bool muted);
    // Why the app does what a player might not expect there ("the back key asks whether to quit; it
    // does not close the prompt"), in words a player understands.
    struct NoteArgs {
        std::string text;
    };
    static void ReportNote(const std::string& text);

    static Engine::Event<StateArgs>& OnState();
    static Engine::Event<NoteArgs>& OnNote();
    static Engine::Event<LoadingArgs>& OnLoading();
    static Engine::Event<FatalErrorArgs>& OnFatalError();
    static Engine::Event<SoundArgs>& OnSound();
    static Engine::Event<AudioGroupArgs>& OnAudioGroupMuted();
};

}  // namespace Tarsil::Core

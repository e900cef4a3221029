/*
 * Gives senders and handlers one shared spelling for each message name. Client handlers are found
 * by the exact text, so a mismatch raises no error: the message simply goes unhandled. Use the
 * constants on both sides rather than typing the text.
 */
#pragma once

namespace Vexlo::Lotto::Data {

// The names of the messages that travel through the mediators. Three pre-live-draw texts are
// shorter than their constants' names.
class MediatorConstants {
public:
    MediatorConstants() = delete;

    // These are char arrays that convert to std::string when passed to the mediator. Comparing two
    // of them directly with == would compare addresses, not text.
    static constexpr char SEND_PRE_LIVE_DRAWING_MESSAGE[] = "SEND_PRE_LIVE_DRAWING_MESSAGE";
    static constexpr char SEND_LIVE_DRAWING_MESSAGE[] = "SEND_LIVE_DRAWING_MESSAGE";
    // The text lacks the LIVE of the constant's name, so a literal copied from the name would not
    // match.
    static constexpr char NOTIFY_KENO_PRE_LIVE_DRAW_READY[] = "NOTIFY_KENO_PRE_DRAW_READY";
    static constexpr char NOTIFY_KENO_LIVE_DRAW_READY[] = "NOTIFY_KENO_LIVE_DRAW_READY";
    // Unlike the ready, notification and view texts of the pre-live draw, this one keeps LIVE.
    static constexpr char NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN[] = "NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN";
    static constexpr char SHOW_KENO_PRE_LIVE_DRAW_NOTIFICATION[] = "SHOW_KENO_PRE_DRAW_NOTIFICATION";
    static constexpr char SHOW_KENO_LIVE_DRAW_NOTIFICATION[] = "SHOW_KENO_LIVE_DRAW_NOTIFICATION";
    static constexpr char SHOW_KENO_PRE_LIVE_DRAW_VIEW[] = "SHOW_KENO_PRE_DRAW_VIEW";
    static constexpr char SHOW_KENO_LIVE_DRAW_VIEW[] = "SHOW_KENO_LIVE_DRAW_VIEW";
    // The active and inactive states are separate messages, so a client that follows both needs a
    // handler for each.
    static constexpr char KENO_CARD_TUTORIAL_ACTIVE[] = "KENO_CARD_TUTORIAL_ACTIVE";
    static constexpr char KENO_CARD_TUTORIAL_INACTIVE[] = "KENO_CARD_TUTORIAL_INACTIVE";
    static constexpr char SHOW_KENO_HUD_CONTEST_ENTRIES[] = "SHOW_KENO_HUD_CONTEST_ENTRIES";
    // A message of its own: lookup does not match prefixes, so a handler for the shorter name
    // above is not called for it.
    static constexpr char SHOW_KENO_HUD_CONTEST_ENTRIES_COMPLETE[] = "SHOW_KENO_HUD_CONTEST_ENTRIES_COMPLETE";
    static constexpr char SHOW_KENO_HUD_PROGRESS_BAR[] = "SHOW_KENO_HUD_PROGRESS_BAR";
    static constexpr char KENO_HUD_PROGRESS_UPDATE_COMPLETE[] = "KENO_HUD_PROGRESS_UPDATE_COMPLETE";
    static constexpr char RESET_KENO_HUD_PROGRESS_BAR[] = "RESET_KENO_HUD_PROGRESS_BAR";
    static constexpr char SHOW_KENO_HUD_SUBMISSION_BAR[] = "SHOW_KENO_HUD_SUBMISSION_BAR";
    static constexpr char SHOW_KENO_HUD_SUBMISSION_BAR_COMPLETE[] = "SHOW_KENO_HUD_SUBMISSION_BAR_COMPLETE";
    static constexpr char HIDE_KENO_HUD_SUBMISSION_BAR[] = "HIDE_KENO_HUD_SUBMISSION_BAR";
    static constexpr char HIDE_KENO_HUD_SUBMISSION_BAR_COMPLETE[] = "HIDE_KENO_HUD_SUBMISSION_BAR_COMPLETE";
    static constexpr char LOTTO_CARD_TUTORIAL_ACTIVE[] = "LOTTO_CARD_TUTORIAL_ACTIVE";
    static constexpr char LOTTO_CARD_TUTORIAL_INACTIVE[] = "LOTTO_CARD_TUTORIAL_INACTIVE";
    static constexpr char AD_NETWORK_MANAGER_AD_ACTIVE[] = "AD_NETWORK_MANAGER_AD_ACTIVE";
    static constexpr char AD_NETWORK_MANAGER_AD_INACTIVE[] = "AD_NETWORK_MANAGER_AD_INACTIVE";
    static constexpr char DEBUG_FORCE_KENO_TUTORIAL[] = "DEBUG_FORCE_KENO_TUTORIAL";
};

}  // namespace Vexlo::Lotto::Data

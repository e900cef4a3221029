/*
 * Gives every screen layer a name and a depth as two parallel lists of compile-time constants. A
 * LAYER_ text and the DEPTH_ number with the same ending belong together, but nothing in the class
 * ties them, so a new layer needs an entry in both lists, at the same place in the order. The
 * class holds no state and cannot be created.
 */
#pragma once

namespace Vexlo::Lotto::Data {

// Names and depths of the screen layers, one content group each. The more negative the depth, the
// nearer the group is to the UI camera, so each layer covers those listed before it.
class UIConstants {
public:
    UIConstants() = delete;

    static constexpr char LAYER_NULL[] = "NULL";
    static constexpr char LAYER_UGUI_VIEW[] = "UGUI VIEW";
    static constexpr char LAYER_UGUI_TUTORIAL[] = "UGUI TUTORIAL";
    static constexpr char LAYER_UGUI_NAVBAR[] = "UGUI NAVBAR";
    static constexpr char LAYER_UGUI_APP_LOBBY_VICTORY_MODAL[] = "UGUI APP LOBBY VICTORY MODAL";
    static constexpr char LAYER_UGUI_MODAL[] = "UGUI MODAL";
    static constexpr char LAYER_UGUI_HUD[] = "UGUI HUD";
    static constexpr char LAYER_UGUI_KENO_HUD[] = "UGUI KENO HUD";
    static constexpr char LAYER_UGUI_KENO_TIME_WASTER_HUD[] = "UGUI KENO TIME WASTER HUD";
    static constexpr char LAYER_UGUI_DISCLAIMER[] = "UGUI DISCLAIMER";
    static constexpr char LAYER_UGUI_PROMPT[] = "UGUI PROMPT";
    static constexpr char LAYER_UGUI_UPPER_PROMPT[] = "UGUI UPPER PROMPT";
    static constexpr char LAYER_UGUI_USER_LOGIN[] = "UGUI USER LOGIN";
    static constexpr char LAYER_UGUI_USER_UPPER_LOGIN[] = "UGUI USER UPPER LOGIN";
    static constexpr char LAYER_UGUI_APP_MENU[] = "UGUI APP MENU";
    static constexpr char LAYER_UGUI_KENO_NOTIFICATION[] = "UGUI KENO NOTIFICATION";
    static constexpr char LAYER_UGUI_NO_CONNECTION_ERROR[] = "UGUI NO CONNECTION ERROR";
    static constexpr char LAYER_UGUI_ANDROID_QUIT_ERROR[] = "UGUI ANDROID QUIT ERROR";
    static constexpr char LAYER_UGUI_LOADER[] = "UGUI LOADER";
    static constexpr char LAYER_UGUI_ERROR[] = "UGUI ERROR";
    static constexpr char LAYER_UGUI_BLOCKER[] = "UGUI BLOCKER";
    static constexpr char LAYER_UGUI_LEANPLUM_DIALOG[] = "UGUI LEANPLUM DIALOG";
    static constexpr char LAYER_UGUI_AD_SIMULATION[] = "UGUI AD SIMULATION";
    static constexpr char LAYER_UGUI_FATAL_ERROR[] = "UGUI FATAL ERROR";

    // The one positive depth: this layer lies farthest from the camera, behind the view at 0.
    static constexpr float DEPTH_NULL = 10.0f;
    static constexpr float DEPTH_UGUI_VIEW = 0.0f;
    static constexpr float DEPTH_UGUI_TUTORIAL = -1.0f;
    static constexpr float DEPTH_UGUI_NAVBAR = -2.0f;
    // No layer uses -3, so one could go between the navbar at -2 and this modal without
    // renumbering the others.
    static constexpr float DEPTH_UGUI_APP_LOBBY_VICTORY_MODAL = -4.0f;
    static constexpr float DEPTH_UGUI_MODAL = -5.0f;
    static constexpr float DEPTH_UGUI_HUD = -10.0f;
    static constexpr float DEPTH_UGUI_KENO_HUD = -11.0f;
    static constexpr float DEPTH_UGUI_KENO_TIME_WASTER_HUD = -12.0f;
    static constexpr float DEPTH_UGUI_DISCLAIMER = -13.0f;
    static constexpr float DEPTH_UGUI_PROMPT = -15.0f;
    static constexpr float DEPTH_UGUI_UPPER_PROMPT = -20.0f;
    // The step from -20 to -60 leaves a wide free range between the prompts and the login layers,
    // which cover them.
    static constexpr float DEPTH_UGUI_USER_LOGIN = -60.0f;
    static constexpr float DEPTH_UGUI_USER_UPPER_LOGIN = -65.0f;
    static constexpr float DEPTH_UGUI_APP_MENU = -70.0f;
    static constexpr float DEPTH_UGUI_KENO_NOTIFICATION = -75.0f;
    static constexpr float DEPTH_UGUI_NO_CONNECTION_ERROR = -85.0f;
    static constexpr float DEPTH_UGUI_ANDROID_QUIT_ERROR = -95.0f;
    static constexpr float DEPTH_UGUI_LOADER = -98.0f;
    static constexpr float DEPTH_UGUI_ERROR = -99.0f;
    // Covers the loader at -98 and the error at -99; only the three layers below, from -101 on,
    // still show above it.
    static constexpr float DEPTH_UGUI_BLOCKER = -100.0f;
    static constexpr float DEPTH_UGUI_LEANPLUM_DIALOG = -101.0f;
    static constexpr float DEPTH_UGUI_AD_SIMULATION = -102.0f;
    // The lowest depth of the list, so this group covers the other layers; a new layer has to stay
    // above -110 to keep that true.
    static constexpr float DEPTH_UGUI_FATAL_ERROR = -110.0f;
};

}  // namespace Vexlo::Lotto::Data

#!/usr/bin/env python3
"""Writes the keno mini-path choices screen with its card layout
(LibraryL30ViewMiniPathChoicesAssets) and the keno time-waster HUD (LibraryTimeWasterHUDAssets)
into gamedata/libraries, with placeholder art. Run from the repository root after changing a
layout here; the written files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
# A screen's root scales its 1920x1080 layout to the device's screen, the side that fits less
# deciding, so that nothing falls off the edges.
SCALER = {"type": "Engine.UI.CanvasScaler",
          "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "screenMatchMode": 1}}
SCREEN = [1920, 1080]
CARD = [380, 520]


def image(color, raycast=True):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Engine.UI.Image", "fields": fields}


def raw_image():
    return {"type": "Engine.UI.RawImage", "fields": {"color": "#FFFFFFFF", "raycastTarget": False}}


def label(text, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "color": color, "raycastTarget": False}}


def button(name, size, pos, text, color="#61EE1CFF"):
    children = [node("Label", size, None, [label(text)])] if text else None
    return node(name, size, pos, [image(color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], children)


def library(name, files):
    folder = os.path.join(ROOT, name, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    for file_name, doc in files.items():
        with open(os.path.join(folder, file_name), "w") as f:
            if isinstance(doc, str):
                f.write(doc)
            else:
                json.dump(doc, f, indent=1)
                f.write("\n")


# --- Mini-path choices ------------------------------------------------------------------------------

def card(name, prefix, active=True):
    """A mini-path card: its body that flies and spins, with a front (thumbnail or name, the status
    decorations) and a back, and the button over it. References are paths from the document's root,
    which prefix leads to."""
    p = prefix
    c = p + "CardContainer/"
    refs = {"CardContainer": c.rstrip("/"), "Front": c + "Front", "Back": c + "Back",
            "PlayedOverlay": c + "Front/PlayedOverlay", "Played": c + "Front/Played",
            "PlayNow": c + "Front/PlayNow", "CardNameLbl": c + "Front/CardNameLbl",
            "PlayedLbl": c + "Front/Played/PlayedLbl", "PlayNowLbl": c + "Front/PlayNow/PlayNowLbl",
            "m_CardRawImage": c + "Front/CardRawImage", "CardBtn": c + "CardBtn"}
    return node(name, CARD, None, [{"type": "Vexlo.Keno.MiniPathCard", "fields": refs}], [
        node("CardContainer", CARD, [0, 0], None, [
            node("Front", CARD, [0, 0], [image("#1B3F8BFF", raycast=False)], [
                node("CardRawImage", [340, 340], [0, 60], [raw_image()], active=False),
                node("CardNameLbl", [340, 120], [0, 60], [label("")]),
                node("PlayedOverlay", CARD, [0, 0], [image("#00000099", raycast=False)]),
                node("Played", [300, 70], [0, -190], [image("#7A7A7AFF", raycast=False)],
                     [node("PlayedLbl", [300, 70], [0, 0], [label("")])]),
                node("PlayNow", [300, 70], [0, -190], [image("#61EE1CFF", raycast=False)],
                     [node("PlayNowLbl", [300, 70], [0, 0], [label("")])])]),
            node("Back", CARD, [0, 0], [image("#F2D596FF", raycast=False)], active=False),
            button("CardBtn", CARD, [0, 0], "", "#FFFFFF00")])], active=active)


def mini_path_choices():
    refs = {"HeaderVisuals": "HeaderVisuals", "FooterVisuals": "FooterVisuals", "Visuals": "Visuals",
            "CardsContent": "Visuals/CardsContent", "SelectedContent": "Visuals/SelectedContent",
            "HeaderLbl": "HeaderVisuals/HeaderLbl", "SubHeaderLbl": "HeaderVisuals/SubHeaderLbl",
            "FooterLbl": "FooterVisuals/FooterLbl", "TimeLeftLbl": "HeaderVisuals/Timer/TimeLeftLbl",
            "MinsLbl": "HeaderVisuals/Timer/MinsLbl", "SecsLbl": "HeaderVisuals/Timer/SecsLbl",
            "TimerLbl": "HeaderVisuals/Timer/TimerLbl", "CardNumberLbl": "FooterVisuals/CardNumberLbl",
            "Background": "Background", "BlackOverlay": "BlackOverlay",
            "CloseButton": "HeaderVisuals/CloseButton", "MiniPathCard": "Visuals/CardsContent/MiniPathCard"}
    doc = node("ViewMiniPathChoices_TProc", SCREEN, None, [
        CANVAS, SCALER, {"type": "Vexlo.Keno.ViewMiniPathChoicesContent", "fields": refs}], [
        node("Background", SCREEN, [0, 0], [image("#FFFFFFFF")]),
        node("HeaderVisuals", [1920, 240], [0, 420], None, [
            node("HeaderLbl", [1200, 80], [0, 40], [label("")]),
            node("SubHeaderLbl", [1200, 60], [0, -40], [label("")]),
            node("Timer", [360, 160], [-740, 0], None, [
                node("TimeLeftLbl", [360, 40], [0, 50], [label("")]),
                node("TimerLbl", [360, 60], [0, 0], [label("")]),
                node("MinsLbl", [120, 30], [-70, -50], [label("")]),
                node("SecsLbl", [120, 30], [70, -50], [label("")])]),
            button("CloseButton", [90, 90], [860, 40], "X", "#FFFFFFFF")]),
        node("Visuals", [1920, 600], [0, 0], None, [
            node("CardsContent", [1500, 560], [0, 0], [
                {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {
                    "spacing": 60, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
                    "childForceExpandWidth": False, "childForceExpandHeight": False}}],
                [card("MiniPathCard", "Visuals/CardsContent/MiniPathCard/", active=False)]),
            node("SelectedContent", [0, 0], [0, 0], None)]),
        node("FooterVisuals", [1920, 200], [0, -440], None, [
            node("FooterLbl", [1300, 120], [0, 0], [label("")]),
            node("CardNumberLbl", [120, 90], [760, 0], [label("")])]),
        node("BlackOverlay", SCREEN, [0, 0], [image("#000000FF", raycast=False)])])
    library("LibraryL30ViewMiniPathChoicesAssets", {
        # The token leaderboard requires this library too.
        "LibraryL30ViewMiniPathChoicesAssets.txt": "LibraryL30ViewMiniPathChoicesAssets\n",
        "ViewMiniPathChoices_TProc.prefab": doc,
        "MiniPathCard_TProc.prefab": card("MiniPathCard_TProc", "")})


# --- Time-waster HUD --------------------------------------------------------------------------------

def time_waster_hud():
    refs = {"VisualsContainer": "VisualsContainer", "ContentBar": "VisualsContainer/ContentBar",
            "PlayNowBtnRect": "VisualsContainer/PlayNowBtn", "PlayNowBtn": "VisualsContainer/PlayNowBtn",
            "TimeLbl": "VisualsContainer/ContentBar/TimeLbl"}
    doc = node("TimeWasterHUD_TProc", SCREEN, None, [
        CANVAS, SCALER, {"type": "Vexlo.Keno.TimeWasterHUDContent", "fields": refs}], [
        node("VisualsContainer", SCREEN, [0, 0], [image("#00000000")], [
            node("ContentBar", [1920, 160], [0, -620], [image("#0E2A61FF", raycast=False)], [
                node("TitleLbl", [1100, 60], [-200, 30], [label("Play while you wait for the Live Drawing!")]),
                node("SubtitleLbl", [1100, 40], [-200, -35], [label("Keno entries close in")]),
                node("TimeLbl", [300, 80], [650, 0], [label("")])]),
            button("PlayNowBtn", [360, 110], [0, -200], "PLAY NOW")])])
    library("LibraryTimeWasterHUDAssets", {"TimeWasterHUD_TProc.prefab": doc})


if __name__ == "__main__":
    mini_path_choices()
    time_waster_hud()

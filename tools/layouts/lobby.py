#!/usr/bin/env python3
"""Writes the lobby screen, the victory modal and the interrupter screen into gamedata/libraries,
with the libraries the lobby screen asks for and their plain placeholder pictures. Run from the
repository root after changing a layout here; the written files are what the build packs."""
import json
import os
import struct
import zlib
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
TOP_LEFT = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}

# The libraries the lobby screen needs, each with one placeholder picture of its own.
LOBBY_LIBRARIES = ["LibraryViewAppLobbyAssets", "LibraryViewAppLobbyBG", "LibraryGems", "LibraryVipStatusAssets",
                   "LibraryL23KenoCommonAssets", "LibraryL23ViewMainMenuKenoAssets", "LibraryLottoHUDAssets",
                   "LibraryAppLobbyShelfAssets", "LibraryVipUIAssets"]


def image(sprite=None, color=None, raycast=True):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Engine.UI.Image", "fields": fields}


def label(text, color=None):
    fields = {"text": text}
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Label", "fields": fields}


def button_parts(sprite):
    return [image(sprite), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]


def png(path, rgba):
    """A plain 8 x 8 picture of one colour."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(rgba) * 8 for _ in range(8))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def library(name, pictures):
    folder = os.path.join(ROOT, name, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    record_path = os.path.join(ROOT, name, "library.json")
    with open(record_path, "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    for picture, rgba in pictures.items():
        png(os.path.join(folder, picture), rgba)


def write(library_name, name, doc):
    path = os.path.join(ROOT, library_name, "PackageCommon", name + ".prefab")
    with open(path, "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


def lobby():
    pictures = {"LibraryViewAppLobbyAssets": {"AppLobbyPanel.png": (24, 40, 96, 255),
                                              "AppLobbyNameBar.png": (12, 20, 60, 255)}}
    for name in LOBBY_LIBRARIES:
        own = pictures.get(name, {})
        own.setdefault(name.replace("Library", "") + "Placeholder.png", (128, 128, 128, 255))
        library(name, own)
    content = {
        "Visuals": "Visuals",
        "InteractiveTileContainer": "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect/"
                                    "InteractiveTileContainer",
        "TileSelectPlayOutRectTransform": "TileSelectPlayOut",
        "TileSelectPlayOutCanvasGroup": "TileSelectPlayOut",
        "TileSelectPlayOutImage": "TileSelectPlayOut",
        "TopBarWelcomeNameLabel": "Visuals/NameBar/TopBarWelcomeNameLabel",
        "WelcomeLabel": "Visuals/WelcomeContainer/WelcomeLabel",
        "WelcomeNameLabel": "Visuals/WelcomeContainer/WelcomeNameLabel",
        "LegalBar": "Visuals/LegalBar",
        "SolidBackground": "SolidBackground",
        "RenderTextureBackground": "RenderTextureBackground",
        "SideBarContentContainer": "Visuals/SideBarContentContainer",
        "SideBarContent": "Visuals/SideBarContentContainer/SideBarContent",
        "CenterScrollRect": "Visuals/CenterScrollRect",
        "CenterScrollAreaContainer": "Visuals/CenterScrollRect/CenterScrollAreaContainer",
        "CenterScrollAreaContent": "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect/"
                                   "CenterScrollAreaContent",
        "CenterAnchorTileContainer": "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect/"
                                     "CenterScrollAreaContent/CenterAnchorTileContainer",
        "CenterMainContentRect": "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect",
        "WelcomeContainer": "Visuals/WelcomeContainer",
        "HorizontalLayoutGroup": "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect",
        "NameBar": "Visuals/NameBar",
    }
    main = "Visuals/CenterScrollRect/CenterScrollAreaContainer/CenterMainContentRect"
    doc = node("ViewAppLobby_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.AppLobby.ViewAppLobbyContent", "fields": content}], [
        node("SolidBackground", [1920, 1080], None, [image(None, "#101A3CFF", raycast=False)]),
        node("RenderTextureBackground", [1920, 1080], None,
             [{"type": "Engine.UI.RawImage", "fields": {"color": "#FFFFFF20", "raycastTarget": False}}]),
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("NameBar", [1200, 70], [120, 480], [image("AppLobbyNameBar.png", raycast=False)], [
                node("TopBarWelcomeNameLabel", [1200, 70], None, [label("")])]),
            node("SideBarContentContainer", [220, 900], [-840, -40], None, [
                node("SideBarContent", [200, 0], [0, 0], [
                    {"type": "Engine.UI.VerticalLayoutGroup", "fields": {
                        "spacing": 13.5, "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}}],
                     extra={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]})]),
            node("CenterScrollRect", [1640, 650], [120, -40], [
                {"type": "Engine.UI.ScrollRect", "fields": {
                    "content": main, "viewport": "Visuals/CenterScrollRect/CenterScrollAreaContainer",
                    "horizontal": True, "vertical": False}}], [
                node("CenterScrollAreaContainer", [1640, 650], [0, 0], [
                    {"type": "Engine.UI.Mask"}, image("AppLobbyPanel.png")], [
                    node("CenterMainContentRect", [0, 610], [0, 0], [
                        {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {
                            "spacing": 20, "childControlWidth": False, "childControlHeight": False,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}},
                        {"type": "Engine.UI.ContentSizeFitter", "fields": {"horizontalFit": 2}}], [
                        node("InteractiveTileContainer", [600, 610], None, None, active=False, extra=TOP_LEFT),
                        node("CenterScrollAreaContent", [0, 610], None, None, [
                            node("CenterAnchorTileContainer", [4000, 610], [0, 0],
                                 [{"type": "Engine.UI.GridLayoutGroup"},
                                  {"type": "Engine.UI.LayoutElement", "fields": {"ignoreLayout": True}}],
                                 extra=TOP_LEFT)], extra=TOP_LEFT)],
                         extra={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]})])]),
            node("WelcomeContainer", [900, 500], [0, 0], [image("AppLobbyPanel.png")], [
                node("WelcomeLabel", [800, 100], [0, 80], [label("")]),
                node("WelcomeNameLabel", [800, 100], [0, -60], [label("")])], active=False),
            node("LegalBar", [1800, 40], [0, -520], [label("")]),
        ]),
        node("TileSelectPlayOut", [290, 295], [0, 0], [
            {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            image(None, "#FFFFFFFF", raycast=False)]),
    ])
    write("LibraryViewAppLobbyAssets", "ViewAppLobby_TProc", doc)


def victory_modal():
    library("LibraryLottoDSVictoryModalAssets", {"VictoryPanel.png": (40, 20, 90, 255),
                                                 "VictoryButton.png": (97, 238, 28, 255)})

    def follow_up(name, message_label, play_label, button, y):
        return node(name, [900, 170], [0, y], None, [
            node(message_label, [560, 150], [-160, 0], [label("")]),
            node(button, [280, 110], [300, 0], button_parts("VictoryButton.png"),
                 [node(play_label, [280, 110], None, [label("")])])])

    refs = {
        "Visuals": "Visuals",
        "PowerMatchContainer": "Visuals/PowerMatchContainer",
        "KenoContainer": "Visuals/KenoContainer",
        "HeaderLbl": "Visuals/HeaderLbl",
        "SubHeaderLbl": "Visuals/SubHeaderLbl",
        "PowerNumberMessageLbl": "Visuals/PowerMatchContainer/PowerNumberMessageLbl",
        "PowerNumberPlayBtn": "Visuals/PowerMatchContainer/PowerNumberPlayBtn",
        "PowerNumberPlayLbl": "Visuals/PowerMatchContainer/PowerNumberPlayBtn/PowerNumberPlayLbl",
        "KenoMessageLbl": "Visuals/KenoContainer/KenoMessageLbl",
        "KenoPlayBtn": "Visuals/KenoContainer/KenoPlayBtn",
        "KenoPlayLbl": "Visuals/KenoContainer/KenoPlayBtn/KenoPlayLbl",
    }
    doc = node("LottoDSVictoryModal_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Cards.LottoDSVictoryModalContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#000000B0")]),
        node("Visuals", [1100, 800], [0, 0], [image("VictoryPanel.png")], [
            node("HeaderLbl", [1000, 110], [0, 310], [label("VICTORY")]),
            node("SubHeaderLbl", [1000, 80], [0, 210], [label("")]),
            follow_up("PowerMatchContainer", "PowerNumberMessageLbl", "PowerNumberPlayLbl", "PowerNumberPlayBtn", 40),
            follow_up("KenoContainer", "KenoMessageLbl", "KenoPlayLbl", "KenoPlayBtn", -180)])])
    write("LibraryLottoDSVictoryModalAssets", "LottoDSVictoryModal_TProc", doc)


def interrupter():
    library("LibraryViewInterrupterMessageAssets", {"InterrupterLogo.png": (240, 180, 40, 255),
                                                    "InterrupterButton.png": (97, 238, 28, 255),
                                                    "InterrupterClose.png": (200, 200, 200, 255)})
    refs = {"m_KeepPlayingBtn": "Visuals/KeepPlayingBtn", "m_CloseBtn": "Visuals/CloseBtn",
            "m_MessageLabel": "Visuals/MessageLabel", "m_Logo": "Visuals/Logo",
            "m_KeepPlayingLabel": "Visuals/KeepPlayingBtn/KeepPlayingLabel"}
    doc = node("ViewInterrupterMessage_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewInterrupterMessageContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#101A3CFF")]),
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("Logo", [500, 250], [0, 300], [image("InterrupterLogo.png")]),
            node("MessageLabel", [1400, 300], [0, 20], [label("")]),
            node("KeepPlayingBtn", [420, 120], [0, -300], button_parts("InterrupterButton.png"),
                 [node("KeepPlayingLabel", [420, 120], None, [label("KEEP PLAYING")])]),
            node("CloseBtn", [90, 90], [880, 460], button_parts("InterrupterClose.png"))])])
    write("LibraryViewInterrupterMessageAssets", "ViewInterrupterMessage_TProc", doc)


if __name__ == "__main__":
    lobby()
    victory_modal()
    interrupter()

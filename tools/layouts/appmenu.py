#!/usr/bin/env python3
"""Writes the app menu's layouts (the sliding panel and its four cell kinds) and its chip sound
into gamedata/libraries. Run from the repository root after changing a layout here."""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

MENU = "LibraryL22ViewAppMenuAssets"
AUDIO = "LibraryAudioExternalCommon"
CELL_WIDTH = 720


def image(color):
    return {"type": "Engine.UI.Image", "fields": {"color": color}}


def label(text, size=36, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "fontSize": size, "color": color}}


def min_height(h):
    return {"type": "Engine.UI.LayoutElement", "fields": {"minHeight": h}}


def column():
    return [{"type": "Engine.UI.VerticalLayoutGroup", "fields": {
                "childControlWidth": False, "childControlHeight": True,
                "childForceExpandWidth": False, "childForceExpandHeight": False}},
            {"type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}]


def ensure(library, package, package_record):
    folder = os.path.join(ROOT, library, package)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, library, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "%s": %s\n  }\n}\n' % (package, json.dumps(package_record)))
    return folder


def write(folder, name, doc):
    with open(os.path.join(folder, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


def divider():
    return node("Divider", [CELL_WIDTH - 40, 2], [0, 0], [image("#FFFFFF40")], anchor=[0.5, 0], pivot=[0.5, 0])


def plain_cell(name, height, font, indent):
    return node(name, [CELL_WIDTH, height], None, [
        image("#2A0A30FF"), min_height(height),
        {"type": "Vexlo.Lotto.AppMenu.ClickableAppMenuCell", "fields": {"LabelTxt": "Label", "Divider": "Divider"}}],
        [node("Label", [CELL_WIDTH - indent - 20, height], [indent / 2, 0], [label("", font)]), divider()])


def parent_cell():
    height = 110
    return node("AppMenuCellParent_TProc", [CELL_WIDTH, height], None, [
        min_height(height),
        {"type": "Vexlo.Lotto.AppMenu.ClickableArrowAppMenuCell", "fields": {
            "m_ChildContainer": "ChildMask/ChildContainer", "m_ChildMask": "ChildMask",
            "m_Background": "Background", "m_LabelTxt": "Background/Label", "m_Arrow": "Background/Arrow",
            "m_Divider": "Background/Divider"}}], [
        node("Background", [CELL_WIDTH, height], [0, 0], [image("#2A0A30FF")], [
            node("Label", [CELL_WIDTH - 140, height], [-40, 0], [label("", 40)]),
            node("Arrow", [40, 40], [CELL_WIDTH / 2 - 50, 0], [image("#FFFFFFFF")]),
            divider()], anchor=[0.5, 1], pivot=[0.5, 1]),
        node("ChildMask", [CELL_WIDTH, 0], [0, -height], [image("#00000000"), {"type": "Engine.UI.Mask"}], [
            node("ChildContainer", [CELL_WIDTH, 0], [0, 0], column(), anchor=[0.5, 1], pivot=[0.5, 1])],
            anchor=[0.5, 1], pivot=[0.5, 1])])


def toggle_cell():
    height = 100
    return node("AppMenuCellChildToggle_TProc", [CELL_WIDTH, height], None, [
        image("#1E0724FF"), min_height(height),
        {"type": "Vexlo.Lotto.AppMenu.ToggleAppMenuCell", "fields": {
            "LabelTxt": "Label", "ToggleTxt": "ToggleLabel", "Toggle": "Toggle", "Divider": "Divider"}}], [
        node("Label", [CELL_WIDTH - 300, height], [-100, 0], [label("", 34)]),
        node("ToggleLabel", [90, height], [140, 0], [label("OFF", 30)]),
        node("Toggle", [120, 60], [CELL_WIDTH / 2 - 90, 0], [
            image("#808080FF"),
            {"type": "Vexlo.Lotto.AppMenu.AppMenuToggle", "fields": {
                "Handle": "Toggle/Handle", "EnabledColor": "#38C172FF", "DisabledColor": "#808080FF",
                "ToggleImg": "Toggle", "HandleImg": "Toggle/Handle"}}],
            [node("Handle", [56, 56], [-29.5, 0], [image("#808080FF")])]),
        divider()])


def menu():
    # The cells scroll vertically under the name: the developer sections are taller than the screen.
    scroll = "MenuContainer/ScrollArea"
    return node("ViewAppMenu_TProc", [1920, 1080], None, [
        {"type": "Engine.UI.Canvas"},
        {"type": "Vexlo.Lotto.AppMenu.ViewAppMenuContent", "fields": {
            "CloseBtn": "CloseArea", "CellContainer": scroll + "/CellContainer",
            "MenuContainer": "MenuContainer", "UsernameTxt": "MenuContainer/Username",
            "CellScrollRect": scroll}}], [
        node("CloseArea", [1920, 1080], None, [{"type": "Tarsil.UGUI.InvisibleButton"}]),
        node("MenuContainer", [780, 1080], [-780, 0], [image("#1A0520FF")], [
            node("Username", [700, 90], [0, -70], [label("", 44)], anchor=[0.5, 1], pivot=[0.5, 0.5]),
            node("ScrollArea", [CELL_WIDTH, 940], [0, -140], [
                image("#00000000"), {"type": "Engine.UI.Mask"},
                {"type": "Engine.UI.ScrollRect", "fields": {
                    "content": scroll + "/CellContainer", "viewport": scroll,
                    "horizontal": False, "vertical": True}}], [
                node("CellContainer", [CELL_WIDTH, 0], [0, 0], column(), anchor=[0.5, 1], pivot=[0.5, 1])],
                anchor=[0.5, 1], pivot=[0.5, 1])],
            anchor=[0, 0.5], pivot=[0, 0.5])])


def silent_wav(path, seconds=0.1, rate=22050):
    frames = int(seconds * rate)
    data = b"\x00\x00" * frames
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    folder = ensure(MENU, "PackageCommon", {"Type": 1, "Version": 1})
    write(folder, "ViewAppMenu_TProc", menu())
    write(folder, "AppMenuCellItem_TProc", plain_cell("AppMenuCellItem_TProc", 110, 40, 0))
    write(folder, "AppMenuCellChild_TProc", plain_cell("AppMenuCellChild_TProc", 100, 34, 60))
    write(folder, "AppMenuCellParent_TProc", parent_cell())
    write(folder, "AppMenuCellChildToggle_TProc", toggle_cell())
    # The button sound is built in (LibraryAudioCommon); the chip sound comes with the menu's sounds.
    sounds = ensure(AUDIO, "PackageCommon", {"Type": 1, "Version": 1})
    silent_wav(os.path.join(sounds, "ZMCHIP1.wav"))

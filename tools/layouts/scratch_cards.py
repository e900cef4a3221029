#!/usr/bin/env python3
"""Writes the match-number scratch cards' layouts into gamedata/libraries: the 7-of-15, 3-of-6 and
7-of-25 cards and the clones of their number cells (LibraryViewScratchCardsDefaultAssets), the Duz
udu Dira card (LibraryViewDuzUduDiraAssets) and the multiplier how-to-play modal, with the readable
scratch brush and placeholder art. Run from the repository root after changing a layout here; the
written files are what the build packs."""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
CARDS = "LibraryViewScratchCardsDefaultAssets"
DUZ_UDU_DIRA = "LibraryViewDuzUduDiraAssets"
HOW_TO_PLAY = "LibraryMultiplierScratchCardHowToPlayAssets"
PACKAGE = "PackageCommon"
SCREEN = [1920, 1080]


def image(color="#FFFFFFFF", hit=False, sprite=None):
    fields = {"color": color, "raycastTarget": hit}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Engine.UI.Image", "fields": fields}


def raw_image(color="#FFFFFFFF", texture=None):
    fields = {"color": color, "raycastTarget": False}
    if texture:
        fields["texture"] = texture
    return {"type": "Engine.UI.RawImage", "fields": fields}


def label(text, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "color": color, "raycastTarget": False}}


def button(name, size, pos, text):
    return node(name, size, pos, [image("#2B6CB0FF", True), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])])


def png(path, width, height, pixel):
    """A picture whose pixel (x, y) (rows from the top) is pixel(x, y) as RGBA."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def library(name, pictures):
    folder = os.path.join(ROOT, name, PACKAGE)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        json.dump({"Packages": {PACKAGE: {"Type": 1, "Version": 1}}}, f, indent=2)
        f.write("\n")
    for file, (width, height, pixel) in pictures.items():
        png(os.path.join(folder, file), width, height, pixel)


def write(lib, name, doc):
    with open(os.path.join(ROOT, lib, PACKAGE, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


def plain(rgba):
    return (8, 8, lambda x, y: rgba)


def brush(size):
    """A round brush: opaque inside its circle, clear outside."""
    r = size / 2
    return (size, size, lambda x, y: (255, 255, 255, 255 if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r else 0))


def cell_component(at, multiplier=False):
    at = at + "/" if at else ""
    fields = {"NumberTxt": at + "NumberTxt", "IconCoin": at + "IconCoin", "IconCash": at + "IconCash",
              "ImageCash": at + "IconCash", "PrizeValueTxt": at + "PrizeValueTxt", "PrizeTypeTxt": at + "PrizeTypeTxt"}
    if multiplier:
        fields["MultiplierIcon"] = at + "MultiplierIcon"
    return {"type": "Vexlo.Lotto.Scratch.ScratchCardNumber", "fields": fields}


def your_cell(name, size, at="", multiplier=False, active=True):
    w, h = size
    children = [
        node("NumberTxt", [w, h * 0.5], [0, h * 0.2], [label("0", "#1A202CFF")]),
        node("IconCoin", [h * 0.25, h * 0.25], [-w * 0.35, -h * 0.25], [image("#F6E05EFF")]),
        node("IconCash", [h * 0.25, h * 0.25], [-w * 0.35, -h * 0.25], [image("#48BB78FF")], active=False),
        node("PrizeValueTxt", [w * 0.6, h * 0.25], [w * 0.05, -h * 0.2], [label("", "#2D3748FF")]),
        node("PrizeTypeTxt", [w * 0.6, h * 0.2], [w * 0.05, -h * 0.4], [label("", "#4A5568FF")]),
    ]
    if multiplier:
        children.append(node("MultiplierIcon", [h * 0.6, h * 0.6], [0, 0], [raw_image()], active=False))
    return node(name, size, None, [image("#EDF2F7FF"), cell_component(at, multiplier)], children, active)


def match_cell(name, size, at="", active=True):
    w, h = size
    return node(name, size, None, [image("#FEFCBFFF"), cell_component(at)], [
        node("NumberTxt", [w, h], None, [label("0", "#1A202CFF")]),
        node("IconCoin", [1, 1], None, None, active=False),
        node("IconCash", [1, 1], None, [image("#48BB78FF")], active=False),
        node("PrizeValueTxt", [1, 1], None, [label("")], active=False),
        node("PrizeTypeTxt", [1, 1], None, [label("")], active=False),
    ], active)


def card(name, content_type, area_size, groups, extra_refs=None, extra_children=None, library=CARDS):
    """groups: the number groups in the scratch area, each (container name, template name, layout
    component, size, position, template node maker)."""
    refs = {
        "ScratchAreaFill": "GameCard/ScratchAreaContainer/ScratchAreaFill",
        "ScratchAreaStroke": "GameCard/ScratchAreaContainer/ScratchAreaStroke",
        "Background": "Background",
        "BackgroundLogo": "GameCard/TitleLogo/BackgroundLogo",
        "BrushTexture": "ScratchBrush.png",
        "RulesBtn": "GameCard/Buttons/RulesBtn",
        "FactsBtn": "GameCard/Buttons/FactsBtn",
        "HelpBtn": "GameCard/Buttons/HelpBtn",
        "RevealAllBtn": "GameCard/Buttons/RevealAllBtn",
        "GameCard": "GameCard",
        "ScratchAreaContainer": "GameCard/ScratchAreaContainer",
        "TitleLogo": "GameCard/TitleLogo",
        "ScratchSurface": "GameCard/ScratchAreaContainer/ScratchSurface",
        "ScratchBackground": "GameCard/ScratchAreaContainer/ScratchBackground",
        "ScratchArea": "GameCard/ScratchAreaContainer/ScratchArea",
    }
    refs.update(extra_refs or {})
    w, h = area_size
    area = "GameCard/ScratchAreaContainer/"
    group_nodes = []
    for container, template, layout, size, pos, make_template in groups:
        refs[container] = area + container
        refs[template] = area + container + "/" + template
        group_nodes.append(node(container, size, pos, [layout], [make_template(template, area + container + "/" + template)]))
    scratch_children = [
        node("ScratchAreaFill", area_size, None, [image("#FFFFFFFF")]),
        node("ScratchAreaStroke", [w + 12, h + 12], None, [image("#2D3748FF")]),
        node("ScratchBackground", area_size, None, [raw_image()]),
    ] + group_nodes + [
        node("ScratchArea", area_size, None, [raw_image("#FFFFFFFF", "ScratchForeground.png")]),
        # Clear, but it takes the finger: the drags that wear the foreground away.
        node("ScratchSurface", area_size, None, [image("#FFFFFF00", True),
                                                 {"type": "Vexlo.Lotto.Scratch.ScratchSurface"}]),
    ]
    game_card = node("GameCard", [1860, 1020], None, None, [
        node("TitleLogo", [420, 160], [-690, 400], None, [
            node("BackgroundLogo", [420, 160], None, [raw_image("#FFFFFFFF", "CardLogo.png"),
                                                      {"type": "Engine.UI.AspectRatioFitter"}])]),
        node("ScratchAreaContainer", [w + 20, h + 20], [200, -20], None, scratch_children),
        node("Buttons", [360, 600], [-690, -150], None, [
            button("RevealAllBtn", [340, 110], [0, 180], "Reveal All"),
            button("HelpBtn", [340, 90], [0, 50], "?"),
            button("RulesBtn", [340, 90], [0, -70], "OFFICIAL RULES"),
            button("FactsBtn", [340, 90], [0, -190], "SWEEPSTAKES FACTS"),
        ]),
    ] + (extra_children or []))
    doc = node(name, SCREEN, None, [CANVAS, {"type": content_type, "fields": refs}], [
        node("Background", SCREEN, None, [raw_image("#FFFFFFFF", "CardBackground.png")]),
        game_card,
    ])
    write(library, name, doc)


def seven_of_fifteen(name="ViewScratchCards7of15New_TProc", content="Vexlo.Lotto.Scratch.ViewScratchCard7of15ContentNew",
                     your_count=15, columns=5, library=CARDS, extra_refs=None, extra_children=None):
    area = "GameCard/ScratchAreaContainer/"
    refs = {
        "MatchNumbersLbl": area + "MatchTitle/MatchNumbersTitleTxt",
        "MatchNumbersTitleTxt": area + "MatchTitle/MatchNumbersTitleTxt",
        "MatchNumbersRule": area + "MatchTitle/MatchNumbersRule",
        "YourNumbersLbl": area + "YourTitle/YourNumbersTitleTxt",
        "YourNumbersTitleTxt": area + "YourTitle/YourNumbersTitleTxt",
        "YourNumbersRule": area + "YourTitle/YourNumbersRule",
    }
    refs.update(extra_refs or {})
    rows = (your_count + columns - 1) // columns
    cell = [190, 560 // rows - 10]
    match = ("MatchNumbersContainer", "MatchNumberTemplate",
             {"type": "Engine.UI.HorizontalLayoutGroup",
              "fields": {"spacing": 12, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False}},
             [1300, 120], [0, 300], lambda n, at: match_cell(n, [150, 110], at, active=False))
    yours = ("YourNumbersContainer", "YourNumberTemplate",
             {"type": "Engine.UI.GridLayoutGroup",
              "fields": {"cellSize": cell, "spacing": [10, 10], "constraint": 1, "constraintCount": columns,
                         "childAlignment": 4}},
             [1300, 600], [0, -110], lambda n, at: your_cell(n, cell, at, active=False))
    titles = [
        node("MatchTitle", [1300, 40], [0, 385], None, [
            node("MatchNumbersTitleTxt", [600, 40], None, [label("Match Numbers", "#1A202CFF")]),
            node("MatchNumbersRule", [1300, 3], [0, -24], [image("#1A202CFF")])]),
        node("YourTitle", [1300, 40], [0, 215], None, [
            node("YourNumbersTitleTxt", [600, 40], None, [label("Your Numbers", "#1A202CFF")]),
            node("YourNumbersRule", [1300, 3], [0, -24], [image("#1A202CFF")])]),
    ]
    # The titles sit under the foreground with the numbers.
    card(name, content, [1340, 820], [match, yours], refs, None, library)
    doc_path = os.path.join(ROOT, library, PACKAGE, name + ".prefab")
    with open(doc_path) as f:
        doc = json.load(f)
    area_node = next(c for c in next(c for c in doc["children"] if c["name"] == "GameCard")["children"]
                     if c["name"] == "ScratchAreaContainer")
    area_node["children"][3:3] = titles
    game_card = next(c for c in doc["children"] if c["name"] == "GameCard")
    game_card["children"].extend(extra_children or [])
    with open(doc_path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def cells():
    write(CARDS, "ScratchCardYourNumber_TProc", your_cell("ScratchCardYourNumber_TProc", [190, 170], multiplier=True))
    write(CARDS, "ScratchCardMatchNumber_TProc", match_cell("ScratchCardMatchNumber_TProc", [150, 110]))


def three_of_six():
    area = "GameCard/ScratchAreaContainer/"
    cell = [380, 330]
    grid = ("MatchNumbersContainer", "MatchNumberTemplate",
            {"type": "Engine.UI.GridLayoutGroup",
             "fields": {"cellSize": cell, "spacing": [20, 20], "constraint": 1, "constraintCount": 3,
                        "childAlignment": 4}},
            [1300, 720], [0, -20], lambda n, at: your_cell(n, cell, at, active=False))
    card("ViewScratchCards3of6New_TProc", "Vexlo.Lotto.Scratch.ViewScratchCard3of6ContentNew", [1340, 820], [grid],
         {"TitleTxt": area + "TitleTxt"})
    doc_path = os.path.join(ROOT, CARDS, PACKAGE, "ViewScratchCards3of6New_TProc.prefab")
    with open(doc_path) as f:
        doc = json.load(f)
    game_card = next(c for c in doc["children"] if c["name"] == "GameCard")
    area_node = next(c for c in game_card["children"] if c["name"] == "ScratchAreaContainer")
    area_node["children"].insert(3, node("TitleTxt", [1300, 50], [0, 380], [label("Match 3 to Win!", "#1A202CFF")]))
    with open(doc_path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def duz_udu_dira():
    refs = {
        "IntroContainer": "GameCard/IntroContainer",
        "Splash": "GameCard/IntroContainer/Splash",
        "ContestContainer": "GameCard/ContestContainer",
        "ContestBlocker": "GameCard/ContestContainer/ContestBlocker",
        "ContestBannerImage": "GameCard/ContestContainer/ContestBanner",
        "ContestBannerImageRect": "GameCard/ContestContainer/ContestBanner",
        "ContestBannerCloseBtn": "GameCard/ContestContainer/ContestBannerCloseBtn",
        "ProgressIdentifier": "GameCard/ProgressIdentifier",
        "LogoContainer": "GameCard/TitleLogo",
    }
    extra = [
        node("ProgressIdentifier", [400, 60], [-690, 300], [label("Game 1 of 1")]),
        node("ContestContainer", SCREEN, None, None, [
            node("ContestBlocker", SCREEN, None, [image("#00000099", True)]),
            node("ContestBanner", [850, 425], None, [raw_image()]),
            node("ContestBannerCloseBtn", [80, 80], [450, 237], [image("#E53E3EFF", True), {"type": "Engine.UI.Button"},
                                                                 {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]),
        ], active=False),
        node("IntroContainer", SCREEN, None, [{"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 1}}], [
            node("Splash", SCREEN, None, [raw_image()])]),
    ]
    seven_of_fifteen("ViewScratchCardsDuzUduDira_TProc", "Vexlo.Lotto.Scratch.ViewScratchDuzUduDiraContent", 20, 5,
                     DUZ_UDU_DIRA, refs, extra)
    # The card's brush and placeholder art come from the default library; its layout names them by path.
    doc_path = os.path.join(ROOT, DUZ_UDU_DIRA, PACKAGE, "ViewScratchCardsDuzUduDira_TProc.prefab")
    with open(doc_path) as f:
        text = f.read()
    for art in ("ScratchBrush.png", "ScratchForeground.png", "CardLogo.png", "CardBackground.png"):
        text = text.replace('"' + art + '"', '"DuzUduDira' + art + '"')
    with open(doc_path, "w") as f:
        f.write(text)


def seven_of_twenty_five():
    area = "GameCard/ScratchAreaContainer/"
    refs = {
        "MatchNumbersLbl": area + "MatchTitle/MatchNumbersTitleTxt",
        "MatchNumbersTitleTxt": area + "MatchTitle/MatchNumbersTitleTxt",
        "MatchNumbersRule": area + "MatchTitle/MatchNumbersRule",
        "YourNumbersLbl": area + "YourTitle/YourNumbersTitleTxt",
        "YourNumbersTitleTxt": area + "YourTitle/YourNumbersTitleTxt",
        "YourNumbersRule": area + "YourTitle/YourNumbersRule",
    }
    cell = [190, 100]
    match = ("MatchNumbersContainer", "MatchNumberTemplate",
             {"type": "Engine.UI.HorizontalLayoutGroup",
              "fields": {"spacing": 12, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False}},
             [1300, 110], [0, 310], lambda n, at: match_cell(n, [150, 100], at, active=False))
    yours = ("YourNumbersContainer", "YourNumberTemplate",
             {"type": "Engine.UI.GridLayoutGroup",
              "fields": {"cellSize": cell, "spacing": [10, 8], "constraint": 1, "constraintCount": 5,
                         "childAlignment": 4}},
             [1300, 560], [0, -120], lambda n, at: your_cell(n, cell, at, multiplier=True, active=False))
    card("ViewScratchCards7of25_TProc", "Vexlo.Lotto.Scratch.ViewScratchCard7of25Content", [1340, 820], [match, yours],
         refs)
    doc_path = os.path.join(ROOT, CARDS, PACKAGE, "ViewScratchCards7of25_TProc.prefab")
    with open(doc_path) as f:
        doc = json.load(f)
    game_card = next(c for c in doc["children"] if c["name"] == "GameCard")
    area_node = next(c for c in game_card["children"] if c["name"] == "ScratchAreaContainer")
    area_node["children"][3:3] = [
        node("MatchTitle", [1300, 40], [0, 385], None, [
            node("MatchNumbersTitleTxt", [600, 40], None, [label("Match Numbers", "#1A202CFF")]),
            node("MatchNumbersRule", [1300, 3], [0, -24], [image("#1A202CFF")])]),
        node("YourTitle", [1300, 40], [0, 215], None, [
            node("YourNumbersTitleTxt", [600, 40], None, [label("Your Numbers", "#1A202CFF")]),
            node("YourNumbersRule", [1300, 3], [0, -24], [image("#1A202CFF")])]),
    ]
    with open(doc_path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def how_to_play():
    panel = [1100, 760]
    refs = {"Visuals": "Visuals", "PlayNow": "Visuals/PlayNow", "Details": "Visuals/Details"}
    doc = node("MultplierScratchCardHowToPlay_TProc", SCREEN, None,
               [CANVAS, {"type": "Vexlo.Lotto.Scratch.MultiplierScratchCardHowToPlayContent", "fields": refs}], [
        node("Blocker", SCREEN, None, [image("#000000AA", True)]),
        node("Visuals", panel, [0, 0], [image("#2A4365FF", True)], [
            node("Header", [panel[0] - 100, 90], [0, 300], [label("How To Play")]),
            node("Details", [panel[0] - 120, 420], [0, 40], [label("")]),
            button("PlayNow", [380, 110], [0, -290], "PLAY NOW"),
        ]),
    ])
    write(HOW_TO_PLAY, "MultplierScratchCardHowToPlay_TProc", doc)


if __name__ == "__main__":
    library(CARDS, {
        "ScratchBrush.png": brush(48),
        "ScratchForeground.png": (256, 160, lambda x, y: (192, 192, 200, 255)),
        "CardLogo.png": plain((230, 60, 60, 255)),
        "CardBackground.png": plain((40, 70, 140, 255)),
    })
    cells()
    seven_of_fifteen()
    seven_of_twenty_five()
    three_of_six()
    library(DUZ_UDU_DIRA, {
        "DuzUduDiraScratchBrush.png": brush(48),
        "DuzUduDiraScratchForeground.png": (256, 160, lambda x, y: (200, 170, 60, 255)),
        "DuzUduDiraCardLogo.png": plain((250, 200, 40, 255)),
        "DuzUduDiraCardBackground.png": plain((20, 90, 60, 255)),
    })
    duz_udu_dira()
    library(HOW_TO_PLAY, {})
    how_to_play()

#!/usr/bin/env python3
"""Writes the keno card's layouts into gamedata/libraries: the card screen with the templates of its
number button and tile cell, the card's coaching overlay, the token HUD and the keno progress-bar HUD
with its item and badges. Run from the repository root after changing a layout here; the written
.prefab files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")
PACKAGE = "PackageCommon"
CANVAS = {"type": "Engine.UI.Canvas"}
COMMON = "LibraryL23KenoCommonAssets"
TUTORIAL = "LibraryViewKenoTutorialAssets"
HUD = "LibraryLottoHUDAssets"
KENO_HUD = "LibraryL30KenoProgressBarHUDAssets"
TOP = [0.5, 1]
BOTTOM = [0.5, 0]
CARDS = 5


# Only what the player taps takes hits; art and texts let taps through.
def image(color="#FFFFFFFF", hit=False, filled=False):
    fields = {"color": color, "raycastTarget": hit}
    if filled:
        fields.update({"type": 3, "fillMethod": 0, "fillAmount": 0})
    return {"type": "Engine.UI.Image", "fields": fields}


def label(text, color="#FFFFFFFF", rich=False):
    fields = {"text": text, "color": color, "raycastTarget": False}
    if rich:
        fields["richText"] = True
    return {"type": "Engine.UI.Label", "fields": fields}


def button(name, size, pos, text="", color="#2B6CB0FF"):
    return node(name, size, pos, [image(color, True), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])])


def library(name):
    folder = os.path.join(ROOT, name, PACKAGE)
    os.makedirs(folder, exist_ok=True)
    record = os.path.join(ROOT, name, "library.json")
    if not os.path.exists(record):
        with open(record, "w") as f:
            f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')


def write(lib, name, doc):
    with open(os.path.join(ROOT, lib, PACKAGE, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


# --- The keno card ----------------------------------------------------------------------------------

def number_button(name, size, base=""):
    at = base + "/" if base else ""
    return node(name, size, None, [
        image("#FFFFFF18", True),
        {"type": "Vexlo.Keno.KenoNumberButton",
         "fields": {"Content": at + "Content", "NumberLbl": at + "Content/NumberLbl", "BG": at + "Content/BG"}}], [
        node("Content", size, None, None, [
            node("BG", size, None, [image("#FFFFFFFF")]),
            node("NumberLbl", size, None, [label("00", "#1A202CFF")])])])


def number_cell(name, base=""):
    at = base + "/" if base else ""
    return node(name, [24, 24], None, [
        {"type": "Vexlo.Keno.KenoCardCompleteNumberElement",
         "fields": {"m_Background": at + "Background", "m_NumberLbl": at + "NumberLbl"}}], [
        node("Background", [24, 24], None, [image("#FFFFFFFF")], active=False),
        node("NumberLbl", [24, 24], None, [label("00")])])


def tile(name, path, pos, current=False):
    p = path + "/"
    fields = {"m_NumbersContainer": p + "Numbers", "m_CompletedOverlay": p + "CompletedOverlay",
              "m_Background": p + "Background", "m_CardNumberLbl": p + "CardNumberLbl",
              "m_NumberElement": p + "Numbers/NumberElement"}
    overlay_children = [node("Shade", [300, 330], None, [image("#00000080")])]
    if current:
        fields.update({"m_Overlay": p + "CompletedOverlay/Overlay", "m_CheckMark": p + "CompletedOverlay/CheckMark",
                       "m_CompletedLbl": p + "CompletedOverlay/CompletedLbl", "m_HeaderLbl": p + "HeaderLbl"})
        overlay_children = [
            node("Overlay", [300, 330], None, [image("#00000080", filled=True)]),
            node("CheckMark", [120, 120], [0, 30], [image("#61EE1CFF", filled=True)]),
            node("CompletedLbl", [280, 50], [0, -70], [label("")], active=False)]
    children = [
        node("Background", [300, 330], None, [image("#808080FF")]),
        node("CardNumberLbl", [80, 40], [-100, 140], [label("")]),
        node("Numbers", [286, 240], [0, -30], [
            {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [24, 24], "spacing": [2, 2],
                                                             "constraint": 1, "constraintCount": 11}}],
             [number_cell("NumberElement", p + "Numbers/NumberElement")]),
        node("CompletedOverlay", [300, 330], None, None, overlay_children, active=False)]
    if current:
        children.insert(1, node("HeaderLbl", [200, 40], [40, 140], [label("")]))
    return node(name, [300, 330], pos, [{"type": "Vexlo.Keno.KenoCardCompleteElement", "fields": fields}], children)


def keno_cards():
    refs = {}

    def ref(field, path):
        refs[field] = path

    tm = {}

    def tm_ref(field, path):
        refs["TransitionManager." + field] = path

    ref("Background", "Background")
    ref("BackgroundParticlesRawImage", "BackgroundParticlesRawImage")
    ref("BackgroundParticleCamera", "BackgroundParticleCamera")

    # The card with its grid; the grid's first row leaves room for the title logo.
    grid_path = "MainContent/KenoNumbersGrid"
    ref("CardBackground", "MainContent/CardBackground")
    ref("KenoNumbersGrid", grid_path)
    ref("KenoNumberButtonCopy", grid_path + "/KenoNumberButtonCopy")
    tm_ref("MainContent", "MainContent")
    tm_ref("KenoNumbersGridLayout", grid_path)
    tm_ref("GridAnchor", "MainContent/GridSpace/GridAnchor")
    main = node("MainContent", [1920, 1080], None, None, [
        node("CardBackground", [1120, 900], [-320, -10], [image("#808080FF")]),
        node("TitleLogo", [500, 90], [-620, 395], [image("#FFFFFF30")]),
        node(grid_path.split("/")[-1], [1090, 880], [-320, -10], [
            {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [95, 95], "spacing": [4, 4],
                                                             "constraint": 1, "constraintCount": 11}}],
             [number_button("KenoNumberButtonCopy", [95, 95], grid_path + "/KenoNumberButtonCopy")]),
        node("GridSpace", [1090, 880], [-320, -10], None, [node("GridAnchor", [95, 95], [0, 0])])])

    # The header: the card's own number, the prize, the rules and facts, the way back to the lobby.
    ref("HeaderLbl", "HeaderContent/HeaderLbl")
    ref("KenoCardNumberLbl", "HeaderContent/KenoCardNumberLbl")
    ref("LobbyBtn", "HeaderContent/LobbyBtn")
    ref("RulesBtn", "HeaderContent/RulesBtn")
    ref("RulesBtnLbl", "HeaderContent/RulesBtn/Label")
    ref("FactsBtn", "HeaderContent/FactsBtn")
    ref("FactsBtnLbl", "HeaderContent/FactsBtn/Label")
    tm_ref("HeaderContent", "HeaderContent")
    header = node("HeaderContent", [1920, 120], [0, 480], [image("#1A365DFF")], [
        button("LobbyBtn", [90, 90], [-900, 0], "X"),
        node("KenoCardNumberLbl", [120, 90], [-760, 0], [label("")]),
        node("HeaderLbl", [700, 110], [-200, 0], [label("", rich=True)]),
        button("RulesBtn", [280, 70], [420, 0], ""),
        button("FactsBtn", [280, 70], [740, 0], "")])

    # Beside the card: the countdown, the draw time and the drawing's kind.
    ref("TimerLbl", "SidePanel/TimerLbl")
    ref("DateTimeLbl", "SidePanel/DateTimeLbl")
    ref("TokenTimeElements", ["SidePanel/TokenDrawing"])
    ref("CashTimeElements", ["SidePanel/CashDrawing"])
    side = node("SidePanel", [560, 600], [640, 60], None, [
        node("TimerLbl", [400, 100], [0, 180], [label("00:00")]),
        node("DateTimeLbl", [460, 60], [0, 90], [label("")]),
        node("TokenDrawing", [300, 120], [0, -60], [image("#F2D596FF")]),
        node("CashDrawing", [300, 120], [0, -60], [image("#61EE1CFF")], active=False)])

    # The footer's buttons, each a part of its own.
    ref("ClearBtn", "FooterContent/ClearPart/ClearBtn")
    ref("ClearBtnLbl", "FooterContent/ClearPart/ClearBtn/Label")
    ref("QuickPickBtn", "FooterContent/QuickPickPart/QuickPickBtn")
    ref("QuickPickBtnLbl", "FooterContent/QuickPickPart/QuickPickBtn/Label")
    ref("SubmitBtn", "FooterContent/SubmitPart/SubmitBtn")
    ref("SubmitBtnLbl", "FooterContent/SubmitPart/SubmitBtn/Label")
    tm_ref("FooterContent", "FooterContent")
    tm_ref("FooterContents", ["FooterContent/ClearPart", "FooterContent/QuickPickPart", "FooterContent/SubmitPart"])
    tm_ref("FooterAnchor", "FooterAnchor")
    footer = node("FooterContent", [1920, 150], [0, -465], None, [
        node("ClearPart", [340, 120], [300, 0], None, [button("ClearBtn", [300, 100], [0, 0], "")]),
        node("QuickPickPart", [340, 120], [640, 0], None, [button("QuickPickBtn", [300, 100], [0, 0], "")]),
        node("SubmitPart", [340, 120], [-600, 0], None, [button("SubmitBtn", [300, 100], [0, 0], "", "#38A169FF")])])

    # The completion: the filled card drops, the contest's tiles come in, the current one is stamped.
    ref("CompletedParticles", "CompleteVisuals/CompletedParticles")
    ref("CircleParticles", "CompleteVisuals/CompletedParticles/CircleParticles")
    ref("SoftParticles", "CompleteVisuals/CompletedParticles/SoftParticles")
    ref("CurrentKenoCardCompleteElement", "CompleteVisuals/CurrentCompleteCard")
    others = ["CompleteVisuals/Tiles/Tile%d" % i for i in range(CARDS - 1)]
    ref("KenoCardCompleteElements", others)
    tm_ref("CompleteVisuals", "CompleteVisuals")
    tm_ref("CompleteCard", "CompleteVisuals/CompleteCard")
    tm_ref("CurrentCompleteCard", "CompleteVisuals/CurrentCompleteCard")
    tm_ref("CompleteFooterContent", "CompleteVisuals/CompleteFooterContent")
    tm_ref("CompletedElements", others)
    tm_ref("CompletedParticles", ["CompleteVisuals/CompletedParticles"])
    tm_ref("CompletedContent", ["CompleteVisuals"])
    tiles = [tile("Tile%d" % i, "CompleteVisuals/Tiles/Tile%d" % i, [-720 + 360 * i, 200]) for i in range(CARDS - 1)]
    complete = node("CompleteVisuals", [1920, 1080], None, None, [
        node("CompleteCard", [1120, 900], [-320, -10], [image("#808080FF")]),
        node("Tiles", [1920, 400], [0, 0], None, tiles),
        tile("CurrentCompleteCard", "CompleteVisuals/CurrentCompleteCard", [0, -250], current=True),
        node("CompleteFooterContent", [1920, 150], [0, -465], [image("#1A365DFF")]),
        node("CompletedParticles", [10, 10], None, None, [
            node("CircleParticles", [10, 10], None, [{"type": "Engine.ParticleSystem"}]),
            node("SoftParticles", [10, 10], None, [{"type": "Engine.ParticleSystem"}])])])

    doc = node("ViewKenoCards_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Keno.ViewKenoCardsContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image("#0E2A61FF")]),
        node("BackgroundParticlesRawImage", [1920, 1080], None,
             [{"type": "Engine.UI.RawImage", "fields": {"raycastTarget": False}}]),
        node("BackgroundParticleCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
        main, side, header, footer, node("FooterAnchor", [10, 10], [0, -390]), complete])
    write(COMMON, "ViewKenoCards_TProc", doc)
    write(COMMON, "KenoNumberButton_TProc", number_button("KenoNumberButton_TProc", [95, 95]))
    write(COMMON, "KenoCardCompleteNumberElement_TProc", number_cell("KenoCardCompleteNumberElement_TProc"))


# --- Coaching ---------------------------------------------------------------------------------------

def keno_tutorial():
    refs = {}
    bubbles = []
    for i, pos in enumerate([[400, -300], [-600, -300], [0, 0], [640, 300]], 1):
        refs["Step_%d" % i] = "Step_%d" % i
        bubbles.append(node("Step_%d" % i, [520, 160], pos, [image("#1A202CE0")], [
            node("Label", [480, 140], None, [label("")])], active=False))
    doc = node("ViewKenoTutorial_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Keno.ViewKenoTutorialContent", "fields": refs}], bubbles)
    write(TUTORIAL, "ViewKenoTutorial_TProc", doc)


# --- The token HUD ----------------------------------------------------------------------------------

def lotto_hud():
    refs = {"Visuals": "Visuals", "TokensBtn": "Visuals/TokensBtn", "KenoLogo": "Visuals/KenoLogo",
            "TokenAmountLbl": "Visuals/TokensBtn/TokenAmountLbl", "TokensLbl": "Visuals/TokensBtn/TokensLbl",
            "AllGems": "Visuals/AllGems"}
    doc = node("LottoHUD_TProc", [1920, 1080], None, [CANVAS, {"type": "Vexlo.Lotto.UI.LottoHUDContent", "fields": refs}], [
        node("Visuals", [1920, 100], [0, 0], [image("#1A365DE6")], [
            node("TokensBtn", [420, 80], [600, 0], [image("#00000040", True), {"type": "Engine.UI.Button"},
                                                    {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
                node("TokensLbl", [140, 70], [-130, 0], [label("")]),
                node("TokenAmountLbl", [260, 70], [70, 0], [label("0")])]),
            node("KenoLogo", [260, 90], [0, 0], [image("#F2D596FF")], active=False),
            node("AllGems", [200, 70], [-600, 0], [image("#96D5F2FF")], active=False)],
            anchor=TOP, pivot=TOP)])
    write(HUD, "LottoHUD_TProc", doc)


# --- The keno progress-bar HUD ----------------------------------------------------------------------

def progress_element(name):
    dots = ["MiniPathContainer/Dot%d" % i for i in range(5)]
    fields = {"CardContainer": "CardContainer", "MiniPathContainer": "MiniPathContainer",
              "LockedContainer": "CardContainer/LockedContainer", "UnlockFiller": "CardContainer/UnlockFiller",
              "CheckMark": "CardContainer/CheckMark", "CardNumber": "CardContainer/CardNumber",
              "MiniPathDots": dots, "DisabledDotColor": "#5A5A5AFF", "ActiveDotColor": "#FFFFFFFF"}
    return node(name, [110, 110], None, [{"type": "Vexlo.Keno.KenoProgressBarProgressElement", "fields": fields}], [
        node("CardContainer", [90, 100], None, None, [
            node("LockedContainer", [90, 100], None, [image("#2D3748FF")]),
            node("UnlockFiller", [90, 100], None, [image("#FFFFFFFF", filled=True)], active=False),
            node("CardNumber", [90, 60], [0, 0], [label("00", "#5A5A5AFF")]),
            node("CheckMark", [60, 60], [0, 0], [image("#FFFFFFFF")])]),
        node("MiniPathContainer", [110, 30], None, None, [
            node("Dot%d" % i, [16, 16], [-44 + 22 * i, 0], [image("#5A5A5AFF")]) for i in range(5)])])


def badge(name):
    fields = {"MessageLbl": "MessageLbl", "Filler": "Filler", "Icon": "Icon"}
    return node(name, [320, 120], None, [{"type": "Vexlo.Keno.KenoProgressBarBadgeElement", "fields": fields}], [
        node("Filler", [320, 120], None, [image("#F2D596FF", filled=True)]),
        node("Icon", [90, 90], [-110, 0], [image("#FFFFFFFF")]),
        node("MessageLbl", [200, 100], [40, 0], [label("")])])


def keno_hud():
    refs = {"BarVisuals": "BarVisuals", "Visuals": "Visuals", "SubmissionVisuals": "SubmissionVisuals",
            "ProgressContainer": "BarVisuals/ProgressContainer", "SingleBadgeContainer": "Visuals/SingleBadgeContainer",
            "SuperPrizeBadgeContainer": "Visuals/SuperPrizeBadgeContainer",
            "ExtraEntryBadgeContainer": "Visuals/ExtraEntryBadgeContainer",
            "DailyEntriesContainer": "Visuals/DailyEntriesContainer", "Background": "Background",
            "EntriesNumberLbl": "Visuals/DailyEntriesContainer/EntriesNumberLbl",
            "TimerLbl": "BarVisuals/TimerLbl", "SubmissionLbl": "SubmissionVisuals/SubmissionLbl",
            "ProgressElement": "BarVisuals/ProgressContainer/ProgressElement",
            "SuperPrizeElement": "Visuals/SuperPrizeElement", "ExtraEntryElement": "Visuals/ExtraEntryElement"}
    template = progress_element("ProgressElement")
    template["components"][0]["fields"] = {k: ("BarVisuals/ProgressContainer/ProgressElement/" + v
                                               if isinstance(v, str) and not v.startswith("#") else
                                               ["BarVisuals/ProgressContainer/ProgressElement/" + d for d in v]
                                               if isinstance(v, list) else v)
                                           for k, v in template["components"][0]["fields"].items()}

    def placed_badge(name):
        b = badge(name)
        b["components"][0]["fields"] = {k: "Visuals/" + name + "/" + v for k, v in b["components"][0]["fields"].items()}
        b["transform"]["fields"]["anchoredPosition"] = [0, 200]
        return b

    doc = node("KenoProgressBarHUDContent_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Keno.KenoProgressBarHUDContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image("#00000060")], active=False),
        node("Visuals", [1920, 1080], None, None, [
            node("SingleBadgeContainer", [400, 140], [0, 200]),
            node("SuperPrizeBadgeContainer", [400, 140], [-250, 200]),
            node("ExtraEntryBadgeContainer", [400, 140], [250, 200]),
            node("DailyEntriesContainer", [240, 90], [820, 400], [image("#1A365DE6")], [
                node("EntriesNumberLbl", [200, 80], [0, 0], [label("00")])]),
            placed_badge("SuperPrizeElement"), placed_badge("ExtraEntryElement")]),
        node("BarVisuals", [1500, 150], [0, 0], [image("#1A365DE6")], [
            node("ProgressContainer", [1200, 120], [-120, 0], [
                {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": 12, "childForceExpandWidth": False,
                                                                       "childControlWidth": False}}], [template]),
            node("TimerLbl", [200, 100], [620, 0], [label("00:00")])], anchor=BOTTOM, pivot=BOTTOM),
        node("SubmissionVisuals", [1200, 75], [0, 0], [image("#38A169E6")], [
            node("SubmissionLbl", [1160, 70], None, [label("")])], anchor=TOP, pivot=TOP)])
    write(KENO_HUD, "KenoProgressBarHUDContent_TProc", doc)
    write(KENO_HUD, "KenoProgressBarProgressElement_TProc", progress_element("KenoProgressBarProgressElement_TProc"))
    write(KENO_HUD, "KenoProgressBarSuperPrizeBadge_TProc", badge("KenoProgressBarSuperPrizeBadge_TProc"))
    write(KENO_HUD, "KenoProgressBarExtraEntryBadge_TProc", badge("KenoProgressBarExtraEntryBadge_TProc"))


if __name__ == "__main__":
    for lib in (COMMON, TUTORIAL, HUD, KENO_HUD):
        library(lib)
    keno_cards()
    keno_tutorial()
    lotto_hud()
    keno_hud()

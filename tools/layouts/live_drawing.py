#!/usr/bin/env python3
"""Writes the layouts of the keno live drawing (with its board cell, card and card number
templates), the pre-drawing countdown and the previous live drawings prompt (with its row) into
gamedata/libraries. Run from the repository root after changing a layout here; the written .prefab
files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")
PACKAGE = "PackageCommon"
CANVAS = {"type": "Engine.UI.Canvas"}
TOP = [0.5, 1]
LIVE = "LibraryL30ViewLiveDrawingAssets"
PRE = "LibraryL30ViewPreLiveDrawingAssets"
PREVIOUS = "LibraryL30PreviousLiveDrawingsAssets"
CASH = "#61EE1CFF"
TOKENS = "#F2D596FF"


# Only what the player taps takes hits; art and texts let taps through.
def image(color="#FFFFFFFF", hit=False, filled=False):
    fields = {"color": color, "raycastTarget": hit}
    if filled:
        fields.update({"type": 3, "fillMethod": 0, "fillAmount": 0})
    return {"type": "Engine.UI.Image", "fields": fields}


def label(text, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "color": color, "raycastTarget": False}}


def button(name, size, pos, text="", color="#2B6CB0FF", active=True):
    return node(name, size, pos, [image(color, True), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])] if text else None, active=active)


def camera(name):
    return node(name, [10, 10], None, [{"type": "Engine.Camera"}])


def raw_image(name, active=True):
    return node(name, [1920, 1080], None, [{"type": "Engine.UI.RawImage", "fields": {"raycastTarget": False}}],
                active=active)


def particles(name, pos=None):
    return node(name, [10, 10], pos, [{"type": "Engine.ParticleSystem"}])


def library(name, files):
    folder = os.path.join(ROOT, name, PACKAGE)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    for file_name, doc in files.items():
        with open(os.path.join(folder, file_name), "w") as f:
            if isinstance(doc, str):
                f.write(doc)
            else:
                json.dump(fit_to_screen(doc), f, indent=1)
                f.write("\n")


# --- The live drawing ---------------------------------------------------------------------------------

def number_cell(name, prefix, active=True):
    p = prefix
    return node(name, [80, 80], None, [{"type": "Vexlo.Lotto.UI.LiveDrawingNumberElement", "fields": {
        "NumberContainer": p + "NumberContainer", "SelectedBG": p + "NumberContainer/SelectedBG",
        "NumberLbl": p + "NumberContainer/NumberLbl"}}], [
        node("NumberContainer", [80, 80], [0, 0], [image("#1A365DFF")], [
            node("SelectedBG", [80, 80], [0, 0], [image("#F6AD55FF")]),
            node("NumberLbl", [80, 80], [0, 0], [label("")])])], active=active)


def card_number(name, prefix, active=True):
    p = prefix
    return node(name, [56, 56], None, [{"type": "Vexlo.Lotto.UI.LiveDrawingCardNumberElement", "fields": {
        "NumberContainer": p + "NumberContainer", "SelectedBG": p + "NumberContainer/SelectedBG",
        "NumberLbl": p + "NumberContainer/NumberLbl", "SelectedColor": "#F6AD55FF"}}], [
        node("NumberContainer", [56, 56], [0, 0], None, [
            node("SelectedBG", [56, 56], [0, 0], [image("#FFFFFF30")]),
            node("NumberLbl", [56, 56], [0, 0], [label("")])])], active=active)


def card(name, prefix, active=True):
    p = prefix
    c = p + "CardContainer/"
    front = c + "CardFront/"
    back = c + "CardBack/"
    fields = {
        "Completed": front + "Completed", "DidNotPlay": front + "DidNotPlay", "CardContainer": c.rstrip("/"),
        "CardBack": back.rstrip("/"), "CardFront": front.rstrip("/"), "DrawingNumberParent": front + "Numbers",
        "TokenContainer": back + "TokenContainer", "CashContainer": back + "CashContainer",
        "NoMatchesContainer": back + "NoMatchesContainer", "UpToCash": back + "CashContainer/UpToCash",
        "CardNumberLbl": front + "CardNumberLbl", "CardNumberBackLbl": back + "CardNumberBackLbl",
        "MatchedLbl": back + "MatchedLbl", "CashAmountLbl": back + "CashContainer/CashAmountLbl",
        "TokenAmountLbl": back + "TokenContainer/TokenAmountLbl", "NoMatchesLbl": back + "NoMatchesContainer/NoMatchesLbl",
        "PlusIcon": back + "PlusIcon", "TokenIcon": back + "TokenContainer/TokenIcon",
        "CashIcon": back + "CashContainer/CashIcon", "CardBG": front + "CardBG", "CardBackBG": back + "CardBackBG",
        "TopBtn": p + "TopBtn", "BottomBtn": p + "BottomBtn", "LeftBtn": p + "LeftBtn", "RightBtn": p + "RightBtn",
        "LiveDrawingCardNumberElementCopy": front + "Numbers/LiveDrawingCardNumberElementCopy"}
    grid = {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [56, 56], "spacing": [6, 6],
                                                            "constraint": 1, "constraintCount": 5}}
    return node(name, [330, 330], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredWidth": 330, "preferredHeight": 330}},
        {"type": "Vexlo.Lotto.UI.LiveDrawingCardElement", "fields": fields}], [
        node("CardContainer", [330, 330], [0, 0], None, [
            node("CardFront", [330, 330], [0, 0], None, [
                node("CardBG", [330, 330], [0, 0], [image("#2B6CB0FF")]),
                node("CardNumberLbl", [120, 50], [0, 130], [label("")]),
                node("Numbers", [310, 130], [0, 20], [grid], [card_number("LiveDrawingCardNumberElementCopy",
                                                                         front + "Numbers/LiveDrawingCardNumberElementCopy/")]),
                node("Completed", [200, 50], [0, -120], [image(CASH)], [node("Label", [200, 50], None, [label("COMPLETED")])]),
                node("DidNotPlay", [200, 50], [0, -120], [image("#A0AEC0FF")],
                     [node("Label", [200, 50], None, [label("DID NOT PLAY")])])]),
            node("CardBack", [330, 330], [0, 0], None, [
                node("CardBackBG", [330, 330], [0, 0], [image("#2B6CB0FF")]),
                node("CardNumberBackLbl", [120, 50], [0, 130], [label("")]),
                node("MatchedLbl", [300, 50], [0, 70], [label("")]),
                node("TokenContainer", [300, 60], [-60, -20], None, [
                    node("TokenIcon", [40, 40], [-60, 0], [image(TOKENS)]),
                    node("TokenAmountLbl", [160, 60], [30, 0], [label("", TOKENS)])]),
                node("PlusIcon", [30, 30], [40, -20], [image("#FFFFFFFF")], [node("Label", [30, 30], None, [label("+")])]),
                node("CashContainer", [300, 60], [0, -90], None, [
                    node("UpToCash", [80, 40], [-60, 0], [label("UP TO")]),
                    node("CashIcon", [40, 40], [-110, 0], [image(CASH)]),
                    node("CashAmountLbl", [160, 60], [40, 0], [label("", CASH)])]),
                node("NoMatchesContainer", [300, 60], [0, -40], None, [
                    node("NoMatchesLbl", [300, 60], [0, 0], [label("")])])], active=False)]),
        button("TopBtn", [330, 40], [0, 145], "", "#FFFFFF00"),
        button("BottomBtn", [330, 40], [0, -145], "", "#FFFFFF00"),
        button("LeftBtn", [40, 250], [-145, 0], "", "#FFFFFF00"),
        button("RightBtn", [40, 250], [145, 0], "", "#FFFFFF00")], active=active)


def live_drawing():
    V = "Visuals/"
    board = V + "DrawingNumbersParent/"
    cards = V + "DrawingCardsParent/"
    footer = "FooterVisuals/"
    refs = {
        "ChooseTimeBtn": footer + "ChooseTimeBtn", "MainMenuBtn": footer + "MainMenuBtn",
        "DrawingNumbersParent": board.rstrip("/"), "DrawingCardsParent": cards.rstrip("/"),
        "BannerLbl": V + "Banner/BannerLbl", "DrawTimeLbl": footer + "DrawTimeLbl",
        "LiveDrawingNumberElementCopy": board + "LiveDrawingNumberElementCopy",
        "LiveDrawingCardElementCopy": cards + "LiveDrawingCardElementCopy",
        "ParticleAnchor": "ParticleAnchor", "ParticleCamera": "ParticleCamera",
        "ParticlesRawImage": "ParticlesRawImage", "Particles": "ParticleAnchor/Particles",
        "PartyParticlesContainer": "PartyParticlesContainer",
        "BackgroundPartyParticleCamera": "BackgroundPartyParticleCamera",
        "BackgroundPartyParticlesRawImage": "BackgroundPartyParticlesRawImage",
        "PartyParticles": ["PartyParticlesContainer/Left", "PartyParticlesContainer/Right"],
        "TransitionManager.Visuals": "Visuals", "TransitionManager.FooterVisuals": "FooterVisuals",
        "TransitionManager.TokenFooter": [footer + "TokenFooter/Left", footer + "TokenFooter/Right"],
        "TransitionManager.CashFooter": [footer + "CashFooter/Left", footer + "CashFooter/Right"],
        "TransitionManager.BannerAbove": V + "Banner/BannerAbove",
        "TransitionManager.BannerMid": V + "Banner/BannerMid",
        "TransitionManager.BannerBehind": V + "Banner/BannerBehind"}
    board_grid = {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [80, 80], "spacing": [6, 6],
                                                                  "constraint": 1, "constraintCount": 11}}

    def footer_pieces(kind, color):
        return node(kind, [1920, 300], [0, 0], None, [
            node("Left", [700, 160], [-560, 0], [image(color)]),
            node("Right", [700, 160], [560, 0], [image(color)])])

    doc = node("ViewLiveDrawing_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewLiveDrawingContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image("#0E2A61FF")]),
        raw_image("BackgroundPartyParticlesRawImage"),
        camera("BackgroundPartyParticleCamera"),
        node("PartyParticlesContainer", [1920, 1080], None, None,
             [particles("Left", [-800, 0]), particles("Right", [800, 0])]),
        node("Visuals", [1920, 1080], None, None, [
            node("Banner", [1200, 110], [0, 470], None, [
                node("BannerBehind", [1200, 110], [0, 0], [image("#1A365DFF", filled=True)]),
                node("BannerMid", [1100, 90], [0, 0], [image("#2B6CB0FF", filled=True)]),
                node("BannerAbove", [1000, 70], [0, 0], [image("#F6AD55FF", filled=True)]),
                node("BannerLbl", [1000, 70], [0, 0], [label("")])]),
            node("DrawingNumbersParent", [1000, 780], [-420, -40], [board_grid],
                 [number_cell("LiveDrawingNumberElementCopy", board + "LiveDrawingNumberElementCopy/")]),
            node("DrawingCardsParent", [860, 900], [500, -40], [
                {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [330, 330], "spacing": [20, 20],
                                                                 "constraint": 1, "constraintCount": 2}}],
                 [card("LiveDrawingCardElementCopy", cards + "LiveDrawingCardElementCopy/")])]),
        node("FooterVisuals", [1920, 300], [0, -390], None, [
            footer_pieces("TokenFooter", "#2B6CB0FF"), footer_pieces("CashFooter", "#38A169FF"),
            node("DrawTimeLbl", [400, 60], [0, -60], [label("")]),
            button("ChooseTimeBtn", [360, 90], [-300, -60], "CHOOSE ANOTHER TIME", "#2B6CB0FF"),
            button("MainMenuBtn", [360, 90], [300, -60], "BACK TO LOBBY", "#38A169FF")]),
        node("ParticleAnchor", [10, 10], None, None, [particles("Particles")]),
        raw_image("ParticlesRawImage", active=False),
        camera("ParticleCamera")])
    library(LIVE, {
        "ViewLiveDrawing_TProc.prefab": doc,
        "LiveDrawingNumberElement_TProc.prefab": number_cell("LiveDrawingNumberElement_TProc", ""),
        "LiveDrawingCardElement_TProc.prefab": card("LiveDrawingCardElement_TProc", ""),
        "LiveDrawingCardNumberElement_TProc.prefab": card_number("LiveDrawingCardNumberElement_TProc", "")})


# --- The countdown ------------------------------------------------------------------------------------

def pre_live_drawing():
    V = "Visuals/"
    H = V + "HeaderVisuals/"
    TI = V + "TimerContainer/"
    K = V + "KeepPlayingContainer/"
    F = "FooterVisuals/"
    refs = {
        "CashBarLayout": V + "CashElements/CashBarLayout", "TokenBarLayout": V + "TokenElements/TokenBarLayout",
        "Background": "Background", "HeaderLbl": H + "HeaderLbl", "SubHeaderLbl": H + "SubHeaderLbl",
        "TimerHeaderLbl": TI + "TimerHeaderLbl", "TimerLbl": TI + "TimerLbl", "TimeLeftLbl": TI + "TimeLeftLbl",
        "MinsLbl": TI + "MinsLbl", "SecsLbl": TI + "SecsLbl", "OrLbl": V + "ORContainer/OrLbl",
        "KeepPlayingHeaderLbl": K + "KeepPlayingHeaderLbl", "KeepPlayingHeaderTimeLbl": K + "KeepPlayingHeaderTimeLbl",
        "LiveCashBarLbl": V + "CashElements/CashBarLayout/LiveCashBarLbl",
        "LiveTokenBarLbl": V + "TokenElements/TokenBarLayout/LiveTokenBarLbl",
        "CashLayoutLbl": V + "CashElements/CashLayout/CashLayoutLbl",
        "TokenLayoutLbl": V + "TokenElements/TokenLayout/TokenLayoutLbl",
        "DrawingTimeLbl": F + "DrawingTimeLbl", "PlayKenoBtn": K + "PlayKenoBtn", "CloseBtn": H + "CloseBtn",
        "TransitionManager.Background": "Background", "TransitionManager.Visuals": "Visuals",
        "TransitionManager.HeaderVisuals": V + "HeaderVisuals", "TransitionManager.FooterVisuals": "FooterVisuals",
        "TransitionManager.TimerContainer": V + "TimerContainer", "TransitionManager.ORContainer": V + "ORContainer",
        "TransitionManager.KeepPlayingContainer": V + "KeepPlayingContainer",
        "TransitionManager.CardElements": [V + "Cards/Card%d" % i for i in range(3)],
        "TransitionManager.TokenElements": [V + "TokenElements/TokenBarLayout", V + "TokenElements/TokenLayout"],
        "TransitionManager.CashElements": [V + "CashElements/CashBarLayout", V + "CashElements/CashLayout"]}
    doc = node("ViewPreLiveDrawing_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewPreLiveDrawingContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image("#0E2A61FF")]),
        node("Visuals", [1920, 1080], None, None, [
            node("HeaderVisuals", [1920, 220], [0, 430], None, [
                node("HeaderLbl", [1200, 90], [0, 40], [label("")]),
                node("SubHeaderLbl", [1400, 70], [0, -50], [label("")]),
                button("CloseBtn", [80, 80], [880, 60], "X", "#FFFFFF40")]),
            node("TimerContainer", [700, 420], [-480, 0], [image("#1A365DFF")], [
                node("TimerHeaderLbl", [660, 60], [0, 160], [label("")]),
                node("TimeLeftLbl", [660, 50], [0, 90], [label("")]),
                node("TimerLbl", [500, 140], [0, -10], [label("")]),
                node("MinsLbl", [200, 50], [-110, -120], [label("")]),
                node("SecsLbl", [200, 50], [110, -120], [label("")])]),
            node("ORContainer", [120, 120], [0, 0], [image("#F6AD55FF")], [node("OrLbl", [120, 120], [0, 0], [label("")])]),
            node("KeepPlayingContainer", [700, 420], [480, 0], [image("#1A365DFF")], [
                node("KeepPlayingHeaderLbl", [660, 70], [0, 140], [label("")]),
                node("KeepPlayingHeaderTimeLbl", [660, 60], [0, 60], [label("")]),
                button("PlayKenoBtn", [400, 110], [0, -100], "PLAY KENO", "#38A169FF")]),
            node("Cards", [900, 200], [0, -300], None, [
                node("Card%d" % i, [160, 160], [-200 + 200 * i, 0], [image("#2B6CB0FF")]) for i in range(3)]),
            node("TokenElements", [1920, 200], [0, -250], None, [
                node("TokenBarLayout", [900, 80], [0, 60], [image("#2B6CB0FF")],
                     [node("LiveTokenBarLbl", [880, 80], [0, 0], [label("")])]),
                node("TokenLayout", [900, 60], [0, -20], None,
                     [node("TokenLayoutLbl", [880, 60], [0, 0], [label("Win up to 20,000 Tokens")])])]),
            node("CashElements", [1920, 200], [0, -250], None, [
                node("CashBarLayout", [900, 80], [0, 60], [image("#38A169FF")],
                     [node("LiveCashBarLbl", [880, 80], [0, 0], [label("")])]),
                node("CashLayout", [900, 60], [0, -20], None,
                     [node("CashLayoutLbl", [880, 60], [0, 0], [label("Win up to $100,000")])])])]),
        node("FooterVisuals", [1920, 120], [0, -480], [image("#1A365DFF")], [
            node("DrawingTimeLbl", [600, 80], [0, 0], [label("")])])])
    library(PRE, {"ViewPreLiveDrawing_TProc.prefab": doc})


# --- Previous live drawings -----------------------------------------------------------------------------

def toggle(name, path, pos):
    return node(name, [300, 80], pos, [
        image("#2B6CB0FF", True), {"type": "Engine.UI.Button"},
        {"type": "Tarsil.UGUI.LottoImageSwapUGUIToggle", "fields": {
            "ActiveImage": path + "/ActiveImage", "InactiveImage": path + "/InactiveImage", "Label": path + "/Label",
            "OnColor": "#FFFFFFFF", "OffColor": "#A0AEC0FF"}}], [
        node("InactiveImage", [300, 80], [0, 0], [image("#1A365DFF")]),
        node("ActiveImage", [300, 80], [0, 0], [image("#F6AD55FF")]),
        node("Label", [300, 80], [0, 0], [label("")])])


def drawing_row(name, prefix, active=True):
    p = prefix
    return node(name, [800, 90], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 90}},
        {"type": "Engine.UI.Button"},
        {"type": "Vexlo.Lotto.UI.PreviousLiveDrawingsElement", "fields": {
            "Content": p + "Content", "ActiveCell": p + "Content/ActiveCell", "InactiveCell": p + "Content/InactiveCell",
            "CashIcon": p + "Content/CashIcon", "TimeLbl": p + "Content/TimeLbl"}}], [
        node("Content", [800, 90], [0, 0], [{"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0}}], [
            node("ActiveCell", [800, 90], [0, 0], [image("#2B6CB0FF", True)]),
            node("InactiveCell", [800, 90], [0, 0], [image("#4A5568FF", True)]),
            node("TimeLbl", [400, 80], [0, 0], [label("")]),
            node("CashIcon", [50, 50], [340, 0], [image(CASH)])])], active=active)


def previous_drawings():
    V = "Visuals/"
    box = V + "ScrollRect/ScrollViewPort/ScrollContent/"
    refs = {
        "Visuals": "Visuals", "ScrollContent": box.rstrip("/"), "ScrollViewPort": V + "ScrollRect/ScrollViewPort",
        "Background": V + "Background", "Chevron": V + "Chevron", "ScrollRect": V + "ScrollRect",
        "PlayedBtn": V + "Filters/PlayedBtn", "NotPlayedBtn": V + "Filters/NotPlayedBtn",
        "CashDrawingsBtn": V + "Filters/CashDrawingsBtn", "TokenDrawingsBtn": V + "Filters/TokenDrawingsBtn",
        "CloseBtn": V + "CloseBtn", "HeaderLbl": V + "HeaderLbl", "SubHeaderLbl": V + "SubHeaderLbl",
        "SelectLbl": V + "SelectLbl", "DrawingElementCopy": box + "DrawingElementCopy"}
    column = [{"type": "Engine.UI.VerticalLayoutGroup", "fields": {
        "spacing": 10, "childControlWidth": True, "childControlHeight": True,
        "childForceExpandWidth": False, "childForceExpandHeight": False}},
        {"type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}]
    scroll = node("ScrollRect", [820, 952], [0, -160], [
        {"type": "Engine.UI.ScrollRect", "fields": {
            "content": box.rstrip("/"), "viewport": V + "ScrollRect/ScrollViewPort", "horizontal": False,
            "vertical": True, "movementType": 2}}], [
        node("ScrollViewPort", [820, 952], [0, 0], [image("#00000040"), {"type": "Engine.UI.Mask"}], [
            node("ScrollContent", [800, 0], [0, 0], column, anchor=TOP, pivot=TOP,
                 children=[drawing_row("DrawingElementCopy", box + "DrawingElementCopy/")])])])
    doc = node("PreviousLiveDrawingsPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.PreviousLiveDrawingsPromptContent", "fields": refs}], [
        node("Visuals", [1000, 1500], [0, 0], None, [
            node("Background", [1000, 1500], [0, 0], [image("#0E2A61FF")]),
            node("HeaderLbl", [900, 80], [0, 680], [label("")]),
            node("SubHeaderLbl", [900, 60], [0, 610], [label("")]),
            node("SelectLbl", [900, 60], [0, 550], [label("")]),
            node("Filters", [900, 200], [0, 420], None, [
                toggle("PlayedBtn", V + "Filters/PlayedBtn", [-160, 50]),
                toggle("NotPlayedBtn", V + "Filters/NotPlayedBtn", [160, 50]),
                toggle("CashDrawingsBtn", V + "Filters/CashDrawingsBtn", [-160, -50]),
                toggle("TokenDrawingsBtn", V + "Filters/TokenDrawingsBtn", [160, -50])]),
            scroll,
            node("Chevron", [80, 40], [0, -680], [image("#FFFFFFFF"), {"type": "Engine.UI.CanvasGroup",
                                                                       "fields": {"alpha": 0, "blocksRaycasts": False}}]),
            button("CloseBtn", [80, 80], [460, 700], "X", "#FFFFFF40")])])
    library(PREVIOUS, {"PreviousLiveDrawingsPrompt_TProc.prefab": doc,
                       "PreviousLiveDrawingsElement_TProc.prefab": drawing_row("PreviousLiveDrawingsElement_TProc", "")})


if __name__ == "__main__":
    live_drawing()
    pre_live_drawing()
    previous_drawings()

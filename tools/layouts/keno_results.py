#!/usr/bin/env python3
"""Writes the layouts of the keno did-I-win prompt (with its calendar, card rows and pay table) and
of the weekly sweepstakes prompt, with the row layouts they clone, into gamedata/libraries. Run from
the repository root after changing a layout here; the written .prefab files are what the build
packs."""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
TOP = [0.5, 1]
LEFT = [0, 0.5]
RIGHT = [1, 0.5]
TOKENS = "#F2D596FF"
CASH = "#61EE1CFF"


def image(color, raycast=True, sprite=None):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Engine.UI.Image", "fields": fields}


def label(text, color=None):
    fields = {"text": text}
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Label", "fields": fields}


def button(name, size, pos, text="", color="#61EE1CFF", active=True):
    return node(name, size, pos, [image(color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])] if text is not None else None, active=active)


def fixed(width=None, height=None):
    fields = {}
    if width is not None:
        fields["preferredWidth"] = width
    if height is not None:
        fields["preferredHeight"] = height
    return {"type": "Engine.UI.LayoutElement", "fields": fields}


def row_group(spacing=0, fit_width=False):
    parts = [{"type": "Engine.UI.HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childControlWidth": True, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": 3}}]
    if fit_width:
        parts.append({"type": "Engine.UI.ContentSizeFitter", "fields": {"horizontalFit": 2}})
    return parts


def column(spacing=0):
    return [{"type": "Engine.UI.VerticalLayoutGroup", "fields": {
        "spacing": spacing, "childControlWidth": True, "childControlHeight": True,
        "childForceExpandWidth": False, "childForceExpandHeight": False}},
        {"type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}]


def fade(alpha):
    return {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": alpha, "blocksRaycasts": False}}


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


def library(name, files, pictures=None):
    folder = os.path.join(ROOT, name, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    for file_name, doc in files.items():
        with open(os.path.join(folder, file_name), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    for picture, rgba in (pictures or {}).items():
        png(os.path.join(folder, picture), rgba)


def scroll_view(path, size, pos, containers):
    """A vertical scroll view at the path with its masked viewport and the named containers at the
    viewport's top; the first is the one that scrolls."""
    name = path.split("/")[-1]
    first = containers[0][0]
    return node(name, size, pos, [
        {"type": "Engine.UI.ScrollRect", "fields": {
            "content": path + "/ScrollViewPort/" + first, "viewport": path + "/ScrollViewPort",
            "horizontal": False, "vertical": True, "movementType": 2}}], [
        node("ScrollViewPort", size, [0, 0], [image("#00000030"), {"type": "Engine.UI.Mask"}], [
            node(c, [size[0], 0], [0, 0], column(spacing), anchor=TOP, pivot=TOP, children=rows)
            for c, spacing, rows in containers])])


# --- Did I win: number balls and card rows ---------------------------------------------------------

def number_ball(name, prefix, active=True):
    p = prefix
    return node(name, [64, 64], None, [
        fixed(64, 64),
        {"type": "Vexlo.Lotto.UI.KenoDidIWinNumberElement", "fields": {
            "Number": p + "Number", "SelectedImg": p + "SelectedImg", "BaseColor": "#FFFFFFFF",
            "PickedColor": "#000000FF"}}], [
        node("SelectedImg", [64, 64], [0, 0], [image("#F2D596FF", raycast=False)]),
        node("Number", [64, 64], [0, 0], [label("")])], active=active)


def card_row(name, prefix, active=True):
    p = prefix
    L = p + "LeftPanel/"
    R = p + "RightPanel/"
    fields = {
        "NumbersContainer": L + "NumbersContainer", "LeftPanel": p + "LeftPanel", "RightPanel": p + "RightPanel",
        "BG": p.rstrip("/") or ".", "CardNumberLbl": L + "CardNumberLbl", "MessageLbl": L + "MessageLbl",
        "TokenAwardContainer": R + "TokenAwardContainer", "CashAwardContainer": R + "CashAwardContainer",
        "TokenIcon": R + "TokenAwardContainer/TokenIcon", "UpToCashIcon": R + "CashAwardContainer/UpToCashIcon",
        "TokenAwardLbl": R + "TokenAwardContainer/TokenAwardLbl", "CashAwardLbl": R + "CashAwardContainer/CashAwardLbl",
        "KenoDidIWinNumberElementCopy": L + "NumbersContainer/KenoDidIWinNumberElementCopy"}
    return node(name, [1600, 100], None, [
        image("#FFFFFFFF", raycast=False), fixed(height=100),
        {"type": "Vexlo.Lotto.UI.KenoDidIWinCardElement", "fields": fields}], [
        node("LeftPanel", [1100, 100], [0, 0], row_group(12, fit_width=True), [
            node("CardNumberLbl", [70, 64], None, [label(""), fixed(70, 64)]),
            node("NumbersContainer", [0, 64], None, row_group(6), [
                number_ball("KenoDidIWinNumberElementCopy", L + "NumbersContainer/KenoDidIWinNumberElementCopy/")]),
            node("MessageLbl", [600, 64], None, [label(""), fixed(600, 64)])],
            anchor=LEFT, pivot=LEFT),
        node("RightPanel", [400, 100], [0, 0], None, [
            node("TokenAwardContainer", [400, 50], [0, 0], None, [
                node("TokenIcon", [40, 40], [0, 0], [image(TOKENS, raycast=False)]),
                node("TokenAwardLbl", [260, 50], [0, 0], [label("")])]),
            node("CashAwardContainer", [400, 50], [0, 0], None, [
                node("UpToCashIcon", [40, 40], [0, 0], [image(CASH, raycast=False)], active=False),
                node("CashAwardLbl", [260, 50], [0, 0], [label("")], active=False)])],
            anchor=RIGHT, pivot=RIGHT)], active=active)


# --- Did I win: calendar cells ----------------------------------------------------------------------

def day_cell(name, prefix, active=True):
    p = prefix
    return node(name, [100, 80], None, [
        image("#FFFFFFFF", raycast=False),
        {"type": "Vexlo.Lotto.UI.KenoDidIWinCalendarDayElement", "fields": {
            "Background": p.rstrip("/") or ".", "DayLbl": p + "DayButton/DayLbl", "DayButton": p + "DayButton",
            "DayBtnBasic": p + "DayButton", "InactiveDayColor": "#7F7F7FFF", "ActiveDayColor": "#2A6FD6FF",
            "SelectedDayColor": "#F2D596FF", "PlayedDayColor": "#61EE1CFF"}}], [
        node("DayButton", [100, 80], [0, 0], [image("#FFFFFF00"), {"type": "Engine.UI.Button"},
                                               {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("DayLbl", [100, 80], [0, 0], [label("")])])], active=active)


def time_cell(name, prefix, active=True):
    p = prefix
    return node(name, [300, 60], None, [
        image("#FFFFFF10", raycast=False), fixed(height=60),
        {"type": "Vexlo.Lotto.UI.KenoDidIWinCalendarTimeElement", "fields": {
            "Background": p.rstrip("/") or ".", "TimeLbl": p + "TimeButton/TimeLbl", "TimeButton": p + "TimeButton",
            "TimeBtnBasic": p + "TimeButton", "DidNotPlayColor": "#BFBFBFFF", "PlayedColor": "#61EE1CFF",
            "SelectedColor": "#F2D596FF"}}], [
        node("TimeButton", [300, 60], [0, 0], [image("#FFFFFF00"), {"type": "Engine.UI.Button"},
                                                {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("TimeLbl", [300, 60], [0, 0], [label("")])])], active=active)


# --- Did I win: pay table rows ----------------------------------------------------------------------

def token_pay_row(name, prefix, corner, active=True):
    p = prefix
    fields = {"BG": p + "BG", "MatchNumberLbl": p + "MatchNumberLbl", "PayAmountLbl": p + "PayAmountLbl"}
    children = [node("BG", [900, 64], [0, 0], [image("#FFFFFF18", raycast=False)])]
    if corner:
        fields["CornerBG"] = p + "CornerBG"
        children.append(node("CornerBG", [900, 64], [0, 0], [image("#FFFFFF28", raycast=False)], active=False))
    children += [node("MatchNumberLbl", [200, 64], [-300, 0], [label("")]),
                 node("PayAmountLbl", [300, 64], [250, 0], [label("")])]
    return node(name, [900, 64], None, [
        fixed(height=64), {"type": "Vexlo.Lotto.UI.KenoPayTableTokenElement", "fields": fields}], children,
        active=active)


def cash_pay_row(name, prefix, active=True):
    p = prefix
    fields = {"BG": p + "BG", "MatchNumberLbl": p + "MatchNumberLbl", "TokenIcon": p + "TokenIcon",
              "PlusIcon": p + "PlusIcon", "TokenAmountLbl": p + "TokenAmountLbl", "CashAmountLbl": p + "CashAmountLbl"}
    return node(name, [900, 64], None, [
        fixed(height=64), {"type": "Vexlo.Lotto.UI.KenoPayTableCashElement", "fields": fields}], [
        node("BG", [900, 64], [0, 0], [image("#FFFFFF18", raycast=False)]),
        node("MatchNumberLbl", [200, 64], [-300, 0], [label("")]),
        node("CashAmountLbl", [200, 64], [0, 0], [label("", CASH)]),
        node("PlusIcon", [30, 30], [120, 0], [label("+")]),
        node("TokenIcon", [40, 40], [160, 0], [image(TOKENS, raycast=False)]),
        node("TokenAmountLbl", [200, 64], [300, 0], [label("")])], active=active)


def did_i_win():
    V = "Visuals/"
    cards = V + "ScrollRect/ScrollViewPort/KenoCardsContainer/"
    numbers = V + "DrawingNumbersContainer/"
    C = "KenoDidIWinCalendarPrompt/"
    P = "KenoPayTablePrompt/"
    I = "InfoPrompt/"
    refs = {
        "Visuals": "Visuals",
        "DrawingNumbersContainer": V + "DrawingNumbersContainer", "KenoCardsContainer": cards.rstrip("/"),
        "LastDrawingNumbersContainer": V + "LastDrawingNumbersContainer",
        "LastKenoCardsContainer": V + "ScrollRect/ScrollViewPort/LastKenoCardsContainer",
        "DrawingNumbersPending": V + "DrawingNumbersPending",
        "DrawingNumbersPendingLbl": V + "DrawingNumbersPending/DrawingNumbersPendingLbl",
        "CardsHeaderLeftPanel": V + "CardsHeaderLeftPanel", "CardsHeaderRightPanel": V + "CardsHeaderRightPanel",
        "ScrollRect": V + "ScrollRect", "Chevron": V + "Chevron",
        "TimeViewScrollRect": C + "TimeViewScrollRect", "TimeViewScrollOverlay": C + "TimeViewScrollOverlay",
        "SwipeArea": V + "SwipeArea",
        "DrawingHeaderLbl": V + "DrawingHeaderLbl", "ChooseDrawingLbl": V + "ChooseTimeBtn/Label",
        "YourPicksLbl": V + "CardsHeaderLeftPanel/YourPicksLbl", "AwardLbl": V + "CardsHeaderRightPanel/AwardLbl",
        "PromptBlocker": "PromptBlocker",
        "CloseButton": V + "CloseButton", "PayTableBtn": V + "PayTableBtn",
        "TEMP_CashPayTableBtn": V + "TEMP_CashPayTableBtn", "InfoBtn": V + "InfoBtn",
        "ChooseTimeBtn": V + "ChooseTimeBtn", "CalendarCloseBtn": C + "CalendarCloseBtn",
        "LeftArrowBtn": V + "LeftArrowBtn", "RightArrowBtn": V + "RightArrowBtn",
        "KenoDidIWinNumberElementCopy": numbers + "KenoDidIWinNumberElementCopy",
        "KenoDidIWinCardElementCopy": cards + "KenoDidIWinCardElementCopy",
        "KenoDidIWinCalendarPrompt": "KenoDidIWinCalendarPrompt", "KenoPayTablePrompt": "KenoPayTablePrompt",
        "InfoPromptRootGO": "InfoPrompt", "InfoPromptRootRT": "InfoPrompt",
        "InfoPromptHDRLbl": I + "HDRLbl", "InfoPromptBodyLbl": I + "BodyLbl",
        "InfoPromptCloseButton": I + "CloseButton", "m_initialInfoPromptPosition": [0, 0]}
    grid = {"type": "Engine.UI.GridLayoutGroup", "fields": {
        "cellSize": [64, 64], "spacing": [8, 8], "constraint": 1, "constraintCount": 10, "childAlignment": 4}}
    visuals = node("Visuals", [1840, 1060], [0, 0], [image("#0E2A61FF")], [
        node("DrawingHeaderLbl", [1400, 60], [0, 480], [label("")]),
        node("SwipeArea", [1700, 190], [0, 330], [
            image("#FFFFFF00"), {"type": "Tarsil.UGUI.SwipeArea", "fields": {"horizontal": True, "vertical": False}}]),
        node("DrawingNumbersContainer", [760, 150], [0, 330], [grid], [
            number_ball("KenoDidIWinNumberElementCopy", numbers + "KenoDidIWinNumberElementCopy/")]),
        node("LastDrawingNumbersContainer", [760, 150], [0, 330], [grid]),
        node("DrawingNumbersPending", [760, 150], [0, 330], None, [
            node("DrawingNumbersPendingLbl", [760, 150], [0, 0], [label("These numbers are not drawn yet.")])],
            active=False),
        button("LeftArrowBtn", [160, 120], [-820, 330], "EARLIER"),
        button("RightArrowBtn", [160, 120], [820, 330], "LATER"),
        button("ChooseTimeBtn", [360, 70], [660, 480], ""),
        node("CardsHeaderLeftPanel", [1100, 50], [-250, 200], None, [
            node("YourPicksLbl", [600, 50], [0, 0], [label("")])]),
        node("CardsHeaderRightPanel", [400, 50], [650, 200], None, [node("AwardLbl", [400, 50], [0, 0], [label("")])]),
        scroll_view(V + "ScrollRect", [1700, 560], [-0, -120], [
            ("KenoCardsContainer", 10, [card_row("KenoDidIWinCardElementCopy", cards + "KenoDidIWinCardElementCopy/")]),
            ("LastKenoCardsContainer", 10, [])]),
        node("Chevron", [80, 40], [0, -420], [image("#FFFFFFFF", raycast=False), fade(0)]),
        button("PayTableBtn", [300, 70], [-300, -480], "PAY TABLE"),
        button("TEMP_CashPayTableBtn", [300, 70], [40, -480], "CASH PAY TABLE"),
        button("InfoBtn", [80, 80], [-860, 480], "?"),
        button("CloseButton", [120, 80], [840, 480], "CLOSE", "#FFFFFFFF")])

    days = C + "MonthsPanel/DayElementParent/"
    times = C + "TimeViewScrollRect/ScrollViewPort/TimeElementParent/"
    calendar = node("KenoDidIWinCalendarPrompt", [1300, 900], [0, 1000], [
        image("#123A7AFF"),
        {"type": "Vexlo.Lotto.UI.KenoDidIWinCalendarPrompt", "fields": {
            "DayElementParent": days.rstrip("/"), "TimeElementParent": times.rstrip("/"),
            "MonthsPanel": C + "MonthsPanel", "MonthLbl": C + "MonthLbl",
            "LeftArrowBtn": C + "LeftArrowBtn", "RightArrowBtn": C + "RightArrowBtn",
            "DayElement": days + "DayElement", "TimeElement": times + "TimeElement",
            "m_DayCellContainer": days.rstrip("/")}}], [
        node("MonthLbl", [600, 70], [-250, 380], [label("")]),
        button("LeftArrowBtn", [220, 80], [-560, 380], "PREVIOUS MONTH"),
        button("RightArrowBtn", [220, 80], [60, 380], "NEXT MONTH"),
        node("MonthsPanel", [760, 540], [-250, 0], None, [
            node("DayElementParent", [760, 540], [0, 0], [{"type": "Engine.UI.GridLayoutGroup", "fields": {
                "cellSize": [100, 80], "spacing": [10, 8], "constraint": 1, "constraintCount": 7}}], [
                day_cell("DayElement", days + "DayElement/")])]),
        scroll_view(C + "TimeViewScrollRect", [340, 620], [400, -20], [
            ("TimeElementParent", 4, [time_cell("TimeElement", times + "TimeElement/")])]),
        node("TimeViewScrollOverlay", [340, 80], [400, -300], [image("#123A7AFF", raycast=False), fade(1)]),
        button("CalendarCloseBtn", [80, 80], [600, 400], None, "#FFFFFFFF")], active=False)

    tl = P + "Visuals/TokenLayout/TokenLayoutTokenContainer/"
    ct = P + "Visuals/CashLayout/CashLayoutTokenContainer/"
    cc = P + "Visuals/CashLayout/CashLayoutCashContainer/"
    pay = node("KenoPayTablePrompt", [1920, 1080], [0, 0], [
        {"type": "Vexlo.Lotto.UI.KenoPayTablePrompt", "fields": {
            "Visuals": P + "Visuals", "TokenLayout": P + "Visuals/TokenLayout", "CashLayout": P + "Visuals/CashLayout",
            "TokenLayoutTokenContainer": tl.rstrip("/"), "CashLayoutTokenContainer": ct.rstrip("/"),
            "CashLayoutCashContainer": cc.rstrip("/"), "CloseBtn": P + "Visuals/CloseBtn",
            "KenoTokenPayTableTokenElementCopy": tl + "KenoTokenPayTableTokenElementCopy",
            "KenoCashPayTableTokenElementCopy": ct + "KenoCashPayTableTokenElementCopy",
            "KenoCashPayTableCashElementCopy": cc + "KenoCashPayTableCashElementCopy"}}], [
        node("Visuals", [1000, 900], [0, 1000], [image("#0E2A61FF")], [
            node("Header", [900, 70], [0, 390], [label("PAY TABLE")]),
            node("TokenLayout", [900, 700], [0, -20], None, [
                node("TokenLayoutTokenContainer", [900, 0], [0, 340], column(), anchor=TOP, pivot=TOP, children=[
                    token_pay_row("KenoTokenPayTableTokenElementCopy", tl + "KenoTokenPayTableTokenElementCopy/",
                                  True)])]),
            node("CashLayout", [900, 700], [0, -20], None, [
                node("CashLayoutTokenContainer", [900, 0], [0, 340], column(), anchor=TOP, pivot=TOP, children=[
                    token_pay_row("KenoCashPayTableTokenElementCopy", ct + "KenoCashPayTableTokenElementCopy/",
                                  False)]),
                node("CashLayoutCashContainer", [900, 0], [0, 10], column(), anchor=TOP, pivot=TOP, children=[
                    cash_pay_row("KenoCashPayTableCashElementCopy", cc + "KenoCashPayTableCashElementCopy/")])]),
            button("CloseBtn", [80, 80], [460, 410], None, "#FFFFFFFF")], active=False)])

    info = node("InfoPrompt", [1200, 800], [0, 0], [image("#0E2A61FF")], [
        node("HDRLbl", [1000, 80], [0, 330], [label("")]),
        node("BodyLbl", [1000, 560], [0, -20], [label("")]),
        button("CloseButton", [80, 80], [560, 360], None, "#FFFFFFFF")], active=False)

    doc = node("KenoDidIWinPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.KenoDidIWinPromptContent", "fields": refs}], [
        visuals, node("PromptBlocker", [1920, 1080], [0, 0], [image("#000000A0")], active=False),
        calendar, pay, info])
    library("LibraryL30KenoDidIWinPromptAssets", {
        "KenoDidIWinPrompt_TProc.prefab": fit_to_screen(doc),
        "KenoDidIWinNumberElement_TProc.prefab": number_ball("KenoDidIWinNumberElement_TProc", ""),
        "KenoDidIWinCardElement_TProc.prefab": card_row("KenoDidIWinCardElement_TProc", ""),
        "KenoDidIWinCalendarDayElement_TProc.prefab": day_cell("KenoDidIWinCalendarDayElement_TProc", ""),
        "KenoDidIWinCalendarTimeElement_TProc.prefab": time_cell("KenoDidIWinCalendarTimeElement_TProc", ""),
        "KenoTokenPayTableTokenElement_TProc.prefab": token_pay_row("KenoTokenPayTableTokenElement_TProc", "", True),
        "KenoCashPayTableTokenElement_TProc.prefab": token_pay_row("KenoCashPayTableTokenElement_TProc", "", False),
        "KenoPayTableCashElement_TProc.prefab": cash_pay_row("KenoPayTableCashElement_TProc", "")})


# --- Weekly sweepstakes -----------------------------------------------------------------------------

BALLOONS = {"Balloon%02d.png" % (i + 1): c for i, c in enumerate(
    [(230, 70, 70, 255), (70, 150, 230, 255), (110, 220, 90, 255), (240, 200, 70, 255), (190, 90, 230, 255)])}
STRING_BALLOONS = {"BalloonString%02d.png" % (i + 1): c for i, c in enumerate(
    [(230, 110, 150, 255), (90, 200, 220, 255), (250, 150, 60, 255)])}


def balloon(name):
    return node(name, [80, 110], [0, 0], [image("#FFFFFFFF", raycast=False, sprite="Balloon01.png")])


def sweeps():
    V = "Visuals/"
    refs = {
        "Visuals": "Visuals", "Background": "Background", "Close": "Close",
        "HeaderText": V + "HeaderText", "FooterText": V + "FooterText",
        "ParticleMaskContainer": "ParticleMaskContainer", "ParticlesContainer": "ParticlesContainer",
        "ContestNameLbl": V + "HeaderText/ContestNameLbl", "EntriesAmountLbl": V + "Entries/EntriesAmountLbl",
        "NextDrawLbl": V + "FooterText/NextDrawLbl", "TotalEntriesLbl": V + "Entries/TotalEntriesLbl",
        "DrawDateLbl": V + "FooterText/DrawDateLbl", "NameLbl": V + "Winner/NameLbl", "StateLbl": V + "Winner/StateLbl",
        "NoWinnerLbl": V + "Winner/NoWinnerLbl", "CloseButton": "Close/CloseButton",
        "BackgroundParticleCamera": "BackgroundParticleCamera",
        "BackgroundParticlesRawImage": "BackgroundParticlesRawImage",
        "CircleParticles": ["ParticlesContainer/CircleParticles1", "ParticlesContainer/CircleParticles2"],
        "Elements": [V + "HeaderText", V + "Entries", V + "Winner", V + "FooterText"],
        "m_BalloonListNoStrings": sorted(BALLOONS), "m_BalloonsListStrings": sorted(STRING_BALLOONS),
        "m_BalloonContainer": "BalloonContainer", "m_balloonPrefab": "BalloonContainer/Balloon",
        "m_LeftAnchor": "BalloonContainer/LeftAnchor", "m_RightAnchor": "BalloonContainer/RightAnchor",
        "m_BalloonLine": 14, "m_EndBalloons": 6}
    particles = {"type": "Engine.ParticleSystem", "fields": {"playOnAwake": False, "loop": True, "rateOverTime": 8}}
    doc = node("SweepsPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.SweepsPromptContent", "fields": refs}], [
        node("BackgroundParticleCamera", [10, 10], [0, 0], [{"type": "Engine.Camera", "fields": {
            "orthographic": True, "orthographicSize": 5.4, "depth": -5}}]),
        node("BackgroundParticlesRawImage", [1920, 1080], [0, 0], [
            {"type": "Engine.UI.RawImage", "fields": {"raycastTarget": False}}]),
        node("ParticleMaskContainer", [1920, 1080], [0, 0], [image("#FFFFFF01", raycast=False),
                                                            {"type": "Engine.UI.Mask"}]),
        node("ParticlesContainer", [1920, 1080], [0, 0], None, [
            node("CircleParticles1", [10, 10], [-500, 0], [particles]),
            node("CircleParticles2", [10, 10], [500, 0], [particles])]),
        node("Background", [1920, 1080], [0, 0], [image("#1B0E3DE0")]),
        node("Visuals", [1200, 900], [0, 0], [image("#2A0E5DFF")], [
            node("HeaderText", [1100, 120], [0, 88], None, [node("ContestNameLbl", [1100, 120], [0, 0], [label("")])]),
            node("Entries", [800, 300], [0, 150], None, [
                node("EntriesAmountLbl", [800, 180], [0, 50], [label("")]),
                node("TotalEntriesLbl", [800, 100], [0, -100], [label("")])]),
            node("Winner", [800, 160], [0, -120], None, [
                node("NameLbl", [380, 80], [-200, 0], [label("")]),
                node("StateLbl", [380, 80], [200, 0], [label("")]),
                node("NoWinnerLbl", [800, 80], [0, 0], [label("No winner yet this week")], active=False)]),
            node("FooterText", [1100, 120], [0, -88], None, [
                node("NextDrawLbl", [500, 60], [-260, 0], [label("")]),
                node("DrawDateLbl", [500, 60], [260, 0], [label("")])])]),
        node("Close", [140, 100], [860, 460], None, [button("CloseButton", [120, 80], [0, 0], "CLOSE", "#FFFFFFFF")]),
        node("BalloonContainer", [1600, 1080], [0, 0], None, [
            node("LeftAnchor", [10, 10], [-800, 0]), node("RightAnchor", [10, 10], [800, 0]),
            dict(balloon("Balloon"), active=False)])])
    library("LibraryL30SweepsPromptAssets", {
        "SweepsPrompt_TProc.prefab": fit_to_screen(doc),
        "SweepsBalloon_TProc.prefab": balloon("SweepsBalloon_TProc")}, dict(BALLOONS, **STRING_BALLOONS))


if __name__ == "__main__":
    did_i_win()
    sweeps()

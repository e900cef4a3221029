#!/usr/bin/env python3
"""Writes the layout of the lotto did-I-win prompt (its tabs, drawn numbers, calendar, week list and
info panels, with the templates of the results card widgets and of the match-key column) and the
layouts its copies are made from into gamedata/libraries. Run from the repository root after
changing a layout here; the written .prefab files are what the build packs."""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from check_my_numbers import match_key_column_docs  # noqa: E402
from keno_results import CANVAS, button, image, label, library  # noqa: E402
from lotto_games import card_widget_docs  # noqa: E402
from screens import fit_to_screen, node  # noqa: E402

LIBRARY = "LibraryL22LottoPathAssets"
SCREEN = [1920, 1080]
TOP = [0.5, 1]


def rebase(doc, prefix, name=None):
    """A copy of a layout of its own placed at prefix inside another layout: its references, which
    name objects from its own root, then name them from the other layout's root."""
    doc = copy.deepcopy(doc)
    if name:
        doc["name"] = name

    def path(value):
        if not isinstance(value, str) or value.startswith("#") or value.endswith(".prefab"):
            return value
        return prefix.rstrip("/") if value == "." else prefix + value

    def walk(n):
        for c in n.get("components", []):
            for key, value in c.get("fields", {}).items():
                c["fields"][key] = [path(v) for v in value] if isinstance(value, list) and all(
                    isinstance(v, str) for v in value) else path(value)
        for child in n.get("children", []):
            walk(child)
    walk(doc)
    return doc


def vertical(spacing=0, control_height=False):
    return {"type": "Engine.UI.VerticalLayoutGroup", "fields": {
        "spacing": spacing, "childControlWidth": True, "childControlHeight": control_height,
        "childForceExpandWidth": True, "childForceExpandHeight": control_height}}


def day_cell(name, prefix):
    p = prefix
    return node(name, [100, 80], None, [
        image("#FFFFFFFF", raycast=False),
        {"type": "Vexlo.Lotto.UI.DidIWinCalendarDayElement", "fields": {
            "Background": p.rstrip("/") or ".", "DayLbl": p + "DayButton/DayLbl", "DayButton": p + "DayButton",
            "DayBtnBasic": p + "DayButton", "InactiveDayColor": "#7F7F7FFF", "ActiveDayColor": "#2A6FD6FF",
            "SelectedDayColor": "#F2D596FF"}}], [
        node("DayButton", [100, 80], [0, 0], [image("#FFFFFF00"), {"type": "Engine.UI.Button"},
                                               {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("DayLbl", [100, 80], [0, 0], [label("")])])])


def week_row(name, prefix):
    p = prefix
    return node(name, [700, 90], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 90}},
        {"type": "Vexlo.Lotto.UI.DidIWinDropdownWeekElement", "fields": {
            "DateLbl": p + "WeekBtn/DateLbl", "WeekBtn": p + "WeekBtn", "SelectedColor": "#F2D596FF",
            "DeselectedColor": "#FFFFFFFF", "Divider": p + "Divider"}}], [
        node("WeekBtn", [700, 86], [0, 2], [image("#FFFFFF08"), {"type": "Engine.UI.Button"},
                                            {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("DateLbl", [700, 86], [0, 0], [label("")])]),
        node("Divider", [700, 4], [0, -43], [image("#FFFFFF40", raycast=False)])])


def tab_button(name, x, label_name):
    return node(name, [480, 90], [x, 330], [
        image("#4A5568FF"), {"type": "Engine.UI.Button"},
        {"type": "Tarsil.UGUI.LottoImageEnableUGUIButton", "fields": {"ActiveImage": "Visuals/" + name + "/Active"}}], [
        node("Active", [480, 90], [0, 0], [image("#2A6FD6FF", raycast=False)]),
        node(label_name, [480, 90], [0, 0], [label("")])])


def prompt():
    V = "Visuals/"
    content = V + "ScrollView/ScrollViewPort/ScrollViewContent/"
    strip = content + "VevazEdedeDrawingNumbersContainer/"
    P = "Prompts/"
    C = P + "CalendarPrompt/"
    D = P + "DropdownPrompt/"
    H = P + "HowItWorksPrompt/"
    M = P + "MatchKeyPrompt/"
    days = C + "Panel/DayElementParent/"
    weeks = D + "Panel/DayElementParent/"
    columns = M + "MatchKeyScrollViewPort/MatchKeyColumnsParent/"
    refs = {
        "Visuals": "Visuals", "Prompts": "Prompts", "ScrollViewContent": content.rstrip("/"),
        "ScrollViewPort": V + "ScrollView/ScrollViewPort", "HIWScrollViewPort": H + "HIWScrollViewPort",
        "MatchKeyScrollViewPort": M + "MatchKeyScrollViewPort", "NoCardDataContainer": content + "NoCardDataContainer",
        "VevazEdedeCardContainer": content + "VevazEdedeCardContainer",
        "LottoCardContainer": content + "LottoCardContainer", "VIPLottoCardContainer": content + "VIPLottoCardContainer",
        "VevazEdedeDrawingNumbersContainer": strip.rstrip("/"),
        "VevazEdedeNumbersContainer": strip + "VevazEdedeNumbersContainer",
        "HeaderLbl": V + "HeaderLbl", "DescriptionLbl": V + "DescriptionLbl", "DateLbl": V + "DateDropdownBtn/DateLbl",
        "VevazEdedeCardsLbl": V + "VevazEdedeCardsBtn/VevazEdedeCardsLbl",
        "LottoCardsLbl": V + "LottoCardsBtn/LottoCardsLbl", "VIPLottoCardsLbl": V + "VIPLottoCardsBtn/VIPLottoCardsLbl",
        "NumbersPendingLbl": strip + "NumbersPendingLbl",
        "VevazEdedeHeaderDrawingNumbersLbl": strip + "VevazEdedeHeaderDrawingNumbersLbl",
        "VevazEdedeHeaderPowerNumberLbl": strip + "VevazEdedeHeaderPowerNumberLbl",
        "VevazEdedePowerNumberLbl": strip + "VevazEdedeBallImg/VevazEdedePowerNumberLbl",
        "HIWTitlelbl": H + "HIWScrollViewPort/HIWTitlelbl", "HIWParagraph1lbl": H + "HIWScrollViewPort/HIWParagraph1lbl",
        "HIWParagraph2lbl": H + "HIWScrollViewPort/HIWParagraph2lbl",
        "HIWParagraph3lbl": H + "HIWScrollViewPort/HIWParagraph3lbl",
        "VevazEdedeCardsBtn": V + "VevazEdedeCardsBtn", "LottoCardsBtn": V + "LottoCardsBtn",
        "VIPLottoCardsBtn": V + "VIPLottoCardsBtn", "DateDropdownBtn": V + "DateDropdownBtn",
        "MatchKeyBtn": V + "MatchKeyBtn", "CloseCalendarBtn": C + "CloseCalendarBtn",
        "CloseCalendarXBtn": C + "Panel/CloseCalendarXBtn", "CloseDropdownBtn": D + "CloseDropdownBtn",
        "CloseDropdownXBtn": D + "Panel/CloseDropdownXBtn", "InfoBtn": V + "InfoBtn", "CloseBtn": V + "CloseBtn",
        "InfoSelectedImg": V + "InfoBtn/InfoSelectedImg", "MatchKeySelectedImg": V + "MatchKeyBtn/MatchKeySelectedImg",
        "InfoImg": V + "InfoBtn", "MatchKeyImg": V + "MatchKeyBtn", "VevazEdedeBallImg": strip + "VevazEdedeBallImg",
        "CalendarPrompt": C.rstrip("/"), "DropdownPrompt": D.rstrip("/"), "HowItWorksPrompt": H.rstrip("/"),
        "MatchKeyPrompt": M.rstrip("/"),
        "VevazEdedeNumberElement": strip + "VevazEdedeNumbersContainer/VevazEdedeNumberElement",
        "VevazEdedeCardElement": content + "VevazEdedeCardContainer/VevazEdedeCardElement",
        "LottoCardElement": content + "LottoCardContainer/LottoCardElement",
        "VIPCardElement": content + "VIPLottoCardContainer/VIPCardElement",
        "MatchKeyColumnElement": columns + "MatchKeyColumnElement", "MatchKeyColumnsParent": columns.rstrip("/"),
        "DeselectedColor": "#FFFFFFFF", "SelectionColor": "#F2D596FF"}

    widgets = card_widget_docs()
    keys = match_key_column_docs()
    # A card column: the prompt sets its height to its rows' and the rows share it.
    def cards(name, template):
        return node(name, [1700, 0], None, [vertical(0, True)], [template], anchor=TOP, pivot=TOP)

    scroll = node("ScrollView", [1700, 700], [0, -150], [
        {"type": "Engine.UI.ScrollRect", "fields": {
            "content": content.rstrip("/"), "viewport": V + "ScrollView/ScrollViewPort", "horizontal": False,
            "vertical": True, "movementType": 2}}], [
        # The prompt sets the viewport's height from the screen's: it grows downwards from the top.
        node("ScrollViewPort", [1700, 700], [0, 0], [image("#00000030"), {"type": "Engine.UI.Mask"}], [
            node("ScrollViewContent", [1700, 266], [0, 0], [vertical(10)], [
                node("VevazEdedeDrawingNumbersContainer", [1700, 160], None, None, [
                    node("VevazEdedeHeaderDrawingNumbersLbl", [600, 50], [-450, 50], [label("")]),
                    node("VevazEdedeNumbersContainer", [900, 80], [-300, -30], [
                        {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": 8}}], [
                        rebase(widgets["LottoCardNumberElement_TProc"], strip + "VevazEdedeNumbersContainer/"
                               "VevazEdedeNumberElement/", "VevazEdedeNumberElement")]),
                    node("NumbersPendingLbl", [900, 80], [-300, -30], [label("")], active=False),
                    node("VevazEdedeHeaderPowerNumberLbl", [400, 50], [500, 50], [label("")]),
                    node("VevazEdedeBallImg", [80, 80], [500, -30], [image("#E53E3EFF", raycast=False)], [
                        node("VevazEdedePowerNumberLbl", [80, 80], [0, 0], [label("")])])], active=False),
                node("NoCardDataContainer", [1700, 200], None, None, [
                    node("NoCardDataLbl", [1200, 120], [0, 0], [label("No cards were played for this drawing.")])],
                    active=False),
                cards("VevazEdedeCardContainer", rebase(widgets["LottoCardVevazEdedeElement_TProc"],
                                                        content + "VevazEdedeCardContainer/VevazEdedeCardElement/",
                                                        "VevazEdedeCardElement")),
                cards("LottoCardContainer", rebase(widgets["LottoCardElement_TProc"],
                                                   content + "LottoCardContainer/LottoCardElement/",
                                                   "LottoCardElement")),
                cards("VIPLottoCardContainer", rebase(widgets["LottoCardElement_TProc"],
                                                      content + "VIPLottoCardContainer/VIPCardElement/",
                                                      "VIPCardElement"))], anchor=TOP, pivot=TOP)],
             anchor=TOP, pivot=TOP)])
    visuals = node("Visuals", [1840, 1040], [0, 0], [image("#0E2A61FF")], [
        node("HeaderLbl", [1000, 70], [0, 470], [label("")]),
        node("DescriptionLbl", [1000, 80], [0, 400], [label("")]),
        tab_button("VevazEdedeCardsBtn", -500, "VevazEdedeCardsLbl"),
        tab_button("LottoCardsBtn", 0, "LottoCardsLbl"),
        tab_button("VIPLottoCardsBtn", 500, "VIPLottoCardsLbl"),
        node("DateDropdownBtn", [500, 70], [0, 240], [
            image("#2A6FD6FF"), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("DateLbl", [500, 70], [0, 0], [label("")])]),
        node("InfoBtn", [80, 80], [-860, 470], [
            image("#FFFFFFFF"), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("InfoSelectedImg", [90, 90], [0, 0], [image("#F2D59660", raycast=False)]),
            node("Label", [80, 80], [0, 0], [label("?", "#0E2A61FF")])]),
        node("MatchKeyBtn", [200, 80], [-700, 470], [
            image("#FFFFFFFF"), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("MatchKeySelectedImg", [210, 90], [0, 0], [image("#F2D59660", raycast=False)]),
            node("Label", [200, 80], [0, 0], [label("MATCH KEY", "#0E2A61FF")])]),
        button("CloseBtn", [140, 80], [840, 470], "CLOSE", "#FFFFFFFF"),
        scroll])

    calendar = node("CalendarPrompt", SCREEN, [0, 0], [
        {"type": "Vexlo.Lotto.UI.DidIWinCalendarPrompt", "fields": {
            "DayElementParent": days.rstrip("/"), "MonthLbl": C + "Panel/MonthLbl",
            "LeftArrowBtn": C + "Panel/LeftArrowBtn", "RightArrowBtn": C + "Panel/RightArrowBtn",
            "DayElement": days + "DayElement"}}], [
        button("CloseCalendarBtn", SCREEN, [0, 0], None, "#00000090"),
        node("Panel", [900, 760], [0, 0], [image("#123A7AFF")], [
            node("MonthLbl", [500, 70], [0, 320], [label("")]),
            button("LeftArrowBtn", [160, 70], [-350, 320], "PREVIOUS"),
            button("RightArrowBtn", [160, 70], [350, 320], "NEXT"),
            button("CloseCalendarXBtn", [70, 70], [420, 350], "X", "#FFFFFFFF"),
            node("DayElementParent", [760, 540], [0, -40], [{"type": "Engine.UI.GridLayoutGroup", "fields": {
                "cellSize": [100, 80], "spacing": [10, 8], "constraint": 1, "constraintCount": 7}}], [
                day_cell("DayElement", days + "DayElement/")])])])
    dropdown = node("DropdownPrompt", SCREEN, [0, 0], [
        {"type": "Vexlo.Lotto.UI.DidIWinDropdownPrompt", "fields": {
            "DayElementParent": weeks.rstrip("/"), "HeaderLbl": D + "Panel/HeaderLbl",
            "WeekElement": weeks + "WeekElement"}}], [
        button("CloseDropdownBtn", SCREEN, [0, 0], None, "#00000090"),
        node("Panel", [800, 560], [0, 0], [image("#123A7AFF")], [
            node("HeaderLbl", [600, 70], [0, 230], [label("CHOOSE A DRAWING WEEK")]),
            button("CloseDropdownXBtn", [70, 70], [370, 250], "X", "#FFFFFFFF"),
            node("DayElementParent", [700, 0], [0, 180], [vertical(0, True), {
                "type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}],
                [week_row("WeekElement", weeks + "WeekElement/")], anchor=TOP, pivot=TOP)])])
    hiw = node("HowItWorksPrompt", [1400, 980], [0, -30], [image("#0E2A61F0")], [
        node("HIWScrollViewPort", [1300, 955], [0, 0], [image("#00000001"), {"type": "Engine.UI.Mask"},
                                                         vertical(20)], [
            node("HIWTitlelbl", [1300, 80], None, [label("")]),
            node("HIWParagraph1lbl", [1300, 200], None, [label("")]),
            node("HIWParagraph2lbl", [1300, 200], None, [label("")]),
            node("HIWParagraph3lbl", [1300, 200], None, [label("")])])], active=False)
    match_key = node("MatchKeyPrompt", [1400, 980], [0, -30], [image("#0E2A61F0")], [
        node("MatchKeyScrollViewPort", [1300, 955], [0, 0], [image("#00000001"), {"type": "Engine.UI.Mask"}], [
            node("MatchKeyColumnsParent", [1300, 720], [0, 0], [
                {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": 20}}], [
                rebase(keys["MatchKeyColumnElement_TProc"], columns + "MatchKeyColumnElement/",
                       "MatchKeyColumnElement")])])], active=False)
    doc = node("DidIWinPrompt_TProc", SCREEN, None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.DidIWinPromptContent", "fields": refs}], [
        visuals, node("Prompts", [1840, 1040], [0, 0], None, [calendar, dropdown, hiw, match_key])])
    files = {"DidIWinPrompt_TProc.prefab": fit_to_screen(doc),
             "DidIWinCalendarDayElement_TProc.prefab": day_cell("DidIWinCalendarDayElement_TProc", ""),
             "DidIWinDropdownWeekElement_TProc.prefab": week_row("DidIWinDropdownWeekElement_TProc", "")}
    for name in ("LottoCardNumberElement_TProc", "LottoCardElement_TProc", "LottoCardVevazEdedeElement_TProc"):
        files[name + ".prefab"] = fit_to_screen(widgets[name])
    for name, key_doc in keys.items():
        files[name + ".prefab"] = fit_to_screen(key_doc)
    library(LIBRARY, files)


if __name__ == "__main__":
    prompt()

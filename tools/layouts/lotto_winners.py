#!/usr/bin/env python3
"""Writes the layouts of the lotto winners screen ("Our Winners") and of its winner cell into
gamedata/libraries. Run from the repository root after changing a layout here; the written .prefab
files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from keno_results import CANVAS, button, image, library  # noqa: E402
from screens import fit_to_screen, node  # noqa: E402

LIBRARY = "LibraryLottoWinnersAssets"
SCREEN = [1920, 1080]
CELL = [880, 220]
TABS = (("daily", "TabDaily", "DAILY WINNERS", "#2A6FD6FF"),
        ("lotto", "TabLotto", "LOTTO WINNERS", "#D69E2EFF"),
        ("instant", "TabInstant", "INSTANT WINNERS", "#38A169FF"))


def label(text, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "color": color, "raycastTarget": False,
                                                  "richText": True}}


def stretch(left=0.0):
    return {"anchorMin": [left, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}


def cell(name, prefix):
    p = prefix
    icons = p + "Icons/"
    labels = p + "Labels/"
    fields = {
        "m_CellCanvasGroup": p.rstrip("/") or ".", "m_LabelContainer": labels.rstrip("/"),
        "m_CellBackground": p + "Background", "m_PrizeDescriptionLabel": labels + "PrizeDescription",
        "m_WinnerNameLabel": labels + "WinnerName", "m_WinnerLocationLabel": labels + "WinnerLocation",
        "m_IconApp": icons + "IconApp", "m_IconMobile": icons + "IconMobile", "m_IconDesktop": icons + "IconDesktop"}
    return node(name, CELL, None, [
        {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": False}},
        {"type": "Vexlo.Lotto.Winners.LottoWinnerCell", "fields": fields}], [
        node("Background", None, None, [image("#FFFFFF18", raycast=False)], extra=stretch()),
        node("Icons", [160, 160], [-330, 0], None, [
            node("IconApp", [120, 120], [0, 0], [image("#61EE1CFF", raycast=False)], active=False),
            node("IconMobile", [120, 120], [0, 0], [image("#F2D596FF", raycast=False)], active=False),
            node("IconDesktop", [120, 120], [0, 0], [image("#2A6FD6FF", raycast=False)], active=False)]),
        node("Labels", None, None, [
            {"type": "Engine.UI.VerticalLayoutGroup", "fields": {
                "spacing": 4, "childControlWidth": True, "childControlHeight": True,
                "childForceExpandWidth": True, "childForceExpandHeight": True}}], [
            node("PrizeDescription", [0, 80], None, [label("", "#F2D596FF")]),
            node("WinnerName", [0, 60], None, [label("")]),
            node("WinnerLocation", [0, 60], None, [label("", "#BFBFBFFF")])], extra=stretch(0.098))])


def tab(category, name, title, color, x):
    t = "Tabs/" + name + "/"
    children = [node("Background", [1840, 560], [0, 0], [image(color[:7] + "30", raycast=False)])]
    if category == "instant":
        children += [node("SubtitleTop", [880, 50], [-450, 250], [label("")]),
                     node("SubtitleRecent", [880, 50], [450, 250], [label("")])]
    return node(name, [1920, 1000], [0, 0], [
        {"type": "Vexlo.Lotto.Winners.TabView", "fields": {
            "m_TabName": category, "m_Container": t + "Container", "m_Button": t + "Button", "m_Logo": t + "Logo"}}], [
        node("Container", [1840, 560], [0, -230], None, children, active=False),
        node("Button", [420, 90], [x, 150], [
            image("#FFFFFF01"), {"type": "Engine.UI.Button"},
            {"type": "Vexlo.Lotto.Winners.TabButton", "fields": {
                "m_BackgroundSelected": t + "Button/BackgroundSelected",
                "m_BackgroundUnselected": t + "Button/BackgroundUnselected"}}], [
            node("BackgroundSelected", [420, 90], [0, 0], [image(color, raycast=False)], active=False),
            node("BackgroundUnselected", [420, 90], [0, 0], [image("#4A5568FF", raycast=False)]),
            node("Title", [420, 90], [0, 0], [label(title)])]),
        node("Logo", [70, 70], [x - 260, 150], [image(color, raycast=False)])])


def screen():
    grid = "List/Viewport/Grid/"
    refs = {
        "m_BackButton": "BackButton", "m_BackButtonLabel": "BackButton/Label", "m_TitleLabel": "Title",
        "m_TabDailyWinnersTitleLabel": "Tabs/TabDaily/Button/Title",
        "m_TabLottoWinnersTitleLabel": "Tabs/TabLotto/Button/Title",
        "m_TabInstantWinnersTitleLabel": "Tabs/TabInstant/Button/Title",
        "m_TabInstantWinnersSubtitleTopLabel": "Tabs/TabInstant/Container/SubtitleTop",
        "m_TabInstantWinnersSubtitleRecentLabel": "Tabs/TabInstant/Container/SubtitleRecent",
        "m_ParticleGrid": "ParticleGrid", "m_List": "List", "m_TabViewController": "Tabs"}
    tabs = node("Tabs", SCREEN, [0, 0], [
        {"type": "Vexlo.Lotto.Winners.TabViewController", "fields": {
            "m_TabViews": ["Tabs/" + name for _, name, _, _ in TABS]}}],
        [tab(c, n, t, col, x) for (c, n, t, col), x in zip(TABS, (-460, 0, 460))])
    cells = node("List", [1800, 520], [0, -270], [
        {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": True}},
        {"type": "Engine.UI.ScrollRect", "fields": {
            "content": grid.rstrip("/"), "viewport": "List/Viewport", "horizontal": False, "vertical": True,
            "movementType": 2}},
        {"type": "Vexlo.Lotto.Winners.LottoWinnersList", "fields": {"m_CellTemplate": grid + "Cell"}}], [
        node("Viewport", [1800, 520], [0, 0], [image("#00000001"), {"type": "Engine.UI.Mask"}], [
            node("Grid", [1800, 0], [0, 0], [
                {"type": "Engine.UI.GridLayoutGroup", "fields": {
                    "cellSize": CELL, "spacing": [20, 20], "constraint": 1, "constraintCount": 2}},
                {"type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}],
                [cell("Cell", grid + "Cell/")], anchor=[0.5, 1], pivot=[0.5, 1])])])
    # The navigation bar covers the top 240 of the screen: everything stands below it.
    doc = node("ViewLottoWinners_TProc", SCREEN, None, [
        CANVAS, {"type": "Vexlo.Lotto.Winners.ViewLottoWinnersContent", "fields": refs}], [
        node("Background", SCREEN, [0, 0], [image("#0E2A61FF")]),
        node("ParticleGrid", SCREEN, None, None, active=False),
        tabs, cells,
        node("Title", [1000, 80], [0, 250], [label("")]),
        button("BackButton", [220, 80], [-800, 250], "")])
    library(LIBRARY, {"ViewLottoWinners_TProc.prefab": fit_to_screen(doc),
                      "LottoWinnerCell_TProc.prefab": cell("LottoWinnerCell_TProc", "")})


if __name__ == "__main__":
    screen()

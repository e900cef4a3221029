#!/usr/bin/env python3
"""Writes the check-my-numbers layouts into gamedata/libraries/LibraryCheckMyNumbersAssets: the menu,
results, match key and help screens, and the rows, cells and balls the screens make one by one. Run
from the repository root after changing it."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, ROOT, image, label, node, write  # noqa: E402

LIBRARY = "LibraryCheckMyNumbersAssets"
PACKAGE = "PackageCommon"
SCREEN = [1920, 1080]


def button(name, size, pos, text):
    return node(name, size, pos,
                [image(None, "#2E7D32FF"), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])])


def group(alpha=1, blocks=True):
    return {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": alpha, "blocksRaycasts": blocks}}


def vertical(spacing=4):
    return {"type": "Engine.UI.VerticalLayoutGroup", "fields": {"spacing": spacing, "childForceExpandHeight": False}}


def horizontal(spacing=4):
    return {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": spacing, "childForceExpandWidth": False}}


def logo(pos):
    return [node("LogoBounds", [360, 180], pos),
            node("Logo", [360, 180], pos, [{"type": "Engine.UI.RawImage", "fields": {"color": "#FFFFFF00"}},
                                           {"type": "Engine.UI.AspectRatioFitter", "fields": {"aspectMode": 3}}])]


def menu():
    doc = node("ViewCheckMyNumbersMenu_TProc", SCREEN, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMenuContent", "fields": {
            "m_LobbyButton": "Visuals/LobbyButton", "m_LobbyButtonLabel": "Visuals/LobbyButton/Label",
            "m_TitleLabel": "Visuals/Title", "m_GreetingLabel": "Visuals/Greeting",
            "m_InstructionLabel": "Visuals/Instruction", "m_ScrollerController": "Visuals/Scroller",
            "m_ParticleGrid": "ParticleGrid"}}], [
        node("Background", SCREEN, None, [image(None, "#3A0D44FF")]),
        node("ParticleGrid", SCREEN, None, None, active=False),
        node("Visuals", SCREEN, [0, 0], None, [
            button("LobbyButton", [220, 90], [-800, 460], "LOBBY"),
            node("Title", [1200, 100], [0, 440], [label("")]),
            node("Greeting", [1200, 70], [0, 340], [label("")]),
            node("Instruction", [1400, 60], [0, 270], [label("")]),
            node("Scroller", [1920, 420], [0, -80], [
                {"type": "Engine.UI.ScrollRect", "fields": {
                    "content": "Visuals/Scroller/Viewport/Content", "viewport": "Visuals/Scroller/Viewport",
                    "horizontal": True, "vertical": False}},
                {"type": "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersScrollerController", "fields": {
                    "m_ScrollerController": "Visuals/Scroller",
                    "m_MenuItemPrefab": "CheckMyNumbersMenuItemView_TProc.prefab",
                    "m_LoadingMessage": "Visuals/Scroller/LoadingMessage",
                    "m_ScrollingGroup": "Visuals/Scroller/Viewport"}}], [
                node("LoadingMessage", [800, 80], [0, 0], [group(1, False), label("Loading games...")]),
                node("Viewport", [1920, 420], [0, 0], [group(0), image(None, "#00000001"),
                                                       {"type": "Engine.UI.Mask"}], [
                    node("Content", [0, 400], [0, 0], None, anchor=[0, 0.5], pivot=[0, 0.5])])])])])
    write(LIBRARY, PACKAGE, "ViewCheckMyNumbersMenu_TProc", doc)

    cell = node("CheckMyNumbersMenuItemView_TProc", [600, 300], None, [
        {"type": "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersMenuItemView", "fields": {
            "m_Background": "Background", "m_Button": "Button", "m_VevazEdedeTotal": "Jackpot"}}], [
        node("Background", [600, 300], None, [{"type": "Engine.UI.RawImage"}]),
        node("Button", [600, 300], None,
             [image(None, "#FFFFFF01"), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]),
        node("Jackpot", [560, 70], [0, -100], [label("")], active=False)])
    write(LIBRARY, PACKAGE, "CheckMyNumbersMenuItemView_TProc", cell)


def results():
    doc = node("ViewCheckMyNumbersResults_TProc", SCREEN, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersResultsContent", "fields": {
            "m_ResultsBar": "Visuals/ResultsBar", "m_CellContainer": "Visuals/Cells",
            "m_LoadingOverlay": "LoadingOverlay", "m_BackButton": "Visuals/BackButton",
            "m_MatchKeyButton": "Visuals/MatchKeyButton", "m_HelpButton": "Visuals/HelpButton",
            "m_BackButtonLabel": "Visuals/BackButton/Label", "m_TitleLabel": "Visuals/Title",
            "m_NoDrawing": "Visuals/NoDrawing", "m_DrawDateDropDown": "Visuals/DrawDates",
            "m_Logo": "Visuals/Logo", "m_LogoBoundsContainer": "Visuals/LogoBounds", "m_Visuals": "Visuals",
            "m_ParticleGrid": "ParticleGrid"}}], [
        node("Background", SCREEN, None, [image(None, "#3A0D44FF")]),
        node("ParticleGrid", SCREEN, None, None, active=False),
        node("Visuals", SCREEN, [0, 0], None, logo([-700, 420]) + [
            button("BackButton", [200, 80], [-850, 480], "BACK"),
            button("MatchKeyButton", [260, 80], [600, 460], "MATCH KEY"),
            button("HelpButton", [80, 80], [840, 460], "?"),
            node("Title", [1000, 70], [0, 450], [label("")]),
            node("DrawDates", [460, 70], [0, 360], [image(None, "#FFFFFFFF"), {"type": "Engine.UI.Dropdown", "fields": {
                "captionText": "Visuals/DrawDates/Caption"}}], [node("Caption", [440, 60], None, [label("", "#000000FF")])]),
            node("NoDrawing", [800, 60], [0, 280], [label("No drawing for this date yet.")]),
            node("ResultsBar", [1700, 140], [0, 220], [
                image(None, "#1B1B1BFF"),
                {"type": "CheckMyNumbersResultsBar", "fields": {
                    "m_DrawnDateLabel": "Visuals/ResultsBar/DrawnDate",
                    "m_PowerNumberLabel": "Visuals/ResultsBar/PowerNumberLabel",
                    "StandardNumberBallContainer": "Visuals/ResultsBar/Balls",
                    "PowerNumberBall": "Visuals/ResultsBar/PowerNumberBall"}}], [
                node("DrawnDate", [360, 60], [-640, 0], [label("")]),
                node("Balls", [900, 100], [0, 0], [horizontal(8)]),
                node("PowerNumberLabel", [200, 50], [560, 30], [label("")]),
                node("PowerNumberBall", [90, 90], [720, 0], [{"type": "CheckMyNumbersPowerNumberBallObject", "fields": {
                    "m_NumberLabel": "Visuals/ResultsBar/PowerNumberBall/Ball/Number",
                    "m_Ball": "Visuals/ResultsBar/PowerNumberBall/Ball"}}], [
                    node("Ball", [90, 90], None, [image(None, "#E53935FF")], [node("Number", [90, 90], None, [label("")])])])]),
            node("Cells", [1700, 680], [0, -200], [
                {"type": "CheckMyNumbersResultsCellContainer", "fields": {
                    "ScrollArea": "Visuals/Cells/ScrollArea", "BackgroundImage": "Visuals/Cells/Background"}}], [
                node("Background", [1700, 680], None, [image(None, "#FFFFFF20")]),
                node("ScrollArea", [1700, 680], None, [vertical(6)])])]),
        node("LoadingOverlay", SCREEN, None, [group(0, False), image(None, "#000000A0")], [
            node("Label", [600, 80], None, [label("LOADING")])])])
    write(LIBRARY, PACKAGE, "ViewCheckMyNumbersResults_TProc", doc)


def picked_row(name, component, fields, extra_children, cash=False):
    base = {"m_PickedNumbersContainer": "Numbers", "m_TokenAmount": "Award/Amount", "m_TokensLabel": "Award/Label",
            "m_JackpotLabel": "Award/Jackpot", "m_AwardCellBackground": "Award"}
    base.update(fields)
    award = [node("Amount", [300, 50], [0, 20], [label("")]), node("Label", [300, 40], [0, -25], [label("")]),
             node("Jackpot", [300, 60], [0, 0], [label("JACKPOT!")], active=False)]
    if cash:
        award += [node("CashAmount", [300, 50], [320, 20], [label("")]),
                  node("CashLabel", [300, 40], [320, -25], [label("CASH")])]
    doc = node(name, [1700, 110], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 110}},
        {"type": component, "fields": base}], [
        node("Numbers", [900, 90], [-350, 0], [horizontal(4)]),
        node("Award", [640, 110], [520, 0], [image(None, "#E0E0E0FF")], award)] + extra_children)
    write(LIBRARY, PACKAGE, name, doc)


def header_row(name, component, fields, extra_children):
    base = {"m_DateLabel": "Date", "m_AwardHeaderLabel": "Award"}
    base.update(fields)
    doc = node(name, [1700, 60], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 60}},
        {"type": component, "fields": base}], [
        node("Date", [900, 50], [-350, 0], [label("")]), node("Award", [600, 50], [520, 0], [label("")])] + extra_children)
    write(LIBRARY, PACKAGE, name, doc)


def result_cells():
    write(LIBRARY, PACKAGE, "CheckMyNumbersResultsNumberObject_TProc", node(
        "CheckMyNumbersResultsNumberObject_TProc", [70, 70], None, [
            {"type": "CheckMyNumbersResultsNumberObject", "fields": {"m_NumberLabel": "Number",
                                                                     "m_HighlightCircle": "Circle"}}], [
            node("Circle", [70, 70], None, [image(None, "#FFFFFF40")]), node("Number", [70, 70], None, [label("")])]))
    write(LIBRARY, PACKAGE, "CheckMyNumbersResultsSpacerObject_TProc", node(
        "CheckMyNumbersResultsSpacerObject_TProc", [20, 70], None, [
            label("-"), {"type": "CheckMyNumbersResultsSpacerObject", "fields": {"m_Spacer": "."}}]))
    write(LIBRARY, PACKAGE, "CheckMyNumbersPowerNumberBallObject_TProc", node(
        "CheckMyNumbersPowerNumberBallObject_TProc", [90, 90], None, [
            {"type": "CheckMyNumbersPowerNumberBallObject", "fields": {"m_NumberLabel": "Ball/Number", "m_Ball": "Ball"}}], [
            node("Ball", [90, 90], None, [image(None, "#FFFFFFFF")], [node("Number", [90, 90], None, [label("", "#000000FF")])],
                 active=False)]))
    write(LIBRARY, PACKAGE, "StardardResultsNoEntryCell_TProc", node(
        "StardardResultsNoEntryCell_TProc", [1700, 110], None, [
            {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 110}},
            {"type": "StandardResultsNoEntryCell", "fields": {"m_Textlbl": "Text"}}], [
            node("Text", [1600, 80], None, [label("")])]))
    header_row("StandardResultsHeaderCell_TProc", "StandardResultsHeaderCell", {}, [])
    header_row("PowerNumberResultsHeaderCell_TProc", "PowerNumberResultsHeaderCell",
               {"m_PowerNumberHeaderLabel": "PowerNumber"}, [node("PowerNumber", [200, 50], [120, 0], [label("")])])
    header_row("MultiplierResultsHeaderCell_TProc", "MultiplierResultsHeaderCell",
               {"m_MultiplierHeaderLabel": "Multiplier"}, [node("Multiplier", [200, 50], [120, 0], [label("")])])
    picked_row("StardardResultsTokensCell_TProc", "StandardResultsTokensCell", {}, [])
    picked_row("StandardResultsCashAndTokensCell_TProc", "StandardResultsCashAndTokensCell",
               {"m_CashAmount": "Award/CashAmount", "m_CashLabel": "Award/CashLabel"}, [], cash=True)
    power = [node("PowerNumber", [100, 70], [130, 0], [label("")])]
    picked_row("PowerNumberResultsTokensCell_TProc", "PowerNumberResultsTokensCell",
               {"m_PowerNumberLabel": "PowerNumber"}, power)
    picked_row("PowerNumberResultsCashAndTokensCell_TProc", "PowerNumberResultsCashAndTokensCell",
               {"m_PowerNumberLabel": "PowerNumber", "m_CashAmount": "Award/CashAmount",
                "m_CashLabel": "Award/CashLabel"}, power, cash=True)
    picked_row("MultiplierResultsCashCell_TProc", "MultiplierResultsCashCell", {"m_MultiplierLabel": "Multiplier"},
               [node("Multiplier", [120, 70], [130, 0], [label("")])])
    # The VIP sample rows: a header strip above the numbers and the drawn balls beside them.
    vip = {"m_DrawnBallContainer": "DrawnBalls", "m_DrawnDateLabel": "Header/DrawnDate",
           "m_LottoCardTotalLabel": "Header/LottoCardTotal", "m_LottoCardLabel": "Header/LottoCard",
           "m_UserPickedDateHeaderLabel": "Header/PickedDate", "m_AwardLabel": "Header/AwardLabel"}
    vip_children = [
        node("DrawnBalls", [900, 90], [-350, -60], [horizontal(4)]),
        node("Header", [1700, 40], [0, 70], None, [
            node("DrawnDate", [400, 40], [-650, 0], [label("")]),
            node("LottoCard", [200, 40], [-350, 0], [label("")]),
            node("LottoCardTotal", [200, 40], [-150, 0], [label("")]),
            node("PickedDate", [500, 40], [200, 0], [label("")]),
            node("AwardLabel", [300, 40], [600, 0], [label("")])])]
    picked_row("VIPPickedNumberTokensCell_TProc", "VIPPickedNumberTokensCell", vip, vip_children)
    picked_row("VIPPickedNumberCashAndTokensCell_TProc", "VIPPickedNumberCashAndTokensCell",
               dict(vip, m_CashAmount="Award/CashAmount", m_CashLabel="Award/CashLabel"), vip_children, cash=True)


def match_key():
    doc = node("ViewCheckMyNumbersMatchKey_TProc", SCREEN, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMatchKeyContent", "fields": {
            "m_BackButton": "Visuals/BackButton", "m_TitleLabel": "Visuals/Title", "m_SubtitleLabel": "Visuals/Subtitle",
            "m_Visuals": "Visuals", "m_LogoBoundsContainer": "Visuals/LogoBounds", "m_Logo": "Visuals/Logo",
            "m_BackgroundImage": "Background"}}], [
        node("Background", SCREEN, None, [image(None, "#000000FF")]),
        node("Visuals", [1600, 1000], [0, 0], None, logo([-600, 420]) + [
            button("BackButton", [200, 80], [-700, 470], "BACK"),
            node("Title", [900, 70], [0, 470], [label("")]),
            node("Subtitle", [1100, 60], [0, 400], [label("")])])])
    write(LIBRARY, PACKAGE, "ViewCheckMyNumbersMatchKey_TProc", doc)

    write(LIBRARY, PACKAGE, "StandardMatchKeyHeader_TProc", node("StandardMatchKeyHeader_TProc", [1200, 100], None, [
        {"type": "Vexlo.Lotto.CheckMyNumbers.StandardMatchKeyHeader", "fields": {
            "m_PickHeaderLabel": "Header", "m_TokensIcon": "TokensIcon", "m_CashIcon": "CashIcon"}}], [
        node("Header", [800, 80], [0, 0], [label("")]),
        node("TokensIcon", [80, 80], [-480, 0], [image(None, "#FDDC00FF")], active=False),
        node("CashIcon", [80, 80], [-480, 0], [image(None, "#7FCB3EFF")], active=False)]))
    for name, component in (("StandardMatchKeyContainer_TProc", "StandardMatchKeyContainer"),
                            ("PowerNumberMatchKeyContainer_TProc", "PowerNumberMatchKeyContainer")):
        write(LIBRARY, PACKAGE, name, node(name, [1200, 500], None, [
            {"type": component, "fields": {"CellContainer": "Cells"}}], [node("Cells", [1200, 500], None, [vertical(2)])]))
    write(LIBRARY, PACKAGE, "PowerNumberMatchKeyHeader_TProc", node("PowerNumberMatchKeyHeader_TProc", [1200, 100], None, [
        {"type": "PowerNumberMatchKeyHeader", "fields": {"m_PickHeaderLabel": "Pick", "m_PickBonusHeaderLabel": "Bonus"}}], [
        node("Pick", [560, 80], [-300, 0], [label("")]), node("Bonus", [560, 80], [300, 0], [label("")])]))

    def row(name, component, fields, children, height=56):
        write(LIBRARY, PACKAGE, name, node(name, [1200, height], None, [
            {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": height}},
            {"type": component, "fields": fields}], children))

    row("StandardMatchKeyHeaderCell_TProc", "StandardMatchKeyHeaderCell",
        {"m_MatchHeaderLabel": "Match", "m_AwardHeaderLabel": "Award"},
        [node("Match", [400, 50], [-300, 0], [label("")]), node("Award", [400, 50], [300, 0], [label("")])])
    row("PowerNumberMatchKeyHeaderCell_TProc", "PowerNumberMatchKeyHeaderCell",
        {"m_MatchHeaderLabel": "Match", "m_AwardHeaderLabel": "Award", "m_BonusAwardHeaderLabel": "Bonus"},
        [node("Match", [360, 50], [-400, 0], [label("")]), node("Award", [360, 50], [0, 0], [label("")]),
         node("Bonus", [360, 50], [400, 0], [label("")])])
    content = [node("Background", [1200, 56], None, [image(None, "#3C3C3CFF")]),
               node("Id", [200, 50], [-300, 0], [label("", "#CCCCCCFF")]),
               node("Award", [400, 50], [300, 0], [label("")]),
               node("Jackpot", [60, 50], [300, 0], [image(None, "#FFD700FF")], active=False)]
    fields = {"m_ContentID": "Id", "m_AwardLabel": "Award", "m_JackpotImage": "Jackpot", "m_Background": "Background"}
    row("StandardMatchKeyContentCell_TProc", "StandardMatchKeyContentCell", fields, content)
    row("MultiplierMatchKeyContentCell_TProc", "MultiplierMatchKeyContentCell", fields, content)
    row("PowerNumberMatchKeyContentCell_TProc", "PowerNumberMatchKeyContentCell",
        {"m_ContentID": "Id", "m_Background": "Background", "m_AwardLabel": "Award", "m_VevazEdedeIcon2": "AwardJackpot",
         "m_BonusAwardLabel": "Bonus", "m_VevazEdedeIcon": "BonusJackpot"},
        [node("Background", [1200, 56], None, [image(None, "#3C3C3CFF")]),
         node("Id", [200, 50], [-400, 0], [label("", "#CCCCCCFF")]),
         node("Award", [360, 50], [0, 0], [label("")]),
         node("AwardJackpot", [60, 50], [0, 0], [image(None, "#FFD700FF")], active=False),
         node("Bonus", [360, 50], [400, 0], [label("")]),
         node("BonusJackpot", [60, 50], [400, 0], [image(None, "#FFD700FF")], active=False)])
    for name in ("StandardCashSpacerCell_TProc", "PowerNumberCashSpacerCell_TProc"):
        write(LIBRARY, PACKAGE, name, node(name, [1200, 24], None, [
            {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 24}}]))
    write(LIBRARY, PACKAGE, "MatchKeyLegalBar_TProc", node("MatchKeyLegalBar_TProc", [1600, 100], None, [
        image(None, "#000000FF"),
        {"type": "MatchKeyLegalBarContent", "fields": {"m_LegalText": "Text", "m_Background": "."}}], [
        node("Text", [1500, 80], None, [label("")])]))


def match_key_column_docs():
    """The match-key column and its amount element, by layout name."""
    docs = {}
    docs["MatchKeyElement_TProc"] = node("MatchKeyElement_TProc", [200, 50], None, [
        {"type": "Vexlo.Lotto.UI.MatchKeyElement", "fields": {
            "AmountLbl": "Amount", "Jackpot": "Jackpot", "PPJackpot": "PPJackpot",
            "TokenColor": "#FDDC00FF", "CashColor": "#7FCB3EFF"}}], [
        node("Amount", [200, 50], None, [label("")]),
        node("Jackpot", [60, 50], None, [image(None, "#FFD700FF")], active=False),
        node("PPJackpot", [60, 50], None, [image(None, "#E53935FF")], active=False)])
    docs["MatchKeyColumnElement_TProc"] = node("MatchKeyColumnElement_TProc", [220, 700], None, [
        {"type": "Vexlo.Lotto.UI.MatchKeyColumnLayout", "fields": {
            "TokenElementsParent": "Tokens", "CashElementsParent": "Cash", "TokenHeaderLbl": "TokenHeader",
            "CashHeaderLbl": "CashHeader", "MatchKeyElementCopy": "MatchKeyElement_TProc.prefab"}}], [
        node("TokenHeader", [220, 50], [0, 320], [label("")]),
        node("Tokens", [220, 460], [0, 60], [vertical(2)]),
        node("CashHeader", [220, 50], [0, -200], [label("")]),
        node("Cash", [220, 160], [0, -300], [vertical(2)])])
    return docs


def match_key_column():
    for name, doc in match_key_column_docs().items():
        write(LIBRARY, PACKAGE, name, doc)


def help_screen():
    doc = node("ViewCheckMyNumbersHelp_TProc", SCREEN, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersHelpContent", "fields": {
            "m_BackButton": "Visuals/BackButton", "m_TitleLabel": "Visuals/Title",
            "m_SubHeaderLabel": "Visuals/SubHeader", "m_BodyTextLabel": "Visuals/Body"}}], [
        node("Background", SCREEN, None, [image(None, "#000000E0")]),
        node("Visuals", [1500, 950], [0, 0], None, [
            button("BackButton", [200, 80], [-620, 420], "BACK"),
            node("Title", [900, 80], [0, 420], [label("")]),
            node("SubHeader", [1200, 60], [0, 330], [label("")]),
            node("Body", [1300, 700], [0, -60], [label("")])])])
    write(LIBRARY, PACKAGE, "ViewCheckMyNumbersHelp_TProc", doc)


def library_record():
    folder = os.path.join(ROOT, LIBRARY)
    os.makedirs(os.path.join(folder, PACKAGE), exist_ok=True)
    with open(os.path.join(folder, "library.json"), "w") as f:
        json.dump({"Packages": {PACKAGE: {"Type": 1, "Version": 1}}}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    library_record()
    menu()
    results()
    result_cells()
    match_key()
    match_key_column()
    help_screen()

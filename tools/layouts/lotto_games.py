#!/usr/bin/env python3
"""Writes the layouts of the mega money multiplier card (with the clones of its pick panel), the
power-number picker with its number button, and the templates of the lotto results card widgets
into gamedata/libraries. Run from the repository root after changing a layout here; the written
files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lotto_card import CANVAS, CARD_LIBRARY, button, group, image, label, library, raw_image, write  # noqa: E402
from screens import node  # noqa: E402

MEGA_LIBRARY = "LibraryViewMegaMoneyMultiplierAssets"


def mega_number_button(name, base=""):
    at = base + "/" if base else ""
    return node(name, [80, 80], None, [
        image("#FFFFFFFF", True), {"type": "Engine.UI.Button"},
        {"type": "Vexlo.Lotto.Cards.LottoCardNumberButton",
         "fields": {"NumberTxt": at + "NumberTxt", "SelectedImage": at + "SelectedImage"}}], [
        node("SelectedImage", [80, 80], None, [image("#F6AD55FF")], active=False),
        node("NumberTxt", [80, 80], None, [label("0", "#1A202CFF")])])


def mega_picked_cell(name, base=""):
    at = base + "/" if base else ""
    return node(name, [80, 80], None, [
        {"type": "Vexlo.Lotto.Cards.PickedNumberElement",
         "fields": {"SelectedContainer": at + "SelectedContainer", "CellNumber": at + "CellNumber",
                    "SelectedBG": at + "SelectedContainer/SelectedBG"}}], [
        node("Background", [80, 80], None, [image("#E2E8F0FF")]),
        node("SelectedContainer", [80, 80], None, None, [
            node("SelectedBG", [80, 80], None, [image("#F6AD55FF")])], active=False),
        node("CellNumber", [80, 80], None, [label("")])])


def mega_card():
    w, h = 1920, 1080
    fw, fh = 1600, 1000
    refs = {}

    def ref(field, path):
        refs[field] = path

    v = "Visuals/"
    ref("m_Visuals", "Visuals")
    ref("Splash", "Splash")
    ref("IntroContainer", "IntroContainer")
    ref("m_OfficialRules", v + "TopButtons/RulesBtn")
    ref("m_SweepstakesFacts", v + "TopButtons/FactsBtn")
    ref("m_CloseBtn", v + "TopButtons/CloseBtn")
    ref("m_LargeLogo", v + "LargeLogo")
    ref("m_Step1Header", v + "Step1Header")
    ref("m_Step1Description", v + "Step1Description")
    ref("m_NumberContainer", v + "NumberContainer")
    ref("m_NumberButton", v + "NumberContainer/NumberButton")
    ref("m_SelectedPicksContainer", v + "Picks/SelectedPicksContainer")
    ref("m_PickedNumberCell", v + "Picks/PickedNumberCell")
    ref("m_ClearBtn", v + "PickButtons/ClearBtn")
    ref("m_QuickPickBtn", v + "PickButtons/QuickPickBtn")
    ref("m_ContinueBtn", v + "PickButtons/ContinueBtn")
    ref("m_BackgroundMask", v + "BackgroundMask")
    ref("m_Step2Topbar", v + "Step2Topbar")
    ref("m_Step2UpNextDescription", v + "Step2Topbar/Step2UpNextDescription")
    cells = []
    for i, n in enumerate(("2X", "4X", "5X", "10X")):
        path = v + "Step2Topbar/Cell" + n
        cells.append(path)
    refs["m_MultiplierCells"] = cells
    ref("m_Step2Header", v + "Step2Header")
    ref("m_Step2Description", v + "Step2Description")
    ref("m_SmallLogo", v + "SmallLogo")
    ref("m_MultiplierMachine", v + "MultiplierMachine")
    ref("m_MultiplierMachineAnimator", v + "MultiplierMachine")
    ref("m_SelectedMultiplierBall", v + "MultiplierMachine/Ball")
    refs["m_MultiplierBallParticles"] = [v + "MultiplierMachine/BallParticles%d" % i for i in range(2)]
    ref("m_ButtonAndTable", v + "ButtonAndTable")
    ref("m_PlayBtn", v + "ButtonAndTable/PlayBtn")
    ref("m_Arrow", v + "ButtonAndTable/Arrow")
    ref("m_ArrowBulbsAnimator", v + "ButtonAndTable/Arrow")
    ref("m_LoadingMultiplierModal", v + "LoadingMultiplierModal")
    ref("m_LoadingMultiplierHeader", v + "LoadingMultiplierModal/Header")
    ref("m_ResultsModal", v + "ResultsModal")
    ref("m_ResultsHeader", v + "ResultsModal/ResultsHeader")
    ref("m_ResultsDescription", v + "ResultsModal/ResultsDescription")
    ref("m_RewardHeader", v + "ResultsModal/ResultsHeader/RewardHeader")
    ref("m_RewardDescription", v + "ResultsModal/ResultsDescription/RewardDescription")
    ref("m_CompleteBtn", v + "ResultsModal/CompleteBtn")

    def cell(n, x):
        return node("Cell" + n, [200, 120], [x, 0], [
            image("#4A5568FF"),
            {"type": "Vexlo.Lotto.Cards.MegaMoneyMultiplierCell",
             "fields": {"m_EnabledContent": v + "Step2Topbar/Cell" + n + "/EnabledContent"}}], [
            node("Label", [200, 120], None, [label(n)]),
            node("EnabledContent", [200, 120], None, [image("#F6E05EFF")], [
                node("Label", [200, 120], None, [label(n, "#1A202CFF")])], active=False)])

    ball_at = v + "MultiplierMachine/Ball/"
    ball = node("Ball", [200, 200], [-350, 0], [
        {"type": "Vexlo.Lotto.Cards.MegaMoneyMultiplierBall",
         "fields": {"RectTransformBody": ball_at + "Body",
                    "MultiplierBalls": [ball_at + "Body/Ball" + n for n in ("2X", "4X", "5X", "10X")]}}], [
        node("Body", [160, 160], [0, -470], None, [
            node("Ball" + n, [160, 160], None, [image(c)], [node("Label", [160, 160], None, [label(n)])], active=False)
            for n, c in (("2X", "#63B3EDFF"), ("4X", "#68D391FF"), ("5X", "#F6AD55FF"), ("10X", "#FC8181FF"))])])

    visuals = node("Visuals", [fw, fh], [0, 0], [image("#1A365DFF")], [
        node("LargeLogo", [500, 140], [0, 420], [image("#F6E05EFF")]),
        node("Step1Header", [600, 70], [-450, 330], [label("STEP 1")]),
        node("Step1Description", [1000, 100], [200, 330], [label("")]),
        node("NumberContainer", [900, 260], [0, 130], [
            {"type": "Engine.UI.GridLayoutGroup",
             "fields": {"cellSize": [80, 80], "spacing": [8, 8], "constraint": 1, "constraintCount": 10}}],
             [mega_number_button("NumberButton", v + "NumberContainer/NumberButton")]),
        node("Picks", [1000, 100], [0, -90], None, [
            node("SelectedPicksContainer", [1000, 90], [0, 0],
                 [{"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": 10}}]),
            mega_picked_cell("PickedNumberCell", v + "Picks/PickedNumberCell")]),
        node("BackgroundMask", [1440, 0], [0, -10], [image("#2A4365FF")]),
        node("Step2Topbar", [1400, 160], [0, -326], [image("#2D3748FF")], [
            node("Step2UpNextDescription", [1400, 40], [0, 60], [label("")]),
            cell("2X", -450), cell("4X", -150), cell("5X", 150), cell("10X", 450)]),
        node("Step2Header", [600, 70], [-450, 420], [label("STEP 2")]),
        node("Step2Description", [1000, 100], [200, 420], [label("")], active=False),
        node("SmallLogo", [240, 80], [-650, 420], [image("#F6E05EFF")]),
        node("MultiplierMachine", [1000, 400], [0, -1000], [{"type": "Engine.Animator"}], [
            node("MachineArt", [300, 360], [-350, 0], [image("#718096FF")]),
            node("BallParticles0", [10, 10], [-350, 0], [{"type": "Engine.ParticleSystem"}]),
            node("BallParticles1", [10, 10], [-350, 0], [{"type": "Engine.ParticleSystem"}]),
            ball]),
        node("ButtonAndTable", [1000, 300], [0, -650], None, [
            node("Table", [400, 120], [300, -60], [image("#4A5568FF")]),
            button("PlayBtn", [300, 110], [300, 40], "PLAY", "#38A169FF"),
            node("Arrow", [120, 80], [-200, 0], [image("#F6E05EFF"), {"type": "Engine.Animator"}])]),
        node("PickButtons", [1200, 120], [0, -440], None, [
            button("ClearBtn", [300, 100], [-350, 0], "CLEAR"),
            button("QuickPickBtn", [300, 100], [0, 0], "QUICK PICK"),
            button("ContinueBtn", [300, 100], [350, 0], "CONTINUE", "#38A169FF")]),
        node("LoadingMultiplierModal", [1000, 200], [-fw, -50], [image("#1A202CF0", True)], [
            node("Header", [900, 120], None, [label("")])], active=False),
        node("ResultsModal", [1200, 600], [-fw, -50], [image("#1A202CF8", True)], [
            node("ResultsHeader", [1100, 120], [0, 180], None, [node("RewardHeader", [1100, 120], None, [label("")])]),
            node("ResultsDescription", [1100, 100], [0, 40], None, [
                node("RewardDescription", [1100, 100], None, [label("")])]),
            button("CompleteBtn", [320, 110], [0, -200], "CONTINUE", "#38A169FF")], active=False),
        node("TopButtons", [fw, 90], [0, fh / 2 - 45], None, [
            button("CloseBtn", [80, 80], [-fw / 2 + 50, 0], "X"),
            button("RulesBtn", [260, 70], [fw / 2 - 440, 0], "OFFICIAL RULES"),
            button("FactsBtn", [260, 70], [fw / 2 - 160, 0], "SWEEPSTAKES FACTS")])])

    doc = node("ViewMegamoneyMultiplierCard_TProc", [w, h], None, [
        CANVAS, {"type": "Vexlo.Lotto.Cards.ViewMegaMoneyMultiplierCardContent", "fields": refs}], [
        node("Splash", [w, h], None, [raw_image()]),
        visuals,
        node("IntroContainer", [w, h], None, [group(), image("#000000FF", True)])])
    write(MEGA_LIBRARY, "ViewMegamoneyMultiplierCard_TProc", doc)


def power_number_picker():
    w, h = 1920, 1080
    pw, ph = 1400, 900
    v = "Visuals/"
    refs = {
        "Visuals": "Visuals", "CloseBtn": v + "CloseBtn", "ClearBtn": v + "ClearBtn",
        "QuickPlayBtn": v + "QuickPlayBtn", "SubmitBtn": v + "SubmitBtn", "ClearBtnLbl": v + "ClearBtn/Label",
        "QuickPickBtnLbl": v + "QuickPlayBtn/Label", "HeaderLabel": v + "HeaderLabel",
        "SubheaderLabel": v + "SubheaderLabel", "SelectedVevazEdede": v + "PowerNumberBall/SelectedVevazEdede",
        "VevazEdedeNumberContainer": v + "VevazEdedeNumberContainer", "PowerNumberBall": v + "PowerNumberBall"}
    doc = node("PowerNumberPickerModal_TProc", [w, h], None, [
        CANVAS, {"type": "Vexlo.Lotto.Cards.ViewPowerNumberPickerContent", "fields": refs}], [
        node("Blocker", [w, h], None, [image("#000000C0", True)]),
        node("Visuals", [pw, ph], [0, 0], [image("#2D3748FF")], [
            node("HeaderLabel", [pw - 200, 80], [0, 380], [label("")]),
            node("SubheaderLabel", [pw - 200, 80], [0, 300], [label("")]),
            node("VevazEdedeNumberContainer", [900, 420], [-150, 20], [
                {"type": "Engine.UI.GridLayoutGroup",
                 "fields": {"cellSize": [90, 90], "spacing": [0, 0], "constraint": 1, "constraintCount": 6}}]),
            # The ball stays out of the way of taps: the label on it only shows the choice.
            node("PowerNumberBall", [220, 220], [480, 20], [image("#E53E3EFF")], [
                node("SelectedVevazEdede", [220, 220], None, [label("")])], active=False),
            button("CloseBtn", [80, 80], [pw / 2 - 60, ph / 2 - 60], "X"),
            button("ClearBtn", [300, 100], [-360, -360], "CLEAR"),
            button("QuickPlayBtn", [300, 100], [0, -360], "QUICK PLAY"),
            button("SubmitBtn", [300, 100], [360, -360], "SUBMIT", "#38A169FF")])])
    write(CARD_LIBRARY, "PowerNumberPickerModal_TProc", doc)
    # The grid gives each button its cell; the button's parts fill it.
    button_doc = node("PowerNumberButton_TProc", [90, 90], None, [
        {"type": "Vexlo.Lotto.Cards.PowerNumberPickerButton",
         "fields": {"NumberTxt": "SelectionButton/NumberTxt", "SelectedImage": "SelectionButton/SelectedImage",
                    "SelectionButton": "SelectionButton"}}], [
        node("SelectionButton", [84, 84], None, [
            image("#FED7D7FF", True), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
            node("SelectedImage", [84, 84], None, [image("#E53E3EFF")], active=False),
            node("NumberTxt", [84, 84], None, [label("0", "#1A202CFF")])])])
    write(CARD_LIBRARY, "PowerNumberButton_TProc", button_doc)


def picked_number_element(name):
    return node(name, [60, 60], None, [
        {"type": "Vexlo.Lotto.UI.LottoCardPickedNumberElement",
         "fields": {"BaseColor": "#1A202CFF", "PickedColor": "#FFFFFFFF", "Number": "Number",
                    "CircleImg": "CircleImg"}}], [
        node("CircleImg", [60, 60], None, [image("#E53E3EFF")]),
        node("Number", [60, 60], None, [label("")])])


def card_widget_docs():
    """Templates of the results card widgets, as a prompt's layout holds them, by layout name."""
    docs = {}
    docs["LottoCardNumberElement_TProc"] = node("LottoCardNumberElement_TProc", [60, 60], None, [
        image("#F6E05EFF"),
        {"type": "Vexlo.Lotto.UI.LottoCardNumberElement", "fields": {"Number": "Number"}}], [
        node("Number", [60, 60], None, [label("", "#1A202CFF")])])
    docs["LottoCardPickedNumberElement_TProc"] = picked_number_element("LottoCardPickedNumberElement_TProc")

    def award(prefix, y, cash_button=True):
        parts = [
            node(prefix + "NumbersParent", [500, 60], [-150, y], [{"type": "Engine.UI.HorizontalLayoutGroup",
                                                                   "fields": {"spacing": 6}}]),
            node(prefix + "DidNotPlay", [500, 60], [-150, y], [label("DID NOT PLAY")], active=False),
            node(prefix + "AwardContainer", [200, 60], [250, y], None, [
                node(prefix + "AwardLbl", [200, 60], None, [label("")])], active=False)]
        if cash_button:
            parts.append(button(prefix + "CashAwardBtn", [200, 60], [250, y], "CASH!", "#38A169FF"))
            parts[-1]["active"] = False
        return parts

    refs = {"HeaderLbl": "HeaderLbl", "DrawingDateLbl": "DrawingDateLbl", "DrawingHeaderLbl": "DrawingHeaderLbl",
            "DayTimeAwardLbl": "DayTimeAwardContainer/DayTimeAwardLbl", "DayTimeDidNotPlay": "DayTimeDidNotPlay",
            "DayTimeIcon": "DayTimeIcon", "NightTimeIcon": "NightTimeIcon", "AwardContainer": "DayTimeAwardContainer",
            "DayTimeCashAwardBtn": "DayTimeCashAwardBtn", "DrawingNumbersParent": "DrawingNumbersParent",
            "DayTimeNumbersParent": "DayTimeNumbersParent", "NumbersDataElements": "NumbersDataElements",
            "DayPickedNumbersElement": "DayPickedNumbersElement"}
    card = node("LottoCardElement_TProc", [800, 400], None, [
        image("#2D3748FF"), {"type": "Vexlo.Lotto.UI.LottoCardElement", "fields": refs}], [
        node("HeaderLbl", [500, 60], [-100, 160], [label("")]),
        node("DrawingDateLbl", [200, 50], [280, 160], [label("")]),
        node("DrawingHeaderLbl", [300, 50], [-200, 90], [label("WINNING NUMBERS")]),
        node("DayTimeIcon", [60, 60], [350, 90], [image("#F6E05EFF")]),
        node("NightTimeIcon", [60, 60], [350, 90], [image("#553C9AFF")]),
        node("DrawingNumbersParent", [600, 60], [-50, 30], [{"type": "Engine.UI.HorizontalLayoutGroup",
                                                              "fields": {"spacing": 6}}]),
        ] + award("DayTime", -80) + [
        node("NumbersDataElements", [60, 60], [0, -170], [
            image("#F6E05EFF"), {"type": "Vexlo.Lotto.UI.LottoCardNumberElement", "fields": {"Number":
                                                                                          "NumbersDataElements/Number"}}],
             [node("Number", [60, 60], None, [label("", "#1A202CFF")])]),
        node("DayPickedNumbersElement", [60, 60], [80, -170], [
            {"type": "Vexlo.Lotto.UI.LottoCardPickedNumberElement",
             "fields": {"BaseColor": "#1A202CFF", "PickedColor": "#FFFFFFFF", "Number": "DayPickedNumbersElement/Number",
                        "CircleImg": "DayPickedNumbersElement/CircleImg"}}], [
            node("CircleImg", [60, 60], None, [image("#E53E3EFF")]),
            node("Number", [60, 60], None, [label("")])])])
    docs["LottoCardElement_TProc"] = card

    prefixes = (("DayTime", 60), ("BonusDayTime", -20), ("NightTime", -100), ("BonusNightTime", -180))
    refs = {"HeaderLbl": "HeaderLbl", "DrawingDateLbl": "DrawingDateLbl", "TimeOfDayChangeLbl": "TimeOfDayChangeLbl",
            "DrawingNumbersParent": "DrawingNumbersParent", "PickedNumbersElement": "PickedNumbersElement"}
    children = [
        node("HeaderLbl", [500, 60], [-100, 200], [label("")]),
        node("DrawingDateLbl", [200, 50], [280, 200], [label("")]),
        node("TimeOfDayChangeLbl", [300, 50], [-200, 150], [label("")]),
        node("DrawingNumbersParent", [600, 60], [-50, 120], [{"type": "Engine.UI.HorizontalLayoutGroup",
                                                               "fields": {"spacing": 6}}])]
    for prefix, y in prefixes:
        refs[prefix + "NumbersParent"] = prefix + "NumbersParent"
        refs[prefix + "DidNotPlay"] = prefix + "DidNotPlay"
        refs[prefix + "AwardLbl"] = prefix + "AwardContainer/" + prefix + "AwardLbl"
        refs[prefix + "AwardContainer"] = prefix + "AwardContainer"
        refs[prefix + "PowerNumber"] = prefix + "PowerNumber"
        refs[prefix + "CashAwardBtn"] = prefix + "CashAwardBtn"
        children += award(prefix, y)
        cellnode = picked_number_element(prefix + "PowerNumber")
        cellnode["transform"]["fields"]["anchoredPosition"] = [130, y]
        cellnode["components"][0]["fields"]["Number"] = prefix + "PowerNumber/Number"
        cellnode["components"][0]["fields"]["CircleImg"] = prefix + "PowerNumber/CircleImg"
        children.append(cellnode)
    children.append(picked_number_element("PickedNumbersElement"))
    children[-1]["components"][0]["fields"]["Number"] = "PickedNumbersElement/Number"
    children[-1]["components"][0]["fields"]["CircleImg"] = "PickedNumbersElement/CircleImg"
    power = node("LottoCardVevazEdedeElement_TProc", [800, 460], None, [
        image("#2D3748FF"), {"type": "Vexlo.Lotto.UI.LottoCardVevazEdedeElement", "fields": refs}], children)
    docs["LottoCardVevazEdedeElement_TProc"] = power
    return docs


def card_widgets():
    for name, doc in card_widget_docs().items():
        write(CARD_LIBRARY, name, doc)


if __name__ == "__main__":
    library(MEGA_LIBRARY)
    mega_card()
    write(MEGA_LIBRARY, "MegaMoneyNumberButton_TProc", mega_number_button("MegaMoneyNumberButton_TProc"))
    write(MEGA_LIBRARY, "MegaMoneyPickedNumberCell_TProc", mega_picked_cell("MegaMoneyPickedNumberCell_TProc"))
    power_number_picker()
    card_widgets()

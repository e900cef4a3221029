#!/usr/bin/env python3
"""Writes the slot machine's layouts into gamedata/libraries: the machine screen with the reel and
pay-line templates it clones (LibraryL23SlotMachineCommonAssets, beside its background library
LibraryL23SlotMachineBGAssets), and the pay-table and how-to-play modals
(LibraryViewSlotPaytableUIAssets, beside LibraryViewSlotPaytableBGAssets), with placeholder art.
Run from the repository root after changing a layout here; the written files are what the build
packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import node  # noqa: E402
from scratch_cards import CANVAS, image, label, library, plain, raw_image, write  # noqa: E402

COMMON = "LibraryL23SlotMachineCommonAssets"
BG = "LibraryL23SlotMachineBGAssets"
PAYTABLE_UI = "LibraryViewSlotPaytableUIAssets"
PAYTABLE_BG = "LibraryViewSlotPaytableBGAssets"
SCREEN = [1920, 1080]
SLOTS = "Vexlo.Lotto.Game.SlotMachine."


def button(name, size, pos, text, color="#2B6CB0FF"):
    return node(name, size, pos, [image(color, True), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])])


def text(name, size, pos, value, color="#FFFFFFFF"):
    return node(name, size, pos, [label(value, color)])


def reel(name, active=True, at=""):
    """A reel: its symbols under a mask of the reel's size, and the hidden symbol template. Its
    references are paths from the document's root, which `at` leads to."""
    p = at + "/" if at else ""
    return node(name, [200, 497], None, [{"type": SLOTS + "SlotMachineReel", "fields": {
        "SymbolContainer": p + "Symbols", "LayoutElement": at or ".", "SymbolCopy": p + "SymbolCopy"}},
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredWidth": 200, "preferredHeight": 497}},
        image("#1A202CFF")], [
        node("Symbols", [200, 497], None, [image("#FFFFFFFF"), {"type": "Engine.UI.Mask",
                                                                "fields": {"showMaskGraphic": False}}]),
        node("SymbolCopy", [150, 150], None, [raw_image()], active=False),
    ], active)


def pay_line(name, active=True, at=""):
    """A pay line: its segments over their shadows, faded as one; segments grow from their left end."""
    p = at + "/" if at else ""
    return node(name, [0, 0], None, [{"type": SLOTS + "SlotMachinePayLine", "fields": {
        "LineContainer": p + "Lines", "DropShadowContainer": p + "Shadows", "LineFader": at or ".",
        "LineCopy": p + "LineCopy", "LineConnectorCopy": p + "LineConnectorCopy"}},
        {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}}], [
        node("Shadows", [0, 0], None, None),
        node("Lines", [0, 0], None, None),
        node("LineCopy", [10, 12], None, [image("#FFFFFFFF")], pivot=[0, 0.5]),
        node("LineConnectorCopy", [24, 24], None, [image("#FFFFFFFF")]),
    ], active)


def machine_screen():
    c = "Visuals/Machine/"
    refs = {
        "ReelContainer": c + "ReelContainer", "PayLineContainer": c + "PayLineContainer",
        "ReelLayoutGroup": c + "ReelContainer",
        "SlotMachineReelCopy": c + "ReelContainer/SlotMachineReelCopy",
        "SlotMachinePayLineCopy": c + "PayLineContainer/SlotMachinePayLineCopy",
        "LineBetPanel": "Visuals/LineBetPanel", "BalancePanel": "Visuals/BalancePanel",
        "TournamentPanel": "Visuals/TournamentPanel", "TitleAndLinksContainer": "Visuals/TitleAndLinksContainer",
        "SubmitHandle": "Visuals/SubmitHandle",
        "LinesLbl": "Visuals/LineBetPanel/LinesLbl", "LineBetLbl": "Visuals/LineBetPanel/LineBetLbl",
        "TotalBetLbl": "Visuals/LineBetPanel/TotalBetLbl",
        "LineBetWinAmountLbl": "Visuals/LineBetPanel/LineBetWinAmountLbl",
        "LinesUpBtn": "Visuals/LineBetPanel/LinesUpBtn", "LinesDownBtn": "Visuals/LineBetPanel/LinesDownBtn",
        "LineBetUpBtn": "Visuals/LineBetPanel/LineBetUpBtn", "LineBetDownBtn": "Visuals/LineBetPanel/LineBetDownBtn",
        "CoinBalanceLbl": "Visuals/BalancePanel/CoinBalanceLbl", "WinLbl": "Visuals/BalancePanel/WinLbl",
        "MoreCoinsBtn": "Visuals/BalancePanel/MoreCoinsBtn", "SubmitScoreBtn": "Visuals/BalancePanel/SubmitScoreBtn",
        "GameScoreLbl": "Visuals/TournamentPanel/GameScoreLbl", "SpinsLbl": "Visuals/TournamentPanel/SpinsLbl",
        "TournamentWinAmountLbl": "Visuals/TournamentPanel/TournamentWinAmountLbl",
        "SubmitBtn": "Visuals/SubmitBtn", "SpinButtonImg": "Visuals/SubmitBtn/SpinButtonImg",
        "SpinButtonPressedImg": "Visuals/SubmitBtn/SpinButtonPressedImg",
        "SubmitHandleBtn": "Visuals/SubmitHandle/SubmitHandleBtn",
        "Background": "BackgroundGroup/Background", "SlotTitleLogo": "Visuals/TitleAndLinksContainer/SlotTitleLogo",
        "ViewPayTableBtn": "Visuals/TitleAndLinksContainer/ViewPayTableBtn",
        "HowToPlayBtn": "Visuals/TitleAndLinksContainer/HowToPlayBtn",
        "RulesBtn": "Visuals/TitleAndLinksContainer/RulesBtn", "FactsBtn": "Visuals/TitleAndLinksContainer/FactsBtn",
        "VolumeBtn": "Visuals/TitleAndLinksContainer/VolumeBtn",
        "TransitionManager.Visuals": "Visuals", "TransitionManager.Background": "BackgroundGroup",
    }
    reels = node("ReelContainer", [1200, 520], [0, 7], [{"type": "Engine.UI.HorizontalLayoutGroup", "fields": {
        "spacing": 16, "childAlignment": 4, "childControlWidth": True, "childControlHeight": True,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}], [reel("SlotMachineReelCopy", False, c + "ReelContainer/SlotMachineReelCopy")])
    lines = node("PayLineContainer", [1200, 520], [0, 7], None, [pay_line("SlotMachinePayLineCopy", False, c + "PayLineContainer/SlotMachinePayLineCopy")])
    doc = node("ViewSlotMachine", SCREEN, None, [CANVAS, {"type": SLOTS + "ViewSlotMachineContent", "fields": refs}], [
        node("BackgroundGroup", SCREEN, None, [{"type": "Engine.UI.CanvasGroup"}], [
            node("Background", SCREEN, None, [raw_image("#FFFFFFFF")])]),
        node("Visuals", [1800, 1040], None, None, [
            node("TitleAndLinksContainer", [560, 150], [0, 440], None, [
                node("SlotTitleLogo", [360, 120], [0, 0], [raw_image()]),
                button("RulesBtn", [220, 60], [-460, 20], "OFFICIAL RULES"),
                button("FactsBtn", [220, 60], [-460, -50], "SWEEPSTAKES FACTS"),
                button("HowToPlayBtn", [220, 60], [460, 20], "HOW TO PLAY"),
                button("ViewPayTableBtn", [220, 60], [460, -50], "VIEW PAY TABLE"),
                button("VolumeBtn", [70, 70], [640, 20], "VOL"),
            ]),
            node("Machine", [1240, 560], [0, 60], [image("#2D3748FF")], [reels, lines]),
            node("LineBetPanel", [1240, 130], [-200, -330], None, [
                text("LinesCaption", [160, 40], [-520, 40], "LINES"),
                button("LinesDownBtn", [60, 60], [-590, -20], "-"),
                text("LinesLbl", [80, 60], [-520, -20], "0"),
                button("LinesUpBtn", [60, 60], [-450, -20], "+"),
                text("LineBetCaption", [200, 40], [-280, 40], "LINE BET"),
                button("LineBetDownBtn", [60, 60], [-350, -20], "-"),
                text("LineBetLbl", [80, 60], [-280, -20], "0"),
                button("LineBetUpBtn", [60, 60], [-210, -20], "+"),
                text("TotalBetCaption", [200, 40], [-50, 40], "TOTAL BET"),
                text("TotalBetLbl", [160, 60], [-50, -20], "0"),
                text("LineBetWinAmountLbl", [200, 60], [120, 60], ""),
            ]),
            node("BalancePanel", [1240, 130], [-200, -460], None, [
                text("BalanceCaption", [200, 40], [-520, 30], "BALANCE"),
                text("CoinBalanceLbl", [200, 60], [-520, -25], "0"),
                text("WinCaption", [200, 40], [-280, 30], "WIN"),
                text("WinLbl", [200, 60], [-280, -25], "0"),
                button("MoreCoinsBtn", [240, 80], [0, -10], "MORE COINS", "#38A169FF"),
                button("SubmitScoreBtn", [260, 80], [290, -10], "SUBMIT SCORE", "#DD6B20FF"),
            ]),
            node("TournamentPanel", [1240, 130], [-200, -400], None, [
                text("ScoreCaption", [200, 40], [-400, 30], "SCORE"),
                text("GameScoreLbl", [240, 60], [-400, -25], "0"),
                text("SpinsCaption", [200, 40], [-100, 30], "SPINS"),
                text("SpinsLbl", [200, 60], [-100, -25], "0"),
                text("TournamentWinAmountLbl", [240, 60], [-400, 60], ""),
            ]),
            node("SubmitBtn", [260, 180], [640, -380], [image("#C53030FF", True), {"type": "Engine.UI.Button"},
                                                        {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
                node("SpinButtonImg", [260, 180], None, [image("#E53E3EFF")], [
                    node("Label", [260, 180], None, [label("SPIN")])]),
                node("SpinButtonPressedImg", [260, 180], None, [image("#9B2C2CFF")], [
                    node("Label", [260, 180], None, [label("SPIN")])], active=False),
            ]),
            node("SubmitHandle", [90, 320], [700, 80], None, [
                button("SubmitHandleBtn", [90, 320], [0, 0], "PULL", "#718096FF")]),
        ]),
    ])
    write(COMMON, "ViewSlotMachine_TProc", doc)
    write(COMMON, "SlotMachineReel_TProc", reel("SlotMachineReel"))
    write(COMMON, "SlotMachinePayLine_TProc", pay_line("SlotMachinePayLine"))


def element(name, pos, at):
    return node(name, [260, 120], pos, [{"type": SLOTS + "PayTableElement", "fields": {
        "m_Image": at + "/Symbol", "m_PayLabel": at + "/Pays"}}], [
        node("Symbol", [100, 100], [-70, 0], [raw_image()]),
        node("Pays", [150, 110], [60, 0], [label("")]),
    ])


def payout_modal():
    def table(name, count, columns):
        slots = [element("Element%d" % i, [(i % columns - (columns - 1) / 2) * 280, 150 - (i // columns) * 140],
                         "Visuals/PaytablePage/%s/Element%d" % (name, i))
                 for i in range(count)]
        return node(name, [1400, 560], [0, -20], None, slots), ["PaytablePage/%s/Element%d" % (name, i)
                                                                for i in range(count)]
    three, three_refs = table("ThreeSlotPayTable", 6, 3)
    five, five_refs = table("FiveSlotPayTable", 10, 5)
    casual, casual_refs = table("FiveSlotCasualPayTable", 10, 5)
    three["children"].append(text("CashBonus_3Slot", [260, 80], [0, -260], "0"))
    five["children"].append(text("CashBonus_5Slot", [400, 80], [0, -260], "+ 0 CASH!"))
    refs = {
        "Visuals": "Visuals", "CloseBtn": "Visuals/CloseBtn", "NextBtn": "Visuals/NextBtn", "BackBtn": "Visuals/BackBtn",
        "PaytablePage": "Visuals/PaytablePage", "PaylinesPage": "Visuals/PaylinesPage",
        "ThreeSlotPayTable": "Visuals/PaytablePage/ThreeSlotPayTable",
        "FiveSlotPayTable": "Visuals/PaytablePage/FiveSlotPayTable",
        "FiveSlotCasualPayTable": "Visuals/PaytablePage/FiveSlotCasualPayTable",
        "Paylines3": "Visuals/PaylinesPage/Paylines3", "Paylines5": "Visuals/PaylinesPage/Paylines5",
        "ThreeSlotPayTableElements": ["Visuals/" + r for r in three_refs],
        "FiveSlotPayTableElements": ["Visuals/" + r for r in five_refs],
        "FiveSlotCasualPayTableElements": ["Visuals/" + r for r in casual_refs],
        "CashBonus_3Slot": "Visuals/PaytablePage/ThreeSlotPayTable/CashBonus_3Slot",
        "CashBonus_5Slot": "Visuals/PaytablePage/FiveSlotPayTable/CashBonus_5Slot",
        "LoadingErrorLbl": "Visuals/LoadingErrorLbl",
    }
    doc = node("SlotPayoutModal", SCREEN, None, [CANVAS, {"type": SLOTS + "SlotPayoutModalContent", "fields": refs}], [
        node("Visuals", [1560, 900], None, [raw_image("#FFFFFFFF", "PaytablePanel.png")], [
            text("Header", [800, 80], [0, 380], "PAY TABLE"),
            node("PaytablePage", [1500, 700], [0, 0], None, [three, five, casual]),
            node("PaylinesPage", [1500, 700], [0, 0], None, [
                node("Paylines3", [1000, 560], None, [raw_image("#FFFFFFFF", "Paylines3.png")]),
                node("Paylines5", [1000, 560], None, [raw_image("#FFFFFFFF", "Paylines5.png")]),
            ], active=False),
            text("LoadingErrorLbl", [900, 80], [0, 0], "The pay table could not be loaded."),
            button("BackBtn", [240, 80], [-300, -390], "BACK"),
            button("NextBtn", [240, 80], [300, -390], "NEXT"),
            button("CloseBtn", [80, 80], [720, 400], "X"),
        ]),
    ])
    write(PAYTABLE_UI, "SlotPayoutModal_TProc", doc)


def how_to_play_modal():
    refs = {"m_Visuals": "Visuals", "m_CasualContainer": "Visuals/CasualPage",
            "m_TournamentContainer": "Visuals/TournamentPage", "m_CloseBtn": "Visuals/CloseBtn",
            "m_BackToGameBtn": "Visuals/BackToGameBtn"}
    doc = node("HowToPlayModal", SCREEN, None, [CANVAS, {"type": "Vexlo.Lotto.UI.HowToPlayModalContent",
                                                         "fields": refs}], [
        node("Visuals", [1400, 860], None, [raw_image("#FFFFFFFF", "PaytablePanel.png")], [
            text("Header", [800, 80], [0, 360], "HOW TO PLAY"),
            node("TournamentPage", [1300, 600], [0, 0], None, [
                text("Body", [1200, 500], None, "Spin your free spins: every winning line adds to your score, and "
                                               "your final score earns tokens.")]),
            node("CasualPage", [1300, 600], [0, 0], None, [
                text("Body", [1200, 500], None, "Choose your lines and your bet per line, spin for coins, and "
                                               "submit your score for tokens.")]),
            button("BackToGameBtn", [360, 90], [0, -360], "BACK TO GAME"),
            button("CloseBtn", [80, 80], [650, 380], "X"),
        ]),
    ])
    write(PAYTABLE_UI, "HowToPlayModal_TProc", doc)


def main():
    library(COMMON, {"SlotMachinePanel.png": plain((26, 32, 44, 255))})
    library(BG, {"SlotMachineBackground.png": plain((44, 82, 130, 255))})
    library(PAYTABLE_UI, {"Paylines3.png": plain((237, 242, 247, 255)), "Paylines5.png": plain((226, 232, 240, 255)),
                          "PaytablePanel.png": plain((45, 55, 72, 255))})
    library(PAYTABLE_BG, {"PaytableBackground.png": plain((23, 25, 35, 255))})
    machine_screen()
    payout_modal()
    how_to_play_modal()


if __name__ == "__main__":
    main()

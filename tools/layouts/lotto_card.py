#!/usr/bin/env python3
"""Writes the lotto card's layouts into gamedata/libraries: the card (landscape and portrait), the
clones of its number buttons and picked-number cell, the coaching bubble, the power-prize
encouragement prompt, the game-over modal and the button sounds. Run from the repository root after
changing a layout here; the written files are what the build packs."""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
CARD_LIBRARY = "LibraryViewLottoCardsDefaultAssets"
GAME_OVER_LIBRARY = "LibraryLottoCardsDSGameOverAssets"
SOUND_LIBRARY = "LibraryAudioExternalCommon"
PACKAGE = "PackageCommon"


# Only what the player taps, and the blockers, take hits; art and texts let taps through.
def image(color="#FFFFFFFF", hit=False):
    return {"type": "Engine.UI.Image", "fields": {"color": color, "raycastTarget": hit}}


def raw_image(color="#FFFFFFFF"):
    return {"type": "Engine.UI.RawImage", "fields": {"color": color, "raycastTarget": False}}


def label(text, color="#FFFFFFFF"):
    return {"type": "Engine.UI.Label", "fields": {"text": text, "color": color, "raycastTarget": False}}


def group(alpha=1):
    return {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": alpha}}


def button(name, size, pos, text=None, color="#2B6CB0FF", active=True):
    children = [node("Label", size, None, [label(text)])] if text is not None else None
    return node(name, size, pos, [image(color, True), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                children, active)


def invisible(name, size, pos=None, active=True):
    return node(name, size, pos, [{"type": "Tarsil.UGUI.InvisibleButton"}], None, active)


def library(name):
    os.makedirs(os.path.join(ROOT, name, PACKAGE), exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        json.dump({"Packages": {PACKAGE: {"Type": 1, "Version": 1}}}, f, indent=2)
        f.write("\n")


def write(lib, name, doc):
    with open(os.path.join(ROOT, lib, PACKAGE, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


def number_button(name, size, color, base=""):
    """base: the button's path inside its layout ("" for a layout of its own)."""
    at = base + "/" if base else ""
    return node(name, size, None, [
        image(color, True),
        {"type": "Vexlo.Lotto.Cards.LottoNumberButton",
         "fields": {"NumberTxt": at + "NumberTxt", "SelectedImage": at + "SelectedImage"}}], [
        node("SelectedImage", size, None, [raw_image("#F6AD55FF")], active=False),
        node("NumberTxt", size, None, [label("0", "#1A202CFF")])])


def picked_cell(name, base=""):
    at = base + "/" if base else ""
    return node(name, [90, 90], None, [
        {"type": "Vexlo.Lotto.Cards.PickedNumberElement",
         "fields": {"SelectedContainer": at + "SelectedContainer", "CellNumber": at + "CellNumber",
                    "SelectedBG": at + "SelectedContainer/SelectedBG"}}], [
        node("Background", [90, 90], None, [image("#E2E8F0FF")]),
        node("SelectedContainer", [90, 90], None, None, [
            node("SelectedBG", [90, 90], None, [image("#F6AD55FF")])], active=False),
        node("CellNumber", [90, 90], None, [label("")])])


def card(name, screen):
    w, h = screen
    portrait = h > w
    grid_size = [w - 160, h * (0.45 if portrait else 0.55)]
    card_y = 40 if portrait else -20
    bottom_y = -h / 2 + 90
    refs = {}

    def ref(field, path):
        refs[field] = path

    # The large power ball and the message it replaces belong to the step-two card: a plain card,
    # and a card whose power number was chosen, never show them.
    def power_ball():
        at = "Card/LottoCardStep2/PowerBall/"
        ref("PowerNumberBallBG", at + "PowerNumberBallBG")
        ref("VevazEdedeSelectedNumber2Lbl", at + "PowerNumberBallBG/Number")
        ref("TransitionManager.VevazEdedeBall", at + "PowerNumberBallBG")
        ref("TransitionManager.PickNumberMessage", at + "PickNumberMessage")
        return node("PowerBall", [300, 300], [0, 0], None, [
            node("PowerNumberBallBG", [220, 220], None, [image("#E53E3EFF")],
                 [node("Number", [220, 220], None, [label("")])], active=False),
            node("PickNumberMessage", [400, 80], [0, 0], [label("PICK YOUR POWER NUMBER")])])

    def lotto_card(step2):
        prefix = "LottoCardStep2" if step2 else "LottoCard"
        grid = "VevazEdedeNumberContainer" if step2 else "LottoNumberContainer"
        template = ("LottoNumberButtonVevazEdedeTemplate" if step2 else "LottoNumberButtonTemplate")
        ref(grid, "Card/" + prefix + "/" + grid)
        ref(template, "Card/" + prefix + "/" + grid + "/" + template)
        ref("Background2" if step2 else "Background1", "Card/" + prefix)
        return node(prefix, [w - 100, h * 0.7], [0, card_y], [image("#808080FF")], [
            node(grid, grid_size, [0, 0], [
                {"type": "Engine.UI.GridLayoutGroup",
                 "fields": {"cellSize": [110, 80], "spacing": [8, 8], "constraint": 1, "constraintCount": 10}}],
                 [number_button(template, [110, 80], "#FFFFFFFF", "Card/" + prefix + "/" + grid + "/" + template)]),
        ] + ([power_ball()] if step2 else []), active=not step2)

    ref("TransitionManager.LottoCard", "Card/LottoCard")
    ref("TransitionManager.LottoCardStep2", "Card/LottoCardStep2")
    card_node = node("Card", [w, h], None, None, [lotto_card(False), lotto_card(True)])

    ref("Splash", "Splash")
    ref("Banner1", "Banner1")
    ref("Banner2", "Banner2")
    ref("TransitionManager.Banner2", "Banner2")

    # The bars.
    ref("TopBar", "TopBar")
    ref("CloseBtn", "TopBar/CloseBtn")
    ref("HelpBtn", "TopBar/HelpBtn")
    ref("RulesBtn", "TopBar/RulesBtn")
    ref("RulesBtnLbl", "TopBar/RulesBtn/Label")
    ref("FactsBtn", "TopBar/FactsBtn")
    ref("FactsBtnLbl", "TopBar/FactsBtn/Label")
    ref("VevazEdedeHeaderStep1", "TopBar/VevazEdedeHeaderStep1")
    ref("VevazEdedeHeaderStep2", "TopBar/VevazEdedeHeaderStep2")
    ref("VevazEdedeHeaderDefault", "TopBar/VevazEdedeHeaderDefault")
    top = node("TopBar", [w, 120], [0, h / 2 - 60], [image("#2D3748FF")], [
        button("CloseBtn", [90, 90], [-w / 2 + 70, 0], "X"),
        button("HelpBtn", [90, 90], [w / 2 - 70, 0], "?"),
        button("RulesBtn", [260, 70], [-w / 2 + 260, 0], "OFFICIAL RULES"),
        button("FactsBtn", [260, 70], [w / 2 - 260, 0], "SWEEPSTAKES FACTS"),
        node("VevazEdedeHeaderStep1", [500, 90], [0, 0], [group()], [node("Label", [500, 90], None, [label("STEP 1")])],
             active=False),
        node("VevazEdedeHeaderStep2", [500, 90], [0, 0], [group()], [node("Label", [500, 90], None, [label("STEP 2")])],
             active=False),
        node("VevazEdedeHeaderDefault", [500, 90], [0, 0], None, [node("Label", [500, 90], None, [label("")])],
             active=False)])

    ref("BottomBar", "BottomBar")
    ref("ClearBtn", "BottomBar/ClearBtn")
    ref("ClearBtnLbl", "BottomBar/ClearBtn/Label")
    ref("QuickPlayBtn", "BottomBar/QuickPlayBtn")
    ref("QuickPickBtnLbl", "BottomBar/QuickPlayBtn/Label")
    ref("SubmitBtn", "BottomBar/SubmitBtn")
    ref("SubmitBtnEnabled", "BottomBar/SubmitBtn/Enabled")
    ref("SubmitBtnEnabledLbl", "BottomBar/SubmitBtn/Enabled/Label")
    ref("SubmitBtnDisabled", "BottomBar/SubmitBtn/Disabled")
    ref("SubmitBtnDisabledLbl", "BottomBar/SubmitBtn/Disabled/Label")
    button_w = 240 if portrait else 300
    submit = button("SubmitBtn", [button_w, 100], [button_w + 20, 0])
    submit["children"] = [
        node("Enabled", [button_w, 100], None, [image("#38A169FF")], [node("Label", [button_w, 100], None, [label("SUBMIT")])]),
        node("Disabled", [button_w, 100], None, [image("#718096FF")],
             [node("Label", [button_w, 100], None, [label("SUBMIT")])])]
    bottom = node("BottomBar", [w, 180], [0, bottom_y], [image("#2D3748FF")], [
        button("ClearBtn", [button_w, 100], [-(button_w + 20), 0], "CLEAR"),
        button("QuickPlayBtn", [button_w, 100], [0, 0], "QUICK PICK"),
        submit])

    # The row of picks with the power-number cell; the cell template waits outside the row.
    ref("SelectedPicksContainer", "Picks/SelectedPicksContainer")
    ref("PickedNumberCell", "Picks/PickedNumberCell")
    ref("VevazEdedeNumberTemplate", "Picks/VevazEdedeNumberTemplate")
    ref("PowerBallSelection", "Picks/VevazEdedeNumberTemplate/PowerBallSelection")
    ref("PowerBallUnselected", "Picks/VevazEdedeNumberTemplate/PowerBallUnselected")
    ref("VevazEdedeSelectedNumber1Lbl", "Picks/VevazEdedeNumberTemplate/PowerBallSelection/Number")
    picks = node("Picks", [w - 100, 110], [0, bottom_y + 160], None, [
        node("SelectedPicksContainer", [w - 100, 100], [0, 0],
             [{"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"spacing": 10}}]),
        picked_cell("PickedNumberCell", "Picks/PickedNumberCell"),
        node("VevazEdedeNumberTemplate", [90, 90], [w / 2 - 100, 0], None, [
            node("PowerBallSelection", [90, 90], None, [image("#E53E3EFF")],
                 [node("Number", [90, 90], None, [label("")])], active=False),
            node("PowerBallUnselected", [90, 90], None, [image("#FED7D7FF")])])])

    ref("ContestContainer", "ContestContainer")
    ref("ContestBlocker", "ContestContainer/ContestBlocker")
    ref("TransitionManager.ContestBannerContainer", "ContestContainer/Banner")
    ref("ContestBannerImageRect", "ContestContainer/Banner/ContestBannerImage")
    ref("ContestBannerImage", "ContestContainer/Banner/ContestBannerImage")
    ref("ContestBannerCloseBtn", "ContestContainer/Banner/ContestBannerCloseBtn")
    contest = node("ContestContainer", [w, h], None, None, [
        node("ContestBlocker", [w, h], None, [image("#00000080", True)]),
        node("Banner", [w, h], None, None, [
            node("ContestBannerImage", [850, 700], [0, 0], [raw_image()]),
            button("ContestBannerCloseBtn", [80, 80], [450, 375], "X")])], active=False)

    # Coaching hints over the card, with the blocker that holds the card while one is up.
    ref("TutorialContainer", "TutorialContainer")
    ref("TutorialBlocker", "TutorialContainer/TutorialBlocker")
    hints = [invisible("TutorialBlocker", [w, h], active=False)]
    for hint, y in (("Welcome", 0), ("Jackpot", 100), ("QuickPick", bottom_y + 260), ("Continue", bottom_y + 260),
                    ("PowerNumber", card_y + 200), ("Submit", bottom_y + 260)):
        ref(hint + "Container", "TutorialContainer/" + hint + "Container")
        ref(hint + "MessageLbl", "TutorialContainer/" + hint + "Container/Message")
        children = [node("Message", [700, 160], [0, 0], [label("")])]
        if hint == "Welcome":
            children.append(button("WelcomeBeginBtn", [320, 100], [0, -150], "Let's Begin!"))
            ref("WelcomeBeginBtn", "TutorialContainer/WelcomeContainer/WelcomeBeginBtn")
            ref("WelcomeBeginBtnLbl", "TutorialContainer/WelcomeContainer/WelcomeBeginBtn/Label")
        hints.append(node(hint + "Container", [760, 420 if hint == "Welcome" else 180], [0, y], [image("#1A202CE0")],
                          children, active=False))
    tutorial = node("TutorialContainer", [w, h], None, None, hints)

    # The intro over everything, with the jackpot it counts up; tapping anywhere skips it.
    ref("IntroContainer", "IntroContainer")
    ref("TransitionManager.IntroContainer", "IntroContainer")
    ref("VevazEdedeJackpotAmountLbl", "IntroContainer/VevazEdedeJackpotAmountLbl")
    ref("SkipIntroButton", "IntroContainer/SkipIntroButton")
    intro = node("IntroContainer", [w, h], None, [group(), image("#000000FF", True)], [
        node("VevazEdedeJackpotAmountLbl", [800, 160], [0, 0], [label("$0.00", "#F6E05EFF")], active=False),
        invisible("SkipIntroButton", [w, h])])

    ref("NotchBlocker", "NotchBlocker")
    doc = node(name, screen, None, [CANVAS, {"type": "Vexlo.Lotto.Cards.ViewLottoCardDSContent", "fields": refs}], [
        node("Splash", [w, h], None, [raw_image()]),
        card_node,
        node("Banner1", [w - 100, 140], [0, h / 2 - 200], [raw_image()]),
        node("Banner2", [w - 100, 140], [0, h / 2 - 200], [raw_image()], active=False),
        picks, top, bottom, contest, tutorial, intro,
        node("NotchBlocker", [w, 70], [0, h / 2 - 35], [image("#000000FF")], active=False)])
    write(CARD_LIBRARY, name, doc)


def coaching_bubble():
    doc = node("ViewCoachingBubble_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Lotto.Cards.ViewCoachingBubbleContent",
         "fields": {"m_Text": "Bubble/Text", "m_Bubble": "Bubble", "m_CloseButton": "Bubble/CloseButton"}}], [
        node("Bubble", [700, 200], [0, 0], [image("#FFFFFFFF")], [
            node("Text", [600, 160], [-20, 0], [label("", "#1A202CFF")]),
            button("CloseButton", [60, 60], [320, 70], "X")])])
    write(CARD_LIBRARY, "ViewCoachingBubble_TProc", doc)


def encouragement(name, screen):
    w, h = screen
    panel = [min(w - 120, 1100), 700]
    doc = node(name, screen, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.Cards.VevazEdedeEncouragementPromptContent", "fields": {
            "Visuals": "Visuals", "PowerNumberLogo": "Visuals/PowerNumberLogo",
            "ContinueBtn": "Visuals/ContinueBtn", "ContinueBtnLbl": "Visuals/ContinueBtn/Label",
            "InfoLbl": "Visuals/InfoLbl", "PowerNumberLbl": "Visuals/PowerNumberImage/PowerNumberLbl",
            "PowerNumberImage": "Visuals/PowerNumberImage",
            "PowerNumberBallImage": "Visuals/PowerNumberImage/PowerNumberBallImage"}}], [
        node("Visuals", panel, [0, 0], [image("#2D3748FF")], [
            node("PowerNumberLogo", [300, 160], [-160, 160], [image("#E53E3EFF")]),
            node("PowerNumberImage", [160, 160], [160, 160], [image("#FFFFFF00")], [
                node("PowerNumberBallImage", [160, 160], None, [image("#E53E3EFF")]),
                node("PowerNumberLbl", [160, 160], None, [label("")])]),
            node("InfoLbl", [panel[0] - 100, 200], [0, -40], [label("")]),
            button("ContinueBtn", [300, 100], [0, -250], "OK")])])
    write(CARD_LIBRARY, name, doc)


def game_over(name, screen):
    w, h = screen
    panel = [min(w - 120, 1200), 900]
    doc = node(name, screen, None, [
        CANVAS,
        {"type": "Vexlo.Lotto.Cards.ViewLottoCardsDSGameOverContent", "fields": {
            "HeaderLbl": "Visuals/HeaderLbl", "SubHeaderLbl": "Visuals/SubHeaderLbl",
            "MessageLbl": "Visuals/MessageLbl", "TokensMessageLbl": "Visuals/TokensMessageLbl",
            "PlayAgainBtn": "Visuals/PlayAgainBtn", "PlayAgainLbl": "Visuals/PlayAgainBtn/Label",
            "BackBtn": "Visuals/BackBtn", "BackButtonLbl": "Visuals/BackBtn/Label",
            "CloseBtn": "Visuals/CloseBtn", "GameLogo": "Visuals/LogoBoundsContainer/GameLogo",
            "LogoBoundsContainer": "Visuals/LogoBoundsContainer", "Visuals": "Visuals",
            "RenderTextureBG": "RenderTextureBG"}}], [
        node("RenderTextureBG", [w, h], None, [image("#000000C0", True)], active=False),
        node("Visuals", panel, [0, 0], [image("#2D3748FF")], [
            node("LogoBoundsContainer", [400, 200], [0, 300], None, [
                node("GameLogo", [400, 200], [0, 0], [raw_image(), {"type": "Engine.UI.AspectRatioFitter",
                                                                   "fields": {"aspectMode": 3}}])]),
            node("HeaderLbl", [panel[0] - 100, 90], [0, 150], [label("")]),
            node("SubHeaderLbl", [panel[0] - 100, 70], [0, 70], [label("")]),
            node("MessageLbl", [panel[0] - 100, 120], [0, -30], [label("")]),
            node("TokensMessageLbl", [panel[0] - 100, 80], [0, -130], [label("")]),
            button("PlayAgainBtn", [360, 100], [-200, -300], "PLAY AGAIN"),
            button("BackBtn", [360, 100], [200, -300], "BACK"),
            button("CloseBtn", [80, 80], [panel[0] / 2 - 60, panel[1] / 2 - 60], "X")])])
    write(GAME_OVER_LIBRARY, name, doc)


def silent_wav(path, seconds=0.1, rate=22050):
    frames = int(seconds * rate)
    data = b"\x00\x00" * frames
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    for lib in (CARD_LIBRARY, GAME_OVER_LIBRARY):
        library(lib)
    # The sounds' library itself is one of the boot's initial libraries (boot.py).
    os.makedirs(os.path.join(ROOT, SOUND_LIBRARY, PACKAGE), exist_ok=True)
    card("ViewLottoCardDS_TProc", [1920, 1080])
    card("ViewLottoCardDSPortrait_TProc", [1080, 1920])
    write(CARD_LIBRARY, "LottoNumberButton_TProc", number_button("LottoNumberButton_TProc", [110, 80], "#FFFFFFFF"))
    write(CARD_LIBRARY, "LottoNumberButtonVevazEdede_TProc",
          number_button("LottoNumberButtonVevazEdede_TProc", [120, 90], "#FED7D7FF"))
    write(CARD_LIBRARY, "PickedNumberCell_TProc", picked_cell("PickedNumberCell_TProc"))
    coaching_bubble()
    encouragement("VevazEdedeEncouragementPrompt_TProc", [1920, 1080])
    encouragement("VevazEdedeEncouragementPromptPortrait_TProc", [1080, 1920])
    game_over("ViewLottoCardDSGameOver_TProc", [1920, 1080])
    game_over("ViewLottoCardDSGameOverPortrait_TProc", [1080, 1920])
    for clip in ("ZMBTN2.wav", "ZMBTN3.wav"):
        silent_wav(os.path.join(ROOT, SOUND_LIBRARY, PACKAGE, clip))

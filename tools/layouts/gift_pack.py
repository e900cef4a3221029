#!/usr/bin/env python3
"""Writes the gift-pack lobby with its card tile, the gift-pack intro, the gift-pack modal and the
gift-pack game over into gamedata/libraries, with their plain placeholder pictures. Run from the
repository root after changing a layout here; the written files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, button_parts, image, label, node, write  # noqa: E402
from lobby import library  # noqa: E402

SCREEN = [1920, 1080]


def canvas_group(alpha=1):
    return {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": alpha}}


def text_button(name, size, pos, sprite, text, label_name="Label", active=True):
    return node(name, size, pos, button_parts(sprite), [node(label_name, size, None, [label(text)])], active=active)


def gift_pack_lobby():
    v = "Visuals/Content/"
    side = v + "AnchoredTileContainer/"
    refs = {"Visuals": "Visuals", "ContentCanvasGroup": "Visuals/Content", "WelcomeBackTxt": v + "WelcomeBackTxt",
            "MainTxt1": side + "MainTxt1", "MainTxt2": side + "MainTxt2", "ShareTxt": side + "ShareTxt",
            "CopyTxt": side + "CopyLinkBtn/CopyTxt", "BottomTxt": v + "BottomTxt", "LinkTxt": side + "LinkTxt",
            "DynamicTilesContainer": v + "DynamicTilesContainer", "AnchoredTileContainer": v + "AnchoredTileContainer",
            "TwitterBtn": side + "TwitterBtn", "FacebookBtn": side + "FacebookBtn",
            "CopyLinkBtn": side + "CopyLinkBtn", "CloseBtn": v + "CloseBtn"}
    panel = node("AnchoredTileContainer", [560, 680], [-640, -160], [image("GiftPackPanel.png")], [
        node("MainTxt1", [520, 160], [0, 250], [label("")]),
        node("MainTxt2", [520, 100], [0, 110], [label("")]),
        node("ShareTxt", [520, 50], [0, 30], [label("")]),
        text_button("TwitterBtn", [160, 90], [-170, -60], "GiftPackShareButton.png", "TWITTER"),
        text_button("FacebookBtn", [160, 90], [0, -60], "GiftPackShareButton.png", "FACEBOOK"),
        text_button("CopyLinkBtn", [160, 90], [170, -60], "GiftPackShareButton.png", "", "CopyTxt"),
        node("LinkTxt", [520, 80], [0, -170], [label("")])])
    tiles = node("DynamicTilesContainer", [1200, 680], [330, -160], [
        {"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [360, 330], "spacing": [30, 20],
                                                         "constraint": 1, "constraintCount": 3}}])
    content = node("Content", SCREEN, None, [canvas_group()], [
        node("Background", SCREEN, None, [image(None, "#5A0F1EFF")]),
        node("WelcomeBackTxt", [1200, 60], [0, 265], [label("")]),
        panel, tiles,
        node("BottomTxt", [1600, 60], [0, -515], [label("")]),
        # Below the navigation bar, which covers the top of the screen.
        node("CloseBtn", [80, 80], [900, 265], button_parts("GiftPackClose.png"))])
    doc = node("ViewGiftPackLobby_TProc", SCREEN, None,
               [CANVAS, {"type": "Vexlo.Lotto.GiftPack.ViewGiftPackLobbyContent", "fields": refs}],
               [node("Visuals", SCREEN, [0, 0], None, [content])])
    write("LibraryGiftPackAssets", "PackageCommon", "ViewGiftPackLobby_TProc", doc)


def gift_pack_tile():
    refs = {"m_TileImage": "TileImage", "m_PlayTxt": "PlayBtn/PlayTxt", "m_PlayBtn": "PlayBtn",
            "m_PlayBtnObject": "PlayBtn", "m_Checkmark": "Checkmark"}
    doc = node("GiftPackLobbyTile_TProc", [360, 330], None,
               [{"type": "Vexlo.Lotto.AppLobby.GiftPackLobbyTile", "fields": refs}], [
        node("Frame", [360, 330], None, [image("GiftPackTileFrame.png")]),
        node("TileImage", [320, 210], [0, 45], [image()]),
        text_button("PlayBtn", [260, 70], [0, -120], "GiftPackPlayButton.png", "", "PlayTxt"),
        node("Checkmark", [80, 80], [0, -120], [image("GiftPackCheckmark.png")], active=False)])
    write("LibraryGiftPackAssets", "PackageCommon", "GiftPackLobbyTile_TProc", doc)


def gift_pack_intro():
    card = "GiftCardPanel/"
    refs = {"CanvasGroup": ".", "GiftMessageTxt": "GiftMessage/GiftMessageTxt", "GiftMessage": "GiftMessage",
            "GiftBox": "GiftBox", "GiftBoxLid1": "GiftBoxLid1", "GiftBoxLid2": "GiftBoxLid2",
            "BillsLeft": "BillsLeft", "BillsRight": "BillsRight", "CoinsLeft": "CoinsLeft", "CoinsRight": "CoinsRight",
            "BackgroundGlow": "BackgroundGlow", "BackgroundSparkles": "BackgroundSparkles",
            "ForegroundSparkles": "ForegroundSparkles", "GiftCardPanel": "GiftCardPanel",
            "GiftCardOrnament": card + "GiftCardOrnament", "GiftCardRibbonTop": card + "GiftCardRibbonTop",
            "GiftCardRibbonBottom": card + "GiftCardRibbonBottom", "GiftCardLeft": card + "GiftCardLeft",
            "GiftCardRight": card + "GiftCardRight", "GiftCardLogo": card + "GiftCardLogo",
            "SparklesImages": ["BackgroundSparkles/Sparkle1", "BackgroundSparkles/Sparkle2",
                               "ForegroundSparkles/Sparkle3", "ForegroundSparkles/Sparkle4"],
            "SparklesBurst": "SparklesBurst"}

    def sparkle(name, pos):
        return node(name, [60, 60], pos, [image("GiftPackSparkle.png")])

    doc = node("ViewGiftPackLobbyIntro_TProc", SCREEN, None, [
        CANVAS, canvas_group(), {"type": "Vexlo.Lotto.GiftPack.ViewGiftPackLobbyIntroContent", "fields": refs}], [
        node("Background", SCREEN, None, [image(None, "#3B0F4FFF")]),
        node("BackgroundGlow", [900, 900], [0, 0], [image("GiftPackGlow.png")]),
        node("BackgroundSparkles", [1400, 800], [0, 0], None, [sparkle("Sparkle1", [-500, 250]),
                                                              sparkle("Sparkle2", [480, -220])]),
        node("BillsLeft", [220, 120], [-420, -160], [image("GiftPackBills.png")]),
        node("BillsRight", [220, 120], [420, -160], [image("GiftPackBills.png")]),
        node("CoinsLeft", [140, 140], [-300, -260], [image("GiftPackCoins.png")]),
        node("CoinsRight", [140, 140], [300, -260], [image("GiftPackCoins.png")]),
        node("GiftBox", [420, 320], [0, -200], [image("GiftPackBox.png")]),
        node("GiftBoxLid1", [460, 100], [0, -20], [image("GiftPackLid.png")]),
        node("GiftBoxLid2", [460, 100], [0, -20], [image("GiftPackLidOpen.png")], active=False),
        node("GiftMessage", [700, 200], [0, 0], None, [node("GiftMessageTxt", [700, 200], None, [label("")])]),
        node("ForegroundSparkles", [1400, 800], [0, 0], None, [sparkle("Sparkle3", [-380, -300]),
                                                              sparkle("Sparkle4", [360, 310])]),
        node("GiftCardPanel", [560, 340], [0, -420], None, [
            node("GiftCardLeft", [280, 340], [-140, 0], [image("GiftPackCardHalf.png")]),
            node("GiftCardRight", [280, 340], [140, 0], [image("GiftPackCardHalf.png")]),
            node("GiftCardRibbonTop", [560, 40], [0, 40], [image("GiftPackRibbon.png")]),
            node("GiftCardRibbonBottom", [560, 40], [0, -40], [image("GiftPackRibbon.png")]),
            node("GiftCardOrnament", [120, 120], [0, 0], [image("GiftPackOrnament.png")]),
            node("GiftCardLogo", [200, 80], [0, 110], [image("GiftPackLogo.png")])]),
        node("SparklesBurst", [10, 10], [0, 0], [{"type": "Engine.ParticleSystem", "fields": {"playOnAwake": False}}])])
    write("LibraryGiftPackAssets", "PackageCommon", "ViewGiftPackLobbyIntro_TProc", doc)


def gift_pack_modal():
    refs = {"Visuals": "Visuals", "m_headerText": "Visuals/HeaderText", "m_subText": "Visuals/SubText",
            "m_messageText": "Visuals/MessageText", "CloseButton": "Visuals/CloseButton",
            "ContinueButton": "Visuals/ContinueButton", "TwitterButton": "Visuals/Social/TwitterButton",
            "FacebookButton": "Visuals/Social/FacebookButton", "SocialObject": "Visuals/Social"}
    doc = node("ViewGiftPackModal_TProc", SCREEN, None,
               [CANVAS, {"type": "Vexlo.Lotto.GiftPack.ViewGiftPackModalContent", "fields": refs}], [
        node("Background", SCREEN, None, [image(None, "#000000C0")]),
        node("Visuals", [1000, 700], [0, 0], [image("GiftPackModalPanel.png")], [
            node("HeaderText", [900, 120], [0, 230], [label("")]),
            node("SubText", [900, 70], [0, 120], [label("")]),
            node("MessageText", [900, 120], [0, 10], [label("")]),
            node("Social", [600, 120], [0, -200], None, [
                text_button("TwitterButton", [260, 100], [-150, 0], "GiftPackModalButton.png", "TWITTER"),
                text_button("FacebookButton", [260, 100], [150, 0], "GiftPackModalButton.png", "FACEBOOK")]),
            text_button("ContinueButton", [360, 100], [0, -200], "GiftPackModalButton.png", "CONTINUE"),
            node("CloseButton", [80, 80], [460, 310], button_parts("GiftPackModalClose.png"))])])
    write("LibraryGiftPackModal", "PackageCommon", "ViewGiftPackModal_TProc", doc)


def gift_pack_game_over():
    v = "Visuals/"
    refs = {"m_Visuals": "Visuals", "m_HeaderLbl": v + "HeaderLbl", "m_ClaimCodeLbl": v + "ClaimCodeLbl",
            "m_ContinueButtonLbl": v + "ContinueButton/ContinueButtonLbl",
            "m_PlayMoreButtonLbl": v + "PlayMoreButton/PlayMoreButtonLbl", "m_FooterLbl": v + "FooterLbl",
            "m_TokensHeaderLbl": v + "TokensPanel/TokensHeaderLbl",
            "m_TokensAmountLbl": v + "TokensPanel/TokensAmountLbl", "m_CashHeaderLbl": v + "CashPanel/CashHeaderLbl",
            "m_CashAmountLbl": v + "CashPanel/CashAmountLbl", "m_ShareLbl": v + "ShareLbl",
            "m_GameLogo": v + "GameLogo", "m_CloseButton": v + "CloseButton",
            "m_ContinueButton": v + "ContinueButton", "m_PlayMoreButton": v + "PlayMoreButton",
            "m_FacebookButton": v + "FacebookButton", "m_TwitterButton": v + "TwitterButton",
            "m_ContinueBackground": v + "ContinueBackground", "m_FinalBackground": v + "FinalBackground",
            "m_ContinueButtonObject": v + "ContinueButton", "m_PlayMoreButtonObject": v + "PlayMoreButton",
            "m_FooterBackgroundContinue": v + "FooterBackgroundContinue",
            "m_FooterBackgroundFinal": v + "FooterBackgroundFinal", "m_CashPanel": v + "CashPanel",
            "m_TokensPanel": v + "TokensPanel", "m_Divider": v + "Divider"}
    doc = node("ViewGiftPackGameOver_TProc", SCREEN, None,
               [CANVAS, {"type": "Vexlo.Lotto.GiftPack.ViewGiftPackGameOverContent", "fields": refs}], [
        node("Background", SCREEN, None, [image(None, "#000000C0")]),
        node("Visuals", [1300, 900], [0, 0], None, [
            node("ContinueBackground", [1300, 900], None, [image("GiftPackGameOverContinue.png")]),
            node("FinalBackground", [1300, 900], None, [image("GiftPackGameOverFinal.png")], active=False),
            node("HeaderLbl", [1100, 140], [0, 340], [label("")]),
            node("GameLogo", [360, 160], [-380, 150], [image()]),
            node("TokensPanel", [360, 180], [80, 150], None, [
                node("TokensHeaderLbl", [360, 60], [0, 50], [label("")]),
                node("TokensAmountLbl", [360, 90], [0, -30], [label("")])]),
            node("Divider", [6, 160], [280, 150], [image(None, "#FFFFFFFF")]),
            node("CashPanel", [300, 180], [450, 150], None, [
                node("CashHeaderLbl", [300, 60], [0, 50], [label("")]),
                node("CashAmountLbl", [300, 90], [0, -30], [label("")])]),
            node("ClaimCodeLbl", [600, 50], [300, 30], [label("")]),
            node("ShareLbl", [400, 110], [-250, -100], [label("")]),
            text_button("FacebookButton", [200, 90], [30, -100], "GiftPackGameOverShare.png", "FACEBOOK"),
            text_button("TwitterButton", [200, 90], [250, -100], "GiftPackGameOverShare.png", "TWITTER"),
            text_button("ContinueButton", [420, 110], [0, -250], "GiftPackGameOverButton.png", "",
                        "ContinueButtonLbl"),
            text_button("PlayMoreButton", [520, 110], [0, -250], "GiftPackGameOverButton.png", "",
                        "PlayMoreButtonLbl", active=False),
            node("FooterBackgroundContinue", [1300, 90], [0, -400], [image(None, "#2B6B1BFF")]),
            node("FooterBackgroundFinal", [1300, 90], [0, -400], [image(None, "#6B1B2BFF")], active=False),
            node("FooterLbl", [1200, 80], [0, -400], [label("")]),
            node("CloseButton", [80, 80], [610, 410], button_parts("GiftPackGameOverClose.png"))])])
    write("LibraryGiftPackGameOverScreenAssets", "PackageCommon", "ViewGiftPackGameOver_TProc", doc)


if __name__ == "__main__":
    library("LibraryGiftPackAssets", {"GiftTag.png": (240, 180, 40, 255),
                                      "OpenGiftButton.png": (97, 238, 28, 255),
                                      "GiftPackPanel.png": (120, 20, 40, 255),
                                      "GiftPackShareButton.png": (60, 120, 220, 255),
                                      "GiftPackClose.png": (200, 200, 200, 255),
                                      "GiftPackTileFrame.png": (250, 240, 230, 255),
                                      "GiftPackPlayButton.png": (97, 238, 28, 255),
                                      "GiftPackCheckmark.png": (40, 180, 70, 255),
                                      "GiftPackSparkle.png": (255, 250, 200, 255),
                                      "GiftPackGlow.png": (255, 220, 120, 120),
                                      "GiftPackBills.png": (60, 160, 80, 255),
                                      "GiftPackCoins.png": (240, 200, 40, 255),
                                      "GiftPackBox.png": (200, 30, 50, 255),
                                      "GiftPackLid.png": (220, 40, 60, 255),
                                      "GiftPackLidOpen.png": (230, 60, 80, 255),
                                      "GiftPackCardHalf.png": (240, 230, 250, 255),
                                      "GiftPackRibbon.png": (250, 210, 60, 255),
                                      "GiftPackOrnament.png": (250, 180, 30, 255),
                                      "GiftPackLogo.png": (120, 20, 40, 255)})
    gift_pack_lobby()
    gift_pack_tile()
    gift_pack_intro()
    library("LibraryGiftPackModal", {"GiftPackModalPanel.png": (30, 22, 90, 255),
                                     "GiftPackModalButton.png": (97, 238, 28, 255),
                                     "GiftPackModalClose.png": (200, 200, 200, 255)})
    gift_pack_modal()
    library("LibraryGiftPackGameOverScreenAssets", {"GiftPackGameOverContinue.png": (30, 60, 120, 255),
                                                    "GiftPackGameOverFinal.png": (90, 20, 60, 255),
                                                    "GiftPackGameOverShare.png": (60, 120, 220, 255),
                                                    "GiftPackGameOverButton.png": (97, 238, 28, 255),
                                                    "GiftPackGameOverClose.png": (200, 200, 200, 255)})
    gift_pack_game_over()

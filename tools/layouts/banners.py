#!/usr/bin/env python3
"""Writes the notice, progress and welcome-tokens banners, the token bonus modal (landscape and portrait) and the gift-received
screen into gamedata/libraries, with the libraries they load and their plain placeholder pictures.
Run from the repository root after changing a layout here; the written files are what the build
packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, button_parts, image, label, node, write  # noqa: E402
from lobby import library  # noqa: E402

TOP = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]}


def notification():
    # No library of its own: the banner's strip is plain colour, from the built-in prefab library.
    refs = {"m_Container": "Container", "m_MessageLbl": "Container/MessageLbl"}
    doc = node("ViewNotification_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Notification.ViewNotificationContent", "fields": refs}], [
        node("Container", [900, 100], [0, -20], [image(None, "#1B2A6BE6")], [
            node("MessageLbl", [860, 90], [0, 0], [label("")])], extra=TOP)])
    write("LibraryProcessedPrefabs", "PackageTInternal", "ViewNotification_TProc", doc)


def progress():
    refs = {"m_ProgressContainer": "ProgressContainer", "m_CompleteContainer": "CompleteContainer",
            "m_Divider": "ProgressContainer/Slider/Dividers/Divider", "m_ProgressLbl": "ProgressContainer/ProgressLbl",
            "m_CompleteLbl": "CompleteContainer/CompleteLbl", "m_ProgressSlider": "ProgressContainer/Slider"}
    slider = node("Slider", [900, 30], [0, -30], [
        image("ProgressBarBack.png"),
        {"type": "Engine.UI.Slider", "fields": {"fillRect": "ProgressContainer/Slider/Fill", "minValue": 0,
                                                "maxValue": 1, "value": 0}}], [
        node("Fill", [900, 30], None, [image("ProgressBarFill.png")]),
        node("Dividers", [900, 30], None, [
            {"type": "Engine.UI.HorizontalLayoutGroup", "fields": {"childForceExpandWidth": True,
                                                                   "childControlWidth": False}}], [
            node("Divider", [4, 30], None, [image("ProgressBarDivider.png")])])])
    doc = node("ViewLottoProgress_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Notification.ViewLottoProgressContent", "fields": refs}], [
        node("ProgressContainer", [1000, 140], [0, -10], [image(None, "#1B2A6BE6")], [
            node("ProgressLbl", [960, 60], [0, 30], [label("")]), slider], extra=TOP),
        node("CompleteContainer", [1000, 140], [0, -10], [image(None, "#2B6B1BE6")], [
            node("CompleteLbl", [960, 100], [0, 0], [label("")])], extra=TOP)])
    write("LibraryLottoDSProgressBar", "PackageCommon", "ViewLottoProgress_TProc", doc)


def welcome_tokens():
    # In the HUD library, whose picture the lobby's libraries already write.
    refs = {"m_Container": "Container", "m_YouBankedLabel": "Container/Panel/YouBankedLabel",
            "m_TokensLabel": "Container/Panel/TokensLabel", "m_DescriptionLabel": "Container/Panel/DescriptionLabel",
            "m_Rect": "Container/Panel", "m_CanvasGroup": "Container"}
    doc = node("ViewWelcomeTokens_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Notification.ViewWelcomeTokensContent", "fields": refs}], [
        node("Container", [800, 260], [0, -40], [{"type": "Engine.UI.CanvasGroup"}], [
            node("Panel", [800, 260], [0, 0], [image("LottoHUDAssetsPlaceholder.png")], [
                node("YouBankedLabel", [700, 60], [0, 80], [label("YOU BANKED")]),
                node("TokensLabel", [700, 90], [0, 0], [label("")]),
                node("DescriptionLabel", [700, 60], [0, -80], [label("")])], extra=TOP)], extra=TOP)])
    write("LibraryLottoHUDAssets", "PackageCommon", "ViewWelcomeTokens_TProc", doc)


def super_prize(name, screen, panel):
    w, h = panel
    refs = {"m_Visuals": "Visuals", "m_ContinueButton": "Visuals/ContinueButton",
            "m_BackButton": "Visuals/BackButton", "m_ContinueButtonLabel": "Visuals/ContinueButton/Label",
            "m_BackButtonLabel": "Visuals/BackButton/Label", "m_NiceJobLabel": "Visuals/Texts/NiceJobLabel",
            "m_PlayOfTheDayLabel": "Visuals/Texts/PlayOfTheDayLabel", "m_LegalLabel": "Visuals/LegalLabel",
            "m_TokenAmountLabel": "Visuals/Texts/TokenAmountLabel", "m_Divider": "Visuals/Texts/Divider",
            "m_RenderTexture": "Visuals/RenderTexture"}
    texts = node("Texts", [w - 100, h / 2], [0, h / 4 - 40], [
        {"type": "Engine.UI.VerticalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False,
                                                        "childForceExpandHeight": False}}], [
        node("NiceJobLabel", [w - 100, 100], None,
             [label(""), {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 100}}]),
        node("PlayOfTheDayLabel", [w - 100, 60], None,
             [label(""), {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 60}}]),
        node("Divider", [w - 200, 4], None,
             [image("SuperPrizeDivider.png"), {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 4}}]),
        node("TokenAmountLabel", [w - 100, 120], None,
             [label("0 TOKENS"), {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 120}}])])
    visuals = node("Visuals", panel, [0, 0], [image("SuperPrizePanel.png")], [
        node("RenderTexture", panel, None, [{"type": "Engine.UI.RawImage", "fields": {"raycastTarget": False}}],
             active=False),
        texts,
        node("LegalLabel", [w - 120, 80], [0, -h / 2 + 250], [label("")]),
        node("ContinueButton", [360, 110], [0, -h / 2 + 150], button_parts("SuperPrizeButton.png"),
             [node("Label", [360, 110], None, [label("CONTINUE")])]),
        node("BackButton", [420, 70], [0, -h / 2 + 60], button_parts("SuperPrizeBackButton.png"),
             [node("Label", [420, 70], None, [label("")])])])
    doc = node(name, screen, None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.SuperPrizePromotionModalContent", "fields": refs}], [
        node("Background", screen, None, [image(None, "#000000C0")]), visuals])
    write("LibrarySuperPrizePromotionAssets", "PackageCommon", name, doc)


def gift_received():
    refs = {"m_giftTag": "GiftTag", "m_openButtonRect": "OpenButton", "OpenGiftBtn": "OpenButton",
            "m_giverName": "GiftTag/GiverName", "m_receiverName": "GiftTag/ReceiverName"}
    doc = node("ViewGiftPackReceived_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.GiftPack.ViewGiftPackReceivedContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#3B0F4FFF")]),
        node("GiftTag", [800, 500], [0, 120], [image("GiftTag.png")], [
            node("GiverName", [700, 90], [0, 90], [label("")]),
            node("ReceiverName", [700, 90], [0, -90], [label("")])]),
        node("OpenButton", [420, 120], [0, -360], button_parts("OpenGiftButton.png"),
             [node("Label", [420, 120], None, [label("OPEN GIFT")])])])
    write("LibraryGiftPackAssets", "PackageCommon", "ViewGiftPackReceived_TProc", doc)


if __name__ == "__main__":
    notification()
    welcome_tokens()
    library("LibraryLottoDSProgressBar", {"ProgressBarBack.png": (20, 20, 40, 255),
                                          "ProgressBarFill.png": (47, 201, 75, 255),
                                          "ProgressBarDivider.png": (255, 255, 255, 255)})
    progress()
    library("LibrarySuperPrizePromotionAssets", {"SuperPrizePanel.png": (30, 22, 90, 255),
                                                 "SuperPrizeDivider.png": (250, 200, 60, 255),
                                                 "SuperPrizeButton.png": (97, 238, 28, 255),
                                                 "SuperPrizeBackButton.png": (60, 120, 220, 255)})
    super_prize("SuperPrizePromotionModal_TProc", [1920, 1080], [1100, 800])
    super_prize("SuperPrizePromotionModalPortrait_TProc", [1080, 1920], [960, 1100])
    library("LibraryGiftPackAssets", {"GiftTag.png": (240, 180, 40, 255),
                                      "OpenGiftButton.png": (97, 238, 28, 255)})
    gift_received()

#!/usr/bin/env python3
"""Writes the VIP modal's layout into gamedata/libraries, with its plain placeholder pictures beside
it (a layout in a bundle names the art of its own bundle). Run from the repository root after
changing it; the written files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lobby import png  # noqa: E402
from screens import CANVAS, button_parts, image, label, node, write  # noqa: E402

UI = "LibraryVipUIAssets"


def pictures():
    art = {"VipPanelLevelUp.png": (40, 30, 10, 255), "VipPanelLevelDown.png": (50, 20, 10, 255),
           "VipHelp.png": (255, 255, 255, 255), "VipClose.png": (255, 255, 255, 255),
           "VipButton.png": (97, 238, 28, 255), "VipShine.png": (255, 255, 255, 255),
           "VipBadgeRegular.png": (152, 152, 152, 255), "VipBadgeVIP.png": (230, 202, 95, 255),
           "VipBadgeVIPElite.png": (120, 119, 119, 255), "VipRing.png": (230, 202, 95, 255),
           "VipRingBg.png": (60, 60, 60, 255)}
    folder = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries", UI, "PackageCommon")
    for picture, rgba in art.items():
        png(os.path.join(folder, picture), rgba)


def vip_modal():
    pictures()
    badge = "Visuals/Badge/"
    refs = {
        "m_visuals": "Visuals",
        "m_mainText": "Visuals/MainText",
        "m_subText": "Visuals/SubText",
        "m_registerButton": "Visuals/RegisterButton",
        "m_registerButtonText": "Visuals/RegisterButton/Label",
        "m_helpButton": "Visuals/HelpButton",
        "m_helpButtonImage": "Visuals/HelpButton",
        "m_closeButton": "Visuals/CloseButton",
        "m_closeButtonImage": "Visuals/CloseButton",
        "m_backgroundLevelUp": "Visuals/BackgroundLevelUp",
        "m_backgroundLevelDown": "Visuals/BackgroundLevelDown",
        "m_badgeRingBg": badge + "RingBg",
        "m_badgeRing": badge + "Ring",
        "m_badgeRingShine": badge + "RingShine",
        "m_badgeIconRegular": badge + "Regular",
        "m_badgeImageRegular": badge + "Regular/Disc",
        "m_playerNameText": badge + "Regular/PlayerName",
        "m_badgeIconVIP": badge + "VIP",
        "m_badgeIconVIPElite": badge + "VIPElite",
        "m_badgeIconShine": badge + "IconShine",
    }
    ring = image("VipRing.png")
    ring["fields"].update({"type": 3, "fillMethod": 4, "fillAmount": 0})
    shine_color = "#FFFFFF00"
    doc = node("VipModal_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.VipModalContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#000000B0")]),
        node("Visuals", [1200, 760], [0, 0], None, [
            node("BackgroundLevelUp", [1200, 760], None, [image("VipPanelLevelUp.png")]),
            node("BackgroundLevelDown", [1200, 760], None, [image("VipPanelLevelDown.png")], active=False),
            node("MainText", [760, 110], [180, 220], [label("")]),
            node("SubText", [760, 300], [180, 0], [label("")]),
            node("Badge", [360, 360], [-380, 40], None, [
                node("RingBg", [360, 360], None, [image("VipRingBg.png")]),
                node("Ring", [360, 360], None, [ring]),
                node("RingShine", [360, 360], None, [image("VipShine.png", shine_color)], active=False),
                node("Regular", [260, 260], None, [image("VipBadgeRegular.png")], [
                    node("Disc", [220, 220], None, [image("VipBadgeRegular.png")]),
                    node("PlayerName", [200, 120], None, [label("?")])]),
                node("VIP", [260, 260], None, [image("VipBadgeVIP.png")], active=False),
                node("VIPElite", [260, 260], None, [image("VipBadgeVIPElite.png")], active=False),
                node("IconShine", [260, 260], None, [image("VipShine.png", shine_color)], active=False)]),
            node("RegisterButton", [420, 110], [0, -270], button_parts("VipButton.png"),
                 [node("Label", [420, 110], None, [label("")])], active=False),
            node("HelpButton", [80, 80], [460, 320], button_parts("VipHelp.png")),
            node("CloseButton", [80, 80], [560, 320], button_parts("VipClose.png"))])])
    write(UI, "PackageCommon", "VipModal_TProc", doc)


if __name__ == "__main__":
    vip_modal()

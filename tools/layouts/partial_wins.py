#!/usr/bin/env python3
"""Writes the partial-win prompt's layout and its placeholder pictures into gamedata/libraries, a
picture for the second library it loads, and the whoosh sounds it plays from the external common
sounds. Run from the
repository root after changing it; the written files are what the build packs."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, ROOT, button_parts, image, label, node, write  # noqa: E402

LAYOUT_LIBRARY = "LibraryL22PartialWinAssets"
ART_LIBRARY = "LibraryPartialWinsDSAssets"
SOUND_LIBRARY = "LibraryAudioExternalCommon"
# A layout's pictures sit in its own bundle, named by file name alone.
ART = ""

PICTURES = {
    "PartialWinPanel.png": (36, 14, 72, 255),
    "PartialWinAlternatePanel.png": (14, 36, 72, 255),
    "PartialWinBankedTokens.png": (242, 213, 150, 255),
    "PartialWinBall.png": (255, 160, 40, 255),
    "PartialWinButton.png": (97, 238, 28, 255),
    "PartialWinClose.png": (255, 255, 255, 255),
    "PartialWinRow.png": (255, 255, 255, 48),
    "PartialWinBubble.png": (255, 255, 255, 230),
    "PartialWinLightOn.png": (255, 240, 120, 255),
    "PartialWinLightOff.png": (90, 80, 40, 255),
}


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


def wav(path, seconds=0.25, rate=22050):
    """A short silent mono 16-bit sound."""
    samples = int(seconds * rate)
    data = b"\x00\x00" * samples
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
              b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) +
              b"data" + struct.pack("<I", len(data)))
    with open(path, "wb") as f:
        f.write(header + data)


def library(name):
    folder = os.path.join(ROOT, name, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    return folder


def button(name, size, pos, text, sprite="PartialWinButton.png", active=True):
    return node(name, size, pos, button_parts(ART + sprite),
                [node(name + "Lbl", size, None, [label(text)])], active=active)


def result_row(name, pos, text, buttons):
    """A result row: its description, its rolling amount and, for the cash and jackpot rows, the
    info and message buttons."""
    path = "Visuals/MatchedLayout/Rows/" + name + "/"
    fields = {"DescriptionLbl": path + "DescriptionLbl", "TokensAmountLbl": path + "TokensAmountLbl"}
    children = [node("DescriptionLbl", [900, 70], [-180, 0], [label(text)]),
                node("TokensAmountLbl", [200, 70], [300, 0], [label("")])]
    if buttons:
        fields["InfoBtn"] = path + "InfoBtn"
        fields["MessageBtn"] = path + "MessageBtn"
        children += [button("InfoBtn", [70, 70], [440, 0], "i", "PartialWinClose.png"),
                     button("MessageBtn", [200, 70], [600, 0], "HOW TO CLAIM")]
    return node(name, [1400, 80], pos, [image(ART + "PartialWinRow.png"),
                                        {"type": "Vexlo.Lotto.UI.PartialWinElement", "fields": fields}],
                children, active=False)


def decorations():
    """The badge, lights and ticker of the matched layout's art; nothing in the app drives them."""
    base = "Visuals/MatchedLayout/Decorations/"
    badge = base + "CashWinner/"
    lights = [node("Light%d" % i, [40, 40], [-60 + 60 * i, 0], [
        {"type": "Vexlo.Lotto.UI.PartialWinLightElement", "fields": {
            "LightOn": base + "Lights/Light%d/On" % i, "LightOff": base + "Lights/Light%d/Off" % i}}], [
        node("On", [40, 40], None, [image(ART + "PartialWinLightOn.png")]),
        node("Off", [40, 40], None, [image(ART + "PartialWinLightOff.png")])]) for i in range(3)]
    ticker = [node("Digit%d" % i, [40, 60], [-50 + 50 * i, 0], [
        label("0"),
        {"type": "Vexlo.Lotto.UI.PartialWinTickerElement", "fields": {
            "NumberLbl": base + "Ticker/Digit%d" % i, "ActiveColor": "#FFE066FF", "InactiveColor": "#808080FF"}}])
        for i in range(3)]
    return node("Decorations", [1400, 120], [0, -280], None, [
        node("CashWinner", [200, 120], [-500, 0], [
            {"type": "Vexlo.Lotto.UI.PartialWinCashWinnerElement", "fields": {
                "InfoMessageBox": badge + "InfoMessageBox", "InfoMessageLbl": badge + "InfoMessageBox/InfoMessageLbl",
                "InfoMessageBtnLbl": badge + "InfoMessageBox/InfoMessageBtn/InfoMessageBtnLbl",
                "InfoBtn": badge + "InfoBtn", "InfoMessageBtn": badge + "InfoMessageBox/InfoMessageBtn",
                "InfoMessageCloseBtn": badge + "InfoMessageBox/InfoMessageCloseBtn"}}], [
            button("InfoBtn", [70, 70], [0, 0], "$", "PartialWinClose.png"),
            node("InfoMessageBox", [500, 240], [0, 180], [image(ART + "PartialWinBubble.png")], [
                node("InfoMessageLbl", [460, 120], [0, 40], [label("You won cash! Find out how to claim it.")]),
                button("InfoMessageBtn", [240, 70], [-80, -70], "LEARN MORE"),
                button("InfoMessageCloseBtn", [60, 60], [210, 90], "X", "PartialWinClose.png")])]),
        node("Lights", [200, 60], [0, 0], None, lights),
        node("Ticker", [160, 60], [400, 0], None, ticker)], active=False)


def prompt():
    V = "Visuals/"
    M = V + "MatchedLayout/"
    P = V + "ProcessingLayout/"
    T = V + "TodayLayout/"
    B = V + "BankedTokens/"
    refs = {
        "Visuals": "Visuals", "ParticleContainer": V + "ParticleContainer",
        "ParticleBankedTokenContainer": B + "ParticleBankedTokenContainer",
        "AlternateBackground": V + "AlternateBackground", "BottomMonetContainer": V + "BottomMonetContainer",
        "TokenParticlesCamera": V + "ParticleContainer/TokenParticlesCamera",
        "TokenParticlesLeftRawImage": V + "ParticleContainer/TokenParticlesLeftRawImage",
        "TokenParticlesRightRawImage": V + "ParticleContainer/TokenParticlesRightRawImage",
        "TokenFountainParticles": V + "ParticleContainer/TokenFountainParticles",
        "CloseBtn": V + "CloseBtn", "DidIWinBtn": P + "DidIWinBtn", "PlayNowBtn": T + "PlayNowBtn",
        "PlayNowBtnLbl": T + "PlayNowBtn/PlayNowBtnLbl",
        "BankedTokens": V + "BankedTokens", "ProcessingLayout": V + "ProcessingLayout",
        "MatchedLayout": V + "MatchedLayout", "TodayLayout": V + "TodayLayout",
        "ProcessingDescriptionLbl": P + "ProcessingDescriptionLbl", "ProcessingDidIWinLbl": P + "ProcessingDidIWinLbl",
        "TodayDescriptionLbl": T + "TodayDescriptionLbl", "TodayHeaderLbl": T + "TodayHeaderLbl",
        "TodayuserNameLbl": T + "TodayuserNameLbl", "AwardedTokens": B + "AwardedTokens",
        "CongratulationsLabel": M + "CongratulationsLabel", "UserNameLabel": M + "UserNameLabel",
        "InfoPanel": V + "InfoPanel", "InfoPanelMessage": V + "InfoPanel/InfoPanelMessage",
        "InfoPanelHelpCopy": V + "InfoPanel/InfoPanelHelpCopy", "InfoPanelCloseBtn": V + "InfoPanel/InfoPanelCloseBtn",
        "TransitionManager.BankedTokens": B[:-1], "TransitionManager.BankedTokenBalls": B + "BankedTokenBalls",
        "TransitionManager.MatchedLayout": M[:-1], "TransitionManager.TodayLayout": T[:-1],
        "TransitionManager.ProcessingLayout": P[:-1],
        "TransitionManager.BottomMoney": V + "BottomMonetContainer/BottomMoney",
        "TransitionManager.BottomRightBall": V + "BottomMonetContainer/BottomRightBall",
        "TransitionManager.BottomLeftBall": V + "BottomMonetContainer/BottomLeftBall",
        "TransitionManager.CloseButton": V + "CloseBtn",
    }
    rows = [("PartialWinJackpot", "You hit a JACKPOT!", True), ("PartialWinCash", "You won CASH!", True),
            ("PartialWinVevazEdede", "", False), ("PartialWinMegaprize", "", False), ("PartialWinElement", "", False)]
    for name, _, _ in rows:
        refs[name] = M + "Rows/" + name

    no_raycast = {"type": "Engine.UI.RawImage", "fields": {"raycastTarget": False}}
    visuals = node("Visuals", [1920, 1080], [0, 0], None, [
        node("AlternateBackground", [1920, 1080], None, [image(ART + "PartialWinAlternatePanel.png")], active=False),
        node("BottomMonetContainer", [1920, 200], [0, -440], None, [
            node("BottomMoney", [1200, 160], [0, 0], [image(ART + "PartialWinBankedTokens.png")]),
            node("BottomLeftBall", [160, 160], [-760, 0], [image(ART + "PartialWinBall.png")]),
            node("BottomRightBall", [160, 160], [760, 0], [image(ART + "PartialWinBall.png")])]),
        node("ParticleContainer", [1920, 1080], None, None, [
            node("TokenParticlesCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
            node("TokenFountainParticles", [10, 10], [0, -540], [{"type": "Engine.ParticleSystem"}]),
            node("TokenParticlesLeftRawImage", [960, 1080], [-480, 0], [no_raycast]),
            node("TokenParticlesRightRawImage", [960, 1080], [480, 0], [no_raycast])]),
        node("BankedTokens", [700, 220], [0, 360], [image(ART + "PartialWinBankedTokens.png")], [
            node("BankedTokenBalls", [640, 60], [0, 90], [image(ART + "PartialWinBall.png")]),
            node("BankedTokensHeaderLbl", [640, 60], [0, 30], [label("TOKENS BANKED")]),
            node("AwardedTokens", [640, 100], [0, -50], [label("0")]),
            node("ParticleBankedTokenContainer", [700, 220])]),
        node("MatchedLayout", [1600, 640], [0, -80], [image(ART + "PartialWinPanel.png")], [
            node("CongratulationsLabel", [700, 80], [-200, 260], [label("")]),
            node("UserNameLabel", [700, 80], [300, 260], [label("")]),
            node("Rows", [1400, 440], [0, 0], None,
                 [result_row(name, [0, 180 - 90 * i], text, buttons) for i, (name, text, buttons) in enumerate(rows)]),
            decorations()]),
        node("ProcessingLayout", [1400, 640], [0, 0], [image(ART + "PartialWinPanel.png")], [
            node("ProcessingDescriptionLbl", [1300, 100], [0, 200], [label("")]),
            node("ProcessingDidIWinLbl", [1300, 240], [0, 20], [label("")]),
            button("DidIWinBtn", [420, 110], [0, -230], "CHECK BACK SOON")]),
        node("TodayLayout", [1400, 640], [0, 0], [image(ART + "PartialWinPanel.png")], [
            node("TodayHeaderLbl", [800, 90], [-150, 230], [label("")]),
            node("TodayuserNameLbl", [500, 90], [450, 230], [label("")]),
            node("TodayDescriptionLbl", [1300, 200], [0, 40], [label("")]),
            button("PlayNowBtn", [420, 110], [0, -230], "")]),
        node("CloseBtn", [90, 90], [860, 440], button_parts(ART + "PartialWinClose.png"),
             [node("CloseBtnLbl", [90, 90], None, [label("X")])]),
        node("InfoPanel", [900, 360], [0, 0], [image(ART + "PartialWinBubble.png")], [
            node("InfoPanelMessage", [840, 200], [0, 50], [label("")]),
            node("InfoPanelHelpCopy", [840, 60], [0, -110], [label("")]),
            button("InfoPanelCloseBtn", [70, 70], [420, 160], "X", "PartialWinClose.png")], active=False),
    ])
    doc = node("PartialWinPrompt_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.PartialWinPromptContent", "fields": refs}],
               [node("Background", [1920, 1080], None, [image(None, "#000000C0")]), visuals])
    write(LAYOUT_LIBRARY, "PackageCommon", "PartialWinPrompt_TProc", doc)

    layouts = library(LAYOUT_LIBRARY)
    for name, rgba in PICTURES.items():
        png(os.path.join(layouts, name), rgba)
    # The second library the prompt loads holds a picture of its own.
    png(os.path.join(library(ART_LIBRARY), "PartialWinsDSPlaceholder.png"), (128, 128, 128, 255))
    sounds = library(SOUND_LIBRARY)
    for name in ("ZMWOOSH2.wav", "ZMWOOSH3.wav"):
        wav(os.path.join(sounds, name))


if __name__ == "__main__":
    prompt()

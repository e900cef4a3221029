#!/usr/bin/env python3
"""Writes the developer tools' layouts: the debug view (built in) and the lotto live screen with its
two libraries of placeholder art. Run from the repository root after changing a layout here."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, ROOT, image, label, node, write  # noqa: E402

UI_LIBRARY = "LibraryViewLottoLiveUIAssets"
BG_LIBRARY = "LibraryViewLottoLiveBGAssets"


def button(name, size, pos, label_name=None, color="#61EE1CFF"):
    children = [node(label_name, size, None, [label("")])] if label_name else None
    return node(name, size, pos, [image(None, color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], children)


def text(name, size, pos):
    n = node(name, size, pos, [label("")])
    n["components"][0]["fields"]["raycastTarget"] = False
    return n


def png(path, rgba, size=4):
    raw = b"".join(b"\x00" + bytes(rgba) * size for _ in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def library(key):
    folder = os.path.join(ROOT, key, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, key, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    return folder


def debug_view():
    refs = {"HamburgerMenuButton": "HamburgerMenuButton", "AppLobbyButton": "AppLobbyButton"}
    doc = node("ViewDebug_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Testbed.ViewDebugContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#202020FF")]),
        button("HamburgerMenuButton", [300, 120], [-300, 0], "Label"),
        button("AppLobbyButton", [300, 120], [300, 0], "Label")])
    doc["children"][1]["children"][0]["components"][0]["fields"]["text"] = "MENU"
    doc["children"][2]["children"][0]["components"][0]["fields"]["text"] = "LOBBY"
    write("LibraryProcessedPrefabs", "PackageTInternal", "ViewDebug_TProc", doc)


def panel(name, kind, fields, children):
    return node(name, [800, 700], [520, -40], [{"type": "Vexlo.Lotto.Live.UI." + kind, "fields": fields}], children)


def lotto_live():
    live = "LottoLiveContainer"
    video = live + "/VideoContainer"
    info = live + "/Info"
    refs = {
        "LottoSplashContainerGO": "LottoSplashContainer", "LottoLiveContainerGO": live,
        "VideoContainerGO": video, "VideoHeaderGO": video + "/VideoHeader",
        "VideoPlayButtonGO": video + "/VideoPlayButton", "VideoReplayButtonGO": video + "/VideoReplayButton",
        "LottoSplashContainerCG": "LottoSplashContainer", "LottoLiveContainerCG": live,
        "LobbyButtonLabel": live + "/LobbyButton/Label", "OfficialRulesLabel": live + "/OfficialRulesButton/Label",
        "SweepstakesFactsLabel": live + "/SweepstakesFactsButton/Label",
        "VideoHeaderLabel": video + "/VideoHeader/Label", "VideoMessageLabel": video + "/VideoMessage",
        "VideoRawImage": video + "/VideoRawImage", "VideoOverlayImage": video + "/VideoOverlay",
        "LobbyButton": live + "/LobbyButton", "OfficialRulesButton": live + "/OfficialRulesButton",
        "SweepstakesFactsButton": live + "/SweepstakesFactsButton", "VideoOverlayButton": video + "/VideoOverlay",
        "CountdownInfo": info + "/CountdownInfo", "CheckInInfo": info + "/CheckInInfo",
        "JustMissedInfo": info + "/JustMissedInfo", "ReplayInfo": info + "/ReplayInfo",
        "AllPlayedInfo": info + "/AllPlayedInfo"}

    def own(panel_name, names, prefix=""):
        return {n: prefix + n for n in names}

    countdown = panel("CountdownInfo", "ViewLottoLiveCountdownInfo", own("CountdownInfo", [
        "m_CountdownHeaderLabel", "m_CountdownInfoLabel", "m_CountdownLabel", "m_TimerLabel",
        "m_HoursShortLabel", "m_MinuteShortLabel"], info + "/CountdownInfo/"), [
        text("m_CountdownHeaderLabel", [760, 80], [0, 280]), text("m_CountdownInfoLabel", [760, 200], [0, 120]),
        text("m_CountdownLabel", [760, 60], [0, -20]), text("m_TimerLabel", [400, 120], [0, -120]),
        text("m_HoursShortLabel", [120, 40], [-100, -200]), text("m_MinuteShortLabel", [120, 40], [100, -200])])
    check = info + "/CheckInInfo/"
    check_in = panel("CheckInInfo", "ViewLottoLiveCheckInInfo", {
        "m_CheckInHeaderLabel": check + "m_CheckInHeaderLabel", "m_CheckInInfoLabel": check + "m_CheckInInfoLabel",
        "m_CheckInButtonLabel": check + "m_CheckInButton/Label",
        "m_CheckedInButtonLabel": check + "m_CheckedInButton/Label",
        "m_CheckInButton": check + "m_CheckInButton", "m_CheckedInButton": check + "m_CheckedInButton"}, [
        text("m_CheckInHeaderLabel", [760, 120], [0, 240]), text("m_CheckInInfoLabel", [760, 240], [0, 40]),
        button("m_CheckInButton", [400, 110], [0, -230], "Label"),
        button("m_CheckedInButton", [400, 110], [0, -230], "Label", "#808080FF")])
    just_missed = panel("JustMissedInfo", "ViewLottoLiveJustMissedInfo",
                        {"m_JustMissedLabel": info + "/JustMissedInfo/m_JustMissedLabel"},
                        [text("m_JustMissedLabel", [760, 400], [0, 0])])
    rp = info + "/ReplayInfo/"
    replay = panel("ReplayInfo", "ViewLottoLiveReplayInfo", {
        "m_ReplayCountdownGO": rp + "ReplayCountdown", "m_PlayNowButtonGO": rp + "PlayNow",
        "m_ReplayInfoLabel": rp + "m_ReplayInfoLabel",
        "m_CountdownHeaderLabel": rp + "ReplayCountdown/m_CountdownHeaderLabel",
        "m_TimerLabel": rp + "ReplayCountdown/m_TimerLabel",
        "m_HoursShortLabel": rp + "ReplayCountdown/m_HoursShortLabel",
        "m_MinutesShortLabel": rp + "ReplayCountdown/m_MinutesShortLabel",
        "m_SecondsShortLabel": rp + "ReplayCountdown/m_SecondsShortLabel",
        "m_PlayNowLabel": rp + "PlayNow/m_PlayNowButton/Label",
        "m_CongratsMessageLabel": rp + "m_CongratsMessageLabel", "m_CongratsWinnerLabel": rp + "m_CongratsWinnerLabel",
        "m_PlayNowButton": rp + "PlayNow/m_PlayNowButton"}, [
        text("m_ReplayInfoLabel", [760, 120], [0, 260]),
        node("ReplayCountdown", [760, 260], [0, 60], None, [
            text("m_CountdownHeaderLabel", [760, 60], [0, 90]), text("m_TimerLabel", [500, 100], [0, 0]),
            text("m_HoursShortLabel", [120, 40], [-160, -80]), text("m_MinutesShortLabel", [120, 40], [0, -80]),
            text("m_SecondsShortLabel", [120, 40], [160, -80])]),
        node("PlayNow", [760, 260], [0, 60], None, [button("m_PlayNowButton", [400, 110], [0, 0], "Label")]),
        text("m_CongratsMessageLabel", [760, 120], [0, -160]), text("m_CongratsWinnerLabel", [760, 60], [0, -260])])
    ap = info + "/AllPlayedInfo/"
    all_played = panel("AllPlayedInfo", "ViewLottoLiveAllPlayedInfo", {
        "m_AllPlayedLabel": ap + "m_AllPlayedLabel", "m_CongratsMessageLabel": ap + "m_CongratsMessageLabel",
        "m_CongratsWinnerLabel": ap + "m_CongratsWinnerLabel"}, [
        text("m_AllPlayedLabel", [760, 200], [0, 200]), text("m_CongratsMessageLabel", [760, 120], [0, -40]),
        text("m_CongratsWinnerLabel", [760, 60], [0, -160])])

    doc = node("ViewLottoLive_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.Live.UI.ViewLottoLiveContent", "fields": refs}], [
        node("LottoSplashContainer", [1920, 1080], None, [{"type": "Engine.UI.CanvasGroup"}], [
            node("Splash", [1920, 1080], None, [image("LottoLiveSplash.png")])]),
        node(live, [1920, 1080], None, [{"type": "Engine.UI.CanvasGroup"}], [
            node("Background", [1920, 1080], None, [image("LottoLiveBackground.png")]),
            node("VideoContainer", [1000, 600], [-400, 40], None, [
                node("VideoRawImage", [1000, 600], None, [{"type": "Engine.UI.RawImage"}]),
                node("VideoHeader", [1000, 90], [0, 255], [image(None, "#000000A0")], [
                    text("Label", [960, 80], [0, 0])]),
                node("VideoPlayButton", [140, 140], [0, 0], [image("LottoLivePlay.png")]),
                node("VideoReplayButton", [140, 140], [0, 0], [image("LottoLiveReplay.png")]),
                node("VideoOverlay", [1000, 600], None, [image(None, "#00000000"), {"type": "Engine.UI.Button"},
                                                         {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]),
                text("VideoMessage", [900, 200], [0, 0])]),
            node("Info", [1920, 1080], None, None, [countdown, check_in, just_missed, replay, all_played]),
            # Along the bottom: the navigation bar covers the top edge.
            button("LobbyButton", [260, 90], [-780, -440], "Label"),
            button("OfficialRulesButton", [320, 80], [-440, -440], "Label", "#3050A0FF"),
            button("SweepstakesFactsButton", [320, 80], [-80, -440], "Label", "#3050A0FF")])])
    # The video area's message and symbols sit under the overlay's tap area.
    write(UI_LIBRARY, "PackageCommon", "ViewLottoLive_TProc", doc)


if __name__ == "__main__":
    debug_view()
    ui = library(UI_LIBRARY)
    bg = library(BG_LIBRARY)
    png(os.path.join(ui, "LottoLivePlay.png"), [255, 255, 255, 255])
    png(os.path.join(ui, "LottoLiveReplay.png"), [200, 200, 255, 255])
    # A layout finds its sprites in its own bundle: the screen's art sits beside it; the background
    # library holds the show's backdrop behind the video stream.
    png(os.path.join(ui, "LottoLiveSplash.png"), [20, 30, 90, 255])
    png(os.path.join(ui, "LottoLiveBackground.png"), [10, 15, 50, 255])
    png(os.path.join(bg, "LottoLiveBackdrop.png"), [10, 15, 50, 255])
    lotto_live()

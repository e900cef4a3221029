#!/usr/bin/env python3
"""Writes the layouts of the keno winners prompt and the token leaderboard prompt, with their row
layouts, into gamedata/libraries. Run from the repository root after changing a layout here; the
written .prefab files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}
# A screen's root scales its 1920x1080 layout to the device's screen, the side that fits less
# deciding, so that nothing falls off the edges.
SCALER = {"type": "Engine.UI.CanvasScaler",
          "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "screenMatchMode": 1}}
TOP = [0.5, 1]
CASH = "#61EE1CFF"
TOKENS = "#F2D596FF"


def image(color, raycast=True):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Engine.UI.Image", "fields": fields}


def label(text, color=None):
    fields = {"text": text}
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Label", "fields": fields}


def button(name, size, pos, text="", color="#61EE1CFF"):
    return node(name, size, pos, [image(color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])] if text is not None else None)


def column(spacing=0):
    return [{"type": "Engine.UI.VerticalLayoutGroup", "fields": {
        "spacing": spacing, "childControlWidth": True, "childControlHeight": True,
        "childForceExpandWidth": False, "childForceExpandHeight": False}},
        {"type": "Engine.UI.ContentSizeFitter", "fields": {"verticalFit": 2}}]


def fade(alpha):
    return {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": alpha, "blocksRaycasts": False}}


def library(name, files):
    folder = os.path.join(ROOT, name, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(ROOT, name, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')
    for file_name, doc in files.items():
        with open(os.path.join(folder, file_name), "w") as f:
            if isinstance(doc, str):
                f.write(doc)
            else:
                json.dump(doc, f, indent=1)
                f.write("\n")


def scroll_list(path, size, pos, container, rows):
    """A vertical scroll view at the path: the view's own rectangle, its masked viewport and the
    growing row container at the viewport's top."""
    name = path.split("/")[-1]
    return node(name, size, pos, [
        {"type": "Engine.UI.ScrollRect", "fields": {
            "content": path + "/ScrollViewPort/" + container, "viewport": path + "/ScrollViewPort", "horizontal": False,
            "vertical": True, "movementType": 2}}], [
        node("ScrollViewPort", size, [0, 0], [image("#00000040"), {"type": "Engine.UI.Mask"}], [
            node(container, [size[0], 0], [0, 0], column(), anchor=TOP, pivot=TOP, children=rows)])])


# --- Keno winners -----------------------------------------------------------------------------------

def winner_row(name, prefix, active=True):
    p = prefix
    fields = {
        "CashIcon": p + "CashIcon", "TokenIcon": p + "TokenIcon", "MobileIcon": p + "MobileIcon",
        "DesktopIcon": p + "DesktopIcon", "AppIcon": p + "AppIcon", "Background": p.rstrip("/") or ".",
        "AmountLbl": p + "AmountLbl", "NameLbl": p + "NameLbl", "CashColor": CASH, "TokenColor": TOKENS}
    return node(name, [880, 110], None, [
        image("#FFFFFF18", raycast=False), {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 110}},
        {"type": "Vexlo.Lotto.UI.KenoWinnersElement", "fields": fields}], [
        node("CashIcon", [60, 60], [-400, 0], [image(CASH, raycast=False)]),
        node("TokenIcon", [60, 60], [-400, 0], [image(TOKENS, raycast=False)]),
        node("AmountLbl", [640, 50], [-20, 22], [label("")]),
        node("NameLbl", [640, 44], [-20, -26], [label("")]),
        node("MobileIcon", [50, 70], [390, 0], [image("#FFFFFFFF", raycast=False)], active=False),
        node("DesktopIcon", [70, 60], [390, 0], [image("#FFFFFFFF", raycast=False)], active=False),
        node("AppIcon", [60, 60], [390, 0], [image("#FFFFFFFF", raycast=False)], active=False)],
        active=active)


def keno_winners():
    V = "Visuals/"
    box = V + "ScrollRect/ScrollViewPort/KenoWinnersContainer/"
    refs = {
        "Visuals": "Visuals", "KenoWinnersContainer": box.rstrip("/"),
        "ScrollViewPort": V + "ScrollRect/ScrollViewPort", "ScrollRect": V + "ScrollRect",
        "Chevron": V + "Chevron", "WinnersHeaderLbl": V + "WinnersHeaderLbl",
        "WinnersSubheaderLbl": V + "WinnersSubheaderLbl", "WinnersDisclaimerLbl": V + "WinnersDisclaimerLbl",
        "CloseButton": V + "CloseButton", "KenoWinnersElementCopy": box + "KenoWinnersElementCopy"}
    template = winner_row("KenoWinnersElementCopy", box + "KenoWinnersElementCopy/")
    doc = node("KenoWinnersPrompt_TProc", [1920, 1080], None, [
        CANVAS, SCALER, {"type": "Vexlo.Lotto.UI.KenoWinnersPromptContent", "fields": refs}], [
        node("Visuals", [1000, 1060], [0, 0], [image("#0E2A61FF")], [
            node("WinnersHeaderLbl", [900, 70], [0, 480], [label("")]),
            node("WinnersSubheaderLbl", [900, 90], [0, 400], [label("")]),
            scroll_list(V + "ScrollRect", [900, 842], [0, -40], "KenoWinnersContainer", [template]),
            node("Chevron", [80, 40], [0, -440], [image("#FFFFFFFF", raycast=False), fade(0)]),
            node("WinnersDisclaimerLbl", [900, 50], [0, -500], [label("")]),
            button("CloseButton", [80, 80], [460, 490], None, "#FFFFFFFF")])])
    row = winner_row("KenoWinnersElement_TProc", "")
    library("LibraryL30KenoWinnersAssets", {"KenoWinnersPrompt_TProc.prefab": doc,
                                             "KenoWinnersElement_TProc.prefab": row})


# --- Token leaderboard ------------------------------------------------------------------------------

def leader_row(name, prefix, active=True):
    p = prefix
    fields = {"Gems": [p + "Gems/Gem1", p + "Gems/Gem2"], "Background": p + "Background",
              "RankLbl": p + "RankLbl", "NameLbl": p + "NameLbl", "TokenAmountLbl": p + "TokenAmountLbl"}
    return node(name, [1000, 90], None, [
        {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 90}},
        {"type": "Vexlo.Lotto.UI.TokenLeaderboardElement", "fields": fields}], [
        node("Background", [1000, 90], [0, 0], [image("#FFFFFF18", raycast=False)]),
        node("RankLbl", [120, 80], [-420, 0], [label("")]),
        node("NameLbl", [420, 80], [-110, 0], [label("")]),
        node("Gems", [100, 60], [170, 0], None, [
            node("Gem1", [40, 40], [-25, 0], [image("#96D5F2FF", raycast=False)]),
            node("Gem2", [40, 40], [25, 0], [image("#96D5F2FF", raycast=False)], active=False)]),
        node("TokenAmountLbl", [260, 80], [360, 0], [label("")])], active=active)


def prize_cell(i, prefix):
    p = prefix + "Cell%d/" % i
    return node("Cell%d" % i, [900, 80], [0, 220 - 80 * i], [
        image("#FFFFFF10"), {"type": "Engine.UI.Button"},
        {"type": "Vexlo.Lotto.UI.LeaderboardPrizeInfoCell", "fields": {
            "LevelLbl": p + "LevelLbl", "PrizeLbl": p + "PrizeLbl", "CellBackground": p.rstrip("/")}}], [
        node("LevelLbl", [600, 80], [-140, 0], [label("")]),
        node("PrizeLbl", [200, 80], [340, 0], [label("")])])


def token_leaderboard():
    V = "Visuals/"
    box = V + "ScrollRect/ScrollViewPort/LeaderboardContainer/"
    prize = "LeaderboardPrizeInfo/"
    info = "LeaderboardInfo/"
    W = V + "YesterdaysWinner/"
    refs = {
        "CashTextColor": CASH, "TokenTextColor": TOKENS,
        "Visuals": "Visuals", "LeaderboardContainer": box.rstrip("/"),
        "ScrollViewPort": V + "ScrollRect/ScrollViewPort", "ScrollRect": V + "ScrollRect",
        "YesterdaysWinner": V + "YesterdaysWinner", "NoWinners": V + "NoWinners",
        "HiddenChevron": V + "HiddenChevron", "Header": V + "Header", "Gems": V + "Header/Gems",
        "YesterdaysWinnerCashIcon": W + "CashIcon", "YesterdaysWinnerTokenIcon": W + "TokenIcon",
        "Chevron": V + "Chevron",
        "MyNameLbl": V + "MyTotal/MyNameLbl", "MyTokenAmountLbl": V + "MyTotal/MyTokenAmountLbl",
        "YesterdaysWinnerNameLbl": W + "NameLbl", "YesterdaysWinnerWonLbl": W + "WonLbl",
        "YesterdaysWinnerTokenAmountLbl": W + "TokenAmountLbl",
        "NoWinnersYesterdayLbl": V + "NoWinnersYesterdayLbl", "NoWinnersLbl": V + "NoWinners/NoWinnersLbl",
        "DailyTokenHeaderLbl": V + "Header/DailyTokenHeaderLbl",
        "DailyTokenSubheaderLbl": V + "Header/DailyTokenSubheaderLbl",
        "TokenCopyLbl": V + "MyTotal/TokenCopyLbl", "DailyTokenTotal2Lbl": V + "MyTotal/DailyTokenTotal2Lbl",
        "RankLbl": V + "Columns/RankLbl", "NameLbl": V + "Columns/NameLbl", "StatusLbl": V + "Columns/StatusLbl",
        "TotalTokensLbl": V + "Columns/TotalTokensLbl",
        "CloseButton": V + "CloseButton", "InfoBtn": V + "InfoBtn", "RewardDetailsBtn": V + "RewardDetailsBtn",
        "PrizeDetailsBtn": V + "PrizeDetailsBtn", "BackToTopBtn": V + "HiddenChevron/BackToTopBtn",
        "TokenLeaderboardElementCopy": box + "TokenLeaderboardElementCopy",
        "LeaderboardPrizeInfoCells": [prize + "Cells/Cell%d" % i for i in range(7)],
        "LeaderboardPrizeInfoHDRLbl": prize + "HDRLbl", "LeaderboardPrizeInfoVexloStatusLbl": prize + "StatusLbl",
        "LeaderboardPrizeInfoDailyRewardLbl": prize + "DailyRewardLbl",
        "LeaderboardPrizeInfoCloseButton": prize + "CloseButton",
        "LeaderboardPrizeInfoRootGO": "LeaderboardPrizeInfo", "LeaderboardPrizeInfoRootRT": "LeaderboardPrizeInfo",
        "LeaderboardInfoRootGO": "LeaderboardInfo", "LeaderboardInfoRootRT": "LeaderboardInfo",
        "LeaderboardInfoHDRLbl": info + "HDRLbl", "LeaderboardInfoBodyLbl": info + "BodyLbl",
        "LeaderboardInfoCloseButton": info + "CloseButton",
        "m_initialLeaderboardPrizeInfoPosition": [0, 0], "m_initialLeaderboardInfoPosition": [0, 0]}
    template = leader_row("TokenLeaderboardElementCopy", box + "TokenLeaderboardElementCopy/")
    visuals = node("Visuals", [1200, 1500], [0, 0], [image("#2A0E3DFF")], [
        node("Header", [1100, 180], [0, 640], None, [
            node("DailyTokenHeaderLbl", [700, 90], [0, 40], [label("")]),
            node("DailyTokenSubheaderLbl", [700, 70], [0, -50], [label("")]),
            node("Gems", [120, 60], [-460, 0], [image("#96D5F2FF", raycast=False)])]),
        node("MyTotal", [1100, 120], [0, 470], [image("#FFFFFF10", raycast=False)], [
            node("DailyTokenTotal2Lbl", [400, 50], [-330, 25], [label("")]),
            node("MyNameLbl", [400, 50], [-330, -30], [label("")]),
            node("MyTokenAmountLbl", [300, 60], [250, 0], [label("")]),
            node("TokenCopyLbl", [160, 60], [460, 0], [label("")])]),
        node("YesterdaysWinner", [1100, 100], [0, 350], None, [
            node("NameLbl", [400, 50], [-300, 0], [label("")]),
            node("WonLbl", [120, 50], [20, 0], [label("WON")]),
            node("CashIcon", [50, 50], [130, 0], [image(CASH, raycast=False)]),
            node("TokenIcon", [50, 50], [130, 0], [image(TOKENS, raycast=False)]),
            node("TokenAmountLbl", [300, 50], [330, 0], [label("")])]),
        node("NoWinnersYesterdayLbl", [1100, 60], [0, 350], [label("No winner yesterday")], active=False),
        node("Columns", [1100, 60], [0, 270], None, [
            node("RankLbl", [120, 60], [-420, 0], [label("")]),
            node("NameLbl", [420, 60], [-110, 0], [label("")]),
            node("StatusLbl", [120, 60], [170, 0], [label("")]),
            node("TotalTokensLbl", [260, 60], [360, 0], [label("")])]),
        scroll_list(V + "ScrollRect", [1000, 1152], [0, -350], "LeaderboardContainer", [template]),
        node("NoWinners", [1000, 200], [0, -200], None, [node("NoWinnersLbl", [1000, 100], [0, 0], [label("")])],
             active=False),
        node("Chevron", [80, 40], [0, -630], [image("#FFFFFFFF", raycast=False), fade(1)]),
        node("HiddenChevron", [120, 120], [540, 640], None, [button("BackToTopBtn", [120, 120], [0, 0], "TOP")]),
        button("CloseButton", [80, 80], [560, 700], None, "#FFFFFFFF"),
        button("InfoBtn", [80, 80], [-560, 700], "i"),
        button("RewardDetailsBtn", [420, 90], [-240, -680], ""),
        button("PrizeDetailsBtn", [420, 90], [240, -680], "")])
    prize_panel = node("LeaderboardPrizeInfo", [1100, 900], [0, 0], [image("#0E2A61FF")], [
        node("HDRLbl", [900, 80], [0, 380], [label("Token Leader Rewards")]),
        node("StatusLbl", [500, 60], [-200, 300], [label("VEXLO STATUS")]),
        node("DailyRewardLbl", [300, 60], [300, 300], [label("DAILY REWARD")]),
        node("Cells", [900, 600], [0, -20], None, [prize_cell(i, prize + "Cells/") for i in range(7)]),
        button("CloseButton", [80, 80], [500, 400], None, "#FFFFFFFF")], active=False)
    info_panel = node("LeaderboardInfo", [1100, 700], [0, 0], [image("#0E2A61FF")], [
        node("HDRLbl", [900, 80], [0, 280], [label("")]),
        node("BodyLbl", [900, 400], [0, 0], [label("")]),
        button("CloseButton", [80, 80], [500, 300], None, "#FFFFFFFF")], active=False)
    doc = node("TokenLeaderboardPrompt_TProc", [1920, 1080], None, [
        CANVAS, SCALER, {"type": "Vexlo.Lotto.UI.TokenLeaderboardPromptContent", "fields": refs}],
        [visuals, prize_panel, info_panel])
    row = leader_row("TokenLeaderboardElement_TProc", "")
    library("LibraryL30TokenLeaderboardAssets", {"TokenLeaderboardPrompt_TProc.prefab": doc,
                                                  "TokenLeaderboardElement_TProc.prefab": row})


if __name__ == "__main__":
    keno_winners()
    token_leaderboard()

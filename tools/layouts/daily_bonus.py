#!/usr/bin/env python3
"""Writes the daily token bonus prompt's layout into gamedata/libraries: seven day tiles, the
welcome and banked-amount labels and the two buttons that collect. Run from the repository root
after changing it; the written .prefab is what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, button_parts, image, label, node, write  # noqa: E402

LIBRARY = "LibraryL22DailyTokenBonusAssets"
DAYS = 7
NEXT, CURRENT, CURRENT_TOKENS, COMPLETE = "#8A7A9EFF", "#FFFFFFFF", "#F2D596FF", "#61EE1CFF"


def tile(i):
    path = "Visuals/Days/Day%d/" % i
    fields = {
        "Content": path + "Content",
        "CurrentImg": path + "Content/CurrentImg",
        "NextImg": path + "Content/NextImg",
        "CompletedImg": path + "Content/CompletedImg",
        "CheckMarkImg": path + "Content/CheckMarkImg",
        "DayNumberLbl": path + "Content/DayNumberLbl",
        "TokensLbl": path + "Content/TokensLbl",
        "AwardAmountLbl": path + "Content/AwardAmountLbl",
        "NextColor": NEXT, "CurrentColor": CURRENT, "CurrentTokenColor": CURRENT_TOKENS,
        "CompleteColor": COMPLETE,
    }
    children = [
        node("NextImg", [200, 260], None, [image(color="#2A0B3AFF")]),
        node("CurrentImg", [200, 260], None, [image(color="#7B2FA8FF")], active=False),
        node("CompletedImg", [200, 260], None, [image(color="#3A6B1CFF")], active=False),
        node("CheckMarkImg", [60, 60], [70, 100], [image(color="#61EE1CFF")], active=False),
        node("DayNumberLbl", [200, 70], [0, 40], [label(str(i + 1))]),
        node("AwardAmountLbl", [200, 60], [0, -40], [label("0")]),
        node("TokensLbl", [200, 40], [0, -90], [label("Tokens")]),
    ]
    # The last tile is the bonus day: its header says so instead of a day label.
    if i < DAYS - 1:
        fields["DayLbl"] = path + "Content/DayLbl"
        children.insert(4, node("DayLbl", [200, 40], [0, 100], [label("Day")]))
    x = (i - (DAYS - 1) / 2) * 230
    return node("Day%d" % i, [200, 260], [x, 0],
                [{"type": "Vexlo.Lotto.UI.DailyTokenBonusDayElement", "fields": fields}],
                [node("Content", [200, 260], None, None, children)])


def prompt():
    days = ["Visuals/Days/Day%d" % i for i in range(DAYS)]
    refs = {
        "Visuals": "Visuals",
        "MessageLabel": "Visuals/MessageLabel",
        "BankedTokenAmountLbl": "Visuals/Banked/BankedTokenAmountLbl",
        "CollectBtnLbl": "Visuals/CollectBtn/CollectBtnLbl",
        "DayLbls": [d + "/Content/DayLbl" for d in days[:-1]],
        "TokenLbls": [d + "/Content/TokensLbl" for d in days],
        "Tokens500Lbls": ["Visuals/Banked/Tokens500Lbl"],
        "TTTodaysToken": "Visuals/Banked/TTTodaysToken",
        "TTReward": "Visuals/Banked/TTReward",
        "DailyTokenBonusDayElements": days,
        "CollectBtn": "Visuals/CollectBtn",
        "CloseBtn": "Visuals/CloseBtn",
    }
    visuals = node("Visuals", [1700, 900], [0, 0], [image(color="#1B0626F0")], [
        node("MessageLabel", [1500, 100], [0, 360], [label("")]),
        node("Days", [1700, 280], [0, 120], None, [tile(i) for i in range(DAYS)]),
        node("Banked", [900, 160], [0, -150], None, [
            node("TTTodaysToken", [400, 50], [-220, 50], [label("")]),
            node("TTReward", [400, 50], [220, 50], [label("")]),
            node("BankedTokenAmountLbl", [500, 70], [-220, -20], [label("")]),
            node("Tokens500Lbl", [300, 70], [220, -20], [label("")]),
        ]),
        node("CollectBtn", [480, 110], [0, -340], button_parts(None),
             [node("CollectBtnLbl", [480, 110], None, [label("")])]),
        node("CloseBtn", [80, 80], [800, 400], button_parts(None), [node("Label", [80, 80], None, [label("X")])]),
    ])
    doc = node("DailyTokenBonusPrompt_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.DailyTokenBonusPromptContent", "fields": refs}], [visuals])
    write(LIBRARY, "PackageCommon", "DailyTokenBonusPrompt_TProc", doc)


if __name__ == "__main__":
    prompt()

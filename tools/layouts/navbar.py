#!/usr/bin/env python3
"""Writes the navigation bar's layout, the shelf's four popups and the bar's libraries into
gamedata/libraries. Run from the repository root after changing one of them here; the written
.prefab files are what the build packs."""
import json
import os

from screens import CANVAS, ROOT, label, node, write

SHELF_LIBRARY = "LibraryAppLobbyShelfAssets"
# The bar's other libraries; until the screens that own them bring their art, each bundle holds one
# record naming its library.
PLACEHOLDER_LIBRARIES = [
    "LibraryViewAppLobbyAssets",
    "LibraryViewAppLobbyBG",
    "LibraryGems",
    "LibraryVipStatusAssets",
    "LibraryL23KenoCommonAssets",
    "LibraryL23ViewMainMenuKenoAssets",
    "LibraryLottoHUDAssets",
    "LibraryVipUIAssets",
]

# Uni-nav control types.
REWARDS, VIP, TOKENS, LEVEL, APP_MENU = 1, 2, 3, 4, 5


def library(key, package, package_type):
    entry = {"Type": package_type}
    if package_type == 1:
        entry["Version"] = 1
    os.makedirs(os.path.join(ROOT, key, package), exist_ok=True)
    with open(os.path.join(ROOT, key, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "%s": %s\n  }\n}\n' % (package, json.dumps(entry)))


def fill(color):
    return {"type": "Engine.UI.Image", "fields": {"color": color}}


def button(color, app_button="Tarsil.UGUI.BaseLottoUGUIButton", fields=None):
    b = {"type": app_button}
    if fields:
        b["fields"] = fields
    return [fill(color), {"type": "Engine.UI.Button"}, b]


def stretched(name, height, components, children):
    """A popup root: across its parent's width, hanging from its top edge."""
    return {"name": name,
            "transform": {"type": "Engine.UI.RectTransform", "fields": {
                "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, height]}},
            "components": components, "children": children}


def popup(name, kind, height, fields, children):
    fields = dict(fields, m_Rectangle=".", m_CanvasGroup=".")
    doc = stretched(name, height, [
        {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0}},
        fill("#2A0B3AF0"),
        {"type": "Vexlo.Lotto.UI.Lobby." + kind, "fields": fields}], children)
    write(SHELF_LIBRARY, "PackageCommon", name, doc)


def shelf_popups():
    popup("RewardsShelfComponent_TProc", "RewardShelfPopup", 420, {
        "m_RedeemTokensButton": "RedeemTokensButton",
        "m_TotalTokensAvailable": "TotalTokensAvailable",
        "m_ItemCost": "ItemCost",
        "m_ItemHeading": "ItemHeading",
        "m_ItemDescription": "ItemDescription",
        "m_ItemIcon": "ItemIcon",
        "m_TokenExchangeLbl": "TokenExchangeLabel",
        "m_DrawingTonightLbl": "DrawingTonightLabel",
        "m_EnterWithLbl": "EnterWithLabel",
        "m_AvailableTokensLbl": "AvailableTokensLabel",
        "m_RedeemTokensLbl": "RedeemTokensButton/Label"}, [
        node("TokenExchangeLabel", [500, 50], [-500, -40], [label("Token Exchange")]),
        node("DrawingTonightLabel", [500, 50], [-500, -100], [label("DRAWING TONIGHT!")]),
        node("ItemIcon", [200, 200], [-500, -240], [{"type": "Engine.UI.RawImage"}]),
        node("ItemHeading", [600, 60], [0, -60], [label("")]),
        node("ItemDescription", [600, 160], [0, -170], [label("")]),
        node("EnterWithLabel", [300, 40], [0, -280], [label("ENTER WITH")]),
        node("ItemCost", [300, 50], [0, -330], [label("")]),
        node("AvailableTokensLabel", [400, 50], [500, -60], [label("MY AVAILABLE TOKENS FOR EXCHANGE")]),
        node("TotalTokensAvailable", [400, 70], [500, -130], [label("0")]),
        node("RedeemTokensButton", [360, 100], [500, -300], button("#F4AB1CFF"),
             [node("Label", [360, 100], None, [label("REDEEM TOKENS")])])])
    popup("TokensShelfComponent_TProc", "TokensQuantityPopup", 300, {
        "m_RedeemTokensBtn": "RedeemTokensButton",
        "m_TokensTotal": "TokensTotal",
        "m_MyAllTimeTokensLbl": "MyAllTimeTokensLabel",
        "m_RedeemTokensLbl": "RedeemTokensButton/Label"}, [
        node("MyAllTimeTokensLabel", [600, 50], [0, -50], [label("MY ALL TIME TOKENS")]),
        node("TokensTotal", [600, 80], [0, -120], [label("0")]),
        node("RedeemTokensButton", [360, 90], [0, -230], button("#F4AB1CFF"),
             [node("Label", [360, 90], None, [label("REDEEM TOKENS")])])])
    popup("GemLevelShelfComponent_TProc", "GemLevelPopup", 340, {
        "m_LearnMoreBtn": "LearnMoreButton",
        "m_GemName": "GemName",
        "m_Description": "Description",
        "m_GemIcon": "GemIcon",
        "m_LearnMoreLbl": "LearnMoreButton/Label"}, [
        node("GemIcon", [200, 200], [-500, -170], [{"type": "Engine.UI.RawImage"},
                                                    {"type": "Vexlo.Lotto.UI.Lobby.GemLevelIcon",
                                                     "fields": {"m_RankIcon": "GemIcon"}}]),
        node("GemName", [800, 60], [100, -60], [label("")]),
        node("Description", [800, 140], [100, -160], [label("")]),
        node("LearnMoreButton", [300, 80], [100, -280], button("#F4AB1CFF"),
             [node("Label", [300, 80], None, [label("LEARN MORE")])])])
    popup("RewardsLevelUpShelfComponent_TProc", "RewardsLevelUpPopup", 360, {
        "m_PlayNowButton": "PlayNowButton",
        "m_Header": "Header",
        "m_Description": "Description",
        "m_GemIcon": "GemIcon",
        "m_PlayNowButtonLbl": "PlayNowButton/Label",
        "m_GemBurst": "GemBurst"}, [
        node("GemBurst", [300, 300], [-500, -180], [{"type": "Engine.Animator"}]),
        node("GemIcon", [200, 200], [-500, -180], [{"type": "Engine.UI.RawImage"},
                                                    {"type": "Vexlo.Lotto.UI.Lobby.GemLevelIcon",
                                                     "fields": {"m_RankIcon": "GemIcon"}}]),
        node("Header", [800, 70], [100, -60], [label("")]),
        node("Description", [800, 140], [100, -170], [label("")]),
        node("PlayNowButton", [300, 80], [100, -290], button("#1CF46BFF"),
             [node("Label", [300, 80], None, [label("PLAY NOW")])])])


def vip_badge(path, size, pos, button):
    """The VIP badge beside the bar's VIP button (its m_VIPBtn, which the bar shows): the base badge
    with its disc and initials, the VIP and VIP Elite badges, and the shine over them. References in
    a layout are paths from its root: the badge's own path comes first."""
    name = path.split("/")[-1]
    return node(name, size, pos, [{"type": "Vexlo.Common.VIP.VIPBadgeController", "fields": {
        "m_VIPBtn": button,
        "m_VIPRect": path,
        "m_vipLevelPlayerRect": path + "/PlayerBadge",
        "m_vipLevelVIPRect": path + "/VIPBadge",
        "m_vipLevelVIPEliteRect": path + "/VIPEliteBadge",
        "m_vipLevelRegularLbl": path + "/PlayerBadge/Initials",
        "m_vipLevelPlayerImage": path + "/PlayerBadge",
        "m_BadgeShine": path + "/Shine"}}], [
        node("PlayerBadge", size, None, [fill("#989898FF")], [node("Initials", size, None, [label("")])],
             active=False),
        node("VIPBadge", size, None, [fill("#FFD700FF")], active=False),
        node("VIPEliteBadge", size, None, [fill("#B9F2FFFF")], active=False),
        node("Shine", size, None, [fill("#FFFFFF00")])])


def uni_nav_button(name, control_type, x, children=None):
    path = "Visuals/TopBarContainer/NewUniNav/" + name
    return node(name, [180, 90], [x, 0],
                button("#4B1A66FF", "Vexlo.Lotto.UI.Lobby.UniNavControlButton",
                       {"m_ControlType": control_type, "m_SelectedState": path + "/Selected"}),
                [node("Selected", [180, 10], [0, -45], [fill("#F4AB1CFF")], active=False)] + (children or []))


def nav_bar():
    top = "Visuals/TopBarContainer/"
    row = top + "NewUniNav/"
    shelf = "Visuals/Shelf/"
    doc = node("ViewNavBar_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "ViewNavBarContent", "fields": {
            "Visuals": "Visuals",
            "NewUniNav": row[:-1],
            "OldUniNav": top + "OldUniNav",
            "UserControlsContainer": top + "UserControlsContainer",
            "TopBarContainer": top[:-1],
            "MenuButton": top + "MenuButton",
            "RankButton": top + "RankButton",
            "TokensButton": top + "TokensButton",
            "VIPButton": top + "VIPButton",
            "CompleteRegButton": top + "CompleteRegButton",
            "SignInButton": top + "SignInButton",
            "RegisterButton": top + "RegisterButton",
            "CurrentTokensLbl": top + "CurrentTokensLabel",
            "AllStatusGems": [top + "GemHolder/Gem%d" % i for i in range(4)],
            "StatusGem": top + "GemHolder/Gem0",
            "GemHolder": top + "GemHolder",
            "ShelfController": shelf[:-1],
            "UniNavController": row[:-1],
            "m_VipBadgeController": top + "VIPButton/VipBadge"}}], [
        # Held to the top edge, whatever the screen's shape.
        node("Visuals", [1920, 240], [0, 0], None, anchor=[0.5, 1], pivot=[0.5, 1], children=[
            # First, so that the rows and buttons above it draw over its close blocker.
            {"name": "Shelf",
             "transform": {"type": "Engine.UI.RectTransform", "fields": {
                 "sizeDelta": [1600, 0], "anchoredPosition": [0, -120], "pivot": [0.5, 1]}},
             "components": [
                 {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0}},
                 {"type": "Vexlo.Lotto.UI.Lobby.ShelfController", "fields": {
                     "m_ContentContainer": shelf + "Content", "m_Highlight": shelf + "Highlight",
                     "CloseShelfBlockerBtn": shelf + "CloseBlocker",
                     "CloseShelfBlockerImg": shelf + "CloseBlocker"}}],
             "children": [
                 node("CloseBlocker", [3840, 2160], [0, 0], button("#00000000")),
                 node("Highlight", [1600, 8], [0, 0], [fill("#F4AB1CFF")]),
                 {"name": "Content",
                  "transform": {"type": "Engine.UI.RectTransform", "fields": {
                      "sizeDelta": [1600, 0], "anchoredPosition": [0, 0], "pivot": [0.5, 1]}}}]},
            # The whole bar, both rows with the account buttons: hiding it leaves nothing that takes a tap.
            node("TopBarContainer", [1920, 240], [0, 0], [fill("#1B0626FF")], [
                node("MenuButton", [120, 100], [-880, 60], button("#4B1A66FF")),
                node("CurrentTokensLabel", [360, 80], [-560, 60], [label("0")]),
                node("GemHolder", [80, 80], [-330, 60], None,
                     [node("Gem%d" % i, [80, 80], None, [fill("#FFFFFFFF")]) for i in range(4)]),
                node("RankButton", [200, 90], [400, 60], button("#4B1A66FF"),
                     [node("Label", [200, 90], None, [label("RANK")])]),
                node("TokensButton", [200, 90], [620, 60], button("#4B1A66FF"),
                     [node("Label", [200, 90], None, [label("TOKENS")])]),
                node("VIPButton", [160, 90], [820, 60], button("#4B1A66FF"),
                     [node("Label", [160, 90], None, [label("VIP")]),
                      vip_badge(top + "VIPButton/VipBadge", [70, 70], [-110, 0], top + "VIPButton")]),
                node("NewUniNav", [1920, 100], [0, -60],
                     [{"type": "Vexlo.Lotto.UI.Lobby.UniNavController", "fields": {
                         "Buttons": [row + n for n in ("RewardsButton", "VIPButton", "TokensButton",
                                                       "LevelButton", "AppMenuButton")],
                         "m_VipBadgeController": row + "VIPButton/VipBadge"}}], [
                         uni_nav_button("RewardsButton", REWARDS, -800),
                         uni_nav_button("VIPButton", VIP, -600, [
                             vip_badge(row + "VIPButton/VipBadge", [60, 60], [0, 10], row + "VIPButton")]),
                         uni_nav_button("TokensButton", TOKENS, -400),
                         uni_nav_button("LevelButton", LEVEL, -200, [
                             node("GemIcon", [60, 60], [0, 10], [{"type": "Engine.UI.RawImage"},
                                                                 {"type": "Vexlo.Lotto.UI.Lobby.GemLevelIcon",
                                                                  "fields": {"m_RankIcon": row + "LevelButton/GemIcon"}}])]),
                         uni_nav_button("AppMenuButton", APP_MENU, 0)]),
                node("OldUniNav", [1920, 100], [0, -60], [fill("#3A1150FF")],
                     [node("Label", [600, 80], None, [label("LOTTO  KENO  WINNERS")])]),
                node("UserControlsContainer", [400, 90], [500, -60], None,
                     [node("Label", [400, 90], None, [label("MY ACCOUNT")])]),
                node("CompleteRegButton", [400, 90], [500, -60], button("#F4AB1CFF"),
                     [node("Label", [400, 90], None, [label("COMPLETE REGISTRATION")])]),
                node("SignInButton", [200, 90], [400, -60], button("#F4AB1CFF"),
                     [node("Label", [200, 90], None, [label("SIGN IN")])]),
                node("RegisterButton", [200, 90], [620, -60], button("#F4AB1CFF"),
                     [node("Label", [200, 90], None, [label("REGISTER")])])])])])
    write(SHELF_LIBRARY, "PackageCommon", "ViewNavBar_TProc", doc)


def libraries():
    library(SHELF_LIBRARY, "PackageCommon", 1)
    for key in PLACEHOLDER_LIBRARIES:
        library(key, "PackageCommon", 1)
        with open(os.path.join(ROOT, key, "PackageCommon", key + ".txt"), "w") as f:
            f.write(key + "\n")


if __name__ == "__main__":
    libraries()
    nav_bar()
    shelf_popups()

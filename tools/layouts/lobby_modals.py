#!/usr/bin/env python3
"""Writes the layouts of the instant-win game over, the double-currency modal, the three
create-password modals and the four rewarded-video modals into gamedata/libraries. Run from the
repository root after changing a layout here; the written files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lotto_card import CANVAS, PACKAGE, ROOT, button, image, label, raw_image  # noqa: E402
from screens import fit_to_screen, node  # noqa: E402

IW_LIBRARY = "LibraryViewIWGameOverUIAssets"
REWARDED_LIBRARY = "LibraryRewardedVideoPrompt"

DIM = "#000000C0"
PANEL = "#2D3748FF"
GOLD = "#F6E05EFF"


def write(lib, name, doc):
    with open(os.path.join(ROOT, lib, PACKAGE, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


def rewarded_library():
    os.makedirs(os.path.join(ROOT, REWARDED_LIBRARY, PACKAGE), exist_ok=True)
    with open(os.path.join(ROOT, REWARDED_LIBRARY, "library.json"), "w") as f:
        json.dump({"Packages": {PACKAGE: {"Type": 1, "Version": 1}}}, f, indent=2)
        f.write("\n")


def instant_win_game_over():
    v = "Visuals/"
    refs = {
        "m_Visuals": "Visuals",
        "m_GameLogoContainer": v + "LogoContainer",
        "m_GameLogo": v + "LogoContainer/GameLogo",
        "m_CashContainer": v + "CashContainer",
        "m_TokensContainer": v + "TokensContainer",
        "m_CloseButton": v + "CloseButton",
        "m_BackButton": v + "BackButton",
        "m_ContinueButton": v + "ContinueButton",
        "m_HeaderMessage": v + "HeaderMessage",
        "m_SubHeaderMessage": v + "SubHeaderMessage",
        "m_FooterMessageLbl": v + "FooterMessage",
        "m_BackHomeButtonLbl": v + "BackButton/Label",
        "m_PlayAgainButtonLbl": v + "ContinueButton/Label",
        "m_TokensLbl": v + "TokensContainer/TokensLbl",
        "m_CashLbl": v + "CashContainer/CashLbl",
        "m_TokensAmount": v + "TokensContainer/TokensAmount",
        "m_CashAmount": v + "CashContainer/CashAmount",
        "m_PlayerName": v + "PlayerName",
        "m_ClaimCodeLbl": v + "ClaimCode",
    }
    doc = node("ViewInstantWinGameOver_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.ViewInstantWinGameOverContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(DIM, True)]),
        node("Visuals", [1400, 960], [0, 0], [image(PANEL)], [
            node("LogoContainer", [520, 220], [0, 330], None, [
                node("GameLogo", [520, 220], [0, 0], [
                    raw_image("#FFFFFF00"), {"type": "Engine.UI.AspectRatioFitter", "fields": {"aspectMode": 3}}])]),
            node("SubHeaderMessage", [700, 60], [-200, 180], [label("")]),
            node("PlayerName", [500, 60], [330, 180], [label("")]),
            node("HeaderMessage", [1200, 80], [0, 100], [label("GAME OVER", GOLD)]),
            node("TokensContainer", [520, 200], [-300, -60], None, [
                node("TokensLbl", [520, 60], [0, 60], [label("")]),
                node("TokensAmount", [520, 100], [0, -30], [label("0", GOLD)])]),
            node("CashContainer", [520, 200], [300, -60], None, [
                node("CashLbl", [520, 60], [0, 60], [label("")]),
                node("CashAmount", [520, 100], [0, -30], [label("$0", GOLD)])]),
            node("ClaimCode", [800, 50], [0, -190], [label("")]),
            node("FooterMessage", [1200, 60], [0, -260], [label("")]),
            button("BackButton", [360, 100], [-220, -370], "", "#4A5568FF"),
            button("ContinueButton", [360, 100], [220, -370], "", "#2B6CB0FF"),
            button("CloseButton", [80, 80], [650, 430], "X", "#C53030FF")])])
    write(IW_LIBRARY, "ViewInstantWinGameOver_TProc", doc)


def double_currency():
    v = "Visuals/"
    refs = {
        "m_Visuals": "Visuals",
        "m_Title": v + "Title",
        "m_HeaderMessage": v + "HeaderMessage",
        "m_FooterMessage": v + "FooterMessage",
        "m_ContinueButtonLbl": v + "ContinueButton/Label",
        "m_TokensOnlyLbl": v + "TokensOnlyLbl",
        "m_PlayerName": v + "PlayerName",
        "m_TokensOnlyAmount": v + "TokensOnlyAmount",
        "m_ContinueButton": v + "ContinueButton",
        "m_CloseButton": v + "CloseButton",
    }
    doc = node("ViewDoubleCurrency_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.ViewDoubleCurrencyContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(DIM, True)]),
        node("Visuals", [1300, 860], [0, 0], [image(PANEL)], [
            node("Title", [600, 70], [-150, 320], [label("")]),
            node("PlayerName", [500, 70], [300, 320], [label("")]),
            node("HeaderMessage", [1200, 160], [0, 170], [label("")]),
            node("TokensOnlyLbl", [600, 60], [0, 20], [label("")]),
            node("TokensOnlyAmount", [600, 110], [0, -80], [label("0", GOLD)]),
            node("FooterMessage", [1200, 60], [0, -200], [label("")]),
            button("ContinueButton", [360, 100], [0, -320], "", "#2B6CB0FF"),
            button("CloseButton", [80, 80], [600, 380], "X", "#C53030FF")])])
    write(IW_LIBRARY, "ViewDoubleCurrency_TProc", doc)


def input_field(name, size, pos, path, hint):
    return node(name, size, pos, [
        image("#FFFFFFFF", True),
        {"type": "Engine.UI.InputField", "fields": {
            "textComponent": path + "/Text", "placeholder": path + "/Placeholder", "contentType": 7}}], [
        node("Text", size, None, [label("", "#1A202CFF")]),
        node("Placeholder", size, None, [label(hint, "#A0AEC0FF")])])


def create_password(name, screen, panel):
    w, h = panel
    v = "Visuals/"
    refs = {
        "Visuals": "Visuals",
        "PasswordField": v + "PasswordField",
        "PasswordConfirmField": v + "PasswordConfirmField",
        "PlaceholderPasswordField": v + "PasswordField/Placeholder",
        "PlaceholderPasswordConfirmField": v + "PasswordConfirmField/Placeholder",
        "SubmitBtn": v + "SubmitBtn",
        "ForfeitBtn": v + "ForfeitBtn",
        "CloseBtn": v + "CloseBtn",
        "SubmitBtnLbl": v + "SubmitBtn/Label",
        "ForfeitBtnLbl": v + "ForfeitBtn/Label",
        "NonTokenSection": v + "NonTokenSection",
        "TokenSectionSection": v + "TokenSectionSection",
        "NonTokenHeader": v + "NonTokenSection/NonTokenHeader",
        "NonTokenMessage": v + "NonTokenSection/NonTokenMessage",
        "TokenSectionHeader": v + "TokenSectionSection/TokenSectionHeader",
        "TotalTokenLbl": v + "TokenSectionSection/TotalTokenLbl",
        "TotalTokenCount": v + "TokenSectionSection/TotalTokenCount",
        "CreateYourPassword": v + "TokenSectionSection/CreateYourPassword",
    }
    top = h / 2
    doc = node(name + "_TProc", screen, None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.ViewCreatePasswordContent", "fields": refs}], [
        node("Background", screen, None, [image(DIM, True)]),
        node("Visuals", panel, [0, 0], [image(PANEL)], [
            node("NonTokenSection", [w - 120, 260], [0, top - 190], None, [
                node("NonTokenHeader", [w - 120, 70], [0, 80], [label("", "#FC8181FF")]),
                node("NonTokenMessage", [w - 120, 140], [0, -30], [label("")])]),
            node("TokenSectionSection", [w - 120, 300], [0, top - 210], None, [
                node("TokenSectionHeader", [w - 120, 110], [0, 100], [label("", "#FC8181FF")]),
                node("TotalTokenLbl", [w - 120, 50], [0, 10], [label("")]),
                node("TotalTokenCount", [w - 120, 70], [0, -50], [label("0", GOLD)]),
                node("CreateYourPassword", [w - 120, 50], [0, -120], [label("")])]),
            input_field("PasswordField", [w - 300, 80], [0, -20], v + "PasswordField", "Password"),
            input_field("PasswordConfirmField", [w - 300, 80], [0, -120], v + "PasswordConfirmField",
                        "Confirm Password"),
            button("SubmitBtn", [360, 100], [0, -240], "", "#2B6CB0FF"),
            button("ForfeitBtn", [w - 300, 70], [0, -340], "", "#4A5568FF"),
            button("CloseBtn", [80, 80], [w / 2 - 60, top - 60], "X", "#C53030FF")])])
    write(IW_LIBRARY, name + "_TProc", doc)


def rewarded(name, content, screen, panel, buttons):
    w, h = panel
    v = "Visuals/"
    refs = {"Visuals": "Visuals", "HeaderText": v + "HeaderText", "TokenText": v + "TokenText"}
    children = [
        node("HeaderText", [w - 120, 90], [0, h / 2 - 120], [label("", GOLD)]),
        node("TokenLabel", [w - 120, 50], [0, 60], [label("TOKENS")]),
        node("TokenText", [w - 120, 110], [0, -20], [label("0", GOLD)]),
        button("CloseBtn", [80, 80], [w / 2 - 60, h / 2 - 60], "X", "#C53030FF")]
    refs["CloseBtn"] = v + "CloseBtn"
    for i, (field, text) in enumerate(buttons):
        x = 0 if len(buttons) == 1 else (-200 if i == 0 else 200)
        children.append(button(field, [340, 100], [x, -h / 2 + 100], text, "#2B6CB0FF" if i == 0 else "#4A5568FF"))
        refs[field] = v + field
    doc = node(name + "_TProc", screen, None, [CANVAS, {"type": "Vexlo.Lotto.UI." + content, "fields": refs}], [
        node("Background", screen, None, [image(DIM, True)]),
        node("Visuals", panel, [0, 0], [image(PANEL)], children)])
    write(REWARDED_LIBRARY, name + "_TProc", doc)


if __name__ == "__main__":
    instant_win_game_over()
    double_currency()
    create_password("ViewCreatePassword", [1920, 1080], [1300, 900])
    create_password("ViewCreatePasswordPortrait", [1080, 1920], [1000, 1000])
    create_password("ViewCreatePasswordGiftPack", [1920, 1080], [1300, 900])
    rewarded_library()
    prompt = [("YesBtn", "WATCH VIDEO"), ("NoBtn", "NO THANKS")]
    result = [("ContinueBtn", "CONTINUE")]
    rewarded("ViewRewardedVideo", "ViewRewardedVideoPromptContent", [1920, 1080], [1100, 700], prompt)
    rewarded("ViewRewardededVideoPromptPortrait", "ViewRewardedVideoPromptContent", [1080, 1920], [960, 900], prompt)
    rewarded("ViewRewardedVideoResult", "ViewRewardedVideoResultContent", [1920, 1080], [1100, 700], result)
    rewarded("ViewRewardedVideoResultPortrait", "ViewRewardedVideoResultContent", [1080, 1920], [960, 900], result)

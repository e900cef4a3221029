#!/usr/bin/env python3
"""Writes the layouts of the reward screen and its particle launcher, the keno maintenance prompt and
the keno path registration modal into gamedata/libraries. Run from the repository root after
changing a layout here; the written .prefab files are what the build packs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import fit_to_screen, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

CANVAS = {"type": "Engine.UI.Canvas"}


def image(color):
    return {"type": "Engine.UI.Image", "fields": {"color": color}}


def label(text, color=None):
    fields = {"text": text}
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Label", "fields": fields}


def button(name, size, pos, text, color="#61EE1CFF"):
    return node(name, size, pos, [image(color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
                [node("Label", size, None, [label(text)])])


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
                json.dump(fit_to_screen(doc), f, indent=1)
                f.write("\n")


def reward_error():
    V = "Visuals/"
    refs = {
        "Visuals": "Visuals", "PromptVisuals": V + "PromptVisuals", "ParticleContainer": V + "ParticleContainer",
        "ButtonContainer": V + "ButtonContainer",
        "LottoBG": V + "LottoBG", "KenoBG": V + "KenoBG",
        "LottoNiceJobHeader": V + "LottoNiceJobHeader", "LottoCongratsHeader": V + "LottoCongratsHeader",
        "KenoGreatJobHeader": V + "KenoGreatJobHeader", "KenoCongratsHeader": V + "KenoCongratsHeader",
        "LottoAmperstamp": V + "LottoAmperstamp", "KenoAmperstamp": V + "KenoAmperstamp",
        "LottoNumberContainers": [V + "LottoNumbers/Left", V + "LottoNumbers/Right"],
        "KenoNumberContainers": [V + "KenoNumbers/Left", V + "KenoNumbers/Right"],
        "CashAndTokenContainer": V + "CashAndTokenContainer", "TokenContainer": V + "TokenContainer",
        "CashContainer": V + "CashContainer", "DividerImage": V + "DividerImage",
    }
    both = V + "CashAndTokenContainer/"
    for field, part in (("CashAndTokensHeaderLbl", "HeaderLbl"), ("CashAndTokensCashAmountLbl", "CashAmountLbl"),
                        ("CashAndTokensTokenAmountLbl", "TokenAmountLbl"),
                        ("CashAndTokensClaimCodeLbl", "ClaimCodeLbl"), ("CashAndTokenCashImage", "CashImage")):
        refs[field] = both + part
    for field in ("TokensHeaderLbl", "TokensMessageLbl", "TokensAmountLbl"):
        refs[field] = V + "TokenContainer/" + field
    for field in ("CashHeaderLbl", "CashAmountLbl", "CashClaimCodeLbl", "CashImage"):
        refs[field] = V + "CashContainer/" + field
    for n in ("One", "Two", "Three"):
        refs["ActionButton" + n] = V + "ButtonContainer/ActionButton" + n
        refs["ActionButton" + n + "Label"] = V + "ButtonContainer/ActionButton" + n + "/Label"

    picture = lambda name, color, pos=None: node(name, [700, 160], pos or [0, 330], [image(color)])
    visuals = node("Visuals", [1100, 900], [0, 0], None, [
        node("PromptVisuals", [1000, 655], [0, 0], [image("#2A0E3DFF")]),
        node("LottoBG", [1000, 655], None, [image("#570E61FF")]),
        node("KenoBG", [1000, 655], None, [image("#0E2A61FF")], active=False),
        picture("LottoNiceJobHeader", "#F2D596FF"), picture("LottoCongratsHeader", "#F2D596FF"),
        picture("KenoGreatJobHeader", "#96D5F2FF"), picture("KenoCongratsHeader", "#96D5F2FF"),
        node("LottoAmperstamp", [120, 120], [0, 0], [image("#F2D596FF")]),
        node("KenoAmperstamp", [120, 120], [0, 0], [image("#96D5F2FF")], active=False),
        node("LottoNumbers", [1000, 120], [0, -150], None, [
            node("Left", [300, 120], [-350, 0], [image("#FFFFFF40")]),
            node("Right", [300, 120], [350, 0], [image("#FFFFFF40")])]),
        node("KenoNumbers", [1000, 120], [0, -150], None, [
            node("Left", [300, 120], [-350, 0], [image("#FFFFFF40")]),
            node("Right", [300, 120], [350, 0], [image("#FFFFFF40")])]),
        node("CashAndTokenContainer", [900, 400], [0, 40], None, [
            node("HeaderLbl", [900, 80], [0, 160], [label("")]),
            node("CashImage", [200, 120], [-250, 40], [image("#FFFFFFFF")]),
            node("CashAmountLbl", [400, 100], [-250, -60], [label("")]),
            node("TokenAmountLbl", [400, 100], [250, -60], [label("")]),
            node("ClaimCodeLbl", [900, 60], [0, -160], [label("")])], active=False),
        node("TokenContainer", [900, 400], [0, 40], None, [
            node("TokensHeaderLbl", [900, 80], [0, 160], [label("")]),
            node("TokensMessageLbl", [900, 80], [0, 60], [label("")]),
            node("TokensAmountLbl", [600, 120], [0, -60], [label("")])], active=False),
        node("CashContainer", [900, 400], [0, 40], None, [
            node("CashHeaderLbl", [900, 80], [0, 160], [label("")]),
            node("CashImage", [200, 120], [0, 60], [image("#FFFFFFFF")]),
            node("CashAmountLbl", [600, 100], [0, -60], [label("")]),
            node("CashClaimCodeLbl", [900, 60], [0, -160], [label("")])], active=False),
        node("DividerImage", [800, 4], [0, -200], [image("#F2D596FF")]),
        node("ParticleContainer", [1100, 900]),
        node("ButtonContainer", [890, 110], [0, -300], None, [
            button("ActionButtonOne", [260, 110], [-300, 0], ""),
            button("ActionButtonTwo", [260, 110], [0, 0], ""),
            button("ActionButtonThree", [260, 110], [300, 0], "")]),
    ])
    screen = node("RewardError_TProc", [1920, 1080], None,
                  [CANVAS, {"type": "Vexlo.Lotto.UI.RewardErrorContent", "fields": refs}], [visuals])

    def system(name):
        return node(name, [10, 10], [0, 0], [{"type": "Engine.ParticleSystem"}],
                    [node(name + "Sparkles", [10, 10], [0, 0], [{"type": "Engine.ParticleSystem"}])], active=False)
    launcher = node("ParticleLauncher_TProc", [1920, 1080], None, [
        {"type": "Vexlo.Lotto.UI.ParticleLauncher", "fields": {
            "ParticleCamera": "ParticleCamera", "ParticleRawImage": "ParticleRawImage",
            "ParticleRawImageFlipped": "ParticleRawImageFlipped",
            "TokenBottomFountain": "TokenBottomFountain", "TokenBottomDoubleFountain": "TokenBottomDoubleFountain",
            "TokenExplosion": "TokenExplosion", "TokenShower": "TokenShower"}}], [
        node("ParticleCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
        node("ParticleRawImage", [1920, 1080], None, [{"type": "Engine.UI.RawImage"}]),
        node("ParticleRawImageFlipped", [1920, 1080], None, [{"type": "Engine.UI.RawImage"}], active=False),
        system("TokenBottomFountain"), system("TokenBottomDoubleFountain"), system("TokenExplosion"),
        system("TokenShower")])
    library("LibraryL30RewardErrorAssets", {"RewardError_TProc.prefab": screen,
                                            "ParticleLauncher_TProc.prefab": launcher})


def keno_maintenance():
    doc = node("KenoMaintenancePrompt_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Keno.KenoMaintenancePromptContent", "fields": {
            "Visuals": "Visuals", "HeaderLabel": "Visuals/HeaderLabel", "MessageLabel": "Visuals/MessageLabel",
            "PlayLottoBtn": "Visuals/PlayLottoBtn", "PlayLottoBtnLbl": "Visuals/PlayLottoBtn/Label"}}], [
        node("Visuals", [1100, 700], [0, 0], [image("#0E2A61FF")], [
            node("HeaderLabel", [1000, 100], [0, 240], [label("Be Back Soon!")]),
            node("MessageLabel", [1000, 240], [0, 40], [label("")]),
            button("PlayLottoBtn", [380, 110], [0, -230], "")])])
    library("LibraryL30KenoMaintenancePromptAssets", {"KenoMaintenancePrompt_TProc.prefab": doc})


def keno_registration():
    doc = node("KenoPathRegistrationModal_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Keno.KenoPathRegistrationModalContent", "fields": {
            "Visuals": "Visuals", "BottomVisuals": "BottomVisuals",
            "CloseBtnContainer": "Visuals/CloseBtnContainer",
            "UpperMessageLbl": "Visuals/UpperMessageLbl", "MessageLbl": "Visuals/MessageLbl",
            "LowerMessageLbl": "Visuals/LowerMessageLbl", "FooterMessageLbl": "BottomVisuals/FooterMessageLbl",
            "ContinueBtn": "BottomVisuals/ContinueBtn", "ContinueBtnLbl": "BottomVisuals/ContinueBtn/Label",
            "CloseBtn": "CloseBtn", "TransitionTopVisuals": "Visuals", "TransitionCloseBtn": "CloseBtn"}}], [
        node("Visuals", [1200, 600], [0, 180], [image("#0E2A61FF")], [
            node("CloseBtnContainer", [90, 90], [560, 260]),
            node("UpperMessageLbl", [1100, 80], [0, 180], [label("")]),
            node("MessageLbl", [1100, 120], [0, 60], [label("")]),
            node("LowerMessageLbl", [1100, 160], [0, -120], [label("")])]),
        node("BottomVisuals", [1200, 300], [0, -340], [image("#2A0E3DFF")], [
            node("FooterMessageLbl", [1100, 80], [0, 90], [label("")]),
            button("ContinueBtn", [420, 110], [0, -50], "")]),
        node("CloseBtn", [90, 90], [900, 480], [image("#FFFFFFFF"), {"type": "Engine.UI.Button"},
                                               {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}])])
    library("LibraryKenoPathRegistrationModalAssets", {"KenoPathRegistrationModal_TProc.prefab": doc})
    library("LibraryKenoPathRegistrationModalBGAssets",
            {"LibraryKenoPathRegistrationModalBGAssets.txt": "LibraryKenoPathRegistrationModalBGAssets\n"})


if __name__ == "__main__":
    reward_error()
    keno_maintenance()
    keno_registration()

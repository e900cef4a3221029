#!/usr/bin/env python3
"""Writes the layouts of the celebration modals (module complete, great job) into gamedata/libraries,
with their libraries' placeholder pictures. Run from the repository root after changing a layout
here; the written .prefab files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lobby import library  # noqa: E402
from screens import CANVAS, button_parts, image, label, node, write  # noqa: E402

MODULE_COMPLETE_LIBRARY = "LibraryModuleCompleteFlowAssets"
GREAT_JOB_LIBRARY = "LibraryL22GreatJobAssets"


def module_complete():
    library(MODULE_COMPLETE_LIBRARY, {"ModuleCompleteMessage.png": (30, 60, 150, 255),
                                      "ModuleCompleteTokens.png": (240, 180, 40, 255),
                                      "ModuleCompleteDouble.png": (239, 92, 88, 255)})
    M = "Visuals/MesageScreen/"
    T = "Visuals/TokenScreen/"
    refs = {
        "Visuals": "Visuals", "MesageScreen": "Visuals/MesageScreen", "TokenScreen": "Visuals/TokenScreen",
        "DoubleTokensObject": T + "DoubleTokensObject", "BonusTokensObject": T + "BonusTokensObject",
        "Background": "Background",
        "GreatJobLabel": M + "GreatJobLabel", "CompletedMessageLabel": M + "CompletedMessageLabel",
        "PlaysForTheDaylabel": M + "PlaysForTheDaylabel",
        "YouBankedLabel": T + "BonusTokensObject/YouBankedLabel", "BonusLabel": T + "BonusTokensObject/BonusLabel",
        "PromoLabel": T + "BonusTokensObject/PromoLabel", "TokensLabel": T + "BonusTokensObject/TokensLabel",
        "TokensEarnedLabel": T + "BonusTokensObject/TokensEarnedLabel",
        "ParticleCamera": "ParticleCamera",
    }
    doc = node("ModuleCompleteFlowModal_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ModuleCompleteModalContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#00000000")]),
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("MesageScreen", [1200, 600], [0, 0], [image("ModuleCompleteMessage.png")], [
                node("GreatJobLabel", [1100, 160], [0, 170], [label("GREAT JOB!")]),
                node("CompletedMessageLabel", [1100, 110], [0, 10], [label("YOU COMPLETED ALL YOUR")]),
                node("PlaysForTheDaylabel", [1100, 110], [0, -120], [label("PLAYS FOR THE DAY")])]),
            node("TokenScreen", [1200, 700], [0, 0], None, [
                node("DoubleTokensObject", [800, 500], [0, 0], [image("ModuleCompleteDouble.png")],
                     [node("DoubleLabel", [700, 200], [0, 0], [label("2X")])], active=False),
                node("BonusTokensObject", [1000, 650], [0, 0], [image("ModuleCompleteTokens.png")], [
                    node("YouBankedLabel", [900, 90], [0, 250], [label("YOU BANKED")]),
                    node("PromoLabel", [900, 90], [0, 150], [label("")]),
                    node("BonusLabel", [900, 90], [0, 60], [label("BONUS")]),
                    node("TokensEarnedLabel", [900, 160], [0, -80], [label("0")]),
                    node("TokensLabel", [900, 90], [0, -220], [label("TOKENS")])], active=False)])]),
        node("ParticleCamera", [1920, 1080], None, [{"type": "Engine.Camera"}])])
    write(MODULE_COMPLETE_LIBRARY, "PackageCommon", "ModuleCompleteFlowModal_TProc", doc)


def great_job():
    library(GREAT_JOB_LIBRARY, {"GreatJobMessageBox.png": (30, 60, 150, 255),
                                "GreatJobLogo.png": (240, 180, 40, 255),
                                "GreatJobIconVIP.png": (200, 160, 40, 255),
                                "GreatJobIcon2X.png": (239, 92, 88, 255),
                                "GreatJobButton.png": (97, 238, 28, 255)})
    B = "Visuals/MessageBox/"
    refs = {
        "Visuals": "Visuals", "BottomEffectsFront": "BottomEffectsFront", "BottomEffectsBack": "BottomEffectsBack",
        "DisclaimerContainer": "DisclaimerContainer", "DisclaimerLbl": "DisclaimerContainer/DisclaimerLbl",
        "Container2X": B + "Container2X", "ContainerVIP": B + "ContainerVIP", "ContainerTokens": B + "ContainerTokens",
        "Header2XLbl": B + "Container2X/Header2XLbl", "Name2XLbl": B + "Container2X/Name2XLbl",
        "Message2XLbl": B + "Container2X/Message2XLbl",
        "HeaderVIPLbl": B + "ContainerVIP/HeaderVIPLbl", "SubHeaderVIPLbl": B + "ContainerVIP/SubHeaderVIPLbl",
        "TokensAmountVIPLbl": B + "ContainerVIP/TokensAmountVIPLbl", "MessageVIPLbl": B + "ContainerVIP/MessageVIPLbl",
        "HeaderTokensLbl": B + "ContainerTokens/HeaderTokensLbl",
        "TokensAmountLbl": B + "ContainerTokens/TokensAmountLbl",
        "MessageTokensLbl": B + "ContainerTokens/MessageTokensLbl",
        "ContinueBtn": B + "ContinueBtn", "ContinueBtnLbl": B + "ContinueBtn/ContinueBtnLbl",
        "ParticleContainer": "ParticleContainer", "ParticleCamera": "ParticleContainer/ParticleCamera",
        "ParticleRawImageBack": "ParticleContainer/ParticleRawImageBack",
        "ParticleRawImageFront": "ParticleContainer/ParticleRawImageFront",
        "TransitionManager.MessageBox": "Visuals/MessageBox", "TransitionManager.Logo": "Visuals/Logo",
        "TransitionManager.IconVIP": "Visuals/IconVIP", "TransitionManager.Icon2X": "Visuals/Icon2X",
        "TransitionManager.TokenParticles": "ParticleContainer/TokenParticles",
    }
    vertical = {"type": "Engine.UI.VerticalLayoutGroup", "fields": {"spacing": 10}}

    def group(name, labels):
        return node(name, [1000, 420], [0, 60], [vertical],
                    [node(n, [1000, 90], None, [label(t)]) for n, t in labels], active=False)

    doc = node("GreatJobModal_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.GreatJobModalContent", "fields": refs}], [
        node("Background", [1920, 1080], None, [image(None, "#000000C0")]),
        node("BottomEffectsBack", [1920, 300], [0, -390]),
        node("ParticleContainer", [1920, 1080], None, None, [
            node("ParticleCamera", [1920, 1080], None, [{"type": "Engine.Camera"}]),
            node("ParticleRawImageBack", [1920, 1080], None, [{"type": "Engine.UI.RawImage"}]),
            node("TokenParticles", [100, 100], [0, -300], [{"type": "Engine.ParticleSystem"}]),
            node("ParticleRawImageFront", [1920, 1080], None, [{"type": "Engine.UI.RawImage"}])]),
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("Logo", [600, 220], [0, 380], [image("GreatJobLogo.png")]),
            node("MessageBox", [1200, 640], [0, -60], [image("GreatJobMessageBox.png")], [
                group("Container2X", [("Header2XLbl", "Your Score is Twice as NICE,"), ("Name2XLbl", ""),
                                      ("Message2XLbl", "")]),
                group("ContainerVIP", [("HeaderVIPLbl", ""), ("SubHeaderVIPLbl", ""),
                                       ("TokensAmountVIPLbl", "TOKENS"), ("MessageVIPLbl", "")]),
                group("ContainerTokens", [("HeaderTokensLbl", ""), ("TokensAmountLbl", "TOKENS"),
                                          ("MessageTokensLbl", "")]),
                node("ContinueBtn", [420, 120], [0, -230], button_parts("GreatJobButton.png"),
                     [node("ContinueBtnLbl", [420, 120], None, [label("CONTINUE")])])]),
            node("IconVIP", [220, 220], [480, 260], [image("GreatJobIconVIP.png")]),
            node("Icon2X", [220, 220], [-480, 260], [image("GreatJobIcon2X.png")])]),
        node("BottomEffectsFront", [1920, 300], [0, -390]),
        node("DisclaimerContainer", [1920, 80], [0, -500], None,
             [node("DisclaimerLbl", [1800, 80], None, [label("")])])])
    write(GREAT_JOB_LIBRARY, "PackageCommon", "GreatJobModal_TProc", doc)


if __name__ == "__main__":
    module_complete()
    great_job()

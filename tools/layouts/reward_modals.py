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


if __name__ == "__main__":
    module_complete()

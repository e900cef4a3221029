#!/usr/bin/env python3
"""Writes the contest modal's layout into gamedata/libraries (beside the generic dialog's art, whose
library the modal loads). Run from the repository root after changing it."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, ERROR_ASSETS, button_parts, image, node, write  # noqa: E402


def contest_modal():
    doc = node("ContestModal_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Lotto.UI.ContestModalContent", "fields": {
            "ContestImage": "Visuals/ContestImage", "ContestImageImageRect": "Visuals/ContestImage",
            "Visuals": "Visuals", "Background": "Background", "CloseBtn": "Visuals/CloseBtn"}}], [
        node("Background", [1920, 1080], None, [image(None, "#000000C0")]),
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("ContestImage", [850, 700], [0, 0], [{"type": "Engine.UI.RawImage"}]),
            node("CloseBtn", [80, 80], [450, 375], button_parts(ERROR_ASSETS + "GenericErrorClose.png"))])])
    write("LibraryGenericErrorAssets", "PackageCommon", "ContestModal_TProc", doc)


if __name__ == "__main__":
    contest_modal()

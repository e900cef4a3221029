#!/usr/bin/env python3
"""Writes the layouts of the screens the app carries but never opens (the disclaimer bar, the old
main menu) into gamedata/libraries. Run from the repository root after changing a layout here; the
written .prefab files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, image, label, node, write  # noqa: E402

BOTTOM = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0]}


def disclaimer_bar():
    # No library: a plain strip from the built-in prefab library.
    refs = {"Visuals": "Visuals", "Background": "Visuals/Background", "DisclaimerLbl": "Visuals/DisclaimerLbl"}
    doc = node("DisclaimerBarUGUI_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.DisclaimerBarUGUIContent", "fields": refs}], [
        node("Visuals", [1920, 60], [0, 0], None, [
            node("Background", [1920, 60], [0, 0], [image(None, "#000000B0")]),
            node("DisclaimerLbl", [1860, 50], [0, 0], [label("")])], extra=BOTTOM)])
    write("LibraryProcessedPrefabs", "PackageTInternal", "DisclaimerBarUGUI_TProc", doc)


if __name__ == "__main__":
    disclaimer_bar()

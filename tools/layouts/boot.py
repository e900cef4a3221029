#!/usr/bin/env python3
"""Writes what the first start needs into gamedata: the first scene with the application object and
the objects it looks for, the preloader's layout and libraries, the common sounds and the initial
libraries the boot downloads. Run from the repository root after changing one of them here."""
import json
import math
import os
import shutil
import struct
import wave

from screens import CANVAS, LOADER_ASSETS, ROOT, image, label, node, write

GAMEDATA = os.path.join(ROOT, "..")
# Built-in layouts name their art by its path under the built-in resources.
PRELOADER_ASSETS = "LibraryIntialPreloaderAssets/PackageCommon/"

# Downloaded before sign-in; the screens that use them bring their layouts.
INITIAL_LIBRARIES = [
    "LibraryAudioExternalCommon",
    "LibraryL22UserLoginAssets",
    "LibraryL22ViewAppMenuAssets",
    "LibraryViewMainMenuAssets",
    "LibraryL22DailyTokenBonusAssets",
    "LibraryRewardErrorAssets",
    "LibraryL22PartialWinAssets",
    "LibraryPartialWinsDSAssets",
]


def library(key, package, package_type):
    entry = {"Type": package_type}
    if package_type == 1:
        entry["Version"] = 1
    os.makedirs(os.path.join(ROOT, key, package), exist_ok=True)
    with open(os.path.join(ROOT, key, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "%s": %s\n  }\n}\n' % (package, json.dumps(entry)))


def tone(path, hz, seconds):
    """A short mono 16-bit tone at 8 kHz, fading out."""
    rate = 8000
    frames = int(rate * seconds)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        data = b"".join(
            struct.pack("<h", int(8000 * (1 - i / frames) * math.sin(2 * math.pi * hz * i / rate)))
            for i in range(frames))
        w.writeframes(data)


def audio_common():
    # Built in: the application loads it before anything else.
    library("LibraryAudioCommon", "PackageCommon", 0)
    folder = os.path.join(ROOT, "LibraryAudioCommon", "PackageCommon")
    tone(os.path.join(folder, "MenuMusic.wav"), 220, 0.5)
    tone(os.path.join(folder, "ZMBTN2.wav"), 660, 0.08)
    tone(os.path.join(folder, "ZMBTN3.wav"), 880, 0.08)


def preloader():
    # Built in: the preloader shows before the configuration names the bundle host.
    library("LibraryIntialPreloaderAssets", "PackageCommon", 0)
    library("LibraryGenericLoaderAssets", "PackageCommon", 0)
    folder = os.path.join(ROOT, "LibraryIntialPreloaderAssets", "PackageCommon")
    shutil.copyfile(os.path.join(ROOT, "LibraryGenericLoaderBGAssets", "PackageCommon", "LoaderBackground.png"),
                    os.path.join(folder, "PreloaderBackground.png"))
    shutil.copyfile(os.path.join(ROOT, "LibraryGenericLoaderAssets", "PackageCommon", "LoaderLottoLogo.png"),
                    os.path.join(folder, "PreloaderLogo.png"))

    def ball(i, x):
        path = "Visuals/Balls/Ball%d" % i
        return node("Ball%d" % i, [60, 160], [x, 0],
                    [{"type": "Vexlo.Lotto.UI.PreloaderBallElement", "fields": {
                        "BallAnchor": path + "/Anchor", "Shadow": path + "/Shadow",
                        "BallOrange": path + "/Anchor/Orange", "BallWhite": path + "/Anchor/White"}}],
                    [node("Anchor", [60, 160], [0, 40], None, [
                        node("White", [50, 50], [0, -80], [image(LOADER_ASSETS + "LoaderBallWhite.png")]),
                        node("Orange", [50, 50], [0, -80], [image(LOADER_ASSETS + "LoaderBallOrange.png")], active=False)]),
                     node("Shadow", [50, 14], [0, -35], [image(LOADER_ASSETS + "LoaderBallShadow.png")])])

    count = 5
    doc = node("ViewPreloader_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Lotto.UI.ViewPreloaderContent", "fields": {
            "Visuals": "Visuals",
            "BottomEffects": "BottomEffects",
            "AboveHeaderLbl": "Visuals/AboveHeaderLabel",
            "HeaderLbl": "Visuals/HeaderLabel",
            "BelowHeaderLbl": "Visuals/BelowHeaderLabel",
            "LoadingLbl": "Visuals/LoadingLabel",
            "BallElements": ["Visuals/Balls/Ball%d" % i for i in range(count)]}}], [
        node("Background", [1920, 1080], None, [image(PRELOADER_ASSETS + "PreloaderBackground.png")]),
        node("Visuals", [1920, 1080], None, None, [
            node("Logo", [600, 300], [0, 220], [image(PRELOADER_ASSETS + "PreloaderLogo.png")]),
            node("AboveHeaderLabel", [1200, 50], [0, 40], [label("")]),
            node("HeaderLabel", [1200, 80], [0, -20], [label("")]),
            node("BelowHeaderLabel", [1200, 50], [0, -80], [label("")]),
            node("Balls", [400, 160], [0, -220], None,
                 [ball(i, -120 + 60 * i) for i in range(count)]),
            node("LoadingLabel", [600, 60], [0, -330], [label("LOADING", "#F4ABFFFF")])]),
        node("BottomEffects", [1920, 200], [0, -440])])
    write("LibraryIntialPreloaderAssets", "PackageCommon", "ViewPreloader_TProc", doc)


def initial_libraries():
    for key in INITIAL_LIBRARIES:
        library(key, "PackageCommon", 1)
        # Until their screens bring layouts, each bundle holds one record naming its library.
        with open(os.path.join(ROOT, key, "PackageCommon", key + ".txt"), "w") as f:
            f.write(key + "\n")


def scene_main():
    def camera(name, depth):
        return {"name": name,
                "transform": {"type": "Engine.Transform", "fields": {"localPosition": [0, 0, -1000]}},
                "components": [{"type": "Engine.Camera", "fields": {"depth": depth}}]}

    # One root, kept across scene loads with the application object: a second load of this scene
    # finds the application alive and its copy removes itself with everything under it.
    scene = {"roots": [{
        "name": "QuibboApplication",
        "components": [{"type": "Vexlo.Lotto.QuibboApplication"}],
        "children": [
            camera("Camera2DUGUI", 1),
            camera("CameraBlackOverlay", 10),
            {"name": "FWContentRootUGUI"},
            {"name": "FWEventSystem"},
        ]}]}
    with open(os.path.join(GAMEDATA, "scenes", "SceneMain.scene"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def scene_reset():
    # The restart's scene: the helper clears what the last run left at the top of the scene and then
    # loads the first scene again, whose application object builds the app anew.
    scene = {"roots": [{
        "name": "InAppRestartHelper",
        "components": [{"type": "Tarsil.Core.TInAppRestartHelper", "fields": {
            "SceneToLoadName": "SceneMain", "DelayTime": 0.25, "WhiteList": []}}]}]}
    with open(os.path.join(GAMEDATA, "scenes", "SceneReset.scene"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    audio_common()
    preloader()
    initial_libraries()
    scene_main()
    scene_reset()

#!/usr/bin/env python3
"""Writes the ball-launch game's boards (ViewPowerBall_TProc and ViewPowerBallDS_TProc, in
LibraryViewPowerBallGlowDefaultAssets), the theme library LibraryGVKPowerBallDaytime with its
background and interface sprite lookups in 1X and 2X art, and the game's short sounds in
LibraryAudioExternalCommon. The board's 877 x 616 area (ScaleContainer) is the ball paths' design
view (tools/ballpaths/ball_paths.py): the launch point, the cups and the bumpers sit where the
paths go. Run from the repository root after changing a layout here."""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screens import CANVAS, fit_to_screen, label, node  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")
GLOW = "LibraryViewPowerBallGlowDefaultAssets"
THEME = "LibraryGVKPowerBallDaytime"
AUDIO = "LibraryAudioExternalCommon"
SCREEN = [1920, 1080]
VIEW = [877, 616]
SOUNDS = ["PowerBallMusic.wav", "ZMSPRING1.wav", "ZMBUMPERBONUS1.wav", "ZMBALL1.wav", "ZMBUMPER1.wav",
          "ZMBUMPER2.wav", "ZMBUMPER3.wav"]

# Where the paths put things, in design units (origin top-left, y up): the launch point and the rest
# point of each cup, in cup order.
LAUNCH = (65, -160)
REST = (65, -560)
CUPS = [(243, -235), (403, -235), (563, -235), (723, -235), (323, -391), (482, -391), (643, -391),
        (243, -547), (403, -547), (563, -547), (723, -547)]
# Bumpers: (picture kind, size, design point, type, spins, axis x, collider width, collider offset).
# Types: 0 bumper, 1 star, 2 target.
BUMPERS = [
    ("bumper_large_line", [200, 20], (380, -222), 0, False, True, 2, 0.25),
    ("bumper_triangle", [60, 60], (180, -95), 0, False, False, 1, 0),
    ("bumper_med_line", [120, 16], (540, -95), 0, True, True, 1, 0),
    ("bumper_triangle", [60, 60], (760, -95), 0, False, False, 1, 0),
    ("bumper_small_line", [80, 14], (160, -300), 0, False, True, 1, 0),
    ("bumper_small_line", [80, 14], (420, -300), 0, False, True, 1, 0),
    ("bumper_small_line", [80, 14], (700, -300), 0, False, True, 1, 0),
    ("bumper_triangle", [60, 60], (150, -450), 0, False, False, 1, 0),
    ("bumper_med_line", [120, 16], (650, -450), 0, True, True, 1, 0),
]
STARS = [(300, -95), (660, -95), (240, -150), (480, -150), (720, -150), (300, -300), (560, -300),
         (240, -330), (480, -330), (640, -330), (280, -450), (400, -450), (520, -450), (760, -450)]
TARGETS = [(120, -150), (600, -150)]
# Sprites of the theme, with their placeholder colours.
BG_SPRITES = {"background": (12, 20, 60, 255)}
UI_SPRITES = {"ball": (240, 240, 240, 255), "tube_fg": (90, 110, 160, 160), "tube_bg": (40, 50, 90, 255),
              "btn_launch": (239, 92, 88, 255), "spring": (180, 180, 190, 255), "logo": (240, 180, 40, 255),
              "big_prize": (246, 224, 94, 255), "big_prize_starburst": (255, 240, 150, 200),
              "big_prize_cup_stroke": (255, 255, 255, 255), "bumper_large_line": (72, 187, 120, 255),
              "bumper_triangle": (66, 153, 225, 255), "bumper_small_line": (237, 100, 166, 255),
              "bumper_med_line": (159, 122, 234, 255), "small_star": (246, 224, 94, 255),
              "ball_target": (45, 55, 72, 255)}


def local(point):
    """A design point as a position inside ScaleContainer (centred anchor)."""
    return [point[0] - VIEW[0] / 2, point[1] + VIEW[1] / 2]


def png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def silent_wav(path, seconds=0.1, rate=22050):
    data = b"\x00\x00" * int(seconds * rate)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def dump(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def picture(raw, color="#FFFFFFFF", hit=False):
    kind = "Engine.UI.RawImage" if raw else "Engine.UI.Image"
    return {"type": kind, "fields": {"color": color, "raycastTarget": hit}}


def glow_image(color="#FFFFFF80"):
    return {"type": "Engine.UI.Image", "fields": {"color": color, "raycastTarget": False}}


def board(name, content, raw, ns):
    """The board: ns is the suffix of the DS twins' component types ("" or "DS")."""
    V = "Visuals/ScaleContainer/"
    refs = {
        "dollars500Lbl": [], "dollars100Lbl": [], "dollarsLbl": [], "tokens2000Lbl": [], "tokens10000Lbl": [],
        "tokens20000Lbl": [], "tokensLbl": [],
        "BallParticles": V + "Ball/BallParticles", "BallParticleCamera": "BallParticleCamera",
        "BallParticleRenderRawImage": "BallParticleRenderRawImage", "WinParticles": V + "WinParticles",
        "BallImage": V + "Ball", "BackgroundImage": "Background/BackgroundImage",
        "TubeForegroundImage": V + "TubeForeground", "TubeBackgroundImage": V + "TubeBackground",
        "LaunchButtonImage": "Visuals/LaunchBtn", "SpringImage": V + "Spring", "LogoImage": "Visuals/Logo",
        "BigPrizeImage": V + "BigPrize/BigPrizeImage", "BigPrizeStarburstImage": V + "BigPrize/BigPrizeStarburst",
        "BigPrizeCupOutlineImage": V + "BigPrize/BigPrizeCupOutline",
        "StarImages": [], "StarGlows": [], "GlowElements": [], "BallTargetGlowElements": [],
        "RulesBtn": "Rules/RulesBtn", "FactsBtn": "Rules/FactsBtn", "LaunchBtn": "Visuals/LaunchBtn",
        "BallTargets": [], "Ball": V + "Ball", "Spring": V + "Spring", "PrizeLabelContainer": V + "BigPrize",
        "ScaleContainer": "Visuals/ScaleContainer", "BallContainer": "Visuals/ScaleContainer",
        "BallPointStart": V + "BallPointStart", "BallPointStop": V + "BallPointStop",
        "Stars": V + "Stars", "StarsContainer": V + "StarsContainer", "Colliders": [],
        "BallNumber": V + "Ball/BallNumber",
        "TransitionManager": {"Visuals": "Visuals", "Rules": "Rules", "Background": "Background"},
    }
    bumpers = []
    for i, (kind, size, at, btype, spin, axis_x, width, offset) in enumerate(BUMPERS):
        path = V + "Bumpers/Bumper_%d" % i
        refs["BumperImage_%d" % i] = path
        refs["BumperGlow_%d" % i] = path + "/Glow"
        refs["GlowElements"].append(path + "/Glow")
        refs["Colliders"].append(path)
        collider = {"type": "Engine.CircleCollider2D"} if btype == 1 else {"type": "Engine.BoxCollider2D"}
        trigger = {"type": "BallBumperTrigger" + ns, "fields": {
            "BumperImage": path, "BumperGlow": path + "/Glow", "m_BumperType": btype, "ShouldSpin": spin,
            "BumperCollider": path, "ColliderOffset": offset, "ColliderWidth": width, "UseAxisX": axis_x}}
        bumpers.append(node("Bumper_%d" % i, size, local(at), [picture(raw), collider, trigger],
                            [node("Glow", [size[0] + 16, size[1] + 16], [0, 0], [glow_image()])]))
    for i, at in enumerate(TARGETS):
        path = V + "Bumpers/Target_%d" % i
        refs["GlowElements"].append(path + "/Glow")
        refs["Colliders"].append(path)
        trigger = {"type": "BallBumperTrigger" + ns, "fields": {
            "BumperImage": path, "BumperGlow": path + "/Glow", "m_BumperType": 2, "BumperCollider": path}}
        bumpers.append(node("Target_%d" % i, [36, 36], local(at),
                            [picture(raw, "#FFFFFF40"), {"type": "Engine.BoxCollider2D"}, trigger],
                            [node("Glow", [48, 48], [0, 0], [glow_image()])]))
    stars = []
    for i, at in enumerate(STARS):
        path = V + "Stars/Star_%d" % i
        refs["StarImages"].append(path)
        refs["StarGlows"].append(path + "/Glow")
        refs["GlowElements"].append(path + "/Glow")
        refs["Colliders"].append(path)
        trigger = {"type": "BallBumperTrigger" + ns, "fields": {
            "BumperImage": path, "BumperGlow": path + "/Glow", "m_BumperType": 1, "BumperCollider": path}}
        stars.append(node("Star_%d" % i, [30, 30], local(at),
                          [picture(raw), {"type": "Engine.CircleCollider2D"}, trigger],
                          [node("Glow", [44, 44], [0, 0], [glow_image()])]))
    cups = []
    for i, at in enumerate(CUPS):
        path = V + "BallTargets/Cup_%d" % i
        refs["BallTargets"].append(path)
        refs["BallTargetGlowElements"].append(path + "/Glow")
        lc = path + "/LabelContainer/"
        cup = {"type": "Vexlo.Lotto.Game.PowerBall.BallTarget" + ns, "fields": {
            "LabelContainer": path + "/LabelContainer", "BallTargetImage": path, "BallTargetGlow": path + "/Glow",
            "PrizeValueText": lc + "PrizeValueText", "PrizeValueOverlayText": lc + "PrizeValueOverlayText",
            "PrizeTypeText": lc + "PrizeTypeText", "PrizeTypeOverlayText": lc + "PrizeTypeOverlayText"}}
        cups.append(node("Cup_%d" % i, [70, 40], [local(at)[0], local(at)[1] - 14], [picture(raw), cup], [
            node("Glow", [84, 54], [0, 0], [glow_image()]),
            node("LabelContainer", [70, 40], [0, -30], None, [
                node("PrizeValueText", [90, 20], [0, 6], [label("")]),
                node("PrizeValueOverlayText", [90, 20], [0, 6], [label("")]),
                node("PrizeTypeText", [90, 14], [0, -10], [label("")]),
                node("PrizeTypeOverlayText", [90, 14], [0, -10], [label("")])])]))
    ball = node("Ball", [28, 28], local(REST), [
        picture(raw), {"type": "Engine.CircleCollider2D", "fields": {"radius": 14}}, {"type": "Engine.Rigidbody2D"}], [
        node("BallNumber", [28, 28], [0, 0], [label("")]),
        node("BallParticles", [10, 10], [0, 0], [{"type": "Engine.ParticleSystem", "fields": {"playOnAwake": False}}])])
    prize_labels = node("PrizeLabels", [600, 60], [0, 270], None, [
        node("Dollars500", [100, 30], [-250, 0], [label("$500")]),
        node("Dollars100", [100, 30], [-150, 0], [label("$100")]),
        node("Dollars", [100, 30], [-50, 0], [label("dollars")]),
        node("Tokens2000", [100, 30], [50, 0], [label("2,000")]),
        node("Tokens10000", [100, 30], [150, 0], [label("10,000")]),
        node("Tokens20000", [100, 30], [250, 0], [label("20,000")]),
        node("Tokens", [100, 30], [250, -30], [label("tokens")])])
    P = V + "PrizeLabels/"
    for key, child in (("dollars500Lbl", "Dollars500"), ("dollars100Lbl", "Dollars100"), ("dollarsLbl", "Dollars"),
                       ("tokens2000Lbl", "Tokens2000"), ("tokens10000Lbl", "Tokens10000"),
                       ("tokens20000Lbl", "Tokens20000"), ("tokensLbl", "Tokens")):
        refs[key].append(P + child)
    scale = node("ScaleContainer", VIEW, [0, -40], [picture(raw, "#00000000")], [
        node("TubeBackground", [40, 470], local((65, -380)), [picture(raw)]),
        node("Spring", [36, 60], local((65, -590)), [picture(raw)], pivot=[0.5, 0]),
        node("BallPointStart", [1, 1], local(REST)),
        node("BallPointStop", [1, 1], local(LAUNCH)),
        node("Bumpers", VIEW, [0, 0], None, bumpers),
        node("Stars", VIEW, [0, 0], None, stars),
        node("StarsContainer", VIEW, [0, 0]),
        node("BallTargets", VIEW, [0, 0], None, cups),
        node("BigPrize", [160, 120], local((482, -470)), None, [
            node("BigPrizeStarburst", [160, 120], [0, 0], [picture(raw)]),
            node("BigPrizeImage", [120, 80], [0, 0], [picture(raw)]),
            node("BigPrizeCupOutline", [130, 90], [0, 0], [picture(raw)])]),
        ball,
        node("TubeForeground", [40, 470], local((65, -380)), [picture(raw, "#FFFFFF60")]),
        node("WinParticles", [10, 10], [0, 0], [{"type": "Engine.ParticleSystem", "fields": {"playOnAwake": False}}]),
        prize_labels])
    launch = node("LaunchBtn", [220, 110], [-700, -420], [
        picture(raw, "#FFFFFFFF", True), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
        [node("Label", [220, 110], None, [label("LAUNCH")])])
    def text_button(name, pos, text):
        return node(name, [300, 70], pos, [
            {"type": "Engine.UI.Image", "fields": {"color": "#2B6CB0FF", "raycastTarget": True}},
            {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}],
            [node("Label", [300, 70], None, [label(text)])])
    doc = node(name, SCREEN, None, [CANVAS, {"type": content, "fields": refs}], [
        node("Background", SCREEN, None, [{"type": "Engine.UI.CanvasGroup"}],
             [node("BackgroundImage", SCREEN, None, [picture(raw)])]),
        node("Visuals", SCREEN, [0, 0], None, [
            node("Logo", [360, 140], [-700, 380], [picture(raw)]), scale, launch]),
        node("Rules", [320, 180], [760, -400], None, [
            text_button("RulesBtn", [0, 45], "OFFICIAL RULES"), text_button("FactsBtn", [0, -45], "SWEEPSTAKES FACTS")]),
        node("BallParticleRenderRawImage", SCREEN, None, [picture(True, "#FFFFFFFF")], active=False),
        node("BallParticleCamera", SCREEN, None, [{"type": "Engine.Camera"}], active=False)])
    dump(os.path.join(ROOT, GLOW, "PackageCommon", name + ".prefab"), fit_to_screen(doc))


def glow_library():
    folder = os.path.join(ROOT, GLOW, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    dump(os.path.join(ROOT, GLOW, "library.json"), {"Packages": {"PackageCommon": {"Type": 1, "Version": 1}}})
    board("ViewPowerBall_TProc", "Vexlo.Lotto.Game.PowerBall.ViewPowerBallContent", False, "")
    board("ViewPowerBallDS_TProc", "Vexlo.Lotto.Game.PowerBall.ViewPowerBallDSContent", True, "DS")


def theme_library():
    packages = {}
    for variant, size in (("1X", 8), ("2X", 16)):
        package = "Package" + variant
        packages[package] = {"Type": 1, "Version": 7}
        folder = os.path.join(ROOT, THEME, package)
        os.makedirs(folder, exist_ok=True)
        for lookup, sprites in (("BG", BG_SPRITES), ("UI", UI_SPRITES)):
            keys, values = [], []
            for sprite, rgba in sprites.items():
                file = "%s_%s%s.png" % (lookup, sprite, variant)
                png(os.path.join(folder, file), size, size, rgba)
                keys.append(sprite)
                values.append(file)
            name = "%s%s%s_TUSpriteLookup" % (THEME, lookup, variant)
            dump(os.path.join(folder, name + ".prefab"), {"name": name, "components": [
                {"type": "Tarsil.UGUI.AssetManagement.SpriteAtlasLookup",
                 "fields": {"m_SpriteLookup": {"m_Keys": keys, "m_Values": values}}}]})
    dump(os.path.join(ROOT, THEME, "library.json"), {"Packages": packages})


def sounds():
    folder = os.path.join(ROOT, AUDIO, "PackageCommon")
    for sound in SOUNDS:
        silent_wav(os.path.join(folder, sound), 0.5 if sound == "PowerBallMusic.wav" else 0.1)


if __name__ == "__main__":
    glow_library()
    theme_library()
    sounds()

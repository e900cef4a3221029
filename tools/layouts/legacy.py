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


MAIN_MENU = "LibraryViewMainMenuAssets"
KENO_COLOR = "#55529AFF"


def button(name, size, pos, label_name=None, color="#61EE1CFF"):
    children = [node(label_name, size, None, [label("")])] if label_name else None
    return node(name, size, pos, [image(None, color), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], children)


def particles(name):
    return node(name, [10, 10], [0, 0], [{"type": "Engine.ParticleSystem"}])


def pass_through(n):
    """Pictures and texts let taps and drags through to the swipe area beneath; buttons keep theirs."""
    types = [c.get("type") for c in n.get("components", [])]
    if "Engine.UI.Button" not in types and "Tarsil.UGUI.SwipeArea" not in types:
        for c in n.get("components", []):
            if c.get("type") in ("Engine.UI.Image", "Engine.UI.Label", "Engine.UI.RawImage"):
                c.setdefault("fields", {})["raycastTarget"] = False
    for child in n.get("children", []):
        pass_through(child)


def main_menu():
    refs = {}

    def ref(field, path):
        refs[field] = path
        return path

    # The lotto panel: logo, title, cash art, jackpot and welcome boxes, badge, buttons, balls, lights.
    lg = "Visuals/LottoGame"
    balls = []
    for i in range(5):
        path = lg + "/Balls/Ball%d" % i
        balls.append(node("Ball%d" % i, [120, 120], [-360 + 180 * i, -200], [
            {"type": "Vexlo.Lotto.UI.MainMenuBallBounceElement",
             "fields": {"BallImage": path + "/BallImage", "BallShadow": path + "/BallShadow"}}], [
            node("BallShadow", [110, 30], [0, -70], [image(None, "#00000080")]),
            node("BallImage", [110, 110], [0, 0], [image(None, "#F2D596FF")])]))
    lights = []
    for i in range(6):
        path = lg + "/LightsContainer/Light%d" % i
        lights.append(node("Light%d" % i, [40, 40], [-300 + 120 * i, 0], [
            {"type": "Vexlo.Lotto.UI.VevazEdedeMenuLightElement", "fields": {"LightImageOn": path + "/On"}}], [
            node("On", [40, 40], None, [image(None, "#FFFFFFFF")])]))
    lotto_game = node("LottoGame", [1920, 1080], [0, 0], None, [
        node("BG", [1920, 1080], None, [image(None, "#2A0E33FF")]),
        node("Logo", [600, 220], [0, 380], [image(None, "#F2D596FF")]),
        node("Title", [900, 100], [0, 230], [label("Play Your Numbers!")]),
        node("CashLeft", [300, 400], [-760, 0], [image(None, "#61EE1CFF")]),
        node("CashRight", [300, 400], [760, 0], [image(None, "#61EE1CFF")]),
        node("LightsContainer", [800, 60], [0, 150], None, lights),
        node("JackpotContainer", [700, 120], [0, 40], None, [node("VevazEdedeJackpotAmountLbl", [700, 120], None, [label("")])]),
        node("WelcomeContainer", [700, 80], [0, -60], None, [node("WelcomeLbl", [700, 80], None, [label("")])]),
        node("Balls", [1000, 200], [0, 0], None, balls),
        button("LottoPlayBtn", [420, 120], [0, -380], "LottoGamePlayLbl"),
        button("KenoGameBtn", [200, 200], [820, -380], None, "#55529AFF"),
        node("BottomBar", [1920, 60], [0, -510], [image(None, "#000000B0")]),
    ])
    for f, n in (("PlayBtn", "LottoPlayBtn"), ("KenoGameBtn", "KenoGameBtn"), ("Logo", "Logo"), ("Title", "Title"),
                 ("CashLeft", "CashLeft"), ("CashRight", "CashRight"), ("LightsContainer", "LightsContainer"),
                 ("JackpotContainer", "JackpotContainer"), ("WelcomeContainer", "WelcomeContainer"),
                 ("BottomBar", "BottomBar")):
        refs.setdefault("LottoGameTransitionManager", {})[f] = lg + "/" + n
    lotto_parts = refs["LottoGameTransitionManager"]
    lotto_parts["BG"] = lg + "/BG"
    lotto_parts["BadgeContainer"] = "Visuals/LottoBadgeContainer"
    lotto_parts["PPBalls"] = [lg + "/Balls/Ball%d" % i for i in range(5)]
    lotto_parts["PPLights"] = [lg + "/LightsContainer/Light%d" % i for i in range(6)]
    for n in ("LottoPlayBtn", "KenoGameBtn", "LottoGamePlayLbl", "WelcomeLbl", "VevazEdedeJackpotAmountLbl"):
        pass
    ref("LottoGame", lg)
    ref("LottoPlayBtn", lg + "/LottoPlayBtn")
    ref("LottoGamePlayLbl", lg + "/LottoPlayBtn/LottoGamePlayLbl")
    ref("KenoGameBtn", lg + "/KenoGameBtn")
    ref("WelcomeLbl", lg + "/WelcomeContainer/WelcomeLbl")
    ref("VevazEdedeJackpotAmountLbl", lg + "/JackpotContainer/VevazEdedeJackpotAmountLbl")

    # The keno panel: a stack of cards (the front one shimmers), logo, badge, timer, welcome and
    # live-draw message, play buttons, token or cash layers.
    kg = "Visuals/KenoGame"
    card_path = kg + "/BackContainer/CardLayer2"
    numbers = []
    for c in range(4):
        for r in range(2):
            numbers.append(node("Number%d_%d" % (c, r), [60, 60], [-150 + 100 * c, 40 - 80 * r],
                                [label(str(1 + c + 10 * r))]))
    card_layers = [node("CardLayer%d" % i, [520, 360], [-40 + 40 * i, -20 * i], [image(None, KENO_COLOR)], [
        node("HeaderLbl", [500, 80], [0, 130], [label("")])]) for i in range(2)]
    card_layers.append(node("CardLayer2", [520, 360], [40, -40], [
        image(None, KENO_COLOR),
        {"type": "Vexlo.Lotto.UI.MainMenuKenoCard", "fields": {
            "Shimmer": card_path + "/Shimmer",
            "CardNumbers": [card_path + "/Numbers/" + n["name"] for n in numbers]}}], [
        node("HeaderLbl", [500, 80], [0, 130], [label("")]),
        node("Numbers", [500, 200], [0, -20], None, numbers),
        node("KenoGameCardTimerLbl", [200, 50], [0, -150], [label("")]),
        node("Shimmer", [80, 360], [-500, 0], [image(None, "#FFFFFF40")])]))
    keno_game = node("KenoGame", [1920, 1080], [0, 0], None, [
        node("BG", [1920, 1080], None, [image(None, "#55529AFF")]),
        node("Logo", [600, 220], [0, 380], [image(None, KENO_COLOR)]),
        node("BackContainer", [1200, 500], [0, 0], None, card_layers),
        node("TopEffectsContainer", [1200, 500], [0, 0], None, [
            node("TopToken%d" % i, [80, 80], [-500 + 1000 * i, 200], [image(None, "#F2D596FF")]) for i in range(2)] + [
            node("TokenLayer%d" % i, [200, 200], [-700 + 1400 * i, -150], [image(None, "#F2D596FF")]) for i in range(2)] + [
            node("CashLayer%d" % i, [200, 200], [-700 + 1400 * i, -150], [image(None, "#61EE1CFF")]) for i in range(2)]),
        node("TimerContainer", [300, 80], [600, 300], None, [node("KenoGameTimerLbl", [300, 80], None, [label("")])]),
        node("WelcomeContainer", [700, 80], [0, -260], None, [node("KenoWelcomeLbl", [700, 80], None, [label("")])]),
        node("KenoBannerLbl", [900, 80], [0, 250], [label("")]),
        node("KenoLiveDrawStartingContainer", [800, 80], [0, -320], None, [
            node("KenoLiveDrawStartingLbl", [800, 40], [0, 20], [label("")]),
            node("KenoDrawLbl", [800, 40], [0, -20], [label("")])]),
        node("Popup", [400, 200], [0, 0], active=False),
        button("KenoPlayBtn", [420, 120], [0, -400], "KenoGamePlayLbl", "#55529AFF"),
        button("LottoGameBtn", [200, 200], [-820, -380]),
        node("BottomBar", [1920, 60], [0, -510], [image(None, "#000000B0")]),
    ])
    keno_parts = refs.setdefault("KenoGameTransitionManager", {})
    for f, n in (("Logo", "Logo"), ("BackContainer", "BackContainer"), ("TopEffectsContainer", "TopEffectsContainer"),
                 ("TimerContainer", "TimerContainer"), ("WelcomeContainer", "WelcomeContainer"),
                 ("PlayBtn", "KenoPlayBtn"), ("LottoGameBtn", "LottoGameBtn"), ("Popup", "Popup"),
                 ("LiveDrawMessage", "KenoLiveDrawStartingContainer"), ("BottomBar", "BottomBar"), ("BG", "BG")):
        keno_parts[f] = kg + "/" + n
    keno_parts["BadgeContainer"] = "Visuals/KenoBadgeContainer"
    keno_parts["CardLayers"] = [kg + "/BackContainer/CardLayer%d" % i for i in range(3)]
    keno_parts["TopTokens"] = [kg + "/TopEffectsContainer/TopToken%d" % i for i in range(2)]
    keno_parts["TokenLayers"] = [kg + "/TopEffectsContainer/TokenLayer%d" % i for i in range(2)]
    keno_parts["CashLayers"] = [kg + "/TopEffectsContainer/CashLayer%d" % i for i in range(2)]
    keno_parts["PrimaryKenoCard"] = card_path
    ref("KenoGame", kg)
    ref("KenoPlayBtn", kg + "/KenoPlayBtn")
    ref("KenoGamePlayLbl", kg + "/KenoPlayBtn/KenoGamePlayLbl")
    ref("LottoGameBtn", kg + "/LottoGameBtn")
    ref("KenoWelcomeLbl", kg + "/WelcomeContainer/KenoWelcomeLbl")
    ref("KenoGameTimerLbl", kg + "/TimerContainer/KenoGameTimerLbl")
    ref("KenoGameCardTimerLbl", card_path + "/KenoGameCardTimerLbl")
    ref("KenoBannerLbl", kg + "/KenoBannerLbl")
    ref("KenoDrawLbl", kg + "/KenoLiveDrawStartingContainer/KenoDrawLbl")
    ref("KenoLiveDrawStartingContainer", kg + "/KenoLiveDrawStartingContainer")
    ref("KenoLiveDrawStartingLbl", kg + "/KenoLiveDrawStartingContainer/KenoLiveDrawStartingLbl")
    ref("KenoTimerContainer", kg + "/TimerContainer")
    refs["KenoCardHeaderLbls"] = [kg + "/BackContainer/CardLayer%d/HeaderLbl" % i for i in range(3)]

    # The bonus scratch-card fan beside the lotto panel.
    sc = "Visuals/ScratchCards"
    cards = [node("Card%d" % i, [220, 320], [-120 + 120 * i, 0], [image(None, "#F2D596FF")]) for i in range(3)]
    scratch = node("ScratchCards", [600, 600], [620, -40], None, [
        node("ScratchCardsEnabledContainer", [600, 600], [0, 0], None, [
            node("ScratchCardsEnabledBG", [600, 600], None, [image(None, "#2A0E3380")]),
            node("EnabledGlow", [600, 600], None, [image(None, "#FFFFFF00")]),
            node("CardContainer", [500, 400], [0, 40], None, cards)]),
        node("ScratchCardsUnlockLabels", [600, 100], [0, -240], None, [
            node("UnlockedContainer", [600, 100], [0, 0], None, [
                node("ScratchCardUnlockedLbl", [600, 100], None, [label("")])]),
            node("DisabledContainer", [600, 100], [0, 0], None, [
                node("ScratchCardUnlockLbl", [600, 50], [0, 25], [label("")]),
                node("CardsTimerLbl", [600, 50], [0, -25], [label("")])])]),
        node("CardsAmountLbl", [600, 60], [0, 260], [label("")]),
        node("ScratchCardsParticlePosition", [10, 10], [0, 40]),
        node("CardParticles", [10, 10], [0, 40], [{"type": "Engine.ParticleSystem"}]),
        node("CardParticleCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
        node("CardsParticlesRawImage", [10, 10], [0, 0], [{"type": "Engine.UI.RawImage"}]),
        button("ScratchCardsBtn", [500, 400], [0, 40], None, "#00000000"),
    ])
    fan = refs.setdefault("ScratchCardTransitionManager", {})
    fan["EnabledContainer"] = sc + "/ScratchCardsEnabledContainer"
    fan["CardContainer"] = sc + "/ScratchCardsEnabledContainer/CardContainer"
    fan["UnlockedContainer"] = sc + "/ScratchCardsUnlockLabels/UnlockedContainer"
    fan["DisabledContainer"] = sc + "/ScratchCardsUnlockLabels/DisabledContainer"
    fan["EnabledGlow"] = sc + "/ScratchCardsEnabledContainer/EnabledGlow"
    fan["Cards"] = [sc + "/ScratchCardsEnabledContainer/CardContainer/Card%d" % i for i in range(3)]
    fan["CardParticles"] = sc + "/CardParticles"
    for n, path in (("ScratchCards", ""), ("ScratchCardsParticlePosition", "/ScratchCardsParticlePosition"),
                    ("ScratchCardsEnabledContainer", "/ScratchCardsEnabledContainer"),
                    ("ScratchCardsEnabledBG", "/ScratchCardsEnabledContainer/ScratchCardsEnabledBG"),
                    ("ScratchCardsUnlockLabels", "/ScratchCardsUnlockLabels"),
                    ("CardsAmountLbl", "/CardsAmountLbl"),
                    ("CardsTimerLbl", "/ScratchCardsUnlockLabels/DisabledContainer/CardsTimerLbl"),
                    ("ScratchCardUnlockLbl", "/ScratchCardsUnlockLabels/DisabledContainer/ScratchCardUnlockLbl"),
                    ("ScratchCardUnlockedLbl", "/ScratchCardsUnlockLabels/UnlockedContainer/ScratchCardUnlockedLbl"),
                    ("ScratchCardsBtn", "/ScratchCardsBtn"), ("CardParticleCamera", "/CardParticleCamera"),
                    ("CardsParticlesRawImage", "/CardsParticlesRawImage"), ("CardParticles", "/CardParticles")):
        ref(n, sc + path)

    backs = [
        node("LottoGameBack", [1920, 1080], None, None, [
            node("LottoGameBackground", [1920, 1080], None, [image(None, "#2A0E33FF")])]),
        node("KenoGameBack", [1920, 1080], None, None, [
            node("KenoGameBackground", [1920, 1080], None, [image(None, "#55529AFF")]),
            node("KenoGameBackgroundParticles", [1920, 1080], None, None, [
                particles("KenoCircleParticles"), particles("KenoSoftParticles"),
                node("KenoBackgroundParticleCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
                node("KenoBackgroundParticlesRawImage", [1920, 1080], None, [{"type": "Engine.UI.RawImage"}])])]),
    ]
    for n, path in (("LottoGameBack", "LottoGameBack"), ("LottoGameBackground", "LottoGameBack/LottoGameBackground"),
                    ("KenoGameBack", "KenoGameBack"), ("KenoGameBackground", "KenoGameBack/KenoGameBackground"),
                    ("KenoGameBackgroundParticles", "KenoGameBack/KenoGameBackgroundParticles"),
                    ("KenoCircleParticles", "KenoGameBack/KenoGameBackgroundParticles/KenoCircleParticles"),
                    ("KenoSoftParticles", "KenoGameBack/KenoGameBackgroundParticles/KenoSoftParticles"),
                    ("KenoBackgroundParticleCamera", "KenoGameBack/KenoGameBackgroundParticles/KenoBackgroundParticleCamera"),
                    ("KenoBackgroundParticlesRawImage",
                     "KenoGameBack/KenoGameBackgroundParticles/KenoBackgroundParticlesRawImage")):
        ref(n, path)

    visuals = node("Visuals", [1920, 1080], None, None, [
        node("LogoContainer", [600, 220], [0, 380]),
        lotto_game, keno_game, scratch,
        node("LottoBadgeContainer", [240, 240], [-760, 380], None, [
            node("BadgeImg", [240, 240], None, [{"type": "Engine.UI.RawImage"}])]),
        node("KenoBadgeContainer", [240, 240], [760, 380], [image(None, KENO_COLOR)]),
    ])
    ref("Visuals", "Visuals")
    ref("LogoContainer", "Visuals/LogoContainer")
    ref("LottoBadgeContainer", "Visuals/LottoBadgeContainer")
    ref("KenoBadgeContainer", "Visuals/KenoBadgeContainer")
    ref("BadgeImg", "Visuals/LottoBadgeContainer/BadgeImg")
    swipe = node("SwipeArea", [1920, 1080], None, [image(None, "#00000000"), {"type": "Tarsil.UGUI.SwipeArea",
                                                                          "fields": {"horizontal": True,
                                                                                     "vertical": False}}])
    ref("SwipeArea", "SwipeArea")
    doc = node("ViewMainMenu_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewMainMenuContent", "fields": refs}],
               backs + [swipe, visuals])
    pass_through(doc)
    write(MAIN_MENU, "PackageCommon", "ViewMainMenu_TProc", doc)


def ad_simulation():
    # No library: the placeholder panel comes from the built-in prefab library.
    doc = node("ViewAdSimulation_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.AdSimulation.ViewAdSimulationContent", "fields": {"m_Text": "Panel/Text"}}], [
        node("Panel", [1200, 500], [0, 0], [image(None, "#000000E0")], [
            node("Text", [1100, 400], [0, 0], [label("")])])])
    write("LibraryProcessedPrefabs", "PackageTInternal", "ViewAdSimulation_TProc", doc)


BOOKEND = "LibraryL30ViewVideoAdBookendAssets"


def video_ad_bookend():
    sc = "Visuals/SliderContainer"
    refs = {"Visuals": "Visuals", "SliderContainer": sc, "MessageLbl": sc + "/MessageLbl",
            "BarFiller": sc + "/Bar/BarFiller", "Slider": sc + "/Bar/Slider", "BallTint": sc + "/Bar/Slider/BallTint",
            "FillParticles": sc + "/Bar/FillParticles", "ParticleCamera": sc + "/Bar/ParticleCamera",
            "FillRenderRawImage": sc + "/Bar/FillRenderRawImage"}
    left = {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}
    doc = node("ViewVideoAdBookendContent_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewVideoAdBookendContent", "fields": refs}], [
        node("Visuals", [1920, 1080], [0, 0], None, [
            node("SliderContainer", [1400, 360], [0, -300], [image(None, "#2A0E33F0")], [
                node("MessageLbl", [1300, 120], [0, 100], [label("")]),
                node("Bar", [1225, 60], [0, -60], [image(None, "#00000080")], [
                    node("BarFiller", [0, 60], [-612.5, 0], [image(None, "#FFFFFFFF")], extra=left),
                    node("FillRenderRawImage", [1225, 120], [0, 0], [{"type": "Engine.UI.RawImage"}]),
                    node("FillParticles", [10, 10], [0, 0], [{"type": "Engine.ParticleSystem"}]),
                    node("ParticleCamera", [10, 10], None, [{"type": "Engine.Camera"}]),
                    node("Slider", [80, 80], [0, 0], None, [
                        node("BallTint", [80, 80], None, [image(None, "#FFFFFFFF")])])])])])])
    write(BOOKEND, "PackageCommon", "ViewVideoAdBookendContent_TProc", doc)


if __name__ == "__main__":
    disclaimer_bar()
    main_menu()
    ad_simulation()
    video_ad_bookend()

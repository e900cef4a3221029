#!/usr/bin/env python3
"""Writes the layouts of the dialogs, the loader, the blocker, the fatal-error screen and the null
view into gamedata/libraries. Run from the repository root after changing a layout here; the
written .prefab files are what the build packs."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "gamedata", "libraries")

RT = "Engine.UI.RectTransform"


def node(name, size=None, pos=None, components=None, children=None, active=True, anchor=None, pivot=None,
         extra=None):
    fields = dict(extra or {})
    if anchor is not None:
        fields["anchorMin"] = anchor
        fields["anchorMax"] = anchor
    if pivot is not None:
        fields["pivot"] = pivot
    if size is not None:
        fields["sizeDelta"] = size
    if pos is not None:
        fields["anchoredPosition"] = pos
    n = {"name": name, "transform": {"type": RT, "fields": fields}}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Image", "fields": fields}


# Every screen's root carries a canvas; a button is an image that the engine's button and the app's
# button turn into a control.
CANVAS = {"type": "Engine.UI.Canvas"}


def button_parts(sprite):
    return [image(sprite), {"type": "Engine.UI.Button"}, {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]


def label(text, color=None):
    fields = {"text": text}
    if color:
        fields["color"] = color
    return {"type": "Engine.UI.Label", "fields": fields}


def fit_to_screen(doc):
    """A screen's root canvas scales its layout to fit the device's screen whole: the layout's own
    size is the reference, and the side that fits less decides (so nothing falls off the edges)."""
    components = doc.get("components", [])
    types = [c.get("type") for c in components]
    size = doc.get("transform", {}).get("fields", {}).get("sizeDelta")
    if "Engine.UI.Canvas" in types and "Engine.UI.CanvasScaler" not in types and size:
        at = types.index("Engine.UI.Canvas") + 1
        components.insert(at, {"type": "Engine.UI.CanvasScaler", "fields": {
            "uiScaleMode": 1, "referenceResolution": size, "screenMatchMode": 1}})
    return doc


def write(library, package, name, doc):
    path = os.path.join(ROOT, library, package, name + ".prefab")
    with open(path, "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")


# The dialogs' library is built in too: the no-connection dialog has to show before the bundle host
# is known, and with no network at all.
ERROR_ASSETS = "LibraryGenericErrorAssets/PackageCommon/"


def generic_error(name, screen, panel, button_width):
    def action(n, x):
        return node("ActionButton" + n, [button_width, 110], [x, 0], button_parts(ERROR_ASSETS + "GenericErrorButton.png"),
                    [node("Label", [button_width, 110], None, [label("")])])
    visuals = node("Visuals", panel, [0, 0], [image(ERROR_ASSETS + "GenericErrorPanel.png")], [
        node("HeaderLabel", [panel[0] - 120, 90], [0, panel[1] / 2 - 90], [label("ERROR")]),
        node("SubHeaderLabel", [panel[0] - 120, 60], [0, panel[1] / 2 - 160], [label("")]),
        node("DividerImage", [panel[0] - 200, 4], [0, panel[1] / 2 - 200], [image(ERROR_ASSETS + "GenericErrorDivider.png")]),
        node("MessageLabel", [panel[0] - 160, panel[1] / 2], [0, 20], [label("There was an error.")]),
        node("CloseButton", [80, 80], [panel[0] / 2 - 60, panel[1] / 2 - 60], button_parts(ERROR_ASSETS + "GenericErrorClose.png")),
        node("ButtonContainer", [panel[0] - 100, 120], [0, -panel[1] / 2 + 100], None, [
            action("One", -(button_width + 20)), action("Two", 0), action("Three", button_width + 20)]),
    ])
    refs = {
        "Visuals": "Visuals",
        "ButtonContainer": "Visuals/ButtonContainer",
        "HeaderLabel": "Visuals/HeaderLabel",
        "SubHeaderLabel": "Visuals/SubHeaderLabel",
        "MessageLabel": "Visuals/MessageLabel",
        "DividerImage": "Visuals/DividerImage",
        "CloseButton": "Visuals/CloseButton",
    }
    for n in ("One", "Two", "Three"):
        button = "Visuals/ButtonContainer/ActionButton" + n
        refs["ActionButton" + n] = button
        refs["ActionButton" + n + "Image"] = button
        refs["ActionButton" + n + "Label"] = button + "/Label"
    doc = node(name, screen, None, [CANVAS, {"type": "Vexlo.Lotto.UI.GenericErrorContent", "fields": refs}],
               [visuals])
    write("LibraryGenericErrorAssets", "PackageCommon", name, doc)


# The loader's library is built in (the preloader needs it before the bundle host is known), and a
# built-in layout names its art by its path under the built-in resources.
LOADER_ASSETS = "LibraryGenericLoaderAssets/PackageCommon/"


def loader():
    def ball(i, x):
        path = "Visuals/Loader/Balls/Ball%d" % i
        return node("Ball%d" % i, [60, 160], [x, 0],
                    [{"type": "Vexlo.Lotto.UI.PreloaderBallElement", "fields": {
                        "BallAnchor": path + "/Anchor", "Shadow": path + "/Shadow",
                        "BallOrange": path + "/Anchor/Orange", "BallWhite": path + "/Anchor/White"}}],
                    [node("Anchor", [60, 160], [0, 40], None, [
                        node("White", [50, 50], [0, -80], [image(LOADER_ASSETS + "LoaderBallWhite.png")]),
                        node("Orange", [50, 50], [0, -80], [image(LOADER_ASSETS + "LoaderBallOrange.png")], active=False)]),
                     node("Shadow", [50, 14], [0, -35], [image(LOADER_ASSETS + "LoaderBallShadow.png")])])

    doc = node("ViewLottoLoader_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Lotto.UI.ViewLottoLoaderContent", "fields": {
            "BackgroundContainer": "BackgroundContainer",
            "Loader": "Visuals/Loader",
            "Visuals": "Visuals",
            "LogoContainer": "Visuals/LogoContainer",
            "m_LoaderPosition": "Visuals/Loader",
            "m_LoaderPositionMiddle": "Visuals/LoaderPositionMiddle",
            "m_LoaderPositionBottom": "Visuals/LoaderPositionBottom",
            "m_BackgroundCanvasGroup": "BackgroundContainer",
            "m_VisualsCanvasGroup": "Visuals",
            "BallElements": ["Visuals/Loader/Balls/Ball%d" % i for i in range(5)],
            "Background": "BackgroundContainer/Background",
            "Vignette": "BackgroundContainer/Vignette",
            "LottoLogo": "Visuals/LogoContainer/LottoLogo",
            "KenoLogo": "Visuals/LogoContainer/KenoLogo",
            "DownloadedLogo": "Visuals/LogoContainer/DownloadedLogo",
            "LoadingLabel": "Visuals/Loader/LoadingLabel",
            "ParticleGrid": "BackgroundContainer/ParticleGrid"}}], [
        node("BackgroundContainer", [1920, 1080], None,
             [{"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0}}], [
                 node("Background", [1920, 1080], None, [image(None, "#570E61FF")]),
                 node("Vignette", [1920, 1080], None, [image(None, "#000000FF")]),
                 node("ParticleGrid", [1920, 1080])]),
        node("Visuals", [1920, 1080], None, [{"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0}}], [
            node("LogoContainer", [600, 300], [0, 160], None, [
                node("LottoLogo", [600, 300], None, [image(LOADER_ASSETS + "LoaderLottoLogo.png")]),
                node("KenoLogo", [600, 300], None, [image(LOADER_ASSETS + "LoaderKenoLogo.png")], active=False),
                node("DownloadedLogo", [600, 300], None,
                     [{"type": "Engine.UI.RawImage", "fields": {"color": "#FFFFFF00"}},
                      {"type": "Engine.UI.AspectRatioFitter", "fields": {"aspectMode": 3}}],
                     active=False)]),
            node("LoaderPositionMiddle", [10, 10], [0, -120]),
            node("LoaderPositionBottom", [10, 10], [0, -380]),
            node("Loader", [500, 240], [0, -120], None, [
                node("Balls", [400, 160], [0, 30], None, [ball(i, -120 + 60 * i) for i in range(5)]),
                node("LoadingLabel", [500, 60], [0, -90], [label("LOADING", "#F4ABFFFF")])])])])
    write("LibraryGenericLoaderAssets", "PackageCommon", "ViewLottoLoader_TProc", doc)


def blocker():
    doc = node("ViewLottoBlocker_TProc", [1920, 1080], None,
               [CANVAS, {"type": "Vexlo.Lotto.UI.ViewLottoBlockerContent", "fields": {"BlackOverlay": "BlackOverlay"}}],
               [node("BlackOverlay", [1920, 1080], None, [image(None, "#00000000")])])
    write("LibraryProcessedPrefabs", "PackageTInternal", "ViewLottoBlocker_TProc", doc)


def fullscreen_lp_dialog():
    """The marketing service's full-screen dialog: its picture and close button take the pictures the
    message brings, so the layout holds no art of its own."""
    doc = node("FullscreenLPDialog_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.FullscreenLPDialogContent", "fields": {
            "CTABtn": "CTAImage", "CTAImage": "CTAImage", "CloseBtn": "CloseBtn",
            "CloseButtonImage": "CloseBtn"}}], [
        node("Blackout", [1920, 1080], None, [image(None, "#000000C0")]),
        node("CTAImage", [1440, 720], [0, 0], [{"type": "Engine.UI.RawImage"}, {"type": "Engine.UI.Button"},
                                              {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}]),
        node("CloseBtn", [100, 100], [0, 0], [{"type": "Engine.UI.RawImage"}, {"type": "Engine.UI.Button"},
                                             {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}])])
    write("LibraryProcessedPrefabs", "PackageTInternal", "FullscreenLPDialog_TProc", doc)


def null_view():
    doc = node("ViewNull_TProc", [1920, 1080], None, [CANVAS, {"type": "Vexlo.Lotto.UI.NullViewContent"}])
    write("LibraryProcessedPrefabs", "PackageTInternal", "ViewNull_TProc", doc)


# The fatal-error screen's two libraries (LibraryViewIWGameOverUIAssets, LibraryViewIWGameOverBGAssets)
# are built in: a fatal error can come before the configuration names the bundle host.
MAINTENANCE_ASSETS = "LibraryViewIWGameOverUIAssets/PackageCommon/"


def maintenance():
    doc = node("ViewMaintenanceError_TProc", [1920, 1080], None, [
        CANVAS,
        {"type": "Vexlo.Lotto.UI.ViewMaintenanceErrorContent", "fields": {
            "m_Visuals": "Visuals", "m_Background": "Background", "m_TryAgainBtn": "Visuals/TryAgainButton",
            "m_HeaderMessage": "Visuals/HeaderMessage", "m_SubHeaderMessage": "Visuals/SubHeaderMessage",
            "m_FooterMessage": "Visuals/FooterMessage"}}], [
        node("Background", [1920, 1080], None, [image(None, "#000000C0")]),
        node("Visuals", [1100, 760], [0, 0], [image(MAINTENANCE_ASSETS + "MaintenancePanel.png")], [
            node("HeaderMessage", [1000, 100], [0, 280], [label("OOPS!")]),
            node("SubHeaderMessage", [1000, 200], [0, 100],
                 [label("We are experiencing technical difficulties. Check back soon!")]),
            node("FooterMessage", [1000, 120], [0, -100],
                 [label("Don't forget to redeem your Tokens for MORE chances to WIN!")]),
            node("TryAgainButton", [360, 110], [0, -270], button_parts(MAINTENANCE_ASSETS + "MaintenanceButton.png"),
                 [node("Label", [360, 110], None, [label("TRY AGAIN")])])])])
    write("LibraryViewIWGameOverUIAssets", "PackageCommon", "ViewMaintenanceError_TProc", doc)


if __name__ == "__main__":
    generic_error("GenericError_TProc", [1920, 1080], [1100, 700], 320)
    generic_error("GenericErrorPortrait_TProc", [1080, 1920], [960, 900], 280)
    loader()
    blocker()
    null_view()
    fullscreen_lp_dialog()
    maintenance()

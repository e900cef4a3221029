#!/usr/bin/env python3
"""Writes the three boards' layouts into gamedata/libraries: the tic-tac-toe board with its square and
pay-table modal (LibraryViewRadAreVaAssets, LibraryViewRadAreVaBG, LibraryViewRadAreVaPaytableAssets),
the crossword board with its cells and help, pay-table and results modals
(LibraryViewDorovedarOredAssets), and the bingo board with its card square and pay-table modal
(LibraryVoravAveviAssets, LibraryVoravAveviBGAsset, LibraryVoravAveviPaytableAssets), with readable
scratch brushes and placeholder art. Run from the repository root after changing a layout here; the
written files are what the build packs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scratch_cards import brush, button, image, label, library, plain, raw_image, write  # noqa: E402
from screens import node  # noqa: E402

CANVAS = {"type": "Engine.UI.Canvas"}
SCREEN = [1920, 1080]
RAD = "LibraryViewRadAreVaAssets"
RAD_BG = "LibraryViewRadAreVaBG"
RAD_PAYTABLE = "LibraryViewRadAreVaPaytableAssets"
DOR = "LibraryViewDorovedarOredAssets"
VOR = "LibraryVoravAveviAssets"
VOR_BG = "LibraryVoravAveviBGAsset"
VOR_PAYTABLE = "LibraryVoravAveviPaytableAssets"
FILLED = {"type": 3, "fillMethod": 0, "fillAmount": 1}


def filled(color):
    comp = image(color)
    comp["fields"].update(FILLED)
    return comp


def grid(cell, spacing, columns):
    return {"type": "Engine.UI.GridLayoutGroup",
            "fields": {"cellSize": cell, "spacing": spacing, "constraint": 1, "constraintCount": columns,
                       "childAlignment": 4}}


def vertical(spacing):
    return {"type": "Engine.UI.VerticalLayoutGroup",
            "fields": {"spacing": spacing, "childAlignment": 4, "childControlWidth": False,
                       "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}}


def particles():
    """The scratch particles: a camera drawing them into a raw image over the board."""
    return [
        node("ScratchParticleCamera", [10, 10], None, [{"type": "Engine.Camera", "fields": {"depth": 5}}]),
        node("ScratchParticlesRawImage", SCREEN, None, [raw_image("#FFFFFFFF")]),
    ]


def intro():
    return node("IntroContainer", SCREEN, None, [{"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 1}}],
                [node("Splash", SCREEN, None, [raw_image()])])


def surface(size):
    # Clear, but it takes the finger: the drags that wear the coating away.
    return node("ScratchSurface", size, None, [image("#FFFFFF00", True), {"type": "Vexlo.Lotto.Scratch.ScratchSurface"}])


def modal(name, content_type, refs, panel, children, lib):
    doc = node(name, SCREEN, None, [CANVAS, {"type": content_type, "fields": refs}], [
        node("Blocker", SCREEN, None, [image("#000000AA", True)]),
        node("Visuals", panel, [0, 0], [image("#2A4365FF", True)], children),
    ])
    write(lib, name, doc)


# ---- Rad Are Va ------------------------------------------------------------------------------

LINES = [  # name, position, size, rotation is left to the art: straight bars suffice here
    ("diagonal1", [0, 0], [820, 24]), ("column1", [-205, 0], [24, 620]), ("row1", [0, 205], [620, 24]),
    ("row2", [0, 0], [620, 24]), ("column3", [205, 0], [24, 620]), ("diagonal2", [0, 0], [820, 24]),
    ("column2", [0, 0], [24, 620]), ("row3", [0, -205], [620, 24]),
]


def rad_are_va_element():
    write(RAD, "RadAreVaBoardElement_TProc", node("RadAreVaBoardElement_TProc", [190, 190], None, [
        image("#EDF2F7FF"), {"type": "Vexlo.Lotto.Scratch.RadAreVaBoardElement",
                             "fields": {"Marker_X": "Marker_X", "Marker_O": "Marker_O", "Particles": "Particles"}}], [
        node("Marker_X", [150, 150], None, [image("#E53E3EFF")], [node("Text", [150, 150], None, [label("X", "#FFFFFFFF")])]),
        node("Marker_O", [150, 150], None, [image("#3182CEFF")], [node("Text", [150, 150], None, [label("O", "#FFFFFFFF")])]),
        node("Particles", [10, 10], None, [{"type": "Engine.ParticleSystem"}]),
    ]))


def rad_are_va():
    area = "Visuals/ScratchAreaContainer/"
    refs = {
        "ElementSource": area + "BoardMarkerContainer/ElementSource",
        "BoardMarkerContainer": area + "BoardMarkerContainer",
        "BrushTexture": "RadAreVaScratchBrush.png",
        "Visuals": "Visuals",
        "ScratchAreaContainer": "Visuals/ScratchAreaContainer",
        "GameLogo": "Visuals/GameLogo",
        "ScratchSurface": area + "ScratchSurface",
        "ScratchArea": area + "ScratchArea",
        "Gridlines": [area + "Gridlines/Gridline" + str(i) for i in range(4)],
        "PrizeTagContainer": "Visuals/PrizeTagContainer",
        "PrizeCells": ["Visuals/PrizeTagContainer/PrizeCell" + str(i) for i in range(5)],
        "RevealAllBtn": "Visuals/RevealAllBtn",
        "WinLines": [area + "WinLines/" + n for n, _, _ in LINES],
        "IntroContainer": "IntroContainer",
        "Splash": "IntroContainer/Splash",
        "ProgressIdentifier": "Visuals/ProgressIdentifier",
        "RulesBtn": "Visuals/RulesBtn",
        "FactsBtn": "Visuals/FactsBtn",
        "PaytableBtn": "Visuals/PaytableBtn",
        "ScratchCardAnchor": area + "ScratchCardAnchor",
        "ScratchParticleCamera": "ScratchParticleCamera",
        "ScratchParticlesRawImage": "ScratchParticlesRawImage",
        "ScratchParticles": area + "ScratchCardAnchor/ScratchParticles",
    }
    board = [620, 620]
    tag = "Visuals/PrizeTagContainer/PrizeCell{}/"
    prize_cells = [node("PrizeCell" + str(i), [380, 100], None, [
        image("#FEFCBFFF"), {"type": "Vexlo.Lotto.Scratch.RadAreVaPrizeCell",
                             "fields": {"Currency": tag.format(i) + "Currency",
                                        "BonusCopy": tag.format(i) + "BonusCopy"}}], [
        node("Currency", [360, 50], [0, 20], [label("", "#1A202CFF")]),
        node("BonusCopy", [360, 36], [0, -28], [label("", "#4A5568FF")]),
    ]) for i in range(5)]
    doc = node("ViewRadAreVa_TProc", SCREEN, None, [CANVAS, {"type": "Vexlo.Lotto.Scratch.ViewScratchRadAreVaContent",
                                                             "fields": refs},
                                                    {"type": "Vexlo.Lotto.Scratch.RadAreVaDataManager"}], [
        node("Background", SCREEN, None, [raw_image("#FFFFFFFF", "RadAreVaBackground.png")]),
        node("Visuals", SCREEN, None, None, [
            node("GameLogo", [420, 160], [-690, 380], [raw_image("#FFFFFFFF", "RadAreVaLogo.png")]),
            node("ProgressIdentifier", [400, 60], [-690, 270], [label("Game 1 of 1")]),
            node("ScratchAreaContainer", [660, 660], [0, -20], [image("#1A202CFF")], [
                node("BoardMarkerContainer", board, None, [grid([190, 190], [25, 25], 3)], [
                    node("ElementSource", [190, 190], None, [image("#EDF2F7FF"), {
                        "type": "Vexlo.Lotto.Scratch.RadAreVaBoardElement"}], active=False)]),
                node("Gridlines", board, None, None, [
                    node("Gridline0", [12, 620], [-102, 0], [filled("#2D3748FF")]),
                    node("Gridline1", [12, 620], [102, 0], [filled("#2D3748FF")]),
                    node("Gridline2", [620, 12], [0, 102], [filled("#2D3748FF")]),
                    node("Gridline3", [620, 12], [0, -102], [filled("#2D3748FF")]),
                ]),
                node("WinLines", board, None, None, [
                    node(n, size, pos, [filled("#F6E05EFF")], active=False) for n, pos, size in LINES]),
                node("ScratchArea", board, None, [raw_image("#FFFFFFFF", "RadAreVaScratchForeground.png")]),
                surface(board),
                node("ScratchCardAnchor", [10, 10], None, None, [
                    node("ScratchParticles", [10, 10], None, [{"type": "Engine.ParticleSystem"}])]),
            ]),
            node("PrizeTagContainer", [400, 600], [660, -20], [vertical(12)], prize_cells),
            button("RevealAllBtn", [340, 110], [-690, 60], "REVEAL ALL"),
            button("PaytableBtn", [340, 90], [-690, -80], "PAY TABLE"),
            button("RulesBtn", [340, 90], [-690, -200], "OFFICIAL RULES"),
            button("FactsBtn", [340, 90], [-690, -320], "SWEEPSTAKES FACTS"),
        ]),
    ] + particles() + [intro()])
    write(RAD, "ViewRadAreVa_TProc", doc)


def rad_are_va_paytable():
    at = "Visuals/Cells/Cell{}/"
    cells = [node("Cell" + str(i), [700, 44], None, [
        image("#EDF2F7FF"), {"type": "Vexlo.Lotto.Scratch.RadAreVaPaytableCell",
                             "fields": {"Icon": at.format(i) + "Icon", "Currency": at.format(i) + "Currency",
                                        "BonusCopy": at.format(i) + "BonusCopy"}}], [
        node("Icon", [36, 36], [-320, 0], [image("#F6E05EFF")]),
        node("Currency", [260, 40], [-120, 0], [label("", "#1A202CFF")]),
        node("BonusCopy", [300, 40], [180, 0], [label("", "#4A5568FF")]),
    ]) for i in range(8)]
    refs = {"Visuals": "Visuals", "CloseBtn": "Visuals/CloseBtn", "Header": "Visuals/Header",
            "Instructions": "Visuals/Instructions", "PayTableCells": ["Visuals/Cells/Cell" + str(i) for i in range(8)]}
    modal("RadAreVaPayoutModal_TProc", "Vexlo.Lotto.Scratch.RadAreVaPayTableModalContent", refs, [1000, 860], [
        node("Header", [900, 70], [0, 370], [label("PAY TABLE")]),
        node("Instructions", [900, 60], [0, 300], [label("Uncover three in a row to win.")]),
        node("Cells", [760, 500], [0, 0], [vertical(8)], cells),
        button("CloseBtn", [300, 90], [0, -360], "CLOSE"),
    ], RAD_PAYTABLE)


# ---- Dorovedar Ored --------------------------------------------------------------------------

def crossword_cells():
    write(DOR, "CrosswordCell_TProc", node("CrosswordCell_TProc", [70, 70], None, [
        image("#FFFFFFFF"), {"type": "Vexlo.Lotto.Scratch.CrosswordCell",
                             "fields": {"Background": ".", "Letter": "Letter"}}], [
        node("Letter", [70, 70], None, [label("", "#000000FF")])]))
    write(DOR, "CrosswordPayoutHeaderCell_TProc", node("CrosswordPayoutHeaderCell_TProc", [700, 50], None, [
        image("#2D3748FF"), {"type": "Vexlo.Lotto.Scratch.CrosswordPayoutHeaderCell",
                             "fields": {"QuantityLbl": "QuantityLbl", "AwardLbl": "AwardLbl"}}], [
        node("QuantityLbl", [330, 46], [-175, 0], [label("")]),
        node("AwardLbl", [330, 46], [175, 0], [label("")])]))
    write(DOR, "CrosswordPayoutContentCell_TProc", node("CrosswordPayoutContentCell_TProc", [700, 46], None, [
        image("#FFFFFFFF"), {"type": "Vexlo.Lotto.Scratch.CrosswordPayoutContentCell",
                             "fields": {"Background": ".", "QuantityLbl": "QuantityLbl", "AwardLbl": "AwardLbl"}}], [
        node("QuantityLbl", [330, 42], [-175, 0], [label("", "#1A202CFF")]),
        node("AwardLbl", [330, 42], [175, 0], [label("", "#1A202CFF")])]))


def dorovedar_ored():
    refs = {
        "Canvas": ".",
        "CrosswordCellPrefab": "Board/CrosswordBoardBackground/Crossword/CrosswordCellPrefab",
        "m_CrosswordContainer": "Board/CrosswordBoardBackground/Crossword",
        "m_ScratchCardContainer": "Board/ScratchAreaBoardBackground/ScratchAreaBackground/Letters",
        "RulesBtn": "Board/Buttons/RulesBtn",
        "FactsBtn": "Board/Buttons/FactsBtn",
        "HelpBtn": "Board/Buttons/HelpBtn",
        "PaytableBtn": "Board/Buttons/PaytableBtn",
        "RevealAllBtn": "Board/Buttons/RevealAllBtn",
        "ScratchSurface": "Board/ScratchAreaBoardBackground/ScratchAreaBackground/ScratchSurface",
        "BrushTexture": "DorovedarOredScratchBrush.png",
        "ScratchArea": "Board/ScratchAreaBoardBackground/ScratchAreaBackground/ScratchArea",
        "IntroContainer": "IntroContainer",
        "Splash": "IntroContainer/Splash",
        "Logo": "Board/Logo",
        "ScratchForeground": "Board/ScratchAreaBoardBackground/ScratchForeground",
        "GameBackground": "GameBackground",
        "CrosswordBoardBackground": "Board/CrosswordBoardBackground",
        "CrosswordBoardBorder": "Board/CrosswordBoardBorder",
        "ScratchAreaBoardBackground": "Board/ScratchAreaBoardBackground",
        "ScratchAreaBackground": "Board/ScratchAreaBoardBackground/ScratchAreaBackground",
        "HelpIcon": "Board/Buttons/HelpBtn/HelpIcon",
        "RulesBackground": "Board/Buttons/RulesBtn",
        "PaytableIcon": "Board/Buttons/PaytableBtn/PaytableIcon",
        "ScratchAreaHeader": "Board/ScratchAreaBoardBackground/ScratchAreaHeader",
        "RulesLbl": "Board/Buttons/RulesBtn/Label",
        "FactsLbl": "Board/Buttons/FactsBtn/Label",
        "PaytableLbl": "Board/Buttons/PaytableBtn/Label",
    }
    letters = [760, 260]
    doc = node("ViewDorovedarOred_TProc", SCREEN, None, [CANVAS, {"type": "Vexlo.Lotto.Scratch.ViewDorovedarOredContent",
                                                                  "fields": refs}], [
        node("GameBackground", SCREEN, None, [raw_image("#FFFFFFFF", "DorovedarOredBackground.png")]),
        node("Board", SCREEN, None, None, [
            node("CrosswordBoardBorder", [820, 820], [-420, 0], [image("#1A202CFF")]),
            node("CrosswordBoardBackground", [800, 800], [-420, 0], [image("#2D3748FF")], [
                node("Crossword", [760, 760], None, [grid([68, 68], [4, 4], 10)], [
                    node("CrosswordCellPrefab", [68, 68], None, [image("#FFFFFFFF"), {
                        "type": "Vexlo.Lotto.Scratch.CrosswordCell"}], active=False)])]),
            node("Logo", [420, 140], [480, 400], [raw_image("#FFFFFFFF", "DorovedarOredLogo.png")]),
            node("ScratchAreaBoardBackground", [820, 400], [480, 80], [image("#2D3748FF")], [
                node("ScratchAreaHeader", [760, 50], [0, 160], [label("")]),
                node("ScratchForeground", [800, 380], None, [raw_image()]),
                node("ScratchAreaBackground", [780, 280], [0, -30], [image("#EDF2F7FF")], [
                    node("Letters", letters, None, [grid([90, 90], [10, 10], 7)]),
                    node("ScratchArea", letters, None, [raw_image("#FFFFFFFF", "DorovedarOredScratchForeground.png")]),
                    surface(letters),
                ]),
            ]),
            node("Buttons", [820, 360], [480, -320], None, [
                button("RevealAllBtn", [380, 100], [-200, 110], "REVEAL ALL"),
                node("HelpBtn", [380, 100], [200, 110], [image("#2B6CB0FF", True), {"type": "Engine.UI.Button"},
                                                        {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
                    node("HelpIcon", [60, 60], [-140, 0], [image("#FFFFFFFF")]),
                    node("Label", [260, 90], [30, 0], [label("HOW TO PLAY")])]),
                node("PaytableBtn", [380, 100], [-200, -10], [image("#2B6CB0FF", True), {"type": "Engine.UI.Button"},
                                                             {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], [
                    node("PaytableIcon", [60, 60], [-140, 0], [image("#FFFFFFFF")]),
                    node("Label", [260, 90], [30, 0], [label("PAY TABLE")])]),
                button("RulesBtn", [380, 100], [200, -10], "OFFICIAL RULES"),
                button("FactsBtn", [380, 100], [0, -130], "SWEEPSTAKES FACTS"),
            ]),
        ]),
        intro(),
    ])
    write(DOR, "ViewDorovedarOred_TProc", doc)


def dorovedar_ored_modals():
    modal("DorovedarOredHelpModal_TProc", "Vexlo.Lotto.Scratch.DorovedarOredHelpModalContent", {
        "Visuals": "Visuals", "Logo": "Visuals/Logo", "Header": "Visuals/Header", "Instructions": "Visuals/Instructions",
        "CloseBtn": "Visuals/CloseBtn", "PlayBtn": "Visuals/PlayBtn"}, [1000, 760], [
        node("Logo", [360, 120], [0, 280], [raw_image()]),
        node("Header", [900, 70], [0, 170], [label("")]),
        node("Instructions", [880, 300], [0, -20], [label("")]),
        button("CloseBtn", [300, 90], [0, -300], "CLOSE"),
        button("PlayBtn", [300, 90], [0, -300], "PLAY"),
    ], DOR)
    modal("DorovedarOredPayoutModal_TProc", "Vexlo.Lotto.Scratch.DorovedarOredPayoutModalContent", {
        "Visuals": "Visuals", "CloseBtn": "Visuals/CloseBtn",
        "CrosswordPayoutHeaderCellPrefab": "Visuals/Cells/HeaderTemplate",
        "CrosswordPayoutContentCellPrefab": "Visuals/Cells/ContentTemplate",
        "m_PayoutCellContainer": "Visuals/Cells", "m_Header": "Visuals/Header"}, [1000, 860], [
        node("Header", [900, 70], [0, 370], [label("PAY TABLE")]),
        node("Cells", [760, 560], [0, 10], [vertical(4)], [
            node("HeaderTemplate", [700, 50], None, [image("#2D3748FF"), {
                "type": "Vexlo.Lotto.Scratch.CrosswordPayoutHeaderCell"}], active=False),
            node("ContentTemplate", [700, 46], None, [image("#FFFFFFFF"), {
                "type": "Vexlo.Lotto.Scratch.CrosswordPayoutContentCell"}], active=False)]),
        button("CloseBtn", [300, 90], [0, -360], "CLOSE"),
    ], DOR)
    modal("DorovedarOredResultsModal_TProc", "Vexlo.Lotto.Scratch.DorovedarOredResultsModalContent", {
        "Visuals": "Visuals", "Matches": "Visuals/Matches", "Rewards": "Visuals/Rewards",
        "Background": "Visuals/Background"}, [900, 500], [
        node("Background", [880, 480], None, [image("#FFFFFFFF")]),
        node("Matches", [800, 100], [0, 80], [label("", "#1A202CFF")]),
        node("Rewards", [800, 100], [0, -60], [label("0", "#1A202CFF")]),
    ], DOR)


# ---- Vorav Avevi -----------------------------------------------------------------------------

SPOTS = 24


def vorav_avevi_square():
    write(VOR, "VoravAveviCardElement_TProc", node("VoravAveviCardElement_TProc", [76, 76], None, [
        image("#FFFFFFFF"), {"type": "Vexlo.Lotto.Scratch.VoravAveviCardElement",
                             "fields": {"NumberLabel": "NumberLabel", "VexloLogo": "VexloLogo", "Dot": "Dot"}}], [
        node("Dot", [60, 60], None, [image("#8B8B8BFF")]),
        node("VexloLogo", [60, 60], None, [image("#E53E3EFF")], active=False),
        node("NumberLabel", [76, 76], None, [label("0", "#1A202CFF")]),
    ]))


def vorav_avevi():
    area = "Visuals/ScratchAreaContainer/"
    refs = {
        "BoardMarkers": [area + "BoardMarkerContainer/Spot" + str(i) for i in range(SPOTS)],
        "CardElementSource": "Visuals/Cards/CardOne/CardElementSource",
        "BoardMarkerContainer": area + "BoardMarkerContainer",
        "BingoCards": ["Visuals/Cards/CardOne", "Visuals/Cards/CardTwo"],
        "BrushRenderer": "", "BrushTexture": "VoravAveviScratchBrush.png", "BrushImage": "",
        "Visuals": "Visuals",
        "ScratchAreaContainer": "Visuals/ScratchAreaContainer",
        "RevealButtonContainer": "Visuals/RevealButtonContainer",
        "ScratchSurface": area + "ScratchSurface",
        "ScratchBackground": area + "ScratchBackground",
        "ScratchArea": area + "ScratchArea",
        "ScratchAreaRenderer": "",
        "Logo_Ball": "Visuals/Logos/Logo_Ball", "Logo_Bingo": "Visuals/Logos/Logo_Bingo",
        "Logo_Bucks": "Visuals/Logos/Logo_Bucks", "Logo_Win": "Visuals/Logos/Logo_Win",
        "Logo_Vexlo": "Visuals/Logos/Logo_Vexlo",
        "Background": "Background",
        "Decor_ChipsLeft": "Visuals/Decor_ChipsLeft", "Decor_ChipsRight": "Visuals/Decor_ChipsRight",
        "Decor_DotMarker": "Visuals/Decor_DotMarker",
        "CardResults": ["Visuals/Cards/ResultsOne", "Visuals/Cards/ResultsTwo"],
        "RevealAllBtn": "Visuals/RevealButtonContainer/RevealAllBtn",
        "IntroContainer": "IntroContainer", "Splash": "IntroContainer/Splash",
        "RulesBtn": "Visuals/RevealButtonContainer/RulesBtn", "FactsBtn": "Visuals/RevealButtonContainer/FactsBtn",
        "PaytableBtn": "Visuals/RevealButtonContainer/PaytableBtn",
        "ProgressIdentifier": "Visuals/ProgressIdentifier",
        "ScratchCardAnchor": area + "ScratchCardAnchor",
        "ScratchParticleCamera": "ScratchParticleCamera",
        "ScratchParticlesRawImage": "ScratchParticlesRawImage",
        "ScratchParticles": area + "ScratchCardAnchor/ScratchParticles",
    }
    # ScratchAreaRenderer and BrushRenderer are renderers of the art's own; the board reads neither.
    for unused in ("BrushRenderer", "ScratchAreaRenderer", "BrushImage"):
        del refs[unused]
    board = [560, 400]
    spot = area + "BoardMarkerContainer/Spot{}/"
    spots = [node("Spot" + str(i), [80, 80], None, [image("#FEFCBFFF"), {
        "type": "Vexlo.Lotto.Scratch.VoravAveviBoardElement",
        "fields": {"NumberLabel": spot.format(i) + "NumberLabel", "Particles": spot.format(i) + "Particles"}}], [
        node("NumberLabel", [80, 80], None, [label("0", "#1A202CFF")]),
        node("Particles", [10, 10], None, [{"type": "Engine.ParticleSystem"}])]) for i in range(SPOTS)]

    def card(name, x):
        # The squares lie in a 5 x 5 grid straight under the card object.
        return node(name, [400, 400], [x, -80], [image("#2D3748FF"), grid([76, 76], [4, 4], 5)], [
            node("CardElementSource", [76, 76], None, [image("#FFFFFFFF"), {
                "type": "Vexlo.Lotto.Scratch.VoravAveviCardElement"}], active=False)])

    def results(name, x):
        at = "Visuals/Cards/" + name + "/"
        return node(name, [400, 100], [x, 200], [{"type": "Vexlo.Lotto.Scratch.VoravAveviCardResultsElement",
                                                  "fields": {"CardResults": at + "CardResults",
                                                             "CardPayout": at + "CardPayout"}}], [
            node("CardResults", [400, 50], [0, 20], [label("")], active=False),
            node("CardPayout", [400, 50], [0, -30], [label("")], active=False)])
    cards = node("Cards", [900, 520], [420, -40], None, [card("CardOne", -220), card("CardTwo", 220),
                                                          results("ResultsOne", -220), results("ResultsTwo", 220)])
    doc = node("ViewVoravAvevi_TProc", SCREEN, None, [CANVAS, {"type": "Vexlo.Lotto.Scratch.ViewScratchVoravAveviContent",
                                                               "fields": refs},
                                                      {"type": "Vexlo.Lotto.Scratch.VoravAveviDataManager"}], [
        node("Background", SCREEN, None, [raw_image("#FFFFFFFF", "VoravAveviBackground.png")]),
        node("Visuals", SCREEN, None, None, [
            node("Logos", [600, 200], [-560, 420], None, [
                node("Logo_Ball", [120, 120], [-220, 0], [image("#F6E05EFF")]),
                node("Logo_Bingo", [140, 80], [-70, 0], [image("#E53E3EFF")]),
                node("Logo_Bucks", [140, 80], [80, 0], [image("#48BB78FF")]),
                node("Logo_Win", [100, 80], [210, 0], [image("#3182CEFF")]),
                node("Logo_Vexlo", [120, 40], [0, -80], [image("#FFFFFFFF")]),
            ]),
            node("ProgressIdentifier", [400, 50], [-560, 300], [label("Game 1 of 1")]),
            node("ScratchAreaContainer", [600, 440], [-560, -20], [image("#1A202CFF")], [
                node("ScratchBackground", board, None, [raw_image("#EDF2F7FF")]),
                node("BoardMarkerContainer", board, None, [grid([84, 84], [8, 8], 6)], spots),
                node("ScratchArea", board, None, [raw_image("#FFFFFFFF", "VoravAveviScratchForeground.png")]),
                surface(board),
                node("ScratchCardAnchor", [10, 10], None, None, [
                    node("ScratchParticles", [10, 10], None, [{"type": "Engine.ParticleSystem"}])]),
            ]),
            cards,
            node("Decor_ChipsLeft", [120, 120], [-900, -420], [image("#ED8936FF")]),
            node("Decor_ChipsRight", [120, 120], [900, -420], [image("#ED8936FF")]),
            node("Decor_DotMarker", [80, 80], [900, 420], [image("#9F7AEAFF")]),
            node("RevealButtonContainer", [1200, 110], [-100, -470], None, [
                button("RevealAllBtn", [300, 96], [-460, 0], "REVEAL ALL"),
                button("PaytableBtn", [260, 96], [-160, 0], "PAY TABLE"),
                button("RulesBtn", [260, 96], [120, 0], "OFFICIAL RULES"),
                button("FactsBtn", [300, 96], [420, 0], "SWEEPSTAKES FACTS"),
            ]),
        ]),
    ] + particles() + [intro()])
    write(VOR, "ViewVoravAvevi_TProc", doc)


def vorav_avevi_paytable():
    at = "Visuals/Cells/Cell{}/"
    cells = [node("Cell" + str(i), [760, 40], None, [
        image("#EDF2F7FF"), {"type": "Vexlo.Lotto.Scratch.VoravAveviPayTableCell",
                             "fields": {"Icon": at.format(i) + "Icon", "Header": at.format(i) + "Header",
                                        "Currency": at.format(i) + "Currency"}}], [
        node("Icon", [32, 32], [-350, 0], [image("#F6E05EFF")]),
        node("Header", [360, 36], [-120, 0], [label("", "#1A202CFF")]),
        node("Currency", [300, 36], [220, 0], [label("", "#2B6CB0FF")]),
    ]) for i in range(12)]
    refs = {"Visuals": "Visuals", "CloseBtn": "Visuals/CloseBtn", "Header": "Visuals/Header",
            "Instructions": "Visuals/Instructions", "PayTableCells": ["Visuals/Cells/Cell" + str(i) for i in range(12)]}
    modal("VoravAveviPayoutModal_TProc", "Vexlo.Lotto.Scratch.VoravAveviPayTableModalContent", refs, [1000, 940], [
        node("Header", [900, 60], [0, 420], [label("HOW TO PLAY")]),
        node("Instructions", [900, 60], [0, 360], [label("Scratch the caller numbers to mark both cards.")]),
        node("Cells", [780, 600], [0, 0], [vertical(6)], cells),
        button("CloseBtn", [300, 86], [0, -400], "CLOSE"),
    ], VOR_PAYTABLE)


if __name__ == "__main__":
    library(RAD, {
        "RadAreVaScratchBrush.png": brush(48),
        "RadAreVaScratchForeground.png": (200, 200, lambda x, y: (180, 180, 190, 255)),
        "RadAreVaLogo.png": plain((230, 60, 60, 255)),
        "RadAreVaBackground.png": plain((30, 60, 110, 255)),
    })
    # A layout names pictures of its own bundle only: the background library carries its art apart.
    library(RAD_BG, {"RadAreVaBackgroundArt.png": plain((30, 60, 110, 255))})
    library(RAD_PAYTABLE, {})
    rad_are_va_element()
    rad_are_va()
    rad_are_va_paytable()
    library(DOR, {
        "DorovedarOredScratchBrush.png": brush(40),
        "DorovedarOredScratchForeground.png": (240, 80, lambda x, y: (160, 170, 190, 255)),
        "DorovedarOredLogo.png": plain((120, 40, 160, 255)),
        "DorovedarOredBackground.png": plain((25, 35, 60, 255)),
    })
    crossword_cells()
    dorovedar_ored()
    dorovedar_ored_modals()
    library(VOR, {
        "VoravAveviScratchBrush.png": brush(44),
        "VoravAveviScratchForeground.png": (220, 160, lambda x, y: (200, 170, 60, 255)),
        "VoravAveviBackground.png": plain((20, 90, 60, 255)),
    })
    library(VOR_BG, {"VoravAveviBackgroundArt.png": plain((20, 90, 60, 255))})
    library(VOR_PAYTABLE, {})
    vorav_avevi_square()
    vorav_avevi()
    vorav_avevi_paytable()

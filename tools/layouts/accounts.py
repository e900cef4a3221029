#!/usr/bin/env python3
"""Writes the layouts of the account screens (sign-in prompts, path registration modal, merge and
suggestion screens, guest reminder) into gamedata/libraries. Run from the repository root after
changing a layout here; the written .prefab files are what the build packs."""
import json
import os

from screens import fit_to_screen, CANVAS, ROOT, button_parts, image, label, node

LOGIN = "LibraryL22UserLoginAssets"
PATH_MODAL = "LibraryLottoPathRegistrationModalAssets"
PANEL = "#2A0E33FF"
FIELD = "#FFFFFFFF"
BUTTON = "#61EE1CFF"


def write(library, name, doc):
    folder = os.path.join(ROOT, library, "PackageCommon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab"), "w") as f:
        json.dump(fit_to_screen(doc), f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, library, "library.json"), "w") as f:
        f.write('{\n  "Packages": {\n    "PackageCommon": {"Type": 1, "Version": 1}\n  }\n}\n')


# A button's label is its child, so the button takes the taps on it.
def button(name, size, pos, label_name=None):
    children = [node(label_name, size, None, [label("")])] if label_name else None
    return node(name, size, pos, [image(None, BUTTON), {"type": "Engine.UI.Button"},
                                  {"type": "Tarsil.UGUI.BaseLottoUGUIButton"}], children)


def input_field(name, size, pos, path, content_type=0, hide_mobile_input=False):
    fields = {"textComponent": path + "/Text", "placeholder": path + "/Placeholder", "contentType": content_type}
    if hide_mobile_input:
        fields["shouldHideMobileInput"] = True
    return node(name, size, pos, [
        image(None, FIELD),
        {"type": "Engine.UI.InputField", "fields": fields},
        {"type": "Tarsil.UGUI.UGUIInputField"}], [
        node("Text", size, None, [label("")]),
        node("Placeholder", size, None, [label("")])])


LABEL_OF = {'RegisterLbl': 'RegisterBtn', 'SignInLbl': 'SignInBtn', 'ForgotPassLbl': 'ForgotPassBtn', 'PrivacyPolicyLbl': 'PrivacyPolicyBtn', 'ConfirmLbl': 'ConfirmEmailBtn', 'FacebookLoginLbl': 'FacebookLoginBtn', 'VexloLoginLbl': 'VexloLoginBtn', 'ContinueBtnLbl': 'ContinueBtn', 'CreateAccountLbl': 'CreateAccountBtn'}


def nest(refs, v):
    """Points the references of button labels at their place under the button."""
    for lbl, btn in LABEL_OF.items():
        if lbl in refs:
            refs[lbl] = refs[btn] + "/" + lbl


def marker(name, pos):
    return node(name, [10, 10], pos)


def email_entry_prompt():
    v = "Visuals"
    visuals = node(v, [1100, 760], [0, 0], [image(None, PANEL)], [
        node("InfoLbl", [1000, 80], [0, 300], [label("")]),
        node("ErrorLbl", [1000, 80], [0, 300], [label("")]),
        marker("InputSelectedPosition", [0, 300]),
        marker("EmailPosition", [0, 150]),
        marker("PasswordPosition", [0, 20]),
        input_field("EmailInput", [800, 100], [0, 150], v + "/EmailInput", 6),
        input_field("PasswordInput", [800, 100], [0, 20], v + "/PasswordInput", 7),
        button("SignInBtn", [400, 110], [0, -130], "SignInLbl"),
        button("ForgotPassBtn", [360, 70], [-220, -270], "ForgotPassLbl"),
        button("PrivacyPolicyBtn", [360, 70], [220, -270], "PrivacyPolicyLbl"),
        button("CloseBtn", [80, 80], [490, 320]),
    ])
    refs = {k: v + "/" + k for k in (
        "InputSelectedPosition", "EmailPosition", "PasswordPosition", "SignInBtn", "ForgotPassBtn", "CloseBtn",
        "PrivacyPolicyBtn", "InfoLbl", "ErrorLbl", "SignInLbl", "ForgotPassLbl", "PrivacyPolicyLbl",
        "EmailInput", "PasswordInput")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "EmailEntryPrompt_TProc", node("EmailEntryPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.EmailEntryPromptContent", "fields": refs}], [visuals]))


def email_confirmation_prompt():
    v = "Visuals"
    visuals = node(v, [1100, 700], [0, 0], [image(None, PANEL)], [
        node("InfoLbl", [1000, 160], [0, 240], [label("")]),
        node("ErrorLbl", [1000, 160], [0, 240], [label("")]),
        node("ConfirmEmailLbl", [1000, 60], [0, 130], [label("Confirm your email")]),
        node("PlaceholderLbl", [800, 50], [0, 80], [label("")]),
        marker("InputSelectedPosition", [0, 240]),
        marker("EmailPosition", [0, 20]),
        input_field("EmailInput", [800, 100], [0, 20], v + "/EmailInput", 6),
        button("ConfirmEmailBtn", [400, 110], [0, -180], "ConfirmLbl"),
        button("CloseBtn", [80, 80], [490, 290]),
    ])
    refs = {k: v + "/" + k for k in (
        "InputSelectedPosition", "EmailPosition", "ConfirmEmailBtn", "CloseBtn", "InfoLbl", "ErrorLbl",
        "ConfirmEmailLbl", "PlaceholderLbl", "ConfirmLbl", "EmailInput")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "EmailConfirmationPrompt_TProc", node("EmailConfirmationPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.EmailConfirmationPromptContent", "fields": refs}], [visuals]))


def guest_upgrade_error():
    v = "Visuals"
    visuals = node(v, [1100, 700], [0, 0], [image(None, PANEL)], [
        node("MessageLbl", [1000, 260], [0, 140], [label("")]),
        button("FacebookLoginBtn", [420, 110], [-230, -160], "FacebookLoginLbl"),
        button("VexloLoginBtn", [420, 110], [230, -160], "VexloLoginLbl"),
        button("CloseBtn", [80, 80], [490, 290]),
    ])
    refs = {k: v + "/" + k for k in (
        "FacebookLoginBtn", "VexloLoginBtn", "CloseBtn", "MessageLbl", "FacebookLoginLbl", "VexloLoginLbl")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "GuestUpgradeError_TProc", node("GuestUpgradeError_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.GuestUpgradeErrorContent", "fields": refs}], [visuals]))


def merge_account_error():
    v = "Visuals"
    visuals = node(v, [1100, 760], [0, 0], [image(None, PANEL)], [
        node("MessageLbl", [1000, 80], [0, 300], [label("")]),
        node("DeleteAccountHeaderLbl", [480, 60], [-260, 180], [label("")]),
        node("DeleteAccountEmailLbl", [480, 60], [-260, 110], [label("")]),
        node("DeleteAccountTokensLbl", [480, 60], [-260, 40], [label("")]),
        node("FinalAccountHeaderLbl", [480, 60], [260, 180], [label("")]),
        node("FinalAccountEmailLbl", [480, 60], [260, 110], [label("")]),
        node("FinalAccountTokensLbl", [480, 60], [260, 40], [label("")]),
        button("ContinueBtn", [400, 110], [0, -250], "ContinueBtnLbl"),
        button("CloseBtn", [80, 80], [490, 320]),
    ])
    refs = {k: v + "/" + k for k in (
        "ContinueBtn", "CloseBtn", "MessageLbl", "ContinueBtnLbl", "DeleteAccountHeaderLbl", "DeleteAccountEmailLbl",
        "DeleteAccountTokensLbl", "FinalAccountHeaderLbl", "FinalAccountEmailLbl", "FinalAccountTokensLbl")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "MergeAccountError_TProc", node("MergeAccountError_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.MergeAccountErrorContent", "fields": refs}], [visuals]))


def suggestion_cell(name, path, active=True):
    prefix = path + "/" if path else ""
    return node(name, [1000, 110], [0, 0], [
        image(None, FIELD), {"type": "Engine.UI.Button"},
        {"type": "Vexlo.Lotto.UI.AccountSuggestionCell", "fields": {
            "HeaderLbl": prefix + "HeaderLbl", "EmailLbl": prefix + "EmailLbl", "TokenLbl": prefix + "TokenLbl"}}], [
        node("HeaderLbl", [300, 100], [-340, 0], [label("")]),
        node("EmailLbl", [400, 100], [20, 0], [label("")]),
        node("TokenLbl", [240, 100], [380, 0], [label("")])], active=active)


def account_suggestion_modal():
    v = "Visuals"
    # The cells the modal makes are copies of this layout; the modal's own template stays hidden.
    write(LOGIN, "AccountSuggestionCell_TProc", suggestion_cell("AccountSuggestionCell_TProc", ""))
    visuals = node(v, [1100, 860], [0, 0], [image(None, PANEL)], [
        node("BodyLbl", [1000, 200], [0, 300], [label("")]),
        node("FinalHeaderLbl", [1000, 50], [0, 180], [label("")]),
        node("SuggestionContent", [1000, 400], [0, -20], [
            {"type": "Engine.UI.VerticalLayoutGroup", "fields": {"spacing": 10}}]),
        suggestion_cell("AccountSuggestionCell", v + "/AccountSuggestionCell", active=False),
        button("CreateAccountBtn", [480, 110], [0, -340], "CreateAccountLbl"),
        button("CloseBtn", [80, 80], [490, 370]),
    ])
    refs = {k: v + "/" + k for k in (
        "SuggestionContent", "CreateAccountBtn", "CloseBtn", "BodyLbl", "CreateAccountLbl", "FinalHeaderLbl",
        "AccountSuggestionCell")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "AccountSuggestionModal_TProc", node("AccountSuggestionModal_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.AccountSuggestionModalContent", "fields": refs}], [visuals]))


def path_registration_modal():
    v = "Visuals"
    visuals = node(v, [1920, 1080], [0, 0], None, [
        node("TopVisuals", [1200, 600], [0, 120], [image(None, PANEL)], [
            node("MessageLbl", [1100, 220], [0, 120], [label("")]),
            node("FooterMessageLbl", [1100, 80], [0, -80], [label("")]),
            button("ContinueBtn", [420, 110], [0, -210], "ContinueBtnLbl")]),
        button("CloseBtn", [80, 80], [640, 440]),
        node("ParticleGridAsset", [1920, 1080], None, None, active=False),
    ])
    refs = {
        "Visuals": v, "MessageLbl": v + "/TopVisuals/MessageLbl", "FooterMessageLbl": v + "/TopVisuals/FooterMessageLbl",
        "ContinueBtnLbl": v + "/TopVisuals/ContinueBtn/ContinueBtnLbl", "ContinueBtn": v + "/TopVisuals/ContinueBtn",
        "CloseBtn": v + "/CloseBtn", "ParticleGridAsset": v + "/ParticleGridAsset",
        "TopVisuals": v + "/TopVisuals", "CloseBtnRect": v + "/CloseBtn"}
    write(PATH_MODAL, "LottoPathRegistrationModal_TProc", node("LottoPathRegistrationModal_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.LottoPathRegistrationModalContent", "fields": refs}], [visuals]))


def mini_reg_entry_prompt():
    # Plain text for the addresses: blanks typed around an address reach the checks, which trim them.
    v = "Visuals"
    visuals = node(v, [1100, 900], [0, 0], [image(None, PANEL)], [
        node("InfoLbl", [1000, 80], [0, 380], [label("")]),
        node("ErrorLbl", [1000, 80], [0, 380], [label("")]),
        marker("InputSelectedPosition", [0, 300]),
        marker("EmailPosition", [0, 260]),
        marker("ConfirmEmailPosition", [0, 140]),
        marker("PasswordPosition", [0, 20]),
        marker("ConfirmPasswordPosition", [0, -100]),
        input_field("EmailInput", [800, 100], [0, 260], v + "/EmailInput", 0, True),
        input_field("ConfirmEmailInput", [800, 100], [0, 140], v + "/ConfirmEmailInput", 0, True),
        input_field("PasswordInput", [800, 100], [0, 20], v + "/PasswordInput", 7, True),
        input_field("ConfirmPasswordInput", [800, 100], [0, -100], v + "/ConfirmPasswordInput", 7, True),
        button("RegisterBtn", [400, 110], [0, -250], "RegisterLbl"),
        button("PrivacyPolicyBtn", [360, 70], [0, -380], "PrivacyPolicyLbl"),
        button("CloseBtn", [80, 80], [490, 400]),
    ])
    refs = {k: v + "/" + k for k in (
        "InputSelectedPosition", "EmailPosition", "ConfirmEmailPosition", "PasswordPosition",
        "ConfirmPasswordPosition", "RegisterBtn", "CloseBtn", "PrivacyPolicyBtn", "InfoLbl", "ErrorLbl",
        "RegisterLbl", "PrivacyPolicyLbl", "EmailInput", "ConfirmEmailInput", "PasswordInput",
        "ConfirmPasswordInput")}
    refs["Visuals"] = v
    nest(refs, v)
    write(LOGIN, "MiniRegEntryPrompt_TProc", node("MiniRegEntryPrompt_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.MiniRegEntryPromptContent", "fields": refs}], [visuals]))


def view_login():
    v = "Visuals"
    visuals = node(v, [1920, 1080], [0, 0], None, [
        node("Logo", [700, 260], [0, 300], [image(None, PANEL)]),
        node("Title", [1000, 90], [0, 130], [label("")]),
        node("DescriptionLbl", [1200, 120], [0, 10], [label("")]),
        button("FacebookLoginBtn", [560, 120], [-320, -170], "FacebookLoginLbl"),
        button("VexloLoginBtn", [560, 120], [320, -170], "VexloLoginLbl"),
    ])
    bottom = node("BottomEffectsContainer", [1920, 200], [0, -440], [image(None, PANEL)])
    refs = {k: v + "/" + k for k in ("FacebookLoginBtn", "VexloLoginBtn", "FacebookLoginLbl", "VexloLoginLbl",
                                     "DescriptionLbl")}
    refs["Visuals"] = v
    refs["BottomEffectsContainer"] = "BottomEffectsContainer"
    nest(refs, v)
    refs["TransitionManager.TopElements"] = [v + "/Logo", v + "/Title", v + "/FacebookLoginBtn", v + "/VexloLoginBtn"]
    refs["TransitionManager.BottomElement"] = "BottomEffectsContainer"
    refs["TransitionManager.DesctiptionLbl"] = v + "/DescriptionLbl"
    write(LOGIN, "ViewLogin_TProc", node("ViewLogin_TProc", [1920, 1080], None, [
        CANVAS, {"type": "Vexlo.Lotto.UI.ViewLoginContent", "fields": refs}], [visuals, bottom]))


if __name__ == "__main__":
    email_entry_prompt()
    email_confirmation_prompt()
    guest_upgrade_error()
    merge_account_error()
    account_suggestion_modal()
    path_registration_modal()
    mini_reg_entry_prompt()
    view_login()

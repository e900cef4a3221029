/*
 * Shows the VIP modal: its texts, then either a register button or a badge with a progress ring,
 * and the animation between two tiers. InitContent supplies the panel and height that PlayIn and
 * PlayOut slide with. SetRegisterButtonVisible and the message style must be settled before
 * SetVIPLevel, which reads both, puts the old state on screen and builds one badge sequence from
 * the Build helpers. Button clicks go to the controller, and the close button and the auto-close
 * timer both end in Close. Slide and badge animation run in separate sequences, and DisposeSelf
 * kills both.
 */
#include "rewards/vip/VipModalContent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/ColorUtility.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "rewards/util/ColorConstants.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "rewards/vip/VipModalController.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tween;
using Engine::Tweening::Tweens;

namespace {
// The registration is a side effect of initialising this constant, so it happens during static
// initialisation without an explicit call.
const bool s_Registered = Engine::ComponentRegistry::Register<VipModalContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.VipModalContent");

// Turns percent into the ring's fill and clamps it: 45 gives 0.45, 130 gives 1 and -5 gives 0.
float Fill01(int32_t percent) {
    return std::clamp(static_cast<float>(percent) * 0.01f, 0.0f, 1.0f);
}
// Guards the index into m_badgeIcons, which has four slots; BadgeType::None is -1 and fails here.
bool IsTier(int32_t tier) {
    return tier >= 0 && tier <= 3;
}
}  // namespace

// Binds each scene reference to its name. AssertEditorAssignments lists the same references, so a
// new one belongs in both.
void VipModalContent::DescribeFields(Engine::FieldTable<VipModalContent>& f) {
    using C = VipModalContent;
    f.Field("m_visuals", &C::m_visuals);
    f.Field("m_mainText", &C::m_mainText);
    f.Field("m_subText", &C::m_subText);
    f.Field("m_registerButtonText", &C::m_registerButtonText);
    f.Field("m_playerNameText", &C::m_playerNameText);
    f.Field("m_helpButton", &C::m_helpButton);
    f.Field("m_closeButton", &C::m_closeButton);
    f.Field("m_registerButton", &C::m_registerButton);
    f.Field("m_backgroundLevelUp", &C::m_backgroundLevelUp);
    f.Field("m_backgroundLevelDown", &C::m_backgroundLevelDown);
    f.Field("m_helpButtonImage", &C::m_helpButtonImage);
    f.Field("m_closeButtonImage", &C::m_closeButtonImage);
    f.Field("m_badgeRing", &C::m_badgeRing);
    f.Field("m_badgeRingBg", &C::m_badgeRingBg);
    f.Field("m_badgeImageRegular", &C::m_badgeImageRegular);
    f.Field("m_badgeRingShine", &C::m_badgeRingShine);
    f.Field("m_badgeIconShine", &C::m_badgeIconShine);
    f.Field("m_badgeIconRegular", &C::m_badgeIconRegular);
    f.Field("m_badgeIconVIP", &C::m_badgeIconVIP);
    f.Field("m_badgeIconVIPElite", &C::m_badgeIconVIPElite);
}

void VipModalContent::AssertEditorAssignments() {
    AssertAssigned(m_visuals, "m_visuals");
    AssertAssigned(m_mainText, "m_mainText");
    AssertAssigned(m_subText, "m_subText");
    AssertAssigned(m_registerButtonText, "m_registerButtonText");
    AssertAssigned(m_playerNameText, "m_playerNameText");
    AssertAssigned(m_helpButton, "m_helpButton");
    AssertAssigned(m_closeButton, "m_closeButton");
    AssertAssigned(m_registerButton, "m_registerButton");
    AssertAssigned(m_backgroundLevelUp, "m_backgroundLevelUp");
    AssertAssigned(m_backgroundLevelDown, "m_backgroundLevelDown");
    AssertAssigned(m_helpButtonImage, "m_helpButtonImage");
    AssertAssigned(m_closeButtonImage, "m_closeButtonImage");
    AssertAssigned(m_badgeRing, "m_badgeRing");
    AssertAssigned(m_badgeRingBg, "m_badgeRingBg");
    AssertAssigned(m_badgeImageRegular, "m_badgeImageRegular");
    AssertAssigned(m_badgeRingShine, "m_badgeRingShine");
    AssertAssigned(m_badgeIconShine, "m_badgeIconShine");
    AssertAssigned(m_badgeIconRegular, "m_badgeIconRegular");
    AssertAssigned(m_badgeIconVIP, "m_badgeIconVIP");
    AssertAssigned(m_badgeIconVIPElite, "m_badgeIconVIPElite");
}

void VipModalContent::OnCreate() {
    BaseLottoUGUIContent::OnCreate();
    // Indexed by the BadgeType value: NonPlayer (0) and Player (1) share the regular icon, then
    // come VIP (2) and VIPElite (3). The icon references must already be assigned, since the table
    // copies them here.
    m_badgeIcons = {m_badgeIconRegular, m_badgeIconRegular, m_badgeIconVIP, m_badgeIconVIPElite};
    if (!m_UpdateHandle) m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("VipModalContent");
}

// Must run before PlayIn and PlayOut: without ContentVisuals they skip the slide and complete at
// once. ScreenHeight keeps its earlier value if the transform is not a RectTransform.
void VipModalContent::InitContent() {
    ContentVisuals = m_visuals;
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform()))
        ScreenHeight = own->rect().height;
}

void VipModalContent::SetVisible(const std::shared_ptr<Engine::Component>& part, bool visible) {
    if (!part) return;
    if (auto object = part->sceneObject()) object->SetActive(visible);
}

void VipModalContent::SetVisualsLocalScale(Engine::Vector3 scale) {
    if (m_visuals) m_visuals->SetLocalScale(scale);
}
void VipModalContent::SetMainText(const std::string& text) {
    if (m_mainText) m_mainText->SetText(text);
}
void VipModalContent::SetSubText(const std::string& text) {
    if (m_subText) m_subText->SetText(text);
}
void VipModalContent::SetRegisterText(const std::string& text) {
    if (m_registerButtonText) m_registerButtonText->SetText(text);
}
void VipModalContent::SetRegisterButtonVisible(bool visible) {
    // SetVIPLevel reads this flag to decide whether badge and ring are shown, so call this method
    // first.
    m_isRegistration = visible;
    SetVisible(m_registerButton, visible);
}

std::shared_ptr<Engine::UI::RectTransform> VipModalContent::BadgeIcon(int32_t tier) const {
    return IsTier(tier) ? m_badgeIcons[static_cast<size_t>(tier)] : nullptr;
}

// ---- Badge and ring ----

void VipModalContent::ShowBadges(bool visible) {
    SetVisible(m_badgeIconRegular, visible);
    SetVisible(m_badgeIconVIP, visible);
    SetVisible(m_badgeIconVIPElite, visible);
}

// Shows the previous state at once, then animates to the new one. Player 80 to VIP 20 fills the
// ring from 0.8 to 1, swaps the badge, resets the ring to 0 and fills it to 0.2. With the Warning
// style, VIP 30 to Player 70 empties the ring from 0.3 to 0, swaps, resets to 1 and falls to 0.7.
// A change within one tier moves just the ring, unless it completes the tier.
void VipModalContent::SetVIPLevel(BadgeType newBadgeType, int32_t newProgress, BadgeType prevBadgeType,
                                  int32_t prevProgress) {
    const auto newBadge = static_cast<int32_t>(newBadgeType);
    const auto prevBadge = static_cast<int32_t>(prevBadgeType);
    // A registration message has no tier to show, so everything around the badge is hidden and no
    // animation is built.
    if (m_isRegistration) {
        ShowBadges(false);
        SetVisible(m_badgeRing, false);
        SetVisible(m_badgeRingBg, false);
        return;
    }
    const bool sameTier = newBadge == prevBadge;
    // Reaching 100 within VIP or VIPElite counts as completion and earns the badge animation
    // without a change of tier, for example VIP 60 to VIP 100. Player 60 to Player 100 moves just
    // the ring.
    const bool completed = sameTier &&
                           (newBadgeType == BadgeType::VIP || newBadgeType == BadgeType::VIPElite) &&
                           prevProgress < 100 && newProgress == 100;
    const float startFill = Fill01(prevProgress);
    const float endFill = Fill01(newProgress);

    SetBadgeRing(startFill, true);
    SetBadgeTexture(prevBadge);
    SetColorTheme();
    if (sameTier && prevProgress == newProgress && !completed) return;
    // The animation looks both tiers up in the badge table: a tier without a badge shows its state.
    if (!IsTier(newBadge) || !IsTier(prevBadge)) return;

    // The old sequence drives the same ring and badges, so it must stop before a new one starts.
    if (m_badgeSequence) m_badgeSequence->Kill();
    m_badgeSequence = Tweens::NewSequence();
    const bool levelDown = m_style == MessageType::Warning;
    // Within a tier the ring goes straight to the new progress. Across tiers it first runs to the
    // end of the old tier: empty on the way down, full on the way up.
    const float firstTarget = sameTier ? endFill : (levelDown ? 0.0f : 1.0f);
    // A ring already at its target needs no step; a rise from 100 percent begins directly with the
    // badge.
    if (startFill != firstTarget)
        m_badgeSequence->Append(
            BuildBadgeRingFillTween(startFill, firstTarget, RING_FILL_SECONDS, RING_FILL_DELAY));
    if (sameTier && !completed) return;

    m_badgeSequence->Append(levelDown ? BuildBadgeLevelDownTween(prevBadge, newBadge)
                                      : BuildBadgeLevelUpTween(prevBadge, newBadge));
    // On completion the ring stays at its target of 1, since no new tier begins.
    if (completed) return;

    // The new tier is entered from the opposite end of the ring: from full when going down, from
    // empty when going up. The fill jumps after the fade-out, so the jump is not seen.
    const float resetFill = levelDown ? 1.0f : 0.0f;
    m_badgeSequence->Append(BuildBadgeFadeTween(m_badgeRing, false));
    m_badgeSequence->AppendCallback(Engine::Bound(this, [this, resetFill] {
        if (!m_badgeRing) return;
        m_badgeRing->SetFillAmount(resetFill);
        // An empty ring can turn opaque at once because nothing of it is drawn. A full one stays
        // transparent until the fade-in below.
        if (resetFill == 0.0f) SetBadgeRing(resetFill, true);
    }));
    m_badgeSequence->Append(BuildBadgeFadeTween(m_badgeRing, true));
    if (resetFill != endFill)
        m_badgeSequence->Append(BuildBadgeRingFillTween(resetFill, endFill, RING_FILL_SECONDS, 0.0f));
}

// Puts one tier's badge on screen, hiding the others first so that two are not shown together.
// Ring and background appear even for a tier outside 0 to 3, which gets no badge.
void VipModalContent::SetBadgeTexture(int32_t tier) {
    SetVisible(m_badgeRing, true);
    SetVisible(m_badgeRingBg, true);
    ShowBadges(false);
    if (!IsTier(tier)) return;
    SetVisible(m_badgeIcons[static_cast<size_t>(tier)], true);
    const auto app = AppContent::Instance();
    if (m_badgeImageRegular) {
        const auto& rewards = app->RewardsDetailsData();
        Engine::Color tint = m_badgeImageRegular->color();
        // The tint is applied if the configured colour parses; otherwise the image keeps the
        // colour it has.
        if (rewards && rewards->LevelDetails &&
            Engine::ColorUtility::TryParseHtmlString(rewards->LevelDetails->HexColor, tint))
            m_badgeImageRegular->SetColor(tint);
    }
    // Tiers 0 and 1 use the regular badge, which carries the user's initials. They are escaped so
    // that a character of the name is not read as rich-text markup.
    if (tier <= 1 && m_playerNameText) {
        const auto& user = app->UserData();
        m_playerNameText->SetText(AppLobby::EscapeRichText(
            ObtainUserInitials(user ? std::optional(user->FullName()) : std::nullopt)));
    }
}

void VipModalContent::SetBadgeRing(float fillAmount, bool setOpaque) {
    if (!m_badgeRing) return;
    m_badgeRing->SetFillAmount(fillAmount);
    // A fade may have left the ring transparent; setOpaque restores alpha and keeps the other
    // colour channels.
    if (setOpaque) {
        Engine::Color color = m_badgeRing->color();
        color.a = 1.0f;
        m_badgeRing->SetColor(color);
    }
}

// The message style decides the look, not a comparison of tiers: Warning selects the level-down
// background and colour, and every other style the level-up ones. m_style must therefore be set
// before SetVIPLevel calls this.
void VipModalContent::SetColorTheme() {
    const bool levelDown = m_style == MessageType::Warning;
    SetVisible(m_backgroundLevelDown, levelDown);
    SetVisible(m_backgroundLevelUp, !levelDown);
    const Engine::Color icons =
        levelDown ? Data::ColorConstants::VIP_DECELERATION_COLOR : Engine::Color::white();
    if (m_helpButtonImage) m_helpButtonImage->SetColor(icons);
    if (m_closeButtonImage) m_closeButtonImage->SetColor(icons);
    if (m_mainText)
        m_mainText->SetColor(levelDown ? Data::ColorConstants::VIP_DECELERATION_COLOR
                                       : Data::ColorConstants::VIP_ACCELERATION_COLOR);
}

std::shared_ptr<Tween> VipModalContent::BuildBadgeRingFillTween(float start, float end, float duration,
                                                                float delay) {
    // The getter returns the planned start instead of the ring's current fill, so a step built in
    // advance does not depend on what the ring shows at that moment.
    auto tween = Tweens::To<float>([start] { return start; },
                                   Engine::Bound(this,
                                                 [this](float value) {
                                                     if (m_badgeRing) m_badgeRing->SetFillAmount(value);
                                                 }),
                                   end, duration);
    tween->SetTarget(m_badgeRing);
    tween->SetDelay(delay);
    tween->SetEase(Ease::OutCubic);
    return tween;
}

std::shared_ptr<Tween> VipModalContent::BuildBadgeFadeTween(const std::shared_ptr<Engine::UI::Image>& image,
                                                            bool fadeIn) {
    // A pause of equal length stands in for a missing image, so the steps after it keep their
    // timing.
    if (!image) return Tweens::NewSequence()->AppendInterval(RING_FADE_SECONDS);
    auto tween = Engine::Tweening::Fade(image, fadeIn ? 1.0f : 0.0f, RING_FADE_SECONDS);
    tween->SetEase(Ease::InOutCubic);
    return tween;
}

// Three equal steps: fade in, hold, fade out. The object is switched on before and off after them.
// A missing image gives a pause of the same three steps.
std::shared_ptr<Sequence> VipModalContent::BuildShineTween(const std::shared_ptr<Engine::UI::Image>& image) {
    auto shine = Tweens::NewSequence();
    if (!image) return shine->AppendInterval(SHINE_STEP_SECONDS * 3);
    // The callbacks hold the image weakly, so they do not keep it alive; SetVisible accepts the
    // null that lock() then gives.
    std::weak_ptr<Engine::UI::Image> weak = image;
    shine->AppendCallback(Engine::Bound(this, [weak] { SetVisible(weak.lock(), true); }));
    shine->Append(Engine::Tweening::Fade(image, 1.0f, SHINE_STEP_SECONDS)->SetEase(Ease::InCubic));
    shine->AppendInterval(SHINE_STEP_SECONDS);
    shine->Append(Engine::Tweening::Fade(image, 0.0f, SHINE_STEP_SECONDS)->SetEase(Ease::OutCubic));
    shine->AppendCallback(Engine::Bound(this, [weak] { SetVisible(weak.lock(), false); }));
    return shine;
}

// Flips the old badge away and the new one in, with shines and a pulse of the ring. Both tiers
// must be within 0 to 3, as SetVIPLevel checks, because the table is indexed without a test here.
// For a completed tier start equals end, and the same icon makes the whole turn.
std::shared_ptr<Sequence> VipModalContent::BuildBadgeLevelUpTween(int32_t start, int32_t end) {
    auto startBadge = m_badgeIcons[static_cast<size_t>(start)];
    auto endBadge = m_badgeIcons[static_cast<size_t>(end)];
    auto up = Tweens::NewSequence();
    up->Append(BuildShineTween(m_badgeRingShine));
    if (!startBadge || !endBadge) return up;
    up->Append(
        Engine::Tweening::Scale(startBadge, BADGE_SCALE_UP, BADGE_SCALE_SECONDS)->SetEase(Ease::InOutCubic));
    // At 90 degrees a flat badge is seen edge-on, which hides the exchange of icons in the
    // callback below.
    up->Append(Engine::Tweening::RotateLocal(startBadge, {0, 90, 0}, HALF_FLIP_SECONDS)
                   ->SetDelay(HALF_FLIP_DELAY)
                   ->SetEase(Ease::InExpo));
    std::weak_ptr<Engine::UI::RectTransform> from = startBadge, to = endBadge;
    up->AppendCallback(Engine::Bound(this, [this, end, from, to] {
        SetBadgeTexture(end);
        auto a = from.lock();
        auto b = to.lock();
        if (!a || !b) return;
        // The new badge takes over the old one's rotation and scale, so the second half of the
        // flip continues where the first stopped.
        b->SetLocalRotation(a->localRotation());
        b->SetLocalScale(a->localScale());
    }));
    up->Append(Engine::Tweening::RotateLocal(endBadge, {0, 0, 0}, HALF_FLIP_SECONDS)
                   ->SetDelay(HALF_FLIP_DELAY)
                   ->SetEase(Ease::OutExpo));
    // Grows to the overshoot size and then settles at 1, which also undoes the scale copied from
    // the old badge.
    up->Append(Engine::Tweening::Scale(endBadge, BADGE_SCALE_OVERSHOOT, BADGE_SCALE_SECONDS)
                   ->SetEase(Ease::InOutCubic));
    up->Append(Engine::Tweening::Scale(endBadge, 1.0f, BADGE_SCALE_SECONDS)->SetEase(Ease::InOutCubic));
    // Joined instead of appended, so the icon's shine accompanies the badge's movement; the
    // interval in front delays it.
    up->Join(BuildShineTween(m_badgeIconShine)->PrependInterval(ICON_SHINE_DELAY));
    if (m_badgeRing) {
        auto ringTransform = m_badgeRing->transform();
        // The ring's pulse is a sequence of its own, so its delay and two scale steps can run
        // beside the badge.
        auto pulse = Tweens::NewSequence();
        pulse->AppendInterval(RING_PULSE_DELAY);
        pulse->Append(Engine::Tweening::Scale(ringTransform, BADGE_SCALE_UP, RING_PULSE_SECONDS)
                          ->SetEase(Ease::InOutCubic));
        pulse->Append(
            Engine::Tweening::Scale(ringTransform, 1.0f, RING_PULSE_SECONDS)->SetEase(Ease::InOutCubic));
        up->Join(pulse);
    }
    return up;
}

// Fades the old badge out, then lets the new one fade in while it rises. Both tiers must be within
// 0 to 3. A missing badge object gives an empty sequence, and a badge without an Image gets a
// pause in place of its fade.
std::shared_ptr<Sequence> VipModalContent::BuildBadgeLevelDownTween(int32_t start, int32_t end) {
    auto startBadge = m_badgeIcons[static_cast<size_t>(start)];
    auto endBadge = m_badgeIcons[static_cast<size_t>(end)];
    auto down = Tweens::NewSequence();
    if (!startBadge || !endBadge) return down;
    auto startImage =
        startBadge->sceneObject() ? startBadge->sceneObject()->GetComponent<Engine::UI::Image>() : nullptr;
    auto endImage =
        endBadge->sceneObject() ? endBadge->sceneObject()->GetComponent<Engine::UI::Image>() : nullptr;
    if (endImage) endImage->SetColor({1, 1, 1, 0});
    // The resting height has to be read before the badge is lowered, because the rise at the end
    // returns to it.
    const float restingY = endBadge->localPosition().y;
    Engine::Vector3 dropped = endBadge->localPosition();
    dropped.y = restingY - LEVEL_DOWN_DROP;
    endBadge->SetLocalPosition(dropped);

    down->Append(BuildBadgeFadeTween(startImage, false));
    // The exchange comes between the two fades: SetBadgeTexture hides the old icon and activates
    // the new one, whose fade-in follows.
    down->AppendCallback(Engine::Bound(this, [this, end] { SetBadgeTexture(end); }));
    down->Append(BuildBadgeFadeTween(endImage, true));
    down->Join(
        Engine::Tweening::MoveLocalY(endBadge, restingY, LEVEL_DOWN_RISE_SECONDS)->SetEase(Ease::OutCubic));
    return down;
}

// ---- Colours ----

Engine::Color VipModalContent::SetBaseBadgeTintByRewardsData() const {
    Engine::Color color = Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER;
    const auto& rewards = AppContent::Instance()->RewardsDetailsData();
    if (!rewards || !rewards->LevelDetails ||
        !Engine::ColorUtility::TryParseHtmlString(rewards->LevelDetails->HexColor, color))
        return Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER;
    return color;
}

Engine::Color VipModalContent::SetBaseBadgeTintByLevelName(const std::string& levelName) {
    Engine::Color color = Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER;
    // The lookup's result is not checked: color starts as the non-player colour and is returned as
    // the lookup leaves it.
    Data::ColorConstants::TryGetLevelColor(levelName, color);
    return color;
}

// Takes the first character of the first two parts separated by a space: " mary ann smith " gives
// "MA". An absent, empty or blank name gives "?".
std::string VipModalContent::ObtainUserInitials(const std::optional<std::string>& fullName) {
    if (!fullName) return "?";
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(fullName->begin(), fullName->end(), isSpace);
    // base() of the reverse iterator points just past the last non-space character. For a blank
    // name it is the beginning while first is the end, hence the >= test below.
    auto last = std::find_if_not(fullName->rbegin(), fullName->rend(), isSpace).base();
    if (first >= last) return "?";
    const std::string name(first, last);
    std::string initials;
    size_t at = 0;
    for (int part = 0; part < 2 && at <= name.size(); ++part) {
        const size_t space = name.find(' ', at);
        const size_t end = space == std::string::npos ? name.size() : space;
        if (end > at) {
            // The whole first character: a name may begin with a letter of several bytes.
            size_t length = 1;
            // UTF-8 continuation bytes have the top bits 10, which the mask 0xC0 isolates. A
            // letter stored as C3 A9 therefore has length 2 and is not cut in half.
            while (at + length < end && (static_cast<unsigned char>(name[at + length]) & 0xC0) == 0x80)
                ++length;
            // std::toupper works on single bytes, so in the default C locale a multi-byte letter
            // keeps its case.
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(name[at])));
            initials.append(name, at + 1, length - 1);
        }
        if (space == std::string::npos) break;
        at = space + 1;
    }
    return initials;
}

// ---- Buttons, auto close, closing ----

void VipModalContent::AddListeners() {
    // Keeps a second call from adding the handlers twice, which would run them twice for one
    // click.
    if (m_Listening) return;
    m_Listening = true;
    if (m_helpButton) m_helpButton->OnClick.Add(this, &VipModalContent::HandleHelp);
    if (m_closeButton) m_closeButton->OnClick.Add(this, &VipModalContent::HandleClose);
    if (m_registerButton) m_registerButton->OnClick.Add(this, &VipModalContent::HandleRegister);
}

// Can be called repeatedly, as happens when DisposeSelf follows Close; clearing the flag lets
// AddListeners register again.
void VipModalContent::RemoveListeners() {
    m_Listening = false;
    if (m_helpButton) m_helpButton->OnClick.Remove(this, &VipModalContent::HandleHelp);
    if (m_closeButton) m_closeButton->OnClick.Remove(this, &VipModalContent::HandleClose);
    if (m_registerButton) m_registerButton->OnClick.Remove(this, &VipModalContent::HandleRegister);
}

void VipModalContent::HandleHelp() {
    if (auto controller = GetController<VipModalController>()) controller->Help();
}

void VipModalContent::HandleRegister() {
    if (auto controller = GetController<VipModalController>()) controller->Register();
}

void VipModalContent::HandleClose() {
    // Cancels the pending auto-close, which would otherwise call Close a second time after the
    // user has closed the modal.
    if (m_autoCloseDelay >= 0 && m_DelayedAutoClose != 0 && m_UpdateHandle)
        m_UpdateHandle->CancelCall(m_DelayedAutoClose);
    m_DelayedAutoClose = 0;
    Close();
}

void VipModalContent::StartAutoCloseTimer() {
    // A delay of zero or less means the modal stays open until it is closed by hand.
    if (m_autoCloseDelay <= 0 || !m_UpdateHandle) return;
    m_DelayedAutoClose = m_UpdateHandle->CallLaterSeconds(m_autoCloseDelay, Engine::Bound(this, [this] {
                                                              // The call has fired, so its id is dropped; 0 stands
                                                              // for no pending call, and nothing later tries to
                                                              // cancel it.
                                                              m_DelayedAutoClose = 0;
                                                              Close();
                                                          }));
}

void VipModalContent::Close() {
    // The buttons are disconnected first, so a click during closing starts nothing more.
    // OnClosingVIP is sent after the controller has been told to close.
    RemoveListeners();
    if (auto controller = GetController<BaseLottoUGUIController>()) controller->Close();
    Dispatch(OnClosingVIP, this);
}

// ---- Play-in and play-out ----

void VipModalContent::PlayIn(std::function<void()> onComplete) {
    m_OnComplete = std::move(onComplete);
    if (!ContentVisuals) {
        if (auto done = m_OnComplete) done();
        return;
    }
    // Read before the panel is moved, since this is the height the slide returns to.
    m_RestingY = ContentVisuals->anchoredPosition().y;
    const Engine::Vector2 resting = ContentVisuals->anchoredPosition();
    ContentVisuals->SetAnchoredPosition({resting.x, resting.y + ScreenHeight});
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Append(
        Engine::Tweening::MoveAnchoredY(ContentVisuals, m_RestingY, SLIDE_SECONDS)->SetEase(Ease::OutQuad));
    m_Sequence->OnComplete(Engine::Bound(this, [this] {
        // A local copy is called, because the callback may lead to DisposeSelf, which clears
        // m_OnComplete while it would still be running.
        if (auto done = m_OnComplete) done();
    }));
}

// Replaces the callback of PlayIn and stops its slide if that is still running, so two sequences
// do not move the panel at once.
void VipModalContent::PlayOut(std::function<void()> onComplete) {
    m_OnComplete = std::move(onComplete);
    if (m_Sequence) m_Sequence->Kill();
    if (!ContentVisuals) {
        if (auto done = m_OnComplete) done();
        return;
    }
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Append(
        Engine::Tweening::MoveAnchoredY(ContentVisuals, ScreenHeight, SLIDE_SECONDS)->SetEase(Ease::InQuad));
    m_Sequence->OnComplete(Engine::Bound(this, [this] {
        if (auto done = m_OnComplete) done();
    }));
}

void VipModalContent::DisposeSelf() {
    RemoveListeners();
    // Moving the pointer out empties the member before Kill, so code reached from Kill finds no
    // sequence there.
    if (auto sequence = std::move(m_badgeSequence)) sequence->Kill();
    if (auto sequence = std::move(m_Sequence)) sequence->Kill();
    m_OnComplete = nullptr;
    OnClosingVIP.Clear();
    // The pending call must be cancelled while the handle still exists; the handle is disposed two
    // steps later.
    if (m_DelayedAutoClose != 0 && m_UpdateHandle) m_UpdateHandle->CancelCall(m_DelayedAutoClose);
    m_DelayedAutoClose = 0;
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    ContentVisuals.reset();
    m_visuals.reset();
    m_badgeIcons = {};
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

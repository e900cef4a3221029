/*
 * Shows the player's tier as one of three badges and flips between them when the tier differs from
 * the saved one. SetVIPLevel drives it: it refreshes the slot table, saves the new tier, shows the
 * old badge and then starts a tween sequence that swaps the badges halfway through the turn.
 * SetVIPBadge does the switching both for direct display and inside the flip, and refreshes
 * initials and tint for the basic tiers. Taps travel separately, from the button through a
 * permission check to OnRequestShowModal.
 */
#include "rewards/vip/VIPBadgeController.h"

#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "rewards/util/ColorConstants.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "rewards/vip/VipModalContent.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::VIP {

using Engine::Tweening::Ease;

namespace {
// The registration runs during static initialisation; the constant exists only to trigger it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<VIPBadgeController>("Vexlo.Common.VIP.VIPBadgeController");

constexpr int32_t USER_TYPE_GOLD = 1;
constexpr int32_t USER_TYPE_SILVER = 2;

template <typename T>
void Show(const std::shared_ptr<T>& part, bool shown) {
    if (part && !part->IsDestroyed() && part->sceneObject()) part->sceneObject()->SetActive(shown);
}
}  // namespace

void VIPBadgeController::DescribeFields(Engine::FieldTable<VIPBadgeController>& f) {
    using B = VIPBadgeController;
    f.Field("m_VIPBtn", &B::m_VIPBtn);
    f.Field("m_VIPRect", &B::m_VIPRect);
    f.Field("m_vipLevelPlayerRect", &B::m_vipLevelPlayerRect);
    f.Field("m_vipLevelVIPRect", &B::m_vipLevelVIPRect);
    f.Field("m_vipLevelVIPEliteRect", &B::m_vipLevelVIPEliteRect);
    f.Field("m_vipLevelRegularLbl", &B::m_vipLevelRegularLbl);
    f.Field("m_vipLevelPlayerImage", &B::m_vipLevelPlayerImage);
    f.Field("m_BadgeShine", &B::m_BadgeShine);
}

void VIPBadgeController::OnBegin() {
    // The flag keeps a repeated OnBegin from adding the handler twice, which would raise the
    // request twice for each tap.
    if (m_VIPBtn && !m_Listening) {
        m_VIPBtn->OnClick.Add(this, &VIPBadgeController::HandleButtonClick);
        m_Listening = true;
    }
}

void VIPBadgeController::HandleButtonClick() {
    const auto& user = Lotto::AppContent::Instance()->UserData();
    // Permission is checked at the moment of the tap, so a change in the user data counts without
    // touching the button.
    if (user && user->CanShowVIPMessages()) Dispatch(OnRequestShowModal, this);
}

// Guards the four-slot table. The tier is cast to size_t for indexing, so a negative one would
// otherwise land far outside the array.
bool VIPBadgeController::IsTier(BadgeType tier) {
    const auto value = static_cast<int32_t>(tier);
    return value >= 0 && value <= 3;
}

bool VIPBadgeController::IsBasicUser(BadgeType badgeType) {
    return badgeType == BadgeType::NonPlayer || badgeType == BadgeType::Player;
}

bool VIPBadgeController::IsShown() const {
    // Looks at each badge's own active flag, so hiding only the button does not change the answer.
    for (const auto& rect : {m_vipLevelPlayerRect, m_vipLevelVIPRect, m_vipLevelVIPEliteRect})
        if (rect && !rect->IsDestroyed() && rect->sceneObject() && rect->sceneObject()->activeSelf())
            return true;
    return false;
}

void VIPBadgeController::InitLevelRects() {
    // Slots 0 and 1 share the player rect, so a change between these two tiers concerns one and
    // the same object.
    m_VIPLevelRects = {m_vipLevelPlayerRect, m_vipLevelPlayerRect, m_vipLevelVIPRect, m_vipLevelVIPEliteRect};
}

void VIPBadgeController::SetVIPLevel(BadgeType newLevel) {
    m_Level = static_cast<int32_t>(newLevel);
    // Has to come before SetVIPBadge and the flip, which both index the table; until it is filled
    // the slots are null and no badge is shown.
    InitLevelRects();
    auto app = Lotto::AppContent::Instance();
    const auto& local = app->PendingLocalLoadUserData;
    // Without a saved player the last tier equals the new one, so nothing is stored and nothing
    // flips. This is a copy, taken before the saved value is overwritten below.
    const BadgeType last = local ? local->LastBadgeId() : newLevel;
    // Stored before anything animates, so that a change flips once.
    if (local && newLevel != last) {
        local->SetLastBadgeId(newLevel);
        Make<Lotto::Command::SaveLocalUserDataCommand>()->Execute();
    }
    const auto& user = app->UserData();
    if (newLevel == BadgeType::None || !user || user->IsUnknownUser()) {
        Show(m_VIPBtn, false);
        return;
    }
    // A tier outside the four-slot table, before or after, is shown at once without a flip.
    const BadgeType prev = last == BadgeType::None || !IsTier(last) || !IsTier(newLevel) ? newLevel : last;
    // With 1 saved and 2 arriving, badge 1 is shown here and then flips to 2. With equal tiers
    // this call is the whole display.
    SetVIPBadge(prev);
    if (newLevel != prev) AnimateFromBadgeToNewBadge(prev, newLevel);
}

void VIPBadgeController::SetVIPBadge(BadgeType tier) {
    Show(m_vipLevelPlayerRect, false);
    Show(m_vipLevelVIPRect, false);
    Show(m_vipLevelVIPEliteRect, false);
    if (!IsTier(tier)) return;
    const auto& badge = m_VIPLevelRects[static_cast<size_t>(tier)];
    if (!badge) return;
    Show(badge, true);
    // Only the basic badge carries initials and a tint, so the other two need no refresh.
    if (IsBasicUser(tier)) UpdateBaseBadgeContents();
}

void VIPBadgeController::UpdateBaseBadgeContents() {
    auto app = Lotto::AppContent::Instance();
    const auto& user = app->UserData();
    // Without a user the type is -1, which falls through to the question mark on grey.
    const int32_t type = user ? user->UserType() : -1;
    const auto initials = [&user] {
        return Lotto::UI::VipModalContent::ObtainUserInitials(user ? std::optional(user->FullName())
                                                                   : std::nullopt);
    };
    if (type == USER_TYPE_GOLD) {
        SetBaseBadgeText(initials());
        // Level details without a colour of their own hold the default #989898, which gives the
        // same grey as the silver branch.
        const auto& rewards = app->RewardsDetailsData();
        Engine::Color tint;
        // A colour that does not parse leaves the tint as it is.
        if (rewards && rewards->LevelDetails &&
            Engine::ColorUtility::TryParseHtmlString(rewards->LevelDetails->HexColor, tint))
            SetBaseBadgeTintByColor(tint);
    } else if (type == USER_TYPE_SILVER) {
        SetBaseBadgeText(initials());
        SetBaseBadgeTintByColor(Lotto::Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER);
    } else {
        SetBaseBadgeText("?");
        SetBaseBadgeTintByColor(Lotto::Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER);
    }
}

void VIPBadgeController::SetBaseBadgeText(const std::string& text) {
    // Escaped because the initials come from the player's name, whose characters must not be read
    // as rich text markup.
    if (m_vipLevelRegularLbl) m_vipLevelRegularLbl->SetText(Lotto::AppLobby::EscapeRichText(text));
}

void VIPBadgeController::SetBaseBadgeTintByColor(Engine::Color color) {
    if (m_vipLevelPlayerImage) m_vipLevelPlayerImage->SetColor(color);
}

void VIPBadgeController::AnimateFromBadgeToNewBadge(BadgeType prev, BadgeType newLevel) {
    auto newBadge = m_VIPLevelRects[static_cast<size_t>(newLevel)];
    auto prevBadge = m_VIPLevelRects[static_cast<size_t>(prev)];
    // With either rect missing there is nothing to turn, so the new badge is simply shown.
    if (!newBadge || !prevBadge) {
        SetVIPBadge(newLevel);
        return;
    }
    const Engine::Vector3 prevPosition = prevBadge->localPosition();
    const float newHeight = newBadge->localPosition().y;
    // The new badge starts enlarged and edge-on, matching the pose in which the old one ends its
    // half turn. SetVIPBadge changes only visibility, so this pose survives until the swap.
    newBadge->SetLocalScale({BADGE_SCALE_UP, BADGE_SCALE_UP, BADGE_SCALE_UP});
    newBadge->SetLocalEulerAngles({0, 90, 0});

    using namespace Engine::Tweening;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Scale(prevBadge, BADGE_SCALE_UP, SCALE_SECONDS)->SetEase(Ease::InOutCubic));
    sequence->Append(RotateLocal(prevBadge, {0, 90, 0}, HALF_FLIP_SECONDS)->SetEase(Ease::InCubic));
    // Weak pointers, so that the stored callback does not keep the badges alive.
    std::weak_ptr<Engine::UI::RectTransform> from = prevBadge, to = newBadge;
    // The swap happens while both badges are edge-on and therefore unseen: 0.5 s delay + 0.3 s
    // scaling + 0.3 s turning, about 1.1 s after the start.
    sequence->AppendCallback(Engine::Bound(this, [this, from, to, prevPosition, newLevel] {
        auto a = from.lock();
        // The position is put back only when the two tiers use different rects.
        if (a && a != to.lock()) a->SetLocalPosition(prevPosition);
        SetVIPBadge(newLevel);
    }));
    sequence->Append(RotateLocal(newBadge, {0, 0, 0}, HALF_FLIP_SECONDS)->SetEase(Ease::OutCubic));
    sequence->Append(MoveLocalY(newBadge, newHeight, MOVE_SECONDS));
    // Joined rather than appended, so the badge shrinks to normal size while the move runs.
    sequence->Join(Scale(newBadge, 1.0f, SCALE_SECONDS)->SetEase(Ease::InOutCubic));
    // The shine is optional; with it the sequence ends in a short flash of fade in, hold and fade
    // out, 0.066 s each.
    if (m_BadgeShine) {
        sequence->Append(Fade(m_BadgeShine, 1.0f, SHINE_STEP_SECONDS)->SetEase(Ease::InCubic));
        sequence->AppendInterval(SHINE_STEP_SECONDS);
        sequence->Append(Fade(m_BadgeShine, 0.0f, SHINE_STEP_SECONDS)->SetEase(Ease::OutCubic));
    }
    sequence->SetDelay(START_DELAY);
    // Kept so that disposal can stop a flip that is still running.
    m_vipBadgeFlipSequence = sequence;
}

void VIPBadgeController::DisposeSelf() {
    if (m_VIPBtn) m_VIPBtn->OnClick.Remove(this, &VIPBadgeController::HandleButtonClick);
    m_Listening = false;
    OnRequestShowModal.Clear();
    // The member is emptied before the kill, so code reached from Kill no longer finds the old
    // sequence here.
    if (auto sequence = std::exchange(m_vipBadgeFlipSequence, nullptr); sequence && sequence->IsActive())
        sequence->Kill();
    m_VIPLevelRects = {};
    m_VIPBtn.reset();
    // The base class is disposed last, after this class has let go of its handlers, sequence and
    // badge slots.
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Common::VIP

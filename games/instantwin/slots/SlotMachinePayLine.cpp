/*
 * Builds a pay line out of copied images and keeps it hidden until it is faded in. Init lays a
 * segment on each reel's point, turns and stretches it towards the next, then adds a lead-in
 * before the first point and a joint on each. Piece makes the images from a template and
 * AddDropShadow copies a finished piece, so a piece needs its final size and rotation before its
 * shadow is made. DoFade then changes only the group's alpha.
 */
#include "games/instantwin/slots/SlotMachinePayLine.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Game::SlotMachine {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<SlotMachinePayLine>(
    "Vexlo.Lotto.Game.SlotMachine.SlotMachinePayLine", [](Engine::FieldTable<SlotMachinePayLine>& f) {
        f.Field("LineContainer", &SlotMachinePayLine::LineContainer);
        f.Field("DropShadowContainer", &SlotMachinePayLine::DropShadowContainer);
        f.Field("LineFader", &SlotMachinePayLine::LineFader);
        f.Field("LineCopy", &SlotMachinePayLine::LineCopy);
        f.Field("LineConnectorCopy", &SlotMachinePayLine::LineConnectorCopy);
    });

// atan2 gives radians, while the Euler angles are set in degrees.
constexpr float RAD_TO_DEG = 57.29578f;
}  // namespace

// Takes the template's name, anchors, pivot, size and sprite, but not its rotation or colour.
// Without a template it still makes a plain image, so the lists keep one entry per point.
std::shared_ptr<Engine::UI::Image> SlotMachinePayLine::Piece(const std::shared_ptr<Engine::UI::Image>& copy,
                                                             Engine::Vector2 at) {
    auto parent = LineContainer ? std::static_pointer_cast<Engine::Transform>(LineContainer) : transform();
    auto object = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(
        copy ? copy->sceneObject()->name() : "Piece", parent);
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(object->transform());
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    if (copy) {
        const auto& from = copy->rectTransform();
        rect->SetAnchorMin(from->anchorMin());
        rect->SetAnchorMax(from->anchorMax());
        rect->SetPivot(from->pivot());
        rect->SetSizeDelta(from->sizeDelta());
        image->SetSprite(copy->sprite());
    }
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalEulerAngles({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    // Set after the local position, which moves the same rect and would otherwise override it.
    rect->SetAnchoredPosition(at);
    image->SetColor(m_LineColor);
    return image;
}

// Piece resets the rotation and applies the line's colour, so both are set again here. A piece at
// y 100 gets its shadow at y 95.
void SlotMachinePayLine::AddDropShadow(const std::shared_ptr<Engine::UI::Image>& piece) {
    const auto& rect = piece->rectTransform();
    const auto at = rect->anchoredPosition();
    auto shadow = Piece(piece, {at.x, at.y + SHADOW_OFFSET});
    shadow->rectTransform()->SetSizeDelta(rect->sizeDelta());
    shadow->rectTransform()->SetLocalRotation(rect->localRotation());
    shadow->SetColor(m_DropShadowColor);
    // The parent changes last, because the anchored position read from the piece holds only under
    // the piece's own parent.
    if (DropShadowContainer) shadow->transform()->SetParent(DropShadowContainer, true);
    m_Shadows.push_back(shadow);
}

void SlotMachinePayLine::Init(int32_t id, Engine::Color lineColor,
                              const std::vector<Engine::Vector2>& payLineLayout,
                              const std::vector<int32_t>& payLine, float reelWidth) {
    m_ID = id;
    m_PayLinePoints = payLine;
    m_LineColor = lineColor;
    std::vector<std::shared_ptr<Engine::UI::Image>> segments;
    for (const auto& point : payLineLayout)
        segments.push_back(Piece(LineCopy, point));
    const float half = reelWidth * 0.5f;
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& rect = segments[i]->rectTransform();
        const float height = rect->sizeDelta().y;
        if (i + 1 < segments.size()) {
            const auto& next = segments[i + 1]->rectTransform();
            const auto d = next->position() - rect->position();
            // The angle comes from world positions and the length from anchored ones. From (0, 0)
            // to (200, 160) the segment turns about 38.7 degrees and is about 256.1 long.
            rect->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * RAD_TO_DEG});
            const auto a = rect->anchoredPosition();
            const auto b = next->anchoredPosition();
            rect->SetSizeDelta({std::hypot(b.x - a.x, b.y - a.y), height});
        } else {
            // With no next point to aim at, the last segment stays level and is half a reel long.
            rect->SetSizeDelta({half, height});
        }
        AddDropShadow(segments[i]);
    }
    m_ConnectedLines = segments;
    if (!payLineLayout.empty()) {
        // With a reel width of 200 and the first point at x -400, the lead-in is placed at x -500
        // and is 100 long.
        auto lead = Piece(LineCopy, {payLineLayout.front().x - half, payLineLayout.front().y});
        lead->rectTransform()->SetSizeDelta({half, lead->rectTransform()->sizeDelta().y});
        m_ConnectedLines.push_back(lead);
        AddDropShadow(lead);
    }
    for (const auto& point : payLineLayout) {
        auto dot = Piece(LineConnectorCopy, point);
        m_ConnectedLineDots.push_back(dot);
        AddDropShadow(dot);
    }
    // The templates are hidden only after the copying; the pieces are objects of their own and
    // stay active.
    if (LineCopy) LineCopy->sceneObject()->SetActive(false);
    if (LineConnectorCopy) LineConnectorCopy->sceneObject()->SetActive(false);
    if (LineFader) LineFader->SetAlpha(0);
}

// Gives null when the layout has no fader, so a caller has to test the result.
std::shared_ptr<Engine::Tweening::FloatTweener> SlotMachinePayLine::DoFade(float endValue, float duration) {
    if (!LineFader) return nullptr;
    return Engine::Tweening::Fade(LineFader, endValue, duration);
}

void SlotMachinePayLine::DisposeSelf() {
    m_ConnectedLines.clear();
    m_ConnectedLineDots.clear();
    m_Shadows.clear();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine

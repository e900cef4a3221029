/*
 * Moves the ball from a per-frame callback: Start hooks Step onto an update handle, Step picks the
 * next node and PlaceBall turns it into a position and a rotation about z. Stop keeps the index,
 * so a later Start carries on from there.
 */
#include "games/ballpath/BallPathAnimator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"
#include "games/ballpath/BallPathVO.h"

namespace Vexlo::Lotto::Game::PowerBall {

using Tarsil::DelayedExecution::UpdateHandle;

BallPathAnimator::BallPathAnimator(std::shared_ptr<Engine::UI::RectTransform> ball,
                                   std::shared_ptr<BallPathVO> pathVO, const Engine::Rect& viewSize)
    : m_Ball(std::move(ball)), m_PathVO(std::move(pathVO)) {
    if (!m_PathVO) throw std::invalid_argument("[BallPathAnimator] - a path record is required");
    Engine::Log::Info(
        fmt::format("{}: ", fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", viewSize.x,
                                        viewSize.y, viewSize.width, viewSize.height)));
    m_BallPath = &m_PathVO->Path;
    // Taken once here and used as the bound in Step, so the node list must not shrink while this
    // object plays it.
    m_BallPathLength = static_cast<int32_t>(m_BallPath->size());
    // Example: a view 1000 wide and 308 high gives scale 0.5 and offset (-500, 154), so node (100,
    // -200) lands at (-450, 54).
    m_Scale = viewSize.height / DESIGN_HEIGHT;
    m_Offset = {-viewSize.width * 0.5f, viewSize.height * 0.5f};
}

void BallPathAnimator::Start() {
    if (m_IsRunning || IsDisposed()) return;
    m_IsRunning = true;
    m_Handle = UpdateHandle::Create("BallPathAnimator");
    m_Handle->OnUpdate.Add(this, &BallPathAnimator::Step);
}

void BallPathAnimator::Stop() {
    m_IsRunning = false;
    // Moving the handle out leaves the member null, so a repeated Stop does nothing.
    if (auto handle = std::move(m_Handle)) {
        handle->OnUpdate.Remove(this, &BallPathAnimator::Step);
        handle->Dispose();
    }
}

void BallPathAnimator::Step() {
    const int32_t next = m_Index + 2;
    if (next >= m_BallPathLength) {
        // Stopped before completion is announced, so listeners find the animator no longer
        // running. With six nodes, indices 2 and 4 are shown, then Complete places node 5, which
        // the step of two would miss.
        Stop();
        Complete();
        return;
    }
    m_Index = next;
    PlaceBall((*m_BallPath)[static_cast<size_t>(next)]);
}

void BallPathAnimator::Complete() {
    if (m_BallPathLength > 0) PlaceBall(m_BallPath->back());
    OnComplete.Invoke(this);
}

void BallPathAnimator::PlaceBall(const BallPathNodeVO& node) {
    m_BallPosition = {node.X * m_Scale + m_Offset.x, node.Y * m_Scale + m_Offset.y, 0};
    if (!m_Ball) return;
    m_Ball->SetAnchoredPosition({m_BallPosition.x, m_BallPosition.y});
    m_Ball->SetLocalRotation(Engine::Quaternion::Euler({0, 0, node.Angle}));
}

void BallPathAnimator::DisposeSelf() {
    // Must come first: Step reads through m_BallPath, which points into the record released below.
    Stop();
    OnComplete.Clear();
    m_Ball.reset();
    m_BallPath = nullptr;
    m_PathVO.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Game::PowerBall

#pragma once

#include <memory>

namespace Vexlo::Lotto::Data {
class KenoLiveDrawVO;
class LoadKenoDrawingSRVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

// What the live drawing screen shows: the drawing as the server answered it, and the drawing that
// was asked for (its time, and whether it is live and a cash drawing).
class LiveDrawingInitData {
public:
    LiveDrawingInitData(std::shared_ptr<Data::LoadKenoDrawingSRVO> data,
                        std::shared_ptr<Data::KenoLiveDrawVO> drawingVO)
        : m_ServerResponse(std::move(data)), m_KenoDrawVO(std::move(drawingVO)) {}

    const std::shared_ptr<Data::LoadKenoDrawingSRVO>& ServerResponse() const { return m_ServerResponse; }
    const std::shared_ptr<Data::KenoLiveDrawVO>& KenoDrawVO() const { return m_KenoDrawVO; }

private:
    std::shared_ptr<Data::LoadKenoDrawingSRVO> m_ServerResponse;
    std::shared_ptr<Data::KenoLiveDrawVO> m_KenoDrawVO;
};

}  // namespace Vexlo::Lotto::UI

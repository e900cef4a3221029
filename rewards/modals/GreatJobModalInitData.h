#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class GreatJobDataVO;
class INodeData;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

// What the great-job modal shows: the path step whose reward it credits (none: nothing is credited),
// which of its layouts, and whether a path step shows it (Continue then tells the step instead of
// closing the modal).
class GreatJobModalInitData : public Tarsil::Data::TAbstractDataVO {
public:
    GreatJobModalInitData(std::shared_ptr<Data::INodeData> node,
                          std::shared_ptr<Data::GreatJobDataVO> greatJobData, bool isFromPathController)
        : Node(std::move(node)),
          GreatJobData(std::move(greatJobData)),
          IsFromPathController(isFromPathController) {}
    explicit GreatJobModalInitData(std::shared_ptr<Data::GreatJobDataVO> greatJobData)
        : GreatJobData(std::move(greatJobData)) {}

    std::shared_ptr<Data::INodeData> Node;
    std::shared_ptr<Data::GreatJobDataVO> GreatJobData;
    bool IsFromPathController = false;
};

}  // namespace Vexlo::Lotto::UI

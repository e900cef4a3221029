#pragma once

#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class LoadKenoPathSRVO;
class PathElementDataVO;
class ProgressBarVO;
class SubmitKenoCardSRVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Keno {

// One node of the keno path: its server data, its progress bar and how it ended. The flags that
// end a path are written to this node and to every parent up to the top, so a node deep inside a
// mini path can stop the whole run; they are read from the node itself.
class KenoPathNodeVO : public Tarsil::Data::TAbstractDataVO {
public:
    explicit KenoPathNodeVO(std::string name);

    bool GoToPreLiveDraw() const { return m_GoToPreLiveDraw; }
    void SetGoToPreLiveDraw(bool value);
    bool ExitPath() const { return m_ExitPath; }
    void SetExitPath(bool value);
    bool HadMaintenanceError() const { return m_HadMaintenanceError; }
    void SetHadMaintenanceError(bool value);
    bool HadKenoLiveDrawError() const { return m_HadKenoLiveDrawError; }
    void SetHadKenoLiveDrawError(bool value);
    bool HadCheatingError() const { return m_HadCheatingError; }
    void SetHadCheatingError(bool value);

    // Applies a load answer: the node, its type, the three server verdicts (up the chain, so a
    // clean answer clears them on every parent too) and the progress bar.
    void SetLoadPathResult(const std::shared_ptr<Lotto::Data::LoadKenoPathSRVO>& response);

    std::string Name;
    bool IsPathComplete = false;
    // Empty until loaded; never none.
    std::shared_ptr<Lotto::Data::PathElementDataVO> NodeData;
    std::shared_ptr<Lotto::Data::ProgressBarVO> Progress;
    std::string Type;
    bool NodeCompleteSuccess = true;
    bool HadDuplicatesError = false;
    std::shared_ptr<KenoPathNodeVO> ParentNode;
    std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO> ContestEntries;

private:
    template <bool KenoPathNodeVO::*Flag>
    void SetUpTheChain(bool value);

    bool m_GoToPreLiveDraw = false;
    bool m_ExitPath = false;
    bool m_HadMaintenanceError = false;
    bool m_HadKenoLiveDrawError = false;
    bool m_HadCheatingError = false;
};

}  // namespace Vexlo::Keno

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vexlo::Lotto::Data {
class ProgressBarElementVO;
class SubmitKenoCardSRVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Keno {

// The keno progress-bar HUD as the app context drives it: the contest entries of a submitted card,
// the submission bar, the progress bar. A HUD that its group closed reads as disposed.
class IKenoProgressBarHUD {
public:
    virtual ~IKenoProgressBarHUD() = default;
    virtual void ShowContestEntrySubmissions(
        const std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO>& response) = 0;
    virtual void ShowSubmissionBar(const std::string& text) = 0;
    virtual void HideSubmissionBar() = 0;
    virtual void ShowProgressBar(
        const std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& progress) = 0;
    virtual void Reset() = 0;
    virtual bool IsDisposed() const = 0;
};

}  // namespace Vexlo::Keno

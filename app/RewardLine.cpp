/*
 * Finds the reward screen among the content groups after each frame and prints, once per
 * controller, the header text that its picture replaces. AfterFrame does the search and remembers
 * the controller; Describe builds the line from the controller's record, or an empty string when
 * there is nothing to tell.
 */
#include "app/RewardLine.h"

#include "app/Output.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "rewards/prompts/RewardErrorController.h"
#include "server/data/RewardErrorDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::UI::RewardErrorController;

std::string RewardLine::Describe(const Lotto::Data::RewardErrorDataVO& record) {
    // A record whose caller gave no header keeps the placeholder: nothing was meant to show.
    if (record.HeaderKey.empty() || record.HeaderKey == Lotto::Data::RewardErrorDataVO::PLACEHOLDER_HEADER)
        return {};
    // Each line of the header in quotes, as a player would have read them.
    std::string lines;
    // The text "Welcome Back!\nA gift for you" breaks at 13, goes on from 14 and ends at npos,
    // giving both parts in quotes with " / " between them. A trailing line break adds an empty
    // pair of quotes.
    for (size_t from = 0;;) {
        const size_t end = record.HeaderKey.find('\n', from);
        if (!lines.empty()) lines += " / ";
        lines += "\"" + record.HeaderKey.substr(from, end == std::string::npos ? end : end - from) + "\"";
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return "reward: the screen's header is its picture, so its header text " + lines +
           " does not show (the label under the picture carries the message)";
}

void RewardLine::AfterFrame() {
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& manager = Lotto::AppContent::Instance()->ContentManager;
    if (!manager) return;
    std::shared_ptr<RewardErrorController> shown;
    manager->ForEachContentGroup([&shown](const std::shared_ptr<Tarsil::Content::ContentGroup>& group) {
        // The first matching group wins; the later ones are passed over.
        if (shown || !group) return;
        shown = std::dynamic_pointer_cast<RewardErrorController>(group->ActiveController());
    });
    // A controller still without content or record is not marked as seen, so the next frame tries
    // it again.
    if (!shown || shown == m_Seen.lock() || !shown->Content() || !shown->DataVO()) return;
    m_Seen = shown;
    // Say would print a blank line for an empty text, hence the check.
    if (const std::string line = Describe(*shown->DataVO()); !line.empty()) Say(line);
}

}  // namespace Vexlo::Run

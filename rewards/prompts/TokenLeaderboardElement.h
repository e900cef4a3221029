/*
 * Declares a leaderboard row whose parts are bound by name through DescribeFields and filled by
 * one call to Init. The row shares ownership of its record, which others can read through DataVO.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class KenoLeaderboardVO;
}

namespace Vexlo::Lotto::UI {

// One ranking row of the token leaderboard: rank, name and the day's tokens.
class TokenLeaderboardElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<TokenLeaderboardElement>& fields);

    // Init doesn't touch these, so their state is up to the layout or to other code.
    std::vector<std::shared_ptr<Engine::SceneObject>> Gems;
    // May be left unassigned; Init checks it before use. The three labels below must be set
    // whenever Init gets a record.
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> RankLbl;
    std::shared_ptr<Engine::UI::Label> NameLbl;
    std::shared_ptr<Engine::UI::Label> TokenAmountLbl;

    // Can be called again with another record, which replaces the one held. hasBG enables or
    // disables only the background image.
    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Data::KenoLeaderboardVO>& data, bool hasBG);
    // Null before Init, after disposal, or when Init was given no record.
    const std::shared_ptr<Data::KenoLeaderboardVO>& DataVO() const { return m_DataVO; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::KenoLeaderboardVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI

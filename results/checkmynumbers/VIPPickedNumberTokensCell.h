#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/checkmynumbers/BaseResultsCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

class CheckMyNumbersPowerNumberBallObject;

// A VIP-styled results row that fills itself with sample content: today's date, a lotto card total,
// a cash award and eight drawn balls numbered from 0, in black and gold. The results screen does
// not make it.
class VIPPickedNumberTokensCell : public BaseResultsCell {
public:
    static constexpr char BALL_ASSET[] = "CheckMyNumbersPowerNumberBallObject_TProc.prefab";
    static constexpr Engine::Color m_VIPGold = Vexlo::Lotto::CheckMyNumbers::Rgba(255, 212, 93);
    static constexpr Engine::Color m_VIPBGBlack = Vexlo::Lotto::CheckMyNumbers::Rgba(0, 0, 0);
    static constexpr int32_t SAMPLE_CASH = 888888;
    static constexpr int32_t SAMPLE_CARD_TOTAL = 88888;
    static constexpr int32_t SAMPLE_BALLS = 8;

    static void DescribeFields(Engine::FieldTable<VIPPickedNumberTokensCell>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_DrawnBallContainer;
    std::shared_ptr<Engine::UI::Label> m_DrawnDateLabel;
    std::shared_ptr<Engine::UI::Label> m_LottoCardTotalLabel;
    std::shared_ptr<Engine::UI::Label> m_LottoCardLabel;
    std::shared_ptr<Engine::UI::Label> m_UserPickedDateHeaderLabel;
    std::shared_ptr<Engine::UI::Label> m_AwardLabel;

    void Init() override;
    void SetConstants() override;
    void SetCellColours() override;
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;
    virtual void SpawnDrawnNumbers(int32_t numbersToSpawn);

    const std::vector<std::shared_ptr<CheckMyNumbersPowerNumberBallObject>>& DrawnBalls() const {
        return m_DrawnNumberBallList;
    }

protected:
    // The sample's own steps, after the base lists: texts, colours, the cash, the balls.
    void InitSample();

    std::shared_ptr<CheckMyNumbersPowerNumberBallObject> m_DrawnNumberBall;
    std::vector<std::shared_ptr<CheckMyNumbersPowerNumberBallObject>> m_DrawnNumberBallList;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/TAbstractDisposable.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"

namespace Vexlo::Lotto::Cards {

// What the power-prize encouragement prompt does besides showing itself: it shows the power number
// just picked and, when the player continues, records it with the marketing service as the last
// power number and hands control back to the card through the completion action, exactly once.
class VevazEdedeEncouragement : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr char LAST_POWER_NUMBER[] = "LAST_POWER_NUMBER";

    // The completion action comes from the card and is bound to it; it may be empty.
    VevazEdedeEncouragement(std::shared_ptr<LottoNumberManager> vevazEdedeNumberManager,
                            std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                            std::function<void()> onComplete);

    // The first picked power number; 0 when none is picked (the prompt then shows no number).
    int32_t VevazEdedeNumber() const { return m_VevazEdedeNumber; }
    bool ShowsPowerNumber() const { return m_VevazEdedeNumber != 0; }

    // The player pressed continue: sets the marketing attribute and runs the completion action.
    // Only the first press counts; it returns false for any later one.
    bool Continue();

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<LottoNumberManager> m_VevazEdedeNumberManager;
    std::shared_ptr<Data::LottoCardDSConfigVO> m_ConfigVO;
    std::function<void()> m_OnComplete;
    int32_t m_VevazEdedeNumber = 0;
    bool m_Continued = false;
};

}  // namespace Vexlo::Lotto::Cards

/*
 * Runs the winners call and copies its answer into an init record shared with whoever made the
 * command. ExecuteActual starts the service, and its success or failure event leads to the
 * matching handler; a success without a response is passed on to the failure path. When there is a
 * record, both paths give all four lists a value before they complete the command, so the next
 * step can rely on them.
 */
#include "results/winners/CallLottoWinnersServiceCommand.h"

#include <utility>

#include "results/winners/LottoWinnersService.h"

namespace Vexlo::Lotto::Winners {

CallLottoWinnersServiceCommand::CallLottoWinnersServiceCommand(std::shared_ptr<LottoWinnersInitData> initData)
    : m_InitData(std::move(initData)) {}

LottoWinnersInitData::WinnerList CallLottoWinnersServiceCommand::GetWinnerData(
    const std::vector<std::shared_ptr<LottoWinnerVO>>& winners) {
    // Keeps the server's order but drops null entries, so the result can be shorter than the input
    // and the reserved size is an upper bound.
    LottoWinnersInitData::WinnerList list;
    list.reserve(winners.size());
    for (const auto& w : winners)
        if (w)
            list.push_back(Make<LottoWinnerDataVO>(w->PrizeDescription, w->PrizeType, w->Source, w->Name,
                                                   w->Location, w->WinningPlatform));
    return list;
}

void CallLottoWinnersServiceCommand::ExecuteActual() {
    m_Service = Make<LottoWinnersService>();
    // Both handlers are attached before Call, so an answer that arrives during Call itself is
    // still heard.
    m_Service->OnSuccess.Add(this, [this] { HandleSuccess(); });
    m_Service->OnFailure.Add(this, [this] { HandleFailure(); });
    m_Service->Call();
}

void CallLottoWinnersServiceCommand::HandleSuccess() {
    // The member is emptied at once, while the local pointer keeps the service alive until the
    // lists have been copied.
    auto service = std::exchange(m_Service, nullptr);
    const auto& response = service ? service->Response : nullptr;
    if (!response) {
        HandleFailure();
        return;
    }
    if (m_InitData) {
        m_InitData->DailyWinners = GetWinnerData(response->DailyWinners);
        m_InitData->LottoWinners = GetWinnerData(response->LottoWinners);
        m_InitData->InstantWinnersRecent = GetWinnerData(response->InstantWinnersRecent);
        m_InitData->InstantWinnersTop = GetWinnerData(response->InstantWinnersTop);
    }
    CompleteCommand();
}

void CallLottoWinnersServiceCommand::HandleFailure() {
    m_Service.reset();
    if (m_InitData) {
        // An emplaced list is present but empty, which differs from the unset state that means
        // nothing has been loaded yet.
        m_InitData->DailyWinners.emplace();
        m_InitData->LottoWinners.emplace();
        m_InitData->InstantWinnersRecent.emplace();
        m_InitData->InstantWinnersTop.emplace();
    }
    CompleteCommand();
}

void CallLottoWinnersServiceCommand::DisposeSelf() {
    // Both handlers clear m_Service, so there is something to dispose here only while a call is
    // still open.
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    m_InitData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners

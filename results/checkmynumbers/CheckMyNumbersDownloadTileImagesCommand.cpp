/*
 * Walks the menu items with a single index, fetching one image at a time and appending one pair
 * per item. FetchNext loops over items that are ready at once and returns when a download has to
 * be awaited. HandleImageComplete then stores that item's pair, advances the index and re-enters
 * FetchNext, until the end of the list completes the command.
 */
#include "results/checkmynumbers/CheckMyNumbersDownloadTileImagesCommand.h"

#include <limits>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/ImageGrabberUtil.h"
#include "framework/command/SequentialCommand.h"
#include "path/engine/PathNodeCacheVO.h"
#include "results/checkmynumbers/CheckMyNumbersMenuInitData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

CheckMyNumbersDownloadTileImagesCommand::CheckMyNumbersDownloadTileImagesCommand(
    std::shared_ptr<CheckMyNumbersMenuInitData> initData)
    : m_InitData(std::move(initData)) {}

void CheckMyNumbersDownloadTileImagesCommand::ExecuteActual() {
    m_ImageGrabber = Make<Tarsil::Util::ImageGrabberUtil>();
    m_TileIndex = 0;
    FetchNext();
}

void CheckMyNumbersDownloadTileImagesCommand::FetchNext() {
    // Without init data the list is empty and the command completes at once with no pairs. The
    // reference keeps the temporary list alive until this call returns.
    const auto& games = m_InitData ? m_InitData->Games : CheckMyNumbersMenuInitData::Items{};
    // Items without an image are paired at once; the loop stops at the first fetch to wait for.
    while (m_TileIndex < static_cast<int32_t>(games.size())) {
        const auto& item = games[static_cast<size_t>(m_TileIndex)];
        if (item && !item->ImagePath2x1.empty()) {
            auto cache = Make<Data::PathNodeCacheVO>(CACHE_GROUP, std::numeric_limits<int64_t>::max(),
                                                     Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
            m_Sequence = m_ImageGrabber->DownloadImage(
                Make<Tarsil::Util::ImageGrabberDataVO>(item->ImagePath2x1, cache));
            // Only a running sequence is listened to, since one that has already ended has no
            // completion left to report. Returning here leaves m_TileIndex on the awaited item,
            // which HandleImageComplete relies on.
            if (m_Sequence && m_Sequence->State() == Tarsil::Command::CommandStateEnum::EXECUTING) {
                m_SequenceToken = m_Sequence->OnComplete().Add(this, [this] { HandleImageComplete(); });
                return;
            }
            // Completed while it was started (the image was in memory).
            m_Sequence.reset();
            // The type needs its namespace here because the member vector ScrollerData hides the
            // name.
            auto pair = std::make_shared<CheckMyNumbers::ScrollerData>();
            pair->TileIcon = m_ImageGrabber->GetDownloadedImage();
            pair->MenuItemData = item;
            ScrollerData.push_back(std::move(pair));
        } else {
            // A null item gets a pair as well; skipping it would shift the index of every later
            // pair.
            auto pair = std::make_shared<CheckMyNumbers::ScrollerData>();
            pair->MenuItemData = item;
            ScrollerData.push_back(std::move(pair));
        }
        ++m_TileIndex;
    }
    CompleteCommand();
}

void CheckMyNumbersDownloadTileImagesCommand::HandleImageComplete() {
    // Unhooking comes first, because FetchNext may store a new sequence and token in the same
    // members.
    Unhook();
    auto pair = std::make_shared<CheckMyNumbers::ScrollerData>();
    pair->TileIcon = m_ImageGrabber->GetDownloadedImage();
    pair->MenuItemData = m_InitData->Games[static_cast<size_t>(m_TileIndex)];
    ScrollerData.push_back(std::move(pair));
    ++m_TileIndex;
    FetchNext();
}

void CheckMyNumbersDownloadTileImagesCommand::Unhook() {
    if (m_Sequence) m_Sequence->OnComplete().Remove(m_SequenceToken);
    m_Sequence.reset();
}

void CheckMyNumbersDownloadTileImagesCommand::DisposeSelf() {
    // The listener goes before the grabber is disposed, so no completion can reach a command that
    // has dropped its data.
    Unhook();
    if (m_ImageGrabber) m_ImageGrabber->Dispose();
    m_ImageGrabber.reset();
    m_InitData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers

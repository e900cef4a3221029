/*
 * Writes the fixed text first, then reads the clipboard and discards the result.
 */
#include "framework/core/CopyThings.h"

#include "engine/core/Clipboard.h"

void CopyThings::OnBegin() {
    Engine::Clipboard::SetSystemCopyBuffer(CLIP_TEXT);
    [[maybe_unused]] const std::string readBack = Engine::Clipboard::systemCopyBuffer();
}

/*
 * Keeps the clipboard text in one process-wide string, shared by both accessors and emptied by a
 * callback handed to the engine reset.
 */
#include "engine/core/Clipboard.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Created on first use, so static initialisers may call it in any order.
std::string& Buffer() {
    static std::string buffer;
    return buffer;
}

const Engine::OnEngineReset s_Reset{[] { Buffer().clear(); }};
}  // namespace

std::string Clipboard::systemCopyBuffer() {
    return Buffer();
}
void Clipboard::SetSystemCopyBuffer(const std::string& text) {
    Buffer() = text;
}

}  // namespace Engine

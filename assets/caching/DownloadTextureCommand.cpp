/*
 * Wraps a texture call in a command that completes whichever way the call ends. Only the success
 * handler sets the texture, and it does so before completing, so a listener can take a missing
 * texture as a failure.
 */
#include "assets/caching/DownloadTextureCommand.h"

#include "server/net/services/DownloadTextureService.h"

namespace Vexlo::Lotto {

DownloadTextureCommand::DownloadTextureCommand(std::string imagePath) : m_ImagePath(std::move(imagePath)) {}

void DownloadTextureCommand::ExecuteActual() {
    m_Service = Make<Net::DownloadTextureService>(m_ImagePath);
    m_Service->Call(
        Engine::Bound(this,
                      [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                          m_Texture = m_Service->Texture;
                          CompleteCommand();
                      }),
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { CompleteCommand(); }),
        nullptr, true);
}

// Clearing the pointer makes a repeated call, or one before execution, do nothing. It does not
// call CompleteCommand itself.
void DownloadTextureCommand::DisposeService() {
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
}

void DownloadTextureCommand::DisposeSelf() {
    DisposeService();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto

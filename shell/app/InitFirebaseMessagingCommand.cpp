/*
 * Subscribes to the token event when a push source exists, then completes without waiting for a
 * token.
 */
#include "shell/app/InitFirebaseMessagingCommand.h"

#include "engine/core/Log.h"
#include "platform/push/NativePushUtils.h"
#include "platform/push/NativePushUtilsStandIn.h"

namespace Vexlo::Lotto::Command {

void InitFirebaseMessagingCommand::ExecuteActual() {
    Engine::Log::Info("InitFirebaseMessagingCommand");
    // A null source leaves the listener token at 0, so Unsubscribe has nothing to remove.
    if (auto push = Platform::Push::NativePushUtils::StandIn()) {
        m_Push = push;
        m_TokenListener = push->OnTokenReceived.Add(
            this,
            [this](Engine::Object*, const Platform::Push::PushTokenEventArgs&) { HandleTokenReceived(); });
    }
    CompleteCommand();
}

void InitFirebaseMessagingCommand::HandleTokenReceived() {
    Unsubscribe();
}

// Can run after a token and again on disposal: clearing both the listener token and the weak
// reference turns a repeated call into a no-op.
void InitFirebaseMessagingCommand::Unsubscribe() {
    if (auto push = m_Push.lock(); push && m_TokenListener) push->OnTokenReceived.Remove(m_TokenListener);
    m_TokenListener = 0;
    m_Push.reset();
}

void InitFirebaseMessagingCommand::DisposeSelf() {
    Unsubscribe();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command

#pragma once

namespace Platform {

// How a stand-in answers a request: with success, with failure, or not at all.
enum class ScriptedAnswer { Success, Failure, Silence };

}  // namespace Platform

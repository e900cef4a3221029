// Reads the input as the saved player is read at start: the first byte chooses between the
// encrypted file as it lies on the disk and its plain JSON text; a failure's text is redacted for
// the log as the load does.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/Settings.h"
#include "framework/data/SerializationUtil.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/LocalFileRecords.h"

namespace {

const std::string kPath = "/data/LOCAL_LocalUserDataZ11.dat";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Above every level: the refusals the inputs cause are not echoed.
    Engine::Log::SetEchoLevel(static_cast<Engine::LogLevel>(3));
    // A key for fuzzing only.
    Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY, "fuzz-Key-4Tq8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Vexlo::Lotto::App::LocalFileRecords;
    if (size == 0) return 0;
    try {
        std::string text;
        if (data[0] & 1) {
            auto bytes = std::make_shared<const Engine::Bytes>(data + 1, data + size);
            text = LocalFileRecords::TextOf(bytes, kPath);
        } else {
            text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
        }
        if (text.empty()) return 0;
        auto tree = Tarsil::Data::SerializationUtil::DeserializeFromJSONString(text);
        if (!tree) throw std::runtime_error("the file does not hold a JSON object");
        Tarsil::Data::SerializationUtil::DeserializeFromDictionary<Vexlo::Lotto::Data::LocalUserVO>(tree);
    } catch (const std::exception& e) {
        LocalFileRecords::RedactedReason(e.what());
    }
    Engine::Log::Clear();
    return 0;
}

#pragma once

#include <memory>

namespace Tarsil::Audio {

class AudioElement;

// The data of an audio element's events: the element that raised it.
struct AudioElementEventArgs {
    std::shared_ptr<AudioElement> Element;
};

}  // namespace Tarsil::Audio

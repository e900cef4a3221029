#include "framework/net/RESTQueueLifeCycle.h"

#include "framework/net/RESTService.h"

namespace Tarsil::Net {

void RESTQueueLifeCycle::DisposeSelf() {
    RESTService::DisposeQueue();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Net

/*
 * Empties the call queue when the component is disposed, before the base class does its part.
 */
#include "framework/net/RESTQueueLifeCycle.h"

#include "framework/net/RESTQueue.h"

namespace Tarsil::Net {

void RESTQueueLifeCycle::DisposeSelf() {
    RESTQueue::DisposeQueue();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Net

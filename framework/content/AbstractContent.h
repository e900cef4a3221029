#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Tarsil::Content {

class AbstractContentController;

// The visual half of a screen: the component at the root of an instance of the screen's layout.
// Destroying its scene object by any means disposes it, and so its controller.
class AbstractContent : public Core::TBehaviour {
public:
    bool IsContentDisposed() const { return m_IsContentDisposed; }

    template <typename T>
    std::shared_ptr<T> GetController() const {
        return std::dynamic_pointer_cast<T>(m_Controller);
    }
    void InternalSetController(const std::shared_ptr<AbstractContentController>& controller) {
        m_Controller = controller;
    }

protected:
    void DisposeSelf() override;

    std::shared_ptr<AbstractContentController> m_Controller;

private:
    bool m_IsContentDisposed = false;
};

}  // namespace Tarsil::Content

#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Event.h"

namespace Tarsil::Net {

class RESTService;

// The argument of every event of a service: the service that raises it.
class RESTServiceEventArgs : public Engine::EventArgs {
public:
    explicit RESTServiceEventArgs(std::shared_ptr<RESTService> service) : m_Service(std::move(service)) {}

    const std::shared_ptr<RESTService>& Service() const { return m_Service; }

    // The service as its derived type; none for no service, std::bad_cast for another type.
    template <typename T>
    std::shared_ptr<T> CastService() const {
        if (!m_Service) return nullptr;
        auto cast = std::dynamic_pointer_cast<T>(m_Service);
        if (!cast) throw std::bad_cast();
        return cast;
    }

protected:
    std::shared_ptr<RESTService> m_Service;
};

}  // namespace Tarsil::Net

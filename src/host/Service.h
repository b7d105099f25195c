#pragma once

#include <memory>

namespace vallum {

/// The base of every outside service's interface. The service comes into being on first use, as the stand-in that
/// `Interface::MakeStandIn` makes, unless a client of the real thing was installed before.
///
/// A service answers on the main thread, and never inside the call that asked.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!instance_) instance_ = Interface::MakeStandIn();
        return *instance_;
    }
    static void Install(std::unique_ptr<Interface> service) { instance_ = std::move(service); }

private:
    static inline std::unique_ptr<Interface> instance_;
};

}  // namespace vallum

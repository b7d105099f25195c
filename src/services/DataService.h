#pragma once

#include "engine/scene/Object.h"

namespace vallum {

/// Makes first contact with the hosted data service: asks at every start until it has once seen a record.
class DataService : public Behaviour {
public:
    void OnStart() override;

private:
    void CheckServer();
};

}  // namespace vallum

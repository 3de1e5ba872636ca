#pragma once
#include <map>
#include <string>

#include "runtime/value.h"
#include "runtime/world.h"

namespace platform {

// Adds an entry to the run's trace when the world has one (test worlds may not).
inline void record(rt::World& world, std::string kind, std::map<std::string, rt::Value> fields) {
    if (rt::Trace* t = world.services().trace) t->add(std::move(kind), std::move(fields));
}

}  // namespace platform

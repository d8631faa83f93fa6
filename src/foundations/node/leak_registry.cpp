/*
 * Keeps a process-wide map from each recorded node's address to a serial number. enroll and
 * withdraw maintain the map under a mutex. openTracker hands back the next serial to be given out,
 * so aliveSince can later report only the nodes recorded from that point on, by demangled dynamic
 * type name.
 */
#include "foundations/node/leak_registry.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "foundations/node/leak_tracked_node.h"

namespace zeruv {
namespace {

std::string readableTypeName(const std::type_info& type)
{
    // __cxa_demangle returns a malloc'd buffer, so it is released with std::free; on any failure
    // the mangled name is used instead.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace

LeakRegistry& LeakRegistry::shared()
{
    // Never destroyed: nodes may outlive static destruction order.
    static auto* const registry = new LeakRegistry();
    return *registry;
}

bool LeakRegistry::enroll(const LeakTrackedNode& node)
{
    // With no tracker open, the node is not recorded and the mutex is never taken; the node's
    // destructor then skips withdraw as well.
    if (openTrackers_.load(std::memory_order_acquire) == 0) {
        return false;
    }
    const std::lock_guard lock(mutex_);
    // Serials only grow: a tracker opened when nextSerial_ is 5 reports the nodes given 5, 6 and
    // so on.
    alive_[&node] = nextSerial_++;
    return true;
}

void LeakRegistry::withdraw(const LeakTrackedNode& node)
{
    const std::lock_guard lock(mutex_);
    alive_.erase(&node);
}

std::uint64_t LeakRegistry::openTracker()
{
    const std::lock_guard lock(mutex_);
    // Raising the count and reading the serial under the same mutex means any node that enrolls
    // afterwards gets a serial no lower than the one returned.
    openTrackers_.fetch_add(1, std::memory_order_release);
    return nextSerial_;
}

void LeakRegistry::closeTracker()
{
    // Already recorded nodes stay in the map until they are destroyed.
    openTrackers_.fetch_sub(1, std::memory_order_release);
}

std::vector<std::string> LeakRegistry::aliveSince(std::uint64_t firstSerial) const
{
    std::vector<std::string> names;
    const std::lock_guard lock(mutex_);
    for (const auto& [node, serial] : alive_) {
        // With nested trackers, nodes made before the inner tracker opened are left out of its
        // report.
        if (serial >= firstSerial) {
            // Dynamic type: the node is fully constructed and, by the tracker's contract,
            // not being destroyed while the report runs.
            names.push_back(readableTypeName(typeid(*node)));
        }
    }
    // Sorted so that the report does not depend on the map's iteration order.
    std::ranges::sort(names);
    return names;
}

} // namespace zeruv

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundations/node/context.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/worker.h"
#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Base of the feature contexts. It owns its workers and runs them exactly while it is active.
// Subscriptions made on activation go into `cancellables` and end when the context resigns.
// A context holds its flow and its listener weakly: the flow owns the context.
//
// Order, so that didBecomeActive() sees running workers and willResignActive() still does:
//   activate:     mark active -> start workers (in order) -> didBecomeActive()
//   resignActive: willResignActive() -> cancel subscriptions -> stop workers (in order)
//                 -> mark inactive
class AbstractContext : public virtual Context, private LeakTrackedNode {
public:
    void activate() final;
    void resignActive() final;
    [[nodiscard]] bool isActive() const final { return isActive_; }

    // Runs `perform` with the first worker that is a `W`, if there is one; says whether it ran.
    template <typename W, typename Perform>
    bool withFirstWorker(Perform&& perform) const
    {
        for (const auto& worker : workers_) {
            if (auto* typed = dynamic_cast<W*>(worker.get())) {
                std::invoke(std::forward<Perform>(perform), *typed);
                return true;
            }
        }
        return false;
    }

protected:
    explicit AbstractContext(std::vector<std::shared_ptr<Worker>> workers);

    virtual void didBecomeActive() {}
    virtual void willResignActive() {}

    CancellableSet cancellables;

private:
    const std::vector<std::shared_ptr<Worker>> workers_;
    bool isActive_ = false;
};

} // namespace zeruv

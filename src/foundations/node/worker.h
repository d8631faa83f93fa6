#pragma once

namespace zeruv {

// A unit of background work owned by a context, started when the context becomes active and
// stopped when it resigns. Feature worker interfaces derive from it virtually so that an
// implementation can take the behaviour from AbstractWorker.
class Worker {
public:
    virtual ~Worker() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isWorking() const = 0;
};

} // namespace zeruv

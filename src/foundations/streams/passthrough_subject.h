#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/subject_core.h"

namespace zeruv {

// A subject that passes each value sent to the subscribers present at that moment and replays
// nothing. Copies share one subject.
//
// Threads: any thread may send, finish, subscribe and cancel. A value reaches each subscriber on
// the thread that sent it, with no lock held, so sends from one thread arrive in the order made.
// Sends made at the same time on different threads are not serialised: a subscriber may be called
// on both threads at once, and the two values may arrive in either order. A subscriber fed that
// way must cope with that, or its senders serialise (send from one thread, or hop with receiveOn),
// or it subscribes through serialized() when one value at a time ending on the latest will do
// (combineLatest serialises what it publishes likewise). The completion is serialised: each
// subscriber gets it once, after every value delivery to it has returned, never alongside one, and
// nothing after it. It runs on the finishing thread, or, when deliveries are still running, on the
// thread that ends the last of them, so send(Completion) may return before it has been delivered.
template <class T>
class PassthroughSubject : public AnyPublisher<T> {
public:
    PassthroughSubject() : PassthroughSubject(detail::SubjectCore<T>::makePassthrough()) {}

    void send(const T& value) const { core_->send(value); }
    void send(Completion) const { core_->complete(); }

private:
    explicit PassthroughSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : AnyPublisher<T>(core), core_(std::move(core))
    {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace zeruv

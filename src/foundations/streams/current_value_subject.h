#pragma once

#include <memory>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/subject_core.h"

namespace zeruv {

// A subject that holds a current value: every new subscriber receives it at once, then every
// value sent afterwards. Copies share one subject. Threads: as PassthroughSubject; `value()` is
// the last value sent, which a subscriber fed from several threads at once may receive before an
// older one.
template <class T>
class CurrentValueSubject : public AnyPublisher<T> {
public:
    explicit CurrentValueSubject(T initial)
        : CurrentValueSubject(detail::SubjectCore<T>::makeReplaying(std::move(initial)))
    {}

    T value() const { return core_->value(); }
    void send(const T& value) const { core_->send(value); }
    void send(Completion) const { core_->complete(); }

private:
    explicit CurrentValueSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : AnyPublisher<T>(core), core_(std::move(core))
    {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace zeruv

#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/subject_core.h"

namespace zeruv {

// A subject that passes each value sent to the subscribers present at that moment and replays
// nothing. Copies share one subject. Safe to use from several threads.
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

#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_worker.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/serialized.h"

namespace zeruv {

// The part of a section that turns its data into view states. It follows the data from the moment
// it is made to the moment it is released, whether started or not: a section that is out of the
// column must still see its data arrive, go empty and come back. Starting and stopping is for what
// the section does while on screen.
template <class ViewState>
class SectionWorker : public AbstractWorker {
public:
    // Every view state, the current one first, on the thread the data arrived on.
    [[nodiscard]] AnyPublisher<ViewState> viewStatePublisher() const { return viewStateSubject_.asPublisher(); }

protected:
    explicit SectionWorker(ViewState initial) : viewStateSubject_(std::move(initial)) {}

    void sendViewState(ViewState state) const { viewStateSubject_.send(std::move(state)); }

    // Calls `onData(worker, value)` for the section's data while `worker` lives, for the worker's
    // whole life. A data manager may deliver on several threads at once: the values come one at a
    // time and end on the latest, so the view states and what the section reports end on it too.
    template <class T, class Worker, class OnData>
    void followData(const AnyPublisher<T>& data, std::weak_ptr<Worker> worker, OnData onData)
    {
        data.serialized().sink(std::move(worker), std::move(onData)).store(dataSubscriptions_);
    }

private:
    CancellableSet dataSubscriptions_;
    const CurrentValueSubject<ViewState> viewStateSubject_;
};

} // namespace zeruv

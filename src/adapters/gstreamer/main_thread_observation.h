#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"

namespace zeruv {

// Observes `changes` the way player observations promise: `report` runs once now (registration is
// on the main thread), then after every change, always on the main thread. A change signalled on
// the main thread is reported at once; one signalled elsewhere is reported when the main queue
// gets to it, so `report` reads the values current then. Cancelling the token (or releasing every
// copy) ends the observation, including reports already on their way.
[[nodiscard]] AnyCancellable observeOnMainThread(const std::shared_ptr<MainQueue>& mainQueue,
                                                 const AnyPublisher<std::monostate>& changes,
                                                 std::function<void()> report);

} // namespace zeruv

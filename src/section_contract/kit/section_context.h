#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "section_contract/profile_section_type.h"

namespace zeruv {

// What every section's context is: the logic behind the section's view, of one section type.
template <ProfileSectionType type, class Presentable>
class SectionContext : public AbstractPresentableContext<Presentable> {
public:
    static constexpr ProfileSectionType sectionType = type;

    SectionContext(std::shared_ptr<Presentable> presentable, std::vector<std::shared_ptr<Worker>> workers)
        : AbstractPresentableContext<Presentable>(std::move(presentable), std::move(workers))
    {}
};

// The context of a section that decides from its view state whether it has content. From
// followContent() until it is released it tells its listener, for every view state, whether the
// section has content, active or not: so data that arrives late, goes empty or comes back moves
// the section in and out of the column. Reports come on the thread the view state arrives on.
// The listener is held weakly.
template <ProfileSectionType type, class Presentable, class Listener, class ViewState>
class ContentReportingContext
    : public SectionContext<type, Presentable>,
      public std::enable_shared_from_this<ContentReportingContext<type, Presentable, Listener, ViewState>> {
public:
    ContentReportingContext(std::shared_ptr<Presentable> presentable, std::vector<std::shared_ptr<Worker>> workers,
                            AnyPublisher<ViewState> viewStatePublisher)
        : SectionContext<type, Presentable>(std::move(presentable), std::move(workers)),
          viewStatePublisher_(std::move(viewStatePublisher))
    {}

    // Starts following the view states, telling `listener` (which may be empty); says whether the
    // current one has content. Call it once.
    bool followContent(std::weak_ptr<Listener> listener)
    {
        listener_ = std::move(listener);
        viewStatePublisher_
            .sink(this->weak_from_this(),
                  [](ContentReportingContext& context, const ViewState& state) {
                      const bool hasContent = context.hasContent(state);
                      context.hasContent_.store(hasContent, std::memory_order_relaxed);
                      if (const auto listener = context.listener_.lock()) {
                          listener->didUpdateSectionVisibility(type, hasContent);
                      }
                  })
            .store(contentSubscription_);
        return hasContent_.load(std::memory_order_relaxed);
    }

protected:
    // The section's rule for content worth a place in the column.
    [[nodiscard]] virtual bool hasContent(const ViewState& state) const = 0;

private:
    const AnyPublisher<ViewState> viewStatePublisher_;
    std::weak_ptr<Listener> listener_;
    std::atomic<bool> hasContent_{false};
    CancellableSet contentSubscription_;
};

} // namespace zeruv

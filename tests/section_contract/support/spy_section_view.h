#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "foundations/streams/any_publisher.h"
#include "section_contract/kit/section_view.h"

namespace zeruv::testing {

template <class Factory>
class SpySectionViewFactory;

// Makes spy views of a section, each remembering only its receiver, and keeps every view weakly
// with what it was handed last: its view states, or the one view state it shows.
template <class Receiver, class ViewControllableT, class... Arguments>
class SpySectionViewFactory<
    SectionViewFactory<SectionView<SectionPresentable<Receiver>, ViewControllableT>, Arguments...>>
    final : public SectionViewFactory<SectionView<SectionPresentable<Receiver>, ViewControllableT>, Arguments...> {
public:
    class View final : public ViewControllable, public SectionPresentable<Receiver>, public LeakTrackedNode {
    public:
        void setReceiver(std::weak_ptr<Receiver> newReceiver) override { receiver = std::move(newReceiver); }
        void addChild(ViewControllable& /*child*/) override {}
        void removeChild(ViewControllable& /*child*/) override {}

        std::weak_ptr<Receiver> receiver;
    };
    using LastArgument = std::tuple_element_t<sizeof...(Arguments) - 1, std::tuple<Arguments...>>;
    struct Made {
        std::weak_ptr<View> view;
        LastArgument viewState;
    };

    SectionView<SectionPresentable<Receiver>, ViewControllableT> makeView(Arguments... arguments) override
    {
        auto view = std::make_shared<View>();
        made.push_back({view, std::get<sizeof...(Arguments) - 1>(std::forward_as_tuple(arguments...))});
        return {view, view};
    }

    // The view state the view made last would render now.
    template <class Publisher = LastArgument>
    std::optional<typename Publisher::Output> currentViewState() const
    {
        using ViewState = typename Publisher::Output;
        if (made.empty()) return std::nullopt;
        std::optional<ViewState> current;
        const auto reading = made.back().viewState.sink([&](const ViewState& state) { current = state; });
        return current;
    }

    std::vector<Made> made;
};

} // namespace zeruv::testing

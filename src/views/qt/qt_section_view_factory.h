#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundations/streams/main_queue.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

template <class Controller, class Factory>
class QtSectionViewFactory;

// Makes a section's Qt view controller from what the section hands its view, in the order the
// section's factory lists it, after the main queue the controller's widgets live on. A controller
// that never leaves the main thread may take the section's arguments alone. Call it on the main
// thread.
template <class Controller, class View, class... Arguments>
class QtSectionViewFactory<Controller, SectionViewFactory<View, Arguments...>> final
    : public SectionViewFactory<View, Arguments...> {
public:
    explicit QtSectionViewFactory(std::shared_ptr<MainQueue> mainQueue) : mainQueue_(std::move(mainQueue)) {}

    View makeView(Arguments... arguments) override
    {
        std::shared_ptr<Controller> controller;
        if constexpr (std::is_constructible_v<Controller, std::shared_ptr<MainQueue>, Arguments...>)
            controller = std::make_shared<Controller>(mainQueue_, std::move(arguments)...);
        else
            controller = std::make_shared<Controller>(std::move(arguments)...);
        return {controller, controller};
    }

private:
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv

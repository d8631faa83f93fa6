#pragma once

#include <memory>
#include <utility>

#include "profile_detail/contract/kit/section_view.h"

namespace zeruv {

template <class Controller, class Factory>
class QtSectionViewFactory;

// Makes a section's Qt view controller from what the section hands its view, in the order the
// section's factory lists it. Call it on the main thread.
template <class Controller, class View, class... Arguments>
class QtSectionViewFactory<Controller, SectionViewFactory<View, Arguments...>> final
    : public SectionViewFactory<View, Arguments...> {
public:
    View makeView(Arguments... arguments) override
    {
        auto controller = std::make_shared<Controller>(std::move(arguments)...);
        return {controller, controller};
    }
};

} // namespace zeruv

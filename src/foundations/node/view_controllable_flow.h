#pragma once

#include <memory>

#include "foundations/node/flow.h"
#include "foundations/node/view_controllable.h"

namespace zeruv {

// A flow whose view a parent can place or present.
class ViewControllableFlow : public virtual Flow {
public:
    [[nodiscard]] virtual std::shared_ptr<ViewControllable> viewControllable() const = 0;
};

} // namespace zeruv

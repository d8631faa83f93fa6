#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/abstract_context.h"

namespace zeruv {

// A context that drives a view. It holds its presentable (the view controller) strongly; the
// view controller must hold the context, its receiver, weakly.
template <typename Presentable>
class AbstractPresentableContext : public AbstractContext {
protected:
    AbstractPresentableContext(std::shared_ptr<Presentable> presentable, std::vector<std::shared_ptr<Worker>> workers)
        : AbstractContext(std::move(workers)), presentable_(std::move(presentable))
    {}

    [[nodiscard]] const std::shared_ptr<Presentable>& presentable() const { return presentable_; }

private:
    const std::shared_ptr<Presentable> presentable_;
};

} // namespace zeruv

#pragma once

namespace zeruv {

// A node of the flow tree: it routes between children and presents them. A parent starts a
// child when it attaches it and ends it when it detaches it. Feature flow interfaces derive
// from it (or from ViewControllableFlow) virtually.
class Flow {
public:
    virtual ~Flow() = default;

    virtual void start() = 0;
    virtual void end() = 0;
    [[nodiscard]] virtual bool isStarted() const = 0;
};

} // namespace zeruv

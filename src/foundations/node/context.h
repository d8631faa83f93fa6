#pragma once

namespace zeruv {

// The logic of a node, active while its flow is started. Feature context interfaces derive
// from it virtually so that an implementation can take the behaviour from AbstractContext and
// a flow can drive a context it only knows through the feature's interface.
class Context {
public:
    virtual ~Context() = default;

    virtual void activate() = 0;
    virtual void resignActive() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

} // namespace zeruv

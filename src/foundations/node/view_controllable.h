#pragma once

#include <utility>

#include "foundations/node/modal_presentation.h"

namespace zeruv {

// The view side of a node as the node framework sees it: something that contains child view
// controllables and can be presented modally. Implemented by the view layer.
class ViewControllable {
public:
    virtual ~ViewControllable() = default;

    virtual void addChild(ViewControllable& child) = 0;
    virtual void removeChild(ViewControllable& child) = 0;

    [[nodiscard]] const ModalPresentation& modalPresentation() const { return modalPresentation_; }
    void setModalPresentation(ModalPresentation presentation) { modalPresentation_ = std::move(presentation); }

private:
    ModalPresentation modalPresentation_;
};

} // namespace zeruv

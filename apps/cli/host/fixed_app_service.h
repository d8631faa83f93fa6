#pragma once

#include "host/app_service.h"

namespace zeruv::cli {

// A window whose status bar is as high as the scenario says.
class FixedAppService final : public AppService {
public:
    explicit FixedAppService(double statusBarHeight);

    Rect statusBarFrame() const override;

private:
    double statusBarHeight_;
};

} // namespace zeruv::cli

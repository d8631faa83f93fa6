#include "cli/host/fixed_app_service.h"

namespace zeruv::cli {

namespace {

// A common phone width; nothing in the screen reads it.
constexpr double windowWidth = 390;

} // namespace

FixedAppService::FixedAppService(double statusBarHeight) : statusBarHeight_(statusBarHeight) {}

Rect FixedAppService::statusBarFrame() const
{
    return Rect{0, 0, windowWidth, statusBarHeight_};
}

} // namespace zeruv::cli

#pragma once

namespace zeruv {

class AppServiceDataManager {
public:
    virtual ~AppServiceDataManager() = default;

    // In points.
    virtual double getStatusBarHeightSync() = 0;
};

} // namespace zeruv

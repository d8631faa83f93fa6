#pragma once

#include <memory>
#include <utility>

namespace zeruv {

// What every one-call action shares: the data manager it forwards to (never null).
template <class DataManager>
class DataManagerAction {
public:
    explicit DataManagerAction(std::shared_ptr<DataManager> dataManager) : dataManager_(std::move(dataManager)) {}

    const std::shared_ptr<DataManager>& dataManager() const noexcept { return dataManager_; }

private:
    std::shared_ptr<DataManager> dataManager_;
};

} // namespace zeruv

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "views/qt/view_controller.h"

namespace zeruv {

// The demo's Instagram collection: a heading and the profile's Instagram photos, three to a row;
// pressing one calls `select` with its index.
class InstagramCollectionView final : public ViewController {
public:
    static constexpr int columns = 3;
    static constexpr int spacing = 4;
    static constexpr int topMargin = 16;

    InstagramCollectionView(std::string instagramName, std::vector<std::filesystem::path> photos,
                            std::function<void(int)> select);

protected:
    void viewDidLoad() override;

private:
    const std::string instagramName_;
    const std::vector<std::filesystem::path> photos_;
    const std::function<void(int)> select_;
};

} // namespace zeruv

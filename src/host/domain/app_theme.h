#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/color.h"

namespace zeruv {

// A skin the application can wear: colour sets for some of its screens. Every part is optional; a
// screen keeps its own colour for whatever the theme leaves out.
struct AppTheme {
    // One colour of a theme. Several stops make a gradient; the first stop stands for the whole
    // where a single colour is wanted.
    class Color {
    public:
        explicit Color(zeruv::Color first, std::vector<zeruv::Color> following = {}) : stops_{first}
        {
            stops_.insert(stops_.end(), following.begin(), following.end());
        }

        zeruv::Color colorValue() const { return stops_.front(); }
        // Every stop, in the theme's order; never empty.
        const std::vector<zeruv::Color>& cgColors() const { return stops_; }

        bool operator==(const Color&) const = default;

    private:
        std::vector<zeruv::Color> stops_;
    };

    // A promotional theme runs for a campaign; a standard one is the user's own choice.
    enum class Kind { standard, promotional };
    // Where a promotional theme asks to be shown. A standard theme is shown everywhere.
    enum class Placement { everywhere, recommendations };

    // The colours of the profile screens.
    struct ProfileColors {
        std::optional<Color> border{};
        std::optional<Color> primaryText{};
        std::optional<Color> headerText{};
        std::optional<Color> background{};
        std::optional<Color> photoBackground{};
        std::optional<Color> identityIcon{};
        std::optional<Color> pageControlUnselected{};
        std::optional<Color> downButtonGradient{};

        bool operator==(const ProfileColors&) const = default;
    };

    // The accents the whole application shares.
    struct BrandColors {
        std::optional<Color> brandHighlight{};
        std::optional<Color> highlight{};

        bool operator==(const BrandColors&) const = default;
    };

    // The colours of the experiences section: its header and page indicator.
    struct Experiences {
        std::optional<Color> title{};
        std::optional<Color> episodeNumber{};
        std::optional<Color> pageIndicator{};
        std::optional<Color> currentPageIndicator{};

        bool operator==(const Experiences&) const = default;
    };

    Kind kind = Kind::standard;
    Placement placement = Placement::everywhere;
    std::optional<ProfileColors> profile{};
    std::optional<BrandColors> brand{};
    std::optional<Experiences> experiences{};

    bool operator==(const AppTheme&) const = default;
};

} // namespace zeruv

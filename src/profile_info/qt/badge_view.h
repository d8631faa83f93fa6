#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "host/color.h"
#include "host/domain/user_badge_type.h"
#include "profile_info/qt/vorrel_badge_image_provider.h"

namespace zeruv {

// A user's badge: its image, and its description for tooltips and accessibility.
class BadgeView : public QWidget {
public:
    struct Configuration {
        UserBadgeType type = UserBadgeType::verified;
        bool hasOutline = false;
        Color mainColor = Color::white();
        std::optional<std::string> description;
        QSizeF size{20, 20};

        bool operator==(const Configuration&) const = default;
    };

    explicit BadgeView(VorrelBadgeImageProvider imageProvider, QWidget* parent = nullptr);

    // Takes the configuration's size as its fixed size.
    void configure(const Configuration& configuration);
    const std::optional<Configuration>& configuration() const { return configuration_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VorrelBadgeImageProvider imageProvider_;
    std::optional<Configuration> configuration_;
};

} // namespace zeruv

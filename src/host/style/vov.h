#pragma once

#include "foundations/streams/any_publisher.h"
#include "host/color.h"
#include "host/style/font_style.h"
#include "host/style/vov_color_key.h"
#include "host/style/vov_font_key.h"

namespace zeruv {

// The host's design system: the current value of every colour and text-style token. Tokens can
// change while a screen is shown (a theme switch), so each is a stream that starts with its
// current value and then follows every change.
class VOV {
public:
    virtual ~VOV() = default;

    virtual AnyPublisher<Color> color(VOVColorKey key) const = 0;
    virtual AnyPublisher<FontStyle> font(VOVFontKey key) const = 0;
};

} // namespace zeruv

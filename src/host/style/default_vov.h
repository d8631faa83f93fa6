#pragma once

#include <map>
#include <mutex>

#include "foundations/streams/current_value_subject.h"
#include "host/style/vov.h"

namespace zeruv {

// A design system with a fixed value for every token, for hosts without one of their own and for
// tests. Tokens can be changed afterwards, from any thread; subscribers follow the change.
class DefaultVOV final : public VOV {
public:
    AnyPublisher<Color> color(VOVColorKey key) const override;
    AnyPublisher<FontStyle> font(VOVFontKey key) const override;

    void setColor(VOVColorKey key, const Color& color);
    void setFont(VOVFontKey key, const FontStyle& font);

    static Color defaultColor(VOVColorKey key);
    static FontStyle defaultFont(VOVFontKey key);

private:
    CurrentValueSubject<Color> colorSubject(VOVColorKey key) const;
    CurrentValueSubject<FontStyle> fontSubject(VOVFontKey key) const;

    // Made on first use of a token.
    mutable std::mutex mutex_;
    mutable std::map<VOVColorKey, CurrentValueSubject<Color>> colors_;
    mutable std::map<VOVFontKey, CurrentValueSubject<FontStyle>> fonts_;
};

} // namespace zeruv

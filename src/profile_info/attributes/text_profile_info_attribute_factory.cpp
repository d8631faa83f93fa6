#include "profile_info/attributes/text_profile_info_attribute_factory.h"

#include <string_view>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace zeruv {

namespace {

// A line with nothing to read would show a lone icon. Bytes that are not UTF-8 count as text.
bool isBlank(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

} // namespace

TextProfileInfoAttributeFactory::TextProfileInfoAttributeFactory(
    ProfileInfoIconType iconType, std::optional<std::string> ProfileDetailUserInfo::*field)
    : iconType_(iconType), field_(field)
{}

std::optional<ProfileInfoAttribute>
TextProfileInfoAttributeFactory::makeAttribute(const std::optional<ProfileDetailUserInfo>& info) const
{
    if (!info) return std::nullopt;
    const auto& text = (*info).*field_;
    if (!text || isBlank(*text)) return std::nullopt;
    return ProfileInfoAttribute{iconType_, *text};
}

} // namespace zeruv

#pragma once

#include <string_view>

namespace zeruv {

// Identifiers of the share targets the platform itself offers. A target of another app or of the
// host carries its own identifier, in reverse-domain form.
struct ShareActivityType {
    static constexpr std::string_view copyToPasteboard = "zeruv.activity.copyToPasteboard";
    static constexpr std::string_view message = "zeruv.activity.message";
    static constexpr std::string_view mail = "zeruv.activity.mail";
    static constexpr std::string_view print = "zeruv.activity.print";
    static constexpr std::string_view saveToCameraRoll = "zeruv.activity.saveToCameraRoll";
    static constexpr std::string_view assignToContact = "zeruv.activity.assignToContact";
    static constexpr std::string_view addToReadingList = "zeruv.activity.addToReadingList";
    static constexpr std::string_view postToFlickr = "zeruv.activity.postToFlickr";
    static constexpr std::string_view postToVimeo = "zeruv.activity.postToVimeo";
    static constexpr std::string_view postToFacebook = "zeruv.activity.postToFacebook";
    static constexpr std::string_view postToTwitter = "zeruv.activity.postToTwitter";
    static constexpr std::string_view postToWeibo = "zeruv.activity.postToWeibo";
    static constexpr std::string_view postToTencentWeibo = "zeruv.activity.postToTencentWeibo";
    static constexpr std::string_view openInIBooks = "zeruv.activity.openInIBooks";
    static constexpr std::string_view markupAsPDF = "zeruv.activity.markupAsPDF";
};

} // namespace zeruv

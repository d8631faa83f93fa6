#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "profile_detail/context/profile_detail_listener.h"

namespace zeruv {

// Hands what the user decided on a screen to one function, by name: "close", "report" (sent),
// "rewind", "pass", "zing", "like" or "boost".
class ScreenListener final : public ProfileDetailListener {
public:
    using Decision = std::function<void(std::string_view decision)>;

    explicit ScreenListener(Decision decision) : decision_(std::move(decision)) {}

    void profileDetailDidTapClose() override { decision_("close"); }
    void profileDetailDidCompleteReport() override { decision_("report"); }
    void profileDetailDidTapRewind() override { decision_("rewind"); }
    void profileDetailDidTapPass() override { decision_("pass"); }
    void profileDetailDidTapZing() override { decision_("zing"); }
    void profileDetailDidTapLike() override { decision_("like"); }
    void profileDetailDidTapBoost() override { decision_("boost"); }

private:
    const Decision decision_;
};

} // namespace zeruv

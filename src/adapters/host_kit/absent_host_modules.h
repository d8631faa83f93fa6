#pragma once

#include <memory>

#include "foundations/streams/main_queue.h"
#include "host/files/file_manager.h"
#include "sections/instagram/instagram_collection_plugin.h"

namespace zeruv {

// Host modules a host may go without.

// Attaches no files to reports: the completion runs on the main queue with none.
class NoReportAttachments final : public FileManager {
public:
    explicit NoReportAttachments(std::shared_ptr<MainQueue> mainQueue) : mainQueue_(std::move(mainQueue)) {}

    void prepareReportAttachments(const ReportAttachmentRequest& /*request*/,
                                  ReportAttachmentsCompletion completion) override
    {
        mainQueue_->async([completion = std::move(completion)] { completion(ReportAttachments{}); });
    }

private:
    const std::shared_ptr<MainQueue> mainQueue_;
};

// No Instagram collection section.
class NoInstagramCollection final : public InstagramCollectionPlugin {
public:
    [[nodiscard]] std::optional<std::shared_ptr<ProfileSectionBuilder>> create(const std::monostate& /*state*/) override
    {
        return std::nullopt;
    }
};

} // namespace zeruv

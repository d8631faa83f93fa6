/*
 * Gives each URL its own subject, made on first use by either image() or deliver(). A test can
 * then hand each subscriber a result, or an error, for that URL exactly when it chooses.
 */
#pragma once

#include <map>
#include <string>

#include "foundations/streams/passthrough_subject.h"
#include "host/image/image_service.h"

namespace zeruv::testing {

// Images that arrive when the test says, by URL.
class ControlledImageService final : public ImageService {
public:
    AnyPublisher<Result<EncodedImage>> image(const Url& url) override { return subject(url).asPublisher(); }

    void deliver(const Url& url, const Result<EncodedImage>& result) { subject(url).send(result); }

private:
    PassthroughSubject<Result<EncodedImage>> subject(const Url& url)
    {
        // try_emplace keys by the URL's text and returns the existing subject for a URL already
        // seen.
        return subjects_.try_emplace(url.text()).first->second;
    }

    std::map<std::string, PassthroughSubject<Result<EncodedImage>>> subjects_;
};

} // namespace zeruv::testing

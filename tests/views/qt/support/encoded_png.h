#pragma once

#include <cstring>

#include <QBuffer>
#include <QImage>

#include "host/image/image_service.h"

namespace zeruv::testing {

// `image` as the PNG bytes an image service delivers.
inline EncodedImage encodedPng(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const auto bytes = buffer.data();
    EncodedImage data(static_cast<std::size_t>(bytes.size()));
    std::memcpy(data.data(), bytes.constData(), data.size());
    return data;
}

} // namespace zeruv::testing

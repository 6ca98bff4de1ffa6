#pragma once
// Pictures over the web: a GET whose answer is decoded (PNG or JPEG) into an RGBA picture.
#include <memory>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "engine/net/DecodedPicture.h"
#include "engine/net/WebRequest.h"

class DownloadTexture {
 public:
  /// A GET for a picture; send and await it like any request.
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// The picture of a successful request; an unfinished or failed request, or bytes that are not a
  /// picture, is an error.
  static Result<DecodedPicture> GetContent(const WebRequest& request);
  static Result<DecodedPicture> Decode(std::span<const std::uint8_t> bytes);
};

/*
 * Pairs a plain GET with a picture decoder that runs only when the caller asks for the content.
 */
#include "engine/net/DownloadTexture.h"

#include "engine/sdl/PictureDecoder.h"

std::shared_ptr<WebRequest> DownloadTexture::Get(std::string url) { return WebRequest::Get(std::move(url)); }

Result<DecodedPicture> DownloadTexture::GetContent(const WebRequest& request) {
  // An HTTP error keeps its body, which must not be decoded as the picture.
  if (request.result() != WebRequestResult::Success)
    return Result<DecodedPicture>::Fail(request.isDone() ? request.error() : "net: the picture request is not done");
  return Decode(request.data());
}

Result<DecodedPicture> DownloadTexture::Decode(std::span<const std::uint8_t> bytes) { return DecodePicture(bytes); }

/*
 * Builds a request and passes it to the manager, which does the transfer and fills in the result.
 * Configure it before Send, which works once per object.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestManager.h"

const char* ToString(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
  }
  return "?";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  std::shared_ptr<WebRequest> r(new WebRequest("POST", std::move(url)));
  r->upload_ = std::move(body);
  r->SetRequestHeader("Content-Type", std::move(contentType));
  return r;
}

WebRequest::~WebRequest() { WebRequestManager::Release(*this); }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  // Names match exactly, so setting "Content-Type" after Post replaces its value instead of adding
  // a second header.
  for (auto& [n, v] : headers_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
  if (sent_) return;
  sent_ = true;
  // shared_from_this needs an owning shared_ptr, which both factories provide.
  WebRequestManager::Current().Start(shared_from_this());
}

void WebRequest::Dispose() {
  // With no manager set, as before Send, this does nothing.
  if (manager_) manager_->Abort(*this);
}

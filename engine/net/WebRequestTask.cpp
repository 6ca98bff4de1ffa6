// Kept apart from WebRequest.cpp so the poll-based API links without the task scheduler.
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

namespace {
// Built outside the coroutine: g++ 12 mishandles a lambda that captures a coroutine parameter.
std::function<bool()> IsDone(std::shared_ptr<WebRequest> request) {
  return [request = std::move(request)] { return request->isDone(); };
}
}  // namespace

Task WebRequest::SendAndWait(std::shared_ptr<WebRequest> request) {
  request->Send();
  co_await WaitUntil(IsDone(request));
}

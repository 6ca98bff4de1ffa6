// Kept apart from WebRequest.cpp so the poll-based API links without the task scheduler.
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

Task WebRequest::SendAndWait(std::shared_ptr<WebRequest> request) {
  request->Send();
  // Built outside the co_await: g++ 12 destroys a capturing lambda written inside the co_await operand
  // twice, which drops the request one reference too many.
  std::function<bool()> done = [request] { return request->isDone(); };
  co_await WaitUntil(std::move(done));
}

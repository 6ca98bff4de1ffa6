// Kept apart from WebRequest.cpp so the poll-based API links without the task scheduler.
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

Task WebRequest::SendAndWait(std::shared_ptr<WebRequest> request) {
  request->Send();
  co_await WaitUntil([request] { return request->isDone(); });
}

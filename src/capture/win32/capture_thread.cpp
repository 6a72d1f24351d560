#include "capture/win32/capture_thread.h"

#include "settings/win32/process_priority.h"

namespace tessellum {

CaptureThread::CaptureThread() : thread_([this] { Loop(); }) {}

CaptureThread::~CaptureThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void CaptureThread::Run(std::function<void()> job) {
  bool done = false;
  Post([&] {
    job();
    std::lock_guard lock(mutex_);
    done = true;
    changed_.notify_all();
  });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done; });
}

void CaptureThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void CaptureThread::Loop() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Jobs still queued at the end are run: a caller may be waiting for one.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    FollowChosenThreadPriority();
    job();
  }
}

}  // namespace tessellum

// The thread that reads the screen. Under Wine a screen read on the thread that started the
// process costs about ten times what it costs on any other thread (80 against 7 ms for a
// 1920 x 1080 screen); on Windows the thread makes no difference. The caller still waits for the
// read, so a shot is taken at the same moment as before.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tessellum {

class CaptureThread {
 public:
  CaptureThread();
  ~CaptureThread();
  CaptureThread(const CaptureThread&) = delete;
  CaptureThread& operator=(const CaptureThread&) = delete;

  // Runs `job` on the thread, after the jobs before it, and returns when it has run.
  void Run(std::function<void()> job);
  // Runs `job` on the thread after the jobs before it, without waiting for it.
  void Post(std::function<void()> job);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tessellum

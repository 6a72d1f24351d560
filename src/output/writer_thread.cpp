#include "output/writer_thread.h"

namespace tessellum {

WriterThread::WriterThread(std::function<WriteResult(ShotWrite&)> write, std::function<void()> resultWaiting)
    : state_(std::make_shared<State>()) {
  state_->write = std::move(write);
  state_->resultWaiting = std::move(resultWaiting);
}

WriterThread::~WriterThread() { Finish(std::chrono::milliseconds(0)); }

void WriterThread::Prepare() {
  std::lock_guard lock(state_->mutex);
  MakeThread();
}

void WriterThread::MakeThread() {
  if (!thread_.joinable() && !state_->stopping) thread_ = std::thread([state = state_] { Run(*state); });
}

bool WriterThread::HasRoom() {
  std::lock_guard lock(state_->mutex);
  return state_->Held() < kPlaces;
}

void WriterThread::Hand(ShotWrite shot) {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  s.changed.wait(lock, [&s] { return s.stopping || s.halted || s.Held() < kPlaces; });
  if (s.stopping) return;
  if (s.halted) {
    s.results.push_back({WriteResult::kDiscarded, shot.path});
    lock.unlock();
    s.resultWaiting();
    return;
  }
  s.waiting.push_back(std::move(shot));
  // The thread is made for the first shot, not with the writer: under Wine a thread that starts
  // while the program starts holds up the loading of the window system's DLLs, and a run that
  // only waits in the tray needs none.
  MakeThread();
  s.changed.notify_all();
}

void WriterThread::Resume() {
  std::lock_guard lock(state_->mutex);
  state_->halted = false;
}

std::optional<WriteResult> WriterThread::TakeResult() {
  std::lock_guard lock(state_->mutex);
  if (state_->results.empty()) return std::nullopt;
  WriteResult result = std::move(state_->results.front());
  state_->results.pop_front();
  return result;
}

bool WriterThread::Idle() {
  std::lock_guard lock(state_->mutex);
  return state_->waiting.empty() && !state_->writing && state_->results.empty();
}

bool WriterThread::Finish(std::chrono::milliseconds limit, std::chrono::milliseconds hungWrite) {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  if (!thread_.joinable()) {
    s.stopping = true;
    return true;
  }
  const bool done = s.changed.wait_for(lock, limit, [&s] { return s.waiting.empty() && !s.writing; });
  s.stopping = true;
  s.waiting.clear();
  s.changed.notify_all();
  // A write under way is completed if it can be: a file half moved into place helps no one.
  const bool finished = s.changed.wait_for(lock, hungWrite, [&s] { return !s.writing; });
  lock.unlock();
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
  return done && finished;
}

void WriterThread::Run(State& s) {
  for (;;) {
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return s.stopping || !s.waiting.empty(); });
    if (s.stopping) return;
    ShotWrite shot = std::move(s.waiting.front());
    s.waiting.pop_front();
    s.writing = true;
    lock.unlock();

    WriteResult result = s.write(shot);

    lock.lock();
    s.writing = false;
    s.results.push_back(std::move(result));
    if (s.results.back().outcome == WriteResult::kFailed) {
      // The shots behind a failed one are not written: their series has ended with the failure.
      s.halted = true;
      for (ShotWrite& behind : s.waiting) s.results.push_back({WriteResult::kDiscarded, behind.path});
      s.waiting.clear();
    }
    s.changed.notify_all();
    lock.unlock();
    s.resultWaiting();
  }
}

}  // namespace tessellum

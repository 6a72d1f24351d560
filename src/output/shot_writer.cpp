#include "output/shot_writer.h"

namespace tessellum {

ShotWriter::ShotWriter(std::function<WriteResult(ShotWrite&)> write, std::function<void()> resultWaiting)
    : write_(std::move(write)), resultWaiting_(std::move(resultWaiting)) {}

ShotWriter::~ShotWriter() { Finish(std::chrono::milliseconds(0)); }

void ShotWriter::Prepare() {
  std::lock_guard lock(mutex_);
  MakeThread();
}

void ShotWriter::MakeThread() {
  if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { Run(); });
}

bool ShotWriter::HasRoom() {
  std::lock_guard lock(mutex_);
  return Held() < kPlaces;
}

void ShotWriter::Hand(ShotWrite shot) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || halted_ || Held() < kPlaces; });
  if (stopping_) return;
  if (halted_) {
    results_.push_back({WriteResult::kDiscarded, shot.path});
    lock.unlock();
    resultWaiting_();
    return;
  }
  waiting_.push_back(std::move(shot));
  // The thread is made for the first shot, not with the writer: under Wine a thread that starts
  // while the program starts holds up the loading of the window system's DLLs, and a run that
  // only waits in the tray needs none.
  MakeThread();
  changed_.notify_all();
}

void ShotWriter::Resume() {
  std::lock_guard lock(mutex_);
  halted_ = false;
}

std::optional<WriteResult> ShotWriter::TakeResult() {
  std::lock_guard lock(mutex_);
  if (results_.empty()) return std::nullopt;
  WriteResult result = std::move(results_.front());
  results_.pop_front();
  return result;
}

bool ShotWriter::Idle() {
  std::lock_guard lock(mutex_);
  return waiting_.empty() && !writing_ && results_.empty();
}

bool ShotWriter::Finish(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) {
    stopping_ = true;
    return true;
  }
  const bool done = changed_.wait_for(lock, limit, [this] { return waiting_.empty() && !writing_; });
  // A write under way is always completed: a file half moved into place helps no one.
  stopping_ = true;
  waiting_.clear();
  changed_.notify_all();
  lock.unlock();
  thread_.join();
  return done;
}

void ShotWriter::Run() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    ShotWrite shot = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();

    WriteResult result = write_(shot);

    lock.lock();
    writing_ = false;
    results_.push_back(std::move(result));
    if (results_.back().outcome == WriteResult::kFailed) {
      // The shots behind a failed one are not written: their series has ended with the failure.
      halted_ = true;
      for (ShotWrite& behind : waiting_) results_.push_back({WriteResult::kDiscarded, behind.path});
      waiting_.clear();
    }
    changed_.notify_all();
    lock.unlock();
    resultWaiting_();
  }
}

}  // namespace tessellum

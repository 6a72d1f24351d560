// The one writer of shots: a thread of its own, made for the first shot, that encodes and writes
// the shots handed to it, one after another in the order they were taken, so that the
// user-interface thread never waits for an encoder or a disk. Results wait in order until the
// user-interface thread takes them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "output/save_ports.h"
#include "output/shot_write.h"

namespace tessellum {

class WriterThread : public ShotQueue {
 public:
  // Shots the writer holds at most, the one being written included: with the one being captured,
  // the program never holds more than three pictures.
  static constexpr std::size_t kPlaces = 2;

  // `write` runs on the writer's thread, one shot at a time. `resultWaiting` is called on that
  // thread each time a result is ready to be taken.
  WriterThread(std::function<WriteResult(ShotWrite&)> write, std::function<void()> resultWaiting);
  ~WriterThread() override;
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  // Makes the thread now rather than for the first shot, for a run that is sure to write one.
  void Prepare();

  // ShotQueue. Hand waits for a place while both are taken.
  bool HasRoom() override;
  void Hand(ShotWrite shot) override;
  void Resume() override;

  // The next result in the order the shots were handed over, if one is ready.
  std::optional<WriteResult> TakeResult();
  // No shot held and no result waiting.
  bool Idle();

  // A write under way at the end gets this long at most before the end goes on without it.
  static constexpr std::chrono::milliseconds kHungWriteLimit{10000};

  // The end of the program: waits until the shots held are written, at most `limit`; the shots
  // that have not started by then are dropped. A write under way is let finish, for `hungWrite`
  // more at most: a write that hangs (a lost network share) is left behind with its thread, so
  // that it cannot hold the end of the program or of the session. False when a limit ran out.
  bool Finish(std::chrono::milliseconds limit, std::chrono::milliseconds hungWrite = kHungWriteLimit);

 private:
  // What the thread works on, kept alive by the thread too: one left behind at the end outlives
  // the writer.
  struct State {
    std::function<WriteResult(ShotWrite&)> write;
    std::function<void()> resultWaiting;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<ShotWrite> waiting;
    std::deque<WriteResult> results;
    bool writing = false;
    // A write failed and the user-interface thread has not taken note yet: every shot handed
    // until then is discarded, as the series it belongs to has ended.
    bool halted = false;
    bool stopping = false;
    // Shots taken in: waiting or being written. Called with the mutex held.
    std::size_t Held() const { return waiting.size() + (writing ? 1 : 0); }
  };

  static void Run(State& state);
  // Called with the mutex held.
  void MakeThread();

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace tessellum

// Steps that act on windows made only when first needed: run at once when those windows exist,
// kept in order until then and run when they are made, so the windows end as if they had been
// there all along.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tessellum::ui {

class PendingSteps {
 public:
  void Run(std::function<void()> step) {
    if (ready_) {
      step();
    } else {
      pending_.push_back(std::move(step));
    }
  }

  // The windows exist from now on: the steps kept run, in the order they came.
  void Ready() {
    ready_ = true;
    std::vector<std::function<void()>> steps = std::move(pending_);
    pending_.clear();
    for (auto& step : steps) step();
  }

 private:
  bool ready_ = false;
  std::vector<std::function<void()>> pending_;
};

}  // namespace tessellum::ui

// The calls that fakes of several ports receive, in one list and in order, so that a test can
// say what happened and in which order across ports.
#pragma once

#include <string>
#include <vector>

namespace tessellum::testing {

struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace tessellum::testing

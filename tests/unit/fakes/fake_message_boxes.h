// Message boxes answered from a script, remembering every text and kind shown.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "settings/message_box.h"

namespace tessellum::testing {

class FakeMessageBoxes : public MessageBoxes {
 public:
  // The answers, in order; a box shown when none is left is answered No (OK for an error).
  std::deque<Answer> answers;
  std::vector<std::pair<std::string, MessageKind>> shown;

  Answer Show(const std::string& text, MessageKind kind) override {
    shown.emplace_back(text, kind);
    if (answers.empty()) return kind == MessageKind::Error ? Answer::Ok : Answer::No;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace tessellum::testing

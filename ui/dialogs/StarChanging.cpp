/*
 * Turns "ChangeStar" messages into lit stars and a usable OK button, and keeps the grade for
 * RatingDialog to read.
 */
#include "ui/dialogs/StarChanging.h"

#include <charconv>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"

namespace bubble {

void StarChanging::Awake() {
  // The listener holds a handle instead of `this`, so a message arriving after the row is gone
  // finds null and is dropped.
  engine::Handle<StarChanging> self(this);
  ListenMessage(kChangeStarMessage, [self](const std::string& argument) {
    StarChanging* row = self.get();
    if (!row) return;
    int grade = 0;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), grade);
    // The whole text must be one number that fits an int: "3" passes, while "", "3x" and an
    // overflowing number are logged and leave the stars unchanged.
    if (error != std::errc() || end != argument.data() + argument.size()) {
      engine::Log::Error("Grade Error:", argument);
      return;
    }
    row->ChangeStar(grade);
  });
}

void StarChanging::InitStar() {
  for (auto& star : Stars)
    if (engine::GameObject* go = star.get()) go->SetActive(false);
  if (engine::Button* ok = OKBtn.get()) ok->SetInteractable(false);
}

void StarChanging::ChangeStar(int grade) {
  if (grade < kMinGrade || grade > kMaxGrade) engine::Log::Error("Grade Error:", grade);
  Grade = grade;
  // Grade 3 shows indexes 0 to 2 and hides 3 and 4, so a lower choice also clears stars.
  for (std::size_t i = 0; i < Stars.size(); ++i)
    if (engine::GameObject* go = Stars[i].get()) go->SetActive(static_cast<int>(i) < grade);
  if (engine::Button* ok = OKBtn.get()) ok->SetInteractable(true);
}

}  // namespace bubble

#pragma once
// The row of five stars of the rating dialog: touching a star chooses that many stars, and the
// dialog's OK button takes clicks only once a number has been chosen.
//
// A component of the rating dialog's object. Each star's touch area carries a StarClickHandler
// that sends "ChangeStar" up its ancestors, which this component listens to.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

namespace bubble {

class StarChanging : public engine::Component {
 public:
  static constexpr int kMinGrade = 1;
  static constexpr int kMaxGrade = 5;
  /// The message a star's touch area sends up its ancestors, with the grade as decimal text.
  static constexpr const char* kChangeStarMessage = "ChangeStar";

  // --- set in the template ---
  /// The five star objects, left to right.
  std::vector<engine::Handle<engine::GameObject>> Stars;
  engine::Handle<engine::Button> OKBtn;
  /// The chosen number of stars; kept between showings.
  int Grade = 0;

  /// Listens for "ChangeStar".
  void Awake() override;
  /// No star shows and the OK button takes no clicks.
  void InitStar();
  /// Chooses `grade` stars: the first `grade` show and the OK button takes clicks again. A
  /// grade outside 1 to 5 is logged and still applied.
  void ChangeStar(int grade);
};

}  // namespace bubble

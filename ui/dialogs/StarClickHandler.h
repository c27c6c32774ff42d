#pragma once
// The touch area of one star of the rating dialog: a touch that enters it chooses its number of
// stars, so sliding a finger along the row changes the choice.

#include "engine/Component.h"
#include "engine/EventHandlers.h"

namespace bubble {

class StarClickHandler : public engine::Component, public engine::IPointerEnterHandler {
 public:
  /// Set in the template: 1 to 5, the stars this area chooses.
  int Grade = 0;

  /// Sends "ChangeStar" with Grade up the object's ancestors.
  void OnPointerEnter(engine::PointerEventData& e) override;
};

}  // namespace bubble

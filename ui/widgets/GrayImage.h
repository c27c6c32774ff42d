#pragma once
// Switches a group of images between their own colours and the engine's grey look (locked map
// parts).

#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"

namespace bubble {

class GrayImage : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> images;  // template

  void SetGray(bool gray);
};

}  // namespace bubble

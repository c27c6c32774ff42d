/*
 * Passes the grey switch on, skipping handles that yield no image.
 */
#include "ui/widgets/GrayImage.h"

namespace bubble {

void GrayImage::SetGray(bool gray) {
  for (auto& image : images)
    if (engine::Image* i = image.get()) i->SetGray(gray);
}

}  // namespace bubble

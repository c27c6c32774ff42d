/*
 * Gives the listener callbacks empty bodies, so a plain listener can be attached.
 */
#include "ui/animation/UIAnimationListener.h"

namespace bubble {

void UIAnimationListener::OnAnimationStart(UIAnimation&) {}
void UIAnimationListener::OnAnimation(UIAnimation&) {}
void UIAnimationListener::OnAnimationEnd(UIAnimation&) {}

}  // namespace bubble

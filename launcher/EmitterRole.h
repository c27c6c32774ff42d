#pragma once
// The character that sits on the launcher, chosen and hired in the homeland. Its value indexes
// the three launcher looks and character pictures; the Fox brings no role skill.

namespace bubble {

enum class EmitterRole { Fox = 0, Hedgehog = 1, Dog = 2 };

}  // namespace bubble

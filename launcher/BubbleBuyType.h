#pragma once
// The kinds of in-level purchase a request to "BubbleBuyDialog" carries in Message::arg1 (the
// price in coins comes in arg2): one booster, ten more moves, or the five moves that continue a
// level whose moves ran out.

namespace bubble {

enum class BubbleBuyType { Bomb = 0, Beam = 1, TenBubbles = 2, Continue = 3, Pinwheel = 4, Brush = 5 };

}  // namespace bubble

/*
 * Gives callers the installed offers or a do-nothing static object, so Shared always returns
 * something to call and needs no null check.
 */
#include "board/ContinueVideos.h"

namespace bubble {
namespace {
ContinueVideos*& Installed() {
  static ContinueVideos* installed = nullptr;
  return installed;
}
}  // namespace

ContinueVideos& ContinueVideos::Shared() {
  static ContinueVideos silent;
  ContinueVideos* installed = Installed();
  return installed ? *installed : silent;
}

void ContinueVideos::Install(ContinueVideos* offers) { Installed() = offers; }

void ContinueVideos::SetRemainVideoCount(int) {}

}  // namespace bubble

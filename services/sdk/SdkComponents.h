#pragma once
// Makes the native-SDK services' template components known by name (the cash-reward treasure
// dialog). Call once before loading templates, after UiComponents; calling again changes nothing.

namespace bubble {

class SdkComponents {
 public:
  static void Register();
};

}  // namespace bubble

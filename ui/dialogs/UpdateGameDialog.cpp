/*
 * Decides whether an announced version deserves an invitation, and handles the dialog's two
 * buttons. Both version texts must pass IsVersionText before they are compared, and the remote
 * text is checked again before it is reported.
 */
#include "ui/dialogs/UpdateGameDialog.h"

#include "core/common/PlayAnalytics.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/dialogs/StoreLink.h"
#include "ui/layers/DialogHooks.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/DialogHooks.h"
#include "ui/dialogs/StoreLink.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

bool UpdateGameDialog::IsVersionText(std::string_view text) {
  if (text.empty() || text.size() > kMaxVersionLength) return false;
  int parts = 1;
  // Counts the digits of the current part and restarts at each dot. "1.2.10" ends with three parts
  // and a count of 2; "1..2" fails at the second dot, where the count is 0.
  std::size_t digits = 0;
  for (char c : text) {
    if (c == '.') {
      if (digits == 0) return false;
      digits = 0;
      ++parts;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
    // Checked per character, so an overlong part stops the scan early. Nine digits reach at most
    // 999999999, which fits a 32-bit int.
    if (digits > kMaxPartDigits || parts > kMaxVersionParts) return false;
  }
  // Refuses a text that ends in a dot, such as "1.2.".
  return digits > 0;
}

bool UpdateGameDialog::NewerVersionAnnounced(std::string_view remoteVersion, std::string_view appVersion) {
  // Tested before the format check, because "-1" is the normal sign for no announcement and should
  // not cause a warning.
  if (remoteVersion == DialogHooks::kNoRemoteVersion) return false;
  if (!IsVersionText(remoteVersion)) {
    // The remote text itself is left out of the log, unlike the app's own version below.
    engine::Log::Warning("Remote app version is no version text; no update is offered");
    return false;
  }
  if (!IsVersionText(appVersion)) {
    engine::Log::Error("App version \"", appVersion, "\" is no version text; no update is offered");
    return false;
  }
  return !MathHelper::CheckNumStr(remoteVersion, appVersion);
}

bool UpdateGameDialog::NewerVersionAnnounced() {
  return NewerVersionAnnounced(DialogHooks::Shared().remoteAppVersion(), engine::Device::Shared().AppVersion());
}

void UpdateGameDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), LanguageKey::UPDATE_TITLE);
  TextLocalizer::Apply(Des.get(), LanguageKey::UPDATE_TIPS);
  TextLocalizer::Apply(UpdateButtonText.get(), LanguageKey::UPDATE_BTN_UPDATE);
}

void UpdateGameDialog::OnClick(engine::GameObject* go) {
  if (!CanClick()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Update") {
    PlayAnalytics::Shared().Statistic("bubble_update_click", "", "", "");
    // Fetched anew at the click, so the check made before the dialog was shown does not cover this
    // text.
    std::string remote = DialogHooks::Shared().remoteAppVersion();
    // Only a version goes into the report; anything else the remote side sent is not repeated.
    if (!IsVersionText(remote)) remote = DialogHooks::kNoRemoteVersion;
    PlayAnalytics::Shared().Track("bubble_update_click",
                                 {KV::New("game_now_version", engine::Device::Shared().AppVersion()),
                                  KV::New("update_version", remote)});
    // The result is not used: the dialog closes whether or not the store page opened.
    StoreLink::OpenForThisApp();
    PopLayer();
  } else if (name == "Close") {
    PopLayer();
  }
}

}  // namespace bubble

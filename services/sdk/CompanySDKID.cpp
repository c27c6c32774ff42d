/*
 * Fills the static identifiers of CompanySDKID from the settings document and answers whether a
 * text is a catalogued operation code.
 */
#include "services/sdk/CompanySDKID.h"

#include "services/sdk/SdkSettings.h"

namespace bubble {

bool CompanySDKID::LoadSettings() {
  const nlohmann::json* root = SdkSettings::Load();
  // Without a document no field is touched, so on a first load the numbers stay 0 and the texts
  // empty.
  if (!root) return false;
  bool ok = true;
  // The &= does not short-circuit, so a failed entry still lets the following ones be read; one
  // failure is enough to make the result false.
  ok &= SdkSettings::ReadInt(*root, "IDForOpenApp", IDForOpenApp);
  ok &= SdkSettings::ReadInt(*root, "Cid", Cid);
  ok &= SdkSettings::ReadText(*root, "DataChannel", DataChannel);
  ok &= SdkSettings::ReadInt(*root, "IDForProtocol19", IDForProtocol19);
  ok &= SdkSettings::ReadInt(*root, "IDForProtocol45", IDForProtocol45);
  ok &= SdkSettings::ReadText(*root, "IDForProtocol59", IDForProtocol59);
  ok &= SdkSettings::ReadInt(*root, "IDForProtocol103", IDForProtocol103);
  ok &= SdkSettings::ReadInt(*root, "IDForProtocol105", IDForProtocol105);
  ok &= SdkSettings::ReadSecret(
      *root, "ProductKey", [](std::string_view v) { return SdkSettings::IsUpperAlnum(v, 24); }, ProductKey);
  ok &= SdkSettings::ReadSecret(
      *root, "AccessKey", [](std::string_view v) { return SdkSettings::IsUpperAlnum(v, 32); }, AccessKey);
  ok &= SdkSettings::ReadText(*root, "StatementHost", StatementHost);
  return ok;
}

bool CompanySDKID::Protocol103OperationCode::IsKnown(std::string_view code) {
  // A linear scan that compares characters, not pointers, so a text built at run time matches too.
  for (const char* known : kAll)
    if (code == known) return true;
  return false;
}

}  // namespace bubble

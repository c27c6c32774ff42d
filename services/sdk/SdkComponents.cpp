/*
 * Registers the cash-reward treasure dialog with the shared component registry under its template
 * name, together with a reader that fills the dialog's fields from a template's JSON.
 */
#include "services/sdk/SdkComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "services/sdk/WagmoorRewardAniDialog.h"
#include "ui/UiComponents.h"

namespace bubble {

void SdkComponents::Register() {
  using engine::TemplateFields::ReadRef;
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  // The dialog's own name serves as the mark that registration has been done, so a second call
  // leaves here.
  if (r.Has("WagmoorRewardAniDialog")) return;
  r.Register<WagmoorRewardAniDialog>(
      "WagmoorRewardAniDialog",
      [](WagmoorRewardAniDialog& d, const nlohmann::json& f, const engine::TemplateContext& ctx) {
        // UiComponents reads the layer fields; the lines below add the references this dialog
        // declares itself.
        UiComponents::ReadLayerFields(d, f);
        d.MoneyIcon = ReadRef<engine::GameObject>(f, "MoneyIcon", ctx);
        d.MoneyTextInMoneyIcon = ReadRef<engine::Text>(f, "MoneyTextInMoneyIcon", ctx);
        d.MoneyTextInTreasure = ReadRef<engine::Text>(f, "MoneyTextInTreasure", ctx);
        d.CoinTextInTreasure = ReadRef<engine::Text>(f, "CoinTextInTreasure", ctx);
        d.Treasure = ReadRef<engine::GameObject>(f, "Treasure", ctx);
        d.Des = ReadRef<engine::Text>(f, "Des", ctx);
        d.DollarText = ReadRef<engine::Text>(f, "DollarText", ctx);
      });
}

}  // namespace bubble

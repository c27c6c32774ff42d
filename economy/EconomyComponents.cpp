#include "economy/EconomyComponents.h"

#include <nlohmann/json.hpp>

#include "economy/ADCoinDialog.h"
#include "economy/RewardDialog.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::TemplateContext;
using engine::TemplateFields::ReadRef;
using nlohmann::json;

void ReadRewardDialog(RewardDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.m_Info = ReadRef<engine::Text>(f, "m_Info", ctx);
  d.btnOK = ReadRef<GameObject>(f, "btnOK", ctx);
  d.okText = ReadRef<engine::Text>(f, "okText", ctx);
  d.btnClose = ReadRef<GameObject>(f, "btnClose", ctx);
  if (f.contains("tipImgs") && f.at("tipImgs").is_array())
    for (std::size_t i = 0; i < d.tipImgs.size() && i < f.at("tipImgs").size(); ++i)
      d.tipImgs[i] = UiComponents::ReadSprite(f.at("tipImgs").at(i));
  d.tipImage = ReadRef<engine::Image>(f, "tipImage", ctx);
  d.tipImage2 = ReadRef<engine::Image>(f, "tipImage2", ctx);
  d.coinEffect = ReadRef<GameObject>(f, "coinEffect", ctx);
  d.videoBtns = ReadRef<GameObject>(f, "videoBtns", ctx);
  d.verticalLayoutGroup = ReadRef<engine::LinearLayoutGroup>(f, "verticalLayoutGroup", ctx);
}

void ReadADCoinDialog(ADCoinDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.tipText = ReadRef<engine::Text>(f, "tipText", ctx);
  d.noText = ReadRef<engine::Text>(f, "noText", ctx);
  d.watchText = ReadRef<engine::Text>(f, "watchText", ctx);
}

}  // namespace

void EconomyComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  r.Register<RewardDialog>("RewardDialog", ReadRewardDialog);
  r.Register<ADCoinDialog>("ADCoinDialog", ReadADCoinDialog);
}

}  // namespace bubble

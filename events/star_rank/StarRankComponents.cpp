/*
 * Connects the league's classes to the object templates. Register gives the shared registry a name
 * for each class and a reader that copies template fields into the members of a new object. The
 * readers capture nothing, so they can be kept and run after Register has returned. ReadGroup
 * holds the part that three of the dialogs have in common.
 */
#include "events/star_rank/StarRankComponents.h"

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/star_rank/StarRankDialog.h"
#include "events/star_rank/StarRankFinalDialog.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "events/star_rank/StarRankPlayerReward.h"
#include "events/star_rank/StarRankUnlockDialog.h"
#include "events/star_rank/UpdateGroupDialog.h"
#include "ui/TemplateFieldReader.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

/// The group's badge and name, kept by every screen that shows the player's group.
template <class D>
void ReadGroup(D& d, const TemplateFieldReader& read) {
  // Works on any class that has these four members; a dialog lacking one fails to compile when it
  // calls this.
  read(d.groupImage, "groupImage");
  std::vector<std::string> sprites;
  read(sprites, "groupSprites");
  // The names are read into a list of any length, then copied into the class's own storage up to
  // the shorter of the two. Surplus names are dropped, and slots without a name keep their initial
  // value.
  for (std::size_t i = 0; i < d.groupSprites.size() && i < sprites.size(); ++i) d.groupSprites[i] = sprites[i];
  read(d.groupTitle, "groupTitle");
  read(d.groupText, "groupText");
}

}  // namespace

void StarRankComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  // One name stands for the whole set: once StarRankDialog is known, nothing below runs. A new
  // class of the league therefore has to be registered after this line, and StarRankDialog must
  // not be registered elsewhere beforehand.
  if (r.Has("StarRankDialog")) return;
  // This widget takes nothing from its template fields, so its reader is empty; it is registered
  // so that templates can still name it.
  UiComponents::RegisterWidget<StarRankPlayerReward>(r, "StarRankPlayerReward",
                                                     [](StarRankPlayerReward&, const TemplateFieldReader&) {});
  // The quoted names are the keys used in the template. Renaming a member is free, but a changed
  // key has to be changed in the template too.
  UiComponents::RegisterLayer<StarRankDialog>(r, "StarRankDialog", [](StarRankDialog& d, const TemplateFieldReader& read) {
    read(d.title, "title");
    read(d.descriptionTime, "descriptionTime");
    read(d.groupTimeText, "groupTimeText");
    read(d.rows, "rows");
    read(d.topPrize, "topPrize");
    read(d.topPrizeText, "topPrizeText");
    ReadGroup(d, read);
    read(d.delayShowObjs, "delayShowObjs");
    read(d.loadingImg, "loadingImg");
  });
  UiComponents::RegisterLayer<StarRankFinalDialog>(r, "StarRankFinalDialog",
                                                   [](StarRankFinalDialog& d, const TemplateFieldReader& read) {
                                                     read(d.title, "title");
                                                     read(d.rows, "rows");
                                                     // The same group fields as in StarRankDialog, so
                                                     // both templates must use the same four keys.
                                                     ReadGroup(d, read);
                                                     read(d.collectText, "collectText");
                                                   });
  UiComponents::RegisterLayer<StarRankLeagueDialog>(r, "StarRankLeagueDialog",
                                                    [](StarRankLeagueDialog& d, const TemplateFieldReader& read) {
                                                      read(d.titleText, "titleText");
                                                      read(d.descriptionText, "descriptionText");
                                                      // The two group texts are read directly instead of
                                                      // through ReadGroup, since no badge or sprite list
                                                      // is taken from this template.
                                                      read(d.groupText, "groupText");
                                                      read(d.groupTitle, "groupTitle");
                                                    });
  UiComponents::RegisterLayer<StarRankUnlockDialog>(r, "StarRankUnlockDialog",
                                                    [](StarRankUnlockDialog& d, const TemplateFieldReader& read) {
                                                      read(d.title, "title");
                                                      read(d.descriptionText, "descriptionText");
                                                      read(d.btnText, "btnText");
                                                      read(d.topPrize, "topPrize");
                                                      read(d.topPrizeText, "topPrizeText");
                                                    });
  UiComponents::RegisterLayer<UpdateGroupDialog>(r, "UpdateGroupDialog", [](UpdateGroupDialog& d, const TemplateFieldReader& read) {
    read(d.title, "title");
    read(d.descriptionText, "descriptionText");
    read(d.btnText, "btnText");
    ReadGroup(d, read);
  });
}

}  // namespace bubble

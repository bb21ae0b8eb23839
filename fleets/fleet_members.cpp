// The join requests and the members page with its rank buttons and kick.
#include <array>
#include <string>
#include <string_view>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui_selectable.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {
namespace {

using fleet_parts::SetText;
using fleet_parts::At;
using fleet_parts::IdOf;
using fleet_parts::SetId;
using fleet_parts::Whole;

constexpr int kKick = 325;
constexpr int kMember = 326;
constexpr int kCoLeader = 315;
constexpr int kOfficer = 316;

// Which buttons a members row shows, by the local rank and the row's rank
// text, with each button's label TextId (0: hidden). An empty row rank
// stands for any rank the table names no row for.
struct RankRule {
  // The local rank is compared as a number and the row's rank as text, because the ranks reach the
  // members page as strings.
  int mine;
  std::string_view row;
  int kick, coLeader, officer;
};
// Only local ranks 1 and 2 have entries, so with any other rank no row gets a button. The {1, "1"}
// entry looks empty but is needed: without it a leader's row would fall through to {1, ""} and
// show all three buttons. With mine 2 and row "4" the kick and officer buttons appear and the
// co-leader button stays hidden.
constexpr RankRule kRankRules[] = {
    {2, "4", kKick, 0, kOfficer}, {2, "3", 0, 0, kMember},
    {1, "1", 0, 0, 0},           {1, "2", kKick, kMember, kOfficer},
    {1, "3", kKick, kCoLeader, kMember}, {1, "", kKick, kCoLeader, kOfficer},
};

// Looks for an exact pair first and only then for the entry with the empty row rank, so a specific
// rule wins wherever it stands in the table. Mine 1 with row "4" finds no exact pair and takes {1,
// ""}. Mine 2 with row "2" finds neither, and the null result means a row without buttons.
const RankRule* RuleFor(int mine, std::string_view row) {
  for (const RankRule& rule : kRankRules) {
    if (rule.mine == mine && rule.row == row) return &rule;
  }
  for (const RankRule& rule : kRankRules) {
    if (rule.mine == mine && rule.row.empty()) return &rule;
  }
  return nullptr;
}

// The row is the parent of its name label.
void ShowRow(const engine::Ref<engine::Text>& name, bool shown) {
  engine::Transform* row = name ? name->transform().parent() : nullptr;
  if (row) row->gameObject().SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// A button's label is the text of its first child.
void Label(const engine::Ref<engine::Button>& button, const std::string& text) {
  // The child count is tested before GetChild(0). A button without a child, or whose first child
  // has no Text, keeps the look it has.
  engine::Transform* child = button && button->transform().childCount() > 0 ? button->transform().GetChild(0) : nullptr;
  if (auto* label = child ? child->gameObject().GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

void FleetScreen::KlanIstek() {
  // The heading copies what FiloPenceresiAc last wrote to FiloAdiText, so the coloured fleet id
  // comes along with the name.
  if (FiloAdiText) SetText(filoadibasvurular, FiloAdiText->text);
  if (ShipFleet* ship = Ship()) ship->KlanIstekGosterSql();
}

void FleetScreen::KlanIstekGosterMenuDuzenle(int32_t n, const std::vector<std::string>& ids,
                                             const std::vector<std::string>& names,
                                             const std::vector<std::string>& experience) {
  // Every row is hidden and emptied first, so a shorter list than the last one leaves no old
  // applicant behind.
  for (size_t i = 0; i < kRows; ++i) {
    ShowRow(OyuncuIstekAdText[i], false);
    SetText(OyuncuIstekAdText[i], "");
    SetText(OyuncuIstekTecrubeText[i], "");
  }
  // A negative count becomes 0 before the cast, since as a size_t it would turn into a huge
  // number. The loop is also bounded by ids, while shorter names or experience arrays just give
  // empty texts through At.
  const size_t shown = std::min<size_t>(n < 0 ? 0 : static_cast<size_t>(n), kRows);
  for (size_t i = 0; i < shown && i < ids.size(); ++i) {
    ShowRow(OyuncuIstekAdText[i], true);
    SetText(OyuncuIstekAdText[i], At(names, i));
    SetText(OyuncuIstekTecrubeText[i], At(experience, i));
    // An id that is not a number is stored as -1, which the accept and reject handlers drop
    // because they send only ids above 0.
    const int id = Whole(ids[i]).value_or(-1);
    SetId(KlanaIstekKabulButon[i], id);
    SetId(KlanaIstekReddetButon[i], id);
  }
}

void FleetScreen::KlanaKabulEt(engine::Button* button) {
  // The applicant is known only by the id that KlanIstekGosterMenuDuzenle stored on the pressed
  // button. A button without the id component gives -1 and nothing is sent.
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanaIstekKabulEtSql(id);
}

void FleetScreen::KlanaIstekReddet(engine::Button* button) {
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanaIstekReddetSql(id);
}

void FleetScreen::KlanUyeGoster(int gelenSayfa) {
  if (ShipFleet* ship = Ship()) ship->KlanUyeGosterSql(gelenSayfa);
}

void FleetScreen::KlanUyeGosterMenuDuzenle(const std::vector<std::string>& ids, const std::vector<std::string>& names,
                                           const std::vector<std::string>& experience,
                                           const std::vector<std::string>& ranks, int32_t mine) {
  // The first pass empties all rows and hides their three buttons. The second then only has to
  // turn on what the reply and the rank table allow.
  for (size_t i = 0; i < kRows; ++i) {
    SetText(KlanUyeAdText[i], "");
    SetText(KlanUyeTecrube[i], "");
    for (const auto* button : {&KlanUyeAtButon[i], &KlanUyeRutbeButon[i], &KlanUyeSubayButon[i]}) {
      ShowButton(*button, false);
    }
  }
  for (size_t i = 0; i < kRows; ++i) {
    // An empty or missing id marks an unused row. Skipping it instead of stopping lets later rows
    // still be filled, and past this check ids[i] is known to be in range.
    if (At(ids, i).empty()) continue;
    SetText(KlanUyeAdText[i], At(names, i));
    SetText(KlanUyeTecrube[i], GelenSayiyiNoktaliYapDondur(At(experience, i)));
    const RankRule* rule = RuleFor(mine, At(ranks, i));
    // Without a rule the name and experience stay visible; only the buttons are missing.
    if (!rule) continue;
    const int id = Whole(ids[i]).value_or(-1);
    const std::pair<const engine::Ref<engine::Button>*, int> buttons[] = {
        {&KlanUyeAtButon[i], rule->kick}, {&KlanUyeRutbeButon[i], rule->coLeader}, {&KlanUyeSubayButon[i], rule->officer}};
    for (const auto& [button, label] : buttons) {
      // A label of 0 leaves the button as the first pass set it, hidden.
      if (label == 0) continue;
      ShowButton(*button, true);
      Label(*button, ReadText(scene(), label));
      SetId(*button, id);
    }
  }
}

void FleetScreen::KlanUyeRutbeYukselt(engine::Button* button) {
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanUyeRutbeSql(id);
}

void FleetScreen::KlanUyeSubayRutbeYukselt(engine::Button* button) {
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanUyeSubayRutbeYukseltSql(id);
}

// Only prepares the kick: it names the member in the confirmation window and keeps the id in
// klandanislemoyuncuid, which KlandanGercektenAt reads when the kick is confirmed.
void FleetScreen::KlanUyeAt(engine::Button* button) {
  engine::Transform* row = button ? button->transform().parent() : nullptr;
  // The member's name is taken from the button's sibling in the same row, found by its object
  // name, so renaming that object in the scene would leave the name blank.
  engine::Transform* name = row ? row->Find("kullaniciadi") : nullptr;
  auto* label = name ? name->gameObject().GetComponent<engine::Text>() : nullptr;
  SetText(AtilacakOyuncuText, label ? label->text : std::string());
  const int id = IdOf(button);
  klandanislemoyuncuid = std::to_string(id);
  // The window opens even for a button without an id, but then the id is -1 and the confirm button
  // cannot be pressed.
  if (KlandanAtOnayButon) KlandanAtOnayButon->interactable = id > 0;
  engine::SetActive(KlandanAtPencere, true);
}

// Only a chosen member is kicked: the choice starts as "-1", which no
// server should be asked to act on.
void FleetScreen::KlandanGercektenAt() {
  // The id is checked again here because this method can be called without KlanUyeAt having run
  // before it. The text itself is what gets sent; the parsed number serves only the check.
  const auto id = Whole(klandanislemoyuncuid);
  if (!id || *id <= 0) {
    engine::Log::Warning("Fleet: no member is chosen to kick.");
    return;
  }
  if (ShipFleet* ship = Ship()) ship->KlandanUyeAtSql(klandanislemoyuncuid);
}

void FleetScreen::KlandanCik() {
  if (ShipFleet* ship = Ship()) ship->KlandanCikSql();
}

}  // namespace game

#pragma once
// What each of the 1,274 screen text slots of DilSistemi shows: one row per
// slot, or per counted run of like slots, naming how its text is composed
// from looked-up texts, literals and numbers. The rows are data; one
// composer (ComposeSlot) turns any row into text.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kScreenSlotCount = 1274;
inline constexpr int kRichTextSlotCount = 23;

enum class SlotForm {
  Plain,           // T(n)
  Suffixed,        // T(n) + literal
  Prefixed,        // literal + T(n); in a run, the counter k then the literal
  Joined,          // T(a) + literal + T(b)
  Replaced,        // T(n) with every `from` replaced by the literal
  Numbered,        // T(n) + " " + k
  Ladder,          // T(n), "(100)" -> dotted(a), then "(50)" -> dotted(b)
  WarPointLadder,  // T(n), "100" -> dotted(savasPuanlari[k])
  Composite,       // parts joined in order
  CountryAdmiral,  // literal + country name k
};

// One piece of a composite: a looked-up text, or a literal when textId < 0.
struct SlotPart {
  int textId = -1;
  std::string_view literal{};
};

struct SlotRow {
  int first = 0;  // the row's first slot
  int count = 1;  // slots first .. first + count - 1, in ascending order
  SlotForm form = SlotForm::Plain;
  int textId = -1;
  std::string_view literal{};
  int secondId = -1;      // joined: the text after the literal
  std::string_view from{};  // replaced: the literal searched for
  // Runs: step i of the run uses the counter start + step * i (numbered,
  // counted prefix, war-point element, country index) and the ladder
  // numbers a = start + step * i, b = bStart + bStep * i (b unused when
  // bStart is 0: a ladder with one number).
  int start = 0;
  int step = 1;
  int bStart = 0;
  int bStep = 0;
  bool counted = false;  // prefixed: the counter k stands before the literal
  std::span<const SlotPart> parts{};  // composite
};

// Every row in ascending slot order; together they cover slots 0 to 1273,
// each exactly once.
std::span<const SlotRow> ScreenSlotRows();

// The TextId of each rich-text slot 0 to 22, the account forms' field
// labels.
std::span<const int> RichTextSlotIds();

// Where a slot's text comes from; every call is one look-up in the current
// language.
class SlotTextSource {
 public:
  virtual ~SlotTextSource() = default;
  virtual std::string Text(int textId) const = 0;
  virtual std::string Country(int k) const = 0;
  // No value when the scene's table has no element k.
  virtual std::optional<int> WarPoints(int k) const = 0;
};

// The text of step `i` (0 for a single slot) of `row`: the looked-up texts
// are read left to right, each as its part is built. No value when a
// war-point element is missing.
std::optional<std::string> ComposeSlot(const SlotRow& row, int i, const SlotTextSource& source);

// The decimal digits of a non-negative int grouped in threes with ".".
std::string Dotted(long long value);

}  // namespace game

/*
 * Turns one table row and a step number into the text of one slot. ComposeSlot works out the
 * step's counter, picks the composition by the row's form, and reads texts, country names and war
 * points only through the source it is given. Nothing is kept between calls, so the same row, step
 * and source answers give the same text.
 */
#include "texts/screen_slots.h"

#include "core/number_format.h"
#include "core/text_replace.h"

namespace game {

std::string Dotted(long long value) { return GelenSayiyiNoktaliYapDondur(std::to_string(value)); }

namespace {

// Each text is looked up in its own statement, so the look-ups run left to
// right as the slot's parts are built.
std::string Join(std::string head, std::string_view literal, const std::string& tail) {
  head += literal;
  head += tail;
  return head;
}

std::string Composite(std::span<const SlotPart> parts, const SlotTextSource& source) {
  std::string text;
  for (const SlotPart& part : parts) {
    if (part.textId < 0) {
      text += part.literal;
    } else {
      text += source.Text(part.textId);
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> ComposeSlot(const SlotRow& row, int i, const SlotTextSource& source) {
  // Widened before the multiplication so the product cannot overflow int: start 50000, step 5000
  // and i 10 give 100000.
  const long long k = row.start + static_cast<long long>(row.step) * i;
  switch (row.form) {
    case SlotForm::Plain:
      return source.Text(row.textId);
    case SlotForm::Suffixed:
      return source.Text(row.textId) + std::string(row.literal);
    case SlotForm::Prefixed: {
      std::string prefix = row.counted ? std::to_string(k) : std::string();
      prefix += row.literal;
      return prefix + source.Text(row.textId);
    }
    case SlotForm::Joined: {
      // C++ leaves the order of argument evaluation open, so two look-ups inside one call could
      // run right to left.
      std::string head = source.Text(row.textId);
      return Join(std::move(head), row.literal, source.Text(row.secondId));
    }
    case SlotForm::Replaced:
      return ReplaceAll(source.Text(row.textId), row.from, row.literal);
    case SlotForm::Numbered:
      return source.Text(row.textId) + " " + std::to_string(k);
    case SlotForm::Ladder: {
      // The inserted number holds no parentheses, so the second replacement cannot match inside
      // it.
      std::string text = ReplaceAll(source.Text(row.textId), "(100)", Dotted(k));
      if (row.bStart == 0) return text;
      return ReplaceAll(std::move(text), "(50)", Dotted(row.bStart + static_cast<long long>(row.bStep) * i));
    }
    case SlotForm::WarPointLadder: {
      const std::optional<int> points = source.WarPoints(static_cast<int>(k));
      // Returns before the text look-up, so a missing element reads no text.
      if (!points) return std::nullopt;
      return ReplaceAll(source.Text(row.textId), "100", Dotted(*points));
    }
    case SlotForm::Composite:
      return Composite(row.parts, source);
    case SlotForm::CountryAdmiral:
      return std::string(row.literal) + source.Country(static_cast<int>(k));
  }
  return std::nullopt;
}

}  // namespace game

/*
 * Writes the texts of the current language into the labels of DilSistemi. Each pass walks a fixed
 * list of slots, finds the label by its index and looks the text up through ReadString or, for
 * screen slots, through ComposeSlot with a LanguageSource. A missing label or threshold is counted
 * and skipped, and each pass logs the totals at its end.
 */
#include "texts/screen_binding.h"

#include <string>

#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "texts/screen_slots.h"

namespace game {
namespace {

class LanguageSource : public SlotTextSource {
 public:
  explicit LanguageSource(const DilSistemi& dil) : dil_(dil) {}
  std::string Text(int textId) const override { return dil_.ReadString(textId); }
  std::string Country(int k) const override { return dil_.FutboolEventReadString(k); }
  std::optional<int> WarPoints(int k) const override {
    // No value tells ComposeSlot's caller to leave the label alone, where an unchecked index would
    // read past the end.
    if (k < 0 || static_cast<size_t>(k) >= dil_.savasPuanlari.size()) return std::nullopt;
    return dil_.savasPuanlari[static_cast<size_t>(k)];
  }

 private:
  const DilSistemi& dil_;
};

template <class Label>
Label* LabelAt(const std::vector<engine::Ref<Label>>& labels, int slot) {
  // Null stands both for a slot past the end and for an empty reference; a negative slot becomes a
  // huge index and gives null too.
  return static_cast<size_t>(slot) < labels.size() ? labels[static_cast<size_t>(slot)].get() : nullptr;
}

// A scene short of labels or thresholds loses those texts, not the pass.
void WarnSkipped(int skipped, std::string_view what) {
  if (skipped > 0) engine::Log::Warning("DilSistemi: " + std::to_string(skipped) + " " + std::string(what));
}

}  // namespace

void SonradanEklemeTextMeshPro(DilSistemi& dil) {
  int skipped = 0;
  int slot = 0;
  for (int id : RichTextSlotIds()) {
    // The slot advances even when its label is missing, so later ids keep their own labels.
    if (engine::RichText* label = LabelAt(dil.TumTextlerMeshPro, slot++)) {
      label->text = dil.ReadString(id);
    } else {
      ++skipped;
    }
  }
  WarnSkipped(skipped, "rich-text slots have no label");
}

void ScreenSlotTexts(DilSistemi& dil) {
  const LanguageSource source(dil);
  int noLabel = 0;
  int noThreshold = 0;
  for (const SlotRow& row : ScreenSlotRows()) {
    for (int i = 0; i < row.count; ++i) {
      engine::Text* label = LabelAt(dil.TumTextler, row.first + i);
      // Checked before composing, so a slot that lacks both label and threshold counts once, as a
      // missing label.
      if (!label) {
        ++noLabel;
        continue;
      }
      if (std::optional<std::string> text = ComposeSlot(row, i, source)) {
        label->text = std::move(*text);
      } else {
        // The label keeps the text it had.
        ++noThreshold;
      }
    }
  }
  WarnSkipped(noLabel, "screen text slots have no label");
  WarnSkipped(noThreshold, "battle-point labels have no threshold in savasPuanlari");
}

void SonradanEklemeler(DilSistemi& dil) {
  TooltipTexts(dil);
  ScreenSlotTexts(dil);
}

}  // namespace game

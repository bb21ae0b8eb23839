#pragma once
// The option keys of the settings store with their defaults and the values a
// control can give, and the formulas that turn a stored size into a scale.
#include <array>
#include <optional>
#include <string_view>

#include "engine/maths.h"

namespace engine {
class SettingsStore;
}

namespace game {

// How a stored value outside its range is repaired: a slider's value is
// clamped into it, a toggle or a choice goes back to its default.
enum class OptionKind { Slider, Toggle, Choice };

struct OptionEntry {
  std::string_view key;
  int defaultValue;
  int min;
  int max;
  OptionKind kind;
};

// The engine's quality levels offered by the quality drop-down.
inline constexpr int kQualityLevelCount = 6;

namespace option {
inline constexpr OptionEntry dil{"dil", 0, 0, 11, OptionKind::Choice};
inline constexpr OptionEntry sesseviyesi{"sesseviyesi", 80, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry denizsesseviyesi{"denizsesseviyesi", 10, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry koordinat{"koordinat", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry serverboard{"serverboard", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry kilitlimenu{"kilitlimenu", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry joystick{"joystick", 25, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry oyuncuadboyut{"oyuncuadboyut", 35, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry gemiboyutlari{"gemiboyutlari", 50, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry minimapboyut{"minimapboyut", 100, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry menuboyut{"menuboyut", 50, 0, 100, OptionKind::Slider};
inline constexpr OptionEntry gullemod{"gullemod", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry efektmod{"efektmod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry kristalnimetmod{"kristalnimetmod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry tekgullemod{"tekgullemod", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry gemiozelefektmod{"gemiozelefektmod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry otomatiksaldiri{"otomatiksaldiri", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry otomatikroket{"otomatikroket", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry fpsgostermod{"fpsgostermod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry dalgaefektmod{"dalgaefektmod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry mavidenizmod{"mavidenizmod", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry minimapmod{"minimapmod", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry renkkalitesimod{"renkkalitesimod", 0, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry idgozukmelimi{"idgozukmelimi", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry gemisohbetacikmi{"gemisohbetacikmi", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry sis{"sis", 1, 0, 1, OptionKind::Toggle};
inline constexpr OptionEntry grafikkalitesi{"grafikkalitesi", 0, 0, kQualityLevelCount - 1, OptionKind::Choice};
inline constexpr OptionEntry denizseviyesi{"denizseviyesi", 1, 0, 1, OptionKind::Choice};
inline constexpr OptionEntry fpsayarikacta{"fpsayarikacta", 3, 0, 8, OptionKind::Choice};
}  // namespace option

// The options whose defaults the start writes, in the order it writes them.
inline constexpr std::array<OptionEntry, 27> kStartOptions = {
    option::sesseviyesi,     option::denizsesseviyesi, option::koordinat,       option::serverboard,
    option::kilitlimenu,     option::joystick,         option::oyuncuadboyut,   option::gemiboyutlari,
    option::minimapboyut,    option::menuboyut,        option::gullemod,        option::efektmod,
    option::kristalnimetmod, option::tekgullemod,      option::gemiozelefektmod, option::otomatiksaldiri,
    option::otomatikroket,   option::fpsgostermod,     option::dalgaefektmod,   option::mavidenizmod,
    option::minimapmod,      option::renkkalitesimod,  option::idgozukmelimi,   option::gemisohbetacikmi,
    option::sis,             option::grafikkalitesi,   option::denizseviyesi,
};

// Stores the default under the key when the key is missing.
void WriteDefaultIfMissing(engine::SettingsStore& store, const OptionEntry& option);
// The stored value, inside its range. A missing value, a value of the wrong
// type or one outside the range is repaired (see OptionKind), stored again
// and logged, so that a damaged store cannot push a control or a table out of
// its range.
int ReadOption(engine::SettingsStore& store, const OptionEntry& option);
bool ReadToggle(engine::SettingsStore& store, const OptionEntry& option);

// Frames per second for a frame-rate choice 0 to 8; nothing for any other.
std::optional<int> FrameRateForChoice(int choice);

// Size options: t is the stored value / 100, clamped to 0..1.
float SizeFraction(int stored);
float ShipScale(int stored);
struct NamePlateLayout {
  float scale;  // x and y; z stays 1
  engine::Vector3 anchoredPosition;
};
NamePlateLayout NamePlateLayoutFor(int stored);
struct MiniMapLayout {
  float scale;
  engine::Vector2 anchoredPosition;
};
MiniMapLayout MiniMapLayoutFor(int stored);
// The lower UI bar's uniform scale.
float MenuScale(int stored);

}  // namespace game

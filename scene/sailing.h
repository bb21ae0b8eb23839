#pragma once
// Sailing's part of the scene: the world sea, the sea ground that clicks
// hit, the click markers, the camera controller, the minimap and map view,
// and the coordinate panel with its overlay; and the parts every ship
// template carries for moving.
#include <memory>
#include <string_view>

#include "scene/builder.h"

namespace engine {
class Tilemap;
}

namespace game {

inline constexpr std::string_view kWhiteClickMarker = "BeyazTiklamaEfekti";
inline constexpr std::string_view kRedClickMarker = "KirmiziTiklamaEfekti";
inline constexpr std::string_view kRowLabelTemplate = "KordinatHarfEtiketi";
inline constexpr std::string_view kColumnLabelTemplate = "KordinatSayiEtiketi";
// World units per tile.
inline constexpr float kSeaCellSize = 25;

// The open sea of every map: each map's sea rectangle, less the fleet
// islands of maps 5 to 20.
std::shared_ptr<engine::Tilemap> BuildWorldSea();

void RegisterSailingTemplates(engine::Scene& scene);
// The ship template's click, movement and repair parts.
void AddSailingShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core and settings scenes: it fits into the minimap frame,
// coordinate panel and fields that the options show and size.
void BuildSailingScene(SceneBuilder& b);

}  // namespace game

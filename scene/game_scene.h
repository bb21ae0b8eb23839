#pragma once
// The whole game scene in one place, so that the client program and the
// tests build the same one: the templates every client world registers, and
// the features' screens built after the core, settings and (in the program)
// connection scenes.
#include "scene/builder.h"

namespace game {

void RegisterClientTemplates(engine::Scene& scene);
// Each feature's part of the scene, in an order where every part finds what
// it fills.
void BuildFeatureScenes(SceneBuilder& b);

}  // namespace game

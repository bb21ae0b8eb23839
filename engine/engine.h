#pragma once
// Front door of the engine: include this to get every public header.
#include "engine/clock.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/engine_loop.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/transform.h"

#pragma once

// What a scene is usually built from. The less common nodes (ClipNode, ScrollView, Slider, ProgressBar, RenderTexture)
// and the services have headers of their own.

#include "engine/actions/actions.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particles.hpp"
#include "engine/scene/label.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/widgets/button.hpp"

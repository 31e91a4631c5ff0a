#pragma once
#include "engine/widgets/Shadow.h"

namespace engine {

// The graphic drawn around itself at the distance, in the effect colour.
class Outline : public Shadow {};

}  // namespace engine

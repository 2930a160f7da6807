#pragma once
// The sound tests' OGG fixtures come from the tone writer the demo content is made with.
#include "tools/content/ToneOgg.h"

namespace soundtest {

using tones::MakeToneOgg;

} // namespace soundtest

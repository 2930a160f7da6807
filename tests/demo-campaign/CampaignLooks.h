#pragma once
// What a player finds on a puzzle's board by its look (support/BoardLooks.h), named for the run.
#include "support/BoardLooks.h"

namespace campaigntest {

using testsupport::CoveredAfter;
using testsupport::DrawnInColour;
using testsupport::PictureFilling;
using testsupport::QuadMiddle;
using testsupport::QuadWidth;
using testsupport::Quads;
using testsupport::Seen;
using testsupport::TopOf;

} // namespace campaigntest

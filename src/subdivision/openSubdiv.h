#pragma once

#include <opensubdiv/far/topologyRefiner.h>

namespace OpenSubdiv::OPENSUBDIV_VERSION::Bfr {}

namespace Bfr = OpenSubdiv::Bfr;
namespace Far = OpenSubdiv::Far;
namespace Sdc = OpenSubdiv::Sdc;

#pragma once

#include <Conf/FrameInfo.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/Export.h>

#include <cstdint>

namespace Korvel::Proc
{

// `frame` without the crop margins (unsigned 32-bit arithmetic).
KORVEL_SETTINGS_EXPORT Conf::FrameInfo GetCropped(Conf::FrameInfo frame, const CropInfo& crop);
// `frame` scaled down, never up, to fit maxWidth x maxHeight, keeping its proportions.
KORVEL_SETTINGS_EXPORT Conf::FrameInfo LimitTo(uint32_t maxWidth, uint32_t maxHeight,
                                               Conf::FrameInfo frame);

} // namespace Korvel::Proc

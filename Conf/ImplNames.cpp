/*
 * Defines the implementation names as single objects shared through the header.
 */
#include <Conf/ImplNames.h>

namespace Korvel::Proc
{

const std::string ImplNames::FFMPEG = "ffmpeg";
const std::string ImplNames::KORVEL = "korvel";
const std::string ImplNames::DEFAULT = "default";

} // namespace Korvel::Proc

#include <Proc/Settings/SettingsFilterBlurTransparentBorder.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterBlurTransparentBorder::CLASS_ID =
    "SettingsFilterBlurTransparentBorder";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterBlurTransparentBorder, NodeFamily::StreamFilters, "Transparent border blur",
    "Blurs the transparent borders of frames with a blur matrix; a size that is not a positive "
    "odd number is raised by one, so a non-negative size becomes odd.")

bool SettingsFilterBlurTransparentBorder::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsFilterBlurTransparentBorder&>(other) == *this;
}

void SettingsFilterBlurTransparentBorder::SetMatrixSize(int32_t size)
{
    // Remainder of signed division: negative odd sizes give -1 and are moved up by one too.
    m_matrixSize = size % 2 == 1 ? size : size + 1;
}

} // namespace Korvel::Proc

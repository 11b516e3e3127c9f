#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Blur of transparent borders: the size of the blur matrix, kept odd. There is no option-string
// form.
class KORVEL_SETTINGS_EXPORT SettingsFilterBlurTransparentBorder : public Settings
{
public:
    static const std::string CLASS_ID;

    // A 1 x 1 matrix, which is what SetMatrixSize(0) gives.
    SettingsFilterBlurTransparentBorder() = default;
    explicit SettingsFilterBlurTransparentBorder(int32_t size) { SetMatrixSize(size); }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterBlurTransparentBorder(*this); }
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsFilterBlurTransparentBorder& other) const
    {
        return m_matrixSize == other.m_matrixSize;
    }

    // Positive odd sizes are stored as given, any other size plus one (a non-negative size
    // becomes odd). Cannot overflow: the largest int32_t is odd.
    void SetMatrixSize(int32_t size);

    int32_t GetMatrixSize() const { return m_matrixSize; }

private:
    int32_t m_matrixSize = 1;
};

} // namespace Korvel::Proc

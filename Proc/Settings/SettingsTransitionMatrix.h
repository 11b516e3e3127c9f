#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Matrix: the picture changes block by block. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionMatrix : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is made with new and returned as a raw pointer, so the caller must delete it.
    Settings* Clone() const override { return new SettingsTransitionMatrix(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionMatrix>& Options();

    void SetBlockCount(unsigned int blockCount) { m_blockCount = blockCount; }
    void SetSmoothness(unsigned int smoothness) { m_smoothness = smoothness; }

    unsigned int GetBlockCount() const { return m_blockCount; }
    unsigned int GetSmoothness() const { return m_smoothness; }

private:
    // Zero until set, and 0 may also be set, so code that divides by the count must handle it.
    unsigned int m_blockCount = 0;
    unsigned int m_smoothness = 0;
};

} // namespace Korvel::Proc

#pragma once

// TestGain, registered only in the binaries that include this header (the upgrade tests and the
// stored-node fuzzer): at version 3, its key `amount` was called `level` in version 1 and `gain`
// in version 2, one rename per step. The steps are registered out of order, as a class may.

#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/StoredNode.h>
#include <Proc/Settings/Throw.h>

#include <string>
#include <utility>

namespace Korvel::Proc
{

class SettingsTestGain : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<float> AMOUNT_RANGE{0.f, 10.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTestGain(*this); }
    bool IsEmpty() const override { return m_amount == 1.f; }
    void Deserialize(const std::string& options) override
    {
        KORVEL_OPTIONS_SCOPE;
        Options().Deserialize(*this, options);
    }
    static const OptionTable<SettingsTestGain>& Options()
    {
        using S = SettingsTestGain;
        static const OptionTable<S> table{
            {"amount", Set(&S::SetAmount, &S::GetAmount)
                           .Rejects(AMOUNT_RANGE)
                           .About("Amount", "Gain applied to the signal.", Unit::Factor)},
            {"mode", Store(&S::m_mode).About("Mode", "How the gain is applied.")},
        };
        return table;
    }

    void SetAmount(float amount)
    {
        KORVEL_REQUIRE_IN(amount, AMOUNT_RANGE, EffectException, "Invalid amount!");
        m_amount = amount;
    }
    float GetAmount() const { return m_amount; }
    int GetMode() const { return m_mode; }

private:
    float m_amount = 1.f;
    int m_mode = 0;
};

inline const std::string SettingsTestGain::CLASS_ID = "TestGain";
KORVEL_REGISTER_SETTINGS_VERSION(SettingsTestGain, 3, NodeFamily::AudioTone, "Test gain",
                                 "A gain whose key was renamed twice.")
KORVEL_REGISTER_UPGRADE(SettingsTestGain, 2,
                        [](StoredTexts texts)
                        { return RenameKey(std::move(texts), "gain", "amount"); })
KORVEL_REGISTER_UPGRADE(SettingsTestGain, 1,
                        [](StoredTexts texts)
                        { return RenameKey(std::move(texts), "level", "gain"); })

} // namespace Korvel::Proc

#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectBase.h>

#include <cstdint>
#include <memory>

namespace Korvel::Proc
{

// A marker drawn over an object that the tracking analyzer follows: the tracker's result (shared
// with clones, never copied), the kind of marker and its thickness, cross length and radius,
// stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectAim : public Settings
{
public:
    using BBoxStream = std::shared_ptr<const SettingsAnalyzerVideoTrackObjectBase::Result>;

    enum Type : int32_t
    {
        Cross = 0,
        Circle = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectAim(*this); }
    // No tracking entries, or no result at all: there is nothing to mark.
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectAim>& Options();

    void SetBBoxStream(const BBoxStream& stream) { m_bboxStream = stream; }
    void SetType(Type type) { m_type = type; }
    void SetThickness(float thickness) { m_thickness = thickness; }
    void SetCrossLen(float crossLen) { m_crossLen = crossLen; }
    void SetRadius(float radius) { m_radius = radius; }

    const BBoxStream& GetBBoxStream() const { return m_bboxStream; }
    Type GetType() const { return m_type; }
    float GetThickness() const { return m_thickness; }
    float GetCrossLen() const { return m_crossLen; }
    float GetRadius() const { return m_radius; }

private:
    BBoxStream m_bboxStream;
    Type m_type = Cross;
    float m_thickness = 0;
    float m_crossLen = 0;
    float m_radius = 0;
};

} // namespace Korvel::Proc

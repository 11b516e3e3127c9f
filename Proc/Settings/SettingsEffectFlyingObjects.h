#pragma once

#include <Image/ImageHandler.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/InitialParams.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace Korvel::Proc
{

// Flying objects: a swarm of copies of one image that drift, rotate and swing. Besides its
// parameters it computes where each object is at a given time (GetDescription), from a table of
// per-object random parameters built once when the library is loaded. Angles are whole degrees
// reduced into 0 .. 359; counts, scale and speeds are clamped. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectFlyingObjects : public Settings
{
public:
    // The object being read, and the image width, applied with the height.
    struct Reading
    {
        SettingsEffectFlyingObjects& target;
        std::optional<std::string_view> w;
    };

    // Where one object is, in frame units, how it is turned (radians) and how large it is.
    struct ObjectDescription
    {
        double x;
        double y;
        double rotation;
        double size;
    };

    static const std::string CLASS_ID;
    static constexpr std::size_t PARAMS_COUNT = 200; // entries of the random parameter table
    static constexpr Range<std::size_t> OBJECTS_COUNT_RANGE{1, PARAMS_COUNT};
    static constexpr Range<double> SCALE_RANGE{0.0, 2.0};
    static constexpr Range<double> SPEED_RANGE{0.0, 100500.0};
    // Angles in whole degrees, wrapped by whole turns into 0 .. 359.
    static constexpr int TURN = 360;
    static constexpr Range<int> ANGLE_RANGE{0, TURN - 1};

    SettingsEffectFlyingObjects();

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectFlyingObjects(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectFlyingObjects>& Options();

    // An empty pointer is replaced by a new default image: the image is never null.
    void SetImage(const std::shared_ptr<const ImageHandler>& image);
    void SetObjectsCount(std::size_t count) { m_objectsCount = OBJECTS_COUNT_RANGE.Clamp(count); }
    void SetScale(double scale) { m_scale = SCALE_RANGE.Clamp(scale); }
    // Reduced into 0 .. 359; the direction's cosine and sine follow.
    void SetMoveDirection(int degrees);
    void SetMoveSpeed(double speed) { m_moveSpeed = SPEED_RANGE.Clamp(speed); }
    void SetStartAngle(int degrees) { m_startAngle = ReduceAngle(degrees); }
    void SetAngleSpread(int degrees) { m_angleSpread = ReduceAngle(degrees); }
    void SetRotationSpeed(double speed) { m_rotationSpeed = SPEED_RANGE.Clamp(speed); }
    void SetSwingAmplitude(int degrees) { m_swingAmplitude = ReduceAngle(degrees); }
    void SetSwingRotationSpeed(double speed) { m_swingRotationSpeed = SPEED_RANGE.Clamp(speed); }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    const std::shared_ptr<const ImageHandler>& GetImage() const { return m_image; }
    int32_t GetImageWidth() const { return m_imageWidth; }
    int32_t GetImageHeight() const { return m_imageHeight; }
    // Set to 1 and 1 whenever the image size is read from an option string.
    std::pair<int32_t, int32_t> GetFurtherValues() const { return {m_further1, m_further2}; }
    std::size_t GetObjectsCount() const { return m_objectsCount; }
    double GetScale() const { return m_scale; }
    int32_t GetMoveDirection() const { return m_moveDirection; }
    double GetDirectionCos() const { return m_directionCos; }
    double GetDirectionSin() const { return m_directionSin; }
    double GetMoveSpeed() const { return m_moveSpeed; }
    int32_t GetStartAngle() const { return m_startAngle; }
    int32_t GetAngleSpread() const { return m_angleSpread; }
    double GetRotationSpeed() const { return m_rotationSpeed; }
    int32_t GetSwingAmplitude() const { return m_swingAmplitude; }
    double GetSwingRotationSpeed() const { return m_swingRotationSpeed; }
    float GetIntensity() const { return m_intensity; }

    // Object `index` (entries above the last use the last) at `time`, `aspect` scaling the
    // vertical margin. Allocates nothing; safe from any number of threads.
    ObjectDescription GetDescription(std::size_t index, double time, double aspect) const noexcept;
    // The random parameters of object `index`, as GetDescription uses them.
    static const InitialParams& GetInitialParams(std::size_t index);

    // ((degrees mod 360) + 360) mod 360: -90 is 270, 725 is 5.
    static int32_t ReduceAngle(int degrees);

private:
    std::shared_ptr<const ImageHandler> m_image;
    int32_t m_imageWidth = 0;
    int32_t m_imageHeight = 0;
    int32_t m_further1 = 1;
    int32_t m_further2 = 1;
    std::size_t m_objectsCount = 1;
    double m_scale = 0.0;
    int32_t m_moveDirection = 0;
    double m_directionCos = 1.0;
    double m_directionSin = 0.0;
    double m_moveSpeed = 0.0;
    int32_t m_startAngle = 0;
    int32_t m_angleSpread = 0;
    double m_rotationSpeed = 0.0;
    int32_t m_swingAmplitude = 0;
    double m_swingRotationSpeed = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc

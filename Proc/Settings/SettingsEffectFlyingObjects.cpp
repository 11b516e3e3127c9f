#include <Proc/Settings/SettingsEffectFlyingObjects.h>

#include <Proc/Settings/Registration.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsEffectFlyingObjects::CLASS_ID = "EFFECT_FLYING_OBJECTS";
KORVEL_REGISTER_SETTINGS(SettingsEffectFlyingObjects, NodeFamily::LightParticles, "Flying objects",
                         "Sends a swarm of copies of one image drifting across the frame, each "
                         "turning and swinging, and re-entering on the far side.")

namespace
{
using R = SettingsEffectFlyingObjects::Reading;
using S = SettingsEffectFlyingObjects;
using T = OptionTable<R, S>;

// Pi / 180, so 90 degrees becomes about 1.5708 radians.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Built once at load, entry by entry in index order, and only read afterwards.
const InitialParams params[S::PARAMS_COUNT];

// A row read as V and passed to the setter.
template <class V, class Arg, class Get> T::Col Through(void (S::*setter)(Arg), Get get)
{
    // V is the type the text is parsed as and Arg the type the setter takes; the cast bridges the
    // two where they differ.
    return T::Custom<V>([setter](R& r, std::string_view v)
                        { (r.target.*setter)(static_cast<Arg>(ParseValue<V>(v))); },
                        get);
}
} // namespace

const OptionTable<SettingsEffectFlyingObjects::Reading, SettingsEffectFlyingObjects>&
SettingsEffectFlyingObjects::Options()
{
    static const T table{
        // Read as int: zero and negative counts give 1, like SetObjectsCount(0).
        {"n", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      const int count = ParseValue<int>(v);
                      r.target.SetObjectsCount(count < 0 ? 0 : static_cast<std::size_t>(count));
                  },
                  &S::m_objectsCount)
                  .Clamps(OBJECTS_COUNT_RANGE)
                  .About("Object count", "Number of copies of the image that fly over the frame, "
                                         "from 1 to 200; other counts are limited to that span.")},
        {"s", Through<double>(&S::SetScale, &S::m_scale)
                  .Clamps(SCALE_RANGE)
                  .About("Scale",
                         "Size of the objects: at 1 each is about a tenth of the frame across, and "
                         "0 to 2 is allowed.",
                         Unit::Factor)},
        {"d",
         Through<int>(&S::SetMoveDirection, &S::m_moveDirection)
             .Wraps(ANGLE_RANGE, TURN)
             .About(
                 "Direction",
                 "Direction the swarm moves in; each object deviates from it by up to 10 degrees.",
                 Unit::Degrees)},
        {"v", Through<double>(&S::SetMoveSpeed, &S::m_moveSpeed)
                  .Clamps(SPEED_RANGE)
                  .About("Speed", "How fast the objects travel, in frame sizes per unit of the "
                                  "node's time; 0 keeps them in place.")},
        {"a0", Through<int>(&S::SetStartAngle, &S::m_startAngle)
                   .Wraps(ANGLE_RANGE, TURN)
                   .About("Start angle",
                          "Angle the objects are turned by at the start, before their spread.",
                          Unit::Degrees)},
        {"ad", Through<int>(&S::SetAngleSpread, &S::m_angleSpread)
                   .Wraps(ANGLE_RANGE, TURN)
                   .About("Angle spread",
                          "How far each object's starting angle may differ from the start angle, "
                          "either way.",
                          Unit::Degrees)},
        {"rv", Through<double>(&S::SetRotationSpeed, &S::m_rotationSpeed)
                   .Clamps(SPEED_RANGE)
                   .About("Rotation speed", "How fast the objects spin, in radians per unit of the "
                                            "node's time; 0 stops the spin.")},
        {"samax", Through<int>(&S::SetSwingAmplitude, &S::m_swingAmplitude)
                      .Wraps(ANGLE_RANGE, TURN)
                      .About("Swing amplitude",
                             "Widest angle the objects swing to and fro by, on top of their spin; "
                             "0 turns the swing off.",
                             Unit::Degrees)},
        {"srv", Through<double>(&S::SetSwingRotationSpeed, &S::m_swingRotationSpeed)
                    .Clamps(SPEED_RANGE)
                    .About("Swing speed",
                           "How fast the objects swing to and fro within the swing amplitude.")},
        // The size changes only when both are given; the further values then become 1 and 1.
        {"w", T::Custom<int>([](R& r, std::string_view v) { r.w = v; }, &S::m_imageWidth)
                  .Group(1)
                  .About("Image width",
                         "Width of the object image; it is stored only together with the height.",
                         Unit::Pixels)},
        {"h", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      if (!r.w)
                          return;
                      const int width = ParseValue<int>(*r.w);
                      const int height = ParseValue<int>(v);
                      S& s = r.target;
                      s.m_imageWidth = width;
                      s.m_imageHeight = height;
                      s.m_further1 = 1;
                      s.m_further2 = 1;
                  },
                  &S::m_imageHeight)
                  .Group(1)
                  .About("Image height",
                         "Height of the object image; it is stored only together with the width.",
                         Unit::Pixels)},
        {"intensity",
         Through<float>(&S::SetIntensity, &S::m_intensity)
             .About("Intensity",
                    "Strength with which the objects are drawn over the frame, stored as given.")},
    };
    return table;
}

SettingsEffectFlyingObjects::SettingsEffectFlyingObjects()
    : m_image(std::make_shared<const ImageHandler>())
{
}

void SettingsEffectFlyingObjects::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Reading reading{*this, std::nullopt};
    Options().Deserialize(reading, options);
}

void SettingsEffectFlyingObjects::SetImage(const std::shared_ptr<const ImageHandler>& image)
{
    // Null is replaced by a default-constructed handler, as in the constructor, which keeps
    // m_image non-null.
    m_image = image ? image : std::make_shared<const ImageHandler>();
}

// GetDescription uses the cached cosine and sine, not the angle, so writing m_moveDirection alone
// would leave the motion unchanged.
void SettingsEffectFlyingObjects::SetMoveDirection(int degrees)
{
    m_moveDirection = ReduceAngle(degrees);
    m_directionCos = std::cos(m_moveDirection * kRadiansPerDegree);
    m_directionSin = std::sin(m_moveDirection * kRadiansPerDegree);
}

int32_t SettingsEffectFlyingObjects::ReduceAngle(int degrees)
{
    return (degrees % TURN + TURN) % TURN;
}

// An index past the end gets the last entry, so such objects all move identically.
const InitialParams& SettingsEffectFlyingObjects::GetInitialParams(std::size_t index)
{
    return params[std::min(index, PARAMS_COUNT - 1)];
}

SettingsEffectFlyingObjects::ObjectDescription
SettingsEffectFlyingObjects::GetDescription(std::size_t index, double time,
                                            double aspect) const noexcept
{
    const InitialParams& e = GetInitialParams(index);
    const double size = e.p5 * 0.1 * m_scale;

    // A triangle wave between 0 and the amplitude.
    const double amplitude = static_cast<double>(m_swingAmplitude) * kRadiansPerDegree;
    double swing = 0.0;
    // Skipping a zero amplitude avoids the division by zero below.
    if (amplitude != 0.0)
    {
        // The 0.5 makes the swing start at 0 when time is 0. At u = 0.75 it is half the amplitude,
        // and it peaks as u reaches 1.
        const double u = m_swingRotationSpeed * time * e.p8 / (amplitude + amplitude) + 0.5;
        swing = 2.0 * std::fabs(u - std::floor(u) + (-0.5)) * amplitude;
    }
    // The spread is scaled per object: start 30, spread 40 and p7 = 0.5 give 50 degrees.
    const double baseAngle =
        (static_cast<double>(m_startAngle) + static_cast<double>(m_angleSpread) * e.p7) *
        kRadiansPerDegree;
    // The factor p9 applies to spin and swing but not to the base angle.
    const double rotation = (m_rotationSpeed * time * e.p8 + swing) * e.p9 + baseAngle;

    // The move direction turned by the object's deviation.
    const double distance = time * m_moveSpeed * e.p6;
    // Angle addition with p3 as cosine and p4 as sine of the deviation; p3 = 1 and p4 = 0 keep the
    // set direction.
    const double hx = m_directionCos * e.p3 - m_directionSin * e.p4;
    const double hy = m_directionCos * e.p4 + m_directionSin * e.p3;

    // Each object wraps within the unit frame enlarged by its margins.
    const double mx = size * 0.7071067811865476;
    const double my = aspect * size * 0.5;
    const double wx = mx + mx + 1.0;
    const double wy = my + my + 1.0;
    const double qx = distance * hx + e.p0;
    const double qy = distance * hy + e.p1;
    // Using floor also wraps negative positions. With size 0.2, mx is about 0.141 and wx 1.283, so
    // qx = -0.1 wraps to 1.183 and x is 1.041. The result runs from -mx up to 1 + mx.
    const double x = (qx / wx - std::floor(qx / wx)) * wx - mx;
    const double y = (qy / wy - std::floor(qy / wy)) * wy - my;
    return {x, y, rotation, size};
}

} // namespace Korvel::Proc

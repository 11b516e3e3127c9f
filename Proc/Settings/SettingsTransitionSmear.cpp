#include <Proc/Settings/SettingsTransitionSmear.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <cmath>

namespace Korvel::Proc
{
namespace
{

// 0 .. 1, computed in double, rounded to float.
float Limited(double value)
{
    // NaN passes both comparisons unchanged, so the caller has to replace it first.
    return static_cast<float>(std::min(std::max(value, 0.0), 1.0));
}

float OverSqrt2(float value)
{
    // A full factor of 1 becomes about 0.7071.
    return static_cast<float>(static_cast<double>(value) / 1.4142135623730951);
}

} // namespace

const std::string SettingsTransitionSmear::CLASS_ID = "$$TransitionSmear$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSmear, NodeFamily::ShapedTransitions, "Smear",
                         "The outgoing picture is stretched away and the incoming one drawn in, "
                         "along an axis or a diagonal.")

const OptionTable<SettingsTransitionSmear>& SettingsTransitionSmear::Options()
{
    using S = SettingsTransitionSmear;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "vertical"},
                       {1, "horizontal"},
                       {2, "diagonal 1"},
                       {3, "horizontal reverse"},
                       {4, "diagonal 2"},
                       {5, "vertical reverse"},
                       {6, "diagonal 3"},
                       {7, "diagonal 4"}})
             .About("Direction", "Along which axis or diagonal the pictures are smeared; another "
                                 "code is kept but the transforms then cannot be computed.")},
    };
    return table;
}

void SettingsTransitionSmear::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsTransitionSmear::GetMatrices(float* first, float* second, float t) const
{
    // A time that is not a number is the start of the transition (the Part's clamp would give
    // NaN in every entry).
    if (std::isnan(t))
        t = 0.f;
    // a grows 0 -> 1 over the first half and stays; b stays 1, then falls 1 -> 0.
    const float a = Limited(t * 2.0);
    // At t = 0.25 the pair is a = 0.5 and b = 1; at t = 0.75 it is a = 1 and b = 0.5.
    const float b = Limited((t - 1.0) * -2.0);
    // Has to stay ahead of the fills, so that a bad code leaves both arrays untouched.
    if (m_direction < Vertical || m_direction > Diagonal4)
        KORVEL_THROW_LOGIC("Incorrect value passed, use enumerated value");
    const float da = OverSqrt2(a);
    const float db = OverSqrt2(b);

    // The cases below set only the entries they need; the rest, entry 8 among them, stay 0.
    std::fill(first, first + MATRIX_SIZE, 0.f);
    std::fill(second, second + MATRIX_SIZE, 0.f);
    switch (m_direction)
    {
    case Vertical:
        first[4] = a;
        // At t = 0.25 first[4] is 0.5, second[4] is 1 and second[7] is -1.
        second[4] = b, second[7] = -b;
        break;
    case Horizontal:
        first[0] = a, first[6] = -a;
        second[0] = b;
        break;
    case Diagonal1:
        first[0] = da, first[4] = da, first[6] = -da;
        second[0] = db, second[4] = db, second[7] = -db;
        break;
    // Compared with Horizontal, the negative entry moves from the first matrix to the second.
    case HorizontalReverse:
        first[0] = a;
        second[0] = b, second[6] = -b;
        break;
    case Diagonal2:
        first[0] = da, first[4] = da, first[7] = -da;
        second[0] = db, second[4] = db, second[6] = -db;
        break;
    case VerticalReverse:
        first[4] = a, first[7] = -a;
        second[4] = b;
        break;
    // Here the second matrix carries both negative entries and the first none; Diagonal4 is the
    // reverse.
    case Diagonal3:
        first[0] = da, first[4] = da;
        second[0] = db, second[4] = db, second[6] = -db, second[7] = -db;
        break;
    case Diagonal4:
        first[0] = da, first[4] = da, first[6] = -da, first[7] = -da;
        second[0] = db, second[4] = db;
        break;
    }
}

} // namespace Korvel::Proc

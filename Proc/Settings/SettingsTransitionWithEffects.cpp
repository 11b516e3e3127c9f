#include <Proc/Settings/SettingsTransitionWithEffects.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/SettingsEffectGlitchMpeg.h>
#include <Proc/Settings/SettingsEffectGlitchSecurityCam.h>
#include <Proc/Settings/SettingsTransitionCrossfade.h>
#include <Proc/Settings/SettingsTransitionFlash.h>
#include <Proc/Settings/SettingsTransitionWhipe.h>
#include <Proc/Settings/SettingsTransitionWipe.h>
#include <Proc/Settings/SettingsTransitionZoom.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Proc
{
namespace
{

// The effects the composite takes, by identifier.
const std::string* const kEffects[] = {&SettingsEffectGlitchMpeg::CLASS_ID,
                                       &SettingsEffectGlitchSecurityCam::CLASS_ID};

bool IsSupportedEffect(const std::string& id)
{
    return std::any_of(std::begin(kEffects), std::end(kEffects),
                       [&id](const std::string* effect) { return *effect == id; });
}

template <class T> std::shared_ptr<Settings> Make()
{
    return std::make_shared<T>();
}

// The transitions an option string can build, in the order their identifiers are tried.
struct BuildableTransition
{
    const std::string& id;
    std::shared_ptr<Settings> (*make)();
};
const BuildableTransition kTransitions[] = {
    {SettingsTransitionFlash::CLASS_ID, &Make<SettingsTransitionFlash>},
    {SettingsTransitionWhipe::CLASS_ID, &Make<SettingsTransitionWhipe>},
    {SettingsTransitionWipe::CLASS_ID, &Make<SettingsTransitionWipe>},
    {SettingsTransitionCrossfade::CLASS_ID, &Make<SettingsTransitionCrossfade>},
    {SettingsTransitionZoom::CLASS_ID, &Make<SettingsTransitionZoom>},
};

std::vector<std::string> TransitionIds()
{
    std::vector<std::string> ids;
    for (const BuildableTransition& transition : kTransitions)
        ids.push_back(transition.id);
    return ids;
}

std::vector<std::string> EffectIds()
{
    std::vector<std::string> ids;
    for (const std::string* effect : kEffects)
        ids.push_back(*effect);
    return ids;
}

// An inner object: the value without its enclosing quotes, split at its first '=' into the
// identifier and the object's own option string (empty without '=').
std::pair<std::string, std::string> SplitInner(std::string_view value)
{
    std::string text = Core::Utils::RemoveQuotes(value);
    const std::size_t at = text.find('=');
    if (at == std::string::npos)
        return {std::move(text), std::string()};
    return {text.substr(0, at), text.substr(at + 1)};
}

// A key that begins with a quote is a key of no class: it comes from an inner object quoted
// after its identifier (TransitionWhipe="max_blur=0.5"), which would otherwise be built with its
// defaults and say nothing. Rejected, where the Part lets the inner object ignore it, for the
// classes that read keys (the flash and the crossfade never read their inner string). A string
// without such a key reads as before: an unclosed quote throws here the error the inner object
// would throw, before it applies anything.
void RequireUnquotedKeys(const std::string& id, std::string_view options)
{
    if (options.find('"') == std::string_view::npos && options.find('\'') == std::string_view::npos)
        return; // no quote at all, the common case
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr || entry->options == nullptr || entry->options()->Keys().empty())
        return;
    Core::Utils::OptionTokenizer pairs(options);
    std::string_view key;
    std::string_view value;
    while (pairs.Next(key, value))
    {
        if (!key.empty() && (key.front() == '"' || key.front() == '\''))
            KORVEL_ROW_THROW(SettingsException,
                             "Invalid option string of '" + id + "': the key '" + std::string(key) +
                                 "' begins with a quote; quote the identifier together with its "
                                 "options, as in \"" +
                                 id + "=key=value:key=value\"");
    }
}

} // namespace

constexpr std::size_t kEffectKeys = 10; // "effect0" .. "effect9"

const std::string SettingsTransitionWithEffects::CLASS_ID = "TransitionWithEffects";
KORVEL_REGISTER_SETTINGS(SettingsTransitionWithEffects, NodeFamily::CompositeTransition,
                         "Transition with effects",
                         "Plays a base transition with glitch effects laid over it, tuned by how "
                         "much of the transition it fills, a power scale and an intensity "
                         "multiplier.")

const OptionTable<SettingsTransitionWithEffects>& SettingsTransitionWithEffects::Options()
{
    using S = SettingsTransitionWithEffects;
    using T = OptionTable<S>;
    // Each effect key present appends one effect; effect N is written back from the N-th one.
    const auto effect = [](std::size_t index)
    {
        return T::Nested([](S& s, std::string_view v) { s.ReadEffect(v); },
                         [index](const S& s) -> const Settings*
                         {
                             // Effects added beyond the ten keys have no place in the string.
                             KORVEL_ROW_REQUIRE(
                                 index > 0 || s.m_effects.size() <= kEffectKeys, SettingsException,
                                 "Can't write more than ten effects as an option string");
                             return index < s.m_effects.size() ? s.m_effects[index].get() : nullptr;
                         })
            .Accepts(EffectIds())
            .Always()
            .About("Effect " + std::to_string(index),
                   "A glitch effect as its identifier and option string, appended in key order; "
                   "a string without effect keys leaves the composite with none.");
    };
    // Every effect key is read in index order; a missing one does not end the list.
    static const OptionTable<S> table{
        {"power_scale", Set(&S::SetPowerScale, &S::GetPowerScale)
                            .Rejects(POWER_SCALE_RANGE)
                            .About("Power scale",
                                   "Scale of the power with which the transition and its effects "
                                   "are rendered; 0 or more.",
                                   Unit::Factor)},
        {"intensity_multiplier",
         Set(&S::SetIntensityMultiplier, &S::GetIntensityMultiplier)
             .Rejects(INTENSITY_MULTIPLIER_RANGE)
             .About(
                 "Intensity multiplier",
                 "Multiplier of the intensity of the transition and its effects; greater than 0.",
                 Unit::Factor)},
        {"transition_filling", Set(&S::SetTransitionFilling, &S::GetTransitionFilling)
                                   .Rejects(TRANSITION_FILLING_RANGE)
                                   .About("Transition filling",
                                          "Share of the transition that the base transition fills, "
                                          "greater than 0 and at most 1.",
                                          Unit::Fraction)},
        {"transition",
         T::Nested([](S& s, std::string_view v) { s.ReadTransition(v); },
                   [](const S& s) { return s.m_transition.get(); })
             .Accepts(TransitionIds())
             .Always()
             .About("Base transition", "The base transition as its identifier and option string; a "
                                       "string without it leaves the composite with none.")},
        {"effect0", effect(0)},
        {"effect1", effect(1)},
        {"effect2", effect(2)},
        {"effect3", effect(3)},
        {"effect4", effect(4)},
        {"effect5", effect(5)},
        {"effect6", effect(6)},
        {"effect7", effect(7)},
        {"effect8", effect(8)},
        {"effect9", effect(9)},
    };
    return table;
}

void SettingsTransitionWithEffects::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    if (options.empty())
        return;
    m_transition.reset();
    m_effects.clear();
    Options().Deserialize(*this, options);
}

void SettingsTransitionWithEffects::ReadTransition(std::string_view value)
{
    const auto [id, options] = SplitInner(value);
    for (const BuildableTransition& candidate : kTransitions)
    {
        if (candidate.id == id)
        {
            // Stored before it reads its options: it stays when they are rejected or its own
            // Deserialize throws.
            m_transition = candidate.make();
            RequireUnquotedKeys(id, options);
            m_transition->Deserialize(options);
            return;
        }
    }
    KORVEL_ROW_THROW(SettingsException, "Invalid transition for deserializing: '" + id + "'");
}

void SettingsTransitionWithEffects::ReadEffect(std::string_view value)
{
    const auto [id, options] = SplitInner(value);
    KORVEL_ROW_REQUIRE(IsSupportedEffect(id), SettingsException,
                       "'" + id + "' effect not suitable for use here");
    RequireUnquotedKeys(id, options);
    std::shared_ptr<Settings> effect;
    if (id == SettingsEffectGlitchMpeg::CLASS_ID)
        effect = std::make_shared<SettingsEffectGlitchMpeg>();
    else
        effect = std::make_shared<SettingsEffectGlitchSecurityCam>();
    // Appended only once its own options are read.
    effect->Deserialize(options);
    m_effects.push_back(std::move(effect));
}

void SettingsTransitionWithEffects::AddEffect(std::shared_ptr<Settings> effect)
{
    KORVEL_REQUIRE(effect != nullptr, SettingsException, "Empty effect not suitable for use here");
    KORVEL_REQUIRE(IsSupportedEffect(effect->GetClassId()), SettingsException,
                   "'" + effect->GetClassId() + "' effect not suitable for use here");
    m_effects.push_back(std::move(effect));
}

void SettingsTransitionWithEffects::SetTransitionFilling(double transitionFilling)
{
    KORVEL_REQUIRE_IN(transitionFilling, TRANSITION_FILLING_RANGE, SettingsException,
                      "Invalid transition_filling. Must be greater 0.0 and less or equal 1.0 (0.0; "
                      "1.0]");
    m_transitionFilling = transitionFilling;
}

void SettingsTransitionWithEffects::SetPowerScale(double powerScale)
{
    KORVEL_REQUIRE_IN(powerScale, POWER_SCALE_RANGE, SettingsException,
                      "Invalid power_scale parameter. Must be greater or equal zero.");
    m_powerScale = powerScale;
}

void SettingsTransitionWithEffects::SetIntensityMultiplier(double intensityMultiplier)
{
    KORVEL_REQUIRE_IN(intensityMultiplier, INTENSITY_MULTIPLIER_RANGE, SettingsException,
                      "Invalid intensity_multiplier parameter. Must be greater then zero.");
    m_intensityMultiplier = intensityMultiplier;
}

} // namespace Korvel::Proc

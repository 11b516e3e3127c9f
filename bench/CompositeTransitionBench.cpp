#include <Proc/Settings/SettingsTransitionWithEffects.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// A whole composite: the base transition and two effects, each with its own option string.
void BM_CompositeDeserialize(benchmark::State& state)
{
    const std::string options =
        "transition=\"TransitionWhipe=max_blur=0.5:horizontal_direction=-1\":"
        "transition_filling=0.8:power_scale=1.5:effect0=\"EffectGlitchMpeg=intensity=0.5\":"
        "effect1=\"EffectGlitchSecurityCam=randDist=2:constDist=0.3\"";
    Korvel::Proc::SettingsTransitionWithEffects settings;
    for (auto _ : state)
    {
        settings.Deserialize(options);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_CompositeDeserialize);

// A clone shares the inner objects: its cost does not grow with them.
void BM_CompositeClone(benchmark::State& state)
{
    Korvel::Proc::SettingsTransitionWithEffects settings;
    settings.Deserialize("transition=TransitionWhipe:effect0=EffectGlitchMpeg:"
                         "effect1=EffectGlitchSecurityCam");
    for (auto _ : state)
    {
        std::unique_ptr<Korvel::Proc::Settings> copy(settings.Clone());
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CompositeClone);

} // namespace

#include <Proc/Settings/SettingsEffectFindEdges.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectFindEdges::CLASS_ID = "$$EffectFindEdges$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectFindEdges, NodeFamily::Artistic, "Find edges",
    "Finds the edges of the frame with a chosen operator and blends them with the picture.")

const OptionTable<SettingsEffectFindEdges>& SettingsEffectFindEdges::Options()
{
    using S = SettingsEffectFindEdges;
    static const OptionTable<S> table{
        {"blend",
         Store(&S::m_blend)
             .About("Blend",
                    "How much of the edge image is mixed into the picture, stored as given.")},
        {"sensibility", Store(&S::m_sensibility)
                            .About("Sensitivity", "How readily the node counts a change in the "
                                                  "picture as an edge, stored as given.")},
        {"type", Store(&S::m_type) // any integer code, unchecked
                     .Choices({{S::Sobel, "sobel"}, {S::Laplacian, "laplacian"}})
                     .About("Edge operator", "Which operator finds the edges: the first-derivative "
                                             "sobel or the second-derivative laplacian.")},
    };
    return table;
}

void SettingsEffectFindEdges::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Replaces all three values, so a caller changing one must pass the current other two.
void SettingsEffectFindEdges::SetParams(Type type, double blend, double sensibility)
{
    m_type = type;
    m_blend = blend;
    m_sensibility = sensibility;
}

} // namespace Korvel::Proc

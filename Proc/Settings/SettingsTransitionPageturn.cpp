#include <Proc/Settings/SettingsTransitionPageturn.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionPageturn::CLASS_ID = "$$TransitionPageturn$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionPageturn, NodeFamily::Transitions, "Page turn",
                         "The first clip turns away like a page of a book to show the second.")

const OptionTable<SettingsTransitionPageturn>& SettingsTransitionPageturn::Options()
{
    using S = SettingsTransitionPageturn;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .Choices({{0, "single"}, {1, "double"}})
                     .About("Page type", "Whether a single page or a double page turns.")},
        {"direction",
         Store(&S::m_dir)
             .Choices({{0, "left"}, {1, "right"}})
             .About("Direction", "Whether the page turns toward the left or toward the right.")},
    };
    return table;
}

void SettingsTransitionPageturn::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc

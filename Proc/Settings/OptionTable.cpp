#include <Proc/Settings/OptionTable.h>

namespace Korvel::Proc
{

void OptionKeys::Collect(std::string_view options, std::optional<std::string_view>* values) const
{
    Core::Utils::OptionTokenizer tokenizer(options);
    std::string_view key;
    std::string_view value;
    while (tokenizer.Next(key, value))
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
        {
            // A key given twice: the last one wins. A table may apply one key in two rows.
            if (m_keys[i] == key)
                values[i] = value;
        }
    }
}

} // namespace Korvel::Proc

#include <Proc/Settings/OptionTable.h>

namespace Korvel::Proc
{
namespace
{

// Keys are short: a plain loop beats a call to memcmp.
bool SameText(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < b.size(); ++i)
    {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

OptionKeys::OptionKeys(std::vector<std::string> keys)
    : m_keys(std::move(keys)), m_nextSame(m_keys.size(), m_keys.size()),
      m_firstOfKey(m_keys.size(), true)
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        for (std::size_t j = i + 1; j < m_keys.size(); ++j)
        {
            if (m_keys[j] == m_keys[i])
            {
                m_nextSame[i] = j;
                m_firstOfKey[j] = false;
                break;
            }
        }
    }
}

void OptionKeys::Collect(std::string_view options, Found* found) const
{
    const std::size_t count = m_keys.size();
    for (std::size_t i = 0; i < count; ++i)
        found[i].data = nullptr;
    Core::Utils::OptionTokenizer tokenizer(options);
    std::string_view key;
    std::string_view value;
    // Option strings usually list keys in table order, so the search for a key starts at the
    // row after the previous match and wraps around: most keys are found at the first row tried.
    std::size_t start = 0;
    while (tokenizer.Next(key, value))
    {
        for (std::size_t tried = 0; tried < count; ++tried)
        {
            std::size_t i = start + tried;
            if (i >= count)
                i -= count;
            const std::string& candidate = m_keys[i];
            if (!SameText(candidate, key))
                continue;
            // A key given twice: the last one wins. A table may apply one key in two rows: the
            // match starts at the key's first row and follows the chain of its other rows.
            std::size_t row = i;
            if (!m_firstOfKey[row])
            {
                row = 0;
                while (m_keys[row] != candidate)
                    ++row;
            }
            for (; row < count; row = m_nextSame[row])
                found[row] = {value.data(), value.size()};
            start = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
}

} // namespace Korvel::Proc

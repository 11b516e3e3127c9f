#pragma once

// Checking an option string for a node the way a host's parameter panel needs it: on failure,
// which key failed, the value it was given, what the key takes, and the exception. Deserialize
// itself throws what it always throws; this reads the string again, key by key, to find the key.

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>

#include <exception>
#include <optional>
#include <string>

namespace Korvel::Proc
{

struct OptionCheck
{
    bool ok = false;
    bool empty = false; // read, and the node would change nothing (IsEmpty)
    // On failure, where it was traced to one key: the key ("" for a leading frame size), its value
    // text as the string gives it, and its description (what the key takes).
    std::optional<std::string> key;
    std::string value;
    std::optional<KeyDescription> described;
    // In words: "not a number", "outside [1, 20]", "not one of rms, peak", "rejected", ...
    std::string reason;
    // The exception: its type ("EffectException", "std::invalid_argument", ...) and description.
    std::string type;
    std::string description;
    // Where it was thrown, "FUNCTION, FILE:LINE", for a library exception; empty otherwise.
    std::string location;
};

// Creates the node `id` and reads `options` into it. Throws SettingsException when `id` is
// unknown or identifier-only; every failure of the reading is reported, not thrown.
KORVEL_SETTINGS_EXPORT OptionCheck CheckOptions(const std::string& id, const std::string& options);

// "SettingsException", "EffectException", "AnalyzerException", "ProcException",
// "std::invalid_argument", "std::out_of_range", "std::logic_error", "std::bad_cast", ...
KORVEL_SETTINGS_EXPORT std::string ExceptionTypeName(const std::exception& e);
// The description record of a library exception; otherwise the first line of what() (a
// contract violation carries its call stack after it).
KORVEL_SETTINGS_EXPORT std::string ExceptionDescription(const std::exception& e);
// "FUNCTION, FILE:LINE" of a library exception; empty for others.
KORVEL_SETTINGS_EXPORT std::string ExceptionLocation(const std::exception& e);

} // namespace Korvel::Proc

#pragma once

// Symbols of the settings library are hidden by default; everything a caller may use carries
// this macro.
#if defined(KORVEL_SETTINGS_BUILDING)
#define KORVEL_SETTINGS_EXPORT __attribute__((visibility("default")))
#else
#define KORVEL_SETTINGS_EXPORT __attribute__((visibility("default")))
#endif

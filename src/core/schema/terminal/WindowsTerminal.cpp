#include "core/schema/terminal/WindowsTerminal.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(WindowsTerminalContext, TESSARY_WINDOWS_TERMINAL_CONTEXT, RF::None)
TESSARY_RECORD_DEFINE(WindowsTerminalProfile, TESSARY_WINDOWS_TERMINAL_PROFILE, RF::None)

}  // namespace tessary::schema

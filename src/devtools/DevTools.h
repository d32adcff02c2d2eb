// The way in for the developer tools. Only the non-release programs link this.
#pragma once

namespace DevTools {

// Attaches the tools to the running app; called before its first scene loads.
void Install();

} // namespace DevTools

// Placeholder for the article viewers until they land: no article is shown.
#include "text/text.h"

void IntermissionScreens() {}
void LogDiscScreens(const char*) {}
void HelpScreens() {}

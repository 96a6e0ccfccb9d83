// Placeholder for the article viewers until they land: no article is shown.
#include "text/text.h"

void Text_ResetState() {}

void IntermissionScreens() {}
void LogDiscScreens(const char*) {}

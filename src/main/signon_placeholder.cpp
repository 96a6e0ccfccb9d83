// Placeholder for the sign-on screens until the video module lands.
#include "main/main.h"

void SignonScreen() {}
void FinishSignon(int) {}
void IntroScreen() {}

// On-screen messages and the two-line level banner over the 3D view.
#pragma once

// The one-line message (item picked up, a civilian's words, a secret found).
void GetMessage(const char* text);
// Banner line 1 ("NOW ENTERING") and line 2 (the level title).
void GetMessage2(const char* text);
void GetMessage3(const char* text);

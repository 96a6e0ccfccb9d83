// Video surfaces, palette and fades.
#pragma once

void VL_Shutdown();

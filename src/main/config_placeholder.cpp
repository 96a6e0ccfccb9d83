// Placeholder for the configuration file until its module lands: the
// built-in settings stay in force and nothing is written.
#include "main/config.h"

void ReadConfig() {}
int WriteConfig()
{
    return 0;
}

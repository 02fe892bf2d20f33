// The compare-mode commands (text, three-way text, fast and smart binary, folder, three-way folder, table, sync).
#include "session/ModeCommands.h"

int ModeOfCommand(int iCommandId)
{
    switch (iCommandId) {
    case 30075: return 3;
    case 30076: return 4;
    case 30077: return 5;
    case 30078: return 6;
    case 30079: return 1;
    case 30080: return 2;
    case 30081: return 8;
    case 30163: return 7;
    default: return 0;
    }
}

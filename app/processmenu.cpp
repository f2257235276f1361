#include "app/processmenu.h"
#include "app/routetables.h"
#include "resources/resourceids.h"

void PROCESSMENU(int command, int &quitFlag) {
    if (command < IDC_FIRST || command > IDC_LAST) return;
    for (const WindowRecord &window : WINDOWS)
        for (const MenuCommand &entry : window.commands)
            if (entry.id == command) {
                entry.action(quitFlag);
                return;
            }
}

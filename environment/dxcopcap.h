// dxcopcap.h - the snap options dialog: which kind of template snap the
// picks use.
//
// Dialog 12342 of the environment's resource set, placed at the pointer's x
// just under the top of the drawing zone: items 1 to 6 choose the six kinds
// (dxccapt.h), items 2 to 6 disabled while the program's mode restricts the
// snaps to kind 1; a cancel switches the snaps off.  With no drawing in the
// set and no snap of the mode's own there is nothing to choose: a beep and
// the snaps off.
#pragma once

#define DXC_DIALOGO_CAPTURAS 12342

void dxc_opciones_captura(void);

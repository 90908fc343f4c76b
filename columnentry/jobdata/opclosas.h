// opclosas.h - the slab options of a job and of its design code.
//
// The cracking command: the installation's crack-width option (fisurac.h)
// edited in the crack-width dialog (limit above 0 and at most 0.6) and
// written back when the dialog is accepted; a cancelled dialog writes
// nothing.  No menu row of the floor program calls it yet.
//
// Not built yet: the slab options page (opclosas_opciones_losas) and its
// dialogs (covers, minimum lengths, numbering order, lattice girders).
#pragma once

void opclosas_comprobacion_fisuracion(void);

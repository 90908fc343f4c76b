// opcond.h - the duct rows of the column-entry mode's menu: the mode hands
// every duct row to one option (the opcion_conductos slot of its service
// table, ep2menu.h), which runs the sizing command (row 11) and the duct
// calculation listing (row 18: ARBOL.TXT in the current folder, with flows
// and velocities when the installation is complete); the other duct rows
// (vertical ducts, row 6, horizontal ducts, row 7, fans, row 8,
// diffusers, row 9, elbows and branches, row 10, losses along a path, row
// 12) run their commands.  The 3D surfaces, row 19, draw the trees'
// surfaces on the mode's output in the oblique view (dibsup3d.h), then the
// pieces the 3D viewer's hidden-surface removal leaves visible
// (arbsup3d.h; without the viewer, "not available" and nothing more).
#pragma once

struct obra_t;

// The option protocol: -1, the row has ended.
int cond_opcion_conductos(int fila, char tecla, struct obra_t *obra);
// Fills the slot, keeping the others as they are registered.
void cond_registra_opciones(void);

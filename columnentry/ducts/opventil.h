// opventil.h - the fan command of the column-entry mode: new, edit and
// delete the fans of the duct trees in the 3D view.
//
// opventil_opcion is an option function, called once per event ('1' a
// point, '2' the end button, '4' ignored, 255 the environment's cancel).
// At its start it builds the duct installation from the job (a refused one
// has said so and the command ends) and shows the 3D view up to the view's
// group; the option box "#314#" offers "#313#" (new), "#399#" (edit),
// "#400#" (delete), only the first while no tree has a fan.  The
// installation lives until the command ends or goes back to its box.
// A pick takes the raw pointer position and compares the candidates'
// projected positions (x + y, z + y/2) by screen distance.  New puts the
// fan at the nearest free root origin or leaf end of a tree without a fan,
// skipping nodes repeated in the tree on another level of the group, and
// says "#315#" when every tree has one.  Every change is applied on every
// level of the picked node's group and written back to the job's section
// record (arbobra_graba_elemento).
//
// New and edit open the fan dialog (dgventil.h).
//
// Not built (a later piece): the fan's symbol in the view: the drawing
// zone is redrawn whole after a change.
#pragma once

struct obra_t;

// The option function: 0 go on, -1 the command has ended.
int opventil_opcion(char tecla, struct obra_t *obra);

// opdifus.h - the diffuser command and the elbows-and-branches command of
// the column-entry mode, on the duct trees in the 3D view.
//
// Both are option functions, called once per event ('1' a point, '2' the
// end button, '4' ignored, 255 the environment's cancel).  The diffuser
// command builds the installation from the job at its start (a refused one
// has said so and the command ends), shows the 3D view up to the view's
// group and offers "#421#" with "#418#" (new), "#399#" (edit), "#400#"
// (delete), only the first while the installation has no diffuser.  New
// says "#422#" when no tree admits one (a tree with a fan and a free end,
// or without a fan and two free ends) and otherwise puts it at the nearest
// free root origin or leaf end of a tree that admits one; delete takes the
// nearest one.  Picks compare the nodes' projected positions by screen
// distance (arbobra_proyecta_nudo).  Every change is applied on every
// level of the picked node's group and written back to the job's section
// record.
//
// The elements command builds and computes the installation (#215#, #216#
// as the installation says) and says "#423#" when no branch ends in an
// elbow or a branch fitting.  A pick takes the nearest branch end holding
// one, opens the elbow or branch dialog (dgcodo.h) on it and, accepted,
// puts the edited element at that node on every level of its group and
// writes it back to the job.  A pick with no candidate beeps and waits.
//
// New and edit open the diffuser dialog (dgdifus.h).
//
// Not built: the symbols in the view: the drawing zone is redrawn whole
// after a change.
#pragma once

struct obra_t;

// The option functions: 0 go on, -1 the command has ended.
int opdifus_opcion(char tecla, struct obra_t *obra);
int opdifus_opcion_elementos(char tecla, struct obra_t *obra);

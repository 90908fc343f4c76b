// opchorz.h - the horizontal-duct command of the column-entry mode: new
// and delete of the horizontal ducts of a group in its group view.  A duct
// is a segment of the group's point set carrying a cond_seccion_horz_t
// (cotacond.h); the same segment stands for the duct at every floor of the
// group.
//
// opchorz_opcion is an option function, called once per event ('1' a
// point, '2' the end button, '4' ignored, 255 the environment's cancel).
// Outside the group view the group is asked for first (cancelled: the
// command ends).  The option box: "#402#" with "#398#" (new), "#399#"
// (edit), "#400#" (delete), "#401#" (fixing); only the first while the
// group has no duct.  New takes two points of the group's set (found
// within the snap aperture or created there) for each duct; the end button
// forgets a first point (deleting it when this command made it), and
// without one reopens the section dialog (dgconhor.h) on the template
// (cancelled: back to the box); a cancel forgets the point and ends.  The
// ends of the group's ducts at both points lose their elements.  Delete
// takes the duct nearest the click and brings the box back when the group
// has none left.  New starts with the section dialog on the default
// section (cancelled: back to the box); edit opens it on the picked duct's
// record, changed only when accepted.
//
// While a first point is held, a rubber line (exclusive-or, with a marker
// at the first point) follows the snapped pointer; it is put out before
// anything else happens at the next event, and whenever the first point is
// forgotten.  A new duct that crosses others, or passes over their ends,
// splits them there, each piece keeping a copy of its section.
//
// The fixing option ("#401#") has no work of a horizontal duct's own: while
// it is chosen the end button brings the box back and a cancel ends the
// command; nothing changes.
//
// Not built: the duct's own drawing (the drawing zone is redrawn whole
// after a change); the duct's selection mark while the section dialog is
// open (the plan's toggle of a horizontal duct is not in the tree).
#pragma once

struct obra_t;

// The option function: 0 go on, -1 the command has ended.
int opchorz_opcion(char tecla, struct obra_t *obra);

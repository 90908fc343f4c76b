// dggpigpf.h - the first/last group dialog (4169 of the mode's resource
// set) of the group-range tool (opgpigpf.h).
//
// Items: 0 assign (answer 0), 1 cancel (answer 2), 2 query (answer 1), 3
// the job's elevation, 4 and 5 the check boxes of the first and the last
// group, 6 and 7 their pop-ups, 8 and 9 the texts shown in a pop-up's
// place when it has one entry.  The first group's pop-up lists the
// foundation and the one-floor groups below the last group (all groups
// without a last group), the last group's the one-floor groups above the
// first; a choice is taken only when it keeps the first below the last.
// Without a first group its pop-up is hidden and it becomes 0; without a
// last group it becomes the top group.
//
// Fault mended: the closing check let assign and query end with neither
// group marked (nothing for the tool to apply) and refused cancelling in
// that state; here assign and query with neither marked are refused with
// #934# and cancelling always closes.
//
// The elevation (item 3) shows the job's floors with group braces and the
// range's marks: with both ends the first group's top line and a column
// bar up to the last group's top; with one end an arrow at that end.  A
// click on the elevation takes the mark nearer the clicked group (the
// last on a tie) and drags it: pointer moves carry it to the group under
// the pointer while the range stays valid (its pop-up following), a click
// drops it there (beep where it cannot stand), the second button gives the
// drag up; outside the elevation the committed marks show.  An event on
// any other item drops a drag without taking it.
//
// Departure: the marks are drawn with the elevation each time it is
// painted (the item is redrawn after every change) rather than erased and
// drawn again in exclusive-or over it; what shows is the same.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define DGGPIGPF_DIALOGO 4169

// A group can be a range end: the foundation 0, or a group of one floor.
BOOL dggpigpf_grupo_valido(const struct obra_t *obra, uint16_t grupo);
BOOL dggpigpf_rango_valido(const struct obra_t *obra, uint16_t gpi, uint16_t gpf);
// 0 assign, 1 query, 2 cancelled; on 0 and 1 the four values written back.
int dggpigpf_dialogo(struct obra_t *obra, uint16_t *gpi, uint16_t *gpf, BOOL *m_bgpi, BOOL *m_bgpf);
// Tests: an event function the dialog runs first at each event (0 swallows
// the event).
void dggpigpf_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));

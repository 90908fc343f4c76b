// helpflec.h - the help of the deflection coefficients: three pages walked
// with next, previous and end.  Page 2001 is dialog 2001 (its picture
// ESQFLECH.MMN for the language, item 5 "#1195#"), accepted goes on and
// cancelled ends; pages 2002 and 2003 are boxes titled "#1194#" with the
// texts "#1197#" and "#1198#" and the buttons next ("#103#"), previous
// ("#104#") and end ("#579#").  Past page 2003 the help ends.  No state is
// kept between calls.
#pragma once

#define HELPFLEC_DIALOGO 2001

void helpflec_ayuda_flechas(void);

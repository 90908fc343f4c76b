// lbextrem.h - the ends of slab bars: hooks first.
//
// Not built: the cut limits, extensions, drop panel and slab edges, the
// negative-moment extensions and the joining of bottom bars, which come
// with the bar layout.
#pragma once

// The hook length (m) of a bar in a slab of depth h (m): min(h - 0.06,
// max(min(h - 0.06, 0.3), h/2 + 0.1)), at most 0.5; below 0.05 it is
// 0.05, or h - 0.03, or 0.01, whichever the depth still holds; rounded to
// the centimetre.
double lb_patilla(double canto);

// compmet.h - the section values of a steel member for the code checks.
//
// Not built: the section wrappers of every profile shape and the common
// step of the I sections (the simple rolled I goes straight to its MV-103
// check from the member check driver until issue 184 builds them).
#pragma once

// The largest slenderness of one chord of a built-up member between two
// consecutive battens or links: 50.
double compmet_esbeltez_maxima_cordon(void);

// armrech.h - how the slab reinforcement run refuses: an exit code and one
// line of reason, kept until the run ends.
//
//   VS_BIEN       0  done
//   VS_USUARIO    1  what the user can mend in the job: a version stamp
//                    that fails a re-reinforcement, covers that reach the
//                    depth, a slab whose data cannot be designed
//   VS_FICHEROS   4  a cancel, a file failure, or a list that contradicts
//                    the slab files (the model changed since the
//                    calculation: calculate again)
//
// The first refusal stands: a later one (a consequence) never hides it.
#pragma once

#include "plat_base.h"

#define VS_BIEN 0
#define VS_USUARIO 1
#define VS_FICHEROS 4

// Records the refusal (when none stands yet) and answers its code.
int vs_rechaza(int codigo, const char *formato, ...) __attribute__((format(printf, 2, 3)));
const char *vs_motivo(void);
int vs_codigo(void);
void vs_limpia_rechazo(void);

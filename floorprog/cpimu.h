// cpimu.h - before a calculation: no column line and no shear wall may go
// on downwards as an ordinary element below a floor where only a wall-like
// beam without a fixed end carries it.
//
// Every beam that meets an element at a floor gives a code: 0 a shear-wall
// beam, 2 a beam of type 7 and 3 one of type 26 or 27 whose end at the
// element is not fixed (1 when it is), 1 any other beam; the element's code
// at a floor is the largest (0 with no beam).  Going down the element's
// groups from its last, the state rises with the codes; once it is 2 or 3,
// a lower floor may only give 0.
#pragma once

#include "plat_base.h"

struct obra_t;

// The descent rule: CIERTO when codigo may follow *estado (which rises to
// it); FALSO when the element fails there.
BOOL cpimu_comprueba_codigo(int codigo, int *estado);

// CIERTO when every column line and every shear wall of the job passes; each
// failing element shows its own error box.  Under MUROS_CORRECTOS, CIERTO at
// once.  The job must be vdefObra; its floors are the groups' held floors.
BOOL cpimu_pilares_y_pantallas_con_muros_correctos(struct obra_t *obra);

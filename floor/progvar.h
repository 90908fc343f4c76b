// progvar.h - the values the floor program's shell and the floor model share.
//
// The shell (floorprog/) sets them; the floor model, the lowest layer that
// reads them, defines them here so that neither layer links the other.
// Each exists once for the whole run; nothing here is saved.
//
//   progEje                 the program mode of the floor program (PUNIDIR ...)
//   vdefEntradaPlanta       set while the floor-entry mode runs
//   MIMAQUINA               1 when the developer variable MIMAQUINA exists
//   vdefLectPlanta          what kind of load of a floor group is running
//   pasarAEntradaPilares    a load asks the shell for the column-entry mode
//   borrarEsfuerzosBarras   the stored bar forces are obsolete
//   plantaSeleccionadaGrupo floor selected inside the group, 1-based; 0 all
//   refBaseActual           current base of trimmer references (<= 3 chars)
#pragma once

#include <cstdint>
#include "plat_base.h"

// Program modes (progEje).
#define PUNIDIR 1     // floor entry
#define PPREFRONT 2
#define PARMADOS 5    // joist-floor reinforcement
#define PPILARES 6    // column entry

// Kinds of floor-group load (vdefLectPlanta).
#define CARGA_PLANTA_COPIA 1    // another group's floor read into this group
#define CARGA_PLANTA_PROPIA 2   // a group's own floor read by the selector

extern int16_t progEje;
extern BOOL vdefEntradaPlanta;
extern uint8_t MIMAQUINA;
extern uint8_t vdefLectPlanta;
extern int16_t pasarAEntradaPilares;
extern uint8_t borrarEsfuerzosBarras;
extern uint8_t plantaSeleccionadaGrupo;
extern char refBaseActual[4];

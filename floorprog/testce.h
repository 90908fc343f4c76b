// testce.h - the floor program's own test passes: 31 debug options switched
// on from the command line ("/" and a group name, alone or with ":" and an
// option name), and the five passes the main program runs over the groups
// of the loaded job after start-up.
//
// Options (index: name, group):
//    0..8  M: ABACOS FILOS DIBCAS COPIAPL CONTPANYOS REFERENCIAS LADOS_TRVS
//             REHVIGAS BORRAR_VIGAS
//    9     ALVEOPLACAS: GENERAR
//   10..23 L: ARMVIG (and ARMERRVIG) ARMVIGRED ERRVIG (and ARMERRVIG)
//             INTERCAMBIO ARMLOSAS SUPVOL MEDVTAS ARMUNI DATOS_OBRA
//             LIST_PILARES PLACAS_ANCLAJE MEDICION_ALVEOPLACAS
//             MEDICION_ARMADOS_ALVEOPLACAS COMP_MEDIVIG
//   24, 25 LIST_ETIQ_ENV: LIST_ETIQUETAS LIST_ENVOLVENTES
//   26..29 VERRESULT: ENVOL IGUMOMVTAS VISARML IGUARMUNI
//   30     DIALOGOS: VACIO
//
// Module state: the 31 flags (cleared by testce_inicia) and the flag of the
// running beam-deletion pass.  Passes whose services this version lacks
// say so once and count as not run.  The group pass runs the checks, the
// floor copy (COPIAPL), the beam rebuild (REHVIGAS), the panel contour and
// beam-piece side checks, the saves of the BORRAR0..3 switches and the
// drawing of the references (REFERENCIAS) and the waffle domes (DIBCAS) on
// the current output; the edge segments of the beam alignments (FILOS) and
// the waffle generation of ABACOS say they are not available.  The
// hollow-core pass (GENERAR) gives each group from the start group the
// hollow-core type of concrete code 1 its group picks (testce_indice_tipo
// over the library's types), after the drop panels of its waffles go: the
// type becomes the run's default type, its file is copied into the job's
// data folder, every panel that can be one becomes a hollow-core panel at
// its point and angle (obtalvpl.h) or an opening when its laying or the
// floor's check refuses it, and the floor is saved; then the job is moved
// to code 1 (results dropped, no seismic action, no wind), and a run in
// which no floor kept a hollow-core panel ends with code 4.  The listings
// pass writes the beam reinforcement listings of every group (ARMVIG
// ".LJA", ARMVIGRED ".LJR", oplisten.h), the label codes (INTERCAMBIO,
// ".LIN") and the slab meshes (ARMLOSAS, ".LAM", lsma.h) into the job's
// files, the beam errors of every group into the error-message file
// (ERRVIG, moserr.h), the joists and the hollow-core pieces per panel of
// groups 0 to the last (MEDVTAS, "<job>.lvt", and MEDICION_ALVEOPLACAS,
// "<job>.lav", listforj.h), the joist-floor
// negative reinforcement (ARMUNI, when the floor mode's row of the
// joist-floor reinforcement mode can be chosen, "<job>.laf"; otherwise it
// says that it was not written) and the hollow-core reinforcement
// (MEDICION_ARMADOS_ALVEOPLACAS, when some group has hollow-core
// alignments, "<job>.laa") of every group into those listings' files,
// the floor measurement of every group with its total (SUPVOL, ".MSV",
// medivig.h), the check of the two computations of the beam steel
// (COMP_MEDIVIG, a calculated job; differences go to the error log),
// composes the label (LIST_ETIQUETAS) and envelope (LIST_ENVOLVENTES)
// sheets of every beam line of every group when the plans environment is
// there (selport.h), does nothing for DATOS_OBRA, LIST_PILARES and
// PLACAS_ANCLAJE (their listings have no batch form), and says it is not
// available when the sheets cannot be composed.  The dialog pass (VACIO) opens the
// variable parameters, the slab-panel groups of the options menu (minimum
// quantities, hollow-core quantity, both usual-floor coefficient sets,
// minimum moments), the compact minimum-moment dialog, the deflection
// limits (read from and, accepted, written to their file), the current
// beam, the joist moment options, the
// first load's dialog and the data dialogs of the first solid slab, waffle
// and one-way panel; the rest of its walk says it is not available.
//
// Departures, each a fault mended:
//   - the option text copied and upper-cased from the command line is cut
//     at the size of its buffer instead of copied past it;
//   - the hollow-core type choice sums the character codes of the first 12
//     characters of the job path, or of all of them when the path is
//     shorter, never past its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

typedef struct planta_uni_t planta_uni_t;

#define OPSDEBUG_NUMERO_OPCIONES 31
#define OPSDEBUG_BORRAR_VIGAS 8
#define OPSDEBUG_GENERAR_ALVEOPLACAS 9
#define TESTCE_MAX_OPCION 63   // characters of an option text kept
#define TESTCE_NORMA_ALVEOPLACAS 1   // the concrete code of the generated hollow-core slabs

void testce_inicia(void);
BOOL testce_opcion_activa(int opcion);
void testce_activa_opcion(int opcion, BOOL activa);
// The text after a '/' of the command line; CIERTO when it switched an
// option on (the argument is then consumed).
BOOL testce_lee_opcion(const char *texto);
BOOL testce_borrando_vigas(void);

// ---- the passes, each CIERTO when it ran
BOOL testce_pruebas_grupos(planta_uni_t **planta, uint16_t grupoInicial);
BOOL testce_genera_alveoplacas(planta_uni_t **planta, uint16_t grupoInicial);
// One floor of the hollow-core pass (group grupo picks the type): the
// hollow-core panels it keeps.
int32_t testce_genera_alveoplacas_planta(planta_uni_t *planta, uint16_t grupo);
BOOL testce_listados(planta_uni_t **planta);
BOOL testce_resultados(planta_uni_t **planta);
BOOL testce_dialogos(planta_uni_t *planta);

// The beam-deletion pass over every group (option BORRAR_VIGAS).
void testce_borra_vigas(planta_uni_t **planta);
// The panel contour check (CONTPANYOS): every hole of a panel inside its
// first outer contour and inside no other, else a warning naming both.
void testce_comprueba_contornos_panyos(planta_uni_t *pl);
// The beam-piece side check (LADOS_TRVS): every panel beside a piece knows
// its side (its contours rebuilt when it did not), and two different
// panels of a piece lie on different sides, else the assertion
// "lados[0] != lados[1]" reported with "Viga %d. lados[1]: %s".
void testce_comprueba_lados_trozos(planta_uni_t *pl);
// The hollow-core type index of a group for a job path.
uint32_t testce_indice_tipo(const char *ruta, uint16_t grupo, uint32_t numTipos);

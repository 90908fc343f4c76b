// grabamod.h - the model written into the solver's files (mod_graba), through
// the element kinds' writers:
//
//   /usr/VELK/FRONT/ELEMENTO.PRV  the column spans (FR_PILAR), the beam bars
//                                 (FR_BAHORZINC), the walls' triangles
//                                 (FR_TRIANG6: three force points of eight
//                                 values, 0x301 and 0x305 loads, every
//                                 node's coplanar rotation 'S'), one floor part
//                                 (FR_PARTE) for every part that carries a
//                                 load, in that order, each with its loads;
//                                 then one use record (0xFFFE, kind
//                                 SST_PANTALLA, coefficients 1, not moved) a
//                                 shear-wall panel, its location vector the
//                                 building's numbers of the panel's external
//                                 ones (panelsst.h)
//   ELEMENTO.SST                  the panels' triangles (FR_TRIANG6), panel
//                                 by panel: own numbers, three force points
//                                 of eight values from 24 t, the load 0x301,
//                                 every node's coplanar rotation 'S'
//   PARAMETR.SST                  one record a panel: its numbers, 2 nx ny
//                                 triangles, force count 2 nx ny 3 8, one use
//   NODFIJOS.SST, COACC.SST       made anew, empty: a panel fixes nothing of
//                                 its own (the foot rows are building nodes)
//   NELEM.V3D, POS.V3D, USOS.V3D, LIM.V3D   their index (the panels' records
//                                 first; the uses after the general
//                                 elements; ielem_front the record's order
//                                 within its file or substructure)
//   NODFIJOS.PRV                  the fixed DOFs, i32 ascending
//   COACC.PRV                     their imposed values, F zeros each
//   PARAMETR.PRV                  the parameter record (fr_graba_param) with
//                                 the job's seismic record and TipoFront;
//                                 its 32-bit field after the byte kept at 8
//                                 the length of one hypothesis' block of the
//                                 slab bars' results (BARRLOSA.RES): three
//                                 values a slab node of BARRLOSA.DAT's bars
//                                 on every storey (modelo_t.nudosBarraLosa),
//                                 0 without mesh slabs
//
// Location vectors: a span ux, uy of its foot part, w, rx, ry of its foot
// node, rz of its foot part, then the same at its head; a bar w, rx, ry of
// each end node, then ux, uy, rz of its floor part; a floor part its three.
// Force points: a span's numPuntosEsf equally spaced points of six values,
// the first at the running count of values (pos_primer_esf), which becomes
// NumEsfuerzos; then a beam bar's three and a joist bar's five (equally
// spaced, five values each) in the bars' order; connection bars and parts
// carry none.  MaxEsfuerzos is the largest count of one element's values.  A bar load takes no seismic
// block (the static seismic forces are floor-part loads); its force is
// written along Z, upward positive, as the bar element takes it (the model
// holds bar loads downward positive: written as held, every floor load
// pushed the building up while the columns' own weight pulled it down).
// The permanence
// byte of every load is written when the model has NumVarDinam > 0.
// Columns take def_a_cort 'N' (bending without shear deformation), as the
// bars' 'S' is the beams' alone.
//
// Safety, on purpose: every file is written under a temporary name (TM$)
// and renamed only once all of them are complete, PARAMETR.PRV last, so that
// a refused or interrupted writing leaves the earlier set as it was; the
// files' limits (front hypotheses <= 40, 16-bit fixed-DOF count and
// NumVarDinam, i32 positions, the record buffer) are checked while writing
// and refused naming the limit or the element, never wrapped.
//
// PARAMETR.PRV counts the uses among its elements, the panels as its
// substructures and six global force values a cut record (two a floor of
// every used wall).  PARAMETR.SST is written through its own writer, which
// writes in place, once every other file is renamed and before PARAMETR.PRV.
// Use records carry at most FR_MAX_HIP hypotheses: a model with panels and
// more is refused by name.
//
// The walls' MUR file is grabamur.h's, the slab hand-over prulos.h's.
#pragma once

#include <string>

#include "modelo.h"
#include "plat_base.h"

#define MOD_FICH_ELEMENTO_PRV "/usr/VELK/FRONT/ELEMENTO.PRV"
#define MOD_FICH_NODFIJOS_PRV "/usr/VELK/FRONT/NODFIJOS.PRV"
#define MOD_FICH_COACC_PRV "/usr/VELK/FRONT/COACC.PRV"
#define MOD_FICH_NODFIJOS_SST "/usr/VELK/FRONT/NODFIJOS.SST"
#define MOD_FICH_COACC_SST "/usr/VELK/FRONT/COACC.SST"

// The job's result files named in PARAMETR.PRV (NULL: none).
typedef struct {
    const char *esfuerzos;         // EHP
    const char *esfGlobales;       // EPG
    const char *muros;             // MUR
    const char *desplazamientos;   // DES
    const char *despSST;           // DSS
} mod_rutas_t;

// Writes the model; FALSO with a line a refusal in *errores (when given) and
// the earlier files left untouched.
// The seismic record's reader and freer in the form PARAMETR.PRV's readers
// take them (fr_lee_front, fr_path_esfuerzos_prv, fr_libera_front).
void *mod_lee_sismo(const uint16_t *version, FILE *f);
void mod_destruye_sismo(void **sismo);

BOOL mod_graba(const modelo_t *m, const mod_rutas_t *rutas, std::string *errores);

// The force points of a joist bar in ELEMENTO.PRV: its ends, its quarters
// and its middle, equally spaced.  A beam piece has three (ends and
// middle), a connection bar none: the post-processing tells a joist from a
// beam by this count (kirmod.h).
#define MOD_PUNTOS_VIGUETA 5

// The beam pieces of the slab model (MOD_BARRA_EN_BARRLOSA, modelo.h) into
// the open BARRLOSA.DAT, in model order (group after group), each as its
// ELEMENTO.PRV record would be but for: its ends' numbers of the hand-over
// (a model node, or a slab node's negative number), its heights relative
// to its storey, and three force points a storey, at the positions kept
// for them after the walls' (flags 1 and the group's storeys as its uses).
// ELEMENTO.PRV leaves those pieces out, and PARAMETR.PRV's force count
// holds their values.  FALSO with the refusal in *errores.
BOOL mod_graba_barras_losa(const modelo_t *m, FILE *f, std::string *errores);
int64_t mod_primer_esfuerzo_barras_losa(const modelo_t *m);

// The position (in values a hypothesis) of the first wall triangle's
// forces: the columns' and beams' come before; triangle t of the walls, in
// storey order, starts 24 t after it.
int64_t mod_primer_esfuerzo_muros(const modelo_t *m);

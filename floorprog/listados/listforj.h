// listforj.h - the measurement listings of the floor slabs: the joists of
// the one-way joist floors (length and count of every joist type) and the
// pieces of the hollow-core slabs (length and count of every piece type).
//
// Each is laid out per floor type for each group, per panel for each group,
// or as one summary of the whole job, for a range of groups.  The listing
// is written with the listing writer into a work file of the run
// (lsttrab.h) and then shown in the listing box, or printed into
// "\USR\VELK\BRALDEN\<job>.lvt" (joists) or "<job>.lav" (hollow-core).
//
// Records (built for one listing and freed after it):
//
//   listforj_tablas_t   the tables being built, in order of first use
//     listForj_panyo    one table: floor type (or hollow-core type) name,
//                       its three sizes in cm, the panel title line or
//                       none, and its lines
//       listForj_el_pa  one line: sort key, name, length (m) and count
//
// A line's key is the joist type index, or 1000 x the piece type index
// plus the piece's width (cm) when it differs from the type's plate width.
// Lines sort by key, then by length.  In the per-type and per-panel layouts
// the length is the unit length and a line counts the joists of that name
// and length; in the summary it is the total length of the name over every
// floor (its count times the floors of the group).
//
// A group with no panel of the kind gets no heading and no table; a
// listing in which no group has one says so in a line.
//
// Texts: the listings catalog LISTFORJ_CATALOGO (88 and 89 the group
// heading, the others below) and the floor catalog (the dialog's options).
// The layout dialog is LISTFORJ_DIALOGO of the floor resources: three
// layouts (the first preselected), the first and the last group (cut to
// the job's groups, the first not above the last).
//
// Departures, faults mended:
//   - the listing run by groups saved nothing and made each group current,
//     which loads it: when the floor being edited cannot be saved the
//     listing is not written (said so) and the floor stays current;
//   - it asserted that the floor current at the end was the caller's and
//     went on with the caller's pointer, which the switch may have freed;
//     here the floor current at the end is answered and callers use it;
//   - the listing was built in the fixed file "listados.tmp" of the catalog
//     folder, shared by every run; here each run has its own work file.
//
// Not built: the joist types named from the floor type's joist table (the
// floor-program setting that asks for it is not in the tree): joist types
// are numbered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

struct obra_t;
struct planta_uni_t;
struct listado_t;

#define LISTFORJ_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"
#define LISTFORJ_CATALOGO_U "/usr/VELK/BRALDEN/UNIDIR"
#define LISTFORJ_PREFIJO "LF"     // the listing's work file
#define LISTFORJ_DIALOGO 2018     // layout and group range (UNIDIR resources)

// Layouts.  Value 3 is the tramada tables of the per-panel layout.
enum { LISTFORJ_TIPO_FORJADO = 0, LISTFORJ_POR_PANYOS = 1, LISTFORJ_RESUMEN_OBRA = 2, LISTFORJ_POR_TRAMADAS = 3 };
// Kinds.
enum { LISTFORJ_MEDICION_VIGUETAS = 0, LISTFORJ_MEDICION_ALVEOPLACAS = 1 };

// Texts of the listings catalog.
enum {
    LISTFORJ_T_CAPTION_PLANTAS = 118,   // "total of %d floors" column caption
    LISTFORJ_T_TITULO_VIGUETAS = 112,
    LISTFORJ_T_TITULO_ALVEOPLACAS = 86,
    LISTFORJ_T_FORJADO = 113,           // floor type, spacing, depth, width
    LISTFORJ_T_ALVEOPLACA = 78,         // type, width, depth, topping
    LISTFORJ_T_VIGUETA = 114,
    LISTFORJ_T_PIEZA = 79,
    LISTFORJ_T_LONGITUD = 80,
    LISTFORJ_T_NUMERO = 81,
    LISTFORJ_T_TOTAL = 82,
    LISTFORJ_T_VALOR = 83,
    LISTFORJ_T_TOTAL_TABLA = 84,
    LISTFORJ_T_TOTAL_GRUPO = 85,
    LISTFORJ_T_TOTAL_GRUPO_PLANTAS = 111,
    LISTFORJ_T_TRAMADA = 115,
    LISTFORJ_T_RESUMEN_TABLA = 116,
    LISTFORJ_T_RESUMEN_OBRA = 117,
    LISTFORJ_T_PANYO = 130,
    LISTFORJ_T_OBRA = 131,
    LISTFORJ_T_ANCHO = 132,
    LISTFORJ_T_TOTAL_PLANTA = 133,
    LISTFORJ_T_TOTAL_TABLA_PLANTAS = 134,
    LISTFORJ_T_NADA = 143,   // no panel of the range is listed
};

typedef struct listForj_el_pa {
    int32_t posicion_tabla;
    std::string nombre;
    double longitud;   // m
    int16_t num;
} listForj_el_pa;

typedef struct listForj_panyo {
    std::string nombre_forjado;
    double ancho, canto, dato3;   // cm
    std::string nombre_panyo;     // empty: no title line
    std::vector<listForj_el_pa> elementos;
} listForj_panyo;

typedef std::vector<listForj_panyo> listforj_tablas_t;

/* ---------------------------------------------------------------- the listings */

// The layout and group-range dialog, then the listing on screen; the floor
// current at the end (planta when nothing was listed).
struct planta_uni_t *listforj_listado_medicion(int tipo, struct obra_t *obra, struct planta_uni_t *planta);
// The listing of groups grupoInicial..grupoFinal (the summary: every group)
// shown (aFichero 0) or printed into its file (1); the floor current at the
// end.  A floor that cannot be saved lists nothing.
struct planta_uni_t *listforj_imprime(int modo, int tipo, uint16_t grupoInicial, uint16_t grupoFinal, BOOL aFichero,
                                      struct obra_t *obra, struct planta_uni_t *planta);
// The output name of a kind: "\USR\VELK\BRALDEN\<job base name>.lvt" or ".lav".
std::string listforj_fichero_salida(int tipo, const struct obra_t *obra);

/* ---------------------------------------------------------------- building and writing */

// The tables of a floor's panels into *tablas (multiplier: the floors the
// lines count; 1 but in the summary).
void listforj_tablas_planta(int modo, int tipo, struct planta_uni_t *planta, int16_t multiplicador,
                            listforj_tablas_t *tablas);
// One line into a table, merged with an equal one.
void listforj_anyade_linea(listForj_panyo *tabla, int modo, int32_t posicion, const char *nombre, double longitud,
                           int16_t multiplicador);
void listforj_ordena(listForj_panyo *tabla);
// The tables of one group (g < 0: the summary, no heading).
void listforj_imprime_grupo(struct listado_t *listado, const listforj_tablas_t *tablas, int modo, int tipo,
                            int g, uint16_t numPlantas, const struct obra_t *obra);
// Whether some panel of the floor is listed by the kind (one-way panels
// with joists; hollow-core panels with pieces).
BOOL listforj_hay_panyos(struct planta_uni_t *planta, int tipo);

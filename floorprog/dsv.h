// dsv.h - beam sections as the floor program offers them: the catalogue of
// beam kinds of the beam type dialog, the rules that tie a section record
// (datosSeccionViga, viga.h) to one catalogue entry, the checks before the
// dialog accepts a record, the total width of a section and the default
// current beam.
//
// The catalogue: MAX_TIPO_VIGAS entries in NUM_SUB_MENUS groups of at most
// NUM_BOTONES_SECUNDARIOS positions; entry = the entries of the groups before
// plus the position.  Each entry gives a kind code, the flanges it has, and
// flags of what the user gives (width, depth, flange widths, flange depth,
// drop) and what the dialog shows for it:
//
//   group   0 flat        1 downstand    2 lattice   3 prestressed
//           4 on line     5 two circles  6 foundation
//   sizes   4, 7, 5, 4, 3, 2, 5
//
// Lengths are metres; soil values are in the internal units of value kinds
// 12 (stress) and 37 (subgrade modulus).
//
// The record the dialog edits, with its entry, is held here while the dialog
// runs (dsv_pon_seccion_en_edicion), for the close check.
//
// Faults handled soundly, each where the first mistake would index out of
// the tables: a kind code outside the catalogue, a group or position outside
// it, is reported (internal error) and, after Ignore, counts as a flat beam
// (entry 0), instead of reading past the tables.  A total width equal to the
// limit within 0.00005 is accepted, so that 1.4 + 0.3 + 0.3 is not refused.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "viga.h"

#define MAX_TIPO_VIGAS 30
#define NUM_SUB_MENUS 7
#define NUM_BOTONES_SECUNDARIOS 7

// What an entry of the catalogue asks and shows (m_CotasDibujo); the first
// nine are the rules of the section, the rest place the scheme's dimensions.
typedef struct cotas_dibujo_t {
    BOOL cotaAncho, cotaCanto, cotaAlaIzq, cotaAlaDer, cotaCantoAla;
    BOOL chequeoAlas;        // the flanges switch on and off one by one
    BOOL visDesnivel, visConfiguracion, visPopUp;
    BOOL visEsquema, anchoArriba, cantoDerecha, alaIzqArriba, alaDerArriba, cantoAlaDerecha, cantoAlaArriba;
} cotas_dibujo_t;

// One entry of the catalogue.
typedef struct dsv_entrada_t {
    tipoViga_t tipo;         // m_TransformaTipo
    BOOL alaIzq, alaDer;     // the flanges the entry has
    BOOL alasArriba;         // the flanges lie at the top of the section
    cotas_dibujo_t cotas;
} dsv_entrada_t;

// ---- the catalogue
extern const int16_t m_numBmpDeSubMenu[NUM_SUB_MENUS];
// The entry (0..MAX_TIPO_VIGAS-1); 0 after an internal error.
int16_t dsv_entrada_de_menu(int16_t grupo, int16_t posicion);
const dsv_entrada_t *dsv_entrada(int16_t entrada);   // entry 0 for a number outside
// Whether the code is the kind of some entry.
BOOL dsv_tipo_en_catalogo(int tipo);

// ---- a record against the catalogue
void dsv_menu_de_seccion(const datosSeccionViga *sec, int16_t *grupo, int16_t *posicion);
// Fits the record to the entry; the drop field of dlg (when given) shows 0
// when the entry takes no drop.
void dsv_normaliza_seccion(qdlog dlg, datosSeccionViga *sec, int16_t grupo, int16_t posicion);
// On entry to the dialog: the entry's code, the invariants asserted, missing
// soil values supplied with their warnings.
void dsv_comprueba_seccion(datosSeccionViga *sec, int16_t grupo, int16_t posicion);

// ---- acceptance
// The record the beam type dialog edits and its entry (NULL: none).
void dsv_pon_seccion_en_edicion(const datosSeccionViga *sec, int16_t grupo, int16_t posicion);
// The close check: 0 keeps the dialog open (after the message), 1 lets it close.
int16_t dsv_validar_al_cerrar(qdlog dlg, int16_t resultado);
double dsv_ancho_total(const datosSeccionViga *sec);

// ---- the current beam
// A new record: flat beam 0.25 wide, soil stress 20, subgrade modulus 1000.
datosSeccionViga *va_crea_viga_actual(void);
void va_libera_viga_actual(datosSeccionViga *sec);   // its wall data, then the record

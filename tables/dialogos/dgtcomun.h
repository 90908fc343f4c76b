// dgtcomun.h - what every reinforcement table dialog shares: the kinds of
// table and the diameters of each, the group of five items that picks an
// installed table or makes the one shown a new one, the save question, the
// diameter texts and pop-ups, a few small list functions and the search of
// the first equal pair that the editors' checks refuse.
//
// Table kinds (TABLA_ARM_*, 0 to 32): every kind names one slot of the
// job's results record; kinds 15 to 32 live in the beam series, odd kinds
// in VigasNormales, even ones (foundation) in VigasCimentacion, and then
// indSerieViga names the series (USHRT_MAX for kinds 0 to 14).  A lookup
// with a kind out of range, or an index beyond its list, is an assertion
// and answers NULL, 0 or "".
//
// The selection group: five items of the dialog, by role the existing
// radio, the new radio, the pop-up of installed tables (beside the first),
// the title edit and the save button (beside the second).  The dialog owns
// the state (table number, title buffer of DGTCOMUN_LONG_TITULO + 1,
// modified flag) and hands it on every call with four callbacks:
//   select  (dialog, data, pop-up index, warn) -> table number read, USHRT_MAX refused
//   prepare (data, table number, modified, ask) -> 1 done, 0 declined, -1 invalid
//   list    (dialog, pop-up, data, &count) -> the table numbers in pop-up order
//   store   (data, title) -> free table number for the title, USHRT_MAX none
// The module keeps m_antTabla, the pop-up index shown when the user turned
// to a new table (USHRT_MAX none), reset whenever a dialog opens.
//
// Mended here:
// - the prepare callback's refusal was -1 carried in an unsigned 16-bit
//   value, so that 65535 and -1 could not be told apart; the callback is
//   signed here and only -1 refuses;
// - a diameter text longer than 63 characters with no blank or comma
//   among its first 61 has no cut point: it is cut at 60 with "..";
//   titles (50 characters) and cells are written within their buffers.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;
struct datmater_t;

// --- table kinds (TABLA_ARM_* of tabrec.h) ---

// The job's slot of a kind (NULL for a kind or series out of range).
tabla_armado_t **dgtcomun_tabla_tipo(datosRes_t *datosRes, int16_t tipo, uint16_t indSerieViga);

// The diameter series the job's table of the kind names (kind 0 and the
// montage and stirrup-holder kinds their bar series, kind 1 the tie
// series); NULL when the job has no such table.
const serie_diametros_t *dgtcomun_diametros_tabla(const datosRes_t *datosRes, int16_t tipo, uint16_t indSerieViga);
const char *dgtcomun_nombre_diametro(const datosRes_t *datosRes, int16_t tipo, uint16_t i, uint16_t indSerieViga);
double dgtcomun_area_diametro(const datosRes_t *datosRes, int16_t tipo, uint16_t i, uint16_t indSerieViga);
double dgtcomun_diam_mm_diametro(const datosRes_t *datosRes, int16_t tipo, uint16_t i, uint16_t indSerieViga);
// Kinds 9 to 32: CIERTO for the foundation (even) kinds.
BOOL dgtcomun_es_tipo_cimentacion(int16_t tipo);
// Kinds 2 to 12: 'I' bottom, 'S' top, 'H' / 'V' walls.
char dgtcomun_letra_tipo_tabla(int16_t tipo);

// --- the selection group ---
#define DGTCOMUN_LONG_TITULO 50
typedef uint16_t (*dgtcomun_selecciona_t)(qdlog dlg, void *datos, uint16_t posicion, BOOL avisar);
typedef int16_t (*dgtcomun_prepara_t)(void *datos, uint16_t idTabla, BOOL modificada, BOOL preguntar);
typedef uint16_t *(*dgtcomun_lista_t)(qdlog dlg, qitem popup, void *datos, uint16_t *num);
typedef uint16_t (*dgtcomun_guarda_t)(void *datos, const char *titulo);

typedef struct {
    int16_t existente, nueva, popup, titulo, guardar;
} dgtcomun_ids_t;

void dgtcomun_inicia_seleccion_tabla(qdlog dlg, uint16_t idTabla, int16_t idExistente, int16_t idNueva,
                                     int16_t idPopup, int16_t idTitulo, int16_t idGuardar, const char *titulo);
// The callback of the five items (others are left alone).  titulo is the
// title buffer (DGTCOMUN_LONG_TITULO + 1 characters).
void dgtcomun_gestiona_seleccion_tabla(qdlog dlg, qitem item, int16_t idExistente, int16_t idNueva, int16_t idPopup,
                                       int16_t idTitulo, int16_t idGuardar, char *titulo, uint16_t *idTabla,
                                       uint16_t numEntradas, void *datos, dgtcomun_selecciona_t selecciona,
                                       dgtcomun_prepara_t prepara, dgtcomun_lista_t lista,
                                       dgtcomun_guarda_t guarda, const uint16_t *indTablas, uint16_t numTablas,
                                       BOOL *modificada, const char *textoSinEntradas);
// The group's callback over the job's table that tabla(ctx) answers (a
// load may put another table there): the title and number taken from the
// table, the callback above run, the title typed written into the table
// and its number set.  CIERTO when the table's number changed on an item
// other than the pop-up, for the editor to make its lines again.
BOOL dgtcomun_gestiona_grupo_tabla(qdlog dlg, qitem item, const dgtcomun_ids_t *ids,
                                   tabla_armado_t *(*tabla)(const void *ctx), const void *ctx, void *datos,
                                   dgtcomun_selecciona_t selecciona, dgtcomun_prepara_t prepara,
                                   dgtcomun_lista_t lista, dgtcomun_guarda_t guarda, const uint16_t *indTablas,
                                   uint16_t numTablas, BOOL *modificada, const char *textoSinEntradas);
// The module's m_antTabla (tests).
uint16_t dgtcomun_tabla_anterior(void);

// 1 when not modified; else the question 713 with Yes, No and Cancel:
// 0, 1 or 2 for the button (Escape gives 2).
int16_t dgtcomun_pregunta_guardar(BOOL modificada);
void dgtcomun_botones_mas_menos(qdlog dlg, dlg_func_item_t func, int16_t idBase, int16_t idMas, int16_t idMenos,
                                int16_t idCopia);

// --- diameter texts and pop-ups ---
// The heading and the names of the listed diameters (USHRT_MAX skipped, at
// most once), cut with ".." past 63 characters (dgtcomun_corta_texto_diametros
// cuts a text in place).
#define DGTCOMUN_LONG_TEXTO_DIAMETROS 63
void dgtcomun_corta_texto_diametros(char *texto);
void dgtcomun_texto_diametros(qdlog dlg, qitem item, const serie_diametros_t *diamsBarras, uint16_t n,
                              const uint16_t *indDiam, const char *cabecera);
void dgtcomun_texto_diametros_tipo(qdlog dlg, qitem item, const datosRes_t *datosRes, int16_t tipo, uint16_t n,
                                   const uint16_t *indDiam, const char *cabecera, uint16_t indSerieViga);
// The pop-up of the listed diameters; USHRT_MAX (at most once) shows the
// marker text (catalog numbers expanded), entry 0 selected.
void dgtcomun_popup_diametros(qdlog dlg, qitem popup, const serie_diametros_t *diamsBarras, uint16_t n,
                              const uint16_t *indDiam, const char *marcador);
void dgtcomun_popup_diametros_tipo(qdlog dlg, qitem popup, const datosRes_t *datosRes, int16_t tipo, uint16_t n,
                                   const uint16_t *indDiam, const char *marcador, uint16_t indSerieViga);

// --- small list functions ---
uint16_t dgtcomun_indice_en_lista(const uint16_t *numeros, uint16_t num, uint16_t valor);   // USHRT_MAX absent
void dgtcomun_ordena_indices(uint16_t *numeros, uint16_t num);
// New array of the steels whose series has a diameter usable in columns.
uint16_t *dgtcomun_aceros_para_pilares(const datmater_t *materiales, uint16_t *num);
int16_t dgtcomun_columna_edicion(qdlog dlg, qitem lista);
// " 7" for 0 <= x < 100, else "??" (buffer of 4 at least).
void dgtcomun_texto_numero(double x, char *buffer);

// --- equal pairs of the validations ---
// The editors' checks refuse the first pair of lines (or groups) i < j that
// a scan of every pair, i ascending and then j ascending, finds equal.  These
// find that same pair by sorting, in n log n for tables without a pathology
// (see below); FALSO and *pi = *pj = USHRT_MAX when no pair is equal.
//
// dgtcomun_primer_par_igual: `menor` is a strict weak order of the compared
// keys (a line's equals then lie next to it); `igual(i, j)` is the check's own
// equality, exact or within a tolerance; `cerca` is one no stricter, holding
// between a line and every line ordered between it and one of its equals (the
// same as `igual` for one key, exact or within a tolerance).  Lines ordered
// next to a line are visited while `cerca` holds: more visits than equals
// happen only where `cerca` is looser than `igual`.
typedef std::function<bool(uint16_t, uint16_t)> dgtcomun_relacion_t;
BOOL dgtcomun_primer_par_igual(uint16_t n, const dgtcomun_relacion_t &menor, const dgtcomun_relacion_t &cerca,
                               const dgtcomun_relacion_t &igual, uint16_t *pi, uint16_t *pj);
// Keys equal under `menor` (exact keys: neither is less) and closed
// intervals that meet: desde[i] <= hasta[j] && hasta[i] >= desde[j], taken as
// written (an interval with desde > hasta meets one that holds its two ends;
// a NaN end meets none).
BOOL dgtcomun_primer_par_solapado(uint16_t n, const dgtcomun_relacion_t &menor, const double *desde,
                                  const double *hasta, uint16_t *pi, uint16_t *pj);
// A strict weak order of reals with every NaN after every number.
inline bool dgtcomun_menor_real(double a, double b) { return a == a && (b != b || a < b); }


// dgsismo.h - the table of the seismic codes the program offers: their
// order in the code list, their names (texts of the SISMO catalog), and
// which of them the program can calculate.  Every code of the record is in
// the table, in code order.
#pragma once

#include <cstdint>

#include "datsismo.h"

uint16_t dgsismo_num_tipos_sismo_aceptados(void);   // 12
uint16_t dgsismo_indice_tipo(int32_t codigo);
uint16_t dgsismo_indice_sismo(const datsismo_t *sismo);
const char *dgsismo_nombre_tipo(uint16_t indice);     // the catalog's text
const char *dgsismo_nombre_sismo(const datsismo_t *sismo);
void dgsismo_asigna_tipo(datsismo_t *sismo, uint16_t indice);
// Warns (SISMO 55 naming the code) when the code may not be calculated;
// *calculable, when given, gets the answer.
void dgsismo_comprueba_tipo(const datsismo_t *sismo, BOOL *calculable);

/* ---------------------------------------------------------------- the dispatch */

#include "dialogos.h"
#include "obragen.h"
#include "sislocal.h"

#define SISMO_RECURSOS "/usr/VELK/BRALDEN/SISMO"

// Opens the dialog of the code in force with its arguments (titulo_1 and
// titulo_2 only reach the dialogs that take them), warns after accepting
// data of a code that may not be calculated, and with cancelaResetea a
// cancelled dialog leaves SIS_NINGUNO (a change).  Non-zero when the
// seismic data changed.
int16_t dgsismo_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                        const char *titulo_1, const char *titulo_2, BOOL cancelaResetea, BOOL con_sobrecarga,
                        BOOL con_nieve, BOOL con_ductilidad);

/* ---------------------------------------------------------------- the frame of the code dialogs */

// What a code dialog with a spectrum tells the frame: its dialog number,
// the identifiers of the shared items, its information buttons, its rows
// (for the layout) and its own parts.  The frame builds the dialog from
// the resource set, gives every item its callback, sets up the shared
// items (second-order effects button 1, direction boxes, the optional
// groups of three items: label, value, button; the number of modes and its
// button, the picture and the spectrum graph), lays the rows out, runs it
// and puts the snapshot back when it is cancelled.
//
// Rows: each lists its items left to right (-1 ends it) and the cells
// before each item after the first (0 stands for 1); `grupo` names the
// optional group the row shows (0 none, 1 live load, 2 snow, 3 detailing
// level); from the first optional row down each shown row goes under the
// first item of the row shown above it, and a hidden one is skipped.  The
// picture goes one row below the last row and the graph `separacion_grafico`
// cells to its right; the buttons 0, 1, 2 one row below the picture.
#define DGSISMO_MAX_FILA 6
typedef struct {
    int16_t ids[DGSISMO_MAX_FILA];
    int16_t celdas[DGSISMO_MAX_FILA];
    int16_t grupo;
} dgsismo_fila_t;

typedef struct {
    int16_t id;
    uint16_t texto;   // SISMO catalog
} dgsismo_info_t;

typedef struct dgsismo_datos_t dgsismo_datos_t;

typedef struct {
    int16_t numero;                    // dialog of the SISMO resources
    int16_t x, y;                      // direction boxes
    int16_t sobrecarga, nieve, ductilidad;   // first item (the label) of each group
    int16_t modos;                     // edit of the number of modes (its button follows)
    int16_t grafico;                   // user item of the spectrum graph
    int16_t imagen;                    // user item of the picture, -1 none
    const char *fichero_imagen;
    uint16_t titulo_ordenadas;         // 56, or 34
    int16_t separacion_grafico;        // cells between picture and graph
    int16_t foco;                      // first item with the focus
    const dgsismo_info_t *info;
    uint16_t num_info;
    const dgsismo_fila_t *filas;
    uint16_t num_filas;
    // the code's sub-record fields the frame edits
    int32_t *(*nivel_ductilidad)(datsismo_t *sismo);
    uint16_t *(*num_modos)(datsismo_t *sismo);
    // a new point array of the record's spectrum
    array_t *(*espectro)(const datsismo_t *sismo);
    // the code's own items at build time (after the record's ranges are
    // checked) and on a change (CIERTO when the item is the code's)
    void (*inicia)(qdlog dlg, dgsismo_datos_t *datos);
    BOOL (*cambia)(qdlog dlg, qitem it, dgsismo_datos_t *datos);
    // the user spectrum: boxes that toggle freely and a close check
    BOOL direcciones_libres;
    dlg_func_fin_t fin;
    // the codes with a locality set (0 none): the code, the record's
    // province and locality indexes
    int32_t norma_localidades;
    uint16_t *(*provincia)(datsismo_t *sismo);
    uint16_t *(*termino)(datsismo_t *sismo);
} dgsismo_marco_t;

struct dgsismo_datos_t {
    datsismo_t *sismo;        // the job's record, edited in place
    datsismo_t *antSismo;     // its snapshot at entry
    const struct obraGen *obraGen;
    datosCalc_t *datosCalc;
    const char *path_listado_a_fichero;
    const dgsismo_marco_t *marco;
    int32_t redibujos;        // times the graph asked for its points
    sislocal_pais_t *pais;    // the code's locality set, NULL without one
    uint16_t zona;            // zone of the chosen locality
};

// The entry protocol of the frame; the dialog's result (1 accepted, 0
// cancelled, and then the record is as it was at entry).
int16_t dgsismo_corre_dialogo(const dgsismo_marco_t *marco, const obraGen *obraGen, datosCalc_t *datosCalc,
                              const char *path_listado_a_fichero, BOOL con_sobrecarga, BOOL con_nieve,
                              BOOL con_ductilidad);

// Helpers of the code dialogs.
// A record's value outside [min, max] at build time: reported (an
// assertion naming it) and the nearest valid value taken, which the
// record keeps only if the user accepts.
int32_t dgsismo_en_rango(int32_t valor, int32_t min, int32_t max, const char *condicion);
double dgsismo_en_rango_real(double valor, double min, double max, const char *condicion);
// Fills a popup from SISMO texts primero .. primero + n - 1 (or the given
// texts) with `seleccion` selected.
void dgsismo_llena_popup(qdlog dlg, int16_t id, uint16_t primero, int16_t n, int16_t seleccion);
void dgsismo_llena_popup_textos(qdlog dlg, int16_t id, const char *const textos[], int16_t n, int16_t seleccion);
// The popup's selection, checked below n (an internal error otherwise, and
// then -1).
int16_t dgsismo_seleccion(qdlog dlg, int16_t id, int16_t n);
// Reads a numeric edit within [min, max] with `decimales`, naming SISMO
// text `texto` in the range message; CIERTO when the stored value changed.
BOOL dgsismo_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor, uint16_t decimales,
                       uint16_t texto);
void dgsismo_redibuja_grafico(qdlog dlg);
// Marks the radio item primero + k of the preset within `tolerancia` of v
// among the n presets, or unmarks every item of radio group `grupo`.
void dgsismo_marca_preset(qdlog dlg, int16_t grupo, int16_t primero, const double *valores, int16_t n, double v,
                          double tolerancia);
// The level of the job's top floor (0 without floors).
double dgsismo_cota_ultima_planta(const obraGen *obraGen);
// The locality selection of NCh433 (SISMO dialog 4) and CIRSOC (dialog 1):
// a list of provinces and one of the chosen province's localities, the
// chosen rows painted; choosing a province chooses its first locality; a
// double click on a locality accepts.  Cancelled, the record's indexes and
// the zone are put back.  The dialog's result.
int16_t dgsismo_elige_localidad(int16_t numero, dgsismo_datos_t *datos);
// The graph's point provider: a new array of the record's spectrum, freed
// by the graph (the counter redibujos of the dialog data counts the calls).
int16_t dgsismo_puntos_espectro(qdlog dlg, qitem it, array_t **puntos, int16_t *selec);
const char *dgsismo_texto(uint16_t n);   // SISMO text n ("" when absent)

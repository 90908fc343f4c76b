// ovi.h - inclined beams in the floor program: the current data new beams
// take (groups, section, load table), the inclined-beam dialog (record 334
// of the floor mode's resources) that edits them and picks an operation,
// and the menu option that enters, moves, assigns, deletes, copies and
// shows inclined beams on the plan.
//
// The beams and their supports belong to the floor model (vigincl.h); this
// module keeps only the current data and the state of the running option.
//
// Dialog items: 0 accept, 1 width cm, 2 depth cm, 3 first group, 4 last
// group, 5 the load table (one row a load: kind, CCE, value, a, b, angle),
// 6 add a row, 7 delete the current row, 8 to 13 the operations (12 new,
// 8 assign, 9 delete, 10 take data, 11 show data, 13 move an end), 16 and
// 17 captions.  The dialog works on a copy of the current data, copied
// back only when accepted.
//
// Option operations: 0 open the dialog at the next event, 1 new beam,
// 2 give the current data, 3 delete, 4 take the data of a beam, 5 show
// data, 6 move an end.
//
// Departures, each a fault mended:
//   - "#917#" and the "%d %s" texts of the data label are used as formats
//     only with the conversions they are given, and every label line is cut
//     at its 23 characters instead of written past them;
//   - a reinforcement diameter index outside the job's list shows "?"
//     instead of reading past the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "array.h"
#include "plat_base.h"
#include "punto.h"
#include "vigincl.h"

typedef struct planta_uni_t planta_uni_t;
struct vplan_salida_t;

#define OVI_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OVI_DIALOGO 334
#define OVI_CARACTERES 23   // width of a data label line

typedef struct ovi_datos_t {
    int16_t grIni, grFin;
    int16_t ancho, canto;                // cm
    std::vector<carga_incl_t> cargas;
} ovi_datos_t;

// ---- current data
ovi_datos_t *ovi_datos_actuales(void);
void ovi_reinicia(void);                 // start values, option idle (tests)
// A new pointer array of copies of the current load rows (free with
// ovi_libera_cargas).
array_t *ovi_copia_cargas(const ovi_datos_t *d);
void ovi_libera_cargas(array_t *cargas);

// ---- the dialog
int16_t ovi_dialogo(void);               // the operation chosen, 0 none
// The working copy the dialog edits, and its rules (on that copy).
ovi_datos_t *dvi_trabajo(void);
int16_t dvi_eleccion(void);             // the operation its buttons chose
void dvi_pon_eleccion(int16_t operacion);
void dvi_prepara(void);                  // the working copy from the current data
void dvi_acepta(void);
int16_t dvi_item_dato(int16_t item, int n);   // the value the item shows after typing n
void dvi_celda(int16_t lin, int16_t col, char *buffer, size_t tam);
BOOL dvi_cambia_celda(int16_t lin, int16_t col, const char *texto);
void dvi_anyade_fila(void);
void dvi_borra_fila(int16_t lin);

// ---- the menu option (row 20 of the first menu of set A)
int ovi_opcion_vigas_inclinadas(char tecla, int opcion, planta_uni_t *pl);
int ovi_op_vigas_inclinadas(char tecla, int opcion, void *planta);
int16_t ovi_operacion(void);
void ovi_pon_operacion(int16_t operacion);
typedef int16_t (*ovi_dialogo_t)(void);
void ovi_pon_dialogo(ovi_dialogo_t dialogo);   // tests: NULL the real one
int ovi_entra_viga(char tecla, int opcion, planta_uni_t *pl, BOOL nueva);
int ovi_selecciona(char tecla, planta_uni_t *pl, int modo);
int ovi_opera_seleccion(char tecla, int opcion, planta_uni_t *pl, int modo);
viga_incl_t *ovi_viga_mas_proxima(const punto_t *p, planta_uni_t *pl);
const std::vector<viga_incl_t *> &ovi_seleccion(void);
BOOL ovi_confirma(const char *texto, const char *etiqueta);

// ---- the data label
// The lines of a beam's label (each at most OVI_CARACTERES characters).
std::vector<std::string> ovi_lineas_informacion(const viga_incl_t *vii, int numero, planta_uni_t *pl);
void ovi_muestra_informacion(viga_incl_t *vii, int numero, planta_uni_t *pl);

// ---- on the floor plan
// The floor drawing's overlay: every inclined beam touching the floor, and
// the beams of a running selection highlighted again.
void ovi_dibuja_en_planta(struct vplan_salida_t *salida, planta_uni_t *pl);

// ---- supports under a deleted beam or piece
void ovi_suelta_apoyos(struct viga_t *vi, struct trozo_viga_t *trv, int pieza, planta_uni_t *pl);

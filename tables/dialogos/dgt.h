// dgt.h - the operations the table editors share: the diameter text and
// pop-up of a dialog, the position of a diameter in a table's list, the
// check boxes made at run time, and the installed tables of a kind (name,
// title, load and save), each in one place.
//
// Kinds are those of dgtcomun.h.  The installed tables of the slab and
// wall kinds (2 to 12, and stairs) and of the diameter-only kinds
// (punching 13 and 14, skin bars 31 and 32) are the text files of the tables
// module; dgt_carga_tabla and dgt_guarda_tabla are the only places the
// editors read and write them (writes replace the file as a whole through
// a temporary file).
#pragma once

#include <cstdint>

#include "dgtcomun.h"

// A counted list: a first field not looked at, a count and the values
// (the shape of a table's diameter list).
typedef struct {
    uint16_t cabeza, num;
    uint16_t *lista;
} dgt_lista_contada_t;

void dgt_rellena_diametros(qdlog dlg, int16_t idPopup, int16_t idTexto, uint16_t n, const uint16_t *indDiam,
                           const serie_diametros_t *diamsBarras, const char *cabecera, const char *textoNinguno);
void dgt_rellena_diametros_tabla(qdlog dlg, int16_t idPopup, int16_t idTexto, uint16_t n, const uint16_t *indDiam,
                                 const datosRes_t *datosRes, int16_t tipo, const char *cabecera,
                                 const char *textoNinguno, uint16_t indSerieViga);
// Position of valor in the record's list, USHRT_MAX when absent.
uint16_t dgt_posicion_diametro(const void *registro, uint16_t valor);
// n check boxes b+1 .. b+n, box i at character row fila + i - 1, column
// columna, text "Caja" for now.
void dgt_crea_cajas_chequeo(qdlog dlg, int16_t base, int16_t n, int16_t fila, int16_t columna);

// --- the installed tables of a kind (2 to 12; escaleras: the stair files
// of kinds 7 and 8) ---
// New name of installed table numero (free with cad_libera).
char *dgt_nombre_fichero(int16_t tipo, BOOL escaleras, uint16_t numero, int32_t norma, uint16_t serie);
// Its title (free with cad_libera), NULL when the file does not exist.
char *dgt_titulo_tabla(int16_t tipo, BOOL escaleras, uint16_t numero, int32_t norma, uint16_t serie);
// Installed table numero read with the job's series serie (NULL when it
// cannot be read).
tabla_armado_t *dgt_carga_tabla(const datosRes_t *datosRes, int16_t tipo, BOOL escaleras, uint16_t numero,
                                int32_t norma, uint16_t serie);
// Writes the table as installed table numero; CIERTO when written.
BOOL dgt_guarda_tabla(const datosRes_t *datosRes, const tabla_armado_t *tabla, int16_t tipo, BOOL escaleras,
                      uint16_t numero, int32_t norma);
// The copy, free and sort of a table of the kind (the sort with the kind's
// diameter series of the job).
tabla_armado_t *dgt_copia_tabla(int16_t tipo, const tabla_armado_t *tabla);
void dgt_libera_tabla(int16_t tipo, tabla_armado_t *tabla);
void dgt_ordena_tabla(const datosRes_t *datosRes, int16_t tipo, tabla_armado_t *tabla);
// Two entries of a table of the kind compared in the order of the sort.
int dgt_compara_entradas(const datosRes_t *datosRes, int16_t tipo, const tabla_armado_t *tabla, const void *a,
                         const void *b);

// The pop-up of the installed tables of a kind (numbers 0 to 99 whose file
// exists, by title), the table numero selected (row 0 when it has none).
// *indTablas (freed first) receives the numbers in pop-up order and
// *numTablas their count; the array is returned.
uint16_t *dgt_llena_tablas(qdlog dlg, qitem popup, int16_t tipo, BOOL escaleras, int32_t norma, uint16_t serie,
                           uint16_t numero, uint16_t **indTablas, uint16_t *numTablas);

// The same for any family of installed files: nombre gives the new name of
// file numero (NULL on an internal error).
typedef char *(*dgt_nombre_t)(uint16_t numero, const void *datos);
uint16_t *dgt_llena_tablas_nombres(qdlog dlg, qitem popup, dgt_nombre_t nombre, const void *datos, uint16_t numero,
                                   uint16_t **indTablas, uint16_t *numTablas);
// The number of a new installed table titled titulo: the first 0..99 whose
// file does not exist; USHRT_MAX when a file has that title (exactly) or
// every number is used.
uint16_t dgt_numero_libre(int16_t tipo, BOOL escaleras, int32_t norma, uint16_t serie, const char *titulo);
uint16_t dgt_numero_libre_nombres(dgt_nombre_t nombre, const void *datos, const char *titulo);

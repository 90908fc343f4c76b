// velkcapa.h - the layer table of every plan kind: in groups, the drawing
// components of the kind, each with the name of the layer it is drawn on and
// the layer's colour.  The defaults are built from texts of the ENTORNO
// catalog and fixed colours; the user's changes of a kind (names and
// colours that differ from the defaults) are kept in one .CAP file a kind
// under /usr/VELK/PLANOS/.  Legends and tables read the common table
// (CAPAS_COMUNES).
//
// Records: capas_t owns its description, its groups and, in each group,
// its name and components, and in each component its two names.
// capa_libera_capas frees all and leaves the table empty.  A component is
// known by its code (the catalog number of its name), unique in a table.
//
// The .CAP file (text, one item a line, CR-LF written, LF read):
//
//   0;<tab>Version
//   <description>                            ignored on reading
//   <n>;<tab>Nombres de capas definidas por el usuario
//   then n pairs:  <codigo>;<tab><component name>   (the name ignored)
//                  <layer name>
//   <m>;<tab>Colores definidos por el usuario
//   then m pairs:  <codigo>;<tab><component name>
//                  <colour>
//
// Components are written in table order; a table equal to its defaults is
// not kept (its file is deleted).
//
// Departures on purpose:
// - A version other than 0 was an assertion after which the file was read
//   as version 0: a newer file is not read (the defaults, one warning
//   naming the file); so is a file that does not read (a count that is not
//   a number, negative, or more pairs than the file holds, a pair cut short),
//   which ended the program through the text-file layer.
// - An override whose layer name is empty, or whose colour is outside 1 to
//   250, is skipped with the rest of its pair, like an unknown code.
// - The file is written through a temporary file renamed over the old one
//   (it was written "w" in place).
// - A kind without a table (8, 9 or beyond) was an internal error; here it
//   is a failed check and an empty table with the description "" (callers
//   always get a table they may free).
// - Kind 16 has a file but no defaults: its table holds no groups and the
//   description "".
#pragma once

#include <cstdint>

#include "plat_base.h"

#define CAPAS_COMUNES 32767
#define CAPA_VERSION 0
#define CAPA_MAX_COLOR 250

typedef struct componenteCapa_t {
    char *nomComponente;   // catalog text of codigo
    char *nomCapa;         // the layer name
    int16_t color;         // 1..250
    int16_t codigo;
    int16_t msgCapa;       // catalog number of the default layer name
    int16_t colorDefecto;
} componenteCapa_t;

typedef struct grupoCapas_t {
    char *nomGrupo;
    uint16_t numComponentes;
    componenteCapa_t *componentes;   // NULL exactly when numComponentes is 0
} grupoCapas_t;

typedef struct capas_t {
    uint16_t numGrupos;
    grupoCapas_t *grupos;   // NULL exactly when numGrupos is 0
    char *descripcion;      // the kind's title
} capas_t;

/* ---------------------------------------------------------------- tables */

// The defaults of tipo (texts fetched now), then the overrides of its file.
void capa_lee_capas_usuario(int16_t tipo, capas_t *capas);
// The default table of tipo into an uninitialised record.
void capa_capas_por_defecto(int16_t tipo, capas_t *capas);
// Applies the overrides in a .CAP file's bytes; FALSO (the table as it was,
// the reason in motivo) when the file is not read.
BOOL capa_aplica_texto(const char *texto, size_t tam, capas_t *capas, char *motivo, size_t tamMotivo);
// Writes the overrides of tipo, or deletes the file when nothing differs.
// FALSO when the write failed (the old file kept).
BOOL capa_graba_capas_usuario(int16_t tipo, const capas_t *capas);
// The .CAP file's text of capas (CR-LF); freed by the caller (mem_free).
char *capa_texto_capas(const capas_t *capas);
// The .CAP path of tipo; NULL for a kind without a file.
const char *capa_nombre_fichero(int16_t tipo);
void capa_libera_capas(capas_t *capas);
void capa_copia_capas(capas_t *dest, const capas_t *src);

/* ---------------------------------------------------------------- building */

void capa_inicia_capas(capas_t *capas, int16_t n);
void capa_anade_grupo(capas_t *capas, int16_t n);
void capa_anade_componente(capas_t *capas, int16_t codigo, int16_t msgCapa, int16_t color);

/* ---------------------------------------------------------------- components */

// The indices of the first component of that code; FALSO when none.
BOOL capa_busca_componente(int16_t codigo, const capas_t *capas, uint16_t *grupo, uint16_t *componente);
// The layer name (the table's own) and colour of the component of that
// code; NULL (a failed check) when the table lacks it.
const char *capa_datos_componente(int16_t codigo, const capas_t *capas, int32_t *color);
BOOL capa_nombre_modificado(const componenteCapa_t *componente);
BOOL capa_color_modificado(const componenteCapa_t *componente);
void capa_cambia_nombre_capa(componenteCapa_t *componente, const char *texto);

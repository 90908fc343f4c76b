// vpldxf.h - the DXF writer: the device behind DXF output channels.
//
// A DXF channel (SALIDA_DXF_2D, SALIDA_DXF_3D) writes an ASCII DXF file of
// release 12: the HEADER section copied from the template
// \usr\velk\bralden\dxfhead.hxf with the drawing's extents patched in, a
// TABLES section with one line type (VELKLINEA), one text style (STANDARD)
// and every layer the drawing defined, an empty BLOCKS section and the
// entities (vpldxf_entidades.h).  No handles, CLASSES or OBJECTS.  The
// extents and the layer table are known only at the end, so every line is
// kept in memory and the file is written in one go when the channel closes.
//
// The template states the drawing unit as metres ($INSUNITS 6, $MEASUREMENT
// 1 metric): the suite's drawings are in metres (a floor plan's DXF holds
// the building at full size), and its DXF channels write with divisor 1.
//
// Group lines: the code "%3u", then the value by the code's range: 0-9 and
// 999 a string, 10-59 and 210-239 a real "%.6lf", 60-79 an integer "%d".
// Every line ends with CR LF.
//
// Records: vpldxf_crea gives a state freed by vpldxf_destruye; it owns its
// three line arrays, the vertex array, both layer lists and the current
// attributes.  vpldxf_cierra writes the file and empties the state.
//
//     cabecera:  template lines .. "TABLES" LTYPE STYLE
//     capas:     LAYER table, ENDSEC, BLOCKS/ENDSEC, "ENTITIES"
//     entidades: the entities .. ENDSEC, EOF
//
// Rules:
//   - the template is checked when the channel opens: it must hold $EXTMIN
//     and $EXTMAX, each followed by the lines " 10", x, " 20", y, " 30", z,
//     and $LIMMIN and $LIMMAX, each followed by " 10", x, " 20", y; a
//     missing or incomplete template refuses the channel with a report;
//   - the file is written crash-safely: a temporary file in the same folder,
//     renamed over the name once whole; a channel destroyed unclosed leaves
//     no file, and an old file of that name stays whole until the new one is;
//   - layer names are written as texts are (code page converted when
//     paraWindows is set) and with the characters DXF forbids in table names
//     replaced by '_', alike in the LAYER table and on entities; names that
//     become equal are one layer;
//   - the list of all layer names of a file grows without a limit;
//   - lengths written are drawing lengths divided by divEscalaDxf.
//
// Where this writer departs on purpose from the suite's description:
//   - the template: described as read at opening (a missing one stopping
//     the program) and patched at closing (an incomplete one failing there,
//     the file still written); here it is checked at opening and refuses the
//     channel with a report, so no file with unpatched extents is written;
//   - the write: described as the named file opened "wt" and written; here a
//     temporary file renamed over it, with CR LF line ends, so a failed or
//     unclosed channel never leaves half a file or destroys the old one;
//   - a file that cannot be written at the close (a full disk, a folder
//     gone or taken by the temporary's name): described as no case, the
//     tracked write ending the program with the job open; here every write,
//     the sync and the close are checked, the temporary removed, the old
//     file kept, the failure said once naming the file ("#2465#") and
//     vpldxf_cierra answers FALSO; the program goes on;
//   - layer names: described as written as stored, from 256 slots; here
//     converted as texts are and cleaned of the characters DXF refuses, in
//     a list without limit, so the table and the entities always agree and
//     readers accept the names;
//   - entities drawn before any layer was chosen: described as carrying the
//     layer name NO_NAME, which the LAYER table does not list; here NO_NAME
//     joins the table, so every entity's layer is one the table defines.
#pragma once

#include <cstdint>
#include <string>
#include "array.h"
#include "capadxf.h"
#include "dxfarray.h"
#include "plat_base.h"

#define VPLDXF_MAX_LONGITUD_TEXTO 1024   // texts, before and after conversion
#define VPLDXF_PLANTILLA "\\usr\\velk\\bralden\\dxfhead.hxf"
#define VPLDXF_TIPO_LINEA "VELKLINEA"

typedef struct vpldxf_t {
    dxfarray_t *ArrayCapasDxf;           // the channel's layers since the last flush
    array_t *TodasLasCapasDefinidas;     // capadxf_t * of every table name, in order of first definition
    capadxf_t *AtributosActuales;        // current attributes; numero is the current layer
    double divEscalaDxf;                 // scale divisor (> 0)
    char phi[4];                         // replaces byte 237 in texts
    char tipoLetra[10];                  // font of the STANDARD style
    BOOL paraAutocad;                    // texts carry their width factor (41)
    BOOL paraWindows;                    // texts and layer names OEM -> ANSI
    char *nombre;                        // output file
    BOOL colorDistintoAColorCapa;        // entities carry their own colour (62)
    array_t *cabecera;                   // elem_CADENA lines
    array_t *capas;
    array_t *entidades;
    array_t *puntos_polilinea;           // elem_PUNTO3D vertices of the open polyline or face
    BOOL modo_polilinea;
    BOOL es_dxf_3D;
    double xmin, ymin, zmin;             // extents of what was written (after the divisor)
    double xmax, ymax, zmax;
    int32_t lineas_extension[4];         // header lines of $EXTMIN, $EXTMAX, $LIMMIN, $LIMMAX
    std::string *nombre_capa_dxf;        // the current layer's name as written on entities
    BOOL sin_nombre_usada;               // an entity went out on "NO_NAME"
} vpldxf_t;

// --- state and file ---
vpldxf_t *vpldxf_crea(void);
// Prepares the state and the header lines; FALSO (with a report, the state
// left fresh) when the template is missing or incomplete or an argument is
// out of range.
BOOL vpldxf_abre(vpldxf_t *salida, const char *path, int32_t divEscala, const char *phi,
                 const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows, int32_t s_salida);
// Completes the lines and writes the file (crash-safe); the state is emptied.
// A file that cannot be written (a full disk, a folder gone) is said once
// naming it ("#2465#"), the old file kept and no temporary left: FALSO, and
// the program goes on.
BOOL vpldxf_cierra(vpldxf_t *salida);
// The same for a caller that goes on when the file cannot be written (a
// full disk, a folder gone): FALSO with the reason's errno in *error, the
// old file as it was and no temporary left; the state is emptied either way.
BOOL vpldxf_cierra_comprobando(vpldxf_t *salida, int *error);
void vpldxf_destruye(vpldxf_t *salida);

// --- group lines and tables ---
// Appends the two lines of one group; a code outside the table is an
// internal error and gets no value line.
void vpldxf_grupo(array_t *lineas, int c, ...);
// The same by the value's type (the code must be of that range).
void vpldxf_grupo_cadena(array_t *lineas, int c, const char *valor);
void vpldxf_grupo_real(array_t *lineas, int c, double valor);
void vpldxf_grupo_entero(array_t *lineas, int c, int valor);
void vpldxf_comienza_seccion(array_t *lineas, const char *nombre);   // (0 SECTION) (2 nombre)
void vpldxf_fin_seccion(array_t *lineas);                             // (0 ENDSEC)
void vpldxf_comienza_tabla(array_t *lineas, const char *nombre, int num_entradas);
void vpldxf_fin_tabla(array_t *lineas);
// kind 1 line type (name, description, alignment, number of elements,
// pattern length, element lengths as doubles), 2 layer (name, colour, line
// type name), 3 text style (name, font).
void vpldxf_entrada_tabla(array_t *lineas, int tipo, ...);
void vpldxf_amplia_limites(vpldxf_t *salida, double x, double y, double z);
double vpldxf_escala(const vpldxf_t *salida, double longitud);   // length / divEscalaDxf

// --- layers and current attributes ---
void vpldxf_define_capa(vpldxf_t *salida, BYTE numero, const char *nombre, BYTE pluma, BYTE color,
                        BYTE tipo_linea, BYTE extra);
void vpldxf_atributos(vpldxf_t *salida, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea, BYTE extra);
// Moves the channel's layers into the list of all names and starts afresh
// (the next drawing replayed into the channel numbers its layers from 0).
void vpldxf_cierra_capas(vpldxf_t *salida);
// The name as the file carries it: code page converted (paraWindows) and
// forbidden characters replaced.
std::string vpldxf_nombre_tabla(const vpldxf_t *salida, const char *nombre);

// iljanot.h - the notation of the beam reinforcement listings.
//
// The full and the reduced beam listings describe the bars of a span with a
// small set of notations kept here: diameter names from a packed diameter
// code, section type names, values written with their position, stirrup
// zones as hoops and legs, lengths and counts, centred texts, the spacing
// of skin bars, and the rows of top and bottom bars of the full listing.
// Every literal comes from the open listing definition (fdl.h); the entry
// numbers are the ILJA_S_* below and the argument kinds each one takes are
// in ilja_tipos_notacion.
//
// A packed diameter code is one byte: low nibble the diameter index in the
// steel's series, high nibble the steel index in DatMater.  The span record
// is the frame library's etv_tramo_t (etv.h), read only.
//
// Texts are written into the caller's buffers with bounds; the two section
// type texts live in module buffers of 23 bytes that the next call
// overwrites.
//
// Departures from the design this module follows:
//   - the diameter code's nibbles indexed the steels and the series
//     unchecked; a steel or diameter beyond the materials data now answers
//     0 mm and an empty name;
//   - the skin spacing divided by the signed skin count + 1, which is 0 for
//     a stored 255; a count of 0 or less now means no skin bars (spacing 0);
//   - a value or position too wide for its field printed past the 12-byte
//     text; the field now prints as asterisks.
#pragma once

#include <cstddef>
#include <cstdint>
#include "plat_base.h"

struct etv_tramo_t;
struct etv_estribo_t;

// Entries of the definition read by the notation.
enum {
    ILJA_S_TIPO_0 = 15, ILJA_S_SUFIJO_2 = 16, ILJA_S_TIPO_10 = 17, ILJA_S_TIPO_20 = 18, ILJA_S_TIPO_30 = 19,
    ILJA_S_TIPO_40 = 20,
    ILJA_S_FILA_SUPERIOR = 26, ILJA_S_MONTAJE = 27, ILJA_S_INFERIOR = 29, ILJA_S_IZQ_GANCHO = 30,
    ILJA_S_DER = 31, ILJA_S_DER_GANCHO = 32, ILJA_S_IZQ = 33, ILJA_S_ZONA_ESTRIBOS = 35,
    ILJA_S_SIN_ESTRIBOS = 36, ILJA_S_SIN_LONGITUD = 39, ILJA_S_SIN_CANTIDAD = 42, ILJA_S_SUFIJO_0 = 44,
    ILJA_S_SUFIJO_1 = 45, ILJA_S_LETRA_GANCHO = 66,
    ILJA_NUM_SECCIONES = 68
};

#define ILJA_TEXTO_TIPO 22        // characters of a section type text
#define ILJA_MAX_VALOR 12         // bytes of a value with its position
#define ILJA_MSG_TIPO_50 529      // section type name of tens 50 (floor catalog)

// Argument kinds of entry n above ('i' int, 'd' double, 's' text), to be
// merged into the table a writer hands to fdl_abre; NULL: no arguments.
const char *ilja_tipos_notacion(int16_t n);

/* ---------------------------------------------------------------- diameters */

double ilja_diametro_mm(uint8_t codigo);
// The diameter's name into destino (tamanyo bytes); a leading 0xED (the
// diameter sign of the names) becomes `signo`.
void ilja_nombre_diametro(uint8_t codigo, char signo, char *destino, size_t tamanyo);

/* ---------------------------------------------------------------- section types and values */

const char *ilja_texto_tipo_seccion(int16_t tipo);
const char *iljr_texto_tipo_seccion(int16_t tipo);
// "%5.1f(%4.2f)" and its variants, rounded as the full listing rounds;
// destino holds ILJA_MAX_VALOR bytes.
void ilja_valor_y_posicion(double valor, double posicion, char *destino);
void iljr_valor_y_posicion(double valor, double posicion, char *destino);   // not rounded
// Rows the two bar groups (three entries each, either NULL) take.
int ilja_filas_ocupadas(const struct etv_grupo_t *grupoA, const struct etv_grupo_t *grupoB);
BOOL ilja_hay_valores(const float *valores, int n);   // some |v| over 0.05
// First line of the entry without its line end; destino unchanged when the
// entry is absent.  Always CIERTO.
BOOL ilja_lee_linea_seccion(int16_t seccion, char *destino, size_t tamanyo);

/* ---------------------------------------------------------------- stirrups, lengths, counts */

// One stirrup zone: hoops, legs and the zone format, centred in the width
// of the placeholder entry (the placeholder itself for a zone without hoops).
void ilja_texto_estribos(const struct etv_estribo_t *zona, char signo, char letra_cercos, char letra_ramas,
                         char *destino, size_t tamanyo);
// The length (m) through entry `seccion`, or the no-length entry when 0.
void ilja_texto_longitud(int16_t seccion, double longitud_m, char *destino, size_t tamanyo);
// (numero, longitud_m) through entry `seccion`, or the no-count entry when 0.
void ilja_texto_cantidad_longitud(int16_t seccion, int numero, double longitud_m, char *destino, size_t tamanyo);
// texto centred in ancho: ancho/2 - len/2 spaces, then texto, no trailing
// blanks; texto as it is when longer than ancho.
void ilj_centra_texto(char *destino, size_t tamanyo, int ancho, const char *texto);
// Skin bar spacing (cm) between the covers of the span's beam kind; 0
// without skin bars.
int ilja_separacion_piel(const struct etv_tramo_t *etv, double rec_sup_cm, double rec_inf_cm);

/* ---------------------------------------------------------------- rows of the full listing */

// Top bar rows of the span, printed on the job's output; arrastre holds the
// six lengths (m) carried over the support from the span before.
void ilja_barras_superiores(const struct etv_tramo_t *etv, char signo, double arrastre[6]);
// The six-entry list of one end of the top bars: the bars over the
// support (extra 0), then the span's own from right after the last one
// used (extra: their hooks, cm).  Answers the index of the last bar, -1.
typedef struct {
    const struct etv_grupo_t *grupo;   // NULL: an empty entry
    int16_t extra;
} ilja_entrada_superior_t;
int ilja_lista_superior(const struct etv_grupo_t *apoyo, const struct etv_grupo_t *propias, const int16_t *ganchos,
                        ilja_entrada_superior_t lista[6]);
// Bottom bar rows, each length rounded up to 0.05 m.
void ilja_barras_inferiores(const struct etv_tramo_t *etv, char signo);
// The total length (m) a bottom bar group prints.
double ilja_longitud_inferior(const struct etv_tramo_t *etv, int i);

// opcdib.cpp - drawing options and bar labels.
#define MODULO_FUENTE "opcdib (SALIDAS)"

#include "opcdib.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "plumytam.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkfile.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktxt.h"
#include "vobjdib.h"
#include "vplan_primitivas.h"

#define TEXTO_PREFIJO_LONGITUD 294

// Shared by every call that passes no options of its own; the contents count only while s_cargadas
// is true. Loading and saving set that flag, opcdib_descarga clears it.
static opcdib_t s_opciones;
static BOOL s_cargadas = FALSO;

// ---------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------

static void copia_texto(char destino[OPCDIB_TAM_TEXTO], const char *org)
{
    // Truncates to OPCDIB_TAM_TEXTO - 1 characters and always terminates; a null source gives an
    // empty text, so callers may pass a failed read straight in.
    snprintf(destino, OPCDIB_TAM_TEXTO, "%s", org != NULL ? org : "");
}

static void defecto(opcdib_t *o)
{
    // Fields not assigned below stay at zero, which leaves both suffixes as empty texts.
    memset(o, 0, sizeof *o);
    const bool norma5 = Internacional.norma == 5;
    copia_texto(o->prefijo_posicion, norma5 ? "N" : "P");
    o->orden = 0;
    char *l = msg_copia_texto_entorno(TEXTO_PREFIJO_LONGITUD, 0);
    copia_texto(o->prefijo_longitud, l);
    // The field holds its own copy by now, so the message text can be released here.
    if (l != NULL)
        msg_libera_copia(l);
    copia_texto(o->prefijo_separacion, "c/");
    o->patillas = norma5 ? 1 : 0;
    o->tam_rotulo1 = norma5 ? 3 : 2;
    o->tam_rotulo2 = norma5 ? 2 : 1;
}

static void lee_texto(FILE *f, char destino[OPCDIB_TAM_TEXTO])
{
    // A null line empties the field instead of keeping the default already in it.
    char *l = txt_lee_linea_copia(f);
    copia_texto(destino, l);
    if (l != NULL)
        cad_libera(l);
}

static void carga(void)
{
    // Defaults go in first because older file versions lack some fields, and there may be no file
    // at all.
    defecto(&s_opciones);
    FILE *f = lc_fopen_si_existe(OPCDIB_FICHERO, "rb");
    if (f != NULL) {
        const int version = txt_lee_int_ln(f);
        ASERTO(version <= OPCDIB_VERSION_ACTUAL);
        if (version <= OPCDIB_VERSION_ACTUAL) {
            // A newer file is never read past its version: the defaults stay.
            opcdib_t o = s_opciones;
            // Reads run in the order opcdib_graba writes them, into a local copy; the shared
            // options change only once the whole sequence is done.
            lee_texto(f, o.prefijo_posicion);
            lee_texto(f, o.sufijo_posicion);
            // Each version adds fields, and the tests must skip exactly what that version did not
            // store, or later reads would take the wrong line. A version 2 file holds the position
            // texts and patillas, so the order, the length and separation texts and both label
            // sizes keep their defaults.
            if (version > 3) {
                // Version 4 stored the order as a word; from version 5 on it is a number.
                if (version == 4)
                    o.orden = txt_lee_palabra_bool(f, "primero_posicion", "primero_numero") ? 1 : 0;
                else
                    o.orden = txt_lee_ushort_ln(f);
                lee_texto(f, o.prefijo_longitud);
                if (version > 4)
                    lee_texto(f, o.sufijo_longitud);
                lee_texto(f, o.prefijo_separacion);
            }
            if (version > 1)
                o.patillas = txt_lee_palabra_bool(f, "con_patillas", "sin_patillas");
            if (version > 2) {
                o.tam_rotulo1 = plumytam_lee_tamanyo(f);
                o.tam_rotulo2 = plumytam_lee_tamanyo(f);
            }
            s_opciones = o;
        }
        lc_fclose(f);
    }
    // Set even when no file was found, so the defaults serve later calls without another attempt
    // to open it.
    s_cargadas = CIERTO;
}

// The caller's options win; null means the shared ones, loaded from the file on first use. The
// result then points at static storage and must not be freed.
static const opcdib_t *opciones(const opcdib_t *opcdib)
{
    if (opcdib != NULL)
        return opcdib;
    if (!s_cargadas)
        carga();
    return &s_opciones;
}

// With a null argument this only makes sure the shared options are loaded.
void opcdib_lee(opcdib_t *opcdib)
{
    if (!s_cargadas)
        carga();
    if (opcdib != NULL)
        *opcdib = s_opciones;
}

// Drops only the flag: the next use of the shared options sets the defaults and reads the file
// again.
void opcdib_descarga(void) { s_cargadas = FALSO; }

// Always writes the current version's full layout. A field added or moved here needs the matching
// read in carga, a new version number and a version test there.
void opcdib_graba(const opcdib_t *opcdib)
{
    ASERTO_PUNTERO(opcdib);
    if (opcdib == NULL)
        return;
    vdir_crea_directorios_de_fichero(OPCDIB_FICHERO);
    char *temporal = NULL;
    // The text goes to a temporary file, handed over for OPCDIB_FICHERO only after the last field
    // is written.
    FILE *f = fich_abre_temporal(OPCDIB_FICHERO, "wb", &temporal);
    txt_graba_int(OPCDIB_VERSION_ACTUAL, f);
    lc_fwrite(";version", 1, 8, f, MODULO_FUENTE, __LINE__);
    txt_graba_fin_linea(f);
    txt_graba_linea(opcdib->prefijo_posicion, f);
    txt_graba_linea(opcdib->sufijo_posicion, f);
    txt_graba_ushort((uint16_t)opcdib->orden, f);
    txt_graba_fin_linea(f);
    txt_graba_linea(opcdib->prefijo_longitud, f);
    txt_graba_linea(opcdib->sufijo_longitud, f);
    txt_graba_linea(opcdib->prefijo_separacion, f);
    txt_graba_palabra_bool(f, opcdib->patillas, "con_patillas", "sin_patillas");
    plumytam_graba_tamanyo((int16_t)opcdib->tam_rotulo1, f);
    plumytam_graba_tamanyo((int16_t)opcdib->tam_rotulo2, f);
    fich_cierra_sustituyendo(f, temporal, OPCDIB_FICHERO);
    cad_libera(temporal);
    // Later labels use the saved values at once, without rereading the file.
    s_opciones = *opcdib;
    s_cargadas = CIERTO;
}

int32_t opcdib_orden(const opcdib_t *opcdib) { return opciones(opcdib)->orden; }

const char *opcdib_prefijo_separacion(const opcdib_t *opcdib) { return opciones(opcdib)->prefijo_separacion; }

// ---------------------------------------------------------------------------
// Labels
// ---------------------------------------------------------------------------

static double convierte(double metros, int16_t unidad, int16_t decimales)
{
    // Converts metres to the unit (0 metres, 1 centimetres, 2 millimetres) and rounds to the given
    // decimals by scaling up, rounding and scaling back. For example 0.1256 in unit 1 with 1
    // decimal goes 12.56, 125.6, 126 and ends as 12.6.
    double v = metros;
    switch (unidad) {
    case 0: break;
    case 1: v *= 100.; break;
    case 2: v *= 1000.; break;
    default: ERROR_INTERNO(); break;
    }
    for (int16_t i = 0; i < decimales; i++)
        v *= 10.;
    // Halves round towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
    v = std::floor(v + 0.5);
    for (int16_t i = 0; i < decimales; i++)
        v /= 10.;
    return v;
}

// The attribute lets the compiler check the arguments against the format string.
static std::string formato(const char *f, ...) __attribute__((format(printf, 1, 2)));
static std::string formato(const char *f, ...)
{
    // Each formatted piece is cut at 511 characters.
    char buf[512];
    va_list a;
    va_start(a, f);
    vsnprintf(buf, sizeof buf, f, a);
    va_end(a);
    return buf;
}

// Builds the label from optional pieces in a fixed sequence: count and position (their order
// depends on the options), extra, separation, then length. USHRT_MAX leaves out a count or
// position, DBL_MAX a separation or length, and null the extra text. Lengths and separations come
// in metres.
void opcdib_rotulo(char *texto, uint16_t tamRotulo, const opcdib_t *opcdib, uint16_t numPaquetes,
                   uint16_t numBarras, const char *extra, uint16_t posicion, BOOL plano, double longitud1,
                   double longitud2, int16_t unidad_longitud, int16_t decimales_longitud, double separacion,
                   int16_t unidad_separacion, int16_t decimales_separacion)
{
    ASERTO_PUNTERO(texto);
    ASERTO(tamRotulo > 0);
    if (texto == NULL || tamRotulo == 0)
        return;
    const opcdib_t *o = opciones(opcdib);
    std::string pos;
    // With prefix P and no suffix, position 3 reads P3 when plano is true and P[3] otherwise.
    if (posicion != USHRT_MAX)
        pos = formato(plano ? "%s%hu%s" : "%s[%hu]%s", o->prefijo_posicion, posicion, o->sufijo_posicion);
    // 4 bars alone give 4, and 2 packets of 4 give 2X4. A packet count needs a bar count beside
    // it.
    std::string cuenta;
    if (numBarras == USHRT_MAX)
        ASERTO(numPaquetes == USHRT_MAX);
    else if (numPaquetes == USHRT_MAX)
        cuenta = formato("%hu", numBarras);
    else
        cuenta = formato("%huX%hu", numPaquetes, numBarras);
    // Only 1 puts the position first; any other value puts the count first, so 5 bars at position
    // 3 read 5P3.
    std::string r = o->orden == 1 ? pos + cuenta : cuenta + pos;
    if (extra != NULL)
        r += extra;
    // %g drops trailing zeros: 0.15 in centimetres with no decimals gives c/15 under the default
    // prefix.
    if (separacion != DBL_MAX)
        r += formato("%s%g", o->prefijo_separacion, convierte(separacion, unidad_separacion, decimales_separacion));
    // A second length is valid only together with a first, and the two print as a range: 2.5 and
    // 3.25 in whole centimetres give 250-325 between prefix and suffix.
    if (longitud1 == DBL_MAX) {
        ASERTO(longitud2 == DBL_MAX);
    } else if (longitud2 == DBL_MAX) {
        r += formato("%s%g%s", o->prefijo_longitud, convierte(longitud1, unidad_longitud, decimales_longitud),
                     o->sufijo_longitud);
    } else {
        r += formato("%s%g-%g%s", o->prefijo_longitud, convierte(longitud1, unidad_longitud, decimales_longitud),
                     convierte(longitud2, unidad_longitud, decimales_longitud), o->sufijo_longitud);
    }
    ASERTO_TEXTO(r.size() < tamRotulo, "strlen(texto) < tamRotulo");
    // Keeps one byte for the terminator, which the copy below includes: a buffer of 8 takes at
    // most 7 characters.
    if (r.size() >= tamRotulo)
        r.resize(tamRotulo - 1u);
    memcpy(texto, r.c_str(), r.size() + 1);
}

// Marks a count or position to leave out in the wrappers below. They all pass null options, so
// they use the shared ones and may trigger the file load.
#define NADA USHRT_MAX

void opcdib_rotulo_posicion(char *texto, uint16_t tam, uint16_t posicion, BOOL plano)
{
    opcdib_rotulo(texto, tam, NULL, NADA, NADA, NULL, posicion, plano, DBL_MAX, DBL_MAX, 0, 0, DBL_MAX, 0, 0);
}

void opcdib_rotulo_longitud(char *texto, uint16_t tam, double longitud, int16_t unidad, int16_t decimales)
{
    opcdib_rotulo(texto, tam, NULL, NADA, NADA, NULL, NADA, FALSO, longitud, DBL_MAX, unidad, decimales, DBL_MAX, 0, 0);
}

void opcdib_rotulo_separacion(char *texto, uint16_t tam, double separacion, int16_t unidad, int16_t decimales)
{
    opcdib_rotulo(texto, tam, NULL, NADA, NADA, NULL, NADA, FALSO, DBL_MAX, DBL_MAX, 0, 0, separacion, unidad, decimales);
}

// The separation is always in whole centimetres here: 0.2 prints as 20 after the prefix.
void opcdib_rotulo_posicion_separacion(char *texto, uint16_t tam, uint16_t posicion, BOOL plano, double separacion)
{
    opcdib_rotulo(texto, tam, NULL, NADA, NADA, NULL, posicion, plano, DBL_MAX, DBL_MAX, 0, 0, separacion, 1, 0);
}

void opcdib_rotulo_barras(char *texto, uint16_t tam, uint16_t numBarras, const char *extra)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, NADA, FALSO, DBL_MAX, DBL_MAX, 0, 0, DBL_MAX, 0, 0);
}

void opcdib_rotulo_barras_longitud(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                   double longitud, int16_t unidad, int16_t decimales)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, NADA, FALSO, longitud, DBL_MAX, unidad, decimales,
                  DBL_MAX, 0, 0);
}

void opcdib_rotulo_barras_separacion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                     double separacion)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, NADA, FALSO, DBL_MAX, DBL_MAX, 0, 0, separacion, 1, 0);
}

void opcdib_rotulo_barras_posicion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                   uint16_t posicion, BOOL plano)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, posicion, plano, DBL_MAX, DBL_MAX, 0, 0, DBL_MAX, 0, 0);
}

void opcdib_rotulo_completo(char *texto, uint16_t tam, uint16_t numBarras, const char *extra, uint16_t posicion,
                            BOOL plano, double longitud, int16_t unidad, int16_t decimales)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, posicion, plano, longitud, DBL_MAX, unidad, decimales,
                  DBL_MAX, 0, 0);
}

// Length and separation are both fixed to whole centimetres, so callers cannot choose a unit.
void opcdib_rotulo_barras_posicion_longitud_separacion(char *texto, uint16_t tam, uint16_t numBarras,
                                                       const char *extra, uint16_t posicion, BOOL plano,
                                                       double longitud, double separacion)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, posicion, plano, longitud, DBL_MAX, 1, 0, separacion, 1, 0);
}

// Unlike the other wrappers with a fixed separation unit, this one keeps one decimal of a
// centimetre: 0.125 prints as 12.5, not 13.
void opcdib_rotulo_barras_longitud_separacion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                              double longitud, int16_t unidad, int16_t decimales,
                                              double separacion)
{
    opcdib_rotulo(texto, tam, NULL, NADA, numBarras, extra, NADA, FALSO, longitud, DBL_MAX, unidad, decimales,
                  separacion, 1, 1);
}

// The text is shifted by distancia at right angles to the corrected direction (c2, s2), not the
// one passed in. With c2 = 1 and s2 = 0, a distance of 2 adds 2 to y; a negative distance moves it
// to the other side.
void opcdib_texto_paralelo(vplan_salida_t *salida, const char *texto, double x, double y, double distancia,
                           BOOL flag, double alto, double ancho, double c, double s, int16_t estilo)
{
    double c2, s2;
    vplan_orientacion_correcta_para_texto(c, s, &c2, &s2);
    vplan_texto(salida, texto, x - s2 * distancia, y + c2 * distancia, flag ? 11 : 2, alto, ancho, c2, s2, estilo);
}

void vplan_rotulo_estribo(char *texto, uint16_t tam, uint16_t cantidad, const char *texto_diametro, int32_t posicion,
                          BOOL plano, double longitud, int16_t unidad, int16_t decimales)
{
    // Negative positions and those from 65535 up mean no position. The test must come before the
    // cast, which would otherwise wrap 65536 to position 0.
    const uint16_t pos = posicion < 0 || posicion >= USHRT_MAX ? NADA : (uint16_t)posicion;
    opcdib_rotulo_completo(texto, tam, cantidad, texto_diametro, pos, plano, longitud, unidad, decimales);
}

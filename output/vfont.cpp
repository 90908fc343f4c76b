// vfont.cpp - plot fonts and text lengths.
#define MODULO_FUENTE "vfont (SALIDAS)"

#include "vfont.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "array.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// Sizes the array of font sizes on the stack of vfont_lee_fuentes. The check n < 15 in
// lee_tipofont must move together with it, because that check is what stops a longer list from
// writing past the array.
#define MAX_FUENTES 14
#define RUTA_TIPOFONT "/usr/VELK/PLANOS/TIPOFONT.TXT"

static array_t *TablaProporciones = NULL;   // one table of 256 doubles a style, or NULL

// Registered with atexit when the array is first created. A slot is NULL for a style that was
// never asked for, so each pointer is tested before it is freed.
static void libera_tablas(void)
{
    if (TablaProporciones == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(TablaProporciones); i++) {
        void *t = arr_GetPuntero(TablaProporciones, i);
        if (t != NULL) mem_free(t);
        arr_SetPuntero(TablaProporciones, i, NULL);
    }
    arr_Destruir(TablaProporciones);
    TablaProporciones = NULL;
}

/* ---------------------------------------------------------------- reading the fonts */

static void informa_fuente(const char *comprobacion, const char *ruta, int linea)
{
    std::string t = std::string(comprobacion) + ": " + ruta;
    error_aserto(t.c_str(), MODULO_FUENTE, linea);
}

// Reads n bytes at an offset; FALSO when the file does not hold them.
static BOOL lee_en(FILE *f, long offset, void *b, size_t n)
{
    return fseek(f, offset, SEEK_SET) == 0 && fread(b, 1, n, f) == n ? CIERTO : FALSO;
}

// The result is signed: bytes FF FF give -1, not 65535. The callers' tests for negative or falling
// values depend on this.
static int32_t le16(const uint8_t *b) { return static_cast<int16_t>(b[0] | (b[1] << 8)); }

// The line of the style: prefix, count and sizes.  FALSO (reported) when malformed.
static BOOL lee_tipofont(int16_t estilo, char prefijo[4], int *num, int tamano[MAX_FUENTES])
{
    FILE *f = lc_fopen(RUTA_TIPOFONT, "rb", MODULO_FUENTE, __LINE__);
    char linea[256];
    BOOL bien = fgets(linea, sizeof linea, f) != NULL;   // the title
    // Skips one line for each earlier style, so style 0 is on the second line of the file and
    // style 2 on the fourth.
    for (int i = 0; bien && i < estilo; i++) bien = fgets(linea, sizeof linea, f) != NULL;
    if (bien) bien = fgets(linea, sizeof linea, f) != NULL;
    lc_fclose(f);
    if (!bien || strlen(linea) < 4 || linea[3] != ',') {
        informa_fuente("prefijo,num_de_fonts", RUTA_TIPOFONT, __LINE__);
        return FALSO;
    }
    memcpy(prefijo, linea, 3);
    prefijo[3] = 0;
    char *p = linea + 4, *fin;
    long n = strtol(p, &fin, 10);
    ASERTO_TEXTO(fin != p && n > 0 && n < 15, "num_de_fonts<15");
    if (fin == p || n <= 0 || n >= 15) return FALSO;
    for (long k = 0; k < n; k++) {
        // fin stands where the last number ended, which must be a comma. With no digits after it
        // strtol leaves fin at p + 1, so an empty size is refused as well.
        p = fin;
        long t = *p == ',' ? strtol(p + 1, &fin, 10) : 0;
        if (*p != ',' || fin == p + 1 || t <= 0 || t > 32767) {
            informa_fuente("tamano[k] > 0", RUTA_TIPOFONT, __LINE__);
            return FALSO;
        }
        tamano[k] = static_cast<int>(t);
    }
    *num = static_cast<int>(n);
    return CIERTO;
}

// Adds one font file to the table; lo and hi are the first font's (read here
// when primera).  A font that does not fit its file is refused whole.
static void lee_fuente(const char *ruta, int t, BOOL primera, int32_t *lo, int32_t *hi, double *tabla)
{
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    uint8_t cab[84];
    if (fseek(f, 0, SEEK_END) != 0) { lc_fclose(f); return; }
    long longitud = ftell(f);
    if (longitud < 84 || !lee_en(f, 0, cab, sizeof cab)) {
        informa_fuente("cabecera completa", ruta, __LINE__);
        lc_fclose(f);
        return;
    }
    int32_t ancho_max = le16(cab + 50);
    // The top byte is widened to unsigned before the shift, since a value of 128 or more shifted
    // by 24 would not fit a signed int.
    uint32_t pos_tabla = static_cast<uint32_t>(cab[72] | (cab[73] << 8) | (cab[74] << 16)) |
                         (static_cast<uint32_t>(cab[75]) << 24);
    int32_t ghdrfheight = le16(cab + 82);
    ASERTO(ghdrfheight == t);   // ghdrfheight == tamano[k]
    // Later fonts are read with the character range of the first accepted one; their own range
    // fields are not looked at.
    int32_t l = primera ? le16(cab + 36) : *lo, h = primera ? le16(cab + 38) : *hi;
    if (!(0 <= l && l <= h && h <= 255)) {
        informa_fuente("0 <= primero <= ultimo <= 255", ruta, __LINE__);
        lc_fclose(f);
        return;
    }
    // One offset per character plus a closing one, as a width is the difference of two neighbours.
    // Characters 65 to 90 need 27 offsets, or 54 bytes; the full range 0 to 255 needs 257, the
    // size of b.
    size_t num = static_cast<size_t>(h - l + 2);
    // The sum is done in 64 bits so that a huge pos_tabla cannot wrap round and pass the test.
    if (static_cast<uint64_t>(pos_tabla) + 2 * num > static_cast<uint64_t>(longitud) || ancho_max < 0) {
        informa_fuente("tabla de desplazamientos dentro del fichero", ruta, __LINE__);
        lc_fclose(f);
        return;
    }
    uint8_t b[2 * 257];
    if (!lee_en(f, static_cast<long>(pos_tabla), b, 2 * num)) {
        informa_fuente("tabla de desplazamientos dentro del fichero", ruta, __LINE__);
        lc_fclose(f);
        return;
    }
    lc_fclose(f);
    // All offsets are checked before the table or the range is touched, so a refused font leaves
    // no partial widths behind.
    for (size_t i = 0; i + 1 < num; i++) {
        int32_t car = le16(b + 2 * i), sigcar = le16(b + 2 * i + 2);
        if (sigcar < car) {
            ASERTO(sigcar >= car);
            return;   // the rest of the table is not to be trusted
        }
    }
    // Characters outside the range get the font's maximum width, taken from the first accepted
    // font only.
    double ratio = static_cast<double>(ancho_max) / t;
    if (primera) {
        *lo = l;
        *hi = h;
        for (int c = 0; c < 256; c++)
            if (c < l || c > h) tabla[c] = ratio;
    }
    for (size_t i = 0; i + 1 < num; i++) {
        // Widths are kept as a fraction of the font size, and the largest over all sizes wins.
        // Offsets 100 and 106 at size 12 give 0.5; if another size gives 0.6 for that character,
        // 0.6 stays.
        double p = static_cast<double>(le16(b + 2 * i + 2) - le16(b + 2 * i)) / t;
        if (p > tabla[l + i]) tabla[l + i] = p;
    }
}

void vfont_lee_fuentes(int16_t estilo, double *tabla)
{
    ASERTO(estilo < ESTILOS_FONT);
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL || estilo < 0 || estilo >= ESTILOS_FONT) return;
    // Cleared first because lee_fuente keeps maxima, and so that a style whose files cannot be
    // used ends up with zero widths.
    for (int c = 0; c < 256; c++) tabla[c] = 0.;
    char prefijo[4];
    int num = 0, tamano[MAX_FUENTES];
    if (!lee_tipofont(estilo, prefijo, &num, tamano)) return;
    int32_t lo = 0, hi = -1;
    BOOL primera = CIERTO;
    for (int k = 0; k < num; k++) {
        char ruta[64];
        snprintf(ruta, sizeof ruta, "/usr/VELK/PLANOS\\%s%d.gft", prefijo, tamano[k]);
        int32_t antes = hi;
        lee_fuente(ruta, tamano[k], primera, &lo, &hi, tabla);
        // An accepted font sets hi to 0 or more, so a change from -1 shows acceptance. After a
        // refusal the next size takes over as the first.
        if (primera && hi != antes) primera = FALSO;   // the first font that was accepted
    }
}

// Every length function gets its widths here. A style is read from disk on first use and then
// kept, even if reading failed and left zeros. The table belongs to this module and callers must
// not free it. A style out of range falls back to style 0.
const double *vfont_tabla_proporciones(int16_t estilo)
{
    static const double s_vacia[256] = {0};
    ASERTO(estilo >= 0 && estilo < ESTILOS_FONT);
    if (estilo < 0 || estilo >= ESTILOS_FONT) estilo = 0;
    if (TablaProporciones == NULL) {
        TablaProporciones = arr_Crear(0, elem_PUNTERO, 0);
        atexit(libera_tablas);
    }
    // Asking for style 2 first creates slots 0, 1 and 2, with 0 and 1 left NULL until they are
    // needed.
    uint32_t i = static_cast<uint32_t>(estilo);
    while (arr_GetNumElementos(TablaProporciones) <= i) arr_AnyadirPuntero(TablaProporciones, NULL);
    double *t = static_cast<double *>(arr_GetPuntero(TablaProporciones, i));
    if (t == NULL) {
        t = static_cast<double *>(mem_calloc(256, sizeof(double)));
        arr_SetPuntero(TablaProporciones, i, t);
        vfont_lee_fuentes(estilo, t);
    }
    return t != NULL ? t : s_vacia;
}

/* ---------------------------------------------------------------- lengths */

void vfont_longitud_texto(const char *texto, double alto, double ancho, int16_t estilo, double *longit)
{
    (void)ancho;
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(longit);
    if (texto == NULL || longit == NULL) return;
    const double *tabla = vfont_tabla_proporciones(estilo);
    double suma = 0.;
    // Bytes are read as unsigned so that characters above 127 index the upper half of the table.
    // Ratios 0.5 and 0.6 at alto 10 give a length of 11.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p; p++) suma += tabla[*p];
    *longit = suma * alto;
}

// Both ends are included: comienzo 1 and final 3 measure three characters. A text that ends sooner
// is measured up to its end.
void vfont_longitud_subtexto(const char *texto, uint16_t comienzo, uint16_t final, double alto,
                             double ancho, int16_t estilo, double *longit)
{
    (void)ancho;
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(longit);
    if (texto == NULL || longit == NULL) return;
    ASERTO(final >= comienzo);
    const double *tabla = vfont_tabla_proporciones(estilo);
    const unsigned char *t = reinterpret_cast<const unsigned char *>(texto);
    size_t l = strlen(texto);
    double suma = 0.;
    // A size_t index can pass 65535, so the loop also ends when final is the largest uint16_t.
    size_t i = comienzo;
    for (; i <= final && i < l; i++) suma += tabla[t[i]];
    ASERTO_TEXTO(i == static_cast<size_t>(final) + 1, "ptr == texto + final + 1");
    *longit = suma * alto;
}

void vfont_dimensiones_enmarcado(const char *texto, double alto, double ancho, int16_t estilo,
                                 double *longit, double *altura)
{
    ASERTO_PUNTERO(longit);
    ASERTO_PUNTERO(altura);
    if (longit == NULL || altura == NULL) return;
    double l = 0.;
    vfont_longitud_texto(texto, alto, ancho, estilo, &l);
    // Short texts get a square of side 1.2 times the diagonal of the text box: alto 3 and length 4
    // give 1.2 * 5 = 6. Longer ones get a wide frame: alto 2 and length 10 give 12.4 by 2.4.
    if (1.5 * alto > l) {
        double d = 2. * 1.2 * std::sqrt((alto / 2.) * (alto / 2.) + (l / 2.) * (l / 2.));
        *longit = *altura = d;
    } else {
        *longit = l + 1.2 * alto;
        *altura = 1.2 * alto;
    }
}

void vfont_longitud_numero(const char *texto, double alto, double ancho, int16_t estilo,
                           double *longit_entera, double *longit_decimal)
{
    (void)ancho;
    ASERTO_PUNTERO(longit_entera);
    ASERTO_PUNTERO(longit_decimal);
    ASERTO_PUNTERO(texto);
    if (longit_entera == NULL || longit_decimal == NULL || texto == NULL) return;
    *longit_entera = *longit_decimal = 0.;
    const double *tabla = vfont_tabla_proporciones(estilo);
    BOOL decimal = FALSO;
    double suma = 0.;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p; p++) {
        // The sum restarts before the point's own width is added, so the point counts in the
        // decimal part. With digits of 0.5, a point of 0.25 and alto 10, "12.5" gives 10 and 7.5.
        // Without a point the decimal length stays 0.
        if (*p == '.') {
            ASERTO(decimal == FALSO);
            if (!decimal) {
                ASERTO(*longit_entera == 0.);
                *longit_entera = suma;
                suma = 0.;
                decimal = CIERTO;
            }
        }
        suma += tabla[*p];
    }
    if (decimal) *longit_decimal = suma;
    else *longit_entera = suma;
    *longit_entera *= alto;
    *longit_decimal *= alto;
}

// Uses the widest digit, so the result is enough for any number with that many digits: 4 digits at
// 0.6 and alto 10 give 24. A sign or point is not included.
void vfont_longitud_digitos(int16_t num_digitos, double alto, int16_t estilo, double *longit)
{
    ASERTO_PUNTERO(longit);
    if (longit == NULL) return;
    const double *tabla = vfont_tabla_proporciones(estilo);
    double maximo = 0.;
    for (int c = '0'; c <= '9'; c++)
        if (tabla[c] > maximo) maximo = tabla[c];
    *longit = maximo * num_digitos * alto;
}

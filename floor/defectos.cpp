// defectos.cpp - the floor program's settings and the defaults file (see
// defectos.h).
//
// Every line of the file has one entry in s_lineas: its kind, the width of
// its variable and its built-in value (with design code 5 and without).
// The values are held per line in s_valor (integers and characters),
// s_real (reals; single-precision settings rounded to float) and s_texto
// (texts); the named settings of the header are these same slots.  The
// reading rules of single lines are in regla_lectura, the checks after the
// whole file in comprueba.
#include "defectos.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "array.h"
#include "cargas.h"
#include "defmath.h"
#include "eav.h"
#include "obrafich.h"
#include "plat_proceso.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "defectos (ceGEN)"

#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif

// Longer lines are cut by lee_linea and the rest of the line is dropped, so what is cut off never
// spills into the next numbered line.
#define DEF_BUFFER 30          // characters read of a line
#define DEF_BUFFER_111 90      // line 111
#define DEF_TOL_ANGULO 0.00005

// Kinds of line.
enum {
    L_FORMATO,   // line 1
    L_ENTERO,    // integer of `ancho` bytes (1 signed byte, 2 16-bit)
    L_BYTE_BAJO, // integer of which only the low byte is kept
    L_REAL,      // double
    L_FLOAT,     // single precision
    L_REAL3,     // double written "%.3f"
    L_CENTESIMAS,// 16-bit value in hundredths written divided by 100
    L_TEXTO,     // text of at most `ancho` characters
    L_CARACTER,
    L_RES_ENTERO, L_RES_REAL, L_RES_TEXTO   // reserved: written, skipped
};

// One line's description. The two built-in values are doubles whatever the kind: valores_defecto
// casts them to the kind's own type, a character included. Texts cannot be held here and are set
// by hand in valores_defecto.
typedef struct {
    uint8_t tipo;
    uint8_t ancho;
    double defecto;
    double defecto5;   // with design code 5
} linea_def_t;

// The tables are indexed by line number, so slot 0 is not used and line n of the file is always
// element n.
static linea_def_t s_lineas[DEF_NUM_LINEAS + 1];
static int32_t s_valor[DEF_NUM_LINEAS + 1];
static double s_real[DEF_NUM_LINEAS + 1];
// Ten characters hold the widest text, 8, and its final zero. Widening an L_TEXTO line beyond 9
// needs a larger array here.
static char s_texto[DEF_NUM_LINEAS + 1][10];

// vdefRefBase (declared in defectos.h) is defined with the floor record.
uint8_t mal_extension_solapes = 1;
static char s_refBaseCopia[4];
static double s_linea39b, s_linea66b, s_linea35copia;
static array_t *s_punteros = NULL;
// Decides whether def_termina writes the file. The setters that go through pon_lst do not raise
// it; def_marca_cambiado does so explicitly.
static int16_t s_cambiado = 0;
// Held in memory only: they have no line in the file and no setter of theirs raises s_cambiado.
static double s_panch = 0., s_palt = 0., s_pentre = 0.;

static int s_nivelPrueba = 0;
static BOOL s_noAgrupar = FALSO, s_noDesplazarBarras = FALSO;
static int16_t s_grupoCimentacion = 1, s_simbolosLosas = 0;
static uint8_t s_interruptorPaneles = 1;

// 255 is outside the valid indexes 0 to 7, so the first valid language given to
// def_asigna_internacional differs from it and its texts are loaded.
static int s_idioma = 255, s_norma = 0, s_unidades = 0;
static const char *s_unidad[3] = {"Tm", "Tm/m", "Tm/m\xFD"};

// Both strings are owned here and released with cad_libera, in def_libera or when
// def_lee_ultima_obra replaces them.
static char *s_nombreObra = NULL;
static char *s_rutaInicio = NULL;
static char s_nombreObra30[DEF_MAX_NOMBRE_OBRA + 1];

/* ---------------------------------------------------------------- the table */

static void define(int desde, int hasta, uint8_t tipo, uint8_t ancho, double d, double d5)
{
    for (int n = desde; n <= hasta; n++)
        s_lineas[n] = {tipo, ancho, d, d5};
}

static void define_uno(int n, uint8_t tipo, uint8_t ancho, double d) { define(n, n, tipo, ancho, d, d); }

// Lines whose built-in values are listed one by one.
static void define_lista(int desde, uint8_t tipo, uint8_t ancho, std::initializer_list<double> v)
{
    // The length of the list fixes the lines covered: four values from 23 fill 23 to 26. Adding or
    // removing one shifts the rest of that list against the file's numbering and runs into, or
    // leaves a gap before, the next entry.
    int n = desde;
    for (double d : v)
        define_uno(n++, tipo, ancho, d);
}

// Fills s_lineas once. Functions that can be called before def_inicializa call it first, since an
// empty table would give every line kind L_FORMATO and width 0.
static void tabla(void)
{
    static BOOL hecha = FALSO;
    if (hecha)
        return;
    hecha = CIERTO;
    // Widths in bytes, as cabe understands them.
    const uint8_t B = 1, W = 2;
    define_uno(1, L_FORMATO, 0, DEF_FORMATO);
    // Stored in hundredths: 20 stands for 0.20.
    define_uno(2, L_CENTESIMAS, W, 20);
    define_uno(3, L_REAL3, 0, 0.05);
    define_uno(4, L_ENTERO, B, 0);
    define_uno(5, L_REAL, 0, 0.2);
    define_uno(6, L_TEXTO, 8, 0);
    define(7, 9, L_REAL, 0, 1.0, 1.0);
    define_uno(10, L_RES_REAL, 0, 0);
    define_uno(11, L_RES_ENTERO, 0, 0);
    define(12, 13, L_REAL, 0, 0, 0);
    define_uno(14, L_RES_REAL, 0, 0);
    define_uno(15, L_RES_ENTERO, 0, 0);
    define(16, 17, L_REAL, 0, M_PI / 2, M_PI / 2);
    define(18, 20, L_ENTERO, W, 0, 0);
    define_uno(21, L_TEXTO, 8, 0);
    define_uno(22, L_REAL, 0, 0);
    define_lista(23, L_ENTERO, B, {0, 1, 0, 0});
    define_uno(27, L_REAL, 0, 0.5);
    define(28, 31, L_ENTERO, B, 1, 1);
    define_uno(32, L_TEXTO, 3, 0);
    define_uno(33, L_REAL, 0, 0.05);
    define_lista(34, L_FLOAT, 0, {35.0, 0.15, 0.1, 0.2, 0.125, 0.2});
    define_uno(40, L_ENTERO, W, 5);
    define(41, 43, L_RES_ENTERO, 0, 0, 0);
    define_uno(44, L_ENTERO, B, 0);
    define_uno(45, L_RES_ENTERO, 0, 0);
    define(46, 47, L_ENTERO, W, 25, 25);
    define_lista(48, L_ENTERO, B, {1, 1, 0, 1});
    define_uno(52, L_ENTERO, W, 66);
    define_lista(53, L_ENTERO, B, {0, 0, 1, 0});
    // Among the entries whose two built-in values differ: 0 normally, 32 with design code 5.
    define(57, 57, L_ENTERO, W, 0, 32);
    define(58, 58, L_ENTERO, W, 0, 18);
    define_lista(59, L_ENTERO, B, {0, 9, 0, 0, 0});
    define_uno(64, L_FLOAT, 0, 0);
    define_uno(65, L_ENTERO, B, 0);
    define_uno(66, L_FLOAT, 0, 0.2);
    define_lista(67, L_ENTERO, B, {25, 63, 1, 1});
    define(71, 71, L_ENTERO, B, 0, 1);
    define_uno(72, L_ENTERO, B, 1);
    define(73, 77, L_ENTERO, B, 0, 0);
    define_uno(78, L_RES_ENTERO, 0, 0);
    define_lista(79, L_ENTERO, B, {0, 1, 0});
    define_uno(82, L_RES_ENTERO, 0, 0);
    define_uno(83, L_ENTERO, W, 0);
    define_uno(84, L_BYTE_BAJO, B, 15);
    define(85, 85, L_ENTERO, B, 0, 1);
    define_lista(86, L_ENTERO, B, {100, 100, 0, 10, 16, 10, 30});
    define(93, 93, L_ENTERO, B, 10, 5);
    define_uno(94, L_ENTERO, B, 30);
    define(95, 95, L_ENTERO, B, 60, 63);
    define_uno(96, L_RES_ENTERO, 0, 0);
    define_lista(97, L_ENTERO, B, {12, 5});
    define(99, 106, L_RES_ENTERO, 0, 0, 0);
    define(107, 109, L_FLOAT, 0, 0.1, 0.1);
    define_uno(110, L_RES_ENTERO, 0, 0);
    define_uno(111, L_RES_TEXTO, 0, 0);
    define(112, 113, L_ENTERO, B, 0, 0);
    define_uno(114, L_CARACTER, 0, 'A');
    define_uno(115, L_CARACTER, 0, 'H');
    define(116, 116, L_FLOAT, 0, 0.5, 1.0);
    define_uno(117, L_TEXTO, 8, 0);
    define(118, 123, L_RES_ENTERO, 0, 0, 0);
    define(124, 126, L_ENTERO, B, 1, 1);
    define(127, 130, L_RES_ENTERO, 0, 0, 0);
    define_lista(131, L_REAL, 0, {50, 20, 30, 0, 1, 1, 1, 2, 2, 50, 25, 1, 0, 0, 2});
    define_uno(146, L_REAL, 0, 1.6);
    define(147, 147, L_REAL, 0, 0.5, 0.7);
    define(148, 148, L_ENTERO, B, 10, 20);
    define(149, 151, L_RES_ENTERO, 0, 0, 0);
    define_lista(152, L_ENTERO, B, {0, 80});
    define_uno(154, L_RES_REAL, 0, 0);
    define_lista(155, L_ENTERO, B, {2, 1});
    define_uno(157, L_RES_ENTERO, 0, 0);
    define(158, 160, L_ENTERO, B, -1, -1);
    define_uno(161, L_RES_ENTERO, 0, 0);
    define_lista(162, L_ENTERO, B, {1, 1, 0});
    define(165, 166, L_ENTERO, W, 0, 0);
    define_uno(167, L_RES_ENTERO, 0, 0);
    define_uno(168, L_RES_REAL, 0, 0);
    define_uno(169, L_ENTERO, B, 1);
    define_uno(170, L_ENTERO, W, 0);
    define_lista(171, L_ENTERO, B, {10, 30});
    define_uno(173, L_REAL3, 0, 0);
    define_uno(174, L_ENTERO, B, 1);
}

/* ---------------------------------------------------------------- values */

static void pon_texto(int n, const char *t, size_t max)
{
    // Two limits apply: max, the line's own width, and the size of the slot, which keeps the final
    // zero in place. NULL is stored as an empty text.
    snprintf(s_texto[n], sizeof s_texto[n], "%.*s", (int)max, t != NULL ? t : "");
}

// Works in place. The cast matters because toupper is undefined for negative values, which a
// signed char gives for characters above 127.
static void mayusculas(char *t)
{
    for (; *t != '\0'; t++)
        *t = (char)toupper((unsigned char)*t);
}

// Built-in values of every line for the design code (step 2).
static void valores_defecto(BOOL norma5)
{
    // All three slots of each line are cleared before the one its kind uses is set, so nothing
    // from an earlier initialization survives. Texts and reserved lines stay empty or zero here.
    for (int n = 1; n <= DEF_NUM_LINEAS; n++) {
        const double d = norma5 ? s_lineas[n].defecto5 : s_lineas[n].defecto;
        s_valor[n] = 0;
        s_real[n] = 0.;
        s_texto[n][0] = '\0';
        switch (s_lineas[n].tipo) {
        case L_ENTERO: case L_BYTE_BAJO: case L_CENTESIMAS: case L_CARACTER: case L_FORMATO:
            s_valor[n] = (int32_t)d;
            break;
        case L_FLOAT:
            // Rounded exactly as lee_valor rounds a value from the file, so a built-in 0.15 and a
            // 0.15 that was read compare equal.
            s_real[n] = (double)(float)d;
            break;
        case L_REAL: case L_REAL3:
            s_real[n] = d;
            break;
        default:
            break;
        }
    }
    pon_texto(21, "DEFECTO", 8);
    pon_texto(117, norma5 ? "B7035N12" : "BOROMA25", 8);
    snprintf(vdefRefBase, sizeof vdefRefBase, "%s", norma5 ? "" : "B0");
    mal_extension_solapes = 1;
    carp_asigna_valor_actual(1.0);
    carl_asigna_valor_actual(1.0);
    cars_asigna_valor_actual(1.0);
}

/* ---------------------------------------------------------------- reading the file */

// The next line whole, its line end (LF, CR LF) dropped and cut to max
// characters; FALSO at the end of the file.  A Ctrl-Z ends the file.
static BOOL lee_linea(FILE *f, std::string &linea, size_t max)
{
    linea.clear();
    int c;
    // Tells an empty line, which is still a line and keeps the numbering, from the end of the
    // file.
    BOOL algo = FALSO;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\x1A') {
            // Moving to the end makes the next call find no more characters. Text before the
            // Ctrl-Z on the same line is still returned.
            fseek(f, 0, SEEK_END);
            break;
        }
        algo = CIERTO;
        if (c == '\n')
            break;
        // Keeps one character more than max, so that a CR right after a line of exactly max
        // characters is seen and dropped below. With max 30, 30 characters and CR make 31, then 30
        // again; without a CR the 31st is cut by resize.
        if (linea.size() <= max)
            linea += (char)c;
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    if (linea.size() > max)
        linea.resize(max);
    return algo;
}

// An integer of the whole text (blanks around it allowed); FALSO for
// anything else.
static BOOL lee_entero(const std::string &t, long *v)
{
    const char *c = t.c_str();
    char *fin = NULL;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long r = strtol(c, &fin, 10);
    // No digits at all, as in an empty line, or a number too large for long.
    if (fin == c || errno == ERANGE)
        return FALSO;
    // The writer ends numbers with a tab, so "25" and a tab must read as 25. Any other remainder
    // fails: "2.5" stops at the point and is refused.
    while (*fin == ' ' || *fin == '\t')
        fin++;
    if (*fin != '\0')
        return FALSO;
    *v = r;
    return CIERTO;
}

// Same rules as lee_entero, for a real. strtod also accepts texts such as "inf" and "nan", hence
// the isfinite test. On failure *v is left untouched.
static BOOL lee_real(const std::string &t, double *v)
{
    const char *c = t.c_str();
    char *fin = NULL;
    errno = 0;
    const double r = strtod(c, &fin);
    if (fin == c || errno == ERANGE || !std::isfinite(r))
        return FALSO;
    while (*fin == ' ' || *fin == '\t')
        fin++;
    if (*fin != '\0')
        return FALSO;
    *v = r;
    return CIERTO;
}

// Whether v fits a signed variable of that width: -128 to 127 for 1, and the 16-bit range for any
// other width.
static BOOL cabe(long v, uint8_t ancho)
{
    if (ancho == 1)
        return v >= SCHAR_MIN && v <= SCHAR_MAX;
    return v >= SHRT_MIN && v <= SHRT_MAX;
}

// Snaps an angle to exactly 30 or 45 degrees in radians, and anything else to 90. The file carries
// few digits: 30 degrees is written 0.523599, about 0.0000002 away from M_PI / 6 and well inside
// the tolerance. An angle of 1.0 becomes M_PI / 2.
static double angulo_por_defecto(double a)
{
    if (fabs(a - M_PI / 6) <= DEF_TOL_ANGULO) return M_PI / 6;
    if (fabs(a - M_PI / 4) <= DEF_TOL_ANGULO) return M_PI / 4;
    return M_PI / 2;
}

// One line n of the file; `formato` the file's format.
static void lee_valor(int n, const std::string &t, int formato)
{
    const linea_def_t &d = s_lineas[n];
    long e;
    double r;
    // A number that does not parse or does not fit leaves the slot as it was, normally the
    // built-in value, so one bad line does not disturb the others.
    switch (d.tipo) {
    case L_ENTERO:
        if (lee_entero(t, &e) && cabe(e, d.ancho))
            s_valor[n] = (int32_t)e;
        break;
    case L_BYTE_BAJO:
        if (lee_entero(t, &e))
            s_valor[n] = (int32_t)(e & 0xFF);
        break;
    case L_CENTESIMAS:
        // Rounded, not truncated: 0.29 times 100 falls just below 29 in binary and would otherwise
        // become 28. The bound keeps the rounded result within 16 bits.
        if (lee_real(t, &r) && fabs(r * 100.) < 32767.5)
            s_valor[n] = (int32_t)lround(r * 100.);
        break;
    case L_REAL: case L_REAL3:
        if (lee_real(t, &r))
            s_real[n] = r;
        break;
    case L_FLOAT:
        // The bound lies just under the largest float, so the conversion cannot overflow.
        if (lee_real(t, &r) && fabs(r) <= 3.4e38)
            s_real[n] = (double)(float)r;
        break;
    case L_TEXTO:
        pon_texto(n, t.c_str(), d.ancho);
        break;
    case L_CARACTER:
        s_valor[n] = t.empty() ? 0 : (unsigned char)t[0];
        break;
    default:   // reserved
        // Leaves the function, not just the switch: reserved lines have no value for the rules
        // below to work on.
        return;
    }
    // Rules of single lines.
    switch (n) {
    // These rules look at the slot, so they also run when the text was refused and the earlier
    // value is still there.
    case 4:
        if (s_valor[n] > 2 || s_valor[n] < 0) s_valor[n] = 0;
        break;
    case 7: carp_asigna_valor_actual(s_real[n]); break;
    case 8: carl_asigna_valor_actual(s_real[n]); break;
    case 9: cars_asigna_valor_actual(s_real[n]); break;
    case 21: case 117:
        mayusculas(s_texto[n]);
        break;
    case 22:
        if (fabs(s_real[n] - M_PI) <= DEF_TOL_ANGULO) s_real[n] = M_PI;
        else if (fabs(s_real[n] - M_PI / 2) <= DEF_TOL_ANGULO) s_real[n] = M_PI / 2;
        else s_real[n] = 0.;
        break;
    case 32:
        snprintf(vdefRefBase, sizeof vdefRefBase, "%.3s", s_texto[n]);
        break;
    // "0" or "0.0" gives zero, while ".0", "-0" or a zero after a blank goes back to 35.
    case 34:
        // A zero is taken only from a line that reads as one.
        if (!(lee_real(t, &r) && (r != 0. || (!t.empty() && t[0] == '0'))))
            s_real[n] = (double)(float)s_lineas[n].defecto;
        break;
    case 35: case 36:
        if (!(s_real[n] < 0.5)) s_real[n] = (double)(float)s_lineas[n].defecto;
        break;
    case 40:
        if (s_valor[n] < 1) s_valor[n] = 1;
        break;
    case 48:
        if (s_valor[n] > 1 || s_valor[n] < 0) s_valor[n] = 0;
        break;
    case 83:
        if (s_valor[n] != 0 && s_real[22] == M_PI / 2) s_real[22] = 0.;
        break;
    case 114:
        if (s_valor[n] != 'A' && s_valor[n] != 'I' && s_valor[n] != 'S') s_valor[n] = 'A';
        break;
    case 115:
        if (s_valor[n] != 'H' && s_valor[n] != 'V') s_valor[n] = 'H';
        break;
    case 165: case 166:
        // In a format-0 file a zero stands for 16; in later formats zero is a value of its own and
        // is kept.
        if (formato == 0 && s_valor[n] == 0) s_valor[n] = 16;
        break;
    case 174:
        if (s_valor[n] != 0) s_valor[n] = 1;
        mal_extension_solapes = (uint8_t)s_valor[n];
        break;
    default:
        break;
    }
}

// Reads the file over the values already held, so valores_defecto must have run for missing lines
// to get their built-in values. A missing file is not an error: it returns 1 and changes nothing.
int fdu_lee_fichero(void)
{
    tabla();
    FILE *f = lc_fopen_si_existe(DEF_FICHERO, "rb");
    if (f == NULL)
        return 1;
    std::string t;
    int formato = 0;
    int n = 1;
    if (lee_linea(f, t, DEF_BUFFER)) {
        if (t.compare(0, 7, "FORMATO") == 0) {
            // Skips the word and the separator after it: "FORMATO 1" is read from position 8. With
            // the bare word, position 7 is the final zero of the text and atoi gives 0.
            formato = atoi(t.c_str() + (t.size() > 7 ? 8 : 7));
            ASERTO(formato > 0);
        } else {
            double r;
            if (lee_real(t, &r))
                s_real[173] = r;   // an old file's first line
        }
        n = 2;
        // n is left at the first line that could not be read, or one past the last; the test after
        // the loop uses it.
        const int ultima = formato >= 1 ? DEF_NUM_LINEAS : 172;   // format 0: its line 1 is line 173
        for (; n <= ultima; n++) {
            if (!lee_linea(f, t, n == 111 ? DEF_BUFFER_111 : DEF_BUFFER))
                break;
            if (n == 173)
                ASERTO(s_real[173] == 0);   // only a format-0 file sets it before
            lee_valor(n, t, formato);
        }
    }
    if (n <= 35)
        s_cambiado = 1;   // an older, shorter file: the next end writes it whole
    lc_fclose(f);
    return 1;
}

/* ---------------------------------------------------------------- writing the file */

static void escribe_real(FILE *f, double v)
{
    if (fabs(v) >= 0.999999)
        fprintf(f, "%lf\t\r\n", v);
    else
        fprintf(f, "%lg\t\r\n", v);
}

// Writes every line in table order, reserved ones included, because the reader knows a line only
// by its position.
int fdu_graba_fichero(void)
{
    tabla();
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(DEF_FICHERO, "wb", &temporal);
    s_real[7] = carp_valor_actual();
    s_real[8] = carl_valor_actual();
    s_real[9] = cars_valor_actual();
    pon_texto(32, vdefRefBase, 3);
    s_valor[174] = mal_extension_solapes != 0 ? 1 : 0;
    for (int n = 1; n <= DEF_NUM_LINEAS; n++) {
        const linea_def_t &d = s_lineas[n];
        switch (d.tipo) {
        case L_FORMATO: fprintf(f, "%s %d\r\n", "FORMATO", DEF_FORMATO); break;
        case L_ENTERO: case L_BYTE_BAJO: fprintf(f, "%d\t\r\n", (int)s_valor[n]); break;
        case L_CENTESIMAS: fprintf(f, "%.3f\r\n", s_valor[n] / 100.); break;
        case L_REAL3: fprintf(f, "%.3f\r\n", s_real[n]); break;
        case L_REAL: case L_FLOAT: escribe_real(f, s_real[n]); break;
        case L_TEXTO: fprintf(f, "%s\r\n", s_texto[n]); break;
        case L_CARACTER: fprintf(f, "%c\t\r\n", (char)s_valor[n]); break;
        // Reserved lines still take their place, so that the lines after them keep their numbers.
        case L_RES_ENTERO: fprintf(f, "%d\t\r\n", 0); break;
        case L_RES_REAL: escribe_real(f, 0.); break;
        default: fprintf(f, "\r\n"); break;   // reserved text
        }
    }
    fich_cierra_sustituyendo(f, temporal, DEF_FICHERO);
    // The path came from fich_abre_temporal and is needed until the replacement is done.
    cad_libera(temporal);
    return 1;
}

/* ---------------------------------------------------------------- start and end */

static void lee_entorno(void)
{
    const char *e = plat_entorno("ENPRUEBA");
    // A text that is not a number gives 0, the same as no variable.
    s_nivelPrueba = e != NULL ? atoi(e) : 0;
    // Only whether these variables are defined counts, not their text. LOSAS_CIM turns its setting
    // off, SIMB_LOSAS turns its own on.
    s_grupoCimentacion = plat_entorno_definido("LOSAS_CIM") ? 0 : 1;
    s_simbolosLosas = plat_entorno_definido("SIMB_LOSAS") ? 1 : 0;
    s_interruptorPaneles = 1;
}

int def_lee_defectos(void)
{
    // Does not run comprueba or the derivations; those belong to def_inicializa.
    const int r = fdu_lee_fichero();
    lee_entorno();
    return r;
}

static void comprueba(void)
{
    // Lines 44 to 98: ranges.
    if (s_valor[44] > 0) s_valor[44] = 0;
    if (s_valor[55] > 18 || s_valor[55] <= 0) s_valor[55] = 1;
    // Either 0 or 8 to 99: 7 and 100 both become 0.
    for (int n : {57, 58})
        if (s_valor[n] >= 100 || s_valor[n] < 8) s_valor[n] = 0;
    if (s_valor[83] < 0 || s_valor[83] > 4) s_valor[83] = 0;
    if (s_valor[85] < 0 || s_valor[85] > 1) s_valor[85] = 0;
    if (s_valor[97] > 15 || s_valor[97] < 0) s_valor[97] = 12;
    if (s_valor[98] > 15 || s_valor[98] < 0) s_valor[98] = 5;
    eavColorVigaError = s_valor[97];   // the floor drawing's colours of beams with errors
    eavColorVigaTocada = s_valor[98];
    s_noAgrupar = plat_entorno_definido("NOAGRUDE1") ? CIERTO : FALSO;
    s_noDesplazarBarras = plat_entorno_definido("NODESPBARRAS") ? CIERTO : FALSO;
}

// The order matters: built-in values first, then the file over them, then the values derived from
// what was read, and the range checks last.
void def_inicializa(void)
{
    tabla();
    // Job-level state and the built-in values.
    def_libera();
    // Cleared before reading, because reading a short file sets it.
    s_cambiado = 0;
    valores_defecto(Internacional.norma == 5);
    def_lee_defectos();
    if (s_texto[21][0] == '\0')
        pon_texto(21, "DEFECTO", 8);
    snprintf(s_refBaseCopia, sizeof s_refBaseCopia, "%s", vdefRefBase);
    if (s_real[64] == 0.)
        s_real[64] = (double)(float)(0.75 * s_real[38]);
    s_linea35copia = s_real[35];
    // The second variables start equal to the value read, so this must follow the reading.
    s_linea39b = s_real[39];
    s_linea66b = s_real[66];
    s_punteros = arr_CrearPunteros();
    s_real[16] = angulo_por_defecto(s_real[16]);
    s_real[17] = angulo_por_defecto(s_real[17]);
    comprueba();
}

// Writes only when something changed, and returns 1 when there was nothing to write. The settings
// themselves stay in memory; def_libera drops only the job strings and the pointer array.
int def_termina(void)
{
    const int r = s_cambiado ? fdu_graba_fichero() : 1;
    def_libera();
    return r;
}

// Can be called repeatedly, since each pointer is set to NULL after release. def_inicializa relies
// on this by calling it before anything has been created.
void def_libera(void)
{
    if (s_nombreObra != NULL)
        cad_libera(s_nombreObra);
    if (s_rutaInicio != NULL)
        cad_libera(s_rutaInicio);
    s_nombreObra = NULL;
    s_rutaInicio = NULL;
    if (s_punteros != NULL)
        arr_DestruirSiExiste(s_punteros);
    s_punteros = NULL;
    s_nombreObra30[0] = '\0';
}

void def_lee_ultima_obra(void)
{
    if (s_rutaInicio != NULL)
        cad_libera(s_rutaInicio);
    s_rutaInicio = NULL;
    // The old path and name are dropped whatever comes back, so with no last job both pointers are
    // NULL and the 30-character name is empty.
    char *ruta = obra_lee_ultima_obra(CIERTO, FALSO);
    if (s_nombreObra != NULL)
        cad_libera(s_nombreObra);
    s_nombreObra = NULL;
    s_nombreObra30[0] = '\0';
    if (ruta == NULL)
        return;
    // Ownership of the path passes to this module; the base name is a separate string released on
    // its own.
    s_rutaInicio = ruta;
    s_nombreObra = vdir_nombre_base(ruta);
    // The 30-character field takes what fits.
    snprintf(s_nombreObra30, sizeof s_nombreObra30, "%s", s_nombreObra != NULL ? s_nombreObra : "");
}

// Turns the numbers from 1 of the record into indexes from 0: design code 5 is held as 4. Design
// code and units are always taken; the language only if it changes and lies in 0 to 7. Returns the
// language index in force, which may not be the one asked for.
int def_asigna_internacional(const internacional_t *inter)
{
    ASERTO_PUNTERO(inter);
    if (inter == NULL)
        return s_idioma;
    ASERTO(inter->idioma > 0);
    ASERTO(inter->norma >= 1 && inter->norma <= 7);
    ASERTO(inter->sistema_unidades == 1 || inter->sistema_unidades == 2);
    const int idioma = inter->idioma - 1;
    s_norma = inter->norma - 1;
    s_unidades = inter->sistema_unidades - 1;
    if (idioma != s_idioma && idioma >= 0 && idioma < 8) {
        s_idioma = idioma;
        // Loaded only on a real change of language, so repeated calls with the same one cost
        // nothing.
        tu_carga(TU_NOMBRE_UNI, idioma);
        const BOOL br = idioma == 5;
        s_unidad[0] = br ? "Tf" : "Tm";
        s_unidad[1] = br ? "Tf/m" : "Tm/m";
        s_unidad[2] = br ? "Tf/m\xFD" : "Tm/m\xFD";
    }
    return s_idioma;
}

/* ---------------------------------------------------------------- accessors */

double def_valor_real(int i)
{
    ASERTO(i >= 0 && i <= 1);
    // The range is tested again so that an index refused by the assertion never reaches the array.
    return i >= 0 && i <= 1 ? s_real[16 + i] : 0.;
}

void def_asigna_valor_real(int i, double valor)
{
    ASERTO(i >= 0 && i <= 1);
    if (i < 0 || i > 1)
        return;
    // Stored as given. The snapping to 30, 45 or 90 degrees happens at the next def_inicializa:
    // 1.0 reads back as 1.0 until then, and as M_PI / 2 afterwards.
    s_real[16 + i] = valor;
    s_cambiado = 1;
}

int16_t def_valor_entero(int i)
{
    ASERTO(i >= 0 && i <= 2);
    return i >= 0 && i <= 2 ? (int16_t)s_valor[18 + i] : 0;
}

void def_asigna_valor_entero(int i, int16_t valor)
{
    ASERTO(i >= 0 && i <= 2);
    if (i < 0 || i > 2)
        return;
    s_valor[18 + i] = valor;
    s_cambiado = 1;
}

int16_t def_valor_entero_2(void) { return (int16_t)s_valor[20]; }

void def_asigna_valor_entero_2(int16_t valor)
{
    s_valor[20] = valor;
    s_cambiado = 1;
}

double def_angulo(void) { return s_real[22]; }

void def_asigna_angulo(double valor)
{
    s_real[22] = valor;
    s_cambiado = 1;
}

double def_entr_vta(void) { return s_real[173]; }

// Returns 1 when the value changed, 0 when it was already the same; in that case the file is not
// marked for writing.
int def_asigna_entr_vta(double valor)
{
    if (valor == s_real[173])
        return 0;
    s_real[173] = valor;
    s_cambiado = 1;
    return 1;
}

double def_panch(void) { return s_panch; }
void def_asigna_panch(double valor) { s_panch = valor; }
double def_palt(void) { return s_palt; }
void def_asigna_palt(double valor) { s_palt = valor; }
double def_pentre(void) { return s_pentre; }
void def_asigna_pentre(double valor) { s_pentre = valor; }
// As a fraction: a stored 20 gives 0.2. def_tolerancia_momentos returns the same slot as 20.
double def_valor_linea_2(void) { return s_valor[2] / 100.; }
double def_valor_linea_3(void) { return s_real[3]; }

int16_t def_porcentaje_norma(int16_t valor)
{
    // -1 asks for the percentage of the design code; any other value is returned as it is. The
    // cases use the index from 0, so design code 3 gives 50, code 5 gives 0 and the others 100.
    if (valor != -1)
        return valor;
    switch (s_norma) {
    case 2: return 50;
    case 4: return 0;
    case 0: case 1: case 3: case 5: case 6: return 100;
    default:
        ERROR_INTERNO();
        return -1;
    }
}

static BOOL linea_valida(int n)
{
    // Makes the line accessors usable before def_inicializa, since they look up the kind next.
    tabla();
    ASERTO(n >= 1 && n <= DEF_NUM_LINEAS);
    return n >= 1 && n <= DEF_NUM_LINEAS ? CIERTO : FALSO;
}

int32_t def_entero_linea(int n)
{
    if (!linea_valida(n)) return 0;
    const uint8_t t = s_lineas[n].tipo;
    return t == L_ENTERO || t == L_BYTE_BAJO || t == L_CENTESIMAS || t == L_CARACTER || t == L_FORMATO ? s_valor[n] : 0;
}

double def_real_linea(int n)
{
    if (!linea_valida(n)) return 0.;
    if (n == 39) return s_linea39b;   // both variables of the line hold the value read
    if (n == 66) return s_linea66b;
    const uint8_t t = s_lineas[n].tipo;
    return t == L_REAL || t == L_FLOAT || t == L_REAL3 ? s_real[n] : 0.;
}

char def_caracter_linea(int n)
{
    if (!linea_valida(n)) return '\0';
    return s_lineas[n].tipo == L_CARACTER ? (char)s_valor[n] : '\0';
}

// Returns the live storage, not a copy: a later assignment to the line changes the text the caller
// holds.
const char *def_texto_linea(int n)
{
    if (!linea_valida(n)) return "";
    if (n == 32) return vdefRefBase;
    return s_lineas[n].tipo == L_TEXTO ? s_texto[n] : "";
}

// Takes plain integer lines only; hundredths, low-byte and character lines are refused. Only the
// width is checked: the rules of lee_valor and comprueba apply when the file is next read.
BOOL def_asigna_entero_linea(int n, int32_t valor)
{
    if (!linea_valida(n) || s_lineas[n].tipo != L_ENTERO || !cabe(valor, s_lineas[n].ancho)) return FALSO;
    s_valor[n] = valor;
    s_cambiado = 1;
    return CIERTO;
}

BOOL def_asigna_real_linea(int n, double valor)
{
    if (!linea_valida(n) || !std::isfinite(valor)) return FALSO;
    const uint8_t t = s_lineas[n].tipo;
    if (t == L_FLOAT) {
        if (fabs(valor) > 3.4e38) return FALSO;
        // Rounded now, so that the value held is already of the precision used for values from the
        // file.
        valor = (double)(float)valor;
    } else if (t != L_REAL && t != L_REAL3) {
        return FALSO;
    }
    if (n == 39) s_linea39b = valor;   // both variables of the line hold it
    if (n == 66) s_linea66b = valor;
    s_real[n] = valor;
    s_cambiado = 1;
    return CIERTO;
}

BOOL def_asigna_texto_linea(int n, const char *texto)
{
    // A text that is too long is refused, whereas one read from the file is cut to the width.
    if (!linea_valida(n) || s_lineas[n].tipo != L_TEXTO || texto == NULL || strlen(texto) > s_lineas[n].ancho)
        return FALSO;
    if (n == 32) {   // at most 3 characters (the line's width was checked)
        const size_t l = strnlen(texto, sizeof vdefRefBase - 1);
        memcpy(vdefRefBase, texto, l);
        vdefRefBase[l] = '\0';
    }
    pon_texto(n, texto, s_lineas[n].ancho);
    s_cambiado = 1;
    return CIERTO;
}

// Also updates the drawing's variables, so the change takes effect without reading the file again.
// Fallbacks match those of comprueba.
void def_asigna_colores_vigas(int16_t error, int16_t tocadas)
{
    tabla();
    s_valor[97] = error >= 0 && error <= 15 ? error : 12;
    s_valor[98] = tocadas >= 0 && tocadas <= 15 ? tocadas : 5;
    eavColorVigaError = s_valor[97];
    eavColorVigaTocada = s_valor[98];
    s_cambiado = 1;
}

/* ---------------------------------------------------------------- the listing defaults */

enum { L_LST_LINEAS = 52, L_LST_FICHERO = 53, L_LST_NEGRITA = 54, L_LST_TIPO1 = 59, L_LST_BITS = 68,
       L_LST_MOMENTOS = 124, L_LST_CORTANTES = 125, L_LST_TORSIONES = 126, L_LST_OPCION_19 = 170 };

static int32_t valor_lst(int n)
{
    tabla();
    return s_valor[n];
}

// The line takes v when it fits it; unchanged otherwise.
static void pon_lst(int n, long v)
{
    tabla();
    // Only stores: s_cambiado is not raised, so this change alone does not make def_termina write
    // the file.
    if (cabe(v, s_lineas[n].ancho)) s_valor[n] = (int32_t)v;
}

int16_t lst_lineas_pagina(void) { return (int16_t)valor_lst(L_LST_LINEAS); }
void lst_asigna_lineas_pagina(int16_t valor) { pon_lst(L_LST_LINEAS, valor); }
uint8_t lst_a_fichero(void) { return (uint8_t)valor_lst(L_LST_FICHERO); }
// Any nonzero flag is stored as 1; a raw 200 would not fit the signed byte of the line.
void lst_asigna_a_fichero(uint8_t valor) { pon_lst(L_LST_FICHERO, valor != 0); }
uint8_t lst_negrita(void) { return (uint8_t)valor_lst(L_LST_NEGRITA); }
void lst_asigna_negrita(uint8_t valor) { pon_lst(L_LST_NEGRITA, valor != 0); }
uint8_t lst_marca_tipo1(void) { return (uint8_t)valor_lst(L_LST_TIPO1); }
void lst_asigna_marca_tipo1(uint8_t valor) { pon_lst(L_LST_TIPO1, valor != 0); }
// Seven bits, because the line is a signed byte: bit 7 would not pass cabe. The built-in 63 has
// the six lowest set.
uint8_t lst_bits_armado(void) { return (uint8_t)(valor_lst(L_LST_BITS) & 0x7F); }
void lst_asigna_bits_armado(uint8_t valor) { pon_lst(L_LST_BITS, valor & 0x7F); }
uint8_t lst_opc_momentos(void) { return (uint8_t)valor_lst(L_LST_MOMENTOS); }
uint8_t lst_opc_cortantes(void) { return (uint8_t)valor_lst(L_LST_CORTANTES); }
uint8_t lst_opc_torsiones(void) { return (uint8_t)valor_lst(L_LST_TORSIONES); }
void lst_asigna_opc_fuerzas(uint8_t momentos, uint8_t cortantes, uint8_t torsiones)
{
    pon_lst(L_LST_MOMENTOS, momentos != 0);
    pon_lst(L_LST_CORTANTES, cortantes != 0);
    pon_lst(L_LST_TORSIONES, torsiones != 0);
}
int16_t lst_opcion_19(void) { return (int16_t)valor_lst(L_LST_OPCION_19); }
void lst_asigna_opcion_19(int16_t valor) { pon_lst(L_LST_OPCION_19, valor); }

BOOL def_cambiado(void) { return s_cambiado ? CIERTO : FALSO; }
void def_marca_cambiado(void) { s_cambiado = 1; }
// After this def_termina leaves the file as it is, unless another change follows.
void def_borra_cambiado(void) { s_cambiado = 0; }
const char *def_ref_base_copia(void) { return s_refBaseCopia; }
// NULL when there is no job. The pointer is good until def_libera or the next def_lee_ultima_obra;
// the 30-character version is a fixed array and never NULL.
const char *def_nombre_obra(void) { return s_nombreObra; }
const char *def_nombre_obra_30(void) { return s_nombreObra30; }
const char *def_ruta_inicio(void) { return s_rutaInicio; }

// Drops only the path; the job name read with it stays.
void def_olvida_ruta_inicio(void)
{
    if (s_rutaInicio != NULL) cad_libera(s_rutaInicio);
    s_rutaInicio = NULL;
}
int def_indice_idioma(void) { return s_idioma; }
int def_indice_norma(void) { return s_norma; }
int def_indice_unidades(void) { return s_unidades; }

const char *def_texto_unidad(int i)
{
    ASERTO(i >= 0 && i <= 2);
    return i >= 0 && i <= 2 ? s_unidad[i] : "";
}

int def_nivel_prueba(void) { return s_nivelPrueba; }
BOOL def_no_agrupar(void) { return s_noAgrupar; }
BOOL def_no_desplazar_barras(void) { return s_noDesplazarBarras; }
int16_t def_grupo_cimentacion(void) { return s_grupoCimentacion; }
int16_t def_simbolos_losas(void) { return s_simbolosLosas; }
uint8_t def_interruptor_paneles(void) { return s_interruptorPaneles; }

/* ---------------------------------------------------------------- joist moments */

static void pon_entero(int n, int32_t valor, int32_t minimo, int32_t maximo)
{
    // Limits the value instead of refusing it, and marks a change even when the value is the same.
    s_valor[n] = valor < minimo ? minimo : (valor > maximo ? maximo : valor);
    s_cambiado = 1;
}

static const int s_linea_estilo[3] = {61, 62, 63};
static const int32_t s_max_estilo[3] = {4, 1, 1};

int16_t def_momento_vigueta(void) { return (int16_t)s_valor[20]; }
void def_asigna_momento_vigueta(int16_t valor) { pon_entero(20, valor, INT16_MIN, INT16_MAX); }
int16_t def_tolerancia_momentos(void) { return (int16_t)s_valor[2]; }
void def_asigna_tolerancia_momentos(int16_t porcentaje) { pon_entero(2, porcentaje, 0, 100); }
// The file may hold any signed byte here, so every nonzero value is reported as 1.
uint8_t def_momentos_por_tipo(void) { return s_valor[26] != 0 ? 1 : 0; }
void def_asigna_momentos_por_tipo(uint8_t si) { pon_entero(26, si != 0, 0, 1); }
uint8_t def_usar_tramadas(void) { return s_valor[65] != 0 ? 1 : 0; }
uint8_t def_momento_medio(void) { return s_valor[25] != 0 ? 1 : 0; }
void def_asigna_momento_medio(uint8_t si) { pon_entero(25, si != 0, 0, 1); }
uint8_t def_ver_momentos(void) { return s_valor[24] != 0 ? 1 : 0; }
void def_asigna_ver_momentos(uint8_t si) { pon_entero(24, si != 0, 0, 1); }
uint8_t def_ver_cortantes(void) { return s_valor[164] != 0 ? 1 : 0; }
void def_asigna_ver_cortantes(uint8_t si) { pon_entero(164, si != 0, 0, 1); }

static uint8_t estilo_etiqueta(int i)
{
    const int32_t v = s_valor[s_linea_estilo[i]];
    return (uint8_t)(v < 0 ? 0 : (v > s_max_estilo[i] ? s_max_estilo[i] : v));
}

static void asigna_estilo_etiqueta(int i, uint8_t estilo) { pon_entero(s_linea_estilo[i], estilo, 0, s_max_estilo[i]); }

uint8_t def_estilo_etiqueta_1(void) { return estilo_etiqueta(0); }
void def_asigna_estilo_etiqueta_1(uint8_t estilo) { asigna_estilo_etiqueta(0, estilo); }
uint8_t def_estilo_etiqueta_2(void) { return estilo_etiqueta(1); }
void def_asigna_estilo_etiqueta_2(uint8_t estilo) { asigna_estilo_etiqueta(1, estilo); }
uint8_t def_estilo_etiqueta_3(void) { return estilo_etiqueta(2); }
void def_asigna_estilo_etiqueta_3(uint8_t estilo) { asigna_estilo_etiqueta(2, estilo); }

// calc2.cpp - the keyboard entry.
#define MODULO_FUENTE "calc2 (ENTORNO)"
#include "calc2.h"

#include <cfloat>
#include <cmath>

#include "calcula.h"
#include "dlgcalc.h"
#include "entestad.h"
#include "escalas.h"
#include "veassert.h"
#include "zonas.h"

// Turns typed keys into the value or point a command is waiting for. The command asks through
// c2_valor_tecleado or c2_punto_tecleado, which note the kind wanted and return 0 while nothing
// has been accepted. c2_entrada_teclado then runs the dialog for that kind, stores the numbers and
// raises a flag; the next request takes them and lowers it. So a command has to ask once before
// the key arrives and again afterwards.
static int c2_tipo_dato = 0;
static const char *c2_textos[2] = {NULL, NULL};
static double c2_defectos[2] = {DBL_MAX, DBL_MAX};
static double c2_minimos[2] = {-DBL_MAX, -DBL_MAX};
static double c2_maximos[2] = {DBL_MAX, DBL_MAX};
static double c2_regla = 0.0;
static double c2_precision = 0.0;
static double c2_valores[2] = {0.0, 0.0};
static BOOL c2_hay_valor = FALSO;
static BOOL c2_hay_punto = FALSO;

BOOL c2_es_tecla(char k)
{
    if (k >= '0' && k <= '9')
        return CIERTO;
    switch (k) {
    case '.': case '+': case '-': case '*': case '/': case '=':
    // 8 is backspace. Enter (13) is not in the list, so it opens no dialog unless the caller
    // forces it.
    case 'A': case 'C': case 'R': case '>': case '<': case 'M': case 'S': case 'V': case 8:
        return CIERTO;
    default:
        return FALSO;
    }
}

// A coordinate of the origin as a default: two decimals; none gives 0.
static double redondea_origen(double v)
{
    if (v >= ENTE_SIN_PUNTO)
        return 0.0;
    // Rounds to the nearest hundredth, for negatives too: 1.239 gives floor(124.4) / 100 = 1.24
    // and -1.239 gives floor(-123.4) / 100 = -1.24.
    return std::floor(100.0 * v + 0.5) / 100.0;
}

int16_t c2_entrada_teclado(char tecla, int16_t forzar)
{
    if (!forzar && !c2_es_tecla(tecla))
        return 0;
    // Works on copies, so the defaults filled in below are computed afresh at the next entry
    // instead of sticking in the module.
    const char *textos[2] = {c2_textos[0], c2_textos[1]};
    double defectos[2] = {c2_defectos[0], c2_defectos[1]};
    int16_t n;
    BOOL termina;
    switch (c2_tipo_dato) {
    case 0:
    case 1:
        n = 1;
        termina = c2_tipo_dato == 1 ? CIERTO : FALSO;
        if (textos[0] == NULL)
            textos[0] = c2_tipo_dato == 1 ? "Valor" : "";
        if (defectos[0] == DBL_MAX)
            defectos[0] = calc_valor();
        break;
    case 2: {
        n = 2;
        termina = CIERTO;
        // The labels go as a pair: if either is missing, both are replaced. The defaults below
        // follow the same rule.
        if (textos[0] == NULL || textos[1] == NULL) {
            textos[1] = "Coord. X";
            textos[0] = "Coord. Y";
        }
        if (defectos[0] == DBL_MAX || defectos[1] == DBL_MAX) {
            const punto_t o = ente_punto_origen();
            defectos[1] = redondea_origen(o.x);
            defectos[0] = redondea_origen(o.y);
        }
        break;
    }
    default:
        ERROR_INTERNO();
        return 0;   // no dialog without a field
    }
    // The computed range is stored, so it holds until c2_reinicia or c2_define_dato writes it
    // again.
    if (c2_regla == 0.0)
        c2_regla = esc_PixelsAMetros(C2_ANCHO_REGLA);
    if (c2_precision == 0.0)
        c2_precision = ente_paso();
    // The vertical position is turned over, measured from the opposite edge of the screen.
    const int16_t posicion[2] = {d_TECLX(), static_cast<int16_t>(d_YSIZE() - d_TECLY())};
    // A cancelled dialog leaves the stored values and both flags as they were.
    if (!dlgcalc_ejecuta(c2_regla, c2_precision, defectos, textos, n, termina, posicion, c2_minimos, c2_maximos,
                         tecla))
        return 0;
    dlgcalc_valores(c2_valores, n);
    switch (c2_tipo_dato) {
    case 0:
        calc_reinicia();
        calc_muestra_valor(c2_valores[0]);
        break;
    case 1: c2_hay_valor = CIERTO; break;
    default:
        ASERTO(c2_tipo_dato == 2);
        c2_hay_punto = CIERTO;
        break;
    }
    return 1;
}

int16_t c2_valor_tecleado(double *resultado)
{
    ASERTO_PUNTERO(resultado);
    // Set even when there is nothing to return: this is how the next key press knows that a single
    // value is wanted.
    c2_tipo_dato = 1;
    if (!c2_hay_valor || resultado == NULL)
        return 0;
    *resultado = c2_valores[0];
    c2_hay_valor = FALSO;
    return 1;
}

int16_t c2_punto_tecleado(punto_t **punto)
{
    if (punto == NULL) {
        // c2_reinicia leaves the two flags alone, so they are lowered here; otherwise an old entry
        // would go to the next command.
        c2_reinicia();
        c2_hay_valor = c2_hay_punto = FALSO;
        return 0;
    }
    const int16_t modo = ente_modo_coordenadas();
    switch (modo) {
    case ENTE_INCREMENTO_X:
    case ENTE_INCREMENTO_Y: {
        c2_tipo_dato = 1;
        c2_textos[0] = modo == ENTE_INCREMENTO_X ? "Incr. X" : "Incr. Y";
        if (!c2_hay_valor)
            return 0;
        const punto_t o = ente_punto_origen();
        *punto = modo == ENTE_INCREMENTO_X ? p_crea(o.x + c2_valores[0], o.y) : p_crea(o.x, o.y + c2_valores[0]);
        c2_hay_valor = FALSO;
        ente_apaga_modo(modo);
        return 1;
    }
    case ENTE_INCREMENTO_XY: {
        c2_tipo_dato = 2;
        c2_textos[1] = "Incr. X";
        c2_textos[0] = "Incr. Y";
        if (!c2_hay_punto)
            return 0;
        // With the origin at (2, 3) and 0.5 typed for X and 1 for Y, the new point is (2.5, 4).
        const punto_t o = ente_punto_origen();
        *punto = p_crea(o.x + c2_valores[1], o.y + c2_valores[0]);
        c2_hay_punto = FALSO;
        ente_apaga_modo(modo);
        return 1;
    }
    default:
        c2_tipo_dato = 2;
        c2_textos[0] = c2_textos[1] = NULL;
        if (!c2_hay_punto)
            return 0;
        *punto = p_crea(c2_valores[1], c2_valores[0]);
        c2_hay_punto = FALSO;
        return 1;
    }
}

void c2_define_dato(int16_t numdato, const char *texto, double defecto, double minimo, double maximo, double regla,
                    double precision)
{
    ASERTO(numdato == 0 || numdato == 1);
    if (numdato != 0 && numdato != 1)
        return;
    // Just the pointer is kept, so the text must outlive its use by the dialog.
    c2_textos[numdato] = texto;
    c2_defectos[numdato] = defecto;
    c2_minimos[numdato] = minimo;
    c2_maximos[numdato] = maximo;
    // Range and step are shared by both fields: when two fields are defined, the second call
    // decides.
    c2_regla = regla;
    c2_precision = precision;
}

void c2_reinicia(void)
{
    for (int i = 0; i < 2; i++) {
        c2_textos[i] = NULL;
        c2_defectos[i] = DBL_MAX;
        c2_minimos[i] = -DBL_MAX;
        c2_maximos[i] = DBL_MAX;
    }
    c2_regla = 0.0;
    c2_precision = 0.0;
    c2_tipo_dato = 0;
}

// caj.cpp - contour labels of drawing polygons and title blocks of sheets.
#define MODULO_FUENTE "caj (COMPOSICION)"

#include "caj.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "veassert.h"
#include "escalas.h"
#include "interior.h"
#include "poliar_c.h"
#include "poliarray.h"
#include "polig_c.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "velkspy.h"
#include "velkstr.h"

// Replaces an owned string with a copy of valor, or with NULL. The old string is freed before
// valor is read, so valor must not point at the string being replaced; the copy functions return
// early on self-assignment for this reason.
static void pon_cadena(char **destino, const char *valor)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = valor != NULL ? cad_duplica(valor) : NULL;
}

// ---------------------------------------------------------------- contour labels

contorno_rotulo_t *contorno_crea(void)
{
    contorno_rotulo_t *c = new contorno_rotulo_t;
    c->bandera = 1;
    c->nombre = NULL;
    c->x = c->y = c->altura = c->longitud = 0.0;
    return c;
}

// Takes the address of the caller's pointer and leaves it NULL, so a second call on the same
// variable does nothing.
void contorno_destruye(contorno_rotulo_t **c)
{
    if (c == NULL || *c == NULL) return;
    if ((*c)->nombre != NULL) cad_libera((*c)->nombre);
    delete *c;
    *c = NULL;
}

void contorno_pon_nombre(contorno_rotulo_t *c, const char *nombre) { pon_cadena(&c->nombre, nombre); }

void contorno_copia(contorno_rotulo_t *destino, const contorno_rotulo_t *origen)
{
    if (destino == origen) return;
    destino->bandera = origen->bandera;
    pon_cadena(&destino->nombre, origen->nombre);
    destino->x = origen->x;
    destino->y = origen->y;
    destino->altura = origen->altura;
    destino->longitud = origen->longitud;
}

#define CONTORNO_INTENTOS 100   // the last try, counting from 0
#define CONTORNO_PASO 0.25       // what a grows by from one try to the next
#define CONTORNO_HOLGURA 0.001   // the room a label needs in a rectangle to skip the zone search

// Whether the outline is a rectangle with its sides along the axes and its
// lowest, leftmost corner at the origin, as the drawings' pieces are stored.
static bool es_rectangulo_de_ejes(const array_t *poli, double xmin, double ymin, double xmax, double ymax)
{
    if (arr_GetNumElementos(poli) != 4 || xmin != 0.0 || ymin != 0.0) return false;
    // The comparisons are exact: a vertex off the extent by a rounding error makes the outline an
    // ordinary polygon, which goes through the zone search.
    for (uint32_t k = 0; k < 4; k++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(poli, k, &x1, &y1);
        arr_GetPunto2D(poli, (k + 1) % 4, &x2, &y2);
        if ((x1 != xmin && x1 != xmax) || (y1 != ymin && y1 != ymax)) return false;
        // Equal results mean a diagonal, such as (0,0) to (10,4), where both coordinates change,
        // or a repeated point, where neither does.
        if ((x1 == x2) == (y1 == y2)) return false;   // each side moves along one axis only
    }
    return true;
}

// In a rectangle along the axes, the places where the label's rectangle
// fits are a rectangle whose lowest, leftmost corner is the outline's own:
// the zone search would find just that.  Taken only with clear room on both
// sides; a label that barely fits goes through the search and its
// tolerances.
static bool cabe_holgado(const array_t *rect, const array_t *poli, double w, double h)
{
    double x0, y0, x1, y1;
    polig_limites(rect, &x0, &y0, &x1, &y1);
    // Written as negated "greater than" tests so that a NaN size is refused too.
    if (!(w > (x1 - x0) + CONTORNO_HOLGURA) || !(h > (y1 - y0) + CONTORNO_HOLGURA)) return false;
    // The area test also turns away four corners that fold back on themselves, such as (0,0),
    // (1,0), (1,1), (1,0), which pass the corner checks but enclose nothing.
    const double a = polig_calcula_area(poli), r = polig_calcula_area(rect);
    return a > 0.0 && r > 0.0 && a > r;
}

// Finds the largest height tried at which the name fits inside the outline, starting from a label
// as wide as the extent and shrinking it step by step. It sets the position, height and length; a
// height of 0 means no label, and contorno_dibuja then draws nothing.
void contorno_ajusta(contorno_rotulo_t *c, const array_t *poli)
{
    if (c == NULL) return;
    // Cleared before the checks, so each early return leaves the label undrawn instead of keeping
    // the size from an earlier outline.
    c->altura = c->longitud = 0.0;
    if (poli == NULL || arr_GetNumElementos(poli) < 3 || c->nombre == NULL || c->nombre[0] == 0) return;
    double xmin, ymin, xmax, ymax;
    polig_limites(poli, &xmin, &ymin, &xmax, &ymax);
    double L = 0.0;
    // L is the text's length at height 1, so the length at any other height is L * altura.
    vfont_longitud_texto(c->nombre, 1.0, 0.0, 0, &L);
    if (!(L > 0.0) || !(xmax > xmin) || !(ymax > ymin)) return;   // nothing that could be fitted
    array_t *plano = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    // The search works on a copy, so destroying plano at the end leaves the caller's outline
    // alone. claves runs parallel to plano, with one key for the one polygon.
    arr_AnyadirPuntero(plano, arr_Copiar(poli));
    arr_AnyadirCADENA(claves, POLIAR_SIN_NOMBRE);
    // a is how many label heights go into the extent's height. For an extent 10 wide and 4 high
    // with L = 5, a = 4 * 5 / 10 = 2, which gives height 2 and length 10, the full width. The next
    // try has a = 2.25, height 1.78 and length 8.89.
    double a = (ymax - ymin) * L / (xmax - xmin);
    double altura = 0.0;
    const bool rectangulo = es_rectangulo_de_ejes(poli, xmin, ymin, xmax, ymax);
    for (int intento = 0;; intento++) {
        altura = (ymax - ymin) / a;
        array_t *rect = arr_Crear(0, elem_PUNTO2D, 0);
        // The label's rectangle has its lower left corner at the origin, so a place found for it
        // can be used directly as the text's position.
        arr_AnyadirPunto2D(rect, 0, 0);
        arr_AnyadirPunto2D(rect, L * altura, 0);
        arr_AnyadirPunto2D(rect, L * altura, altura);
        arr_AnyadirPunto2D(rect, 0, altura);
        array_t *sitios = arr_Crear(0, elem_PUNTERO, 0);
        BOOL hay = FALSO;
        if (rectangulo && cabe_holgado(rect, poli, xmax - xmin, ymax - ymin)) {
            c->x = xmin;
            c->y = ymin;
            hay = CIERTO;
        } else if (poliarray_busca_zona(sitios, rect, plano, claves) >= 0 && arr_GetNumElementos(sitios) > 0) {
            // The place whose extent starts lowest, and in it the leftmost
            // vertex at that height.
            uint32_t mejor = 0;
            // Set from the first place when k is 0, so the starting value is never compared.
            double fondo = 0.0;
            for (uint32_t k = 0; k < arr_GetNumElementos(sitios); k++) {
                double x0, y0, x1, y1;
                polig_limites((const array_t *)arr_GetPuntero(sitios, k), &x0, &y0, &x1, &y1);
                if (k == 0 || y0 < fondo) {
                    mejor = k;
                    fondo = y0;
                }
            }
            const array_t *sitio = (const array_t *)arr_GetPuntero(sitios, mejor);
            for (uint32_t v = 0; v < arr_GetNumElementos(sitio); v++) {
                double x, y;
                arr_GetPunto2D(sitio, v, &x, &y);
                // The exact comparison relies on fondo being the y of one of this place's own
                // vertices. The first match is taken whatever c->x holds, since until then it is a
                // leftover from before this try.
                if (y == fondo && (!hay || x < c->x)) {
                    c->x = x;
                    c->y = y;
                    hay = CIERTO;
                }
            }
        }
        // Both arrays belong to this try and are released before either way out of the loop.
        poliarray_destruye(&sitios);
        arr_Destruir(rect);
        a += CONTORNO_PASO;
        // Running out of tries ends with height 0, which also makes the length 0 below.
        if (intento == CONTORNO_INTENTOS) {
            altura = 0.0;
            break;
        }
        if (hay) break;
    }
    poliarray_destruye(&plano);
    arr_Destruir(claves);
    c->altura = altura;
    c->longitud = L * altura;
}

// The label's own position is relative to the outline, and the two offsets (x1, y1) and (x2, y2)
// are added to it. Pen width, drawing mode and colour are set only on the screen, between gguardar
// and greponer; other outputs get just the text.
void contorno_dibuja(const contorno_rotulo_t *c, vplan_salida_t *salida, int16_t modo, double x1, double y1, double x2,
                     double y2)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (c == NULL || salida == NULL || !(c->altura > 0.0) || c->nombre == NULL) return;
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    ASERTO_TEXTO(modo >= 0 && modo <= 2, "modo == 0 || modo == 1 || modo == 2");
    if (pantalla) {
        gguardar();
        ggrosor(0);
        if (modo == 1) gmodo_xor();
        else gmodo_normal();
        gcolor(modo == 0 ? 0 : 4);
    }
    // The character width is the height: a plot file cannot store a width
    // of 0, and reports it.
    vplan_texto_con_longitud(salida, c->nombre, x2 + x1 + c->x, y2 + y1 + c->y, 1, c->altura, c->altura, 1.0, 0.0,
                             c->longitud);
    if (pantalla) {
        ggrosor(1);
        greponer();
    }
}

// Writes three lines: position, height with length, and name. bandera is not stored, and a missing
// name is written as an empty one, which contorno_lee turns back into NULL. The order must match
// that reader.
void contorno_graba(const contorno_rotulo_t *c, FILE *f)
{
    ctxt_graba_double(f, c->x);
    ctxt_graba_double(f, c->y);
    ctxt_fin_linea(f);
    ctxt_graba_double(f, c->altura);
    ctxt_graba_double(f, c->longitud);
    ctxt_fin_linea(f);
    ctxt_graba_nombre(f, c->nombre != NULL ? c->nombre : "");
}

// Everything is read into locals first, so a failure returns FALSO with the label unchanged,
// although the reader t may already have moved on.
BOOL contorno_lee(contorno_rotulo_t *c, ctxt_t *t)
{
    std::vector<std::string> v;
    double x, y, altura, longitud;
    if (!ctxt_quedan_lineas(t, 3)) return FALSO;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &x) || !ctxt_a_double(t, v[1], &y)) return FALSO;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &altura) || !ctxt_a_double(t, v[1], &longitud))
        return FALSO;
    std::string texto;
    if (!ctxt_lee_nombre(t, &texto)) return FALSO;
    c->bandera = 1;
    c->x = x;
    c->y = y;
    c->altura = altura;
    c->longitud = longitud;
    pon_cadena(&c->nombre, texto.empty() ? NULL : texto.c_str());
    return CIERTO;
}

// ---------------------------------------------------------------- title blocks

caj_t *caj_crea(double ancho, double alto, const char *nombre)
{
    caj_t *c = new caj_t;
    c->ancho = ancho;
    c->alto = alto;
    // The block keeps its own copy of the name, which caj_destruye frees.
    c->NombreFicheroGrafico = nombre != NULL ? cad_duplica(nombre) : NULL;
    return c;
}

void caj_destruye(caj_t **c)
{
    if (c == NULL || *c == NULL) return;
    if ((*c)->NombreFicheroGrafico != NULL) cad_libera((*c)->NombreFicheroGrafico);
    delete *c;
    *c = NULL;
}

// Any of the outputs may be NULL. The name is filled in only if *nombre is NULL on entry, so the
// caller must initialise it; what it receives is a separate copy that it has to free.
void caj_datos(const caj_t *c, double *ancho, double *alto, char **nombre)
{
    if (ancho != NULL) *ancho = c->ancho;
    if (alto != NULL) *alto = c->alto;
    if (nombre != NULL && *nombre == NULL && c->NombreFicheroGrafico != NULL)
        *nombre = cad_duplica(c->NombreFicheroGrafico);
}

void caj_copia(caj_t *destino, const caj_t *origen)
{
    if (destino == origen) return;
    destino->ancho = origen->ancho;
    destino->alto = origen->alto;
    pon_cadena(&destino->NombreFicheroGrafico, origen->NombreFicheroGrafico);
}

// Only the sizes are compared, and exactly: two blocks with different graphic files but the same
// width and height count as equal.
BOOL caj_iguales(const caj_t *caj_nuevo, const caj_t *caj_antiguo)
{
    return caj_nuevo->ancho == caj_antiguo->ancho && caj_nuevo->alto == caj_antiguo->alto;
}

// Adds the four corners from (x, y), going first along the width. An array that already has points
// is left as it is, so pass an empty one.
void caj_rectangulo(const caj_t *c, double x, double y, array_t *poli)
{
    if (arr_GetNumElementos(poli) != 0) return;
    arr_AnyadirPunto2D(poli, x, y);
    arr_AnyadirPunto2D(poli, x + c->ancho, y);
    arr_AnyadirPunto2D(poli, x + c->ancho, y + c->alto);
    arr_AnyadirPunto2D(poli, x, y + c->alto);
}

void caj_rellena(const caj_t *c, vplan_salida_t *salida, double x, double y)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (c == NULL || salida == NULL || c->NombreFicheroGrafico == NULL) return;
    array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
    caj_rectangulo(c, x, y, poli);
    vplan_poligono_relleno(salida, poli, 0);
    arr_Destruir(poli);
}

// Returns FALSO only when interior_dibuja reports a nonzero count. A block with no graphic file,
// or one outside the window, returns CIERTO because there was nothing to draw.
BOOL caj_dibuja_grafico(const caj_t *c, vplan_salida_t *salida, double x, double y, array_t *claves,
                        BOOL seleccionado, int16_t modo, double dx, double dy, const texto_var_t *textos)
{
    if (c == NULL || salida == NULL || c->NombreFicheroGrafico == NULL) return CIERTO;
    const double x0 = dx + x, y0 = dy + y, x1 = x0 + c->ancho, y1 = y0 + c->alto;
    if (vplan_salida(salida) == SALIDA_PANTALLA) {
        double vx0, vy0, vx1, vy1;
        e0_GetVentanaMetros(&vx0, &vy0, &vx1, &vy1);
        // Minimum and maximum are taken on both sides, so the test holds whichever way round the
        // corners come. A block that just touches the window's edge is still drawn.
        if (std::max(x0, x1) < std::min(vx0, vx1) || std::min(x0, x1) > std::max(vx0, vx1) ||
            std::max(y0, y1) < std::min(vy0, vy1) || std::min(y0, y1) > std::max(vy0, vy1))
            return CIERTO;   // off the screen
    }
    interior_t *in = interior_crea(c->NombreFicheroGrafico);
    // The totals are required by the call but not used here; their array is freed straight
    // afterwards.
    totales_t totales = {};
    // the title block's plot file is in metres on paper, the sheet in centimetres
    const uint32_t faltan = interior_dibuja(in, salida, x, y, dx, dy, claves, seleccionado, &totales, 0, 0, 0,
                                            1.0, 0.0, 1.0, FALSO, modo, textos);
    mem_free(totales.totales);
    interior_libera(&in);
    return faltan == 0 ? CIERTO : FALSO;
}

void caj_graba(const caj_t *c, FILE *f)
{
    ctxt_graba_double(f, c->ancho);
    ctxt_graba_double(f, c->alto);
    ctxt_graba_nombre(f, c->NombreFicheroGrafico != NULL ? c->NombreFicheroGrafico : CAJ_VACIO);
}

// The name is the rest of the line, so it may contain spaces. "21", tab, "29.7", tab, "mi hoja",
// tab gives 21, 29.7 and "mi hoja". The block is changed only once both numbers have been
// converted.
BOOL caj_lee(caj_t *c, ctxt_t *t)
{
    std::string linea;
    if (!ctxt_lee_linea(t, &linea)) return FALSO;
    // two values, each closed by its tab, then the rest of the line
    std::vector<std::string> v;
    size_t pos = 0;
    for (int k = 0; k < 2; k++) {
        while (pos < linea.size() && (linea[pos] == '\t' || linea[pos] == ' ')) pos++;
        size_t fin = pos;
        while (fin < linea.size() && linea[fin] != '\t' && linea[fin] != ' ') fin++;
        if (fin == pos) return ctxt_falla(t, "faltan valores en la línea");
        v.push_back(linea.substr(pos, fin - pos));
        // Steps over just one separator, and never past the end of the line, where the substr
        // below would throw.
        pos = fin < linea.size() ? fin + 1 : fin;
    }
    double ancho, alto;
    if (!ctxt_a_double(t, v[0], &ancho) || !ctxt_a_double(t, v[1], &alto)) return FALSO;
    std::string nombre = linea.substr(pos);
    if (!nombre.empty() && nombre.back() == '\t') nombre.pop_back();
    c->ancho = ancho;
    c->alto = alto;
    // CAJ_VACIO is what caj_graba writes for a block without a graphic file, so it is read back as
    // NULL.
    pon_cadena(&c->NombreFicheroGrafico, nombre.empty() || nombre == CAJ_VACIO ? NULL : nombre.c_str());
    return CIERTO;
}

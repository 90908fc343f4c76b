// dgmef2d.cpp - scale limits, band filling and the colour scale of the 2D results view.
#define MODULO_FUENTE "dgmef2d (ARMADO2D)"

#include "dgmef2d.h"

#include <cmath>
#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "cursores.h"
#include "dialogos.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herram.h"
#include "herrplan.h"
#include "mui.h"
#include "obcmbtab.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utldgmur.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vplpanta.h"
#include "zonas.h"
#include "defmath.h"
#include "lamhorm.h"
#include "velkmath.h"
#include "velkspy.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"
#include "vplmetr.h"
#include "plgruesa.h"
#include "tsplana.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
#define TEXTO_UNIDADES 39
#define TEXTO_MINIMO_MARCA 40
#define TEXTO_MAXIMO_MARCA 41
#define TEXTO_MINIMO 42
#define TEXTO_MAXIMO 43
#define TEXTO_VALOR_UNICO 64
#define COLOR_MARCO 7
#define COLOR_VALOR_UNICO 8

// Colours from the lowest band to the highest. The count is odd so that a scale through zero has a
// middle band around it: entry 5 of 11. dibuja_malla also counts on 11 entries when it picks a
// colour by sector.
static const uint16_t s_paleta[11] = {4, 6, 2, 3, 1, 15, 9, 11, 10, 14, 12};

// ---------------------------------------------------------------------------
// Palette and scale limits
// ---------------------------------------------------------------------------

array_t *mef2d_crea_paleta(void)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t c : s_paleta) arr_InsertarUShort(a, arr_GetNumElementos(a), c);
    return a;
}

// Chooses the scale so that the middle band separates the signs. Values of one sign fill the
// middle band and those on their side; values reaching zero get a scale symmetric about it. The
// lower limit, upper limit and band width are each optional outputs.
void mef2d_limites_escala(double minimo, double maximo, int numColores, double *plo, double *phi, double *ppaso)
{
    ASERTO(minimo < maximo);
    ASERTO(numColores % 2 == 1);
    if (numColores < 1) numColores = 1;
    double lo, hi, paso;
    if (minimo >= 1e-10 || maximo <= -1e-10) {   // one sign: the values take (n + 1) / 2 bands
        // With 11 colours, k is 6. Values from 2 to 14 give a width of 12 / 6 * 1.0001 = 2.0002
        // and lo = 2 - 5 * 2.0002 = -8.001, so they take bands 5 to 10. The slight widening keeps
        // the far end of the values inside the last of the six bands despite rounding.
        const int k = numColores / 2 + 1;
        paso = (maximo - minimo) / k * 1.0001;
        if (minimo >= 1e-10) {
            lo = minimo - paso * (numColores / 2);
            hi = maximo;
        } else {
            lo = minimo;
            hi = minimo + paso * numColores;
        }
    } else {                                     // through zero: symmetric
        // Values from -3 to 5 give the scale -5 to 5 with bands of 10 / 11, the middle one around
        // zero. A minimum of exactly 0 comes here too, so 0 to 5 also runs from -5 to 5.
        const double m = std::fmax(std::fabs(minimo), std::fabs(maximo));
        hi = m;
        lo = -m;
        paso = 2. * m / numColores;
    }
    if (plo != NULL) *plo = lo;
    if (phi != NULL) *phi = hi;
    if (ppaso != NULL) *ppaso = paso;
}

// ---------------------------------------------------------------------------
// Band filling
// ---------------------------------------------------------------------------

struct punto_banda {
    double x, y;
    // Zero-based. A corner carries the band of its value, and a crossing point the band entered
    // there when going round the ring.
    int banda;
};

// Finds the zero-based band of a value; a band includes its upper edge. The value is first lowered
// by .0001 of a band, so one a hair above an edge still counts below it. With lo 0, hi 10 and 5
// bands, 4 becomes 3.9998 and gives band 1, while 4.001 becomes 4.0008 and gives band 2. Values
// under the scale give band 0.
int mef2d_banda_valor(double valor, double lo, double hi, int n)
{
    if (n < 1 || !(hi > lo)) return 0;   // no bands to place it in
    const double inc = (hi - lo) / n;
    ASERTO_TEXTO(valor > lo - .00001 * inc, "valor > valor_minimo - .00001 * incremento_valor");
    ASERTO_TEXTO(valor < hi + .00001 * inc, "valor < valor_maximo + .00001 * incremento_valor");
    const double v = valor - .0001 * inc;
    int j = 1;
    while (j <= n && lo + j * inc < v) j++;
    ASERTO_TEXTO(j <= n, "j <= num_colores");
    if (j > n) j = n;   // above the scale: the top band
    return j - 1;
}

// Fills cuantos consecutive ring points from desde on in one colour. The index wraps, because the
// piece cut off usually starts near the end of the ring and runs on through its first point. The
// palette must not be empty, which mef2d_rellena_bandas has checked.
static void rellena(vplan_salida_t *salida, const array_t *colores, const std::vector<punto_banda> &anillo,
                    size_t desde, size_t cuantos, int banda)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (size_t k = 0; k < cuantos; k++) {
        const punto_banda &q = anillo[(desde + k) % anillo.size()];
        arr_AnyadirPunto2D(p, q.x, q.y);
    }
    const uint32_t n = arr_GetNumElementos(colores);
    const uint32_t b = banda < 0 ? 0 : (uint32_t)banda < n ? (uint32_t)banda : n - 1;
    vplan_poligono_relleno(salida, p, (BYTE)arr_GetUShort(colores, b));
    arr_Destruir(p);
}

// The ring with the crossing points of every edge, the closing one included.
static std::vector<punto_banda> anillo_con_cortes(const array_t *puntos, const array_t *valores, double lo,
                                                  double hi, int n)
{
    const double inc = (hi - lo) / n;
    const uint32_t N = arr_GetNumElementos(puntos);
    std::vector<punto_banda> anillo;
    for (uint32_t i = 0; i < N; i++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(puntos, i, &x1, &y1);
        arr_GetPunto2D(puntos, (i + 1) % N, &x2, &y2);
        const double va = arr_GetDouble(valores, i), vb = arr_GetDouble(valores, (i + 1) % N);
        const int b1 = mef2d_banda_valor(va, lo, hi, n), b2 = mef2d_banda_valor(vb, lo, hi, n);
        anillo.push_back({x1, y1, b1});
        if (b1 == b2) continue;
        // Two bands can differ while the values hardly do, so the length is tested before it
        // divides.
        const double A = std::fabs(vb - va);
        if (!(A > 0.)) continue;
        const bool baja = b2 < b1;
        // f is the fraction of the edge at the first crossing. With bands of 2 from 0, the edge
        // from 1 to 5 goes from band 0 to 2: f = (2 - 1) / 4 = 0.25, then 0.25 + 2 / 4 = 0.75,
        // where the values are 2 and 4. Going down from 5 to 1, f starts at (5 - 4) / 4 = 0.25,
        // the crossing of 4.
        double f = baja ? (va - lo - b1 * inc) / A : (lo + (b1 + 1) * inc - va) / A;
        int banda = b1;
        for (int k = 0; k < std::abs(b2 - b1); k++, f += inc / A) {
            // The tolerance in mef2d_banda_valor can leave a corner just past the edge of its
            // band, which gives a slightly negative f; the clamp keeps the point on the side.
            const double t = f < 0. ? 0. : f > 1. ? 1. : f;
            banda += baja ? -1 : 1;
            anillo.push_back({x1 + t * (x2 - x1), y1 + t * (y2 - y1), banda});
        }
    }
    return anillo;
}

void mef2d_rellena_bandas(vplan_salida_t *salida, const array_t *colores, const array_t *puntos,
                          const array_t *valores, double lo, double hi)
{
    if (salida == NULL || colores == NULL || puntos == NULL || valores == NULL) {
        ASERTO(salida != NULL && colores != NULL && puntos != NULL && valores != NULL);
        return;
    }
    const int n = (int)arr_GetNumElementos(colores);
    ASERTO_TEXTO(n > 2, "num_colores > 2");
    ASERTO_TEXTO(n < 30, "num_colores < 30");
    ASERTO_TEXTO(arr_GetTipoArray(puntos) == array_CIRCULAR, "arr_GetTipoArray(coord_nodos) == array_CIRCULAR");
    ASERTO_TEXTO(arr_GetTipoArray(valores) == array_CIRCULAR,
                 "arr_GetTipoArray(valores_nodos) == array_CIRCULAR");
    const uint32_t num_nodos = arr_GetNumElementos(puntos);
    ASERTO_TEXTO(num_nodos == arr_GetNumElementos(valores), "num_nodos == arr_GetNumElementos(valores_nodos)");
    ASERTO_TEXTO(hi > lo, "valor_maximo > valor_minimo");
    // Repeats the asserted conditions as a real test, so that bad input draws nothing, and adds
    // that a polygon needs three corners.
    if (n <= 2 || n >= 30 || num_nodos != arr_GetNumElementos(valores) || !(hi > lo) || num_nodos < 3) return;

    // Corner values 1, 5, 5 with bands of 2 from 0 give a ring of seven points in bands 0, 1, 2,
    // 2, 2, 1, 0. The loop cuts single-band pieces off this ring until what is left has one band.
    std::vector<punto_banda> r = anillo_con_cortes(puntos, valores, lo, hi, n);
    size_t giros = 0;   // turns since the last cut
    while (r.size() > 2) {
        const size_t np = r.size();
        const int b0 = r[0].banda;
        // j becomes the first point that leaves the band of r[0]; p is found going back from the
        // end, as the start of the run that joins r[0] across the end of the ring. In the ring 0,
        // 1, 2, 2, 2, 1, 0 that gives j = 1 and p = 6.
        size_t j = 0;
        while (j < np - 1 && r[j].banda == b0) j++;
        size_t p = np - 1;
        while (p > j && r[p - 1].banda == b0) p--;
        // A piece can be cut off when both its neighbours are in the same band, that is, when it
        // lies at an end of the values. A run between two different bands has to wait, and so does
        // one whose start is not yet at p; the ring is then turned by one point and tried again.
        const bool girar = (r[j].banda == r[p - 1].banda && r[p].banda != b0 && np > 3) ||
                           (r[j].banda != r[p - 1].banda && j != p);
        if (girar) {
            // Each cut resets the counter, so passing np means that every starting point has been
            // tried on this ring. Filling the rest in one colour ends a loop that would otherwise
            // turn forever.
            if (++giros > np) {   // a whole turn without a cut: the ring has no single-band piece to cut
                ASERTO_TEXTO(FALSO, "giros_anillo <= num_puntos");
                rellena(salida, colores, r, 0, np, b0);
                return;
            }
            punto_banda q = r[0];
            r.erase(r.begin());
            r.push_back(q);
            continue;
        }
        // No second band separates the two ends of the run, so the whole remaining ring is one
        // band: the last piece.
        if (j == p) {
            rellena(salida, colores, r, 0, np, b0);
            return;
        }
        // Counts the points from p to the end and from 0 to j, both included. With j = 1, p = 6
        // and np = 7 it is 3: the last point, the corner and the first crossing. As j is at least
        // 1 and p at most np - 1, a piece has three points or more and the ring shrinks with each
        // cut.
        const size_t puntos_poligono = j + np - p + 1;
        ASERTO(puntos_poligono <= np);
        rellena(salida, colores, r, p, puntos_poligono, b0);
        // Points j and p stay in the ring as well as in the piece, since the line between them is
        // the border of both. In the example 6 points remain, 7 + 2 - 3; the next turn cuts the
        // four-sided strip of band 1 and leaves band 2.
        std::vector<punto_banda> resto(r.begin() + (long)j, r.begin() + (long)p + 1);
        ASERTO_TEXTO(resto.size() == np + 2 - puntos_poligono,
                     "arr_GetNumElementos(puntos_corte) == num_puntos + 2 - puntos_poligono");
        r.swap(resto);
        giros = 0;
    }
}

// ---------------------------------------------------------------------------
// The legend
// ---------------------------------------------------------------------------

void mef2d_cuadro_color(vplan_salida_t *salida, double x, double y, double lado, BYTE colorBorde,
                        BYTE colorRelleno)
{
    const double m = lado / 2.;   // corners in the crossed order of the solids
    vplan_pon_color(salida, colorRelleno);
    vplan_solido(salida, x - m, y - m, x + m, y - m, x - m, y + m, x + m, y + m, CIERTO);
    vplan_pon_color(salida, colorBorde);
    vplan_solido(salida, x - m, y - m, x + m, y - m, x - m, y + m, x + m, y + m, FALSO);
}

static BYTE color_banda(const datos_mef2d_t *d, int banda)
{
    const uint32_t n = d->colores != NULL ? arr_GetNumElementos(d->colores) : 0;
    if (n == 0) return COLOR_MARCO;
    // Clamped because dibuja_escala finds its bands by rounding, which can fall one beyond either
    // end of the palette.
    const uint32_t b = banda < 0 ? 0 : (uint32_t)banda < n ? (uint32_t)banda : n - 1;
    return (BYTE)arr_GetUShort(d->colores, b);
}

static void texto(vplan_salida_t *s, const char *t, double x, double y, BYTE just, double alto)
{
    vplan_texto(s, t, x, y, just, alto, 0.8 * alto, 1., 0., 0);
}

static const char *texto_catalogo(uint16_t n)
{
    const char *t = msg_texto(CATALOGO_ARMADO2D, n);
    return t != NULL ? t : "";
}

// The legends' text height: the standard text of the channel they go on.
static double alto_texto(const vplan_salida_t *salida)
{
    double t = 0.;
    vplan_metricas_texto(salida, &t, NULL);
    return t;
}

static void dibuja_escala(vplan_salida_t *salida, const datos_mef2d_t *d, double t)
{
    if (salida == NULL || d == NULL || d->colores == NULL) return;
    ASERTO_TEXTO(d->minimo < d->maximo, "datos->minimo < datos->maximo");
    const int n = (int)arr_GetNumElementos(d->colores);
    ASERTO_TEXTO(n % 2 == 1, "numColores % 2 == 1");
    if (!(d->minimo < d->maximo) || n < 1) return;
    const double w = 0.8 * t, h = 1.2 * t;
    double lo = 0., paso = 1.;
    // The scale is worked out again from the stored minimum and maximum with the function that
    // dibuja_bandas used, so legend and plan agree. It stays in the unit of the results;
    // conv_convierte is applied to the labels alone.
    mef2d_limites_escala(d->minimo, d->maximo, n, &lo, NULL, &paso);
    // Finds the bands holding the extremes. For -3 to 5 on 11 bands, lo is -5 and the width 0.909:
    // the minimum gives 2.2, so band 2; the maximum gives 11, so band 10. Rounding up and taking
    // one off places a maximum on a band's upper edge in that band rather than in one past the
    // top.
    const int kmin = redondea_abajo_int((d->minimo - lo) / paso);
    const int kmax = redondea_arriba_int((d->maximo - lo) / paso) - 1;
    char b[160];

    mef2d_cuadro_color(salida, -t, 0., t / 2., COLOR_MARCO, color_banda(d, kmin));
    vplan_pon_color(salida, COLOR_MARCO);
    snprintf(b, sizeof b, "%s: %g", texto_catalogo(TEXTO_MINIMO), conv_convierte(1, d->tipoUnidad, d->minimo));
    texto(salida, b, 0., 0., 13, t);
    mef2d_cuadro_color(salida, -t, h, t / 2., COLOR_MARCO, color_banda(d, kmax));
    vplan_pon_color(salida, COLOR_MARCO);
    snprintf(b, sizeof b, "%s: %g", texto_catalogo(TEXTO_MAXIMO), conv_convierte(1, d->tipoUnidad, d->maximo));
    texto(salida, b, 0., h, 13, t);
    // y grows upwards from here: the two summary rows lie at 0 and h, then comes the row of the
    // unit if there is one, and then the bands from the lowest to the highest.
    double y = 2.5 * h;
    if (d->tipoUnidad != CNV_NO_CONVERSION) {
        vplan_pon_color(salida, COLOR_MARCO);
        snprintf(b, sizeof b, "%s: %s", texto_catalogo(TEXTO_UNIDADES), conv_texto_unidad(d->tipoUnidad));
        texto(salida, b, 0., y, 13, t);
        y += 1.5 * h;
    }
    for (int i = 0; i < n; i++, y += h) {
        const double v = lo + i * paso;
        vplan_pon_color(salida, color_banda(d, i));
        vplan_solido(salida, 0., y, 2. * h, y, 0., y + h, 2. * h, y + h, CIERTO);
        vplan_pon_color(salida, COLOR_MARCO);
        vplan_solido(salida, 0., y, 2. * h, y, 0., y + h, 2. * h, y + h, FALSO);
        snprintf(b, sizeof b, "< %g", conv_convierte(1, d->tipoUnidad, v));
        texto(salida, b, 2. * h + w, y, 13, t);
        if (i == kmin) {
            snprintf(b, sizeof b, "%s >", texto_catalogo(TEXTO_MINIMO_MARCA));
            // The mark stands at the value's own height within the band. With bands of 0.909 from
            // -5, band 2 starts at -3.182, so a minimum of -3 is marked 0.2 of the row above its
            // lower edge.
            texto(salida, b, -w, y + h * (d->minimo - v) / paso, 15, t);
        }
        if (i == kmax) {
            snprintf(b, sizeof b, "%s >", texto_catalogo(TEXTO_MAXIMO_MARCA));
            texto(salida, b, -w, y + h * (d->maximo - v) / paso, 15, t);
        }
    }
    // In the loop each band is labelled at its lower edge, so the upper edge of the last one still
    // needs a label: n bands have n + 1.
    snprintf(b, sizeof b, "< %g", conv_convierte(1, d->tipoUnidad, lo + n * paso));
    texto(salida, b, 2. * h + w, y, 13, t);
}

// The square and the value, on any channel.
static void valor_unico(vplan_salida_t *s, double t, double valor, uint16_t tipoUnidad)
{
    char b[160];
    mef2d_cuadro_color(s, 0., 0., t / 2., COLOR_MARCO, COLOR_VALOR_UNICO);
    vplan_pon_color(s, COLOR_MARCO);
    snprintf(b, sizeof b, "%g %s", conv_convierte(1, tipoUnidad, valor), conv_texto_unidad(tipoUnidad));
    texto(s, b, t, 0., 13, t);
}

void mef2d_dibuja_escala(vplan_salida_t *salida, const datos_mef2d_t *d)
{
    dibuja_escala(salida, d, alto_texto(salida));
}

static void dibuja_valor_unico(vplan_salida_t *salida, const datos_mef2d_t *d, double t)
{
    if (salida == NULL || d == NULL) return;
    const double valor = (d->minimo + d->maximo) / 2.;
    ASERTO_TEXTO(std::fabs(d->minimo - valor) < 1e-12, "fabs(datos->minimo - valor) < 1e-12");
    double xmin = 0., ymin = 0., xmax = 0., ymax = 0.;
    // The square and its value are first drawn on a limits channel to learn their extent; the
    // caption is then centred above them. Both drawings must use the same text height t, or the
    // caption would be off centre.
    vplan_salida_t *limites = vplan_crea_salida_limites();
    valor_unico(limites, t, valor, d->tipoUnidad);
    vplan_limites_salida(limites, &xmin, &ymin, &xmax, &ymax);
    vplan_cierra_salida(limites);
    valor_unico(salida, t, valor, d->tipoUnidad);
    texto(salida, texto_catalogo(TEXTO_VALOR_UNICO), (xmin + xmax) / 2., ymax + t / 2., 2, t);
}

void mef2d_dibuja_valor_unico(vplan_salida_t *salida, const datos_mef2d_t *d)
{
    dibuja_valor_unico(salida, d, alto_texto(salida));
}

// ---------------------------------------------------------------------------
// Triangles and the view's inputs
// ---------------------------------------------------------------------------

triangulo_mef2d *mef2d_crea_triangulo(uint32_t indiceSector, double x1, double y1, double x2, double y2, double x3,
                                      double y3, const double medios[3][2], int32_t nudo1, int32_t nudo2,
                                      int32_t nudo3, array_t *esfSinPromediar)
{
    triangulo_mef2d *t = (triangulo_mef2d *)mem_malloc(sizeof(triangulo_mef2d));
    *t = triangulo_mef2d{};
    // The triangle takes over esfSinPromediar, which mef2d_libera_triangulo destroys with it; the
    // caller must not release it as well. medios may be NULL, and its points are then 0.
    t->indiceSector = indiceSector;
    t->x1 = x1, t->y1 = y1, t->x2 = x2, t->y2 = y2, t->x3 = x3, t->y3 = y3;
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 2; j++) t->medios[k][j] = medios != NULL ? medios[k][j] : 0.;
    t->nudo1 = nudo1, t->nudo2 = nudo2, t->nudo3 = nudo3;
    t->esfSinPromediar = esfSinPromediar;
    return t;
}

static void libera_array(void *a) { arr_Destruir((array_t *)a); }

void mef2d_libera_triangulo(triangulo_mef2d *t)
{
    ASERTO_TEXTO(t != NULL, "(triangulo) != NULL");
    if (t == NULL) return;
    // The elements are arrays themselves, one for each corner, so they are destroyed before the
    // array that holds them.
    if (t->esfSinPromediar != NULL) arr_DestruirPunteros(t->esfSinPromediar, libera_array);
    mem_free(t);
}

static uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

static const triangulo_mef2d *triangulo_de(const array_t *ts, uint32_t i)
{
    return i < num(ts) ? (const triangulo_mef2d *)arr_GetPuntero(ts, i) : NULL;
}

static const nudo_muro *nudo_de(const array_t *ns, int32_t i)
{
    // The sign is tested before the cast, since a negative index would become a large unsigned
    // one. Every caller tests for the NULL that stands for a node that does not exist.
    return i >= 0 && (uint32_t)i < num(ns) ? (const nudo_muro *)arr_GetPuntero(ns, (uint32_t)i) : NULL;
}

// Reports a failed input check and answers FALSO.
static BOOL falla(const char *texto)
{
    // The line reported is the one of this call, the same for all checks, so the text is what
    // tells them apart.
    error_aserto(texto, MODULO_FUENTE, __LINE__);
    return FALSO;
}

// Checks once, before the view opens, what the mesh must keep: each triangle has its three nodes,
// they share its sector, and they lie at its corners to within a millionth. The unaveraged forces
// must be there for all triangles, as three arrays, or for none. An empty mesh passes.
BOOL mef2d_comprueba_entrada(const array_t *ts, const array_t *ns, BOOL hayEsfSinPromediar)
{
    for (uint32_t i = 0; i < num(ts); i++) {
        const triangulo_mef2d *t = triangulo_de(ts, i);
        if (t == NULL) return falla("(triangulo) != NULL");
        const nudo_muro *n1 = nudo_de(ns, t->nudo1), *n2 = nudo_de(ns, t->nudo2), *n3 = nudo_de(ns, t->nudo3);
        if (n1 == NULL || n2 == NULL || n3 == NULL) return falla("(nudo1) != NULL && (nudo2) != NULL && (nudo3) != NULL");
        if (n1->indice_sector != n2->indice_sector) return falla("nudo1->indice_sector == nudo2->indice_sector");
        if (n1->indice_sector != n3->indice_sector) return falla("nudo1->indice_sector == nudo3->indice_sector");
        if (t->indiceSector != n1->indice_sector)
            return falla("triangulo->indiceSector == (unsigned long)nudo1->indice_sector");
        if (!(std::fabs(n1->x - t->x1) < .000001 && std::fabs(n1->y - t->y1) < .000001 &&
              std::fabs(n2->x - t->x2) < .000001 && std::fabs(n2->y - t->y2) < .000001 &&
              std::fabs(n3->x - t->x3) < .000001 && std::fabs(n3->y - t->y3) < .000001))
            return falla("fabs(nudo1->x - triangulo->x1) < .000001 && ...");
        if (hayEsfSinPromediar && (t->esfSinPromediar == NULL || num(t->esfSinPromediar) != 3))
            return falla("(triangulo->esfSinPromediar) != NULL");
        if (!hayEsfSinPromediar && t->esfSinPromediar != NULL) return falla("triangulo->esfSinPromediar == NULL");
    }
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Kept settings
// ---------------------------------------------------------------------------

static int32_t s_ajustes[MEF2D_NUM_AJUSTES] = {};
// The last view's choices, kept for the next one while the program runs. s_datosCalc is compared
// and never followed, so it does no harm that the calculation may be gone by then.
static uint16_t s_hipotesis = 0, s_modo = 0;
static const void *s_datosCalc = NULL;

void mef2d_reinicia_ajustes(void)
{
    for (int32_t &a : s_ajustes) a = 0;
    s_hipotesis = s_modo = 0;
    s_datosCalc = NULL;
}

void mef2d_restaura_ajustes(datos_mef2d_t *d, uint16_t numHipReal, uint16_t numModos)
{
    if (d == NULL) return;
    for (int k = 0; k < MEF2D_NUM_AJUSTES; k++) d->ajustes[k] = s_ajustes[k];
    d->hipotesis = s_hipotesis;
    d->modoSel = s_modo;
    // For another calculation the old hypothesis and mode numbers mean nothing and go back to 0;
    // the kind of result and its settings are kept.
    if (d->datosCalc != s_datosCalc) d->hipotesis = d->modoSel = 0;
    // The kinds after MEF2D_PRINCIPALES need the unaveraged forces, so this test depends on the
    // order of the kinds. Without those forces the view falls back to kind 0.
    if (d->ajustes[MEF2D_AJ_TIPO] > MEF2D_PRINCIPALES && !d->hayEsfSinPromediar) d->ajustes[MEF2D_AJ_TIPO] = 0;
    if (d->hipotesis >= numHipReal) d->hipotesis = 0;
    if (d->modoSel >= numModos) d->modoSel = 0;
}

void mef2d_guarda_ajustes(const datos_mef2d_t *d)
{
    if (d == NULL) return;
    for (int k = 0; k < MEF2D_NUM_AJUSTES; k++) s_ajustes[k] = d->ajustes[k];
    s_hipotesis = d->hipotesis;
    s_modo = d->modoSel;
    s_datosCalc = d->datosCalc;
}

// ---------------------------------------------------------------------------
// Values at the corners
// ---------------------------------------------------------------------------

double mef2d_tension(const double e[8], int c, double z, double t)
{
    const double I = t * t * t / 12.;
    switch (c) {
    case 0: return e[0] / t + z * e[3] / I;
    case 1: return e[1] / t + z * e[4] / I;
    case 2: return e[2] / t + z * e[5] / I;
    case 3: return e[6] / t;
    case 4: return e[7] / t;
    default: return 0.;
    }
}

// Element i of a node's array, FALSO when it lies past it.
static BOOL elemento(const array_t *a, uint32_t i, double *v)
{
    if (a == NULL || i >= arr_GetNumElementos(a)) return FALSO;
    *v = arr_GetDouble(a, i);
    return CIERTO;
}

// The eight forces of a node for the record's hypothesis, times its factor.
static BOOL esfuerzos_nudo(const datos_mef2d_t *d, const nudo_muro *n, double e[8])
{
    for (uint32_t c = 0; c < 8; c++) {
        // A node's forces are stored eight to a hypothesis, one hypothesis after another:
        // component 3 of hypothesis 2 is element 19. Displacements follow the same plan in groups
        // of six.
        if (!elemento(n->esfuerzos, c + 8u * d->hipFront, &e[c])) return FALSO;
        e[c] *= d->factor;
    }
    return CIERTO;
}

// Refuses a thickness of .01 or less, or one that is not a number, since mef2d_tension divides by
// it and by its cube. Callers skip the triangle or the sector on FALSO.
static BOOL espesor_sector(const datos_mef2d_t *d, uint32_t sector, double *t)
{
    if (!elemento(d->espesores, sector, t)) return FALSO;
    ASERTO_TEXTO(*t > .01, "espesorMuro > .01");
    return *t > .01;
}

// Distance from the middle plane: half the thickness for face 0, nothing for face 1, minus half
// for face 2.
static double z_cara(int cara, double t) { return cara == 0 ? t / 2. : cara == 1 ? 0. : -t / 2.; }

// Gives the value at corner k for the kind and settings chosen. FALSO means that it is missing or
// a setting is out of range; *v may have been written by then and must not be used.
static BOOL valor_esquina(const datos_mef2d_t *d, const triangulo_mef2d *t, int k, double *v)
{
    const int32_t indices[3] = {t->nudo1, t->nudo2, t->nudo3};
    const nudo_muro *n = nudo_de(d->nudos, indices[k]);
    if (n == NULL) return FALSO;
    const int32_t *a = d->ajustes;
    switch (a[MEF2D_AJ_TIPO]) {
    case MEF2D_DESPLAZAMIENTOS: {
        const int32_t c = a[MEF2D_AJ_DESPLAZAMIENTO];
        if (c < 0 || c > 6) return FALSO;
        if (c < 6) {
            if (!elemento(n->desplazamientos, (uint32_t)c + 6u * d->hipFront, v)) return FALSO;
            *v *= d->factor;
            return CIERTO;
        }
        // Each component takes the factor before it is squared: translations 3, 4 and 0 with
        // factor 2 give the root of 36 + 64, which is 10. The length is therefore never negative,
        // even if the factor is.
        double s = 0.;   // the translation's length, never the rotations'
        for (uint32_t j = 0; j < 3; j++) {
            double u;
            if (!elemento(n->desplazamientos, j + 6u * d->hipFront, &u)) return FALSO;
            s += u * d->factor * u * d->factor;
        }
        *v = std::sqrt(s);
        return CIERTO;
    }
    case MEF2D_ESFUERZOS:
    case MEF2D_DIFERENCIAS: {
        const int32_t c = a[MEF2D_AJ_ESFUERZO];
        if (c < 0 || c > 7) return FALSO;
        if (!elemento(n->esfuerzos, (uint32_t)c + 8u * d->hipFront, v)) return FALSO;
        // The difference is the node's averaged force less the triangle's own at that corner. Both
        // are still unscaled here, so the factor below is applied once to the result.
        if (a[MEF2D_AJ_TIPO] == MEF2D_DIFERENCIAS) {
            ASERTO_TEXTO(d->hayEsfSinPromediar, "datos->hayEsfSinPromediar");
            double propio;
            const array_t *e = t->esfSinPromediar != NULL && num(t->esfSinPromediar) == 3
                                   ? (const array_t *)arr_GetPuntero(t->esfSinPromediar, (uint32_t)k)
                                   : NULL;
            if (!elemento(e, (uint32_t)c + 8u * d->hipFront, &propio)) return FALSO;
            *v -= propio;
        }
        *v *= d->factor;
        return CIERTO;
    }
    case MEF2D_TENSIONES: {
        const int32_t c = a[MEF2D_AJ_TENSION], cara = a[MEF2D_AJ_CARA_TENSION];
        double e[8], espesor;
        if (c < 0 || c > 4 || cara < 0 || cara > 2) return FALSO;
        if (!esfuerzos_nudo(d, n, e) || !espesor_sector(d, t->indiceSector, &espesor)) return FALSO;
        *v = mef2d_tension(e, c, z_cara(cara, espesor), espesor);
        return CIERTO;
    }
    case MEF2D_ERROR: {
        ASERTO_TEXTO(d->hayEsfSinPromediar, "datos->hayEsfSinPromediar");
        // Errors are stored by the triangle's position in the list, so the position is searched
        // for by address. All three corners get the same value, which leaves the triangle in one
        // colour. The factor is not applied, as the forces behind the error already include it.
        for (uint32_t i = 0; i < num(d->triangulos) && i < num(d->errores); i++)
            if (triangulo_de(d->triangulos, i) == t) {
                *v = arr_GetDouble(d->errores, i);
                return CIERTO;
            }
        return FALSO;
    }
    default: return FALSO;   // the mesh and the principal stresses have no corner values
    }
}

BOOL mef2d_valores_triangulo(const datos_mef2d_t *d, const triangulo_mef2d *t, double v[3])
{
    if (d == NULL || t == NULL) return FALSO;
    // It is all three corners or none: a single missing value makes dibuja_bandas leave the
    // triangle out of the range and fill it with the neutral colour.
    for (int k = 0; k < 3; k++)
        if (!valor_esquina(d, t, k, &v[k])) return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------------------
// The error estimate (kind 6)
// ---------------------------------------------------------------------------

#define MEF2D_E_ERROR 2500000.
#define MEF2D_NU_ERROR 0.2

void mef2d_libera_error(datos_mef2d_t *d)
{
    if (d == NULL || d->errores == NULL) return;
    arr_Destruir(d->errores);
    // Set to NULL so that a second release does nothing; mef2d_calcula_error starts with one, and
    // the view ends with one.
    d->errores = NULL;
}

// Components c0..c1 of the averaged and of the own forces at the three
// mid-side points of a triangle, point after point; FALSO when a value is missing.
static BOOL esfuerzos_medios(const datos_mef2d_t *d, const triangulo_mef2d *t, uint32_t c0, uint32_t c1,
                             std::vector<double> *prom, std::vector<double> *propios)
{
    const int32_t indices[3] = {t->nudo1, t->nudo2, t->nudo3};
    double e[3][8], p[3][8];
    for (int k = 0; k < 3; k++) {
        const nudo_muro *n = nudo_de(d->nudos, indices[k]);
        // The triangle's own forces must come as one array for each corner. All eight components
        // are read, even those outside c0..c1, so one missing component leaves the triangle out of
        // the estimate.
        const array_t *a = t->esfSinPromediar != NULL && num(t->esfSinPromediar) == 3
                               ? (const array_t *)arr_GetPuntero(t->esfSinPromediar, (uint32_t)k)
                               : NULL;
        if (n == NULL || !esfuerzos_nudo(d, n, e[k])) return FALSO;
        for (uint32_t c = 0; c < 8; c++) {
            if (!elemento(a, c + 8u * d->hipFront, &p[k][c])) return FALSO;
            p[k][c] *= d->factor;
        }
    }
    static const int lados[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto &l : lados)
        for (uint32_t c = c0; c <= c1; c++) {
            // The value at the middle of a side is the mean of its two ends. The values go side by
            // side with the components together, so components 0 to 2 give 9 numbers and 3 to 7
            // give 15; both lists have the same order, as the estimate compares them.
            prom->push_back((e[l[0]][c] + e[l[1]][c]) / 2.);
            propios->push_back((p[l[0]][c] + p[l[1]][c]) / 2.);
        }
    return CIERTO;
}

void mef2d_calcula_error(datos_mef2d_t *d)
{
    if (d == NULL) return;
    // The old errors go first, so that without unaveraged forces errores stays NULL and no stale
    // values are shown. Call this after every change of hypothesis, mode or error setting, with
    // hipFront and factor already up to date.
    mef2d_libera_error(d);
    if (!d->hayEsfSinPromediar) return;
    const uint32_t nt = num(d->triangulos);
    d->errores = arr_Crear(0, elem_DOUBLE, 0);
    // Every triangle starts at 0, so the positions match those of the triangle list and a triangle
    // that is skipped later keeps 0.
    for (uint32_t i = 0; i < nt; i++) arr_AnyadirDouble(d->errores, 0.);
    const BOOL placa = d->ajustes[MEF2D_AJ_MODELO_ERROR] == 1;
    // Model 1 takes the bending components 3 to 7, the other the in-plane ones 0 to 2.
    const uint32_t c0 = placa ? 3 : 0, c1 = placa ? 7 : 2;
    const int metodo = d->ajustes[MEF2D_AJ_OPCION_ERROR];
    // The estimate takes a single thickness, so the triangles are handled sector by sector.
    // indices remembers where each one stands in the full list, since the estimate numbers those
    // of the sector from 0.
    for (uint32_t s = 0; s < num(d->espesores); s++) {
        std::vector<uint32_t> indices;
        std::vector<std::vector<double>> prom, propios;
        std::vector<double> areas;
        for (uint32_t i = 0; i < nt; i++) {
            const triangulo_mef2d *t = triangulo_de(d->triangulos, i);
            if (t == NULL || t->indiceSector != s) continue;
            std::vector<double> a, b;
            if (!esfuerzos_medios(d, t, c0, c1, &a, &b)) continue;
            const size_t k = a.size();
            ASERTO_TEXTO(k == 3 * (c1 - c0 + 1), "k == arr_GetNumElementos(esfGauss)");
            indices.push_back(i);
            prom.push_back(a);
            propios.push_back(b);
            // Half the cross product of two sides, without its sign, so that either order of the
            // corners will do: (0,0), (4,0), (0,3) gives 6.
            areas.push_back(std::fabs(((t->x2 - t->x1) * (t->y3 - t->y1) - (t->x3 - t->x1) * (t->y2 - t->y1)) / 2.));
        }
        if (indices.empty()) continue;   // a sector without triangles has nothing to estimate
        double espesor;
        if (!espesor_sector(d, s, &espesor)) continue;
        const std::vector<double> f =
            placa ? plgruesa_estimacion_error(MEF2D_E_ERROR, MEF2D_NU_ERROR, espesor, 3, prom, propios, areas, 0.05, 2, 2,
                                              metodo)
                  : tsplana_estimacion_error(MEF2D_E_ERROR, MEF2D_NU_ERROR, espesor, 3, prom, propios, areas, 0.05, 2, 2,
                                             metodo);
        const size_t numElem = f.size();
        ASERTO(numElem > 0);
        // Puts the results back at the triangles' own positions; the double bound covers a result
        // longer or shorter than the sector.
        for (size_t j = 0; j < numElem && j < indices.size(); j++) arr_SetDouble(d->errores, indices[j], f[j]);
    }
}

uint16_t mef2d_tipo_unidad(const datos_mef2d_t *d)
{
    const int32_t *a = d->ajustes;
    switch (a[MEF2D_AJ_TIPO]) {
    // Components 3 to 5 have a unit of their own; the length of the translation, component 6,
    // shares that of the translations themselves.
    case MEF2D_DESPLAZAMIENTOS: return a[MEF2D_AJ_DESPLAZAMIENTO] >= 3 && a[MEF2D_AJ_DESPLAZAMIENTO] <= 5 ? 22 : 38;
    case MEF2D_ESFUERZOS:
    // The moments, components 3 to 5, have one unit and the forces another; a difference has the
    // unit of what it compares.
    case MEF2D_DIFERENCIAS: return a[MEF2D_AJ_ESFUERZO] >= 3 && a[MEF2D_AJ_ESFUERZO] <= 5 ? 31 : 2;
    case MEF2D_TENSIONES: return 5;
    default: return CNV_NO_CONVERSION;
    }
}

// ---------------------------------------------------------------------------
// The plan
// ---------------------------------------------------------------------------

#define TOL_VISIBLE 0.00001

static BOOL dentro_rect(double x, double y, double x0, double y0, double x1, double y1)
{
    return x > x0 - TOL_VISIBLE && x < x1 + TOL_VISIBLE && y > y0 - TOL_VISIBLE && y < y1 + TOL_VISIBLE;
}

static double lado(double ax, double ay, double bx, double by, double px, double py)
{
    // Positive when p lies to the left of the line from a to b, negative to the right and 0 on it.
    // Its size is twice the area of the triangle a, b, p.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

static BOOL dentro_triangulo(const triangulo_mef2d *t, double x, double y)
{
    const double a = lado(t->x1, t->y1, t->x2, t->y2, x, y), b = lado(t->x2, t->y2, t->x3, t->y3, x, y),
                 c = lado(t->x3, t->y3, t->x1, t->y1, x, y);
    // A point inside is on the same side of all three edges. Both signs are accepted, as the
    // corners may run either way round; the tolerance lets in points on an edge.
    return (a >= -TOL_VISIBLE && b >= -TOL_VISIBLE && c >= -TOL_VISIBLE) ||
           (a <= TOL_VISIBLE && b <= TOL_VISIBLE && c <= TOL_VISIBLE);
}

static BOOL se_cortan(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double d1 = lado(cx, cy, dx, dy, ax, ay), d2 = lado(cx, cy, dx, dy, bx, by);
    const double d3 = lado(ax, ay, bx, by, cx, cy), d4 = lado(ax, ay, bx, by, dx, dy);
    // Each segment must have its ends on different sides of the other's line. A product of 0
    // counts, so segments that just touch are taken as crossing.
    return d1 * d2 <= 0. && d3 * d4 <= 0.;
}

static BOOL visible(const triangulo_mef2d *t, double x0, double y0, double x1, double y1)
{
    const double tx0 = std::fmin(t->x1, std::fmin(t->x2, t->x3)), tx1 = std::fmax(t->x1, std::fmax(t->x2, t->x3));
    const double ty0 = std::fmin(t->y1, std::fmin(t->y2, t->y3)), ty1 = std::fmax(t->y1, std::fmax(t->y2, t->y3));
    // The cheap test comes first: apart boxes rule out most triangles when the view is zoomed in.
    // What passes is tested for a corner in the window, then for an edge crossing its border.
    if (tx1 < x0 - TOL_VISIBLE || tx0 > x1 + TOL_VISIBLE || ty1 < y0 - TOL_VISIBLE || ty0 > y1 + TOL_VISIBLE)
        return FALSO;
    const double px[3] = {t->x1, t->x2, t->x3}, py[3] = {t->y1, t->y2, t->y3};
    for (int k = 0; k < 3; k++)
        if (dentro_rect(px[k], py[k], x0, y0, x1, y1)) return CIERTO;
    const double rx[4] = {x0, x1, x1, x0}, ry[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 4; j++)
            if (se_cortan(px[k], py[k], px[(k + 1) % 3], py[(k + 1) % 3], rx[j], ry[j], rx[(j + 1) % 4],
                          ry[(j + 1) % 4]))
                return CIERTO;
    // Needed when zoomed in so far that the window lies wholly within one triangle: no corner is
    // inside it and no edges cross, yet the triangle fills it.
    for (int j = 0; j < 4; j++)
        if (dentro_triangulo(t, rx[j], ry[j])) return CIERTO;
    return FALSO;
}

static array_t *puntos(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t tipo)
{
    // The caller destroys the array. tipo is 0 for a plain fill and array_CIRCULAR for the bands,
    // which mef2d_rellena_bandas asserts.
    array_t *p = arr_Crear(0, elem_PUNTO2D, tipo);
    arr_AnyadirPunto2D(p, x1, y1);
    arr_AnyadirPunto2D(p, x2, y2);
    arr_AnyadirPunto2D(p, x3, y3);
    return p;
}

static void rellena_triangulo(vplan_salida_t *s, double x1, double y1, double x2, double y2, double x3, double y3,
                              BYTE color)
{
    array_t *p = puntos(x1, y1, x2, y2, x3, y3, 0);
    vplan_poligono_relleno(s, p, color);
    arr_Destruir(p);
}

static void contorno(vplan_salida_t *s, const triangulo_mef2d *t)
{
    vplan_pon_color(s, COLOR_MARCO);
    vplan_triangulo(s, t->x1, t->y1, t->x2, t->y2, t->x3, t->y3);
}

static BYTE color_paleta(const datos_mef2d_t *d, uint32_t i)
{
    const uint32_t n = num(d->colores);
    return n > 0 ? (BYTE)arr_GetUShort(d->colores, i < n ? i : n - 1) : COLOR_MARCO;
}

// The triangle shrunk by a tenth towards its incentre.
static void encoge(const triangulo_mef2d *t, double p[3][2])
{
    const double a = std::hypot(t->x2 - t->x3, t->y2 - t->y3), b = std::hypot(t->x3 - t->x1, t->y3 - t->y1),
                 c = std::hypot(t->x1 - t->x2, t->y1 - t->y2), s = a + b + c;
    // The incentre is the mean of the corners, each weighted by the length of the opposite side.
    // For (0,0), (4,0), (0,3) the weights are 5, 3 and 4, the incentre is (1,1), and corner (4,0)
    // moves to (3.7, 0.1). The incentre is equally far from all sides, so the gap is even. A
    // triangle shrunk to a point uses its first corner instead of dividing by 0.
    const double ix = s > 0. ? (a * t->x1 + b * t->x2 + c * t->x3) / s : t->x1;
    const double iy = s > 0. ? (a * t->y1 + b * t->y2 + c * t->y3) / s : t->y1;
    const double x[3] = {t->x1, t->x2, t->x3}, y[3] = {t->y1, t->y2, t->y3};
    for (int k = 0; k < 3; k++) p[k][0] = x[k] + 0.1 * (ix - x[k]), p[k][1] = y[k] + 0.1 * (iy - y[k]);
}

static void dibuja_malla(vplan_salida_t *s, const datos_mef2d_t *d, const triangulo_mef2d *t)
{
    const int32_t opcion = d->ajustes[MEF2D_AJ_MALLA];
    if (opcion == 1) {
        double p[3][2];
        encoge(t, p);
        rellena_triangulo(s, p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], 2);
    } else {
        // Option 2 colours by sector, taking the palette from its end: sector 0 gets entry 10,
        // sector 10 entry 0, and sector 11 starts again at entry 10.
        const BYTE color = opcion == 2 ? color_paleta(d, 10u - t->indiceSector % 11u) : 2;
        rellena_triangulo(s, t->x1, t->y1, t->x2, t->y2, t->x3, t->y3, color);
    }
    contorno(s, t);
    if (opcion != 0) return;
    // The radius is one and a half pixels turned into metres, so the dots keep their size on the
    // screen at any zoom. metrosPorPixel must be set before the plan is drawn.
    const double r = 1.5 * d->metrosPorPixel;   // the corners and the further points
    vplan_pon_color(s, 14);
    const double x[6] = {t->x1, t->x2, t->x3, t->medios[0][0], t->medios[1][0], t->medios[2][0]};
    const double y[6] = {t->y1, t->y2, t->y3, t->medios[0][1], t->medios[1][1], t->medios[2][1]};
    for (int k = 0; k < 6; k++) vplan_circulo(s, x[k], y[k], r);
}

static void dibuja_principales(vplan_salida_t *s, const datos_mef2d_t *d, const triangulo_mef2d *t)
{
    rellena_triangulo(s, t->x1, t->y1, t->x2, t->y2, t->x3, t->y3, 11);
    contorno(s, t);
    const int32_t filtro = d->ajustes[MEF2D_AJ_FILTRO_PRINCIPAL], cara = d->ajustes[MEF2D_AJ_CARA_PRINCIPAL];
    double espesor;
    // With a setting out of range or no usable thickness, the triangle keeps its fill and outline
    // but gets no cross.
    if (filtro < 0 || filtro > 2 || cara < 0 || cara > 1 || !espesor_sector(d, t->indiceSector, &espesor)) return;
    const double z = cara == 0 ? espesor / 2. : -espesor / 2.;
    const int32_t indices[3] = {t->nudo1, t->nudo2, t->nudo3};
    // The stresses of the three corners are averaged before the principal ones are sought.
    // Averaging principal values instead would mix different directions.
    double sx = 0., sy = 0., sxy = 0.;
    for (int32_t i : indices) {
        double e[8];
        const nudo_muro *n = nudo_de(d->nudos, i);
        if (n == NULL || !esfuerzos_nudo(d, n, e)) return;
        sx += mef2d_tension(e, 0, z, espesor) / 3.;
        sy += mef2d_tension(e, 1, z, espesor) / 3.;
        sxy += mef2d_tension(e, 2, z, espesor) / 3.;
    }
    double sI = 0., sII = 0., angulo = 0.;
    lamhorm_tensiones_principales(sx, sy, sxy, &sI, &sII, &angulo);
    const double g = 8. * d->metrosPorPixel;
    const double cx = (t->x1 + t->x2 + t->x3) / 3., cy = (t->y1 + t->y2 + t->y3) / 3.;
    const double x[3] = {t->x1, t->x2, t->x3}, y[3] = {t->y1, t->y2, t->y3};
    // The centre must be at least an arm's length from every side, so that the cross stays inside
    // its triangle. Zooming in shortens the arm in metres, and the crosses of smaller triangles
    // then appear.
    for (int k = 0; k < 3; k++)   // too small for the cross
        if (double px, py; mt_distancia_punto_recta(cx, cy, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], &px, &py) < g)
            return;
    const double ux = g * std::cos(angulo), uy = g * std::sin(angulo);
    // Filter 0 draws both arms, 1 the positive stresses and 2 the rest, with 0 counted among the
    // rest. This arm lies along angulo and stands for sII; the one for sI below is at right angles
    // to it. The colour gives the sign, and both arms have the same length whatever the stress.
    if (filtro == 0 || (filtro == 1 && sII > 0.) || (filtro == 2 && sII <= 0.)) {
        vplan_pon_color(s, sII > 0. ? 12 : 9);
        vplan_linea(s, cx - ux, cy - uy, cx + ux, cy + uy);
    }
    if (filtro == 0 || (filtro == 1 && sI > 0.) || (filtro == 2 && sI <= 0.)) {
        vplan_pon_color(s, sI > 0. ? 12 : 9);
        vplan_linea(s, cx + uy, cy - ux, cx - uy, cy + ux);
    }
}

static BOOL tipo_de_bandas(int32_t tipo)
{
    return tipo == MEF2D_DESPLAZAMIENTOS || tipo == MEF2D_ESFUERZOS || tipo == MEF2D_TENSIONES ||
           tipo == MEF2D_DIFERENCIAS || tipo == MEF2D_ERROR;
}

static void dibuja_bandas(vplan_salida_t *s, datos_mef2d_t *d, const std::vector<const triangulo_mef2d *> &vis)
{
    // Two passes are needed: no triangle can be coloured until the range of all the visible ones
    // is known. Hidden triangles take no part, so the scale changes as the user zooms or moves.
    std::vector<std::array<double, 3>> valores(vis.size());
    std::vector<bool> con_valor(vis.size(), false);
    double minimo = 0., maximo = 0.;
    bool alguno = false;
    for (size_t i = 0; i < vis.size(); i++) {
        double v[3];
        if (!mef2d_valores_triangulo(d, vis[i], v)) continue;
        con_valor[i] = true;
        for (int k = 0; k < 3; k++) {
            valores[i][k] = v[k];
            // The first value found starts the range; starting from 0 would stretch it to zero for
            // values all of one sign.
            if (!alguno) minimo = maximo = v[k], alguno = true;
            minimo = std::fmin(minimo, v[k]);
            maximo = std::fmax(maximo, v[k]);
        }
    }
    // Left in the record for the legend, which is drawn after the plan and builds its scale from
    // these two values.
    d->minimo = minimo;
    d->maximo = maximo;
    d->tipoUnidad = mef2d_tipo_unidad(d);
    // A range under 1e-12 has no bands to show, and the triangles get the neutral colour. The
    // legend uses the same threshold to choose its single-value form, so the two must change
    // together.
    const bool rango = alguno && maximo - minimo >= 1e-12;
    double lo = 0., hi = 0.;
    if (rango) mef2d_limites_escala(minimo, maximo, (int)num(d->colores), &lo, &hi, NULL);
    for (size_t i = 0; i < vis.size(); i++) {
        const triangulo_mef2d *t = vis[i];
        if (rango && con_valor[i]) {
            array_t *p = puntos(t->x1, t->y1, t->x2, t->y2, t->x3, t->y3, array_CIRCULAR);
            array_t *v = arr_Crear(0, elem_DOUBLE, array_CIRCULAR);
            for (int k = 0; k < 3; k++) arr_AnyadirDouble(v, valores[i][k]);
            mef2d_rellena_bandas(s, d->colores, p, v, lo, hi);
            arr_Destruir(p);
            arr_Destruir(v);
        } else {
            rellena_triangulo(s, t->x1, t->y1, t->x2, t->y2, t->x3, t->y3, COLOR_VALOR_UNICO);
        }
        // The outline comes after the fill, which would otherwise cover it.
        contorno(s, t);
    }
}

void mef2d_dibuja_planta(vplan_salida_t *s, datos_mef2d_t *d, double xmin, double ymin, double xmax, double ymax)
{
    if (s == NULL || d == NULL) return;
    std::vector<const triangulo_mef2d *> vis;
    for (uint32_t i = 0; i < num(d->triangulos); i++) {
        const triangulo_mef2d *t = triangulo_de(d->triangulos, i);
        if (t != NULL && visible(t, xmin, ymin, xmax, ymax)) vis.push_back(t);
    }
    // Tells the legend whether there is anything to describe. It is reset with each drawing, so a
    // view moved off the mesh also empties the legend.
    d->hayDibujo = !vis.empty();
    d->borrarEscala = CIERTO;
    if (vis.empty()) return;
    const int32_t tipo = d->ajustes[MEF2D_AJ_TIPO];
    if (tipo == MEF2D_MALLA)
        for (const triangulo_mef2d *t : vis) dibuja_malla(s, d, t);
    else if (tipo == MEF2D_PRINCIPALES)
        for (const triangulo_mef2d *t : vis) dibuja_principales(s, d, t);
    else if (tipo_de_bandas(tipo))
        dibuja_bandas(s, d, vis);
    else
        d->hayDibujo = FALSO;   // a kind out of range: nothing
}

void mef2d_limites_escala_dibujo(const datos_mef2d_t *d, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // A small box stands in when there is no legend, so the item still has an extent to be scaled
    // by.
    double l[4] = {0., 0., 0.1, 0.1};
    if (d != NULL && d->hayDibujo && tipo_de_bandas(d->ajustes[MEF2D_AJ_TIPO])) {
        // measured at the text height of the channel the legend will go on
        const double t = alto_texto(vplan_salida_actual());
        vplan_salida_t *limites = vplan_crea_salida_limites();
        if (std::fabs(d->maximo - d->minimo) < 1e-12) dibuja_valor_unico(limites, d, t);
        else dibuja_escala(limites, d, t);
        vplan_limites_salida(limites, &l[0], &l[1], &l[2], &l[3]);
        vplan_cierra_salida(limites);
    }
    if (xmin != NULL) *xmin = l[0];
    if (ymin != NULL) *ymin = l[1];
    if (xmax != NULL) *xmax = l[2];
    if (ymax != NULL) *ymax = l[3];
}

// ---------------------------------------------------------------------------
// The hypothesis shown and its factor
// ---------------------------------------------------------------------------

BOOL mef2d_hipotesis_y_factor(const datosCalc_t *dc, const datsismo_t *sismo, uint16_t hipotesis, uint16_t modoSel,
                              uint16_t *hipFront, double *factor)
{
    *hipFront = 0;
    *factor = 1.;
    // The outputs were set to 0 and 1 beforehand, so they hold usable numbers even when the answer
    // is FALSO.
    if (dc == NULL || hipotesis >= obcmb_numHipRealTotal(dc)) return FALSO;
    BOOL dinamica = FALSO;
    uint16_t indice = 0;
    // Splits the overall hypothesis number into its type and its index among those of that type. A
    // static one takes its calculated hypothesis and coefficient from tables; a dynamic one
    // depends on the mode as well.
    obcmb_hip_est_o_din(dc, hipotesis, &dinamica, &indice);
    if (!dinamica) {
        if (dc->indiceH == NULL || dc->coefH == NULL || indice >= dc->numHipotesisRealEstaticas) return FALSO;
        *hipFront = dc->indiceH[indice];
        *factor = dc->coefH[indice];
        return CIERTO;
    }
    ASERTO_TEXTO(modoSel < dc->numModos, "datos->modoSel < datos->datosCalc->numModos");
    ASERTO_TEXTO(dc->coefParticipacion_calculados, "datos->datosCalc->coefParticipacion_calculados");
    ASERTO_TEXTO(dc->coefParticipacion != NULL, "datos->datosCalc->coefParticipacion != NULL");
    // The modes are stored behind the static hypotheses, so with 3 of these, mode 1 is calculated
    // hypothesis 4, counting from 0. The factor is the participation times the mode's own
    // coefficient, and both need the participation data tested here.
    if (modoSel >= dc->numModos || !dc->coefParticipacion_calculados || dc->coefParticipacion == NULL ||
        indice >= obcmb_numHipRealDinamicas(dc))
        return FALSO;
    *hipFront = (uint16_t)(dc->numHipotesisFrontEstaticas + modoSel);
    *factor = coefpart_participacion(dc->coefParticipacion, sismo, modoSel, indice) *
              dc->coefParticipacion->hip[indice].modo[modoSel].coefModo;
    return CIERTO;
}

// ---------------------------------------------------------------------------
// The view's dialog
// ---------------------------------------------------------------------------

enum {
    // The numbers are those of the items in the dialog resource. Some code works on ranges,
    // IT_ETQ_MODO to IT_MODO and IT_ETQ_HIP to IT_MODO, so these must stay consecutive.
    IT_CERRAR = 0, IT_TIPO = 1, IT_AJUSTE1 = 2, IT_AJUSTE2 = 3, IT_ETQ_HIP = 4, IT_HIP = 5, IT_ETQ_MODO = 6,
    IT_MODO = 7, USR_ESQUEMA = 8, USR_PLANO = 9, USR_ESCALA = 10
};
#define MEF2D_DIALOGO 0
#define MEF2D_ANCHO_POPUP 27
#define TEXTO_MODO 46

// State of the one view open. d points to a local record of mef2d_ver_resultados and doubles as
// the mark that a view is open, so it has to be cleared before that function returns. dlg and
// plano stay NULL until they exist, and the drawing functions test for that.
static struct {
    datos_mef2d_t *d;
    const datsismo_t *sismo;
    const array_t *nombres;
    double dirX, dirY;
    qdlog dlg;
    mui_t *plano;
} s_v;
static int16_t (*s_observador_vista)(qdlog, qevt) = NULL;

void mef2d_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador_vista = func; }
datos_mef2d_t *mef2d_datos_vista(void) { return s_v.d; }

// The popup texts of each setting of each kind (0-terminated).
static const uint16_t s_textos_tipo[] = {2, 3, 4, 5, 6, 123, 124, 0};
// In all these lists the position of a text is the value stored in the setting, so a text cannot
// be moved without changing what the drawing code understands by it.
static const uint16_t s_textos_modelo_error[] = {125, 126, 0};
static const uint16_t s_textos_opcion_error[] = {127, 128, 0};
static const uint16_t s_textos_malla[] = {7, 8, 49, 0};
static const uint16_t s_textos_desplaz[] = {9, 10, 11, 12, 13, 14, 15, 0};
static const uint16_t s_textos_esfuerzo[] = {16, 17, 18, 19, 20, 21, 22, 23, 0};
static const uint16_t s_textos_tension[] = {24, 25, 26, 27, 28, 0};
static const uint16_t s_textos_cara3[] = {29, 30, 31, 0};
static const uint16_t s_textos_filtro[] = {32, 33, 34, 0};
// Without the middle face, position 1 is here the opposite face, whereas in the list of three it
// is position 2. dibuja_principales and z_cara follow these two countings.
static const uint16_t s_textos_cara2[] = {29, 31, 0};

// The settings of a kind: popup 2's and popup 3's (-1 none) and their texts.
static void ajustes_de_tipo(int32_t tipo, int *a1, const uint16_t **t1, int *a2, const uint16_t **t2)
{
    *a2 = -1;
    *t2 = NULL;
    // Settings are given as positions in ajustes, so each kind remembers its own choice while
    // another is shown; stresses and differences of forces aside, MEF2D_ESFUERZOS and
    // MEF2D_DIFERENCIAS share one component.
    switch (tipo) {
    case MEF2D_MALLA: *a1 = MEF2D_AJ_MALLA, *t1 = s_textos_malla; break;
    case MEF2D_DESPLAZAMIENTOS: *a1 = MEF2D_AJ_DESPLAZAMIENTO, *t1 = s_textos_desplaz; break;
    case MEF2D_ESFUERZOS:
    case MEF2D_DIFERENCIAS: *a1 = MEF2D_AJ_ESFUERZO, *t1 = s_textos_esfuerzo; break;
    case MEF2D_TENSIONES:
        *a1 = MEF2D_AJ_TENSION, *t1 = s_textos_tension;
        *a2 = MEF2D_AJ_CARA_TENSION, *t2 = s_textos_cara3;
        break;
    case MEF2D_PRINCIPALES:
        *a1 = MEF2D_AJ_FILTRO_PRINCIPAL, *t1 = s_textos_filtro;
        *a2 = MEF2D_AJ_CARA_PRINCIPAL, *t2 = s_textos_cara2;
        break;
    case MEF2D_ERROR:
        *a1 = MEF2D_AJ_MODELO_ERROR, *t1 = s_textos_modelo_error;
        *a2 = MEF2D_AJ_OPCION_ERROR, *t2 = s_textos_opcion_error;
        break;
    default: *a1 = -1, *t1 = NULL; break;
    }
}

static int16_t cuenta(const uint16_t *t)
{
    int16_t n = 0;
    while (t != NULL && t[n] != 0) n++;
    return n;
}

// Fills a popup with catalog texts cut to 27 characters.
static void llena_popup(qdlog g, int16_t id, const uint16_t *textos, int16_t n, int32_t sel)
{
    // The shortened texts are allocated one by one and must last until the popup has been filled;
    // they are freed right after. An empty list gives one empty entry, and a selection out of
    // range becomes 0.
    std::vector<char *> cortos;
    for (int16_t k = 0; k < n; k++) cortos.push_back(cad_abrevia(texto_catalogo(textos[k]), MEF2D_ANCHO_POPUP, FALSO));
    std::vector<const char *> c(cortos.begin(), cortos.end());
    if (c.empty()) c.push_back("");
    h_LlenaPopUp(g, dlg_GetItem(g, id), c.data(), (int16_t)c.size(), (int16_t)(sel >= 0 && sel < (int32_t)c.size() ? sel : 0),
                 8, 12);
    for (char *t : cortos) cad_libera(t);
}

static void llena_ajustes(qdlog g)
{
    datos_mef2d_t *d = s_v.d;
    int a1, a2;
    const uint16_t *t1, *t2;
    // The two popups change their meaning with the kind, so they are filled again from that kind's
    // stored settings, and a popup without a setting is hidden.
    ajustes_de_tipo(d->ajustes[MEF2D_AJ_TIPO], &a1, &t1, &a2, &t2);
    if (a1 >= 0) llena_popup(g, IT_AJUSTE1, t1, cuenta(t1), d->ajustes[a1]);
    dlg_MuestraItems(g, IT_AJUSTE1, IT_AJUSTE1, a1 >= 0);
    if (a2 >= 0) llena_popup(g, IT_AJUSTE2, t2, cuenta(t2), d->ajustes[a2]);
    dlg_MuestraItems(g, IT_AJUSTE2, IT_AJUSTE2, a2 >= 0);
    d->tipoUnidad = mef2d_tipo_unidad(d);
}

static BOOL dinamica(const datos_mef2d_t *d)
{
    BOOL din = FALSO;
    uint16_t ind = 0;
    const datosCalc_t *dc = (const datosCalc_t *)d->datosCalc;
    // A hypothesis out of range, or no calculation at all, counts as static.
    if (dc != NULL && d->hipotesis < obcmb_numHipRealTotal(dc)) obcmb_hip_est_o_din(dc, d->hipotesis, &din, &ind);
    return din;
}

static void llena_modos(qdlog g)
{
    datos_mef2d_t *d = s_v.d;
    const datosCalc_t *dc = (const datosCalc_t *)d->datosCalc;
    // The order matters: dinamica answers FALSO without a calculation, so dc is not read when it
    // is NULL.
    const BOOL din = dinamica(d) && dc->numModos > 0;
    if (din) {
        std::vector<std::string> t(dc->numModos);
        std::vector<const char *> c;
        for (uint16_t m = 0; m < dc->numModos; m++) {
            char b[64];
            snprintf(b, sizeof b, "%s %d", texto_catalogo(TEXTO_MODO), m + 1);
            t[m] = b;
        }
        // The pointers are taken in a second loop, once no string changes any more, since an
        // assignment may move a string's characters. Modes are stored from 0 and shown from 1.
        for (const std::string &x : t) c.push_back(x.c_str());
        h_LlenaPopUp(g, dlg_GetItem(g, IT_MODO), c.data(), (int16_t)c.size(), (int16_t)d->modoSel, 8, 12);
    }
    dlg_MuestraItems(g, IT_ETQ_MODO, IT_MODO, din);
}

static void pon_factor(void)
{
    datos_mef2d_t *d = s_v.d;
    // To be called after each change of hipotesis or modoSel and before mef2d_calcula_error or a
    // redraw, as both read hipFront and factor.
    mef2d_hipotesis_y_factor((const datosCalc_t *)d->datosCalc, s_v.sismo, d->hipotesis, d->modoSel, &d->hipFront,
                             &d->factor);
}

static void redibuja_vista(void)
{
    if (s_v.plano != NULL) mui_Redibuja(s_v.plano);
}

static int16_t item_vista(qdlog g, qitem it, qevt)
{
    datos_mef2d_t *d = s_v.d;
    if (d == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    // The close button is not a popup and has no selection to read.
    const int16_t k = id == IT_CERRAR ? 0 : pop_GetSeleccion(g, id);
    int a1, a2;
    const uint16_t *t1, *t2;
    // These are the settings of the kind in force before the click. If the click changes the kind,
    // llena_ajustes looks them up afresh.
    ajustes_de_tipo(d->ajustes[MEF2D_AJ_TIPO], &a1, &t1, &a2, &t2);
    switch (id) {
    case IT_TIPO:
        // The last two kinds are refused without unaveraged forces, matching the shorter popup
        // that mef2d_ver_resultados fills in that case. A refused value leaves by return and so
        // skips the redraw below.
        if (k < 0 || k > (d->hayEsfSinPromediar ? MEF2D_ERROR : MEF2D_PRINCIPALES)) return 1;
        d->ajustes[MEF2D_AJ_TIPO] = k;
        llena_ajustes(g);
        break;
    case IT_AJUSTE1:
        if (a1 < 0 || k < 0 || k >= cuenta(t1)) return 1;
        d->ajustes[a1] = k;
        d->tipoUnidad = mef2d_tipo_unidad(d);
        // The errors depend on this setting and not on the component or face shown, so other
        // changes need no new estimate. Choosing the error kind needs none either, as the values
        // are kept up to date under every kind.
        if (a1 == MEF2D_AJ_MODELO_ERROR) mef2d_calcula_error(d);
        break;
    case IT_AJUSTE2:
        ASERTO_TEXTO(a2 >= 0, "tipo con segundo ajuste");
        if (a2 < 0 || k < 0 || k >= cuenta(t2)) return 1;
        d->ajustes[a2] = k;
        if (a2 == MEF2D_AJ_OPCION_ERROR) mef2d_calcula_error(d);
        break;
    case IT_HIP:
        if (k < 0 || k >= (int16_t)num(s_v.nombres)) return 1;
        d->hipotesis = (uint16_t)k;
        // Mode 0 is chosen for the new hypothesis before the popup is filled. The factor comes
        // next and the errors last, because each step reads what the one before it has set.
        d->modoSel = 0;
        llena_modos(g);
        pon_factor();
        mef2d_calcula_error(d);
        break;
    case IT_MODO:
        if (k < 0 || k >= (int16_t)((const datosCalc_t *)d->datosCalc)->numModos) return 1;
        d->modoSel = (uint16_t)k;
        pon_factor();
        mef2d_calcula_error(d);
        break;
    case IT_CERRAR: dlg_TerminaDlog(1); return 1;
    default: return 1;
    }
    redibuja_vista();
    return 1;
}

static void dibujo_vista(qdlog, qitem, void *)
{
    datos_mef2d_t *d = s_v.d;
    if (d == NULL) return;
    vplan_salida_t *s = vplpanta_abre(1);
    if (s == NULL) return;
    cur_PonCursor(CUR_ESPERA);
    vplan_pon_capa(s, vplan_define_capa(s, 255, "dibujo", 1, 7, 0, 0));
    double x0 = 0., y0 = 0., x1 = 0., y1 = 0.;
    e0_GetVentanaMetros(&x0, &y0, &x1, &y1);
    // Set before the plan is drawn, as the mesh dots and the principal crosses take their size
    // from it.
    d->metrosPorPixel = e0_PixelsAMetros(1);
    mef2d_dibuja_planta(s, d, x0, y0, x1, y1);
    vplan_cierra_salida(s);
    cur_PonCursor(CUR_FLECHA);
    // The legend is redrawn last: the minimum and maximum it shows come from the triangles just
    // drawn, so panning or zooming the plan renews it too.
    if (s_v.dlg != NULL) dlg_RedibujaItem(s_v.dlg, dlg_GetItem(s_v.dlg, USR_ESCALA));
}

static int16_t limites_vista(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datos_mef2d_t *d = s_v.d;
    BOOL alguno = FALSO;
    // Covers the whole mesh, not the visible part, to give the plan its full extent. Without
    // triangles the answer is 0 and the outputs are left untouched.
    for (uint32_t i = 0; d != NULL && i < num(d->triangulos); i++) {
        const triangulo_mef2d *t = triangulo_de(d->triangulos, i);
        if (t == NULL) continue;
        const double x[3] = {t->x1, t->x2, t->x3}, y[3] = {t->y1, t->y2, t->y3};
        for (int k = 0; k < 3; k++) {
            if (!alguno) *xmin = *xmax = x[k], *ymin = *ymax = y[k], alguno = CIERTO;
            *xmin = std::fmin(*xmin, x[k]);
            *xmax = std::fmax(*xmax, x[k]);
            *ymin = std::fmin(*ymin, y[k]);
            *ymax = std::fmax(*ymax, y[k]);
        }
    }
    return alguno ? 1 : 0;
}

static void dibujo_escala(qdlog, qitem, void *)
{
    const datos_mef2d_t *d = s_v.d;
    vplan_salida_t *s = vplan_salida_actual();
    // The mesh and the principal stresses have no bands, so their legend stays empty. The
    // threshold below is the one dibuja_bandas uses, which keeps dibuja_escala from getting an
    // empty range.
    if (d == NULL || s == NULL || !d->hayDibujo || !tipo_de_bandas(d->ajustes[MEF2D_AJ_TIPO])) return;
    vplan_pon_capa(s, vplan_define_capa(s, 255, "dibujo", 1, 7, 0, 0));
    if (std::fabs(d->maximo - d->minimo) < 1e-12) mef2d_dibuja_valor_unico(s, d);
    else mef2d_dibuja_escala(s, d);
}

static int16_t limites_escala_item(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    mef2d_limites_escala_dibujo(s_v.d, xmin, ymin, xmax, ymax);
    return 1;
}

static void pinta_escala(qdlog g, qitem it)
{
    // The plan raises this flag with each drawing, and painting the legend lowers it.
    if (s_v.d != NULL) s_v.d->borrarEscala = FALSO;
    ctl_DibujaUserItemEscala(g, it);
    h_DibujaMarco3D(&it->ritem, 1, 2);
}

static void dibujo_esquema_vista(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL) utldgmur_dibuja_simbolo_ejes(s, s_v.dirX, s_v.dirY);
}

static int16_t limites_esquema_vista(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Draws the axes symbol on a limits channel with the same directions as the item itself, so
    // the extent matches the drawing.
    vplan_salida_t *l = vplan_crea_salida_limites();
    utldgmur_dibuja_simbolo_ejes(l, s_v.dirX, s_v.dirY);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_cierra_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void pinta_esquema_vista(qdlog g, qitem it)
{
    ctl_DibujaUserItemEscala(g, it);
    dlg_DibujaMarco3D(&it->ritem);
}

static void mueve(qitem it, int16_t x)
{
    // The width is read before the left side changes, so the item moves without changing its size.
    // Its rectangle has to be right before the window is told to follow it.
    const int16_t w = (int16_t)(it->ritem.right - it->ritem.left);
    it->ritem.left = x;
    it->ritem.right = (int16_t)(x + w);
    dlg_MueveVentanaItem(it);
}

static void coloca_vista(qdlog g)
{
    const int16_t c = d_FONTX();
    qitem tipo = dlg_GetItem(g, IT_TIPO), esquema = dlg_GetItem(g, USR_ESQUEMA), plano = dlg_GetItem(g, USR_PLANO);
    const int16_t w8 = (int16_t)(esquema->ritem.right - esquema->ritem.left);
    // The sketch goes at the plan's right end if it fits beside the kind popup. With c = 8, the
    // popup ending at 200 and a sketch 60 wide, 268 is needed: a plan ending at 400 puts the
    // sketch at 340, while one ending at 250 puts it at 208 and is itself widened to 268.
    if (tipo->ritem.right + c + w8 > plano->ritem.right) {
        mueve(esquema, (int16_t)(tipo->ritem.right + c));
        plano->ritem.right = esquema->ritem.right;
        dlg_MueveVentanaItem(plano);
    } else {
        mueve(esquema, (int16_t)(plano->ritem.right - w8));
    }
    // These items and the scale stand to the right of the plan, so they are moved once its final
    // right edge is known.
    for (int16_t id = IT_ETQ_HIP; id <= IT_MODO; id++) mueve(dlg_GetItem(g, id), (int16_t)(plano->ritem.right + 2 * c));
    qitem escala = dlg_GetItem(g, USR_ESCALA);
    mueve(escala, (int16_t)(plano->ritem.right + c));
    mueve(dlg_GetItem(g, IT_CERRAR), escala->ritem.left);
}

static int16_t evento_vista(qdlog g, qevt e) { return s_observador_vista != NULL ? s_observador_vista(g, e) : 1; }

int16_t mef2d_ver_resultados(const char *titulo, const array_t *triangulos, const array_t *nudos,
                             const array_t *espesores, const datosCalc_t *datosCalc, const datsismo_t *combinaciones,
                             const array_t *nombresHipotesis, double dirX, double dirY, BOOL hayEsfSinPromediar)
{
    ASERTO_TEXTO(titulo != NULL, "(tituloDialogo) != NULL");
    ASERTO_TEXTO(datosCalc != NULL, "(datosCalc) != NULL");
    ASERTO_TEXTO(s_v.d == NULL, "una vista de resultados a la vez");
    // A second view is refused while one is open, since both would share s_v.
    if (titulo == NULL || datosCalc == NULL || s_v.d != NULL) return 0;
    const uint16_t numHipReal = obcmb_numHipRealTotal(datosCalc);
    // There must be one name for each hypothesis, because the position chosen in the popup is used
    // directly as the hypothesis number.
    const BOOL nombresBien = nombresHipotesis != NULL && arr_GetNumElementos(nombresHipotesis) == numHipReal;
    ASERTO_TEXTO(nombresBien, "arr_GetNumElementos(nombresHipotesis) == (unsigned long)datos->numHipRealTotal");
    if (!nombresBien || numHipReal == 0 || !mef2d_comprueba_entrada(triangulos, nudos, hayEsfSinPromediar)) return 0;
    cur_PonCursor(CUR_ESPERA);
    datos_mef2d_t d{};
    d.colores = mef2d_crea_paleta();
    d.tipoUnidad = 18;
    d.triangulos = triangulos;
    d.nudos = nudos;
    d.espesores = espesores;
    d.datosCalc = datosCalc;
    d.hayEsfSinPromediar = hayEsfSinPromediar;
    d.factor = 1.;
    // Restored settings decide the hypothesis and mode, so this comes before pon_factor, and the
    // errors follow once the factor is known.
    mef2d_restaura_ajustes(&d, numHipReal, datosCalc->numModos);
    s_v = {&d, combinaciones, nombresHipotesis, dirX, dirY, NULL, NULL};
    pon_factor();
    mef2d_calcula_error(&d);
    const int16_t idioma = Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
    qdlog g = res_LeeDialogo(CATALOGO_ARMADO2D, MEF2D_DIALOGO, idioma);
    ASERTO_PUNTERO(g);
    cur_PonCursor(CUR_FLECHA);
    int16_t r = 0;
    if (g != NULL) {
        s_v.dlg = g;
        dlg_SetTitulo(g, titulo);
        // One function serves every item; it tells them apart by id and ignores those it does not
        // know.
        for (qitem it = g->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_vista);
        // The error and difference kinds are the last two texts, so leaving them out is just a
        // matter of a smaller count.
        llena_popup(g, IT_TIPO, s_textos_tipo, hayEsfSinPromediar ? 7 : 5, d.ajustes[MEF2D_AJ_TIPO]);
        llena_ajustes(g);
        std::vector<char *> cortos;
        for (uint32_t k = 0; k < numHipReal; k++) {
            const char *n = arr_GetCADENA(nombresHipotesis, k);
            cortos.push_back(cad_abrevia(n != NULL ? n : "", MEF2D_ANCHO_POPUP, FALSO));
        }
        std::vector<const char *> c(cortos.begin(), cortos.end());
        h_LlenaPopUp(g, dlg_GetItem(g, IT_HIP), c.data(), (int16_t)c.size(), (int16_t)d.hipotesis, 8, 12);
        for (char *t : cortos) cad_libera(t);
        llena_modos(g);
        qitem esquema = dlg_GetItem(g, USR_ESQUEMA), escala = dlg_GetItem(g, USR_ESCALA);
        ctl_UserItemEscala(g, esquema, limites_esquema_vista, dibujo_esquema_vista, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(esquema, pinta_esquema_vista, FALSO);
        ctl_UserItemEscala(g, escala, limites_escala_item, dibujo_escala, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(escala, pinta_escala, FALSO);
        coloca_vista(g);
        // The plan is created after coloca_vista, when its item has its final size. From then on
        // redibuja_vista has something to redraw.
        s_v.plano = ctl_PlanoUserItem(g, dlg_GetItem(g, USR_PLANO), dibujo_vista, limites_vista, NULL, NULL);
        dlg_SetFuncDlog(g, evento_vista);
        r = dlg_EjecutaDlog(g);
        dlg_LiberaDlog(g);   // the plan view goes with its item
    }
    // Settings are kept however the view ended, and even if the dialog could not be read. The
    // errors and the palette are the record's own and are released here; the mesh arrays belong to
    // the caller.
    mef2d_guarda_ajustes(&d);
    mef2d_libera_error(&d);
    arr_Destruir(d.colores);
    s_v = {};
    return r == 1 ? 1 : 0;
}

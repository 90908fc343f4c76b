// dgmef2d.cpp - scale limits, band filling and the colour scale of the 2D results view.
#define MODULO_FUENTE "dgmef2d (ARMADO2D)"

#include "dgmef2d.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "convers.h"
#include "defmath.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
#define TEXTO_UNIDADES 39
#define TEXTO_MINIMO_MARCA 40
#define TEXTO_MAXIMO_MARCA 41
#define TEXTO_MINIMO 42
#define TEXTO_MAXIMO 43
#define TEXTO_VALOR_UNICO 64
#define COLOR_MARCO 7
#define COLOR_VALOR_UNICO 8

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

void mef2d_limites_escala(double minimo, double maximo, int numColores, double *plo, double *phi, double *ppaso)
{
    ASERTO(minimo < maximo);
    ASERTO(numColores % 2 == 1);
    if (numColores < 1) numColores = 1;
    double lo, hi, paso;
    if (minimo >= 1e-10 || maximo <= -1e-10) {   // one sign: the values take (n + 1) / 2 bands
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
    int banda;
};

int mef2d_banda_valor(double valor, double lo, double hi, int n)
{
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
        const double A = std::fabs(vb - va);
        if (!(A > 0.)) continue;
        const bool baja = b2 < b1;
        double f = baja ? (va - lo - b1 * inc) / A : (lo + (b1 + 1) * inc - va) / A;
        int banda = b1;
        for (int k = 0; k < std::abs(b2 - b1); k++, f += inc / A) {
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
    if (n <= 2 || n >= 30 || num_nodos != arr_GetNumElementos(valores) || !(hi > lo) || num_nodos < 3) return;

    std::vector<punto_banda> r = anillo_con_cortes(puntos, valores, lo, hi, n);
    size_t giros = 0;   // turns since the last cut
    while (r.size() > 2) {
        const size_t np = r.size();
        const int b0 = r[0].banda;
        size_t j = 0;
        while (j < np - 1 && r[j].banda == b0) j++;
        size_t p = np - 1;
        while (p > j && r[p - 1].banda == b0) p--;
        const bool girar = (r[j].banda == r[p - 1].banda && r[p].banda != b0 && np > 3) ||
                           (r[j].banda != r[p - 1].banda && j != p);
        if (girar) {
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
        if (j == p) {
            rellena(salida, colores, r, 0, np, b0);
            return;
        }
        const size_t puntos_poligono = j + np - p + 1;
        ASERTO(puntos_poligono <= np);
        rellena(salida, colores, r, p, puntos_poligono, b0);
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

void mef2d_dibuja_escala(vplan_salida_t *salida, const datos_mef2d_t *d)
{
    if (salida == NULL || d == NULL || d->colores == NULL) return;
    ASERTO_TEXTO(d->minimo < d->maximo, "datos->minimo < datos->maximo");
    const int n = (int)arr_GetNumElementos(d->colores);
    ASERTO_TEXTO(n % 2 == 1, "numColores % 2 == 1");
    if (!(d->minimo < d->maximo) || n < 1) return;
    const double t = d->altoTexto, w = 0.8 * t, h = 1.2 * t;
    double lo = 0., paso = 1.;
    mef2d_limites_escala(d->minimo, d->maximo, n, &lo, NULL, &paso);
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
            texto(salida, b, -w, y + h * (d->minimo - v) / paso, 15, t);
        }
        if (i == kmax) {
            snprintf(b, sizeof b, "%s >", texto_catalogo(TEXTO_MAXIMO_MARCA));
            texto(salida, b, -w, y + h * (d->maximo - v) / paso, 15, t);
        }
    }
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

void mef2d_dibuja_valor_unico(vplan_salida_t *salida, const datos_mef2d_t *d)
{
    if (salida == NULL || d == NULL) return;
    const double valor = (d->minimo + d->maximo) / 2.;
    ASERTO_TEXTO(std::fabs(d->minimo - valor) < 1e-12, "fabs(datos->minimo - valor) < 1e-12");
    const double t = d->altoTexto;
    double xmin = 0., ymin = 0., xmax = 0., ymax = 0.;
    vplan_salida_t *limites = vplan_crea_salida_limites();
    valor_unico(limites, t, valor, d->tipoUnidad);
    vplan_limites_salida(limites, &xmin, &ymin, &xmax, &ymax);
    vplan_cierra_salida(limites);
    valor_unico(salida, t, valor, d->tipoUnidad);
    texto(salida, texto_catalogo(TEXTO_VALOR_UNICO), (xmin + xmax) / 2., ymax + t / 2., 2, t);
}

// dgmef2d.cpp - scale limits, band filling and the colour scale of the 2D results view.
#define MODULO_FUENTE "dgmef2d (ARMADO2D)"

#include "dgmef2d.h"

#include <cmath>
#include <cstdio>
#include <array>
#include <vector>

#include "convers.h"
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
    return i >= 0 && (uint32_t)i < num(ns) ? (const nudo_muro *)arr_GetPuntero(ns, (uint32_t)i) : NULL;
}

// Reports a failed input check and answers FALSO.
static BOOL falla(const char *texto)
{
    error_aserto(texto, MODULO_FUENTE, __LINE__);
    return FALSO;
}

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
    if (d->datosCalc != s_datosCalc) d->hipotesis = d->modoSel = 0;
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
        if (!elemento(n->esfuerzos, c + 8u * d->hipFront, &e[c])) return FALSO;
        e[c] *= d->factor;
    }
    return CIERTO;
}

static BOOL espesor_sector(const datos_mef2d_t *d, uint32_t sector, double *t)
{
    if (!elemento(d->espesores, sector, t)) return FALSO;
    ASERTO_TEXTO(*t > .01, "espesorMuro > .01");
    return *t > .01;
}

static double z_cara(int cara, double t) { return cara == 0 ? t / 2. : cara == 1 ? 0. : -t / 2.; }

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
    default: return FALSO;   // the error estimate is not built; the other kinds have no corner values
    }
}

BOOL mef2d_valores_triangulo(const datos_mef2d_t *d, const triangulo_mef2d *t, double v[3])
{
    if (d == NULL || t == NULL) return FALSO;
    for (int k = 0; k < 3; k++)
        if (!valor_esquina(d, t, k, &v[k])) return FALSO;
    return CIERTO;
}

uint16_t mef2d_tipo_unidad(const datos_mef2d_t *d)
{
    const int32_t *a = d->ajustes;
    switch (a[MEF2D_AJ_TIPO]) {
    case MEF2D_DESPLAZAMIENTOS: return a[MEF2D_AJ_DESPLAZAMIENTO] >= 3 && a[MEF2D_AJ_DESPLAZAMIENTO] <= 5 ? 22 : 38;
    case MEF2D_ESFUERZOS:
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
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

static BOOL dentro_triangulo(const triangulo_mef2d *t, double x, double y)
{
    const double a = lado(t->x1, t->y1, t->x2, t->y2, x, y), b = lado(t->x2, t->y2, t->x3, t->y3, x, y),
                 c = lado(t->x3, t->y3, t->x1, t->y1, x, y);
    return (a >= -TOL_VISIBLE && b >= -TOL_VISIBLE && c >= -TOL_VISIBLE) ||
           (a <= TOL_VISIBLE && b <= TOL_VISIBLE && c <= TOL_VISIBLE);
}

static BOOL se_cortan(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double d1 = lado(cx, cy, dx, dy, ax, ay), d2 = lado(cx, cy, dx, dy, bx, by);
    const double d3 = lado(ax, ay, bx, by, cx, cy), d4 = lado(ax, ay, bx, by, dx, dy);
    return d1 * d2 <= 0. && d3 * d4 <= 0.;
}

static BOOL visible(const triangulo_mef2d *t, double x0, double y0, double x1, double y1)
{
    const double tx0 = std::fmin(t->x1, std::fmin(t->x2, t->x3)), tx1 = std::fmax(t->x1, std::fmax(t->x2, t->x3));
    const double ty0 = std::fmin(t->y1, std::fmin(t->y2, t->y3)), ty1 = std::fmax(t->y1, std::fmax(t->y2, t->y3));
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
    for (int j = 0; j < 4; j++)
        if (dentro_triangulo(t, rx[j], ry[j])) return CIERTO;
    return FALSO;
}

static array_t *puntos(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t tipo)
{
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
        const BYTE color = opcion == 2 ? color_paleta(d, 10u - t->indiceSector % 11u) : 2;
        rellena_triangulo(s, t->x1, t->y1, t->x2, t->y2, t->x3, t->y3, color);
    }
    contorno(s, t);
    if (opcion != 0) return;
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
    if (filtro < 0 || filtro > 2 || cara < 0 || cara > 1 || !espesor_sector(d, t->indiceSector, &espesor)) return;
    const double z = cara == 0 ? espesor / 2. : -espesor / 2.;
    const int32_t indices[3] = {t->nudo1, t->nudo2, t->nudo3};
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
    for (int k = 0; k < 3; k++)   // too small for the cross
        if (double px, py; mt_distancia_punto_recta(cx, cy, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], &px, &py) < g)
            return;
    const double ux = g * std::cos(angulo), uy = g * std::sin(angulo);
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
            if (!alguno) minimo = maximo = v[k], alguno = true;
            minimo = std::fmin(minimo, v[k]);
            maximo = std::fmax(maximo, v[k]);
        }
    }
    d->minimo = minimo;
    d->maximo = maximo;
    d->tipoUnidad = mef2d_tipo_unidad(d);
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

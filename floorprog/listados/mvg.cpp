// mvg.cpp - the beam measurement (see mvg.h).
#define MODULO_FUENTE "mvg (TRABEX)"
#include "mvg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "datmater.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "etv.h"
#include "favl.h"
#include "impresio.h"
#include "mermas.h"
#include "obranom.h"
#include "opdvigas.h"
#include "portico.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigl.h"
#include "vigtramo.h"
#include "../../frames/armado/vigopc.h"

#define NORMA_CON_SOLAPES 5   // the code that joins bottom bars over spans
#define MVG_ANCHO_COMPLEJOS 243

/* ---------------------------------------------------------------- module state */

typedef struct {
    char *nombre;
    double area;
} mvg_acero_t;

typedef struct {
    double kg;
    uint8_t codigo;
} mvg_resumen_t;

typedef struct {   // a bar being joined over consecutive spans
    int numero;
    uint8_t codigo;
    int32_t longitud, izq, der;
    int32_t ancho, alto;
    int tipo;
    int g, p, v;   // v: the last span, -1 empty
} mvg_pendiente_t;

static BOOL s_DatosVigasEnMemoria;
static mvg_vigas_t m_Vigas;
static std::vector<mvg_acero_t> m_AcerosUsados;
static std::unordered_map<long long, std::vector<uint16_t>> s_porArea;   // area bucket -> steels used
static std::vector<uint16_t> m_OrdenAceros;
static std::vector<std::vector<mvg_resumen_t>> m_Resumen;
static int16_t s_c0[2], s_c12[2];   // mm
static double s_factorGancho = 10;
static int32_t s_normaHorm;
static int32_t s_longMaxBarra = 1200;   // cm
static const double s_densidadAcero = 7.85;
static double s_factorMermas = 1.0;
static BOOL s_hayCelosias;
static mvg_pendiente_t s_pend[4];
static BOOL s_basico;
static BOOL s_listaMarcada, s_detalleVanos, s_modoResumen;
static int s_ancho;

static bool iguales(double a, double b) { return std::fabs(a - b) <= MVG_PRECISION; }
static bool es_cero(double a) { return std::fabs(a) <= MVG_PRECISION; }
static double redondea_001(double x) { return std::floor(x * 100 + 0.5) / 100; }
static double redondea_01(double x) { return std::floor(x * 10 + 0.5) / 10; }

BOOL mvg_DatosCargados(void) { return s_DatosVigasEnMemoria; }
const mvg_vigas_t *mvg_Vigas(void) { return &m_Vigas; }
uint16_t mvg_NumAceros(void) { return (uint16_t)m_AcerosUsados.size(); }
const char *mvg_NombreAcero(uint16_t i) { return i < m_AcerosUsados.size() ? m_AcerosUsados[i].nombre : ""; }
uint16_t mvg_OrdenAcero(uint16_t k) { return k < m_OrdenAceros.size() ? m_OrdenAceros[k] : 0; }
void mvg_PonFactorMermas(double factor) { s_factorMermas = factor >= 1.0 ? factor : 1.0; }

/* ---------------------------------------------------------------- steels used */

// The steel and diameter of a code, NULL when it lies beyond the materials data.
static const diametro_t *diametro_codigo(uint8_t codigo)
{
    const uint16_t a = codigo >> 4, d = codigo & 15;
    if (a >= DatMater.numAceros || DatMater.acero == NULL) return NULL;
    const uint16_t serie = DatMater.acero[a].serie;
    if (serie >= DatMater.numSeries || DatMater.serie == NULL) return NULL;
    const serie_diametros_t *s = &DatMater.serie[serie];
    if (s->diam == NULL || d >= s->numDiams) return NULL;
    return &s->diam[d];
}

static long long cubo(double area) { return (long long)std::floor(area / MVG_PRECISION); }

// The steel-used index of the diameter (appended on first use); areas are
// bucketed so that the lookup is not a search over every steel used.
static uint16_t indice_acero_usado(const diametro_t *d)
{
    const long long c = cubo(d->area_m2);
    for (long long k = c - 1; k <= c + 1; k++) {
        auto it = s_porArea.find(k);
        if (it == s_porArea.end()) continue;
        uint16_t mejor = UINT16_MAX;
        for (uint16_t i : it->second)
            if (iguales(m_AcerosUsados[i].area, d->area_m2) && i < mejor) mejor = i;
        if (mejor != UINT16_MAX) return mejor;
    }
    const uint16_t i = (uint16_t)m_AcerosUsados.size();
    m_AcerosUsados.push_back({cad_duplica(d->nombre != NULL ? d->nombre : ""), d->area_m2});
    s_porArea[c].push_back(i);
    return i;
}

static void ordena_aceros(void)
{
    m_OrdenAceros.clear();
    for (uint16_t i = 0; i < m_AcerosUsados.size(); i++) m_OrdenAceros.push_back(i);
    for (size_t i = 0; i < m_OrdenAceros.size(); i++)   // exchange sort, stable on equal areas
        for (size_t j = i + 1; j < m_OrdenAceros.size(); j++)
            if (m_AcerosUsados[m_OrdenAceros[i]].area > m_AcerosUsados[m_OrdenAceros[j]].area)
                std::swap(m_OrdenAceros[i], m_OrdenAceros[j]);
}

/* ---------------------------------------------------------------- weighing */

static mvg_vano_t *vano_de(int g, int p, int v)
{
    if (g < 0 || g >= m_Vigas.numGruposMed) return NULL;
    mvg_grupo_t *gr = &m_Vigas.gr[g];
    if (p < 0 || p >= gr->numPorticos || gr->por == NULL) return NULL;
    if (v < 0 || v >= gr->por[p].numVanos) return NULL;
    return &gr->por[p].vano[v];
}

// Weighs n bars of a code and length (cm) for group g: the weight (kg, to
// 0.01), its steel-used index in *ind (-1 when nothing was weighed).  A
// bar that cannot be weighed marks the span (g, p, v) incomplete.
static double peso_barras(int n, uint8_t codigo, int32_t longitud, int g, int p, int v, int *ind)
{
    *ind = -1;
    if (n == 0 || longitud == 0) return 0;
    const diametro_t *d = diametro_codigo(codigo);
    mvg_vano_t *vano = vano_de(g, p, v);
    if (d == NULL || longitud < 0 || n < 0) {   // a bad code, a negative length: not weighed
        if (vano != NULL) vano->incompleto = CIERTO;
        return 0;
    }
    *ind = indice_acero_usado(d);
    const double peso = redondea_001((double)n * longitud * d->area_m2 * s_densidadAcero * 10);
    std::vector<mvg_resumen_t> &r = m_Resumen[g];
    size_t k = 0;
    while (k < r.size() && r[k].codigo != codigo) k++;
    if (k == r.size()) r.push_back({0, codigo});
    r[k].kg += peso;
    return peso;
}

static void acumula_peso(int ind, int g, int p, int v, double peso, int tipo)
{
    if (es_cero(peso) || ind < 0) return;
    mvg_vano_t *vano = vano_de(g, p, v);
    ASERTO(vano != NULL && tipo < MVG_TIPOS && ind < (int)m_AcerosUsados.size());
    if (vano == NULL || tipo < 0 || tipo >= MVG_TIPOS) return;
    if (ind >= vano->nac) {
        vano->kgAcero = (double *)mem_realloc(vano->kgAcero, sizeof(double) * (size_t)(ind + 1));
        for (int i = vano->nac; i <= ind; i++) vano->kgAcero[i] = 0;
        vano->nac = ind + 1;
    }
    vano->kgAcero[ind] += peso;
    vano->kgTipo[tipo] += peso;
}

static void pesa_y_acumula(int n, uint8_t codigo, int32_t longitud, int g, int p, int v, int tipo)
{
    int ind;
    const double peso = peso_barras(n, codigo, longitud, g, p, v, &ind);
    acumula_peso(ind, g, p, v, peso, tipo);
}

/* ---------------------------------------------------------------- span quantities */

double mvg_VolumenHormigon(const struct etv_tramo_t *e)
{
    double org = 0, ext = 0;
    etv_medios_nudos(e, &org, &ext);
    long libre = (long)e->luz - std::lround((org + ext) * 100);
    if (libre < 0) libre = 0;
    double seccion = e->ancho / 100.0 * e->alto / 100.0;
    if (e->anchoTotal != 0 && e->altoAlas != 0) seccion += (e->anchoTotal - e->ancho) / 100.0 * e->altoAlas / 100.0;
    const double v = libre / 100.0 * seccion;
    return v > 0 ? redondea_001(v) : 0;   // never a negative volume
}

double mvg_LongitudCelosias(const struct etv_tramo_t *e)
{
    double l = 0;
    for (int i = 0; i < 3; i++) l += (double)e->celosias[i].numero * (i == 0 ? e->luz : e->celosias[i].longitud);
    return l > 0 ? redondea_001(l / 100) : 0;
}

int32_t mvg_LongitudCerco(int32_t d1, int32_t d2, double diam, int forma, int n, int cobertura)
{
    ASERTO(n > 0);
    if (n <= 0) return 0;
    const int c = cobertura ? 1 : 0;
    const double c0 = s_c0[c], c12 = s_c12[c];
    double gancho = s_factorGancho * diam / 10;
    const double v = d1 - c12 / 10;
    if (v <= 0) return 0;   // a section smaller than its covers
    gancho = std::min(gancho, v);
    double l;
    if (forma == 1) {
        const int m = 2 * n - 1;
        const double s = (d2 - 2 * c0 / 10) / m;
        if (s <= 0) return 0;
        const double e = std::min(s, gancho);
        const double horizontal = n == 1 ? 2 * s : 2 * (4 * s + 3 * (n - 2) * s);
        l = n * e * 2 + horizontal + 2 * n * v;
    } else if (forma == 3) {
        l = n * gancho * 2 + v;
    } else {
        ERROR_INTERNO();
        return 0;
    }
    const double x = l / 100;
    ASERTO(x >= 0 && x < 200);
    if (!(x >= 0 && x < 200)) return 0;
    return (int32_t)std::floor(x * 100 + 0.5);
}

// The diameter (mm) of a code, 0 when beyond the materials data.
static double diametro_mm(uint8_t codigo)
{
    const diametro_t *d = diametro_codigo(codigo);
    return d != NULL ? d->diametro_mm : 0;
}

// Weighs one hoop kind of a zone: bars of `veces` sets of count hoops
// over (d1, d2); a hoop that does not fit its covers marks the span.
static void pesa_cercos(int numero, uint8_t codigo, int32_t d1, int32_t d2, int forma, int cant, int cob, int g,
                        int p, int v)
{
    if (numero == 0) return;
    if (cant <= 0) cant = 1;
    const int32_t l = mvg_LongitudCerco(d1, d2, diametro_mm(codigo), forma, cant, cob);
    if (l <= 0) {
        if (mvg_vano_t *vano = vano_de(g, p, v)) vano->incompleto = CIERTO;
        return;
    }
    pesa_y_acumula(numero, codigo, l, g, p, v, 4);
}

static void pesa_estribos(const struct etv_estribo_t *z, const struct etv_tramo_t *e, BOOL alas, int g, int p,
                          int v)
{
    if (z->separacion == 0) return;   // unsigned: a spacing of 128 cm or more stays positive
    if (z->longitud <= 0) {           // no sets; a negative zone is a damaged span
        if (z->longitud < 0)
            if (mvg_vano_t *vano = vano_de(g, p, v)) vano->incompleto = CIERTO;
        return;
    }
    const int juegos = (z->longitud - 1) / z->separacion + 1;
    const int cob = e->esCimentacion ? 1 : 0;
    pesa_cercos(z->num_cercos * juegos, z->diam, e->ancho, e->alto, 1, z->cant_cercos, cob, g, p, v);
    if (z->num_ramas != 0) pesa_cercos(z->num_ramas * juegos, z->diam, e->ancho, e->alto, 3, z->cant_ramas, cob, g, p, v);
    if (alas) pesa_cercos(z->num_cercos * juegos, z->diam, e->anchoTotal, e->altoAlas, 1, 1, cob, g, p, v);
}

/* ---------------------------------------------------------------- pending bars */

static void vacia_pendiente(mvg_pendiente_t *s)
{
    *s = mvg_pendiente_t{};
    s->v = -1;
}

static void descarga(int ranura)
{
    mvg_pendiente_t *s = &s_pend[ranura];
    if (s->v >= 0 && s->numero != 0)
        pesa_y_acumula(s->numero, s->codigo, s->longitud + s->izq + s->der, s->g, s->p, s->v, ranura == 0 ? 2 : 1);
    vacia_pendiente(s);
}

static int clave(int g, int p, int w)
{
    const mvg_vano_t *vano = vano_de(g, p, w);
    return vano != NULL ? vano->claveVano : 0;
}

// Whether the neighbour span on a side (1 before, 2 after) lets the bar go on.
static BOOL vano_vecino_basic(int lado, int g, int p, int w, int32_t longitud, int tipoVano)
{
    const uint16_t n = m_Vigas.gr[g].por[p].numVanos;
    if (w < 0 || w >= n) return FALSO;
    if (lado == 1) {
        if (w + 1 < n && clave(g, p, w + 1) != clave(g, p, w)) return FALSO;
        if (tipoVano == 5 || tipoVano == 20) return CIERTO;
        if (tipoVano == 8 || tipoVano == 17) return longitud < 1;
        return FALSO;
    }
    if (w > 1 && clave(g, p, w) != clave(g, p, w - 1)) return FALSO;
    if (tipoVano == 6 || tipoVano == 19) return CIERTO;
    if (tipoVano == 10 || tipoVano == 18) return longitud < 1;
    return FALSO;
}

static int continuidad_basic(int g, int p, int v, int tipoVano, int32_t longitud)
{
    if (!s_basico) return 3;
    const BOOL l1 = vano_vecino_basic(1, g, p, v - 1, longitud, tipoVano);
    const BOOL l2 = vano_vecino_basic(2, g, p, v + 1, longitud, tipoVano);
    switch (tipoVano) {
    case 2: case 8: case 12: case 17: return l2 ? 1 : 3;
    case 5: case 20: return 1;
    case 3: case 13: case 15: case 16:
        if (l1) {
            if (l2 && clave(g, p, v - 1) == clave(g, p, v) && clave(g, p, v) == clave(g, p, v + 1)) return 0;
            return clave(g, p, v) == clave(g, p, v - 1) ? 2 : 3;
        }
        return l2 && clave(g, p, v) == clave(g, p, v + 1) ? 1 : 3;
    case 4: case 10: case 14: case 18: return l1 ? 2 : 3;
    case 6: case 19: return 2;
    default: return 3;
    }
}

static void barra_pendiente(int ranura, int numero, uint8_t codigo, int32_t ancho, int32_t alto, int32_t longitud,
                            int tipoVano, int32_t izq, int32_t der, int g, int p, int v)
{
    mvg_pendiente_t *s = &s_pend[ranura];
    const bool vacia = s->v < 0;
    const bool continua = !vacia && v == s->v + 1 && tipoVano == s->tipo && ancho == s->ancho && alto == s->alto &&
                          numero == s->numero && codigo == s->codigo &&
                          s->longitud + longitud + der <= s_longMaxBarra;
    int estado = s_normaHorm == NORMA_CON_SOLAPES ? 2 : 3;
    if (estado == 2) {
        if (vacia) estado = 4;
        else if (izq == 0 || !s_basico) estado = 1;
        else estado = continua ? 4 : 1;
    } else {
        if (vacia) estado = 4;
        else {
            const int r = continuidad_basic(g, p, v, tipoVano, longitud);
            estado = (r == 3 || r == 1) ? 1 : (continua ? 4 : 1);
        }
    }
    if (estado == 1) {
        descarga(ranura);
        estado = 4;
    }
    // store the piece
    const bool nueva = s->v < 0;
    s->v = v, s->p = p, s->g = g, s->codigo = codigo, s->tipo = tipoVano, s->ancho = ancho, s->alto = alto;
    s->longitud += longitud;
    if (nueva) s->izq = izq;
    s->der = der;
    s->numero = numero;
    if (der == 0) descarga(ranura);   // the bar ends here
}

/* ---------------------------------------------------------------- measuring a frame */

static char *copia_nombre(const char *n, size_t max)
{
    char b[8];
    snprintf(b, sizeof b, "%.*s", (int)max, n);
    return cad_duplica(b);
}

static void mide_vano(int g, int p, int v, const struct etv_tramo_t *e, BOOL ultimo)
{
    int ind;
    // 1: top groups over the supports with their added length
    for (int i = 0; i < 3; i++) {
        pesa_y_acumula(e->negIzq[i].numero, e->negIzq[i].diam, e->negIzq[i].longitud + e->negIzqFuera[i], g, p, v, 0);
        pesa_y_acumula(e->negDer[i].numero, e->negDer[i].diam, e->negDer[i].longitud + e->negDerFuera[i], g, p, v, 0);
    }
    // 2: top groups at the span start, with what the previous span's end carried
    for (int i = 0; i < 3; i++) {
        const double peso = peso_barras(e->negPasaIzq[i].numero, e->negPasaIzq[i].diam, e->negPasaIzq[i].longitud, g, p, v, &ind);
        acumula_peso(ind, g, p, v, peso, 0);
    }
    // 3: top groups at the span end: weighed now (the summary has them at
    // once), accumulated in the next span
    for (int i = 0; i < 3; i++) {
        const double peso = peso_barras(e->negPasaDer[i].numero, e->negPasaDer[i].diam, e->negPasaDer[i].longitud, g, p, v, &ind);
        if (!ultimo) acumula_peso(ind, g, p, v + 1, peso, 0);
    }
    // 4: continuous erection bars through slot 0
    if (e->montajeNumero != 0)
        barra_pendiente(0, e->montajeNumero, e->montajeDiam, e->ancho, e->alto,
                        e->montajeLuz - (e->montajeDentroIzq + e->montajeDentroDer), e->tipoTramo,
                        std::abs(e->montajeIzq), std::abs(e->montajeDer), g, p, v);
    // 5: bottom groups
    for (int i = 0; i < 3; i++) {
        if (i == 0 && e->tipoTramo == 8) continue;   // a prestressed span's heel
        const struct etv_grupo_t &b = e->positivos[i];
        const int32_t izq = e->posPataIzq[i] + e->posFueraIzq[i], der = e->posPataDer[i] + e->posFueraDer[i];
        if (s_normaHorm == NORMA_CON_SOLAPES && b.numero != 0)
            barra_pendiente(i + 1, b.numero, b.diam, e->ancho, e->alto, b.longitud, e->tipoTramo, izq, der, g, p, v);
        else
            pesa_y_acumula(b.numero, b.diam, b.longitud + izq + der, g, p, v, 1);
    }
    // 6: skin bars
    if (e->pielPorCara != 0) pesa_y_acumula(2 * e->pielPorCara, e->pielDiam, e->pielLongitud, g, p, v, 3);
    // 7: stirrup zones
    const BOOL alas = e->montajeAlas != 0 || e->montajeAlasIzq != 0 || e->montajeAlasDer != 0;
    pesa_estribos(&e->estriboIzq, e, alas, g, p, v);
    pesa_estribos(&e->estriboDer, e, alas, g, p, v);
    pesa_estribos(&e->estriboCentro, e, alas, g, p, v);
    // 8: the span's erection group
    if (alas) {
        const int32_t l = e->luz + e->montajeAlasFueraIzq + e->montajeAlasFueraDer;
        pesa_y_acumula(e->montajeAlas, e->montajeAlasDiam, l, g, p, v, 2);
        pesa_y_acumula(e->montajeAlasIzq + e->montajeAlasDer, e->montajeAlasDiam2, l, g, p, v, 2);
    }
    // 9: ties
    for (const uint8_t *t : {e->grampoOrg, e->grampoExt}) pesa_y_acumula(t[0], t[1], t[5] + 2 * t[4], g, p, v, 4);
    if (e->noCabe) m_Vigas.gr[g].complejos[p] = 1;
}

void mvg_MidePortico(uint16_t g, uint16_t p, const struct etv_tramo_t *vanos, const int16_t *claves, uint16_t numVanos)
{
    ASERTO(s_DatosVigasEnMemoria && g < m_Vigas.numGruposMed && p < m_Vigas.gr[g].numPorticos);
    if (!s_DatosVigasEnMemoria || g >= m_Vigas.numGruposMed || p >= m_Vigas.gr[g].numPorticos) return;
    mvg_portico_t *por = &m_Vigas.gr[g].por[p];
    por->numVanos = numVanos;
    por->vano = numVanos > 0 ? (mvg_vano_t *)mem_calloc(numVanos, sizeof(mvg_vano_t)) : NULL;
    for (int i = 0; i < 4; i++) vacia_pendiente(&s_pend[i]);
    for (uint16_t v = 0; v < numVanos; v++) {   // the keys first: the continuity rules look ahead
        const struct etv_tramo_t *e = &vanos[v];
        mvg_vano_t *m = &por->vano[v];
        m->nombreOrg = copia_nombre(e->refOrg, 5);
        m->nombreExt = copia_nombre(e->refExt, 5);
        m->tipo = (int8_t)(e->tipoTramo - 5);
        m->claveVano = claves != NULL ? claves[v] : 0;
        if (e->tipoTramo == 7) {
            m->longCelosias = mvg_LongitudCelosias(e);
            s_hayCelosias = CIERTO;
        }
        m->volHormigon = mvg_VolumenHormigon(e);
    }
    for (uint16_t v = 0; v < numVanos; v++) mide_vano(g, p, v, &vanos[v], v + 1 == numVanos);
    if (s_normaHorm == NORMA_CON_SOLAPES)
        for (int i = 0; i < 4; i++) descarga(i);
    else
        descarga(0);
    for (int i = 0; i < 4; i++) vacia_pendiente(&s_pend[i]);
}

/* ---------------------------------------------------------------- loading */

void mvg_IniciaCarga(obra_t *obra)
{
    ASERTO(s_DatosVigasEnMemoria == FALSO);
    if (s_DatosVigasEnMemoria) mvg_LiberarDatosVigas();
    s_DatosVigasEnMemoria = CIERTO;
    s_basico = getenv("SI_BASIC") != NULL ? CIERTO : FALSO;
    s_normaHorm = obra->normaHorm;
    s_hayCelosias = FALSO;
    double merma = MERMAS_DEFECTO;   // the beams' waste percentage
    mermas_lee(NULL, NULL, &merma, NULL, NULL, NULL, NULL, NULL);
    mvg_PonFactorMermas(1 + merma / 100);
    ASERTO(m_AcerosUsados.empty());
    m_AcerosUsados.clear();
    s_porArea.clear();
    m_OrdenAceros.clear();
    // the hook in bar diameters: the drawing options, their defaults when
    // the options archive is not installed (reading it would end the program)
    opciones_dibujo_vigas od{};
    opd_valores_defecto(&od);
    if (vdir_existe_fichero(B2C_FICHERO_AREA)) opd_lee(&od);
    s_factorGancho = od.op_archivo_81 > 0 ? od.op_archivo_81 : 10;
    s_c0[0] = s_c0[1] = 30, s_c12[0] = s_c12[1] = 60;
    s_longMaxBarra = 1200;
    vig_asigna_hormigones(obra->horm_forjados.indice, obra->horm_forjados_cimentacion.indice);
    if (vig_hay_fichero_porticos_abierto() || vig_hay_porticos_obra(obra)) {
        const BOOL abierto = vig_hay_fichero_porticos_abierto();
        if (abierto || vig_abre_fichero_porticos(obra->nombre)) {
            if (struct opciones *o = vig_lee_opciones()) {
                s_c0[0] = (int16_t)(o->recSup * 100 * 10 + 0.05);
                s_c12[0] = (int16_t)(2 * o->recLat * 100 * 10 + 0.05);
                s_c0[1] = (int16_t)(o->recSup_cim * 100 * 10 + 0.05);
                s_c12[1] = (int16_t)(2 * o->recLat_cim * 100 * 10 + 0.05);
                s_longMaxBarra = (int32_t)std::lround(o->LongMaxBarras * 100);
                vig_libera_opciones(o);
            }
            if (!abierto) vig_cierra_fichero_porticos();
        }
    }
    m_Vigas.numGruposMed = (uint16_t)(obra->numGrupos + 1);
    m_Vigas.gr = (mvg_grupo_t *)mem_calloc(m_Vigas.numGruposMed, sizeof(mvg_grupo_t));
    m_Resumen.assign(m_Vigas.numGruposMed, {});
    for (uint16_t g = 0; g < m_Vigas.numGruposMed; g++) {
        m_Vigas.gr[g].nombre = obra_nombre_grupo_o_cimentacion(obra, g);
        m_Vigas.gr[g].numPlantas = (uint16_t)(g == 0 || obra->grupo == NULL ? 1 : obra->grupo[g - 1].numPlantas);
        if (m_Vigas.gr[g].numPlantas == 0) m_Vigas.gr[g].numPlantas = 1;
    }
}

void mvg_PonPorticosGrupo(uint16_t g, uint16_t numPorticos)
{
    ASERTO(g < m_Vigas.numGruposMed);
    if (g >= m_Vigas.numGruposMed || m_Vigas.gr[g].por != NULL) return;
    m_Vigas.gr[g].numPorticos = numPorticos;
    if (numPorticos == 0) return;
    m_Vigas.gr[g].por = (mvg_portico_t *)mem_calloc(numPorticos, sizeof(mvg_portico_t));
    m_Vigas.gr[g].complejos = (uint16_t *)mem_calloc(numPorticos, sizeof(uint16_t));
}

void mvg_TerminaCarga(void) { ordena_aceros(); }

std::vector<etv_tramo_t> mvg_VanosPortico(uint16_t g, uint16_t p, BOOL basico, std::vector<int16_t> *claves)
{
    std::vector<etv_tramo_t> vanos;
    if (claves != NULL) claves->clear();
    if (basico) {
        const int8_t nv = favl_num_vanos_portico((int16_t)p, (int16_t)g);
        for (int16_t v = 1; v <= nv; v++) {
            etv_tramo_t e{};
            favl_vano_t extra{};
            if (!favl_lee_vano(v, (int16_t)p, (int16_t)g, &e, v == nv ? CIERTO : FALSO, &extra)) continue;
            vanos.push_back(e);
            if (claves != NULL) claves->push_back(extra.clave_vano);
        }
        return vanos;
    }
    struct portico *por = vig_lee_portico(g, p);
    if (por == NULL) return vanos;
    struct opciones *o = vig_lee_opciones();
    const double recLat = etv_recubrimiento_lateral(por, o);
    if (o != NULL) vig_libera_opciones(o);
    array_t *montaje = vigl_barras_montaje(por, recLat);
    array_t *positivas = vigl_barras_positivas(por, recLat);
    vanos.assign(vig_num_tramos_portico(por), etv_tramo_t{});
    for (uint16_t v = 0; v < vanos.size(); v++) etv_rellena(por, montaje, positivas, v, recLat, &vanos[v]);
    vigl_libera_barras(montaje);
    vigl_libera_barras(positivas);
    vig_libera_portico(por);
    return vanos;
}

// The frames of group g from the frame file or the older reinforcement file.
static void carga_grupo(uint16_t g, BOOL basico)
{
    const uint16_t n = basico ? favl_num_porticos_grupo((int16_t)g) : vig_existe_grupo(NULL, g) ? vig_num_porticos_grupo(g) : 0;
    mvg_PonPorticosGrupo(g, n);
    std::vector<int16_t> claves;
    for (uint16_t p = 0; p < n; p++) {
        std::vector<etv_tramo_t> vanos = mvg_VanosPortico(g, (uint16_t)(p + 1), basico, &claves);
        if (vanos.empty()) continue;
        mvg_MidePortico(g, p, vanos.data(), basico ? claves.data() : NULL, (uint16_t)vanos.size());
    }
}

int mvg_CargarDatosVigas(obra_t *obra)
{
    mvg_IniciaCarga(obra);
    if (s_basico) {
        if (!favl_abre_fichero(obra->nombre)) {
            mvg_LiberarDatosVigas();
            return 0;
        }
        for (uint16_t g = 0; g < m_Vigas.numGruposMed; g++) carga_grupo(g, CIERTO);
        favl_cierra_fichero();
    } else {
        const BOOL abierto = vig_hay_fichero_porticos_abierto();
        if (abierto || (vig_hay_porticos_obra(obra) && vig_abre_fichero_porticos(obra->nombre))) {
            for (uint16_t g = 0; g < m_Vigas.numGruposMed; g++) carga_grupo(g, FALSO);
            if (!abierto) vig_cierra_fichero_porticos();
        }
    }
    mvg_TerminaCarga();
    return 1;
}

void mvg_LiberarDatosVigas(void)
{
    ASERTO(s_DatosVigasEnMemoria == CIERTO);
    for (uint16_t g = 0; g < m_Vigas.numGruposMed; g++) {
        mvg_grupo_t *gr = &m_Vigas.gr[g];
        cad_libera(gr->nombre);
        for (uint16_t p = 0; p < gr->numPorticos && gr->por != NULL; p++) {
            for (uint16_t v = 0; v < gr->por[p].numVanos; v++) {
                mvg_vano_t *m = &gr->por[p].vano[v];
                cad_libera(m->nombreOrg);
                cad_libera(m->nombreExt);
                if (m->kgAcero != NULL) mem_free(m->kgAcero);
            }
            if (gr->por[p].vano != NULL) mem_free(gr->por[p].vano);
        }
        if (gr->por != NULL) mem_free(gr->por);
        if (gr->complejos != NULL) mem_free(gr->complejos);
    }
    if (m_Vigas.gr != NULL) mem_free(m_Vigas.gr);
    m_Vigas = mvg_vigas_t{};
    for (mvg_acero_t &a : m_AcerosUsados) cad_libera(a.nombre);
    m_AcerosUsados.clear();
    s_porArea.clear();
    m_OrdenAceros.clear();
    m_Resumen.clear();
    s_DatosVigasEnMemoria = FALSO;
}

/* ---------------------------------------------------------------- steel for other listings */

// kg of group g's summary entries of distinct steel r whose area is that of steel used i.
static double kg_resumen(uint16_t g, uint16_t r, uint16_t i)
{
    double kg = 0;
    for (const mvg_resumen_t &e : m_Resumen[g]) {
        const uint16_t a = e.codigo >> 4, d = e.codigo & 15;
        const diametro_t *dm = diametro_codigo(e.codigo);
        if (dm == NULL || DatMater.acero[a].indAceroDif == NULL || DatMater.acero[a].indAceroDif[d] != r) continue;
        if (iguales(dm->area_m2, m_AcerosUsados[i].area)) kg += e.kg;
    }
    return kg;
}

static BOOL grupo_tiene_acero_dif(uint16_t g, uint16_t r)
{
    for (const mvg_resumen_t &e : m_Resumen[g]) {
        const uint16_t a = e.codigo >> 4, d = e.codigo & 15;
        if (diametro_codigo(e.codigo) != NULL && DatMater.acero[a].indAceroDif != NULL && DatMater.acero[a].indAceroDif[d] == r)
            return CIERTO;
    }
    return FALSO;
}

double mvg_KilosAceroVigasGrupo(uint16_t g, const obra_t *obra, int redondeoFinal)
{
    ASERTO(s_DatosVigasEnMemoria && g <= obra->numGrupos && m_Vigas.numGruposMed == obra->numGrupos + 1);
    if (!s_DatosVigasEnMemoria || g >= m_Vigas.numGruposMed || m_AcerosUsados.empty()) return 0;
    double kg = 0;
    for (uint16_t r = 0; r < DatMater.numAcerosDif; r++) {
        if (!grupo_tiene_acero_dif(g, r)) continue;
        for (uint16_t i = 0; i < m_AcerosUsados.size(); i++) {
            const double t = kg_resumen(g, r, i) * s_factorMermas;
            kg += redondeoFinal ? t : redondea_001(t);
        }
    }
    return redondeoFinal ? redondea_001(kg) : kg;
}

double *mvg_KilosAceroVigasGrupos(obra_t *obra, int redondeoFinal)
{
    double *kg = (double *)mem_calloc((size_t)obra->numGrupos + 1, sizeof(double));
    if (!mvg_CargarDatosVigas(obra)) {
        di_DlogInfo("%s", msg_texto(MVG_CATALOGO_U, MVG_MSG_SIN_FUENTE));
        return kg;
    }
    for (uint16_t g = 0; g <= obra->numGrupos; g++) kg[g] = mvg_KilosAceroVigasGrupo(g, obra, redondeoFinal);
    mvg_LiberarDatosVigas();
    return kg;
}

double mvg_KilosPortico(uint16_t g, uint16_t p, uint16_t *complejo)
{
    if (complejo != NULL) *complejo = 0;
    if (!s_DatosVigasEnMemoria || g >= m_Vigas.numGruposMed || p >= m_Vigas.gr[g].numPorticos) return 0;
    const mvg_portico_t *por = &m_Vigas.gr[g].por[p];
    double kg = 0;
    for (uint16_t v = 0; v < por->numVanos; v++)
        for (int k = 0; k < MVG_TIPOS; k++) kg += por->vano[v].kgTipo[k];
    if (complejo != NULL) *complejo = m_Vigas.gr[g].complejos[p];
    return kg * s_factorMermas;
}

/* ---------------------------------------------------------------- the listing */

static vimpr_salida_t *s_salida;
static obra_t *s_obra;

static std::string texto_e(uint16_t n) { return msg_texto(MVG_CATALOGO_E, n); }

// " %6.1f" to 0.1, or " %6ld" to 1 above 9999.9.
static std::string formato_valor(double valor)
{
    ASERTO(valor >= 0.0);
    if (valor < 0) valor = 0;
    char b[32];
    const double r = redondea_01(valor);
    if (r > 9999.9) snprintf(b, sizeof b, " %6ld", (long)std::floor(valor + 0.5));
    else snprintf(b, sizeof b, " %6.1f", r);
    return b;
}

static int16_t mvg_Cabecera(void *);

// Reserves n lines; a page break prints the page header first.
static BOOL reserva(int32_t n)
{
    BOOL saltado = FALSO;
    return ima_aimprimir(s_salida, n, n, mvg_Cabecera, NULL, &saltado, 0);
}

static BOOL linea(const char *etiqueta, const std::string &t)
{
    return reserva(1) && im_Imprime(etiqueta, s_salida, "%s\r\n", t.c_str());
}

static std::string regla(int ancho) { return std::string((size_t)(ancho > 0 ? ancho : 0), (char)196); }

// Reserves n lines inside the page header (no header again).
static BOOL reserva_cabecera(int32_t n)
{
    BOOL saltado = FALSO;
    return ima_aimprimir(s_salida, n, n, NULL, NULL, &saltado, 0);
}

static BOOL mvg_CabeceraMedicion(int ancho)
{
    char b[16];
    std::string l1 = texto_e(1236), l2 = texto_e(1239);
    for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) {
        snprintf(b, sizeof b, " %6.6s", m_AcerosUsados[m_OrdenAceros[k]].nombre);
        l1 += b;
        l2 += "    Kg.";
    }
    if (s_hayCelosias) l1 += texto_e(1237), l2 += "  m.l. ";
    l1 += texto_e(1238);
    l2 += "    m3 ";
    return reserva_cabecera(4) && im_Imprime("mvg_CabeceraMedicion", s_salida, "%s\r\n", regla(ancho).c_str()) &&
           im_Imprime("mvg_CabeceraMedicion", s_salida, "%s\r\n", l1.c_str()) &&
           im_Imprime("mvg_CabeceraMedicion", s_salida, "%s\r\n", l2.c_str()) &&
           im_Imprime("mvg_CabeceraMedicion", s_salida, "%s\r\n", regla(ancho).c_str());
}

static int ancho_resumen(void) { return 31 + 7 * (int)m_AcerosUsados.size(); }

static BOOL mvg_CabeceraResumen(int)
{
    const int q = ancho_resumen();
    char b[64];
    snprintf(b, sizeof b, "%24s", texto_e(1295).c_str());
    std::string col = b;
    for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) {
        snprintf(b, sizeof b, " %6.6s", m_AcerosUsados[m_OrdenAceros[k]].nombre);
        col += b;
    }
    col += "  TOTAL";
    std::string titulo = texto_e(1294);
    if (s_factorMermas > 1 + MVG_PRECISION) {
        snprintf(b, sizeof b, " (+%2.0f%%)", (s_factorMermas - 1) * 100);
        titulo += b;
    }
    const int sangria = (int)titulo.size() + (q - (int)titulo.size()) / 2;
    return reserva_cabecera(5) && im_Imprime("mvg_CabeceraResumen", s_salida, "\r\n") &&
           im_Imprime("mvg_CabeceraResumen", s_salida, "%*s\r\n", sangria, titulo.c_str()) &&
           im_Imprime("mvg_CabeceraResumen", s_salida, "%s\r\n", regla(q).c_str()) &&
           im_Imprime("mvg_CabeceraResumen", s_salida, "%s\r\n", col.c_str()) &&
           im_Imprime("mvg_CabeceraResumen", s_salida, "%s\r\n", regla(q).c_str());
}

static int16_t mvg_Cabecera(void *)
{
    if (!im_EsComprimido()) im_Comprime(s_salida);
    BOOL saltado = FALSO;
    if (!ima_aimprimir(s_salida, 3, 9, NULL, NULL, &saltado, 0)) return FALSO;
    if (!im_Imprime("mvg_Cabecera", s_salida, "\r\n")) return FALSO;
    if (!im_Imprime("mvg_Cabecera", s_salida, "%-*s%s:%2d\r\n", s_ancho - 6 > 0 ? s_ancho - 6 : 0,
                    msg_texto(MVG_CATALOGO_E, 1235), msg_texto(MVG_CATALOGO_E, 952), (int)im_NumeroPagina() + 1))
        return FALSO;
    if (!im_Imprime("mvg_Cabecera", s_salida, "%s:%-100.100s \r\n", msg_texto(MVG_CATALOGO_E, 951),
                    s_obra->titulo_1 != NULL ? s_obra->titulo_1 : ""))
        return FALSO;
    if (s_obra->titulo_2 != NULL && s_obra->titulo_2[0] != '\0' &&
        !(reserva_cabecera(1) && im_Imprime("mvg_Cabecera", s_salida, "         %-80.80s\r\n", s_obra->titulo_2)))
        return FALSO;
    if (!(reserva_cabecera(1) && im_Imprime("mvg_Cabecera", s_salida, "%s:%s %s:%s\r\n", msg_texto(MVG_CATALOGO_E, 1246),
                                   im_Fecha(FALSO), msg_texto(MVG_CATALOGO_E, 1251), im_Hora(FALSO))))
        return FALSO;
    return s_modoResumen ? mvg_CabeceraResumen(s_ancho) : mvg_CabeceraMedicion(s_ancho);
}

// The line completed with the per-size values (0 beyond num), the lattice
// length when some span has lattices, and the concrete.
static BOOL mvg_LineaAceros(std::string l, const std::vector<double> &kg, double celosia, double hormigon)
{
    for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) {
        const uint16_t i = m_OrdenAceros[k];
        l += formato_valor(i < kg.size() ? kg[i] : 0);
    }
    if (s_hayCelosias) l += formato_valor(celosia);
    char b[32];
    snprintf(b, sizeof b, "%7.2f", hormigon);
    l += b;
    return linea("mvg_LineaAceros", l);
}

// A line of lines of the wrapped text (at most ancho characters each).
static BOOL imprime_envuelto(const std::string &t, int ancho)
{
    std::vector<std::string> lineas;
    std::string actual;
    size_t i = 0;
    while (i < t.size()) {
        size_t f = t.find(' ', i);
        if (f == std::string::npos) f = t.size();
        const std::string w = t.substr(i, f - i);
        if (!actual.empty() && (int)(actual.size() + 1 + w.size()) > ancho) {
            lineas.push_back(actual);
            actual.clear();
        }
        if (!actual.empty()) actual += ' ';
        actual += w;
        i = f + 1;
    }
    if (!actual.empty()) lineas.push_back(actual);
    if (!reserva((int32_t)lineas.size())) return FALSO;
    for (const std::string &l : lineas)
        if (!im_Imprime("mvg_MedicionGrupos", s_salida, "%s\r\n", l.c_str())) return FALSO;
    return CIERTO;
}

// Appends frame or span number n to a list (", " separated), "..." once past 243 characters.
static void anyade_numero(std::string &lista, bool &lleno, int n)
{
    if (lleno) return;
    char b[16];
    snprintf(b, sizeof b, "%s%d", lista.empty() ? "" : ", ", n);
    if (lista.size() + std::strlen(b) > MVG_ANCHO_COMPLEJOS) {
        lista += "...";
        lleno = true;
        return;
    }
    lista += b;
}

static BOOL mvg_ListarResumen(BOOL hayComplejos);

static const char *texto_tipo_vano(int tipo)
{
    static std::string t[6];
    if (tipo < 0 || tipo > 5) return "";
    t[tipo] = msg_texto(MVG_CATALOGO_E, (uint16_t)(1229 + tipo));
    return t[tipo].c_str();
}

static BOOL mvg_MedicionGrupos(void)
{
    const size_t na = m_AcerosUsados.size();
    std::vector<double> acerosObra(na, 0), totObra(8, 0);
    BOOL bien = CIERTO, hayComplejos = FALSO;
    char b[256];
    for (uint16_t g = 0; g < m_Vigas.numGruposMed && bien; g++) {
        const mvg_grupo_t *gr = &m_Vigas.gr[g];
        if (gr->numPorticos == 0) continue;
        bien = reserva(1);
        if (bien && ((s_listaMarcada && gr->numPorticos > 1) || s_detalleVanos)) {
            snprintf(b, sizeof b, "%-6s %2d", texto_e(1068).c_str(), g);
            bien = linea("mvg_MedicionGrupos", b);
        }
        std::string complejos, incompletos;
        bool llenoC = false, llenoI = false;
        std::vector<double> acerosGrupo(na, 0), totGrupo(8, 0);
        for (uint16_t p = 0; p < gr->numPorticos && bien; p++) {
            const mvg_portico_t *por = &gr->por[p];
            if (por->numVanos == 0) continue;
            if (gr->complejos[p]) {
                hayComplejos = CIERTO;
                anyade_numero(complejos, llenoC, p + 1);
            }
            if (s_detalleVanos) {
                snprintf(b, sizeof b, " %-7s %2d", texto_e(1240).c_str(), p + 1);
                bien = linea("mvg_MedicionGrupos", b);
            }
            std::vector<double> acerosPor(na, 0), totPor(8, 0);
            bool incompleto = false;
            for (uint16_t v = 0; v < por->numVanos && bien; v++) {
                const mvg_vano_t *m = &por->vano[v];
                if (m->incompleto) incompleto = true;
                double totVano = 0;
                std::string k[5];
                for (int t = 0; t < MVG_TIPOS; t++) {
                    const double x = redondea_01(m->kgTipo[t]);
                    totPor[t] += x;
                    totVano += x;
                    k[t] = formato_valor(m->kgTipo[t]);
                }
                totPor[5] += totVano;
                totPor[6] += redondea_01(m->longCelosias);
                totPor[7] += redondea_001(m->volHormigon);
                std::vector<double> kgV(na, 0);
                for (size_t i = 0; i < na; i++) {
                    const double x = redondea_01(i < (size_t)m->nac ? m->kgAcero[i] : 0);
                    kgV[i] = x;
                    acerosPor[i] += x;
                    acerosGrupo[i] += redondea_01(gr->numPlantas * x);
                    acerosObra[i] += redondea_01(gr->numPlantas * x);
                }
                if (s_detalleVanos) {
                    snprintf(b, sizeof b, "%2d %5s %5s %5s%7s%7s%7s%7s%7s%7s", v + 1, m->nombreOrg, m->nombreExt,
                             texto_tipo_vano(m->tipo), k[0].c_str(), k[1].c_str(), k[2].c_str(), k[3].c_str(),
                             k[4].c_str(), formato_valor(totVano).c_str());
                    bien = mvg_LineaAceros(b, kgV, redondea_01(m->longCelosias), redondea_001(m->volHormigon));
                }
            }
            if (incompleto) anyade_numero(incompletos, llenoI, p + 1);
            if (bien && s_listaMarcada &&
                ((s_detalleVanos && por->numVanos > 1) || (!s_detalleVanos && gr->numPorticos > 1))) {
                snprintf(b, sizeof b, "%-13s %2d    %7s%7s%7s%7s%7s%7s", texto_e(1241).c_str(), p + 1,
                         formato_valor(totPor[0]).c_str(), formato_valor(totPor[1]).c_str(),
                         formato_valor(totPor[2]).c_str(), formato_valor(totPor[3]).c_str(),
                         formato_valor(totPor[4]).c_str(), formato_valor(totPor[5]).c_str());
                bien = mvg_LineaAceros(b, acerosPor, totPor[6], totPor[7]);
            }
            for (int t = 0; t < 8; t++) {
                const double x = redondea_001(totPor[t] * gr->numPlantas);
                totGrupo[t] += x;
                totObra[t] += x;
            }
        }
        if (bien && m_Vigas.numGruposMed > 1 &&
            ((s_listaMarcada && gr->numPorticos > 1) || !s_listaMarcada || (!s_detalleVanos && gr->numPorticos == 1))) {
            snprintf(b, sizeof b, "  %-11s %2d    %7s%7s%7s%7s%7s%7s", texto_e(1242).c_str(), g,
                     formato_valor(totGrupo[0]).c_str(), formato_valor(totGrupo[1]).c_str(),
                     formato_valor(totGrupo[2]).c_str(), formato_valor(totGrupo[3]).c_str(),
                     formato_valor(totGrupo[4]).c_str(), formato_valor(totGrupo[5]).c_str());
            bien = mvg_LineaAceros(b, acerosGrupo, totGrupo[6], totGrupo[7]);
        }
        if (bien && !complejos.empty()) {
            snprintf(b, sizeof b, msg_texto(MVG_CATALOGO_U, MVG_MSG_COMPLEJOS), complejos.c_str());
            bien = imprime_envuelto(b, s_ancho);
        }
        if (bien && !incompletos.empty()) {
            snprintf(b, sizeof b, msg_texto(MVG_CATALOGO_U, MVG_MSG_INCOMPLETOS), incompletos.c_str());
            bien = imprime_envuelto(b, s_ancho);
        }
    }
    if (bien) {
        snprintf(b, sizeof b, "    %-10s      %7s%7s%7s%7s%7s%7s", texto_e(1243).c_str(),
                 formato_valor(totObra[0]).c_str(), formato_valor(totObra[1]).c_str(),
                 formato_valor(totObra[2]).c_str(), formato_valor(totObra[3]).c_str(),
                 formato_valor(totObra[4]).c_str(), formato_valor(totObra[5]).c_str());
        bien = mvg_LineaAceros(b, acerosObra, totObra[6], totObra[7]);
    }
    if (bien) {
        s_modoResumen = CIERTO;
        bien = reserva(im_LineasPagina()) && mvg_ListarResumen(hayComplejos);
    }
    if (im_EsComprimido()) im_Descomprime(s_salida);
    return bien;
}

static BOOL mvg_ListarResumen(BOOL hayComplejos)
{
    const size_t na = m_AcerosUsados.size();
    if (na == 0) return CIERTO;
    const uint16_t nd = DatMater.numAcerosDif;
    std::vector<std::vector<double>> porAcero(nd, std::vector<double>(na, 0));
    std::vector<bool> aparece(nd, false);
    std::string r;
    int gruposConFilas = 0;
    char b[64];
    for (uint16_t g = 0; g < m_Vigas.numGruposMed; g++) {
        bool primera = true;
        for (uint16_t rr = 0; rr < nd; rr++) {
            if (!grupo_tiene_acero_dif(g, rr)) continue;
            const char *nombre = DatMater.aceroDif != NULL && DatMater.aceroDif[rr].nombre ? DatMater.aceroDif[rr].nombre : "";
            if (primera) snprintf(b, sizeof b, "%-8s %2d %12s", texto_e(1068).c_str(), g, nombre);
            else snprintf(b, sizeof b, "%24s", nombre);
            std::string fila = b;
            double total = 0;
            for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) {
                const uint16_t i = m_OrdenAceros[k];
                const double x = redondea_001(m_Vigas.gr[g].numPlantas * kg_resumen(g, rr, i) * s_factorMermas);
                fila += formato_valor(x);
                total += x;
                porAcero[rr][i] += x;
            }
            fila += formato_valor(total);
            aparece[rr] = true;
            if (!linea("mvg_ListarResumen", fila)) return FALSO;
            r = regla((int)fila.size());
            primera = false;
        }
        if (!primera) {
            gruposConFilas++;
            if (!linea("mvg_ListarResumen", r)) return FALSO;
        }
    }
    int distintos = 0;
    std::vector<double> totales(na, 0);
    double total = 0;
    bool primera = true;
    for (uint16_t rr = 0; rr < nd; rr++) {
        if (!aparece[rr]) continue;
        distintos++;
        const char *nombre = DatMater.aceroDif != NULL && DatMater.aceroDif[rr].nombre ? DatMater.aceroDif[rr].nombre : "";
        if (primera) snprintf(b, sizeof b, "%-12s%12s", texto_e(1296).c_str(), nombre);
        else snprintf(b, sizeof b, "%24s", nombre);
        primera = false;
        std::string fila = b;
        double suma = 0;
        for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) {
            const uint16_t i = m_OrdenAceros[k];
            fila += formato_valor(porAcero[rr][i]);
            suma += porAcero[rr][i];
            totales[i] += porAcero[rr][i];
        }
        fila += formato_valor(suma);
        total += suma;
        if (gruposConFilas > 1 && !linea("mvg_ListarResumen", fila)) return FALSO;
    }
    if (gruposConFilas > 1 && !linea("mvg_ListarResumen", r)) return FALSO;
    if (distintos > 1) {
        snprintf(b, sizeof b, "%-20s", texto_e(1243).c_str());
        std::string fila = b;
        for (uint16_t k = 0; k < m_OrdenAceros.size(); k++) fila += formato_valor(totales[m_OrdenAceros[k]]);
        fila += formato_valor(total);
        if (!(reserva(2) && im_Imprime("mvg_ListarResumen", s_salida, "%s\r\n", fila.c_str()) &&
              im_Imprime("mvg_ListarResumen", s_salida, "%s\r\n", regla((int)fila.size()).c_str())))
            return FALSO;
    }
    if (hayComplejos && !linea("mvg_ListarResumen", msg_texto(MVG_CATALOGO_U, MVG_MSG_NOTA_COMPLEJOS))) return FALSO;
    return CIERTO;
}

BOOL mvg_ImprimeMedicion(vimpr_salida_t *salida, vimpr_datos_t *datos, obra_t *obra, BOOL listaMarcada,
                         BOOL detalleVanos)
{
    ASERTO(s_DatosVigasEnMemoria && salida != NULL);
    if (!s_DatosVigasEnMemoria || salida == NULL) return FALSO;
    s_salida = salida;
    s_obra = obra;
    s_listaMarcada = listaMarcada;
    s_detalleVanos = detalleVanos;
    s_modoResumen = FALSO;
    s_ancho = 7 * (int)m_AcerosUsados.size() + 69 + (s_hayCelosias ? 7 : 0);
    if (!im_ComienzaImpresion(salida, datos, NULL)) return FALSO;
    BOOL bien = mvg_Cabecera(NULL) && mvg_MedicionGrupos();
    // the page header after each break
    bien = im_FinImpresion(salida) && bien;
    s_salida = NULL;
    return bien;
}

int mvg_ListadoMedicionVigas(obra_t *obra)
{
    ASERTO(&vdefObra == obra);
    char *defecto = vdir_cambia_extension(obra->nombre, "mvg");
    char nombre[VELK_MAX_PATH + 1];
    snprintf(nombre, sizeof nombre, "%s", defecto != NULL ? defecto : "");
    if (defecto != NULL) cad_libera(defecto);
    vimpr_datos_t datos{};
    vimpr_datos_defecto(&datos);
    vimpr_salida_t *salida = im_SeleccionaSalida(&datos, FALSO, nombre);
    if (salida == NULL) return 0;
    if (!mvg_CargarDatosVigas(obra)) {
        vimpr_cierra_salida(salida);
        return 0;
    }
    const BOOL bien = mvg_ImprimeMedicion(salida, &datos, obra, CIERTO, CIERTO);
    mvg_LiberarDatosVigas();
    vimpr_cierra_salida(salida);
    return bien ? 1 : 0;
}

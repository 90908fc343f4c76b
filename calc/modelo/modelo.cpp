// modelo.cpp - the building's finite-element model in memory (modelo.h).
#include "modelo.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <unordered_map>

#include "apoyo.h"
#include "asigcce.h"
#include "bigpilar.h"
#include "bordes.h"
#include "cargas.h"
#include "contorno.h"
#include "recintos.h"
#include "datcalc.h"
#include "datmater.h"
#include "acciones.h"
#include "datsismo.h"
#include "dgsismo.h"
#include "velkmsg.h"
#include "obcarpil.h"
#include "dgsisita.h"
#include "obragen.h"
#include "fpe.h"
#include "cotas.h"
#include "geoobra.h"
#include "leyemp.h"
#include "murobra.h"
#include "opmurfab.h"
#include "obracond.h"
#include "listas.h"
#include "obrapil.h"
#include "panyo.h"
#include "piezas.h"
#include "planta.h"
#include "prulos.h"
#include "sismocal.h"
#include "tipoforj.h"
#include "tramopil.h"
#include "trozovig.h"
#include "viga.h"
#include "vigcota.h"
#include "vigueta.h"
#include "vientop.h"
#include "zonapoyo.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the generator's state */

namespace {

struct celda_t {
    int64_t ix, iy;
    bool operator==(const celda_t &o) const { return ix == o.ix && iy == o.iy; }
};
struct hash_celda {
    size_t operator()(const celda_t &c) const { return (size_t)(c.ix * 73856093) ^ (size_t)(c.iy * 19349663); }
};

// A floor's point load on a column's section at a level.
struct puntual_pilar_t {
    uint16_t pilar, nivel;
    double P, x, y;
    uint16_t hip;
    int8_t perm;
};

// A joist bar: how many laid joists it gathers, and the width of floor it
// carries (their spacings).
struct banda_t {
    uint16_t cuantas;
    double ancho;
};

// A strip of a one-way panel whose joists are not laid, from A to B along
// the joists' direction: the beams (bars and abscissas) that carry its ends.
struct franja_t {
    uint16_t nivel, panyo;
    punto_t A, B;
    double ancho;
    long barraA, barraB;
    double xA, xB;
};

struct generador_t {
    const obra_t *obra;
    planta_uni_t *const *plantas;
    modelo_t *m;
    std::string errores;
    std::vector<double> z;                                       // level elevations
    std::vector<std::unordered_multimap<celda_t, uint32_t, hash_celda>> rejilla;   // per level
    std::vector<std::vector<uint32_t>> nudoPilar;                // [column][level], 0 none
    std::vector<std::vector<bool>> pilarApoyado;                 // a beam end on the column node
    std::vector<double> balasto;                                 // subgrade modulus under each column's base
    std::vector<std::vector<size_t>> panelesPantalla;            // [used wall] its panels
    std::map<std::array<int64_t, 3>, std::pair<uint32_t, uint32_t>> puntosMuro;   // walls' inner points (mm)
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> barrasMuro;   // connection bars along walls' rows, by their nodes
    uint16_t hipPeso = 0, hipSobrecarga = 0;
    int8_t permSobrecarga = 100;
    std::vector<puntual_pilar_t> puntualesPilar;          // placed once the spans are made
    std::unordered_map<size_t, banda_t> bandas;           // joist bars: their joists and width
    std::vector<franja_t> franjas;                        // strips of one-way panels without joists
    uint8_t origen = MOD_ORIGEN_CARGA;                    // of the loads being added
};

void refusa(generador_t &g, const std::string &texto) { g.errores += texto + "\n"; }

celda_t celda(double x, double y)
{
    return {(int64_t)std::floor(x / MOD_TOLERANCIA_NUDO), (int64_t)std::floor(y / MOD_TOLERANCIA_NUDO)};
}

uint32_t nuevo_numero(generador_t &g, mod_clase_t clase, uint16_t nivel, double x, double y)
{
    g.m->numeros.push_back(mod_numero_t{clase, nivel, x, y, g.z[nivel]});
    return (uint32_t)g.m->numeros.size();
}

// The node of level nivel at (x, y), rounded as the floor model rounds;
// a node within the tolerance is taken.
uint32_t nudo_en(generador_t &g, uint16_t nivel, double x, double y)
{
    punto_t p{x, y};
    p_redondea_4_decimales(&p);
    const celda_t c = celda(p.x, p.y);
    auto &r = g.rejilla[nivel];
    for (int64_t dx = -1; dx <= 1; dx++)
        for (int64_t dy = -1; dy <= 1; dy++) {
            auto rango = r.equal_range(celda_t{c.ix + dx, c.iy + dy});
            for (auto it = rango.first; it != rango.second; ++it) {
                const mod_numero_t &n = g.m->numeros[it->second - 1];
                if (std::hypot(n.x - p.x, n.y - p.y) < MOD_TOLERANCIA_NUDO) return it->second;
            }
        }
    const uint32_t n = nuevo_numero(g, MOD_NUDO, nivel, p.x, p.y);
    r.emplace(c, n);
    return n;
}

// The job floor of the storey whose node stands at level nivel: the storey
// arriving there, or the first one at the column's start.
uint16_t planta_del_nivel(const pilar_t *p, uint16_t nivel)
{
    return nivel > p->primeraPlanta ? (uint16_t)(nivel - 1) : p->primeraPlanta;
}

bool pilar_en_nivel(const pilar_t *p, uint16_t nivel)
{
    return nivel >= p->primeraPlanta && nivel <= p->primeraPlanta + p->numPlantas;
}

// The group whose floor group stands at level nivel, and whether there is one.
uint16_t grupo_del_nivel(const obra_t *o, uint16_t nivel)
{
    if (nivel == 0) return 0;
    uint16_t hasta = 0;
    for (uint16_t gr = 0; gr < o->numGrupos; gr++) {
        hasta = (uint16_t)(hasta + o->grupo[gr].numPlantas);
        if (nivel <= hasta) return (uint16_t)(gr + 1);
    }
    return 0;
}

void seccion_pilar(const obra_t *o, const planta_pilar_t *s, char *tipo, double *b, double *h)
{
    double L = 0, R = 0, B = 0, T = 0;
    obra_extension_planta_pilar(o, s, &L, &R, &B, &T);
    const bool circular = s->pieza != NULL && descpiez_tipo(s->pieza) == DESCPIEZ_HORMIGON_CIRCULAR;
    *tipo = circular ? 'C' : 'R';
    *b = L + R;
    *h = circular ? L + R : B + T;
}

double area_pilar(const mod_pilar_t &p) { return p.tipo == 'C' ? M_PI * p.b * p.b / 4.0 : p.b * p.h; }

// The distance from a column's centre to its face along the unit plan
// direction (ux, uy).
double hasta_la_cara(const obra_t *o, const pilar_t *p, uint16_t planta, double ux, double uy)
{
    char tipo;
    double b, h;
    seccion_pilar(o, &p->planta[planta - p->primeraPlanta], &tipo, &b, &h);
    if (tipo == 'C') return b / 2.0;
    const double c = std::cos(p->giro), s = std::sin(p->giro);
    const double lu = std::fabs(ux * c + uy * s), lv = std::fabs(-ux * s + uy * c);
    double t = HUGE_VAL;
    if (lu > 1e-12) t = std::fmin(t, b / 2.0 / lu);
    if (lv > 1e-12) t = std::fmin(t, h / 2.0 / lv);
    return std::isfinite(t) ? t : 0.0;
}

// A plan offset (dx, dy) in the section axes of a column turned giro, and back.
void a_ejes_seccion(double giro, double dx, double dy, double *ex, double *ey)
{
    const double c = std::cos(giro), s = std::sin(giro);
    *ex = dx * c + dy * s;
    *ey = -dx * s + dy * c;
}

void de_ejes_seccion(double giro, double ex, double ey, double *dx, double *dy)
{
    const double c = std::cos(giro), s = std::sin(giro);
    *dx = ex * c - ey * s;
    *dy = ex * s + ey * c;
}

// The job column whose section at level nivel holds r, -1 when none.
long pilar_en_punto(const generador_t &g, uint16_t nivel, const punto_t &r)
{
    const obra_t *o = g.obra;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        if (g.nudoPilar[i][nivel] == 0) continue;
        const pilar_t *p = &o->pilar[i];
        const uint16_t planta = planta_del_nivel(p, nivel);
        double xc, yc, ex, ey, b, h;
        char tipo;
        obra_centro_pilar_planta(o, i, planta, &xc, &yc);
        seccion_pilar(o, &p->planta[planta - p->primeraPlanta], &tipo, &b, &h);
        a_ejes_seccion(p->giro, r.x - xc, r.y - yc, &ex, &ey);
        const double t = MOD_TOLERANCIA_NUDO;
        if (tipo == 'C' ? std::hypot(ex, ey) <= b / 2 + t : std::fabs(ex) <= b / 2 + t && std::fabs(ey) <= h / 2 + t)
            return i;
    }
    return -1;
}

void anyade_carga(generador_t &g, mod_destino_t d, uint32_t elem, uint16_t codigo, uint16_t hip, int8_t perm, double a,
                  double b = 0.0, double c = 0.0)
{
    g.m->cargas.push_back(mod_carga_t{d, elem, codigo, hip, perm, {a, b, c}, {}, g.origen});
}

// An element's own weight: a load of the dead-load hypothesis marked as such.
void anyade_peso(generador_t &g, mod_destino_t d, uint32_t elem, uint16_t codigo, uint16_t hip, int8_t perm, double a)
{
    const uint8_t antes = g.origen;
    g.origen = MOD_ORIGEN_PESO;
    anyade_carga(g, d, elem, codigo, hip, perm, a);
    g.origen = antes;
}

// The own weight per m2 that a one-way panel's floor type gives (its
// single-joist figure, t/m2), 0 when the type gives none or cannot be read.
double peso_tipo_forjado(const panyo_t *pa)
{
    if (pa == NULL || pa->nombre_forjado[0] == '\0') return 0.0;
    double ancho = 0, entre = 0, alto = 0;
    float mins[3] = {0, 0, 0}, pps[3] = {0, 0, 0};
    int capa = 0;
    if (!tfo_lee_forjado_leido(pa->nombre_forjado, &ancho, &entre, &alto, mins, pps, &capa)) return 0.0;
    // (the type reader hands a float: the file's figure back to its decimals)
    return std::isfinite(pps[0]) && pps[0] > 0.0f ? std::round((double)pps[0] * 1e6) / 1e6 : 0.0;
}

/* ---------------------------------------------------------------- hypotheses */

// The front hypothesis of the first real hypothesis of nature naturaleza
// (1..5); USHRT_MAX when the job has none.
uint16_t hip_front_naturaleza(const datosCalc_t *d, int naturaleza, uint16_t cual = 0)
{
    uint32_t p = 0;
    for (int k = 0; k < naturaleza - 1; k++) p += d->numTipos[k];
    uint16_t vistos = 0, ultimo = USHRT_MAX;
    for (uint32_t r = p; r < p + d->numTipos[naturaleza - 1] && r < d->numHipotesisRealEstaticas; r++) {
        if (d->indiceH[r] == ultimo) continue;
        ultimo = d->indiceH[r];
        if (vistos++ == cual) return ultimo;
    }
    return USHRT_MAX;
}

// The front hypothesis and permanence of a floor load of load case
// hipotesis (1-based, one of the job's asigCCE): the front hypothesis the
// rebuild of the hypotheses gave the case, dead load 100, live load the
// seismic record's share, wind and seismic cases 0.  A case the job does
// not have, or one with no hypothesis, answers false.
bool hip_de_carga(const generador_t &g, int hipotesis, uint16_t *hip, int8_t *perm)
{
    const asigCCE_t *a = g.obra->asigCCE;
    if (a == NULL || hipotesis < 1 || hipotesis > a->numCCE || hipotesis > MAX_CCE) return false;
    const int tipo = a->tipoCCE[hipotesis - 1];
    const uint16_t h = a->hipFront[hipotesis - 1];
    if (tipo == 0 || h == CCE_SIN_HIPOTESIS || h >= g.obra->datosCalc->numHipotesisFrontEstaticas) return false;
    *hip = h;
    const int nat = tipo < 0 ? -tipo : tipo;
    *perm = nat == 1 ? 100 : (nat == 2 ? g.permSobrecarga : 0);
    return true;
}

/* ---------------------------------------------------------------- columns */

void nudos_pilares(generador_t &g, uint16_t nivel)
{
    const obra_t *o = g.obra;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *p = &o->pilar[i];
        if (!pilar_en_nivel(p, nivel)) continue;
        double x, y;
        obra_centro_pilar_planta(o, i, planta_del_nivel(p, nivel), &x, &y);
        g.nudoPilar[i][nivel] = nudo_en(g, nivel, x, y);
    }
}

void tramos_pilares(generador_t &g, uint16_t nivel)
{
    const obra_t *o = g.obra;
    modelo_t *m = g.m;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *p = &o->pilar[i];
        if (nivel <= p->primeraPlanta || !pilar_en_nivel(p, nivel)) continue;
        const uint16_t planta = (uint16_t)(nivel - 1);
        const planta_pilar_t *s = &p->planta[planta - p->primeraPlanta];
        double xc, yc;
        obra_centro_pilar_planta(o, i, planta, &xc, &yc);
        char tipo;
        double b, h;
        seccion_pilar(o, s, &tipo, &b, &h);
        const uint16_t nt = s->tramos.numTramos > 0 ? s->tramos.numTramos : 1;
        uint32_t pie = g.nudoPilar[i][nivel - 1];
        const uint32_t parteOrg = m->partesNivel[nivel - 1], parteExt = m->partesNivel[nivel];
        double zpie = g.z[nivel - 1];
        for (uint16_t t = 0; t < nt; t++) {
            uint32_t cabeza = g.nudoPilar[i][nivel];
            double zcab = g.z[nivel];
            if (t + 1 < nt) {
                // The node between two bands: the top of the lower band.
                // (an unset zone as the support zones will set it, so the
                // spans are those the zones brace)
                double c = 0.0, inf = 0.0;
                if (!mod_zona_tramo(o, g.plantas, i, (uint16_t)(planta - p->primeraPlanta), t, &inf, &c)) c = 0.0;
                if (c == TRAMO_COTA_SIN_ASIGNAR) c = 0.0;
                zcab = std::fmin(std::fmax(g.z[nivel] + c, zpie), g.z[nivel]);
                const mod_numero_t &n = m->numeros[cabeza - 1];
                m->numeros.push_back(mod_numero_t{MOD_NUDO, nivel, n.x, n.y, zcab});
                cabeza = (uint32_t)m->numeros.size();
            }
            mod_pilar_t e{};
            e.pilar = i;
            e.planta = planta;
            e.tramo = t;
            e.nudoOrg = pie;
            e.nudoExt = cabeza;
            e.parteOrg = parteOrg;
            e.parteExt = parteExt;
            e.tipo = tipo;
            const mod_numero_t &no = m->numeros[pie - 1], &ne = m->numeros[cabeza - 1];
            e.xorg = no.x;
            e.yorg = no.y;
            e.zorg = zpie;
            e.xext = ne.x;
            e.yext = ne.y;
            e.zext = zcab;
            e.dxorg = xc - no.x;
            e.dyorg = yc - no.y;
            e.dxext = xc - ne.x;
            e.dyext = yc - ne.y;
            e.giro = p->giro;
            e.E = dmater_Ec(s != NULL ? o->planta[planta].horm_pilares_y_pantallas.indice : 0);
            e.nu = 0.2;
            e.PE = MOD_PESO_ESPECIFICO;
            e.factFlex = e.factTor = e.factAxil = 1.0;
            e.factEmpOrg = e.factEmpExt = 1.0;
            e.b = b;
            e.h = h;
            e.numPuntosEsf = 3;
            if (nivel - 1 == 0 && t == 0) e.modulo_balasto_base = g.balasto[i];
            m->pilares.push_back(e);
            anyade_peso(g, MOD_EN_PILAR, (uint32_t)m->pilares.size() - 1, MOD_CARGA_PILAR_PESO, g.hipPeso, 100, 0.0);
            pie = cabeza;
            zpie = zcab;
        }
    }
}


/* ---------------------------------------------------------------- shear walls */

// The grid of a leg of length L over a storey of height H: cells near
// MOD_CELDA_PANTALLA, their two sides within MOD_ESBELTEZ_CELDA of each
// other.  nx depends on L alone unless the storey is very low, so that the
// floor rows of two storeys meet point for point.
void malla_panel(double L, double H, uint32_t *nx, uint32_t *ny)
{
    double a = std::fmax(1.0, std::ceil(L / MOD_CELDA_PANTALLA - 1e-9));
    const double w = L / a;
    double b = std::fmax(1.0, std::ceil(H / std::fmin(MOD_CELDA_PANTALLA, MOD_ESBELTEZ_CELDA * w) - 1e-9));
    const double h = H / b;
    if (w > MOD_ESBELTEZ_CELDA * h) a = std::ceil(L / (MOD_ESBELTEZ_CELDA * h) - 1e-9);
    *nx = a < 1e6 ? (uint32_t)a : 1000000u;
    *ny = b < 1e6 ? (uint32_t)b : 1000000u;
}

std::string nombre_pantalla(const obra_t *o, uint16_t i)
{
    const pantUsada_t *pu = &o->pantallas->geoUsada[i].pantUsada;
    return pu->ref != NULL && pu->ref[0] != '\0' ? pu->ref : cad_formato_texto("%u", (unsigned)i + 1u);
}

// Every panel of every used wall, its geometry and the cut records of its
// floor; the nodes come level by level (nudos_pantallas).
void paneles_pantallas(generador_t &g)
{
    const obra_t *o = g.obra;
    const geoObra_t *go = o->pantallas;
    const uint16_t usadas = go != NULL ? go->numGeoUsadas : 0;
    g.panelesPantalla.assign(usadas, {});
    uint32_t previas = 0;   // floors of the walls before, as the global forces count them
    for (uint16_t i = 0; i < usadas; i++) {
        const geoUsada_t *u = &go->geoUsada[i];
        const pantUsada_t *pu = &u->pantUsada;
        const pantalla_t *p = u->geoTipo < go->numGeoTipo ? geo_pantalla(&go->geoTipo[u->geoTipo]) : NULL;
        const std::string ref = nombre_pantalla(o, i);
        if (p == NULL || pu->punto == USHRT_MAX || o->puntos == NULL) {
            refusa(g, cad_formato_texto("La pantalla %s no tiene tipo ni posición.", ref.c_str()));
            continue;
        }
        const geo_t *t = &go->geoTipo[u->geoTipo];
        double px = 0, py = 0;
        cota_xy_punto(pu->punto, &o->puntos->PunBase, &px, &py);
        // a wall starting above the foundation, or on a foundation beam,
        // stands on the beams under its foot row
        const BOOL sobreVigas = p->primeraPlanta != 0 || pu->cimentacion_o_apeo == 'A' ? CIERTO : FALSO;
        if (p->numPlantas == 0 || (uint32_t)p->primeraPlanta + p->numPlantas > o->numPlantas) {
            refusa(g, cad_formato_texto("La pantalla %s en (%.3f, %.3f) no está en las plantas de la obra.", ref.c_str(), px, py));
            previas += p->numPlantas;
            continue;
        }
        const double c = std::cos(pu->giro), sn = std::sin(pu->giro);
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            const uint16_t a = (uint16_t)(p->primeraPlanta + k);
            bool anchos = t->SegBase.numero > 0;
            for (uint16_t l = 0; l < t->SegBase.numero; l++) {
                const anchos_t *an = (const anchos_t *)t->SegBase.lista[l].datos;
                if (an == NULL || k >= an->numPlantas) anchos = false;
            }
            double cx = px, cy = py;   // the wall's box needs every leg's widths
            if (anchos) obra_caja_pantusada(o, i, a, &cx, &cy, NULL, NULL);
            else refusa(g, cad_formato_texto("La pantalla %s no tiene los anchos de sus lados en la planta %u.", ref.c_str(),
                                   (unsigned)a + 1u));
            for (uint16_t l = 0; l < t->SegBase.numero; l++) {
                const cota_seg_t *seg = &t->SegBase.lista[l];
                const anchos_t *an = (const anchos_t *)seg->datos;
                double u1, v1, u2, v2;
                cota_xy_ref(seg->origen, &t->PunBase, &u1, &v1);
                cota_xy_ref(seg->extremo, &t->PunBase, &u2, &v2);
                u1 += pu->desplazamiento_x, v1 += pu->desplazamiento_y;
                u2 += pu->desplazamiento_x, v2 += pu->desplazamiento_y;
                mod_panel_t e{};
                e.pantalla = i;
                e.lado = l;
                e.planta = a;
                e.indPlanta = k;
                e.x1 = px + u1 * c - v1 * sn, e.y1 = py + u1 * sn + v1 * c;
                e.x2 = px + u2 * c - v2 * sn, e.y2 = py + u2 * sn + v2 * c;
                e.z1 = g.z[a];
                e.z2 = g.z[a + 1u];
                const double L = std::hypot(e.x2 - e.x1, e.y2 - e.y1), H = e.z2 - e.z1;
                const double wl = an != NULL && k < an->numPlantas ? an->anchoIzq[k] / 1000.0 : 0.0;
                const double wr = an != NULL && k < an->numPlantas ? an->anchoDer[k] / 1000.0 : 0.0;
                if (L < MOD_TOLERANCIA_NUDO || H < MOD_TOLERANCIA_NUDO || wl + wr <= 0.0) {
                    refusa(g, cad_formato_texto("El lado %u de la pantalla %s en la planta %u no tiene longitud, altura o "
                                      "espesor.", (unsigned)l + 1u, ref.c_str(), (unsigned)a + 1u));
                    continue;
                }
                // the mid-plane lies (wl - wr) / 2 to the left of the axis
                const double ex = (wl - wr) / 2.0;
                e.dx = -ex * (e.y2 - e.y1) / L;
                e.dy = ex * (e.x2 - e.x1) / L;
                e.espesor = wl + wr;
                e.E = dmater_Ec(o->planta[a].horm_pilares_y_pantallas.indice);
                e.nu = 0.2;
                e.PE = MOD_PESO_ESPECIFICO;
                uint32_t nx, ny;
                malla_panel(L, H, &nx, &ny);
                // the external variables of a panel (two rows and two parts)
                // are counted in 16 bits by its substructure and use records
                if (3u * (2u + 2u * (2u * (uint64_t)nx + 1u)) > 0xFFFFu || (uint64_t)nx * ny > 0x7FFFFFu) {
                    refusa(g, cad_formato_texto("El lado %u de la pantalla %s en la planta %u necesita una malla de %u x %u: "
                                      "demasiado grande.", (unsigned)l + 1u, ref.c_str(), (unsigned)a + 1u, nx, ny));
                    continue;
                }
                e.nx = (uint16_t)nx;
                e.ny = (uint16_t)ny;
                e.registroInf = 2u * (previas + k);
                e.registroSup = e.registroInf + 1u;
                e.xRef = cx;
                e.yRef = cy;
                e.sobreVigas = sobreVigas;
                g.m->paneles.push_back(e);
                g.panelesPantalla[i].push_back(g.m->paneles.size() - 1);
                anyade_peso(g, MOD_EN_PANEL, (uint32_t)g.m->paneles.size() - 1, MOD_CARGA_TRIANG_PESO, g.hipPeso, 100,
                             0.0);
            }
        }
        previas += p->numPlantas;
    }
    g.m->numCortes = 2u * previas;
}

// The building nodes of the panels' floor rows at level nivel.
void nudos_pantallas(generador_t &g, uint16_t nivel)
{
    for (mod_panel_t &e : g.m->paneles) {
        const bool inf = e.planta == nivel, sup = e.planta + 1u == nivel;
        if (!inf && !sup) continue;
        std::vector<uint32_t> &fila = inf ? e.nudosInf : e.nudosSup;
        (inf ? e.parteInf : e.parteSup) = g.m->partesNivel[nivel];
        const unsigned n = 2u * e.nx;
        for (unsigned ix = 0; ix <= n; ix++)
            fila.push_back(nudo_en(g, nivel, e.x1 + (e.x2 - e.x1) * ix / n, e.y1 + (e.y2 - e.y1) * ix / n));
    }
}

/* ---------------------------------------------------------------- walls (muro) */

#define MOD_CORTE_MINIMO 0.1   // fixed cuts of a wall's grid closer than this are one (m)

std::string nombre_muro(const muro_t *mu, uint32_t i)
{
    return mu->referencia != NULL && mu->referencia[0] != '\0' ? mu->referencia : cad_formato_texto("%u", (unsigned)i + 1u);
}

// The cell boundaries of [a, b]: the fixed cuts inside it (those closer
// than MOD_CORTE_MINIMO to an end or to the cut before are dropped), each
// interval split evenly into cells of at most `maximo`.
std::vector<double> cortes_malla(double a, double b, std::vector<double> fijos, double maximo)
{
    std::sort(fijos.begin(), fijos.end());
    std::vector<double> f = {a};
    for (double c : fijos)
        if (c - f.back() >= MOD_CORTE_MINIMO && b - c >= MOD_CORTE_MINIMO) f.push_back(c);
    f.push_back(b);
    std::vector<double> r = {a};
    for (size_t i = 0; i + 1 < f.size(); i++) {
        const double l = f[i + 1] - f[i];
        const double n = std::fmax(1.0, std::ceil(l / maximo - 1e-9));
        const uint32_t k = n < 1e6 ? (uint32_t)n : 1000000u;
        for (uint32_t j = 1; j < k; j++) r.push_back(f[i] + l * j / k);
        r.push_back(f[i + 1]);
    }
    return r;
}

void extremos_de_celdas(const std::vector<double> &c, double *minimo, double *maximo)
{
    *minimo = HUGE_VAL, *maximo = 0.0;
    for (size_t i = 0; i + 1 < c.size(); i++) {
        *minimo = std::fmin(*minimo, c[i + 1] - c[i]);
        *maximo = std::fmax(*maximo, c[i + 1] - c[i]);
    }
}

// The fine points of a grid: the cell boundaries and their midpoints.
std::vector<double> finos(const std::vector<double> &c)
{
    std::vector<double> r;
    for (size_t i = 0; i < c.size(); i++) {
        if (i > 0) r.push_back((c[i - 1] + c[i]) / 2.0);
        r.push_back(c[i]);
    }
    return r;
}

// The earth-pressure laws of one face on a storey, into the piece; the
// load cases they act in into casos (one a law).
void leyes_cara(generador_t &g, const empuje_terreno_t *em, double signo, mod_muro_t &e, const std::string &ref,
                std::vector<std::pair<uint16_t, int8_t>> &casos)
{
    if (em == NULL || em->situacion1 == NULL) return;
    int correcta = 1;
    array_t *ley = leyemp_ley_empuje(em, e.z.front(), e.z.back(), &correcta, FALSO);
    for (int sit = 0; sit < (em->dosSituaciones && em->situacion2 != NULL ? 2 : 1); sit++) {
        const situacion_t *s = sit == 0 ? em->situacion1 : em->situacion2;
        std::vector<double> z, p;
        bool alguna = false;
        for (uint32_t i = 0; i < arr_GetNumElementos(ley); i++) {
            const punto_empuje_t *q = (const punto_empuje_t *)arr_GetPuntero(ley, i);
            z.push_back(q->z);
            p.push_back(signo * (sit == 0 ? q->empuje : q->incremento));
            alguna = alguna || p.back() != 0.0;
        }
        if (!alguna) continue;
        uint16_t hip;
        int8_t perm;
        if (!hip_de_carga(g, s->indCCE + 1, &hip, &perm)) {
            refusa(g, cad_formato_texto("El empuje %s del muro %s en la planta %u actúa en un caso de carga %u no válido.",
                                        em->nombre != NULL ? em->nombre : "?", ref.c_str(), (unsigned)e.planta,
                                        s->indCCE + 1u));
            continue;
        }
        e.zLey.push_back(z);
        e.pLey.push_back(p);
        casos.emplace_back(hip, perm);
    }
    leyemp_libera_ley(ley);
}

// Whether point p of a floor group at level nivel lies on the axis of wall
// storey e (within its widths), and its abscissa.
bool en_eje_muro(const mod_muro_t &e, const punto_t &p, double *s)
{
    const double L = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
    if (L <= 0) return false;
    const double ux = (e.x2 - e.x1) / L, uy = (e.y2 - e.y1) / L;
    const double rx = p.x - e.x1, ry = p.y - e.y1;
    *s = rx * ux + ry * uy;
    const double d = std::fabs(-rx * uy + ry * ux);
    return d <= std::fmax(e.espesorIzq, e.espesorDer) + MOD_TOLERANCIA_NUDO && *s >= -MOD_TOLERANCIA_NUDO &&
           *s <= L + MOD_TOLERANCIA_NUDO;
}

// The plan points of the fine foot row of a wall standing on others: the
// abscissas s along its axis from (x1, y1) towards (x2, y2).
struct fila_pie_t {
    uint16_t nivel;              // the level of the foot row
    double x1, y1, ux, uy;
    std::vector<double> s;
};

// Every storey of every wall of the job, its grid and its loads; the nodes
// come level by level (nudos_muros).  A wall standing on another wall (or
// a shear wall standing on a wall) meets it point for point: the wall
// below cuts its grid's columns at every fine point of the foot row above
// it, so every node of that foot row is a node of its top row.  The walls
// are gridded from the highest start down for that, their loads listed in
// job order.
void piezas_muros(generador_t &g)
{
    const obra_t *o = g.obra;
    const uint32_t n = o->muros != NULL ? arr_GetNumElementos(o->muros) : 0;
    struct pendiente_t {
        uint32_t i;
        size_t primera;
        uint16_t primeraPlanta, numPlantas;
        double L, ux, uy;
        std::vector<double> fijosX;
        std::vector<std::vector<std::pair<uint16_t, int8_t>>> casos;
        std::vector<double> cx;
        std::vector<std::vector<double>> cy;
    };
    std::vector<pendiente_t> muros;
    // the crossings of each floor group's mesh slab edges with their grids
    std::map<uint16_t, std::vector<punto_t>> cruces;
    auto cruces_de = [&](uint16_t gr) -> const std::vector<punto_t> & {
        auto it = cruces.find(gr);
        if (it == cruces.end())
            it = cruces.emplace(gr, g.plantas != NULL ? prl_cruces_bordes(g.plantas[gr]) : std::vector<punto_t>{}).first;
        return it->second;
    };
    for (uint32_t i = 0; i < n; i++) {
        const muro_t *mu = mur_muro(o->muros, i);
        if (mu == NULL) continue;
        const std::string ref = nombre_muro(mu, i);
        const double L = std::hypot(mu->ext.x - mu->org.x, mu->ext.y - mu->org.y);
        if (mu->numPlantas == 0 || (uint32_t)mu->primeraPlanta + mu->numPlantas > o->numPlantas) {
            refusa(g, cad_formato_texto("El muro %s en (%.3f, %.3f) no está en las plantas de la obra.", ref.c_str(),
                                        mu->org.x, mu->org.y));
            continue;
        }
        if (L < MOD_TOLERANCIA_NUDO) {
            refusa(g, cad_formato_texto("El muro %s en (%.3f, %.3f) no tiene longitud.", ref.c_str(), mu->org.x, mu->org.y));
            continue;
        }
        if (mu->tipo == MURO_FABRICA && o->datosRes.opcMurFab == NULL) {
            refusa(g, cad_formato_texto("El muro de fábrica %s no tiene las opciones de los muros de fábrica de la obra.",
                                        ref.c_str()));
            continue;
        }
        const double ux = (mu->ext.x - mu->org.x) / L, uy = (mu->ext.y - mu->org.y) / L;
        const size_t primera = g.m->muros.size();
        std::vector<std::vector<std::pair<uint16_t, int8_t>>> casos;
        bool bien = true;
        for (uint16_t k = 0; k < mu->numPlantas; k++) {
            const uint16_t npl = (uint16_t)(mu->primeraPlanta + 1u + k);
            mod_muro_t e{};
            e.muro = (uint16_t)i;
            e.indPlanta = k;
            e.planta = npl;
            e.tipo = mu->tipo;
            e.x1 = mu->org.x, e.y1 = mu->org.y, e.x2 = mu->ext.x, e.y2 = mu->ext.y;
            mur_datos_planta(mu, npl, &e.espesorIzq, &e.espesorDer, NULL, NULL, NULL);
            const double z1 = g.z[npl - 1u], z2 = g.z[npl];
            if (z2 - z1 < MOD_TOLERANCIA_NUDO || e.espesorIzq + e.espesorDer <= 0.0) {
                refusa(g, cad_formato_texto("El muro %s no tiene altura o espesor en la planta %u.", ref.c_str(), (unsigned)npl));
                bien = false;
                continue;
            }
            const double ex = (e.espesorIzq - e.espesorDer) / 2.0;   // the mid-plane, left of the axis
            e.dx = -ex * uy + 0.0;   // + 0.0: never a negative zero in the files
            e.dy = ex * ux + 0.0;
            e.indHormigon = o->planta[npl - 1u].horm_adicional.indice;
            if (mu->tipo == MURO_FABRICA) {
                e.E = o->datosRes.opcMurFab->modulo_elasticidad;
                e.nu = o->datosRes.opcMurFab->coef_poisson;
                e.PE = o->datosRes.opcMurFab->peso_especifico;
            } else {
                e.E = dmater_Ec(e.indHormigon);
                e.nu = 0.2;
                e.PE = MOD_PESO_ESPECIFICO;
            }
            e.z = {z1, z2};
            casos.emplace_back();
            leyes_cara(g, empmu_empuje_izquierdo(mu->empujes, o->empujes_terreno), 1.0, e, ref, casos.back());
            leyes_cara(g, empmu_empuje_derecho(mu->empujes, o->empujes_terreno), -1.0, e, ref, casos.back());
            g.m->muros.push_back(e);
        }
        if (!bien) continue;
        // the columns' cuts: the beam ends on the wall at any of its levels
        std::vector<double> fijosX;
        for (uint16_t nivel = mu->primeraPlanta; nivel <= mu->primeraPlanta + mu->numPlantas; nivel++) {
            planta_uni_t *pl = g.plantas != NULL ? g.plantas[grupo_del_nivel(o, nivel)] : NULL;
            if (pl == NULL || pl->vigas == NULL) continue;
            for (nodo_lista_t *nd = l_primero(pl->vigas); nd != NULL; nd = l_siguiente(nd, pl->vigas)) {
                viga_t *vi = (viga_t *)l_dato(nd);
                for (uint16_t t = 0; t < vi_num_trozos_viga(vi); t++) {
                    trozo_viga_t *tr = vi_trozo_viga(t, vi);
                    for (apoyo_t *ap : {tr->apOrg, tr->apExt}) {
                        const punto_t *pt = ap_punto(ap);
                        double s;
                        if (pt != NULL && en_eje_muro(g.m->muros[primera], *pt, &s)) fijosX.push_back(s);
                    }
                }
            }
        }
        // and where a mesh slab's edge resting on the wall crosses its
        // grid lines, at any of its levels: the slab shares the row's node
        // there (prl_prepara)
        for (uint16_t nivel = mu->primeraPlanta; nivel <= mu->primeraPlanta + mu->numPlantas; nivel++)
            for (const punto_t &p : cruces_de(grupo_del_nivel(o, nivel))) {
                double s;
                if (en_eje_muro(g.m->muros[primera], p, &s)) fijosX.push_back(s);
            }
        muros.push_back(pendiente_t{i, primera, mu->primeraPlanta, mu->numPlantas, L, ux, uy, fijosX, casos, {}, {}});
    }
    // the foot rows of the shear walls' panels, which stand on the walls
    std::vector<fila_pie_t> pies;
    for (const mod_panel_t &e : g.m->paneles) {
        if (e.indPlanta != 0 || e.planta == 0) continue;
        const double L = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
        fila_pie_t f{e.planta, e.x1, e.y1, (e.x2 - e.x1) / L, (e.y2 - e.y1) / L, {}};
        for (unsigned ix = 0; ix <= 2u * e.nx; ix++) f.s.push_back(L * ix / (2.0 * e.nx));
        pies.push_back(f);
    }
    // the highest walls first: a wall below takes the foot rows above it
    std::vector<size_t> orden(muros.size());
    for (size_t k = 0; k < orden.size(); k++) orden[k] = k;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return muros[a].primeraPlanta > muros[b].primeraPlanta; });
    for (size_t k : orden) {
        pendiente_t &w = muros[k];
        const double L = w.L;
        const uint16_t arriba = (uint16_t)(w.primeraPlanta + w.numPlantas);
        // a wall standing on a shear wall takes the points of the panel's
        // top row under it the same way
        for (const mod_panel_t &e : g.m->paneles) {
            if (w.primeraPlanta == 0 || e.planta + 1u != w.primeraPlanta) continue;
            for (unsigned ix = 0; ix <= 2u * e.nx; ix++) {
                const punto_t p{e.x1 + (e.x2 - e.x1) * ix / (2.0 * e.nx), e.y1 + (e.y2 - e.y1) * ix / (2.0 * e.nx)};
                double a;
                if (en_eje_muro(g.m->muros[w.primera], p, &a)) w.fijosX.push_back(a);
            }
        }
        for (const fila_pie_t &f : pies) {
            if (f.nivel != arriba) continue;
            for (double s : f.s) {
                const punto_t p{f.x1 + s * f.ux, f.y1 + s * f.uy};
                double a;
                if (en_eje_muro(g.m->muros[w.primera], p, &a)) w.fijosX.push_back(a);
            }
        }
        // cells near MOD_CELDA_PANTALLA, their sides within MOD_ESBELTEZ_CELDA
        // of each other, the columns the same on every storey
        std::vector<double> cx = cortes_malla(0.0, L, w.fijosX, MOD_CELDA_PANTALLA);
        std::vector<std::vector<double>> cy(w.numPlantas);
        for (int vuelta = 0; vuelta < 4; vuelta++) {
            double wmin, wmax, hmin = HUGE_VAL, hmax = 0.0;
            extremos_de_celdas(cx, &wmin, &wmax);
            for (uint16_t j = 0; j < w.numPlantas; j++) {
                mod_muro_t &e = g.m->muros[w.primera + j];
                std::vector<double> fijosZ;
                for (const std::vector<double> &zl : e.zLey) fijosZ.insert(fijosZ.end(), zl.begin(), zl.end());
                cy[j] = cortes_malla(e.z.front(), e.z.back(), fijosZ,
                                     std::fmin(MOD_CELDA_PANTALLA, MOD_ESBELTEZ_CELDA * wmin));
                double a, b;
                extremos_de_celdas(cy[j], &a, &b);
                hmin = std::fmin(hmin, a), hmax = std::fmax(hmax, b);
            }
            if (wmax <= MOD_ESBELTEZ_CELDA * hmin * (1 + 1e-9)) break;
            cx = cortes_malla(0.0, L, w.fijosX, MOD_ESBELTEZ_CELDA * hmin);
        }
        w.cx = cx;
        w.cy = cy;
        if (w.primeraPlanta > 0) {   // its own foot row, for the walls below
            const mod_muro_t &e = g.m->muros[w.primera];
            pies.push_back(fila_pie_t{w.primeraPlanta, e.x1, e.y1, w.ux, w.uy, finos(cx)});
        }
    }
    for (pendiente_t &w : muros) {
        const muro_t *mu = mur_muro(o->muros, w.i);
        const std::string ref = nombre_muro(mu, w.i);
        for (uint16_t k = 0; k < w.numPlantas; k++) {
            mod_muro_t &e = g.m->muros[w.primera + k];
            const uint64_t nx = w.cx.size() - 1, ny = w.cy[k].size() - 1;
            if (nx > 0x7FFFu || ny > 0x7FFFu || nx * ny > 0x7FFFFFu) {
                refusa(g, cad_formato_texto("El muro %s en la planta %u necesita una malla de %u x %u: demasiado grande.",
                                            ref.c_str(), (unsigned)e.planta, (unsigned)nx, (unsigned)ny));
                continue;
            }
            e.nx = (uint16_t)nx;
            e.ny = (uint16_t)ny;
            e.s = finos(w.cx);
            e.z = finos(w.cy[k]);
            const uint32_t j = (uint32_t)(w.primera + k);
            anyade_peso(g, MOD_EN_MURO, j, MOD_CARGA_TRIANG_PESO, g.hipPeso, 100, 0.0);
            for (size_t l = 0; l < w.casos[k].size(); l++)
                anyade_carga(g, MOD_EN_MURO, j, MOD_CARGA_TRIANG_PRESION, w.casos[k][l].first, w.casos[k][l].second,
                             (double)l);
        }
    }
}

// The numbers of the walls' points at level nivel: the bottom rows of the
// storeys starting there, the inner points and top rows of those ending
// there.
void nudos_muros(generador_t &g, uint16_t nivel)
{
    for (mod_muro_t &e : g.m->muros) {
        if (e.nx == 0) continue;
        const unsigned P = 2u * e.nx + 1u, Q = 2u * e.ny + 1u;
        if (e.nudos.empty()) e.nudos.assign((size_t)P * Q, 0), e.ternas.assign((size_t)P * Q, 0);
        if (e.planta - 1u == nivel)
            for (unsigned ix = 0; ix < P; ix++) {
                double x, y, z;
                mod_muro_punto(&e, ix, 0, &x, &y, &z);
                e.nudos[ix] = nudo_en(g, nivel, x, y);
                e.ternas[ix] = g.m->partesNivel[nivel];
            }
        if (e.planta != nivel) continue;
        for (unsigned iy = 1; iy + 1 < Q; iy++)
            for (unsigned ix = 0; ix < P; ix++) {
                double x, y, z;
                mod_muro_punto(&e, ix, iy, &x, &y, &z);
                // two walls meeting at a corner share the points they have
                // in common, so the corner is whole over its height
                const std::array<int64_t, 3> clave = {std::llround(x / MOD_TOLERANCIA_NUDO),
                                                      std::llround(y / MOD_TOLERANCIA_NUDO),
                                                      std::llround(z / MOD_TOLERANCIA_NUDO)};
                auto it = g.puntosMuro.find(clave);
                if (it == g.puntosMuro.end()) {
                    g.m->numeros.push_back(mod_numero_t{MOD_NUDO_MURO, nivel, x, y, z});
                    const uint32_t n = (uint32_t)g.m->numeros.size();
                    g.m->numeros.push_back(mod_numero_t{MOD_TERNA_MURO, nivel, 0.0, 0.0, z});
                    it = g.puntosMuro.emplace(clave, std::make_pair(n, n + 1u)).first;
                }
                e.nudos[iy * P + ix] = it->second.first;
                e.ternas[iy * P + ix] = it->second.second;
            }
        for (unsigned ix = 0; ix < P; ix++) {
            double x, y, z;
            mod_muro_punto(&e, ix, Q - 1u, &x, &y, &z);
            e.nudos[(Q - 1u) * P + ix] = nudo_en(g, nivel, x, y);
            e.ternas[(Q - 1u) * P + ix] = g.m->partesNivel[nivel];
        }
    }
}

// The node of a wall's floor row at level nivel nearest to a point on the
// wall's axis, and the offset from it to the point; 0 when the point is on
// no wall there.
uint32_t nudo_en_muro(generador_t &g, uint16_t nivel, const punto_t &pt, double *dx, double *dy)
{
    for (const mod_muro_t &e : g.m->muros) {
        if (e.nx == 0 || e.nudos.empty() || (e.planta - 1u != nivel && e.planta != nivel)) continue;
        double s;
        if (!en_eje_muro(e, pt, &s)) continue;
        const unsigned P = 2u * e.nx + 1u, fila = e.planta == nivel ? 2u * e.ny : 0u;
        uint32_t mejor = 0;
        double dmin = HUGE_VAL;
        for (unsigned ix = 0; ix < P; ix++) {
            const uint32_t nd = e.nudos[fila * P + ix];
            if (nd == 0) continue;
            const mod_numero_t &q = g.m->numeros[nd - 1];
            const double d = std::hypot(pt.x - q.x, pt.y - q.y);
            if (d < dmin) dmin = d, mejor = nd;
        }
        if (mejor == 0) continue;
        *dx = pt.x - g.m->numeros[mejor - 1].x;
        *dy = pt.y - g.m->numeros[mejor - 1].y;
        return mejor;
    }
    return 0;
}

/* ---------------------------------------------------------------- beams */

// A panel of a wall's first storey whose wall stands on beams.
bool panel_sobre_vigas(const generador_t &, const mod_panel_t &e) { return e.sobreVigas && e.indPlanta == 0; }

std::string nombre_viga(const viga_t *vi, uint16_t k)
{
    if (vi->rotuloTexto != NULL && vi->rotuloTexto[0] != '\0') return vi->rotuloTexto;
    return cad_formato_texto("%u", (unsigned)k + 1u);
}

// A beam line of no width (a drop panel's edge, a line drawn on a waffle
// floor) has no section of its own: its bar takes the waffle's rib that
// runs along the piece (ux, uy) beside it (a drop panel's own waffle), the
// slab's stiffness along that line.  0 when neither side is a waffle that
// gives one.
double ancho_nervio_junto(const trozo_viga_t *tr, double ux, double uy)
{
    for (panyo_t *pa : {tr->panyo1, tr->panyo2}) {
        if (pa == NULL) continue;
        panyo_t *w = pa_abaco(pa) ? pa_reticular_del_abaco(pa) : pa;
        if (w == NULL || !pa_reticular(w)) continue;
        double x = 0, y = 0;
        pa_nervios(w, &x, &y, NULL);
        // the ribs along the panel's angle or across it
        const double a = pa_angulo(w);
        const double ancho = std::fabs(ux * std::cos(a) + uy * std::sin(a)) >= std::fabs(-ux * std::sin(a) + uy * std::cos(a)) ? x : y;
        if (ancho > MOD_ANCHO_MINIMO) return ancho;
    }
    return 0.0;
}

// The node of a used wall (1-based) at level nivel nearest to a beam's
// support point, and the offset from it to that point; 0 when the wall
// has no node there.
uint32_t nudo_en_pantalla(generador_t &g, uint16_t nivel, uint16_t pantalla, const punto_t *pt, double *dx, double *dy)
{
    if (pantalla < 1 || pantalla > g.panelesPantalla.size() || pt == NULL) return 0;
    uint32_t mejor = 0;
    double dmin = HUGE_VAL;
    for (size_t k : g.panelesPantalla[pantalla - 1u]) {
        const mod_panel_t &e = g.m->paneles[k];
        const std::vector<uint32_t> *fila = e.planta == nivel ? &e.nudosInf : e.planta + 1u == nivel ? &e.nudosSup : NULL;
        if (fila == NULL) continue;
        for (uint32_t n : *fila) {
            const mod_numero_t &q = g.m->numeros[n - 1];
            const double d = std::hypot(pt->x - q.x, pt->y - q.y);
            if (d < dmin) dmin = d, mejor = n;
        }
    }
    if (mejor != 0) {
        *dx = pt->x - g.m->numeros[mejor - 1].x;
        *dy = pt->y - g.m->numeros[mejor - 1].y;
    }
    return mejor;
}

// The node of a beam end and the offset from it to where the bar starts;
// 0 when the end lies on no node.
uint32_t nudo_extremo(generador_t &g, uint16_t nivel, apoyo_t *ap, double ux, double uy, double *dx, double *dy)
{
    *dx = *dy = 0.0;
    if (ap == NULL) return 0;
    apoyo_t *base = ap_super_tipo(ap) == APO_VIGA_D2 ? ap_apoyo(ap) : ap;
    if (base == NULL) return 0;
    if (ap_super_tipo(base) == APO_PILAR) {
        const bigpilar_t *bp = (const bigpilar_t *)base->pilar_o_trozos;
        if (bp != NULL && bp->pilarOpantalla != 0) return nudo_en_pantalla(g, nivel, bp->glpilar, ap_punto(ap), dx, dy);
        if (bp == NULL || bp->glpilar < 1 || bp->glpilar > g.obra->numPilares) return 0;
        const uint16_t i = (uint16_t)(bp->glpilar - 1);
        const uint32_t n = g.nudoPilar[i][nivel];
        if (n == 0) return 0;
        g.pilarApoyado[i][nivel] = true;
        const pilar_t *p = &g.obra->pilar[i];
        const double t = hasta_la_cara(g.obra, p, planta_del_nivel(p, nivel), ux, uy);
        const mod_numero_t &q = g.m->numeros[n - 1];
        const punto_t *pt = ap_punto(ap);
        // The face along the piece, seen from the column's node.
        const double ox = pt != NULL ? pt->x - q.x : 0.0, oy = pt != NULL ? pt->y - q.y : 0.0;
        *dx = ox + t * ux;
        *dy = oy + t * uy;
        return n;
    }
    const punto_t *pt = ap_punto(base);
    if (pt == NULL) return 0;
    double mx, my;
    const uint32_t enMuro = nudo_en_muro(g, nivel, *pt, &mx, &my);
    if (enMuro != 0) {   // on a wall: its floor row's nearest node
        const punto_t *d = ap_punto(ap);
        if (d == NULL) d = pt;
        *dx = d->x - g.m->numeros[enMuro - 1].x;
        *dy = d->y - g.m->numeros[enMuro - 1].y;
        return enMuro;
    }
    const uint32_t n = nudo_en(g, nivel, pt->x, pt->y);
    if (ap != base) {
        const punto_t *d = ap_punto(ap);
        if (d != NULL) {
            *dx = d->x - g.m->numeros[n - 1].x;
            *dy = d->y - g.m->numeros[n - 1].y;
        }
    }
    return n;
}

// The two ends of every joist bar of the one-way panels of a floor group,
// with the node each meets on a beam piece (0 until one is found) and the
// offset from that node to the bar's end.  Joists laid closer than
// MOD_VIGUETAS_BANDA to the one before are one bar, a band, while the band
// stays within MOD_ANCHO_BANDA (its joists' axes apart plus one spacing):
// its ends the mean of its joists' ends, primera its first joist and
// cuantas how many it gathers.
struct extremo_vigueta_t {
    panyo_t *pa;
    uint16_t panyo, vigueta;
    punto_t q;
    uint32_t nudo;
    double dx, dy;
    uint16_t cuantas;
};

std::vector<extremo_vigueta_t> extremos_viguetas(planta_uni_t *pl)
{
    std::vector<extremo_vigueta_t> r;
    if (pl->panyos == NULL) return r;
    uint16_t ip = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos), ip++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_unidir(pa) || pa_viguetas(pa) == NULL) continue;
        const double entre = pa_entre(pa);
        uint16_t iv = 0;
        size_t banda = SIZE_MAX;   // the band's origin in r
        const vigueta_t *primera = NULL, *anterior = NULL;
        // the distance of (x, y) from a joist's line
        auto a_linea = [](const vigueta_t *t, double x, double y) {
            const double L = std::hypot(t->ext.x - t->org.x, t->ext.y - t->org.y);
            if (L <= 0) return HUGE_VAL;
            const double ux = (t->ext.x - t->org.x) / L, uy = (t->ext.y - t->org.y) / L;
            return std::fabs(-(x - t->org.x) * uy + (y - t->org.y) * ux);
        };
        for (nodo_lista_t *v = l_primero(pa_viguetas(pa)); v != NULL; v = l_siguiente(v, pa_viguetas(pa)), iv++) {
            const vigueta_t *vt = (const vigueta_t *)l_dato(v);
            punto_t o = vt->org, e = vt->ext;
            p_redondea_4_decimales(&o);
            p_redondea_4_decimales(&e);
            const double mx = (o.x + e.x) / 2, my = (o.y + e.y) / 2;
            const bool junta = anterior != NULL && a_linea(anterior, mx, my) < MOD_VIGUETAS_BANDA &&
                               a_linea(primera, mx, my) + entre <= MOD_ANCHO_BANDA + 1e-9;
            anterior = vt;
            if (junta) {
                extremo_vigueta_t &a = r[banda], &b = r[banda + 1];
                const double k = a.cuantas;
                a.q = punto_t{(a.q.x * k + o.x) / (k + 1), (a.q.y * k + o.y) / (k + 1)};
                b.q = punto_t{(b.q.x * k + e.x) / (k + 1), (b.q.y * k + e.y) / (k + 1)};
                a.cuantas = b.cuantas = (uint16_t)(a.cuantas + 1);
                continue;
            }
            primera = vt;
            banda = r.size();
            r.push_back(extremo_vigueta_t{pa, ip, iv, o, 0, 0.0, 0.0, 1});
            r.push_back(extremo_vigueta_t{pa, ip, iv, e, 0, 0.0, 0.0, 1});
        }
    }
    // a band's ends rounded as the floor model rounds
    for (extremo_vigueta_t &x : r)
        if (x.cuantas > 1) p_redondea_4_decimales(&x.q);
    return r;
}

// One bar a joist or band, from the node of its origin's beam to that of its
// end's, offsets to its ends (the part inside the beam rigid), its ribs'
// section, its floor type's own weight over its joists' spacing, fixed at
// both ends as the panel's fixity coefficient says.
void viguetas_planta(generador_t &g, uint16_t nivel, const std::vector<extremo_vigueta_t> &ext)
{
    modelo_t *m = g.m;
    for (size_t i = 0; i + 1 < ext.size(); i += 2) {
        const extremo_vigueta_t &o = ext[i], &x = ext[i + 1];
        if (o.nudo == 0 || x.nudo == 0) {
            const extremo_vigueta_t &f = o.nudo == 0 ? o : x;
            refusa(g, cad_formato_texto("El extremo de la vigueta %u del paño %u en (%.3f, %.3f) de la planta %u no apoya en "
                              "ninguna viga.",
                              f.vigueta + 1u, f.panyo + 1u, f.q.x, f.q.y, (unsigned)nivel));
            continue;
        }
        const double entre = pa_entre(o.pa), ancho = pa_ancho(o.pa), canto = pa_canto(NULL, o.pa);
        const double capa = o.pa->capaComp / 100.0;
        const mod_numero_t &no = m->numeros[o.nudo - 1], &ne = m->numeros[x.nudo - 1];
        mod_barra_t e{};
        e.vigueta = CIERTO;
        e.viga = o.panyo;
        e.trozo = o.vigueta;
        e.nivel = nivel;
        e.nudoOrg = o.nudo;
        e.nudoExt = x.nudo;
        e.parte = m->partesNivel[nivel];
        e.tipo = 'R';
        e.xorg = no.x, e.yorg = no.y, e.zorg = no.z;
        e.xext = ne.x, e.yext = ne.y, e.zext = ne.z;
        e.dxorg = o.dx, e.dyorg = o.dy, e.dxext = x.dx, e.dyext = x.dy;
        e.E = dmater_Ec(g.obra->horm_forjados.indice);
        e.nu = 0.2;
        e.factRigidez = e.factTor = 1.0;
        e.def_a_cort = 'S';
        e.EmpOrg = e.EmpExt = pa_coef_empotramiento(o.pa);
        e.b = (ancho > 0 ? ancho : MOD_ANCHO_NERVIO) * o.cuantas;
        e.h = canto;
        e.ancho_izq_viga_flotante = e.ancho_der_viga_flotante = e.b / 2.0;
        m->barras.push_back(e);
        g.bandas[m->barras.size() - 1] = banda_t{o.cuantas, entre * o.cuantas};
        // a floor type that gives its weight is weighed over the whole
        // panel with the group's loads (cargas_de_grupo)
        if (peso_tipo_forjado(o.pa) <= 0.0)
            anyade_peso(g, MOD_EN_BARRA, (uint32_t)m->barras.size() - 1, MOD_CARGA_BARRA_UNIFORME, g.hipPeso, 100,
                        pa_peso_propio_unidir(entre, canto, ancho, capa) * entre * o.cuantas);
    }
}

void barras_planta(generador_t &g, uint16_t nivel, planta_uni_t *pl)
{
    modelo_t *m = g.m;
    std::vector<extremo_vigueta_t> extremos = extremos_viguetas(pl);
    uint16_t k = 0;
    for (nodo_lista_t *nd = l_primero(pl->vigas); nd != NULL; nd = l_siguiente(nd, pl->vigas), k++) {
        viga_t *vi = (viga_t *)l_dato(nd);
        if (vi_tipo(vi) == VMURO_OBRA) continue;   // the wall's own row carries it
        double b = vi_ancho(vi), h = vi_canto(vi);
        // a flat beam is as deep as the slabs beside it (the group's
        // default slab depth without any): the floor's own depth is not kept
        // by every floor, and a bar without depth has no section
        if (h <= 0.0) h = vi_canto_total(pl, vi);
        if (h <= 0.0) h = pl->canto;
        if (h <= 0.0) {
            refusa(g, cad_formato_texto("La viga %s (planta %u) no tiene canto.", nombre_viga(vi, k).c_str(), (unsigned)nivel));
            continue;
        }
        for (uint16_t t = 0; t < vi_num_trozos_viga(vi); t++) {
            trozo_viga_t *tr = vi_trozo_viga(t, vi);
            const punto_t *po = ap_punto(tr->apOrg), *pe = ap_punto(tr->apExt);
            if (po == NULL || pe == NULL) {
                refusa(g, cad_formato_texto("La viga %s (tramo %u, planta %u) no tiene extremos.", nombre_viga(vi, k).c_str(),
                                  t + 1u, (unsigned)nivel));
                continue;
            }
            double ux = pe->x - po->x, uy = pe->y - po->y;
            const double l = std::hypot(ux, uy);
            if (l > 0) {
                ux /= l;
                uy /= l;
            }
            mod_barra_t e{};
            e.viga = k;
            e.trozo = t;
            e.nivel = nivel;
            e.nudoOrg = nudo_extremo(g, nivel, tr->apOrg, ux, uy, &e.dxorg, &e.dyorg);
            e.nudoExt = nudo_extremo(g, nivel, tr->apExt, -ux, -uy, &e.dxext, &e.dyext);
            for (int extremo = 0; extremo < 2; extremo++) {
                if ((extremo == 0 ? e.nudoOrg : e.nudoExt) != 0) continue;
                const punto_t *q = extremo == 0 ? po : pe;
                refusa(g, cad_formato_texto("El extremo de la viga %s en (%.3f, %.3f) de la planta %u no está en ningún nudo.",
                                  nombre_viga(vi, k).c_str(), q->x, q->y, (unsigned)nivel));
            }
            if (e.nudoOrg == 0 || e.nudoExt == 0) continue;
            // copies: the joists' nodes below grow the sequence
            const mod_numero_t no = m->numeros[e.nudoOrg - 1], ne = m->numeros[e.nudoExt - 1];
            e.parte = m->partesNivel[nivel];
            e.tipo = 'R';
            e.xorg = no.x;
            e.yorg = no.y;
            e.zorg = no.z;
            e.xext = ne.x;
            e.yext = ne.y;
            e.zext = ne.z;
            e.E = dmater_Ec(g.obra->horm_forjados.indice);
            e.nu = 0.2;
            e.factRigidez = e.factTor = 1.0;
            e.def_a_cort = 'S';
            e.EmpOrg = vi->coefEmpotramiento[0] / 10000.0;
            e.EmpExt = vi->coefEmpotramiento[1] / 10000.0;
            // the width of the section; the beam's own width still bounds
            // the joists it carries and its weight (a line of no width adds
            // none to the slab's)
            e.b = b > MOD_ANCHO_MINIMO ? b : ancho_nervio_junto(tr, ux, uy);
            if (e.b <= MOD_ANCHO_MINIMO) {
                refusa(g, cad_formato_texto("La viga %s (tramo %u, planta %u) no tiene ancho ni un reticular a su lado que "
                                            "le dé el de su nervio.",
                                            nombre_viga(vi, k).c_str(), t + 1u, (unsigned)nivel));
                continue;
            }
            e.h = h;
            // a rectangle's half widths, which the bar's reader requires of
            // every 'R' bar; they bear only on a foundation beam
            e.ancho_izq_viga_flotante = e.ancho_der_viga_flotante = e.b / 2.0;
            if (vi_tipo(vi) == VCIMENTACION) e.modulo_balasto = vi->secViga.moduloBalasto;
            // the joists bearing on the piece split it at their ends' nodes
            const double Ln = std::hypot(ne.x - no.x, ne.y - no.y);
            const double nx = Ln > 0 ? (ne.x - no.x) / Ln : 0.0, ny = Ln > 0 ? (ne.y - no.y) / Ln : 0.0;
            const double f0 = e.dxorg * nx + e.dyorg * ny, f1 = Ln + e.dxext * nx + e.dyext * ny;
            // cut: abscissa, node, offset from the node to the axis
            struct corte_t {
                double s;
                uint32_t nudo;
                double ox, oy;
                bool operator<(const corte_t &o) const { return s < o.s; }
            };
            std::vector<corte_t> cortes;
            for (extremo_vigueta_t &x : extremos) {
                if (x.nudo != 0 || Ln <= 0) continue;
                const double rx = x.q.x - no.x, ry = x.q.y - no.y;
                const double sa = rx * nx + ry * ny, d = std::fabs(-rx * ny + ry * nx);
                if (d > b / 2.0 + MOD_TOLERANCIA_NUDO || sa < -MOD_TOLERANCIA_NUDO || sa > Ln + MOD_TOLERANCIA_NUDO) continue;
                if (sa <= f0 + MOD_TOLERANCIA_NUDO || sa >= f1 - MOD_TOLERANCIA_NUDO) {
                    // at the piece's end, on the column face (a column wider
                    // than the beam) or inside it: the joist rests on the
                    // end's node through a rigid offset, as the piece does;
                    // splitting the piece there would leave no flexible part
                    const bool org = sa <= f0 + MOD_TOLERANCIA_NUDO;
                    const mod_numero_t &nn = org ? no : ne;
                    x.nudo = org ? e.nudoOrg : e.nudoExt;
                    x.dx = x.q.x - nn.x;
                    x.dy = x.q.y - nn.y;
                    continue;
                }
                x.nudo = nudo_en(g, nivel, no.x + sa * nx, no.y + sa * ny);
                const mod_numero_t &nn = m->numeros[x.nudo - 1];
                x.dx = x.q.x - nn.x;
                x.dy = x.q.y - nn.y;
                cortes.push_back({sa, x.nudo, 0.0, 0.0});
            }
            // the foot row of a shear wall standing on the beam: the piece
            // passes through its nodes, so the wall bears on it
            for (const mod_panel_t &pn : m->paneles) {
                if (pn.planta != nivel || !panel_sobre_vigas(g, pn) || Ln <= 0) continue;
                for (uint32_t nw : pn.nudosInf) {
                    const mod_numero_t &q = m->numeros[nw - 1];
                    const double rx = q.x - no.x, ry = q.y - no.y;
                    const double sa = rx * nx + ry * ny, d = -rx * ny + ry * nx;
                    if (std::fabs(d) > b / 2.0 + MOD_TOLERANCIA_NUDO || sa <= f0 + MOD_TOLERANCIA_NUDO ||
                        sa >= f1 - MOD_TOLERANCIA_NUDO || nw == e.nudoOrg || nw == e.nudoExt)
                        continue;
                    cortes.push_back({sa, nw, d * ny, -d * nx});
                }
            }
            // the foot row of a wall (muro) standing on the beam, the same
            for (const mod_muro_t &mw : m->muros) {
                if (mw.indPlanta != 0 || mw.planta - 1u != nivel || nivel == 0 || mw.nx == 0 || Ln <= 0) continue;
                for (unsigned ix = 0; ix <= 2u * mw.nx; ix++) {
                    const uint32_t nw = mw.nudos[ix];
                    const mod_numero_t &q = m->numeros[nw - 1];
                    const double rx = q.x - no.x, ry = q.y - no.y;
                    const double sa = rx * nx + ry * ny, d = -rx * ny + ry * nx;
                    if (std::fabs(d) > b / 2.0 + MOD_TOLERANCIA_NUDO || sa <= f0 + MOD_TOLERANCIA_NUDO ||
                        sa >= f1 - MOD_TOLERANCIA_NUDO || nw == e.nudoOrg || nw == e.nudoExt)
                        continue;
                    cortes.push_back({sa, nw, d * ny, -d * nx});
                }
            }
            std::sort(cortes.begin(), cortes.end());
            cortes.erase(std::unique(cortes.begin(), cortes.end(),
                                     [](const corte_t &a1, const corte_t &a2) { return a1.nudo == a2.nudo; }),
                         cortes.end());
            cortes.push_back({Ln, e.nudoExt, e.dxext, e.dyext});
            mod_barra_t trozo = e;
            for (size_t c = 0; c < cortes.size(); c++) {
                const uint32_t nf = cortes[c].nudo;
                trozo.nudoExt = nf;
                trozo.xext = m->numeros[nf - 1].x;
                trozo.yext = m->numeros[nf - 1].y;
                trozo.zext = m->numeros[nf - 1].z;
                trozo.dxext = cortes[c].ox;
                trozo.dyext = cortes[c].oy;
                m->barras.push_back(trozo);
                anyade_peso(g, MOD_EN_BARRA, (uint32_t)m->barras.size() - 1, MOD_CARGA_BARRA_UNIFORME, g.hipPeso, 100,
                             b * h * MOD_PESO_ESPECIFICO);
                trozo.nudoOrg = nf;
                trozo.xorg = trozo.xext;
                trozo.yorg = trozo.yext;
                trozo.zorg = trozo.zext;
                trozo.dxorg = cortes[c].ox;
                trozo.dyorg = cortes[c].oy;
            }
        }
    }
    // a joist bearing on a wall: the wall's floor row
    for (extremo_vigueta_t &x : extremos)
        if (x.nudo == 0) x.nudo = nudo_en_muro(g, nivel, x.q, &x.dx, &x.dy);
    viguetas_planta(g, nivel, extremos);
}

// The width of floor joist bar k carries: its joists' spacings.
double ancho_banda(const generador_t &g, size_t k, panyo_t *pa)
{
    auto b = g.bandas.find(k);
    return b != g.bandas.end() ? b->second.ancho : pa_entre(pa);
}

// The length of a bar between the ends its offsets give.
double largo_barra(const mod_barra_t &b)
{
    return std::hypot(b.xext + b.dxext - b.xorg - b.dxorg, b.yext + b.dyext - b.yorg - b.dyorg);
}

// The floor row of a wall (muro) at level nivel whose axis p lies on: the
// storey's index in muros, the row (its top row for the storey ending
// there, else the foot row of the one starting there) and p's abscissa;
// false when p is on no wall's row there.
bool fila_muro_en(const generador_t &g, uint16_t nivel, const punto_t &p, size_t *muro, unsigned *fila, double *s)
{
    for (int vuelta = 0; vuelta < 2; vuelta++)
        for (size_t j = 0; j < g.m->muros.size(); j++) {
            const mod_muro_t &e = g.m->muros[j];
            if (e.nx == 0 || e.nudos.empty()) continue;
            if (vuelta == 0 ? e.planta != nivel : e.planta - 1u != nivel) continue;
            if (!en_eje_muro(e, p, s)) continue;
            *muro = j;
            *fila = vuelta == 0 ? 2u * e.ny : 0u;
            return true;
        }
    return false;
}

// The connection bar between fine points ix and ix + 1 of a wall's floor
// row: a pinned bar of no depth that carries what stands on the wall's own
// beam to the row's two nodes (its stiffness is nothing beside the wall's),
// made once.
uint32_t barra_de_muro(generador_t &g, uint16_t nivel, size_t muro, unsigned fila, unsigned ix)
{
    const mod_muro_t &e = g.m->muros[muro];
    const unsigned P = 2u * e.nx + 1u;
    const uint32_t a = e.nudos[(size_t)fila * P + ix], b = e.nudos[(size_t)fila * P + ix + 1u];
    auto it = g.barrasMuro.find({a, b});
    if (it != g.barrasMuro.end()) return it->second;
    const mod_numero_t &no = g.m->numeros[a - 1], &ne = g.m->numeros[b - 1];
    mod_barra_t r{};
    r.viga = (uint16_t)muro;
    r.trozo = (uint16_t)ix;
    r.nivel = nivel;
    r.nudoOrg = a;
    r.nudoExt = b;
    r.parte = g.m->partesNivel[nivel];
    r.tipo = 'R';
    r.xorg = no.x, r.yorg = no.y, r.zorg = no.z;
    r.xext = ne.x, r.yext = ne.y, r.zext = ne.z;
    r.E = e.E;
    r.nu = e.nu;
    r.factRigidez = r.factTor = 1.0;
    r.def_a_cort = 'S';
    r.EmpOrg = r.EmpExt = 0.0;
    r.b = e.espesorIzq + e.espesorDer;
    r.h = 0.001;
    r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = r.b / 2.0;
    r.ficticia = CIERTO;
    g.m->barras.push_back(r);
    const uint32_t k = (uint32_t)g.m->barras.size() - 1u;
    g.barrasMuro.emplace(std::make_pair(a, b), k);
    return k;
}

// A line load along a wall's own beam (its floor row at the level): onto
// the connection bars of the row it covers, as partial loads; the length
// placed (0 when it does not lie along one wall's row).
double lineal_en_muro(generador_t &g, uint16_t nivel, const punto_t &A, const punto_t &B, double q, uint16_t hip,
                      int8_t perm)
{
    size_t j, j2;
    unsigned fila, fila2;
    double sa, sb;
    if (!fila_muro_en(g, nivel, A, &j, &fila, &sa) || !fila_muro_en(g, nivel, B, &j2, &fila2, &sb) || j != j2)
        return 0.0;
    const mod_muro_t &e = g.m->muros[j];
    const double a = std::fmax(std::fmin(sa, sb), e.s.front()), b = std::fmin(std::fmax(sa, sb), e.s.back());
    double puesta = 0.0;
    for (unsigned ix = 0; ix + 1 < e.s.size(); ix++) {
        const double s0 = e.s[ix], s1 = e.s[ix + 1u];
        const double i0 = std::fmax(a, s0), i1 = std::fmin(b, s1);
        if (i1 - i0 <= 1e-9) continue;
        const uint32_t k = barra_de_muro(g, nivel, j, fila, ix);
        // on the bar between its rounded nodes, the same share of it
        const double f = largo_barra(g.m->barras[k]) / (s1 - s0);
        anyade_carga(g, MOD_EN_BARRA, k, MOD_CARGA_BARRA_FAJA, hip, perm, q / f, (i0 - s0) * f, (i1 - s0) * f);
        puesta += i1 - i0;
    }
    return puesta;
}

// A point load on a wall's own beam: onto the connection bar of the row
// under it; false when it is on no wall's row.
bool puntual_en_muro(generador_t &g, uint16_t nivel, const punto_t &r, double P, uint16_t hip, int8_t perm)
{
    size_t j;
    unsigned fila;
    double s;
    if (!fila_muro_en(g, nivel, r, &j, &fila, &s)) return false;
    const mod_muro_t &e = g.m->muros[j];
    s = std::fmin(std::fmax(s, e.s.front()), e.s.back());
    unsigned ix = 0;
    while (ix + 2u < e.s.size() && s > e.s[ix + 1u]) ix++;
    const uint32_t k = barra_de_muro(g, nivel, j, fila, ix);
    const double f = largo_barra(g.m->barras[k]) / (e.s[ix + 1u] - e.s[ix]);
    anyade_carga(g, MOD_EN_BARRA, k, MOD_CARGA_BARRA_PUNTUAL, hip, perm, P, (s - e.s[ix]) * f);
    return true;
}

// The stretches [a, b] (fractions 0..1) of segment p-q inside a load's
// outline and outside its holes.
std::vector<std::pair<double, double>> tramos_dentro_de(const punto_t &p, const punto_t &q, std::vector<lista_t *> recs)
{
    std::vector<double> t = {0.0, 1.0};
    const double dx = q.x - p.x, dy = q.y - p.y;
    for (lista_t *rec : recs) {
        if (rec == NULL || l_longitud(rec) < 3) continue;
        nodo_lista_t *n = l_primero(rec);
        const punto_t *a0 = (const punto_t *)l_dato(n);
        const punto_t *a = a0;
        for (n = l_siguiente(n, rec);; n = l_siguiente(n, rec)) {
            const punto_t *b = n != NULL ? (const punto_t *)l_dato(n) : a0;
            const double ex = b->x - a->x, ey = b->y - a->y;
            const double den = dx * ey - dy * ex;
            if (std::fabs(den) > 1e-12) {
                const double u = ((a->x - p.x) * ey - (a->y - p.y) * ex) / den;
                const double v = ((a->x - p.x) * dy - (a->y - p.y) * dx) / den;
                if (u > 0 && u < 1 && v >= -1e-9 && v <= 1 + 1e-9) t.push_back(u);
            }
            if (n == NULL) break;
            a = b;
        }
    }
    std::sort(t.begin(), t.end());
    std::vector<std::pair<double, double>> r2;
    for (size_t i = 0; i + 1 < t.size(); i++) {
        if (t[i + 1] - t[i] < 1e-9) continue;
        const double m = (t[i] + t[i + 1]) / 2;
        const punto_t c{p.x + m * dx, p.y + m * dy};
        if (r_punto_dentro_con_huecos(&c, (int)recs.size(), recs.data(), FALSO) == 0) continue;
        if (!r2.empty() && std::fabs(r2.back().second - t[i]) < 1e-9) r2.back().second = t[i + 1];
        else r2.push_back({t[i], t[i + 1]});
    }
    return r2;
}

std::vector<std::pair<double, double>> tramos_dentro(const punto_t &p, const punto_t &q, const recinto_huecos_t *r)
{
    std::vector<lista_t *> recs;
    recs.push_back(r->exterior);
    if (r->huecos != NULL)
        for (nodo_lista_t *n = l_primero(r->huecos); n != NULL; n = l_siguiente(n, r->huecos))
            recs.push_back((lista_t *)l_dato(n));
    return tramos_dentro_de(p, q, recs);
}

/* ---------------------------------------------------------------- one-way panels without joists */

// The bar of level nivel's beams (from primera_barra) that carries point
// r, the edge of a panel: r within half the beam's width of its axis,
// between its ends; the abscissa of r's foot on the bar from its start
// face.  -1 when none.
long viga_bajo_borde(const generador_t &g, size_t primera_barra, const punto_t &r, double *x)
{
    long mejor = -1;
    double dmin = HUGE_VAL;
    for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
        const mod_barra_t &b = g.m->barras[k];
        if (b.vigueta || b.ficticia) continue;
        const double Ln = std::hypot(b.xext - b.xorg, b.yext - b.yorg);
        if (Ln <= 0) continue;
        const double ux = (b.xext - b.xorg) / Ln, uy = (b.yext - b.yorg) / Ln;
        const double rx = r.x - b.xorg, ry = r.y - b.yorg;
        const double sa = rx * ux + ry * uy, d = std::fabs(-rx * uy + ry * ux);
        if (d > b.b / 2.0 + MOD_TOLERANCIA_NUDO || sa < -MOD_TOLERANCIA_NUDO || sa > Ln + MOD_TOLERANCIA_NUDO || d >= dmin)
            continue;
        const double f0 = b.dxorg * ux + b.dyorg * uy;
        dmin = d;
        mejor = (long)k;
        *x = std::fmin(std::fmax(sa - f0, 0.0), largo_barra(b));
    }
    return mejor;
}

// Hands a load P at abscissa s of strip f to the beams at its ends, as a
// simply supported strip: P (L - s) / L to its origin's, P s / L to its end's.
void reparte_franja(generador_t &g, const franja_t &f, double P, double s, uint16_t hip, int8_t perm)
{
    const double L = std::hypot(f.B.x - f.A.x, f.B.y - f.A.y);
    if (L <= 0 || P == 0.0) return;
    s = std::fmin(std::fmax(s, 0.0), L);
    if (s < L) anyade_carga(g, MOD_EN_BARRA, (uint32_t)f.barraA, MOD_CARGA_BARRA_PUNTUAL, hip, perm, P * (L - s) / L, f.xA);
    if (s > 0) anyade_carga(g, MOD_EN_BARRA, (uint32_t)f.barraB, MOD_CARGA_BARRA_PUNTUAL, hip, perm, P * s / L, f.xB);
}

// A one-way panel whose joists are not laid is taken down to the beams it
// rests on: cut along its joists' direction into strips about its joist
// spacing wide, each strip carrying its share of the panel's own weight
// (and later of the loads on it) to the beams at its two ends.  Its
// stiffness is left out.  Each such panel is a line of the model's notes;
// one whose strips do not end on beams is refused.
void franjas_panyos(generador_t &g, uint16_t nivel, planta_uni_t *pl, size_t primera_barra)
{
    if (pl->panyos == NULL) return;
    uint16_t ip = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos), ip++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_unidir(pa) || (pa_viguetas(pa) != NULL && l_longitud(pa_viguetas(pa)) > 0)) continue;
        punto_t c0{0, 0}, c1{0, 0};
        pa_caja(pa, &c0, &c1);
        const double entre = pa_entre(pa);
        std::vector<lista_t *> recs;
        for (uint16_t r = 0; r < pa->num_recs && pa->rec_panyo != NULL; r++)
            if (pa->rec_panyo[r] != NULL && l_longitud(pa->rec_panyo[r]) >= 3) recs.push_back(pa->rec_panyo[r]);
        if (recs.empty() || entre <= 0) {
            refusa(g, cad_formato_texto("El paño %u de la planta %u en (%.3f, %.3f) no tiene viguetas colocadas ni %s.", ip + 1u,
                                        (unsigned)nivel, c0.x, c0.y, recs.empty() ? "contorno" : "separación de viguetas"));
            continue;
        }
        const double a = pa_angulo(pa), ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
        double umin = HUGE_VAL, umax = -HUGE_VAL, vmin = HUGE_VAL, vmax = -HUGE_VAL;
        for (nodo_lista_t *q = l_primero(recs[0]); q != NULL; q = l_siguiente(q, recs[0])) {
            const punto_t *p = (const punto_t *)l_dato(q);
            umin = std::fmin(umin, p->x * ux + p->y * uy), umax = std::fmax(umax, p->x * ux + p->y * uy);
            vmin = std::fmin(vmin, p->x * vx + p->y * vy), vmax = std::fmax(vmax, p->x * vx + p->y * vy);
        }
        const uint32_t nf = (uint32_t)std::max(1.0, std::ceil((vmax - vmin) / entre - 1e-9));
        const double w = (vmax - vmin) / nf;
        const double tipo = peso_tipo_forjado(pa);
        const double ppu = tipo > 0.0 ? tipo : pa_peso_propio_unidir(entre, pa_canto(NULL, pa), pa_ancho(pa), pa->capaComp / 100.0);
        bool bien = true;
        std::vector<franja_t> hechas;
        for (uint32_t k = 0; k < nf && bien; k++) {
            const double c = vmin + (k + 0.5) * w;
            const punto_t P{c * vx + (umin - 1.0) * ux, c * vy + (umin - 1.0) * uy};
            const punto_t Q{c * vx + (umax + 1.0) * ux, c * vy + (umax + 1.0) * uy};
            for (const auto &[t0, t1] : tramos_dentro_de(P, Q, recs)) {
                franja_t f{};
                f.nivel = nivel;
                f.panyo = ip;
                f.ancho = w;
                f.A = punto_t{P.x + t0 * (Q.x - P.x), P.y + t0 * (Q.y - P.y)};
                f.B = punto_t{P.x + t1 * (Q.x - P.x), P.y + t1 * (Q.y - P.y)};
                f.barraA = viga_bajo_borde(g, primera_barra, f.A, &f.xA);
                f.barraB = viga_bajo_borde(g, primera_barra, f.B, &f.xB);
                if (f.barraA < 0 || f.barraB < 0) {
                    const punto_t &x = f.barraA < 0 ? f.A : f.B;
                    refusa(g, cad_formato_texto("El paño %u de la planta %u, sin viguetas colocadas, no apoya en ninguna viga en "
                                                "(%.3f, %.3f).",
                                                ip + 1u, (unsigned)nivel, x.x, x.y));
                    bien = false;
                    break;
                }
                hechas.push_back(f);
            }
        }
        if (!bien) continue;
        for (const franja_t &f : hechas) {
            const double L = std::hypot(f.B.x - f.A.x, f.B.y - f.A.y);
            g.origen = MOD_ORIGEN_PESO;
            reparte_franja(g, f, ppu * f.ancho * L, L / 2.0, g.hipPeso, 100);
            g.origen = MOD_ORIGEN_CARGA;
            g.franjas.push_back(f);
        }
        g.m->avisos.push_back(cad_formato_texto("El paño %u de la planta %u en (%.3f, %.3f) no tiene viguetas colocadas: su peso "
                                                "y sus cargas bajan a las vigas en que apoya por franjas de %.3f m.",
                                                ip + 1u, (unsigned)nivel, c0.x, c0.y, w));
    }
}

// A line load on the strips of the one-way panels without joists: each
// strip takes the part of the line inside it, at the middle of that part's
// projection on its axis; the length placed.
double lineal_en_franjas(generador_t &g, uint16_t nivel, const punto_t &A, const punto_t &B, double q, uint16_t hip, int8_t perm)
{
    const double largo = std::hypot(B.x - A.x, B.y - A.y);
    double puesta = 0.0;
    if (largo <= 0) return 0.0;
    for (const franja_t &f : g.franjas) {
        if (f.nivel != nivel) continue;
        const double L = std::hypot(f.B.x - f.A.x, f.B.y - f.A.y);
        if (L <= 0) continue;
        const double ux = (f.B.x - f.A.x) / L, uy = (f.B.y - f.A.y) / L;
        const double a0 = (A.x - f.A.x) * ux + (A.y - f.A.y) * uy, a1 = (B.x - f.A.x) * ux + (B.y - f.A.y) * uy;
        const double d0 = -(A.x - f.A.x) * uy + (A.y - f.A.y) * ux, d1 = -(B.x - f.A.x) * uy + (B.y - f.A.y) * ux;
        double t0 = 0.0, t1 = 1.0;
        // (a line along the edge between two strips belongs to the one on its left)
        auto recorta = [&](double v0, double v1, double lo, double hi, bool abierto) {
            const double dv = v1 - v0;
            if (std::fabs(dv) < 1e-12) {
                if (v0 < lo || v0 > hi || (abierto && v0 >= hi - 1e-9)) t1 = -1.0;
                return;
            }
            double ta = (lo - v0) / dv, tb = (hi - v0) / dv;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::fmax(t0, ta), t1 = std::fmin(t1, tb);
        };
        recorta(d0, d1, -f.ancho / 2.0, f.ancho / 2.0, true);
        recorta(a0, a1, 0.0, L, false);
        if (t1 - t0 <= 1e-12) continue;
        const double l = (t1 - t0) * largo;
        reparte_franja(g, f, q * l, a0 + (t0 + t1) / 2.0 * (a1 - a0), hip, perm);
        puesta += l;
    }
    return puesta;
}

// A point load on a strip of panel ip: onto the beams at its ends; false
// when it falls on none of the panel's strips.
bool puntual_en_franja(generador_t &g, uint16_t nivel, uint16_t ip, const punto_t &r, double P, uint16_t hip, int8_t perm)
{
    const franja_t *mejor = NULL;
    double dmin = HUGE_VAL, s = 0.0;
    for (const franja_t &f : g.franjas) {
        if (f.nivel != nivel || f.panyo != ip) continue;
        const double L = std::hypot(f.B.x - f.A.x, f.B.y - f.A.y);
        if (L <= 0) continue;
        const double ux = (f.B.x - f.A.x) / L, uy = (f.B.y - f.A.y) / L;
        const double a = (r.x - f.A.x) * ux + (r.y - f.A.y) * uy, d = std::fabs(-(r.x - f.A.x) * uy + (r.y - f.A.y) * ux);
        if (a < -MOD_TOLERANCIA_NUDO || a > L + MOD_TOLERANCIA_NUDO || d >= dmin) continue;
        dmin = d, mejor = &f, s = a;
    }
    if (mejor == NULL) return false;
    reparte_franja(g, *mejor, P, s, hip, perm);
    return true;
}

// Where the segment A-B (parameter 0 .. 1) crosses a side of a two-way
// slab's contours, or runs along one (its ends).
void cortes_con_losas(const lista_t *panyos, const punto_t &A, const punto_t &B, std::vector<double> *t)
{
    const double ex = B.x - A.x, ey = B.y - A.y, L2 = ex * ex + ey * ey;
    if (L2 <= 0) return;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(pa)) continue;
        for (uint16_t r = 0; r < pa->num_recs; r++) {
            lista_t *rec = pa->rec_panyo[r];
            if (rec == NULL || l_longitud(rec) < 3) continue;
            for (nodo_lista_t *v = l_primero(rec); v != NULL; v = l_siguiente(v, rec)) {
                nodo_lista_t *w = l_siguiente(v, rec);
                const punto_t P = *(const punto_t *)l_dato(v), Q = *(const punto_t *)l_dato(w != NULL ? w : l_primero(rec));
                const double fx = Q.x - P.x, fy = Q.y - P.y, den = ex * fy - ey * fx;
                const double Lf = std::hypot(fx, fy);
                if (Lf <= 0) continue;
                if (std::fabs(den) <= 1e-12 * std::sqrt(L2) * Lf) {
                    // parallel: on the side's line, its ends cut the load
                    if (std::fabs((P.x - A.x) * ey - (P.y - A.y) * ex) / std::sqrt(L2) >= MOD_TOLERANCIA_NUDO) continue;
                    for (const punto_t &X : {P, Q}) t->push_back(((X.x - A.x) * ex + (X.y - A.y) * ey) / L2);
                    continue;
                }
                const double ta = ((P.x - A.x) * fy - (P.y - A.y) * fx) / den;
                const double tb = ((P.x - A.x) * ey - (P.y - A.y) * ex) / den;
                if (tb >= -1e-12 && tb <= 1 + 1e-12) t->push_back(ta);
            }
        }
    }
}

// The pieces of the line load A-B off its bars' stretches (parameters of
// the load), cut at the two-way slabs' contours: true when every piece
// lies in a two-way slab, pieces of one slab that follow each other
// joined; false (and nothing given) when one lies in none.
bool lineal_en_losas(const lista_t *panyos, const punto_t &A, const punto_t &B,
                     const std::vector<std::pair<double, double>> &enBarras, std::vector<std::pair<punto_t, punto_t>> *piezas)
{
    const double largo = std::hypot(B.x - A.x, B.y - A.y);
    if (largo <= 0) return false;
    std::vector<double> t{0.0, 1.0};
    for (const auto &[a, e] : enBarras) t.push_back(a), t.push_back(e);
    cortes_con_losas(panyos, A, B, &t);
    for (double &x : t) x = std::clamp(x, 0.0, 1.0);
    std::sort(t.begin(), t.end());
    const double minimo = MOD_TOLERANCIA_NUDO / largo;
    auto punto = [&](double x) { return punto_t{A.x + x * (B.x - A.x), A.y + x * (B.y - A.y)}; };
    std::vector<std::pair<punto_t, punto_t>> r;
    const panyo_t *ultima = NULL;
    double hasta = -1.0;
    for (size_t i = 0; i + 1 < t.size(); i++) {
        const double a = t[i], e = t[i + 1];
        if (e - a <= minimo) continue;
        const double m = (a + e) / 2;
        bool enBarra = false;
        for (const auto &[b0, b1] : enBarras) enBarra = enBarra || (m >= std::fmin(b0, b1) && m <= std::fmax(b0, b1));
        if (enBarra) {
            ultima = NULL;
            continue;
        }
        const punto_t medio = punto(m);
        panyo_t *pa = pa_busca_panyo_en_punto(&medio, panyos);
        if (pa == NULL || !pa_bidireccional(pa)) return false;
        if (pa == ultima && std::fabs(a - hasta) <= minimo) r.back().second = punto(e);
        else r.push_back({punto(a), punto(e)});
        ultima = pa, hasta = e;
    }
    if (r.empty()) return false;
    *piezas = std::move(r);
    return true;
}

// Line loads of the floor group onto the bars of the level they lie along
// (both ends on the axis from node to node within the tolerance): the part
// between the column faces as a partial load, the part inside a column as
// a point load at the face, so that nothing of the load is lost.
// A line load that lies on no bar, across a one-way panel: each joist takes
// the part of the line inside its strip (its spacing either side of its
// axis, between its ends), as a partial load over the part's projection on
// the joist, or as a point load when the part runs across the joist.
// Answers the length of line placed.
double lineal_en_viguetas(generador_t &g, planta_uni_t *pl, size_t primera_barra, const punto_t &A, const punto_t &B,
                          double q, uint16_t hip, int8_t perm)
{
    const double largo = std::hypot(B.x - A.x, B.y - A.y);
    if (largo <= 0 || pl->panyos == NULL) return 0.0;
    double puesta = 0.0;
    for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
        const mod_barra_t &b = g.m->barras[k];
        if (!b.vigueta) continue;
        panyo_t *pa = NULL;
        uint16_t ip = 0;
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL && pa == NULL; n = l_siguiente(n, pl->panyos), ip++)
            if (ip == b.viga) pa = (panyo_t *)l_dato(n);
        const double L = largo_barra(b);
        if (pa == NULL || L <= 0) continue;
        const double xo = b.xorg + b.dxorg, yo = b.yorg + b.dyorg;
        const double ux = (b.xext + b.dxext - xo) / L, uy = (b.yext + b.dyext - yo) / L;
        const double medio = ancho_banda(g, k, pa) / 2.0;
        // the segment's abscissa along the joist (a) and distance across (d), linear in t
        const double a0 = (A.x - xo) * ux + (A.y - yo) * uy, a1 = (B.x - xo) * ux + (B.y - yo) * uy;
        const double d0 = -(A.x - xo) * uy + (A.y - yo) * ux, d1 = -(B.x - xo) * uy + (B.y - yo) * ux;
        double t0 = 0.0, t1 = 1.0;
        auto recorta = [&](double v0, double v1, double lo, double hi) {
            // keeps the t where lo <= v0 + t (v1 - v0) <= hi
            const double dv = v1 - v0;
            if (std::fabs(dv) < 1e-12) {
                if (v0 < lo || v0 > hi) t1 = -1.0;
                return;
            }
            double ta = (lo - v0) / dv, tb = (hi - v0) / dv;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::fmax(t0, ta);
            t1 = std::fmin(t1, tb);
        };
        recorta(d0, d1, -medio, medio);
        recorta(a0, a1, 0.0, L);
        if (t1 - t0 <= 1e-12) continue;
        const double l = (t1 - t0) * largo;
        const double s0 = a0 + t0 * (a1 - a0), s1 = a0 + t1 * (a1 - a0);
        if (std::fabs(s1 - s0) > 1e-9)
            anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_FAJA, hip, perm, q * l / std::fabs(s1 - s0),
                         std::fmin(s0, s1), std::fmax(s0, s1));
        else
            anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_PUNTUAL, hip, perm, q * l, s0);
        puesta += l;
    }
    return puesta;
}

void cargas_lineales(generador_t &g, uint16_t nivel, planta_uni_t *pl, size_t primera_barra)
{
    if (pl->cargasl == NULL) return;
    uint32_t indice = 0;
    for (nodo_lista_t *nd = l_primero(pl->cargasl); nd != NULL; nd = l_siguiente(nd, pl->cargasl), indice++) {
        const carga_lineal_t *c = (const carga_lineal_t *)l_dato(nd);
        uint16_t hip;
        int8_t perm;
        if (c->origen == NULL || c->extremo == NULL || !hip_de_carga(g, c->hipotesis, &hip, &perm)) {
            refusa(g, cad_formato_texto("Carga lineal de la planta %u con hipótesis %d no válida.", (unsigned)nivel, c->hipotesis));
            continue;
        }
        double puesta = 0.0;
        const double largo = std::hypot(c->extremo->x - c->origen->x, c->extremo->y - c->origen->y);
        std::vector<std::pair<double, double>> enBarras;   // the stretches on bars, as parameters of the load
        for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
            const mod_barra_t &b = g.m->barras[k];
            const double Ln = std::hypot(b.xext - b.xorg, b.yext - b.yorg);
            if (Ln <= 0 || b.ficticia) continue;
            const double ux = (b.xext - b.xorg) / Ln, uy = (b.yext - b.yorg) / Ln;
            auto abscisa = [&](const punto_t *q, double *s) {
                const double rx = q->x - b.xorg, ry = q->y - b.yorg;
                *s = rx * ux + ry * uy;
                return std::fabs(-rx * uy + ry * ux) < MOD_TOLERANCIA_NUDO;
            };
            double s1, s2;
            if (!abscisa(c->origen, &s1) || !abscisa(c->extremo, &s2)) continue;
            const double a = std::fmax(std::fmin(s1, s2), 0.0), e = std::fmin(std::fmax(s1, s2), Ln);
            if (e - a <= MOD_TOLERANCIA_NUDO) continue;
            if (std::fabs(s2 - s1) > 0) enBarras.push_back({(a - s1) / (s2 - s1), (e - s1) / (s2 - s1)});
            // The faces along the node axis, and the bar's own length.
            const double f0 = b.dxorg * ux + b.dyorg * uy, f1 = Ln + b.dxext * ux + b.dyext * uy;
            const double L = largo_barra(b);
            const double ai = std::fmax(a, f0), ei = std::fmin(e, f1);
            if (ei - ai > 0) anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_FAJA, hip, perm, c->valor, ai - f0, ei - f0);
            const double antes = std::fmax(0.0, std::fmin(e, f0) - a), despues = std::fmax(0.0, e - std::fmax(a, f1));
            if (antes > 0) anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_PUNTUAL, hip, perm, c->valor * antes, 0.0);
            if (despues > 0) anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_PUNTUAL, hip, perm, c->valor * despues, L);
            puesta += e - a;
        }
        if (puesta == 0.0) puesta = lineal_en_muro(g, nivel, *c->origen, *c->extremo, c->valor, hip, perm);
        if (puesta < largo - 2 * MOD_TOLERANCIA_NUDO && pl->panyos != NULL) {
            // the rest, cut at the slabs' edges, each piece in a two-way
            // mesh slab: the slab model's
            std::vector<std::pair<punto_t, punto_t>> piezas;
            if (lineal_en_losas(pl->panyos, *c->origen, *c->extremo, enBarras, &piezas)) {
                for (const auto &[p, q] : piezas)
                    g.m->cargasLosa.push_back(mod_carga_losa_t{nivel, 'L', indice, hip, 0.0, p.x, p.y, q.x, q.y});
                continue;
            }
        }
        if (puesta == 0.0) puesta = lineal_en_viguetas(g, pl, primera_barra, *c->origen, *c->extremo, c->valor, hip, perm);
        if (puesta == 0.0) puesta = lineal_en_franjas(g, nivel, *c->origen, *c->extremo, c->valor, hip, perm);
        if (std::fabs(puesta - largo) > 2 * MOD_TOLERANCIA_NUDO)
            refusa(g, cad_formato_texto("La carga lineal de (%.3f, %.3f) a (%.3f, %.3f) de la planta %u no está sobre vigas.",
                              c->origen->x, c->origen->y, c->extremo->x, c->extremo->y, (unsigned)nivel));
    }
}

// The bar of a level whose axis passes within the node tolerance of r, and
// the load's abscissa on it from its start face (at a face when r falls
// inside a column); -1 when none.
long barra_en_punto(const generador_t &g, size_t primera_barra, const punto_t &r, double *x, bool solo_vigas)
{
    for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
        const mod_barra_t &b = g.m->barras[k];
        if ((solo_vigas && b.vigueta) || b.ficticia) continue;
        const double Ln = std::hypot(b.xext - b.xorg, b.yext - b.yorg);
        if (Ln <= 0) continue;
        const double ux = (b.xext - b.xorg) / Ln, uy = (b.yext - b.yorg) / Ln;
        const double rx = r.x - b.xorg, ry = r.y - b.yorg;
        const double s = rx * ux + ry * uy;
        if (std::fabs(-rx * uy + ry * ux) >= MOD_TOLERANCIA_NUDO || s < -MOD_TOLERANCIA_NUDO ||
            s > Ln + MOD_TOLERANCIA_NUDO)
            continue;
        const double f0 = b.dxorg * ux + b.dyorg * uy;
        *x = std::fmin(std::fmax(s - f0, 0.0), largo_barra(b));
        return (long)k;
    }
    return -1;
}

// The joist bar of the one-way panel pa (index ip in the floor's panels)
// nearest to r, and r's abscissa on it; -1 when the panel has none.
long vigueta_en_punto(const generador_t &g, size_t primera_barra, panyo_t *pa, uint16_t ip, const punto_t &r, double *x)
{
    int pos = 0;
    if (pa_vigueta_mas_proxima(&r, pa, NULL, &pos, 0) == NULL || pos < 1) return -1;
    for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
        const mod_barra_t &b = g.m->barras[k];
        if (!b.vigueta || b.viga != ip) continue;
        // the band that gathers the nearest joist
        auto bd = g.bandas.find(k);
        const uint16_t cuantas = bd != g.bandas.end() ? bd->second.cuantas : 1;
        if (pos - 1 < b.trozo || pos - 1 >= b.trozo + cuantas) continue;
        const double xo = b.xorg + b.dxorg, yo = b.yorg + b.dyorg;
        const double L = largo_barra(b);
        if (L <= 0) return -1;
        const double ux = (b.xext + b.dxext - xo) / L, uy = (b.yext + b.dyext - yo) / L;
        *x = std::fmin(std::fmax((r.x - xo) * ux + (r.y - yo) * uy, 0.0), L);
        return (long)k;
    }
    return -1;
}

// A floor's point loads: onto the beam whose axis they lie on, else onto
// the nearest joist of the one-way panel they fall in; a load in a mesh
// slab is the slab model's (the slab hand-over), one anywhere else is
// refused.
void cargas_puntuales(generador_t &g, uint16_t nivel, planta_uni_t *pl, size_t primera_barra)
{
    if (pl->cargasp == NULL) return;
    uint32_t indice = 0;
    for (nodo_lista_t *nd = l_primero(pl->cargasp); nd != NULL; nd = l_siguiente(nd, pl->cargasp), indice++) {
        const carga_puntual_t *c = (const carga_puntual_t *)l_dato(nd);
        const punto_t *q = (const punto_t *)c->elemento;
        uint16_t hip;
        int8_t perm;
        if (q == NULL || !hip_de_carga(g, c->hipotesis, &hip, &perm)) {
            refusa(g, cad_formato_texto("Carga puntual de la planta %u con hipótesis %d no válida.", (unsigned)nivel, c->hipotesis));
            continue;
        }
        punto_t r = *q;
        p_redondea_4_decimales(&r);
        // on a column's section: the column's (placed once its spans are made)
        const long enPilar = pilar_en_punto(g, nivel, r);
        if (enPilar >= 0) {
            g.puntualesPilar.push_back(puntual_pilar_t{(uint16_t)enPilar, nivel, c->valor, r.x, r.y, hip, perm});
            continue;
        }
        // on a node where bars meet: a load on the node
        bool enNudo = false;
        for (size_t k = primera_barra; k < g.m->barras.size() && !enNudo; k++) {
            const mod_barra_t &b = g.m->barras[k];
            if (b.ficticia) continue;
            for (int e = 0; e < 2 && !enNudo; e++) {
                const mod_numero_t &n = g.m->numeros[(e == 0 ? b.nudoOrg : b.nudoExt) - 1];
                if (std::hypot(n.x - r.x, n.y - r.y) >= MOD_TOLERANCIA_NUDO) continue;
                anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, e == 0 ? MOD_CARGA_NUDO_ORIGEN : MOD_CARGA_NUDO_EXTREMO, hip, perm,
                             c->valor, 0.0, 0.0);
                enNudo = true;
            }
        }
        if (enNudo) continue;
        double x = 0;
        long k = barra_en_punto(g, primera_barra, r, &x, true);
        if (k < 0 && puntual_en_muro(g, nivel, r, c->valor, hip, perm)) continue;
        if (k < 0 && pl->panyos != NULL) {
            panyo_t *pa = pa_busca_panyo_en_punto(&r, pl->panyos);
            if (pa != NULL && pa_bidireccional(pa)) {   // the slab model's
                g.m->cargasLosa.push_back(mod_carga_losa_t{nivel, 'P', indice, hip, 0.0, 0.0, 0.0, 0.0, 0.0});
                continue;
            }
            uint16_t ip = 0;
            for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL && l_dato(n) != pa; n = l_siguiente(n, pl->panyos))
                ip++;
            if (pa != NULL && pa_unidir(pa)) k = vigueta_en_punto(g, primera_barra, pa, ip, r, &x);
            if (k < 0 && pa != NULL && pa_unidir(pa) && puntual_en_franja(g, nivel, ip, r, c->valor, hip, perm)) continue;
        }
        if (k < 0) {
            refusa(g, cad_formato_texto("La carga puntual en (%.3f, %.3f) de la planta %u no está sobre vigas ni viguetas.", r.x,
                              r.y, (unsigned)nivel));
            continue;
        }
        anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_PUNTUAL, hip, perm, c->valor, x);
    }
}

// The area a closed outline encloses (either way round).
double area_recinto(const lista_t *r)
{
    if (r == NULL || l_longitud(r) < 3) return 0.0;
    double a = 0;
    const punto_t *p0 = NULL, *ant = NULL;
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        if (ant != NULL) a += ant->x * p->y - p->x * ant->y;
        else p0 = p;
        ant = p;
    }
    a += ant->x * p0->y - p0->x * ant->y;
    return a / 2;
}

// A floor's surface loads: onto the joists of its one-way panels, each
// joist taking the load over its spacing along the stretches of it that
// lie inside the load's outline (0x102 on the joist bar); the part over a
// mesh slab is the slab model's (the hand-over cuts it to each slab).  A
// load that reaches no joist and no mesh slab is refused, and so is one on
// no joist that lies on the mesh slabs only in part.
// The slabs are found by the area of the load they hold (modelo.h).
void cargas_superficiales(generador_t &g, uint16_t nivel, planta_uni_t *pl, size_t primera_barra)
{
    if (pl->cargass == NULL) return;
    uint32_t indice = 0;
    for (nodo_lista_t *nd = l_primero(pl->cargass); nd != NULL; nd = l_siguiente(nd, pl->cargass), indice++) {
        const carga_superficial_t *c = (const carga_superficial_t *)l_dato(nd);
        const contorno_carga_t *co = (const contorno_carga_t *)c->elemento;
        uint16_t hip;
        int8_t perm;
        if (co == NULL || co->recinto == NULL || co->recinto->exterior == NULL ||
            !hip_de_carga(g, c->hipotesis, &hip, &perm)) {
            refusa(g, cad_formato_texto("Carga superficial de la planta %u con hipótesis %d no válida.", (unsigned)nivel,
                              c->hipotesis));
            continue;
        }
        bool puesta = false;
        for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
            const mod_barra_t &b = g.m->barras[k];
            if (!b.vigueta) continue;
            panyo_t *pa = NULL;
            uint16_t ip = 0;
            for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos), ip++)
                if (ip == b.viga) pa = (panyo_t *)l_dato(n);
            if (pa == NULL) continue;
            const double L = largo_barra(b);
            const punto_t o{b.xorg + b.dxorg, b.yorg + b.dyorg}, e{b.xext + b.dxext, b.yext + b.dyext};
            for (const auto &[a, z] : tramos_dentro(o, e, co->recinto)) {
                anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_FAJA, hip, perm, c->valor * ancho_banda(g, k, pa), a * L,
                             z * L);
                puesta = true;
            }
        }
        // the strips of the one-way panels without joists under it
        for (const franja_t &f : g.franjas) {
            if (f.nivel != nivel) continue;
            const double L = std::hypot(f.B.x - f.A.x, f.B.y - f.A.y);
            for (const auto &[a, z] : tramos_dentro(f.A, f.B, co->recinto)) {
                reparte_franja(g, f, c->valor * f.ancho * (z - a) * L, (a + z) / 2.0 * L, hip, perm);
                puesta = true;
            }
        }
        // the mesh slabs it lies on, each taking its own part of it (cut
        // to the slab, a waffle less its drop panels), the joists the rest;
        // a load on no joist must lie on the slabs wholly, or its share off
        // them would be lost
        const double enLosas = pl->panyos != NULL ? prl_area_en_losas(pl, co->recinto) : 0.0;
        if (enLosas > PRL_AREA_MINIMA) {
            double propia = std::fabs(area_recinto(co->recinto->exterior));
            if (co->recinto->huecos != NULL)
                for (nodo_lista_t *n = l_primero(co->recinto->huecos); n != NULL; n = l_siguiente(n, co->recinto->huecos))
                    propia -= std::fabs(area_recinto((const lista_t *)l_dato(n)));
            // (a sliver of a drawing's rounding off the slab is no share)
            if (!puesta && enLosas < propia - 1e-3 * propia - 1e-4) {
                const punto_t *q = (const punto_t *)l_dato(l_primero(co->recinto->exterior));
                refusa(g, cad_formato_texto("La carga superficial de la planta %u en (%.3f, %.3f) cubre en parte una losa.",
                                  (unsigned)nivel, q != NULL ? q->x : 0.0, q != NULL ? q->y : 0.0));
                continue;
            }
            g.m->cargasLosa.push_back(mod_carga_losa_t{nivel, 'S', indice, hip, 0.0, 0.0, 0.0, 0.0, 0.0});
            puesta = true;
        }
        if (!puesta) {
            const punto_t *q = (const punto_t *)l_dato(l_primero(co->recinto->exterior));
            refusa(g, cad_formato_texto("La carga superficial de la planta %u en (%.3f, %.3f) no está sobre ningún forjado.",
                              (unsigned)nivel, q != NULL ? q->x : 0.0, q != NULL ? q->y : 0.0));
        }
    }
}

// The group's dead load (dead-load hypothesis, permanence 100) and live
// load (live-load hypothesis, the live load's permanence) over the plan
// area of every slab panel of a floor, as the panel takes its surface
// loads: a one-way panel's joist bars share the panel's whole area in
// proportion to the floor each carries (its spacings times its length), so
// that what the last spacing leaves at the panel's edges is not lost; a
// one-way panel without laid joists through its strips; a mesh slab
// through the slab hand-over (cargasLosa 'G').  A one-way panel whose
// floor type gives its own weight per m2 takes that weight the same way
// (its joist bars then carry no rib weight of their own, viguetas_planta).
void cargas_de_grupo(generador_t &g, uint16_t nivel, planta_uni_t *pl, size_t primera_barra)
{
    const obra_t *o = g.obra;
    mod_cargas_planta_t r{};
    r.nivel = nivel;
    r.grupo = grupo_del_nivel(o, nivel);
    const grupo_t *gr = r.grupo >= 1 && r.grupo <= o->numGrupos && o->grupo != NULL ? &o->grupo[r.grupo - 1] : NULL;
    r.muertas = gr != NULL ? gr->cargasMuertas : 0.0;
    r.sobrecarga = gr != NULL ? gr->sobrecargaUso : 0.0;
    r.hipMuertas = hip_front_naturaleza(o->datosCalc, 1);
    r.hipSobrecarga = hip_front_naturaleza(o->datosCalc, 2);
    // (negative or missing hypotheses: refused once a group, mod_genera)
    const bool conMuertas = r.muertas > 0.0 && r.hipMuertas != USHRT_MAX;
    const bool conSobrecarga = r.sobrecarga > 0.0 && r.hipSobrecarga != USHRT_MAX;
    uint16_t ip = 0;
    for (nodo_lista_t *n = pl != NULL && pl->panyos != NULL ? l_primero(pl->panyos) : NULL; n != NULL;
         n = l_siguiente(n, pl->panyos), ip++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_hueco(pa) || pa_es_alveoplaca(pa)) continue;   // hollow-core: refused (panyos_sin_modelo)
        double A = pa_area_neta(pa);
        if (pa_reticular(pa))   // its drop panels are slabs of their own (where its outline holds them)
            for (nodo_lista_t *k = l_primero(pl->panyos); k != NULL; k = l_siguiente(k, pl->panyos)) {
                panyo_t *ab = (panyo_t *)l_dato(k);
                if (pa_abaco(ab) && pa_reticular_del_abaco(ab) == pa && mod_abaco_dentro_del_reticular(ab))
                    A -= pa_area_neta(ab);
            }
        if (!(A > 0.0)) continue;
        r.area += A;
        if (pa_bidireccional(pa)) {
            r.areaLosas += A;
            r.pesoLosas += A * mod_peso_propio_losa(pa);   // written into the slab hand-over
            if (conMuertas) g.m->cargasLosa.push_back(mod_carga_losa_t{nivel, 'G', ip, r.hipMuertas, r.muertas, 0.0, 0.0, 0.0, 0.0});
            if (conSobrecarga) g.m->cargasLosa.push_back(mod_carga_losa_t{nivel, 'G', ip, r.hipSobrecarga, r.sobrecarga, 0.0, 0.0, 0.0, 0.0});
            continue;
        }
        if (!pa_unidir(pa)) continue;
        const double tipo = peso_tipo_forjado(pa);
        (tipo > 0.0 ? r.panyosTipo : r.panyosNervios)++;
        std::vector<size_t> barras;
        double cubierta = 0.0;   // the floor the panel's joist bars carry
        for (size_t k = primera_barra; k < g.m->barras.size(); k++) {
            const mod_barra_t &b = g.m->barras[k];
            if (!b.vigueta || b.viga != ip || b.nivel != nivel) continue;
            barras.push_back(k);
            cubierta += ancho_banda(g, k, pa) * largo_barra(g.m->barras[k]);
        }
        if (!barras.empty() && cubierta > 0.0) {
            const double f = A / cubierta;
            for (size_t k : barras) {
                const double w = ancho_banda(g, k, pa) * f;   // the width of floor the bar carries
                if (tipo > 0.0) anyade_peso(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_UNIFORME, g.hipPeso, 100, tipo * w);
                g.origen = MOD_ORIGEN_GRUPO;
                if (conMuertas) anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_UNIFORME, r.hipMuertas, 100, r.muertas * w);
                if (conSobrecarga)
                    anyade_carga(g, MOD_EN_BARRA, (uint32_t)k, MOD_CARGA_BARRA_UNIFORME, r.hipSobrecarga, g.permSobrecarga,
                                 r.sobrecarga * w);
                g.origen = MOD_ORIGEN_CARGA;
            }
            continue;
        }
        // the strips of a panel whose joists are not laid (its own weight
        // is theirs already, franjas_panyos)
        g.origen = MOD_ORIGEN_GRUPO;
        for (const franja_t &fr : g.franjas) {
            if (fr.nivel != nivel || fr.panyo != ip) continue;
            const double L = std::hypot(fr.B.x - fr.A.x, fr.B.y - fr.A.y);
            if (conMuertas) reparte_franja(g, fr, r.muertas * fr.ancho * L, L / 2.0, r.hipMuertas, 100);
            if (conSobrecarga) reparte_franja(g, fr, r.sobrecarga * fr.ancho * L, L / 2.0, r.hipSobrecarga, g.permSobrecarga);
        }
        g.origen = MOD_ORIGEN_CARGA;
    }
    g.m->cargasPlanta.push_back(r);
}

// Panels whose weight and loads nothing in the model would carry: a
// hollow-core panel is refused rather than left out of the model.
void panyos_sin_modelo(generador_t &g, uint16_t nivel, planta_uni_t *pl)
{
    if (pl->panyos == NULL) return;
    uint16_t ip = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos), ip++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        punto_t a{0, 0}, b{0, 0};
        const char *que = NULL;
        if (pa_es_alveoplaca(pa))
            que = "es de placas alveolares, que no se modelan en esta versión";
        if (que == NULL) continue;
        pa_caja(pa, &a, &b);
        refusa(g, cad_formato_texto("El paño %u de la planta %u en (%.3f, %.3f) %s.", ip + 1u, (unsigned)nivel, a.x, a.y, que));
    }
}

// A bar of the model ending at node n (one with no offset there first), and
// which of its ends: 0 origin, 1 end; -1 when none.
long barra_en_nudo(const generador_t &g, uint32_t n, int *extremo)
{
    long otra = -1;
    int otroExtremo = 0;
    for (size_t k = 0; k < g.m->barras.size(); k++) {
        const mod_barra_t &b = g.m->barras[k];
        if (b.ficticia) continue;
        for (int e = 0; e < 2; e++) {
            if ((e == 0 ? b.nudoOrg : b.nudoExt) != n) continue;
            const double d = e == 0 ? std::hypot(b.dxorg, b.dyorg) : std::hypot(b.dxext, b.dyext);
            if (d < 1e-9) {
                *extremo = e;
                return (long)k;
            }
            if (otra < 0) otra = (long)k, otroExtremo = e;
        }
    }
    *extremo = otroExtremo;
    return otra;
}

// A floor's point load on a column's section, placed once the spans are
// made: on the head of the span arriving at its level, or on the foot of the
// one leaving it where none arrives, with its offset from the span's centre.
void puntuales_en_pilares(generador_t &g)
{
    for (const puntual_pilar_t &c : g.puntualesPilar) {
        const uint32_t n = g.nudoPilar[c.pilar][c.nivel];
        long llega = -1, sale = -1;
        for (size_t k = 0; k < g.m->pilares.size(); k++) {
            const mod_pilar_t &p = g.m->pilares[k];
            if (p.pilar != c.pilar) continue;
            if (p.nudoExt == n) llega = (long)k;
            if (p.nudoOrg == n && sale < 0) sale = (long)k;
        }
        const long k = llega >= 0 ? llega : sale;
        if (k < 0) {
            refusa(g, cad_formato_texto("La carga puntual en (%.3f, %.3f) de la planta %u está en un pilar sin tramos.", c.x, c.y,
                                        (unsigned)c.nivel));
            continue;
        }
        const mod_pilar_t &p = g.m->pilares[(size_t)k];
        const double xc = llega >= 0 ? p.xext + p.dxext : p.xorg + p.dxorg, yc = llega >= 0 ? p.yext + p.dyext : p.yorg + p.dyorg;
        double ex, ey;
        a_ejes_seccion(p.giro, c.x - xc, c.y - yc, &ex, &ey);
        anyade_carga(g, MOD_EN_PILAR, (uint32_t)k, llega >= 0 ? MOD_CARGA_PILAR_P_CABEZA : MOD_CARGA_PILAR_P_PIE, c.hip, c.perm,
                     -c.P, ex, ey);
    }
}

// The loads the job's columns carry, case by case, at the head of each
// column's last span: N downward with the moments Mx, My as its offset in
// the section axes (0x203), or, without N, the moments as a node load on a
// bar at the head's node; Qx and Qy as forces at the head; the torque on
// the head's floor part.  Loads along a column are refused by the
// column's reference.
void cargas_pilares(generador_t &g)
{
    const obra_t *o = g.obra;
    std::vector<long> ultimo(o->numPilares, -1);
    for (size_t k = 0; k < g.m->pilares.size(); k++) ultimo[g.m->pilares[k].pilar] = (long)k;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *p = &o->pilar[i];
        const char *ref = p->ref != NULL ? p->ref : "?";
        if (p->numCargasHorz > 0)
            refusa(g, cad_formato_texto("Las cargas horizontales del pilar %s no se modelan en esta versión.", ref));
        const carga_vert_pilar_t *cv = (const carga_vert_pilar_t *)p->cargaVert;
        // the components of each case: N, Mx, My, Qx, Qy, T
        std::map<uint16_t, std::array<double, 6>> casos;
        for (uint16_t j = 0; j < p->numCargasVert && cv != NULL; j++) {
            const carga_vert_pilar_t &c = cv[j];
            if (c.tipo < CARGA_N || c.tipo > CARGA_T) {
                refusa(g, cad_formato_texto("La carga del pilar %s es de un tipo %d desconocido.", ref, (int)c.tipo));
                continue;
            }
            casos.try_emplace(c.cce, std::array<double, 6>{0, 0, 0, 0, 0, 0}).first->second[(size_t)(c.tipo - CARGA_N)] += c.valor;
        }
        for (const auto &[cce, v] : casos) {
            uint16_t hip;
            int8_t perm;
            if (!hip_de_carga(g, cce + 1, &hip, &perm)) {
                refusa(g, cad_formato_texto("La carga del pilar %s tiene un caso de carga %u no válido.", ref, cce + 1u));
                continue;
            }
            if (ultimo[i] < 0) continue;   // a column with no span carries nothing (refused elsewhere)
            const uint32_t e = (uint32_t)ultimo[i];
            const mod_pilar_t &sp = g.m->pilares[e];
            const double N = v[0], Mx = v[1], My = v[2];
            if (N != 0.0) {
                // the moments of Fz = -N at (gx, gy) from the centre: Mx = -N gy, My = N gx
                double ex, ey;
                a_ejes_seccion(sp.giro, My / N, -Mx / N, &ex, &ey);
                anyade_carga(g, MOD_EN_PILAR, e, MOD_CARGA_PILAR_P_CABEZA, hip, perm, -N, ex, ey);
            } else if (Mx != 0.0 || My != 0.0) {
                int extremo = 0;
                const long b = barra_en_nudo(g, sp.nudoExt, &extremo);
                if (b < 0)
                    refusa(g, cad_formato_texto("El momento en la cabeza del pilar %s, sin axil, no tiene ninguna viga en la que "
                                                "apoyarse.",
                                                ref));
                else
                    anyade_carga(g, MOD_EN_BARRA, (uint32_t)b, extremo == 0 ? MOD_CARGA_NUDO_ORIGEN : MOD_CARGA_NUDO_EXTREMO, hip,
                                 perm, 0.0, Mx, My);
            }
            if (v[3] != 0.0) anyade_carga(g, MOD_EN_PILAR, e, MOD_CARGA_PILAR_X_CABEZA, hip, perm, v[3], 0.0, 0.0);
            if (v[4] != 0.0) anyade_carga(g, MOD_EN_PILAR, e, MOD_CARGA_PILAR_Y_CABEZA, hip, perm, v[4], 0.0, 0.0);
            if (v[5] != 0.0) anyade_carga(g, MOD_EN_PARTE, sp.parteExt, MOD_CARGA_PARTE_MZ, hip, perm, v[5]);
        }
    }
}

/* ---------------------------------------------------------------- horizontal forces */

struct extension_t {
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
};

extension_t extension_nivel(const modelo_t *m, uint16_t nivel)
{
    extension_t e;
    for (const mod_numero_t &n : m->numeros)
        if (n.clase == MOD_NUDO && n.nivel == nivel) {
            e.xmin = std::fmin(e.xmin, n.x);
            e.xmax = std::fmax(e.xmax, n.x);
            e.ymin = std::fmin(e.ymin, n.y);
            e.ymax = std::fmax(e.ymax, n.y);
        }
    if (e.xmin > e.xmax) e.xmin = e.xmax = e.ymin = e.ymax = 0.0;
    return e;
}

void viento(generador_t &g)
{
    const obra_t *o = g.obra;
    const viento_t *v = &o->viento;
    if (v->viento == VNT_NINGUNO) return;
    uint16_t dir = 0;
    const uint16_t hx = v->viento_x ? hip_front_naturaleza(o->datosCalc, 3, dir++) : USHRT_MAX;
    const uint16_t hy = v->viento_y ? hip_front_naturaleza(o->datosCalc, 3, dir++) : USHRT_MAX;
    for (uint16_t n = 1; n <= o->numPlantas; n++) {
        double fx = 0, fy = 0;
        vnt_cargas_planta(v, o->numPlantas, o->cotaCim, o->planta, n, &fx, &fy);
        const extension_t e = extension_nivel(g.m, n);
        const uint32_t parte = g.m->partesNivel[n];
        if (hx != USHRT_MAX && fx != 0.0)
            anyade_carga(g, MOD_EN_PARTE, parte, MOD_CARGA_PARTE_X, hx, 0, fx, (e.ymin + e.ymax) / 2.0);
        if (hy != USHRT_MAX && fy != 0.0)
            anyade_carga(g, MOD_EN_PARTE, parte, MOD_CARGA_PARTE_Y, hy, 0, fy, (e.xmin + e.xmax) / 2.0);
    }
}

// The vertical loads an element's load puts at each level, weighed by its
// permanence, with their plan point (callback per piece).
template <typename F> void peso_carga(const modelo_t *m, const mod_carga_t &c, bool permanente, F f)
{
    {
        const double w = permanente ? c.permanencia / 100.0 : 1.0;
        if (w == 0.0) return;
        if (c.destino == MOD_EN_PILAR && c.codigo == MOD_CARGA_PILAR_PESO) {
            const mod_pilar_t &p = m->pilares[c.elemento];
            const double P = area_pilar(p) * p.PE * (p.zext - p.zorg) * w;
            f(m->numeros[p.nudoOrg - 1].nivel, P / 2, p.xorg, p.yorg);
            f(m->numeros[p.nudoExt - 1].nivel, P / 2, p.xext, p.yext);
        } else if (c.destino == MOD_EN_PILAR && (c.codigo == MOD_CARGA_PILAR_P_CABEZA || c.codigo == MOD_CARGA_PILAR_P_PIE)) {
            // at the span's centre moved by its offset in the section axes
            const mod_pilar_t &p = m->pilares[c.elemento];
            const bool cabeza = c.codigo == MOD_CARGA_PILAR_P_CABEZA;
            double dx, dy;
            de_ejes_seccion(p.giro, c.v[1], c.v[2], &dx, &dy);
            f(m->numeros[(cabeza ? p.nudoExt : p.nudoOrg) - 1].nivel, -c.v[0] * w,
              (cabeza ? p.xext + p.dxext : p.xorg + p.dxorg) + dx, (cabeza ? p.yext + p.dyext : p.yorg + p.dyorg) + dy);
        } else if (c.destino == MOD_EN_BARRA && (c.codigo == MOD_CARGA_NUDO_ORIGEN || c.codigo == MOD_CARGA_NUDO_EXTREMO)) {
            const mod_barra_t &b = m->barras[c.elemento];
            const mod_numero_t &n = m->numeros[(c.codigo == MOD_CARGA_NUDO_ORIGEN ? b.nudoOrg : b.nudoExt) - 1];
            if (c.v[0] != 0.0) f(b.nivel, c.v[0] * w, n.x, n.y);
        } else if (c.destino == MOD_EN_BARRA) {
            const mod_barra_t &b = m->barras[c.elemento];
            const double L = largo_barra(b);
            const double xo = b.xorg + b.dxorg, yo = b.yorg + b.dyorg;
            const double ux = L > 0 ? (b.xext + b.dxext - xo) / L : 0, uy = L > 0 ? (b.yext + b.dyext - yo) / L : 0;
            double P = 0, s = L / 2;
            if (c.codigo == MOD_CARGA_BARRA_UNIFORME) P = c.v[0] * L;
            else if (c.codigo == MOD_CARGA_BARRA_FAJA) {
                P = c.v[0] * (c.v[2] - c.v[1]);
                s = (c.v[1] + c.v[2]) / 2;
            } else if (c.codigo == MOD_CARGA_BARRA_PUNTUAL) {
                P = c.v[0];
                s = c.v[1];
            }
            f(b.nivel, P * w, xo + s * ux, yo + s * uy);
        } else if (c.destino == MOD_EN_MURO && c.codigo == MOD_CARGA_TRIANG_PESO) {
            // half the storey's weight to each of its levels, at its centre
            const mod_muro_t &e = m->muros[c.elemento];
            const double P = mod_peso_muro(&e) * w;
            const double xc = (e.x1 + e.x2) / 2 + e.dx, yc = (e.y1 + e.y2) / 2 + e.dy;
            f((uint16_t)(e.planta - 1u), P / 2, xc, yc);
            f(e.planta, P / 2, xc, yc);
        } else if (c.destino == MOD_EN_PANEL && c.codigo == MOD_CARGA_TRIANG_PESO) {
            // half the panel's weight to each of its levels, at its centre
            const mod_panel_t &e = m->paneles[c.elemento];
            const double P = mod_peso_panel(&e) * w;
            const double xc = (e.x1 + e.x2) / 2 + e.dx, yc = (e.y1 + e.y2) / 2 + e.dy;
            f((uint16_t)e.planta, P / 2, xc, yc);
            f((uint16_t)(e.planta + 1u), P / 2, xc, yc);
        }
    }
}

template <typename F> void pesos(const modelo_t *m, bool permanente, F f)
{
    for (const mod_carga_t &c : m->cargas) peso_carga(m, c, permanente, f);
}

// The Italian code's seismic intensity C of a category (0..2: S = 12, 9, 6).
double italia_C(int32_t categoria)
{
    static const double S[] = {12.0, 9.0, 6.0};
    return categoria >= 0 && categoria <= 2 ? (S[categoria] - 2.0) / 100.0 : 0.0;
}

double cota_cimentacion_de(const obraGen *og) { return ((const obra_t *)og->obra)->cotaCim; }

// The Italian code's response coefficient of a direction (0 X, 1 Y): from
// the period the building gives (option 0), as typed (option 1), or 1.
double italia_R(const obra_t *o, const sismo_italia_t *it, int16_t dir)
{
    if (it->opcion == 2) return 1.0;
    if (it->opcion == 1) return dir == 0 ? it->coef_dir_x : it->coef_dir_y;
    obraGen og{};
    og.obra = const_cast<obra_t *>(o);
    og.cota_cimentacion = cota_cimentacion_de;
    return dgsisita_coeficiente(dgsisita_periodo(&og, it, dir));
}

void sismo_estatico(generador_t &g)
{
    const obra_t *o = g.obra;
    const datsismo_t *s = o->sismo;
    if (s == NULL || (s->sismo != SIS_COEF_PL && s->sismo != SIS_ITALIA)) return;
    const uint16_t N = o->numPlantas;
    modelo_t *m = g.m;
    std::vector<double> W(N + 1u, 0.0), Wx(N + 1u, 0.0), Wy(N + 1u, 0.0);
    pesos(m, true, [&](uint16_t nivel, double P, double x, double y) {
        W[nivel] += P;
        Wx[nivel] += P * x;
        Wy[nivel] += P * y;
    });
    // code 3: each floor's coefficients and eccentricities as given; code
    // 4: the base coefficient C R a b c of each direction over the floors in
    // proportion to weight x height, one hypothesis a direction through
    // the centre of weight, or two at +-5 % of the plan dimension across
    std::vector<double> coef[2];
    uint16_t nh[2] = {sismocal_num_hip_x(s), sismocal_num_hip_y(s)};
    if (s->sismo == SIS_ITALIA) {
        const sismo_italia_t *it = &s->sismo_italia;
        double sW = 0, sWh = 0;
        for (uint16_t n = 1; n <= N; n++) {
            sW += W[n];
            sWh += W[n] * (g.z[n] - o->cotaCim);
        }
        uint16_t total = 0;
        while (hip_front_naturaleza(o->datosCalc, 4, total) != USHRT_MAX) total++;
        const uint16_t dirs = (uint16_t)((s->sismo_x ? 1 : 0) + (s->sismo_y ? 1 : 0));
        for (int d = 0; d < 2; d++) {
            const bool activa = d == 0 ? s->sismo_x : s->sismo_y;
            nh[d] = activa && dirs > 0 ? (uint16_t)(total / dirs) : 0;
            const double c = italia_C(it->categoria) * italia_R(o, it, (int16_t)d) * it->coef_a * it->coef_b * it->coef_c;
            coef[d].assign(N + 1u, 0.0);
            for (uint16_t n = 1; n <= N && sWh > 0; n++) coef[d][n] = c * (g.z[n] - o->cotaCim) * sW / sWh;
        }
    }
    // the seismic front hypotheses in order: X then Y
    uint16_t hs[2][2] = {{USHRT_MAX, USHRT_MAX}, {USHRT_MAX, USHRT_MAX}};
    uint16_t cuenta = 0;
    for (int d = 0; d < 2; d++) {
        nh[d] = std::min<uint16_t>(nh[d], 2);
        for (uint16_t k = 0; k < nh[d]; k++) hs[d][k] = hip_front_naturaleza(o->datosCalc, 4, cuenta++);
    }
    // the coefficient of level n along d, and the eccentricity of its k-th hypothesis
    auto coeficiente = [&](int d, uint16_t n) {
        if (n == 0 || n > N) return 0.0;
        if (s->sismo == SIS_ITALIA) return coef[d][n];
        const datsismo_planta_t *sp = o->planta[n - 1].sismo;
        return sp == NULL ? 0.0 : d == 0 ? sp->coef_x : sp->coef_y;
    };
    std::vector<std::array<double, 4>> excent(N + 1u, {0.0, 0.0, 0.0, 0.0});   // [n][2 d + k]
    for (uint16_t n = 1; n <= N; n++) {
        const extension_t x = extension_nivel(m, n);
        for (int d = 0; d < 2; d++)
            for (uint16_t k = 0; k < 2; k++) {
                double e = 0.0;
                if (s->sismo == SIS_COEF_PL) {
                    const datsismo_planta_t *sp = o->planta[n - 1].sismo;
                    if (sp != NULL)
                        e = d == 0 ? (k == 0 ? sp->excent1_x : sp->excent2_x) : (k == 0 ? sp->excent1_y : sp->excent2_y);
                } else if (nh[d] == 2) {
                    e = (k == 0 ? 0.05 : -0.05) * (d == 0 ? x.ymax - x.ymin : x.xmax - x.xmin);
                }
                excent[n][2 * d + k] = e;
            }
    }
    auto excentricidad = [&](int d, uint16_t k, uint16_t n) { return n >= 1 && n <= N ? excent[n][2 * d + k] : 0.0; };
    // Where the element loads carry the forces themselves: a bar load's
    // seismic block holds one or two hypotheses of a direction, the second
    // the next one with an eccentricity of the other sign, and the Y
    // hypotheses next after the X ones; a column's ends take one load a
    // hypothesis.  Whatever no element carries (column head loads, walls,
    // shear walls) goes on the floor part through its centre.
    std::vector<std::array<bool, 2>> bloque(N + 1u, {false, false});
    for (uint16_t n = 1; n <= N; n++) {
        for (int d = 0; d < 2; d++) {
            if (nh[d] == 0 || hs[d][0] == USHRT_MAX || coeficiente(d, n) <= 0.0) continue;
            if (nh[d] == 1) bloque[n][d] = excentricidad(d, 0, n) == 0.0;
            else
                bloque[n][d] = hs[d][1] == hs[d][0] + 1 && excentricidad(d, 0, n) * excentricidad(d, 1, n) < 0.0;
        }
        // a load's Y group follows its X one
        if (bloque[n][0] && bloque[n][1] && hs[1][0] != hs[0][nh[0] - 1] + 1) bloque[n][1] = false;
    }
    std::vector<std::array<double, 2>> Wc(N + 1u, {0.0, 0.0}), Wcx(N + 1u, {0.0, 0.0}), Wcy(N + 1u, {0.0, 0.0});
    std::vector<mod_carga_t> nuevas;
    for (mod_carga_t &c : m->cargas) {
        if (c.destino == MOD_EN_BARRA && c.codigo >= MOD_CARGA_BARRA_UNIFORME && c.codigo <= MOD_CARGA_NUDO_EXTREMO &&
            c.permanencia > 0) {
            peso_carga(m, c, true, [&](uint16_t n, double P, double x, double y) {
                if (n == 0 || n > N || P == 0.0) return;
                for (int d = 0; d < 2; d++) {
                    if (!bloque[n][d]) continue;
                    c.sismo.coef[d] = coeficiente(d, n) * c.permanencia / 100.0;
                    c.sismo.hip1[d] = hs[d][0];
                    c.sismo.hip2[d] = nh[d] == 2 ? hs[d][1] : MOD_SIN_HIP;
                    c.sismo.e1[d] = nh[d] == 2 ? excentricidad(d, 0, n) : 0.0;
                    c.sismo.e2[d] = nh[d] == 2 ? excentricidad(d, 1, n) : 0.0;
                    Wc[n][d] += P, Wcx[n][d] += P * x, Wcy[n][d] += P * y;
                }
            });
        } else if (c.destino == MOD_EN_PILAR && c.codigo == MOD_CARGA_PILAR_PESO) {
            const mod_pilar_t &p = m->pilares[c.elemento];
            const double P = area_pilar(p) * p.PE * (p.zext - p.zorg) / 2;
            for (int extremo = 0; extremo < 2; extremo++) {
                const uint16_t n = m->numeros[(extremo == 0 ? p.nudoOrg : p.nudoExt) - 1].nivel;
                const double x = extremo == 0 ? p.xorg : p.xext, y = extremo == 0 ? p.yorg : p.yext;
                for (int d = 0; d < 2; d++) {
                    const double cf = coeficiente(d, n);
                    if (cf <= 0.0) continue;
                    for (uint16_t k = 0; k < nh[d]; k++) {
                        if (hs[d][k] == USHRT_MAX) continue;
                        const uint16_t codigo = d == 0 ? (extremo == 0 ? MOD_CARGA_PILAR_SISMO_X_PIE : MOD_CARGA_PILAR_SISMO_X_CABEZA)
                                                       : (extremo == 0 ? MOD_CARGA_PILAR_SISMO_Y_PIE : MOD_CARGA_PILAR_SISMO_Y_CABEZA);
                        nuevas.push_back(mod_carga_t{MOD_EN_PILAR, c.elemento, codigo, hs[d][k], 0, {cf, excentricidad(d, k, n), 0.0}, {}, MOD_ORIGEN_CARGA});
                    }
                    Wc[n][d] += P, Wcx[n][d] += P * x, Wcy[n][d] += P * y;
                }
            }
        }
    }
    m->cargas.insert(m->cargas.end(), nuevas.begin(), nuevas.end());
    // the rest, on the floor parts
    for (int d = 0; d < 2; d++)
        for (uint16_t k = 0; k < nh[d]; k++) {
            const uint16_t h = hs[d][k];
            if (h == USHRT_MAX) continue;
            for (uint16_t n = 1; n <= N; n++) {
                const double c = coeficiente(d, n), Wr = W[n] - Wc[n][d];
                if (c == 0.0 || std::fabs(Wr) <= 1e-9 * (1.0 + W[n])) continue;
                const double xc = (Wx[n] - Wcx[n][d]) / Wr, yc = (Wy[n] - Wcy[n][d]) / Wr;
                const double e = excentricidad(d, k, n);
                const uint32_t parte = m->partesNivel[n];
                if (d == 0) anyade_carga(g, MOD_EN_PARTE, parte, MOD_CARGA_PARTE_X, h, 0, c * Wr, yc + e);
                else anyade_carga(g, MOD_EN_PARTE, parte, MOD_CARGA_PARTE_Y, h, 0, c * Wr, xc + e);
            }
        }
}

}   // namespace

/* ---------------------------------------------------------------- generation */

modelo_t *mod_genera(const obra_t *obra, planta_uni_t *const *plantas, std::string *errores)
{
    generador_t g;
    g.obra = obra;
    g.plantas = plantas;
    g.m = new modelo_t{};
    modelo_t *m = g.m;
    const datosCalc_t *d = obra->datosCalc;
    if (d == NULL || d->indiceH == NULL || d->numHipotesisFrontEstaticas == 0) {
        refusa(g, "La obra no tiene hipótesis de cálculo.");
    } else if ((unsigned)d->numHipotesisFrontEstaticas + d->numModos > MOD_MAX_HIP_FRONT) {
        refusa(g, cad_formato_texto("La obra tiene %u hipótesis de cálculo; el máximo es %u.",
                          (unsigned)d->numHipotesisFrontEstaticas + d->numModos, (unsigned)MOD_MAX_HIP_FRONT));
    }
    if (!g.errores.empty()) {
        if (errores != NULL) *errores = g.errores;
        delete m;
        return NULL;
    }
    if (obra->sismo != NULL && (obra->sismo->sismo == SIS_NTE || obra->sismo->sismo == SIS_ESTAT_RSA)) {
        // the suite's own answer to a code it does not calculate (SISMO 55)
        const char *nombre = dgsismo_nombre_sismo(obra->sismo);
        const std::string n = nombre != NULL ? nombre : cad_formato_texto("%d", (int)obra->sismo->sismo);
        const char *f = msg_texto(SISMO_CATALOGO, 55);
        std::string t = f != NULL ? f : "La norma sismica %s no puede calcularse en esta version.";
        const size_t donde = t.find("%s");
        if (donde != std::string::npos) t.replace(donde, 2, n);
        refusa(g, t);
        if (errores != NULL) *errores = g.errores;
        delete m;
        return NULL;
    }
    m->F = d->numHipotesisFrontEstaticas;
    g.hipPeso = hip_front_naturaleza(d, 1);
    if (g.hipPeso == USHRT_MAX) g.hipPeso = 0;
    m->hipPeso = g.hipPeso;
    if (obra->sismo != NULL) g.permSobrecarga = (int8_t)std::lround(100.0 * obra->sismo->coef_permanencia_sobrecarga);

    const uint16_t N = obra->numPlantas;
    g.z.assign(N + 1u, obra->cotaCim);
    for (uint16_t n = 1; n <= N; n++) g.z[n] = g.z[n - 1] + obra->planta[n - 1].altura;
    g.rejilla.resize(N + 1u);
    g.nudoPilar.assign(obra->numPilares, std::vector<uint32_t>(N + 1u, 0));
    g.pilarApoyado.assign(obra->numPilares, std::vector<bool>(N + 1u, false));
    g.balasto.assign(obra->numPilares, 0.0);
    planta_uni_t *cim = plantas != NULL ? plantas[0] : NULL;
    for (nodo_lista_t *nd = cim != NULL ? l_primero(cim->pilares) : NULL; nd != NULL; nd = l_siguiente(nd, cim->pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(nd);
        if (bp->pilarOpantalla != 0 || bp->glpilar < 1 || bp->glpilar > obra->numPilares) continue;
        const pilar_t *p = &obra->pilar[bp->glpilar - 1];
        double modulo = 0.0;
        if (p->primeraPlanta == 0 && p->cimentacion_o_apeo != 'A' &&
            bp_modulo_balasto_base(bp, cim, &modulo, const_cast<obra_t *>(obra)) && modulo > 0.0)
            g.balasto[bp->glpilar - 1] = modulo;
    }

    // the groups' loads: never negative, and in a hypothesis the job has
    for (uint16_t k = 0; k < obra->numGrupos && obra->grupo != NULL; k++) {
        const grupo_t &gr = obra->grupo[k];
        if (!(gr.cargasMuertas >= 0.0) || !(gr.sobrecargaUso >= 0.0) || !std::isfinite(gr.cargasMuertas) ||
            !std::isfinite(gr.sobrecargaUso))
            refusa(g, cad_formato_texto("El grupo %u tiene cargas negativas: cargas muertas %.3f, sobrecarga de uso %.3f t/m2.",
                                        k + 1u, gr.cargasMuertas, gr.sobrecargaUso));
        else if (gr.cargasMuertas > 0.0 && hip_front_naturaleza(d, 1) == USHRT_MAX)
            refusa(g, cad_formato_texto("El grupo %u tiene cargas muertas y la obra no tiene hipótesis de carga permanente.", k + 1u));
        else if (gr.sobrecargaUso > 0.0 && hip_front_naturaleza(d, 2) == USHRT_MAX)
            refusa(g, cad_formato_texto("El grupo %u tiene sobrecarga de uso y la obra no tiene hipótesis de sobrecarga.", k + 1u));
    }
    paneles_pantallas(g);
    piezas_muros(g);
    for (uint16_t nivel = 0; nivel <= N; nivel++) {
        m->partesNivel.push_back(nuevo_numero(g, MOD_PARTE, nivel, 0.0, 0.0));
        nudos_pilares(g, nivel);
        nudos_pantallas(g, nivel);
        nudos_muros(g, nivel);
        planta_uni_t *pl = plantas != NULL ? plantas[grupo_del_nivel(obra, nivel)] : NULL;
        const size_t primera = m->barras.size();
        if (pl != NULL && pl->vigas != NULL) barras_planta(g, nivel, pl);
        if (pl != NULL && nivel > 0) franjas_panyos(g, nivel, pl, primera);
        if (pl != NULL) cargas_lineales(g, nivel, pl, primera);
        if (pl != NULL) cargas_puntuales(g, nivel, pl, primera);
        if (pl != NULL) cargas_superficiales(g, nivel, pl, primera);
        if (nivel > 0) cargas_de_grupo(g, nivel, pl, primera);
        if (pl != NULL && nivel > 0) panyos_sin_modelo(g, nivel, pl);
        if (nivel > 0) {
            const size_t antes = m->pilares.size();
            tramos_pilares(g, nivel);
            bool lateral = m->pilares.size() > antes;
            for (size_t k = 0; k < antes && !lateral; k++)
                if (m->numeros[m->pilares[k].nudoOrg - 1].nivel == nivel) lateral = true;
            for (const mod_panel_t &e : m->paneles)
                if (e.planta + 1u == nivel) lateral = true;
            for (const mod_muro_t &e : m->muros)
                if (e.planta == nivel && e.nx > 0) lateral = true;
            if (!lateral)
                refusa(g, cad_formato_texto("La planta %u (cota %.3f) no tiene pilares, pantallas ni muros.", (unsigned)nivel,
                                            g.z[nivel]));
        }
    }

    // Supports, and the columns that stand on nothing.
    bool parteFija = false;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        const uint32_t pie = g.nudoPilar[i][p->primeraPlanta];
        if (pie == 0) continue;
        const mod_numero_t &q = m->numeros[pie - 1];
        if (p->primeraPlanta == 0 && p->cimentacion_o_apeo != 'A') {
            const bool elastica = g.balasto[i] > 0.0;
            if (!elastica)
                for (unsigned k = 1; k <= 3; k++) m->gdlFijos.push_back(mod_gdl(pie, k));
            parteFija = true;
        } else if (!g.pilarApoyado[i][p->primeraPlanta]) {
            refusa(g, cad_formato_texto("El pilar %s en (%.3f, %.3f) no apoya en la cimentación ni en una viga.",
                              p->ref != NULL ? p->ref : "?", q.x, q.y));
        }
    }
    // a wall founded on the foundation: its foot row's w, rx, ry
    for (const mod_panel_t &e : m->paneles) {
        if (e.planta != 0 || e.sobreVigas) continue;
        for (uint32_t n : e.nudosInf)
            for (unsigned k = 1; k <= 3; k++) m->gdlFijos.push_back(mod_gdl(n, k));
        parteFija = true;
    }
    // a shear wall on beams: some beam or column carries its foot row
    {
        std::vector<bool> llevado(m->numeros.size() + 1u, false);
        for (const mod_barra_t &b : m->barras)
            if (!b.ficticia) llevado[b.nudoOrg] = llevado[b.nudoExt] = true;   // a wall's own row carries nothing
        for (const std::vector<uint32_t> &np : g.nudoPilar)
            for (uint32_t n : np) llevado[n] = true;
        // and what stands below: the top rows of the walls and panels
        for (const mod_muro_t &e : m->muros)
            if (e.nx > 0 && !e.nudos.empty())
                for (unsigned ix = 0; ix <= 2u * e.nx; ix++) llevado[e.nudos[(size_t)2u * e.ny * (2u * e.nx + 1u) + ix]] = true;
        for (const mod_panel_t &e : m->paneles)
            for (uint32_t n : e.nudosSup) llevado[n] = true;
        std::vector<bool> visto(g.panelesPantalla.size(), false);
        for (const mod_panel_t &e : m->paneles) {
            if (!panel_sobre_vigas(g, e) || visto[e.pantalla]) continue;
            bool apoya = false;
            for (size_t k : g.panelesPantalla[e.pantalla])
                if (m->paneles[k].indPlanta == 0)
                    for (uint32_t n : m->paneles[k].nudosInf) apoya = apoya || llevado[n];
            visto[e.pantalla] = true;
            double px = 0, py = 0;
            cota_xy_punto(obra->pantallas->geoUsada[e.pantalla].pantUsada.punto, &obra->puntos->PunBase, &px, &py);
            if (!apoya)
                refusa(g, cad_formato_texto("La pantalla %s en (%.3f, %.3f) no apoya en la cimentación ni en vigas.",
                                            nombre_pantalla(obra, e.pantalla).c_str(), px, py));
        }
        // a wall (muro) starting above the foundation, the same
        for (const mod_muro_t &e : m->muros) {
            if (e.indPlanta != 0 || e.planta <= 1 || e.nx == 0) continue;
            bool apoya = false;
            for (unsigned ix = 0; ix <= 2u * e.nx; ix++) apoya = apoya || llevado[e.nudos[ix]];
            if (!apoya) {
                const muro_t *mu = mur_muro(obra->muros, e.muro);
                refusa(g, cad_formato_texto("El muro %s en (%.3f, %.3f) no apoya en la cimentación ni en vigas.",
                                            nombre_muro(mu, e.muro).c_str(), e.x1, e.y1));
            }
        }
    }
    // a wall founded on the foundation: its foot row's w, rx, ry, whatever
    // its footing (the footing is designed from the foot's reactions)
    for (const mod_muro_t &e : m->muros) {
        if (e.planta != 1 || e.nx == 0) continue;
        for (unsigned ix = 0; ix <= 2u * e.nx; ix++)
            for (unsigned k = 1; k <= 3; k++) m->gdlFijos.push_back(mod_gdl(e.nudos[ix], k));
        parteFija = true;
    }
    if (parteFija)
        for (unsigned k = 1; k <= 3; k++) m->gdlFijos.push_back(mod_gdl(m->partesNivel[0], k));
    std::sort(m->gdlFijos.begin(), m->gdlFijos.end());
    m->gdlFijos.erase(std::unique(m->gdlFijos.begin(), m->gdlFijos.end()), m->gdlFijos.end());

    puntuales_en_pilares(g);
    cargas_pilares(g);
    viento(g);
    sismo_estatico(g);
    if (obra->sismo != NULL && sismocal_hay_sismo_dinamico(obra->sismo)) {
        // Every floor part above the foundation that carries permanent load
        // receives mass in its three freedoms.
        std::vector<bool> conMasa(N + 1u, false);
        pesos(m, true, [&](uint16_t nivel, double P, double, double) {
            if (P != 0.0) conMasa[nivel] = true;
        });
        for (uint16_t n = 1; n <= N; n++)
            if (conMasa[n]) m->numVarDinam += 3;
        m->tipoFront = 1;
    }

    // the slab hand-over's nodes: the beams along the mesh slabs' edges cut
    // where the edges cross the meshes' grid lines
    if (g.errores.empty()) prl_prepara(m, obra, plantas, &g.errores);

    if (m->gdlFijos.size() > MOD_MAX_GDL_FIJOS)
        refusa(g, cad_formato_texto("El modelo tiene %zu grados de libertad fijos; el máximo es %u.", m->gdlFijos.size(),
                          MOD_MAX_GDL_FIJOS));
    if (mod_num_var(m) > (uint32_t)INT32_MAX / 8u)
        refusa(g, cad_formato_texto("El modelo tiene %u variables: demasiadas para los ficheros.", mod_num_var(m)));
    if (!g.errores.empty()) {
        if (errores != NULL) *errores = g.errores;
        delete m;
        return NULL;
    }
    if (errores != NULL) errores->clear();
    if (obra->sismo != NULL) m->sismo = datsismo_duplica(obra->sismo);
    return m;
}

double mod_peso_propio_losa(const panyo_t *pa)
{
    if (pa == NULL || !pa_bidireccional(pa)) return 0.0;
    const double h = pa_canto(NULL, pa);
    if (!(h > 0.0)) return 0.0;
    if (!pa_reticular(pa)) return MOD_PESO_ESPECIFICO * h;   // solid, on ground, a drop panel
    // a waffle: its topping, and below it the ribs of each module (the
    // two directions' ribs less the square where they cross)
    double sx = 0, sy = 0, bx = 0, by = 0;
    pa_reticula(pa, &sx, &sy);
    pa_nervios(pa, &bx, &by, NULL);
    const double c = std::clamp(pa->capaComp / 100.0, 0.0, h);
    double nervios = 1.0;   // no module: solid below the topping
    if (sx > 0.0 && sy > 0.0) {
        const double fx = std::clamp(bx / sx, 0.0, 1.0), fy = std::clamp(by / sy, 0.0, 1.0);
        nervios = fx + fy - fx * fy;
    }
    return MOD_PESO_ESPECIFICO * (c + (h - c) * nervios);
}

bool mod_abaco_dentro_del_reticular(panyo_t *ab)
{
    panyo_t *w = pa_reticular_del_abaco(ab);
    if (w == NULL || ab->num_recs == 0 || ab->rec_panyo == NULL || ab->rec_panyo[0] == NULL || w->num_recs == 0 ||
        w->rec_panyo == NULL || w->rec_panyo[0] == NULL)
        return false;
    punto_t p{};
    r_punto_interior(ab->num_recs, ab->rec_panyo, &p);
    std::vector<lista_t *> recs;
    for (uint16_t i = 0; i < w->num_recs; i++)
        if (w->rec_panyo[i] != NULL) recs.push_back(w->rec_panyo[i]);
    return r_punto_dentro_con_huecos(&p, (int)recs.size(), recs.data(), FALSO) == 1;
}

double mod_carga_propia_losa(panyo_t *pa)
{
    const double q = mod_peso_propio_losa(pa);
    if (!pa_abaco(pa) || !mod_abaco_dentro_del_reticular(pa)) return q;
    // the waffle's own load already covers the drop panel's area
    return std::max(0.0, q - mod_peso_propio_losa(pa_reticular_del_abaco(pa)));
}

void mod_libera(modelo_t *m)
{
    if (m == NULL) return;
    if (m->sismo != NULL) datsismo_libera(&m->sismo);
    delete m;
}

/* ---------------------------------------------------------------- queries */

uint32_t mod_num_var(const modelo_t *m) { return 3u * (uint32_t)m->numeros.size(); }

void mod_malla_triangulo(uint32_t nx, uint32_t t, unsigned ix[6], unsigned iy[6])
{
    const uint32_t celda = t / 2u, cx = celda % nx, cy = celda / nx;
    const bool segundo = (t % 2u) != 0, par = ((cx + cy) % 2u) == 0;
    // corners BL, BR, TL, TR on the fine grid
    const unsigned X[4] = {2 * cx, 2 * cx + 2, 2 * cx, 2 * cx + 2};
    const unsigned Y[4] = {2 * cy, 2 * cy, 2 * cy + 2, 2 * cy + 2};
    static const int orden[4][3] = {{0, 1, 2}, {3, 2, 1}, {0, 1, 3}, {3, 2, 0}};
    const int *v = orden[(par ? 0 : 2) + (segundo ? 1 : 0)];
    for (int k = 0; k < 3; k++) ix[k] = X[v[k]], iy[k] = Y[v[k]];
    for (int k = 0; k < 3; k++) {
        const int a = k, b = (k + 1) % 3;
        ix[3 + k] = (ix[a] + ix[b]) / 2;
        iy[3 + k] = (iy[a] + iy[b]) / 2;
    }
}

double mod_peso_muro(const mod_muro_t *e)
{
    if (e->z.empty()) return 0.0;
    return e->PE * (e->espesorIzq + e->espesorDer) * std::hypot(e->x2 - e->x1, e->y2 - e->y1) * (e->z.back() - e->z.front());
}

uint32_t mod_muro_num_triangulos(const mod_muro_t *e) { return 2u * e->nx * e->ny; }

void mod_muro_punto(const mod_muro_t *e, unsigned ix, unsigned iy, double *x, double *y, double *z)
{
    const double L = std::hypot(e->x2 - e->x1, e->y2 - e->y1);
    const double s = ix < e->s.size() ? e->s[ix] : 0.0;
    const double f = L > 0 ? s / L : 0.0;
    *x = e->x1 + (e->x2 - e->x1) * f;
    *y = e->y1 + (e->y2 - e->y1) * f;
    *z = iy < e->z.size() ? e->z[iy] : 0.0;
}

void mod_muro_numeros(const mod_muro_t *e, unsigned ix, unsigned iy, uint32_t *nudo, uint32_t *terna)
{
    const size_t i = (size_t)iy * (2u * e->nx + 1u) + ix;
    *nudo = i < e->nudos.size() ? e->nudos[i] : 0;
    *terna = i < e->ternas.size() ? e->ternas[i] : 0;
}

double mod_muro_presion(const mod_muro_t *e, uint32_t k, double z)
{
    if (k >= e->zLey.size() || e->zLey[k].empty()) return 0.0;
    const std::vector<double> &Z = e->zLey[k], &p = e->pLey[k];
    if (z <= Z.front()) return p.front();
    for (size_t i = 0; i + 1 < Z.size(); i++)
        if (z <= Z[i + 1]) {
            const double d = Z[i + 1] - Z[i];
            return d > 0 ? p[i] + (p[i + 1] - p[i]) * (z - Z[i]) / d : p[i + 1];
        }
    return p.back();
}

void mod_muro_presiones_triangulo(const mod_muro_t *e, uint32_t k, uint32_t t, double p[3])
{
    unsigned ix[6], iy[6];
    mod_malla_triangulo(e->nx, t, ix, iy);
    double P[3][3];
    for (int i = 0; i < 3; i++) mod_muro_punto(e, ix[i], iy[i], &P[i][0], &P[i][1], &P[i][2]);
    const double a[3] = {P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2]};
    const double b[3] = {P[2][0] - P[0][0], P[2][1] - P[0][1], P[2][2] - P[0][2]};
    const double nx = a[1] * b[2] - a[2] * b[1], ny = a[2] * b[0] - a[0] * b[2];
    // the triangle's normal against the push from the left face to the right
    const double signo = nx * (e->y2 - e->y1) - ny * (e->x2 - e->x1) >= 0 ? 1.0 : -1.0;
    for (int i = 0; i < 3; i++) p[i] = signo * mod_muro_presion(e, k, P[i][2]);
}

double mod_muro_empuje(const mod_muro_t *e, uint32_t k)
{
    if (k >= e->zLey.size() || e->z.empty()) return 0.0;
    // the law is linear between its own levels and the storey's
    std::vector<double> Z = e->zLey[k];
    Z.push_back(e->z.front());
    Z.push_back(e->z.back());
    std::sort(Z.begin(), Z.end());
    double T = 0.0;
    for (size_t i = 0; i + 1 < Z.size(); i++) {
        const double a = std::fmax(Z[i], e->z.front()), b = std::fmin(Z[i + 1], e->z.back());
        if (b > a) T += (mod_muro_presion(e, k, a) + mod_muro_presion(e, k, b)) / 2.0 * (b - a);
    }
    return T * std::hypot(e->x2 - e->x1, e->y2 - e->y1);
}

double mod_peso_panel(const mod_panel_t *e)
{
    return e->PE * e->espesor * std::hypot(e->x2 - e->x1, e->y2 - e->y1) * (e->z2 - e->z1);
}

mod_suma_t mod_suma_cargas(const modelo_t *m, uint16_t hip)
{
    mod_suma_t s{0, 0, 0};
    modelo_t solo = *m;
    solo.cargas.clear();
    for (const mod_carga_t &c : m->cargas) {
        // a bar load's seismic block: its vertical load times the coefficient
        for (int d = 0; d < 2 && c.destino == MOD_EN_BARRA; d++) {
            if (c.sismo.coef[d] <= 0.0 || (c.sismo.hip1[d] != hip && c.sismo.hip2[d] != hip)) continue;
            double P = 0;
            peso_carga(m, c, false, [&](uint16_t, double p, double, double) { P += p; });
            (d == 0 ? s.fx : s.fy) += c.sismo.coef[d] * P;
        }
        if (c.hip != hip) continue;
        if (c.destino == MOD_EN_PILAR && c.codigo >= MOD_CARGA_PILAR_SISMO_X_PIE && c.codigo <= MOD_CARGA_PILAR_SISMO_Y_CABEZA) {
            // the end's share of the span's own weight times the coefficient
            const mod_pilar_t &p = m->pilares[c.elemento];
            const double P = area_pilar(p) * p.PE * (p.zext - p.zorg) / 2;
            (c.codigo <= MOD_CARGA_PILAR_SISMO_X_CABEZA ? s.fx : s.fy) += c.v[0] * P;
            continue;
        }
        if (c.destino == MOD_EN_PARTE) {
            if (c.codigo == MOD_CARGA_PARTE_X) s.fx += c.v[0];
            else if (c.codigo == MOD_CARGA_PARTE_Y) s.fy += c.v[0];
        } else if (c.destino == MOD_EN_PILAR && c.codigo == MOD_CARGA_PILAR_X_CABEZA) {
            s.fx += c.v[0];
        } else if (c.destino == MOD_EN_PILAR && c.codigo == MOD_CARGA_PILAR_Y_CABEZA) {
            s.fy += c.v[0];
        } else if (c.destino == MOD_EN_MURO && c.codigo == MOD_CARGA_TRIANG_PRESION) {
            // the push from the left face to the right: (uy, -ux) of the axis
            const mod_muro_t &e = m->muros[c.elemento];
            const double L = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
            const double T = mod_muro_empuje(&e, (uint32_t)c.v[0]);
            if (L > 0) s.fx += T * (e.y2 - e.y1) / L, s.fy -= T * (e.x2 - e.x1) / L;
        } else {
            solo.cargas.push_back(c);
        }
    }
    pesos(&solo, false, [&](uint16_t, double P, double, double) { s.fz -= P; });
    return s;
}

double mod_carga_vertical_nivel(const modelo_t *m, uint16_t hip, uint16_t nivel, uint8_t origen)
{
    double t = 0;
    for (const mod_carga_t &c : m->cargas)
        if (c.hip == hip && c.origen == origen)
            peso_carga(m, c, false, [&](uint16_t n, double P, double, double) {
                if (n == nivel) t += P;
            });
    return t;
}

double mod_carga_permanente(const modelo_t *m)
{
    double t = 0;
    pesos(m, true, [&](uint16_t, double P, double, double) { t += P; });
    return t;
}

double mod_peso_nivel(const modelo_t *m, uint16_t nivel)
{
    double t = 0;
    pesos(m, true, [&](uint16_t n, double P, double, double) {
        if (n == nivel) t += P;
    });
    return t;
}

/* ---------------------------------------------------------------- listing */

BOOL mod_listado(const modelo_t *m, FILE *f)
{
    if (m == NULL || f == NULL) return FALSO;
    fprintf(f, "MODELO: %zu numeros, %u variables, %zu pilares, %zu barras, %zu gdl fijos\r\n", m->numeros.size(),
            mod_num_var(m), m->pilares.size(), m->barras.size(), m->gdlFijos.size());
    fprintf(f, "NUDOS Y PARTES\r\n");
    for (size_t k = 0; k < m->numeros.size(); k++) {
        const mod_numero_t &n = m->numeros[k];
        static const char *const clases[] = {"nudo ", "parte", "nudoM", "terna"};
        fprintf(f, "%6zu %s nivel %3u %12.4f %12.4f %10.4f\r\n", k + 1, clases[n.clase & 3],
                (unsigned)n.nivel, n.x, n.y, n.z);
    }
    fprintf(f, "PILARES\r\n");
    for (size_t k = 0; k < m->pilares.size(); k++) {
        const mod_pilar_t &p = m->pilares[k];
        fprintf(f, "%6zu pilar %u planta %u tramo %u nudos %u %u partes %u %u %c %.3f x %.3f balasto %.1f\r\n", k + 1,
                p.pilar + 1u, p.planta + 1u, p.tramo + 1u, p.nudoOrg, p.nudoExt, p.parteOrg, p.parteExt, p.tipo, p.b,
                p.h, p.modulo_balasto_base);
    }
    fprintf(f, "BARRAS\r\n");
    for (size_t k = 0; k < m->barras.size(); k++) {
        const mod_barra_t &b = m->barras[k];
        fprintf(f, "%6zu %s %u tramo %u nudos %u %u parte %u %.3f x %.3f emp %.3f %.3f desp %.4f %.4f %.4f %.4f\r\n",
                k + 1, b.vigueta ? "vigueta" : b.ficticia ? "muro" : "viga", b.viga + 1u, b.trozo + 1u, b.nudoOrg, b.nudoExt, b.parte, b.b, b.h, b.EmpOrg, b.EmpExt, b.dxorg,
                b.dyorg, b.dxext, b.dyext);
        // a piece of the slab model: its ends' numbers in BARRLOSA.DAT
        if (b.enLosa == MOD_BARRA_EN_BARRLOSA)
            fprintf(f, "       BARRLOSA.DAT nudos %d %d usos %u\r\n", (int)b.losaOrg, (int)b.losaExt, (unsigned)b.usosLosa);
        else if (b.enLosa == MOD_BARRA_REPETIDA)
            fprintf(f, "       BARRLOSA.DAT (repite la de la primera planta de su grupo)\r\n");
    }
    fprintf(f, "PANTALLAS\r\n");
    for (size_t k = 0; k < m->paneles.size(); k++) {
        const mod_panel_t &e = m->paneles[k];
        fprintf(f, "%6zu pantalla %u planta %u lado %u (%.3f, %.3f)-(%.3f, %.3f) cotas %.3f %.3f e %.3f malla %u x %u "
                "partes %u %u peso %.4f\r\n",
                k + 1, e.pantalla + 1u, e.planta + 1u, e.lado + 1u, e.x1, e.y1, e.x2, e.y2, e.z1, e.z2, e.espesor,
                (unsigned)e.nx, (unsigned)e.ny, e.parteInf, e.parteSup, mod_peso_panel(&e));
    }
    fprintf(f, "MUROS\r\n");
    for (size_t k = 0; k < m->muros.size(); k++) {
        const mod_muro_t &e = m->muros[k];
        fprintf(f, "%6zu muro %u planta %u (%.3f, %.3f)-(%.3f, %.3f) cotas %.3f %.3f e %.3f + %.3f malla %u x %u leyes %zu "
                "peso %.4f\r\n",
                k + 1, e.muro + 1u, (unsigned)e.planta, e.x1, e.y1, e.x2, e.y2, e.z.empty() ? 0.0 : e.z.front(),
                e.z.empty() ? 0.0 : e.z.back(), e.espesorIzq, e.espesorDer, (unsigned)e.nx, (unsigned)e.ny, e.zLey.size(),
                mod_peso_muro(&e));
    }
    for (const std::string &a : m->avisos) fprintf(f, "AVISO %s\r\n", a.c_str());
    fprintf(f, "GDL FIJOS\r\n");
    for (uint32_t v : m->gdlFijos) fprintf(f, "%u\r\n", v);
    for (uint16_t h = 0; h < m->F; h++) {
        fprintf(f, "HIPOTESIS %u\r\n", h + 1u);
        for (const mod_carga_t &c : m->cargas)
            if (c.hip == h)
                fprintf(f, "  %s %u codigo 0x%04X perm %d %.4f %.4f %.4f\r\n",
                        c.destino == MOD_EN_PILAR   ? "pilar"
                        : c.destino == MOD_EN_BARRA ? "barra"
                        : c.destino == MOD_EN_PANEL ? "panel"
                        : c.destino == MOD_EN_MURO  ? "muro "
                                                    : "parte",
                        c.elemento + (c.destino == MOD_EN_PARTE ? 0u : 1u), c.codigo, c.permanencia, c.v[0], c.v[1], c.v[2]);
        for (const mod_carga_t &c : m->cargas)
            for (int d = 0; d < 2; d++)
                if (c.destino == MOD_EN_BARRA && c.sismo.coef[d] > 0.0 && (c.sismo.hip1[d] == h || c.sismo.hip2[d] == h))
                    fprintf(f, "  barra %u codigo 0x%04X sismo %c coef %.6f excent %.4f\r\n", c.elemento + 1u, c.codigo,
                            d == 0 ? 'X' : 'Y', c.sismo.coef[d], c.sismo.hip1[d] == h ? c.sismo.e1[d] : c.sismo.e2[d]);
        const mod_suma_t s = mod_suma_cargas(m, h);
        fprintf(f, "  SUMA X %.4f Y %.4f Z %.4f\r\n", s.fx, s.fy, s.fz);
    }
    // The vertical loads floor by floor: what the group's loads, the own
    // weights and the loads drawn put on each level (a column's weight half
    // at each end, the foundation's share at level 0), their sum, and each
    // hypothesis' total, which the supports must give back.
    fprintf(f, "CARGAS POR PLANTA\r\n");
    std::vector<double> grupo(m->F, 0.0), peso(m->F, 0.0), dibujadas(m->F, 0.0), losas(m->F, 0.0);
    auto linea = [&](uint16_t h, double G, double L, double P, double D) {
        fprintf(f, "  HIPOTESIS %u: grupo %.4f t, peso propio %.4f t, dibujadas %.4f t", h + 1u, G, P, D);
        if (L != 0.0) fprintf(f, ", del grupo en losas %.4f t", L);
        fprintf(f, ", suma %.4f t\r\n", G + L + P + D);
        grupo[h] += G, losas[h] += L, peso[h] += P, dibujadas[h] += D;
    };
    {
        bool hay = false;
        for (uint16_t h = 0; h < m->F; h++)
            hay = hay || mod_carga_vertical_nivel(m, h, 0, MOD_ORIGEN_PESO) != 0.0 ||
                  mod_carga_vertical_nivel(m, h, 0, MOD_ORIGEN_CARGA) != 0.0;
        if (hay) {
            fprintf(f, "CIMENTACION\r\n");
            for (uint16_t h = 0; h < m->F; h++)
                linea(h, 0.0, 0.0, mod_carga_vertical_nivel(m, h, 0, MOD_ORIGEN_PESO), mod_carga_vertical_nivel(m, h, 0, MOD_ORIGEN_CARGA));
        }
    }
    for (const mod_cargas_planta_t &p : m->cargasPlanta) {
        fprintf(f, "PLANTA %u (grupo %u): superficie %.4f m2", (unsigned)p.nivel, (unsigned)p.grupo, p.area);
        if (p.areaLosas > 0.0) fprintf(f, " (en losas %.4f m2)", p.areaLosas);
        fprintf(f, ", cargas muertas %.4f t/m2, sobrecarga de uso %.4f t/m2\r\n", p.muertas, p.sobrecarga);
        if (p.pesoLosas > 0.0) fprintf(f, "  peso propio de las losas: %.4f t\r\n", p.pesoLosas);
        if (p.panyosTipo > 0) fprintf(f, "  peso propio del forjado: el de su tipo en %u paños\r\n", (unsigned)p.panyosTipo);
        if (p.panyosNervios > 0)
            fprintf(f, "  peso propio del forjado: nervios y capa de compresión en %u paños (su tipo no da peso)\r\n",
                    (unsigned)p.panyosNervios);
        for (uint16_t h = 0; h < m->F; h++) {
            double L = 0.0;
            if (p.areaLosas > 0.0) {
                if (h == p.hipMuertas) L += p.muertas * p.areaLosas;
                if (h == p.hipSobrecarga) L += p.sobrecarga * p.areaLosas;
            }
            const double P = mod_carga_vertical_nivel(m, h, p.nivel, MOD_ORIGEN_PESO) + (h == m->hipPeso ? p.pesoLosas : 0.0);
            linea(h, mod_carga_vertical_nivel(m, h, p.nivel, MOD_ORIGEN_GRUPO), L, P, mod_carga_vertical_nivel(m, h, p.nivel, MOD_ORIGEN_CARGA));
        }
    }
    for (uint16_t h = 0; h < m->F; h++) {
        fprintf(f, "TOTAL HIPOTESIS %u: grupo %.4f t, peso propio %.4f t, dibujadas %.4f t", h + 1u, grupo[h], peso[h], dibujadas[h]);
        if (losas[h] != 0.0) fprintf(f, ", del grupo en losas %.4f t", losas[h]);
        fprintf(f, ", suma %.4f t\r\n", grupo[h] + losas[h] + peso[h] + dibujadas[h]);
    }
    return ferror(f) ? FALSO : CIERTO;
}

// dienv.cpp - the envelope sheet of a beam alignment (dienv.h).
#include "dienv.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alivigas.h"
#include "apoyo.h"
#include "array.h"
#include "avi.h"
#include "bigpilar.h"
#include "denvest.h"
#include "dibelpla.h"
#include "planta.h"
#include "selport.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"

#define MODULO_FUENTE "dienv"
#define MSG_SIN_ALTURA "#2963#"

namespace {

const double MARGEN = 8, RESERVA = 8, HUECO_IZQ = 2, ENTRE = 10, ESPACIO = 1.5;

struct rotulo_apoyo_t {
    float x1, x2;
    std::string ref;
};

// One sheet being drawn.
struct hoja_t {
    array_t *elementos;
    double E;
    double x0;          // abscissa of the alignment's start
    double izq;         // left offset of the value axes, mm
    double ky;          // plan units per force unit of the diagram drawn
    double y0;          // its zero line, mm
    double vmin, vmax;  // its value range
};

const elemento_plano_t *elemento(const hoja_t &h, int i)
{
    return h.elementos != NULL && (uint32_t)i < arr_GetNumElementos(h.elementos)
               ? static_cast<const elemento_plano_t *>(arr_GetPuntero(h.elementos, (uint32_t)i))
               : NULL;
}
double altura(const hoja_t &h, int i)
{
    const elemento_plano_t *e = elemento(h, i);
    return e != NULL && e->altura < 1e300 ? e->altura : 0.0;
}
double mm(const hoja_t &h, double v) { return v * h.E / 1000.0; }

void texto(const hoja_t &h, double x, double y, double alto, double angulo, const char *t, BYTE justificacion,
           double dx, double dy, int el)
{
    const elemento_plano_t *e = elemento(h, el);
    if (e == NULL || t == NULL) return;
    dibelpla_texto(vplan_salida_actual(), x + mm(h, dx), y + mm(h, dy), alto, angulo, t, justificacion, e, (int)h.E);
}

void linea(const hoja_t &h, double x1, double y1, double x2, double y2, int el)
{
    const elemento_plano_t *e = elemento(h, el);
    if (e == NULL) return;
    dibelpla_linea(vplan_salida_actual(), x1, y1, x2, y2, e, (int)h.E);
}

// A line of the diagram drawn: abscissae relative to the alignment's
// start, values by ky, plus offsets in mm (the axes' left offset and the
// zero line's height are added).
void linea_d(const hoja_t &h, double a1, double v1, double a2, double v2, double dx1, double dx2, int el)
{
    linea(h, a1 - h.x0 + mm(h, h.izq + dx1), v1 * h.ky + mm(h, h.y0), a2 - h.x0 + mm(h, h.izq + dx2),
          v2 * h.ky + mm(h, h.y0), el);
}
void texto_d(const hoja_t &h, double a, double v, double angulo, const char *t, BYTE j, double dx, double dy, int el)
{
    texto(h, a - h.x0, v * h.ky, altura(h, el), angulo, t, j, h.izq + dx, h.y0 + dy, el);
}

std::string unidad(BOOL momento)
{
    if (Internacional.sistema_unidades == 2) return momento ? "KN*M" : "KN";
    const std::string f = Internacional.norma == 5 ? "TF" : "TM";
    return momento ? f + "*M" : f;
}

void marcas_menores(const hoja_t &h, double paso, double desde, BOOL arriba)
{
    for (int k = 1; k <= 4; k++) {
        const double v = desde + (arriba ? 1 : -1) * k * paso / 5;
        if (v >= h.vmax || v <= h.vmin) break;
        linea_d(h, h.x0, v, h.x0, v, 0, 1, 1);
    }
}

void eje(const hoja_t &h, int diagrama, const char *titulo)
{
    ASERTO_TEXTO(diagrama >= 0 && diagrama <= 2, "diagrama");
    const double paso = dienv_redondea_paso(((h.E * ESPACIO / 1000) + altura(h, 0)) / h.ky);
    const double signo = diagrama == 0 ? -1 : 1;
    char t[32];
    marcas_menores(h, paso, 0, CIERTO);
    for (double v = paso; v < h.vmax; v += paso) {
        snprintf(t, sizeof t, "%g", signo * v);
        texto_d(h, h.x0, v, 0, t, 15, -2, 0, 0);
        linea_d(h, h.x0, v, h.x0, v, 0, 2, 0);
        marcas_menores(h, paso, v, CIERTO);
    }
    marcas_menores(h, paso, 0, FALSO);
    texto_d(h, h.x0, h.vmax, 0, unidad(diagrama != 1).c_str(), 12, 0, 0, 0);
    for (double v = -paso; v > h.vmin; v -= paso) {
        snprintf(t, sizeof t, "%g", signo * v);
        texto_d(h, h.x0, v, 0, t, 15, -2, 0, 0);
        linea_d(h, h.x0, v, h.x0, v, 0, 2, 0);
        marcas_menores(h, paso, v, FALSO);
    }
    texto_d(h, h.x0, (h.vmax + h.vmin) / 2, M_PI / 2, titulo, 14, -(4 * altura(h, 0) * 1000 / h.E + 2), 0, 0);
    linea_d(h, h.x0, h.vmax, h.x0, h.vmin, 0, 0, 1);
}

void rotulo_extremo(const hoja_t &h, const denv_zona_t &z, int diagrama, BOOL arriba, double extremo_lado)
{
    const double e = std::round(100 * z.extremo) / 100;
    char t[32];
    snprintf(t, sizeof t, "%g", diagrama == 0 ? -e : e);
    const double L = std::strlen(t) * altura(h, 8);
    const double d = std::fabs((extremo_lado - z.extremo) * h.ky);
    const BOOL cortante = diagrama == 1;
    const double off = cortante ? 0 : 1;
    BYTE j;
    double dy;
    if (d > L) {
        j = arriba ? (cortante ? 10 : 13) : (cortante ? 9 : 15);
        dy = arriba ? off : -off;
    } else {
        j = arriba ? (cortante ? 12 : 15) : (cortante ? 7 : 13);
        dy = arriba ? -off : off;
    }
    const int32_t s = z.estacion_extremo;
    if (s < 1 || s > denv_estaciones()->num_estaciones) return;
    texto_d(h, denv_estaciones()->abscisa[(size_t)s - 1], z.extremo, M_PI / 2, t, j, 0, dy, 8);
}

void apoyos(const hoja_t &h, const std::vector<rotulo_apoyo_t> &r)
{
    for (const rotulo_apoyo_t &a : r) {
        if (!a.ref.empty()) texto_d(h, (a.x1 + a.x2) / 2.0, 0, 0, a.ref.c_str(), 2, 0, 0, 7);
        const BOOL tramo = a.x1 != a.x2;
        auto marca = [&](double x, double largo) {
            linea(h, x - h.x0 + mm(h, h.izq), mm(h, h.y0), x - h.x0 + mm(h, h.izq), mm(h, h.y0 - largo), 7);
        };
        marca(a.x1, tramo ? 3 : 1.75);
        if (tramo) marca(a.x2, 3);
    }
}

std::string nombre_apoyo(apoyo_t *ap)
{
    if (ap == NULL) return "";
    if (ap_tipo(ap) == APO_PILAR && ap_elemento(ap) != NULL) {
        const char *n = bp_nombre(static_cast<const bigpilar_t *>(ap_elemento(ap)));
        return n != NULL ? n : "";
    }
    const ref_brochal_t *r = ap_lleva_referencia(ap) ? ap_referencia(ap) : NULL;
    if (r == NULL) return "";
    return std::string(r->texto, strnlen(r->texto, sizeof r->texto));
}

// The support labels of the alignment from its pieces: a support piece
// named over its span, a junction without one named at a point; the last
// support only over a support piece after the last beam.
std::vector<rotulo_apoyo_t> rotulos_apoyos(aliviga_t *alvi, planta_uni_t *planta, int16_t numero)
{
    std::vector<rotulo_apoyo_t> r;
    const denv_estaciones_t &e = *denv_estaciones();
    BOOL apIni = FALSO, apFin = FALSO;
    alvi_extremos_con_datos(&apIni, &apFin, alvi);
    const uint16_t n = alvi_num_vigas(alvi);
    int32_t k = 0;   // piece
    auto x = [&](int32_t pieza, int i) { return e.abscisa[(size_t)pieza * DENV_ESTACIONES_TRAMO + (size_t)i]; };
    auto avisa = [&](const std::string &t) {
        if (t.empty() && getenv("VELKTEST") != NULL)
            aviso_interno("Listados de envolventes: referencia incorrecta en alineacion %d del grupo %d", FALSO,
                          (int)numero, planta != NULL ? (int)pl_nGrupo_planta(planta) : 0);
    };
    viga_t *ultima = NULL;
    BOOL directa = CIERTO;
    for (uint16_t i = 0; i < n && k < e.numInt; i++) {
        viga_t *vi = planta != NULL ? alvi_viga(i, alvi, planta) : NULL;
        directa = alvi_sentido_directo((uint16_t)(i + 1), alvi);
        apoyo_t *ap = vi != NULL ? (directa ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi)) : NULL;
        const BOOL pieza = i == 0 ? apIni : alvi_nudo_con_datos(i, alvi);
        const std::string nombre = nombre_apoyo(ap);
        if (vi != NULL) avisa(nombre);
        if (pieza && k < e.numInt && e.apoyo[(size_t)k] == 1) {
            r.push_back({x(k, 0), x(k, DENV_ESTACIONES_TRAMO - 1), nombre});
            k++;
        } else if (vi != NULL) {
            r.push_back({x(k, 0), x(k, 0), nombre});
        }
        k += alvi_num_barras_viga(i, alvi);
        ultima = vi;
    }
    if (apFin && k < e.numInt && e.apoyo[(size_t)k] == 1) {
        apoyo_t *ap = ultima != NULL ? (directa ? vi_apoyo_extremo(ultima) : vi_apoyo_origen(ultima)) : NULL;
        r.push_back({x(k, 0), x(k, DENV_ESTACIONES_TRAMO - 1), nombre_apoyo(ap)});
    }
    return r;
}

void curvas(const hoja_t &h, int f, int el, int diagrama, BOOL arriba)
{
    const denv_estaciones_t &e = *denv_estaciones();
    for (const denv_zona_t *z : e.zonas[f]) {
        double a = z->x_inicio, v = 0;
        for (int32_t s = z->primera; s <= z->ultima && s <= e.num_estaciones; s++) {
            const double b = e.abscisa[(size_t)s - 1], w = e.valores[f][(size_t)s - 1];
            linea_d(h, a, v, b, w, 0, 0, el);
            a = b, v = w;
        }
        linea_d(h, a, v, z->x_fin, 0, 0, 0, el);
        if (std::fabs(z->extremo) >= 0.005) rotulo_extremo(h, *z, diagrama, arriba, e.extremos[f]);
    }
}

}  // namespace

double dienv_redondea_paso(double p)
{
    if (p < 0.01) return 0.01;
    if (p < 0.05) return 0.05;
    if (p < 0.1) return 0.1;
    if (p < 0.5) return 0.5;
    if (p < 1) return 1;
    if (p < 2) return 2;
    if (p < 5) return 5;
    if (p < 100) return 10 * std::ceil(p / 10);
    return 100 * std::ceil(p / 100);
}

dienv_opciones_t dienv_opciones_plano(const pl_envol_vigas_t *plano)
{
    return dienv_opciones_t{plano != NULL && plano->escala > 0 ? plano->escala : 50, 180, 1, 1, 1, 40, 40};
}

int dienv_dibuja_aliviga(aliviga_t *alvi, int16_t numero, array_t *elementos, const dienv_opciones_t *o,
                         planta_uni_t *planta)
{
    if (alvi == NULL || o == NULL || !alvi_tiene_datos(alvi)) return 0;
    if (!denv_calcula_estaciones(alvi, NULL)) {
        if (denv_no_coincide()) aviso_interno("#2960#", CIERTO);
        denv_libera_estaciones();
        return 0;
    }
    const denv_estaciones_t &e = *denv_estaciones();
    hoja_t h = {elementos, (double)(o->escala > 0 ? o->escala : 1), 0, 0, 1, 0, 0, 0};
    punto_t *org = NULL, *ext = NULL;
    alvi_origen_extremo(&org, &ext, alvi);
    h.x0 = org->x;
    const double ultimo = e.num_estaciones > 0 ? e.abscisa[(size_t)e.num_estaciones - 1] : h.x0;
    // ranges, at least 0.03 around zero
    float ext_[DENV_FAMILIAS];
    for (int f = 0; f < DENV_FAMILIAS; f++) ext_[f] = e.extremos[f];
    auto minimo = [&](int fmax, int fmin, BOOL tolerante) {
        const double r = ext_[fmax] - ext_[fmin];
        const BOOL pequenyo = tolerante ? r - 0.03 < -0.00005 : r < 0.03;
        if (pequenyo) {
            if (ext_[fmax] < 0.015f) ext_[fmax] = 0.015f;
            if (ext_[fmin] > -0.015f) ext_[fmin] = -0.015f;
        }
        return (double)(ext_[fmax] - ext_[fmin]);
    };
    const double rM = minimo(DENV_M_MENOS, DENV_M_MAS, CIERTO), rQ = minimo(DENV_Q_MAS, DENV_Q_MENOS, CIERTO),
                 rT = minimo(DENV_T_MAS, DENV_T_MENOS, FALSO);
    // titles
    const double h6 = altura(h, 6), h0 = altura(h, 0);
    std::string t1 = vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "";
    for (char &c : t1) c = (char)toupper((unsigned char)c);
    if (h6 > 0) {
        int cabe = (int)((o->alto - 16) / (h6 * 1000 / h.E));
        if (cabe > 99) cabe = 99;
        if (cabe < 0) cabe = 0;
        if ((int)t1.size() > cabe) t1.resize((size_t)cabe);
    }
    texto(h, 0, 0, h6, M_PI / 2, t1.c_str(), 13, MARGEN, MARGEN, 6);
    std::string t2 = planta != NULL && pl_nombre(planta) != NULL ? pl_nombre(planta) : "";
    while (!t2.empty() && t2.back() == ' ') t2.pop_back();
    {
        char b[64];
        snprintf(b, sizeof b, msg_texto_actual(1361), (int)numero);
        t2 += " " + std::string(b);
    }
    texto(h, 1.5 * h6, 0, h6, M_PI / 2, t2.c_str(), 13, MARGEN, MARGEN, 6);
    h.izq = std::round((6.5 * h0 + 2.25 * h6) * 1000 / h.E + MARGEN + HUECO_IZQ);
    const int ancho = (int)std::lround(std::ceil((ultimo - h.x0) * 1000 / h.E) + h.izq);
    // heights
    const int n = (o->momentos ? 1 : 0) + (o->cortantes ? 1 : 0) + (o->torsores ? 1 : 0);
    const double H = o->alto - 2 * RESERVA - ENTRE * (n - 1);
    const int pm = o->momentos ? o->pct_momentos : 0, pq = o->cortantes ? o->pct_cortantes : 0,
              pt = o->torsores ? 100 - o->pct_momentos - o->pct_cortantes : 0;
    const int suma = pm + pq + pt;
    if (n == 0 || H <= 0 || suma <= 0 || h6 <= 0) {
        aviso_interno(MSG_SIN_ALTURA, CIERTO);
        denv_libera_estaciones();
        return ancho;
    }
    const double hM = std::round(H * pm / suma), hQ = std::round(H * pq / suma), hT = H - hM - hQ;
    // zero lines, bottom up
    double y = MARGEN;
    const double yT = y + std::round(hT / rT * std::fabs(ext_[DENV_T_MENOS]));
    if (o->torsores) y += hT + ENTRE;
    const double yQ = y + std::round(hQ / rQ * std::fabs(ext_[DENV_Q_MENOS]));
    if (o->cortantes) y += hQ + ENTRE;
    const double yM = y + std::round(hM / rM * std::fabs(ext_[DENV_M_MAS]));
    const std::vector<rotulo_apoyo_t> rotulos = rotulos_apoyos(alvi, planta, numero);
    struct diagrama_t {
        int16_t dibujar;
        double alto, rango, cero;
        int fmax, fmin, el, texto;
    } ds[3] = {{o->momentos, hM, rM, yM, DENV_M_MENOS, DENV_M_MAS, 3, 188},
               {o->cortantes, hQ, rQ, yQ, DENV_Q_MAS, DENV_Q_MENOS, 4, 189},
               {o->torsores, hT, rT, yT, DENV_T_MAS, DENV_T_MENOS, 5, 190}};
    for (int d = 0; d < 3; d++) {
        const diagrama_t &g = ds[d];
        if (!g.dibujar || g.rango <= 0) continue;
        h.ky = (g.alto / 1000 * h.E) / g.rango;
        h.y0 = g.cero;
        h.vmax = ext_[g.fmax], h.vmin = ext_[g.fmin];
        eje(h, d, tu_texto(g.texto));
        linea_d(h, h.x0, 0, ultimo, 0, 0, 0, 2);
        apoyos(h, rotulos);
        // the first family on the upper side (M-, Q+, T+ ... as listed: M- then M+, Q+ then Q-, T- then T+)
        if (d == 2) {
            curvas(h, DENV_T_MENOS, g.el, d, FALSO);
            curvas(h, DENV_T_MAS, g.el, d, CIERTO);
        } else {
            curvas(h, g.fmax, g.el, d, CIERTO);
            curvas(h, g.fmin, g.el, d, FALSO);
        }
    }
    denv_libera_estaciones();
    return ancho;
}

void dienv_dibuja_envolvente(aliviga_t *alvi, int16_t numero, array_t *elementos, const pl_envol_vigas_t *plano,
                             planta_uni_t *planta)
{
    const dienv_opciones_t o = dienv_opciones_plano(plano);
    dienv_dibuja_aliviga(alvi, numero, elementos, &o, planta);
}

void dienv_registra(void)
{
    selport_servicios_t s = *selport_servicios();
    s.dibenv_dibuja_envolvente = dienv_dibuja_envolvente;
    selport_registra_servicios(&s);
}

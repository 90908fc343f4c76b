// pmom.cpp - the moment units of the joist labels and the joist editing, and
// the moment and shear labels of one-way panels (pmom.h).
//
// A joist moment is stored in the internal units as a 16-bit integer and
// shown in the user's moment units (quantity kind 3); in the second unit
// system the figure shown is a tenth of the converted value, and a typed
// figure is taken back the same way.  Every step that gives an integer takes
// the nearest one, halves away from zero.
//
// One call of the labels gathers its panel once (panel_t: joists, directions,
// sizes and options), makes each joist's or group's label (rotulo_t: its
// reference joist, points and justification codes) and writes it where it
// fits: on the screen in exclusive-or, in a plan into the sheet's drawing
// lists (texts from their start corners, separators to be dashed, marks),
// in the export file into its collectors.
#include "pmom.h"

#include <cmath>
#include <cstdio>

#include "convers.h"
#include "listas.h"
#include "momento.h"
#include "panyo.h"
#include "velkmsg.h"
#include "velkconf.h"
#include "atrib.h"
#include "defectos.h"
#include "escalas.h"
#include "fus.h"
#include "planunip.h"
#include "servplan.h"
#include "primitiv.h"
#include "rotulos.h"
#include "veassert.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zonas.h"
#include "contviga.h"
#include "opgendib.h"
#include "tipoforj.h"
#include "viga.h"

#include <algorithm>
#include <string>
#include <vector>
#include <cstdlib>
#include <cstring>

#define MODULO_FUENTE "pmom"
#define PMOM_TIPO_MOMENTO 3

// Label formats of the floor catalog: one joist, a multiple joist, out of range.
#define PMOM_MSG_MOMENTO 1994
#define PMOM_MSG_CORTANTE 1997

namespace {

// The nearest integer, halves away from zero, kept in a double.
double entero(double v) { return std::round(v); }

// Held within the stored 16-bit range (a value that is no number is out of it).
int acota(double v)
{
    if (!(std::fabs(v) < PMOM_FUERA_DE_RANGO)) return std::signbit(v) ? -PMOM_FUERA_DE_RANGO : PMOM_FUERA_DE_RANGO;
    return (int)v;
}

}  // namespace

int pmom_convierte_momento(double valor, BOOL aUsuario)
{
    const BOOL decimos = Internacional.sistema_unidades == 2;
    if (aUsuario) {
        const double v = entero(conv_convierte(1, PMOM_TIPO_MOMENTO, valor));
        return acota(decimos ? entero(v / 10.0) : v);
    }
    return acota(entero(conv_convierte(0, PMOM_TIPO_MOMENTO, decimos ? valor * 10.0 : valor)));
}

namespace {

void texto_de(int base, int valor, int extra, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    if (valor == 0) return;
    const int v = valor == PMOM_FUERA_DE_RANGO ? valor : pmom_convierte_momento(valor, CIERTO);
    if (v == PMOM_FUERA_DE_RANGO || v == -PMOM_FUERA_DE_RANGO) {   // out of range, or held at its bound
        snprintf(texto, tam, "%s", msg_texto_actual((uint16_t)(base + 2)));
        return;
    }
    if (extra > 0) snprintf(texto, tam, msg_texto_actual((uint16_t)(base + 1)), extra + 1, v / (extra + 1));
    else snprintf(texto, tam, msg_texto_actual((uint16_t)base), v);
}

}  // namespace

void pmom_texto_momento(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_MOMENTO, valor, extra, texto, tam);
}

void pmom_texto_cortante(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_CORTANTE, valor, extra, texto, tam);
}

void pmom_valida_grupos(panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    lista_t *viguetas = pa_viguetas(pa);
    const int32_t n = viguetas != NULL ? l_longitud(viguetas) : 0;
    for (uint16_t i = 0; i < pa_num_momentos(pa); i++) {
        const momento_m_t *m = pa_momento(i, pa);
        if (m != NULL && mom_vigueta(m) > n) {
            pa_libera_momentos(pa);
            return;
        }
    }
}

/* ---------------------------------------------------------------- the labels */

namespace {

const double EPS_ = 0.00005;
const double ALTO_FICHERO = 0.2;      // the export file writes every text 0.2 m high
const double TAM_MARCA = 25.0;        // size of the group marks, cm
const double SENO_45 = 0.70710678118654752;

pmom_observador_t s_observador = NULL;

// Where one call of the labels goes.
struct destino_t {
    vplan_salida_t *salida;
    BOOL pantalla, provisional;
    const BYTE *opciones;   // plans: byte 25 the shear pen, 26 the moment pen
    int32_t div;
    BOOL fichero;           // the export file is being written
};

BOOL ver_momentos(const destino_t &d) { return d.pantalla ? def_ver_momentos() != 0 : d.opciones == NULL || d.opciones[26] != 0; }
BOOL ver_cortantes(const destino_t &d)
{
    if (getenv("CORT_VTAS") != NULL) return FALSO;
    return d.pantalla ? def_ver_cortantes() != 0 : d.opciones == NULL || d.opciones[25] != 0;
}

punto_t mas(const punto_t &p, double k, double x, double y) { return punto_t{p.x + k * x, p.y + k * y}; }
punto_t medio(vigueta_t *vt)
{
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    return punto_t{(o->x + e->x) / 2, (o->y + e->y) / 2};
}
double largo(vigueta_t *vt)
{
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    return std::hypot(e->x - o->x, e->y - o->y);
}
// Justification codes above 9 name the same corner as code - 9.
int16_t esquina(int codigo) { return (int16_t)(codigo > 9 ? codigo - 9 : codigo); }

BOOL en_pantalla_xor(const destino_t &d) { return d.pantalla && d_XSIZE() > 0; }

// A separator (discontinua) or a mark stroke: on the screen an exclusive-or
// line, else to the export file's or the plan's collections.
void linea(const destino_t &d, const punto_t &p, const punto_t &q, BOOL discontinua)
{
    if (d.fichero) {
        fus_anyade_linea(&p, &q, !discontinua);
    } else if (d.pantalla) {
        if (!en_pantalla_xor(d)) return;
        gguardar();
        gmodo_xor();
        ggrosor(0);
        gcolor(1);
        d_ClipPantalla();
        double x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
        esc_PuntoAPixelsReal(&x1, &y1);
        esc_PuntoAPixelsReal(&x2, &y2);
        d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
        greponer();
    } else if (discontinua) {
        pu_anyade_par(p_copia(&p), p_copia(&q));
    } else {
        pu_anyade_segmento(p_copia(&p), p_copia(&q));
    }
}

// Everything one call needs of its panel: the joists, the directions, the
// sizes of the target and the label options.
struct panel_t {
    destino_t d;
    panyo_t *pa;
    std::vector<vigueta_t *> vts;
    double c, s;              // joist direction d; its left normal n = (-s, c)
    double angulo;            // of the joists, in [0, pi)
    BOOL girado;              // the text turned by pi to read upright
    double h, hc;             // heights of the moment and shear texts
    double pixel, letra;      // screen: metres of a pixel, character size in pixels
    BOOL verM, verC, tipos, horizontal, enmarcado;
    int estilo;
    double a;                 // size of the group marks, m
    lista_t *vigas;           // plans: the beams bounding the panel
    vigueta_t *vig(int i) const { return vts[(size_t)i - 1]; }   // 1-based
    int n() const { return (int)vts.size(); }
};

// One label: the joist or group, its reference joist, points and codes.
struct rotulo_t {
    vigueta_t *ref = NULL;        // its length decides the fit
    vigueta_t *cort = NULL;       // the shears are written at its ends
    punto_t M{}, A{};
    int cm = 11, co = 7, ce = 9;  // justification of moment, origin and end shears
    std::string texto;            // moment or joist-type text
    int cortOrg = 0, cortExt = 0, extra = 0;
    BOOL grupo = FALSO;
    int nv = 1;                   // joists of the group
    int sitio = 0;                // 0 at the first joist, 1 at the last, 2 between
    BOOL hayM1 = FALSO, hayM2 = FALSO;
    punto_t m1{}, m2{};           // the group's first- and last-joist mark points
    BOOL extremo = FALSO;         // plans: the label checked against the edge beams
};

void codigos(const panel_t &p, rotulo_t &r, BOOL alReves)
{
    const BOOL leible = !p.girado;
    if (!alReves) r.cm = leible ? 11 : 8, r.co = leible ? 7 : 12, r.ce = leible ? 9 : 10;
    else r.cm = leible ? 8 : 11, r.co = leible ? 10 : 9, r.ce = leible ? 12 : 7;
}

// The side of q against the line through p along the joists.
BOOL pmom_lado(const panel_t &pn, const punto_t &p, const punto_t &q) { return pn.s * (q.x - p.x) - pn.c * (q.y - p.y) < -EPS_; }

// One text at its justification point: moved by the offsets, then written
// on the screen (exclusive-or), as an on-screen label with ROT_MOM, or into
// the plan's texts from its start corner (framed: a circle of radio round it).
void pmom_dibuja_texto(const panel_t &pn, const char *texto, punto_t punto, int codigo, double altura, double tx,
                       double ty, double dx, double dy, BOOL enmarcado, double radio)
{
    if (texto == NULL || texto[0] == '\0') return;
    const destino_t &d = pn.d;
    const double ta = std::atan2(ty, tx);
    if (dx != 0 || dy != 0) p_cambia_posicion(&punto, esquina(codigo), 2 * dx, 2 * dy, tx, ty, 5, &punto);
    const double largoT = (double)std::strlen(texto);
    if (d.pantalla) {
        if (!en_pantalla_xor(d)) return;
        if (getenv("ROT_MOM") != NULL) {
            p_cambia_posicion(&punto, esquina(codigo), largoT * pn.letra * pn.pixel, pn.letra * pn.pixel, tx, ty, 7, &punto);
            double x = punto.x, y = punto.y;
            esc_PuntoAPixelsReal(&x, &y);
            const punto_t px{x, y};
            ro_dibuja_rotulo(d.salida, &px, texto);
            return;
        }
        gguardar();
        gmodo_xor();
        vplan_pon_capa(d.salida, 0);
        vplan_pon_color(d.salida, d.provisional ? 6 : 8);
        if (enmarcado) vplan_texto_enmarcado(d.salida, texto, punto.x, punto.y, (BYTE)codigo, altura, 0.8 * altura, tx, ty, 0);
        else vplan_texto(d.salida, texto, punto.x, punto.y, (BYTE)codigo, altura, 0.8 * altura, tx, ty, 0);
        vplan_pon_color(d.salida, VPLAN_PORCAPA);
        greponer();
        return;
    }
    punto_t p1;
    p_cambia_posicion(&punto, esquina(codigo), largoT * altura, altura, tx, ty, 1, &p1);
    pu_texto_pendiente(&p1, texto, altura, ta);
    if (enmarcado) {
        punto_t centro;
        p_cambia_posicion(&punto, esquina(codigo), largoT * altura, altura, tx, ty, 5, &centro);
        pu_anyade_circulo(p_copia(&centro), radio);
    }
}

// The moment and shear texts of one label as its target shows them.
void pmom_dibuja_textos(const panel_t &pn, const rotulo_t &r, const char *to, const char *te, double tx, double ty,
                        BOOL enmarcado, double radio)
{
    if (pn.verM) pmom_dibuja_texto(pn, r.texto.c_str(), r.M, r.cm, pn.h, tx, ty, 0.02, 0.02, enmarcado, radio);
    if (!pn.verC) return;
    const double entrega = pa_entrega_vigueta(pn.pa) + 0.02;
    pmom_dibuja_texto(pn, to, *vt_punto_origen(r.cort), r.co, pn.hc, tx, ty, entrega, 0.02, FALSO, 0);
    pmom_dibuja_texto(pn, te, *vt_punto_extremo(r.cort), r.ce, pn.hc, tx, ty, entrega, 0.02, FALSO, 0);
}

// Whether a point lies inside a beam that bounds the panel.
BOOL en_viga_de_borde(const panel_t &pn, const punto_t &p)
{
    for (nodo_lista_t *k = pn.vigas != NULL ? l_primero(pn.vigas) : NULL; k != NULL; k = l_siguiente(k, pn.vigas))
        if (cv_punto_en_viga(&p, static_cast<viga_t *>(l_dato(k)))) return CIERTO;
    return FALSO;
}

// The joist-type name of a stored moment for a joist of e additional joists.
std::string nombre_tipo(int valor, int extra)
{
    if (valor == 0) return "";
    // the table holds the capacities of one to three joists
    const char *t = extra <= 2 ? tfo_nombre_vigueta(valor, extra) : "???";
    char b[64];
    if (extra > 0) snprintf(b, sizeof b, "%dX%s", extra + 1, t);
    else snprintf(b, sizeof b, "%s", t);
    return b;
}

// The fit test, the points of the text, the marks and the output of one label.
void escribe(const panel_t &pn, rotulo_t &r)
{
    const destino_t &d = pn.d;
    const BOOL tipoH = r.grupo && pn.tipos && pn.horizontal;   // a horizontal joist-type group label
    double tx = pn.girado ? -pn.c : pn.c, ty = pn.girado ? -pn.s : pn.s;
    if (tipoH) tx = 1, ty = 0;
    const double nx = -pn.s, ny = pn.c;
    const double L = (double)r.texto.size() * pn.h;
    // 8. does it fit
    BOOL cabe;
    if (tipoH && std::fabs(pn.s) >= EPS_) {
        const double ancho = pa_entre(pn.pa) / std::fabs(pn.s);
        cabe = r.sitio != 2 ? L < ancho : r.nv * ancho > L;
    } else {
        const double l = largo(r.ref);
        cabe = (L + 0.2) * (L + 0.2) < l * l;
    }
    if (!cabe) return;
    // 9. the anchor and the text's reference point
    if (tipoH && r.sitio == 0) r.A.x -= L / 2 * pn.s;
    if (tipoH && r.sitio == 1) r.A.x += L / 2 * pn.s;
    const double semi = d.pantalla ? (pn.letra - 2) / 2 * pn.pixel : pn.h / 2;
    const double margen = d.pantalla ? (pn.letra / 2 + 1) * pn.pixel : pn.h / 2 + 0.05;
    const double arriba = d.pantalla ? semi : -semi;   // across the text: up on the screen, down in plans
    punto_t P = mas(mas(r.A, -L / 2, tx, ty), arriba, -ty, tx);
    const BOOL marco = r.grupo && pn.tipos && (pn.enmarcado || pn.horizontal);
    const double radio = marco ? pn.h / 3 + L / 2 : margen;
    // 10. the group marks
    if (r.grupo && !d.provisional && (pn.estilo == 1 || pn.estilo == 2)) {
        const double ux = pn.c * SENO_45 + pn.s * SENO_45, uy = pn.s * SENO_45 - pn.c * SENO_45;   // d turned -45 degrees
        for (int k = 0; k < 2; k++) {
            if (!(k == 0 ? r.hayM1 : r.hayM2)) continue;
            const punto_t &q = k == 0 ? r.m1 : r.m2;
            if (pn.a > 0) linea(d, mas(q, -pn.a / 2, ux, uy), mas(q, pn.a / 2, ux, uy), FALSO);
            if (pn.estilo != 2) continue;
            const punto_t S = mas(r.A, k == 0 ? radio : -radio, nx, ny);
            if (pmom_lado(pn, r.A, S) != pmom_lado(pn, q, S)) linea(d, q, S, FALSO);
        }
    } else if (r.grupo && !d.provisional && (pn.estilo == 3 || pn.estilo == 4) && r.nv != r.extra + 1) {
        for (int k = 0; k < 2; k++) {
            if (!(k == 0 ? r.hayM1 : r.hayM2)) continue;
            const punto_t &q = k == 0 ? r.m1 : r.m2;
            const double ex = r.A.x - q.x, ey = r.A.y - q.y, e = std::hypot(ex, ey);
            punto_t base = q;
            if (pn.a > 0 && e > EPS_) {
                const double wx = ex / e, wy = ey / e;   // from the mark point towards the label
                base = mas(q, pn.a / 2, wx, wy);
                const punto_t b1 = mas(base, pn.a / 2, -wy, wx), b2 = mas(base, -pn.a / 2, -wy, wx);
                linea(d, q, b1, FALSO);
                linea(d, b1, b2, FALSO);
                linea(d, b2, q, FALSO);
                if (pn.estilo == 3) linea(d, base, mas(base, pn.a / 2, wx, wy), FALSO);
            }
            if (pn.estilo != 4) continue;
            const punto_t S = mas(r.A, k == 0 ? radio : -radio, nx, ny);
            if (pmom_lado(pn, r.A, S) != pmom_lado(pn, q, S)) linea(d, S, base, FALSO);
        }
    }
    // 11. the texts
    char to[48] = "", te[48] = "";
    pmom_texto_cortante(r.cortOrg, r.extra, to, sizeof to);
    pmom_texto_cortante(r.cortExt, r.extra, te, sizeof te);
    const BOOL cortVtas = getenv("CORT_VTAS") != NULL;
    const double ta = std::atan2(ty, tx);
    if (d.pantalla) {
        if (!cortVtas) {
            pmom_dibuja_textos(pn, r, to, te, tx, ty, FALSO, 0);
        } else if (pn.verM && !r.texto.empty() && en_pantalla_xor(d)) {
            double x = P.x, y = P.y;
            esc_PuntoAPixelsReal(&x, &y);
            const punto_t px{x, y};
            ro_dibuja_rotulo(d.salida, &px, r.texto.c_str());
        }
        return;
    }
    if (r.extremo) {   // the first or last label of the panel kept clear of its edge beams
        const punto_t sobre = mas(P, pn.h, -ty, tx);
        if (en_viga_de_borde(pn, sobre) || en_viga_de_borde(pn, mas(sobre, L / 2, tx, ty))) return;
    }
    if (d.fichero) {
        if (!r.texto.empty()) fus_anyade_texto_girado(&P, ta, r.texto.c_str());
        if (cortVtas) return;
        for (int k = 0; k < 2; k++) {
            const char *t = k == 0 ? to : te;
            if (t[0] == '\0') continue;
            punto_t q;
            p_cambia_posicion(k == 0 ? vt_punto_origen(r.cort) : vt_punto_extremo(r.cort), esquina(k == 0 ? r.co : r.ce),
                              (double)std::strlen(t) * pn.hc, pn.hc, tx, ty, 1, &q);
            fus_anyade_texto_girado(&q, ta, t);
        }
    } else if (cortVtas) {
        if (!pn.verM || r.texto.empty()) return;
        const punto_t q = mas(P, pn.h / 6, tx, ty);
        pu_texto_pendiente(&q, r.texto.c_str(), pn.h, ta);
        if (r.grupo && pn.tipos && pn.enmarcado) pu_anyade_circulo(p_copia(&r.A), radio);
    } else {
        pmom_dibuja_textos(pn, r, to, te, tx, ty, r.grupo && pn.tipos && pn.enmarcado, radio);
    }
}

// How far a label stands beside its joist (horizontal: a horizontal joist-type group label).
double lado_rotulo(const panel_t &pn, BOOL horizontal)
{
    if (pn.d.pantalla) return ((pn.letra - 2) / 2 + 3) * pn.pixel;
    return horizontal ? pn.h / 2 * std::fabs(pn.c) + 0.03 : pn.h / 2 + 0.04;
}

// The label of joist i (joist mode); FALSO when it carries none.
BOOL rotulo_vigueta(const panel_t &pn, int i, rotulo_t &r)
{
    vigueta_t *vt = pn.vig(i);
    if (vt_es_doble(vt)) return FALSO;   // a further joist of a multiple joist
    const int valor = vt_momento(vt);
    r.ref = r.cort = vt;
    r.extra = vt_num_dobles(vt);
    int16_t co, ce;
    vt_cortantes(&co, &ce, vt);
    r.cortOrg = co, r.cortExt = ce;
    if (pn.d.pantalla && valor == 0 && pn.verM && !pn.verC) return FALSO;
    if (pn.tipos) {
        r.texto = nombre_tipo(valor, r.extra);
    } else {
        char t[48];
        pmom_texto_momento(valor, r.extra, t, sizeof t);
        r.texto = t;
    }
    r.M = medio(vt);
    r.A = mas(r.M, lado_rotulo(pn, FALSO), -pn.s, pn.c);
    codigos(pn, r, FALSO);
    return CIERTO;
}

// The label of group g (group mode); FALSO when it carries none.
BOOL rotulo_grupo(const panel_t &pn, int g, rotulo_t &r)
{
    const int ng = (int)pa_num_momentos(pn.pa);
    const momento_m_t *m = pa_momento((uint16_t)g, pn.pa);
    const int k = g > 0 ? mom_vigueta(pa_momento((uint16_t)(g - 1), pn.pa)) : 0;
    const int u = m != NULL ? mom_vigueta(m) : 0;
    // a group whose joists are not all in the panel has no known count: no label
    if (m == NULL || g >= ng || k < 0 || u <= k || u > pn.n()) return FALSO;
    const int nv = u - k;
    vigueta_t *primera = pn.vig(k + 1);
    if (nv == 1 && vt_es_doble(primera)) return FALSO;
    r.grupo = CIERTO;
    r.nv = nv;
    r.extra = vt_num_dobles(primera);
    for (int i = k + 1; i <= u; i++) {
        int16_t co, ce;
        vt_cortantes(&co, &ce, pn.vig(i));
        r.cortOrg = std::max(r.cortOrg, (int)co), r.cortExt = std::max(r.cortExt, (int)ce);
    }
    const int valor = mom_valor(m);
    if (!pn.tipos && valor == 0 && pn.estilo != 0 && !pn.verC) return FALSO;
    if (pn.tipos) {
        r.texto = valor > 0 ? tfo_nombre_vigueta(valor - 1, -1) : "";
    } else {
        char t[48];
        pmom_texto_momento(valor == PMOM_FUERA_DE_RANGO ? valor : valor * (r.extra + 1), r.extra, t, sizeof t);
        r.texto = t;
    }
    if (nv >= 2) r.hayM1 = r.hayM2 = CIERTO, r.m1 = medio(primera), r.m2 = medio(pn.vig(u));
    const double lado = lado_rotulo(pn, pn.tipos && pn.horizontal);
    const double nx = -pn.s, ny = pn.c;
    const int pos = (uint8_t)mom_semiseparacion(m);
    codigos(pn, r, FALSO);
    if (pos == 0) {
        int j = k + 1;
        while (j > 1 && vt_es_doble(pn.vig(j))) j--;
        r.ref = r.cort = pn.vig(j);
        r.M = medio(r.ref), r.A = mas(r.M, lado, nx, ny);
        r.hayM1 = FALSO;
        r.sitio = 0;
    } else if (pos >= nv) {
        r.ref = r.cort = pn.vig(u);
        r.M = medio(r.ref), r.A = mas(r.M, -lado, nx, ny);
        codigos(pn, r, CIERTO);
        r.hayM2 = FALSO;
        r.sitio = 1;
    } else {
        const int mj = k + pos;
        r.sitio = 2;
        if (vt_es_doble(pn.vig(mj + 1))) {
            int j = mj;
            while (j > 1 && vt_es_doble(pn.vig(j))) j--;
            r.ref = r.cort = pn.vig(j);
            r.M = medio(r.ref), r.A = mas(r.M, lado, nx, ny);
        } else if (pn.verC) {
            r.ref = pn.vig(mj + 1);
            r.cort = pn.verM ? pn.vig(mj + 1) : pn.vig(mj);
            r.M = r.A = medio(pn.vig(mj + 1));
            if ((pn.estilo == 3 || pn.estilo == 4) && nv == 2) r.hayM2 = FALSO;
        } else {
            r.ref = r.cort = pn.vig(mj + 1);
            const punto_t a = medio(pn.vig(mj)), b = medio(pn.vig(mj + 1));
            r.M = r.A = punto_t{(a.x + b.x) / 2, (a.y + b.y) / 2};
            r.cm = 14;
        }
    }
    return CIERTO;
}

// The separator between group g and the previous one (style 0).
void separador(const panel_t &pn, int g)
{
    if (pn.d.provisional || pn.estilo != 0 || g <= 0) return;
    const int k = mom_vigueta(pa_momento((uint16_t)(g - 1), pn.pa));
    const int kp = g > 1 ? mom_vigueta(pa_momento((uint16_t)(g - 2), pn.pa)) : 0;
    const momento_m_t *m = pa_momento((uint16_t)g, pn.pa);
    const int u = m != NULL ? mom_vigueta(m) : 0;
    if (k < 1 || k > pn.n() || u > pn.n()) return;
    if (u - k < 2 && k - kp < 2) return;
    vigueta_t *ult = pn.vig(k);
    const punto_t *o = vt_punto_origen(ult), *e = vt_punto_extremo(ult);
    const double mx = pa_entre(pn.pa) / 2 * pn.s, my = -pa_entre(pn.pa) / 2 * pn.c;
    const punto_t a{o->x + (e->x - o->x) / 3 + mx, o->y + (e->y - o->y) / 3 + my};
    const punto_t b{o->x + 2 * (e->x - o->x) / 3 + mx, o->y + 2 * (e->y - o->y) / 3 + my};
    linea(pn.d, a, b, CIERTO);
}

void rotula(const destino_t &d, int desde, int hasta, panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    if (s_observador != NULL) s_observador(pa, desde, hasta);
    lista_t *vs = pa_viguetas(pa);
    if (vs == NULL || l_longitud(vs) == 0) return;
    panel_t pn{};
    pn.d = d;
    pn.pa = pa;
    for (nodo_lista_t *k = l_primero(vs); k != NULL; k = l_siguiente(k, vs)) pn.vts.push_back(static_cast<vigueta_t *>(l_dato(k)));
    pn.verM = ver_momentos(d), pn.verC = ver_cortantes(d);
    if (d.pantalla) {
        ASERTO_TEXTO(d.div == 1, "divEscala_plano == 1");
        if (!def_ver_momentos() && !def_ver_cortantes()) return;
        if (d_XSIZE() <= 0) return;   // no screen
        ro_pon_tam_letra();
        pn.letra = ro_tam_letra();
        pn.pixel = esc_PixelsAMetros(1);
        if (std::floor(esc_MetrosAPixels(pa_entre(pa))) < pn.letra + 2) return;   // the joists too close
    }
    pn.angulo = std::fmod(pa_angulo(pa), M_PI);
    if (pn.angulo < 0) pn.angulo += M_PI;
    pn.c = std::cos(pn.angulo), pn.s = std::sin(pn.angulo);
    pn.girado = pn.angulo > M_PI / 2 + EPS_;   // along the joists the text would read upside down
    pn.h = d.fichero ? ALTO_FICHERO : m_altMomentos;
    pn.hc = d.fichero ? ALTO_FICHERO * 0.65 : m_altMomentosRed;
    pn.tipos = def_momentos_por_tipo() != 0;
    pn.estilo = def_estilo_etiqueta_1();
    pn.horizontal = def_estilo_etiqueta_2() != 0;
    pn.enmarcado = def_estilo_etiqueta_3() != 0;
    pn.a = TAM_MARCA / 100.0;
    if (pn.tipos && !tfo_lee_tabla_viguetas(pa_nombre_forjado(pa))) tfo_libera_viguetas();   // every type "???"
    if (d.pantalla) ro_inicia(pn.girado ? -pn.c : pn.c, pn.girado ? -pn.s : pn.s, d.provisional ? 6 : 8);
    else pn.vigas = pa_lista_vigas(pa);
    const BOOL grupos = desde >= 0 && pa_num_momentos(pa) > 0;
    const int primero = grupos ? desde : std::max(desde < 0 ? -desde : desde, 1);
    const int ultimo = grupos ? std::min(hasta, (int)pa_num_momentos(pa) - 1) : std::min(hasta, pn.n());
    // the label the edge beams may cover: the first one when the text runs up to the right
    const int extremo = pn.angulo <= M_PI / 2 ? primero : ultimo;
    for (int i = primero; i <= ultimo; i++) {
        rotulo_t r;
        if (grupos) separador(pn, i);
        if (!(grupos ? rotulo_grupo(pn, i, r) : rotulo_vigueta(pn, i, r))) continue;
        r.extremo = i == extremo;
        escribe(pn, r);
    }
    if (pn.vigas != NULL) l_destruir(pn.vigas);
    if (d.pantalla) treponer();
}

destino_t destino(vplan_salida_t *salida, BOOL pantalla, BOOL provisional, const BYTE *opciones, int32_t div)
{
    return destino_t{salida != NULL ? salida : vplan_salida_actual(), pantalla && !fus_exportando(), provisional,
                     opciones, div > 0 ? div : 1, fus_exportando()};
}

}  // namespace

void pmom_pon_observador(pmom_observador_t f) { s_observador = f; }

void pmom_rotula_viguetas(vplan_salida_t *salida, int desde, int hasta, panyo_t *pa, BOOL pantalla, BOOL provisional,
                          const BYTE *opciones, int32_t divEscala)
{
    rotula(destino(salida, pantalla, provisional, opciones, divEscala), desde, hasta, pa);
}

void pmom_rotula_panyo(vplan_salida_t *salida, panyo_t *pa, BOOL pantalla, const BYTE *opciones, int32_t divEscala)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    lista_t *vs = pa_viguetas(pa);
    const int n = vs != NULL ? (int)l_longitud(vs) : 0;
    const destino_t d = destino(salida, pantalla, FALSO, opciones, divEscala);
    const BOOL tipos = def_momentos_por_tipo() != 0;
    const int modo = pa_variante_momentos(pa);
    if (pa_num_momentos(pa) > 0 && ((modo == 1 && tipos) || (modo == 2 && !tipos))) rotula(d, -1, n, pa);
    else if (pa_num_momentos(pa) > 0) rotula(d, 0, pa_num_momentos(pa) - 1, pa);
    else rotula(d, 1, n, pa);
}

void pmom_rotula_zonas(panyo_t *pa, int16_t primera, int16_t ultima)
{
    if (primera < 0) pmom_rotula_panyo(vplan_salida_actual(), pa, CIERTO, NULL, 1);
    else if (pa_num_momentos(pa) > 0) pmom_rotula_viguetas(vplan_salida_actual(), primera, ultima, pa, CIERTO, FALSO, NULL, 1);
}

void pmom_rotula_panyo_pantalla(vplan_salida_t *salida, panyo_t *pa) { pmom_rotula_panyo(salida, pa, CIERTO, NULL, 1); }
void pmom_rotula_panyo_plano(panyo_t *pa, const BYTE *plumas) { pmom_rotula_panyo(vplan_salida_actual(), pa, FALSO, plumas, 1); }
void pmom_rotula_panyo_fichero(panyo_t *pa, struct planta_uni_t *) { pmom_rotula_panyo(vplan_salida_actual(), pa, FALSO, NULL, 1); }

void pmom_registra_en_planos(void)
{
    sp_servicios_t s = *sp_servicios();
    s.textos_panyo = pmom_rotula_panyo_plano;
    sp_registra_servicios(&s);
}

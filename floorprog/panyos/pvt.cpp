// pvt.cpp - the joists of a panel: see pvt.h.
#include "pvt.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "entraba.h"
#include "obtalvpl.h"
#include "panyo.h"
#include "parehpa.h"
#include "planta.h"
#include "plat_proceso.h"
#include "punto.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkconf.h"
#include "viga.h"
#include "vigageo.h"
#include "vigueta.h"

// Lays the joists or ribs of a panel by a scan of parallel rows. pvt_obten_viguetas picks the
// treatment by panel kind; for one-way and waffle panels pvt_genera_lineas turns the contours into
// axes u (along the joists) and v (across them). barre_contorno walks the outer contour first,
// which creates the rows from high v to low, and then the inner ones, which add crossings to them.
// Sorted crossings pair up into joists, short ones may be dropped, and joists lying on beams are
// trimmed from both ends of the list.
#define MODULO_FUENTE "pvt (PANYOS)"

static const double TOL = 0.00005;
static const double SIN_FILA = 100.0;   // length of a missing neighbour row

// In metres, while the beam clearance below is in whole centimetres.
static double s_long_minima = 0.2;
static int s_separacion_vigas = 5;
static BOOL s_mantener_dobles = FALSO;

/* ---------------------------------------------------------------- settings */

void pvt_asigna_long_minima(double m) { s_long_minima = m; }
double pvt_long_minima(void) { return s_long_minima; }
// The clearance is never less than 1 cm.
void pvt_asigna_separacion_vigas(int cm) { s_separacion_vigas = cm < 1 ? 1 : cm; }
int pvt_separacion_vigas(void) { return s_separacion_vigas; }
void pvt_asigna_mantener_separacion_dobles(BOOL mantener) { s_mantener_dobles = mantener; }
BOOL pvt_mantener_separacion_dobles(void) { return s_mantener_dobles; }

/* ---------------------------------------------------------------- scan rows */

namespace {

// One scan line at height v. num_dobles is kept on the first row of a group of alignment rows and
// counts the companion joists that follow it; the other rows of the group hold 0.
struct fila_barrido_t {
    double v;
    std::vector<double> puntos;   // u of the crossings, decreasing
    BYTE es_alineacion = 0;
    int num_dobles = 0;
};

struct uv_t {
    double u, v;
};

struct barrido_t {
    std::vector<fila_barrido_t> filas;   // row n is filas[n - 1]
    BOOL desbordado = FALSO;
};

// Keeping u in decreasing order, whatever contour a crossing comes from, makes entries k and k + 1
// the high and low ends of one stretch inside the panel.
void inserta_punto(fila_barrido_t &f, double u)
{
    auto it = f.puntos.begin();
    while (it != f.puntos.end() && !(*it < u)) ++it;   // before the first smaller, else at the tail
    f.puntos.insert(it, u);
}

std::vector<double> valores_alineaciones(panyo_t *pa)
{
    std::vector<double> r;
    const lista_t *al = pa_alineaciones_viguetas(pa);
    if (al == NULL) return r;
    for (nodo_lista_t *n = l_primero(al); n != NULL; n = l_siguiente(n, al)) {
        const double *d = (const double *)l_dato(n);
        if (d != NULL) r.push_back(*d);
    }
    return r;
}

// Walks one contour once round from its top vertex, adding its crossings to
// the rows (and, for the outer contour, the rows themselves).
void barre_contorno(const lista_t *rec, BOOL exterior, double c, double s, double e, double ep, double w,
                    double vref, const std::vector<double> &alis, double h, barrido_t &B)
{
    std::vector<uv_t> pts;
    for (nodo_lista_t *nd = l_primero(rec); nd != NULL; nd = l_siguiente(nd, rec)) {
        const punto_t *p = (const punto_t *)l_dato(nd);
        pts.push_back({p->x * c + p->y * s, -p->x * s + p->y * c});
    }
    const size_t m = pts.size();
    if (m < 2) return;
    size_t top = 0;
    // Starting from the highest vertex means the walk begins downwards, as sentido = -1 assumes.
    for (size_t i = 1; i < m; i++)
        if (pts[i].v > pts[top].v) top = i;
    const double vtop = pts[top].v;

    std::vector<fila_barrido_t> &F = B.filas;
    long n;
    double tNueva;
    if (exterior) {
        const double d = vtop - vref;
        // First row of the lattice vref + k * e at or below the top. With vref = 0 and e = 0.7, a
        // top at 2.0 gives 1.4 and a top at -1.0 gives -1.4; a top at vref itself gives -0.7.
        const double t = d > 0 ? vref + std::trunc(d / e) * e : vref - (std::trunc(-d / e) + 1) * e;
        n = (long)F.size() + 1;
        tNueva = t;
    } else {
        n = 0;
        // An inner contour starts at the first existing row below its top; with no such row it
        // crosses nothing.
        for (size_t k = 0; k < F.size(); k++)
            if (F[k].v - TOL < vtop) {
                n = (long)k + 1;
                break;
            }
        if (n == 0) return;
        tNueva = F.back().v - e;
    }
    size_t ia = 0;
    BOOL usaAli = !alis.empty();
    double Aprev = DBL_MAX;
    double pendiente = e;
    long cabeza = 0;   // open group head, 0 none

    // Height of row k, counting from 1. The row after the last is the next one to create; further
    // out, the infinite-like values make the walk stop in either direction.
    auto t_fila = [&](long k) -> double {
        if (k >= 1 && k <= (long)F.size()) return F[k - 1].v;
        if (k == (long)F.size() + 1) return tNueva;
        return k < 1 ? DBL_MAX : -DBL_MAX;
    };

    int sentido = -1;
    for (size_t i = 0; i < m; i++) {
        const uv_t a = pts[(top + i) % m], b = pts[(top + i + 1) % m];
        const double dv = b.v - a.v;
        // Edges level with the rows cannot cross them and would make the slope below divide by
        // nearly zero.
        if (std::fabs(dv) <= TOL) continue;
        const double k = (b.u - a.u) / dv;
        // n is the next row ahead in the current direction. After a turn the row to meet first is
        // the one just crossed, so n steps back by one.
        if (dv < 0 && sentido == 1) {
            n++;
            sentido = -1;
        } else if (dv > 0 && sentido == -1) {
            n--;
            // When the outer contour ends its descent on an alignment row, the companion row
            // beneath it is never made, so the group's count loses one.
            if (n >= 1 && n <= (long)F.size() && F[n - 1].es_alineacion) {
                long g = cabeza != 0 ? cabeza : n;
                F[g - 1].num_dobles--;
            }
            sentido = 1;
        }
        double t = t_fila(n);
        // The strict comparison leaves a vertex lying on a row to the edge that goes on past it,
        // so a contour running through that vertex is counted once.
        while (sentido * b.v > sentido * t) {
            if (n == (long)F.size() + 1) {
                // Rows are created only while descending. Reaching the limit sets desbordado, and
                // the caller then gives up the whole panel.
                if (sentido != -1 || F.size() >= PVT_MAX_FILAS) {
                    B.desbordado = F.size() >= PVT_MAX_FILAS;
                    return;
                }
                const double paso = pendiente;
                BOOL forzada = FALSO;
                double A = 0;
                if (usaAli && ia < alis.size()) {
                    A = alis[ia];
                    // An alignment takes over the row when it is within h of it, above or below,
                    // or within h of the previous alignment. ia advances only when an alignment is
                    // used, so the offsets must come in decreasing order.
                    forzada = (A <= t && t - h <= A) || (A > t && t + h > A) || (Aprev - A <= h);
                }
                fila_barrido_t f;
                if (forzada) {
                    t = A;
                    f.es_alineacion = 1;
                    // The next row goes one joist width below, as companion. With e = 0.70, w =
                    // 0.12 and A = 2.00 the companion is at 1.88 and the row after it at 1.18, or
                    // at 1.30 when ep is e - w, which keeps 0.70 from the aligned joist.
                    tNueva = A - w;
                    pendiente = ep;
                    Aprev = A;
                    if (++ia >= alis.size()) usaAli = FALSO;
                    if (cabeza == 0) cabeza = n;
                } else {
                    cabeza = 0;
                    tNueva = t - paso;
                    pendiente = e;
                }
                f.v = t;
                f.puntos.push_back(a.u + (t - a.v) * k);
                F.push_back(f);
                // Counted on the group's first row, since that joist's code will carry the number.
                if (forzada) F[cabeza - 1].num_dobles++;
            } else if (n >= 1 && n <= (long)F.size()) {
                inserta_punto(F[n - 1], a.u + (t - a.v) * k);
            } else {
                break;
            }
            n -= sentido;
            t = t_fila(n);
        }
    }
}

double angulo_linea(const vigueta_t *vt) { return std::atan2(vt->ext.y - vt->org.y, vt->ext.x - vt->org.x); }

// Loose test on undirected lines, up to about 45 degrees apart: 170 and 5 degrees differ by 165,
// above 135, and so count as parallel.
BOOL paralelas(double a1, double a2)
{
    double d = std::fmod(std::fabs(a1 - a2), M_PI);
    return d <= M_PI / 4 + TOL || d > 3 * M_PI / 4;
}

// Whether the joist lies along one of the panel's bounding beams.
BOOL sobre_viga(const vigueta_t *vt, const lista_t *trozos, double holgura)
{
    punto_t medio = {(vt->org.x + vt->ext.x) / 2, (vt->org.y + vt->ext.y) / 2};
    const double aj = angulo_linea(vt);
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        const viga_t *vi = trv_viga(trv);
        const punto_t *p1 = trv_punto_origen(trv), *p2 = trv_punto_extremo(trv);
        if (vi == NULL || p1 == NULL || p2 == NULL) continue;
        const double r = vi_ancho(vi) / 2 + holgura;
        const double r2 = r * r;
        if (r_distancia_punto_segmento(&medio, p1, p2) > r2) continue;
        if (!(r_distancia_normal(&vt->org, p1, p2, P_RECTA) < r2 || r_distancia_normal(&vt->ext, p1, p2, P_RECTA) < r2))
            continue;
        if (paralelas(aj, vi_angulo(vi))) return CIERTO;
    }
    return FALSO;
}

}   // namespace

/* ---------------------------------------------------------------- trimming */

void pvt_quita_extremos_sobre_vigas(lista_t *viguetas, BOOL desde_cabeza, panyo_t *pa)
{
    if (viguetas == NULL || pa == NULL) return;
    double holgura;
    const int32_t tipo = pa_tipo_panyo(pa);
    if (tipo < PANYO_HUECO || tipo > PANYO_LOSA_CIMENTACION) {
        ERROR_INTERNO();
        return;
    }
    if (pa_unidir(pa)) holgura = s_separacion_vigas / 100.0;
    else if (pa_es_alveoplaca(pa)) holgura = 0;
    else holgura = 0.005;
    const lista_t *trozos = pa_lista_trozos_viga(pa);
    if (trozos == NULL) return;
    for (;;) {
        nodo_lista_t *nd = desde_cabeza ? l_primero(viguetas) : l_ultimo(viguetas);
        if (nd == NULL) return;
        vigueta_t *vt = (vigueta_t *)l_dato(nd);
        if (!sobre_viga(vt, trozos, holgura)) return;
        // Removing a companion lowers the count in its group's head, found by walking back over
        // the other companions. This has to happen while nd is still in the list.
        if (vt_id(vt) == PVT_COMPANERA) {
            nodo_lista_t *q = l_anterior(nd, viguetas);
            while (q != NULL && vt_id((vigueta_t *)l_dato(q)) == PVT_COMPANERA) q = l_anterior(q, viguetas);
            if (q != NULL) {
                vigueta_t *cab = (vigueta_t *)l_dato(q);
                const int d = vt_num_dobles(cab);
                ASERTO_TEXTO(d > 0, "nDobles > 0");
                if (d == 1) vt_asigna_id(PVT_ORDINARIA, cab);
                else if (d > 1) vt_asigna_id((char)(d + 4), cab);
            }
        }
        l_extraer(nd, viguetas);
        vt_libera(vt);
    }
}

/* ---------------------------------------------------------------- lines inside a panel */

lista_t *pvt_genera_lineas(panyo_t *pa, double angulo, double coseno, double seno, double separacion, char codigo,
                           double long_min, double luz_min)
{
    (void)angulo;
    lista_t *r = l_crear();
    if (pa == NULL || pa_num_recs(pa) == 0) return r;
    if (!(separacion > TOL)) {
        aviso_interno("Separaci\xA2n nula al obtener viguetas", FALSO);
        return r;
    }
    const BOOL P = pa_unidir(pa);
    const double c = coseno, s = seno, e = separacion;
    const double w = P ? pa_ancho(pa) : 0.0;
    const double Bv = P ? pa_entrega_vigueta(pa) : 0.0;
    const double ep = P && s_mantener_dobles ? e - w : e;
    const punto_t *ref = pa_punto(pa);
    // The panel's reference point fixes the row lattice, so the rows do not shift when only the
    // outline changes.
    const double vref = ref != NULL ? -ref->x * s + ref->y * c : 0.0;
    const std::vector<double> alis = P ? valores_alineaciones(pa) : std::vector<double>();
    const double h = P ? pa_entre(pa) / 2 : 0.0;

    barrido_t B;
    lista_t **recs = pa_rec_panyo(pa);
    // The outer contour has to go first, because the inner ones look for rows that already exist.
    for (uint16_t j = 0; j < pa_num_recs(pa) && !B.desbordado; j++)
        if (recs[j] != NULL) barre_contorno(recs[j], j == 0, c, s, e, ep, w, vref, alis, h, B);
    if (B.desbordado) {
        aviso_interno("M\xA0s de %d filas de viguetas en un pa\xA4o", FALSO, (int)PVT_MAX_FILAS);
        return r;
    }

    std::vector<fila_barrido_t> &F = B.filas;
    const size_t N = F.size();
    // Longest joist of each row with its bearings, which the next loop uses to judge neighbours.
    // It stays 0 for rows with an odd number of crossings and for panels that are not one-way.
    std::vector<float> largo(N, 0.0f);
    for (size_t i = 0; i < N; i++) {
        const std::vector<double> &u = F[i].puntos;
        if (!P || u.size() % 2 != 0) continue;
        for (size_t k = 0; k + 1 < u.size(); k += 2) {
            const float l = (float)std::fabs((u[k] + Bv) - (u[k + 1] - Bv));
            if (l > largo[i]) largo[i] = l;
        }
    }

    int acarreo = 0;
    BOOL sinCompanera = FALSO;
    BOOL anteriorIntacta = FALSO;   // previous row an alignment row with no pair dropped
    for (size_t i = 0; i < N; i++) {
        fila_barrido_t &f = F[i];
        double Lp, Ln;
        // A single row gets neighbours of length 0, so its joists are not dropped for being short.
        // At the edge of several rows the missing neighbour counts as long.
        if (N == 1) {
            Lp = Ln = 0;
        } else if (P) {
            Lp = i > 0 ? largo[i - 1] : SIN_FILA;
            Ln = i + 1 < N ? largo[i + 1] : SIN_FILA;
        } else {
            Lp = Ln = SIN_FILA;
        }
        f.num_dobles += acarreo;
        acarreo = 0;
        char cod;
        // The head of a group carries its count in the code, 6 for one companion and 7 for two. A
        // row after an intact alignment row is a companion, including further alignment rows of
        // the same group.
        if (f.num_dobles > 0) cod = (char)(5 + f.num_dobles);
        else if (i > 0 && anteriorIntacta && !sinCompanera) cod = PVT_COMPANERA;
        else if (P) cod = PVT_ORDINARIA;
        else cod = codigo;
        sinCompanera = FALSO;
        BOOL quitada = FALSO;
        const std::vector<double> &u = f.puntos;
        // A row level with the contour's top is crossed going down but not coming back up; its odd
        // number of points gives no joist.
        if (u.size() % 2 == 0) {
            for (size_t k = 0; k + 1 < u.size(); k += 2) {
                // Ends bear outwards: the high-u end forward, the low-u one back.
                const double ue = u[k] + Bv, uo = u[k + 1] - Bv;
                const double L = P ? ue - uo : SIN_FILA;
                double lp = Lp, ln = Ln;
                // With two rows that are both too short, only the shorter goes. For a minimum of
                // 0.20 and lengths 0.10 and 0.15, the 0.10 joist sees its neighbour as long and is
                // dropped, while the 0.15 one sees 0.10 and stays.
                if (N == 2) {
                    if (lp <= long_min + TOL && L < long_min - TOL && L < lp) lp = SIN_FILA;
                    if (ln <= long_min + TOL && L < long_min - TOL && L < ln) ln = SIN_FILA;
                }
                punto_t o = {uo * c - f.v * s, uo * s + f.v * c};
                punto_t x = {ue * c - f.v * s, ue * s + f.v * c};
                // Short means below the minimum length, or with too little clear span once both
                // bearings are taken off. Such a joist goes only if both neighbouring rows are
                // long enough; a zero-length one goes regardless.
                const BOOL corta = L < long_min - TOL || L - 2 * Bv < luz_min - TOL;
                const BOOL vecinas = lp >= long_min - TOL && lp - 2 * Bv >= luz_min - TOL && ln >= long_min - TOL &&
                                     ln - 2 * Bv >= luz_min - TOL;
                if (p_igual(&o, &x) || (corta && vecinas)) {
                    quitada = CIERTO;
                    continue;
                }
                l_insertar_cola(vt_crea(p_crea(o.x, o.y), p_crea(x.x, x.y), cod), r);
            }
        }
        // When an alignment row loses a joist, the next row takes over as head with one companion
        // fewer: a count of 3 passes on as 2. With nothing left to pass on, the next row becomes
        // an ordinary joist instead of a companion.
        if (quitada && f.es_alineacion) {
            acarreo = f.num_dobles - 1 > 0 ? f.num_dobles - 1 : 0;
            sinCompanera = CIERTO;
        }
        anteriorIntacta = f.es_alineacion && !quitada;
    }
    // Trimming waits until all codes are set, because removing a companion rewrites the code of
    // its head.
    pvt_quita_extremos_sobre_vigas(r, CIERTO, pa);
    pvt_quita_extremos_sobre_vigas(r, FALSO, pa);
    return r;
}

/* ---------------------------------------------------------------- joists of a panel */

static int posicion_panyo(const panyo_t *pa, const struct planta_uni_t *pl)
{
    const lista_t *l = pl != NULL ? pl_panyos(pl) : NULL;
    int k = 1;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l), k++)
        if (l_dato(n) == pa) return k;
    return 0;
}

// Except for hollow-core panels, the new list is stored over pa->viguetas without freeing what was
// there, so the caller must have taken or freed the old joists first.
BOOL pvt_obten_viguetas(panyo_t *pa, struct planta_uni_t *pl)
{
    if (pa == NULL) return FALSO;
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_longitud(ext) == 0) {
        if (plat_entorno_definido(CONF_ENPRUEBA)) aviso_interno("Recinto vacio al obtener viguetas", FALSO);
        pa->viguetas = l_crear();
        return CIERTO;
    }
    // Drop panels have no joists of their own, and waffles get an empty list while
    // eab_rehaciendo_reticulares holds.
    if (pa_abaco(pa) || (pa_reticular(pa) && eab_rehaciendo_reticulares())) {
        pa->viguetas = l_crear();
        return CIERTO;
    }
    if (pa_hueco(pa)) {
        pa->viguetas = parehpa_viguetas_hueco(pa);
        return CIERTO;
    }
    if (pa_es_alveoplaca(pa)) {
        obtAlv_obtiene_placas_panyo(pa);
        // Clearing a hollow-core panel's joists empties its pieces and keeps
        // the (empty) list, which goes here.
        if (pa->viguetas != NULL) pa_libera_lista_viguetas(pa->viguetas, pa);
        pa->viguetas = NULL;
        return CIERTO;
    }
    double ang = pa_angulo(pa), s = pa_seno(pa), c = pa_coseno(pa);
    // Turns the direction by half a turn when needed, so that opposite angles give the same rows:
    // 210 degrees, with sine and cosine both negative, becomes 30.
    if (s < -TOL || (std::fabs(s) < TOL && c < 0)) {
        s = -s;
        c = -c;
        ang -= M_PI;
    }
    if (pa_losa(pa)) {
        pa->viguetas = parehpa_viguetas_losa(pa, s, c);
        return CIERTO;
    }
    double e1, e2;
    if (pa_reticular(pa)) {
        pa_reticula(pa, &e1, &e2);
    } else if (pa_unidir(pa)) {
        e1 = e2 = pa_entre(pa);
    } else {
        ERROR_INTERNO();
        pa->viguetas = l_crear();
        return FALSO;
    }
    lista_t *l = pvt_genera_lineas(pa, ang, c, s, e2, PVT_NERVIO_LONG, s_long_minima, 0.02);
    if (pa_reticular(pa)) {
        // The transverse ribs are the same scan turned 90 degrees, hence cosine -s and sine c,
        // with the other spacing. They follow the longitudinal ribs in the list.
        lista_t *t = pvt_genera_lineas(pa, ang + M_PI / 2, -s, c, e1, PVT_NERVIO_TRANS, s_long_minima, 0.02);
        l_concatenar(l, t);
    }
    if (pa_unidir(pa) && pa_alineaciones_viguetas(pa) != NULL && !l_vacia(pa_alineaciones_viguetas(pa))) {
        // Warns once per panel, at the first joist with more than two companions; the joists are
        // kept as they are.
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            if (vt_num_dobles((vigueta_t *)l_dato(n)) > 2) {
                aviso_interno("#828#", FALSO, posicion_panyo(pa, pl));
                break;
            }
    }
    pa->viguetas = l;
    return CIERTO;
}

// dibsec_nervios.cpp - the underside of a slab stretch over a one-way joist
// floor or a waffle slab: full depth at every joist or rib crossed, the
// underside of the compression layer between them, the steps of a
// recoverable dome's ribs sloped.
//
// A waffle panel whose dome cannot be read gets no profile (the stretch is
// drawn solid), reported once per dome name; nothing is read of a missing
// record.
#include "dibsec.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "atrib.h"
#include "primitiv.h"
#include "caseton.h"
#include "listas.h"
#include "panyo.h"
#include "planunip.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vigueta.h"
#include "vplan.h"

// Builds and draws the underside profile of a slab stretch. Ribs crossed by the stretch become
// entering and leaving events sorted by distance from its first point; a sweep over them yields
// consecutive pieces, each with a start level, an end level and a type. Waffle ribs take their
// steps from the dome's record, one-way joists have a single step. The result is a heap profile
// the caller reads through accessors, draws, and releases. Names of unreadable domes are
// remembered between calls.
#define MODULO_FUENTE "dibsec"

// Owns tramos, num pieces laid end to end from the first point; inf is the level of the full-depth
// bottom, which drawing uses to close the ends.
struct perfil_nervios_t {
    int16_t num;
    double inf;
    tramo_sec_t *tramos;
};

namespace {

// Tolerance for comparing levels in metres, 0.05 mm; levels come from sums and differences, so
// exact equality would fail.
constexpr double IGUALES = 0.00005;

struct evento_t {
    double t;        // along the stretch from p1, metres
    bool entra;
    // Holds the id of the entering event, not its position in the vector, because later insertions
    // shift positions.
    double prof;     // depth below the panel's top
    int pareja;      // the entering event a leaving one closes (index), -1 none
    int id;
};

// One step of a rib: its full width, centred on the axis, and the depth reached there. Lists run
// from the narrowest and deepest step outwards.
struct escalon_t {
    double ancho, prof;
};

// Crossing parameter along p1-p2 of the segment a-b; false when none.
bool cruce(const punto_t &p1, const punto_t &p2, const punto_t &a, const punto_t &b, double *t)
{
    const double rx = p2.x - p1.x, ry = p2.y - p1.y, sx = b.x - a.x, sy = b.y - a.y;
    const double d = rx * sy - ry * sx;
    // Parallel segments, and those without length, give a zero determinant and must leave before
    // the divisions below.
    if (std::fabs(d) < 1e-12) return false;
    const double qx = a.x - p1.x, qy = a.y - p1.y;
    const double u = (qx * sy - qy * sx) / d, v = (qx * ry - qy * rx) / d;
    // The small margin lets a crossing exactly at an end count, so the distance returned can fall
    // a hair below zero or past the length.
    if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9) return false;
    *t = u * std::hypot(rx, ry);
    return true;
}

// Strictly between the two side lines of the band a-b of half width h along d.
bool dentro_de_banda(const punto_t &p, const punto_t &a, const punto_t &b, const punto_t &d, double h)
{
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    if (L <= 0) return false;
    // signed distance from the axis, along the offset direction
    const double s = (p.x - a.x) * d.x + (p.y - a.y) * d.y;
    // This is a distance only while d has unit length and is normal to the band; a point on the
    // side line counts as outside.
    return std::fabs(s) < h - 1e-12;
}

std::set<std::string> s_avisados;

}   // namespace

// The steps of a waffle rib in direction dir of the dome; false when the
// dome cannot be read.
static bool escalones_nervio(const char *nombre, char dir, double ancho, double canto, double capa,
                             std::vector<escalon_t> *e)
{
    if (nombre == NULL || nombre[0] == '\0') return false;
    // the reader ends the program for a dome in neither the job nor the
    // library: it is only asked for one that is there
    char *obra = cas_ruta_fichero(nombre, FALSO), *biblioteca = cas_ruta_fichero(nombre, CIERTO);
    // The job's own dome wins over the library's when both exist; the flags are taken before the
    // paths are freed.
    const BOOL enObra = obra != NULL && vdir_existe_fichero(obra);
    const BOOL enBiblioteca = biblioteca != NULL && vdir_existe_fichero(biblioteca);
    cad_libera(obra);
    cad_libera(biblioteca);
    caseton_t *cas = enObra || enBiblioteca ? cas_lee_fichero(nombre, NULL, enObra ? FALSO : CIERTO) : NULL;
    if (cas == NULL) return false;
    // A dome equal in both directions is read through its X data whichever direction was asked
    // for.
    if (cas_igual_xy(cas)) dir = 'X';
    e->push_back({ancho, canto});
    if (cas_tipo(cas) == 'R') {
        for (int i = 0; i < 3; i++) {
            const double w = cas_recup_h(i, dir, cas), h = cas_recup_v(i, dir, cas);
            // A level is kept only if it is no narrower and is shallower than the last one kept.
            // With depth 0.30 and a last step of 0.12 by 0.30, a width of 0.14 at height 0.10 adds
            // 0.14 by 0.20.
            const escalon_t &u = e->back();
            if (w >= u.ancho && canto - h < u.prof) e->push_back({w, canto - h});
        }
        const double w4 = cas_recup_h(3, dir, cas);
        // The fourth width belongs to the underside of the compression layer. If narrower than the
        // last step it replaces that step, but never the first, which carries the full depth.
        if (w4 < e->back().ancho) {
            if (e->size() > 1) e->back() = {w4, capa};
        } else
            e->push_back({w4, capa});
        if (e->size() > 5) e->resize(5);
    }
    cas_libera(cas);
    return true;
}

// The search shown on screen while it runs (DIBSECVT, read on every
// call): plain drawing mode clipped to the drawing zone, the attributes
// saved and put back by the bracket.
struct muestra_busqueda_t {
    bool activa;
    muestra_busqueda_t()
    {
        vplan_salida_t *s = vplan_salida_actual();
        activa = getenv("DIBSECVT") != NULL && s != NULL && vplan_salida(s) == SALIDA_PANTALLA;
        if (!activa) return;
        gguardar();
        gmodo_normal();
        ggrosor(1);
        d_ClipPantalla();
    }
    // Undoes the constructor's save on every return, so the drawing attributes stay balanced even
    // when no profile results.
    ~muestra_busqueda_t()
    {
        if (activa) greponer();
    }
    void linea(const punto_t &a, const punto_t &b, int16_t color) const
    {
        if (!activa) return;
        gcolor(color);
        pu_segmento_o_pantalla(&a, &b, FALSO);
    }
};

perfil_nervios_t *ds_perfil_nervios(const punto_t *p1, const punto_t *p2, panyo_t *pa, planta_uni_t *planta)
{
    if (pa == NULL || (!pa_unidir(pa) && !pa_reticular(pa))) return NULL;
    const bool unidir = pa_unidir(pa);
    const double L = std::hypot(p2->x - p1->x, p2->y - p1->y);
    if (L <= 0) return NULL;
    // Level and layer are divided by 100 here and waffle rib widths by 1000 below, so that all
    // lengths are in metres.
    const double canto = pa_canto(planta, pa), nivel = pa_desnivel(pa) / 100.0;
    double capa = pa->capaComp / 100.0;
    const double sn = pa_seno(pa), cs = pa_coseno(pa);
    double anchoX = pa_ancho(pa), anchoY = anchoX;
    if (!unidir) {
        double x = 0, y = 0;
        uint8_t codigo = 0;
        pa_nervios(pa, &x, &y, &codigo);
        anchoX = x / 1000.0, anchoY = y / 1000.0;
    }
    std::vector<escalon_t> escalonesX, escalonesY;
    if (unidir) {
        escalonesX.push_back({anchoX, canto});
    } else {
        const char *nombre = pa->nombre_forjado;
        if (!escalones_nervio(nombre, 'X', anchoX, canto, capa, &escalonesX) ||
            !escalones_nervio(nombre, 'Y', anchoY, canto, capa, &escalonesY)) {
            const std::string n = nombre != NULL ? nombre : "";
            if (s_avisados.insert(n).second)
                aviso_interno("No se puede leer el caseton %s: sus nervios no se dibujan en las secciones", FALSO,
                              n.c_str());
            return NULL;
        }
    }
    const muestra_busqueda_t muestra;
    muestra.linea(*p1, *p2, 15);
    // Stays true only for a one-way panel whose stretch meets no joist, which then gets one flat
    // piece; a waffle without crossings yields NULL.
    bool liso = unidir;
    std::vector<evento_t> ev;
    // Keeps events sorted by distance. At equal distances, entering ones go shallow to deep and
    // leaving ones deep to shallow, so steps of equal width still descend and climb in order.
    auto anyade = [&](evento_t e) {
        size_t k = 0;
        for (; k < ev.size(); k++) {
            const evento_t &x = ev[k];
            if (e.t < x.t - 1e-9) break;
            if (std::fabs(e.t - x.t) <= 1e-9 && ((e.entra && x.prof > e.prof) || (!e.entra && x.prof < e.prof))) break;
        }
        ev.insert(ev.begin() + (long)k, e);
    };
    int id = 0;
    lista_t *vts = pa_viguetas(pa);
    for (nodo_lista_t *n = l_primero(vts); n != NULL; n = l_siguiente(n, vts)) {
        const vigueta_t *vt = static_cast<const vigueta_t *>(l_dato(n));
        const char k = vt_id(vt);
        if (!(k == 1 || k == 2 || k == '8' || k == '9')) continue;
        const bool cruzado = k == '9';
        // Offset direction for the side lines: those marked '9' are offset along the panel's
        // direction, the others along its normal.
        const punto_t d = cruzado ? punto_t{cs, sn} : punto_t{-sn, cs};
        const std::vector<escalon_t> &esc = unidir ? escalonesX : (cruzado ? escalonesY : escalonesX);
        double ta = 0;
        if (cruce(*p1, *p2, vt->org, vt->ext, &ta)) {
            liso = false;
            int16_t paso = 0;
            for (const escalon_t &e : esc) {
                const double h = e.ancho / 2;
                paso++;
                int entrada = -1;
                std::vector<evento_t> par;
                for (double s : {-h, h}) {
                    const punto_t a = {vt->org.x + s * d.x, vt->org.y + s * d.y};
                    const punto_t b = {vt->ext.x + s * d.x, vt->ext.y + s * d.y};
                    muestra.linea(a, b, (int16_t)(paso + 1));
                    double t = 0;
                    // A side met before the axis is entered, one after it is left: axis at 1.00
                    // and half width 0.06, crossed square, give 0.94 and 1.06. A side beyond the
                    // stretch's end adds no event.
                    if (cruce(*p1, *p2, a, b, &t)) par.push_back({t, t < ta, e.prof, -1, 0});
                }
                // Entering events are numbered first, since either side line may be the one met
                // first and the leaving event needs its partner's id.
                for (evento_t &x : par)
                    if (x.entra) x.id = id++, entrada = x.id;
                for (evento_t &x : par)
                    if (!x.entra) x.id = id++, x.pareja = entrada;
                for (const evento_t &x : par) anyade(x);
            }
        } else if (!p_igual(&vt->org, &vt->ext)) {
            const double h = esc[0].ancho / 2;
            for (double s : {-h, h})
                muestra.linea(punto_t{vt->org.x + s * d.x, vt->org.y + s * d.y},
                              punto_t{vt->ext.x + s * d.x, vt->ext.y + s * d.y}, 1);
            // A stretch running inside a joist without crossing its axis must not be taken as
            // flat.
            if (dentro_de_banda(*p1, vt->org, vt->ext, d, h) && dentro_de_banda(*p2, vt->org, vt->ext, d, h))
                liso = false;
        }
    }
    std::vector<tramo_sec_t> t;
    double cursor = 0, anteriorInf = nivel - capa;
    const evento_t *ultimo = NULL;
    // Ids of the entering events accepted and not yet left; when empty, the next entry ends a
    // piece between ribs.
    std::set<int> abiertos;
    for (size_t i = 0; i < ev.size(); i++) {
        const evento_t &e = ev[i];
        // A shallower step entered right after a deeper one is hidden by it and ends no piece.
        bool salta = ultimo != NULL && ultimo->entra && e.entra && e.prof < ultimo->prof;
        // A leaving event waits if the next one also leaves and is at least as deep: of exits at
        // 1.06 and 1.10, both 0.30 deep, only the second ends the piece.
        if (!e.entra && i + 1 < ev.size() && !ev[i + 1].entra && !(e.prof > ev[i + 1].prof)) salta = true;
        if (!salta) {
            // The piece ends at this event; sup is its level at the start and inf at the end, so
            // different values make a slope.
            tramo_sec_t s = {};
            s.longitud = e.t - cursor;
            if (e.entra && abiertos.empty()) {
                s.sup = s.inf = nivel - capa;
                s.tipo = TS_ENTRE_NERVIOS;
            } else {
                s.sup = anteriorInf;
                s.inf = nivel - e.prof;
                const bool fondo = std::fabs(s.sup - s.inf) < IGUALES && std::fabs(s.inf - (nivel - canto)) < IGUALES;
                // Leaving full depth closes a rib, levelled to its bottom. With level 0, layer
                // 0.05, depth 0.30 and a joist from 0.40 to 0.52, the pieces are 0.40 at -0.05,
                // then 0.12 at -0.30.
                if ((!e.entra && std::fabs(e.prof - canto) < IGUALES) || fondo) {
                    s.tipo = TS_NERVIO;
                    s.sup = s.inf;
                } else
                    s.tipo = TS_ENTRE_NERVIOS;
            }
            t.push_back(s);
            anteriorInf = s.inf;
            cursor = e.t;
            if (e.entra) abiertos.insert(e.id);
            ultimo = &e;
        }
        // Runs for skipped events too, or a rib would stay open and the next gap would be sloped;
        // -1 matches no id.
        if (!e.entra) abiertos.erase(e.pareja);
    }
    // The rest of the stretch after the last accepted event: layer underside if that event left a
    // rib, otherwise still inside the rib.
    if (ultimo != NULL || liso) {
        tramo_sec_t s = {};
        s.longitud = L - cursor;
        if (ultimo == NULL || !ultimo->entra) {
            s.sup = s.inf = nivel - capa;
            s.tipo = TS_ENTRE_NERVIOS;
        } else {
            s.sup = anteriorInf;
            s.inf = nivel - ultimo->prof;
            s.tipo = std::fabs(ultimo->prof - canto) < IGUALES ? TS_NERVIO : TS_ENTRE_NERVIOS;
        }
        t.push_back(s);
    }
    if (t.empty()) return NULL;
    perfil_nervios_t *p = static_cast<perfil_nervios_t *>(mem_calloc(1, sizeof(perfil_nervios_t)));
    p->num = (int16_t)t.size();
    p->inf = nivel - canto;
    p->tramos = static_cast<tramo_sec_t *>(mem_calloc(t.size(), sizeof(tramo_sec_t)));
    memcpy(p->tramos, t.data(), t.size() * sizeof(tramo_sec_t));
    return p;
}

// Frees the pieces before their holder; pointers obtained from ds_perfil_tramo die with them.
void ds_libera_perfil(perfil_nervios_t *p)
{
    if (p == NULL) return;
    mem_free(p->tramos);
    mem_free(p);
}

int16_t ds_perfil_num(const perfil_nervios_t *p) { return p != NULL ? p->num : 0; }
const tramo_sec_t *ds_perfil_tramo(const perfil_nervios_t *p, int i)
{
    return p != NULL && i >= 0 && i < p->num ? &p->tramos[i] : NULL;
}
// Zero is also a possible level, so the piece count is what tells a missing profile apart.
double ds_perfil_inf(const perfil_nervios_t *p) { return p != NULL ? p->inf : 0; }

void ds_dibuja_nervios(const punto_t *origen, const punto_t *u, const perfil_nervios_t *perfil, int16_t enPlano)
{
    if (perfil == NULL || perfil->num <= 0) return;
    // Heights are measured along u turned a quarter turn anticlockwise; u must have unit length
    // for the piece lengths to hold.
    const punto_t n = {-u->y, u->x};
    auto P = [&](double x, double z) {
        return punto_t{origen->x + x * u->x + z * n.x, origen->y + x * u->y + z * n.y};
    };
    auto linea = [&](double x1, double z1, double x2, double z2) {
        const punto_t a = P(x1, z1), b = P(x2, z2);
        pu_segmento_o_pantalla(&a, &b, enPlano);
    };
    double x = 0;
    for (int i = 0; i < perfil->num; i++) {
        const tramo_sec_t &s = perfil->tramos[i];
        if (i == 0) {
            if (std::fabs(s.sup - perfil->inf) > IGUALES) linea(x, s.inf, x, perfil->inf);
            if (s.tipo != TS_NERVIO) linea(x, s.inf, x + s.longitud, s.inf);
        } else {
            const double previo = perfil->tramos[i - 1].inf;
            // A vertical joins pieces whose levels do not meet, such as a joist's sides; the
            // bottom of a rib piece itself is not drawn here.
            if (std::fabs(s.sup - previo) > IGUALES) linea(x, previo, x, s.sup);
            if (s.tipo != TS_NERVIO) linea(x, s.sup, x + s.longitud, s.inf);
        }
        x += s.longitud;
    }
    const tramo_sec_t &u2 = perfil->tramos[perfil->num - 1];
    // Closes the far end down to the full-depth bottom, unless the last piece is a rib or already
    // ends there.
    if (std::fabs(u2.inf - perfil->inf) > IGUALES && u2.tipo != TS_NERVIO) linea(x, u2.inf, x, perfil->inf);
}

// dibvigas.cpp - the beams of a floor in plan and the floor's extents (see
// dibvigas.h).
#define MODULO_FUENTE "dibvigas (UNIDIR)"
#include "dibvigas.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "apoyo.h"
#include "atrib.h"
#include "bigpilar.h"
#include "cargas.h"
#include "confgce.h"
#include "raf.h"
#include "contmur.h"
#include "contorno.h"
#include "contviga.h"
#include "planunip.h"
#include "dibplant.h"
#include "escalas.h"
#include "murobra.h"
#include "obra.h"
#include "planta.h"
#include "primitiv.h"
#include "rellviga.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "vigopc.h"
#include "vikpixel.h"
#include "zonas.h"

#define PATRON_CONTORNO 0xCCCC
#define PATRON_EXTREMO 0x9999
#define PATRON_ALA_OCULTA 0xC3C3
#define COLOR_ERROR 12     // the floor program's defaults of its error and touched colours
#define COLOR_TOCADA 5

// Gates dv_resalta_vigas_de_seccion, which returns without drawing while it is 0. Its neighbour
// s_ver_coeficientes makes dv_color_viga leave out the state colours of ordinary beams, so both
// start with the plain behaviour.
static int16_t s_resaltar_secciones = 0;
static uint8_t s_ver_coeficientes = 0;
// The last extents worked out by dv_limites_planta, margin included: lower left and upper right
// corner. Both are heap points owned here, NULL until the first call, replaced only when a corner
// really moves and released at exit.
static punto_t *lim_org = NULL, *lim_esq = NULL;

static BOOL norma_5(void) { return Internacional.norma == 5; }

/* ---------------------------------------------------------------- lines */

void dv_linea(const punto_t *p, const punto_t *q)
{
    // A missing end means there is no line to draw, so callers may hand over corner pointers
    // without testing them first.
    if (p != NULL && q != NULL) dp_linea_pantalla(NULL, p->x, p->y, q->x, q->y);
}

// One pixel apart on the screen: the segment moved across its main direction.
static void linea_desplazada(const punto_t *p, const punto_t *q, double pixels)
{
    // The ends go to pixels before the shift is added, so the gap stays one pixel at any zoom. The
    // shift goes on y for a mostly horizontal line and on x otherwise. Pixel y grows upwards here
    // and is flipped only in the d_linea_clip call, so a positive shift moves a horizontal line up
    // and a vertical one to the right.
    double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    const BOOL horizontal = std::fabs(x2 - x1) >= std::fabs(y2 - y1);
    const double dx = horizontal ? 0.0 : pixels, dy = horizontal ? pixels : 0.0;
    d_linea_clip(x1 + dx, d_YSIZE() - 1 - (y1 + dy), x2 + dx, d_YSIZE() - 1 - (y2 + dy));
}

static void patron(uint16_t mascara)
{
    glinea(mascara);
}

/* ---------------------------------------------------------------- attributes and colours */

void dv_atributos_viga(int16_t pluma, int16_t trama)
{
    // Saves the graphics state and does not restore it: whoever calls this owes a greponer.
    // Drawing is left in XOR mode, so the same line drawn twice disappears, and much of the code
    // below takes care not to repeat a line for that reason.
    gguardar();
    gmodo_xor();
    // With more than two colours the pen tells beams apart and the line is solid, whatever trama
    // says. With two colours the pen is fixed at 7 and the mask does that job, -1 standing for a
    // solid line.
    if (d_NCOLORES() > 2) {
        gcolor(pluma);
        glinea(0xFFFF);
    } else {
        gcolor(7);
        glinea(trama == -1 ? 0xFFFF : static_cast<uint16_t>(trama));
    }
    ggrosor(0);
    d_ClipPantalla();
}

void dv_modo_resaltado(int16_t color, uint16_t trama)
{
    // The mask passes through a signed 16-bit parameter and is cast back there, so the bits
    // survive. 0xFFFF arrives as -1, which is read as solid and gives 0xFFFF again. As with
    // dv_atributos_viga, the caller must call greponer afterwards.
    dv_atributos_viga(color, (int16_t)trama);
    gtrama(NULL);
}

// The order of the tests decides the colour. BABACO beams show only error or 13, and job walls are
// coloured by floor group and never by state. Only the remaining types show error or touched, and
// just while the coefficients are not on view; otherwise they are 7.
int16_t dv_color_viga(struct viga_t *viga, struct planta_uni_t *planta, struct obra_t *obra)
{
    const int tipo = vi_tipo(viga);
    if (tipo == BABACO) return vi_estado(viga) == VERROR ? COLOR_ERROR : 13;
    if (tipo == VMURO_OBRA) {
        muro_t *m = obra != NULL ? mur_busca_muro(vi_id_muro(viga), obra_muros(obra)) : NULL;
        if (m == NULL || planta == NULL) return 1;
        uint16_t gpi = 0, gpf = 0;
        mur_grupos(m, &gpi, &gpf);
        const uint16_t g = pl_nGrupo_planta(planta);
        // The wall's starting group is tested first, so a wall that starts and ends in this
        // floor's group gets 4, not 2. A floor that is neither end gets 1, the same as a wall that
        // cannot be found.
        if (g == gpi) return 4;
        if (g == gpf) return 2;
        return 1;
    }
    if (!s_ver_coeficientes && vi_estado(viga) != VBIEN)
        return vi_estado(viga) == VERROR ? COLOR_ERROR : COLOR_TOCADA;
    return 7;
}

/* ---------------------------------------------------------------- side lines and ends */

// Foot of the perpendicular from p on the line a-b (a itself when a equals b).
static punto_t pie(const punto_t *p, const punto_t *a, const punto_t *b)
{
    // The position t is not clamped, so the foot may fall outside a-b; callers that mind must test
    // it. For p (3,4), a (0,0) and b (10,0), l2 is 100, t is 0.3 and the foot is (3,0).
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    if (l2 <= 0.0) return *a;
    const double t = ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2;
    return punto_t{a->x + t * dx, a->y + t * dy};
}

static void segmento(const punto_t *p, const punto_t *q, BOOL recoger, lista_t *lista)
{
    // When collecting, each segment goes into the list as two consecutive fresh copies, so the
    // list holds pairs and does not depend on the beam's own point arrays.
    if (recoger) {
        l_insertar_cola(p_copia(p), lista);
        l_insertar_cola(p_copia(q), lista);
    } else {
        dv_linea(p, q);
    }
}

// The end rests on another beam: a beam support whose main beam is not this
// one and where no job wall meets.  pantalla: a screen beam meets there.
static apoyo_t *base_de(apoyo_t *ap)
{
    // An APO_VIGA_D2 support does not describe the meeting itself: its element is another support,
    // and that one holds the pieces. Only one step is followed, and NULL passes through, so the
    // result still needs testing.
    return ap != NULL && ap_tipo(ap) == APO_VIGA_D2 ? static_cast<apoyo_t *>(ap_elemento(ap)) : ap;
}

static BOOL apoyo_de_vigas(apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) != APO_PILAR && ap_tipo(ap) != APO_NADA;
}

// The main beam of a beam support (NULL for a column or no support).
static viga_t *viga_principal(apoyo_t *ap)
{
    ap = base_de(ap);
    // Column supports, empty supports and supports without pieces are turned away here, so
    // ap_viga_principal is asked only where at least one piece meets.
    if (!apoyo_de_vigas(ap) || ap_num_trozos(ap) == 0) return NULL;
    return ap_viga_principal(ap, CIERTO, 255, NULL, NULL);
}

static BOOL extremo_sobre_viga(struct viga_t *viga, apoyo_t *ap, BOOL *pantalla)
{
    *pantalla = FALSO;
    apoyo_t *base = base_de(ap);
    if (!apoyo_de_vigas(base)) return FALSO;
    lista_t *trozos = ap_trozos(base);
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
        viga_t *v = trv_viga(static_cast<trozo_viga_t *>(l_dato(n)));
        if (v == NULL) continue;
        // A job wall at the support ends the search at once. By then *pantalla may already have
        // been set by an earlier piece, so it means something only when the function returns
        // CIERTO.
        if (vi_tipo(v) == VMURO_OBRA) return FALSO;
        if (vi_tipo(v) == VPIL_PANTALLA) *pantalla = CIERTO;
    }
    viga_t *principal = viga_principal(base);
    return principal != NULL && principal != viga;
}

/* ---------------------------------------------------------------- side lines cut at crossing beams */

// Position along the line of a side, from its first point towards its last.
struct recta_lado_t {
    punto_t o, u;
    // Since u is a unit vector, t is a signed distance from the first point of the side, which
    // itself has t 0.
    double t(const punto_t &p) const { return (p.x - o.x) * u.x + (p.y - o.y) * u.y; }
};

// A strict order with a tolerance of 0.00005: points closer than that count as the same place.
// Corners worked out along different routes therefore do not leave hairline stretches.
static BOOL despues(const recta_lado_t &r, const punto_t &p, const punto_t &q) { return r.t(p) > r.t(q) + 0.00005; }

// Cuts the stretch B-C out of a side held as visible pairs of points.
static void dv_interrumpe_lado(punto_t B, punto_t C, std::vector<punto_t> &lado)
{
    // The side is a run of points in which even positions open a visible stretch and odd ones
    // close it. A cut needs two different points lying on the side's line; anything else leaves
    // the side as it was, so callers can offer corners that belong to the other side.
    if (lado.size() < 2 || p_igual(&B, &C)) return;
    const punto_t &f = lado.front(), &l = lado.back();
    if (!p_contenido_recta(&B, &f, &l) || !p_contenido_recta(&C, &f, &l)) return;
    const double lx = l.x - f.x, ly = l.y - f.y, m = std::hypot(lx, ly);
    if (m <= 0) return;
    // The reference line copies the first point. That matters because f and l are references into
    // the vector and must not be read once the loop below starts inserting and erasing.
    const recta_lado_t r = {f, {lx / m, ly / m}};
    // Puts the cut in the direction of the side. The tests in the loop assume B comes before C,
    // and the crossing beam's corners arrive in either order.
    if (despues(r, B, C)) std::swap(B, C);
    // The cut covers the side from its first visible point to its last, so nothing remains. An
    // empty vector is a valid result and dv_traza_lado draws nothing for it.
    if (p_contenido(&f, &B, &C) && p_contenido(&l, &B, &C)) {
        lado.clear();
        return;
    }
    BOOL quitado = FALSO;
    for (size_t i = 0; i < lado.size();) {
        const punto_t p = lado[i];
        const BOOL trasB = despues(r, p, B), trasC = despues(r, p, C);
        if (trasB && !trasC) {
            // A visible stretch that closes inside the cut now closes at B. With the side 0 to 10
            // and a cut from 8 to 10, the point 10 is after B but not after C, so 8 goes in before
            // it, 10 is erased and 0, 8 remains.
            if (!quitado && i % 2 == 1) {
                lado.insert(lado.begin() + static_cast<long>(i), B);
                i++;
            }
            lado.erase(lado.begin() + static_cast<long>(i));
            quitado = CIERTO;
            continue;
        }
        if (trasB && trasC) {
            if (i % 2 == 1) {
                // The cut falls wholly inside one visible stretch, which is split in two. With the
                // side 0 to 10 and a cut from 3 to 4, the point 10 lies after both and has an odd
                // position, so 3 and 4 go in before it: 0, 3, 4, 10 draws 0-3 and 4-10.
                std::vector<punto_t> nuevos;
                if (!quitado) nuevos.push_back(B);
                nuevos.push_back(C);
                lado.insert(lado.begin() + static_cast<long>(i), nuevos.begin(), nuevos.end());
            }
            break;
        }
        i++;
    }
}

// Under design code 5 the sides are interrupted where other beams meet this one.
static BOOL interrumpe_lados(struct viga_t *viga, std::vector<punto_t> &izq, std::vector<punto_t> &der)
{
    if (!norma_5() || vi_tipo(viga) == VMURO_OBRA) return FALSO;
    const uint16_t n = vi_num_trozos_viga(viga);
    if (n == 0) return FALSO;
    BOOL pantalla = FALSO;
    const BOOL sobreViga = extremo_sobre_viga(viga, vi_apoyo_origen(viga), &pantalla) ||
                           extremo_sobre_viga(viga, vi_apoyo_extremo(viga), &pantalla);
    // A beam of one piece has no intermediate supports, so unless one of its ends rests on another
    // beam its sides are left whole.
    if (n < 2 && !sobreViga) return FALSO;
    const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
    struct cruce_t {
        apoyo_t *ap;
        const punto_t *esquinas;   // this beam's corners at a first or last support, else NULL
    };
    std::vector<cruce_t> apoyos;
    // An end support cuts the sides only when exactly two pieces meet there and this beam is the
    // main one. If the other beam is the main one, this beam stops against it and has nothing to
    // open.
    auto extremo_valido = [&](apoyo_t *ap) {
        apoyo_t *b = base_de(ap);
        return apoyo_de_vigas(b) && ap_num_trozos(b) == 2 && viga_principal(b) == viga;
    };
    trozo_viga_t *primero = vi_trozo_viga(0, viga), *ultimo = vi_trozo_viga(static_cast<uint16_t>(n - 1), viga);
    if (primero != NULL && extremo_valido(primero->apOrg)) apoyos.push_back({primero->apOrg, po});
    // Takes the far support of each piece but the last, which gives the intermediate supports once
    // each: a beam of three pieces yields those after pieces 0 and 1. They carry no corners, since
    // the beam runs through them.
    for (uint16_t i = 0; i + 1 < n; i++) {
        trozo_viga_t *t = vi_trozo_viga(i, viga);
        if (t != NULL && apoyo_de_vigas(base_de(t->apExt))) apoyos.push_back({t->apExt, NULL});
    }
    if (ultimo != NULL && extremo_valido(ultimo->apExt)) apoyos.push_back({ultimo->apExt, pe});
    for (const cruce_t &k : apoyos) {
        apoyo_t *b = base_de(k.ap);
        lista_t *trozos = ap_trozos(b);
        for (nodo_lista_t *m = trozos != NULL ? l_primero(trozos) : NULL; m != NULL; m = l_siguiente(m, trozos)) {
            trozo_viga_t *t = static_cast<trozo_viga_t *>(l_dato(m));
            viga_t *v = trv_viga(t);
            if (v == NULL || v == viga || vi_puntos_org(v) == NULL || vi_puntos_ext(v) == NULL) continue;
            // Picks the end of the other beam that touches this support: its origin corners when
            // the piece starts here, its far corners otherwise. The support is compared both
            // directly and through its base, as the piece may refer to either one.
            const punto_t *pts = ap_igual_apoyo(t->apOrg, k.ap) || ap_igual_apoyo(t->apOrg, b) ? vi_puntos_org(v)
                                                                                                  : vi_puntos_ext(v);
            punto_t B = pts[0], C = pts[1];
            if (k.esquinas != NULL) {
                // Where the crossing beam shares a corner with this beam's end, that corner is
                // swapped for this beam's opposite one. This is done for end supports only; at
                // intermediate ones the corners are used as they come.
                for (punto_t *q : {&B, &C}) {
                    if (p_igual(q, &k.esquinas[0])) *q = k.esquinas[1];
                    else if (p_igual(q, &k.esquinas[1])) *q = k.esquinas[0];
                }
            }
            // Both sides are offered the same cut. The test on the line inside dv_interrumpe_lado
            // drops it for a side that does not contain the two points.
            dv_interrumpe_lado(B, C, izq);
            dv_interrumpe_lado(B, C, der);
        }
    }
    return CIERTO;
}

static void dv_traza_lado(const std::vector<punto_t> &lado, BOOL recoger, lista_t *lista)
{
    // Written as i + 1 < size because size is unsigned: size - 1 would wrap round to a huge number
    // when a crossing beam has removed the whole side.
    for (size_t i = 0; i + 1 < lado.size(); i += 2) {
        if (recoger) {
            l_insertar_cola(p_copia(&lado[i]), lista);
            l_insertar_cola(p_copia(&lado[i + 1]), lista);
        } else {
            dv_linea(&lado[i], &lado[i + 1]);
        }
    }
}

// A dashed end segment in plan: three dashes over eighths 0-2, 3-5 and 6-8.
static void dv_trazos_extremo(const punto_t *p, const punto_t *q, lista_t *lista)
{
    for (int k = 0; k < 3; k++) {
        const double t0 = (3.0 * k) / 8.0, t1 = std::fmin((3.0 * k + 2.0) / 8.0, 1.0);
        punto_t r = {p->x + (q->x - p->x) * t0, p->y + (q->y - p->y) * t0};
        punto_t s = {p->x + (q->x - p->x) * t1, p->y + (q->y - p->y) * t1};
        segmento(&r, &s, CIERTO, lista);
    }
}

static void dv_dibuja_extremo(struct viga_t *viga, BOOL enOrigen, BOOL recoger, lista_t *lista)
{
    if (vi_ancho(viga) <= 0.0) return;
    BOOL pantalla = FALSO;
    const BOOL sobreViga = extremo_sobre_viga(viga, enOrigen ? vi_apoyo_origen(viga) : vi_apoyo_extremo(viga), &pantalla);
    // An end that rests on another beam has no end line under design code 5, or when a screen beam
    // meets there. In the remaining cases it is dashed, and an end that does not rest on a beam is
    // solid.
    if (sobreViga && (norma_5() || pantalla)) return;
    const punto_t *pts = enOrigen ? vi_puntos_org(viga) : vi_puntos_ext(viga);
    uint16_t no = 0, ne = 0, nso = 0, nse = 0;
    vi_num_puntos(viga, &no, &ne, &nso, &nse);
    const uint16_t np = enOrigen ? no : ne, ns = enOrigen ? nso : nse;
    if (pts == NULL) return;
    const uint16_t antes = glinea_actual();
    // On the screen the dashes come from the line mask, which is put back at the end. A list holds
    // only points and cannot carry a mask, so when collecting the dashes are built as separate
    // segments by dv_trazos_extremo.
    if (sobreViga && !recoger) patron(PATRON_EXTREMO);
    for (uint16_t i = 0; i < ns; i++) {
        const uint8_t a = enOrigen ? vi_seg_org_ini(viga, i) : vi_seg_ext_ini(viga, i);
        const uint8_t b = enOrigen ? vi_seg_org_fin(viga, i) : vi_seg_ext_fin(viga, i);
        // The segments are pairs of indices into the end's points. A pair that points past the
        // number of points is skipped rather than read outside the array.
        if (a >= np || b >= np) continue;
        if (sobreViga && recoger) {
            dv_trazos_extremo(&pts[a], &pts[b], lista);
        } else {
            segmento(&pts[a], &pts[b], recoger, lista);
        }
    }
    if (sobreViga && !recoger) patron(antes);
}

void dv_dibuja_lados_viga(struct viga_t *viga, BOOL recoger, lista_t *bordesI, lista_t *bordesD,
                          int16_t color_extremos, struct planta_uni_t *)
{
    // Collecting needs both lists: the left side and the origin end go to bordesI, the right side
    // and the far end to bordesD. When drawing, the lists are not used at all.
    if (recoger) {
        ASERTO_TEXTO(bordesI != NULL && bordesD != NULL, "bordesI != NULL && bordesD != NULL");
        if (bordesI == NULL || bordesD == NULL) return;
    }
    const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
    if (po == NULL || pe == NULL) return;
    // A beam this thin is drawn as one line and has no ends. Two sides on the same pixels would
    // cancel each other in XOR mode and the beam would vanish. When collecting, the single line
    // goes to bordesI only.
    if (vi_ancho(viga) <= 0.001) {
        const punto_t r = {(po[0].x + po[1].x) / 2, (po[0].y + po[1].y) / 2};
        const punto_t s = {(pe[0].x + pe[1].x) / 2, (pe[0].y + pe[1].y) / 2};
        // At each end the corner farther from the opposite end is taken and dropped on the axis,
        // so with skewed ends the single line still covers the full length of the beam.
        const punto_t *o = p_modulo2(&po[0], &s) > p_modulo2(&po[1], &s) ? &po[0] : &po[1];
        const punto_t *e = p_modulo2(&pe[0], &r) > p_modulo2(&pe[1], &r) ? &pe[0] : &pe[1];
        punto_t a = pie(o, &r, &s), b = pie(e, &r, &s);
        segmento(&a, &b, recoger, bordesI);
        return;
    }
    const punto_t *i0 = &po[0], *i1 = &pe[0], *d0 = &po[1], *d1 = &pe[1];
    // For this type the outer lines follow the special points, 0-1 on the left and 2-3 on the
    // right, on each side that has a flange. dv_dibuja_alas_viga then adds the ordinary side as a
    // hidden line.
    if (vi_tipo(viga) == VCAB_COLABORANTE && vi_num_puntos_esp(viga) == 4) {
        if (vi_ala_izquierda(viga) > 0.0) i0 = vi_punto_esp(viga, 0), i1 = vi_punto_esp(viga, 1);
        if (vi_ala_derecha(viga) > 0.0) d0 = vi_punto_esp(viga, 2), d1 = vi_punto_esp(viga, 3);
    }
    std::vector<punto_t> izq = {*i0, *i1}, der = {*d0, *d1};
    interrumpe_lados(viga, izq, der);
    dv_traza_lado(izq, recoger, bordesI);
    dv_traza_lado(der, recoger, bordesD);
    // A job wall returns before the change of colour, so the colour chosen for the wall is still
    // in force when its flanges and symbol are drawn.
    if (vi_tipo(viga) == VMURO_OBRA) return;
    if (!recoger) gcolor(color_extremos);
    dv_dibuja_extremo(viga, CIERTO, recoger, bordesI);
    dv_dibuja_extremo(viga, FALSO, recoger, bordesD);
}

/* ---------------------------------------------------------------- flanges and fills */

// One flange edge on the screen.  simple: one line, else a double one.
static void dv_dibuja_ala(double ala, BOOL oculta, BOOL simple, const punto_t *org, const punto_t *ext,
                          const punto_t *esp_a, const punto_t *esp_b, int lado)
{
    // The mask is not put back here. Callers restore it after each flange, otherwise the next line
    // would come out dashed as well.
    if (oculta) patron(PATRON_ALA_OCULTA);
    if (ala > 0.0) {
        // A flange narrower than two pixels at the present zoom is left out, since its edge would
        // run into the side line. The 1e-9 keeps a width of exactly two pixels on the drawn side
        // of the test.
        if (ala + 1e-9 < 2.0 * esc_PixelsAMetros(1.0)) return;
        if (esp_a == NULL || esp_b == NULL) return;
        dv_linea(esp_a, esp_b);
        if (!simple) linea_desplazada(esp_a, esp_b, 1.0);
    } else if (org != NULL && ext != NULL) {
        // one pixel outside the side: the outward normal's sign on the offset axis
        const double ux = ext->x - org->x, uy = ext->y - org->y;
        // A flange without width is shown as the side line moved one pixel outwards; on the side
        // itself XOR would erase it. The sign follows the axis linea_desplazada shifts on. For the
        // left side of a beam running to the right, ux 5 and uy 0 give the normal (0,5), so the
        // sign is +1 and the line goes above.
        const double nx = lado == 1 ? -uy : uy, ny = lado == 1 ? ux : -ux;
        const double signo = std::fabs(ux) >= std::fabs(uy) ? (ny >= 0 ? 1.0 : -1.0) : (nx >= 0 ? 1.0 : -1.0);
        linea_desplazada(org, ext, signo);
    }
}

// The flange of one side of a job-wall beam, when it has a width: hidden
// unless the side's view mark is set (always hidden under code 5), a single
// edge unless its border mark is set.
static void dv_dibuja_alas_muro(double ala, int16_t vista, int16_t borde, const punto_t *org, const punto_t *ext,
                                const punto_t *esp_a, const punto_t *esp_b, int lado)
{
    ASERTO_TEXTO(esp_a && esp_b, "org && ext");
    if (ala > 0.0) dv_dibuja_ala(ala, !(vista != 0 && !norma_5()), borde == 0, org, ext, esp_a, esp_b, lado);
}

static void dos_alas(struct viga_t *viga, BOOL oculta, BOOL simple, BOOL solo_anchas)
{
    const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
    const double izq = vi_ala_izquierda(viga), der = vi_ala_derecha(viga);
    const uint16_t antes = glinea_actual();
    // solo_anchas drops the offset line of a flange without width; the foundation beams ask for
    // this when they have been filled. The mask goes back after each side so that one flange does
    // not affect the other.
    if (!solo_anchas || izq > 0.0)
        dv_dibuja_ala(izq, oculta, simple, &po[0], &pe[0], vi_punto_esp(viga, 0), vi_punto_esp(viga, 1), 1);
    patron(antes);
    if (!solo_anchas || der > 0.0)
        dv_dibuja_ala(der, oculta, simple, &po[1], &pe[1], vi_punto_esp(viga, 2), vi_punto_esp(viga, 3), 0);
    patron(antes);
}

void dv_dibuja_alas_viga(struct viga_t *viga, struct planta_uni_t *planta)
{
    const int tipo = vi_tipo(viga);
    if (tipo == VPLANA || tipo == VTIPO_6 || tipo == BABACO || tipo == VPIL_PANTALLA) return;
    const uint16_t antes = glinea_actual();
    const int16_t colorAntes = gcolor_actual();
    // Job walls keep the colour already in force, which is the one that tells their floor group.
    // The other types that reach this point draw their flanges in 8, and the old colour returns at
    // the end.
    if (tipo != VMURO_OBRA) gcolor(8);
    switch (tipo) {
    case VPLANA_BOVEDILLA:
    case VCELOSIA:
    case VPRETENSADA:
        ASERTO_TEXTO(vi_puntos_esp(viga) && vi_puntos_org(viga) && vi_puntos_ext(viga),
                     "vi_puntos_esp(vi) && vi_puntos_org(vi) && vi_puntos_ext(vi)");
        if (vi_num_puntos_esp(viga) == 4) dos_alas(viga, CIERTO, CIERTO, FALSO);
        break;
    case VTIPO_7:
    case VTIPO_26:
    case VTIPO_27:
        rlm_rellena_viga(viga);
        break;
    case VCIMENTACION:
    case VT_CANTOF:
    case VT_INV_CANTOF: {
        ASERTO_TEXTO(vi_puntos_esp(viga) != NULL, "vi_puntos_esp(vi)");
        if (vi_num_puntos_esp(viga) != 4) break;
        // Design code 5 turns the rule round: VT_CANTOF flanges are hidden under the other codes
        // and visible under 5, while for the other two types they are visible under the other
        // codes and hidden under 5.
        const BOOL oculta = tipo == VT_CANTOF ? !norma_5() : norma_5();
        BOOL solo_anchas = FALSO;
        if (tipo == VCIMENTACION && !dp_interruptor(DP_NO_RELL_VCIM)) {
            rlm_rellena_viga(viga);
            solo_anchas = CIERTO;
        }
        dos_alas(viga, oculta, FALSO, solo_anchas);
        break;
    }
    case VMURO_OBRA: {
        ASERTO_TEXTO(vi_puntos_esp(viga) != NULL, "vi_puntos_esp(vi)");
        if (vi_num_puntos_esp(viga) != 4) break;
        double alaIzq = 0, alaDer = 0;
        int16_t vistaIzq = 0, bordeIzq = 0, vistaDer = 0, bordeDer = 0;
        vsec_geometria_muro(vi_seccion(viga), &alaIzq, &vistaIzq, &bordeIzq, &alaDer, &vistaDer, &bordeDer, NULL, NULL,
                            NULL, NULL);
        const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
        dv_dibuja_alas_muro(alaIzq, vistaIzq, bordeIzq, &po[0], &pe[0], vi_punto_esp(viga, 0), vi_punto_esp(viga, 1), 1);
        patron(antes);
        dv_dibuja_alas_muro(alaDer, vistaDer, bordeDer, &po[1], &pe[1], vi_punto_esp(viga, 2), vi_punto_esp(viga, 3), 0);
        patron(antes);
        dv_dibuja_simbolo_muro(viga, planta, planta != NULL ? pl_obra(planta) : &vdefObra, FALSO);
        break;
    }
    case VCAB_COLABORANTE: {
        const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
        // Width 0.0 is passed on purpose: it selects the branch that draws the beam's ordinary
        // side one pixel outwards. The real outer edge was already drawn from the special points
        // by dv_dibuja_lados_viga, so a flange here needs only this inner hidden line.
        if (vi_ala_izquierda(viga) > 0.0) dv_dibuja_ala(0.0, CIERTO, CIERTO, &po[0], &pe[0], NULL, NULL, 1);
        patron(antes);
        if (vi_ala_derecha(viga) > 0.0) dv_dibuja_ala(0.0, CIERTO, CIERTO, &po[1], &pe[1], NULL, NULL, 0);
        break;
    }
    default: ERROR_INTERNO(); break;
    }
    patron(antes);
    gcolor(colorAntes);
}

/* ---------------------------------------------------------------- articulated ends */

void dv_circulo_pantalla(const punto_t *centro, double r)
{
    // The centre and radius are pixels with y growing upwards, unlike most functions here, which
    // take plan coordinates. The flip to screen rows happens in this function, so callers must not
    // flip y themselves.
    if (centro == NULL) return;
    d_elipse((int16_t)std::lround(centro->x), (int16_t)(d_YSIZE() - 1 - std::lround(centro->y)),
             (int16_t)std::lround(r), (int16_t)std::lround(r));
}

namespace {

// Lets the same hinge and zigzag code serve the screen and the sheets: it either draws at once or
// stores points. Which of the two is fixed when the object is built, and the lists are touched
// only when dibujar is false.
struct marcas_t {
    BOOL dibujar;
    lista_t *circulos, *rayos;
    void segmento(const punto_t &p, const punto_t &q) const
    {
        if (dibujar) dv_linea(&p, &q);
        else {
            l_insertar_cola(p_crea(p.x, p.y), rayos);
            l_insertar_cola(p_crea(q.x, q.y), rayos);
        }
    }
    void circulo(const punto_t &c, double r) const
    {
        if (dibujar) {
            double x = c.x, y = c.y;
            esc_PuntoAPixels(&x, &y);
            const punto_t pc = {x, y};
            dv_circulo_pantalla(&pc, (double)esc_MetrosAPixels(r));
        } else {
            // A circle takes two places in the list: its centre, then a point whose x is the
            // radius. A circle at (2,3) of radius 0.05 is stored as (2,3), (0.05,0), so readers
            // must take the list two by two.
            l_insertar_cola(p_crea(c.x, c.y), circulos);
            l_insertar_cola(p_crea(r, 0), circulos);
        }
    }
};

punto_t mas(const punto_t &p, double t, double ux, double uy) { return punto_t{p.x + t * ux, p.y + t * uy}; }

// Where the axis leaves the column of a column support, seen from the other
// end; the support's point elsewhere.  *en_pilar tells which.
punto_t punto_marca(apoyo_t *ap, const punto_t &lejos, bool *en_pilar)
{
    const punto_t s = *ap_punto(ap);
    *en_pilar = false;
    if (ap_tipo(ap) != APO_PILAR || ap_elemento(ap) == NULL) return s;
    // The cut point comes back allocated and is released here once copied. If the line does not
    // cut the column, the support's own point is used and *en_pilar stays false, which changes
    // where the hinge circle is placed.
    punto_t *c = cv_corte_pilar_cercano(&lejos, &s, static_cast<struct bigpilar_t *>(ap_elemento(ap)));
    if (c == NULL) return s;
    const punto_t r = *c;
    mem_free(c);
    *en_pilar = true;
    return r;
}

// A hinge at mark point m, (ux, uy) pointing along the beam, L its drawn length.
void dv_dibuja_rotula(const marcas_t &mk, const punto_t &m, bool en_pilar, double ux, double uy, double ancho, double L)
{
    // The circle is centred on the column's face, or moved one radius along the beam so that it
    // touches the mark point elsewhere. With width 0.30, a length of 4 and no column, r is 0.05,
    // the centre lies 0.05 in and the stroke runs from there to 0.15. The limit L keeps the radius
    // within very short beams.
    const double r = std::fmin(ancho / 6.0, L);
    const punto_t c = en_pilar ? m : mas(m, r, ux, uy);
    mk.circulo(c, r);
    mk.segmento(c, mas(m, 3 * r, ux, uy));
}

// Eight strokes across the beam between the cross lines at m and d further on.
void dv_dibuja_zigzag(const marcas_t &mk, const punto_t &m, double ux, double uy, double ancho, double L)
{
    // The zigzag is 0.05 deep, or a third of the drawn length on beams shorter than 0.15, so the
    // marks of both ends fit.
    const double d = 3 * 0.05 > L ? L / 3 : 0.05;
    const double nx = -uy, ny = ux;   // towards the left side
    // s and e step down in turn by a quarter of the width, so each stroke starts where the last
    // one ended. With width 0.40 the strokes run 0.20 to 0.15, back to 0.10, on to 0.05, back to
    // 0, and so on until -0.20 joins -0.15.
    double s = ancho / 2, e = ancho / 2 - ancho / 8;   // offsets towards the left
    for (int k = 0; k < 8; k++) {
        mk.segmento(mas(m, s, nx, ny), mas(mas(m, d, ux, uy), e, nx, ny));
        if (k % 2 == 0) s -= ancho / 4;
        else e -= ancho / 4;
    }
}

}  // namespace

void dv_dibuja_marcas_articulacion(struct viga_t *viga, BOOL dibujar, lista_t *circulos, lista_t *rayos,
                                   struct planta_uni_t *planta)
{
    if (dibujar) ASERTO_TEXTO(circulos == NULL && rayos == NULL, "circ == NULL && ray == NULL");
    else ASERTO_TEXTO(circulos != NULL && rayos != NULL, "circ != NULL && ray != NULL");
    if (viga == NULL || planta == NULL || vi_num_trozos_viga(viga) == 0) return;
    // The asserts above only report. This test is what stops the function when collecting was
    // asked for without both lists.
    if (!dibujar && (circulos == NULL || rayos == NULL)) return;
    const bool org = vi_conexion_origen(viga, planta) != 0, ext = vi_conexion_extremo(viga, planta) != 0;
    if (!org && !ext) return;
    apoyo_t *aO = vi_apoyo_origen(viga), *aE = vi_apoyo_extremo(viga);
    const punto_t pO = *ap_punto(aO), pE = *ap_punto(aE);
    const double ang = std::atan2(pE.y - pO.y, pE.x - pO.x), c = std::cos(ang), s = std::sin(ang);
    bool enPilarO = false, enPilarE = false;
    // Each mark point is sought looking from the opposite support, so on a column it lands on the
    // face towards the beam. The drawn length L is then measured between the two mark points, not
    // between the supports.
    const punto_t mO = punto_marca(aO, pE, &enPilarO), mE = punto_marca(aE, pO, &enPilarE);
    const double L = std::hypot(mE.x - mO.x, mE.y - mO.y);
    const double ancho = vi_ancho(viga);
    const marcas_t mk = {dibujar, circulos, rayos};
    const bool armable = vi_es_armable(viga) != 0;
    if (org) {
        if (armable) dv_dibuja_rotula(mk, mO, enPilarO, c, s, ancho, L);
        else dv_dibuja_zigzag(mk, mO, c, s, ancho, L);
    }
    if (ext) {
        // The direction is reversed at the far end so that its mark also points into the beam. As
        // at the origin, vi_es_armable chooses between the hinge and the zigzag.
        if (armable) dv_dibuja_rotula(mk, mE, enPilarE, -c, -s, ancho, L);
        else dv_dibuja_zigzag(mk, mE, -c, -s, ancho, L);
    }
}

/* ---------------------------------------------------------------- one beam */

static int32_t posicion(struct viga_t *viga, struct planta_uni_t *planta)
{
    // Used only to name the beam in the internal warning; without a floor the number is 0.
    uint16_t pos = 0;
    if (planta != NULL) l_buscar_posicion(l_condicion_igual, viga, pl_vigas(planta), &pos);
    return pos;
}

void dv_dibuja_viga_bas(struct viga_t *viga, struct planta_uni_t *planta)
{
    ASERTO_TEXTO(viga != NULL, "vi");
    if (viga == NULL) return;
    if (vi_puntos_org(viga) == NULL || vi_puntos_ext(viga) == NULL) {
        aviso_interno("ERROR <dv_dibuja_viga_bas>: No se puede dibujar: %d", FALSO, posicion(viga, planta));
        return;
    }
    // The articulation marks come before the beam's colour is set, so they take the caller's
    // colour. This function sets neither XOR mode nor clipping: callers wrap it in
    // dv_atributos_viga and greponer.
    dv_dibuja_marcas_articulacion(viga, CIERTO, NULL, NULL, planta);
    const int16_t antes = gcolor_actual();
    gcolor(dv_color_viga(viga, planta, planta != NULL ? pl_obra(planta) : &vdefObra));
    // The colour in force on entry is passed for the end lines, so only the sides take the colour
    // of the beam's type or state.
    dv_dibuja_lados_viga(viga, FALSO, NULL, NULL, antes, planta);
    dv_dibuja_alas_viga(viga, planta);
    gcolor(antes);
}

static void eje_en_mapa(struct viga_t *viga, d_func_puntos_t linea)
{
    const punto_t *o = vi_punto_origen(viga), *e = vi_punto_extremo(viga);
    if (o != NULL && e != NULL) d_DibujaEnMapa(linea, o, e);
}

void dv_dibuja_viga_segun_modo(struct viga_t *viga, int16_t modo, struct planta_uni_t *planta)
{
    if (viga == NULL) return;
    // Modes other than the screen and the map draw nothing here. dv_dibuja_vigas differs: there
    // any mode but the screen draws the axes on the map.
    if (modo == PANTALLA) {
        dv_atributos_viga(7, -1);
        dv_dibuja_viga_bas(viga, planta);
        greponer();
    } else if (modo == MAPA) {
        eje_en_mapa(viga, vikp_linea_xor);
    }
}

void dv_dibuja_viga(struct viga_t *viga, int16_t pluma, int16_t con_eje, struct planta_uni_t *planta)
{
    if (!dp_hay_pantalla()) return;
    if (viga == NULL) return;
    dv_dibuja_viga_segun_modo(viga, PANTALLA, planta);
    // The outline saves the graphics state and leaves it open, and the greponer at the end of this
    // function closes it. Everything on the screen is drawn in XOR, so a second call with the same
    // arguments and an unchanged beam takes the highlight off again.
    dv_dibuja_contorno(viga, NULL, planta, FALSO, pluma);
    if (con_eje) {
        d_ClipMapa();
        eje_en_mapa(viga, vikp_linea_doble_xor);
    }
    greponer();
}

static BOOL pasa_filtro(struct viga_t *viga, int16_t filtro)
{
    const int tipo = vi_tipo(viga);
    // The switch for screen beams comes before the filter, so with it off they stay out whatever
    // filter is asked for. After that, 0 leaves BABACO beams out, -1 takes only those, and other
    // values take the rest as they come.
    if (tipo == VPIL_PANTALLA && !dp_interruptor(DP_VIGASPANT)) return FALSO;
    if (filtro == 0) return tipo != BABACO;
    if (filtro == -1) return tipo == BABACO;
    return CIERTO;
}

static void anade_pilar(apoyo_t *ap, lista_t *pilares)
{
    // A column shared by several beams enters the list once. Repeats would have it drawn again for
    // each beam that ends there.
    if (ap != NULL && ap_tipo(ap) == APO_PILAR && ap_elemento(ap) != NULL) l_insertar_unico(ap_elemento(ap), pilares);
}

void dv_dibuja_vigas(lista_t *vigas, int16_t modo, int16_t filtro, struct planta_uni_t *planta)
{
    if (!dp_hay_pantalla()) return;
    if (vigas == NULL) return;
    if (modo != PANTALLA) {
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = static_cast<viga_t *>(l_dato(n));
            if (pasa_filtro(vi, filtro)) eje_en_mapa(vi, vikp_linea_xor);
        }
        return;
    }
    dv_atributos_viga(7, -1);
    lista_t *pilares = s_redibuja_pilares_extremos ? l_crear() : NULL;
    const BOOL ampliada = dp_vista_ampliada();
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (!pasa_filtro(vi, filtro)) continue;
        if (ampliada) {
            double alto = 0, bajo = 0, izq = 0, der = 0;
            vi_limites(&alto, &bajo, &izq, &der, vi);
            punto_t a = {izq, bajo}, b = {der, alto};
            // Outside the window the beam is skipped before its columns are noted, so only the
            // columns of beams actually drawn are redrawn later.
            if (!dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &a, &b)) continue;
        }
        dv_dibuja_viga_bas(vi, planta);
        if (pilares != NULL) {
            anade_pilar(vi_apoyo_origen(vi), pilares);
            anade_pilar(vi_apoyo_extremo(vi), pilares);
        }
    }
    greponer();
    // The columns wait until the beams are finished and greponer has closed the XOR state set for
    // them, so they are drawn after all the lines that reach them.
    if (pilares != NULL) {
        dp_dibuja_pilares(pilares, PANTALLA);
        l_destruir(pilares);
    }
}

/* ---------------------------------------------------------------- outlines and highlights */

void dv_dibuja_contorno(struct viga_t *viga, struct trozo_viga_t *trozo, struct planta_uni_t *planta, BOOL repasar,
                        int16_t pluma)
{
    // Opens a saved graphics state that this function does not close, not even when it returns
    // early for a missing beam or missing corners. The caller must call greponer in every case.
    dv_atributos_viga(pluma, PATRON_CONTORNO);
    // Set again because dv_atributos_viga uses the mask only on two-colour screens; with more
    // colours it leaves a solid line.
    glinea(PATRON_CONTORNO);
    if (viga == NULL) return;
    const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
    if (po == NULL || pe == NULL) return;
    punto_t o0 = po[0], o1 = po[1], e0 = pe[0], e1 = pe[1];
    const uint16_t n = vi_num_trozos_viga(viga);
    if (trozo != NULL && n > 1) {
        // A first or last piece keeps the beam's own corners at its outer end, and only ends
        // between pieces are worked out from the support points. A beam with a single piece is
        // outlined whole.
        const BOOL primero = vi_trozo_viga(0, viga) == trozo, ultimo = vi_trozo_viga(static_cast<uint16_t>(n - 1), viga) == trozo;
        const punto_t *a = trv_punto_origen(trozo), *b = trv_punto_extremo(trozo);
        // a corner between pieces: the foot of the support point on the side line
        auto esquina = [](const punto_t *p, const punto_t &s0, const punto_t &s1) {
            punto_t f = pie(p, &s0, &s1);
            const double dx = s1.x - s0.x, dy = s1.y - s0.y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? ((f.x - s0.x) * dx + (f.y - s0.y) * dy) / l2 : 0;
            // HUGE_VAL marks a foot that falls beyond the side, as can happen with skewed ends.
            // The callers below then keep the beam's own corner instead.
            return (t < 0.0 || t > 1.0) ? punto_t{HUGE_VAL, HUGE_VAL} : f;
        };
        if (!primero && a != NULL) {
            punto_t f0 = esquina(a, po[0], pe[0]), f1 = esquina(a, po[1], pe[1]);
            if (f0.x != HUGE_VAL) o0 = f0;
            if (f1.x != HUGE_VAL) o1 = f1;
        }
        if (!ultimo && b != NULL) {
            punto_t f0 = esquina(b, po[0], pe[0]), f1 = esquina(b, po[1], pe[1]);
            if (f0.x != HUGE_VAL) e0 = f0;
            if (f1.x != HUGE_VAL) e1 = f1;
        }
    }
    // Draws the side lines once more in the beam's own colour before the outline. In XOR mode this
    // takes away lines drawn earlier in that colour, so the outline does not mix with them. A beam
    // without width has a single line and gets one pass, since a second would undo the first.
    if (repasar) {
        gcolor(dv_color_viga(viga, planta, planta != NULL ? pl_obra(planta) : &vdefObra));
        dv_linea(&o0, &e0);
        if (vi_ancho(viga) != 0.0) dv_linea(&o1, &e1);
        gcolor(pluma);
    }
    d_DibujaEnPantalla(vikp_linea_doble_xor, &o0, &e0);
    d_DibujaEnPantalla(vikp_linea_doble_xor, &e1, &o1);
}

void dv_pon_resaltar_secciones(BOOL si) { s_resaltar_secciones = si ? 1 : 0; }
void dv_pon_ver_coeficientes(BOOL si) { s_ver_coeficientes = si ? 1 : 0; }

void dv_resalta_vigas_de_seccion(struct datosSeccionViga *seccion, struct viga_t *viga_informacion,
                                 struct planta_uni_t *planta)
{
    if (!s_resaltar_secciones || seccion == NULL || planta == NULL) return;
    if (viga_informacion != NULL) {
        ASERTO_TEXTO(vi_secciones_iguales(seccion, vi_seccion(viga_informacion)),
                     "vi_secciones_iguales(seccion, vi_seccion(viga_informacion))");
        dv_dibuja_viga(viga_informacion, 12, 0, planta);
    }
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        // The informed beam was already drawn above in 12, and drawing it again in XOR would
        // remove it. The others with the same section get 13 beside it, or 12 when there is no
        // informed beam.
        if (vi == viga_informacion || !vi_secciones_iguales(seccion, vi_seccion(vi))) continue;
        dv_dibuja_viga(vi, viga_informacion != NULL ? 13 : 12, 0, planta);
    }
}

void dv_resalta_vigas_de_muro(uint16_t id_muro, struct planta_uni_t *planta)
{
    if (!dp_hay_pantalla()) return;
    ASERTO_TEXTO(id_muro != USHRT_MAX, "id_muro != USHRT_MAX");
    // USHRT_MAX is refused as a wall number, and the assert alone would not stop the search.
    if (planta == NULL || id_muro == USHRT_MAX) return;
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (vi_tipo(vi) == VMURO_OBRA && vi_id_muro(vi) == id_muro) dv_dibuja_viga(vi, 12, 0, planta);
    }
}

void dv_dibuja_viga_provisional(double ancho_izq, double ancho_der, const punto_t *p, const punto_t *q)
{
    if (!dp_hay_pantalla()) return;
    // Equal points are turned away here because the corners below divide by the distance between
    // them.
    if (p == NULL || q == NULL || p_igual(p, q)) return;
    gguardar();
    gmodo_xor();
    gcolor(7);
    ggrosor(0);
    d_ClipPantalla();
    // When both widths together come to one pixel or less, the two long sides would fall on each
    // other and cancel in XOR, so a single line is drawn.
    if (std::labs(static_cast<long>(esc_MetrosAPixels(ancho_izq + ancho_der))) <= 1) {
        dv_linea(p, q);
    } else {
        const double l = p_modulo2(p, q), ux = (q->x - p->x) / l, uy = (q->y - p->y) / l;
        // left normal (-uy, ux)
        const punto_t c[4] = {{p->x - uy * ancho_izq, p->y + ux * ancho_izq},
                              {q->x - uy * ancho_izq, q->y + ux * ancho_izq},
                              {q->x + uy * ancho_der, q->y - ux * ancho_der},
                              {p->x + uy * ancho_der, p->y - ux * ancho_der}};
        // The corners go round the rectangle: left at p, left at q, right at q, right at p.
        // Joining each one to the next, with the modulus closing the last to the first, draws
        // every side once. A repeated call with the same arguments removes the shape.
        for (int i = 0; i < 4; i++) dv_linea(&c[i], &c[(i + 1) % 4]);
    }
    greponer();
}

/* ---------------------------------------------------------------- extents */

void dv_amplia_caja(const punto_t *p, double *xmax, double *ymax, double *xmin, double *ymin)
{
    // The limits are passed with the maxima first, whereas caja takes the minima first. Callers
    // start from an inverted box, maxima at -DBL_MAX and minima at DBL_MAX, so the first point
    // sets all four.
    if (p == NULL) return;
    *xmax = std::fmax(*xmax, p->x);
    *ymax = std::fmax(*ymax, p->y);
    *xmin = std::fmin(*xmin, p->x);
    *ymin = std::fmin(*ymin, p->y);
}

static BOOL caja(double xmin, double ymin, double xmax, double ymax, punto_t **min, punto_t **max)
{
    // A box still inverted means that no point was added. The outputs are then left untouched;
    // otherwise they are new points that the caller must release.
    if (xmin > xmax || ymin > ymax) return FALSO;
    *min = p_crea(xmin, ymin);
    *max = p_crea(xmax, ymax);
    return CIERTO;
}

BOOL dv_limites_pilares(lista_t *pilares, punto_t **min, punto_t **max)
{
    double xmax = -DBL_MAX, ymax = -DBL_MAX, xmin = DBL_MAX, ymin = DBL_MAX;
    for (nodo_lista_t *n = pilares != NULL ? l_primero(pilares) : NULL; n != NULL; n = l_siguiente(n, pilares))
        dv_amplia_caja(bp_centro(static_cast<bigpilar_t *>(l_dato(n))), &xmax, &ymax, &xmin, &ymin);
    return caja(xmin, ymin, xmax, ymax, min, max);
}

BOOL dv_limites_vigas(lista_t *vigas, punto_t **min, punto_t **max)
{
    double xmax = -DBL_MAX, ymax = -DBL_MAX, xmin = DBL_MAX, ymin = DBL_MAX;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        // Only the two axis points of each beam count, not its width. dv_limites_planta makes room
        // for the rest with its margin.
        dv_amplia_caja(vi_punto_origen(vi), &xmax, &ymax, &xmin, &ymin);
        dv_amplia_caja(vi_punto_extremo(vi), &xmax, &ymax, &xmin, &ymin);
    }
    return caja(xmin, ymin, xmax, ymax, min, max);
}

BOOL dv_limites_cargas(lista_t *puntuales, lista_t *lineales, lista_t *superficiales, punto_t **min, punto_t **max)
{
    double xmax = -DBL_MAX, ymax = -DBL_MAX, xmin = DBL_MAX, ymin = DBL_MAX;
    for (nodo_lista_t *n = puntuales != NULL ? l_primero(puntuales) : NULL; n != NULL; n = l_siguiente(n, puntuales))
        dv_amplia_caja(static_cast<punto_t *>(car_elemento(static_cast<carga_puntual_t *>(l_dato(n)))), &xmax, &ymax,
                       &xmin, &ymin);
    for (nodo_lista_t *n = lineales != NULL ? l_primero(lineales) : NULL; n != NULL; n = l_siguiente(n, lineales)) {
        carga_lineal_t *c = static_cast<carga_lineal_t *>(l_dato(n));
        dv_amplia_caja(carl_origen(c), &xmax, &ymax, &xmin, &ymin);
        dv_amplia_caja(carl_extremo(c), &xmax, &ymax, &xmin, &ymin);
    }
    for (nodo_lista_t *n = superficiales != NULL ? l_primero(superficiales) : NULL; n != NULL;
         n = l_siguiente(n, superficiales)) {
        contorno_carga_t *co = static_cast<contorno_carga_t *>(car_elemento(static_cast<carga_superficial_t *>(l_dato(n))));
        // Only the outer outline of an area load is followed. Loads without a contour or enclosure
        // are passed over.
        lista_t *ext = co != NULL && co_recinto(co) != NULL ? co_exterior(co_recinto(co)) : NULL;
        for (nodo_lista_t *m = ext != NULL ? l_primero(ext) : NULL; m != NULL; m = l_siguiente(m, ext))
            dv_amplia_caja(static_cast<punto_t *>(l_dato(m)), &xmax, &ymax, &xmin, &ymin);
    }
    return caja(xmin, ymin, xmax, ymax, min, max);
}

static void libera(punto_t **p)
{
    if (*p != NULL) p_libera(*p);
    *p = NULL;
}

void dv_libera_limites(void)
{
    libera(&lim_org);
    libera(&lim_esq);
}

void dv_limites_guardados(punto_t **org, punto_t **esq)
{
    *org = lim_org;
    *esq = lim_esq;
}

static void al_salir(void) { dv_libera_limites(); }

BOOL dv_limites_refuerzos(array_t *refuerzos, punto_t **min, punto_t **max)
{
    if (refuerzos == NULL || min == NULL || max == NULL) return FALSO;
    // Reinforcement widens the extents only while the predetermined bars are on view, so that what
    // is not drawn does not move the limits. confgce_existe comes first because the options are
    // read through a pointer.
    if (!confgce_existe() || !confgce_opciones_vistas_armados()->ver_armaduras_predeterminadas) return FALSO;
    double xmax = -DBL_MAX, ymax = -DBL_MAX, xmin = DBL_MAX, ymin = DBL_MAX;
    for (uint32_t i = 0; i < arr_GetNumElementos(refuerzos); i++) {
        const refuerzo_arm_forjado_t *raf = static_cast<const refuerzo_arm_forjado_t *>(arr_GetPuntero(refuerzos, i));
        if (raf == NULL) continue;
        punto_t p[4];
        raf_contorno(raf, &p[0], &p[1], &p[2], &p[3]);
        for (const punto_t &q : p) dv_amplia_caja(&q, &xmax, &ymax, &xmin, &ymin);
    }
    if (xmin > xmax || ymin > ymax) return FALSO;
    *min = p_crea(xmin, ymin);
    *max = p_crea(xmax, ymax);
    return CIERTO;
}

// Returns 1 when the stored extents changed and 0 when they are as before, so a caller can tell
// whether the view has to be set up again. vacia, if given, tells whether the floor supplied no
// point.
int16_t dv_limites_planta(struct planta_uni_t *planta, int16_t *vacia)
{
    static BOOL registrado = FALSO;
    // The release at exit is registered on the first call only; the static flag keeps later calls
    // from adding it again.
    if (!registrado) {
        atexit(al_salir);
        registrado = CIERTO;
    }
    double xmax = -DBL_MAX, ymax = -DBL_MAX, xmin = DBL_MAX, ymin = DBL_MAX;
    punto_t *a = NULL, *b = NULL;
    // Adds one partial box and releases its two points, leaving a and b at NULL for the next
    // source. When a source has nothing it did not create any points, so returning early loses
    // none.
    auto une = [&](BOOL hay) {
        if (!hay) return;
        dv_amplia_caja(a, &xmax, &ymax, &xmin, &ymin);
        dv_amplia_caja(b, &xmax, &ymax, &xmin, &ymin);
        libera(&a);
        libera(&b);
    };
    if (planta != NULL) {
        une(dv_limites_pilares(pl_pilares(planta), &a, &b));
        une(dv_limites_vigas(pl_vigas(planta), &a, &b));
        une(dv_limites_cargas(pl_cargasp(planta), pl_cargasl(planta), pl_cargass(planta), &a, &b));
        une(dv_limites_refuerzos(pl_refuerzosArmForjado(planta), &a, &b));
        const dp_capas_t *capas = dp_capas();
        if (capas->limites_secciones != NULL) une(capas->limites_secciones(planta, &a, &b));
    }
    punto_t o, e;
    if (xmin <= xmax && ymin <= ymax) {
        // The margin of 2.0 goes round the real extents: points from (0,0) to (10,5) give (-2,-2)
        // to (12,7).
        o = punto_t{xmin - 2.0, ymin - 2.0};
        e = punto_t{xmax + 2.0, ymax + 2.0};
        if (vacia != NULL) *vacia = 0;
    } else {
        // An empty floor keeps the extents of the last call, so the view does not jump when the
        // last element goes. Only when nothing has been stored yet does the default box from -2 to
        // 40 come in.
        o = lim_org != NULL ? *lim_org : punto_t{-2.0, -2.0};
        e = lim_esq != NULL ? *lim_esq : punto_t{40.0, 40.0};
        if (vacia != NULL) *vacia = 1;
    }
    int16_t cambio = 0;
    // The stored point is replaced only when the corner differs. Pointers handed out by
    // dv_limites_guardados therefore hold through calls that change nothing, but not beyond one
    // that does.
    if (lim_org == NULL || !p_igual(lim_org, &o)) {
        libera(&lim_org);
        lim_org = p_crea(o.x, o.y);
        cambio = 1;
    }
    if (lim_esq == NULL || !p_igual(lim_esq, &e)) {
        libera(&lim_esq);
        lim_esq = p_crea(e.x, e.y);
        cambio = 1;
    }
    return cambio;
}

/* ---------------------------------------------------------------- job-wall symbol */

namespace {

struct recta_t {
    punto_t p, u;   // a point and the unit direction
};

BOOL corta(const recta_t &a, const punto_t &q0, const punto_t &q1, double *t)   // a meets segment q0-q1's line
{
    const double vx = q1.x - q0.x, vy = q1.y - q0.y;
    const double den = a.u.x * vy - a.u.y * vx;
    // Parallel lines have no meeting point and *t is left unset. Otherwise t is the distance along
    // a, with q0-q1 taken as an endless line: from (0,1) towards (1,0), the segment (3,0)-(3,5)
    // gives den 5 and t 3.
    if (std::fabs(den) < 1e-12) return FALSO;
    *t = ((q0.x - a.p.x) * vy - (q0.y - a.p.y) * vx) / den;
    return CIERTO;
}

punto_t en(const recta_t &r, double t) { return punto_t{r.p.x + t * r.u.x, r.p.y + t * r.u.y}; }

// Where the face from `lejos` to `cerca` enters the column bp (the face's
// end when it does not).
punto_t recorta(const punto_t &lejos, const punto_t &cerca, struct bigpilar_t *bp)
{
    punto_t *c = cv_corte_pilar_cercano(&lejos, &cerca, bp);
    const punto_t r = c != NULL ? *c : cerca;
    mem_free(c);
    return r;
}

// The column at a support where some beam other than a job wall meets.
struct bigpilar_t *pilar_con_vigas(struct apoyo_t *ap)
{
    if (ap == NULL || ap_tipo(ap) != APO_PILAR) return NULL;
    lista_t *vigas = ap_vigas(ap);
    // One beam that is not a job wall is enough. A column where only walls meet returns NULL, and
    // the symbol then runs on through it.
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        if (vi_tipo(static_cast<viga_t *>(l_dato(n))) != VMURO_OBRA)
            return static_cast<struct bigpilar_t *>(ap_elemento(ap));
    return NULL;
}

}  // namespace

void dv_dibuja_simbolo_muro(struct viga_t *viga, struct planta_uni_t *, struct obra_t *obra, BOOL plano)
{
    if (viga == NULL || obra == NULL || vi_puntos_org(viga) == NULL || vi_puntos_ext(viga) == NULL) return;
    muro_t *muro = mur_busca_muro(vi_id_muro(viga), obra_muros(obra));
    if (muro == NULL) return;
    punto_t a0 = vi_puntos_org(viga)[0], a1 = vi_puntos_ext(viga)[0];   // the two faces
    punto_t b0 = vi_puntos_org(viga)[1], b1 = vi_puntos_ext(viga)[1];
    // Both faces are cut back where they enter the column. The origin is done first, and the cuts
    // at the far end below start from the already shortened faces.
    if (struct bigpilar_t *bp = pilar_con_vigas(vi_apoyo_origen(viga))) a0 = recorta(a1, a0, bp), b0 = recorta(b1, b0, bp);
    if (struct bigpilar_t *bp = pilar_con_vigas(vi_apoyo_extremo(viga))) a1 = recorta(a0, a1, bp), b1 = recorta(b0, b1, bp);
    const double la = std::hypot(a1.x - a0.x, a1.y - a0.y);
    if (la < 1e-9) return;
    const recta_t A = {a0, {(a1.x - a0.x) / la, (a1.y - a0.y) / la}};
    // the normal from face A towards face B, and the thickness
    punto_t n = {-A.u.y, A.u.x};
    double t = (b0.x - a0.x) * n.x + (b0.y - a0.y) * n.y;
    // Turns the normal round if it points away from face B, so that t is a positive thickness and
    // a0 + t * n lies on the other face whichever way the wall was drawn.
    if (t < 0) n = punto_t{-n.x, -n.y}, t = -t;
    if (t < 1e-9) return;
    const double pixel = plano ? 0.0 : esc_PixelsAMetros(1.0);
    // the stretch both faces share, along A
    const auto proy = [&](const punto_t &p) { return (p.x - a0.x) * A.u.x + (p.y - a0.y) * A.u.y; };
    // With skewed ends the faces cover different stretches. If A runs from 0 to 4 and B projects
    // from 0.3 to 3.8, the shared stretch is 0.3 to 3.8 and its middle, 2.05, is where the pattern
    // starts.
    const double s0 = std::max(0.0, std::min(proy(b0), proy(b1))), s1 = std::min(la, std::max(proy(b0), proy(b1)));
    if (s1 <= s0) return;
    const double medio = (s0 + s1) / 2.0;
    const int32_t tipo = mur_tipo_muro(muro);
    if (tipo == MURO_HA_SOTANO) {
        double r = 0.03, c = 0.04;
        if (!plano) c = std::max(c, 3.0 * pixel);
        BOOL lineas = CIERTO;
        // The symbol must fit in the thickness t: 3c + 4r is 0.24 with the normal sizes. On a
        // sheet a wall of 0.20 fails twice, halves r to 0.015 and then needs only 0.18, so it
        // fits. On the screen c is first brought back to 0.04 without the lines, then both sizes
        // shrink; if that fails too, nothing is drawn.
        if (3 * c + 4 * r > t) {
            c = 0.04, lineas = FALSO;
            if (3 * c + 4 * r > t) {
                if (plano) r /= 2.0, lineas = CIERTO;
                else r = 2.0 * pixel, c /= 2.0;
                if (3 * c + 4 * r > t) return;
            }
        }
        // the bar lines, c inside each face between the wall's end lines
        for (int lado = 0; lado < 2; lado++) {
            const double off = lado == 0 ? c : t - c;
            const recta_t L = {{a0.x + off * n.x, a0.y + off * n.y}, A.u};
            double ti = 0, tf = 0;
            // Each line is run to where it meets the wall's end lines a0-b0 and a1-b1, so on
            // skewed ends the two lines start and finish at different distances.
            if (!corta(L, a0, b0, &ti) || !corta(L, a1, b1, &tf)) return;
            if (tf < ti) std::swap(ti, tf);
            if (lineas) {
                const punto_t p = en(L, ti), q = en(L, tf);
                pu_segmento_o_pantalla(&p, &q, plano);
            }
            // bars against the line on the inner side, from the middle every t
            const double dentro = (lado == 0 ? 1.0 : -1.0) * (r + (lado == 1 && !plano ? pixel : 0.0));
            // The circles keep 2.5 radii away from the ends, measured both on this line and on the
            // stretch shared by the faces.
            const double lo = std::max(ti, s0) + 2.5 * r, hi = std::min(tf, s1) - 2.5 * r;
            // The middle circle comes first, then those to each side, starting from k = 1 so that
            // the middle one is not repeated. With t 0.30 and the middle at 2.05 they fall at
            // 2.05, 2.35, 2.65 and so on, then at 1.75, 1.45. Each run stops at the first position
            // outside the limits.
            for (int sentido : {0, 1, -1}) {
                for (int k = sentido == 0 ? 0 : 1;; k++) {
                    const double s = medio + (sentido == 0 ? 0 : sentido * k * t);
                    if (s < lo - 1e-9 || s > hi + 1e-9) break;
                    const punto_t q = en(L, s);
                    const punto_t centro = {q.x + dentro * n.x, q.y + dentro * n.y};
                    pu_circulo_o_pantalla(&centro, r, plano);
                    if (sentido == 0) break;
                }
            }
        }
    } else if (tipo == MURO_FABRICA) {
        double d = 0.04;
        if (!plano) {
            d = std::max(d, 3.0 * pixel);
            // On the screen, once four pixels cover more than the 0.4 between joints the pattern
            // would close up, so it is not drawn.
            if (4.0 * pixel > 0.4) return;
        }
        // A joint is two lines across the wall, d apart. When d reaches half the thickness, a
        // single line is drawn instead and the half gap used in the limits becomes 0.
        const BOOL simple = d >= t / 2.0;
        const auto junta = [&](double s) {
            for (double x : simple ? std::vector<double>{s} : std::vector<double>{s - d / 2.0, s + d / 2.0}) {
                const punto_t p = en(A, x), q = {p.x + t * n.x, p.y + t * n.y};
                pu_segmento_o_pantalla(&p, &q, plano);
            }
        };
        const double ancho = simple ? 0.0 : d / 2.0;
        if (medio - ancho >= s0 + d && medio + ancho <= s1 - d) junta(medio);
        for (int sentido : {1, -1})
            for (int k = 1;; k++) {
                // Joints go every 0.4 both ways from the middle, while the whole joint stays d
                // clear of the ends. For a stretch from 0 to 2 with d 0.04 they fall at 1, 1.4,
                // 1.8, 0.6 and 0.2; 2.2 is past the limit of 1.96.
                const double s = medio + sentido * k * 0.4;
                if (s - ancho < s0 + d || s + ancho > s1 - d) break;
                junta(s);
            }
    } else {
        ERROR_INTERNO();
    }
}

/* ---------------------------------------------------------------- flanges on a sheet */

namespace {

void libera_punto(void *p) { p_libera(static_cast<punto_t *>(p)); }

struct alas_plano_t {
    lista_t *simples, *dobles;   // plain edges, flange edges
};

// One flange edge into its list: the special points' edge, or for a flange
// of no width the side moved 0.03 outwards; hidden edges dashed.
void ala_plano(alas_plano_t &l, double ala, BOOL oculta, BOOL simple, const punto_t *org, const punto_t *ext,
               const punto_t *esp_a, const punto_t *esp_b, int lado)
{
    punto_t p, q;
    if (ala > 0.0) {
        if (esp_a == NULL || esp_b == NULL) return;
        p = *esp_a, q = *esp_b;
    } else {
        // A flange without width has no edge of its own, so the line is taken from the special
        // points if given, or else from the side, and moved outwards. From (0,0) to (5,0) the left
        // side moves to y 0.03 and the right side to -0.03. Such a line goes with the plain edges
        // whatever was asked.
        const punto_t *a = esp_a != NULL ? esp_a : org, *b = esp_b != NULL ? esp_b : ext;
        if (a == NULL || b == NULL) return;
        const double L = std::hypot(b->x - a->x, b->y - a->y);
        if (L < 1e-9) return;
        const double ux = (b->x - a->x) / L, uy = (b->y - a->y) / L;
        const double s = lado == 1 ? 1.0 : -1.0;   // the left of the direction for the left side
        p = punto_t{a->x - s * 0.03 * uy, a->y + s * 0.03 * ux};
        q = punto_t{b->x - s * 0.03 * uy, b->y + s * 0.03 * ux};
        simple = CIERTO;
    }
    lista_t *destino = simple ? l.simples : l.dobles;
    if (oculta) {
        // The count passed for the dashes comes from the length: 3.0 divided by 0.25 is 12, halved
        // to 6. The division is cut to a whole number before halving.
        pu_discontinua(&p, &q, (int16_t)((int)(std::hypot(q.x - p.x, q.y - p.y) / 0.25) / 2), destino);
    } else {
        l_insertar_cola(p_copia(&p), destino);
        l_insertar_cola(p_copia(&q), destino);
    }
}

}  // namespace

void dv_dibuja_alas_viga_plano(struct viga_t *viga, struct planta_uni_t *planta, struct vplan_salida_t *salida,
                               BYTE pluma_a, BYTE pluma_b, const char *capa_a, const char *capa_b, int32_t divEscala)
{
    if (viga == NULL) return;
    const int tipo = vi_tipo(viga);
    // The lists exist from here on, so each case below leaves by break and not by return; the
    // drawing and release at the end must be reached whatever the type.
    alas_plano_t l = {l_crear(), l_crear()};
    const punto_t *po = vi_puntos_org(viga), *pe = vi_puntos_ext(viga);
    const BOOL cuatro = vi_puntos_esp(viga) != NULL && vi_num_puntos_esp(viga) == 4 && po != NULL && pe != NULL;
    const auto dos = [&](BOOL oculta, BOOL simple) {
        ala_plano(l, vi_ala_izquierda(viga), oculta, simple, &po[0], &pe[0], vi_punto_esp(viga, 0), vi_punto_esp(viga, 1), 1);
        ala_plano(l, vi_ala_derecha(viga), oculta, simple, &po[1], &pe[1], vi_punto_esp(viga, 2), vi_punto_esp(viga, 3), 0);
    };
    switch (tipo) {
    case VPLANA:
    case VTIPO_6:
    case BABACO:
    case VPIL_PANTALLA:
    case VTIPO_7:
    case VTIPO_26:
    case VTIPO_27: break;
    case VPLANA_BOVEDILLA:
    case VCELOSIA:
    case VPRETENSADA:
        ASERTO_TEXTO(vi_puntos_esp(viga) && vi_puntos_org(viga) && vi_puntos_ext(viga),
                     "vi_puntos_esp(vi) && vi_puntos_org(vi) && vi_puntos_ext(vi)");
        if (cuatro) dos(CIERTO, CIERTO);
        break;
    case VCIMENTACION:
    case VT_CANTOF:
    case VT_INV_CANTOF:
        ASERTO_TEXTO(vi_puntos_esp(viga) != NULL, "vi_puntos_esp(vi)");
        // Uses the same hidden rule as on the screen, but without the fill, so flanges without
        // width also get their line here.
        if (cuatro) dos(tipo == VT_CANTOF ? !norma_5() : norma_5(), FALSO);
        break;
    case VMURO_OBRA: {
        ASERTO_TEXTO(vi_puntos_esp(viga) != NULL, "vi_puntos_esp(vi)");
        if (!cuatro) break;
        double alaIzq = 0, alaDer = 0;
        int16_t vistaIzq = 0, bordeIzq = 0, vistaDer = 0, bordeDer = 0;
        vsec_geometria_muro(vi_seccion(viga), &alaIzq, &vistaIzq, &bordeIzq, &alaDer, &vistaDer, &bordeDer, NULL, NULL,
                            NULL, NULL);
        if (alaIzq > 0.0)
            ala_plano(l, alaIzq, !(vistaIzq != 0 && !norma_5()), bordeIzq == 0, &po[0], &pe[0], vi_punto_esp(viga, 0),
                      vi_punto_esp(viga, 1), 1);
        if (alaDer > 0.0)
            ala_plano(l, alaDer, !(vistaDer != 0 && !norma_5()), bordeDer == 0, &po[1], &pe[1], vi_punto_esp(viga, 2),
                      vi_punto_esp(viga, 3), 0);
        dv_dibuja_simbolo_muro(viga, planta, planta != NULL ? pl_obra(planta) : &vdefObra, CIERTO);
        break;
    }
    case VCAB_COLABORANTE:
        if (po == NULL || pe == NULL) break;
        // The width 1.0 only selects the branch that takes the given edge as it is. The beam's own
        // corners go in place of the special points, so the hidden line lies exactly on the side,
        // without the outward shift used on the screen.
        if (vi_ala_izquierda(viga) > 0.0) ala_plano(l, 1.0, CIERTO, CIERTO, NULL, NULL, &po[0], &pe[0], 1);
        if (vi_ala_derecha(viga) > 0.0) ala_plano(l, 1.0, CIERTO, CIERTO, NULL, NULL, &po[1], &pe[1], 0);
        break;
    default: ERROR_INTERNO(); break;
    }
    pu_dibuja_lista(salida, l.simples, 'L', pluma_a, capa_a, 0, divEscala, libera_punto);
    pu_dibuja_lista(salida, l.dobles, 'L', pluma_b, capa_b, 0, divEscala, libera_punto);
    l_destruir(l.simples);
    l_destruir(l.dobles);
}

/* ---------------------------------------------------------------- wall chain ends and levels */

void dv_esquinas_extremo_muro(struct apoyo_t *ap, struct viga_t *viga, punto_t *p1, punto_t *p2, BOOL primero)
{
    if (ap == NULL || viga == NULL || p1 == NULL || p2 == NULL) return;
    // Finds which end of the beam touches the support, because its corners must come from that
    // end. A chain of walls may hold beams drawn in either direction.
    const BOOL origen = ap_mismo_apoyo(vi_apoyo_origen(viga), ap);
    if (!origen) ASERTO_TEXTO(ap_mismo_apoyo(vi_apoyo_extremo(viga), ap), "ap_mismo_apoyo(vi_apoyo_extremo(viga), ap)");
    const punto_t *pts = origen ? vi_puntos_org(viga) : vi_puntos_ext(viga);
    const uint16_t n = origen ? viga->num_puntos_org : viga->num_puntos_ext;
    if (pts == NULL || n < 2) return;
    // An end with four or more points offers two pairs: the first is taken when primero is set,
    // the last otherwise, so four points give k 0 or 2. With two or three points only the first
    // pair is available.
    const uint16_t k = primero || n < 4 ? 0 : (uint16_t)(n - 2);   // the first pair, or the last
    *p1 = pts[k], *p2 = pts[k + 1];
}

BOOL dv_extremos_y_cotas_muro(BOOL primero, struct muro_t *muro, struct planta_uni_t *planta, uint16_t npl,
                              struct obra_t *obra, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4,
                              double *sup_max, double *inf_min)
{
    ASERTO_TEXTO(sup_max != NULL && inf_min != NULL, "sup_max != NULL && inf_min != NULL");
    // From here on a return of FALSO leaves the levels at these inverted starting values, which
    // must not be used as real heights.
    if (sup_max == NULL || inf_min == NULL) return FALSO;
    *sup_max = -DBL_MAX, *inf_min = DBL_MAX;
    if (muro == NULL || planta == NULL) return FALSO;
    struct apoyo_t *primerAp = NULL, *ultimoAp = NULL;
    lista_t *cadena = contmur_vigas_muro(muro, planta, npl, obra, &primerAp, &ultimoAp, NULL, NULL, NULL);
    if (cadena == NULL) return FALSO;
    // The chain is a list made for this call and has to be destroyed on every way out, including
    // when it is empty. Reading its head and tail needs at least one beam.
    if (l_vacia(cadena)) {
        l_destruir(cadena);
        return FALSO;
    }
    viga_t *primera = static_cast<viga_t *>(l_cabeza(cadena)), *ultima = static_cast<viga_t *>(l_cola(cadena));
    dv_esquinas_extremo_muro(primerAp, primera, p1, p2, primero);
    // primero affects only the first end of the chain; the last end is asked for its last pair of
    // corners. If an end has fewer than two points, its output corners keep the values they came
    // in with.
    dv_esquinas_extremo_muro(ultimoAp, ultima, p3, p4, FALSO);
    for (nodo_lista_t *n = l_primero(cadena); n != NULL; n = l_siguiente(n, cadena)) {
        double sup = 0, inf = 0, desnivel = 0, cforj = 0;
        // The levels are taken over every beam of the chain, so a wall whose beams lie at
        // different heights gives its highest top and its lowest bottom.
        vi_cotas_bas(planta, static_cast<viga_t *>(l_dato(n)), &sup, &inf, &desnivel, &cforj);
        *sup_max = std::max(*sup_max, sup);
        *inf_min = std::min(*inf_min, inf);
    }
    l_destruir(cadena);
    return CIERTO;
}

// dienv.cpp - the envelope sheet of a beam alignment (dienv.h).
#include "dienv.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "aliviga.h"
#include <algorithm>
#include "contviga.h"
#include "pantuni.h"
#include "trozovig.h"
#include "listas.h"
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

// Draws one beam alignment's sheet: titles, then moment, shear and torsion diagrams stacked from
// top to bottom. dienv_dibuja_aliviga builds the stations with denvest, shares out the height,
// sets the scale and zero line in a hoja_t, and has eje, apoyos and curvas draw through linea_d
// and texto_d. Plan coordinates and paper millimetres are mixed, with mm converting between them.
// The station set must live until the last curve is drawn and is then released, while the support
// labels are copied to s_rotulos and outlast it.
#define MODULO_FUENTE "dienv"
#define MSG_SIN_ALTURA "#2963#"

namespace {

// Paper millimetres. RESERVA is taken off the height twice, ENTRE lies between two diagrams, and
// ESPACIO is the least gap between value labels.
const double MARGEN = 8, RESERVA = 8, HUECO_IZQ = 2, ENTRE = 10, ESPACIO = 1.5;

struct rotulo_apoyo_t {
    // Equal abscissae mean a support named at a point, different ones a support with a width;
    // apoyos tells them apart by this.
    float x1, x2;
    std::string ref;
};

// One sheet being drawn.
struct hoja_t {
    array_t *elementos;
    // Scale denominator: a paper length in mm times E / 1000 is a plan length, so 8 mm at 1:50 is
    // 0.4.
    double E;
    double x0;          // abscissa of the alignment's start
    double izq;         // left offset of the value axes, mm
    // This field and those below are set anew for each diagram before eje, apoyos and curvas run.
    double ky;          // plan units per force unit of the diagram drawn
    double y0;          // its zero line, mm
    double vmin, vmax;  // its value range
};

const elemento_plano_t *elemento(const hoja_t &h, int i)
{
    // The cast makes a negative index huge, so one comparison rejects both ends of the range.
    return h.elementos != NULL && (uint32_t)i < arr_GetNumElementos(h.elementos)
               ? static_cast<const elemento_plano_t *>(arr_GetPuntero(h.elementos, (uint32_t)i))
               : NULL;
}
double altura(const hoja_t &h, int i)
{
    // A missing element or a height of 1e300 and above counts as 0, which callers must expect: the
    // sheet is abandoned if the title height is 0.
    const elemento_plano_t *e = elemento(h, i);
    return e != NULL && e->altura < 1e300 ? e->altura : 0.0;
}
double mm(const hoja_t &h, double v) { return v * h.E / 1000.0; }

void texto(const hoja_t &h, double x, double y, double alto, double angulo, const char *t, BYTE justificacion,
           double dx, double dy, int el)
{
    const elemento_plano_t *e = elemento(h, el);
    // Without its drawing element a text is skipped silently; linea does the same.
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
    // The abscissa loses the alignment's start and gains the axis offset, and the value is scaled
    // by ky and raised to the zero line. Both ends may be shifted in mm, which makes ticks out of
    // a single point.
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
        // Four ticks divide a step into fifths: from 10 with a step of 5 they stand at 11, 12, 13
        // and 14, and they stop at the limits of the axis.
        const double v = desde + (arriba ? 1 : -1) * k * paso / 5;
        if (v >= h.vmax || v <= h.vmin) break;
        linea_d(h, h.x0, v, h.x0, v, 0, 1, 1);
    }
}

void eje(const hoja_t &h, int diagrama, const char *titulo)
{
    ASERTO_TEXTO(diagrama >= 0 && diagrama <= 2, "diagrama");
    // The step is the text height plus the gap, turned into force units, so labels do not overlap.
    // At 1:50 with height 0.1 and ky 0.02 it is (0.075 + 0.1) / 0.02 = 8.75, rounded up to 10.
    const double paso = dienv_redondea_paso(((h.E * ESPACIO / 1000) + altura(h, 0)) / h.ky);
    // Moments are drawn with M- upwards as positive values, so their labels get the opposite sign.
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
    // Torsion shares the moment's unit; only diagram 1, the shear, takes the plain force unit.
    texto_d(h, h.x0, h.vmax, 0, unidad(diagrama != 1).c_str(), 12, 0, 0, 0);
    for (double v = -paso; v > h.vmin; v -= paso) {
        snprintf(t, sizeof t, "%g", signo * v);
        texto_d(h, h.x0, v, 0, t, 15, -2, 0, 0);
        linea_d(h, h.x0, v, h.x0, v, 0, 2, 0);
        marcas_menores(h, paso, v, FALSO);
    }
    // The title stands four text heights plus 2 mm left of the axis, clear of the value labels;
    // the height is turned into mm first because the offset is on paper.
    texto_d(h, h.x0, (h.vmax + h.vmin) / 2, M_PI / 2, titulo, 14, -(4 * altura(h, 0) * 1000 / h.E + 2), 0, 0);
    linea_d(h, h.x0, h.vmax, h.x0, h.vmin, 0, 0, 1);
}

void rotulo_extremo(const hoja_t &h, const denv_zona_t &z, int diagrama, BOOL arriba, double extremo_lado)
{
    const double e = std::round(100 * z.extremo) / 100;
    char t[32];
    snprintf(t, sizeof t, "%g", diagrama == 0 ? -e : e);
    // The label is written upright, so its length, estimated as one text height per character, is
    // measured along the value axis.
    const double L = std::strlen(t) * altura(h, 8);
    // Distance from this peak to the largest one on its side. The zone that holds that extreme
    // gets 0 and so takes the second branch.
    const double d = std::fabs((extremo_lado - z.extremo) * h.ky);
    const BOOL cortante = diagrama == 1;
    const double off = cortante ? 0 : 1;
    BYTE j;
    double dy;
    // With enough room the label goes outwards from the peak; otherwise justification and offset
    // are reversed so that it stays within the diagram's height.
    if (d > L) {
        j = arriba ? (cortante ? 10 : 13) : (cortante ? 9 : 15);
        dy = arriba ? off : -off;
    } else {
        j = arriba ? (cortante ? 12 : 15) : (cortante ? 7 : 13);
        dy = arriba ? -off : off;
    }
    const int32_t s = z.estacion_extremo;
    // Guards the index into the abscissae, since stations count from 1.
    if (s < 1 || s > denv_estaciones()->num_estaciones) return;
    texto_d(h, denv_estaciones()->abscisa[(size_t)s - 1], z.extremo, M_PI / 2, t, j, 0, dy, 8);
}

void apoyos(const hoja_t &h, const std::vector<rotulo_apoyo_t> &r)
{
    for (const rotulo_apoyo_t &a : r) {
        if (!a.ref.empty()) texto_d(h, (a.x1 + a.x2) / 2.0, 0, 0, a.ref.c_str(), 2, 0, 0, 7);
        // A support with a width gets a 3 mm mark at both ends, a point support one of 1.75 mm,
        // all hanging down from the zero line.
        const BOOL tramo = a.x1 != a.x2;
        auto marca = [&](double x, double largo) {
            linea(h, x - h.x0 + mm(h, h.izq), mm(h, h.y0), x - h.x0 + mm(h, h.izq), mm(h, h.y0 - largo), 7);
        };
        marca(a.x1, tramo ? 3 : 1.75);
        if (tramo) marca(a.x2, 3);
    }
}

// The beam a beam support belongs to (NULL for a column support).
viga_t *viga_principal(apoyo_t *ap)
{
    if (ap == NULL || ap_tipo(ap) == APO_PILAR) return NULL;
    return ap_viga_principal(ap, FALSO, 255, NULL, NULL);
}

std::string referencia(apoyo_t *ap)
{
    const ref_brochal_t *r = ap != NULL && ap_lleva_referencia(ap) ? ap_referencia(ap) : NULL;
    if (r == NULL) return "";
    // The length is bounded by the array, so a reference that fills it without a terminator is
    // still read correctly.
    return std::string(r->texto, strnlen(r->texto, sizeof r->texto));
}

// A beam support where a beam other than its own, with a width, meets.
BOOL apoyo_con_viga_cruzada(apoyo_t *ap)
{
    if (ap == NULL || ap_tipo(ap) == APO_PILAR) return FALSO;
    viga_t *principal = viga_principal(ap);
    // The list belongs to this function and is destroyed before it returns, which is why the loop
    // ends through hay and not by a return.
    lista_t *l = ap_vigas(ap);   // a new list
    BOOL hay = FALSO;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && !hay; n = l_siguiente(n, l)) {
        const viga_t *vi = static_cast<const viga_t *>(l_dato(n));
        hay = vi != NULL && vi != principal && vi_ancho(vi) > 0;
    }
    if (l != NULL) l_destruir(l);
    return hay;
}

BOOL de_viga(apoyo_t *ap) { return ap != NULL && ap_tipo(ap) != APO_PILAR; }

// A label of a support: a column by its name over [x1, x2], a beam support
// of a shear wall by the wall's first column over [x1, x2], any other by its
// reference at the middle.
rotulo_apoyo_t crea_rotulo(apoyo_t *ap, float x1, float x2, planta_uni_t *planta)
{
    // The order of the cases matters: a column first, then a shear wall's beam, then the plain
    // reference. A column or wall without a name gives an empty label, which still gets its marks.
    if (ap != NULL && ap_tipo(ap) == APO_PILAR && ap_elemento(ap) != NULL) {
        const char *n = bp_nombre(static_cast<const bigpilar_t *>(ap_elemento(ap)));
        return {x1, x2, n != NULL ? n : ""};
    }
    viga_t *vp = viga_principal(ap);
    if (vp != NULL && vi_tipo(vp) == VPIL_PANTALLA && planta != NULL) {
        int32_t i = 0;
        const pantalla_uni_t *pa = paun_pantalla_de_viga(vp, pl_pantallas(planta), &i);
        const bigpilar_t *bp = pa != NULL ? paun_primer_pilar(pa) : NULL;
        const char *n = bp != NULL ? bp_nombre(bp) : NULL;
        return {x1, x2, n != NULL ? n : ""};
    }
    // The reference case gives up the width: a support from 4.0 to 4.6 is named at 4.3 with the
    // short mark.
    const float m = (x1 + x2) / 2;
    return {m, m, referencia(ap)};
}

// The support labels, walking the alignment's pieces as its stations were
// built: a support piece names its support over its span; where beams meet
// without one the support is named at a point, and so is each intermediate
// support at a bar's end; the last support only over a support piece after
// the last beam.  N is the next support to be named, L the one being named,
// A the one named at the beam's start.
std::vector<rotulo_apoyo_t> rotulos_apoyos(aliviga_t *alvi, planta_uni_t *planta, int16_t numero)
{
    std::vector<rotulo_apoyo_t> r;
    const denv_estaciones_t &e = *denv_estaciones();
    if (planta == NULL) return r;
    BOOL apIni = FALSO, apFin = FALSO;
    alvi_extremos_con_datos(&apIni, &apFin, alvi);
    const uint16_t n = alvi_num_vigas(alvi);
    // Must step through the pieces exactly as denv_estaciones_aliviga appended them, since the
    // label positions are read from the stations by piece number.
    int32_t k = 0;   // next piece
    // Pieces count from 0 here, so piece 2 covers indices 30 to 44 of the abscissae.
    auto x_ini = [&](int32_t pz) { return e.abscisa[(size_t)pz * DENV_ESTACIONES_TRAMO]; };
    auto x_fin = [&](int32_t pz) { return e.abscisa[(size_t)pz * DENV_ESTACIONES_TRAMO + DENV_ESTACIONES_TRAMO - 1]; };
    auto es_apoyo = [&](int32_t pz) { return pz < e.numInt && e.apoyo[(size_t)pz] == 1; };
    // First support in walking order: a reversed beam is entered at its far end.
    auto primera = [&](viga_t *vi, BOOL directa) { return directa ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi); };
    viga_t *vi0 = alvi_viga(0, alvi, planta);
    apoyo_t *N = vi0 != NULL ? primera(vi0, alvi_sentido_directo(1, alvi)) : NULL;
    viga_t *anterior = NULL, *ultima = NULL;
    BOOL directa = CIERTO;
    for (uint16_t i = 1; i <= n && k < e.numInt; i++) {
        viga_t *vi = alvi_viga((uint16_t)(i - 1), alvi, planta);
        directa = alvi_sentido_directo(i, alvi);
        apoyo_t *L = N, *A = NULL;
        uint16_t pasados = 0;
        BOOL sobre_viga = FALSO;
        const uint16_t trozos = vi != NULL ? vi_num_trozos_viga(vi) : 0;
        // Moves N to the far support of the next span, passing over beam supports where no other
        // beam with a width meets. It leaves NULL once the spans run out.
        auto avanza = [&]() {
            do {
                if (pasados >= trozos) {
                    N = NULL;
                    return;
                }
                // A reversed beam is walked from its last span: with 4 spans the first one taken
                // has index 3.
                trozo_viga_t *t = vi_trozo_viga(directa ? pasados : (uint16_t)(trozos - 1 - pasados), vi);
                N = t != NULL ? (directa ? trv_extremo(t) : trv_origen(t)) : NULL;
                pasados++;
            } while (N != NULL && ap_tipo(N) == APO_VIGA && !apoyo_con_viga_cruzada(N));
        };
        // The first beam has no node before it, so its support piece depends on apIni; later beams
        // ask the node they share with the previous one.
        const BOOL pieza = i == 1 ? apIni : alvi_nudo_con_datos((uint16_t)(i - 1), alvi);
        if (pieza && es_apoyo(k)) {
            // N may have been used up by the previous beam, so the support is fetched again from
            // the beam itself.
            if (L == NULL && vi != NULL) L = primera(vi, directa);
            r.push_back(crea_rotulo(L, x_ini(k), x_fin(k), planta));
            k++;
            avanza();
        } else {
            // The alignment starts on a beam support without a support piece; its label is put off
            // to the end of the first bar.
            if (i == 1 && N != NULL && ap_tipo(N) == APO_VIGA) {
                sobre_viga = CIERTO;
                avanza();
            } else {
                // The same beam twice in a row is not a new start, so its support is not named
                // again.
                if (L != NULL && vi != anterior) {
                    const float x = x_ini(k);
                    r.push_back(crea_rotulo(L, x, x, planta));
                    // A keeps the support just named for the alignment test at the bar ends below,
                    // and clearing L makes the next line move N on.
                    A = L;
                    L = NULL;
                }
                if (L == NULL) avanza();
            }
        }
        const uint16_t m = alvi_num_barras_viga((uint16_t)(i - 1), alvi);
        for (uint16_t j = 1; j <= m && k < e.numInt; j++, k++) {
            // Real plan point of the bar's end, needed because the abscissae are unfolded and give
            // no position.
            const punto_t fin = e.ejes.empty() ? punto_t{0, 0}
                                               : e.ejes[(size_t)k * DENV_ESTACIONES_TRAMO + DENV_ESTACIONES_TRAMO - 1];
            // The last bar's end is left out: it is the beam's end, which the next beam or the
            // closing support piece names.
            const BOOL intermedio = j < m && alvi_brochal(j, (uint16_t)(i - 1), alvi) != 0;
            if (intermedio || (j == 1 && sobre_viga)) {
                punto_t p = fin;
                // In these cases N is not used up and L stays as it was: the support put off
                // above, or nothing if none is pending.
                const BOOL excepcion =
                    (j == 1 && sobre_viga) || (de_viga(A) && cv_encuentro_no_alineado(&p, A, FALSO, NULL));
                if (!excepcion) {
                    L = N;
                    avanza();
                    // If the walk did not move on, N is cleared so that the same support is not
                    // named twice.
                    if (N == L) N = NULL;
                }
            } else {
                L = NULL;
            }
            if (L != NULL) {
                const float x = x_fin(k);
                rotulo_apoyo_t t = {x, x, referencia(L)};
                if (t.ref.empty() && getenv("VELKTEST") != NULL)
                    aviso_interno("Listados de envolventes: referencia incorrecta en alineacion %d del grupo %d", FALSO,
                                  (int)numero, (int)pl_nGrupo_planta(planta));
                r.push_back(t);
                if (L == N) N = NULL;
            }
        }
        anterior = ultima = vi;
    }
    // directa still holds the sense of the last beam walked, and so picks the support at the far
    // end.
    if (ultima != NULL && apFin && es_apoyo(k)) {
        apoyo_t *L = directa ? vi_apoyo_extremo(ultima) : vi_apoyo_origen(ultima);
        r.push_back(crea_rotulo(L, x_ini(k), x_fin(k), planta));
    }
    return r;
}

// Own copies, so they remain readable after the stations are released; the next sheet replaces
// them.
std::vector<rotulo_apoyo_t> s_rotulos;   // of the last sheet, for the tests

void curvas(const hoja_t &h, int f, int el, int diagrama, BOOL arriba)
{
    const denv_estaciones_t &e = *denv_estaciones();
    for (const denv_zona_t *z : e.zonas[f]) {
        // The outline starts on the zero line where the zone begins, runs through the zone's
        // stations and returns to zero at x_fin.
        double a = z->x_inicio, v = 0;
        for (int32_t s = z->primera; s <= z->ultima && s <= e.num_estaciones; s++) {
            const double b = e.abscisa[(size_t)s - 1], w = e.valores[f][(size_t)s - 1];
            linea_d(h, a, v, b, w, 0, 0, el);
            a = b, v = w;
        }
        linea_d(h, a, v, z->x_fin, 0, 0, 0, el);
        // A peak below 0.005 would be rounded to 0 in its label, so it gets none.
        if (std::fabs(z->extremo) >= 0.005) rotulo_extremo(h, *z, diagrama, arriba, e.extremos[f]);
    }
}

}  // namespace

// Rounds up to a fixed series, then to tens and hundreds: 3 gives 5, 12 gives 20, 130 gives 200.
// The comparisons are strict, so 5 itself gives 10. The least result is 0.01, which keeps the
// loops of eje advancing.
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

int dienv_num_rotulos(void) { return (int)s_rotulos.size(); }
const dienv_rotulo_t *dienv_rotulo(int i)
{
    // One static result is reused, so the caller must copy it before asking for another label; a
    // long reference is cut to fit.
    static dienv_rotulo_t r;
    if (i < 0 || i >= (int)s_rotulos.size()) return NULL;
    r.x1 = s_rotulos[(size_t)i].x1, r.x2 = s_rotulos[(size_t)i].x2;
    snprintf(r.ref, sizeof r.ref, "%s", s_rotulos[(size_t)i].ref.c_str());
    return &r;
}

int dienv_dibuja_aliviga(aliviga_t *alvi, int16_t numero, array_t *elementos, const pl_envol_vigas_t *o,
                         planta_uni_t *planta)
{
    s_rotulos.clear();
    if (alvi == NULL || o == NULL || !alvi_tiene_datos(alvi)) return 0;
    // Built with hoja set, so that a shear or torsion zone closed at a support ends at the
    // previous station instead of at 0, where its curve would run back across the sheet.
    if (!denv_calcula_estaciones(alvi, NULL, CIERTO)) {
        if (denv_no_coincide()) aviso_interno("#2960#", FALSO);
        denv_libera_estaciones();
        return 0;
    }
    const denv_estaciones_t &e = *denv_estaciones();
    hoja_t h = {elementos, (double)(o->divEscala > 0 ? o->divEscala : SELPORT_ESCALA_ENVOLVENTES), 0, 0, 1, 0, 0, 0};
    punto_t *org = NULL, *ext = NULL;
    alvi_origen_extremo(&org, &ext, alvi);
    h.x0 = org->x;
    const double ultimo = e.num_estaciones > 0 ? e.abscisa[(size_t)e.num_estaciones - 1] : h.x0;
    // ranges, at least 0.03 around zero
    float ext_[DENV_FAMILIAS];
    // Copied because the ranges may be widened below, while the station set is read-only here.
    for (int f = 0; f < DENV_FAMILIAS; f++) ext_[f] = e.extremos[f];
    // Opens a range that is too small to 0.015 on either side, so that the scale is not divided by
    // almost nothing: 0.01 and 0 become 0.015 and -0.015. A side already beyond that is kept. The
    // tolerant form accepts a range up to 0.00005 short of 0.03.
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
    // The cast matters: toupper is undefined for the negative values that accented characters may
    // have.
    for (char &c : t1) c = (char)toupper((unsigned char)c);
    if (h6 > 0) {
        // Characters that fit the sheet's height, each taken as wide as the text is high: 297 mm
        // less 16, with text of 3 mm, gives 93.
        int cabe = (int)((o->tamanyoVertical - 2 * RESERVA) / (h6 * 1000 / h.E));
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
    // Room in mm for the two title lines, the diagram title and the axis labels, so it grows with
    // the text heights.
    h.izq = std::round((6.5 * h0 + 2.25 * h6) * 1000 / h.E + MARGEN + HUECO_IZQ);
    const int ancho = (int)std::lround(std::ceil((ultimo - h.x0) * 1000 / h.E) + h.izq);
    // heights
    const int n = (o->dibujarMomentos ? 1 : 0) + (o->dibujarCortantes ? 1 : 0) + (o->dibujarTorsores ? 1 : 0);
    // With three diagrams on 297 mm this leaves 297 - 16 - 20 = 261 mm.
    const double H = o->tamanyoVertical - 2 * RESERVA - ENTRE * (n - 1);
    // the shares of the diagrams drawn; torsion has what the other two leave
    const int pm = o->dibujarMomentos ? o->porcentajeMomentos : 0, pq = o->dibujarCortantes ? o->porcentajeCortantes : 0,
              pt = o->dibujarTorsores ? std::max(0, 100 - o->porcentajeMomentos - o->porcentajeCortantes) : 0;
    // The shares are divided by their sum, so diagrams left out give their height to the others:
    // moments alone at 60 take 60 / 60 of it.
    const int suma = pm + pq + pt;
    if (n == 0 || H <= 0 || suma <= 0 || h6 <= 0) {
        aviso_interno(MSG_SIN_ALTURA, FALSO);
        denv_libera_estaciones();
        return ancho;
    }
    // Torsion takes the remainder, so rounding cannot change the total: 261 mm at 50, 30 and 20
    // gives 131, 78 and 52.
    const double hM = std::round(H * pm / suma), hQ = std::round(H * pq / suma), hT = H - hM - hQ;
    // zero lines, bottom up
    double y = MARGEN;
    // The zero line is raised by the negative side's part of the height, so that the lowest value
    // lands on the diagram's lower edge. Torsion comes first because y grows from the bottom.
    const double yT = y + std::round(hT / rT * std::fabs(ext_[DENV_T_MENOS]));
    if (o->dibujarTorsores) y += hT + ENTRE;
    const double yQ = y + std::round(hQ / rQ * std::fabs(ext_[DENV_Q_MENOS]));
    if (o->dibujarCortantes) y += hQ + ENTRE;
    const double yM = y + std::round(hM / rM * std::fabs(ext_[DENV_M_MAS]));
    // Needs the stations, so it must come before they are released at the end.
    s_rotulos = rotulos_apoyos(alvi, planta, numero);
    const std::vector<rotulo_apoyo_t> &rotulos = s_rotulos;
    struct diagrama_t {
        int16_t dibujar;
        double alto, rango, cero;
        int fmax, fmin, el, texto;
    } ds[3] = {{o->dibujarMomentos, hM, rM, yM, DENV_M_MENOS, DENV_M_MAS, 3, 188},
               {o->dibujarCortantes, hQ, rQ, yQ, DENV_Q_MAS, DENV_Q_MENOS, 4, 189},
               {o->dibujarTorsores, hT, rT, yT, DENV_T_MAS, DENV_T_MENOS, 5, 190}};
    for (int d = 0; d < 3; d++) {
        const diagrama_t &g = ds[d];
        if (!g.dibujar || g.rango <= 0 || g.alto <= 0) continue;   // no room: never inverted
        // Height in plan units over the range: 100 mm at 1:50 is 5, and a range of 20 gives 0.25
        // per force unit.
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
    // From here on e refers to an emptied set and must not be read.
    denv_libera_estaciones();
    return ancho;
}

void dienv_registra(void)
{
    // Starts from a copy of the registered services, so replacing one entry keeps the others.
    selport_servicios_t s = *selport_servicios();
    s.dibenv_dibuja_envolvente = dienv_dibuja_aliviga;
    selport_registra_servicios(&s);
}

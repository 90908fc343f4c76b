// fus.cpp - the export file of a floor group: see fus.h.
#include "fus.h"
#include "pmom.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "bigpilar.h"
#include "fichplan.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "plat_fichero.h"
#include "poligon.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "velkio.h"
#include "viga.h"
#include "vigageo.h"
#include "vigueta.h"

// Collects the drawing of a floor group into a byte buffer of eleven consecutive sections and
// writes it to disk in one go. fus_graba_grupo runs contenido, which fixes the section order, and
// then escribe_fichero. Labels arrive indirectly: drawing functions call the fus_anyade_
// collectors, which fill shared vectors that are cleared before each drawing and written right
// after it. Counts are 16 bits wide, so a section that overflows is cut and its name kept for a
// warning. The direction toggle for joist lines outlives a group until fus_reinicia, so exports
// share state and must not overlap.
#define MODULO_FUENTE "fus (PANYOS)"

static const uint32_t MAX_CUENTA = 65535;

namespace {

struct texto_fus_t {
    punto_t p;
    double alto, angulo;
    std::string texto;
};

BOOL s_exportando = FALSO;
BOOL s_viguetasDobles = FALSO;
BOOL s_invertir = FALSO;   // the next joist segment is written end first
// Filled through the fus_anyade_ functions and emptied by the section writers; the line vectors
// hold two consecutive points for each line.
std::vector<texto_fus_t> s_textos, s_textosVigueta;
std::vector<punto_t> s_continuas, s_discontinuas;
fus_dibujos_t s_dibujos = {};   // the reference and joist label drawings

// The bytes of the file, section by section.
struct salida_t {
    std::vector<uint8_t> b;
    // Holds pointers to string literals, so nothing here is freed; a name appears once for each
    // cut, and may repeat.
    std::vector<const char *> cortadas;   // sections cut to fit their counts
    // Low byte first, whatever the machine; -1 comes out as FF FF.
    void palabra(int16_t v)
    {
        b.push_back((uint8_t)(v & 0xFF));
        b.push_back((uint8_t)((uint16_t)v >> 8));
    }
    // The count goes through a signed word with its bits intact, so values up to 65535 survive;
    // callers keep to that limit.
    void cuenta(uint32_t n) { palabra((int16_t)(uint16_t)n); }
    void real(double d)
    {
        uint8_t x[8];
        std::memcpy(x, &d, 8);   // the platforms of the suite are little-endian
        b.insert(b.end(), x, x + 8);
    }
    void punto(const punto_t &p)
    {
        real(p.x);
        real(p.y);
    }
    void texto(const texto_fus_t &t)
    {
        punto(t.p);
        real(t.alto);
        real(t.angulo);
        // The length is counted in bytes and written after the cut, so it matches the bytes that
        // follow.
        const size_t n = std::min(t.texto.size(), (size_t)FUS_LARGO_TEXTO);
        cuenta((uint32_t)n);
        b.insert(b.end(), t.texto.begin(), t.texto.begin() + (long)n);
    }
};

// Items of a counted section: each item's points are kept whole; the first
// item that would pass the 16-bit count ends the section.
struct seccion_t {
    std::vector<punto_t> puntos;
    BOOL cortada = FALSO;
    BOOL anyade(const std::vector<punto_t> &item)
    {
        // After the first refusal later items are refused too, even small ones that would fit, so
        // the section is always an unbroken run from the start.
        if (cortada || puntos.size() + item.size() > MAX_CUENTA) {
            cortada = CIERTO;
            return FALSO;
        }
        puntos.insert(puntos.end(), item.begin(), item.end());
        return CIERTO;
    }
    void escribe(salida_t &s, const char *nombre) const
    {
        s.cuenta((uint32_t)puntos.size());
        for (const punto_t &p : puntos) s.punto(p);
        if (cortada) s.cortadas.push_back(nombre);
    }
};

punto_t suma(const punto_t &p, double t, double ux, double uy) { return {p.x + t * ux, p.y + t * uy}; }

// p to q as n dashes: the dash j runs from p + k j d to p + (k j + 2) d with
// d = (q - p) / (k n - 1), the last ending at q.
void discontinua(std::vector<punto_t> &r, const punto_t &p, const punto_t &q, int n)
{
    // Each dash takes two parts and each gap one, with no gap after the last. Three dashes make 8
    // parts: 0-2, 3-5 and 6-8; five dashes make 14.
    const double den = 3.0 * n - 1;
    const double dx = (q.x - p.x) / den, dy = (q.y - p.y) / den;
    for (int j = 0; j < n; j++) {
        r.push_back(suma(p, 3.0 * j, dx, dy));
        // The last end is q itself rather than a computed point, so rounding cannot leave the line
        // short.
        r.push_back(j == n - 1 ? q : suma(p, 3.0 * j + 2, dx, dy));
    }
}

// Writes one line and flips the toggle, so successive lines run in alternate directions.
void segmento(std::vector<punto_t> &r, const punto_t &p, const punto_t &q)
{
    if (s_invertir) {
        r.push_back(q);
        r.push_back(p);
    } else {
        r.push_back(p);
        r.push_back(q);
    }
    s_invertir = !s_invertir;
}

texto_fus_t texto_en(const punto_t &p, double alto, const char *t)
{
    texto_fus_t x;
    x.texto = t != NULL ? t : "";
    // Centres the text on p by taking 0.2 as the width of each character, whatever alto is: five
    // characters are 1.0 wide, so the text starts 0.5 to the left and 0.1 below.
    const double w = 0.2 * (double)x.texto.size();
    x.p = {p.x - w / 2, p.y - 0.1};
    x.alto = alto;
    x.angulo = 0;
    return x;
}

/* ---------------------------------------------------------------- columns */

BOOL es_poligonal(const bigpilar_t *bp) { return !bp_es_circ(bp) && (bp_es_rectangular(bp) || bp_es_metalico(bp) || bp_es_de_pantalla(bp)); }

// Adds seven parallel lines of hatching: the middle one and three on each side. A polygon with
// fewer than three sides adds none.
void trama(std::vector<punto_t> &r, bigpilar_t *bp)
{
    if (bp_es_circ(bp)) {
        const punto_t c = *bp_centro(bp);
        const double rad = bp_radio(bp), s = (M_PI / 2) / 4;
        for (int i = 0; i < 4; i++) {
            // The chords run at 45 degrees. Their ends (x, y) and (-y, -x) mirror each other, and
            // for i = 0 the chord is the diameter. From i = 1 on, the opposite chord, from (y, x)
            // to (-x, -y), is added too.
            const double t = M_PI / 4 + i * s, x = rad * std::cos(t), y = rad * std::sin(t);
            r.push_back({c.x + x, c.y + y});
            r.push_back({c.x - y, c.y - x});
            if (i > 0) {
                r.push_back({c.x + y, c.y + x});
                r.push_back({c.x - x, c.y - y});
            }
        }
        return;
    }
    const poligono_t *pg = bp_poligono(bp);
    if (pg == NULL || pg_caras(pg) < 3) return;
    const punto_t P1 = *pg_vertice(1, pg), P2 = *pg_vertice(2, pg), P3 = *pg_vertice(3, pg);
    // Quarter steps along the first two sides. Only three vertices are used, the fourth corner
    // being taken as that of a parallelogram.
    const double ax = (P2.x - P1.x) / 4, ay = (P2.y - P1.y) / 4, bx = (P3.x - P2.x) / 4, by = (P3.y - P2.y) / 4;
    r.push_back(P1);
    r.push_back(P3);
    for (int i = 1; i <= 3; i++) {
        // Both lines of each step are parallel to the diagonal from P1 to P3, one on either side
        // of it, and get shorter as i grows: at i = 1 they have three quarters of its length, at i
        // = 3 one quarter.
        r.push_back(suma(P1, i, ax, ay));
        r.push_back(suma(P3, -i, bx, by));
        r.push_back(suma(P1, i, bx, by));
        r.push_back(suma(P3, -i, ax, ay));
    }
}

struct columnas_t {
    seccion_t ejes, contornos, circulos, tramas;
};

columnas_t columnas(const lista_t *pilares)
{
    columnas_t r;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        double dx, dy, a;
        if (bp_es_circ(bp)) {
            // A circle has the same reach on both axes and no rotation, so its axis marks follow
            // the global x and y.
            dx = dy = bp_radio(bp);
            a = 0;
        } else {
            bp_dimensiones(bp, &dx, &dy);
            a = bp_angulo(bp);
        }
        const punto_t c = *bp_centro(bp);
        const double ux = std::cos(a), uy = std::sin(a);
        std::vector<punto_t> e;
        for (int eje = 0; eje < 2; eje++) {
            const double d = eje == 0 ? dx : dy;
            const double wx = eje == 0 ? ux : -uy, wy = eje == 0 ? uy : ux;
            // Six distances make three segments on each axis: a long one through the centre and a
            // short tick beyond each end. With d = 0.30 they run from 0.51 to 0.50, from 0.45 to
            // -0.45 and from -0.50 to -0.51.
            for (double t : {d + 0.21, d + 0.2, d + 0.15, -(d + 0.15), -(d + 0.2), -(d + 0.21)})
                e.push_back(suma(c, t, wx, wy));
        }
        r.ejes.anyade(e);
        if (es_poligonal(bp)) {
            const poligono_t *pg = bp_poligono(bp);
            const int32_t k = pg != NULL ? pg_caras(pg) : 0;
            std::vector<punto_t> lados;
            for (int i = 0; i < 4; i++) {
                // Vertices count from 1 and wrap round, so four sides give 1-2, 2-3, 3-4 and 4-1.
                // The item has eight points in every case; with no polygon they all fall on the
                // centre.
                lados.push_back(k > 0 ? *pg_vertice(i % k + 1, pg) : c);
                lados.push_back(k > 0 ? *pg_vertice((i + 1) % k + 1, pg) : c);
            }
            r.contornos.anyade(lados);
        } else if (bp_es_circ(bp)) {
            // A circle takes two points of the section, the centre and then the radius in x, so
            // the count written is twice the number of circles.
            r.circulos.anyade({c, {bp_radio(bp), 0}});
        }
        if (bp_dib(bp) == NACE && (es_poligonal(bp) || bp_es_circ(bp))) {
            std::vector<punto_t> h;
            trama(h, bp);
            r.tramas.anyade(h);
        }
    }
    return r;
}

/* ---------------------------------------------------------------- beams */

void extremo_viga(std::vector<punto_t> &r, const viga_t *vi, BOOL origen)
{
    uint16_t no, ne, nso, nse;
    vi_num_puntos(vi, &no, &ne, &nso, &nse);
    const uint16_t n = origen ? nso : nse, np = origen ? no : ne;
    const punto_t *pts = origen ? vi_puntos_org(vi) : vi_puntos_ext(vi);
    const apoyo_t *ap = origen ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
    const BOOL enViga = ap != NULL && ap_tipo(ap) == APO_VIGA;
    for (uint16_t i = 0; i < n; i++) {
        const uint8_t a = origen ? vi_seg_org_ini(vi, i) : vi_seg_ext_ini(vi, i);
        const uint8_t b = origen ? vi_seg_org_fin(vi, i) : vi_seg_ext_fin(vi, i);
        // Segments name their ends by position in the point array; one that refers past its end is
        // left out.
        if (pts == NULL || a >= np || b >= np) continue;
        // An end resting on another beam is drawn dashed, which costs six points a segment instead
        // of two.
        if (enViga) discontinua(r, pts[a], pts[b], 3);
        else {
            r.push_back(pts[a]);
            r.push_back(pts[b]);
        }
    }
}

void vigas(salida_t &s, const lista_t *lv)
{
    // The section carries no total: a -1 opens it, another -1 precedes each beam with its own
    // count, and a 0 closes it.
    s.palabra(-1);
    BOOL cortada = FALSO;
    for (nodo_lista_t *n = l_primero(lv); n != NULL; n = l_siguiente(n, lv)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        std::vector<punto_t> r;
        uint16_t no, ne, nso, nse;
        vi_num_puntos(vi, &no, &ne, &nso, &nse);
        extremo_viga(r, vi, CIERTO);
        // The sides need points at both ends: the first joins the points 0 from origin to far end,
        // the second comes back through the points 1.
        if (no > 0 && ne > 0) {
            r.push_back(vi_puntos_org(vi)[0]);
            r.push_back(vi_puntos_ext(vi)[0]);
        }
        extremo_viga(r, vi, FALSO);
        if (no > 1 && ne > 1) {
            r.push_back(vi_puntos_ext(vi)[1]);
            r.push_back(vi_puntos_org(vi)[1]);
        }
        if (r.size() > MAX_CUENTA) {
            cortada = CIERTO;
            // Points go in pairs, so the cut is made at 65534, the largest even count, to keep
            // from splitting a line.
            r.resize(MAX_CUENTA - 1);
        }
        s.palabra(-1);
        s.cuenta((uint32_t)r.size());
        for (const punto_t &p : r) s.punto(p);
    }
    s.palabra(0);
    if (cortada) s.cortadas.push_back("2");
}

/* ---------------------------------------------------------------- panels and joists */

BOOL linea_bidireccional(char id) { return id == '2' || id == '3' || id == '4' || id == '8' || id == '9'; }

// Each line of the panel is one item of the section: a line that no longer
// fits ends the section with the toggle where it was.
void lineas_panyo(seccion_t &sec, panyo_t *pa)
{
    const lista_t *l = pa_viguetas(pa);
    if (l == NULL) return;
    const BOOL dobles = s_viguetasDobles && pa_unidir(pa);
    double nx = 0, ny = 0;
    if (dobles) {
        // The angle is brought into 0 to pi so that opposite directions offset to the same side:
        // -pi/4 becomes 3pi/4.
        double a = std::fmod(pa_angulo(pa), M_PI);
        if (a < 0) a += M_PI;
        const double w = pa_ancho(pa) / 2;
        nx = w * std::cos(a + M_PI / 2);
        ny = w * std::sin(a + M_PI / 2);
    }
    for (nodo_lista_t *n = l_primero(l); n != NULL && !sec.cortada; n = l_siguiente(n, l)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        // Kept so that the toggle can be put back if the item is refused below.
        const BOOL invertir = s_invertir;
        std::vector<punto_t> r;
        if (pa_hueco(pa)) {
            // Lines of an opening are always five dashes from org to ext; they neither read nor
            // flip the toggle.
            discontinua(r, vt->org, vt->ext, 5);
        } else if (pa_bidireccional(pa)) {
            if (linea_bidireccional(vt_id(vt))) segmento(r, vt->org, vt->ext);
        } else if (dobles) {
            const punto_t o1 = {vt->org.x + nx, vt->org.y + ny}, e1 = {vt->ext.x + nx, vt->ext.y + ny};
            const punto_t o2 = {vt->org.x - nx, vt->org.y - ny}, e2 = {vt->ext.x - nx, vt->ext.y - ny};
            if (vt_es_doble(vt)) {
                // The first of the two lines shrinks to a point, placed where the full line would
                // have begun. It still flips the toggle and takes two points, so the second line
                // keeps its direction and the item its size of four.
                const punto_t &p = s_invertir ? e1 : o1;
                segmento(r, p, p);
            } else {
                segmento(r, o1, e1);
            }
            segmento(r, o2, e2);
        } else {
            segmento(r, vt->org, vt->ext);
        }
        if (!r.empty() && !sec.anyade(r)) s_invertir = invertir;
    }
}

/* ---------------------------------------------------------------- texts */

void escribe_textos(salida_t &s, const std::vector<texto_fus_t> &t, const char *nombre)
{
    size_t n = t.size();
    if (n > MAX_CUENTA) {
        n = MAX_CUENTA;
        s.cortadas.push_back(nombre);
    }
    s.cuenta((uint32_t)n);
    for (size_t i = 0; i < n; i++) s.texto(t[i]);
}

void rotulos_panyos(salida_t &s, planta_uni_t *pl)
{
    s.palabra(-1);
    const lista_t *lp = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(lp); n != NULL; n = l_siguiente(n, lp)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // The three collectors are emptied for each panel, otherwise its record would repeat the
        // labels of the previous one.
        s_textos.clear();
        s_continuas.clear();
        s_discontinuas.clear();
        if (s_dibujos.rotulos_panyo != NULL) s_dibujos.rotulos_panyo(pa, pl);
        else pmom_rotula_panyo_fichero(pa, pl);
        s.palabra(-1);
        escribe_textos(s, s_textos, "8");
        seccion_t puntos;
        // A single dashed line is enough to drop the panel's continuous ones; the two kinds are
        // not mixed in one record.
        if (!s_discontinuas.empty()) {
            for (size_t i = 0; i + 1 < s_discontinuas.size(); i += 2) {
                std::vector<punto_t> d;
                discontinua(d, s_discontinuas[i], s_discontinuas[i + 1], 3);
                puntos.anyade(d);
            }
        } else {
            for (size_t i = 0; i + 1 < s_continuas.size(); i += 2)
                puntos.anyade({s_continuas[i], s_continuas[i + 1]});
        }
        puntos.escribe(s, "8");
    }
    s.palabra(0);
    s_textos.clear();
    s_continuas.clear();
    s_discontinuas.clear();
}

void nombres_columnas(salida_t &s, planta_uni_t *pl)
{
    std::vector<texto_fus_t> t;
    const lista_t *lp = pl_pilares(pl);
    for (nodo_lista_t *n = l_primero(lp); n != NULL; n = l_siguiente(n, lp)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp_es_de_pantalla(bp)) {
            int32_t i = -1;
            // Of the columns that belong to one wall only the one at index 0 gets a name, so the
            // name is not repeated along the wall.
            if (paun_pantalla_de_pilar(bp, pl, &i) != NULL && i != 0) continue;
        }
        punto_t p = *bp_centro(bp);
        // p starts at the centre, which remains the label point if the call leaves it alone.
        bp_punto_rotulo(bp, FALSO, &p);
        t.push_back(texto_en(p, 0.2, bp_nombre(bp)));
    }
    escribe_textos(s, t, "9");
}

void rotulos_viguetas(salida_t &s, planta_uni_t *pl)
{
    const lista_t *lp = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(lp); n != NULL; n = l_siguiente(n, lp)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_unidir(pa)) continue;
        s_textosVigueta.clear();
        if (s_dibujos.etiquetas_viguetas != NULL) s_dibujos.etiquetas_viguetas(pa, pl);
        // Only one-way panels get a record here, whereas the panel labels have one for each panel.
        // With no drawing registered the record still goes out, with a count of 0.
        s.palabra(-1);
        escribe_textos(s, s_textosVigueta, "10");
    }
    s.palabra(0);
    s_textosVigueta.clear();
}

void referencias_apoyos(salida_t &s, planta_uni_t *pl)
{
    array_t *aps = pl_apoyos(pl);
    const uint32_t n = aps != NULL ? arr_GetNumElementos(aps) : 0;
    std::vector<texto_fus_t> t;
    const apoyo_t *anterior = NULL;
    for (uint32_t i = 0; i < n; i++) {
        const apoyo_t *ap = (const apoyo_t *)arr_GetPuntero(aps, i);
        const ref_brochal_t *ref = ap != NULL && ap_lleva_referencia(ap) ? ap_referencia(ap) : NULL;
        const ref_brochal_t *refAnt =
            anterior != NULL && ap_lleva_referencia(anterior) ? ap_referencia(anterior) : NULL;
        // Compared with the support just before only, so in a run of equal references on the same
        // element the first alone shows its text.
        const BOOL repetida = ref != NULL && refAnt != NULL && ap_elemento(ap) == ap_elemento(anterior) &&
                              std::strncmp(ref->texto, refAnt->texto, sizeof ref->texto) == 0;
        if (ref == NULL || repetida) {
            // An empty text keeps the place, so the position in the section matches the position
            // of the support in the array, up to the limit of the count. A NULL support goes to
            // the origin.
            texto_fus_t x = texto_en(ap != NULL ? *ap_punto((apoyo_t *)ap) : punto_t{0, 0}, 0.2, "");
            t.push_back(x);
        } else {
            // The reference may fill its field with no closing zero, so it is copied whole into a
            // buffer one byte longer.
            char texto[sizeof ref->texto + 1];
            std::memcpy(texto, ref->texto, sizeof ref->texto);
            texto[sizeof ref->texto] = '\0';
            const punto_t *pr = ap_punto_referencia(ap);
            t.push_back(texto_en(pr != NULL ? *pr : *ap_punto((apoyo_t *)ap), 0.2, texto));
        }
        anterior = ap;
    }
    // The array of supports is released here; the texts written below have their own copies.
    if (aps != NULL) arr_DestruirSiExiste(aps);
    escribe_textos(s, t, "11");
}

/* ---------------------------------------------------------------- the whole file */

void contenido(salida_t &s, planta_uni_t *pl)
{
    // Axes, outlines, circles and hatching come out of a single pass over the columns, but the
    // beams have to be written between the first two.
    columnas_t c = columnas(pl_pilares(pl));
    c.ejes.escribe(s, "1");
    vigas(s, pl_vigas(pl));
    c.contornos.escribe(s, "3");
    c.circulos.escribe(s, "4");
    c.tramas.escribe(s, "5");
    // One section gathers the lines of all the panels, so the 16-bit limit applies to their sum.
    seccion_t panyos;
    const lista_t *lp = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(lp); n != NULL; n = l_siguiente(n, lp)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_es_alveoplaca(pa)) lineas_panyo(panyos, pa);
    }
    panyos.escribe(s, "6");
    s_textos.clear();
    // With no drawing registered the section is still written, with a count of 0, so those after
    // it keep their order.
    if (s_dibujos.referencias != NULL) s_dibujos.referencias(pl);
    escribe_textos(s, s_textos, "7");
    s_textos.clear();
    rotulos_panyos(s, pl);
    nombres_columnas(s, pl);
    rotulos_viguetas(s, pl);
    referencias_apoyos(s, pl);
}

BOOL escribe_fichero(const char *nombre, const std::vector<uint8_t> &b)
{
    // The bytes go to a second file that takes the final name only when complete, so a failed
    // write does not leave a half-written export under that name.
    char *temporal = cad_formato("%s.NUE", nombre);
    FILE *f = temporal != NULL ? lc_fopen_sin_control(temporal, "wb") : NULL;
    BOOL ok = f != NULL;
    if (ok) {
        ok = b.empty() || std::fwrite(b.data(), 1, b.size(), f) == b.size();
        ok = std::fflush(f) == 0 && ok;
        ok = plat_sincroniza(f) == 0 && ok;
        // The call stands before ok in these lines so that it runs even after an earlier failure;
        // the other way round the file would stay open.
        ok = std::fclose(f) == 0 && ok;
        if (ok) ok = vdir_rename(temporal, nombre) == 0;
        if (!ok) vdir_remove(temporal);
    }
    if (temporal != NULL) cad_libera(temporal);
    return ok;
}

}   // namespace

/* ---------------------------------------------------------------- collectors */

BOOL fus_exportando(void) { return s_exportando; }

// The two integers are ignored. The point is stored as given, without the centring of texto_en.
void fus_anyade_texto(const punto_t *p, int, int, const char *texto)
{
    if (p == NULL) return;
    s_textos.push_back({*p, 0.2, 0.0, texto != NULL ? texto : ""});
}

void fus_anyade_linea(const punto_t *p, const punto_t *q, BOOL continua)
{
    if (p == NULL || q == NULL) return;
    std::vector<punto_t> &l = continua ? s_continuas : s_discontinuas;
    l.push_back(*p);
    l.push_back(*q);
}

void fus_anyade_texto_vigueta(const punto_t *p, int, int, const char *texto)
{
    if (p == NULL) return;
    s_textosVigueta.push_back({*p, 0.1, 0.0, texto != NULL ? texto : ""});
}

void fus_anyade_texto_girado(const punto_t *p, double angulo, const char *texto)
{
    if (p == NULL) return;
    s_textos.push_back({*p, 0.2, angulo, texto != NULL ? texto : ""});
}

void fus_anyade_texto_vigueta_girado(const punto_t *p, double angulo, const char *texto)
{
    if (p == NULL) return;
    s_textosVigueta.push_back({*p, 0.1, angulo, texto != NULL ? texto : ""});
}

// The table is copied, so the caller need not keep it. NULL clears it: panel labels then go back
// to pmom_rotula_panyo_fichero, and references and joist labels come out empty.
void fus_registra_dibujos(const fus_dibujos_t *dibujos) { s_dibujos = dibujos != NULL ? *dibujos : fus_dibujos_t{}; }

/* ---------------------------------------------------------------- the file */

void fus_asigna_viguetas_dobles(BOOL dobles) { s_viguetasDobles = dobles; }
// fus_graba_grupo does not do this itself: without this call, the first joist line of a group
// takes its direction from where the previous export ended.
void fus_reinicia(void) { s_invertir = FALSO; }

BOOL fus_existe_grupo(uint16_t ngr)
{
    char *nombre = fpl_nombre_fichero_fus(ngr);
    if (nombre == NULL) return FALSO;
    const BOOL existe = vdir_existe_fichero(nombre);
    cad_libera(nombre);
    return existe;
}

BOOL fus_graba_grupo(uint16_t ngr, struct planta_uni_t *pl)
{
    if (pl == NULL) return FALSO;
    char *nombre = fpl_nombre_fichero_fus(ngr);
    if (nombre == NULL) return FALSO;
    // Set only while the content is being built, so that drawing code can ask fus_exportando
    // whether it is drawing for the file.
    s_exportando = CIERTO;
    salida_t s;
    contenido(s, pl);
    s_exportando = FALSO;
    // A cut section is a warning and not a failure: the shortened file is still written and the
    // result depends on the writing alone.
    for (const char *sec : s.cortadas)
        aviso_interno("Grupo %d: la secci\xA2n %s del fichero de exportaci\xA2n no cabe entera; se ha recortado",
                      FALSO, (int)ngr, sec);
    const BOOL ok = escribe_fichero(nombre, s.b);
    if (!ok) aviso_interno("No se ha podido escribir el fichero %s", FALSO, nombre);
    cad_libera(nombre);
    return ok;
}

// armlosas.cpp - the mesh list's blocks and the slabs' sections.
#define MODULO_FUENTE "armlosas (VESTRIN)"

#include "armlosas.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "armrech.h"
#include "cuanudos.h"
#include "datmater.h"
#include "detarmr.h"
#include "fal.h"
#include "lbarras.h"
#include "lbmalla.h"
#include "lclista.h"
#include "leyfich.h"
#include "leyorg.h"
#include "leyprom.h"
#include "mallarm.h"
#include "reparto.h"
#include "losamsg.h"
#include "losanud.h"
#include "losarcom.h"
#include "losarect.h"
#include "losatab.h"
#include "salpaso.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "obrapath.h"

// The list and LS.ali carry the shorter span separately, so lc_lee_losa_lista compares them with
// this margin instead of exactly: 4.50005 m against 4.5 m passes, 4.5002 m is refused.
#define VS_TOLERANCIA_RECT 1e-4   // m, rectangular data of LS.ali and of the list

// The list's own reason, refused with code 4.
static int lista(void) { return vs_rechaza(VS_FICHEROS, "%s", lc_motivo_lista()); }

// Records the reason with the list's position and the item, then hands it on through lista(), so a
// caller can refuse in a single return. The text goes through "%s", so a percent sign inside it is
// not taken as a format.
static int refusa(FILE *f, const char *item, const char *texto)
{
    lc_rechaza_lista(f, item, "%s", texto);
    return lista();
}

// Reads the opening of a mesh's block and sizes the arrays the slab reader fills. The mesh number,
// type and slab count of *ali must be set beforehand, because the list is checked against them.
// The caller releases *m with lc_libera_malla_lista, also after a refusal.
int lc_lee_cabecera_malla_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *m)
{
    // Whatever *m pointed to is forgotten here without being freed, so a mesh read earlier must
    // have been released first. Zeroing before the first read also lets a refusal further down
    // leave a structure that can be released.
    memset(m, 0, sizeof *m);
    m->ultimo_Reticular_leido = VS_SIN_RETICULAR;
    lc_limpia_motivo_lista();
    char item[64];
    snprintf(item, sizeof item, "malla %u", (unsigned)ali->mallaabs + 1);
    char tipo = 0;
    int numdelosas = 0, calculo = 0;
    if (!lc_lista_char_ln(f, item, &tipo)) return lista();
    if (tipo != ali->Reti_o_Losa) {
        // A type character outside printable ASCII is shown as '?', so a damaged list cannot put
        // control bytes in the message.
        char t[96];
        snprintf(t, sizeof t, "tipo de malla '%c'; en LS.ali es '%c'", tipo >= ' ' && tipo < 127 ? tipo : '?',
                 ali->Reti_o_Losa);
        return refusa(f, item, t);
    }
    if (!lc_lista_int_ln(f, item, &numdelosas)) return lista();
    if (numdelosas != (int)ali->numDeLosas) {
        char t[96];
        snprintf(t, sizeof t, "%d losas; en LS.ali tiene %u", numdelosas, (unsigned)ali->numDeLosas);
        return refusa(f, item, t);
    }
    if (!lc_lista_int_ln(f, item, &calculo)) return lista();
    // At least one slab must be calculated and no more than the mesh has: of 4 slabs, 1 to 4 pass,
    // 0 and 5 are refused. Later loops rely on this when they index DatosLosa with a calculated
    // slab's number.
    if (calculo <= 0 || calculo > numdelosas) {
        char t[96];
        snprintf(t, sizeof t, "%d losas de c\xA0lculo de %d", calculo, numdelosas);
        return refusa(f, item, t);
    }
    m->numdelosas = (uint16_t)numdelosas;
    m->numdelosas_de_calculo = (uint16_t)calculo;
    // DatosLosa has a row for every slab, while base, baseCopia and armar have rows for the
    // calculated slabs alone. Those come first in the list, so the same index serves all four
    // arrays, but i must be below numdelosas_de_calculo before the last three are touched.
    m->DatosLosa = (vs_datos_losa_t *)mem_calloc(m->numdelosas, sizeof *m->DatosLosa);
    m->base = (vs_par_base_t(*)[4])mem_calloc(m->numdelosas_de_calculo, sizeof *m->base);
    m->baseCopia = (vs_par_base_t(*)[4])mem_calloc(m->numdelosas_de_calculo, sizeof *m->baseCopia);
    m->armar = (uint8_t *)mem_calloc(m->numdelosas_de_calculo, 1);
    return VS_BIEN;
}

// Works out the inertia and the centroid height, from the bottom face, of a one metre wide strip.
// Slabs other than 'R', drop panels included, are taken as a solid rectangle: a depth of 0.20 m
// gives 0.2^3/12 = 0.000667 m4 and a centroid at 0.10 m.
int lc_seccion_losa(vs_datos_losa_t *l, const vs_malla_ali_t *ali, uint16_t i)
{
    const double h = l->canto;
    // Written as a negated comparison so that a NaN depth is refused together with zero and
    // negative ones.
    if (!(h > 0.0))
        return vs_rechaza(VS_USUARIO, "malla %u, losa %u: canto %g m", (unsigned)ali->mallaabs + 1, (unsigned)i + 1, h);
    if (l->tipo != 'R') {
        l->InerciaX = l->InerciaY = h * h * h / 12.0;
        l->yGX = l->yGY = h / 2.0;
        return VS_BIEN;
    }
    // hf is the top flange and hw the rib depth below it. The flange must be thinner than the
    // slab, or hw would be zero or negative and the T section below would make no sense.
    const double hf = l->capa_compresion, hw = h - hf;
    if (!(hf > 0.0 && hf < h))
        return vs_rechaza(VS_USUARIO, "malla %u, losa %u: capa de compresi\xA2n %g m en un canto de %g m",
                          (unsigned)ali->mallaabs + 1, (unsigned)i + 1, hf, h);
    if (!(ali->anchoNervX > 0.0 && ali->anchoNervY > 0.0 && ali->deltaX > 0.0 && ali->deltaY > 0.0))
        return vs_rechaza(VS_USUARIO, "malla %u, losa %u: nervios de %g y %g m cada %g y %g m",
                          (unsigned)ali->mallaabs + 1, (unsigned)i + 1, ali->anchoNervX, ali->anchoNervY,
                          ali->deltaY, ali->deltaX);
    // one rib every third alignment: the web width of a metre of slab
    const double bw[2] = {ali->anchoNervX / (3.0 * ali->deltaY), ali->anchoNervY / (3.0 * ali->deltaX)};
    double I[2], yG[2];
    // Pass 0 is the X direction and pass 1 the Y direction. They differ in the web width alone,
    // since the flange is a full metre wide in both.
    for (int d = 0; d < 2; d++) {
        const double b = bw[d];
        // First moments of web and flange about the bottom face, over the total area. With h =
        // 0.30, hf = 0.05 and b = 0.16 (a 0.12 m rib, alignments 0.25 m apart): (0.005 + 0.01375)
        // / (0.04 + 0.05) = 0.2083 m.
        yG[d] = (b * hw * hw / 2.0 + hf * (h - hf / 2.0)) / (b * hw + hf);
        // Each rectangle's own inertia plus its area times the squared distance from its centre to
        // yG. The same example gives 0.000208 + 0.000278 + 0.000010 + 0.000222 = 0.000719 m4 per
        // metre.
        I[d] = b * hw * hw * hw / 12.0 + b * hw * (yG[d] - hw / 2.0) * (yG[d] - hw / 2.0) + hf * hf * hf / 12.0 +
               hf * (yG[d] - (h - hf / 2.0)) * (yG[d] - (h - hf / 2.0));
    }
    l->InerciaX = I[0], l->InerciaY = I[1];
    l->yGX = yG[0], l->yGY = yG[1];
    return VS_BIEN;
}

// Reads slab i in the list's fixed order of fields; which fields are present depends on the slab's
// type, on whether it is calculated and on the mesh type. Slabs must be read in rising order from
// 0, because a drop panel is tied to the last waffle slab seen in m->ultimo_Reticular_leido.
int lc_lee_losa_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *m, uint16_t i)
{
    lc_limpia_motivo_lista();
    char item[64];
    snprintf(item, sizeof item, "malla %u, losa %u", (unsigned)ali->mallaabs + 1, (unsigned)i + 1);
    vs_datos_losa_t *l = &m->DatosLosa[i];
    memset(l, 0, sizeof *l);
    l->Reti_de_Abaco = VS_SIN_RETICULAR;
    int es = 0;
    char tipo = 0;
    if (!lc_lista_int_ln(f, item, &es)) return lista();
    if (es != 0 && es != 1) {
        char t[64];
        snprintf(t, sizeof t, "de la malla %d no es 0 ni 1", es);
        return refusa(f, item, t);
    }
    // The calculated slabs are the first ones of the mesh, so the flag read must agree with the
    // position: with 3 calculated slabs of 5, slabs 0 to 2 must say 1 and slabs 3 and 4 must say
    // 0.
    const BOOL calculo = i < m->numdelosas_de_calculo;
    if (es != (calculo ? 1 : 0))
        return refusa(f, item, calculo ? "es una losa de c\xA0lculo y la lista no la calcula"
                                       : "la lista la calcula tras las losas de c\xA0lculo");
    if (!lc_lista_double_ln(f, item, &l->canto) || !lc_lista_double_ln(f, item, &l->desnivel) ||
        !lc_lista_char_ln(f, item, &tipo))
        return lista();
    l->es_de_la_malla = (uint8_t)es;
    l->tipo = tipo;
    // A calculated slab must suit its mesh: 'R' or 'A' in a waffle mesh, 'L' in a solid one. A
    // slab that is not calculated may be of any of the four types, whatever the mesh.
    const BOOL tipo_valido = calculo ? (ali->Reti_o_Losa == 'R' ? tipo == 'R' || tipo == 'A' : tipo == 'L')
                                     : tipo == 'R' || tipo == 'A' || tipo == 'L' || tipo == 'U';
    if (!tipo_valido) {
        char t[96];
        snprintf(t, sizeof t, "tipo '%c' en una malla '%c'", tipo >= ' ' && tipo < 127 ? tipo : '?', ali->Reti_o_Losa);
        return refusa(f, item, t);
    }
    // The modulus is on the list just for calculated slabs of a solid mesh. Elsewhere the field
    // keeps the 0 of the memset, which leyes_malla reads as not being a foundation slab.
    if (calculo && ali->Reti_o_Losa == 'L' && !lc_lista_double_ln(f, item, &l->modulo_balasto)) return lista();
    if (tipo == 'R') m->ultimo_Reticular_leido = i;
    // A drop panel belongs to the nearest waffle slab before it: in the sequence R, A, A, R, A,
    // panels 1 and 2 take slab 0 and panel 4 takes slab 3. leyes_malla uses the link to find the
    // rib bars that run on through the panel.
    if (calculo && tipo == 'A') {
        if (m->ultimo_Reticular_leido == VS_SIN_RETICULAR)
            return refusa(f, item, "\xA0" "baco sin reticular antes");
        if (!m->DatosLosa[m->ultimo_Reticular_leido].es_de_la_malla)
            return refusa(f, item, "\xA0" "baco de un reticular que no se calcula");
        l->Reti_de_Abaco = m->ultimo_Reticular_leido;
    }
    if ((tipo == 'R' || tipo == 'U') && !lc_lista_double_ln(f, item, &l->capa_compresion)) return lista();
    // The list holds nothing more for a slab that is not calculated, and its rows in base and
    // armar do not exist. Its section fields stay at zero.
    if (!calculo) return VS_BIEN;
    const int s = lc_seccion_losa(l, ali, i);
    if (s != VS_BIEN) return s;
    // Pair k is 2 * face + direction: 0 bottom 'H', 1 bottom 'V', 2 top 'H', 3 top 'V', the
    // indexing leyes_malla uses. The list gives the diameter index before the spacing. base keeps
    // the pair as read, while baseCopia is the one leyes_malla may raise and the bars are laid on.
    for (int k = 0; k < 4; k++) {
        uint16_t fi = 0, cada = 0;
        if (!lc_lista_ushort(f, item, &fi) || !lc_lista_ushort_ln(f, item, &cada)) return lista();
        m->base[i][k].cada = cada;
        m->base[i][k].indfi = fi;
        m->baseCopia[i][k] = m->base[i][k];
    }
    int armar = 0;
    if (!lc_lista_int_ln(f, item, &armar)) return lista();
    if (armar != 0 && armar != 1) {
        char t[64];
        snprintf(t, sizeof t, "marca de armado %d no es 0 ni 1", armar);
        return refusa(f, item, t);
    }
    m->armar[i] = (uint8_t)armar;
    const lc_datos_losa_rect_t *r = &ali->datos_losa_rect[i];
    // A re-reinforcement takes the rectangular data from LS.ali and reads none from the list. In a
    // full run the list carries them too, so they have to be read here to stay in step with the
    // next slab, and are then compared with LS.ali.
    if (ali->rearmar == 1) {
        l->losa_rectangular = r->losa_rectangular;
        l->luz_menor = r->luz_menor;
        return VS_BIEN;
    }
    if (!lc_lee_losa_rectangular(f, tipo, CIERTO, i, &l->losa_rectangular, &l->luz_menor))
        return vs_rechaza(VS_FICHEROS, "malla %u: %s", (unsigned)ali->mallaabs + 1, lc_motivo_losa_rectangular());
    if (l->losa_rectangular != r->losa_rectangular || fabs(l->luz_menor - r->luz_menor) > VS_TOLERANCIA_RECT) {
        char t[160];
        snprintf(t, sizeof t, "losa rectangular %u de luz %g m; en LS.ali %u de luz %g m",
                 (unsigned)l->losa_rectangular, l->luz_menor, (unsigned)r->losa_rectangular, r->luz_menor);
        return refusa(f, item, t);
    }
    return VS_BIEN;
}

// Reads the four group tables and then the flexure lines, which follow the mesh's last slab in the
// list. Table w is (vertical) + 2 * (top), the order lc_cortes_agrupaciones expects. Lines that
// cannot cut a bar are dropped, so num may end below the count on the list.
int lc_lee_agrupaciones_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *m)
{
    lc_limpia_motivo_lista();
    static const char *const nombres[4] = {"agrupaciones inf. hor.", "agrupaciones inf. ver.",
                                           "agrupaciones sup. hor.", "agrupaciones sup. ver."};
    char item[96];
    for (int w = 0; w < 4; w++) {
        snprintf(item, sizeof item, "malla %u, %s", (unsigned)ali->mallaabs + 1, nombres[w]);
        vs_agrupaciones_t *a = &m->agrupaciones[w];
        uint16_t n = 0;
        if (!lc_lista_ushort_ln(f, item, &n)) return lista();
        // Room is taken for the n lines announced, and num grows only as lines are kept. A refusal
        // midway therefore leaves num telling how many rows are filled.
        if (n > 0) a->lista = (vs_agrupacion_t *)mem_calloc(n, sizeof *a->lista);
        for (uint16_t j = 0; j < n; j++) {
            vs_agrupacion_t g{};
            if (!lc_lista_double(f, item, &g.x1) || !lc_lista_double(f, item, &g.y1) ||
                !lc_lista_double(f, item, &g.x2) || !lc_lista_double(f, item, &g.y2) ||
                !lc_lista_double(f, item, &g.alcanceIzq) || !lc_lista_double_ln(f, item, &g.alcanceDer))
                return lista();
            const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
            if (dx == 0.0 && dy == 0.0) return refusa(f, item, "una l\xA1nea de agrupaci\xA2n sin longitud");
            // D is the line's extent across the bars, c*dy - s*dx, where (c, s) is (ax, ay) for
            // the horizontal tables and (-ay, ax) for the vertical ones. Its sign tells which way
            // the line was drawn with respect to the bars' direction.
            const double D = (w == 0 || w == 2) ? dy * ali->ax - dx * ali->ay : -dy * ali->ay - dx * ali->ax;
            if (D == 0.0) continue;   // along the bars it would group
            // Swapping the reaches gives the same sides whichever end the line was drawn from. In
            // an unrotated mesh a horizontal-table line from (2, 0) to (2, 3) has D = 3 and keeps
            // its reaches; drawn from (2, 3) to (2, 0) it has D = -3 and exchanges them. The end
            // points themselves are not exchanged.
            if (D < 0.0) {
                const double t = g.alcanceIzq;
                g.alcanceIzq = g.alcanceDer, g.alcanceDer = t;
            }
            a->lista[a->num++] = g;
        }
        // Happens with n = 0 and also when every line read ran along the bars. An empty table is
        // left as a NULL list, the same as one that was never allocated.
        if (a->num == 0) {
            mem_free(a->lista);
            a->lista = NULL;
        }
    }
    uint16_t n = 0;
    snprintf(item, sizeof item, "malla %u, l\xA1neas de flexi\xA2n", (unsigned)ali->mallaabs + 1);
    if (!lc_lista_ushort_ln(f, item, &n)) return lista();
    lc_lineas_flexion_t *lf = &m->lineasFlexion;
    if (n > 0) lf->lista = (lc_linea_flexion_t *)mem_calloc(n, sizeof *lf->lista);
    for (uint16_t j = 0; j < n; j++) {
        lc_linea_flexion_t l{};
        const char *it = item;
        if (!lc_lista_double(f, it, &l.x1) || !lc_lista_double(f, it, &l.y1) || !lc_lista_double(f, it, &l.x2) ||
            !lc_lista_double_ln(f, it, &l.y2))
            return lista();
        if (l.x1 == l.x2 && l.y1 == l.y2) continue;   // no length: cuts nothing
        lf->lista[lf->numLineas++] = l;
    }
    if (lf->numLineas == 0) {
        mem_free(lf->lista);
        lf->lista = NULL;
    }
    return VS_BIEN;
}

// Frees what the three list readers allocated, at whatever point they stopped. reinforce_mesh
// calls it after a mesh is done and the run's destructor calls it again, so it has to leave the
// structure in a state that can be released twice.
void lc_libera_malla_lista(vs_malla_t *m)
{
    if (m == NULL) return;
    for (int w = 0; w < 4; w++) {
        // The bar sets hang from the individual groups, so they go before the table that holds
        // them. Rows from num on were never filled and are not visited.
        for (uint16_t j = 0; m->agrupaciones[w].lista != NULL && j < m->agrupaciones[w].num; j++)
            mem_free(m->agrupaciones[w].lista[j].barras_en_agrup);
        mem_free(m->agrupaciones[w].lista);
    }
    if (m->lineasFlexion.numLineas == 0) {   // a read stopped before its first line
        mem_free(m->lineasFlexion.lista);
        m->lineasFlexion.lista = NULL;
    }
    lc_libera_lineas_flexion(&m->lineasFlexion);
    mem_free(m->DatosLosa);
    mem_free(m->base);
    mem_free(m->baseCopia);
    mem_free(m->armar);
    // Clearing the pointers is what makes a second call find nothing to free. The waffle marker is
    // set again because 0 would be a valid slab index.
    memset(m, 0, sizeof *m);
    m->ultimo_Reticular_leido = VS_SIN_RETICULAR;
}

/* ---------------------------------------------------------------- predefined reinforcement */

lc_predet_t *lc_predeterminado_direccion(const lc_predet_t *g, char HoV, const lc_geometria_t *malla)
{
    // Returns a new group, owned by the caller, with the reinforcements of g that run in direction
    // HoV, in mesh axes. A NULL or empty g gives an empty group, not NULL: NULL means a refusal
    // already recorded with vs_rechaza.
    lc_predet_t *p = (lc_predet_t *)mem_calloc(1, sizeof *p);
    if (g == NULL || g->numRefuerzos == 0) return p;
    p->refuerzo = (lc_refuerzo_prede_t *)mem_calloc(g->numRefuerzos, sizeof *p->refuerzo);
    for (uint16_t i = 0; i < g->numRefuerzos; i++) {
        const lc_refuerzo_prede_t *r = &g->refuerzo[i];
        if (r->numBarras == 0 || r->barras == NULL) continue;
        // The first bar decides the direction for the whole reinforcement. The rotation to mesh
        // axes must come before the comparison, since 'H' and 'V' are directions of the mesh.
        double x1 = r->barras[0].x1, y1 = r->barras[0].y1, x2 = r->barras[0].x2, y2 = r->barras[0].y2;
        lc_global_a_malla(&x1, &y1, malla);
        lc_global_a_malla(&x2, &y2, malla);
        const double dx = fabs(x2 - x1), dy = fabs(y2 - y1);
        // An oblique reinforcement can belong to both directions. A bar with dx = 3 and dy = 1
        // passes for 'H' (3 > 0.1) and for 'V' (1 > 0.3), while one with dy = 0.2 passes for 'H'
        // alone, because 0.2 is not above 0.3.
        if (!(HoV == 'H' ? dx > 0.1 * dy : dy > 0.1 * dx)) continue;
        lc_refuerzo_prede_t *q = &p->refuerzo[p->numRefuerzos++];
        *q = *r;
        // The record copy above brought over g's bar pointer. It is replaced by an array of its
        // own at once, because g and p are released separately and would otherwise free the same
        // bars.
        q->barras = (lc_segmento_prede_t *)mem_calloc(r->numBarras, sizeof *q->barras);
        for (uint16_t b = 0; b < r->numBarras; b++) {
            lc_segmento_prede_t s = r->barras[b];
            lc_global_a_malla(&s.x1, &s.y1, malla);
            lc_global_a_malla(&s.x2, &s.y2, malla);
            // For the vertical direction the axes are exchanged, so that x is the abscissa along
            // the bars in both directions. A bar from (2, 1) to (2.5, 6) becomes (1, 2) to (6,
            // 2.5).
            if (HoV == 'V') s = {s.y1, s.x1, s.y2, s.x2};
            // A bar with no extent along the direction has no abscissa interval. The first bar has
            // already passed the slope test, so this catches a later bar of the same reinforcement
            // that runs square to it. The partly built p is released before returning.
            if (s.x1 == s.x2) {
                vs_rechaza(VS_FICHEROS, "armadura predeterminada %u, barra %u: cruza la direcci\xA2n %c",
                           (unsigned)i + 1, (unsigned)b + 1, HoV);
                lc_libera_armado_predeterminado(p);
                return NULL;
            }
            // Leaves x1 < x2, with the y values following their own ends: (6, 2) to (1, 3) becomes
            // (1, 3) to (6, 2).
            if (s.x1 > s.x2) s = {s.x2, s.y2, s.x1, s.y1};
            q->barras[b] = s;
        }
    }
    if (p->numRefuerzos == 0) {
        mem_free(p->refuerzo);
        p->refuerzo = NULL;
    }
    return p;
}

/* ---------------------------------------------------------------- the run */

namespace {

// One output of the set: its temporary name (the set's) and final name.
struct salida_t {
    std::string tmp, final;
};

// Everything the run holds open; closed and freed whatever way it ends.
struct corrida_t {
    const vs_ejecucion_t *e = NULL;
    FILE *lista = NULL, *prede = NULL;
    tablaArm_t tablaArm{};
    BOOL tablas = FALSO;
    lc_fichero_ls_t *ali = NULL, *idx = NULL, *env = NULL;
    lc_fichero_ls_t cua{};                 // the copy in the set
    FILE *ley = NULL;
    BOOL nudos = FALSO;                    // LS.nod open as node file 0
    lc_datos_losas_t datos{};
    BOOL cabecera = FALSO;
    lc_datos_losa_rect_t *datos_losa_rect = NULL;
    std::vector<uint32_t> posMallaEnFichero;
    lc_predet_t *grupo = NULL;
    vs_malla_t malla{};
    int rearmar = 0;
    BOOL avisoNorma[2] = {FALSO, FALSO};   // each option below the code's said once
    BOOL indiceCambiado = FALSO;           // a re-reinforced block moved to the end
    // Runs on every return from lc_arma_losas, so the refusals there need no clean-up of their
    // own. Pointers and flags say what was opened; a path that closes something itself must reset
    // its mark, as is done with prede, grupo and nudos.
    ~corrida_t()
    {
        lc_libera_malla_lista(&malla);
        lc_libera_armado_predeterminado(grupo);
        // Withdraws the contour table set by reinforce_mesh, which belongs to that function,
        // before the node file is closed.
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        if (fal_fichero_abierto()) fal_cierra_fichero();
        if (nudos) lc_cierra_fichero_nudos(0);
        if (ley != NULL) fclose(ley);
        // cua is a member filled in by hand and not one handed out by lc_abre_fichero_ls, so just
        // its stream is closed. Its ruta points into a string local to lc_arma_losas and must not
        // be used or freed here.
        if (cua.f != NULL) fclose(cua.f);
        lc_cierra_fichero_ls(env);
        lc_cierra_fichero_ls(idx);
        lc_cierra_fichero_ls(ali);
        if (cabecera) lc_libera_cabecera_losas(&datos);
        mem_free(datos_losa_rect);
        if (tablas) tabarmlo_libera_tablas(&tablaArm);
        if (prede != NULL) lc_fclose(prede);
        if (lista != NULL) lc_fclose(lista);
    }
};

void mensaje(const corrida_t &c, BOOL temporal, const char *formato, ...) __attribute__((format(printf, 3, 4)));
void mensaje(const corrida_t &c, BOOL temporal, const char *formato, ...)
{
    // Without a callback, messages are dropped. With one, the text is cut to 511 characters and
    // lives on this function's stack, so it is valid during the call alone.
    if (c.e->mensaje == NULL) return;
    char t[512];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(t, sizeof t, formato, ap);
    va_end(ap);
    c.e->mensaje(c.e->datos, temporal, t);
}

const char *texto(uint16_t n)
{
    // A text missing from the catalogue becomes an empty string, so the result can go straight to
    // mensaje. Texts 8, 29, 30 and 31 are used there as formats, so their conversions must match
    // the int arguments given at the call.
    const char *t = msg_texto(LOSAS_CATALOGO, n);
    return t != NULL ? t : "";
}

// Registers final in the set; its temporary name in *s.  FALSO, refused,
// when the set takes no more.
BOOL registra(const corrida_t &c, const char *final, int orden, salida_t *s)
{
    // The output is written under the temporary name and takes its final one when the set is
    // renamed, so a run refused halfway does not touch the job's files through it. orden is the
    // place in that renaming: SP_ULTIMO for the version stamp, SP_ANTES for the rest.
    const char *tmp = sp_anyade(c.e->salidas, final, orden);
    if (tmp == NULL) {
        vs_rechaza(VS_FICHEROS, "no caben %s entre los ficheros de salida del armado (%d ya)", final,
                   sp_num_salidas(c.e->salidas));
        return FALSO;
    }
    vdir_crea_directorios_de_fichero(tmp);
    s->tmp = tmp, s->final = final;
    return CIERTO;
}

// final copied under its temporary name; FALSO, refused, when it cannot.
BOOL copia(const corrida_t &c, const char *final, salida_t *s)
{
    // Gives the run a working copy of a file it will change in place, so that the job's own file
    // keeps its contents until the set is renamed.
    if (!registra(c, final, SP_ANTES, s)) return FALSO;
    char origen[VDIR_MAX_RUTA_SISTEMA], destino[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(final, origen, sizeof origen);
    vdir_ruta_sistema(s->tmp.c_str(), destino, sizeof destino);
    FILE *de = fopen(origen, "rb"), *a = fopen(destino, "wb");
    BOOL bien = de != NULL && a != NULL ? CIERTO : FALSO;
    char buf[65536];
    size_t n;
    while (bien && (n = fread(buf, 1, sizeof buf, de)) > 0) bien = fwrite(buf, 1, n, a) == n ? CIERTO : FALSO;
    // A read error ends the loop just as the end of the file does, with fread returning 0; ferror
    // is what tells them apart.
    if (de != NULL && ferror(de)) bien = FALSO;
    if (de != NULL) fclose(de);
    // The last buffered bytes may be written only on closing, so a full disk can show up here for
    // the first time.
    if (a != NULL && fclose(a) != 0) bien = FALSO;
    if (!bien) vs_rechaza(VS_FICHEROS, "no se puede copiar %s", final);
    return bien;
}

FILE *abre_sistema(const std::string &ruta, const char *modo)
{
    char s[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return fopen(s, modo);
}

std::string ruta_ls(const char *obra, const char *ext)
{
    // Takes over the string from lc_nombre_fichero_ls and frees it; a NULL name becomes an empty
    // path. ruta_obra does the same for the names built by the opath functions.
    char *r = lc_nombre_fichero_ls(obra, ext);
    std::string s = r != NULL ? r : "";
    cad_libera(r);
    return s;
}

std::string ruta_obra(char *r)
{
    std::string s = r != NULL ? r : "";
    cad_libera(r);
    return s;
}

// Numbers in the files are little-endian and are put together byte by byte, whatever the host's
// order or the address's alignment: bytes 34 12 (hex) give 0x1234.
uint16_t le16(const uint8_t *b) { return (uint16_t)(b[0] | (b[1] << 8)); }
double le64(const uint8_t *b)
{
    uint64_t v = 0;
    // Starts from the highest byte, so b[0] ends in the lowest eight bits. memcpy then
    // reinterprets the 64 bits as a double without breaking the aliasing rules.
    for (int i = 7; i >= 0; i--) v = (v << 8) | b[i];
    double d;
    memcpy(&d, &v, 8);
    return d;
}

// The mesh record of absolute mesh m in LS.ali: its grid and what the
// sections and the design take of it.
BOOL lee_malla_ali(const corrida_t &c, uint16_t m, lc_geometria_t *g, vs_malla_ali_t *a, lc_datos_malla_t *d)
{
    // The record is a 2-byte mesh number, the geometry and two 2-byte alignment counts, read in
    // one go. LS.idx gives its position: a 4-byte head and 4 bytes a mesh, so mesh 3 is found at
    // byte 16.
    uint8_t p[4], b[2 + LC_TAM_GEOMETRIA + 4];
    if (!lc_lee_en(c.idx, 4u + 4u * m, p, 4)) return FALSO;
    const uint32_t pos = (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    if (!lc_lee_en(c.ali, pos, b, sizeof b)) return FALSO;
    const uint8_t *r = b + 2;
    // The record repeats its mesh number, so an index that points to the wrong place in LS.ali is
    // noticed before its bytes are used.
    if ((int16_t)le16(b) != (int16_t)m || !lc_decodifica_geometria(r, g)) {
        lc_fichero_danyado(c.ali, "registro de malla", pos);
        return FALSO;
    }
    a->Reti_o_Losa = g->Reti_o_Losa;
    a->ax = g->cos_alfa, a->ay = g->sen_alfa;
    // These fields are taken from the raw geometry record, as are the three material indices
    // below. The offsets must follow any change in the layout lc_decodifica_geometria reads.
    a->anchoNervX = le64(r + 50), a->anchoNervY = le64(r + 58);
    a->deltaX = g->deltaX, a->deltaY = g->deltaY;
    // The slab counts of *d stay at 0 here; reinforce_mesh sets them once the list's header has
    // been read, and arma_malla needs them.
    memset(d, 0, sizeof *d);
    d->numAlinsHorz = le16(r + LC_TAM_GEOMETRIA), d->numAlinsVert = le16(r + LC_TAM_GEOMETRIA + 2);
    d->cos_alfa = g->cos_alfa, d->sen_alfa = g->sen_alfa, d->cos_beta = g->cos_beta, d->sen_beta = g->sen_beta;
    d->indHorm = le16(r + 122), d->indAceroP = le16(r + 124), d->indAceroN = le16(r + 126);
    d->con_sismo = c.datos.conSismo;
    d->Reti_o_Losa = g->Reti_o_Losa;
    return CIERTO;
}

// What the laws of a mesh take of the run beyond its block.
struct malla_leyes_t {
    const lc_geometria_t *geo;
    const uint32_t *tabla;                 // the mesh's contour nodes
    const lc_predet_t *predet[2];          // 'H', 'V'
    uint16_t grupo, mallaEnGrupo;
};

// The alignments of mesh m as LS.ali holds them after its record.
struct alineaciones_t {
    std::vector<lc_alineacion_t> a[2];
    ~alineaciones_t()
    {
        for (auto &v : a)
            for (lc_alineacion_t &x : v) lc_libera_alineacion(&x);
    }
};

BOOL lee_alineaciones(const corrida_t &c, uint16_t m, const lc_datos_malla_t *d, alineaciones_t *al)
{
    uint8_t p[4];
    if (!lc_lee_en(c.idx, 4u + 4u * m, p, 4)) return FALSO;
    uint32_t pos = (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    // The alignments start right behind the mesh record, the horizontal ones first.
    // lc_lee_alineacion moves pos to the next one, so they can only be read in sequence.
    pos += 2u + LC_TAM_GEOMETRIA + 4u;
    const uint16_t n[2] = {d->numAlinsHorz, d->numAlinsVert};
    for (int h = 0; h < 2; h++) {
        // The vector is filled with empty alignments before reading, so that the destructor can
        // release it when a read fails halfway.
        al->a[h].assign(n[h], lc_alineacion_t{});
        for (uint16_t i = 0; i < n[h]; i++)
            if (!lc_lee_alineacion(c.ali, pos, &al->a[h][i], &pos)) return FALSO;
    }
    return CIERTO;
}

// The job's debug folder, \cad\debug\<job name>, made when missing.
std::string carpeta_depuracion(const char *obra)
{
    // Keeps the last part of the path up to its first dot: "\obras\torre.v1.dat" gives
    // "\cad\debug\torre".
    std::string carpeta(obra != NULL ? obra : "");
    const size_t barra = carpeta.find_last_of("\\/");
    if (barra != std::string::npos) carpeta.erase(0, barra + 1);
    if (carpeta.find('.') != std::string::npos) carpeta.erase(carpeta.find('.'));
    carpeta = "\\cad\\debug\\" + carpeta;
    vdir_crea_directorios(carpeta.c_str());
    return carpeta;
}

// The laws of a solid mesh: every alignment of both directions over the
// window of source laws, into leyes (by alignment, vertical ones after the
// horizontal), merged into the slabs' maxima al[0] ('H') and al[1] ('V'),
// each law queued in listas for both faces of the bar layout.
int leyes_malla(corrida_t &c, uint16_t m, const lc_datos_malla_t *d, const malla_leyes_t &ml,
                std::vector<lc_ley_t> &leyes, std::vector<alins_de_losa_t> *al, alins_a_armar_t &listas, FILE *llr,
                uint16_t *numLlr)
{
    const vs_ejecucion_t *e = c.e;
    alineaciones_t alins;
    if (!lee_alineaciones(c, m, d, &alins))
        return vs_rechaza(VS_FICHEROS, "malla %u: sus alineaciones de LS.ali no se leen; calcule la obra",
                          (unsigned)m + 1);
    const uint16_t nl = c.malla.numdelosas;
    // The indices come from the file, so they are checked against the loaded tables before the
    // references below are taken.
    if (d->indHorm >= DatMater.numHorms || d->indAceroP >= DatMater.numAceros || d->indAceroN >= DatMater.numAceros)
        return vs_rechaza(VS_FICHEROS, "malla %u: materiales fuera de los de la norma", (unsigned)m + 1);
    const hormigon_t &h = DatMater.hormigon[d->indHorm];
    const acero_t &aP = DatMater.acero[d->indAceroP], &aN = DatMater.acero[d->indAceroN];
    // Design strengths, the characteristic value over the partial factor. The steel of index P
    // serves the bottom face and that of index N the top face, as in the order of the minimums
    // built next.
    const double fydInf = aP.fyk / aP.gamma_s, fydSup = aN.fyk / aN.gamma_s;
    const rp_minimos_t minimos{&c.tablaArm, h.fck / h.gamma_c, fydInf, fydSup,
                               cuantia_norma_losa(d->indAceroP, d->indAceroN, d->indHorm)};
    // IMPRLEYES n: the first n laws of the mesh listed in the job's debug folder
    struct listado_t {
        FILE *f = NULL;
        int quedan = 0;
        ~listado_t()
        {
            if (f != NULL) fclose(f);
        }
    } listado;
    // A value that is not a number counts as 0 and lists nothing. The countdown is shared by both
    // directions and lc_imprime_ley_malla receives its address, so it covers the mesh and not one
    // direction.
    if (const char *n = getenv("IMPRLEYES")) listado.quedan = atoi(n);
    // the mesh's node results, read once for every law that visits them
    // (its quantities are all in LS.cua by now; the laws write none)
    struct bloques_t {
        lc_bloque_ls_t env{}, cua{};
        ~bloques_t()
        {
            lc_libera_bloque_ls(&env);
            lc_libera_bloque_ls(&cua);
        }
    } bloques;
    if (!lc_lee_bloque_ls(c.env, &c.datos, ml.grupo, ml.mallaEnGrupo, 24, &bloques.env) ||
        !lc_lee_bloque_ls(&c.cua, &c.datos, ml.grupo, ml.mallaEnGrupo, 16, &bloques.cua))
        return vs_rechaza(VS_FICHEROS, "malla %u: no se leen sus resultados (LS.env, LS.cua)", (unsigned)m + 1);
    if (listado.quedan > 0) {
        const std::string carpeta = carpeta_depuracion(e->obra);
        char nombre[24];
        snprintf(nombre, sizeof nombre, "\\LEYES%03u.TXT", (unsigned)m + 1);
        listado.f = abre_sistema(carpeta + nombre, "w");
    }
    for (int dir = 0; dir < 2; dir++) {
        const char HoV = dir == 0 ? 'H' : 'V';
        const uint16_t n = dir == 0 ? d->numAlinsHorz : d->numAlinsVert;
        // Laws of both directions share one vector, vertical after horizontal: with 12 horizontal
        // alignments, vertical alignment 2 has its law at index 14. The bar lists keep the number
        // within the direction instead.
        const uint16_t anteriores = dir == 0 ? 0 : d->numAlinsHorz;
        mensaje(c, FALSO, "%s: %s", texto(5), texto(dir == 0 ? 6 : 7));
        const BOOL reti = d->Reti_o_Losa == 'R';
        std::vector<double> base(2u * nl, 0.0);   // bottom, top of each slab
        // a waffle mesh: each slab's bars a rib (a drop panel's waffle slab's)
        // and a drop panel's own half, cm2
        std::vector<double> nervio(2u * nl, 0.0), abaco(2u * nl, 0.0);
        for (uint16_t l = 0; reti && l < c.malla.numdelosas_de_calculo && l < nl; l++) {
            const vs_datos_losa_t &losa = c.malla.DatosLosa[l];
            if (!losa.es_de_la_malla) continue;
            // A drop panel takes its rib bars from the waffle slab it belongs to, and its own base
            // pair goes separately into abaco. For panel 4 tied to slab 0, nervio[8] comes from
            // slab 0 and abaco[8] is half of what panel 4's own pair gives.
            const uint16_t r = losa.tipo == 'A' ? losa.Reti_de_Abaco : l;
            if (r >= c.malla.numdelosas_de_calculo)
                return vs_rechaza(VS_FICHEROS, "malla %u: el \xA0" "baco %u no tiene su losa reticular", (unsigned)m + 1,
                                  (unsigned)l + 1);
            for (int cara = 0; cara < 2; cara++) {
                const serie_diametros_t *serie = lc_diametros_tabla(&c.tablaArm, 'R', cara == 0 ? 'I' : 'S', FALSO);
                const vs_par_base_t &br = c.malla.baseCopia[r][2 * cara + dir], &bl = c.malla.baseCopia[l][2 * cara + dir];
                // Spacing 0 means no base bars and an area of 0. A missing diameter series gives
                // -1, which the test below turns into a refusal, so it does not pass for a slab
                // without bars.
                const double qr = br.cada == 0 ? 0.0 : serie != NULL ? lc_area_nervio(br.cada, br.indfi, serie) : -1.0;
                const double ql = bl.cada == 0 ? 0.0 : serie != NULL ? lc_area_nervio(bl.cada, bl.indfi, serie) : -1.0;
                if (qr < 0.0 || ql < 0.0 || (serie != NULL && (br.indfi >= serie->numDiams || bl.indfi >= serie->numDiams)))
                    return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: su armadura base no est\xA0 en la serie de la tabla",
                                      (unsigned)m + 1, (unsigned)l + 1);
                nervio[2u * l + cara] = qr;
                if (losa.tipo == 'A') abaco[2u * l + cara] = ql / 2.0;
            }
        }
        // Solid slabs take their base from the foundation tables or the ordinary ones according to
        // the slab's modulus, slab by slab. The raising step below makes the same choice of table;
        // the two must stay alike, or a pair would be looked up in a table it was not taken from.
        for (uint16_t l = 0; !reti && l < c.malla.numdelosas_de_calculo && l < nl; l++) {
            const BOOL cim = c.malla.DatosLosa[l].modulo_balasto > 0.0;
            const tablaArm_t &t = c.tablaArm;
            if (!cuantia_base_losa(&c.malla.baseCopia[l][dir], cim ? t.losasInfCim : t.losasInf, &base[2u * l]) ||
                !cuantia_base_losa(&c.malla.baseCopia[l][2 + dir], cim ? t.losasSupCim : t.losasSup,
                                   &base[2u * l + 1]))
                return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: %s", (unsigned)m + 1, (unsigned)l + 1, rp_motivo());
        }
        const lo_malla_t lm{HoV, ml.geo, m, n, alins.a[dir].data(), ml.tabla, nl, c.malla.DatosLosa, c.env, &c.cua,
                            &c.datos, ml.grupo, ml.mallaEnGrupo, ml.predet[dir], fydInf, fydSup, &bloques.env,
                            &bloques.cua};
        // The distance between neighbouring alignments: horizontal ones are stacked along Y,
        // vertical ones along X.
        const double s = HoV == 'H' ? ml.geo->deltaY : ml.geo->deltaX;
        leyes_t w;
        leyes_inicia(&w, reti ? 9 : 4);
        if (reti && n % 3 != 0)
            return vs_rechaza(VS_FICHEROS, "malla %u: %u alineaciones %c en una malla reticular, que las tiene de tres en tres",
                              (unsigned)m + 1, (unsigned)n, HoV);
        // In a waffle mesh the middle alignment of each group of three is worked: of 9 alignments,
        // 1, 4 and 7. The multiple of 3 required above makes sure the last group is complete. The
        // bar lists in arma_malla are set up with this same start and step.
        for (uint16_t i = reti ? 1 : 0; i < n; i = (uint16_t)(i + (reti ? 3 : 1))) {
            int r = leyes_desplaza(&w, i, &lm);
            if (r != VS_BIEN) return r;
            mensaje(c, CIERTO, texto(8), (int)i + 1, (int)n);
            // Cancelling travels as a refusal with an empty text, so every caller unwinds as for
            // an error and the text tells the two apart.
            if (e->cancelado != NULL && e->cancelado(e->datos)) return vs_rechaza(VS_FICHEROS, "%s", "");
            const uint16_t a = (uint16_t)(i + anteriores);
            lc_ley_t &ley = leyes[a];
            r = reti ? ley_final_reticular(&w, &lm, &minimos, (const double(*)[2])nervio.data(),
                                           (const double(*)[2])abaco.data(), s, &ley)
                     : ley_final_losa(&w, &lm, &minimos, (const double(*)[2])base.data(), s, &ley);
            // A law with no pieces is neither merged into the slab maxima nor queued, so no bars
            // are laid on that alignment. The others are queued once for the bottom face and once
            // for the top one.
            if (r == VS_BIEN && ley.numtrozos > 0) {
                lc_imprime_ley_malla(listado.f, &ley, &listado.quedan);
                alins_de_losa_anyade(a, &ley, nl, al[dir].data());
                if (!lista_anyade(HoV, 'I', i, &listas) || !lista_anyade(HoV, 'S', i, &listas))
                    r = vs_rechaza(VS_FICHEROS, "malla %u: %s", (unsigned)m + 1, ma_motivo());
            }
            if (r != VS_BIEN) return r;
        }
        leyes_vacia(&w);
        // the rectangular slabs' laws averaged, each one's record in LLR<nnn>.DAT
        if (!reti) {
            struct aviso_t {
                // The leading :: is needed because this static member has the same name and hides
                // the outer function. It adapts the callback's plain pointer, which is &c in pm,
                // to the run.
                static void mensaje(void *datos, const char *t) { ::mensaje(*(const corrida_t *)datos, FALSO, "%s", t); }
            };
            const lprom_malla_t pm{HoV, (uint16_t)(m + 1), ml.grupo, n, anteriores, d, c.malla.DatosLosa, nl,
                                   c.malla.numdelosas_de_calculo, &minimos, s, (const double(*)[2])base.data(), &c,
                                   aviso_t::mensaje};
            // Works on the laws and the maxima together, and must come before the base is checked
            // below, since that check reads the same maxima. Waffle meshes skip it.
            const int r = lc_promedia_leyes_losas(&pm, leyes, al[dir].data(), llr, numLlr);
            if (r != VS_BIEN) return r;
        }
        // each calculated slab's base against its maxima of the direction,
        // raised where they need more (the working copy of its base pairs)
        for (uint16_t l = 0; l < c.malla.numdelosas_de_calculo && l < nl; l++) {
            const vs_datos_losa_t &losa = c.malla.DatosLosa[l];
            const BOOL cim = losa.modulo_balasto > 0.0;
            for (int cara = 0; cara < 2; cara++) {
                const tablaArm_t &t = c.tablaArm;
                const tabla_armado_t *tabla = cara == 0 ? (cim ? t.losasInfCim : t.losasInf)
                                                        : (cim ? t.losasSupCim : t.losasSup);
                vs_par_base_t *b = &c.malla.baseCopia[l][2 * cara + dir];
                const char *nombre = cara == 0 ? "inferior" : "superior";
                const long canto = lround(losa.canto * 100.0);
                double q = 0.0;
                if (reti) {   // a waffle slab's base is not raised: recorded as it is, bars a rib
                    int fi = b->indfi, cada = b->cada;
                    if (!fal_armadura_base('E', HoV, cara == 0 ? 'I' : 'S', l + 1, &fi, &cada, 'R'))
                        return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: su armadura base (%u barras %u) no se escribe en %s",
                                          (unsigned)m + 1, (unsigned)l + 1, (unsigned)b->cada, (unsigned)b->indfi,
                                          fal_ruta_abierta());
                    continue;
                }
                // Gets the ratio q of the pair for this slab's depth. The pair must be in the
                // table even if nothing needs raising, because the bars are chosen over it.
                if (!armado_base_cuantia(b, losa.canto, tabla, &q))
                    return vs_rechaza(VS_USUARIO,
                                      "malla %u, losa %u: la armadura base de la cara %s en %c (di\xa0metro %u "
                                      "cada %u mm) no est\xa0 en la tabla para un canto de %ld cm",
                                      (unsigned)m + 1, (unsigned)l + 1, nombre, HoV, (unsigned)b->indfi,
                                      (unsigned)b->cada, canto);
                // The bottom face answers for the positive maximum and the top one for the
                // negative, which is compared as a magnitude.
                const double maximo = cara == 0 ? al[dir][l].maxPos : al[dir][l].maxNeg;
                // Raised only when short: with q = 3.9 and a maximum of 4.2 a stronger pair is
                // looked for, with q = 5.0 the pair stays. The change goes to baseCopia, which
                // arma_malla passes to the bar layout; base still holds what the list asked for.
                if (q < maximo && !armado_base_aumenta(b, losa.canto, maximo, tabla))
                    return vs_rechaza(VS_USUARIO,
                                      "malla %u, losa %u: ninguna armadura de la tabla cubre el m\xa0ximo de la cara "
                                      "%s en %c (%ld cm2/m x 100) para un canto de %ld cm",
                                      (unsigned)m + 1, (unsigned)l + 1, nombre, HoV, lround(maximo * 100.0), canto);
                // the base the bars are laid on, raised or not, in the mesh's bar file
                int fi = b->indfi, cada = b->cada;
                if (!fal_armadura_base('E', HoV, cara == 0 ? 'I' : 'S', l + 1, &fi, &cada, 'L'))
                    return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: su armadura base (%u cada %u mm) no se escribe en %s",
                                      (unsigned)m + 1, (unsigned)l + 1, (unsigned)b->indfi, (unsigned)b->cada,
                                      fal_ruta_abierta());
            }
        }
    }
    return VS_BIEN;
}

// The hand-over to the mesh reinforcement: the mesh block of LS.ley with
// its slab records and its law table (every law of the mesh, a solid or a
// waffle one; a re-reinforcement writes its laws over the stored ones), MA<nnn>.AG
// with every slab's records, LLR<nnn>.DAT's header.
int arma_malla(corrida_t &c, uint16_t m, lc_datos_malla_t *d, const malla_leyes_t &ml, const salida_t &ag,
               const salida_t &llr)
{
    // Runs the mesh from its laws to its bars. The order matters: leyes_malla fills the laws, slab
    // maxima and bar lists; the laws go to LS.ley; the slab records open the .AG file; and only
    // then can lb_arma_malla work, since it is given the law positions and both files.
    std::vector<alins_de_losa_t> al[2];
    for (auto &v : al) {
        v.assign(d->numdelosas, alins_de_losa_t{});
        alins_de_losa_inicia(d->numdelosas, v.data());
    }
    struct libera_t {
        std::vector<alins_de_losa_t> *al;
        uint16_t n;
        ~libera_t()
        {
            alins_de_losa_libera(n, al[0].data());
            alins_de_losa_libera(n, al[1].data());
        }
    } libera{al, d->numdelosas};
    const uint32_t numAlins = (uint32_t)d->numAlinsHorz + d->numAlinsVert;
    // Within this function this name hides the type of the law window that leyes_malla declares.
    // It owns the laws and frees them on any return.
    struct leyes_t {
        std::vector<lc_ley_t> v;
        ~leyes_t()
        {
            for (lc_ley_t &l : v) lc_libera_ley(&l);
        }
    } leyes;
    leyes.v.assign(numAlins, lc_ley_t{});
    alins_a_armar_t listas;
    // Start and step of the queued alignments, the same as in the loop of leyes_malla: from 1 by
    // threes in a waffle mesh, from 0 one by one in a solid one.
    if (d->Reti_o_Losa == 'R') lista_inicia(&listas, 1, 3, d->numAlinsHorz, d->numAlinsVert);
    else lista_inicia(&listas, 0, 1, d->numAlinsHorz, d->numAlinsVert);
    std::vector<uint32_t> posLeyes(numAlins, LC_SIN_POSICION);   // where the laws lie in LS.ley
    // LLR<nnn>.DAT: a header of count 0, the rectangular slabs' records, the count
    struct llr_t {
        FILE *f = NULL;
        ~llr_t()
        {
            if (f != NULL) llr_cierra_fichero(f);
        }
    } fllr;
    fllr.f = abre_sistema(llr.tmp, "wb");
    if (fllr.f == NULL) return vs_rechaza(VS_FICHEROS, "no se escribe %s", llr.final.c_str());
    // Leaves room for the count, which is known only after the averaging. It is written again at
    // the end when there are records; otherwise this 0 stands.
    llr_graba_cabecera(fllr.f, 0);
    uint16_t numLlr = 0;
    if (c.rearmar == 1) {
        if (c.posMallaEnFichero[m] == LC_SIN_POSICION)
            return vs_rechaza(VS_USUARIO, "malla %u: no tiene leyes del c\xA0lculo anterior; calcule la obra",
                              (unsigned)m + 1);
        // The stream is used for both writing and reading, which C allows only with a flush or a
        // seek in between. f just borrows c.ley to let the reading functions use it, so it must
        // not be closed.
        fflush(c.ley);
        lc_fichero_ls_t f{c.ley, const_cast<char *>("LS.ley"), 0};
        fseek(c.ley, 0, SEEK_END);
        f.longitud = (uint32_t)ftell(c.ley);
        lc_datos_malla_t antes{};
        if (!lc_lee_datos_malla(&antes, &f, c.posMallaEnFichero[m]))
            return vs_rechaza(VS_FICHEROS, "malla %u: su bloque de LS.ley est\xA0 da\xA4" "ado", (unsigned)m + 1);
        // The stored laws are found by alignment number, so the block can be reused only if both
        // counts are unchanged. The stored block is released once its law table's position has
        // been noted.
        const BOOL igual = antes.numAlinsHorz == d->numAlinsHorz && antes.numAlinsVert == d->numAlinsVert;
        const uint32_t posTabla = antes.posLeyes;
        lc_libera_datos_malla(&antes);
        if (!igual)
            return vs_rechaza(VS_FICHEROS, "malla %u: sus alineaciones no son las de LS.ley; calcule la obra",
                              (unsigned)m + 1);
        {
            const int r = leyes_malla(c, m, d, ml, leyes.v, al, listas, fllr.f, &numLlr);
            if (r != VS_BIEN) return r;
            // each law over its stored copy when every one keeps its size;
            // else the whole block anew at the end, which the index finds
            std::vector<uint32_t> posLey(numAlins, LC_SIN_POSICION), tam(numAlins, 0);
            // Stays true only if the new laws match the stored ones in size one by one: stored 120
            // and 96 bytes against new 120 and 96 are overwritten, against 120 and 104 the whole
            // block moves. A law of another length would run over its neighbour or leave a gap.
            BOOL enSuSitio = CIERTO;
            for (uint32_t a = 0; a < numAlins; a++) {
                uint8_t b[4];
                if (!lc_lee_en(&f, posTabla + 4u * a, b, 4))
                    return vs_rechaza(VS_FICHEROS, "malla %u: su bloque de LS.ley est\xA0 da\xA4" "ado", (unsigned)m + 1);
                posLey[a] = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
                lc_ley_t l{};
                if (posLey[a] != LC_SIN_POSICION) {
                    if (!lc_lee_ley(&l, &f, posLey[a]))
                        return vs_rechaza(VS_FICHEROS, "malla %u: la ley %u de LS.ley est\xA0 da\xA4" "ada",
                                          (unsigned)m + 1, (unsigned)a + 1);
                    // An alignment without a stored law keeps size 0 and is skipped when writing
                    // in place.
                    tam[a] = ley_tamanyo(&l);
                    lc_libera_ley(&l);
                }
                if (tam[a] != ley_tamanyo(&leyes.v[a])) enSuSitio = FALSO;
            }
            if (enSuSitio) {
                for (uint32_t a = 0; a < numAlins; a++)
                    if (tam[a] > 0 && ley_graba((uint16_t)a, &leyes.v[a], c.ley, posLey.data(), 1, tam[a]) != LF_BIEN)
                        return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
                // The overwriting left the stream inside the block; it goes back to the end of the
                // file.
                if (fseek(c.ley, 0, SEEK_END) != 0) return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
                posLeyes = posLey;
            } else {
                // Forgetting the position sends this mesh through the append branch below, the one
                // a full run takes, and indiceCambiado makes lc_arma_losas write the index again
                // so that the new place is found.
                c.posMallaEnFichero[m] = LC_SIN_POSICION;
                c.indiceCambiado = CIERTO;
            }
        }
    } else {
        const int r = leyes_malla(c, m, d, ml, leyes.v, al, listas, fllr.f, &numLlr);
        if (r != VS_BIEN) return r;
    }
    if (c.posMallaEnFichero[m] == LC_SIN_POSICION) {
        // a full run's block, or a re-reinforcement's moved to the end
        if (fseek(c.ley, 0, SEEK_END) != 0) return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
        const long pos = ftell(c.ley);
        // The head of a block is 50 bytes, 46 a slab and 4 an alignment: 3 slabs and 20 alignments
        // take 50 + 138 + 80 = 268 bytes, with the law table starting 188 bytes after pos. The sum
        // is done in 64 bits so that it cannot wrap before the comparison.
        if (pos < 0 || (uint64_t)pos + 50 + 46u * d->numdelosas + 4u * numAlins >= LC_SIN_POSICION)
            return vs_rechaza(VS_FICHEROS, "LS.ley pasa de 2 GiB");
        c.posMallaEnFichero[m] = (uint32_t)pos;
        std::vector<uint32_t> posLey(numAlins, LC_SIN_POSICION);
        const uint32_t posTabla = (uint32_t)pos + 50 + 46u * d->numdelosas;
        // The law table is written first with no positions, to hold its place, then the laws are
        // appended behind it and fill posLey, and then the table is written again with their
        // positions. Each writing of the table moves the stream back, hence the seek to the end
        // after it.
        if (!malla_graba_cabecera(d, c.malla.DatosLosa, c.ley) ||
            !ley_graba_tabla_leyes(c.ley, posTabla, posLey.data(), numAlins) || fseek(c.ley, 0, SEEK_END) != 0)
            return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
        // Alignments without pieces keep LC_SIN_POSICION in the table, which is how a later
        // re-reinforcement knows that they have no law.
        for (uint32_t a = 0; a < numAlins; a++)
            if (leyes.v[a].numtrozos > 0 && ley_graba((uint16_t)a, &leyes.v[a], c.ley, posLey.data(), 0, 0) != LF_BIEN)
                return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
        if (!ley_graba_tabla_leyes(c.ley, posTabla, posLey.data(), numAlins) || fseek(c.ley, 0, SEEK_END) != 0)
            return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
        posLeyes = posLey;
    } else if (c.rearmar == 0) {
        return vs_rechaza(VS_FICHEROS, "malla %u: ya tiene bloque en LS.ley", (unsigned)m + 1);
    }
    // the slabs' records, then the group block with the list's groups
    // (their bars, and the unified groups, come with the bar layout)
    FILE *f = abre_sistema(ag.tmp, "w+b");
    const alins_a_armar_t sinUnificar;
    BOOL bien = f != NULL && alins_de_losa_graba('H', d->numdelosas, al[0].data(), f) &&
                alins_de_losa_graba('V', d->numdelosas, al[1].data(), f) &&
                lb_graba_agrupaciones(c.malla.agrupaciones, &sinUnificar, f);
    if (!bien) {
        if (f != NULL) fclose(f);
        return vs_rechaza(VS_FICHEROS, "no se escribe %s", ag.final.c_str());
    }
    // the bar layout over the queued alignments, into MA<nnn>.ALO
    lb_malla_t lm{};
    lm.malla = (uint16_t)(m + 1), lm.Reti_o_Losa = d->Reti_o_Losa;
    lm.numdelosas = c.malla.numdelosas, lm.numdelosas_de_calculo = c.malla.numdelosas_de_calculo;
    lm.losas = c.malla.DatosLosa, lm.base = c.malla.baseCopia;
    lm.indHorm = d->indHorm, lm.indAceroP = d->indAceroP, lm.indAceroN = d->indAceroN, lm.con_sismo = d->con_sismo;
    lm.tablaArm = &c.tablaArm, lm.norma = Internacional.norma;
    // The mesh has one foundation flag for the bars: each pass overwrites it, so the last
    // calculated slab's modulus decides.
    for (uint16_t l = 0; l < c.malla.numdelosas_de_calculo; l++)
        if (c.malla.DatosLosa[l].es_de_la_malla) lm.cimentacion = c.malla.DatosLosa[l].modulo_balasto > 0.0;
    const std::string depuracion = getenv("INFOARM") != NULL ? carpeta_depuracion(c.e->obra) : "";
    // Laws may have just been appended, so the stream is flushed and the length taken again before
    // the bar layout reads them through fley.
    fflush(c.ley);
    lc_fichero_ls_t fley{c.ley, const_cast<char *>("LS.ley"), 0};
    fseek(c.ley, 0, SEEK_END);
    fley.longitud = (uint32_t)ftell(c.ley);
    char nombreAg[16];
    snprintf(nombreAg, sizeof nombreAg, "MA%03u.AG", (unsigned)m);
    // Filled by position, so the order here must follow the members of lb_arma_t. Most of it is
    // borrowed: lm, fley, posLeyes and the rest must outlive the call below.
    const lb_arma_t arma{&lm, d->cos_alfa, d->sen_alfa, d->cos_beta, d->sen_beta, d->numAlinsHorz, d->numAlinsVert,
                         &fley, posLeyes.data(), &c.malla.lineasFlexion, d, f, nombreAg,
                         depuracion.empty() ? NULL : depuracion.c_str(),
                         c.e->datos, c.e->mensaje, c.e->cancelado, ml.geo};
    const int r = lb_arma_malla(&arma, &listas);
    // The file is closed whatever the layout answered, but a failed close is reported only if the
    // layout went well, so that its own reason is not replaced.
    if (fclose(f) != 0 && r == VS_BIEN) return vs_rechaza(VS_FICHEROS, "no se escribe %s", ag.final.c_str());
    // Done before r is looked at. The layout reads laws through this stream, and the end of the
    // file is where the next mesh's block goes.
    if (fseek(c.ley, 0, SEEK_END) != 0) return vs_rechaza(VS_FICHEROS, "no se escribe LS.ley");
    if (r != VS_BIEN) return r;
    if (!lista_libera(&listas)) return vs_rechaza(VS_FICHEROS, "malla %u: %s", (unsigned)m + 1, ma_motivo());
    if (numLlr > 0) {
        fseek(fllr.f, 0, SEEK_SET);
        llr_graba_cabecera(fllr.f, numLlr);
    }
    // The error mark has to be read while the stream is open. Setting the pointer to NULL
    // afterwards keeps the destructor from closing the file a second time.
    const BOOL error = ferror(fllr.f) != 0;
    llr_cierra_fichero(fllr.f);
    fllr.f = NULL;
    if (error) return vs_rechaza(VS_FICHEROS, "no se escribe %s", llr.final.c_str());
    return VS_BIEN;
}

// An option whose total ratio lies below the code's slab ratio: the code's
// applies, and the run says so once for each option.
void aviso_minimo_norma(corrida_t &c, double norma)
{
    // Called for each mesh, because the code's ratio depends on the mesh's materials. The flags in
    // c make an option be named the first time it falls short and not again for the following
    // meshes.
    const char *nombres[2];
    const int n = rp_opciones_bajo_norma(&c.tablaArm, norma, nombres);
    for (int i = 0; i < n; i++) {
        // The option's name tells the foundation one from the general one; the result, 0 or 1, is
        // also the index of its flag.
        const BOOL cim = strstr(nombres[i], "cimentacion") != NULL;
        if (c.avisoNorma[cim]) continue;
        c.avisoNorma[cim] = CIERTO;
        mensaje(c, FALSO, "La opci\xf3n \"%s\" (%.4f) queda bajo la cuant\xed" "a m\xednima de la norma para losas (%.4f): se arma con la de la norma",
                nombres[i], cim ? c.tablaArm.cuantia_geom_min_total_cim : c.tablaArm.cuantia_geom_min_total, norma);
    }
}

// Takes one mesh from its block in the list to its finished files. The list is read straight
// through, so the header, the slabs and the groups must be consumed in this order for the next
// mesh to start at the right line. The structure c.malla must be empty on entry and is empty again
// after a complete pass.
int reinforce_mesh(corrida_t &c, uint16_t g, uint16_t k)
{
    const vs_ejecucion_t *e = c.e;
    const lc_datos_losas_t &D = c.datos;
    const uint16_t m = (uint16_t)(D.numMallasGrupo[g] + k);
    lc_geometria_t geo{};
    vs_malla_ali_t ali{};
    lc_datos_malla_t dm{};
    if (!lee_malla_ali(c, m, &geo, &ali, &dm))
        return vs_rechaza(VS_FICHEROS, "malla %u: no se lee su registro de LS.ali", (unsigned)m + 1);
    ali.mallaabs = m;
    // numLosasMalla accumulates the slabs before each mesh: with 0, 3, 8 the second mesh has 8 - 3
    // = 5 slabs, and its rectangular data start at row 3.
    ali.numDeLosas = (uint16_t)(D.numLosasMalla[m + 1] - D.numLosasMalla[m]);
    ali.rearmar = c.rearmar;
    ali.datos_losa_rect = c.datos_losa_rect + D.numLosasMalla[m];
    struct predet_t {
        lc_predet_t *H = NULL, *V = NULL;
        ~predet_t()
        {
            lc_libera_armado_predeterminado(H);
            lc_libera_armado_predeterminado(V);
        }
    } pred;
    pred.H = lc_predeterminado_direccion(c.grupo, 'H', &geo);
    // The second direction is not tried when the first was refused, so the recorded reason is the
    // first one. vs_codigo() then returns the code of that refusal.
    pred.V = pred.H != NULL ? lc_predeterminado_direccion(c.grupo, 'V', &geo) : NULL;
    if (pred.H == NULL || pred.V == NULL) return vs_codigo();
    int r = lc_lee_cabecera_malla_lista(c.lista, &ali, &c.malla);
    if (r != VS_BIEN) return r;
    if (!dar_inicia(Internacional.norma - 1, dm.indHorm) || !dar_aceros(dm.indAceroN, dm.indAceroP, -1))
        return vs_rechaza(VS_USUARIO, "malla %u: %s", (unsigned)m + 1, dar_motivo());
    aviso_minimo_norma(c, cuantia_norma_losa(dm.indAceroP, dm.indAceroN, dm.indHorm));
    // the mesh's contour nodes, counted from its first
    const uint32_t b = (uint32_t)D.numLosasMalla[m] + m;
    std::vector<uint32_t> tabla(ali.numDeLosas + 2u, 0);
    // Turns the running node counts into offsets within the mesh: for two slabs, counts of 10, 14,
    // 20, 25 give 0, 4, 10, 15. The entry at 0 comes from the vector's initial zeros.
    for (uint32_t i = 0; i <= ali.numDeLosas; i++) tabla[i + 1] = D.numNudosContMalla[b + i + 1] - D.numNudosContMalla[b];
    // Only pointers are passed, so tabla has to live for as long as nodes are used. It is
    // withdrawn after arma_malla, before this function's vector goes.
    lc_pon_malla_nudos(m, ali.numDeLosas, tabla.data(), D.seCalculaLosa + D.numLosasMalla[m]);
    dm.numdelosas = c.malla.numdelosas, dm.numdelosas_de_calculo = c.malla.numdelosas_de_calculo;
    const cn_malla_t cn{c.env, &c.cua, &D, g, k, ali.Reti_o_Losa, ali.numDeLosas, tabla.data(), c.malla.DatosLosa};
    for (uint16_t i = 0; i < c.malla.numdelosas; i++) {
        if (i < c.malla.numdelosas_de_calculo)
            mensaje(c, CIERTO, texto(31), (int)i + 1, (int)c.malla.numdelosas_de_calculo);
        if (e->cancelado != NULL && e->cancelado(e->datos)) return vs_rechaza(VS_FICHEROS, "%s", "");
        r = lc_lee_losa_lista(c.lista, &ali, &c.malla, i);
        if (r != VS_BIEN) return r;
        // The node ratios are worked out as soon as a slab has been read, and only for slabs
        // marked to be reinforced. leyes_malla needs them complete for the mesh, because it reads
        // the LS.cua block once and keeps it.
        if (i < c.malla.numdelosas_de_calculo && c.malla.armar[i] == 1) {
            r = cuantias_nudos_losa(i, &c.tablaArm, &cn);
            if (r != VS_BIEN) return r;
        }
    }
    r = lc_lee_agrupaciones_lista(c.lista, &ali, &c.malla);
    if (r != VS_BIEN) return r;
    char nombre[16];
    salida_t alo, ag, llr;
    // The bar file is numbered from 1 and the two working files from 0: mesh 0 has MA001.ALO,
    // MA000.AG and LLR000.DAT.
    snprintf(nombre, sizeof nombre, "MA%03u.ALO", (unsigned)m + 1);
    if (!registra(c, ruta_obra(opath_fichero_res(e->obra, nombre)).c_str(), SP_ANTES, &alo)) return vs_codigo();
    snprintf(nombre, sizeof nombre, "MA%03u.AG", (unsigned)m);
    if (!registra(c, ruta_obra(opath_fichero_tmp(e->obra, nombre)).c_str(), SP_ANTES, &ag)) return vs_codigo();
    snprintf(nombre, sizeof nombre, "LLR%03u.DAT", (unsigned)m);
    if (!registra(c, ruta_obra(opath_fichero_tmp(e->obra, nombre)).c_str(), SP_ANTES, &llr)) return vs_codigo();
    int nl = c.malla.numdelosas_de_calculo, nh = dm.numAlinsHorz, nv = dm.numAlinsVert;
    if (!fal_abre_ruta(alo.tmp.c_str(), 'E', &nl, &nh, &nv, NULL))
        return vs_rechaza(VS_FICHEROS, "no se crea %s", alo.final.c_str());
    const malla_leyes_t ml{&geo, tabla.data(), {pred.H, pred.V}, g, k};
    r = arma_malla(c, m, &dm, ml, ag, llr);
    // The bar file is closed, the node table withdrawn and the mesh released before r is returned,
    // whether the mesh went well or not.
    fal_cierra_fichero();
    lc_pon_malla_nudos(0, 0, NULL, NULL);
    lc_libera_malla_lista(&c.malla);
    return r;
}

}  // namespace

// Runs the whole list: checks it against the job, prepares working copies of the files it changes,
// reinforces the marked meshes group by group and completes the set. Renaming the set is left to
// the caller, so VS_BIEN means that the outputs are ready under their temporary names.
int lc_arma_losas(const vs_ejecucion_t *e)
{
    vs_limpia_rechazo();
    corrida_t c;
    c.e = e;
    const char *armmall = e->armmall != NULL ? e->armmall : VS_ARMMALL;
    c.lista = lc_fopen_si_existe(armmall, "rb");
    if (c.lista == NULL) return vs_rechaza(VS_FICHEROS, "%s: no existe; no hay mallas que armar", armmall);
    lc_limpia_motivo_lista();
    char linea[2048];
    uint16_t codigo = 0;
    if (!lc_lista_linea(c.lista, "obra", linea, sizeof linea) || !lc_lista_ushort_ln(c.lista, "norma", &codigo))
        return lista();
    // The tables and material indices depend on the design code, so a list made for another code
    // is refused before any of them is loaded.
    if (codigo != Internacional.norma) {
        lc_rechaza_lista(c.lista, "norma", "norma %u; la obra usa la %d", (unsigned)codigo, (int)Internacional.norma);
        return lista();
    }
    dmater_lee_datmater(codigo, 1);
    if (!lc_lee_tablas_armado(c.lista, &c.tablaArm)) return lista();
    // Set only after the read has succeeded, because it is what makes the destructor release the
    // tables. cabecera works the same way for the header of LS.ali.
    c.tablas = CIERTO;
    tabarmlo_lee_opciones(&c.tablaArm, codigo);
    if (!lc_lista_int_ln(c.lista, "rearmar", &c.rearmar)) return lista();
    if (c.rearmar != 0 && c.rearmar != 1) return refusa(c.lista, "rearmar", "no es 0 ni 1");
    if (c.rearmar == 1 && !lc_comprueba_version_ls(e->obra, 10)) {
        mensaje(c, FALSO, "    %s", texto(28));
        return vs_rechaza(VS_USUARIO, "%s", texto(28));
    }
    // the slab files
    c.ali = lc_abre_fichero_ls(e->obra, "ali", "rb");
    c.idx = lc_abre_fichero_ls(e->obra, "idx", "rb");
    c.env = lc_abre_fichero_ls(e->obra, "env", "rb");
    // LS.cua and LS.nod are only looked for here: they are changed by the run, so their copies are
    // what gets opened further down.
    if (c.ali == NULL || c.idx == NULL || c.env == NULL || !lc_existe_fichero_ls(e->obra, "cua") ||
        !lc_existe_fichero_ls(e->obra, "nod"))
        return vs_rechaza(VS_FICHEROS, "faltan ficheros de losas de la obra (LS.ali, LS.idx, LS.env, LS.cua, "
                                       "LS.nod): calcule la obra");
    if (!lc_lee_cabecera_losas(c.ali, c.idx, &c.datos_losa_rect, &c.datos, Internacional.norma))
        return vs_rechaza(VS_FICHEROS, "la cabecera de LS.ali no se lee: calcule la obra");
    c.cabecera = CIERTO;
    const lc_datos_losas_t &D = c.datos;
    // the outputs: LS.ley, LS.cua, LS.nod
    salida_t sley, scua, snod;
    const std::string rley = ruta_ls(e->obra, "ley");
    c.posMallaEnFichero.assign(D.numMallas, LC_SIN_POSICION);
    if (c.rearmar == 1) {
        // A re-reinforcement edits a copy of LS.ley and takes its index, 4 little-endian bytes a
        // mesh at the start of the file. Meshes not marked in the list keep their stored blocks
        // through that copy.
        if (!copia(c, rley.c_str(), &sley)) return vs_codigo();
        c.ley = abre_sistema(sley.tmp, "r+b");
        std::vector<uint8_t> b(4u * D.numMallas);
        if (c.ley == NULL || (D.numMallas > 0 && fread(b.data(), 1, b.size(), c.ley) != b.size()))
            return vs_rechaza(VS_FICHEROS, "LS.ley no tiene el \xA1ndice de sus %u mallas", (unsigned)D.numMallas);
        for (uint16_t m = 0; m < D.numMallas; m++)
            c.posMallaEnFichero[m] = (uint32_t)b[4 * m] | ((uint32_t)b[4 * m + 1] << 8) |
                                     ((uint32_t)b[4 * m + 2] << 16) | ((uint32_t)b[4 * m + 3] << 24);
    } else {
        if (!registra(c, rley.c_str(), SP_ANTES, &sley)) return vs_codigo();
        c.ley = abre_sistema(sley.tmp, "w+b");
        // The index is written with no positions so that the mesh blocks start behind it; the real
        // positions replace it after the last mesh.
        if (c.ley == NULL || !ley_graba_indice(c.ley, c.posMallaEnFichero.data(), D.numMallas))
            return vs_rechaza(VS_FICHEROS, "no se crea LS.ley");
    }
    if (!copia(c, ruta_ls(e->obra, "cua").c_str(), &scua)) return vs_codigo();
    c.cua.f = abre_sistema(scua.tmp, "r+b");
    if (c.cua.f == NULL) return vs_rechaza(VS_FICHEROS, "no se abre LS.cua");
    fseek(c.cua.f, 0, SEEK_END);
    c.cua.longitud = (uint32_t)ftell(c.cua.f);
    c.cua.ruta = const_cast<char *>(scua.final.c_str());
    if (!copia(c, ruta_ls(e->obra, "nod").c_str(), &snod)) return vs_codigo();
    s_numHipotesisFrontEstaticas = D.numHipotesisFrontEstaticas;
    lc_abre_fichero_nudos_en(snod.tmp.c_str(), 0, FALSO);
    c.nudos = CIERTO;
    c.prede = lc_abre_armado_predeterminado(D.numDeGrupos, e->armprede);
    if (c.prede == NULL) return vs_rechaza(VS_FICHEROS, "%s", lc_motivo_armado_predeterminado());
    // the groups, their meshes, their slabs
    for (uint16_t g = 0; g < D.numDeGrupos; g++) {
        mensaje(c, FALSO, texto(29), (int)g + 1, (int)D.numDeGrupos);
        c.grupo = lc_lee_armado_predeterminado(c.prede, g);
        if (c.grupo == NULL) return vs_rechaza(VS_FICHEROS, "%s", lc_motivo_armado_predeterminado());
        for (uint16_t k = 0; k < D.numMallasGrupo[g + 1] - D.numMallasGrupo[g]; k++) {
            mensaje(c, FALSO, texto(30), (int)k + 1);
            lc_limpia_motivo_lista();
            char item[32];
            snprintf(item, sizeof item, "malla %u", (unsigned)(D.numMallasGrupo[g] + k) + 1);
            int armar = 0;
            if (!lc_lista_int_ln(c.lista, item, &armar)) return lista();
            if (armar != 0 && armar != 1) return refusa(c.lista, item, "armar_malla no es 0 ni 1");
            // A mesh not to be reinforced has just this mark in the list, so the next line already
            // belongs to the following mesh.
            if (armar == 0) continue;
            const int r = reinforce_mesh(c, g, k);
            if (r != VS_BIEN) return r;
        }
        // Released and cleared before the next group is read into the same pointer; the destructor
        // sees to it when a mesh is refused.
        lc_libera_armado_predeterminado(c.grupo);
        c.grupo = NULL;
    }
    // the ends of the lists, then the files in the set
    if (!lc_lee_fin(c.lista)) return lista();
    char resto[8];
    // Text left over after the last group means that the file does not match the job's groups, so
    // the run is refused even though its meshes are done.
    if (lc_lista_linea(c.prede, "fin", resto, sizeof resto) && resto[0] != '\0')
        return refusa(c.prede, "fin", "texto tras el \xA3ltimo grupo");
    lc_fclose(c.prede);
    c.prede = NULL;
    lc_termina_fichero_nudos(0);
    c.nudos = FALSO;
    BOOL bien = fflush(c.cua.f) == 0;
    // A full run has to fill in the positions its index was created without. A re-reinforcement
    // writes the index only if a block moved, since laws overwritten in place leave it valid.
    if (c.rearmar == 0 || c.indiceCambiado)
        bien = bien && ley_graba_indice(c.ley, c.posMallaEnFichero.data(), D.numMallas);
    bien = bien && fflush(c.ley) == 0;
    if (!bien) return vs_rechaza(VS_FICHEROS, "no se escriben LS.ley y LS.cua");
    // The version stamp belongs to a full calculation; a re-reinforcement keeps the one it was
    // checked against at the start. It is registered to be renamed last, so the new stamp does not
    // appear before the files it vouches for.
    if (c.rearmar == 0) {
        salida_t sver;
        if (!registra(c, ruta_ls(e->obra, "ver").c_str(), SP_ULTIMO, &sver)) return vs_codigo();
        uint8_t v[16];
        // Eight 16-bit numbers, low byte first, whatever the host's byte order.
        for (int i = 0; i < 8; i++) v[2 * i] = (uint8_t)lc_version_ls_actual[i], v[2 * i + 1] = (uint8_t)(lc_version_ls_actual[i] >> 8);
        FILE *f = abre_sistema(sver.tmp, "wb");
        bien = f != NULL && fwrite(v, 1, sizeof v, f) == sizeof v;
        if (f != NULL && fclose(f) != 0) bien = FALSO;
        if (!bien) return vs_rechaza(VS_FICHEROS, "no se escribe LS.ver");
        // the old stamp goes before the set is renamed in
        if (!lc_borra_version_ls(e->obra)) return vs_rechaza(VS_FICHEROS, "no se borra el LS.ver anterior");
    }
    return VS_BIEN;
}

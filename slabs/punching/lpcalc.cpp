// lpcalc.cpp - the surface loop of one slab.
#define MODULO_FUENTE "lpcalc (QUELLIN)"
#include "lpcalc.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "lcdxfdep.h"
#include "lphcomplejos.h"
#include "lpdivide.h"
#include "lpensancha.h"
#include "lpindeseables.h"
#include "lphuecos.h"
#include "lprecorta.h"
#include "lpsombra.h"
#include "lpunehuecos.h"
#include "plat_proceso.h"
#include "veassert.h"
#include "velkspy.h"

// Grows the outlines round a slab's supports surface by surface, and hands an opened copy of each
// surface to a hook that checks and reinforces it. The stages are reached through this table,
// where a NULL entry is passed over. One contour set is changed in place throughout, so a surface
// starts from the outlines the previous one left, and the order of the stages matters. A stage
// that refuses first records its name and point, then returns LP_ETAPA_RECHAZA, which the loop
// turns into the result.
const lp_etapas_t lp_etapas = {
    lp_filtra_puntos,   // the point filter
    une_huecos_con_perimetros,   // a hole inside a support joined to it by a bridge
    une_huecos_enfrentados,   // facing holes merged
    une_huecos,               // a hole joined to another's support side by a keyhole
    divide_contornos,         // contours cut at their narrow necks
    lp_elimina_H_complejos_entre_P,   // hole sides inside a support side's band
    lp_elimina_lados_H_entre_P,   // short closing sides between support sides
    elimina_indeseables,  // slivers, spikes and vanishing sides taken away
    ensancha_contornos,   // the support sides moved out by the band distance
    recorta_con_otros,    // crossings put on both outlines
    intersecta_con_otros, // crossing contours of one kind merged
    elimina_o_comprueba,   // holes and supports kept consistent
    NULL, NULL,
};

// Depth 0.30 and factor 0.5 give 0.275 x 0.5 = 0.1375, cut down to 0.13 m. A thin slab can come
// out at 0 or less, which the surface loop takes as a reason to stop.
double lp_distancia_banda(double canto, double factor)
{
    // The small margin keeps a product such as 0.29 x 100 from falling just
    // under its whole centimetre.
    return std::floor((canto - 0.025) * factor * 100. + 1e-9) / 100.;
}

// Takes d as given, with nothing subtracted. d 0.275, factor 2 and limit 0.504 give 0.55 against
// 0.50, so 0.50. The limit is cut to centimetres first, so the answer is whole centimetres
// whichever of the two wins.
double lp_distancia_banda_util(double d, double factor, double maximo)
{
    const double m = std::floor(maximo * 100. + 1e-9) / 100.;   // the limit's own whole centimetres
    return std::fmin(std::floor(d * factor * 100. + 1e-9) / 100., m);
}

// One record for the whole program, overwritten by the next refusal and not cleared when read.
// Only the pointer to the stage's name is kept, so the text must outlive the call, as a literal
// does.
static struct {
    const char *etapa;
    double x, y;
} s_rechazo;

void lp_rechaza_etapa(const char *etapa, double x, double y)
{
    s_rechazo.etapa = etapa;
    s_rechazo.x = x;
    s_rechazo.y = y;
}

const char *lp_rechazo_etapa(double *x, double *y)
{
    *x = s_rechazo.x;
    *y = s_rechazo.y;
    return s_rechazo.etapa;
}

/* ------------------------------------------------------------ support check */

BOOL lp_comprueba_apoyos(const lp_contornos_t *set, double *x, double *y)
{
    const int n = set->numContornos;
    // An empty set passes: it is the normal end of the surfaces, which the loop recognises for
    // itself.
    if (n == 0) return CIERTO;
    lc_contorno_t *lc = (lc_contorno_t *)mem_calloc((size_t)n, sizeof(lc_contorno_t));
    short *conP = (short *)mem_calloc((size_t)n, sizeof(short));
    for (int i = 0; i < n; i++) {
        lp_a_lc(&set->contorno[i], &lc[i]);
        conP[i] = lp_tiene_lados_P(&set->contorno[i]);
    }
    // Whether support j holds a hole other than `salvo` with support sides.
    auto sostiene_hueco_con_P = [&](int j, int salvo) {
        // Relation 3 is taken as the second contour lying inside the first, and 2 below as the
        // first inside the second.
        for (int k = 0; k < n; k++)
            if (k != salvo && k != j && lc[k].hueco_o_pilar == 'H' && conP[k] &&
                lc_relaciona_contornos(&lc[j], &lc[k], CIERTO) == 3)
                return true;
        return false;
    };
    BOOL ok = CIERTO;
    // The loop ends through ok and not by a return, so the working copies below are freed on
    // failure too.
    for (int i = 0; i < n && ok; i++) {
        // A contour with a support side of its own needs nothing more. One without must be tied to
        // a support through what it holds or what holds it.
        if (conP[i]) continue;
        bool pasa = false;
        if (lc[i].hueco_o_pilar == 'P') {
            pasa = sostiene_hueco_con_P(i, i);
        } else {
            for (int j = 0; j < n && !pasa; j++) {
                if (j == i || lc[j].hueco_o_pilar != 'P') continue;
                if (lc_relaciona_contornos(&lc[i], &lc[j], CIERTO) != 2) continue;
                // A hole without support sides passes if the outline round it has some, or if
                // another hole in that outline has. An outline all of 'H' sides with two holes,
                // one of them with a 'P' side, therefore passes whole.
                pasa = conP[j] || sostiene_hueco_con_P(j, i);
            }
        }
        if (!pasa) {
            ok = FALSO;
            if (x != NULL) *x = set->contorno[i].numPuntos > 0 ? set->contorno[i].punto[0].x : 0.;
            if (y != NULL) *y = set->contorno[i].numPuntos > 0 ? set->contorno[i].punto[0].y : 0.;
        }
    }
    for (int i = 0; i < n; i++) lp_libera_lc(&lc[i]);
    mem_free(lc);
    mem_free(conP);
    return ok;
}

/* ------------------------------------------------------------ perimeter pieces */

void lp_abre_contornos(lp_contornos_t *set)
{
    // Cuts every contour at its 'H' sides and keeps the runs between them as open pieces. Side j
    // runs from point j to point j + 1, the last one back to point 0. The pieces gather in a set
    // of their own, so the scan does not meet them.
    lp_contornos_t *piezas = lp_crea_contornos(set->canto);
    for (int32_t i = 0; i < set->numContornos;) {
        lp_contorno_t *c = &set->contorno[i];
        const int np = c->numPuntos;
        int primero = -1, ultimo = -1;
        for (int j = 0; j < np; j++)
            if (c->punto[j].tipolado == 'H') {
                if (primero < 0) primero = j;
                ultimo = j;
            }
        // With no 'H' side the contour stays in the set, whole and closed.
        if (primero < 0) {
            c->abierto_o_cerrado = 'C';
            i++;
            continue;
        }
        // A new open piece taking the contour's record fields.
        auto nueva = [&](void) {
            const int k = lp_nuevo_contorno(piezas);
            lp_contorno_t *p = &piezas->contorno[k];
            const lp_contorno_t &o = set->contorno[i];
            p->hueco_o_pilar = o.hueco_o_pilar;
            p->abierto_o_cerrado = 'A';
            p->paso_ampliado = o.paso_ampliado;
            p->factor_ampliado = o.factor_ampliado;
            p->con_lados_P = o.con_lados_P;
            return k;
        };
        // The run that passes through point 0 is joined here as one piece. With six points and 'H'
        // at sides 2 and 4, it takes points 5, 0, 1, 2. When the first and the last side are both
        // 'H' there is no such run.
        if (primero != 0 || ultimo != np - 1) {
            const int k = nueva();
            for (int j = ultimo + 1; j < np; j++) lp_anyade_punto(&set->contorno[i].punto[j], &piezas->contorno[k]);
            for (int j = 0; j <= primero; j++) lp_anyade_punto(&set->contorno[i].punto[j], &piezas->contorno[k]);
        }
        int abierta = -1;
        // The runs between the first and the last 'H' side. In the same example side 3 gives a
        // piece of points 3 and 4, and side 4 closes it.
        for (int j = primero + 1; j <= ultimo; j++) {
            const lp_punto_t *p = set->contorno[i].punto;
            if (abierta < 0) {
                if (p[j].tipolado != 'P') continue;
                // Side ultimo is 'H', so a 'P' side found here lies before it and has a next
                // point.
                ASERTO_TEXTO(j < np - 1, "j < numpuntos - 1");
                if (j >= np - 1) break;
                abierta = nueva();
                lp_anyade_punto(&p[j], &piezas->contorno[abierta]);
                lp_anyade_punto(&p[j + 1], &piezas->contorno[abierta]);
            } else if (p[j].tipolado == 'H') {
                abierta = -1;
            } else if (j + 1 < np) {
                lp_anyade_punto(&p[j + 1], &piezas->contorno[abierta]);
            }
        }
        // i does not advance: the place of the erased contour is looked at again.
        lp_borra_contorno(i, set);
    }
    for (int32_t k = 0; k < piezas->numContornos; k++) {
        const int d = lp_nuevo_contorno(set);
        set->contorno[d] = piezas->contorno[k];   // the points move over
        lp_calcula_limites(&set->contorno[d]);
        set->contorno[d].hueco_o_pilar = piezas->contorno[k].hueco_o_pilar;
        set->contorno[d].abierto_o_cerrado = 'A';
        // The point array now belongs to the set. Without this, releasing piezas would free points
        // still in use.
        piezas->contorno[k].punto = NULL;
        piezas->contorno[k].numPuntos = 0;
    }
    lp_libera_contornos(piezas);
}

/* ------------------------------------------------------------ the loop */

namespace {

// The state of one slab's run. r starts as LP_BIEN, so a plain return from superficies is a good
// end, and the other ends set r first. The index i is a member because the drawings and the stop
// message use it too.
struct Bucle {
    lp_contornos_t *set;
    const lp_etapas_t *e;
    const lp_losa_calculo_t *l;
    int i;
    BOOL dividepunz;
    lp_resultado_t r;
    lp_contornos_t *originales = NULL;   // the contours as read: the supports and holes of the shadows

    void lista(const char *titulo) const
    {
        if (s_InfoPunz != NULL) lp_lista_contornos(set, s_InfoPunz, titulo);
    }
    void dxf(int n) const
    {
        // The base n tells the stages apart: surface 2 (i = 1) at base 700 is drawn as 701. The
        // bases lie at least 100 apart.
        if (dividepunz) lp_dxf_contornos(l->obra, set, i + n, 0);
    }
    // The support check; FALSO (the result set) when it fails.
    BOOL comprueba()
    {
        if (lp_comprueba_apoyos(set, &r.x, &r.y)) return CIERTO;
        r.codigo = LP_SIN_APOYOS;
        return FALSO;
    }
    void rechazado()
    {
        r.codigo = LP_RECHAZADO;
        r.etapa = lp_rechazo_etapa(&r.x, &r.y);
    }
    BOOL paso_depuracion(int n)
    {
        // Drawn before the check, so that a set which fails it has already been drawn.
        dxf(n);
        return comprueba();
    }
    // Whether some support side still runs through the slab's box.
    BOOL lados_P_en_la_losa() const
    {
        for (int32_t c = 0; c < set->numContornos; c++) {
            const lp_contorno_t &k = set->contorno[c];
            for (int32_t j = 0; j < k.numPuntos; j++) {
                if (k.punto[j].tipolado != 'P') continue;
                // The modulo closes the outline, which is right because this runs on the closed
                // set and not on the opened copy.
                const lp_punto_t &a = k.punto[j], &b = k.punto[(j + 1) % k.numPuntos];
                if (segmento_en_caja(a.x, a.y, b.x, b.y)) return CIERTO;
            }
        }
        return FALSO;
    }
    // The segment clipped to the box (Liang-Barsky): whether anything is left.
    BOOL segmento_en_caja(double x1, double y1, double x2, double y2) const
    {
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - l->xmin, l->xmax - x1, y1 - l->ymin, l->ymax - y1};
        double t0 = 0., t1 = 1.;
        // Each box side narrows the part t0..t1 of the segment. For x from -5 to 5 in a box 0 to
        // 10, the left side gives t0 = 0.5 and the right one 1.5, so t1 stays 1 and something is
        // left. Touching the box counts as inside.
        for (int k = 0; k < 4; k++) {
            // Parallel to this pair of sides: nothing to divide by, and the segment is out only if
            // it lies beyond the side.
            if (p[k] == 0.) {
                if (q[k] < 0.) return FALSO;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0.) t0 = std::fmax(t0, t);
            else t1 = std::fmin(t1, t);
            if (t0 > t1) return FALSO;
        }
        return CIERTO;
    }
    void tope(const char *por)
    {
        // The surfaces finished so far still stand in r.superficies; this code only says why no
        // more follow.
        r.codigo = LP_TOPE;
        char texto[200];
        snprintf(texto, sizeof texto, "Malla %d, losa %d: las superficies de punzonamiento se detienen en la %d (%s)",
                 l->numMalla, l->losa, i + 1, por);
        if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "%s\n", texto);
        if (l->avance != NULL) l->avance(l->datosAvance, texto);
    }
    void superficies();
};

void Bucle::superficies()
{
    const double medio_lado = 0.5 * std::fmin(l->xmax - l->xmin, l->ymax - l->ymin);
    // The set's canto is a band distance, not the slab's depth, which is l->canto. The caller must
    // have put the first surface's distance there.
    double distancia = set->canto;   // of surface i from the supports
    for (i = 0;; i++) {
        // 1, 2: progress and the report's heading.
        char texto[200];
        const char *formato = l->formatoAvance != NULL ? l->formatoAvance : "Malla %d (%d), losa %d de %d: superficie %d";
        snprintf(texto, sizeof texto, formato, l->numMalla, l->cuentaMallas, l->losa, l->numLosasCalculo, i + 1);
        if (l->avance != NULL && !l->avance(l->datosAvance, texto)) {
            r.codigo = LP_CANCELADO;
            return;
        }
        if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "\n%s\n", texto);
        // 3, 4
        lp_calcula_limites_conjunto(set);
        lp_olvida_cuellos();
        // Copied before a stage touches the set, as the outlines are altered in place from here
        // on.
        if (i == 0) originales = lp_copia_conjunto(set);
        lista(" *** COMIENZO ***");
        if (!paso_depuracion(300)) return;
        // 5: joining and splitting while a pass changes something.
        short cambio = 1;
        // A merge can open a new neck and a cut can leave new neighbours, so the three stages that
        // raise cambio run again until a pass in which none does. Joining a hole by a bridge
        // repeats on its own and does not ask for another pass.
        while (cambio) {
            cambio = 0;
            if (e->filtra_puntos != NULL && e->filtra_puntos(set)) lista("Despues de lp_filtra_puntos");
            for (short c; e->une_huecos_con_perimetros != NULL && (c = e->une_huecos_con_perimetros(set)) != 0;) {
                if (c == LP_ETAPA_RECHAZA) {
                    rechazado();
                    return;
                }
                lista("Despues de une_huecos_con_perimetros");
                if (!paso_depuracion(600)) return;
            }
            while (e->une_huecos_enfrentados != NULL && e->une_huecos_enfrentados(set)) {
                cambio = 1;
                lista("Despues de une_huecos_enfrentados");
                if (!paso_depuracion(500)) return;
            }
            for (short c; e->une_huecos != NULL && (c = e->une_huecos(set)) != 0;) {
                if (c == LP_ETAPA_RECHAZA) {
                    rechazado();
                    return;
                }
                cambio = 1;
                lista("Despues de une_huecos");
                if (!paso_depuracion(800)) return;
            }
            for (short c; e->divide_contornos != NULL && (c = e->divide_contornos(l->obra, set, i)) != 0;) {
                if (c == LP_ETAPA_RECHAZA) {
                    rechazado();
                    return;
                }
                cambio = 1;
                lista("Despues de divide_contornos");
                if (!paso_depuracion(400)) return;
            }
        }
        // 6 to 9
        if (e->elimina_H_complejos_entre_P != NULL) {
            const short c = e->elimina_H_complejos_entre_P(l->obra, set, i);
            if (c == LP_ETAPA_RECHAZA) {
                rechazado();
                return;
            }
            if (c) lista("Despues de lp_elimina_H_complejos_entre_P");
        }
        if (e->elimina_lados_H_entre_P != NULL && e->elimina_lados_H_entre_P(set, set->canto))
            lista("Despues de lp_elimina_lados_H_entre_P");
        dxf(4000);
        if (e->elimina_indeseables != NULL) {
            if (e->elimina_indeseables(l->obra, set, i) == LP_ETAPA_RECHAZA) {
                rechazado();
                return;
            }
            lista("Despues de elimina_indeseables");
        }
        dxf(4500);
        if (e->ensancha_contornos != NULL) {
            // From here the set holds this surface's outlines, which the next turn moves out again
            // by its own step.
            if (e->ensancha_contornos(l->obra, set, i) == LP_ETAPA_RECHAZA) {
                rechazado();
                return;
            }
            lista("Despues de ensancha_contornos");
        }
        dxf(700);
        // 10, 11
        if (e->recorta_con_otros != NULL) {
            // Run over the whole set before the merging below, so that both outlines of a crossing
            // have its points by then.
            for (int k = 0; k < set->numContornos; k++) e->recorta_con_otros(k, set);
            lista("Despues de recorta_con_otros");
        }
        if (e->intersecta_con_otros != NULL) {
            for (int k = 0; k < set->numContornos;) {
                const short c = e->intersecta_con_otros(k, set);
                if (c == LP_ETAPA_RECHAZA) {
                    rechazado();
                    return;
                }
                // k stays after a merge, because the merged contour may cross yet another one.
                if (!c) k++;
            }
            lista("Despues de intersecta_con_otros");
        }
        if (!comprueba()) return;
        // 12, 13
        if (e->filtra_puntos != NULL && e->filtra_puntos(set)) lista("Despues de filtra_puntos");
        if (e->elimina_o_comprueba != NULL) {
            e->elimina_o_comprueba('E', set);
            if (!comprueba()) return;
            lista("Despues de elimina_o_comprueba");
        }
        // 14: every contour gone.
        if (set->numContornos == 0) {
            ASERTO_TEXTO(set->contorno == NULL, "ContCerr->contorno == NULL");
            return;
        }
        // 15: the perimeter copy checked and reinforced.
        lp_contornos_t *copia = lp_copia_conjunto(set);
        lp_abre_contornos(copia);
        if (l->alcanceHuecos > 0.) lp_quita_sombras(copia, originales, l->alcanceHuecos, distancia);
        if (l->nivelSalida != 0) lp_dxf_dibuja_contornos(copia, i + 1);
        int escritos = 0;
        if (e->comprueba_y_arma != NULL) escritos = e->comprueba_y_arma(e->datos, copia, i);
        // Freed before the answer is looked at, so that a refusal does not leak it.
        lp_libera_contornos(copia);
        if (escritos == LP_ETAPA_RECHAZA) {
            rechazado();
            return;
        }
        r.superficies = i + 1;
        // 16: the stop test, from the second surface on.
        if (escritos == 0 && i > 0) return;
        // The slab's extent and the bound of surfaces.
        if (!lados_P_en_la_losa()) {
            tope("sin lados de apoyo dentro de la losa");
            return;
        }
        // 17: the next surface lies a step beyond.
        set->canto = l->distanciaSuperficies > 0. ? l->distanciaSuperficies
                                                  : lp_distancia_banda(l->canto, l->pasoSuperficies);
        distancia += set->canto;
        // A step of 0 would repeat the same surface for ever. On a 6 x 4 m slab the bound is 2 m:
        // with the first surface at 0.55 and steps of 0.30, the fifth lies at 1.75 and the next,
        // at 2.05, is not built.
        if (set->canto <= 0. || distancia >= medio_lado) {
            tope("a media luz de la losa");
            return;
        }
    }
}

}   // namespace

lp_resultado_t lp_calcula_contornos(lp_contornos_t *ContCerr, const lp_etapas_t *etapas, const lp_losa_calculo_t *losa)
{
    // The values follow the order of Bucle's members, so a member added before r must be added
    // here too. originales keeps its NULL.
    Bucle b = {ContCerr, etapas, losa, 0, plat_entorno_definido("DIVIDEPUNZ") != 0, {LP_BIEN, 0, 0., 0., NULL}};
    // 1: a foundation slab with no support side builds nothing.
    if (losa->cimentacion && lp_sin_lados_P(ContCerr)) {
        lp_libera_contornos(ContCerr);
        return b.r;
    }
    // 2: the slab's drawing.
    const BOOL dibujo = losa->nivelSalida != 0;
    if (dibujo) {
        // Mesh 2, slab 7 gives 207; the numbers stay distinct while a mesh has fewer than 100
        // slabs.
        lc_abre_dxf_depuracion(losa->obra, "LPUN", losa->cuentaMallas * 100 + losa->losa);
    }
    // Every end of the loop, cancelled or refused included, comes back here, so the sets are freed
    // and the drawing closed in one place.
    b.superficies();
    lp_libera_contornos(b.originales);
    lp_libera_contornos(ContCerr);
    if (dibujo) lc_cierra_dxf_depuracion();
    return b.r;
}

// armlosas.cpp - the mesh list's blocks and the slabs' sections.
#define MODULO_FUENTE "armlosas (VESTRIN)"

#include "armlosas.h"

#include <cmath>
#include <cstring>

#include "armrech.h"
#include "lclista.h"
#include "losarect.h"
#include "velkspy.h"

#define VS_TOLERANCIA_RECT 1e-4   // m, rectangular data of LS.ali and of the list

// The list's own reason, refused with code 4.
static int lista(void) { return vs_rechaza(VS_FICHEROS, "%s", lc_motivo_lista()); }

static int refusa(FILE *f, const char *item, const char *texto)
{
    lc_rechaza_lista(f, item, "%s", texto);
    return lista();
}

int lc_lee_cabecera_malla_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *m)
{
    memset(m, 0, sizeof *m);
    m->ultimo_Reticular_leido = VS_SIN_RETICULAR;
    lc_limpia_motivo_lista();
    char item[64];
    snprintf(item, sizeof item, "malla %u", (unsigned)ali->mallaabs + 1);
    char tipo = 0;
    int numdelosas = 0, calculo = 0;
    if (!lc_lista_char_ln(f, item, &tipo)) return lista();
    if (tipo != ali->Reti_o_Losa) {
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
    if (calculo <= 0 || calculo > numdelosas) {
        char t[96];
        snprintf(t, sizeof t, "%d losas de c\xA0lculo de %d", calculo, numdelosas);
        return refusa(f, item, t);
    }
    m->numdelosas = (uint16_t)numdelosas;
    m->numdelosas_de_calculo = (uint16_t)calculo;
    m->DatosLosa = (vs_datos_losa_t *)mem_calloc(m->numdelosas, sizeof *m->DatosLosa);
    m->base = (vs_par_base_t(*)[4])mem_calloc(m->numdelosas_de_calculo, sizeof *m->base);
    m->baseCopia = (vs_par_base_t(*)[4])mem_calloc(m->numdelosas_de_calculo, sizeof *m->baseCopia);
    m->armar = (uint8_t *)mem_calloc(m->numdelosas_de_calculo, 1);
    return VS_BIEN;
}

int lc_seccion_losa(vs_datos_losa_t *l, const vs_malla_ali_t *ali, uint16_t i)
{
    const double h = l->canto;
    if (!(h > 0.0))
        return vs_rechaza(VS_USUARIO, "malla %u, losa %u: canto %g m", (unsigned)ali->mallaabs + 1, (unsigned)i + 1, h);
    if (l->tipo != 'R') {
        l->InerciaX = l->InerciaY = h * h * h / 12.0;
        l->yGX = l->yGY = h / 2.0;
        return VS_BIEN;
    }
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
    for (int d = 0; d < 2; d++) {
        const double b = bw[d];
        yG[d] = (b * hw * hw / 2.0 + hf * (h - hf / 2.0)) / (b * hw + hf);
        I[d] = b * hw * hw * hw / 12.0 + b * hw * (yG[d] - hw / 2.0) * (yG[d] - hw / 2.0) + hf * hf * hf / 12.0 +
               hf * (yG[d] - (h - hf / 2.0)) * (yG[d] - (h - hf / 2.0));
    }
    l->InerciaX = I[0], l->InerciaY = I[1];
    l->yGX = yG[0], l->yGY = yG[1];
    return VS_BIEN;
}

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
    const BOOL calculo = i < m->numdelosas_de_calculo;
    if (es != (calculo ? 1 : 0))
        return refusa(f, item, calculo ? "es una losa de c\xA0lculo y la lista no la calcula"
                                       : "la lista la calcula tras las losas de c\xA0lculo");
    if (!lc_lista_double_ln(f, item, &l->canto) || !lc_lista_double_ln(f, item, &l->desnivel) ||
        !lc_lista_char_ln(f, item, &tipo))
        return lista();
    l->es_de_la_malla = (uint8_t)es;
    l->tipo = tipo;
    const BOOL tipo_valido = calculo ? (ali->Reti_o_Losa == 'R' ? tipo == 'R' || tipo == 'A' : tipo == 'L')
                                     : tipo == 'R' || tipo == 'A' || tipo == 'L' || tipo == 'U';
    if (!tipo_valido) {
        char t[96];
        snprintf(t, sizeof t, "tipo '%c' en una malla '%c'", tipo >= ' ' && tipo < 127 ? tipo : '?', ali->Reti_o_Losa);
        return refusa(f, item, t);
    }
    if (calculo && ali->Reti_o_Losa == 'L' && !lc_lista_double_ln(f, item, &l->modulo_balasto)) return lista();
    if (tipo == 'R') m->ultimo_Reticular_leido = i;
    if (calculo && tipo == 'A') {
        if (m->ultimo_Reticular_leido == VS_SIN_RETICULAR)
            return refusa(f, item, "\xA0" "baco sin reticular antes");
        if (!m->DatosLosa[m->ultimo_Reticular_leido].es_de_la_malla)
            return refusa(f, item, "\xA0" "baco de un reticular que no se calcula");
        l->Reti_de_Abaco = m->ultimo_Reticular_leido;
    }
    if ((tipo == 'R' || tipo == 'U') && !lc_lista_double_ln(f, item, &l->capa_compresion)) return lista();
    if (!calculo) return VS_BIEN;
    const int s = lc_seccion_losa(l, ali, i);
    if (s != VS_BIEN) return s;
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

int lc_lee_agrupaciones_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *m)
{
    lc_limpia_motivo_lista();
    static const char *const nombres[4] = {"agrupaciones inf. hor.", "agrupaciones inf. ver.",
                                           "agrupaciones sup. hor.", "agrupaciones sup. ver."};
    for (int w = 0; w < 4; w++) {
        vs_agrupaciones_t *a = &m->agrupaciones[w];
        uint16_t n = 0;
        if (!lc_lista_ushort_ln(f, nombres[w], &n)) return lista();
        if (n > 0) a->lista = (vs_agrupacion_t *)mem_calloc(n, sizeof *a->lista);
        for (uint16_t j = 0; j < n; j++) {
            vs_agrupacion_t g{};
            if (!lc_lista_double(f, nombres[w], &g.x1) || !lc_lista_double(f, nombres[w], &g.y1) ||
                !lc_lista_double(f, nombres[w], &g.x2) || !lc_lista_double(f, nombres[w], &g.y2) ||
                !lc_lista_double(f, nombres[w], &g.alcanceIzq) || !lc_lista_double_ln(f, nombres[w], &g.alcanceDer))
                return lista();
            const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
            const double D = (w == 0 || w == 2) ? dy * ali->ax - dx * ali->ay : -dy * ali->ay - dx * ali->ax;
            if (D == 0.0) continue;   // along the bars it would group
            if (D < 0.0) {
                const double t = g.alcanceIzq;
                g.alcanceIzq = g.alcanceDer, g.alcanceDer = t;
            }
            a->lista[a->num++] = g;
        }
        if (a->num == 0) {
            mem_free(a->lista);
            a->lista = NULL;
        }
    }
    uint16_t n = 0;
    if (!lc_lista_ushort_ln(f, "l\xA1neas de flexi\xA2n", &n)) return lista();
    lc_lineas_flexion_t *lf = &m->lineasFlexion;
    if (n > 0) lf->lista = (lc_linea_flexion_t *)mem_calloc(n, sizeof *lf->lista);
    for (uint16_t j = 0; j < n; j++) {
        lc_linea_flexion_t l{};
        const char *it = "l\xA1neas de flexi\xA2n";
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

void lc_libera_malla_lista(vs_malla_t *m)
{
    if (m == NULL) return;
    for (int w = 0; w < 4; w++) {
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
    memset(m, 0, sizeof *m);
    m->ultimo_Reticular_leido = VS_SIN_RETICULAR;
}

/* ---------------------------------------------------------------- predefined reinforcement */

lc_predet_t *lc_predeterminado_direccion(const lc_predet_t *g, char HoV, const lc_geometria_t *malla)
{
    lc_predet_t *p = (lc_predet_t *)mem_calloc(1, sizeof *p);
    if (g == NULL || g->numRefuerzos == 0) return p;
    p->refuerzo = (lc_refuerzo_prede_t *)mem_calloc(g->numRefuerzos, sizeof *p->refuerzo);
    for (uint16_t i = 0; i < g->numRefuerzos; i++) {
        const lc_refuerzo_prede_t *r = &g->refuerzo[i];
        if (r->numBarras == 0 || r->barras == NULL) continue;
        double x1 = r->barras[0].x1, y1 = r->barras[0].y1, x2 = r->barras[0].x2, y2 = r->barras[0].y2;
        lc_global_a_malla(&x1, &y1, malla);
        lc_global_a_malla(&x2, &y2, malla);
        const double dx = fabs(x2 - x1), dy = fabs(y2 - y1);
        if (!(HoV == 'H' ? dx > 0.1 * dy : dy > 0.1 * dx)) continue;
        lc_refuerzo_prede_t *q = &p->refuerzo[p->numRefuerzos++];
        *q = *r;
        q->barras = (lc_segmento_prede_t *)mem_calloc(r->numBarras, sizeof *q->barras);
        for (uint16_t b = 0; b < r->numBarras; b++) {
            lc_segmento_prede_t s = r->barras[b];
            lc_global_a_malla(&s.x1, &s.y1, malla);
            lc_global_a_malla(&s.x2, &s.y2, malla);
            if (HoV == 'V') s = {s.y1, s.x1, s.y2, s.x2};
            if (s.x1 == s.x2) {
                vs_rechaza(VS_FICHEROS, "armadura predeterminada %u, barra %u: cruza la direcci\xA2n %c",
                           (unsigned)i + 1, (unsigned)b + 1, HoV);
                lc_libera_armado_predeterminado(p);
                return NULL;
            }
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

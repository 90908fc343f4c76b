// prueba_planta.cpp - the stand-ins of the floor model's neighbours: slab
// panels, joists, alignments, drop panels, reinforcement zones,
// annotations; and the weak stand-ins of floor modules still to come.
#define MODULO_FUENTE "prueba_planta (PRUEBAS)"

#include "prueba_planta.h"

#include "vigincl_vecinos.h"
#include "vigcota.h"

#include <cmath>
#include <cstring>

#include "recintos.h"
#include "refbroch.h"
#include "unevig.h"
#include "vigmuro.h"
#include "rpa.h"
#include "lps.h"
#include "alvplapa.h"
#include "caseton.h"
#include "tipoforj.h"
#include "velkspy.h"
#include "velkstr.h"

static int s_vivos = 0;
int prueba_planta_vivos(void) { return s_vivos; }

template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

/* ---------------------------------------------------------------- annotations */

cosmetica_t *cosmetica_crea(void) { return nuevo<cosmetica_t>(); }
void cosmetica_libera(cosmetica_t *rec) { libera(rec); }
void cosmetica_graba(const cosmetica_t *rec, FILE *f)
{
    int32_t n = rec->numEntidades;
    fwrite(&n, sizeof n, 1, f);
}
cosmetica_t *cosmetica_lee(FILE *f, planta_uni_t *)
{
    cosmetica_t *c = nuevo<cosmetica_t>();
    if (fread(&c->numEntidades, sizeof c->numEntidades, 1, f) != 1) c->numEntidades = 0;
    c->numEntidades = 0;   // the stand-in keeps no entities
    return c;
}

/* ---------------------------------------------------------------- panels */


alv_panyo_t *prueba_alveoplaca(panyo_t *pa)
{
    if (pa->datos_tipo_panyo == NULL) {
        alv_panyo_t *alv = new alv_panyo_t();
        alv->comprobar = CIERTO;
        s_vivos++;
        pa->datos_tipo_panyo = alv;
    }
    return (alv_panyo_t *)pa->datos_tipo_panyo;
}

grupo_barras_alveoplaca_t *prueba_grupo_barras(panyo_t *pa, int valor)
{
    grupo_barras_alveoplaca_t *g = nuevo<grupo_barras_alveoplaca_t>();
    g->valor = valor;
    prueba_alveoplaca(pa)->grupos.push_back(g);
    return g;
}

alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv)
{
    alv_panyo_t *c = new alv_panyo_t(*alv);
    s_vivos++;
    c->comprobar = CIERTO;
    for (grupo_barras_alveoplaca_t *&g : c->grupos) {
        grupo_barras_alveoplaca_t *n = nuevo<grupo_barras_alveoplaca_t>();
        n->valor = g->valor;
        g = n;
    }
    return c;
}
void alvplapa_libera(alv_panyo_t *alv)
{
    if (alv == NULL) return;
    for (grupo_barras_alveoplaca_t *g : alv->grupos) libera(g);
    s_vivos--;
    delete alv;
}
void alvplapa_vacia_elementos(alv_panyo_t *alv) { alv->comprobar = CIERTO; }
uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv) { return alv->canto_cm; }
uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv) { return alv->capa_cm; }
uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv) { return alv->ancho_mm; }
momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv) { return &alv->momentos; }
BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv) { return alv->comprobar; }

// The dome and floor-type readers: the values prueba_caseton and
// prueba_tipo_forjado give.
prueba_lecturas_losas_t prueba_lecturas_losas = {0.0, 0.0, FALSO, 0.0};
double cas_canto_caseton(void *, const char *, double *capa)
{
    if (capa != NULL) *capa = prueba_lecturas_losas.capa_caseton;
    return prueba_lecturas_losas.canto_caseton;
}
BOOL tfo_capa_compresion(const char *, double *capa)
{
    if (capa != NULL) *capa = prueba_lecturas_losas.capa_forjado;
    return prueba_lecturas_losas.hay_forjado;
}

struct grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos, const lista_t *panyos)
{
    const panyo_t *pa = num_panyo > 0 && num_panyo <= l_longitud(panyos)
                            ? (const panyo_t *)l_dato(l_nodo_posicion(num_panyo, panyos))
                            : NULL;
    if (pa == NULL || pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL) return NULL;
    const auto &grupos = ((const alv_panyo_t *)pa->datos_tipo_panyo)->grupos;
    if (pos < 0 || (size_t)pos >= grupos.size()) return NULL;
    return grupos[(size_t)pos];
}

panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const struct grupo_barras_alveoplaca_t *grupo, int32_t *num_panyo,
                               int32_t *pos)
{
    *num_panyo = *pos = -1;
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        k++;
        if (pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL) continue;
        const auto &grupos = ((const alv_panyo_t *)pa->datos_tipo_panyo)->grupos;
        for (size_t g = 0; g < grupos.size(); g++)
            if (grupos[g] == grupo) {
                *num_panyo = k;
                *pos = (int32_t)g;
                return pa;
            }
    }
    return NULL;
}

void prueba_libera_lista_trozos_panyo(void) { pa_lista_trozos_viga(NULL); }

int prueba_contornos_calculados = 0;

// The stand-in outline: no loops, but the side codes a real outline would
// assign, from the side of the piece on which the centre of the panel's
// piece ends lies.
lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int, planta_uni_t *)
{
    prueba_contornos_calculados++;
    *num_recs = 0;
    double cx = 0.0, cy = 0.0;
    int n = 0;
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++)
        for (const apoyo_t *ap : {pa->trozos_viga[i]->apOrg, pa->trozos_viga[i]->apExt}) {
            cx += ap->punto.x;
            cy += ap->punto.y;
            n++;
        }
    if (n == 0) return NULL;
    punto_t c{cx / n, cy / n};
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        trozo_viga_t *t = pa->trozos_viga[i];
        const int32_t lado = p_lado_recta(&c, &t->apOrg->punto, &t->apExt->punto) ? LADO_TRV_DER : LADO_TRV_IZQ;
        if (t->panyo1 == pa && t->panyo2 != pa) t->lados[0] = lado;
        else if (t->panyo2 == pa && t->panyo1 != pa) t->lados[1] = lado;
    }
    return NULL;
}

void trv_cruza(const trozo_viga_t *trv, apoyo_t **ap, int8_t *tipo)
{
    *ap = ap_igual_apoyo(*ap, trv->apExt) ? trv->apOrg : trv->apExt;
    if (tipo != NULL) *tipo = ap_tipo(*ap);
}

/* ---------------------------------------------------------------- alignments, lines, zones */

aliviga_t *alvi_crea(BOOL) { return nuevo<aliviga_t>(); }
aliviga_t *alvi_copia(const aliviga_t *a)
{
    aliviga_t *c = nuevo<aliviga_t>();
    *c = *a;
    return c;
}
void alvi_libera(void *a) { libera((aliviga_t *)a); }
BOOL prueba_alivigas_correctas = CIERTO;
BOOL alvi_comprueba_todas(array_t *, void *, planta_uni_t *, int) { return prueba_alivigas_correctas; }
void alvi_asigna_rotulo_automatico(aliviga_t *a)
{
    if (a->automatico) a->renombrar = true;
}
linea_igualacion_t *ligu_copia(const linea_igualacion_t *l)
{
    linea_igualacion_t *c = nuevo<linea_igualacion_t>();
    *c = *l;
    return c;
}
void ligu_libera(void *l) { libera((linea_igualacion_t *)l); }
alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *a)
{
    alineacion_alveoplaca_t *c = nuevo<alineacion_alveoplaca_t>();
    *c = *a;
    c->grupos_barras = NULL;
    return c;
}
void alialvpl_libera(void *a)
{
    alineacion_alveoplaca_t *al = (alineacion_alveoplaca_t *)a;
    if (al != NULL) arr_DestruirSiExiste(al->grupos_barras);
    libera(al);
}
array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *a) { return a->grupos_barras; }
void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *a) { a->grupos_barras = grupos; }
void grb_asigna_alineacion(alineacion_alveoplaca_t *a, grupo_barras_alveoplaca_t *g) { g->alineacion = a; }

// The element at the place of e in base, within correspondencia.
static void *correspondiente(const void *e, const lista_t *base, const lista_t *correspondencia)
{
    nodo_lista_t *m = l_primero(correspondencia);
    for (nodo_lista_t *n = l_primero(base); n != NULL && m != NULL;
         n = l_siguiente(n, base), m = l_siguiente(m, correspondencia))
        if (l_dato(n) == e) return l_dato(m);
    return NULL;
}

void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia, const lista_t *vigas,
                               const array_t *alivigas)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(alivigas) && i < arr_GetNumElementos(alivigas_copia); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(alivigas, i);
        aliviga_t *c = (aliviga_t *)arr_GetPuntero(alivigas_copia, i);
        for (int k = 0; k < a->numPunteros; k++)
            c->punteros[k] = (viga_t *)correspondiente(a->punteros[k], vigas, vigas_copia);
    }
}

array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < arr_GetNumElementos(abacos); i++) {
        const prueba_abaco_t *a = (const prueba_abaco_t *)arr_GetPuntero(abacos, i);
        prueba_abaco_t *ac = nuevo<prueba_abaco_t>();
        *ac = *a;
        ac->panyo = a->panyo != NULL ? (panyo_t *)correspondiente(a->panyo, base, correspondencia) : NULL;
        arr_AnyadirPuntero(c, ac);
    }
    return c;
}
void ab_libera_abacos(planta_uni_t *pl)
{
    if (pl->abacos == NULL) return;
    arr_DestruirPunteros(pl->abacos, [](void *p) { libera((prueba_abaco_t *)p); });
    pl->abacos = NULL;
}
refuerzo_arm_forjado_t *raf_copia(const refuerzo_arm_forjado_t *r)
{
    refuerzo_arm_forjado_t *c = nuevo<refuerzo_arm_forjado_t>();
    *c = *r;
    return c;
}
void raf_libera(void *r) { libera((refuerzo_arm_forjado_t *)r); }
void raf_libera_refuerzos(array_t *array) { arr_DestruirPunteros(array, raf_libera); }

prueba_alineacion_t prueba_alineacion;

void alvi_anyade_posicion(uint16_t posicion, aliviga_t *alvi, BOOL al_final)
{
    if (alvi == NULL || alvi->num >= 64) return;
    if (al_final) {
        alvi->posiciones[alvi->num++] = posicion;
        return;
    }
    memmove(alvi->posiciones + 1, alvi->posiciones, (size_t)alvi->num * sizeof(uint16_t));
    alvi->posiciones[0] = posicion;
    alvi->num++;
}

viga_t *alvi_siguiente_viga(apoyo_t *ap, lista_t *libres, viga_t *viNo, double angulo, BOOL *enOrg, planta_uni_t *)
{
    for (nodo_lista_t *n = l_primero(libres); n != NULL; n = l_siguiente(n, libres)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == viNo || vi->num_trozos_viga == 0) continue;
        const trozo_viga_t *t0 = vi->trozos_viga[0], *tn = vi->trozos_viga[vi->num_trozos_viga - 1];
        const double a = std::atan2(tn->apExt->punto.y - t0->apOrg->punto.y, tn->apExt->punto.x - t0->apOrg->punto.x);
        for (int org = 1; org >= 0; org--) {
            if (!ap_igual_apoyo(org ? t0->apOrg : tn->apExt, ap)) continue;
            const double d = std::remainder((org ? a : a + M_PI) - angulo, 2 * M_PI);
            if (std::fabs(d) >= prueba_alineacion.tolerancia) continue;
            *enOrg = org ? CIERTO : FALSO;
            l_extraer(n, libres);
            return vi;
        }
    }
    return NULL;
}

void alvi_inserta_ordenadas(array_t *nuevas, array_t *alineaciones, planta_uni_t *)
{
    prueba_alineacion.finales++;
    prueba_alineacion.destino = alineaciones;
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevas); i++) {
        prueba_alineacion.nuevas++;
        if (alineaciones != NULL) arr_AnyadirPuntero(alineaciones, arr_GetPuntero(nuevas, i));
    }
    arr_DestruirPunteros(nuevas, NULL);
}

aliviga_t *prueba_aliviga(bool automatico)
{
    aliviga_t *a = nuevo<aliviga_t>();
    a->automatico = automatico;
    return a;
}
linea_igualacion_t *prueba_linea_igualacion(void) { return nuevo<linea_igualacion_t>(); }
alineacion_alveoplaca_t *prueba_alineacion_alveoplaca(void) { return nuevo<alineacion_alveoplaca_t>(); }
refuerzo_arm_forjado_t *prueba_refuerzo(void) { return nuevo<refuerzo_arm_forjado_t>(); }
prueba_abaco_t *prueba_abaco(void) { return nuevo<prueba_abaco_t>(); }

// An old beam type as the floor-group reader makes it.
vtipo_antiguo_t *prueba_vtipo_antiguo(int8_t tipo, bool conDatos, double d0, double d1, double d2)
{
    seccion_t *s = NULL;
    if (conDatos) {
        s = (seccion_t *)mem_calloc(1, sizeof(seccion_t));
        s->d[0] = d0;
        s->d[1] = d1;
        s->d[2] = d2;
    }
    return tipo_antiguo_crea((uint8_t)tipo, s, 1.0);
}

/* ---------------------------------------------------------------- floor modules still to come */

double prueba_desnivel_medio_pilar = 0.0;

__attribute__((weak)) double bp_desnivel_medio(bigpilar_t *, planta_uni_t *) { return prueba_desnivel_medio_pilar; }
// The slab model's column records of a group: one for each column line of
// the job whose groups enclose the group, at the given floor.
__attribute__((weak)) void lps_pilares_de_grupo(uint16_t grupo, uint16_t nplanta, lista_t *lista)
{
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        if (p->gpi <= grupo && grupo <= p->gpf) l_insertar_cola(bp_crea(NULL, (uint16_t)(i + 1), (int16_t)nplanta), lista);
    }
}
prueba_no_alineado_t prueba_no_alineado;

__attribute__((weak)) BOOL cv_encuentro_no_alineado(const punto_t *, apoyo_t *, BOOL, lista_t *)
{
    prueba_no_alineado.llamadas++;
    return prueba_no_alineado.respuesta;
}

// The slab model's outline clean-up: an outline of points degenerates when
// fewer than three remain.
int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL)
{
    const lista_t *l = puntos != NULL ? puntos : vls;
    return l == NULL || l_longitud(l) < 3 ? 1 : 0;
}

// dibsec.cpp - the section lines of a floor: options, names, the search of
// the nearest line, creation and moves, the dimension chains for drawings,
// and the hooks through which the floor drawing, the floor plan drawings and
// the references command reach the sections.
#include "dibsec.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "array.h"
#include "dibplant.h"
#include "listas.h"
#include "planta.h"
#include "planunip.h"
#include "refbroch.h"
#include "refpilbr.h"
#include "veassert.h"
#include "velkspy.h"
#include "velknomb.h"
#include "velkstr.h"

#define MODULO_FUENTE "dibsec"

// Three characters and the terminator, the size ds_siguiente_ref_libre works with.
char s_siguienteRef[4] = "A";
int8_t s_tipoSec = 1;
BYTE s_conViguetas = 1;
int16_t s_conCotas = 1;
// State of the command: in 2 a new line is a dimension line, and 99 moves the current line.
int16_t s_modo = 0;
planta_uni_t *ds_planta_actual = NULL;

/* ---------------------------------------------------------------- lines */

int ds_num_lineas(const planta_uni_t *planta)
{
    array_t *l = planta != NULL ? pl_lineasSec(planta) : NULL;
    return l != NULL ? (int)arr_GetNumElementos(l) : 0;
}

linsec_t *ds_linea(const planta_uni_t *planta, int indice)
{
    // Indices run from 1 to the count, while the array counts from 0. A null floor has a count of
    // 0, so it returns NULL here too.
    if (indice < 1 || indice > ds_num_lineas(planta)) return NULL;
    return static_cast<linsec_t *>(arr_GetPuntero(pl_lineasSec(planta), (uint32_t)(indice - 1)));
}

BOOL ds_existe_ref(const char *ref, const planta_uni_t *planta)
{
    ASERTO_TEXTO(ref != NULL, "ref");
    // An empty name is never in use, so several lines may go without one.
    if (ref == NULL || ref[0] == '\0') return FALSO;
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        const linsec_t *ls = ds_linea(planta, i);
        ASERTO_TEXTO(ls != NULL, "ls");
        if (ls != NULL && cad_cadenas_iguales(ls->ref, ref)) return CIERTO;
    }
    return FALSO;
}

BOOL ds_siguiente_ref_libre(char ref[4], const planta_uni_t *planta)
{
    ref[3] = '\0';
    char r[4];
    // The search advances a copy, so when the increment gives out the name in ref is still the one
    // proposed, cut to 3 characters.
    memcpy(r, ref, 4);
    while (ds_existe_ref(r, planta))
        if (!rb_incrementa_referencia(r, 3)) return FALSO;
    memcpy(ref, r, 4);
    return CIERTO;
}

int ds_linea_mas_cercana(const punto_t *punto, int filtro, double *dist, const planta_uni_t *planta)
{
    int mejor = 0;
    double dm = DBL_MAX;
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        const linsec_t *ls = ds_linea(planta, i);
        ASERTO_TEXTO(ls != NULL, "ls");
        if (ls == NULL) continue;
        if (filtro < 0 && ls->tipo == LS_SECCION_SITUADA) continue;
        if (filtro > 0 && ls->tipo < 0) continue;
        const double dx = ls->ext.x - ls->org.x, dy = ls->ext.y - ls->org.y, L2 = dx * dx + dy * dy;
        // The point is projected on the line and the position held between its ends; a line of no
        // length is measured from its origin. For a line from (0,0) to (4,0) and the point (7,4),
        // t = 1.75 becomes 1 and the distance is 5.
        double t = L2 > 0 ? ((punto->x - ls->org.x) * dx + (punto->y - ls->org.y) * dy) / L2 : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const double d = std::hypot(punto->x - (ls->org.x + t * dx), punto->y - (ls->org.y + t * dy));
        // The strict comparison keeps the lower index when two lines are equally near.
        if (d < dm) dm = d, mejor = i;
    }
    // dist is left untouched when no line passes the filter.
    if (mejor != 0 && dist != NULL) *dist = dm;
    return mejor;
}

int ds_nueva_linea(const punto_t *primero, const punto_t *segundo, planta_uni_t *planta)
{
    // The record starts zeroed, so its name is empty, and it belongs to the floor's row once
    // added.
    linsec_t *ls = static_cast<linsec_t *>(mem_calloc(1, sizeof(linsec_t)));
    ls->org = ls->iniCorte = *primero;
    ls->ext = ls->finCorte = *segundo;
    ls->tipo = s_modo == 2 ? LS_COTA : LS_SECCION_ABATIDA;
    // Dimensions turn 1 into 2 when s_tipoSec is set, and 0 into -1 when it is not.
    ls->estilo = s_tipoSec != 0 ? (int8_t)(s_conCotas ? 2 : 1) : (int8_t)(s_conCotas ? -1 : 0);
    ls->orientacion = 2;
    ls->conViguetas = s_conViguetas;
    // The row is created with the floor's first line.
    if (pl_lineasSec(planta) == NULL) pl_asigna_lineasSec(arr_CrearPunteros(), planta);
    arr_AnyadirPuntero(pl_lineasSec(planta), ls);
    ds_dibuja_linea(ls, 0, planta);
    pl_asigna_hayCambios(planta, 1);
    // The line was added at the end, so the count is also its index.
    return ds_num_lineas(planta);
}

void ds_pon_puntos(int indice, const punto_t *primero, const punto_t *segundo, planta_uni_t *planta)
{
    linsec_t *ls = ds_linea(planta, indice);
    ASERTO_TEXTO(ls != NULL, "ls");
    if (ls == NULL) return;
    // The cut's ends are reset along with the line's; otherwise they would keep the old position.
    ls->org = ls->iniCorte = *primero;
    ls->ext = ls->finCorte = *segundo;
    ds_dibuja_linea(ls, 0, planta);
    pl_asigna_hayCambios(planta, 1);
}

void ds_puntos_cotas(planta_uni_t *planta, lista_t *lista)
{
    // Holds the box index open for the whole loop, and its destructor closes it on leaving.
    ds_indice_abierto_t indice(planta);
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        linsec_t *ls = ds_linea(planta, i);
        if (ls != NULL && ls->tipo < 0 && !ds_linea_nula(ls)) ds_corta_planta(planta, ls, lista, NULL, NULL);
    }
}

/* ---------------------------------------------------------------- hooks */

namespace {

// The extents of the floor drawing: two new corners.
BOOL limites_secciones(planta_uni_t *planta, punto_t **min, punto_t **max)
{
    // On success the caller receives two new points; on FALSO its pointers are not touched.
    double izq, der, inf, sup;
    if (!ds_limites(NULL, &izq, &der, &inf, &sup, planta)) return FALSO;
    *min = p_crea(izq, inf);
    *max = p_crea(der, sup);
    return CIERTO;
}

// The sections of a one-way floor plan drawing: the cuts into the pending
// lists and the dimension chains of the dimension lines on the sheet.
void secciones_en_plano(planta_uni_t *planta, int32_t divEscala)
{
    ds_dibuja_secciones(NULL, planta, 1, divEscala);
    lista_t *listas = l_crear();
    ds_puntos_cotas(planta, listas);
    for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas))
        ds_dibuja_cadena(static_cast<lista_t *>(l_dato(n)), 1, divEscala);
    // Frees the chains after the loop has drawn them, together with the list that holds them.
    ds_libera_puntos(listas);
}

// The references command: the plain distance to the nearest line it may
// move (no placed section), remembered for the move that follows.
int s_lineaReferencias = 0;

double distancia_referencias(const punto_t *punto, planta_uni_t *planta)
{
    double d = -1;
    s_lineaReferencias = ds_linea_mas_cercana(punto, -1, &d, planta);
    // -1 tells the references command that there is no line to move, since a real distance is not
    // negative.
    return s_lineaReferencias != 0 ? d : -1.;
}

int mueve_referencias(char tecla, int evento, planta_uni_t *planta)
{
    // The line found by distancia_referencias becomes the current one just once, on the first real
    // event; later events in state 99 go on moving the same line.
    if (evento != -1 && s_modo != 99) {
        ds_pon_linea_actual(s_lineaReferencias);
        s_modo = 99;
    }
    const int r = ds_secciones(tecla, evento, planta);
    return r == 0 ? 0 : 1;
}

}   // namespace

void ds_registra(void)
{
    // Each table is copied before its slots are changed, so the hooks of other modules stay in
    // place.
    dp_capas_t c = *dp_capas();
    c.secciones = ds_redibuja;
    c.limites_secciones = limites_secciones;
    dp_registra_capas(&c);
    pu_etiquetas_t e = *pu_etiquetas();
    e.secciones = secciones_en_plano;
    pu_registra_etiquetas(&e);
    rpb_secciones_t r = {ds_muestra_lineas, distancia_referencias, mueve_referencias};
    rpb_registra_secciones(&r);
}

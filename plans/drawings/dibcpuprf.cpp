// dibcpuprf.cpp - the steel profiles of the steel columns and their weights.
#include "dibcpuprf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datmater.h"
#include "dcpcapa.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"
#include "piezas.h"
#include "velkspy.h"
#include "pzmetcal.h"
#include "pzmetopr.h"

// Merges or appends in one linear pass. The list must arrive zeroed or already filled by this
// function, since its pointer goes straight to the reallocation. The caller keeps ownership of
// pieza.
void dibcpu_acumula_perfil(const miembro_metalico_t *pieza, double longitud, uint32_t numero,
                           dibcpu_lista_perfiles_t *lista, array_t *series_perfiles)
{
    if (pieza == NULL || lista == NULL) return;
    // Rounding comes before the multiplication, so equal columns add identical lengths: 2.996 m
    // for 4 columns becomes 3.00 x 4 = 12.00 m, not 11.98.
    const double l = std::floor(longitud * 100.0 + 0.5) / 100.0 * numero;
    for (uint16_t i = 0; i < lista->numero; i++)
        if (pzmetstr_piezamet_iguales(lista->perfil[i].pieza, pieza)) {
            lista->perfil[i].longitud += l;
            return;
        }
    // New members go at the end, so the entries, and with them the table's rows, keep the order in
    // which the members were first met.
    lista->perfil = (dibcpu_perfil_t *)mem_realloc(lista->perfil, sizeof(dibcpu_perfil_t) * (lista->numero + 1u));
    lista->perfil[lista->numero].pieza = pzmetstr_copia(pieza, series_perfiles);
    lista->perfil[lista->numero].longitud = l;
    lista->numero++;
}

void dibcpu_libera_lista_perfiles(dibcpu_lista_perfiles_t *lista)
{
    // Each copied member is released before the array that holds its pointer. Resetting both
    // fields afterwards leaves an empty list that can be filled or freed again.
    if (lista == NULL) return;
    for (uint16_t i = 0; i < lista->numero; i++) pzmetstr_libera(lista->perfil[i].pieza);
    mem_free(lista->perfil);
    lista->perfil = NULL;
    lista->numero = 0;
}

double dibcpu_area_miembro(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    if (pieza == NULL) return 0.0;
    double acero = 0.0, hormigon = 0.0;
    // The calculation also yields a concrete area, which is dropped here: only steel counts
    // towards the weight.
    pzmetcal_areas(pieza, series_perfiles, NULL, 0.0, &acero, &hormigon);
    return acero;
}

double dibcpu_peso_perfil(const miembro_metalico_t *pieza, array_t *series_perfiles, double longitud)
{
    // Adding 0.5 before the floor rounds to the nearest kilogram. With a density of 7.85, 12 m of
    // 0.00285 m2 gives 268.47, so 268 kg.
    return std::floor(longitud * 10.0 * dibcpu_area_miembro(pieza, series_perfiles) * 100.0 * PZMETCAL_DENSIDAD_ACERO +
                      0.5);
}

double dibcpu_peso_lista_perfiles(const dibcpu_lista_perfiles_t *lista, array_t *series_perfiles)
{
    // Adding weights already rounded keeps this total equal to the sum of the rows that the
    // profile table prints: two entries of 10.4 kg count as 20, not 21.
    double total = 0.0;
    if (lista != NULL)
        for (uint16_t i = 0; i < lista->numero; i++)
            total += dibcpu_peso_perfil(lista->perfil[i].pieza, series_perfiles, lista->perfil[i].longitud);
    return total;
}

// The piece of column k at job floor r (its first floor's below it), as the
// measurement takes it.
static const descpiez_t *pieza_pilar(const obra_t *obra, uint16_t k, uint16_t r)
{
    const pilar_t *p = &obra->pilar[k];
    if (p->numPlantas == 0 || p->planta == NULL) return NULL;
    // The column's own floors are numbered from the one above primeraPlanta: with primeraPlanta 2,
    // job floor 3 is index 0 and floor 5 is index 2. The comparison comes first because the
    // unsigned subtraction would wrap for a lower floor.
    uint16_t f = r > p->primeraPlanta ? (uint16_t)(r - p->primeraPlanta - 1) : 0;
    // A job floor above the column's top takes the piece of its last floor.
    if (f >= p->numPlantas) f = (uint16_t)(p->numPlantas - 1);
    return p->planta[f].pieza;
}

void dibcpu_perfiles_pilares(const obra_t *obra, uint16_t num, const pildib_grupo_t *grupos, uint16_t planta,
                             dibcpu_lista_perfiles_t *conformados, dibcpu_lista_perfiles_t *laminados)
{
    // Emptying comes before the argument check, so the caller gets empty lists even without a job
    // or groups. It also means both lists must be initialised before the call.
    dibcpu_libera_lista_perfiles(conformados);
    dibcpu_libera_lista_perfiles(laminados);
    if (obra == NULL || grupos == NULL) return;
    for (uint16_t g = 0; g < num; g++) {
        const pildib_grupo_t *gr = &grupos[g];
        if (!gr->es_pilar || gr->numTramos == 0 || gr->numpil_o_pant == 0 || gr->indice == NULL) continue;
        // The filter looks at the group's last stretch only; a group that passes contributes all
        // its steel stretches, the lower ones included.
        if (planta != 65535 && gr->tramo[gr->numTramos - 1].plfin != planta) continue;
        for (uint16_t t = 0; t < gr->numTramos; t++) {
            const pildib_tramo_t *tr = &gr->tramo[t];
            // The group's first column stands for all of them, and the piece is the one at the
            // stretch's top floor.
            const descpiez_t *pz = pieza_pilar(obra, gr->indice[0], tr->plfin);
            if (pz == NULL || descpiez_tipo(pz) != DESCPIEZ_METALICA) continue;
            const miembro_metalico_t *m = descpiez_piezamet(pz);
            if (m == NULL) continue;
            // z_arriba has one level per floor of the stretch, so its last index is plfin -
            // plinic. For floors 2 to 4 the length is z_arriba[2] - z_abajo[0].
            const double h = tr->z_arriba[tr->plfin - tr->plinic] - tr->z_abajo[0];
            const BOOL conformado = pzmetopr_tipo_material(m) == DATMATER_CONFORMADO;
            dibcpu_acumula_perfil(m, h, gr->numpil_o_pant, conformado ? conformados : laminados,
                                  obra->datosRes.series_perfiles);
        }
    }
}

void dibcpu_tipos_de_pilares(const obra_t *obra, uint16_t num, const pildib_grupo_t *grupos, uint16_t planta,
                             BOOL *hormigon, BOOL *conformado, BOOL *laminado)
{
    *hormigon = *conformado = *laminado = FALSO;
    if (obra == NULL || grupos == NULL) return;
    for (uint16_t g = 0; g < num; g++) {
        const pildib_grupo_t *gr = &grupos[g];
        if (gr->numTramos == 0) continue;
        if (planta != 65535 && gr->tramo[gr->numTramos - 1].plfin != planta) continue;
        // A wall is settled before the column index is looked at, as it needs no piece to count as
        // concrete.
        if (!gr->es_pilar) {
            *hormigon = CIERTO;
            continue;
        }
        if (gr->numpil_o_pant == 0 || gr->indice == NULL) continue;
        for (uint16_t t = 0; t < gr->numTramos; t++) {
            const descpiez_t *pz = pieza_pilar(obra, gr->indice[0], gr->tramo[t].plfin);
            if (pz == NULL) continue;
            // Every piece kind other than the metal one counts as concrete here.
            if (descpiez_tipo(pz) != DESCPIEZ_METALICA) {
                *hormigon = CIERTO;
                continue;
            }
            const miembro_metalico_t *m = descpiez_piezamet(pz);
            if (m == NULL) continue;
            if (pzmetopr_tipo_material(m) == DATMATER_CONFORMADO) *conformado = CIERTO;
            else *laminado = CIERTO;
        }
    }
}

static std::string entorno(const char *ref)
{
    // The expanded text is copied and then released, so callers hold no raw string; a NULL
    // expansion reads as an empty text.
    char *t = msg_expande_entorno(ref);
    std::string r = t != NULL ? t : "";
    cad_libera(t);
    return r;
}

static double largo(const opcDib_t *opc, const std::string &t)
{
    double l = 0.0;
    vfont_longitud_texto(t.c_str(), opc->alto_tabla, opc->ancho_tabla, opc->letra, &l);
    return l;
}

static std::string formato(const char *f, double v)
{
    char t[64];
    snprintf(t, sizeof t, f, v);
    return t;
}

// Works in two passes: it builds and measures every text first, because the column widths depend
// on the widest one, and only then draws from the bottom up.
void dibcpu_tabla_perfiles(vplan_salida_t *s, const opcDib_t *opc, const char *nombre_acero,
                           const dibcpu_lista_perfiles_t *lista, array_t *series_perfiles, double *ancho,
                           double *alto)
{
    *ancho = *alto = 0.0;
    if (s == NULL || opc == NULL || lista == NULL || lista->numero == 0) return;
    // c is the horizontal room added to each column's widest text and m the vertical margin; both
    // are fixed, while row heights follow the text size h.
    const double h = opc->alto_tabla, c = 0.002, m = 0.002;
    const uint16_t n = lista->numero;
    const std::string titulo = entorno("#297#"), cab1 = entorno("#296#");
    const std::string cab2 = entorno("#285#") + " " + entorno("#281#"), cab3 = entorno("#292#") + " " + entorno("#293#");
    const std::string acero = entorno("#275#") + ": " + (nombre_acero != NULL ? nombre_acero : "");
    const std::string total_txt = entorno("#286#") + ":";
    std::vector<std::string> nombres, longitudes, pesos;
    double total = 0.0, max_nombre = 0.0, max_long = 0.0, max_peso = 0.0;
    for (uint16_t i = 0; i < n; i++) {
        char *nm = pzmetlst_nombre(lista->perfil[i].pieza, series_perfiles, 0);
        nombres.push_back(nm != NULL ? nm : "");
        cad_libera(nm);
        const double peso = dibcpu_peso_perfil(lista->perfil[i].pieza, series_perfiles, lista->perfil[i].longitud);
        total += peso;
        longitudes.push_back(formato("%.2lf", lista->perfil[i].longitud));
        pesos.push_back(formato("%.0lf", peso));
        max_nombre = std::max(max_nombre, largo(opc, nombres.back()));
        max_long = std::max(max_long, largo(opc, longitudes.back()));
        max_peso = std::max(max_peso, largo(opc, pesos.back()));
    }
    const std::string total_peso = formato("%.0lf", total);
    // The total is printed in the weight column, so it can widen that column, but only when there
    // is a total row.
    if (n > 1) max_peso = std::max(max_peso, largo(opc, total_peso));
    double c1 = std::max(largo(opc, cab1), max_nombre) + c;
    double c2 = std::max(largo(opc, cab2), max_long) + c;
    double c3 = std::max(largo(opc, cab3), max_peso) + c;
    double W = std::max(largo(opc, titulo), largo(opc, acero)) + c;
    if (n > 1) {
        // The total's label spans the first two columns. If it needs 0.050 and they measure 0.040,
        // each grows by 0.005.
        const double lt = largo(opc, total_txt) + c;
        if (lt > c1 + c2) {
            const double d = lt - (c1 + c2);
            c1 += d / 2.0;
            c2 += d / 2.0;
        }
    }
    // Title and steel name span the whole table: when they are wider than the columns, the
    // shortfall is shared equally among the three; otherwise the table takes the columns' width.
    if (c1 + c2 + c3 < W) {
        const double d = (W - (c1 + c2 + c3)) / 3.0;
        c1 += d;
        c2 += d;
        c3 += d;
    } else {
        W = c1 + c2 + c3;
    }
    // E is the height of heading and rows, H adds the two title lines, T is the total row. With n
    // = 3 and h = 0.003 they are 0.0184, 0.0276 and 0.0056.
    const double E = (n + 1) * 1.2 * h + 2.0 * m, H = (n + 3) * 1.2 * h + 3.0 * m, T = n > 1 ? m + 1.2 * h : 0.0;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    const double a = opc->alto_tabla, b = opc->ancho_tabla;
    const int16_t l = opc->letra;
    if (n > 1) {
        vplan_linea(s, 0.0, 0.0, W, 0.0);
        vplan_texto(s, total_txt.c_str(), c1 + c2 - c / 2.0, T / 2.0, 6, a, b, 1.0, 0.0, l);
        vplan_texto(s, total_peso.c_str(), c1 + c2 + (c3 + max_peso) / 2.0, T / 2.0, 6, a, b, 1.0, 0.0, l);
    }
    vplan_linea(s, 0.0, 0.0, 0.0, H + T);
    // This divider starts at T, not at 0, leaving the total's label cell undivided.
    vplan_linea(s, c1, T, c1, E + T);
    vplan_linea(s, c1 + c2, 0.0, c1 + c2, E + T);
    vplan_linea(s, W, 0.0, W, H + T);
    // With a single member T is 0, so the first of these lines closes the table's bottom.
    for (const double y : {T, E + T - 1.2 * h - m, E + T, H + T}) vplan_linea(s, 0.0, y, W, y);
    vplan_texto(s, titulo.c_str(), W / 2.0, T + H - m / 2.0 - 0.6 * h, 5, a, b, 1.0, 0.0, l);
    vplan_texto(s, acero.c_str(), W / 2.0, T + H - m / 2.0 - 1.8 * h, 5, a, b, 1.0, 0.0, l);
    const double yc = T + E - m / 2.0 - 0.6 * h;
    vplan_texto(s, cab1.c_str(), c1 / 2.0, yc, 5, a, b, 1.0, 0.0, l);
    vplan_texto(s, cab2.c_str(), c1 + c2 / 2.0, yc, 5, a, b, 1.0, 0.0, l);
    vplan_texto(s, cab3.c_str(), c1 + c2 + c3 / 2.0, yc, 5, a, b, 1.0, 0.0, l);
    for (uint16_t k = 0; k < n; k++) {
        // Row centre, measured down from the top of the heading: the heading's 1.2h + m, half a
        // margin, half a line, then 1.2h for each earlier row.
        const double y = T + E - 1.5 * m - (1.2 * k + 1.8) * h;
        // The x values centre the block of the widest text in its column, using its left edge for
        // names and its right edge for lengths and weights, so the figures line up.
        vplan_texto(s, nombres[k].c_str(), (c1 - max_nombre) / 2.0, y, 4, a, b, 1.0, 0.0, l);
        vplan_texto(s, longitudes[k].c_str(), c1 + (c2 + max_long) / 2.0, y, 6, a, b, 1.0, 0.0, l);
        vplan_texto(s, pesos[k].c_str(), c1 + c2 + (c3 + max_peso) / 2.0, y, 6, a, b, 1.0, 0.0, l);
    }
    *ancho = W;
    *alto = H + T;
}

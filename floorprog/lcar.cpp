// lcar.cpp - the loads table of the job data listing.
//
// The usage table of one-way types takes its grouping from tfor: types by
// the panels' own depth, names equal ignoring letter case.
#define MODULO_FUENTE "lcar (UNIDIR)"

#include "lcar.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "caseton.h"
#include "cargas.h"
#include "contorno.h"
#include "mc.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "panyo.h"
#include "punto.h"
#include "recintos.h"
#include "tfor.h"
#include "tipoforj.h"
#include "velkstr.h"
#include "vigueta.h"
#include "velkconf.h"
#include "velkmsg.h"

// Writes two sections of the job data listing through the vlist calls. The loads section first
// totals the loads of all groups, then fills a single table whose row counter runs on from group
// to group. The floor-type section reads the names of the used types into two lists, one-way and
// waffle, writes a small table per type and, for a kind with several types, a usage table built
// from the panels of each group. Both take their wording from texto, which turns a text the
// catalog does not deliver into an empty string, and scale load values by a unit factor fetched
// once per section.
static const char *texto(uint16_t n)
{
    const char *t = msg_texto(LCAR_CATALOGO, n);
    return t != NULL ? t : "";
}

static void celda_punto(listado_t *l, uint16_t fila, const punto_t *p)
{
    vlist_celda_printf(l, 0, fila, 4, 0, "(%6.2f,%6.2f)", p->x, p->y);
}

// Collects the vertices of the outer contour as strings and writes them as one multi-part cell.
// Without a contour, or with one that has no vertices, the array stays empty and the cell is left
// unwritten.
static void celda_recinto(listado_t *l, uint16_t fila, const contorno_carga_t *co)
{
    array_t *cadenas = arr_Crear(0, elem_CADENA, 0);
    const lista_t *exterior = co != NULL ? co_exterior(co_recinto(co)) : NULL;
    for (nodo_lista_t *n = l_primero(exterior); exterior != NULL && n != NULL; n = l_siguiente(n, exterior)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        char t[48];
        snprintf(t, sizeof t, "(%6.2f,%6.2f)", p->x, p->y);
        arr_AnyadirCADENA(cadenas, t);
    }
    if (arr_GetNumElementos(cadenas) > 0) vlist_celda_referencias(l, 0, fila, 4, 0, cadenas, " ", 32, NULL);
    arr_Destruir(cadenas);
}

// Fills columns 1 to 4 of one row; column 0, the group number, is left to the caller. tipo decides
// how the untyped carga is read: a linear load has its own structure, while point and surface
// loads share carga_puntual_t and differ in what elemento points to. A tipo that does not match
// the list the load came from would make the casts read the wrong structure.
static void fila_carga(listado_t *l, uint16_t fila, int cce, int tipo, const void *carga, double factor)
{
    vlist_celda_numero(l, 1, fila, 1, 0, cce, 0);
    vlist_celda_texto(l, 0, fila, 2, 0, texto((uint16_t)(51 + tipo)));
    if (tipo == EDCARG_LINEAL) {
        const carga_lineal_t *c = (const carga_lineal_t *)carga;
        vlist_celda_numero(l, 1, fila, 3, 0, c->valor * factor, 2);
        vlist_celda_printf(l, 0, fila, 4, 0, "(%6.2f,%6.2f) (%6.2f,%6.2f)", c->origen->x, c->origen->y,
                           c->extremo->x, c->extremo->y);
        return;
    }
    const carga_puntual_t *c = (const carga_puntual_t *)carga;
    vlist_celda_numero(l, 1, fila, 3, 0, c->valor * factor, 2);
    if (tipo == EDCARG_PUNTUAL)
        celda_punto(l, fila, (const punto_t *)c->elemento);
    else
        celda_recinto(l, fila, (const contorno_carga_t *)c->elemento);
}

// Makes the same choice of structure as fila_carga, so the caller can test a load's CCE before it
// spends a row on it.
static int hipotesis(const void *carga, int tipo)
{
    return tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)carga)->hipotesis
                                 : ((const carga_puntual_t *)carga)->hipotesis;
}

void lcar_lista_cargas(listado_t *listado, const obra_t *obra, const char *titulo)
{
    if (listado == NULL || obra == NULL) return;
    // The loads are counted before anything is written, because once the heading and the table are
    // started they cannot be left out for a job without loads.
    uint32_t total = 0;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) total += mc_num_cargas(ple_grupo_numero_bas(g));
    if (total == 0) return;

    if (titulo != NULL) {
        vlist_linea_subrayada(listado, 0, titulo);
        vlist_escribe_linea(listado, " ");
    }
    vlist_escribe_linea(listado, texto(Internacional.sistema_unidades == 2 ? 45 : 44));
    vlist_escribe_linea(listado, " ");

    vlist_inicia_tabla(listado, 0, 1, 0, 0, 0);
    for (uint16_t c = 0; c < 5; c++) vlist_celda_texto(listado, 1, 0, c, 0, texto((uint16_t)(46 + c)));
    vlist_linea_horizontal_completa(listado, 1);   // the boundary under the header

    const double factor = mc_factor_unidades();
    const int numCCE = obra->asigCCE != NULL ? obra->asigCCE->numCCE : 0;
    uint16_t fila = 1;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        const planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (mc_num_cargas(pl) == 0) continue;
        vlist_celda_numero(listado, 1, fila, 0, 0, g, 0);
        // Indexed by tipo below, so the order here must stay point, linear, surface, in step with
        // the EDCARG values.
        const lista_t *listas[3] = {pl->cargasp, pl->cargasl, pl->cargass};
        // The lists are walked again for each CCE, which sorts the rows of a group by CCE and then
        // by kind without sorting the lists themselves. With a point load in CCE 2 and a surface
        // load in CCE 1, the surface load is listed first.
        for (int cce = 1; cce <= numCCE; cce++)
            for (int tipo = EDCARG_PUNTUAL; tipo <= EDCARG_SUPERFICIAL; tipo++) {
                const lista_t *l = listas[tipo];
                for (nodo_lista_t *n = l_primero(l); l != NULL && n != NULL; n = l_siguiente(n, l)) {
                    if (hipotesis(l_dato(n), tipo) != cce) continue;
                    fila_carga(listado, fila, cce, tipo, l_dato(n), factor);
                    fila++;
                }
            }
    }
    vlist_termina_tabla(listado);
}

/* ---------------------------------------------------------------- floor types */

// Text 64 is a format of the surface unit only when its one conversion is
// %s; otherwise it is written as it stands.
static std::string cabecera_peso(void)
{
    const char *t = texto(64);
    const char *c = strchr(t, '%');
    // The text is used as a format only if its first % starts %s and no other % follows, so the
    // single argument always matches. "Weight (%s)" passes; "5% of %s" is returned unformatted
    // because a space follows its first %.
    if (c == NULL || c[1] != 's' || strchr(c + 2, '%') != NULL) return t;
    char b[128];
    snprintf(b, sizeof b, t, mc_texto_unidad(EDCARG_SUPERFICIAL));
    return b;
}

// Lengths times 100 often fall just short of a whole number: 0.29 * 100.0 is slightly under 29,
// and a plain cast would print 28.
static int redondeo(double v) { return (int)lround(v); }   // halves away from zero

static void tabla_tipos_unidireccionales(listado_t *l, const lista_t *nombres, double factor)
{
    vlist_linea_subrayada(l, 0, texto(54));
    vlist_escribe_linea(l, " ");
    // The head of the weight column depends on the unit system and not on the type, so it is built
    // once for all the tables.
    const std::string peso = cabecera_peso();
    for (nodo_lista_t *n = l_primero(nombres); nombres != NULL && n != NULL; n = l_siguiente(n, nombres)) {
        const char *nombre = (const char *)l_dato(n);
        double ancho = 0, entre = 0, alto = 0;
        float mins[3] = {0, 0, 0}, pps[3] = {0, 0, 0};
        int capa = 0;
        char titulo[TFO_TAM_TITULO] = "";
        // The file is read before any line of this type is written, so a type that fails leaves
        // neither a title nor an empty table behind.
        if (!tfo_lee_forjado(nombre, &ancho, &entre, &alto, mins, pps, &capa, NULL, titulo, NULL, FALSO, FALSO)) continue;
        vlist_printf(l, "%s: %s", texto(58), titulo);
        vlist_inicia_tabla(l, 0, 1, 0, 0, 0);
        for (uint16_t c = 0; c < 5; c++) vlist_celda_texto(l, 0, 0, c, 0, texto((uint16_t)(59 + c)));
        vlist_celda_texto(l, 0, 0, 5, 0, peso.c_str());
        vlist_linea_horizontal_completa(l, 1);
        vlist_celda_texto(l, 0, 1, 0, 0, nombre);
        // The depth is shown as the part below the layer plus the layer. capa is already in
        // centimetres while alto is scaled here: alto 0.30 with capa 5 gives "25+5".
        vlist_celda_printf(l, 1, 1, 1, 0, "%2d+%d", redondeo(alto * 100.0) - capa, capa);
        vlist_celda_printf(l, 1, 1, 2, 0, "%3d", redondeo(entre * 100.0));
        vlist_celda_printf(l, 1, 1, 3, 0, "%2d", redondeo(ancho * 100.0));
        // Elements 0, 1 and 2 of mins and pps go with texts 55, 56 and 57, in this cell and in the
        // next. The widths are scaled to centimetres, whereas the weights take the unit factor.
        vlist_celda_printf(l, 1, 1, 4, 0, "%s:%2d-%s:%2d-%s:%2d", texto(55), redondeo(mins[0] * 100.0), texto(56),
                           redondeo(mins[1] * 100.0), texto(57), redondeo(mins[2] * 100.0));
        vlist_celda_printf(l, 1, 1, 5, 0, "%s:%.2f-%s:%.2f-%s:%.2f", texto(55), pps[0] * factor, texto(56),
                           pps[1] * factor, texto(57), pps[2] * factor);
        vlist_termina_tabla(l);
        vlist_escribe_linea(l, " ");
    }
}

static void tabla_tipos_reticulares(listado_t *l, const lista_t *nombres, double factor)
{
    vlist_escribe_linea(l, " ");
    vlist_escribe_linea(l, " ");
    vlist_linea_subrayada(l, 0, texto(67));
    vlist_escribe_linea(l, " ");
    const std::string peso = cabecera_peso();
    static const uint16_t s_cabecera[6] = {59, 60, 68, 69, 70, 71};
    for (nodo_lista_t *n = l_primero(nombres); nombres != NULL && n != NULL; n = l_siguiente(n, nombres)) {
        const char *nombre = (const char *)l_dato(n);
        caseton_t *cas = cas_lee_fichero(nombre, NULL, FALSO);
        if (cas == NULL) continue;
        vlist_printf(l, "%s: %s", texto(58), cas_descripcion(cas) != NULL ? cas_descripcion(cas) : "");
        vlist_inicia_tabla(l, 0, 1, 0, 0, 0);
        for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, 0, 0, c, 0, texto(s_cabecera[c]));
        vlist_celda_texto(l, 0, 0, 6, 0, peso.c_str());
        vlist_linea_horizontal_completa(l, 1);
        vlist_celda_texto(l, 0, 1, 0, 0, nombre);
        const int capa = redondeo(cas_capa_compresion(cas) * 100.0);
        // Total and layer are rounded separately and then subtracted, so the two printed figures
        // add up to the rounded total. A depth of 0.35 with a layer of 0.05 gives "30+5".
        vlist_celda_printf(l, 1, 1, 1, 0, "%2d+%d", redondeo(cas_canto(cas) * 100.0) - capa, capa);
        vlist_celda_printf(l, 1, 1, 2, 0, "%4g/%-4g", cas_entreeje('X', cas) * 100.0, cas_entreeje('Y', cas) * 100.0);
        const double nx = cas_ancho_nervio('X', cas) * 100.0, ny = cas_ancho_nervio('Y', cas) * 100.0;
        vlist_celda_printf(l, 1, 1, 3, 0, "%4g/%-4g", nx, ny);
        // Only type 'R' has its own value for column 4; the other types repeat the rib widths of
        // column 3. When both directions are equal the X value is reused for Y.
        if (cas_tipo(cas) == 'R') {
            const double hx = cas_recup_h(4, 'X', cas) * 100.0;
            const double hy = cas_igual_xy(cas) ? hx : cas_recup_h(4, 'Y', cas) * 100.0;
            vlist_celda_printf(l, 1, 1, 4, 0, "%4g/%-4g", hx, hy);
        } else {
            vlist_celda_printf(l, 1, 1, 4, 0, "%4g/%-4g", nx, ny);
        }
        vlist_celda_numero(l, 1, 1, 5, 0, cas_num_piezas(cas), 0);
        vlist_celda_numero(l, 1, 1, 6, 0, cas_peso_propio(cas) * factor, 2);
        vlist_termina_tabla(l);
        vlist_escribe_linea(l, " ");
        cas_libera(cas);
    }
}

// The centroid of a panel's outer contour, when it has one.
static BOOL centro_panyo(panyo_t *pa, punto_t *centro)
{
    lista_t **recs = pa_rec_panyo(pa);
    // Fewer than three vertices enclose no area, so there is no centroid to give. On FALSO centro
    // is left unset and must not be read.
    if (pa_num_recs(pa) == 0 || recs == NULL || recs[0] == NULL || l_longitud(recs[0]) < 3) return FALSO;
    r_area(recs[0], centro);
    return CIERTO;
}

// Gives the point that stands for a panel in the usage table. porViguetas asks for the middle
// joist first; the centroid is the fallback, and p is set only when CIERTO is returned.
static BOOL posicion_panyo(panyo_t *pa, BOOL porViguetas, punto_t *p)
{
    lista_t *vs = porViguetas ? pa_viguetas(pa) : NULL;
    const int n = vs != NULL ? l_longitud(vs) : 0;
    if (n > 0) {
        // Positions count from 1, so five joists give the third and four give the second, the
        // lower of the two middle ones.
        vigueta_t *vt = (vigueta_t *)l_dato(l_nodo_posicion((n + 1) / 2, vs));
        const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
        *p = punto_t{(o->x + e->x) / 2.0, (o->y + e->y) / 2.0};
        return CIERTO;
    }
    return centro_panyo(pa, p);
}

// One kind's usage table: for each group, its types (in the given order)
// with the places of their panels.
struct lcar_uso_t {
    std::string nombre;
    std::vector<panyo_t *> panyos;
};

// The one-way types of a floor by panel depth, each with its panels.
static std::vector<lcar_uso_t> tipos_unidireccionales(const lista_t *panyos)
{
    std::vector<lcar_uso_t> tipos;
    array_t *nombres = tfor_tipos_forjado(panyos);
    for (uint32_t i = 0; i < arr_GetNumElementos(nombres); i++) {
        const char *nombre = (const char *)arr_GetPuntero(nombres, i);
        array_t *suyos = tfor_panyos_de_tipo(panyos, nombre);
        // The name is copied into a std::string, so the entry does not depend on nombres, which is
        // released before the result is used.
        lcar_uso_t t{nombre, {}};
        for (uint32_t j = 0; j < arr_GetNumElementos(suyos); j++) t.panyos.push_back((panyo_t *)arr_GetPuntero(suyos, j));
        arr_DestruirPunteros(suyos, NULL);
        tipos.push_back(t);
    }
    arr_DestruirPunteros(nombres, NULL);
    return tipos;
}

// unidireccional selects three things that must agree: the way the types are gathered, the head of
// the last column and the rule for a panel's position. The types are gathered afresh for each
// group, so a type gets a row only in the groups where it is used.
static void tabla_uso(listado_t *l, const obra_t *obra, BOOL unidireccional)
{
    vlist_escribe_linea(l, " ");
    vlist_escribe_linea(l, " ");
    vlist_inicia_tabla(l, 0, 1, 0, 0, 0);
    vlist_celda_texto(l, 0, 0, 0, 0, texto(46));
    vlist_celda_texto(l, 0, 0, 1, 0, texto(48));
    vlist_celda_printf(l, 0, 0, 2, 0, "%s %s", texto(65), texto(unidireccional ? 72 : 73));
    vlist_linea_horizontal_completa(l, 1);
    uint16_t fila = 1;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        const lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
        std::vector<lcar_uso_t> tipos;
        if (unidireccional)
            tipos = tipos_unidireccionales(panyos);
        else
            for (nodo_lista_t *n = l_primero(panyos); panyos != NULL && n != NULL; n = l_siguiente(n, panyos)) {
                panyo_t *pa = (panyo_t *)l_dato(n);   // waffle types in the order met
                if (pa == NULL || pa_nombre_forjado(pa) == NULL || !pa_reticular(pa)) continue;
                const char *nombre = pa_nombre_forjado(pa);
                // A linear search keeps the types in the order they are first met and joins later
                // panels to the existing entry. Panels of types A, B, A give two rows: A with two
                // panels, then B with one. Names are compared exactly here, letter case included.
                size_t k = 0;
                while (k < tipos.size() && tipos[k].nombre != nombre) k++;
                if (k < tipos.size()) tipos[k].panyos.push_back(pa);
                else tipos.push_back(lcar_uso_t{nombre, {pa}});
            }
        // A group without types of this kind takes no row, and fila stays where it is for the next
        // group.
        if (tipos.empty()) continue;
        vlist_celda_numero(l, 1, fila, 0, 0, g, 0);
        for (const lcar_uso_t &t : tipos) {
            vlist_celda_texto(l, 0, fila, 1, 0, t.nombre.c_str());
            // The job has several types, but this group uses just one, so a fixed text replaces
            // the list of positions.
            if (tipos.size() == 1) {
                vlist_celda_texto(l, 1, fila, 2, 0, texto(66));
            } else {
                array_t *cadenas = arr_Crear(0, elem_CADENA, 0);
                for (panyo_t *pa : t.panyos) {
                    punto_t p;
                    // A panel without a position is left out of the list; if none has one, the
                    // cell stays unwritten but the type keeps its row.
                    if (!posicion_panyo(pa, unidireccional, &p)) continue;
                    char b[48];
                    snprintf(b, sizeof b, "%6.2f,%6.2f", p.x, p.y);
                    arr_AnyadirCADENA(cadenas, b);
                }
                if (arr_GetNumElementos(cadenas) > 0) vlist_celda_referencias(l, 1, fila, 2, 0, cadenas, "; ", 32, NULL);
                arr_Destruir(cadenas);
            }
            fila++;
        }
    }
    vlist_termina_tabla(l);
}

// Adapts cad_libera to the untyped callback that l_destruir_con_datos takes.
static void libera_nombre(void *t) { cad_libera((char *)t); }

void lcar_lista_forjados(listado_t *listado, const obra_t *obra, const char *titulo)
{
    if (listado == NULL || obra == NULL) return;
    lista_t *reticulares = l_crear();
    // One call delivers both kinds: the one-way names as its result, which may be NULL, and the
    // waffle names in the list passed in. Both lists and their strings belong to this function
    // until the end.
    lista_t *unidireccionales = ltf_lee(reticulares);
    const int nu = unidireccionales != NULL ? l_longitud(unidireccionales) : 0, nr = l_longitud(reticulares);
    if (nu > 0 || nr > 0) {
        if (titulo != NULL) {
            vlist_linea_subrayada(listado, 0, titulo);
            vlist_escribe_linea(listado, " ");
        }
        const double factor = mc_factor_unidades();
        if (nu > 0) {
            tabla_tipos_unidireccionales(listado, unidireccionales, factor);
            if (nu > 1) tabla_uso(listado, obra, CIERTO);
        }
        if (nr > 0) {
            tabla_tipos_reticulares(listado, reticulares, factor);
            if (nr > 1) tabla_uso(listado, obra, FALSO);
        }
        vlist_escribe_linea(listado, " ");
    }
    // This stands outside the test above so that the lists are also released when there was
    // nothing to write.
    if (unidireccionales != NULL) l_destruir_con_datos(libera_nombre, unidireccionales);
    l_destruir_con_datos(libera_nombre, reticulares);
}

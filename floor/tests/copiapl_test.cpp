// Tests of the deep copy of a floor group: on a floor holding one of every
// kind of element, the copy keeps every link inside itself, points into its
// source only for the columns, the annotations and the job, and frees
// without touching what it shares.
#include "copiapl.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cargas.h"
#include "contorno.h"
#include "desrot.h"
#include "progvar.h"
#include "feav.h"
#include "lineas.h"
#include "pantuni.h"
#include "prueba_planta.h"
#include "rectan2.h"
#include "tramada.h"
#include "velkstr.h"
#include "vigincl.h"

namespace {

// Every pointer a floor holds, with where it was found.  The pieces' copy
// field is left out: a source's pieces point at their copies on purpose.
using Visita = std::function<void(const void *, const std::string &)>;

// Reports the list's own address before its data, so a copy that reused the source's list object
// would be caught even if its elements were new. A null list still produces one visit, with a null
// pointer, and no elements. The optional callback runs right after an element is reported, and
// descends into what that element holds.
void recorre_lista(const lista_t *l, const std::string &donde, const Visita &v,
                   const std::function<void(const void *, const std::string &)> &cada = nullptr)
{
    v(l, donde);
    int k = 0;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l), k++) {
        // Labels count from 0, so the third beam appears as "vigas[2]", while the tests' own
        // position lookups count from 1.
        const std::string d = donde + "[" + std::to_string(k) + "]";
        v(l_dato(n), d);
        if (cada) cada(l_dato(n), d);
    }
}

// Array counterpart of recorre_lista, with the same contract: the container comes first, a null
// one gives a single null visit, and elements are labelled from 0.
void recorre_array(const array_t *a, const std::string &donde, const Visita &v,
                   const std::function<void(const void *, const std::string &)> &cada = nullptr)
{
    v(a, donde);
    // The null test sits in the loop condition because the element count is read from the array on
    // each pass.
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        const std::string d = donde + "[" + std::to_string(i) + "]";
        v(arr_GetPuntero(a, i), d);
        if (cada) cada(arr_GetPuntero(a, i), d);
    }
}

// Follows one field whose meaning depends on the support's type: a column, the base support of a
// displaced end, or a list of beam pieces. Reading it under the wrong type would treat one kind of
// object as another. The support itself must not be null; its caller has already reported its
// address.
void recorre_apoyo(const apoyo_t *ap, const std::string &donde, const Visita &v)
{
    v(ap->referencia, donde + ".referencia");
    if (ap->tipo == APO_PILAR) {
        v(ap->pilar_o_trozos, donde + ".pilar");
    } else if (ap->tipo == APO_VIGA_D2) {
        const apoyo_t *base = (const apoyo_t *)ap->pilar_o_trozos;
        v(base, donde + ".base");
        // A displaced end is followed down to its base, so the column or piece list behind it is
        // visited too. The recursion ends at the first support that is not displaced.
        if (base != NULL) recorre_apoyo(base, donde + ".base", v);
    } else {
        // Only the addresses of the pieces are reported, without entering them. Pieces point at
        // supports and supports list pieces, so descending here would never end.
        recorre_lista((const lista_t *)ap->pilar_o_trozos, donde + ".trozos", v);
    }
}

// Visits the floor in a fixed order with labels built only from positions, never from addresses.
// Two floors of equal shape therefore give equal label sequences, which lets a test pair the
// visits of a source and its copy index by index. A pointer field added to a floor has to be
// visited here too, or the tests cannot notice that a copy shares it.
void recorre_planta(const planta_uni_t *pl, const Visita &v)
{
    v(pl->obra, "obra");
    v(pl->cosmetica, "cosmetica");
    v(pl->nombre, "nombre");
    v(pl->baseRotulosAlineaciones, "baseRotulosAlineaciones");
    recorre_lista(pl->pilares, "pilares", v);
    recorre_lista(pl->vigas, "vigas", v, [&](const void *e, const std::string &d) {
        const viga_t *vi = (const viga_t *)e;
        // These fields may be null. They are passed on as they are, and the visitor decides what a
        // null means.
        for (const void *p : {(const void *)vi->trozos_viga, (const void *)vi->puntos_org,
                              (const void *)vi->puntos_ext, (const void *)vi->segs_org, (const void *)vi->segs_ext,
                              (const void *)vi->puntos_esp, (const void *)vi->rotuloTexto,
                              (const void *)vi->secViga.datos, (const void *)vi->aliviga})
            v(p, d + ".campo");
        // A support shared by several pieces is reported once for each of them, under different
        // labels. The repetition is wanted: it shows whether the copy's pieces share one support
        // too.
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            const std::string dt = d + ".trozo" + std::to_string(i);
            v(t, dt);
            v(t->viga, dt + ".viga");
            v(t->panyo1, dt + ".panyo1");
            v(t->panyo2, dt + ".panyo2");
            v(t->apOrg, dt + ".apOrg");
            v(t->apExt, dt + ".apExt");
            recorre_apoyo(t->apOrg, dt + ".apOrg", v);
            recorre_apoyo(t->apExt, dt + ".apExt", v);
        }
    });
    recorre_lista(pl->panyos, "panyos", v, [&](const void *e, const std::string &d) {
        const panyo_t *pa = (const panyo_t *)e;
        v(pa->planta, d + ".planta");
        v(pa->trozos_viga, d + ".trozos_viga");
        // The panel's pieces are reported but not entered, since they were already walked through
        // their beams. Their label carries no index, so pieces of one panel are told apart only by
        // visit order.
        for (uint16_t i = 0; i < pa->num_trozos_viga; i++) v(pa->trozos_viga[i], d + ".trozo");
        recorre_lista(pa->viguetas, d + ".viguetas", v);
        v(pa->rec_panyo, d + ".rec_panyo");
        for (const void *p : {(const void *)pa->alineaciones_viguetas, (const void *)pa->momentos,
                              (const void *)pa->datos_tipo_panyo, (const void *)pa->vertices})
            v(p, d + ".datos");
    });
    {
        // Panel positions count from 1 here and group numbers from 0, as the lookup expects: the
        // second group of the second panel is (2, 1). Groups are read until the lookup returns
        // null, and panels of other types are skipped by the first half of the condition.
        int k = 1;
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos), k++)
            for (int g = 0; pa_tipo_panyo((const panyo_t *)l_dato(n)) == PANYO_ALVEOPLACA &&
                            pa_grupo_barras_alveoplaca(k, g, pl->panyos) != NULL;
                 g++) {
                const grupo_barras_alveoplaca_t *gb = pa_grupo_barras_alveoplaca(k, g, pl->panyos);
                v(gb, "grupo");
                v(gb->alineacion, "grupo.alineacion");
            }
    }
    recorre_lista(pl->cargasp, "cargasp", v,
                  [&](const void *e, const std::string &d) { v(((const carga_puntual_t *)e)->elemento, d + ".p"); });
    recorre_lista(pl->cargasl, "cargasl", v, [&](const void *e, const std::string &d) {
        v(((const carga_lineal_t *)e)->origen, d + ".o");
        v(((const carga_lineal_t *)e)->extremo, d + ".e");
    });
    recorre_lista(pl->cargass, "cargass", v, [&](const void *e, const std::string &d) {
        // A surface load keeps a contour in the field where a point load keeps its point. The
        // contour, its enclosure and its rt are dereferenced without a null test, so each surface
        // load on a walked floor must have all three.
        const contorno_carga_t *co = (const contorno_carga_t *)((const carga_superficial_t *)e)->elemento;
        v(co, d + ".contorno");
        v(co->recinto, d + ".recinto");
        recorre_lista(co->recinto->exterior, d + ".exterior", v);
        recorre_lista(co->recinto->huecos, d + ".huecos", v);
        v(co->rt, d + ".rt");
        v(co->rt->p1, d + ".rt.p1");
        v(co->rt->p2, d + ".rt.p2");
        recorre_lista(co->puntos, d + ".puntos", v);
    });
    recorre_array(pl->alivigas, "alivigas", v, [&](const void *e, const std::string &d) {
        const aliviga_t *a = (const aliviga_t *)e;
        // An alignment may have no beam array at all, which counts as having no beams. The beams
        // are reported so that a copied alignment still naming a source beam is detected.
        for (uint32_t k = 0; a->punteros_vigas != NULL && k < arr_GetNumElementos(a->punteros_vigas); k++)
            v(arr_GetPuntero(a->punteros_vigas, k), d + ".viga");
    });
    recorre_array(pl->errAV, "errAV", v);
    recorre_lista(pl->sinPanyo, "sinPanyo", v);
    recorre_array(pl->apoyosInc, "apoyosInc", v, [&](const void *e, const std::string &d) {
        v(((const apoyo_incl_t *)e)->vigas, d + ".vigas");
        // Holds either a beam or a column, depending on the support's type. In a copy the beam
        // must be the copied one, while the column is the source's own.
        v(((const apoyo_incl_t *)e)->elemento, d + ".elemento");
    });
    recorre_array(pl->tramadas, "tramadas", v);
    recorre_array(pl->abacos, "abacos", v, [&](const void *e, const std::string &d) {
        const abaco_t *ab = (const abaco_t *)e;
        v(ab->abEsquinas, d + ".esquinas");
        v(ab->abPanyos, d + ".panyos");
        for (uint16_t k = 0; k < ab->num_abPanyos; k++) v(ab->abPanyos[k], d + ".panyo");
    });
    recorre_array(pl->lineasSec, "lineasSec", v);
    recorre_array(pl->lineasNeg, "lineasNeg", v,
                  [&](const void *e, const std::string &d) { v(((const linea_neg_t *)e)->puntos, d + ".puntos"); });
    recorre_lista(pl->pantallas, "pantallas", v, [&](const void *e, const std::string &d) {
        const pantalla_uni_t *s = (const pantalla_uni_t *)e;
        v(s->contornos, d + ".contornos");
        // Each wall outline is a separate list, so both the array of lists, reported above, and
        // every list in it have to be new in the copy.
        for (int16_t i = 0; i < s->ncontornos; i++) recorre_lista(s->contornos[i], d + ".contorno", v);
        v(s->pilares, d + ".pilares");
        for (int16_t i = 0; i < s->npilares; i++) v(s->pilares[i], d + ".pilar");
        v(s->vigas, d + ".vigas");
        for (int16_t i = 0; i < s->nvigas; i++) v(s->vigas[i], d + ".viga");
        v(s->datos, d + ".datos");
    });
    recorre_lista(pl->panyosPorRehacer, "panyosPorRehacer", v);
    v(pl->desplRotulos, "desplRotulos");
    // The record is optional, and its frames and spans can be reached only when it exists.
    if (pl->desplRotulos != NULL) {
        v(pl->desplRotulos->portico, "desplRotulos.portico");
        for (uint16_t p = 0; p < pl->desplRotulos->numPorticos; p++)
            v(pl->desplRotulos->portico[p].tramo, "desplRotulos.tramo");
    }
    recorre_array(pl->refuerzosArmForjado, "refuerzosArmForjado", v);
    recorre_array(pl->array_lineas_igualacion, "lineas_igualacion", v);
    recorre_array(pl->array_alineaciones_alveoplacas, "alineaciones_alveoplacas", v,
                  [&](const void *e, const std::string &d) {
                      // The groups were already reported through their panels. Meeting them again
                      // from the alignment checks that both routes lead to the same copied group.
                      recorre_array(((const alineacion_alveoplaca_t *)e)->grupos_barras, d + ".grupos", v);
                  });
}

// Fixture that builds the source floors and owns the copies. A test picks planta_completa for
// variety of elements or planta_rejilla for many shared links, and copies it through copia, which
// hands the copy to TearDown for freeing. A test that calls pl_copia directly has to free the
// result itself.
class Copiapl : public PruebaPlanta {
protected:
    // A floor holding one of every element a copy must reproduce.
    planta_uni_t *planta_completa()
    {
        planta_uni_t *pl = planta();
        // The columns are the corners of a 6 by 5 rectangle, and their creation order matters: the
        // tests expect c1 at the head of the column list and c2 in position 2.
        bigpilar_t *c1 = pilar(0, 0), *c2 = pilar(6, 0), *c3 = pilar(6, 5), *c4 = pilar(0, 5);
        apoyo_t *s = apoyo(APO_VIGA, 3, 0);
        ap_asigna_referencia("B1", s);
        apoyo_t *b = apoyo(APO_VIGA, 3, 5);
        apoyo_t *libre = apoyo(APO_NADA, 3, 8);
        // Beams are looked up in the copy by position, v1 as 1 up to v5 as 5, so a beam inserted
        // among these lines would shift the expected values. Support s is shared by both pieces of
        // v1 and by v5, and b by v3, v5 and v6.
        v1 = viga(VPLANA, 0.3, {c1, s, c2});
        v2 = viga(VPLANA, 0.3, {c2, c3});
        v3 = viga(VT_CANTOF, 0.4, {c3, b, c4}, 0.5);
        v4 = viga(VPLANA, 0.3, {c4, c1});
        v5 = viga(VPLANA, 0.25, {s, b});
        viga_t *v6 = viga(VPLANA, 0.2, {b, libre});
        desplaza(v5->trozos_viga[0], 1, 3.1, 5);   // onto a beam support
        // Two ends displaced from one column support: the support table
        // lists that base once for each.
        apoyo_t *dp = desplaza(v2->trozos_viga[0], 0, 6.1, 0);
        apoyo_t *suelto = v1->trozos_viga[1]->apExt;
        // The new end takes its base from dp, so v1 and v2 now end in two displaced supports over
        // one and the same base. The copy has to keep that base single. The former support is
        // freed only after the piece has stopped pointing at it.
        v1->trozos_viga[1]->apExt = ap_crea(APO_VIGA_D2, p_crea(5.9, 0), dp->pilar_o_trozos);
        ap_libera(suelto);
        v1->rotuloTexto = strdup("V-1");
        // Counts and arrays are set together, because a copy can only size its own arrays from the
        // counts. The values differ between the fields so that each array is a separate block to
        // reproduce.
        v3->num_puntos_org = 2;
        v3->puntos_org = (punto_t *)mem_malloc(2 * sizeof(punto_t));
        v3->puntos_org[0] = punto_t{0.1, 0.2}, v3->puntos_org[1] = punto_t{0.3, 0.4};
        v3->num_seg_org = 1;
        v3->segs_org = (segViga_t *)mem_malloc(sizeof(segViga_t));
        v3->segs_org[0] = segViga_t{1, 1};
        v3->num_puntos_esp = 4;
        v3->puntos_esp = (punto_t *)mem_calloc(4, sizeof(punto_t));

        // The panels' order fixes their positions, pa1 as 1 and pa2 as 2. Piece 0 of v5 is given
        // to both, first on its right side and then on its left, so the copy must keep two panels
        // and two sides in the same order.
        pa1 = panyo(PANYO_UNIDIR, {{v1->trozos_viga[0], LADO_TRV_IZQ},
                                   {v5->trozos_viga[0], LADO_TRV_DER},
                                   {v3->trozos_viga[1], LADO_TRV_IZQ},
                                   {v4->trozos_viga[0], LADO_TRV_IZQ}});
        pa2 = panyo(PANYO_ALVEOPLACA, {{v1->trozos_viga[1], LADO_TRV_IZQ},
                                       {v2->trozos_viga[0], LADO_TRV_IZQ},
                                       {v3->trozos_viga[0], LADO_TRV_IZQ},
                                       {v5->trozos_viga[0], LADO_TRV_IZQ}});
        panyo(PANYO_HUECO, {{v6->trozos_viga[0], LADO_TRV_DER}});
        // The first group is left without an alignment and the second gets one further down. The
        // copy must therefore tell the groups of one panel apart instead of linking whichever
        // comes first.
        prueba_grupo_barras(pa2, 1);
        grupo_barras_alveoplaca_t *g2 = prueba_grupo_barras(pa2, 2);

        l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
        l_insertar_cola(carl_crea(p_crea(0, 1), p_crea(4, 1), 3.5, 1), pl->cargasl);
        lista_t *ext = l_crear();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) l_insertar_cola(p_crea(x, y), ext);
        // A point kept with the contour but outside its outline. It gives the source something
        // that the copy is expected to leave out.
        lista_t *kept = l_crear();
        l_insertar_cola(p_crea(0.5, 0.5), kept);
        l_insertar_cola(car_crea(co_crea(co_crea_recinto(ext), rt_crea(p_crea(0, 0), p_crea(1, 1), 0.5), kept), 4.5, 3),
                        pl->cargass);

        pl->alivigas = arr_CrearPunteros();
        aliviga_t *a1 = alvi_crea(CIERTO);
        a1->punteros_vigas = arr_CrearPunteros();
        arr_AnyadirPuntero(a1->punteros_vigas, v1);
        arr_AnyadirPuntero(a1->punteros_vigas, v2);
        // The link is set in both directions, from the alignment to its beams and from each beam
        // to its alignment, and the copy must rebuild both.
        vi_asigna_aliviga(a1, v1);
        vi_asigna_aliviga(a1, v2);
        arr_AnyadirPuntero(pl->alivigas, a1);
        // An alignment without beams in the middle of the array. It puts the next one at index 2,
        // so the copy has to keep empty entries for the positions to match.
        arr_AnyadirPuntero(pl->alivigas, alvi_crea(CIERTO));
        aliviga_t *a3 = alvi_crea(CIERTO);
        arr_AnyadirPuntero(pl->alivigas, a3);
        // Here only the beam knows its alignment, since a3 is given no beam array. The copied link
        // of v5 cannot be derived from the alignment's side.
        vi_asigna_aliviga(a3, v5);

        pl->errAV = arr_CrearPunteros();
        errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        e->alineacion = 1, e->viga = 2, e->codigo = 3;
        arr_AnyadirPuntero(pl->errAV, e);

        pl->apoyosInc = arr_CrearPunteros();
        // The beam case goes in first and the column case second. The tests rely on that order:
        // element 0 must lead to the copied v3, element 1 to the source's own c1.
        for (BYTE tipo : {API_VIGA, API_PILAR}) {
            apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
            api->idAPI = tipo;
            api->tipo = tipo;
            api->elemento = tipo == API_VIGA ? (void *)v3 : (void *)c1;
            api->numVigas = 2;
            api->vigas = (int16_t *)mem_calloc(2, sizeof(int16_t));
            api->vigas[0] = 1, api->vigas[1] = 2;
            arr_AnyadirPuntero(pl->apoyosInc, api);
        }

        pl->tramadas = arr_CrearPunteros();
        tram_anyade("X", 2, pl->tramadas);
        tram_anyade("Y", 5, pl->tramadas);
        strcpy(pl->textoTramada, "Z");
        strcpy(pl->refBaseBrochal, "Q");

        lista_t *delAbaco = l_crear(), *esquinas = l_crear();
        l_insertar_cola(pa1, delAbaco);
        l_insertar_cola(p_crea(1, 1), esquinas);
        ab_crea(1, 0.5, 0.5, delAbaco, esquinas, 0.0, 1.0, pl);
        // The two lists only carry arguments to ab_crea. The first is destroyed without its data
        // because pa1 belongs to the floor, while the corner point was created just for this call
        // and goes with its list.
        l_destruir(delAbaco);
        l_destruir_con_datos((l_destructor_t)p_libera, esquinas);

        pl->lineasSec = arr_CrearPunteros();
        linea_sec_t *ls = (linea_sec_t *)mem_calloc(1, sizeof(linea_sec_t));
        ls->ext = punto_t{1, 1};
        strcpy(ls->ref, "A");
        arr_AnyadirPuntero(pl->lineasSec, ls);
        pl->lineasNeg = arr_CrearPunteros();
        const punto_t pn[2] = {{0, 0}, {2, 2}};
        arr_AnyadirPuntero(pl->lineasNeg, lneg_crea(2, pn));
        pl_asigna_baseRotulosAlineaciones("P", pl);

        pantalla_uni_t *sw = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        sw->ncontornos = 1;
        sw->contornos = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        sw->contornos[0] = l_crear();
        for (auto [x, y] : {std::pair{-0.2, 0.0}, {0.2, 0.0}, {0.2, 5.0}})
            l_insertar_cola(p_crea(x, y), sw->contornos[0]);
        // The wall's columns and beams are references to elements of the floor. After a copy the
        // two columns are still c1 and c4 of the source, but the beam must be the copy of v4.
        sw->npilares = 2;
        sw->pilares = (bigpilar_t **)mem_calloc(2, sizeof(bigpilar_t *));
        sw->pilares[0] = c1, sw->pilares[1] = c4;
        sw->nvigas = 1;
        sw->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
        sw->vigas[0] = v4;
        sw->ndatos = 1;
        sw->datos = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        l_insertar_cola(sw, pl->pantallas);

        // Uses the second panel, so that a copy which linked the first one by mistake would be
        // noticed.
        pl_anyade_panyoPorRehacer(pa2, pl);

        desrot_t *d = desrot_crea();
        // One frame with one span is enough for the walk to reach every level of the record: the
        // record, its frames and their spans.
        d->numPorticos = 1;
        d->portico = (desrot_portico_t *)mem_calloc(1, sizeof(desrot_portico_t));
        d->portico[0].numTramos = 1;
        d->portico[0].tramo = (desrot_tramo_t *)mem_calloc(1, sizeof(desrot_tramo_t));
        pl->desplRotulos = d;

        pl_anyade_refuerzoArmForjado(prueba_refuerzo(), pl);
        arr_AnyadirPuntero(pl->array_lineas_igualacion, prueba_linea_igualacion());
        alineacion_alveoplaca_t *al = prueba_alineacion_alveoplaca();
        al->grupos_barras = arr_CrearPunteros();
        arr_AnyadirPuntero(al->grupos_barras, g2);
        // Closes the loop between alignment and group. The alignment added after this one has no
        // groups, which covers the null case.
        g2->alineacion = al;
        arr_AnyadirPuntero(pl->array_alineaciones_alveoplacas, al);
        arr_AnyadirPuntero(pl->array_alineaciones_alveoplacas, prueba_alineacion_alveoplaca());

        // Values other than zero, so that a plain field the copy forgot would not match by chance.
        pl->rehacer_alivigas = 1;
        pl->hayCambios = 1;
        pl->reservado = 0.5;
        return pl;
    }
    // A grid of bays, nx along x and two along y, between columns: each bay
    // has a beam support in the middle of its sides along x, shared by the
    // two pieces of that side and by the beam along y through it; a panel
    // on each side of every beam along y and of the inner row of pieces;
    // some ends displaced from a beam support or from a column.
    planta_uni_t *planta_rejilla(int nx)
    {
        // With nx = 40 this gives 123 columns, 160 beams with 320 pieces, and 160 panels: 41
        // columns in each of 3 rows, 120 beams along x plus 40 along y, two pieces per beam, and 4
        // panels per bay.
        planta_uni_t *pl = planta();
        const int filas = 3;
        std::vector<std::vector<bigpilar_t *>> col(filas);
        std::vector<std::vector<apoyo_t *>> medio(filas);
        std::vector<std::vector<viga_t *>> fila(filas);
        for (int j = 0; j < filas; j++)
            for (int i = 0; i <= nx; i++) col[j].push_back(pilar(4.0 * i, 5.0 * j));
        for (int j = 0; j < filas; j++)
            for (int i = 0; i < nx; i++) {
                medio[j].push_back(apoyo(APO_VIGA, 4.0 * i + 2.0, 5.0 * j));
                fila[j].push_back(viga(VPLANA, 0.3, {col[j][i], medio[j][i], col[j][i + 1]}));
            }
        std::vector<viga_t *> cruce;
        for (int i = 0; i < nx; i++) cruce.push_back(viga(VPLANA, 0.25, {medio[0][i], medio[1][i], medio[2][i]}));
        for (int i = 0; i < nx; i++)
            for (int k = 0; k < filas - 1; k++) {
                // Piece k of the crossing beam runs between rows k and k + 1 and separates the two
                // panels made here. A row's pieces serve as the left side for k and as the right
                // side for k - 1, so the middle row ends up with panels on both sides.
                trozo_viga_t *q = cruce[i]->trozos_viga[k];
                panyo_t *izq = panyo(PANYO_UNIDIR, {{fila[k][i]->trozos_viga[0], LADO_TRV_IZQ},
                                                    {q, LADO_TRV_IZQ},
                                                    {fila[k + 1][i]->trozos_viga[0], LADO_TRV_DER}});
                panyo(PANYO_UNIDIR, {{fila[k][i]->trozos_viga[1], LADO_TRV_IZQ},
                                     {q, LADO_TRV_DER},
                                     {fila[k + 1][i]->trozos_viga[1], LADO_TRV_DER}});
                // Marks some panels spread over the grid: for i = 0 the one with k = 0, for i = 2
                // the one with k = 1, for i = 3 again k = 0.
                if ((i + k) % 3 == 0) pl_anyade_panyoPorRehacer(izq, pl);
            }
        for (int i = 0; i < nx; i++) {
            // Moves the start of every second crossing beam 0.1 away from its beam support, from x
            // = 4i + 2 to 4i + 2.1.
            if (i % 2 == 0) desplaza(cruce[i]->trozos_viga[0], 0, 4.0 * i + 2.1, 0.0);
            // Moves the far end of every third beam of the last row 0.1 short of its column: for i
            // = 3 the column is at x = 16 and the end goes to 15.9.
            if (i % 3 == 0) desplaza(fila[2][i]->trozos_viga[1], 1, 4.0 * i + 3.9, 10.0);
        }
        // The grid needs a record of its own. A floor without one gets the job's record in its
        // copy, and the paired walk would then meet a null on one side only.
        pl->desplRotulos = desrot_crea();
        return pl;
    }
    // The copy, freed by the test.
    planta_uni_t *copia(planta_uni_t *pl)
    {
        planta_uni_t *c = pl_copia(pl);
        copias_.push_back(c);
        return c;
    }
    void TearDown() override
    {
        // Copies go before the base class teardown, because they still point at columns and
        // annotations that belong to their source.
        for (planta_uni_t *c : copias_) pl_libera(c);
        PruebaPlanta::TearDown();
    }
    // Filled by planta_completa so that tests can reach the source's beams and panels; they stay
    // null in a test that uses another floor.
    viga_t *v1 = NULL, *v2 = NULL, *v3 = NULL, *v4 = NULL, *v5 = NULL;
    panyo_t *pa1 = NULL, *pa2 = NULL;
    std::vector<planta_uni_t *> copias_;
};

TEST_F(Copiapl, CopiaCumpleLosInvariantesYSoloCompartePilaresAnotacionesYObra)
{
    planta_uni_t *pl = planta_completa();
    INVARIANTES_PLANTA(pl);
    planta_uni_t *c = copia(pl);
    INVARIANTES_PLANTA(c);

    // The column list, its columns, the annotations and the job are the only addresses allowed in
    // both floors.
    std::set<const void *> compartidos{pl->pilares, pl->cosmetica, pl->obra};
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares))
        compartidos.insert(l_dato(n));
    std::map<const void *, std::string> deLaFuente;
    recorre_planta(pl, [&](const void *p, const std::string &d) {
        // An address met several times keeps the label of its first visit, which is the one a
        // failure message shows.
        if (p != NULL) deLaFuente.emplace(p, d);
    });
    // Covers the floor object as well, so a copied panel whose planta still named the source is
    // reported.
    deLaFuente.emplace(pl, "planta");
    int vistos = 0;
    recorre_planta(c, [&](const void *p, const std::string &d) {
        if (p == NULL) return;
        vistos++;
        auto f = deLaFuente.find(p);
        if (f != deLaFuente.end() && compartidos.count(p) == 0)
            ADD_FAILURE() << "la copia en " << d << " apunta a la fuente en " << f->second;
    });
    // Keeps the test from passing on a walk that visited almost nothing.
    EXPECT_GT(vistos, 100);
    EXPECT_EQ(c->pilares, pl->pilares);
    EXPECT_EQ(c->cosmetica, pl->cosmetica);
    EXPECT_EQ(c->obra, pl->obra);
}

TEST_F(Copiapl, CopiaReproduceCadaEnlaceEnSusPosiciones)
{
    planta_uni_t *pl = planta_completa();
    progEje = PUNIDIR;   // the alignments' beams are copied in the floor-entry mode only
    planta_uni_t *c = copia(pl);
    // The mode is a global, so it is put back before the first assertion that could end the test
    // early.
    progEje = 0;
    auto viga_n = [](const planta_uni_t *p, int n) { return (viga_t *)l_dato(l_nodo_posicion(n, p->vigas)); };
    auto panyo_n = [](const planta_uni_t *p, int n) { return (panyo_t *)l_dato(l_nodo_posicion(n, p->panyos)); };
    // Supports: a shared beam support stays shared, with its reference; the
    // displaced ends keep their bases.
    const viga_t *c1v = viga_n(c, 1), *c5v = viga_n(c, 5);
    // Compares addresses inside the copy: v1 and v5 met at one support, so their copies must meet
    // at one object and not at two equal ones.
    EXPECT_EQ(c1v->trozos_viga[0]->apExt, c5v->trozos_viga[0]->apOrg);
    ASSERT_NE(c1v->trozos_viga[0]->apExt->referencia, nullptr);
    EXPECT_STREQ(c1v->trozos_viga[0]->apExt->referencia->texto, "B1");
    const apoyo_t *d2 = c5v->trozos_viga[0]->apExt;
    ASSERT_EQ(d2->tipo, APO_VIGA_D2);
    // The base of the displaced end must be the very support that the copied v3 uses, not a
    // private duplicate of it.
    EXPECT_EQ(d2->pilar_o_trozos, viga_n(c, 3)->trozos_viga[0]->apExt);
    const apoyo_t *d2p = viga_n(c, 2)->trozos_viga[0]->apOrg;
    ASSERT_EQ(d2p->tipo, APO_VIGA_D2);
    const apoyo_t *basep = (const apoyo_t *)d2p->pilar_o_trozos;
    ASSERT_EQ(basep->tipo, APO_PILAR);
    // The column is looked up in the source's list, since the copy shares it.
    EXPECT_EQ(basep->pilar_o_trozos, l_dato(l_nodo_posicion(2, pl->pilares)));
    // Panels, their pieces and sides.
    EXPECT_EQ(c5v->trozos_viga[0]->panyo1, panyo_n(c, 1));
    EXPECT_EQ(c5v->trozos_viga[0]->panyo2, panyo_n(c, 2));
    EXPECT_EQ(c5v->trozos_viga[0]->lados[0], LADO_TRV_DER);
    EXPECT_EQ(c5v->trozos_viga[0]->lados[1], LADO_TRV_IZQ);
    EXPECT_EQ(l_longitud(c->sinPanyo), l_longitud(pl->sinPanyo));
    ASSERT_NE(c->panyosPorRehacer, nullptr);
    EXPECT_EQ(l_cabeza(c->panyosPorRehacer), panyo_n(c, 2));
    EXPECT_EQ(((abaco_t *)arr_GetPuntero(c->abacos, 0))->abPanyos[0], panyo_n(c, 1));
    EXPECT_EQ(((abaco_t *)arr_GetPuntero(c->abacos, 0))->abEsquinas[0], 500);
    // Alignments and their beams, inclined-beam supports, shear walls.
    aliviga_t *a1 = (aliviga_t *)arr_GetPuntero(c->alivigas, 0);
    EXPECT_EQ(vi_aliviga(viga_n(c, 1)), a1);
    EXPECT_EQ(vi_aliviga(viga_n(c, 2)), a1);
    EXPECT_EQ(vi_aliviga(viga_n(c, 5)), arr_GetPuntero(c->alivigas, 2));
    // v3 was never given an alignment, and the copy must not invent one.
    EXPECT_EQ(vi_aliviga(viga_n(c, 3)), nullptr);
    ASSERT_NE(a1->punteros_vigas, nullptr);
    EXPECT_EQ(arr_GetPuntero(a1->punteros_vigas, 0), viga_n(c, 1));
    EXPECT_EQ(arr_GetPuntero(a1->punteros_vigas, 1), viga_n(c, 2));
    EXPECT_EQ(((apoyo_incl_t *)arr_GetPuntero(c->apoyosInc, 0))->elemento, viga_n(c, 3));
    EXPECT_EQ(((apoyo_incl_t *)arr_GetPuntero(c->apoyosInc, 1))->elemento, l_cabeza(pl->pilares));
    EXPECT_EQ(((pantalla_uni_t *)l_cabeza(c->pantallas))->vigas[0], viga_n(c, 4));
    // Hollow-core bar groups: the copied panel's second group, pointing back.
    alineacion_alveoplaca_t *al = (alineacion_alveoplaca_t *)arr_GetPuntero(c->array_alineaciones_alveoplacas, 0);
    ASSERT_NE(al->grupos_barras, nullptr);
    ASSERT_EQ(arr_GetNumElementos(al->grupos_barras), 1u);
    grupo_barras_alveoplaca_t *g = (grupo_barras_alveoplaca_t *)arr_GetPuntero(al->grupos_barras, 0);
    EXPECT_EQ(g, pa_grupo_barras_alveoplaca(2, 1, c->panyos));
    EXPECT_EQ(g->alineacion, al);
    // The group without an alignment stays unlinked, although it belongs to the same panel as the
    // linked one.
    EXPECT_EQ(pa_grupo_barras_alveoplaca(2, 0, c->panyos)->alineacion, nullptr);
    EXPECT_EQ(((alineacion_alveoplaca_t *)arr_GetPuntero(c->array_alineaciones_alveoplacas, 1))->grupos_barras,
              nullptr);
    // Plain fields.
    EXPECT_STREQ(c->nombre, "G");
    // Equal text at another address: the name must be the copy's own string, as freeing the copy
    // must not take the source's.
    EXPECT_NE(c->nombre, pl->nombre);
    EXPECT_STREQ(c->textoTramada, "Z");
    EXPECT_STREQ(c->refBaseBrochal, "Q");
    EXPECT_STREQ(c->baseRotulosAlineaciones, "P");
    EXPECT_DOUBLE_EQ(c->reservado, 0.5);
    EXPECT_DOUBLE_EQ(c->canto, pl->canto);
    EXPECT_EQ(c->numplantas, pl->numplantas);
    EXPECT_EQ(c->rehacer_alivigas, 1);
    EXPECT_EQ(c->hayCambios, 1);
    ASSERT_NE(c->desplRotulos, nullptr);
    EXPECT_EQ(c->desplRotulos->numPorticos, 1);
    EXPECT_EQ(tram_numero_i(2, c), 5);
    // Each source piece named its copy.
    EXPECT_EQ(trv_copia_asignada(v5->trozos_viga[0]), c5v->trozos_viga[0]);
}

// Every link of the copy leads to the copy of what the same link of the
// source leads to: walking both floors in the same order, the addresses met
// pair one to one (the shared columns, annotations and job with
// themselves), on a floor of one of every element and on a grid whose
// supports are shared, displaced from beam supports and from columns, and
// whose pieces have panels on both sides.
TEST_F(Copiapl, CadaEnlaceDeLaCopiaLlevaALaCopiaDeSuDestino)
{
    struct caso_t {
        const char *nombre;
        std::function<planta_uni_t *()> crea;
    } casos[] = {
        {"completa", [this] { return planta_completa(); }},
        {"rejilla", [this] { return planta_rejilla(40); }},
    };
    for (const caso_t &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        planta_uni_t *pl = caso.crea();
        INVARIANTES_PLANTA(pl);
        progEje = PUNIDIR;
        planta_uni_t *c = copia(pl);
        progEje = 0;
        INVARIANTES_PLANTA(c);
        // The points the load editors keep with a surface load's contour
        // are not copied: the copy's contour starts with none.
        auto recoge = [](std::vector<std::pair<const void *, std::string>> &v) {
            return [&v](const void *p, const std::string &d) {
                // Drops only the points themselves, such as "cargass[0].puntos[0]". The list,
                // "cargass[0].puntos", has no bracket after the name and stays in the comparison.
                if (d.rfind("cargass", 0) != 0 || d.find(".puntos[") == std::string::npos) v.emplace_back(p, d);
            };
        };
        std::vector<std::pair<const void *, std::string>> fuente, copiado;
        recorre_planta(pl, recoge(fuente));
        recorre_planta(c, recoge(copiado));
        // Labels are compared before the sizes, so a difference in shape is reported at the first
        // place where the walks part and not as two totals. Once both checks hold, entry k
        // describes the same link in both floors.
        for (size_t k = 0; k < fuente.size() && k < copiado.size(); k++) ASSERT_EQ(fuente[k].second, copiado[k].second);
        ASSERT_EQ(fuente.size(), copiado.size());
        std::set<const void *> compartidos{pl->pilares, pl->cosmetica, pl->obra};
        for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares))
            compartidos.insert(l_dato(n));
        // One map for each direction, seeded with the floors themselves. The first catches a
        // source element copied twice, the second catches two source elements merged into one
        // copy.
        std::map<const void *, const void *> ida{{pl, c}}, vuelta{{c, pl}};
        int enlaces = 0;
        for (size_t k = 0; k < fuente.size(); k++) {
            const auto &[p, d] = fuente[k];
            const void *q = copiado[k].first;
            if (p == NULL || q == NULL) {
                // A link that is null in one floor must be null in the other.
                EXPECT_EQ(p == NULL, q == NULL) << d;
                continue;
            }
            enlaces++;
            if (compartidos.count(p) != 0) {
                EXPECT_EQ(q, p) << d;
                continue;
            }
            // emplace leaves an existing pair alone and returns it, so the first visit records the
            // partner and later visits are checked against it. Support s is met from v1 and again
            // from v5, and both times must lead to the same copy.
            EXPECT_EQ(ida.emplace(p, q).first->second, q) << d;
            EXPECT_EQ(vuelta.emplace(q, p).first->second, p) << d;
        }
        EXPECT_GT(enlaces, 100);
    }
}

TEST_F(Copiapl, CopiaLiberadaDejaUsablesLosPilaresYAnotacionesDeLaFuente)
{
    planta_uni_t *pl = planta_completa();
    csm_anyade_linea({0, 0}, {1, 0}, 2, pl->cosmetica);
    // Counted after the annotation is added, so that only the copy and its release lie between the
    // two readings.
    const int vivos = prueba_planta_vivos();
    // Calls pl_copia directly, because a copy registered through copia would be freed a second
    // time in TearDown.
    planta_uni_t *c = pl_copia(pl);
    pl_libera(c);
    EXPECT_EQ(prueba_planta_vivos(), vivos);
    INVARIANTES_PLANTA(pl);
    EXPECT_EQ(l_longitud(pl->pilares), 4);
    ASSERT_NE(pl->cosmetica, nullptr);
    // Reads the annotation after the copy is gone, which shows that freeing the copy did not
    // release the shared drawing.
    ASSERT_EQ(csm_num_entidades(pl->cosmetica), 1u);
    EXPECT_EQ(csm_entidad(pl->cosmetica, 0)->tipo, CSM_LINEA);
    // A copy of the copy's source still holds.
    INVARIANTES_PLANTA(copia(pl));
}

TEST_F(Copiapl, FuenteSinAlineacionesNiDesplazamientosYListaVaciaDePanyosPorRehacer)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = pilar(0, 0), *c2 = pilar(4, 0);
    viga(VPLANA, 0.3, {c1, c2});
    // An empty list is a different case from no list: the copy must have an empty list here, while
    // the arrays the source lacks must stay null.
    pl->panyosPorRehacer = l_crear();
    planta_uni_t *c = copia(pl);
    INVARIANTES_PLANTA(c);
    EXPECT_EQ(c->alivigas, nullptr);
    EXPECT_EQ(c->errAV, nullptr);
    EXPECT_EQ(c->apoyosInc, nullptr);
    EXPECT_EQ(c->abacos, nullptr);
    ASSERT_NE(c->panyosPorRehacer, nullptr);
    EXPECT_TRUE(l_vacia(c->panyosPorRehacer));
    // Without its own label displacements the copy takes the job's record.
    EXPECT_NE(c->desplRotulos, nullptr);
    pl_vacia_panyosPorRehacer(pl);
}

}  // namespace

// Each copied panel keeps its source's identifier, but its copy draws one
// from the panel counter first, skipping the identifiers the copy already
// holds: the counter is left where that rule leaves it (later panels, and
// a panel divided right after a copy, take their identifiers from there).
TEST_F(Copiapl, LaCopiaDejaElContadorDeIdentificadoresDondeLoDejaCadaPanyoCopiado)
{
    planta_uni_t *pl = planta();
    bigpilar_t *c1 = pilar(0, 0), *c2 = pilar(4, 0);
    viga_t *v = viga(VPLANA, 0.3, {c1, c2});
    // The counter outlives the floor, so its value is saved here and restored at the end to keep
    // this test from affecting others.
    const uint16_t antes = pa_siguiente_id();
    struct caso_t {
        std::vector<uint16_t> ids;   // of the source's panels, in order
        uint16_t inicio, despues;    // the counter before and after the copy
    } casos[] = {
        {{6, 7, 9}, 5, 9},        // 5 drawn; 6 held, 7 drawn; 8 drawn
        {{5, 6, 7}, 5, 8},        // nothing held yet at each turn
        {{7, 6, 9}, 6, 10},       // 6 drawn; 7 held, 8 drawn; 9 drawn
        {{}, 30, 30},
    };
    for (const caso_t &c : casos) {
        for (uint16_t id : c.ids) {
            panyo_t *pa = panyo(PANYO_HUECO, {{v->trozos_viga[0], LADO_TRV_IZQ}});
            pa->id_panyo = id;
        }
        // Set only after the panels exist and have their identifiers, so that creating them cannot
        // move the starting value.
        pa_asigna_siguiente_id(c.inicio);
        planta_uni_t *k = pl_copia(pl);
        EXPECT_EQ(pa_siguiente_id(), c.despues) << c.inicio;
        std::vector<uint16_t> copiados;
        for (nodo_lista_t *n = l_primero(k->panyos); n != NULL; n = l_siguiente(n, k->panyos))
            copiados.push_back(((const panyo_t *)l_dato(n))->id_panyo);
        // The drawn numbers move the counter but must not show in the copy, whose panels keep the
        // source's identifiers in order.
        EXPECT_EQ(copiados, c.ids);
        pl_libera(k);
        // Each case starts on a new floor, otherwise the panels of the previous case would be
        // copied too and would draw further identifiers. The beam is rebuilt because the next
        // panels need a piece of that floor.
        pl = planta();
        c1 = pilar(0, 0), c2 = pilar(4, 0);
        v = viga(VPLANA, 0.3, {c1, c2});
    }
    pa_asigna_siguiente_id(antes);
}

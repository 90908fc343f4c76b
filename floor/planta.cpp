// planta.cpp - the floor group record, its frees, accessors and the
// queries over the whole floor.
#define MODULO_FUENTE "planta (ceGEN)"

#include "planta.h"

#include "ovt.h"
#include "indplan.h"

// Creates, frees and questions the record of a floor group, which ties together the lists of
// columns, beams, panels, loads and walls. The ways of ending a record share pl_libera_listas and
// differ in what they do with the name, the columns and the cosmetic record. Most queries walk
// from beams to their pieces and on to the supports and panels at them, and use pointer sets
// because neighbouring pieces share those objects. The alignments may be out in a work file, so
// readers go through pl_alivigas, and whatever replaces or frees them first tells the exchange
// module.
uint8_t m_vigas_separadas = 0;

#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "abacos.h"
#include "alivigas.h"
#include "cosmetic.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "defectos.h"
#include "desrot.h"
#include "feav.h"
#include "fila.h"
#include "indpunt.h"
#include "lineas.h"
#include "obra.h"
#include "obranom.h"
#include "velknomb.h"
#include "pantuni.h"
#include "panyo.h"
#include "tramada.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigincl.h"
#include "vigmuro.h"

// NULL stays NULL (the string toolkit refuses it).
static char *duplica(const char *t) { return t != NULL ? cad_duplica(t) : NULL; }
// Frees texts made by duplica, and accepts NULL because a text field of the floor may be unset.
static void libera_texto(char *t)
{
    if (t != NULL) cad_libera(t);
}

// Holds up to three characters and the terminator; pl_crea copies it into the new floor, so a
// later change does not reach floors already made.
char vdefRefBase[4] = "B0";

// Supports that carry trimmer references, rebuilt by pl_apoyos_con_referencia.
static array_t *s_apoyos_con_referencia = NULL;

#define ASERTO_PLANTA_PUNTERO(pl) ASERTO_TEXTO((pl) != NULL, "(planta) != NULL")

/* ---------------------------------------------------------------- life of the record */

planta_uni_t *pl_crea(lista_t *pilares, lista_t *vigas, lista_t *panyos, const char *nombre, uint16_t numplantas,
                      double reservado, double canto, lista_t *cargasp, lista_t *cargasl, lista_t *cargass,
                      lista_t *sinPanyo, uint16_t nGrupo, obra_t *obra)
{
    // The lists passed in are stored and not copied, so they become the record's; the name is
    // duplicated and stays the caller's. A NULL list is replaced by an empty one, which lets later
    // code add to it without a test.
    ASERTO_PUNTERO(obra);
    planta_uni_t *pl = (planta_uni_t *)mem_calloc(1, sizeof(planta_uni_t));
    pl->pilares = pilares != NULL ? pilares : l_crear();
    pl->vigas = vigas != NULL ? vigas : l_crear();
    pl->panyos = panyos != NULL ? panyos : l_crear();
    pl->nombre = duplica(nombre);
    pl->numplantas = numplantas;
    pl->nGrupo = nGrupo;
    pl->reservado = reservado;
    pl->canto = canto;
    pl->cargasp = cargasp != NULL ? cargasp : l_crear();
    pl->cargasl = cargasl != NULL ? cargasl : l_crear();
    pl->cargass = cargass != NULL ? cargass : l_crear();
    // This list alone is kept as given, NULL included, which is why pl_libera_listas tests it;
    // pl_crea_vacia passes an empty one.
    pl->sinPanyo = sinPanyo;
    strcpy(pl->textoTramada, "A");
    pl->pantallas = l_crear();
    ASERTO(strlen(vdefRefBase) < 4);
    // The precision limits the copy to three characters: "B0" is copied whole, and a base of four
    // characters would trip the assertion and be cut to its first three.
    snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "%.3s", vdefRefBase);
    pl->cosmetica = csm_crea();
    pl->refuerzosArmForjado = arr_CrearPunteros();
    pl->array_lineas_igualacion = arr_CrearPunteros();
    pl->array_alineaciones_alveoplacas = arr_CrearPunteros();
    pl->rehacer_alivigas = 0;
    pl->hayCambios = 0;
    pl->obra = obra;
    return pl;
}

// Group 0 is the foundation and takes 1 storey and depth 0; the other groups count from 1 while
// the job's table counts from 0, so group 3 reads grupo[2]. A number beyond the job's groups is
// asserted and keeps the same defaults.
planta_uni_t *pl_crea_vacia(uint16_t ngr, lista_t *pilares, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    char *nombre;
    uint16_t numplantas = 1;
    double canto = 0.0;
    if (ngr == 0) {
        nombre = obra_nombre_cimentacion(obra);
    } else {
        ASERTO(ngr <= obra->numGrupos);
        nombre = obra_nombre_grupo(obra, ngr);
        if (ngr <= obra->numGrupos) {
            numplantas = obra->grupo[ngr - 1].numPlantas;
            canto = obra->grupo[ngr - 1].valor_1;
        }
    }
    planta_uni_t *pl = pl_crea(pilares, NULL, NULL, nombre, numplantas, 0.0, canto, NULL, NULL, NULL, l_crear(), ngr,
                               obra);
    // pl_crea has made its own copy of the name, so this one is released here.
    libera_texto(nombre);
    return pl;
}

// Every support at a piece end once, and the bases of displaced ones.
static void reune_apoyos(const lista_t *vigas, indice_punteros &vistos)
{
    auto anyade = [&](apoyo_t *ap) {
        if (ap != NULL) vistos.anyade(ap, 0);
    };
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            if (t == NULL) continue;
            for (apoyo_t *ap : {t->apOrg, t->apExt}) {
                anyade(ap);
                // A displaced support keeps its base support in pilar_o_trozos. The base need not
                // stand at a piece end itself, so without this step it could be missed and never
                // freed.
                if (ap != NULL && ap->tipo == APO_VIGA_D2) anyade((apoyo_t *)ap->pilar_o_trozos);
            }
        }
    }
}

// Two pieces that meet share one support, so freeing supports piece by piece would free it twice.
// They are gathered in a pointer table first, while the pieces can still be read, then freed once
// each, and the beams go last.
void pl_libera_vigas(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL || pl->vigas == NULL) return;
    static indice_punteros guardado;
    static bool ocupado = false;
    indice_punteros_guardado vistos(guardado, ocupado);
    // The table is prepared for two supports per beam, one at each end, which is an estimate: a
    // beam of several pieces can have more.
    vistos->prepara(2 * (size_t)l_longitud(pl->vigas));
    reune_apoyos(pl->vigas, *vistos);
    vistos->para_cada([](const void *ap, int) { ap_libera((apoyo_t *)ap); });
    l_destruir_con_datos([](void *v) { vi_libera((viga_t *)v); }, pl->vigas);
    pl->vigas = NULL;
}

// Frees what hangs from the record except the columns, the name and the cosmetic record, which the
// callers handle in different ways. Fields are set to NULL as they go, so a later step or a second
// pass does not meet a dead pointer.
void pl_libera_listas(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    ovt_olvida(pl);   // whatever it has in the work files goes with it
    if (pl->panyos != NULL) l_destruir_con_datos([](void *p) { pa_libera((panyo_t *)p); }, pl->panyos);
    pl->panyos = NULL;
    pl_libera_vigas(pl);
    if (pl->cargasp != NULL) l_destruir_con_datos(carp_libera, pl->cargasp);
    if (pl->cargasl != NULL) l_destruir_con_datos(carl_libera, pl->cargasl);
    if (pl->cargass != NULL) l_destruir_con_datos(cars_libera, pl->cargass);
    pl->cargasp = pl->cargasl = pl->cargass = NULL;
    pl_libera_alivigas(pl);
    feav_libera_errores(pl->errAV);
    pl->errAV = NULL;
    // The list holds borrowed elements, so l_destruir removes the list alone, without a destructor
    // for what it names.
    if (pl->sinPanyo != NULL) l_destruir(pl->sinPanyo);
    pl->sinPanyo = NULL;
    tram_libera(pl);
    api_libera_todos(pl);
    if (pl->abacos != NULL) ab_libera_abacos(pl);
    pl->abacos = NULL;
    lsec_libera(pl);
    lneg_libera(pl);
    libera_texto(pl->baseRotulosAlineaciones);
    pl->baseRotulosAlineaciones = NULL;
    // FALSO leaves the columns alive, because the floor's column list also holds them. The beams
    // are already gone here, which is fine as long as paun_libera frees its array of beams without
    // looking into it.
    if (pl->pantallas != NULL)
        l_destruir_con_datos([](void *p) { paun_libera((pantalla_uni_t *)p, FALSO); }, pl->pantallas);
    pl->pantallas = NULL;
    // The panels named here belonged to the panel list and were freed above, so just the list is
    // destroyed and its elements are not read.
    if (pl->panyosPorRehacer != NULL) l_destruir(pl->panyosPorRehacer);
    pl->panyosPorRehacer = NULL;
    if (pl->desplRotulos != NULL) desrot_libera(pl->desplRotulos);
    pl->desplRotulos = NULL;
    ASERTO(pl->refuerzosArmForjado);
    if (pl->refuerzosArmForjado != NULL) raf_libera_refuerzos(pl->refuerzosArmForjado);
    pl->refuerzosArmForjado = NULL;
    if (pl->array_lineas_igualacion != NULL) arr_DestruirPunteros(pl->array_lineas_igualacion, ligu_libera);
    pl->array_lineas_igualacion = NULL;
    if (pl->array_alineaciones_alveoplacas != NULL)
        arr_DestruirPunteros(pl->array_alineaciones_alveoplacas, alialvpl_libera);
    pl->array_alineaciones_alveoplacas = NULL;
}

// Frees the lists, the name and the record, and touches neither the column list nor the cosmetic
// record; the caller must hold those elsewhere before calling.
void pl_libera(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    pl_libera_listas(pl);
    libera_texto(pl->nombre);
    mem_free(pl);
}

// Ends the floor but hands its columns back, so the caller becomes their owner. The name is not
// freed here: it must have been dealt with before, as pl_borra does.
lista_t *pl_destruye(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return NULL;
    pl_libera_listas(pl);
    if (pl->cosmetica != NULL) csm_libera(pl->cosmetica);
    // Read before the record is freed, since the pointer lives inside it.
    lista_t *pilares = pl->pilares;
    mem_free(pl);
    return pilares;
}

// Removes the floor with its columns. The name and the columns go first and their fields are
// cleared, so pl_destruye then returns NULL and its result can be dropped.
void pl_borra(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    if (def_nivel_prueba() != 0 && pl->panyosPorRehacer != NULL)
        aviso_interno("pl->panyosPorRehacer no esta vacio", 0);
    libera_texto(pl->nombre);
    pl->nombre = NULL;
    // The supports of the beams still point at these columns when pl_destruye frees them, so the
    // frees that follow must not look into a support's column.
    if (pl->pilares != NULL) l_destruir_con_datos(bp_libera_lista, pl->pilares);
    pl->pilares = NULL;
    pl_destruye(pl);
    // The table may name supports that have just been freed, so it is dropped together with the
    // floor.
    arr_DestruirSiExiste(s_apoyos_con_referencia);
    s_apoyos_con_referencia = NULL;
}

/* ---------------------------------------------------------------- fields */

// Getters the record may be NULL for: reported, and NULL or 0 answered.
#define GETTER(tipo, nombre, campo, nulo)                                                                           \
    tipo nombre(const planta_uni_t *pl)                                                                             \
    {                                                                                                               \
        ASERTO(pl);                                                                                                 \
        return pl != NULL ? pl->campo : nulo;                                                                       \
    }

// These answers are the record's own lists and values and not copies: a caller may walk a list but
// must not free it, and a pointer is good only while the floor keeps that field. pl_alivigas is
// written out by hand because it may have to read a file first.
GETTER(lista_t *, pl_pilares, pilares, NULL)
GETTER(lista_t *, pl_vigas, vigas, NULL)
GETTER(lista_t *, pl_panyos, panyos, NULL)
GETTER(char *, pl_nombre, nombre, NULL)
GETTER(uint16_t, pl_numplantas, numplantas, 0)
GETTER(uint16_t, pl_nGrupo_planta, nGrupo, 0)
GETTER(double, pl_canto, canto, 0.0)
GETTER(lista_t *, pl_cargasp, cargasp, NULL)
GETTER(lista_t *, pl_cargasl, cargasl, NULL)
GETTER(lista_t *, pl_cargass, cargass, NULL)
// Alignments swapped out to their work file come back on first use.
array_t *pl_alivigas(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return NULL;
    // The floor is const for the caller, yet reading the alignments back changes it, hence the
    // cast. In state 3 it is the joists that are out, so the field can be answered at once.
    if (ovt_estado(pl) == OVT_ALIVIGAS_FUERA) ovt_trae_alivigas(const_cast<planta_uni_t *>(pl));
    return pl->alivigas;
}
GETTER(array_t *, pl_errAV, errAV, NULL)
GETTER(lista_t *, pl_sinPanyo, sinPanyo, NULL)
GETTER(array_t *, pl_apoyosInc, apoyosInc, NULL)
GETTER(array_t *, pl_tramadas, tramadas, NULL)
GETTER(array_t *, pl_abacos, abacos, NULL)
GETTER(array_t *, pl_lineasSec, lineasSec, NULL)
GETTER(char *, pl_baseRotulosAlineaciones, baseRotulosAlineaciones, NULL)
GETTER(array_t *, pl_lineasNeg, lineasNeg, NULL)
GETTER(lista_t *, pl_pantallas, pantallas, NULL)
GETTER(cosmetica_t *, pl_cosmetica, cosmetica, NULL)
GETTER(lista_t *, pl_panyosPorRehacer, panyosPorRehacer, NULL)
GETTER(int16_t, pl_rehacer_alivigas, rehacer_alivigas, 0)
GETTER(int16_t, pl_hayCambios, hayCambios, 0)
GETTER(obra_t *, pl_obra, obra, NULL)

#define SETTER(nombre, tipo, campo)                                                                                 \
    void nombre(tipo valor, planta_uni_t *pl)                                                                       \
    {                                                                                                               \
        ASERTO(pl);                                                                                                 \
        if (pl != NULL) pl->campo = valor;                                                                          \
    }

void pl_asigna_alivigas(array_t *alivigas, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    ovt_olvida_alivigas(pl);   // the new array replaces any swapped out
    // The array already in memory is not freed here; a caller that replaces it must have freed it
    // or still hold it.
    pl->alivigas = alivigas;
}
// These setters simply overwrite the field, so the previous array stays the responsibility of the
// caller.
SETTER(pl_asigna_apoyosInc, array_t *, apoyosInc)
SETTER(pl_asigna_tramadas, array_t *, tramadas)
SETTER(pl_asigna_abacos, array_t *, abacos)
SETTER(pl_asigna_lineasSec, array_t *, lineasSec)
SETTER(pl_asigna_lineasNeg, array_t *, lineasNeg)

char *pl_asigna_datos(uint16_t nGrupo, char *nombre, uint16_t numplantas, double reservado, double canto,
                      planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return NULL;
    // The record takes over the new name without copying it, and the old one goes back to the
    // caller to be freed. With a NULL floor nothing is taken and the new name remains the
    // caller's.
    char *viejo = pl->nombre;
    pl->nGrupo = nGrupo;
    pl->nombre = nombre;
    pl->numplantas = numplantas;
    pl->reservado = reservado;
    pl->canto = canto;
    return viejo != nombre ? viejo : NULL;   // the same pointer stays the record's
}

// Gives an empty list for a NULL one, so after pl_copia_cargas the target floor has its three load
// lists even where the source had none.
static lista_t *copia_cargas(const lista_t *l, void *(*copia)(void *))
{
    lista_t *c = l_crear();
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        l_insertar_cola(copia(l_dato(n)), c);
    return c;
}

void pl_copia_cargas(planta_uni_t *destino, const planta_uni_t *origen)
{
    ASERTO(destino && origen);
    // A floor copied onto itself must stop here, because the target's lists are destroyed before
    // the source's are read.
    if (destino == NULL || origen == NULL || destino == origen) return;
    if (destino->cargasp != NULL) l_destruir(destino->cargasp);
    if (destino->cargasl != NULL) l_destruir(destino->cargasl);
    if (destino->cargass != NULL) l_destruir(destino->cargass);
    destino->cargasp = copia_cargas(origen->cargasp, carp_copia);
    destino->cargasl = copia_cargas(origen->cargasl, carl_copia);
    destino->cargass = copia_cargas(origen->cargass, cars_copia);
}

void pl_libera_alivigas(planta_uni_t *pl)
{
    ASERTO(pl);
    // Done before the test of the field, because alignments that are out in their work file have
    // to be dropped even when there is no array in memory.
    ovt_olvida_alivigas(pl);
    if (pl == NULL || pl->alivigas == NULL) return;
    arr_DestruirPunteros(pl->alivigas, alvi_libera);
    pl->alivigas = NULL;
}

// Points into the record itself, so what is written through it changes the floor and it must not
// be freed.
char *pl_textoTramada(planta_uni_t *pl)
{
    ASERTO(pl);
    return pl != NULL ? pl->textoTramada : NULL;
}

void pl_asigna_baseRotulosAlineaciones(const char *base, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    // The old text is freed only after base has been compared and copied, because base may be that
    // very pointer, as when the answer of pl_baseRotulosAlineaciones is passed back in.
    char *viejo = pl->baseRotulosAlineaciones;
    const BOOL cambia = viejo != NULL ? (base != NULL && strcmp(base, viejo) != 0) : (base != NULL && base[0] != '\0');
    pl->baseRotulosAlineaciones = base != NULL && base[0] != '\0' ? duplica(base) : NULL;
    libera_texto(viejo);
    if (cambia && pl->alivigas != NULL)
        for (uint32_t i = 0; i < arr_GetNumElementos(pl->alivigas); i++)
            alvi_rotulo_automatico((aliviga_t *)arr_GetPuntero(pl->alivigas, i));
}

void pl_asigna_cosmetica(cosmetica_t *rec, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    // The floor becomes the owner of rec. Assigning the record it already has must not free it, or
    // the field would be left pointing at freed memory.
    if (pl->cosmetica != NULL && pl->cosmetica != rec) csm_libera(pl->cosmetica);
    pl->cosmetica = rec;
}

array_t *pl_refuerzosArmForjado(const planta_uni_t *pl)
{
    ASERTO(pl && pl->refuerzosArmForjado);
    return pl != NULL ? pl->refuerzosArmForjado : NULL;
}

void pl_asigna_refuerzosArmForjado(array_t *raf, planta_uni_t *pl)
{
    ASERTO(pl && pl->refuerzosArmForjado);
    if (pl == NULL) return;
    // The same care as in pl_asigna_cosmetica: the old array is freed with its reinforcements
    // unless it is the one being assigned.
    if (pl->refuerzosArmForjado != NULL && pl->refuerzosArmForjado != raf) raf_libera_refuerzos(pl->refuerzosArmForjado);
    pl->refuerzosArmForjado = raf;
}

void pl_anyade_refuerzoArmForjado(void *raf, planta_uni_t *pl)
{
    ASERTO(raf && pl && pl->refuerzosArmForjado);
    if (raf == NULL || pl == NULL || pl->refuerzosArmForjado == NULL) return;
    arr_AnyadirPuntero(pl->refuerzosArmForjado, raf);
}

// The list is created at the first panel and only borrows its panels. CIERTO means that the panel
// was added now, FALSO that it was already waiting or that there is no floor.
BOOL pl_anyade_panyoPorRehacer(panyo_t *pa, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return FALSO;
    if (pl->panyosPorRehacer == NULL) pl->panyosPorRehacer = l_crear();
    if (l_buscar(l_condicion_igual, pa, pl->panyosPorRehacer) != NULL) return FALSO;
    l_insertar_cola(pa, pl->panyosPorRehacer);
    return CIERTO;
}

// Goes back to NULL and not to an empty list, since pl_borra takes any list at all as panels still
// waiting; the next addition creates a new one.
void pl_vacia_panyosPorRehacer(planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return;
    if (pl->panyosPorRehacer != NULL) l_destruir(pl->panyosPorRehacer);
    pl->panyosPorRehacer = NULL;
}

void pl_asigna_rehacer_alivigas(planta_uni_t *pl, int16_t valor)
{
    ASERTO(pl);
    if (pl != NULL) pl->rehacer_alivigas = valor;
}

void pl_asigna_hayCambios(planta_uni_t *pl, int16_t valor)
{
    ASERTO(pl);
    if (pl != NULL) pl->hayCambios = valor;
}

array_t *pl_lineas_igualacion(const planta_uni_t *planta)
{
    ASERTO_PLANTA_PUNTERO(planta);
    return planta != NULL ? planta->array_lineas_igualacion : NULL;
}

array_t *pl_alineaciones_alveoplacas(const planta_uni_t *planta)
{
    ASERTO_PLANTA_PUNTERO(planta);
    return planta != NULL ? planta->array_alineaciones_alveoplacas : NULL;
}

/* ---------------------------------------------------------------- label displacements */

void pl_guarda_desplRotulos(planta_uni_t *pl, obra_t *obra)
{
    ASERTO(pl && obra);
    if (pl == NULL || obra == NULL) return;
    desrot_asigna_grupo(obra, pl->nGrupo, pl->desplRotulos);
    // The job now holds the displacements under the group number, so the field is cleared to keep
    // pl_libera_listas from freeing them.
    pl->desplRotulos = NULL;
}

// Discards the displacements instead of handing them to the job as pl_guarda_desplRotulos does;
// obra is asserted but not used.
void pl_libera_desplRotulos(planta_uni_t *pl, obra_t *obra)
{
    ASERTO(pl && obra);
    if (pl == NULL) return;
    if (pl->desplRotulos != NULL) desrot_libera(pl->desplRotulos);
    pl->desplRotulos = NULL;
}

/* ---------------------------------------------------------------- the whole floor */

template <typename F> static BOOL alguna(const lista_t *l, F f)
{
    // Stops at the first element that satisfies f; a NULL or empty list gives FALSO.
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (f(l_dato(n))) return CIERTO;
    return FALSO;
}

// Beams that belong to shear walls, or to walls of the job that are not foundation beams, do not
// count, and neither do hole panels. A floor with just two shear-wall beams and one hole is empty;
// one ordinary beam, or one wall that works as a foundation beam, makes it not empty. A NULL floor
// counts as empty.
BOOL pl_es_planta_vacia(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return CIERTO;
    obra_t *obra = pl->obra;
    if (alguna(pl->vigas, [&](void *v) {
            const viga_t *vi = (const viga_t *)v;
            const tipoViga_t t = vi->secViga.tipoViga;
            return !(t == VPIL_PANTALLA || (t == VMURO_OBRA && !vi_es_viga_cimentacion(vi, obra)));
        }))
        return FALSO;
    return !alguna(pl->panyos, [](void *p) { return !pa_hueco((const panyo_t *)p); });
}

BOOL pl_hay_vigas_cimentacion(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return FALSO;
    obra_t *obra = pl->obra;
    return alguna(pl->vigas, [&](void *v) { return vi_es_viga_cimentacion((const viga_t *)v, obra) != FALSO; });
}

BOOL pl_hay_losa_sobre_terreno(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return FALSO;
    return alguna(pl->panyos, [](void *p) { return pa_losa_sobre_terreno((const panyo_t *)p) != FALSO; });
}

BOOL pl_es_de_cimentacion(const planta_uni_t *pl) { return pl_hay_vigas_cimentacion(pl) || pl_hay_losa_sobre_terreno(pl); }

// Foundation beams, holes and slabs on the ground are left out, so a floor made of those alone
// gives FALSO, while one panel of any other kind is enough for CIERTO.
BOOL pl_hay_elementos_armables(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return FALSO;
    obra_t *obra = pl->obra;
    if (alguna(pl->vigas, [&](void *v) {
            const viga_t *vi = (const viga_t *)v;
            return !vi_es_viga_cimentacion(vi, obra) && vi_es_armable(vi);
        }))
        return CIERTO;
    return alguna(pl->panyos, [](void *p) {
        const panyo_t *pa = (const panyo_t *)p;
        return !pa_hueco(pa) && !pa_losa_sobre_terreno(pa);
    });
}

// Walks the supports at the piece ends: beams in list order, pieces in
// order, origin before end.
template <typename F> static void recorre_extremos(const planta_uni_t *pl, F f)
{
    // Makes no attempt to drop repeats: a support shared by two pieces reaches f twice, once as
    // the end of one and once as the origin of the next. The callers filter as each one needs.
    const lista_t *vigas = pl->vigas;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            if (t == NULL) continue;
            if (t->apOrg != NULL) f(t->apOrg);
            if (t->apExt != NULL) f(t->apExt);
        }
    }
}

// Calls f for the supports in the order of the walk. A beam support is passed once, but a support
// of another type is passed each time a piece end reaches it, so a caller that counts must allow
// for repeats.
void pl_recorre_apoyos(const planta_uni_t *pl, void (*f)(apoyo_t *ap, void *datos), void *datos)
{
    ASERTO(pl);
    if (pl == NULL || f == NULL) return;
    static indice_punteros guardado;
    static bool ocupado = false;
    indice_punteros_guardado vistos(guardado, ocupado);   // the beam supports listed so far
    vistos->prepara(2 * (size_t)(pl->vigas != NULL ? l_longitud(pl->vigas) : 0));
    auto lista = [&](apoyo_t *ap) {
        // The type is tested first, so only beam supports enter the table; a second meeting with
        // one is recognised because anyade reports nothing new.
        if (ap_tipo(ap) == APO_VIGA && !vistos->anyade(ap, 0).second) return;
        f(ap, datos);
    };
    recorre_extremos(pl, [&](apoyo_t *ap) {
        // The base goes before the support displaced from it, and through the same filter, so a
        // base that also stands at a piece end is not listed twice.
        if (ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos != NULL) lista((apoyo_t *)ap->pilar_o_trozos);
        lista(ap);
    });
}

// The array belongs to the caller and the supports in it to the floor. Repeats follow the rule of
// pl_recorre_apoyos; a NULL floor gives an empty array.
array_t *pl_apoyos(const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) return arr_CrearPunteros();
    // The table is gathered first and made at its final size: grown an entry
    // at a time, a table of thousands of supports was reallocated tens of
    // times.
    static std::vector<apoyo_t *> guardada;
    static bool en_uso = false;
    std::vector<apoyo_t *> propia;
    // The first call borrows the static table; a call made while that one is still running finds
    // it in use and works on its own vector, so the outer list is not cleared.
    const bool prestada = !en_uso;
    std::vector<apoyo_t *> &tabla = prestada ? guardada : propia;
    en_uso = true;
    tabla.clear();
    // pl_recorre_apoyos takes a plain function pointer, which a lambda with captures cannot
    // become, so the table travels through the datos argument.
    pl_recorre_apoyos(pl, [](apoyo_t *ap, void *t) { ((std::vector<apoyo_t *> *)t)->push_back(ap); }, &tabla);
    array_t *a = arr_Crear((uint32_t)tabla.size(), elem_PUNTERO, 0);
    for (size_t i = 0; a != NULL && i < tabla.size(); i++) arr_SetPuntero(a, (uint32_t)i, tabla[i]);
    // Only the call that borrowed the table releases it; a nested call must leave the flag set for
    // the outer one.
    if (prestada) en_uso = false;
    return a;
}

array_t *pl_apoyos_con_referencia(const planta_uni_t *pl, BOOL todos)
{
    ASERTO(pl);
    arr_DestruirSiExiste(s_apoyos_con_referencia);
    s_apoyos_con_referencia = arr_CrearPunteros();
    if (pl == NULL) return s_apoyos_con_referencia;
    std::unordered_set<const apoyo_t *> vistos;
    recorre_extremos(pl, [&](apoyo_t *ap) {
        if (!todos && ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos != NULL) ap = (apoyo_t *)ap->pilar_o_trozos;
        const int8_t t = ap_tipo(ap);
        if (t == APO_PILAR || vistos.count(ap) != 0) return;
        if (todos || (t == APO_VIGA && ap_con_referencia(ap))) {
            vistos.insert(ap);
            arr_AnyadirPuntero(s_apoyos_con_referencia, ap);
        }
    });
    return s_apoyos_con_referencia;
}

// The piece at a column support of bp at either end, each once.
static void anyade_si_en_pilar(trozo_viga_t *t, const bigpilar_t *bp, lista_t *res,
                               std::unordered_set<const void *> &vistos)
{
    if (t == NULL) return;
    // The insertion into the set comes last in the condition, so only pieces that do reach the
    // column are marked, and a piece with both ends at it is added once.
    if (((t->apOrg != NULL && ap_es_pilar(t->apOrg, bp)) || (t->apExt != NULL && ap_es_pilar(t->apExt, bp))) &&
        vistos.insert(t).second)
        l_insertar_cola(t, res);
}

// Looks in the list given, otherwise in the floor's index, otherwise through every piece of the
// floor. The caller destroys the list returned, while the pieces stay with their beams.
lista_t *pl_trozos_en_pilar(const bigpilar_t *bp, const lista_t *trozos, const planta_uni_t *pl)
{
    lista_t *res = l_crear();
    std::unordered_set<const void *> vistos;
    if (trozos != NULL) {
        for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos))
            anyade_si_en_pilar((trozo_viga_t *)l_dato(n), bp, res, vistos);
        return res;
    }
    ASERTO(pl);
    // A NULL answer means that the index cannot be used and the full walk follows; an empty vector
    // is a valid answer of no pieces. Its entries are taken over unfiltered, so the index must
    // hold each piece once.
    if (const std::vector<trozo_viga_t *> *en = ipl_trozos_en_pilar(bp, pl)) {
        for (trozo_viga_t *t : *en) l_insertar_cola(t, res);
        return res;
    }
    const lista_t *vigas = pl != NULL ? pl->vigas : NULL;   // every piece of the floor, beams in order
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++)
            anyade_si_en_pilar(vi->trozos_viga[i], bp, res, vistos);
    }
    return res;
}

// Gathers the panels on both sides of the pieces that reach the column. A panel bounded by two of
// those pieces is listed once, and a side without a panel is skipped.
lista_t *pl_panyos_en_pilar(const bigpilar_t *bp, const lista_t *trozos, const planta_uni_t *pl)
{
    lista_t *en = pl_trozos_en_pilar(bp, trozos, pl);
    lista_t *res = l_crear();
    std::unordered_set<const void *> vistos;
    for (nodo_lista_t *n = l_primero(en); n != NULL; n = l_siguiente(n, en)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        for (panyo_t *pa : {t->panyo1, t->panyo2})
            if (pa != NULL && vistos.insert(pa).second) l_insertar_cola(pa, res);
    }
    l_destruir(en);
    return res;
}

// Neighbours are found in two passes: first the panels across each edge piece, then the panels
// around the columns at the ends of those pieces. Where panels A, B, C and D meet at one column
// and A borders B and C, the first pass finds B and C and the second adds D, which touches A only
// at the corner.
lista_t *pl_panyos_alrededor(panyo_t *panyo, const planta_uni_t *pl)
{
    lista_t *alrededor = l_crear();
    l_insertar_cola(panyo, alrededor);
    // The panel itself starts out as seen and stands at the head of the list, so neither pass adds
    // it again and removing the head at the end leaves just its neighbours.
    std::unordered_set<const void *> vistos{panyo};
    lista_t *pilares = l_crear();
    lista_t *atrvs = panyo != NULL ? pa_lista_trozos_viga(panyo) : NULL;
    ASERTO(atrvs != NULL);
    for (nodo_lista_t *n = atrvs != NULL ? l_primero(atrvs) : NULL; n != NULL; n = l_siguiente(n, atrvs)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        for (panyo_t *pa : {t->panyo1, t->panyo2})
            if (pa != NULL && vistos.insert(pa).second) l_insertar_cola(pa, alrededor);
        // Only supports standing directly on a column give one here, because for other types
        // pilar_o_trozos holds something else. Neighbouring pieces share columns, so each is kept
        // once.
        for (apoyo_t *ap : {t->apOrg, t->apExt})
            if (ap != NULL && ap->tipo == APO_PILAR) l_insertar_unico(ap->pilar_o_trozos, pilares);
    }
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        lista_t *pas = pl_panyos_en_pilar((const bigpilar_t *)l_dato(n), NULL, pl);
        for (nodo_lista_t *m = l_primero(pas); m != NULL; m = l_siguiente(m, pas))
            if (vistos.insert(l_dato(m)).second) l_insertar_cola(l_dato(m), alrededor);
        l_destruir(pas);
    }
    l_destruir(pilares);
    ASERTO(l_cabeza(alrededor) == panyo);
    l_extraer_cabeza(alrededor);
    return alrededor;
}

// Sets the floor each panel of the list points back to, the link that pl_comprueba_planta_panyos
// checks. With a NULL floor the panels keep the one they had.
void pl_asigna_planta_panyos(lista_t *panyos, planta_uni_t *planta)
{
    ASERTO_PLANTA_PUNTERO(planta);
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *panyo = (panyo_t *)l_dato(n);
        ASERTO_PUNTERO(panyo);
        if (panyo != NULL && planta != NULL) pa_asigna_planta(planta, panyo);
    }
}

// Changes nothing; it asserts that every panel in the floor's list points back to this floor.
void pl_comprueba_planta_panyos(const planta_uni_t *planta)
{
    ASERTO_PLANTA_PUNTERO(planta);
    if (planta == NULL) return;
    for (nodo_lista_t *n = l_primero(planta->panyos); n != NULL; n = l_siguiente(n, planta->panyos)) {
        const panyo_t *panyo = (const panyo_t *)l_dato(n);
        ASERTO(pa_planta(panyo) == planta);
    }
}

/* ---------------------------------------------------------------- helpers */

lista_t *vi_trozos_de_vigas(const lista_t *vigas)
{
    // Gathers the pieces beam by beam in list order. The list is the caller's to destroy but the
    // pieces still belong to their beams, so it must be destroyed without a destructor for its
    // elements.
    lista_t *l = l_crear();
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++)
            l_insertar_cola(vi->trozos_viga[i], l);
    }
    return l;
}

// NULL gives NULL, unlike copia_cargas, so a field that was unset stays unset in the copy. Whether
// the elements are duplicated or shared depends on what copia returns.
lista_t *pl_copia_lista(const lista_t *lista, void *(*copia)(void *))
{
    if (lista == NULL) return NULL;
    lista_t *c = l_crear();
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista)) l_insertar_cola(copia(l_dato(n)), c);
    return c;
}

array_t *pl_copia_array(const array_t *array, void *(*copia)(void *))
{
    if (array == NULL) return NULL;
    return arr_CopiarPunteros(array, copia);
}

// Each element is released with a plain mem_free, so this suits blocks that own nothing else;
// elements with memory of their own need arr_DestruirPunteros and their destructor, as in
// pl_libera_alivigas.
void pl_libera_array_punteros(array_t *array)
{
    if (array == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(array); i++) {
        void *e = arr_GetPuntero(array, i);
        ASERTO_PUNTERO(e);
        mem_free(e);
    }
    arr_DestruirSiExiste(array);
}

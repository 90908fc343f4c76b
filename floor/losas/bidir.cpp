// bidir.cpp - base reinforcement records of two-way panels and the
// contiguity of waffles and drop panels across drop-panel edges.
//
// A panel without a piece array has no drop-panel edges: the scans give an
// empty list for it (the piece array is asserted, and the scan goes on
// safely).
#define MODULO_FUENTE "bidir (LOSAS)"

#include "bidir.h"

#include "panyo.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "viga.h"

// Keeps the mesh record of two-way panels and finds the waffles and drop panels joined through
// drop-panel edges. The record hangs from the panel's datos_tipo_panyo; the three sets of pabi_
// functions differ in the panel kind they accept, and pabi_arm_base picks the set from the kind
// for the functions that copy or assign. A record must exist before it can be assigned, while
// reading or writing a panel makes it when absent. The contiguity searches share one walk over the
// panel's beam pieces and return new lists whose panels are borrowed.
arm_base_t *pa_crea_arm_base(void)
{
    arm_base_t *a = (arm_base_t *)mem_malloc(sizeof(arm_base_t));
    armbasbi_inicia(a);
    return a;
}

// The mark is -1 and not 0 because armbasbi_asigna accepts 0 as a value: a record of eight zeros
// counts as defined, one of eight -1 does not.
void armbasbi_inicia(arm_base_t *arm_base)
{
    ASERTO_PUNTERO(arm_base);
    if (arm_base == NULL) return;
    for (int i = 0; i < 4; i++) arm_base->cada[i] = arm_base->fi[i] = -1;
}

void armbasbi_copia(arm_base_t *arm_base_destino, const arm_base_t *arm_base_origen)
{
    ASERTO_PUNTERO(arm_base_destino);
    ASERTO_PUNTERO(arm_base_origen);
    if (arm_base_destino != NULL && arm_base_origen != NULL) *arm_base_destino = *arm_base_origen;
}

// With a pointer missing the pointers themselves are compared: two NULL are equal, a NULL and a
// record are not.
BOOL armbasbi_iguales(const arm_base_t *arm_base1, const arm_base_t *arm_base2)
{
    ASERTO_PUNTERO(arm_base1);
    ASERTO_PUNTERO(arm_base2);
    if (arm_base1 == NULL || arm_base2 == NULL) return arm_base1 == arm_base2;
    for (int i = 0; i < 4; i++)
        if (arm_base1->cada[i] != arm_base2->cada[i] || arm_base1->fi[i] != arm_base2->fi[i]) return FALSO;
    return CIERTO;
}

// One value other than -1 is enough, so a record with cada[2] = 200 and the other seven at -1 is
// already defined.
BOOL armbasbi_definida(const arm_base_t *arm_base)
{
    ASERTO_PUNTERO(arm_base);
    if (arm_base == NULL) return FALSO;
    for (int i = 0; i < 4; i++)
        if (arm_base->cada[i] != -1 || arm_base->fi[i] != -1) return CIERTO;
    return FALSO;
}

// fi comes before cada here, the reverse of their order in the record and in the file; both are
// int16_t arrays, so the compiler accepts them swapped.
void armbasbi_asigna(arm_base_t *arm_base, const int16_t fi[4], const int16_t cada[4])
{
    ASERTO_PUNTERO(arm_base);
    if (arm_base == NULL || fi == NULL || cada == NULL) return;
    for (int i = 0; i < 4; i++) {
        // Zero passes but the -1 mark does not; a record goes back to undefined through
        // armbasbi_inicia or as a copy of an undefined one.
        ASERTO(fi[i] >= 0 && cada[i] >= 0);
        arm_base->cada[i] = cada[i];
        arm_base->fi[i] = fi[i];
    }
}

void armbasbi_lee_graba(arm_base_t *arm_base, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(arm_base);
    ASERTO_PUNTERO(fichero);
    if (arm_base == NULL || fichero == NULL) return;
    for (int i = 0; i < 4; i++) {
        // The values travel as unsigned words: -1 goes out as 65535 and the cast back to int16_t
        // gives -1 again. Spacing then diameter, layer by layer, is the stored order, so changing
        // it would misread existing files.
        uint16_t c = (uint16_t)arm_base->cada[i], f = (uint16_t)arm_base->fi[i];
        bin_ushort(&c, fichero, grabar);
        bin_ushort(&f, fichero, grabar);
        arm_base->cada[i] = (int16_t)c;
        arm_base->fi[i] = (int16_t)f;
    }
}

/* ---------------------------------------------------------------- per kind */

static BOOL es_losa(const panyo_t *pa) { return pa != NULL && pa_losa(pa); }
static BOOL es_reticular(const panyo_t *pa) { return pa != NULL && pa->tipo_panyo == PANYO_RETICULAR; }
static BOOL es_abaco(const panyo_t *pa) { return pa != NULL && pa->tipo_panyo == PANYO_ABACO; }

static arm_base_t *datos(const panyo_t *pa)
{
    ASERTO_TEXTO(pa->datos_tipo_panyo != NULL, "(pa->datos_tipo_panyo) != NULL");
    return (arm_base_t *)pa->datos_tipo_panyo;
}

// Clearing the pointer lets lee_graba make a fresh record later and keeps a second call from
// freeing the same block.
static void libera(panyo_t *pa)
{
    mem_free(pa->datos_tipo_panyo);
    pa->datos_tipo_panyo = NULL;
}

// The caller owns the copy. NULL passes through, so a panel without a record, or of another kind,
// gives NULL.
static arm_base_t *copia(const arm_base_t *a)
{
    if (a == NULL) return NULL;
    arm_base_t *c = (arm_base_t *)mem_malloc(sizeof(arm_base_t));
    *c = *a;
    return c;
}

// Version word 1, then the values; a newer version ends the program.
static void lee_graba(panyo_t *pa, FILE *fichero, BOOL grabar, const char *mensaje)
{
    uint16_t version = 1;
    bin_ushort(&version, fichero, grabar);
    if (version > 1) aviso_interno_y_salir(4, mensaje, 0, (int)version, 1);
    // Reading into a new panel needs this. When writing, a panel without a record gets one of
    // eight -1 and keeps it afterwards.
    if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
    armbasbi_lee_graba((arm_base_t *)pa->datos_tipo_panyo, fichero, grabar);
}

void pabi_libera_losa(panyo_t *pa)
{
    ASERTO(pa_losa(pa));
    // The test matters beside the assertion: datos_tipo_panyo holds another type for other kinds,
    // such as alv_panyo_t for hollow-core panels, and must not be freed as a mesh record.
    if (es_losa(pa)) libera(pa);
}
arm_base_t *pabi_datos_losa(const panyo_t *pa)
{
    ASERTO(pa_losa(pa));
    return es_losa(pa) ? datos(pa) : NULL;
}
arm_base_t *pabi_copia_losa(const panyo_t *pa) { return copia(pabi_datos_losa(pa)); }
void pabi_lee_graba_losa(panyo_t *pa, FILE *fichero, BOOL grabar)
{
    ASERTO(pa_losa(pa));
    if (es_losa(pa)) lee_graba(pa, fichero, grabar, "#1661#");
}

void pabi_libera_reticular(panyo_t *pa)
{
    ASERTO(pa->tipo_panyo == PANYO_RETICULAR);
    if (es_reticular(pa)) libera(pa);
}
arm_base_t *pabi_datos_reticular(const panyo_t *pa)
{
    ASERTO(pa->tipo_panyo == PANYO_RETICULAR);
    return es_reticular(pa) ? datos(pa) : NULL;
}
arm_base_t *pabi_copia_reticular(const panyo_t *pa) { return copia(pabi_datos_reticular(pa)); }
void pabi_lee_graba_reticular(panyo_t *pa, FILE *fichero, BOOL grabar)
{
    ASERTO(pa->tipo_panyo == PANYO_RETICULAR);
    if (es_reticular(pa)) lee_graba(pa, fichero, grabar, "#1662#");
}

void pabi_libera_abaco(panyo_t *pa)
{
    ASERTO(pa->tipo_panyo == PANYO_ABACO);
    if (es_abaco(pa)) libera(pa);
}
arm_base_t *pabi_datos_abaco(const panyo_t *pa)
{
    ASERTO(pa->tipo_panyo == PANYO_ABACO);
    return es_abaco(pa) ? datos(pa) : NULL;
}
arm_base_t *pabi_copia_abaco(const panyo_t *pa) { return copia(pabi_datos_abaco(pa)); }
void pabi_lee_graba_abaco(panyo_t *pa, FILE *fichero, BOOL grabar)
{
    ASERTO(pa->tipo_panyo == PANYO_ABACO);
    if (es_abaco(pa)) lee_graba(pa, fichero, grabar, "#1663#");
}

// Both slab kinds share one set. A kind without a mesh record is an internal error and yields
// NULL, which the assigning and copying functions below allow for.
arm_base_t *pabi_arm_base(const panyo_t *pa)
{
    switch (pa->tipo_panyo) {
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: return pabi_datos_losa(pa);
    case PANYO_RETICULAR: return pabi_datos_reticular(pa);
    case PANYO_ABACO: return pabi_datos_abaco(pa);
    default: ERROR_INTERNO(); return NULL;
    }
}

void pabi_asigna_arm_base_fi_cada(panyo_t *pa, const int16_t fi[4], const int16_t cada[4])
{
    arm_base_t *a = pabi_arm_base(pa);
    if (a != NULL) armbasbi_asigna(a, fi, cada);
}
arm_base_t *pabi_copia_arm_base(const panyo_t *pa) { return copia(pabi_arm_base(pa)); }
void pabi_asigna_arm_base(panyo_t *pa, const arm_base_t *arm_base)
{
    arm_base_t *a = pabi_arm_base(pa);
    if (a != NULL) armbasbi_copia(a, arm_base);
}

/* ---------------------------------------------------------------- contiguity */

static BOOL contiene(const lista_t *l, const void *p)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)p, l) != NULL;
}

// Calls visita(side panel) for every side of pa's drop-panel-edge pieces.
template <typename F> static void recorre_bordes_abaco(const panyo_t *pa, F visita)
{
    if (pa->num_trozos_viga > 0) ASERTO_PUNTERO(pa->trozos_viga);
    if (pa->trozos_viga == NULL) return;
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        const trozo_viga_t *t = pa->trozos_viga[i];
        if (t == NULL || t->viga == NULL || vi_tipo(t->viga) != BABACO) continue;
        // Both sides are visited, so the visitor also meets pa itself, and a panel that borders pa
        // along several pieces comes once for each piece; the visitors do the filtering.
        if (t->panyo1 != NULL) visita(t->panyo1);
        if (t->panyo2 != NULL) visita(t->panyo2);
    }
}

lista_t *paretis_reticulares_contiguos(panyo_t *pa, lista_t *pendientes)
{
    lista_t *r = l_crear();
    recorre_bordes_abaco(pa, [&](panyo_t *lado) {
        if (lado == pa || !pa_reticular(lado) || contiene(r, lado)) return;
        // Taking the waffle out of pendientes claims it: over a series of calls with the same
        // list, the first call that meets it returns it and later ones pass it by.
        if (pendientes != NULL) {
            nodo_lista_t *n = l_buscar(l_condicion_igual, lado, pendientes);
            if (n == NULL) return;
            l_extraer(n, pendientes);
        }
        l_insertar_cola(lado, r);
    });
    return r;
}

lista_t *paretis_abacos_contiguos(panyo_t *pa, const lista_t *filtro)
{
    lista_t *r = l_crear();
    recorre_bordes_abaco(pa, [&](panyo_t *lado) {
        // pa is not excluded here: asked about a drop panel, the search also returns that panel,
        // as one side of its own edges.
        if (!pa_abaco(lado) || (filtro != NULL && !contiene(filtro, lado)) || contiene(r, lado)) return;
        l_insertar_cola(lado, r);
    });
    return r;
}

// Breadth-first search, waffle to drop panels to waffles. r is both the result and the visited
// set, so a panel is queued once and the search ends even on rings. With waffle A joined to B by
// one drop panel and B to C by another, r grows A, then B, then C.
lista_t *paretis_reticular_completo(panyo_t *pa)
{
    lista_t *r = l_crear(), *cola = l_crear();
    l_insertar_cola(pa, r);
    l_insertar_cola(pa, cola);
    while (!l_vacia(cola)) {
        panyo_t *x = (panyo_t *)l_extraer_cabeza(cola);
        lista_t *abacos = paretis_abacos_contiguos(x, NULL);
        for (nodo_lista_t *a = l_primero(abacos); a != NULL; a = l_siguiente(a, abacos)) {
            lista_t *rets = paretis_reticulares_contiguos((panyo_t *)l_dato(a), NULL);
            for (nodo_lista_t *w = l_primero(rets); w != NULL; w = l_siguiente(w, rets))
                if (!contiene(r, l_dato(w))) {
                    l_insertar_cola(l_dato(w), r);
                    l_insertar_cola(l_dato(w), cola);
                }
            l_destruir(rets);
        }
        l_destruir(abacos);
    }
    l_destruir(cola);
    return r;
}

lista_t *paretis_abacos_de_reticular(panyo_t *pa, const lista_t *filtro)
{
    lista_t *r = l_crear();
    lista_t *completo = paretis_reticular_completo(pa);
    for (nodo_lista_t *n = l_primero(completo); n != NULL; n = l_siguiente(n, completo)) {
        // The filter limits the drop panels reported, not the joining: the whole waffle above was
        // found without it. A drop panel between two waffles turns up from both, hence the test on
        // r.
        lista_t *abacos = paretis_abacos_contiguos((panyo_t *)l_dato(n), filtro);
        for (nodo_lista_t *a = l_primero(abacos); a != NULL; a = l_siguiente(a, abacos))
            if (!contiene(r, l_dato(a))) l_insertar_cola(l_dato(a), r);
        l_destruir(abacos);
    }
    l_destruir(completo);
    return r;
}

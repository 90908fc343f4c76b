// panyo.cpp - the slab panel record: construction, copy, release and the
// accessors of every kind.
//
// Departures from the plain reading of the record's rules, one line each:
//   - a value beyond its field (spacing, width, topping, bearing over 255 cm,
//     depth over 65535 cm, mesh or part over 255) was stored cut to its low
//     bits; here it is reported and stored at the field's largest value.
//   - the identifier counter wraps at 65536; a new panel never takes an
//     identifier a live panel of its floor holds (the overlay file pairs
//     joists by it), the counter moves on to the next free one.
//   - pa_pos_relativa divided by the outer contour's extents; a zero extent
//     gives 0 thousandths and a result beyond 16 bits is saturated.
#define MODULO_FUENTE "panyo (LOSAS)"

#include "panyo.h"

#include "ovt.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "abacos.h"
#include "alvplapa.h"
#include "apoyo.h"
#include "bidir.h"
#include "bordes.h"
#include "caseton.h"
#include "defmath.h"
#include "velkspy.h"
#include "momento.h"
#include "planta.h"
#include "recintos.h"
#include "tipoforj.h"
#include "trozovig.h"
#include "veassert.h"
#include "viga.h"
#include "vigueta.h"

// Next identifier to try, shared by the panels of all floors. It is 16 bits wide, so after 65535
// it goes on at 0; nuevo_id copes with the values still in use.
static uint16_t s_panyo_sig_id = 0;
// Last panel whose joists or contours were handed out, or whose joists were released. It owns
// nothing and serves the assertions in pa_viguetas and pa_rec_panyo, which accept a missing joist
// list for this panel.
static const panyo_t *paVtas = NULL;
// The list that pa_lista_trozos_viga returns. The module owns it and replaces it at the next call.
static lista_t *s_lista_trozos_panyo = NULL;

// Set while the floor's joists are swapped out to the overlay file.
static BOOL fcOverDatos = FALSO;
// Arms the assertions in pa_viguetas and pa_rec_panyo: while the flag is CIERTO, a panel without a
// joist list must be the one in paVtas.
void pa_asigna_viguetas_fuera(BOOL fuera) { fcOverDatos = fuera; }

static void libera_memoria(void *p) { mem_free(p); }

// The vertex cache: one list of vertex records a contour.
static void libera_lista_vertices(void *l) { l_destruir_con_datos(libera_memoria, (lista_t *)l); }

uint16_t pa_siguiente_id(void) { return s_panyo_sig_id; }
void pa_asigna_siguiente_id(uint16_t id) { s_panyo_sig_id = id; }
const panyo_t *pa_panyo_viguetas(void) { return paVtas; }

/* ---------------------------------------------------------------- saturated fields */

// v rounded half away from zero, reported with texto and held within
// [0, maximo] when it does not fit.
static long satura(double v, long maximo, const char *texto)
{
    // With maximo 255, 71.5 gives 72, 300 is reported and gives 255, and -3 is reported and gives
    // 0. A value such as -0.4 rounds to zero and passes without a report.
    const double r = std::round(v);
    // Written as a negated comparison so that NaN, which fails any comparison, also enters this
    // branch. It becomes 0 there instead of reaching the cast to long, which is undefined for NaN.
    if (!(r <= (double)maximo)) {
        error_aserto(texto, MODULO_FUENTE, __LINE__);
        return std::isnan(r) ? 0 : maximo;
    }
    if (r < 0) {
        error_aserto(texto, MODULO_FUENTE, __LINE__);
        return 0;
    }
    return (long)r;
}

/* ---------------------------------------------------------------- identifiers */

static BOOL id_en_uso(uint16_t id, const planta_uni_t *planta)
{
    // Without a floor, or without its panel list, there is nothing to collide with, so the
    // counter's value is taken as it comes.
    if (planta == NULL) return FALSO;
    lista_t *panyos = pl_panyos(planta);
    if (panyos == NULL) return FALSO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
        if (((const panyo_t *)l_dato(n))->id_panyo == id) return CIERTO;
    return FALSO;
}

// Gives id_en_uso the signature that nuevo_id expects; datos must be the floor or NULL.
static BOOL id_en_uso_planta(uint16_t id, const void *planta)
{
    return id_en_uso(id, (const planta_uni_t *)planta);
}

// The next identifier from the counter that en_uso does not name.
static uint16_t nuevo_id(BOOL (*en_uso)(uint16_t, const void *), const void *datos)
{
    // One full turn tries each 16-bit value once. The turn counter has 32 bits because a uint16_t
    // could not reach 65536 and the loop would not end.
    for (uint32_t vueltas = 0; vueltas < 65536u; vueltas++) {
        const uint16_t id = s_panyo_sig_id++;
        if (!en_uso(id, datos)) return id;
    }
    // Reached when en_uso claims all 65536 values. The assertion reports it and the caller still
    // gets a number, which then repeats one in use.
    ASERTO_TEXTO(FALSO, "identificador de panyo libre");
    return s_panyo_sig_id++;
}

/* ---------------------------------------------------------------- life */

void pa_asigna_punto(punto_t *punto, panyo_t *pa, BOOL redondear)
{
    // Takes over the point: its coordinates are copied into the panel and the point is released,
    // so the caller must not use it again. On the early return for a NULL panel the point stays
    // with the caller.
    ASERTO_TEXTO(punto != NULL, "(pto) != NULL");
    ASERTO_PUNTERO(pa);
    if (punto == NULL || pa == NULL) return;
    if (redondear) {
        // Rounds to the millimetre by floor(v + 0.5): 1.2346 becomes 1.235. Halves go up for
        // negative values too, so -0.0005 becomes 0.
        punto->x = std::floor(punto->x * 1000 + 0.5) / 1000;
        punto->y = std::floor(punto->y * 1000 + 0.5) / 1000;
    }
    pa->punto = *punto;
    p_libera(punto);
}

// Spacing, width and depth come in metres and are stored as whole centimetres: 0.72 is kept as 72.
// The topping and the bearing already come in centimetres. The point is consumed by
// pa_asigna_punto, and nombre must not point into the panel's own nombre_forjado, which is cleared
// before the copy.
void pa_asigna_datos_cm(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                        const char *nombre, int capa, int entrVta, panyo_t *pa)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return;
    pa->tipo_panyo = tipo_panyo;
    pa->entre = (uint8_t)satura(entre * 100, UCHAR_MAX, "round_entre <= UCHAR_MAX");
    pa->ancho = (uint8_t)satura(ancho * 100, UCHAR_MAX, "round_ancho <= UCHAR_MAX");
    pa->alto = (uint16_t)satura(alto * 100, USHRT_MAX, "round_alto <= USHRT_MAX");
    // A NULL point leaves pa->punto as it was. It is expected for openings with zero spacing and
    // asserted against otherwise.
    if (punto != NULL)
        pa_asigna_punto(punto, pa, FALSO);
    else
        ASERTO(tipo_panyo == PANYO_HUECO && entre == 0.);
    pa->angulo = angulo;
    pa->capaComp = (uint8_t)satura(capa, UCHAR_MAX, "capa <= UCHAR_MAX");
    // In the solid slabs this field carries the calculate and reinforce marks (pa_lo_estado), so
    // it starts at 0 and the argument is ignored. Waffles and drop panels use the field for marks
    // too, but take the value given.
    if (tipo_panyo == PANYO_LOSA || tipo_panyo == PANYO_LOSA_CIMENTACION)
        pa->entrVta = 0;
    else
        pa->entrVta = (uint8_t)satura(entrVta, UCHAR_MAX, "entrVta <= UCHAR_MAX");
    // The field is cleared whole and at most its size less one is copied, so the name always ends
    // in a zero and a longer one is cut.
    memset(pa->nombre_forjado, 0, sizeof pa->nombre_forjado);
    if (nombre != NULL) strncpy(pa->nombre_forjado, nombre, sizeof pa->nombre_forjado - 1);
}

void pa_asigna_datos(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                     const char *nombre, uint8_t capa, uint8_t entrVta, panyo_t *pa)
{
    // Topping and bearing arrive here already as 8-bit values, so satura cannot see an excess in
    // them. A caller whose centimetres may pass 255 needs pa_asigna_datos_cm, which takes int.
    pa_asigna_datos_cm(tipo_panyo, entre, ancho, alto, punto, angulo, nombre, capa, entrVta, pa);
}

// Common constructor of new and copied panels. en_uso and datos decide which identifiers count as
// taken, so a caller can look beyond the floor's own list.
static panyo_t *crea(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                     const lista_t *trozos, const char *nombre, uint8_t capa, uint8_t entrVta, planta_uni_t *planta,
                     BOOL (*en_uso)(uint16_t, const void *), const void *datos)
{
    // The zeroed record matters: pa_asigna_trozos_viga checks the old count against the old array,
    // and the owned pointers must start as NULL for later creation and release.
    panyo_t *pa = (panyo_t *)mem_calloc(1, sizeof(panyo_t));
    pa->punto.x = pa->punto.y = 0.0;
    pa_asigna_datos(tipo_panyo, entre, ancho, alto, punto, angulo, nombre, capa, entrVta, pa);
    pa_asigna_trozos_viga(trozos, pa);
    // An empty list, not NULL: NULL stands for joists that were released or are out of memory.
    pa->viguetas = l_crear();
    // The panel is not put into the floor's list here; that is left to the caller. The counter has
    // already moved on, so a second panel made before the insertion still gets another number.
    pa->id_panyo = nuevo_id(en_uso, datos);
    // Stored as a percentage: 100 reads as 1.0 in pa_coef_empotramiento.
    pa->coefEmpotramiento = 100;
    for (double &r : pa->reservado_4) r = -1.0;
    pa->planta = planta;
    return pa;
}

panyo_t *pa_crea(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                 const lista_t *trozos, const char *nombre, uint8_t capa, uint8_t entrVta, planta_uni_t *planta)
{
    return crea(tipo_panyo, entre, ancho, alto, punto, angulo, trozos, nombre, capa, entrVta, planta, id_en_uso_planta,
                planta);
}

// Gives the per-kind record of a copy, separate from the source's. A panel whose record has not
// been made yet yields NULL, and so does an opening, which has none.
void *pa_copia_datos_tipo(const panyo_t *pa)
{
    switch (pa->tipo_panyo) {
    case PANYO_HUECO:
        ASERTO(pa->datos_tipo_panyo == NULL);
        return NULL;
    case PANYO_UNIDIR: {
        if (pa->datos_tipo_panyo == NULL) return NULL;
        momentos_minimos_t *c = (momentos_minimos_t *)mem_calloc(1, sizeof(momentos_minimos_t));
        // The fresh record is put into its initial state before mominpa_copia writes over it.
        mominpa_inicializa(c);
        mominpa_copia(c, (const momentos_minimos_t *)pa->datos_tipo_panyo);
        return c;
    }
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION:
        return pa->datos_tipo_panyo != NULL ? pabi_copia_losa(pa) : NULL;
    case PANYO_RETICULAR:
        return pa->datos_tipo_panyo != NULL ? pabi_copia_reticular(pa) : NULL;
    case PANYO_ABACO:
        return pa->datos_tipo_panyo != NULL ? pabi_copia_abaco(pa) : NULL;
    case PANYO_ALVEOPLACA:
        return pa->datos_tipo_panyo != NULL ? alvplapa_copia((const alv_panyo_t *)pa->datos_tipo_panyo) : NULL;
    default:
        ERROR_INTERNO();
        return NULL;
    }
}

// The release routine is picked by tipo_panyo, so the kind must still be the one the record was
// made for. Changing the kind first would hand the record to the wrong routine.
void pa_libera_datos_tipo(panyo_t *pa)
{
    switch (pa->tipo_panyo) {
    case PANYO_HUECO:
        ASERTO(pa->datos_tipo_panyo == NULL);
        break;
    case PANYO_UNIDIR:
        if (pa->datos_tipo_panyo != NULL) {
            // Two steps, because the record's contents belong to mominpa and the block that holds
            // them was allocated on its own.
            mominpa_libera((momentos_minimos_t *)pa->datos_tipo_panyo);
            mem_free(pa->datos_tipo_panyo);
        }
        break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION:
        if (pa->datos_tipo_panyo != NULL) pabi_libera_losa(pa);
        break;
    case PANYO_RETICULAR:
        if (pa->datos_tipo_panyo != NULL) pabi_libera_reticular(pa);
        break;
    case PANYO_ABACO:
        if (pa->datos_tipo_panyo != NULL) pabi_libera_abaco(pa);
        break;
    case PANYO_ALVEOPLACA:
        if (pa->datos_tipo_panyo != NULL) alvplapa_libera((alv_panyo_t *)pa->datos_tipo_panyo);
        break;
    default:
        ERROR_INTERNO();
        return;
    }
    // Cleared so that a second call, or a later creation of the record, finds the panel without
    // one.
    pa->datos_tipo_panyo = NULL;
}

// Copies the numbers as well as the list, in the same order, so that source and copy can each
// release their own. NULL stays NULL.
static lista_t *copia_dobles(const lista_t *l)
{
    if (l == NULL) return NULL;
    lista_t *c = l_crear();
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        double *d = (double *)mem_malloc(sizeof(double));
        *d = *(const double *)l_dato(n);
        l_insertar_cola(d, c);
    }
    return c;
}

static void libera_doble(void *d) { mem_free(d); }

// Builds an empty panel with crea and then overwrites its fields from the source. Joists, contours
// and the per-kind record are duplicated, as are the moments of a one-way panel. The beam pieces
// are not carried over: crea gets NULL for them and the copy starts with none.
static panyo_t *copia(const panyo_t *pa, planta_uni_t *planta, BOOL (*en_uso)(uint16_t, const void *),
                      const void *datos)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return NULL;
    // Zero dimensions are passed because the stored integers are copied directly below, without a
    // trip through metres and back. The point made here is released by pa_asigna_punto.
    panyo_t *c = crea(pa->tipo_panyo, 0, 0, 0, p_crea(pa->punto.x, pa->punto.y), pa->angulo, NULL,
                      pa->nombre_forjado, pa->capaComp, pa->entrVta, planta, en_uso, datos);
    c->entre = pa->entre;
    c->ancho = pa->ancho;
    c->alto = pa->alto;
    // Needed although crea received the value: for solid slabs pa_asigna_datos_cm sets the field
    // to 0, and the calculate and reinforce marks would be lost.
    c->entrVta = pa->entrVta;
    c->id_panyo = pa->id_panyo;
    memcpy(c->mins, pa->mins, sizeof c->mins);
    memcpy(c->pps, pa->pps, sizeof c->pps);
    c->parte = pa->parte;
    c->idTramada = pa->idTramada;
    memcpy(c->pos_texto, pa->pos_texto, sizeof c->pos_texto);
    c->caja_origen = pa->caja_origen;
    c->caja_ancho = pa->caja_ancho;
    c->caja_alto = pa->caja_alto;
    c->grupo = pa->grupo;
    c->desnivel = pa->desnivel;
    memcpy(c->desnivel_2, pa->desnivel_2, sizeof c->desnivel_2);
    c->coefEmpotramiento = pa->coefEmpotramiento;
    memcpy(c->reticula, pa->reticula, sizeof c->reticula);
    memcpy(c->nervios, pa->nervios, sizeof c->nervios);
    c->marca_error = pa->marca_error;
    c->valor_124 = pa->valor_124;
    c->tensionAdmisible = pa->tensionAdmisible;
    c->moduloBalasto = pa->moduloBalasto;
    c->orden = pa->orden;
    c->reservado_byte = pa->reservado_byte;
    memcpy(c->reservado_d, pa->reservado_d, sizeof c->reservado_d);
    memcpy(c->reservado_4, pa->reservado_4, sizeof c->reservado_4);

    // In a one-way panel momentos is an owned array of owned records, so both levels are
    // duplicated. Empty entries stay NULL in the copy because the array starts zeroed.
    if (pa->tipo_panyo == PANYO_UNIDIR) {
        if (pa->num_momentos > 0) {
            momento_m_t **m = (momento_m_t **)mem_calloc(pa->num_momentos, sizeof(momento_m_t *));
            const momento_m_t *const *o = (const momento_m_t *const *)pa->momentos;
            for (uint16_t i = 0; i < pa->num_momentos; i++)
                if (o != NULL && o[i] != NULL) {
                    m[i] = (momento_m_t *)mem_malloc(sizeof(momento_m_t));
                    *m[i] = *o[i];
                }
            c->momentos = m;
            c->num_momentos = pa->num_momentos;
        } else {
            ASERTO_TEXTO(pa->momentos == NULL, "panyo->momentos == NULL");
        }
        c->alineaciones_viguetas = copia_dobles((const lista_t *)pa->alineaciones_viguetas);
    } else {
        // Here the two slots hold plain values, not owned memory: the packed point of a solid slab
        // or the waffle of a drop panel, and the slab identifier. A copied drop panel therefore
        // names the source's waffle until pa_reticular_del_abaco finds that it is not on the
        // copy's floor and looks for another.
        c->momentos = pa->momentos;
        c->alineaciones_viguetas = pa_bidireccional(pa) ? pa->alineaciones_viguetas : NULL;
    }

    if (pa->viguetas != NULL) {
        for (nodo_lista_t *n = l_primero(pa->viguetas); n != NULL; n = l_siguiente(n, pa->viguetas))
            l_insertar_cola(vt_copia((const vigueta_t *)l_dato(n)), c->viguetas);
    } else {
        // A source without a joist list must give a copy without one, so the empty list made by
        // crea is thrown away.
        l_destruir(c->viguetas);
        c->viguetas = NULL;
    }

    if (pa->num_recs > 0) {
        ASERTO_TEXTO(pa->rec_panyo != NULL, "(panyo->rec_panyo) != NULL");
        if (pa->rec_panyo != NULL) {
            // Outlines are copied one by one and an empty slot keeps its position, since index 0
            // is the outer contour. The vertex cache is left out: the copy's is NULL and
            // pa_vertices builds it when asked.
            c->rec_panyo = (lista_t **)mem_calloc(pa->num_recs, sizeof(lista_t *));
            for (uint16_t i = 0; i < pa->num_recs; i++)
                c->rec_panyo[i] = pa->rec_panyo[i] != NULL ? r_copia(pa->rec_panyo[i]) : NULL;
            c->num_recs = pa->num_recs;
        }
    } else {
        ASERTO_TEXTO(pa->rec_panyo == NULL, "panyo->rec_panyo == NULL");
    }
    c->datos_tipo_panyo = pa_copia_datos_tipo(pa);
    return c;
}

panyo_t *pa_copia(const panyo_t *pa, planta_uni_t *planta) { return copia(pa, planta, id_en_uso_planta, planta); }

panyo_t *pa_copia_con_ids(const panyo_t *pa, planta_uni_t *planta, BOOL (*en_uso)(uint16_t id, const void *datos),
                          const void *datos)
{
    return copia(pa, planta, en_uso, datos);
}

// Releases the moment records, their array and the count. Other kinds return at once because their
// slot holds a packed point or a pointer to another panel, which must not be freed.
void pa_libera_momentos(panyo_t *pa)
{
    if (pa->tipo_panyo != PANYO_UNIDIR) {
        ASERTO(pa->num_momentos == 0);
        return;
    }
    momento_m_t **m = (momento_m_t **)pa->momentos;
    if (m != NULL) {
        for (uint16_t i = 0; i < pa->num_momentos; i++) mem_free(m[i]);
        mem_free(m);
    }
    pa->momentos = NULL;
    pa->num_momentos = 0;
}

// Releases a joist list, which may be the panel's own or one detached from it. The panel's pointer
// is cleared just when it is the same list, and the panel is noted in paVtas so that asking for
// its joists afterwards does not assert.
void pa_libera_lista_viguetas(lista_t *lista, panyo_t *pa)
{
    if (lista != NULL) l_destruir_con_datos(vt_libera, lista);
    if (pa != NULL) {
        if (pa->viguetas == lista) pa->viguetas = NULL;
        paVtas = pa;
    }
}

void pa_libera_viguetas(panyo_t *pa)
{
    if (pa->viguetas != NULL) pa_libera_lista_viguetas(pa->viguetas, pa);
    // The alignments are a list in one-way panels alone. In two-way panels the slot holds a number
    // cast to a pointer, and releasing it as a list would read a meaningless address.
    if (pa->tipo_panyo == PANYO_UNIDIR && pa->alineaciones_viguetas != NULL) {
        l_destruir_con_datos(libera_doble, (lista_t *)pa->alineaciones_viguetas);
        pa->alineaciones_viguetas = NULL;
    }
}

// Contours and vertex cache go together, as the cache is derived from the contours and would
// describe outlines that no longer exist.
void pa_libera_contornos(panyo_t *pa)
{
    // Called also for a NULL array with a count above zero, so that pa_libera_array_recs asserts
    // the mismatch.
    if (pa->rec_panyo != NULL || pa->num_recs != 0) pa_libera_array_recs(pa->rec_panyo, pa->num_recs);
    pa->rec_panyo = NULL;
    pa->num_recs = 0;
    if (pa->vertices != NULL) {
        l_destruir_con_datos(libera_lista_vertices, (lista_t *)pa->vertices);
        pa->vertices = NULL;
    }
}

// Releases what the panel owns and then the record. The kind must be intact, since it decides how
// the per-kind data, the alignments and the moments are treated.
void pa_libera(panyo_t *pa)
{
    if (pa == NULL) return;
    pa_libera_datos_tipo(pa);
    pa_libera_viguetas(pa);
    // Frees the array of pointers; the beam pieces themselves are not the panel's to release.
    mem_free(pa->trozos_viga);
    pa->trozos_viga = NULL;
    pa->num_trozos_viga = 0;
    pa_libera_contornos(pa);
    if (pa->tipo_panyo == PANYO_UNIDIR) pa_libera_momentos(pa);
    // Has to come after pa_libera_viguetas, which may set paVtas to this very panel. Done earlier,
    // it would leave the pointer aimed at freed memory.
    if (paVtas == pa) paVtas = NULL;
    mem_free(pa);
}

// Takes the array itself and its outlines, and the caller must drop its pointer afterwards. Empty
// slots are skipped, so a partly filled array can be released.
void pa_libera_array_recs(lista_t **recs, uint16_t n)
{
    if (recs == NULL) {
        ASERTO(n == 0);
        return;
    }
    // n may be 0: a reader stopped before the first outline of the array.
    for (uint16_t i = 0; i < n; i++)
        if (recs[i] != NULL) r_libera(recs[i]);
    mem_free(recs);
}

/* ---------------------------------------------------------------- kind */

int32_t pa_tipo_panyo(const panyo_t *pa) { return pa->tipo_panyo; }
BOOL pa_hueco(const panyo_t *pa) { return pa->tipo_panyo == PANYO_HUECO; }
BOOL pa_unidir(const panyo_t *pa) { return pa->tipo_panyo == PANYO_UNIDIR; }
BOOL pa_losa(const panyo_t *pa) { return pa->tipo_panyo == PANYO_LOSA || pa->tipo_panyo == PANYO_LOSA_CIMENTACION; }
BOOL pa_reticular(const panyo_t *pa) { return pa->tipo_panyo == PANYO_RETICULAR; }
BOOL pa_abaco(const panyo_t *pa) { return pa->tipo_panyo == PANYO_ABACO; }
BOOL pa_es_alveoplaca(const panyo_t *pa) { return pa->tipo_panyo == PANYO_ALVEOPLACA; }
BOOL pa_losa_sobre_terreno(const panyo_t *pa) { return pa->tipo_panyo == PANYO_LOSA_CIMENTACION; }
// This test decides how shared fields are read. In two-way panels ancho is the mesh number,
// entrVta the calculate and reinforce marks, alineaciones_viguetas the slab identifier, and
// momentos the packed point of a solid slab or the waffle of a drop panel.
BOOL pa_bidireccional(const panyo_t *pa) { return pa_losa(pa) || pa_reticular(pa) || pa_abaco(pa); }

int32_t pa_lo_tipo_armado(const panyo_t *pa)
{
    ASERTO(pa_bidireccional(pa));
    switch (pa->tipo_panyo) {
    case PANYO_LOSA: return ARM_LOSA_MACIZA;
    case PANYO_LOSA_CIMENTACION: return ARM_LOSA_CIM;
    case PANYO_RETICULAR:
    // A drop panel is reinforced as part of its waffle, so both give the same type.
    case PANYO_ABACO: return ARM_RETI;
    default: ERROR_INTERNO(); return 0;
    }
}

/* ---------------------------------------------------------------- data */

punto_t *pa_punto(panyo_t *pa)
{
    // The address lies inside the panel: writing through it moves the panel's point. It must not
    // be passed to pa_asigna_punto, which releases the point it receives.
    ASERTO(pa);
    return &pa->punto;
}
double pa_angulo(const panyo_t *pa) { return pa->angulo; }
double pa_seno(const panyo_t *pa) { return std::sin(pa->angulo); }
double pa_coseno(const panyo_t *pa) { return std::cos(pa->angulo); }

// Metres from the stored centimetres. Hollow-core panels are asserted against because their plate
// width is kept in their own data, see pa_modulos.
double pa_entre(const panyo_t *pa)
{
    ASERTO(!pa_es_alveoplaca(pa));
    return pa->entre / 100.0;
}
// For a two-way panel the field is the mesh number (pa_lo_malla), so the result is not a width
// there.
double pa_ancho(const panyo_t *pa)
{
    ASERTO(!pa_es_alveoplaca(pa));
    return pa->ancho / 100.0;
}
double pa_entrega_vigueta(const panyo_t *pa) { return pa_es_alveoplaca(pa) ? 0.0 : pa->entrVta / 100.0; }
uint16_t pa_alto_abaco(const panyo_t *pa) { return pa_abaco(pa) ? pa->alto : 0; }
char *pa_nombre_forjado(panyo_t *pa) { return pa->nombre_forjado; }
uint8_t pa_error_losa(const panyo_t *pa) { return pa->marca_error; }

// Total depth in metres. For a drop panel alto is just the part added to the waffle: with 15 cm of
// its own and a 30 cm waffle the result is 0.45.
double pa_canto(void *ctx, const panyo_t *pa)
{
    if (pa_es_alveoplaca(pa))
        return pa->datos_tipo_panyo != NULL ? alvplapa_canto_total_cm((const alv_panyo_t *)pa->datos_tipo_panyo) / 100.0
                                            : 0.0;
    const double r = pa->alto / 100.0;
    if (!pa_abaco(pa)) return r;
    // The cast drops const because the search may store the waffle it finds in the panel.
    panyo_t *w = pa_reticular_del_abaco((panyo_t *)pa);
    if (w != NULL) return r + pa_canto(ctx, w);
    // With no waffle at hand, the depth is taken from the dome type that the drop panel names. The
    // topping is returned as well and not used.
    double capa = 0.0;
    return r + cas_canto_caseton(ctx, pa->nombre_forjado, &capa);
}

double pa_capa_compresion(void *ctx, const panyo_t *pa)
{
    switch (pa->tipo_panyo) {
    case PANYO_UNIDIR: {
        double ccomp = 0.0;
        // The floor type is consulted just to assert that it agrees; the value returned is the one
        // stored in the panel.
        if (tfo_capa_compresion(pa->nombre_forjado, &ccomp)) ASERTO(SON_IGUALES(pa->capaComp, ccomp * 100.0));
        return pa->capaComp / 100.0;
    }
    case PANYO_RETICULAR: {
        const double capa_m = pa->capaComp / 100.0;
        // Starts at the stored value, so a call that does not fill it in leaves the comparison
        // below true.
        double capa_cas = capa_m;
        cas_canto_caseton(ctx, pa->nombre_forjado, &capa_cas);
        ASERTO(SON_IGUALES(capa_m, capa_cas));
        return capa_m;
    }
    case PANYO_ALVEOPLACA:
        return pa->datos_tipo_panyo != NULL
                   ? alvplapa_capa_compresion_cm((const alv_panyo_t *)pa->datos_tipo_panyo) / 100.0
                   : 0.0;
    default:
        ERROR_INTERNO();
        return 0.0;
    }
}

void pa_mins(const panyo_t *pa, float v[3])
{
    ASERTO(!pa_es_alveoplaca(pa));
    for (int i = 0; i < 3; i++) v[i] = (float)(pa->mins[i] / 100.0);
}

// parte packs two decimal digits: 23 means moment variant 3 and joist layout 2.
int pa_variante_momentos(const panyo_t *pa) { return pa->parte % 10; }
int pa_disposicion_vtas(const panyo_t *pa) { return pa->parte / 10; }

void pa_asigna_parte(int nParte, panyo_t *pa)
{
    // Panels of the other kinds keep their value and nothing is reported.
    if (!pa_bidireccional(pa)) return;
    pa->parte = (int8_t)(uint8_t)satura(nParte, UCHAR_MAX, "nParte <= UCHAR_MAX");
}

int16_t pa_desnivel(const panyo_t *pa)
{
    // A drop panel follows the level of its waffle, not its own field, and is at 0 while it has
    // none.
    if (pa_abaco(pa)) {
        const panyo_t *w = pa_reticular_del_abaco((panyo_t *)pa);
        return w != NULL ? w->desnivel : 0;
    }
    return pa->desnivel;
}

double pa_cotas_caras(void *ctx, const panyo_t *pa, double *sup, double *inf)
{
    ASERTO(sup && inf && !pa_hueco(pa));
    const double canto = pa_canto(ctx, pa);
    const double s = pa_desnivel(pa) / 100.0;
    if (sup != NULL) *sup = s;
    if (inf != NULL) *inf = s - canto;
    return canto;
}

double pa_balasto(const panyo_t *pa, double *tension)
{
    if (tension != NULL) *tension = pa->tensionAdmisible;
    return pa->moduloBalasto;
}

void pa_asigna_terreno(double modulo, double tension, panyo_t *pa)
{
    ASERTO(pa);
    if (pa == NULL) return;
    pa->moduloBalasto = modulo;
    pa->tensionAdmisible = tension;
}

int16_t pa_grupo(const panyo_t *pa) { return pa->grupo; }
void pa_asigna_grupo(int16_t grupo, panyo_t *pa) { pa->grupo = grupo; }
uint8_t pa_id_tramada(const panyo_t *pa) { return pa->idTramada; }
void pa_asigna_id_tramada(uint8_t id, panyo_t *pa) { pa->idTramada = id; }

uint16_t pa_orden(const panyo_t *pa)
{
    // Order 0 means that no number has been assigned yet.
    ASERTO(pa && pa->orden != 0);
    return pa != NULL ? pa->orden : 0;
}
void pa_asigna_orden(uint16_t n, panyo_t *pa) { pa->orden = n; }

// Brings an angle in radians to the form in which equal layouts compare equal. How far it goes
// depends on the kind and on whether the grid is the same both ways.
double pa_angulo_normalizado(double angulo, const panyo_t *pa)
{
    double a = p_normaliza_angulo(angulo);
    double rx = 0, ry = 0;
    if (pa_bidireccional(pa)) pa_reticula(pa, &rx, &ry);
    if (pa_bidireccional(pa) && rx == ry) {
        // An equal grid looks the same after a quarter turn, so the angle is rounded to whole
        // degrees and reduced below 90. For example 135.3 becomes 135 and then 45. The small
        // margin in the loop makes 90 itself end at 0.
        a = redondea_int(a * 57.29577951308232) / 57.29577951308232;
        while (a + 0.00005 > M_PI / 2) a -= M_PI / 2;
    } else if (!pa_es_alveoplaca(pa)) {
        // Other panels snap to the nearest axis when within 0.01 rad, about 0.57 degrees, and keep
        // their angle otherwise. Hollow-core panels skip this step.
        if (std::fabs(a) < 0.01 || std::fabs(2 * M_PI - a) < 0.01)
            a = 0;
        else if (std::fabs(a - M_PI / 2) < 0.01)
            a = M_PI / 2;
        else if (std::fabs(a - M_PI) < 0.01)
            a = M_PI;
        else if (std::fabs(a - 3 * M_PI / 2) < 0.01)
            a = 3 * M_PI / 2;
    }
    // Removes the residue that the subtractions above can leave, so that callers may compare with
    // 0.
    if (std::fabs(a) < 0.00005) a = 0;
    return a;
}

/* ---------------------------------------------------------------- two-way slots */

uint8_t pa_lo_malla(const panyo_t *pa) { return pa_bidireccional(pa) ? pa->ancho : 0; }
void pa_asigna_lo_malla(int nMalla, panyo_t *pa)
{
    ASERTO(pa_bidireccional(pa));
    if (!pa_bidireccional(pa)) return;
    pa->ancho = (uint8_t)satura(nMalla, UCHAR_MAX, "nMalla <= UCHAR_MAX");
}
uint16_t pa_lo_id_losa(const panyo_t *pa)
{
    // The slot is a pointer by type but holds a 16-bit number, which must not be followed or
    // freed.
    return pa_bidireccional(pa) ? (uint16_t)(uintptr_t)pa->alineaciones_viguetas : 0;
}
void pa_asigna_lo_id_losa(uint16_t id, panyo_t *pa)
{
    ASERTO(pa_bidireccional(pa));
    if (pa_bidireccional(pa)) pa->alineaciones_viguetas = (void *)(uintptr_t)id;
}

BOOL pa_lo_marca_calcular(panyo_t *pa)
{
    if (!pa_bidireccional(pa)) return FALSO;
    // The tens digit of entrVta asks for calculation and the units digit for reinforcement. This
    // sets the first and keeps the second: 0 becomes 10 and 1 becomes 11.
    pa->entrVta = (uint8_t)(pa->entrVta % 10 + 10);
    return CIERTO;
}
BOOL pa_lo_marca_calcular_armar(panyo_t *pa)
{
    if (!pa_bidireccional(pa)) return FALSO;
    // Both digits at once: calculate and reinforce.
    pa->entrVta = 11;
    return CIERTO;
}
BOOL pa_lo_desmarca(panyo_t *pa)
{
    if (!pa_bidireccional(pa)) return FALSO;
    pa->entrVta = 0;
    return CIERTO;
}
// Splits the mark: 10 gives calcular 1 and armar 0, 11 gives 1 and 1. Kinds without marks give 0
// for both and return FALSO.
BOOL pa_lo_estado(int *calcular, int *armar, const panyo_t *pa)
{
    const BOOL bi = pa_bidireccional(pa);
    if (calcular != NULL) *calcular = bi ? pa->entrVta / 10 : 0;
    if (armar != NULL) *armar = bi ? pa->entrVta % 10 : 0;
    return bi;
}

// The solid-slab point is two signed 16-bit thousandths in the slot, y in
// the low half and x in the high half.
void pa_punto_losa(const panyo_t *pa, punto_t *p)
{
    ASERTO(pa_losa(pa));
    const uint32_t v = (uint32_t)(uintptr_t)pa->momentos;
    // Going through int16_t brings back the sign: 0x0078FF06 reads as x = 120 and y = -250.
    const int16_t y = (int16_t)(uint16_t)(v & 0xFFFF), x = (int16_t)(uint16_t)(v >> 16);
    pa_punto_relativo(pa, x, y, p);
}
void pa_asigna_punto_losa(const punto_t *p, panyo_t *pa)
{
    ASERTO(pa_losa(pa));
    if (!pa_losa(pa)) return;
    int16_t x = 0, y = 0;
    // The point is kept relative to the contour and so moves with it. The contour must be in place
    // first, since without one the result is 0, 0.
    pa_pos_relativa(p, pa, &x, &y);
    // The casts to uint16_t stop a negative y from spreading its sign bits over the half that
    // holds x.
    pa->momentos = (void *)(uintptr_t)(((uint32_t)(uint16_t)x << 16) | (uint16_t)y);
}

// Returns the pointer as stored, without checking that the waffle still exists. Use
// pa_reticular_del_abaco before reading from it.
panyo_t *pa_reticular_abaco_guardado(const panyo_t *pa) { return pa_abaco(pa) ? (panyo_t *)pa->momentos : NULL; }

BOOL pa_asigna_reticular_abaco(panyo_t *pa, panyo_t *candidato)
{
    if (!pa_abaco(pa)) return CIERTO;
    // The candidate is accepted just if it is among the adjacent waffles; otherwise the head of
    // that list is stored. The result tells whether the candidate was kept, and kinds other than
    // drop panels answer CIERTO untouched.
    lista_t *contiguos = paretis_reticulares_contiguos(pa, NULL);
    BOOL esta = candidato != NULL && l_buscar(l_condicion_igual, candidato, contiguos) != NULL;
    pa->momentos = esta ? candidato : l_cabeza(contiguos);
    l_destruir(contiguos);
    return esta;
}

// Gives the waffle a drop panel belongs to, checking the stored one and searching the neighbours
// again if it does not hold. The result is remembered in the panel, so even accessors that take a
// const panel can change it here.
panyo_t *pa_reticular_del_abaco(panyo_t *pa)
{
    if (!pa_abaco(pa)) return NULL;
    panyo_t *c = (panyo_t *)pa->momentos;
    ASERTO_PUNTERO(pa->planta);
    // The stored pointer may name a panel already released. It is looked up in the floor's list
    // before pa_reticular reads through it, so the order of these conditions must stay.
    if (c != NULL && (pa->planta == NULL || l_buscar(l_condicion_igual, c, pl_panyos(pa->planta)) == NULL ||
                      !pa_reticular(c)))
        c = NULL;
    if (c != NULL) return c;
    lista_t *contiguos = paretis_reticulares_contiguos(pa, NULL);
    c = (panyo_t *)l_cabeza(contiguos);
    l_destruir(contiguos);
    pa->momentos = c;
    return c;
}

void pa_comprueba_reticular_abaco(panyo_t *pa)
{
    const panyo_t *abaco = pa;
    ASERTO(pa_abaco(abaco));
    // The stored waffle may still be on the floor and yet no longer touch the drop panel. The
    // first call settles that it exists, the second that it is adjacent, with another neighbour
    // taken if not.
    pa_asigna_reticular_abaco(pa, pa_reticular_del_abaco(pa));
}

void pa_reticula(const panyo_t *pa, double *x, double *y)
{
    double rx = 0, ry = 0;
    if (pa_reticular(pa)) {
        rx = pa->reticula[0] / 1000.0;
        ry = pa->reticula[1] / 1000.0;
    } else if (pa_losa(pa)) {
        rx = ry = 0.25;
    } else if (pa_abaco(pa)) {
        const panyo_t *w = pa_reticular_del_abaco((panyo_t *)pa);
        if (w != NULL) pa_reticula(w, &rx, &ry);
    }
    if (x != NULL) *x = rx;
    if (y != NULL) *y = ry;
}

void pa_nervios(const panyo_t *pa, double *x, double *y, uint8_t *codigo)
{
    const BOOL r = pa_reticular(pa);
    if (x != NULL) *x = r ? pa->nervios[0] / 1000.0 : 0;
    if (y != NULL) *y = r ? pa->nervios[1] / 1000.0 : 0;
    // In a waffle mins[2] holds the dome code, not a third value of the series.
    if (codigo != NULL) *codigo = r ? pa->mins[2] : 0;
}

// Width of the repeating strip in each direction, in metres. One-way and hollow-core panels repeat
// across their span, so x stays 0 and y is the joist spacing or the plate width. Solid slabs and
// openings have no module and end in the internal error.
void pa_modulos(const panyo_t *pa, double *ancho_x_m, double *ancho_y_m)
{
    ASERTO_PUNTERO(ancho_x_m);
    ASERTO_PUNTERO(ancho_y_m);
    double x = 0, y = 0;
    switch (pa->tipo_panyo) {
    case PANYO_UNIDIR: y = pa_entre(pa); break;
    case PANYO_RETICULAR:
    case PANYO_ABACO: pa_reticula(pa, &x, &y); break;
    case PANYO_ALVEOPLACA:
        if (pa->datos_tipo_panyo != NULL) y = alvplapa_ancho_placa_mm((const alv_panyo_t *)pa->datos_tipo_panyo) / 1000.0;
        break;
    default: ERROR_INTERNO(); break;
    }
    if (ancho_x_m != NULL) *ancho_x_m = x;
    if (ancho_y_m != NULL) *ancho_y_m = y;
}

// In a waffle pps[2] serves as this mark. Other kinds read 0, and the setter leaves their pps
// alone.
uint8_t pa_contorno_pendiente(const panyo_t *pa) { return pa_reticular(pa) ? pa->pps[2] : 0; }
void pa_asigna_contorno_pendiente(panyo_t *pa, uint8_t v)
{
    if (pa_reticular(pa)) pa->pps[2] = v;
}

double pa_coef_empotramiento(const panyo_t *pa)
{
    // As with the level, a drop panel answers with its waffle's coefficient, and 0 without a
    // waffle.
    if (pa_abaco(pa)) {
        const panyo_t *w = pa_reticular_del_abaco((panyo_t *)pa);
        return w != NULL ? w->coefEmpotramiento / 100.0 : 0.0;
    }
    return pa->coefEmpotramiento / 100.0;
}

momentos_minimos_t *pa_datos_unidir(const panyo_t *pa)
{
    ASERTO_TEXTO(pa->datos_tipo_panyo != NULL, "(pa->datos_tipo_panyo) != NULL");
    ASERTO(pa->tipo_panyo == PANYO_UNIDIR);
    return pa->tipo_panyo == PANYO_UNIDIR ? (momentos_minimos_t *)pa->datos_tipo_panyo : NULL;
}

momentos_minimos_t *pa_momentos_minimos(const panyo_t *pa)
{
    if (pa_unidir(pa)) return pa_datos_unidir(pa);
    ASERTO(pa_tipo_panyo(pa) == PANYO_ALVEOPLACA);
    // Hollow-core panels keep this record inside their own data, so the pointer leads into that
    // data and is not to be released by itself.
    if (pa_es_alveoplaca(pa) && pa->datos_tipo_panyo != NULL)
        return alvplapa_momentos_minimos((alv_panyo_t *)pa->datos_tipo_panyo);
    return NULL;
}

/* ---------------------------------------------------------------- relative positions */

static BOOL marco(const panyo_t *pa, punto_t *c, double *w, double *h)
{
    // Reference frame for relative positions: the point that r_area gives for the outer contour,
    // and the contour's extents along x and y. Without a contour it returns FALSO and leaves the
    // outputs alone.
    const lista_t *rec = pa_contorno_exterior(pa);
    if (rec == NULL || l_vacia(rec)) return FALSO;
    r_area(rec, c);
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        xmin = std::fmin(xmin, p->x);
        xmax = std::fmax(xmax, p->x);
        ymin = std::fmin(ymin, p->y);
        ymax = std::fmax(ymax, p->y);
    }
    *w = xmax - xmin;
    *h = ymax - ymin;
    return CIERTO;
}

// Inverse of pa_pos_relativa: in a panel 8 m wide, 250 thousandths lie 2 m from the reference
// point. Without a contour the result is the origin.
void pa_punto_relativo(const panyo_t *pa, int16_t x_mil, int16_t y_mil, punto_t *p)
{
    punto_t c = {0, 0};
    double w = 0, h = 0;
    if (!marco(pa, &c, &w, &h)) w = h = 0;
    p->x = c.x + x_mil / 1000.0 * w;
    p->y = c.y + y_mil / 1000.0 * h;
}

static int16_t milesimas(double d, double extension)
{
    // Written as a negation so that a NaN extent is caught along with zero and negative ones,
    // before the division.
    if (!(extension > 0)) return 0;
    const double v = std::round(d / extension * 1000);
    if (std::isnan(v)) return 0;
    // 2 m in an 8 m extent give 250. A point more than about 32 extents away would not fit in 16
    // bits and stays at the limit.
    if (v > SHRT_MAX) return SHRT_MAX;
    if (v < SHRT_MIN) return SHRT_MIN;
    return (int16_t)v;
}

void pa_pos_relativa(const punto_t *q, const panyo_t *pa, int16_t *x_mil, int16_t *y_mil)
{
    *x_mil = *y_mil = 0;
    punto_t c = {0, 0};
    double w = 0, h = 0;
    if (q == NULL || !marco(pa, &c, &w, &h)) return;
    *x_mil = milesimas(q->x - c.x, w);
    *y_mil = milesimas(q->y - c.y, h);
}

void pa_punto_texto(const panyo_t *pa, punto_t *p) { pa_punto_relativo(pa, pa->pos_texto[0], pa->pos_texto[1], p); }
void pa_pos_texto(const panyo_t *pa, int16_t *x, int16_t *y)
{
    if (x != NULL) *x = pa->pos_texto[0];
    if (y != NULL) *y = pa->pos_texto[1];
}
void pa_asigna_punto_texto(const punto_t *p, panyo_t *pa) { pa_pos_relativa(p, pa, &pa->pos_texto[0], &pa->pos_texto[1]); }

/* ---------------------------------------------------------------- floor, pieces */

planta_uni_t *pa_planta(const panyo_t *pa) { return pa->planta; }
void pa_asigna_planta(planta_uni_t *planta, panyo_t *pa)
{
    ASERTO_PUNTERO(planta);
    pa->planta = planta;
}

uint16_t pa_num_trozos_viga(const panyo_t *pa)
{
    // Count and array must agree, both empty or both filled. pa_asigna_trozos_viga calls this
    // function for these assertions.
    if (pa->num_trozos_viga == 0)
        ASERTO_TEXTO(pa->trozos_viga == NULL, "pa->num_trozos_viga == 0");
    else
        ASERTO_TEXTO(pa->trozos_viga != NULL, "pa->num_trozos_viga > 0");
    return pa->num_trozos_viga;
}
trozo_viga_t **pa_trozos_viga(const panyo_t *pa) { return pa->trozos_viga; }

// The list returned is valid until the next call for any panel, which destroys it. The caller must
// neither keep nor release it; a call with NULL just discards it.
lista_t *pa_lista_trozos_viga(const panyo_t *pa)
{
    if (s_lista_trozos_panyo != NULL) l_destruir(s_lista_trozos_panyo);
    s_lista_trozos_panyo = NULL;
    if (pa == NULL) return NULL;
    s_lista_trozos_panyo = l_crear();
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) l_insertar_cola(pa->trozos_viga[i], s_lista_trozos_panyo);
    return s_lista_trozos_panyo;
}

// Replaces the panel's array with the pointers of the list. The list stays with the caller and the
// pieces are shared, not copied. NULL or an empty list leaves the panel without pieces.
void pa_asigna_trozos_viga(const lista_t *trozos, panyo_t *pa)
{
    pa_num_trozos_viga(pa);
    if (pa->trozos_viga != NULL) mem_free(pa->trozos_viga);   // a new panel has none yet
    pa->trozos_viga = NULL;
    pa->num_trozos_viga = 0;
    const unsigned n = trozos != NULL ? l_longitud(trozos) : 0;
    if (n == 0) return;
    ASERTO(n <= USHRT_MAX);
    pa->trozos_viga = (trozo_viga_t **)mem_calloc(n, sizeof(trozo_viga_t *));
    uint16_t i = 0;
    // The limit on i keeps the 16-bit index from wrapping to 0 and overwriting the first entries;
    // pieces beyond 65535 are dropped.
    for (nodo_lista_t *nd = l_primero(trozos); nd != NULL && i < USHRT_MAX; nd = l_siguiente(nd, trozos))
        pa->trozos_viga[i++] = (trozo_viga_t *)l_dato(nd);
    pa->num_trozos_viga = i;
    ASERTO(pa->num_trozos_viga == i);
}

// Each beam appears once, in the order of its first piece, however many of its pieces border the
// panel. The list is new and the caller must destroy it.
lista_t *pa_lista_vigas(const panyo_t *pa)
{
    lista_t *l = l_crear();
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        viga_t *vi = trv_viga(pa->trozos_viga[i]);
        if (vi != NULL && l_buscar(vi_misma_viga, vi, l) == NULL) l_insertar_cola(vi, l);
    }
    return l;
}

// Looks at both ends of each piece and collects the columns among the supports. Neighbouring
// pieces usually share a support, hence the search before inserting. The caller must destroy the
// list.
lista_t *pa_pilares(const panyo_t *pa)
{
    lista_t *l = l_crear();
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        const trozo_viga_t *t = pa->trozos_viga[i];
        apoyo_t *aps[2] = {t->apOrg, t->apExt};
        for (apoyo_t *ap : aps) {
            if (ap == NULL || ap_tipo(ap) != APO_PILAR) continue;
            void *bp = ap_elemento(ap);
            if (bp != NULL && l_buscar(l_condicion_igual, bp, l) == NULL) l_insertar_cola(bp, l);
        }
    }
    return l;
}

/* ---------------------------------------------------------------- joists */

lista_t *pa_viguetas(panyo_t *pa)
{
    // Has to come before the assertion, which would otherwise see a list that is merely swapped
    // out. The result can still be NULL, for instance after pa_borra_viguetas.
    if (pa->viguetas == NULL && ovt_viguetas_fuera()) ovt_trae_viguetas();   // back from their work file
    ASERTO(pa->viguetas || paVtas == pa || !fcOverDatos);
    paVtas = pa;
    return pa->viguetas;
}
lista_t *pa_alineaciones_viguetas(const panyo_t *pa)
{
    return pa_unidir(pa) ? (lista_t *)pa->alineaciones_viguetas : NULL;
}

lista_t *pa_vertices(panyo_t *pa, planta_uni_t *planta)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return NULL;
    // Built at the first request and kept until pa_libera_contornos drops it. The floor passed
    // matters just for the call that builds it.
    if (pa->vertices == NULL) pa->vertices = pa_vertices_de_contornos(pa, 2, NULL, NULL, planta);
    return (lista_t *)pa->vertices;
}

// A hollow-core panel keeps its record and loses the elements in it. In the other kinds the whole
// list is released and the pointer becomes NULL, not an empty list.
void pa_borra_viguetas(panyo_t *pa)
{
    if (pa_es_alveoplaca(pa) && pa->datos_tipo_panyo != NULL) {
        alvplapa_vacia_elementos((alv_panyo_t *)pa->datos_tipo_panyo);
        return;
    }
    if (pa->viguetas != NULL) pa_libera_lista_viguetas(pa->viguetas, pa);
}

vigueta_t *pa_vigueta_mas_proxima(const punto_t *p, panyo_t *pa, void **nodo, int *pos, char codigo)
{
    double mejor = DBL_MAX;
    vigueta_t *elegida = NULL;
    int k = 0;
    lista_t *l = pa->viguetas;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        // Counted before the filters, so pos is the 1-based place in the full list, with skipped
        // joists included.
        k++;
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        const char id = vt_id(vt);
        // In a waffle just the entries with codes '8' and '9' can be chosen, whatever codigo asks
        // for. A codigo of 0 accepts any code.
        if (pa_reticular(pa) && id != '8' && id != '9') continue;
        if (codigo != 0 && codigo != id) continue;
        const double d = r_distancia_punto_segmento(p, &vt->org, &vt->ext);
        // The strict comparison keeps the first of several joists at the same distance. With no
        // match the function returns NULL, and nodo and pos keep their old values.
        if (d < mejor) {
            mejor = d;
            elegida = vt;
            if (nodo != NULL) *nodo = n;
            if (pos != NULL) *pos = k;
        }
    }
    return elegida;
}

double pa_peso_propio_unidir(double entre, double canto, double ancho, double capa)
{
    if (entre == 0) return 0.0;
    return (entre * canto - (entre - ancho) * (canto - capa)) * 2.5 / entre;
}

/* ---------------------------------------------------------------- moments */

void pa_crea_momentos(panyo_t *pa, uint16_t n)
{
    ASERTO(pa_unidir(pa));
    ASERTO(n > 0);
    ASERTO(pa->momentos == NULL);
    // An array already present is kept, so pa_libera_momentos must come first to change the size.
    // The new entries are NULL until pa_asigna_momento fills them.
    if (!pa_unidir(pa) || n == 0 || pa->momentos != NULL) return;
    pa->momentos = mem_calloc(n, sizeof(momento_m_t *));
    pa->num_momentos = n;
}
// Other kinds give NULL because their slot holds something else, which must not be read as an
// array.
momento_m_t **pa_momentos(const panyo_t *pa) { return pa_unidir(pa) ? (momento_m_t **)pa->momentos : NULL; }
uint16_t pa_num_momentos(const panyo_t *pa)
{
    if (!pa_unidir(pa)) ASERTO(pa->num_momentos == 0);
    return pa_unidir(pa) ? pa->num_momentos : 0;
}
momento_m_t *pa_momento(uint16_t i, const panyo_t *pa)
{
    momento_m_t **m = pa_momentos(pa);
    return m != NULL && i < pa->num_momentos ? m[i] : NULL;
}
void pa_asigna_momento(momento_m_t *m, uint16_t i, panyo_t *pa)
{
    ASERTO(i < pa->num_momentos);
    momento_m_t **a = pa_momentos(pa);
    // The panel owns the record from here on and pa_libera_momentos frees it. A record already at
    // this index is not released by the assignment.
    if (a != NULL && i < pa->num_momentos) a[i] = m;
}

/* ---------------------------------------------------------------- contours and box */

lista_t **pa_rec_panyo(panyo_t *pa)
{
    ASERTO(pa->viguetas || paVtas == pa || !fcOverDatos);
    paVtas = pa;
    return pa->rec_panyo;
}
// Index 0 is the outer contour; the outlines after it are the holes, as pa_punto_dentro_recs reads
// them.
lista_t *pa_contorno_exterior(const panyo_t *pa) { return pa->num_recs > 0 && pa->rec_panyo ? pa->rec_panyo[0] : NULL; }
uint16_t pa_num_recs(const panyo_t *pa)
{
    ASERTO_PUNTERO(pa);
    if (pa->num_recs == 0)
        ASERTO(pa->rec_panyo == NULL);
    else
        ASERTO_TEXTO(pa->rec_panyo != NULL, "(pa->rec_panyo) != NULL");
    return pa->num_recs;
}

// The panel takes over the array and its outlines. With liberar the old ones are released, unless
// the same array is being assigned again. The enclosing box is worked out here, so outlines
// changed in place need another call to bring it up to date.
void pa_asigna_recs(lista_t **recs, uint16_t n, panyo_t *pa, BOOL liberar)
{
    if (pa->rec_panyo != NULL && pa->rec_panyo != recs && liberar) pa_libera_array_recs(pa->rec_panyo, pa->num_recs);
    pa->rec_panyo = recs;
    pa->num_recs = recs != NULL ? n : 0;
    const lista_t *ext = pa_contorno_exterior(pa);
    // Fewer than three points enclose nothing, so the box is reset to zero rather than left from
    // the previous contour.
    if (ext == NULL || l_longitud(ext) < 3) {
        pa->caja_origen.x = pa->caja_origen.y = 0;
        pa->caja_ancho = pa->caja_alto = 0;
        return;
    }
    double xmin, xmax, ymin, ymax;
    r_limites(&xmin, &xmax, &ymin, &ymax, ext);
    pa->caja_origen.x = xmin;
    pa->caja_origen.y = ymin;
    // Rounded up to whole centimetres so that the box does not fall short of the contour: 4.001 m
    // is stored as 401.
    const double w = std::ceil((xmax - xmin) * 100), h = std::ceil((ymax - ymin) * 100);
    if (w >= 65535 || h >= 65535) {
        // 65535 in both fields marks a panel too large for a stored box, from about 655 m.
        // caja_usable tests for it.
        pa->caja_ancho = pa->caja_alto = 65535;
    } else {
        pa->caja_ancho = (uint16_t)w;
        pa->caja_alto = (uint16_t)h;
    }
}

static BOOL caja_usable(const panyo_t *pa) { return pa->caja_ancho != 65535 && pa->caja_alto < 65535; }

void pa_caja(const panyo_t *pa, punto_t *min, punto_t *max)
{
    const lista_t *ext = pa_contorno_exterior(pa);
    // For a panel too large for the stored box the limits are worked out from the contour at each
    // call.
    if (!caja_usable(pa) && ext != NULL) {
        double xmin, xmax, ymin, ymax;
        r_limites(&xmin, &xmax, &ymin, &ymax, ext);
        min->x = xmin, min->y = ymin, max->x = xmax, max->y = ymax;
        return;
    }
    *min = pa->caja_origen;
    max->x = min->x + pa->caja_ancho / 100.0;
    max->y = min->y + pa->caja_alto / 100.0;
}

// Returns 0 outside the panel, otherwise what r_punto_dentro answers for the outer contour. With
// modo 0 any nonzero answer for a hole excludes the point; with another modo just the answer 1
// does.
int pa_punto_dentro_recs(const punto_t *p, panyo_t *pa, int modo)
{
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || p == NULL) return 0;
    // A cheap test that discards most distant points before the contours are walked. The point is
    // passed twice, as a box without size.
    if (caja_usable(pa)) {
        punto_t mn, mx;
        pa_caja(pa, &mn, &mx);
        if (!p_cajas_se_solapan(p, p, &mn, &mx)) return 0;
    }
    const int r = r_punto_dentro(p, ext);
    if (r == 0) return 0;
    for (uint16_t i = 1; i < pa->num_recs; i++) {
        if (pa->rec_panyo[i] == NULL) continue;
        const int h = r_punto_dentro(p, pa->rec_panyo[i]);
        if (modo == 0 ? h != 0 : h == 1) return 0;
    }
    return r;
}

int pa_punto_dentro(const punto_t *p, panyo_t *pa) { return pa_punto_dentro_recs(p, pa, 0); }

// Where panels overlap at the point, the one with the smallest outer contour wins, so a small
// panel inside a larger one can be picked. With equal areas the first in the list stays. NULL if
// none contains the point.
panyo_t *pa_busca_panyo_en_punto(const punto_t *p, const lista_t *panyos)
{
    panyo_t *mejor = NULL;
    double area = DBL_MAX;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_punto_dentro(p, pa) == 0) continue;
        // The absolute value is used because the sign of the area must not affect the comparison.
        const double a = std::fabs(r_area(pa_contorno_exterior(pa), NULL));
        if (a < area) {
            area = a;
            mejor = pa;
        }
    }
    return mejor;
}

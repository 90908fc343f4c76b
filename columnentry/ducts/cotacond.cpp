// cotacond.cpp - the horizontal duct record of a segment (cotacond.h).
#include "cotacond.h"

#include <cstring>

#include "fopcion.h"
#include "obrafich.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Copies, frees, reads and writes the record that holds a segment's horizontal duct section, and
// offers these operations to the geometry code as a table of hooks. A record owns its two optional
// typed values, so copying duplicates them and freeing releases them first. cotacond_pon_ganchos
// must have set the table on a geometry's segment sets before they can reach these functions.
#define MODULO_FUENTE "cotacond.cpp (ENTPIL2)"

// Leaves NULL when the type is 0 or there is no value; otherwise the copy is a separate block that
// cotacond_libera can free.
static void copia_valor(int32_t tipo, const void *origen, void **destino)
{
    *destino = NULL;
    if (tipo == 0 || origen == NULL) return;
    *destino = mem_calloc(1, sizeof(valor_tipado_t));
    memcpy(*destino, origen, sizeof(valor_tipado_t));
}

cond_seccion_horz_t *cotacond_copia(const cond_seccion_horz_t *s)
{
    if (s == NULL) return NULL;
    cond_seccion_horz_t *c = (cond_seccion_horz_t *)mem_calloc(1, sizeof *c);
    *c = *s;
    // The struct assignment left both records pointing at the same values; each pointer is
    // replaced by its own copy.
    for (int k = 0; k < 2; k++) copia_valor(s->valor[k].tipo, s->valor[k].valor, &c->valor[k].valor);
    return c;
}

void cotacond_libera(cond_seccion_horz_t *s)
{
    if (s == NULL) return;
    for (int k = 0; k < 2; k++) mem_free(s->valor[k].valor);
    mem_free(s);
}

cond_seccion_horz_t *cotacond_lee(FILE *f, uint16_t version)
{
    cond_seccion_horz_t *s = (cond_seccion_horz_t *)mem_calloc(1, sizeof *s);
    s->tipo = bin_lee_ushort(f);
    if (s->tipo != COND_CIRCULAR && s->tipo != COND_RECTANGULAR) {
        // The record is freed first because the error call must not return: the lines after it
        // still use s.
        cotacond_libera(s);
        vio_error_lectura(f);
    }
    s->dim[0] = bin_lee_double(f);
    if (s->tipo == COND_RECTANGULAR) s->dim[1] = bin_lee_double(f);
    // Files up to version 22 lack these three fields; the two doubles then stay 0 from mem_calloc.
    if (version > 22) {
        s->dobles[0] = bin_lee_double(f);
        s->dobles[1] = bin_lee_double(f);
        s->entero_1 = bin_lee_ushort(f);
    } else {
        s->entero_1 = 7;
    }
    for (int k = 0; k < 2; k++) {
        const int32_t tipo = bin_lee_ushort(f);
        if (tipo == 0) continue;
        int32_t tipo_2 = 0;
        valor_tipado_t *v = NULL;
        if (tipo <= 4) fopc_lee_valor(f, version, &tipo_2, &v);
        // Stored before the check, so that cotacond_libera also frees a value whose type does not
        // match. A tag of 3 followed by a value of type 2 is stored, freed and reported; a tag of
        // 5 is reported without reading a value.
        s->valor[k].tipo = tipo_2;
        s->valor[k].valor = v;
        if (tipo > 4 || tipo_2 != tipo) {
            cotacond_libera(s);
            vio_error_lectura(f);
        }
    }
    return s;
}

// Writes the layout that cotacond_lee expects for versions above 22, so the order of fields must
// stay the same in both.
void cotacond_graba(const cond_seccion_horz_t *s, FILE *f)
{
    ASERTO(s->tipo == COND_CIRCULAR || s->tipo == COND_RECTANGULAR);
    bin_graba_ushort((uint16_t)s->tipo, f);
    bin_graba_double(s->dim[0], f);
    if (s->tipo == COND_RECTANGULAR) bin_graba_double(s->dim[1], f);
    bin_graba_double(s->dobles[0], f);
    bin_graba_double(s->dobles[1], f);
    bin_graba_ushort((uint16_t)s->entero_1, f);
    for (int k = 0; k < 2; k++) {
        bin_graba_ushort((uint16_t)s->valor[k].tipo, f);
        if (s->valor[k].tipo != 0) fopc_graba_valor(f, s->valor[k].tipo, (const valor_tipado_t *)s->valor[k].valor);
    }
}

// ---- the segment hooks
// A segment made without a record gets the default horizontal section, so
// that every segment of the job can be written.
static void cotacond_asigna_datos(void **hueco, void *datos)
{
    if (datos == NULL) {
        cond_seccion_horz_t *s = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(s);
        datos = s;
    }
    *hueco = datos;
}
static void cotacond_copia_datos(void **destino, const void *origen)
{
    *destino = cotacond_copia((const cond_seccion_horz_t *)origen);
}
static void cotacond_libera_datos(void *datos) { cotacond_libera((cond_seccion_horz_t *)datos); }
static void cotacond_lee_datos(void **hueco, FILE *f, uint16_t version) { *hueco = cotacond_lee(f, version); }
static int32_t cotacond_graba_datos(const void *datos, FILE *f)
{
    cotacond_graba((const cond_seccion_horz_t *)datos, f);
    // ferror stays set once raised, so an earlier failure on the same stream also gives 0.
    return ferror(f) ? 0 : 1;
}

// Entries are matched by position, so their order must follow the members of cota_ganchos_t.
const cota_ganchos_t cotacond_ganchos = {
    NULL, NULL, cotacond_asigna_datos, cotacond_copia_datos, cotacond_libera_datos, cotacond_lee_datos,
    cotacond_graba_datos, NULL, NULL,
};

void cotacond_pon_ganchos(geo_t *p)
{
    p->SegBase.pfunc = &cotacond_ganchos;
    for (uint16_t a = 0; a < p->numAsoc; a++) p->SegAsoc[a].pfunc = &cotacond_ganchos;
}

void cotacond_prepara_puntos(struct geo_t *puntos, uint16_t)
{
    cotacond_pon_ganchos(puntos);
}

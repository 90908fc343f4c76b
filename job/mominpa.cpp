// mominpa.cpp - minimum moments per kind of panel span.
#define MODULO_FUENTE "mominpa (ENTPIL2)"

#include "mominpa.h"

#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velktxt.h"

// Four zeroed spans in a fixed order: isolated, end, intermediate, cantilever. The order is shared
// by de_valores, by the indices in mominpa_valores_tramo and by the names and data that
// mominpa_serializa writes, so it must change in all of them together.
static tramo_mom_min_t *nuevos_tramos(void)
{
    return (tramo_mom_min_t *)mem_calloc(4, sizeof(tramo_mom_min_t));
}

static void pon(tramo_mom_min_t *t, uint16_t a, uint16_t ne, uint16_t ni, uint16_t p)
{
    t->aplicar = a;
    t->neg_extremo = ne;
    t->neg_interior = ni;
    t->positivo = p;
}

// Must run before any other function gets the record, since they test tramos_mom_min and free it
// when it is not NULL.
void mominpa_inicializa(momentos_minimos_t *mom_min_pa)
{
    ASERTO_PUNTERO(mom_min_pa);
    if (mom_min_pa == NULL)
        return;
    mom_min_pa->comprobacion = MMIN_SIN_DEFINIR;
    mom_min_pa->tramos_mom_min = NULL;
}

void mominpa_libera(momentos_minimos_t *mom_min_pa)
{
    ASERTO_PUNTERO(mom_min_pa);
    if (mom_min_pa == NULL)
        return;
    if (mom_min_pa->tramos_mom_min != NULL)
        mem_free(mom_min_pa->tramos_mom_min);
    // Leaves the record undefined but usable, so it can be filled or released again.
    mominpa_inicializa(mom_min_pa);
}

// Turns a pair of values into a kind of check, and into spans when the values call for them. The
// obra flag matters only for the pair 0, 0: no check for the job's own values, a check with the
// job's for the rest.
static void de_valores(momentos_minimos_t *mom_min_pa, uint16_t pl2N, uint16_t pl2P, BOOL obra)
{
    ASERTO_PUNTERO(mom_min_pa);
    if (mom_min_pa == NULL)
        return;
    ASERTO(mom_min_pa->tramos_mom_min == NULL);
    if (mom_min_pa->tramos_mom_min != NULL)
        mominpa_libera(mom_min_pa);
    if (pl2N == 0 && pl2P == 0) {
        mom_min_pa->comprobacion = obra ? MMIN_NO_HACER_COMPROBACION : MMIN_COMPROBAR_CON_OBRA;
    } else if (pl2N < 100) {
        mom_min_pa->comprobacion = MMIN_COMPROBAR_CON_VALORES;
        tramo_mom_min_t *t = mom_min_pa->tramos_mom_min = nuevos_tramos();
        pon(&t[0], 1, 0, 0, pl2P);
        pon(&t[1], 1, 0, pl2N, pl2P);
        pon(&t[2], 1, pl2N, pl2N, pl2P);
        pon(&t[3], 0, 0, 0, 0);
    } else {
        // From 100 upwards pl2N means no check, and pl2P is expected to be at least 100 as well.
        ASERTO(pl2P >= 100);
        mom_min_pa->comprobacion = MMIN_NO_HACER_COMPROBACION;
    }
}

void mominpa_de_valores(momentos_minimos_t *mom_min_pa, uint16_t pl2N, uint16_t pl2P)
{
    de_valores(mom_min_pa, pl2N, pl2P, FALSO);
}

void mominpa_de_valores_obra(momentos_minimos_t *mom_min_pa, uint16_t pl2N, uint16_t pl2P)
{
    de_valores(mom_min_pa, pl2N, pl2P, CIERTO);
}

// The spans are copied into an array of destino's own, so either record can be changed or released
// without touching the other. destino must have been initialized.
void mominpa_copia(momentos_minimos_t *destino, const momentos_minimos_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino == NULL || origen == NULL)
        return;
    ASERTO(destino->tramos_mom_min == NULL);
    if (destino->tramos_mom_min != NULL)
        mominpa_libera(destino);
    destino->comprobacion = origen->comprobacion;
    if (origen->tramos_mom_min != NULL) {
        destino->tramos_mom_min = nuevos_tramos();
        for (int i = 0; i < 4; i++)
            destino->tramos_mom_min[i] = origen->tramos_mom_min[i];
    }
}

BOOL mominpa_iguales(const momentos_minimos_t *a, const momentos_minimos_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL || a->comprobacion != b->comprobacion)
        return FALSO;
    // The kinds are equal by now, and spans exist only for MMIN_COMPROBAR_CON_VALORES, so no array
    // in a means there is nothing more to compare.
    if (a->tramos_mom_min == NULL)
        return CIERTO;
    ASERTO_PUNTERO(b->tramos_mom_min);
    if (b->tramos_mom_min == NULL)
        return FALSO;
    for (int i = 0; i < 4; i++) {
        const tramo_mom_min_t &x = a->tramos_mom_min[i], &y = b->tramos_mom_min[i];
        if (x.aplicar != y.aplicar || x.neg_extremo != y.neg_extremo ||
            x.neg_interior != y.neg_interior || x.positivo != y.positivo)
            return FALSO;
    }
    return CIERTO;
}

// Returns, in order, the negative at one end, the positive and the negative at the other end. All
// three are 0 when there are no spans, the span is not applied or tipo is outside 1 to 6. A NULL
// result pointer is skipped.
void mominpa_valores_tramo(const tramo_mom_min_t *tramos, int tipo, uint16_t *valor1,
                           uint16_t *valor2, uint16_t *valor3)
{
    int indice;
    BOOL invertido = FALSO;
    switch (tipo) {
    case 1: indice = 0; break;
    case 2: indice = 1; break;
    // The end span seen from its other side: if tipo 2 gives 0, 50, 25, tipo 3 gives 25, 50, 0.
    // Types 5 and 6 do the same with the cantilever.
    case 3: indice = 1; invertido = CIERTO; break;
    case 4: indice = 2; break;
    case 5: indice = 3; break;
    case 6: indice = 3; invertido = CIERTO; break;
    default: ERROR_INTERNO(); indice = -1; break;
    }
    uint16_t v1 = 0, v2 = 0, v3 = 0;
    if (tramos != NULL && indice >= 0 && tramos[indice].aplicar == 1) {
        v1 = tramos[indice].neg_extremo;
        v2 = tramos[indice].positivo;
        v3 = tramos[indice].neg_interior;
        if (invertido) {
            const uint16_t x = v1;
            v1 = v3;
            v3 = x;
        }
    }
    if (valor1 != NULL) *valor1 = v1;
    if (valor2 != NULL) *valor2 = v2;
    if (valor3 != NULL) *valor3 = v3;
}

// One routine reads and writes, in binary or text, so both directions keep the same field order.
// Adding or moving a field changes the format in all four cases.
void mominpa_serializa(momentos_minimos_t *mom_min_pa, FILE *fichero, BOOL grabar, BOOL binario)
{
    static const char *const NOMBRES[4] = {"Tramo Aislado", "Tramo Extremo", "Tramo Intermedio",
                                           "Tramo Vuelo"};
    ASERTO_PUNTERO(mom_min_pa);
    if (mom_min_pa == NULL)
        return;
    uint16_t version = MMIN_VERSION;
    fich_ushort(&version, fichero, grabar, binario);
    fich_comentario("Momentos minimos pa\xa4o", fichero, grabar, binario);
    // On reading, version now holds the file's number: a higher one than this code knows is
    // refused before any of the data is taken, a lower one goes on.
    if (!grabar && version > MMIN_VERSION)
        aviso_interno_y_salir(4, "#1668#", FALSO, (int)version, (int)MMIN_VERSION);

    uint16_t comprobacion = (uint16_t)mom_min_pa->comprobacion;
    fich_ushort(&comprobacion, fichero, grabar, binario);
    fich_comentario("Comprobacion momentos minimos", fichero, grabar, binario);
    if (!grabar) {
        // Reading replaces the contents, so the record must be initialized even when it is only
        // about to be filled.
        if (mom_min_pa->tramos_mom_min != NULL)
            mem_free(mom_min_pa->tramos_mom_min);
        mom_min_pa->tramos_mom_min = NULL;
        mom_min_pa->comprobacion = comprobacion;
        if (comprobacion == MMIN_COMPROBAR_CON_VALORES)
            mom_min_pa->tramos_mom_min = nuevos_tramos();
    } else {
        // The reader decides from the kind alone whether four spans follow, so the kind written
        // must agree with the presence of the array.
        ASERTO((mom_min_pa->comprobacion == MMIN_COMPROBAR_CON_VALORES) ==
               (mom_min_pa->tramos_mom_min != NULL));
    }
    if (comprobacion != MMIN_COMPROBAR_CON_VALORES || mom_min_pa->tramos_mom_min == NULL)
        return;
    for (int i = 0; i < 4; i++) {
        tramo_mom_min_t *t = &mom_min_pa->tramos_mom_min[i];
        if (!binario) {
            // The span's name stands on a comment line of its own.
            if (grabar)
                txt_graba_comentario(NOMBRES[i], fichero);
            else
                txt_salta_linea(fichero);
        }
        if (binario) {
            bin_ushort(&t->aplicar, fichero, grabar);
        } else {
            // Text keeps the flag as words, so any value other than 1 is written as not applied.
            // The line after the call also runs when writing, and so sets the record's own flag to
            // 1 or 0; the binary form stores the number as it stands.
            BOOL aplicar = t->aplicar == 1;
            txt_palabra_bool(fichero, &aplicar, "Aplicar Valores", "NO Aplicar Valores", grabar);
            t->aplicar = aplicar ? 1 : 0;
        }
        fich_ushort(&t->neg_extremo, fichero, grabar, binario);
        fich_comentario("Negativo Extremo", fichero, grabar, binario);
        fich_ushort(&t->neg_interior, fichero, grabar, binario);
        fich_comentario("Negativo Interior", fichero, grabar, binario);
        fich_ushort(&t->positivo, fichero, grabar, binario);
        fich_comentario("Positivo", fichero, grabar, binario);
    }
}

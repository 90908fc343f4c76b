// limflech.cpp - the deflection limits file.
#define MODULO_FUENTE "limflech (LOSAS)"

#include "limflech.h"

#include <cstring>

#include "losfich.h"
#include "plat_caja.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Titles by block index: TITULOS[i] goes before bloque[i], so this order must stay the same as
// that of the array.
static const char *const TITULOS[LIMFLECH_BLOQUES] = {"Instantanea Peso Propio", "Instantanea Sobrecarga Uso",
                                                      "Instantanea Total", "Flecha Total a Plazo Infinito",
                                                      "Flecha Activa"};

limites_flecha *limflech_crea(void) { return (limites_flecha *)mem_calloc(1, sizeof(limites_flecha)); }

limites_flecha *limflech_copia(const limites_flecha *limites)
{
    ASERTO_PUNTERO(limites);
    limites_flecha *c = limflech_crea();
    // A NULL source still gives a new record, all zero, which the caller must free.
    if (limites == NULL) return c;
    c->comprobar_instantanea = limites->comprobar_instantanea;
    for (int i = 0; i < LIMFLECH_BLOQUES; i++) c->bloque[i] = limites->bloque[i];
    return c;
}

void limflech_libera(limites_flecha *limites)
{
    ASERTO_PUNTERO(limites);
    if (limites != NULL) mem_free(limites);
}

static void interruptor(FILE *f, int16_t *valor, const char *cierto, const char *falso, BOOL grabar)
{
    // The field is an int16_t and the word routine takes a BOOL, so the value passes through b. It
    // is copied back only on reading: writing a record that holds 2 puts the true word and leaves
    // the 2 in place.
    BOOL b = *valor != 0;
    txt_palabra_bool(f, &b, cierto, falso, grabar);
    if (!grabar) *valor = b ? 1 : 0;
}

static void datos(limites_flecha *lim, FILE *f, BOOL grabar)
{
    uint16_t version = 1;
    txt_ushort(&version, f, grabar);   // any version reads the same
    txt_comentario("Formato o version fichero limites de flechas", f, grabar);
    interruptor(f, &lim->comprobar_instantanea, "Comprobar Instantanea", "NO Comprobar Instantanea", grabar);
    for (int i = 0; i < LIMFLECH_BLOQUES; i++) {
        limflech_bloque_t *b = &lim->bloque[i];
        txt_comentario(TITULOS[i], f, grabar);
        interruptor(f, &b->comprobar, "Comprobar", "NO Comprobar", grabar);
        txt_double(&b->absoluta_cm, f, grabar);
        txt_comentario("Absoluta (Cm.)", f, grabar);
        txt_ushort(&b->relativa_1, f, grabar);
        txt_comentario("Relativa 1", f, grabar);
        txt_double(&b->suma_relativa_1_cm, f, grabar);
        txt_comentario("Suma Relativa 1 (Cm.)", f, grabar);
        txt_ushort(&b->relativa_2, f, grabar);
        txt_comentario("Relativa 2", f, grabar);
    }
}

BOOL limflech_lee_graba(limites_flecha *limites, BOOL grabar)
{
    ASERTO_PUNTERO(limites);
    if (limites == NULL) return FALSO;
    if (grabar) {
        char *temporal = NULL;
        FILE *f = losfich_abre(LIMFLECH_FICHERO, &temporal);
        if (f == NULL) return FALSO;
        datos(limites, f, CIERTO);
        // The temporary name from losfich_abre is handed on here, and the result of this close is
        // the answer for the whole write.
        return losfich_cierra(f, &temporal, LIMFLECH_FICHERO);
    }
    if (!vdir_existe_fichero(LIMFLECH_FICHERO)) {
        char texto[] = "No existe el fichero de limites de flechas";
        plat_caja_mensaje(texto, "", PLAT_MB_OK, PLAT_MB_EXCLAMACION);
        return FALSO;
    }
    // Read into a copy: the record changes only once the whole file is read.
    limites_flecha leido = *limites;
    FILE *f = lc_fopen(LIMFLECH_FICHERO, "rb", MODULO_FUENTE, __LINE__);
    datos(&leido, f, FALSO);
    lc_fclose(f);
    *limites = leido;
    return CIERTO;
}

// armactun.cpp - the current reinforcement of the joist-floor reinforcement
// mode (armactun.h).
#define MODULO_FUENTE "armactun (ARMFORJ)"

#include "armactun.h"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "dialogos.h"
#include "listaitm.h"
#include "obra.h"
#include "obramat.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkstr.h"

// Counts and diameters are parallel arrays: index i in both describes layer i. armact_asigna and
// armact_elige_fila write them together, so a count is not left beside another arrangement's
// diameter.
static uint16_t s_num[ARMACT_CAPAS];
static uint16_t s_diam[ARMACT_CAPAS];

// The test is repeated after the assertion, so if execution goes on after a failed one the getters
// still return a fallback and don't index outside the arrays.
static BOOL capa_valida(int capa)
{
    ASERTO_TEXTO(capa >= 0 && capa < ARMACT_CAPAS, "i >= 0 && i < 3");
    return capa >= 0 && capa < ARMACT_CAPAS;
}

/* ---------------------------------------------------------------- the current reinforcement */

uint8_t armact_num_barras(int capa) { return capa_valida(capa) ? (uint8_t)s_num[capa] : 0; }

uint8_t armact_diametro(int capa)
{
    if (!capa_valida(capa)) return ARMACT_SIN_DIAMETRO;
    // Diameter index 0 is a real index, so it means "none" only when the count is 0 too: count 2
    // with index 0 gives 0, count 0 with index 3 gives 3, and 0 with 0 gives ARMACT_SIN_DIAMETRO.
    if (s_num[capa] == 0 && s_diam[capa] == 0) return ARMACT_SIN_DIAMETRO;
    return (uint8_t)s_diam[capa];
}

void armact_asigna(const uint16_t numeros[ARMACT_CAPAS], const uint16_t diametros[ARMACT_CAPAS])
{
    // The two sources are tested separately, so passing only one sets its values and zeroes the
    // other array.
    for (int i = 0; i < ARMACT_CAPAS; i++) {
        s_num[i] = numeros != NULL ? numeros[i] : 0;
        s_diam[i] = diametros != NULL ? diametros[i] : 0;
    }
}

void armact_reinicia(void) { armact_asigna(NULL, NULL); }

/* ---------------------------------------------------------------- the arrangement table */

const tabla_armado_t *armact_tabla(void) { return vdefObra.datosRes.tablaUniSup; }

// Valid rows run from 0 to numEntradas - 1: with 5 entries, row 5 gives NULL. The pointer returned
// is into the table itself, not a copy.
static const tab_ent_reti_t *entrada(const tabla_armado_t *t, uint16_t fila)
{
    if (t == NULL || t->lista.reti == NULL || fila >= t->numEntradas) return NULL;
    return &t->lista.reti[fila];
}

// An index other than 0 or 1 selects ref2, so callers must keep capa within 0..2; e must not be
// NULL.
static const tab_barras_t *capa_de(const tab_ent_reti_t *e, int capa)
{
    return capa == 0 ? &e->base : (capa == 1 ? &e->ref1 : &e->ref2);
}

void armact_texto_fila(const tabla_armado_t *t, uint16_t fila, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    const tab_ent_reti_t *e = entrada(t, fila);
    if (e == NULL) return;
    const serie_diametros_t *serie = obra_diametros_barras_forjados(&vdefObra);
    size_t n = 0;
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        const tab_barras_t *b = capa_de(e, c);
        // With counts 2, 0, 1 the loop skips layer 1 and stops here, so the text shows only the
        // base. The base is written even when its count is 0.
        if (c == 2 && e->ref1.numBarras == 0) break;   // layer 2 only over a layer 1
        if (c > 0 && b->numBarras == 0) continue;
        const int r = snprintf(texto + n, tam - n, c == 0 ? "%d%s" : "+%d%s", (int)b->numBarras,
                               obra_nombre_diametro(serie, b->indDiam));
        if (r < 0) break;
        n += (size_t)r;
        // snprintf returns the length it needed, not what it stored, so n can reach or pass tam.
        // Stopping here keeps tam - n, which is unsigned, from wrapping to a huge size on the next
        // layer.
        if (n >= tam) {
            texto[tam - 1] = '\0';
            break;
        }
    }
}

BOOL armact_elige_fila(const tabla_armado_t *t, uint16_t fila)
{
    const tab_ent_reti_t *e = entrada(t, fila);
    if (e == NULL) return FALSO;
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        s_num[c] = capa_de(e, c)->numBarras;
        s_diam[c] = capa_de(e, c)->indDiam;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- dialog 291 */

static char s_celda[64];
// The row callback receives no table, so the dialog passes it through this variable, which must be
// set before the list asks for its texts.
static const tabla_armado_t *s_tablaDialogo;

// The result points to one static buffer that the next call overwrites; a row outside the table
// gives an empty text.
static void *dato_fila(int16_t, int16_t lin, int16_t)
{
    armact_texto_fila(s_tablaDialogo, (uint16_t)lin, s_celda, sizeof s_celda);
    return s_celda;
}

// Ends the dialog with 1, which armact_pedir_armado takes as acceptance because it is greater than
// 0.
static void doble_clic(qdlog, qitem, int16_t, int16_t) { dlg_TerminaDlog(1); }

BOOL armact_pedir_armado(void)
{
    s_tablaDialogo = armact_tabla();
    const uint16_t n = s_tablaDialogo != NULL ? s_tablaDialogo->numEntradas : 0;
    qdlog dlg = res_LeeDialogo(ARMACT_RECURSOS, ARMACT_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    qitem lista = dlg_GetItem(dlg, 0);
    li_DefineLineas(lista, (int16_t)n, dato_fila, NULL);
    li_SetFuncDobleClic(lista, doble_clic);
    if (n > 0) dlg_PonCeldaActualLista(lista, 0, 0);
    const int16_t r = dlg_EjecutaDlog(dlg);
    BOOL elegido = FALSO;
    // With an empty or absent table the dialog still opens, but accepting it chooses nothing and
    // leaves the current reinforcement as it was.
    if (r > 0 && n > 0) {
        const uint32_t celda = dlg_LeeCeldaActualLista(lista);
        // The row is in the low 16 bits of the cell: 0x00020003 gives row 3. The cell is read
        // before the dialog that holds the list is freed.
        elegido = armact_elige_fila(s_tablaDialogo, (uint16_t)(celda & 0xFFFF));
    }
    dlg_LiberaDlog(dlg);
    s_tablaDialogo = NULL;
    return elegido;
}

BOOL armact_comprueba(void)
{
    if (armact_num_barras(0) == 0) armact_pedir_armado();
    // The count is tested again and the dialog's result ignored, since an accepted entry whose
    // base has 0 bars still leaves nothing to place.
    return armact_num_barras(0) != 0;
}

int armact_menu(char, int opcion, void *)
{
    // Option -1 opens no dialog; the result is -1 in either case, so the caller isn't told whether
    // an entry was chosen.
    if (opcion != -1) armact_pedir_armado();
    return -1;
}

// rsdatmat.cpp - material drop-down lists.
#include "rsdatmat.h"

#include <climits>

#include "acerolam.h"
#include "datmater.h"
#include "dialogos.h"
#include "herram.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Turns lists of the materials record into pop-up entries. The functions gather name pointers in a
// temporary array, pass it through s_llena to the current filler and release it when the filler
// returns. Both ways into the dialog engine are the two static pointers below, which
// rsdatmat_registra_dialogos swaps for the whole module. Counts and selections are brought into
// range by plain tests after the ASERTO checks, so the filler's arguments do not depend on how
// ASERTO reacts.
#define MODULO_FUENTE "rsdatmat.c (DATMATER)"

static_assert(RSDATMAT_POPUP_ITEM == _PopUpItem, "the pop-up kind is the engine's");

// The engine's own calls.
static int tipo_item_motor(const void *item)
{
    return dlg_GetTipoItem((qitem)const_cast<void *>(item), -1);
}

static void llena_popup_motor(void *dlog, void *item, char **textos, uint16_t n, uint16_t seleccion, int ancho,
                              int filas)
{
    // The engine takes signed 16-bit numbers: a count of 40000 is cut to 32767 entries instead of
    // wrapping to a negative one.
    int16_t cuantos = n > INT16_MAX ? INT16_MAX : (int16_t)n;
    h_LlenaPopUp((qdlog)dlog, (qitem)item, textos, cuantos, (int16_t)seleccion, (int16_t)ancho, (int16_t)filas);
}

static rsdatmat_tipo_item_t s_tipo_item = tipo_item_motor;
static rsdatmat_llena_popup_t s_llena_popup = llena_popup_motor;

void rsdatmat_registra_dialogos(rsdatmat_tipo_item_t tipo_item, rsdatmat_llena_popup_t llena_popup)
{
    // A NULL argument restores the engine's call for that pointer alone; the other can still be
    // replaced.
    s_tipo_item = tipo_item != NULL ? tipo_item : tipo_item_motor;
    s_llena_popup = llena_popup != NULL ? llena_popup : llena_popup_motor;
}

static BOOL s_es_popup(const void *item)
{
    return item != NULL && s_tipo_item(item) == RSDATMAT_POPUP_ITEM;
}

static void s_llena(void *qdlog, void *item, char **textos, uint16_t n, uint16_t seleccion, int ancho, int filas)
{
    s_llena_popup(qdlog, item, textos, n, seleccion, ancho, filas);
}

// Short lists are shown whole: 7 names give 7 rows, while 35 names with a maximum of 20 give 20.
static int s_filas(uint16_t n, int maximo) { return n < maximo ? n : maximo; }

void rsdatmat_popup_hormigones(void *qdlog, void *popUp, uint16_t indHormSel)
{
    ASERTO_TEXTO(s_es_popup(popUp), "popUp->tipo == _PopUpItem");
    ASERTO(DatMater.numHorms > 0);
    ASERTO(indHormSel < DatMater.numHorms);
    if (DatMater.numHorms == 0) return;
    // An index past the end falls back to the first concrete, so the filler is given an entry that
    // exists.
    if (indHormSel >= DatMater.numHorms) indHormSel = 0;
    char **textos = (char **)mem_calloc(DatMater.numHorms, sizeof(char *));
    for (uint16_t i = 0; i < DatMater.numHorms; i++) textos[i] = DatMater.hormigon[i].nombre;
    s_llena(qdlog, popUp, textos, DatMater.numHorms, indHormSel, 0, s_filas(DatMater.numHorms, RSDATMAT_MAX_FILAS));
    mem_free(textos);
}

void rsdatmat_popup_aceros(void *qdlog, void *popUp, uint16_t indAceroSel)
{
    ASERTO_TEXTO(s_es_popup(popUp), "popUp->tipo == _PopUpItem");
    ASERTO(DatMater.numAceros > 0);
    ASERTO(indAceroSel < DatMater.numAceros);
    if (DatMater.numAceros == 0) return;
    if (indAceroSel >= DatMater.numAceros) indAceroSel = 0;
    char **textos = (char **)mem_calloc(DatMater.numAceros, sizeof(char *));
    for (uint16_t i = 0; i < DatMater.numAceros; i++) textos[i] = DatMater.acero[i].nombre;
    s_llena(qdlog, popUp, textos, DatMater.numAceros, indAceroSel, 0, s_filas(DatMater.numAceros, RSDATMAT_MAX_FILAS));
    mem_free(textos);
}

void rsdatmat_popup_aceros_laminados(void *qdlog, void *popUp, uint16_t indAceroSel)
{
    ASERTO_TEXTO(s_es_popup(popUp), "popUp->tipo == _PopUpItem");
    uint32_t numElementos = acerolam_num_aceros();
    ASERTO(numElementos < USHRT_MAX);
    // A count of 65535 or more becomes 0 here, and the function then returns with the pop-up left
    // unfilled.
    uint16_t numAcerosLaminados = numElementos < USHRT_MAX ? (uint16_t)numElementos : 0;
    ASERTO(numAcerosLaminados > 0);
    ASERTO(indAceroSel < numAcerosLaminados);
    if (numAcerosLaminados == 0) return;
    if (indAceroSel >= numAcerosLaminados) indAceroSel = 0;
    char **textos = (char **)mem_calloc(numAcerosLaminados, sizeof(char *));
    for (uint16_t i = 0; i < numAcerosLaminados; i++) textos[i] = cad_duplica(acerolam_nombre_abreviado(i));
    s_llena(qdlog, popUp, textos, numAcerosLaminados, indAceroSel, 0, s_filas(numAcerosLaminados, RSDATMAT_MAX_FILAS));
    for (uint16_t i = 0; i < numAcerosLaminados; i++) cad_libera(textos[i]);
    mem_free(textos);
}

void rsdatmat_popup_diametros_de_lista(void *qdlog, void *popUp, const serie_diametros_t *diamsBarras, uint16_t n,
                                       const uint16_t *indDiam)
{
    ASERTO_PUNTERO(diamsBarras);
    if (diamsBarras == NULL) return;
    if (n > 0) ASERTO_PUNTERO(indDiam);
    char **textos = NULL;
    int32_t num = 0;
    // Indices outside the series are skipped and repeated ones give repeated rows: with 12
    // diameters, {3, 20, 3} yields two rows of the same name. A null indDiam ends the loop at
    // once.
    for (uint16_t i = 0; i < n && indDiam != NULL; i++) {
        ASERTO(indDiam[i] < diamsBarras->numDiams);
        if (indDiam[i] >= diamsBarras->numDiams) continue;
        cad_anyade_linea_msg(&textos, diamsBarras->diam[indDiam[i]].nombre, &num);
    }
    // With no valid index textos is still NULL and num is 0; the filler is called all the same,
    // with an empty list.
    s_llena(qdlog, popUp, textos, (uint16_t)num, 0, 5, s_filas((uint16_t)num, 10));
    if (textos != NULL) cad_libera_lineas(num, textos);
}

void rsdatmat_popup_diametros(void *qdlog, void *popDiam, uint16_t indAcero, uint16_t indDiam)
{
    ASERTO_TEXTO(s_es_popup(popDiam), "popDiam->tipo == _PopUpItem");
    const serie_diametros_t *diamsBarras = dmater_serie_diametros_acero(indAcero);
    if (diamsBarras == NULL) return;
    ASERTO(indDiam < diamsBarras->numDiams);
    if (indDiam >= diamsBarras->numDiams) indDiam = 0;
    char **textos = (char **)mem_calloc(diamsBarras->numDiams, sizeof(char *));
    for (uint16_t i = 0; i < diamsBarras->numDiams; i++) textos[i] = diamsBarras->diam[i].nombre;
    // The row count is the whole series, without the RSDATMAT_MAX_FILAS cap of the other lists.
    s_llena(qdlog, popDiam, textos, diamsBarras->numDiams, indDiam, 0, diamsBarras->numDiams);
    mem_free(textos);
}

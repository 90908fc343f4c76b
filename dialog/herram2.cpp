// herram2.cpp - short numbers in items, pair pop-ups, plus/minus/copy
// buttons and heap arrays changed in place.
#define MODULO_FUENTE "herram2 (DIALOGOS)"

#include "herram2.h"

#include <climits>
#include <cstdio>

#include "herram.h"
#include "popupitm.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

/* ---------------------------------------------------------------- short numbers */

void h2_SetUshortItem(qdlog qdlog, qitem it, uint16_t valor)
{
    // The largest value of the type stands for "no value" and shows as blanks; the longest real
    // text, "65535", takes 6 of the 8 bytes.
    char t[8];
    if (valor == USHRT_MAX) snprintf(t, sizeof t, "    ");
    else snprintf(t, sizeof t, "%hu", valor);
    dlg_SetTextoItem(qdlog, it, t);
}

void h2_SetShortItem(qdlog qdlog, qitem it, int16_t valor)
{
    // Here SHRT_MAX is the empty mark, so 32767 cannot be shown as a number; "-32768" with its
    // terminator needs 7 bytes.
    char t[8];
    if (valor == SHRT_MAX) snprintf(t, sizeof t, "    ");
    else snprintf(t, sizeof t, "%d", valor);
    dlg_SetTextoItem(qdlog, it, t);
}

void h2_CopiaTextoItem(qitem itText, char **dato)
{
    // *dato must be a heap string that cad_libera can free, since it is released and replaced
    // here. An item without text leaves an empty string, not NULL, so the caller can go on
    // treating *dato as a string.
    ASERTO_TEXTO(dato != NULL && *dato != NULL && itText != NULL, "*dato != NULL && itText != NULL");
    if (dato == NULL || itText == NULL) return;
    const char *t = dlg_GetTextoItem(itText);
    if (*dato != NULL) cad_libera(*dato);
    *dato = cad_duplica(t != NULL ? t : "");
}

/* ---------------------------------------------------------------- pair pop-ups */

void h2_SetPopUpPar(qdlog qdlog, int16_t id, int16_t tipo, int16_t n)
{
    // Maps the pair to one entry index, the inverse of h2_GetPopUpPar: (1, 1) gives 1 + 3 = 4, and
    // (0, 3) gives 3 - 1 = 2.
    int16_t e = 0;
    switch (tipo) {
    case 0: e = static_cast<int16_t>(n - 1); break;
    case 1: e = static_cast<int16_t>(n + 3); break;
    case 2: e = 5; break;
    default: ERROR_INTERNO(); break;
    }
    // An index outside the six entries falls back to the first, so (0, 0), which gives -1, selects
    // entry 0.
    if (e < 0 || e > 5) e = 0;
    pop_SetSeleccion(qdlog, id, e);
}

int16_t h2_GetPopUpPar(qdlog qdlog, int16_t id, int16_t *tipo, int16_t *n)
{
    int16_t opc = pop_GetSeleccion(qdlog, id);
    // With no selection, or with either pointer NULL, neither output is touched; callers must look
    // at the result before they read the pair.
    if (opc < 0 || tipo == NULL || n == NULL) return opc;
    ASERTO(opc <= 5);
    // Entry 4 gives tipo 1 and n = 4 - 3 = 1. Tipo 2 has a single entry, so its n is set to 0.
    if (opc <= 2) *tipo = 0, *n = static_cast<int16_t>(opc + 1);
    else if (opc <= 4) *tipo = 1, *n = static_cast<int16_t>(opc - 3);
    else if (opc == 5) *tipo = 2, *n = 0;
    return opc;
}

/* ---------------------------------------------------------------- plus, minus and copy */

void h2_BotonesMasMenos(qdlog qdlog, dlg_func_item_t func, int16_t idBase, int16_t idMas, int16_t idMenos,
                        int16_t idCopia, int16_t conCopia)
{
    int16_t mas = idMas, menos = idMenos, cop = idCopia;
    ASERTO(mas >= 0 && menos >= 0);
    if (conCopia == 1) ASERTO(cop >= 0);
    else ASERTO(cop == -1);
    if (qdlog == NULL || mas < 0 || menos < 0 || (conCopia == 1 && cop < 0)) return;
    const char *ficheros[3] = {H2_BOTONES, H2_BOTONES, H2_BOTONES};
    int16_t ids[3] = {mas, menos, cop};
    // Without the copy button the loops stop at two, so the -1 in the third slot is not looked up
    // as an item.
    int16_t n = conCopia == 1 ? 3 : 2;
    qitem botones[3] = {NULL, NULL, NULL};
    for (int16_t k = 0; k < n; k++) {
        botones[k] = dlg_GetItem(qdlog, ids[k]);
        // k picks the image as well as the slot, so the order of ids must stay plus, minus, copy.
        if (botones[k] != NULL) h_BotonImagenResolucion(qdlog, botones[k], ficheros, func, 1, 3, 0, k);
    }
    qitem base = dlg_GetItem(qdlog, idBase);
    // Without a base item the buttons are already set up but stay where they were.
    if (base == NULL) return;
    h_ColocaBotonesCuadrados(base, botones, 24, n);
    // h_ColocaBotonesCuadrados comes first because this loop brings the control windows to the
    // places it worked out; items without a window need no move.
    for (int16_t k = 0; k < n; k++)
        if (botones[k] != NULL && botones[k]->hWControl != NULL) dlg_MueveVentanaItem(botones[k]);
}

/* ---------------------------------------------------------------- heap arrays in place */

static BOOL comprueba_puntero(void **ptr, int32_t nElem)
{
    // Keeps the rule that count and pointer agree: 0 elements means NULL, and more than 0 means a
    // block. A mismatch makes the callers leave the array alone.
    ASERTO(nElem >= 0);
    if (ptr == NULL || nElem < 0) return FALSO;
    if (nElem == 0) ASERTO(*ptr == NULL);
    else ASERTO(*ptr != NULL);
    return nElem == 0 ? *ptr == NULL : *ptr != NULL;
}

static void sustituye(void **ptr, void *nuevo)
{
    // nuevo must be a block of its own, as the old one is freed before the pointer is stored.
    mem_free(*ptr);
    *ptr = nuevo;
}

void h2_AnyadeElemento(void **ptr, int32_t nElem, size_t tam)
{
    if (!comprueba_puntero(ptr, nElem)) return;
    sustituye(ptr, h_ArrayAnyadeElemento(*ptr, nElem, tam));
}

void h2_InsertaElemento(void **ptr, int32_t nElem, int32_t pos, size_t tam)
{
    // pos may equal nElem, which inserts after the last element.
    if (!comprueba_puntero(ptr, nElem) || pos < 0 || pos > nElem) {
        ASERTO(pos >= 0 && pos <= nElem);
        return;
    }
    sustituye(ptr, h_ArrayInsertaElemento(*ptr, nElem, pos, tam));
}

void h2_BorraElemento(void **ptr, int32_t nElem, int32_t pos, size_t tam)
{
    h2_BorraElementos(ptr, nElem, pos, 1, tam);
}

void h2_BorraElementos(void **ptr, int32_t nElem, int32_t pos, int32_t nborrar, size_t tam)
{
    ASERTO(nElem > 0);
    ASERTO(ptr != NULL && *ptr != NULL);
    ASERTO(nElem >= nborrar);
    // The removed range must lie inside the array: with 5 elements, pos 3 and nborrar 2 pass (3 +
    // 2 = 5), while pos 3 and nborrar 3 are refused.
    if (ptr == NULL || *ptr == NULL || nElem <= 0 || nborrar > nElem || nborrar < 0 || pos < 0 || pos + nborrar > nElem)
        return;
    void *nuevo = h_ArrayBorraElementos(*ptr, nElem, pos, nborrar, tam);
    // Removing every element has to leave NULL, or the next call would fail in comprueba_puntero.
    if (nElem == nborrar) ASERTO(nuevo == NULL);
    sustituye(ptr, nuevo);
}

// dgmodref.cpp - the reference dialog (dgmodref.h).
#define MODULO_FUENTE "dgmodref (ENTPIL2)"
#include "dgmodref.h"

#include <cstring>

#include "bucledlg.h"
#include "dgedpil.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkstr.h"

namespace {

// Runs a modal dialog that edits a reference text and a yes/no flag belonging to the caller. The
// caller's values go into the items, the dialog runs, and a nonzero answer copies the items back
// before the dialog is freed. An event function set beforehand stays in force for later openings
// until it is set again.
enum { IT_REF = 3, IT_CONSECUTIVAS = 4, IT_MARCO = 5 };

dlg_func_t s_observador = NULL;

}  // namespace

void dgmodref_pon_observador(dlg_func_t func) { s_observador = func; }

int16_t dgmodref_dialogo(char **ref, BOOL *consecutivas)
{
    ASERTO_PUNTERO(ref);
    ASERTO_PUNTERO(consecutivas);
    if (ref == NULL || consecutivas == NULL) return 0;
    ASERTO_TEXTO(*ref == NULL || std::strlen(*ref) <= DGMODREF_MAX_REF, "strlen(ref) <= 5");
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGMODREF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    if (s_observador != NULL) dlg_SetFuncDlog(dlg, s_observador);
    qitem texto = dlg_GetItem(dlg, IT_REF), marca = dlg_GetItem(dlg, IT_CONSECUTIVAS);
    char inicial[DGMODREF_MAX_REF + 1] = "";
    if (*ref != NULL) {
        // strncpy writes no terminator when it fills its count, hence the explicit zero; ABCDEFG
        // would show as ABCDE.
        std::strncpy(inicial, *ref, DGMODREF_MAX_REF);
        inicial[DGMODREF_MAX_REF] = '\0';
    }
    dlg_SetTextoItem(dlg, texto, inicial);
    dlg_MarcaItem(marca, *consecutivas ? CIERTO : FALSO);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), H_MARCO_HUNDIDO, 2);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    if (r != 0) {
        const char *t = dlg_GetTextoItem(texto);
        char nueva[DGMODREF_MAX_REF + 1] = "";
        if (t != NULL) {
            std::strncpy(nueva, t, DGMODREF_MAX_REF);   // the field holds 5; kept so if it ever holds more
            nueva[DGMODREF_MAX_REF] = '\0';
        }
        // The old string is released before its pointer is overwritten, and the caller then owns
        // the copy.
        if (*ref != NULL) cad_libera(*ref);
        *ref = cad_duplica(nueva);
        *consecutivas = dlg_ItemMarcado(marca);
    }
    dlg_LiberaDlog(dlg);
    return r != 0 ? 1 : 0;
}

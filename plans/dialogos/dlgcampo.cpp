// dlgcampo.cpp - the title-block field texts dialog (see dlgcampo.h).
#define MODULO_FUENTE "dlgcampo (ENTORNO)"
#include "dlgcampo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "recurgen.h"
#include "tipopl.h"
#include "veassert.h"
#include "velkstr.h"

namespace {

// Edits the texts of a title block's fields in a two-column list, names beside texts. The fields
// are copied into a working vector, the list reads and changes cells through the two public cell
// functions, and on acceptance the texts are written back by index. The state lives behind the
// pointer s, which is null when no dialog runs and makes the callbacks do nothing. Both the
// drawing function and the item callback move the current cell off the name column.
struct campo_t {
    std::string nombre, valor;
};
struct estado_t {
    qdlog dlg = nullptr;
    std::vector<campo_t> campos;
    BOOL construido = FALSO;
    char celda[LI_MAX_TEXTO + 1] = {};
};
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

// The list wants an untyped pointer, so the const is cast away; what it receives is the shared
// cell buffer, overwritten by the next call.
void *dato(int16_t, int16_t lin, int16_t col) { return (void *)dlgcampo_texto_celda(lin, col); }

void cambio(int16_t, int16_t lin, int16_t col, void *d) { dlgcampo_cambia_celda(lin, col, static_cast<const char *>(d)); }

void muestra_nombre(int32_t lin)
{
    const char *n = lin >= 0 && (size_t)lin < s->campos.size() ? s->campos[(size_t)lin].nombre.c_str() : "";
    dlg_SetTextoItem(s->dlg, item(DLGCAMPO_NOMBRE), n);
}

// Each drawing leaves the current cell on a text, never on a name.
void dibujo(qdlog)
{
    if (s == nullptr || s->dlg == nullptr) return;
    qitem l = item(DLGCAMPO_LISTA);
    qlista q = l != nullptr ? li_Lista(l) : nullptr;
    // A negative edlin means no current line, so the first one is taken.
    if (q != nullptr && q->nlineas > 0 && q->edcol != 1) li_SetCeldaActual(l, q->edlin < 0 ? 0 : q->edlin, 1);
}

}   // namespace

const char *dlgcampo_texto_celda(int16_t lin, int16_t col)
{
    if (s == nullptr) return "";
    s->celda[0] = '\0';
    if (lin < 0 || (size_t)lin >= s->campos.size()) return s->celda;
    const campo_t &c = s->campos[(size_t)lin];
    // Only the name column is cut, to 15 characters; muestra_nombre shows the whole name in its
    // own item.
    if (col == 0) snprintf(s->celda, sizeof s->celda, "%.15s", c.nombre.c_str());
    else snprintf(s->celda, sizeof s->celda, "%s", c.valor.c_str());
    return s->celda;
}

void dlgcampo_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    if (s == nullptr || texto == nullptr || lin < 0 || (size_t)lin >= s->campos.size()) return;
    if (col != 1) {   // the names are the title blocks' own
        ERROR_INTERNO();
        return;
    }
    s->campos[(size_t)lin].valor = texto;
}

int16_t dlgcampo_func_item(qdlog, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    if (it->id == DLGCAMPO_LISTA) {
        const int16_t lin = h_LineaEdListaItem(it);
        if (lin >= 0) {
            muestra_nombre(lin);
            qlista q = li_Lista(it);
            // Choosing a name moves the current cell to the text on the same line, so typing goes
            // to column 1.
            if (q != nullptr && q->edcol != 1) li_SetCeldaActual(it, lin, 1);
        }
    }
    return 1;
}

int16_t dlgcampo_edita_campos(tipo_plano_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == nullptr || t->numCampos <= 0 || t->campoCaj == nullptr || s != nullptr) return -1;
    s = new estado_t;
    // Null names and texts are copied as empty strings, so the cell functions need no null checks
    // on the fields.
    for (int32_t i = 0; i < t->numCampos; i++)
        s->campos.push_back({t->campoCaj[i].nombre != nullptr ? t->campoCaj[i].nombre : "",
                             t->campoCaj[i].valor != nullptr ? t->campoCaj[i].valor : ""});
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGCAMPO_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    int16_t r = -1;
    if (s->dlg != nullptr) {
        for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgcampo_func_item);
        h_MarcoUserItem(item(DLGCAMPO_MARCO), 2, 1);
        li_DefineLineas(item(DLGCAMPO_LISTA), (int16_t)s->campos.size(), dato, cambio);
        muestra_nombre(0);
        dlg_SetFuncDib(s->dlg, dibujo);
        s->construido = CIERTO;
        r = dlg_EjecutaDlog(s->dlg) == 1 ? 1 : 0;
        if (r == 1)
            for (int32_t i = 0; i < t->numCampos; i++) {
                // The old text is released before its pointer is replaced, so the list's texts
                // must be ones cad_libera can free. The working vector keeps the list's order and
                // length, which is why index i still pairs each text with its field.
                cad_libera(t->campoCaj[i].valor);
                t->campoCaj[i].valor = cad_duplica(s->campos[(size_t)i].valor.c_str());
            }
        dlg_LiberaDlog(s->dlg);
    }
    delete s;
    s = nullptr;
    return r;
}
